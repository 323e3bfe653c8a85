#pragma once

// The settings store of the test run lives in a temporary folder (see QtTestMain.cpp); these
// helpers let a test start from a chosen store and read what was written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QVariant>

#include "store/StoreLocation.h"
#include "store/StoreText.h"

namespace veltrane::test {

inline QString storeFilePath() {
    return StoreFilePath();
}

// The store and every dated copy of it, files or folders.
inline void removeStore() {
    const QDir folder(StoreFolder());
    for (const QString& name : folder.entryList(
             {QStringLiteral("Veltrane.conf*")},
             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (QFileInfo(path).isDir()) {
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
    }
}

// A member to put before a window in a fixture, so that the window starts from no store.
struct FreshStore {
    FreshStore() { removeStore(); }
};

inline bool storeExists() {
    return QFileInfo::exists(storeFilePath());
}

inline QByteArray storeText() {
    QFile in(storeFilePath());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Replaces the store with the given text, as an outside editor or a crash might leave it.
inline void writeStoreText(const QByteArray& text) {
    removeStore();
    const QFileInfo file(storeFilePath());
    QDir().mkpath(file.absolutePath());
    QFile out(file.absoluteFilePath());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(text);
    }
}

// A value as the store file holds it now, or an invalid variant when it holds none.
inline QVariant storedValue(const QString& name) {
    const StoreValues values = ParseStoreText(storeText()).values;
    const auto value = values.constFind(name);
    return value == values.cend() ? QVariant() : QVariant(*value);
}

// The dated copies kept beside the store.
inline QStringList keptCopies() {
    return QDir(StoreFolder())
        .entryList({QStringLiteral("Veltrane.conf.*.bak")},
                   QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
}

}  // namespace veltrane::test
