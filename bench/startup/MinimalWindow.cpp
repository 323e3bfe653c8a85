// The least a Qt Widgets program can do to show a window like the game's: a menu bar and a
// client area of the Beginner field's size, ending after its first paint. The yardstick
// for the game's start-up time and memory.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), QColor(192, 192, 192));
        if (!quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New Game"));
    auto* client = new Client;
    client->setFixedSize(116, 140);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
