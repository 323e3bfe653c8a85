#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <array>

#include "DateText.h"
#include "HighscoreTable.h"
#include "engine/Playfield.h"

namespace veltrane {

// The highscores dialog: one tab per fixed level over ten rows of labels that the tabs
// share, and a Clear button for the shown level or all three. Created once and kept; each
// showing opens on the level being played (Beginner for any other field), centred on the
// screen. Names, dates and times are shown whole: where they are longer than their columns
// allow, the columns move right and the dialog grows.
class THighscores : public QDialog {
    Q_OBJECT

public:
    // Reads and clears `table` directly; reads the Playfield's size and mine count when
    // shown.
    THighscores(HighscoreTable& table, const Playfield& field, TodayFunction today,
                QWidget* parent = nullptr);

    // Fills the rows with the lines of `level` (0..2) and selects its tab, without that
    // counting as the player's change of tab.
    void OnControlChange(int level);

    // The answers of the Clear button's question, as buttons in this order.
    [[nodiscard]] static QString clearQuestion() { return QStringLiteral("Are you sure?"); }

    QWidget* HighscoreControl;  // the tab control: the tabs and the pane with the rows
    QTabBar* Tabs;
    QPushButton* ClearButton;
    QPushButton* OkButton;
    std::array<QLabel*, RankCount> RankLabels{};
    std::array<QLabel*, RankCount> NameLabels{};
    std::array<QLabel*, RankCount> DateLabels{};
    std::array<QLabel*, RankCount> TimeLabels{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void HighscoreControlChange(int index);
    void ClearButtonClick();
    void placeColumns();

    HighscoreTable& table_;
    const Playfield& field_;
    TodayFunction today_;
    QFrame* pane_ = nullptr;  // the tab control's frame around the rows
};

}  // namespace veltrane
