#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "LevelFigures.h"
#include "engine/record/GameMode.h"
#include "engine/record/GameRecord.h"

namespace veltrane {

// A game read back from the history: its id there and the record that was written. A mode
// or result the program does not know reads as Classic or Abandoned.
struct HistoryGame {
    qint64 id = 0;
    GameRecord record;
};

// The levels of the statistics pages, as the history names them.
inline const std::array<QString, 4>& StatisticsLevels() {
    static const std::array<QString, 4> levels{QStringLiteral("beginner"),
                                               QStringLiteral("intermediate"),
                                               QStringLiteral("expert"), QStringLiteral("custom")};
    return levels;
}

// A custom field's size as the history keeps it: width and height in blocks, and mines. The
// Custom pages of the statistics are one page per size, never a pool of every size.
struct CustomFieldSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    bool operator==(const CustomFieldSize&) const = default;
};

// Which games of a page its figures count: all, or only those known to have had no flag
// placed by the player (the no-flag games, whose wins are the NF wins).
enum class PageGames : std::uint8_t { All, NoFlags };

// A page's figures carry at most this many of its latest wins, for the chart.
inline constexpr std::int32_t ChartWinLimit = 1000;

// Writing a page's totals costs a write to the disk, far more than folding in a few hundred
// games: they are kept again only once this many games have been read beyond them.
inline constexpr std::int32_t KeepTotalsAfterGames = 500;

// The player's game history: one SQLite file (HistoryFilePath(), docs/history.md), opened
// the first time it is needed rather than at start-up, and one game written per transaction.
//
// Faults never stop play and never show a message: the game goes on, problem() says in a
// plain sentence why nothing new is recorded, and nothing stored is overwritten or deleted.
// A file that cannot be used as a history (not a database, cut short, another program's
// tables, tables not ours, or broken pages found when a game is written) is moved aside
// unchanged as history.sqlite.<yyyy-MM-dd-HHmmss>.damaged (with its -wal and -shm files, if
// any) and a fresh history begins, with that game in it: it is looked at through a read-only
// connection first, so that nothing is written into it before it is moved. A file written by
// a newer version of the game is left as it is. A history that could not be opened is tried
// again at the next game.
//
// While another program holds the file's write lock, a write waits at most BusyWaitMs; a game
// that could not be written then is kept, in memory and in a file beside the history
// (PendingGames.h), and written before the next game, on a timer while the run lasts, or in
// the next run (resumePending()).
//
// Every statement on the file is this class's: the other windows read and change the
// history only through the calls below, on the main thread.
class GameHistory : public QObject {
    Q_OBJECT

public:
    enum class Access {
        // Creates the folder and the file when first needed, as recording a game does.
        Record,
        // Reads a file that is there: a missing file is an empty history and is not
        // created, and a damaged one is left where it is (problem() says why it cannot be
        // read, in a few words).
        ReadExisting,
    };

    // The history at HistoryFilePath(), as that path is when the history is first opened.
    explicit GameHistory(QObject* parent = nullptr);
    // The history in the given file (the replays, benchmarks and tests).
    explicit GameHistory(QString filePath, QObject* parent = nullptr);
    GameHistory(QString filePath, Access access, QObject* parent = nullptr);
    ~GameHistory() override;
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    // How long a write waits for another program's lock before its game is kept for later:
    // short enough that the end of a game never holds up the window.
    static constexpr int BusyWaitMs = 200;
    // How often the kept games are tried again while the run lasts.
    static constexpr int PendingRetryMs = 5000;

    // Writes one ended game in one transaction, opening the history first if need be. Returns
    // its id and emits gameRecorded, or returns nullopt with problem() saying why. While the
    // history is busy the game is kept to be written later and its id is a negative one of
    // this run's, which setPlayer() accepts as well.
    std::optional<qint64> record(const GameRecord& game);
    // Writes the games in order in one transaction, all or none (a large history made at
    // once, as the benchmarks need). Emits nothing.
    bool recordAll(const std::vector<GameRecord>& games);
    // Names the player of a recorded game (a win is written before its name is asked for).
    // False with problem() saying why when the history cannot be written, or when no game
    // has that id.
    bool setPlayer(qint64 id, const std::string& player);
    // Writes the analysis' figures of a game recorded before games were analysed (guesses,
    // avoidableGuesses, mistakes, effectiveClicks and noFlags of `analysed`; a figure it does
    // not hold is written as unknown). False when the history cannot be written or no game
    // has that id; problem() is left as it was, since play never depends on it.
    bool setAnalysis(qint64 id, const GameRecord& analysed);
    // Keeps what the hall of fame made of a game sent to it: `state` is "accepted",
    // "refused" or "failed", `answer` the entry's id when accepted, else the sentence the
    // player was shown. False with problem() saying why, as setPlayer.
    bool noteHallOfFameAnswer(qint64 id, const std::string& state, const std::string& answer);

    // The games kept while the history was busy, not yet written.
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }
    // Writes the games an earlier run kept while the history was busy, if there are any: the
    // history is opened only when there are (a look at one file otherwise), so the window
    // may call this at start-up.
    void resumePending();

    // Whether the history can be read, opening it now if need be. A missing file read with
    // Access::ReadExisting counts as readable: it is an empty history.
    [[nodiscard]] bool isReadable();

    // Every game, newest first, without `moves` and `gestures`.
    [[nodiscard]] std::vector<HistoryGame> games();
    // One game whole, or none when no game has that id or the history cannot be read.
    [[nodiscard]] std::optional<HistoryGame> game(qint64 id);
    // The id of the newest game, or none in an empty history.
    [[nodiscard]] std::optional<qint64> lastId();

    // The figures of one statistics page: the games of `mode` at `level` that count in the
    // statistics (in_statistics = 1), oldest first, with up to ChartWinLimit of the latest
    // wins for the chart. Each page's totals are kept in the file once at least
    // `keepAfterGames` games were read beyond the kept ones, so that the next reading starts
    // from there. None, with the reason in `error`, when the history cannot be read.
    [[nodiscard]] std::optional<LevelFigures> pageFigures(
        GameMode mode, const QString& level, QString* error,
        std::int32_t keepAfterGames = KeepTotalsAfterGames, PageGames games = PageGames::All);
    // The custom sizes of `mode` that have games in the statistics, most played first (then
    // the newest played first). Empty when there are none or the history cannot be read.
    [[nodiscard]] std::vector<CustomFieldSize> customSizes(GameMode mode);
    // pageFigures and resetPage for the Custom page of one size: only its games count.
    [[nodiscard]] std::optional<LevelFigures> customPageFigures(GameMode mode,
                                                                const CustomFieldSize& size,
                                                                QString* error,
                                                                PageGames games = PageGames::All);
    [[nodiscard]] bool resetCustomPage(GameMode mode, const CustomFieldSize& size, QString* error);
    // Takes every game of `mode` at `level` out of the statistics (in_statistics = 0). The
    // games stay for replays, and the ten-best tables, which live elsewhere, are not
    // touched. False with the reason in `error` when the history cannot be written.
    [[nodiscard]] bool resetPage(GameMode mode, const QString& level, QString* error);
    // Writes every game, oldest first, to `path` as CSV (HistoryCsv.h). False with a reason
    // a player can act on in `error`.
    [[nodiscard]] bool exportCsv(const QString& path, QString* error);

    // Why new games are not being recorded, as a plain sentence (or that some are waiting to
    // be written); empty when all is well.
    [[nodiscard]] QString problem() const;
    // Where a damaged history was moved aside during this run; empty when none was.
    [[nodiscard]] QString damagedCopy() const { return damagedCopy_; }
    // The history file, once it has been opened (or tried).
    [[nodiscard]] QString filePath() const { return path_; }

signals:
    // A game has been written; its id in the games table.
    void gameRecorded(qint64 id);

private:
    friend class GameHistoryTestAccess;  // the tests' door to the connection

    bool open();
    enum class Opened { Ready, Damaged, Failed };
    Opened openConnection();
    void closeConnection();
    // Why the file at path_ cannot be used as a history, found without writing to it; none
    // when it can be opened (or when only opening it will tell).
    [[nodiscard]] std::optional<QString> unusableReason() const;
    bool moveAside();
    bool insert(std::span<const GameRecord> games, std::vector<qint64>* ids, bool* damaged);

    struct PendingGame {
        qint64 key = 0;  // the negative id record() returned for it
        GameRecord game;
    };
    [[nodiscard]] QString pendingFilePath() const;
    std::optional<qint64> keepPending(const GameRecord& game);
    void loadPending();
    void savePending();
    // Writes the kept games, all or none; true when none is left.
    bool writePending();
    void retryPending();

    QString explicitPath_;
    Access access_ = Access::Record;
    QString path_;
    QString connectionName_;
    bool open_ = false;
    QString problem_;
    QString damagedCopy_;
    QString damageReason_;  // why the file was found unusable, for the messages
    bool busy_ = false;     // the last failure was another program's lock
    std::vector<PendingGame> pending_;
    bool pendingLoaded_ = false;
    qint64 nextPendingKey_ = -1;
    std::map<qint64, qint64> writtenKeys_;  // pending keys of this run and the ids they got
    QTimer retryTimer_;
};

}  // namespace veltrane
