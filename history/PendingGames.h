#pragma once

#include <QByteArray>
#include <vector>

#include "engine/record/GameRecord.h"

namespace veltrane {

// The games that ended while the history was busy, kept in a small file beside it until they
// can be written (history.sqlite.pending): a JSON array with one object per game, its keys
// the history's column names. The file is the program's own, but it is read as outside
// input: anything that is not a game as the program writes it is refused.

// More than the games of a long busy spell could ever fill; a larger file is not read.
inline constexpr qsizetype MaxPendingBytes = qsizetype{32} * 1024 * 1024;

[[nodiscard]] QByteArray PendingGamesText(const std::vector<GameRecord>& games);

struct ParsedPendingGames {
    std::vector<GameRecord> games;  // every entry that is a whole game
    bool whole = true;              // false when anything was refused
};

[[nodiscard]] ParsedPendingGames ParsePendingGames(const QByteArray& text);

}  // namespace veltrane
