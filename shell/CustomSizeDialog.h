#pragma once

#include <QColor>
#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "engine/rules/Levels.h"
#include "widgets/UpDownSpinner.h"

namespace veltrane {

// The custom-size dialog: width, height and mine count of the field. Created once and
// hidden between uses. Each showing fills the boxes with the size and mine count it is
// given. While it is open, every change of a box's text runs the custom-size rule
// (engine/rules/CustomSize.h) on the size the boxes have set so far; a box whose text the rule
// did not take shows it in red. The field itself is left alone: the caller applies the
// size the dialog returns, once the old board is no longer needed.
// Its parts carry the layout's names as object names (WidthBox, HeightBox, BombBox, WUpDown,
// ..., ok, CancelButton).
class CustomSizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit CustomSizeDialog(QWidget* parent = nullptr);

    // The dialog part of the Custom... command. Shows the dialog modally, centred on the
    // screen, starting from `inForce`, the field's size and mine count.
    // - OK: the size the boxes last set, with a mine count taken for a larger field brought
    //   down to the most the final size takes, so the deal can always place it.
    // - Cancel, Escape or the close box: nullopt; the size in force stays.
    // Stopping the clock, the level check marks, setting the size and the new game are the
    // caller's.
    [[nodiscard]] std::optional<LevelSize> chooseSize(const LevelSize& inForce);

    // What the boxes have set so far under the rule, before OK fits the mine count: the size
    // in force until the first change of a box.
    [[nodiscard]] LevelSize sizeSoFar() const { return sizeSoFar_; }

    // The colour of a box's text that the rule has not taken.
    [[nodiscard]] static QColor notTakenColour() { return Qt::red; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each showing fills the boxes with the size in force and starts in the width box with
    // its text selected.
    void fillBoxes();
    // The change rule, for all three boxes at once.
    void boxChanged();
    void showTaken(QLineEdit* box, bool taken);

    LevelSize sizeSoFar_{};
    QLineEdit* widthBox_;
    QLineEdit* heightBox_;
    QLineEdit* bombBox_;
    UpDownSpinner* widthSpinner_;
    UpDownSpinner* heightSpinner_;
    UpDownSpinner* minesSpinner_;
};

}  // namespace veltrane
