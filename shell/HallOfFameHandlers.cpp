// The main window's hall of fame: sending a won game's record to the on-line hall of fame,
// from the Tools menu or the Replays list, and the board of the day.

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>

#include "MainWindow.h"
#include "engine/record/GameRecord.h"
#include "engine/rules/Levels.h"
#include "hofclient/HallOfFameClient.h"
#include "hofclient/ReplaySubmission.h"
#include "scores/HallOfFame.h"

namespace veltrane {

namespace {

// Runs one request of `client` while a modal note says what is going on, and returns its
// answer. Cancel stops the request.
template <typename Answer>
Answer await(QWidget* parent, const QString& what, HallOfFameClient& client,
             const std::function<void(std::function<void(Answer)>)>& start) {
    // The range 0 to 0 gives a busy bar without a percentage, as the length of a request is not
    // known.
    QProgressDialog progress(what, MainWindow::tr("Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("HallOfFameProgress"));
    progress.setWindowTitle(QApplication::applicationName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // With the maximum at 0, the setValue(0) below already counts as the end of the work;
    // automatic reset and close would then hide the note while the request still runs.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QEventLoop loop;
    std::optional<Answer> answer;
    // Cancel only tells the client. Nothing in this function but the answer callback quits the
    // loop, so the client has to answer a cancelled request too.
    QObject::connect(&progress, &QProgressDialog::canceled, &client,
                     [&client] { client.cancel(); });
    // The callback writes to locals of this call, so it must not run once await() has returned.
    start([&answer, &loop](Answer given) {
        answer = std::move(given);
        loop.quit();
    });
    progress.setValue(0);
    // If the callback already ran inside start(), its quit() had no effect on a loop that was not
    // running yet, and exec() would wait for an answer that has already come.
    if (!answer) {
        loop.exec();
    }
    return std::move(*answer);
}

void showSentence(QWidget* parent, QMessageBox::Icon icon, const QString& sentence,
                  const QString& more = QString()) {
    QMessageBox box(icon, QApplication::applicationName(), sentence, QMessageBox::Ok, parent);
    // The service's sentence is shown as it came, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(more);
    box.exec();
}

}  // namespace

void MainWindow::addHallOfFameItems() {
    sendToHallOfFameItem_ = toolsMenu_->addAction(tr("Send to the hall of &fame..."));
    sendToHallOfFameItem_->setObjectName(QStringLiteral("SendToHallOfFame"));
    // Stays disabled until noteEndForHallOfFame has a win to offer.
    sendToHallOfFameItem_->setEnabled(false);
    connect(sendToHallOfFameItem_, &QAction::triggered, this,
            [this] { sendToHallOfFameItemChosen(); });
    boardOfTheDayItem_ = toolsMenu_->addAction(tr("Board of the &day"));
    boardOfTheDayItem_->setObjectName(QStringLiteral("BoardOfTheDay"));
    connect(boardOfTheDayItem_, &QAction::triggered, this, [this] { boardOfTheDayItemChosen(); });
}

// Sorts an ended game by mode: a Classic win on a fixed level is remembered for the menu item,
// while a Daily game, won or lost, is offered for sending at once. A game without a record id has
// nothing to look up in the history and is passed over.
void MainWindow::noteEndForHallOfFame(const SessionResult& result) {
    if (!result.recordId || !(result.move.won || result.move.lost)) {
        return;
    }
    const Playfield& field = session_.field();
    const bool fixedLevel = LevelIndex(field.MaxX, field.MaxY, field.MineCount) != NoLevel;
    if (session_.mode() == GameMode::Classic && result.move.won && fixedLevel) {
        // Only the latest such win is held: a newer one replaces it, while a later loss or
        // custom-size win leaves it in place.
        winToSend_ = result.recordId;
        sendToHallOfFameItem_->setEnabled(true);
    } else if (session_.mode() == GameMode::Daily) {
        // The service keeps a day's first finished attempt, lost ones too.
        QMessageBox question(QMessageBox::Question, QApplication::applicationName(),
                             tr("Send this game to the hall of fame?"),
                             QMessageBox::Yes | QMessageBox::No, this);
        if (question.exec() == QMessageBox::Yes) {
            sendToHallOfFame(*result.recordId);
        }
    }
}

void MainWindow::sendToHallOfFameItemChosen() {
    if (winToSend_) {
        sendToHallOfFame(*winToSend_);
    }
}

// Returns nullopt when nothing was sent or the player cancelled. Otherwise the state returned is
// the one just noted in the history, whether the game was accepted or not.
std::optional<HallOfFameState> MainWindow::sendToHallOfFame(qint64 id) {
    const std::optional<HistoryGame> stored = history_.game(id);
    if (!stored) {
        showSentence(this, QMessageBox::Information,
                     tr("This game cannot be sent: it is not in the history yet."));
        return std::nullopt;
    }
    if (!IsSendableToHallOfFame(stored->record)) {
        showSentence(this, QMessageBox::Information,
                     tr("This game is already in the hall of fame."));
        return std::nullopt;
    }
    const GameRecord& game = stored->record;
    QString name = QString::fromStdString(game.player);
    // The player is asked only when the record carries no name; the name in playerName_ is the
    // suggestion.
    if (name.isEmpty()) {
        QInputDialog ask(this);
        ask.setObjectName(QStringLiteral("HallOfFameNameDialog"));
        ask.setWindowTitle(tr("Send to the hall of fame"));
        ask.setLabelText(tr("Your name in the hall of fame:"));
        ask.setTextValue(playerName_);
        if (ask.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        // Trimming comes before the cut, so leading spaces do not use up the permitted length. A
        // name of spaces alone ends the sending just as Cancel does. The name is stored before the
        // request starts, so it stays with the game even if the request is cancelled or fails.
        name = FirstCharacters(ask.textValue().trimmed(), NameDialog::MaxNameLength);
        if (name.isEmpty()) {
            return std::nullopt;
        }
        // The game is the player's from now on, and a later sending asks no more.
        history_.setPlayer(id, name.toStdString());
    }

    HallOfFameClient client(HallOfFameAddress(settings_.HallOfFameUrl));
    client.setTimeoutMs(hallOfFameTimeoutMs_);
    // The name is passed beside the record because `game` is the copy read before setPlayer and
    // may still have an empty player.
    const QJsonObject submission = SubmissionJson(game, name, QStringLiteral(VELTRANE_VERSION));
    const auto answer =
        await<HallOfFameAnswer>(this, tr("Sending the game to the hall of fame..."), client,
                                [&client, &submission](std::function<void(HallOfFameAnswer)> done) {
                                    client.sendReplay(submission, std::move(done));
                                });
    // A cancelled request leaves the answer noted in the history as it was.
    if (answer.outcome == HallOfFameAnswer::Outcome::Cancelled) {
        return std::nullopt;
    }
    // The second part depends on the outcome: the entry's id for an accepted game, the sentence
    // shown to the player for the others.
    const HallOfFameState state{answer.stateName(),
                                answer.outcome == HallOfFameAnswer::Outcome::Accepted
                                    ? answer.entryId.toStdString()
                                    : answer.sentence.toStdString()};
    history_.noteHallOfFameAnswer(id, state.state, state.answer);
    if (answer.outcome == HallOfFameAnswer::Outcome::Accepted) {
        // The game sent may be another than the one the menu item holds. With win 7 remembered,
        // sending game 5 from the Replays list must leave the item enabled for 7.
        if (winToSend_ == id) {
            winToSend_.reset();
            sendToHallOfFameItem_->setEnabled(false);
        }
        showSentence(this, QMessageBox::Information, answer.sentence);
    } else {
        showSentence(this, QMessageBox::Warning, answer.sentence,
                     tr("The game stays in the history; Tools > Replays... can send it again."));
    }
    return state;
}

void MainWindow::boardOfTheDayItemChosen() {
    const LevelSize level = session_.level();
    const int index = LevelIndex(level.MaxX, level.MaxY, level.MineCount);
    // A custom size is not among the fixed levels, so it gets the board of the first one.
    const LevelSize& size = FixedLevels.at(static_cast<std::size_t>(index == NoLevel ? 0 : index));
    const std::string levelName{HistoryLevelName(size.MaxX, size.MaxY, size.MineCount)};

    HallOfFameClient client(HallOfFameAddress(settings_.HallOfFameUrl));
    client.setTimeoutMs(hallOfFameTimeoutMs_);
    const auto answer =
        await<DailyAnswer>(this, tr("Fetching the board of the day..."), client,
                           [&client, &levelName](std::function<void(DailyAnswer)> done) {
                               client.fetchDaily(levelName, std::move(done));
                           });
    // The game in play is replaced only once a board has arrived; without one it goes on
    // untouched.
    if (!answer.board) {
        if (!answer.sentence.isEmpty()) {
            showSentence(this, QMessageBox::Information, answer.sentence);
        }
        return;
    }
    // firstX and firstY count from 0, while the message below counts from 1: 4 and 0 are shown as
    // column 5, row 1.
    const DailyBoard& daily = *answer.board;
    // The Daily mode is what makes noteEndForHallOfFame offer the game for sending when it ends.
    NewGame what = NewGame::onBoard(daily.layout, GameMode::Daily);
    what.daily = daily.date.toStdString();
    startGame(what);
    // The level is read again after the start because it can differ from the one before: from a
    // custom size, the check mark moves to a fixed level.
    checkedLevel_ = levelItemFor(session_.level());
    checkedLevel_->setChecked(true);
    // The first click's protection would deal another board, which is no longer the day's:
    // the service names a block that is safe to open first.
    showSentence(this, QMessageBox::Information,
                 //: %1 the day's date (2027-01-04), %2 and %3 counted from 1
                 tr("This is the board of the day for %1. The block in column %2, row %3 (counted "
                    "from the top left) holds no mine: open it first.")
                     .arg(daily.date)
                     .arg(daily.firstX + 1)
                     .arg(daily.firstY + 1));
}

}  // namespace veltrane
