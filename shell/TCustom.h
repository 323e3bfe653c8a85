#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "engine/Playfield.h"
#include "view/UpDownSpinner.h"

namespace veltrane {

// The custom-size dialog: width, height and mine count of the field. Created once and
// hidden between uses, so its boxes keep their texts from one showing to the next. While
// it is open, every change of a box's text writes MaxX, MaxY and MineCount straight into the
// Playfield under the custom-size rule (engine/CustomSize.h).
class TCustom : public QDialog {
    Q_OBJECT

public:
    // The Playfield is the game's and must outlive the dialog. The spinners are preset from
    // its current size and mine count.
    explicit TCustom(Playfield& field, QWidget* parent = nullptr);

    // The dialog part of the Custom... command. Shows the dialog modally, centred on the
    // screen, and returns whether it closed with OK.
    // - OK: MaxX, MaxY and MineCount hold what the boxes last set; a mine count taken for a
    //   larger field is brought down to the most the final size takes, so the deal can
    //   always place it.
    // - Cancel, Escape or the close box: MaxX, MaxY and MineCount are put back as they were
    //   when this was called. The caller may remember and restore them as well; it is
    //   harmless.
    // Nothing else in the Playfield is touched; stopping the clock, the level check marks
    // and the new game are the caller's.
    bool runModal();

    // The change rule, for all three boxes at once.
    void BoxChange();
    void CancelButtonClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* WidthBox;
    QLineEdit* HeightBox;
    QLineEdit* BombBox;
    UpDownSpinner* WUpDown;
    UpDownSpinner* HUpDown;
    UpDownSpinner* MUpDown;
    QFrame* CustomBoxLine;
    QPushButton* CancelButton;
    QPushButton* ok;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void centreOnScreen();

    Playfield& field_;
    // The spinners' preset positions, written into the boxes when the dialog first shows.
    std::optional<std::array<std::int32_t, 3>> presetToShow_;
};

}  // namespace veltrane
