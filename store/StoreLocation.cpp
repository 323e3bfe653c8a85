/*
 * Builds the store's paths from one base folder, worked out anew at each call: the user's
 * configuration folder, unless SetStoreBaseFolder has named another.
 */
#include "StoreLocation.h"

#include <QStandardPaths>

namespace veltrane {

namespace {

QString& baseFolderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QString StoreFolder() {
    const QString base =
        baseFolderOverride().isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : baseFolderOverride();
    return base + QStringLiteral("/Quillark");
}

QString StoreFilePath() {
    return StoreFolder() + QStringLiteral("/Veltrane.conf");
}

// An empty `folder` brings the standard location back.
void SetStoreBaseFolder(const QString& folder) {
    baseFolderOverride() = folder;
}

}  // namespace veltrane
