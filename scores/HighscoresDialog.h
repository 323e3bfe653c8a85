#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <array>

#include "DateText.h"
#include "HighscoreTable.h"
#include "engine/rules/Playfield.h"

namespace veltrane {

// The highscores dialog: one tab per fixed level over ten rows of labels that the tabs
// share, and a Clear button for the shown level or all three. Created once and kept; each
// showing opens on the level being played (Beginner for any other field), centred on the
// screen. Names, dates and times are shown whole: where they are longer than their columns
// allow, the columns move right and the dialog grows. Its parts carry the layout's names as
// object names: HighscoreControl, Tabs, ClearButton, OkButton, and for rank n (1..10) the
// labels RankLabel<n>, NameLabel<n>, DateLabel<n> and TimeLabel<n>.
class HighscoresDialog : public QDialog {
    Q_OBJECT

public:
    // Reads and clears `table` directly; reads the Playfield's size and mine count when
    // shown.
    HighscoresDialog(HighscoreTable& table, const Playfield& field, TodayFunction today,
                     QWidget* parent = nullptr);

    // Fills the rows with the lines of `level` (0..2) and selects its tab, without that
    // counting as the player's change of tab.
    void showLevel(int level);

    // The Clear button's question while the tab of `level` (a LevelIndex) is shown: it names
    // the level that Yes clears.
    [[nodiscard]] static QString clearQuestion(int level);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens on the level being played.
    void fillFromField();
    void tabChanged(int index);
    void clearButtonClicked();
    void placeColumns();

    HighscoreTable& table_;
    const Playfield& field_;
    TodayFunction today_;
    QWidget* control_;  // the tab control: the tabs and the pane with the rows
    QTabBar* tabs_;
    QFrame* pane_;  // the tab control's frame around the rows
    QPushButton* clearButton_;
    QPushButton* okButton_;
    std::array<QLabel*, RankCount> nameLabels_{};
    std::array<QLabel*, RankCount> dateLabels_{};
    std::array<QLabel*, RankCount> timeLabels_{};
};

}  // namespace veltrane
