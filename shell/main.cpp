#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QTextStream(stdout) << "Veltrane: the game window is not there yet.\n";
    return 0;
}
