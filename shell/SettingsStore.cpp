/*
 * Translates between the store's named text values and the typed layout and game settings. Reading
 * overwrites a field only when the store holds usable text for it, so the caller must put the
 * defaults in place first. Writing changes the given map in place and leaves entries under other
 * names alone. Both directions share one set of names and texts, which is what lets a written
 * value be found again on the next read.
 */
#include "SettingsStore.h"

#include <optional>

#include "scores/HallOfFame.h"
#include "view/BlockSize.h"

namespace veltrane {

namespace {

// These names and texts are the stored format: after changing one, values already saved under the
// old spelling are no longer recognised.
const QString BlockWidthName = QStringLiteral("BlockWidth");
const QString BlockHeightName = QStringLiteral("BlockHeight");
const QString QueMarksName = QStringLiteral("QueMarks");
const QString PauseOnFocusLossName = QStringLiteral("PauseOnFocusLoss");
const QString HallOfFameUrlName = QStringLiteral("HallOfFameUrl");
const QString NoGuessBoardsName = QStringLiteral("NoGuessBoards");
const QString AccessibilityPositionName = QStringLiteral("AccessibilityPosition");
const QString TilesName = QStringLiteral("Tiles");
const QString PositionBefore = QStringLiteral("before");
const QString PositionAfter = QStringLiteral("after");
const QString PositionNone = QStringLiteral("none");
const QString ClassicTiles = QStringLiteral("classic");
const QString HighContrastTiles = QStringLiteral("highcontrast");

// A setting kept only while it is not its default.
void storeUnlessDefault(StoreValues& store, const QString& name, const QString& value) {
    // Empty text stands for the default. The entry has to be removed, not just skipped, or an
    // earlier choice would come back at the next read.
    if (value.isEmpty()) {
        store.remove(name);
    } else {
        store.insert(name, value);
    }
}

// A stored whole number, or nothing when the value is missing or is anything else.
std::optional<qlonglong> storedInteger(const StoreValues& store, const QString& name) {
    const auto value = store.constFind(name);
    if (value == store.cend()) {
        return std::nullopt;
    }
    // The flag tells a stored "0" from text that fails to convert, such as "12.5" or "true", for
    // which toLongLong also returns 0.
    bool ok = false;
    const qlonglong number = value->toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

void readBlockSize(const StoreValues& store, const QString& name, std::int32_t& size) {
    const std::optional<qlonglong> stored = storedInteger(store, name);
    // Tested ahead of the cast, because 4294967312 cut to 32 bits would become 16.
    if (stored && IsUsableBlockSize(*stored)) {
        size = static_cast<std::int32_t>(*stored);
    }
}

}  // namespace

void ReadSettings(const StoreValues& store, Layout& layout, GameSettings& settings) {
    readBlockSize(store, BlockWidthName, layout.BlockWidth);
    readBlockSize(store, BlockHeightName, layout.BlockHeight);
    if (const std::optional<qlonglong> queMarks = storedInteger(store, QueMarksName)) {
        // Any whole number but 0 means on, so "2" and "-1" count as well as "1".
        settings.QueMarks = *queMarks != 0;
    }
    if (const std::optional<qlonglong> noGuess = storedInteger(store, NoGuessBoardsName)) {
        settings.NoGuessBoards = *noGuess != 0;
    }
    if (const std::optional<qlonglong> pause = storedInteger(store, PauseOnFocusLossName)) {
        settings.PauseOnFocusLoss = *pause != 0;
    }
    // A missing name gives an empty string, which matches none of the texts and so keeps the
    // field. The comparison is case-sensitive: "After" is not recognised.
    const QString position = store.value(AccessibilityPositionName);
    if (position == PositionBefore) {
        settings.AccessibilityPosition = BlockPosition::Before;
    } else if (position == PositionAfter) {
        settings.AccessibilityPosition = BlockPosition::After;
    } else if (position == PositionNone) {
        settings.AccessibilityPosition = BlockPosition::None;
    }
    const QString tiles = store.value(TilesName);
    if (tiles == ClassicTiles) {
        settings.Tiles = TileLook::Classic;
    } else if (tiles == HighContrastTiles) {
        settings.Tiles = TileLook::HighContrast;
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
    // With an empty address an existing entry stays untouched, including one that ReadSettings did
    // not accept.
    if (!settings.HallOfFameUrl.isEmpty()) {
        store.insert(HallOfFameUrlName, settings.HallOfFameUrl);
    }
    // Kept only while on, so that turning it off leaves a classic player's store as it was.
    if (settings.NoGuessBoards) {
        store.insert(NoGuessBoardsName, QStringLiteral("1"));
    } else {
        store.remove(NoGuessBoardsName);
    }
    // Before, the default in GameSettings, becomes empty text and so removes the entry. If that
    // default changes, this mapping must change with it.
    storeUnlessDefault(store, AccessibilityPositionName,
                       settings.AccessibilityPosition == BlockPosition::After  ? PositionAfter
                       : settings.AccessibilityPosition == BlockPosition::None ? PositionNone
                                                                               : QString());
    // A further look needs its own text here and in ReadSettings; without one it would be stored
    // as the default.
    storeUnlessDefault(store, TilesName,
                       settings.Tiles == TileLook::HighContrast ? HighContrastTiles : QString());
}

}  // namespace veltrane
