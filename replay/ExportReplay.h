#pragma once

#include <QString>
#include <optional>

#include "RawvfWriter.h"
#include "history/GameHistory.h"

namespace veltrane {

// The RAW video form of a game of the history, or none with the reason in `error` when
// the history's board, moves or recording of it cannot be read, or when its figures are
// ones this program never writes (a negative or endless duration, a 3BV that does not add
// up).
[[nodiscard]] std::optional<RawvfGame> RawvfGameOf(const HistoryGame& game, QString* error);

// Writes the game as a RAW video file, whole or not at all. An existing `filePath` that is
// not a regular file (a device, a folder) is refused. False with the reason in `error`.
[[nodiscard]] bool ExportReplay(const HistoryGame& game, const QString& filePath, QString* error);

// `veltrane --export-replay ID FILE`: runs without any window (a core application only),
// before the game itself would start. ID is a game's id in the history, or `last` for the
// newest. Returns the exit status: 0 when the file is written, 2 with a message on
// standard error for a bad command line, an unknown id, a game without a recording or a
// file that cannot be written.
[[nodiscard]] int RunExportReplayCommand(int argc, char* argv[]);

// The command's work once the application exists; the history is read from `historyFile`.
[[nodiscard]] int ExportReplayCommand(const QString& id, const QString& filePath,
                                      const QString& historyFile);

}  // namespace veltrane
