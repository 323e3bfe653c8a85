// The main window's replays: the Tools items that list the history's games and play a board
// given as an id, and starting a game on a given board.

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "BoardIdDialog.h"
#include "MainWindow.h"
#include "engine/record/BoardId.h"
#include "engine/rules/Levels.h"
#include "history/HistoryLocation.h"
#include "replay/ReplayList.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

void MainWindow::addReplayItems() {
    replaysItem_ = toolsMenu_->addAction(tr("&Replays..."));
    connect(replaysItem_, &QAction::triggered, this, [this] { replaysItemChosen(); });
    playBoardIdItem_ = toolsMenu_->addAction(tr("Play &board id..."));
    connect(playBoardIdItem_, &QAction::triggered, this, [this] { playBoardIdItemChosen(); });
}

QString MainWindow::currentGestureText() const {
    return QString::fromStdString(gestureRecorder_.text());
}

void MainWindow::playBoardAgain(const MineLayout& layout) {
    startGame(veltrane::NewGame::onBoard(layout, GameMode::Replayed));
    checkedLevel_ = levelItemFor(session_.level());
    checkedLevel_->setChecked(true);
}

void MainWindow::replaysItemChosen() {
    ReplayList list(
        HistoryFilePath(), tiles_, [this](const MineLayout& board) { playBoardAgain(board); },
        this);
    list.setSender([this](const HistoryGame& game) { return sendToHallOfFame(game.id); });
    list.setBlockPosition(settings_.AccessibilityPosition);
    FitOnScreen(list);
    list.exec();
}

// A malformed id is explained and changes nothing: the dialog stays open with the id, and the
// game in play goes on.
void MainWindow::playBoardIdItemChosen() {
    std::optional<MineLayout> board;
    BoardIdDialog dialog(
        [&board](const QString& id) {
            std::string reason;
            board = ParseBoardId(id.toStdString(), &reason);
            if (board) {
                return QString();
            }
            //: %1 why, a clause such as "its layout is damaged"
            return tr("This board id cannot be played: %1.").arg(QString::fromStdString(reason));
        },
        this);
    if (dialog.exec() != QDialog::Accepted || !board) {
        return;
    }
    playBoardAgain(*board);
}

}  // namespace veltrane
