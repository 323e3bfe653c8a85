// The main window's replays: the Tools items that list the history's games and play a board
// given as an id, and starting a game on a given board.

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "TVeltrane.h"
#include "engine/BoardId.h"
#include "engine/Levels.h"
#include "history/HistoryLocation.h"
#include "replay/ReplayList.h"

namespace veltrane {

void TVeltrane::addReplayItems() {
    Replays = toolsMenu_->addAction(QStringLiteral("&Replays..."));
    connect(Replays, &QAction::triggered, this, [this] { ReplaysClick(); });
    PlayBoardId = toolsMenu_->addAction(QStringLiteral("Play &board id..."));
    connect(PlayBoardId, &QAction::triggered, this, [this] { PlayBoardIdClick(); });
}

QString TVeltrane::currentGestureText() const {
    return QString::fromStdString(gestureRecorder_.text());
}

void TVeltrane::PlayBoard(const MineLayout& layout) {
    startGame(veltrane::NewGame::onBoard(layout, GameMode::Replayed));
    checkedLevel_ = levelItemFor(session_.level());
    checkedLevel_->setChecked(true);
}

void TVeltrane::ReplaysClick() {
    ReplayList list(
        HistoryFilePath(), tiles_, [this](const MineLayout& board) { PlayBoard(board); }, this);
    list.exec();
}

// A malformed id is explained and changes nothing: the game in play goes on.
void TVeltrane::PlayBoardIdClick() {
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
