#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "LevelFigures.h"
#include "engine/GameMode.h"

// The statistics read from and reset in the history database (docs/history.md). Every call
// works on an open connection and leaves the games themselves as they are.

namespace veltrane {

// The levels of the statistics pages, as the history names them.
inline const std::array<QString, 4>& StatisticsLevels() {
    static const std::array<QString, 4> levels{QStringLiteral("beginner"),
                                               QStringLiteral("intermediate"),
                                               QStringLiteral("expert"), QStringLiteral("custom")};
    return levels;
}

// The chart draws at most this many of a page's latest wins.
inline constexpr std::int32_t ChartWinLimit = 1000;

// Adds what makes a page's figures quick to read, where it is missing:
// - the index games_figures, which holds every column the figures use, so that reading a
//   page never visits the games' boards and moves;
// - the table statistics_pages, which keeps each page's totals (FiguresTotals) up to the
//   last game folded in, so that opening the window reads only the games since;
// - triggers that drop a page's kept totals whenever one of its games is changed, deleted or
//   written out of order (a reset among them), so that they are never out of date.
// A history that cannot be written goes without them; the figures are then only slower.
// Returns whether everything is in place.
bool PrepareFiguresCache(QSqlDatabase& database);

// Writing a page's totals costs a write to the disk, far more than folding in a few hundred
// games: they are kept again only once this many games have been read beyond them.
inline constexpr std::int32_t KeepTotalsAfterGames = 500;

// The figures of one page: the games of `mode` at `level` that count in the statistics
// (in_statistics = 1), oldest first, with up to ChartWinLimit of the latest wins for the
// chart. Keeps the page's totals when the cache is prepared and at least `keepAfterGames`
// games were read beyond the kept ones. None, with the reason in `error`, when the history
// cannot be read.
[[nodiscard]] std::optional<LevelFigures> ReadLevelFigures(
    QSqlDatabase& database, GameMode mode, const QString& level, QString* error,
    std::int32_t keepAfterGames = KeepTotalsAfterGames);

// Takes every game of `mode` at `level` out of the statistics (in_statistics = 0). The games
// stay in the history for replays, and the ten-best tables, which live elsewhere, are not
// touched. Returns false with the reason in `error` when the history cannot be written.
[[nodiscard]] bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                                        QString* error);

}  // namespace veltrane
