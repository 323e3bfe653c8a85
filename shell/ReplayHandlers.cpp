// The main window's replays: the Tools items that list the history's games and play a board
// given as an id, and starting a game on a given board.

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "MainWindow.h"
#include "engine/record/BoardId.h"
#include "engine/rules/Levels.h"
#include "history/HistoryLocation.h"
#include "replay/ReplayList.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

void MainWindow::addReplayItems() {
    replaysItem_ = toolsMenu_->addAction(QStringLiteral("&Replays..."));
    connect(replaysItem_, &QAction::triggered, this, [this] { replaysItemChosen(); });
    playBoardIdItem_ = toolsMenu_->addAction(QStringLiteral("Play &board id..."));
    connect(playBoardIdItem_, &QAction::triggered, this, [this] { playBoardIdItemChosen(); });
}

QString MainWindow::currentGestureText() const {
    return QString::fromStdString(gestureRecorder_.text());
}

void MainWindow::PlayBoard(const MineLayout& layout) {
    startGame(veltrane::NewGame::onBoard(layout, GameMode::Replayed));
    checkedLevel_ = levelItemFor(session_.level());
    checkedLevel_->setChecked(true);
}

void MainWindow::replaysItemChosen() {
    ReplayList list(
        HistoryFilePath(), tiles_, [this](const MineLayout& board) { PlayBoard(board); }, this);
    FitOnScreen(list);
    list.exec();
}

// A malformed id is explained and changes nothing: the game in play goes on.
void MainWindow::playBoardIdItemChosen() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("BoardIdDialog"));
    dialog.setWindowTitle(QStringLiteral("Play board id"));
    dialog.setLabelText(QStringLiteral("Board id:"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::string reason;
    const std::optional<MineLayout> board = ParseBoardId(dialog.textValue().toStdString(), &reason);
    if (!board) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             QStringLiteral("This board id cannot be played: %1.")
                                 .arg(QString::fromStdString(reason)));
        return;
    }
    PlayBoard(*board);
}

}  // namespace veltrane
