#pragma once

#include <QColor>
#include <QDialog>
#include <QLineEdit>

#include "engine/Game.h"
#include "widgets/UpDownSpinner.h"

namespace veltrane {

// The custom-size dialog: width, height and mine count of the field. Created once and
// hidden between uses. Each showing fills the boxes with the field's size and mine count in
// force. While it is open, every change of a box's text sets MaxX, MaxY and MineCount through
// Game::changeLevel under the custom-size rule (engine/CustomSize.h); a box whose text the
// rule did not take shows it in red.
// Its parts carry the layout's names as object names (WidthBox, HeightBox, BombBox, WUpDown,
// ..., ok, CancelButton).
class TCustom : public QDialog {
    Q_OBJECT

public:
    // The game must outlive the dialog.
    explicit TCustom(Game& game, QWidget* parent = nullptr);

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

    // The colour of a box's text that the rule has not taken.
    [[nodiscard]] static QColor NotTakenColour() { return Qt::red; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each showing fills the boxes with the size and mine count in force and starts in the
    // width box with its text selected.
    void FormShow();
    void showTaken(QLineEdit* box, bool taken);

    Game& game_;
    QLineEdit* WidthBox;
    QLineEdit* HeightBox;
    QLineEdit* BombBox;
    UpDownSpinner* WUpDown;
    UpDownSpinner* HUpDown;
    UpDownSpinner* MUpDown;
};

}  // namespace veltrane
