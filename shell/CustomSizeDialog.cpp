#include "CustomSizeDialog.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/rules/CustomSize.h"
#include "widgets/DialogParts.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/TextFit.h"

namespace veltrane {

CustomSizeDialog::CustomSizeDialog(QWidget* parent)
    : QDialog(parent, FixedDialogFlags(CloseBox::Shown)) {
    SetUpFixedDialog(*this, QStringLiteral("Custom"), tr("Custom"), {161, 117});

    const SizeRows rows = AddSizeRows(this, QStringLiteral("8"), CustomMinSide, CustomMaxSide);
    widthBox_ = rows.widthBox;
    heightBox_ = rows.heightBox;
    widthSpinner_ = rows.widthSpinner;
    heightSpinner_ = rows.heightSpinner;
    QLabel* minesLabel =
        RightAlignedLabel(this, QStringLiteral("Label3"), tr("Mines:"), {25, 60, 31, 13});
    // Four characters: the largest field takes up to 1104 mines.
    bombBox_ = NumberBox(this, QStringLiteral("BombBox"), QStringLiteral("0"), {67, 56, 57, 21}, 4);
    minesLabel->setBuddy(bombBox_);
    bombBox_->setAccessibleName(tr("Mines"));
    // The arrows stop at 100 mines; typing goes up to what the rule takes.
    minesSpinner_ =
        PlacedSpinner(this, QStringLiteral("MUpDown"), bombBox_, 0, 100, {124, 56, 12, 21});

    SunkenLine(this, QStringLiteral("CustomBoxLine"), {-4, 82, 169, 2});
    QPushButton* cancel =
        PlacedButton(this, QStringLiteral("CancelButton"), tr("Cancel"), {3, 90, 75, 25});
    QPushButton* ok = PlacedButton(this, QStringLiteral("ok"), tr("OK"), {83, 90, 75, 25});
    ok->setDefault(true);

    // The spinners take no focus, so the order ends with the mine box.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, widthBox_);
    setTabOrder(widthBox_, heightBox_);
    setTabOrder(heightBox_, bombBox_);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* box : {widthBox_, heightBox_, bombBox_}) {
        connect(box, &QLineEdit::textChanged, this, &CustomSizeDialog::boxChanged);
    }
    FitDialogToTexts(*this);
}

void CustomSizeDialog::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    fillBoxes();
}

void CustomSizeDialog::fillBoxes() {
    // The boxes show the size in force, which the rule starts from already, so writing them
    // must not run the rule: its partial steps could take values along the way.
    const std::array<std::pair<QLineEdit*, UpDownSpinner*>, 3> boxes{
        {{widthBox_, widthSpinner_}, {heightBox_, heightSpinner_}, {bombBox_, minesSpinner_}}};
    const std::array<std::int32_t, 3> values{sizeSoFar_.MaxX + 1, sizeSoFar_.MaxY + 1,
                                             sizeSoFar_.MineCount};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker quiet(boxes[i].first);
        boxes[i].second->setPosition(values[i]);
        // A typed mine count may lie beyond what the spinner's arrows reach.
        boxes[i].first->setText(QString::number(values[i]));
        showTaken(boxes[i].first, true);
    }
    widthBox_->setFocus();
    widthBox_->selectAll();
}

// A text the rule has not taken shows in red, so that the box never seems to promise a
// value the new game would not have; a taken one has the box's usual colours.
void CustomSizeDialog::showTaken(QLineEdit* box, bool taken) {
    if (taken) {
        box->setPalette(QPalette());  // nothing of its own: the usual colours again
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, notTakenColour());
    box->setPalette(palette);
}

// Each step starts from what the steps before it left, not from the texts alone: a value
// the rule does not take keeps the one taken last.
void CustomSizeDialog::boxChanged() {
    const CustomSizeReading reading =
        ReadCustomSizeBoxes(sizeSoFar_, widthBox_->text().toStdString(),
                            heightBox_->text().toStdString(), bombBox_->text().toStdString());
    sizeSoFar_ = reading.size;
    showTaken(widthBox_, reading.widthTaken);
    showTaken(heightBox_, reading.heightTaken);
    showTaken(bombBox_, reading.minesTaken);
}

std::optional<LevelSize> CustomSizeDialog::chooseSize(const LevelSize& inForce) {
    sizeSoFar_ = inForce;
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FitMineCount(sizeSoFar_);
}

}  // namespace veltrane
