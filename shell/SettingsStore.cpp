#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "view/BlockSize.h"

namespace veltrane {

namespace {

const QString BlockWidthName = QStringLiteral("BlockWidth");
const QString BlockHeightName = QStringLiteral("BlockHeight");
const QString QueMarksName = QStringLiteral("QueMarks");

// A stored whole number, or nothing when the value is missing or is anything else.
std::optional<qlonglong> storedInteger(const QSettings& store, const QString& name) {
    const QVariant value = store.value(name);
    if (!value.isValid()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

std::int32_t storedBlockSize(const QSettings& store, const QString& name) {
    const std::optional<qlonglong> size = storedInteger(store, name);
    return size && IsUsableBlockSize(*size) ? static_cast<std::int32_t>(*size) : DefaultBlockSize;
}

// A file-based store exists once its file does; an empty file is an empty key.
void createStoreFile(const QSettings& store) {
    const QFileInfo file(store.fileName());
    if (file.exists()) {
        return;
    }
    QDir().mkpath(file.absolutePath());
    QFile created(file.absoluteFilePath());
    if (created.open(QIODevice::WriteOnly)) {
        created.close();
    }
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsKey() {
    auto store =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("Quillark"), QStringLiteral("Veltrane"));
#ifndef Q_OS_WIN
    createStoreFile(*store);
#endif
    if (store->status() != QSettings::NoError || !store->isWritable()) {
        return nullptr;
    }
    return store;
}

bool ReadSettings(const QSettings& store, GameSettings& settings) {
    if (!store.contains(BlockWidthName)) {
        return false;
    }
    const GameSettings defaults;
    settings.BlockWidth = storedBlockSize(store, BlockWidthName);
    settings.BlockHeight = storedBlockSize(store, BlockHeightName);
    const std::optional<qlonglong> queMarks = storedInteger(store, QueMarksName);
    settings.QueMarks = queMarks ? *queMarks != 0 : defaults.QueMarks;
    return true;
}

void WriteSettings(QSettings& store, const GameSettings& settings) {
    store.setValue(BlockWidthName, settings.BlockWidth);
    store.setValue(BlockHeightName, settings.BlockHeight);
    store.setValue(QueMarksName, settings.QueMarks ? 1 : 0);
}

}  // namespace veltrane
