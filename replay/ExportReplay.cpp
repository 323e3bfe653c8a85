/*
 * Takes one game of the history to a RAW video file, for the command line and for the replay list.
 * RunExportReplayCommand sets up a windowless application and checks the arguments,
 * ExportReplayCommand finds the game, and ExportReplay has RawvfGameOf convert it before it writes
 * anything. A failure travels upwards as text in `error`, worded without a final full stop because
 * callers put it into a sentence or a line of their own. Only the two command functions print, and
 * they end with status 0 or 2.
 */
#include "ExportReplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <string>

#include "ReplaySource.h"
#include "history/HistoryLocation.h"
#include "translations/PlayerLanguage.h"

namespace veltrane {

// Checks the plain figures first and parses the board, moves and gestures after that, so a bad row
// is refused before any text is read. `error` is written on refusal only and must not be null.
std::optional<RawvfGame> RawvfGameOf(const HistoryGame& game, QString* error) {
    const GameRecord& record = game.record;
    // Figures this program never writes: a row changed by someone else, refused rather
    // than written as a file no reader would take.
    if (record.durationMs < 0 || record.durationMs > GestureTimeLimit) {
        *error =
            QCoreApplication::translate(
                "ExportReplay", "game %1 has a duration of %2 ms, which this program never writes")
                .arg(game.id)
                .arg(record.durationMs);
        return std::nullopt;
    }
    // 3BV done may equal the total but not pass it: 0 of 0 and 40 of 40 go through, 41 of 40 is
    // refused.
    if (record.bbbv < 0 || record.bbbvDone < 0 || record.bbbvDone > record.bbbv) {
        *error =
            QCoreApplication::translate(
                "ExportReplay", "game %1 has a 3BV of %2 of %3, which this program never writes")
                .arg(game.id)
                .arg(record.bbbvDone)
                .arg(record.bbbv);
        return std::nullopt;
    }
    ReplaySourceProblem problem;
    std::optional<ReplaySource> source = ReplaySourceOf(record, &problem);
    // `problem` is looked at only when no source came back; its part picks the sentence and its
    // reason fills the brackets.
    if (!source) {
        const QString reason = QString::fromStdString(problem.reason);
        switch (problem.part) {
            case ReplaySourceProblem::Part::Board:
                *error =
                    QCoreApplication::translate("ExportReplay", "game %1 has no readable board")
                        .arg(game.id);
                break;
            case ReplaySourceProblem::Part::Moves:
                *error = QCoreApplication::translate("ExportReplay",
                                                     "game %1 has no readable moves (%2)")
                             .arg(game.id)
                             .arg(reason);
                break;
            case ReplaySourceProblem::Part::Gestures:
                *error =
                    QCoreApplication::translate(
                        "ExportReplay", "game %1 has no readable recording of its gestures (%2)")
                        .arg(game.id)
                        .arg(reason);
                break;
        }
        return std::nullopt;
    }
    RawvfGame out;
    out.programVersion = VELTRANE_VERSION;
    out.player = record.player;
    // Level, mode and result stay in the history's own words here; WriteRawvf turns them into the
    // format's, such as "no-guess" into "NoGuess".
    out.level = record.level;
    out.mode = GameModeName(record.mode);
    out.result = GameResultName(record.result);
    out.startedUtc = record.startedUtc;
    out.durationMs = record.durationMs;
    out.bbbv = record.bbbv;
    out.bbbvDone = record.bbbvDone;
    out.questionMarks = record.questionMarks;
    // The parsed parts are moved, not copied, as `source` is a local that nothing reads
    // afterwards.
    out.board = std::move(source->board);
    out.moves = std::move(source->moves);
    out.gestures = std::move(source->trail);
    return out;
}

// Converting comes before the path is touched, so a game that cannot be exported leaves an
// existing file as it was.
bool ExportReplay(const HistoryGame& game, const QString& filePath, QString* error) {
    const std::optional<RawvfGame> rawvf = RawvfGameOf(game, error);
    if (!rawvf) {
        return false;
    }
    // The file is replaced by a new one, which must never happen to a device or a folder.
    const QFileInfo target(filePath);
    if (target.exists() && !target.isFile()) {
        *error =
            QCoreApplication::translate("ExportReplay", "%1 is not a regular file").arg(filePath);
        return false;
    }
    // The whole text is built in memory first, and the file is opened without the Text flag, so
    // line ends stay '\n' on Windows too.
    const std::string text = WriteRawvf(*rawvf);
    QSaveFile file(filePath);
    // QSaveFile writes to a temporary file that takes the target's place at commit. The order of
    // the three tests matters: commit is reached only after a complete write, and a failure before
    // it leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        *error = QCoreApplication::translate("ExportReplay", "%1 cannot be written: %2")
                     .arg(filePath, file.errorString());
        return false;
    }
    return true;
}

int ExportReplayCommand(const QString& id, const QString& filePath, const QString& historyFile) {
    // Returns the exit status as well as printing, so that a failing step can be a single return
    // statement.
    const auto refuse = [](const QString& message) {
        std::fprintf(stderr, "veltrane: %s\n", message.toLocal8Bit().constData());
        return 2;
    };
    GameHistory history(historyFile, GameHistory::Access::ReadExisting);
    if (!history.isReadable()) {
        return refuse(QCoreApplication::translate("ExportReplay", "the history cannot be read: %1")
                          .arg(history.problem()));
    }
    // Stays empty for text that is no positive whole number, such as "abc", "0" or a value too
    // large for 64 bits. Such text gets the same answer as an unknown id, quoted as it was typed.
    std::optional<qint64> gameId;
    if (id == QStringLiteral("last")) {
        gameId = history.lastId();
        if (!gameId) {
            return refuse(QCoreApplication::translate("ExportReplay", "the history holds no game"));
        }
    } else {
        bool number = false;
        const qint64 value = id.toLongLong(&number);
        if (number && value > 0) {
            gameId = value;
        }
    }
    // An empty gameId must not be dereferenced, so the lookup is skipped and the refusal below
    // covers both cases.
    const std::optional<HistoryGame> game =
        gameId ? history.game(*gameId) : std::optional<HistoryGame>();
    if (!game) {
        return refuse(
            QCoreApplication::translate("ExportReplay", "no game with the id %1 in the history")
                .arg(id));
    }
    QString error;
    if (!ExportReplay(*game, filePath, &error)) {
        return refuse(error);
    }
    return 0;
}

int RunExportReplayCommand(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // Qt derives per-application folders from these two names, so they are set before the
    // history's path is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("Veltrane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillark"));
    // The language was loaded before the application existed; its messages need it installed.
    InstallPlayerLanguage();
    const QStringList arguments = QCoreApplication::arguments();
    // The program's name counts as the first argument: `veltrane --export-replay last game.rawvf`
    // makes four, with the id at 2 and the file at 3. The size is tested first, which keeps at(1)
    // within the list.
    if (arguments.size() != 4 || arguments.at(1) != QStringLiteral("--export-replay")) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("ExportReplay",
                                                 "usage: veltrane --export-replay ID|last FILE")
                         .toLocal8Bit()
                         .constData());
        return 2;
    }
    return ExportReplayCommand(arguments.at(2), arguments.at(3), HistoryFilePath());
}

}  // namespace veltrane
