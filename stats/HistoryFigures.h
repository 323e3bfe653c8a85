#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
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

// Adds the index that lets a page's figures be read from the index alone, without visiting
// the games' boards and moves (a page of 100,000 games reads a few megabytes instead of
// hundreds). Does nothing when it is there; a history that cannot be written goes without,
// and the figures are then only slower. Returns whether the index is there.
bool PrepareFiguresIndex(QSqlDatabase& database);

// The figures of one page: the games of `mode` at `level` that count in the statistics
// (in_statistics = 1), oldest first. None, with the reason in `error`, when the history
// cannot be read.
[[nodiscard]] std::optional<LevelFigures> ReadLevelFigures(QSqlDatabase& database, GameMode mode,
                                                           const QString& level, QString* error);

// Takes every game of `mode` at `level` out of the statistics (in_statistics = 0). The games
// stay in the history for replays, and the ten-best tables, which live elsewhere, are not
// touched. Returns false with the reason in `error` when the history cannot be written.
[[nodiscard]] bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                                        QString* error);

}  // namespace veltrane
