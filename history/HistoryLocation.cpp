/*
 * Decides where history.sqlite lives: a folder held in one static string wins while it is not
 * empty, otherwise Qt's application data location is asked on each call.
 */
#include "HistoryLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace veltrane {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QString HistoryFolder() {
    if (!folderOverride().isEmpty()) {
        return folderOverride();
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HistoryFilePath() {
    return QDir(HistoryFolder()).filePath(QStringLiteral("history.sqlite"));
}

void SetHistoryFolder(const QString& folder) {
    folderOverride() = folder;
}

}  // namespace veltrane
