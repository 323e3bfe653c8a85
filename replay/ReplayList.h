#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "engine/rules/Board.h"
#include "history/GameHistory.h"
#include "view/TileSet.h"

namespace veltrane {

// The games of the history, newest first, to watch again, export or play again. It reads
// the history file through a GameHistory of its own and writes to it only the analysis of a
// game watched that was kept before games were analysed.
class ReplayList : public QDialog {
    Q_OBJECT

public:
    // `playAgain` starts a new game on a board; the list closes first.
    ReplayList(QString historyFile, const TileSet& tiles,
               std::function<void(const MineLayout&)> playAgain, QWidget* parent = nullptr);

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
};

}  // namespace veltrane
