/*
 * Offers export paths from one process-wide folder string, which a remembered choice overwrites
 * and the next offer reads back.
 */
#include "ExportFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltrane {

namespace {

QString& LastFolder() {
    static QString folder;
    return folder;
}

QString StartFolder() {
    // Checked at each call, as the folder may have been removed since it was remembered.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) {
        return LastFolder();
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

}  // namespace

QString ExportPathFor(const QString& fileName) {
    return QDir(StartFolder()).filePath(fileName);
}

void RememberExportFolder(const QString& chosenPath) {
    if (!chosenPath.isEmpty()) {
        // Drops the file name: "/a/b/game.csv" leaves "/a/b", whether or not the file exists yet.
        LastFolder() = QFileInfo(chosenPath).absolutePath();
    }
}

}  // namespace veltrane
