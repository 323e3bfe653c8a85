/*
 * Exports stored games as replay files in two ways: by running the built executable as a child
 * process, and by calling ExportReplay() directly. For the child, the fixture lays a three-game
 * history in a temporary folder; run() points the child there through its environment, returns its
 * exit status and keeps its standard error in errors. A new run replaces that text, so it has to
 * be checked before the next one. The direct tests build their game in memory and need no history.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <limits>

#include "HistoryFixture.h"
#include "replay/ExportReplay.h"
#include "translations/PseudoTranslator.h"

namespace veltrane {
namespace {

// The game itself, started as `veltrane --export-replay ID FILE` with a history of its own
// and no display at all.
class ExportCommandTest : public ::testing::Test {
protected:
    // The ids follow the order of the rows: first is game 1, damaged is game 2 and second is game
    // 3, which is also the one that "last" names.
    ExportCommandTest() {
        test::HistoryRow first;
        first.board = QStringLiteral("*./..");
        first.moves = QStringLiteral("o1,1@0");
        first.gestures = QStringLiteral("G1 B12x12 L1,1@0 l1,1@0");
        first.result = QStringLiteral("abandoned");
        test::HistoryRow second;
        second.board = QStringLiteral("..*/...");
        second.moves = QStringLiteral("o0,1@0 o2,1@400");
        second.gestures = QStringLiteral("G1 B16x16 L0,1@0 l0,1@0 L2,1@300 l2,1@400");
        test::HistoryRow damaged = second;
        damaged.gestures = QStringLiteral("not a recording");
        test::WriteHistory(folder.path() + QStringLiteral("/Quillark/Veltrane/history.sqlite"),
                           {first, damaged, second});
    }

    // The command speaks `language` (LANGUAGE's names; English unless a test asks).
    int run(const QStringList& arguments, const QString& language = QStringLiteral("en")) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        // Both point into the temporary folder, so the child does not touch the history and
        // settings of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        // Qt aborts a program that asks for a platform plugin it cannot find, so a normal exit
        // shows that the command starts no graphical application.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELTRANE_EXECUTABLE),
                      QStringList{QStringLiteral("--export-replay")} + arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        errors = process.readAllStandardError();
        // A crash becomes -1, which matches neither 0 nor 2, the statuses the tests expect.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder;
    QByteArray errors;
};

TEST_F(ExportCommandTest, WritesTheLastOrTheNamedGame) {
    const QString last = folder.filePath(QStringLiteral("last.rawvf"));
    EXPECT_EQ(run({QStringLiteral("last"), last}), 0) << errors.toStdString();
    QFile lastFile(last);
    ASSERT_TRUE(lastFile.open(QIODevice::ReadOnly));
    const QByteArray text = lastFile.readAll();
    EXPECT_TRUE(text.startsWith("RawVF_Version: Rev6.1\nProgram: Veltrane\nVersion: 0.1.0\n"))
        << text.toStdString();
    // Cell 0,1 of the recording is counted from one here, giving 1 2. The brackets hold the middle
    // of that cell at 16 pixels a cell: 0 * 16 + 8 = 8 and 1 * 16 + 8 = 24.
    EXPECT_TRUE(text.contains("\nBoard:\n00*\n000\nEvents:\n0.000 start\n0.000 lc 1 2 (8 24)\n"));

    const QString first = folder.filePath(QStringLiteral("first.rawvf"));
    EXPECT_EQ(run({QStringLiteral("1"), first}), 0) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(first));
}

TEST_F(ExportCommandTest, RefusesWithStatusTwoAndAMessage) {
    const QString file = folder.filePath(QStringLiteral("out.rawvf"));
    // In turn: an id that is not in the history, one that is no number, the game with the damaged
    // recording, a folder that does not exist, and no file name.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("99"), file}, QStringList{QStringLiteral("x1"), file},
          QStringList{QStringLiteral("2"), file},
          QStringList{QStringLiteral("last"), folder.filePath(QStringLiteral("none/out.rawvf"))},
          QStringList{QStringLiteral("last")}}) {
        EXPECT_EQ(run(arguments), 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(errors.trimmed().isEmpty()) << arguments.join(u' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
}

// Each refusal is one line in the player's language, after the program's name; the usage
// line too.
TEST_F(ExportCommandTest, RefusesInThePlayersLanguage) {
    const QString file = folder.filePath(QStringLiteral("out.rawvf"));
    struct Case {
        QStringList arguments;
        QString prefix;
        QString message;  // as written
        QString filled;   // with its %1
    };
    for (const Case& c : {Case{{QStringLiteral("99"), file},
                               QStringLiteral("veltrane: "),
                               QStringLiteral("no game with the id %1 in the history"),
                               QStringLiteral("99")},
                          Case{{QStringLiteral("last")},
                               QString(),
                               QStringLiteral("usage: veltrane --export-replay ID|last FILE"),
                               QString()}}) {
        // The id goes in after the translation, so 99 and the program's name stay as they are
        // while the message changes. Comparing the whole output, line end included, rules out a
        // second line.
        const auto line = [&c](const QString& message) {
            return (c.prefix + (c.filled.isEmpty() ? message : message.arg(c.filled)) + u'\n')
                .toUtf8();
        };
        EXPECT_EQ(run(c.arguments), 2);
        EXPECT_EQ(errors, line(c.message));
        EXPECT_EQ(run(c.arguments, QStringLiteral("pseudo")), 2);
        EXPECT_EQ(errors, line(PseudoText(c.message)));
    }
}

TEST_F(ExportCommandTest, RefusesARowItNeverWroteWithStatusTwo) {
    test::HistoryRow hostile;
    hostile.board = QStringLiteral("*./..");
    hostile.moves = QStringLiteral("o1,1@0");
    hostile.gestures = QStringLiteral("G1 B12x12 L1,1@0 l1,1@0");
    hostile.durationMs = std::numeric_limits<qint64>::min();
    // WriteHistory() removes the fixture's file first, so "last" now names this single row.
    test::WriteHistory(folder.path() + QStringLiteral("/Quillark/Veltrane/history.sqlite"),
                       {hostile});
    const QString file = folder.filePath(QStringLiteral("out.rawvf"));
    EXPECT_EQ(run({QStringLiteral("last"), file}), 2);
    EXPECT_TRUE(errors.contains("duration")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// The same code as the Replays window's Export.
HistoryGame exportableGame() {
    // These figures are accepted as they stand, so a refusal comes from what a test changed or
    // from its target.
    HistoryGame game;
    game.id = 7;
    game.record.board = "*./..";
    game.record.moves = "o1,1@0";
    game.record.gestures = "G1 B12x12 L1,1@0 l1,1@0";
    game.record.durationMs = 1000;
    game.record.bbbv = 1;
    game.record.bbbvDone = 1;
    return game;
}

TEST(ExportReplayTest, RefusesFiguresItNeverWrites) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.rawvf"));
    struct Figures {
        qint64 durationMs;
        std::int32_t bbbv;
        std::int32_t bbbvDone;
    };
    // Divided by 1000, both -100 and -999 give 0 whole seconds, so they show that the sign is
    // checked on the milliseconds. The pair -1, -1 is refused for its sign although the two agree,
    // and 1, 2 because more is done than there is.
    for (const Figures& figures :
         {Figures{-100, 1, 1}, Figures{-999, 1, 1},
          Figures{std::numeric_limits<qint64>::min(), 1, 1},
          Figures{std::numeric_limits<qint64>::max(), 1, 1}, Figures{1000, -1, -1},
          Figures{1000, 1, -5}, Figures{1000, 1, 2}}) {
        HistoryGame game = exportableGame();
        game.record.durationMs = figures.durationMs;
        game.record.bbbv = figures.bbbv;
        game.record.bbbvDone = figures.bbbvDone;
        QString error;
        EXPECT_FALSE(ExportReplay(game, file, &error)) << figures.durationMs;
        EXPECT_TRUE(error.startsWith(QStringLiteral("game 7 has "))) << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
    QString error;
    EXPECT_TRUE(ExportReplay(exportableGame(), file, &error)) << error.toStdString();
}

TEST(ExportReplayTest, RefusesATargetThatIsNotARegularFile) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // target has to be looked at before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& target : {pipe, folder.path()}) {
        QString error;
        EXPECT_FALSE(ExportReplay(exportableGame(), target, &error)) << target.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("is not a regular file"))) << error.toStdString();
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is left as it was";
}

}  // namespace
}  // namespace veltrane
