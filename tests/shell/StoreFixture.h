#pragma once

// The settings store of the test run lives in a temporary folder (see QtTestMain.cpp); these
// helpers let a test start from a chosen store and read what was written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace veltrane::test {

inline QString storeFilePath() {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillark"),
                          QStringLiteral("Veltrane"));
    return store.fileName();
}

inline void removeStore() {
    QFile::remove(storeFilePath());
}

// A member to put before a window in a fixture, so that the window starts from no store.
struct FreshStore {
    FreshStore() { removeStore(); }
};

inline bool storeExists() {
    return QFileInfo::exists(storeFilePath());
}

// Replaces the store with the given text, as an outside editor or a crash might leave it.
inline void writeStoreText(const QByteArray& text) {
    const QFileInfo file(storeFilePath());
    QDir().mkpath(file.absolutePath());
    QFile out(file.absoluteFilePath());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(text);
    }
}

inline QVariant storedValue(const QString& name) {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillark"),
                          QStringLiteral("Veltrane"));
    return store.value(name);
}

}  // namespace veltrane::test
