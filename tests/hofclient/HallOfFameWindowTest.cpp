/*
 * Drives the main window and the replays list as a player would: sending games to the hall of
 * fame, cancelling, and fetching the board of the day from a local responder. A dialog holds up
 * the call that opened it, so a test first queues a helper that will work the dialog and only then
 * triggers the action. Once the action returns, the test compares the message shown, the JSON
 * posted and the record in the history file. Window, list and storedGame() all work on the file at
 * HistoryFilePath().
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "LoopbackResponder.h"
#include "ModalHelper.h"
#include "WindowPart.h"
#include "history/GameHistory.h"
#include "history/HistoryLocation.h"
#include "replay/HistoryFixture.h"
#include "replay/ReplayList.h"
#include "shell/MainWindow.h"
#include "shell/StoreFixture.h"

namespace veltrane {
namespace {

using test::ItemOf;
using test::PartOf;

// Ten mines in the top corner: (7, 7) opens every safe block at once, (0, 0) is a mine.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";

// Works the first modal window of type T to show (a progress note before it is passed by).
template <typename T>
void whenShows(std::function<void(T*)> action, int attemptsLeft = 500) {
    // Looks every 10 ms, from a timer that also fires inside a dialog's own event loop. After the
    // first look and 500 more, about five seconds, it gives up without failing the test; the text
    // or state the test then checks will be missing.
    QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (attemptsLeft > 0) {
            whenShows<T>(std::move(action), attemptsLeft - 1);
        }
    });
}

// Keeps a message box's text and closes it with `button`.
void answerMessageBox(QString* text, const QString& button = QStringLiteral("OK")) {
    // `text` is written only when the box shows, so it must live until the action that opens the
    // box has returned.
    whenShows<QMessageBox>([text, button](QMessageBox* box) {
        *text = box->text();
        test::pressMessageBoxButton(box, button);
    });
}

// Opens the history file anew, so the result is what was really stored and not what the window
// holds in memory. An unknown id gives no record.
std::optional<GameRecord> storedGame(qint64 id) {
    GameHistory history(HistoryFilePath(), GameHistory::Access::ReadExisting);
    const std::optional<HistoryGame> game = history.game(id);
    return game ? std::optional<GameRecord>(game->record) : std::nullopt;
}

// A body that is not a JSON object gives an empty one, so comparing a field with its expected text
// fails instead of crashing.
QJsonObject postedJson(const test::LoopbackResponder& responder) {
    return QJsonDocument::fromJson(responder.lastRequest().body).object();
}

class HallOfFameWindowTest : public ::testing::Test {
protected:
    HallOfFameWindowTest() {
        // SQLite may keep a write-ahead log and its index beside the database. They go together
        // with it, before the window is made, so that nothing of an earlier test's history is
        // left.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(HistoryFilePath() + QLatin1String(suffix));
        }
        window = std::make_unique<MainWindow>();
        // Keeps a sending that gets no answer from holding up the test for long.
        window->setHallOfFameTimeoutMs(2000);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Tools > Hall of fame address..., as the player sets it.
    void useAddress(const QString& address) {
        // The dialog is modal, so the helper has to be waiting before trigger() is called.
        whenShows<QInputDialog>([address](QInputDialog* dialog) {
            dialog->setTextValue(address);
            dialog->accept();
        });
        ItemOf(*window, "HallOfFameAddress")->trigger();
    }

    // Wins BeginnerBoard in the classic mode, giving `name` in the new-highscore dialog.
    void winClassic(const QString& name) {
        window->startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
        whenShows<NameDialog>([name](NameDialog* dialog) {
            PartOf<QLineEdit>(*dialog, "NameBox")->setText(name);
            // Pressing OK brings up one more modal window, so its helper is queued before the
            // click. applyMove() returns once both windows are closed, and the game is then stored
            // with its name.
            test::whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
            PartOf<QPushButton>(*dialog, "OkButton")->click();
        });
        window->applyMove(Move::open(7, 7));
    }

    // Declared before the window, so it is made first and destroyed last.
    test::FreshStore fresh;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HallOfFameWindowTest, TheSendItemSendsTheLastClassicWinOnly) {
    QAction* send = ItemOf(*window, "SendToHallOfFame");
    EXPECT_FALSE(send->isEnabled()) << "nothing won yet";

    window->startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
    // (3, 1) is safe but touches three mines in the row above, so it opens alone and the game goes
    // on. (0, 0) is a mine and loses it.
    window->applyMove(Move::open(3, 1));
    window->applyMove(Move::open(0, 0));
    ASSERT_TRUE(window->game().field().GameOver);
    window->playBoardAgain(*ParseBoardText(BeginnerBoard));
    window->applyMove(Move::open(7, 7));
    ASSERT_TRUE(window->game().field().GameOver);
    EXPECT_FALSE(send->isEnabled()) << "a lost game and a board played again are not sent";

    winClassic(QStringLiteral("Ann"));
    EXPECT_TRUE(send->isEnabled());

    test::LoopbackResponder responder(test::HttpAnswer(201, R"({"id": 42, "rank": 1})"));
    useAddress(responder.address());
    QString said;
    answerMessageBox(&said);
    send->trigger();
    EXPECT_EQ(said, "The hall of fame accepted this game as entry #42, at rank 1.");
    EXPECT_EQ(postedJson(responder).value("name").toString(), "Ann");
    EXPECT_EQ(responder.lastRequest().target, "/api/replays");
    const std::optional<GameRecord> won = storedGame(*window->history().lastId());
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(won->hofState, "accepted");
    // After an acceptance hofAnswer holds the entry's id; after a refusal it holds the whole
    // sentence shown to the player.
    EXPECT_EQ(won->hofAnswer, "42");
    EXPECT_FALSE(send->isEnabled()) << "an entered game is not sent twice";
}

TEST_F(HallOfFameWindowTest, CancelStopsTheSendingAndLeavesTheGameAsItWas) {
    winClassic(QStringLiteral("Ann"));
    test::LoopbackResponder silent;  // reads the game and never answers
    useAddress(silent.address());
    // Were Cancel to do nothing, the timeout's message would come while this watch runs; the
    // watch ends with the test.
    window->setHallOfFameTimeoutMs(1000);
    bool messageShown = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&messageShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageShown = true;
            // Closes the box, so that a failing run ends with a failed check and does not hang on
            // an open message.
            box->accept();
        }
    });
    whenShows<QProgressDialog>([&watch](QProgressDialog* progress) {
        // Started before Cancel is pressed, so that no message after the click can be missed.
        watch.start();
        progress->findChild<QPushButton*>()->click();  // its Cancel
    });
    ItemOf(*window, "SendToHallOfFame")->trigger();
    // Half a second longer than the timeout of 1000 ms, so a request that was still running would
    // have shown its message by now.
    QTest::qWait(1500);
    EXPECT_FALSE(messageShown);
    // An empty state means that no sending is on record: cancelling counts neither as failed nor
    // as refused, and the game stays sendable.
    EXPECT_EQ(storedGame(*window->history().lastId())->hofState, "");
    EXPECT_TRUE(ItemOf(*window, "SendToHallOfFame")->isEnabled());
}

TEST_F(HallOfFameWindowTest, TheReplaysListSendsAgainAfterARefusalAndShowsTheState) {
    // Three games that differ in what decides about sending: a win at a fixed level, the same game
    // lost, and a win on a custom field. Only the first may enable the button.
    test::HistoryRow won;
    won.level = QStringLiteral("beginner");
    won.board = QString::fromLatin1(BeginnerBoard);
    won.moves = QStringLiteral("o7,7@0");
    test::HistoryRow lost = won;
    lost.result = QStringLiteral("lost");
    test::HistoryRow custom = won;
    custom.level = QStringLiteral("custom");
    custom.board = QStringLiteral("*......../*......../........./.........");
    test::WriteHistory(HistoryFilePath(), {won, lost, custom});
    const qint64 wonId = 1;

    TileSet tiles;
    ReplayList list(HistoryFilePath(), tiles, [](const MineLayout&) {});
    // The list hands over nothing but the id, so the window must find the game under that id in
    // its own history. This works because both use the same file.
    list.setSender([this](const HistoryGame& game) { return window->sendToHallOfFame(game.id); });
    auto* sendButton = PartOf<QPushButton>(list, "SendButton");
    auto* table = PartOf<QTableWidget>(list, "GameTable");
    const int stateColumn = table->columnCount() - 1;
    EXPECT_EQ(table->horizontalHeaderItem(stateColumn)->text(), "Hall of fame");
    // Selecting a game has to update the button, so each row is tried in turn; none has a state
    // yet.
    const std::vector<qint64> ids = list.shownIds();
    for (const qint64 id : ids) {
        ASSERT_TRUE(list.selectGame(id));
        EXPECT_EQ(sendButton->isEnabled(), id == wonId) << id;
        EXPECT_EQ(table->item(table->currentRow(), stateColumn)->text(), "");
    }

    test::LoopbackResponder responder(
        test::HttpAnswer(422, R"({"error": "The clock's seconds do not match the code."})"));
    useAddress(responder.address());
    ASSERT_TRUE(list.selectGame(wonId));
    // No name is known for the game: one is asked for, and kept with it.
    QString said;
    // Two dialogs follow each other here. The helper for the result is queued from within the name
    // prompt and waits for a QMessageBox, so a progress note in between does not stop it.
    whenShows<QInputDialog>([&said](QInputDialog* ask) {
        // The spaces around the name must be gone in the posted JSON as well as in the stored
        // record.
        ask->setTextValue(QStringLiteral("  Bo  "));
        answerMessageBox(&said);
        ask->accept();
    });
    sendButton->click();
    const QString refusal = QStringLiteral(
        "The hall of fame refused this game: The clock's seconds do not match "
        "the code.");
    EXPECT_EQ(said, refusal);
    EXPECT_EQ(postedJson(responder).value("name").toString(), "Bo");
    // The cell has room for one word; the full sentence is in its tool tip and in the history.
    QTableWidgetItem* state = table->item(table->currentRow(), stateColumn);
    EXPECT_EQ(state->text(), "Refused");
    EXPECT_EQ(state->toolTip(), refusal);
    EXPECT_EQ(storedGame(wonId)->hofState, "refused");
    EXPECT_EQ(storedGame(wonId)->hofAnswer, refusal.toStdString());
    EXPECT_EQ(storedGame(wonId)->player, "Bo");
    EXPECT_TRUE(sendButton->isEnabled()) << "a refused game can be sent again";

    responder.setAnswer(test::HttpAnswer(201, R"({"id": 5, "rank": 2})"));
    // Only the result is waited for this time: the name was stored with the game at the first
    // attempt, so no prompt may come up again.
    answerMessageBox(&said);
    sendButton->click();
    EXPECT_EQ(said, "The hall of fame accepted this game as entry #5, at rank 2.");
    EXPECT_EQ(table->item(table->currentRow(), stateColumn)->text(), "Accepted #5");
    EXPECT_EQ(storedGame(wonId)->hofState, "accepted");
    EXPECT_FALSE(sendButton->isEnabled());
}

TEST_F(HallOfFameWindowTest, TheBoardOfTheDayIsADailyGameOfferedToTheHallOfFame) {
    // The same responder plays both parts: it first hands out the board and later, after
    // setAnswer(), accepts the game.
    test::LoopbackResponder responder(test::HttpAnswer(
        200, QStringLiteral(R"({"date": "2026-12-15", "level": "beginner", "width": 8,
                                "height": 8, "mines": 10, "board": "%1", "first": "7,7"})")
                 .arg(QLatin1String(BeginnerBoard))
                 .toUtf8()));
    useAddress(responder.address());
    QString note;
    answerMessageBox(&note);
    ItemOf(*window, "BoardOfTheDay")->trigger();
    EXPECT_EQ(responder.lastRequest().target, "/api/daily?level=beginner");
    // The service counts from 0 and the note from 1, so "7,7" becomes column 8, row 8.
    EXPECT_EQ(note,
              "This is the board of the day for 2026-12-15. The block in column 8, row 8 "
              "(counted from the top left) holds no mine: open it first.");
    EXPECT_EQ(window->currentGameMode(), GameMode::Daily);
    EXPECT_EQ(LayoutOfField(window->game().field()), *ParseBoardText(BeginnerBoard));
    EXPECT_TRUE(ItemOf(*window, "Beginner")->isChecked());

    // Won: no ten-best entry, and the offer to send it.
    const HighscoreTable before = window->highscoreTable();
    responder.setAnswer(test::HttpAnswer(201, R"({"id": 9, "rank": 1})"));
    QString question;
    QString said;
    // The question and the result are both message boxes. A helper for the result queued at the
    // start could catch the question instead, so each helper is queued from within the dialog
    // before it: question, name, result. The whole chain runs inside applyMove(), which keeps the
    // captured texts alive.
    whenShows<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        whenShows<QInputDialog>([&said](QInputDialog* ask) {
            ask->setTextValue(QStringLiteral("Cy"));
            answerMessageBox(&said);
            ask->accept();
        });
        test::pressMessageBoxButton(box, QStringLiteral("Yes"));
    });
    window->applyMove(Move::open(7, 7));
    EXPECT_EQ(question, "Send this game to the hall of fame?");
    EXPECT_EQ(said, "The hall of fame accepted this game as entry #9, at rank 1.");
    // The ten-best table was copied before the winning move and must be unchanged after it.
    EXPECT_EQ(window->highscoreTable().levels, before.levels);
    // The date has to travel from the fetched answer through the game into both the posted JSON
    // and the stored record.
    EXPECT_EQ(postedJson(responder).value("daily").toString(), "2026-12-15");
    const std::optional<GameRecord> daily = storedGame(*window->history().lastId());
    ASSERT_TRUE(daily.has_value());
    EXPECT_EQ(daily->mode, GameMode::Daily);
    EXPECT_EQ(daily->daily, "2026-12-15");
    EXPECT_EQ(daily->hofState, "accepted");
}

TEST_F(HallOfFameWindowTest, OfflineTheBoardOfTheDaySaysWhyAndTheGameGoesOn) {
    useAddress(test::ClosedAddress());
    // A running game that the failed fetch must leave in place: the mode is still Classic at the
    // end, where a fetched board would have made it Daily.
    window->startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
    QString said;
    answerMessageBox(&said);
    ItemOf(*window, "BoardOfTheDay")->trigger();
    EXPECT_EQ(said,
              "The board of the day cannot be fetched: the hall of fame refused the connection.");
    EXPECT_EQ(window->currentGameMode(), GameMode::Classic);
}

}  // namespace
}  // namespace veltrane
