#include "SettingsStore.h"

#include <optional>

#include "scores/HallOfFame.h"
#include "view/BlockSize.h"

namespace veltrane {

namespace {

const QString BlockWidthName = QStringLiteral("BlockWidth");
const QString BlockHeightName = QStringLiteral("BlockHeight");
const QString QueMarksName = QStringLiteral("QueMarks");
const QString PauseOnFocusLossName = QStringLiteral("PauseOnFocusLoss");
const QString HallOfFameUrlName = QStringLiteral("HallOfFameUrl");
const QString NoGuessBoardsName = QStringLiteral("NoGuessBoards");

// A stored whole number, or nothing when the value is missing or is anything else.
std::optional<qlonglong> storedInteger(const StoreValues& store, const QString& name) {
    const auto value = store.constFind(name);
    if (value == store.cend()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value->toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

void readBlockSize(const StoreValues& store, const QString& name, std::int32_t& size) {
    const std::optional<qlonglong> stored = storedInteger(store, name);
    if (stored && IsUsableBlockSize(*stored)) {
        size = static_cast<std::int32_t>(*stored);
    }
}

}  // namespace

void ReadSettings(const StoreValues& store, Layout& layout, GameSettings& settings) {
    readBlockSize(store, BlockWidthName, layout.BlockWidth);
    readBlockSize(store, BlockHeightName, layout.BlockHeight);
    if (const std::optional<qlonglong> queMarks = storedInteger(store, QueMarksName)) {
        settings.QueMarks = *queMarks != 0;
    }
    if (const std::optional<qlonglong> noGuess = storedInteger(store, NoGuessBoardsName)) {
        settings.NoGuessBoards = *noGuess != 0;
    }
    if (const std::optional<qlonglong> pause = storedInteger(store, PauseOnFocusLossName)) {
        settings.PauseOnFocusLoss = *pause != 0;
    }
    const auto hallOfFame = store.constFind(HallOfFameUrlName);
    if (hallOfFame != store.cend() && IsUsableHallOfFameAddress(*hallOfFame)) {
        settings.HallOfFameUrl = *hallOfFame;
    }
}

void WriteSettings(StoreValues& store, const Layout& layout, const GameSettings& settings) {
    store.insert(BlockWidthName, QString::number(layout.BlockWidth));
    store.insert(BlockHeightName, QString::number(layout.BlockHeight));
    store.insert(QueMarksName, settings.QueMarks ? QStringLiteral("1") : QStringLiteral("0"));
    store.insert(PauseOnFocusLossName,
                 settings.PauseOnFocusLoss ? QStringLiteral("1") : QStringLiteral("0"));
    if (!settings.HallOfFameUrl.isEmpty()) {
        store.insert(HallOfFameUrlName, settings.HallOfFameUrl);
    }
    // Kept only while on, so that turning it off leaves a classic player's store as it was.
    if (settings.NoGuessBoards) {
        store.insert(NoGuessBoardsName, QStringLiteral("1"));
    } else {
        store.remove(NoGuessBoardsName);
    }
}

}  // namespace veltrane
