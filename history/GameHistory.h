#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "engine/GameRecord.h"

namespace veltrane {

// The player's game history: one SQLite file (HistoryFilePath(), docs/history.md), opened
// the first time it is needed rather than at start-up, and one game written per transaction.
//
// Faults never stop play and never show a message: the game goes on, problem() says in a
// plain sentence why nothing new is recorded, and nothing stored is overwritten or deleted.
// A file that is not a database, or that SQLite finds broken when a game is written, is moved
// aside as history.sqlite.<yyyy-MM-dd-HHmmss>.damaged (with its -wal and -shm files, if any)
// and a fresh history begins, with that game in it. A file written by a newer version of the game
// is left as it is. A history that could not be opened is tried again at the next game.
class GameHistory : public QObject {
    Q_OBJECT

public:
    // The history at HistoryFilePath(), as that path is when the history is first opened.
    explicit GameHistory(QObject* parent = nullptr);
    // The history in the given file (benchmarks and tests).
    explicit GameHistory(QString filePath, QObject* parent = nullptr);
    ~GameHistory() override;
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    // Writes one ended game in one transaction, opening the history first if need be. Returns
    // its id and emits gameRecorded, or returns nullopt with problem() saying why.
    std::optional<qint64> record(const GameRecord& game);

    // The open history for readers such as the Statistics window, opened now if need be;
    // not open (isOpen() false) when the history cannot be opened. Readers use it on the
    // main thread and keep no copy of it beyond this object's life.
    [[nodiscard]] QSqlDatabase database();
    // The name of that connection (unique to this object) for QSqlDatabase::database().
    [[nodiscard]] QString connectionName() const { return connectionName_; }

    // Why new games are not being recorded, as a plain sentence; empty when all is well.
    [[nodiscard]] QString problem() const { return problem_; }
    // Where a damaged history was moved aside during this run; empty when none was.
    [[nodiscard]] QString damagedCopy() const { return damagedCopy_; }
    // The history file, once it has been opened (or tried).
    [[nodiscard]] QString filePath() const { return path_; }

signals:
    // A game has been written; its id in the games table.
    void gameRecorded(qint64 id);

private:
    bool open();
    enum class Opened { Ready, Damaged, Failed };
    Opened openConnection();
    void closeConnection();
    bool moveAside();
    std::optional<qint64> insert(const GameRecord& game, bool* damaged);

    QString explicitPath_;
    QString path_;
    QString connectionName_;
    bool open_ = false;
    QString problem_;
    QString damagedCopy_;
};

}  // namespace veltrane
