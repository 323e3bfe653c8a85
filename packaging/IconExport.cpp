// Writes the window icon as PNG files for the desktop's icon theme, each size an exact
// multiple of the 32 x 32 picture, scaled nearest-neighbour so that it stays crisp.
//   veltrane_icon_export OUTPUT_FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "resources/MAINICON.xpm"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    const QImage icon(mainicon_xpm);
    if (icon.isNull()) {
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : {32, 64, 128, 256}) {
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(folder.filePath(QStringLiteral("veltrane-%1.png").arg(size)))) {
            return 1;
        }
    }
    return 0;
}
