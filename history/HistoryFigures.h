#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameHistory.h"
#include "LevelFigures.h"
#include "engine/record/GameMode.h"

// The statistics read from and reset in the history database (docs/history.md), for
// GameHistory. Every call works on an open connection and leaves the games themselves as
// they are.

namespace veltrane {

// The figures of one page: the games of `mode` at `level` that count in the statistics
// (in_statistics = 1), oldest first, with up to ChartWinLimit of the latest wins for the
// chart; with PageGames::NoFlags, only those known to have had no flag placed by the player,
// read whole. Keeps the page's totals (statistics_pages) when at least `keepAfterGames` games
// were read beyond the kept ones. None, with the reason in `error`, when the history
// cannot be read.
[[nodiscard]] std::optional<LevelFigures> ReadLevelFigures(
    QSqlDatabase& database, GameMode mode, const QString& level, QString* error,
    std::int32_t keepAfterGames = KeepTotalsAfterGames, PageGames games = PageGames::All);

// The figures of the Custom page of one size. Its totals are never kept: the statistics_pages
// cache holds whole levels, and a single custom size is read whole in little time.
[[nodiscard]] std::optional<LevelFigures> ReadCustomSizeFigures(QSqlDatabase& database,
                                                                GameMode mode,
                                                                const CustomFieldSize& size,
                                                                QString* error,
                                                                PageGames games = PageGames::All);

// The custom sizes of `mode` with games in the statistics, most played first.
[[nodiscard]] std::vector<CustomFieldSize> ReadCustomSizes(QSqlDatabase& database, GameMode mode);

// Takes every game of `mode` at `level` out of the statistics (in_statistics = 0). The games
// stay in the history for replays, and the ten-best tables, which live elsewhere, are not
// touched. Returns false with the reason in `error` when the history cannot be written.
[[nodiscard]] bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                                        QString* error);
// The same for the custom games of one size.
[[nodiscard]] bool ResetCustomSizeStatistics(QSqlDatabase& database, GameMode mode,
                                             const CustomFieldSize& size, QString* error);

}  // namespace veltrane
