#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/Board.h"
#include "history/GameHistory.h"
#include "view/FieldAccess.h"
#include "view/TileSet.h"

namespace veltrane {

// What the hall of fame made of a game, as the history keeps it (GameRecord's hofState and
// hofAnswer).
struct HallOfFameState {
    std::string state;
    std::string answer;
};
// Sends a game to the hall of fame and has the history remember the answer; none when
// there is nothing new to remember (the player stopped the sending).
using HallOfFameSender = std::function<std::optional<HallOfFameState>(const HistoryGame&)>;

// The games of the history, newest first, to watch again, export, play again or send to the
// hall of fame. It reads the history file through a GameHistory of its own and writes to it
// only the analysis of a game watched that was kept before games were analysed; the sender
// writes what the hall of fame answered.
class ReplayList : public QDialog {
    Q_OBJECT

public:
    // `playAgain` starts a new game on a board; the list closes first.
    ReplayList(QString historyFile, const TileSet& tiles,
               std::function<void(const MineLayout&)> playAgain, QWidget* parent = nullptr);

    // Where the replay windows' blocks say their row and column, as the main field does.
    void setBlockPosition(BlockPosition position) { blockPosition_ = position; }

    // The games shown (after the filters), in their order.
    [[nodiscard]] std::vector<qint64> shownIds() const;
    [[nodiscard]] QTableWidget* table() const { return table_; }
    // Selects the shown game with this id; false when it is not shown.
    bool selectGame(qint64 id);

    // The buttons' work, for the selected game.
    void watch();
    void exportSelected();
    void playSelectedAgain();
    void copyBoardId();
    void sendSelected();

    // Enables Send... for the games the hall of fame may take.
    void setSender(HallOfFameSender sender);

private:
    void applyFilters();
    [[nodiscard]] const HistoryGame* selected() const;
    void updateButtons();

    QString historyFile_;
    const TileSet& tiles_;
    std::function<void(const MineLayout&)> playAgain_;
    std::vector<HistoryGame> games_;
    QComboBox* levelFilter_ = nullptr;
    QComboBox* resultFilter_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* watchButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* playAgainButton_ = nullptr;
    QPushButton* copyIdButton_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    HallOfFameSender sender_;
    BlockPosition blockPosition_ = BlockPosition::Before;
};

}  // namespace veltrane
