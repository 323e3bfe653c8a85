#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "history/GameHistory.h"
#include "store/StoreText.h"

namespace veltrane {
namespace {

// A real copy of the game that has just won a Beginner game and has "Ann" typed into the
// new-highscore dialog, which is still open (tests/shell/WinningCopy.cpp), with folders of
// its own for the store and the history.
class WinUnderSignalsTest : public ::testing::Test {
protected:
    WinUnderSignalsTest() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        game.setProcessEnvironment(environment);
        game.setProgram(QStringLiteral(WINNING_COPY_EXECUTABLE));
        game.setArguments({QStringLiteral("Ann")});
    }
    ~WinUnderSignalsTest() override {
        game.kill();
        game.waitForFinished();
    }

    // Starts the copy and waits until it asks for the name.
    [[nodiscard]] bool startAndWin() {
        game.start();
        while (game.waitForReadyRead(30000)) {
            if (game.readAllStandardOutput().contains("asking")) {
                return true;
            }
        }
        return false;
    }

    // The games in the history, "result|level|player" each, read as the next run reads them.
    [[nodiscard]] QStringList storedGames() const {
        GameHistory history(data.filePath(QStringLiteral("Quillark/Veltrane/history.sqlite")),
                            GameHistory::Access::ReadExisting);
        QStringList rows;
        for (const HistoryGame& kept : history.games()) {
            rows << QStringLiteral("%1|%2|%3")
                        .arg(QString::fromUtf8(GameResultName(kept.record.result).data()),
                             QString::fromStdString(kept.record.level),
                             QString::fromStdString(kept.record.player));
        }
        return rows;
    }

    [[nodiscard]] StoreValues store() const {
        QFile file(config.filePath(QStringLiteral("Quillark/Veltrane.conf")));
        return file.open(QIODevice::ReadOnly) ? ParseStoreText(file.readAll()).values
                                              : StoreValues{};
    }

    QTemporaryDir config;
    QTemporaryDir data;
    QProcess game;
};

TEST_F(WinUnderSignalsTest, TerminatedWhileTheNameIsAskedForTheTypedNameIsTaken) {
    ASSERT_TRUE(startAndWin());
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(storedGames(), QStringList{QStringLiteral("won|beginner|Ann")});
    EXPECT_EQ(store().value(QStringLiteral("Highscores/Level0/Name1")), QStringLiteral("Ann"));
}

TEST_F(WinUnderSignalsTest, KilledWhileTheNameIsAskedForTheWinIsInTheHistory) {
    ASSERT_TRUE(startAndWin());
    game.kill();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(storedGames(), QStringList{QStringLiteral("won|beginner|")});
}

}  // namespace
}  // namespace veltrane
