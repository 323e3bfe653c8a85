#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

namespace veltrane {

// One game as the history keeps it (docs/history.md). The list of games leaves `moves` and
// `gestures` empty; a single game read by its id has them.
struct HistoryGame {
    qint64 id = 0;
    QString startedUtc;
    QString mode;
    QString level;
    qint32 width = 0;
    qint32 height = 0;
    qint32 mines = 0;
    QString board;
    QString result;
    qint64 durationMs = 0;
    qint32 seconds = 0;
    qint32 bbbv = 0;
    qint32 bbbvDone = 0;
    QString gestures;
    bool questionMarks = false;
    QString player;
};

// A connection of its own to the history file, for reading games: the replays never write a
// game, and share nothing with the connection that records them. The file is brought to
// the current version of its tables as every connection does; a file that does not exist
// is not created (there is simply nothing to read).
class HistoryReader {
public:
    explicit HistoryReader(const QString& filePath);
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    // False when the file exists but cannot be read; error() then says why.
    [[nodiscard]] bool isReadable() const { return error_.isEmpty(); }
    [[nodiscard]] const QString& error() const { return error_; }

    // Every game, newest first, without moves and gestures.
    [[nodiscard]] std::vector<HistoryGame> games();
    // One game whole, or none when no game has that id.
    [[nodiscard]] std::optional<HistoryGame> game(qint64 id);
    // The id of the newest game, or none in an empty history.
    [[nodiscard]] std::optional<qint64> lastId();

private:
    QString connectionName_;
    QString error_;
    bool open_ = false;
};

}  // namespace veltrane
