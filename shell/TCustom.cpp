#include "TCustom.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/CustomSize.h"
#include "widgets/DialogParts.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

TCustom::TCustom(Game& game, QWidget* parent)
    : QDialog(parent, FixedDialogFlags(CloseBox::Shown)), game_(game) {
    SetUpFixedDialog(*this, QStringLiteral("Custom"), QStringLiteral("Custom"), {161, 117});

    const SizeRows rows = AddSizeRows(this, QStringLiteral("8"), CustomMinSide, CustomMaxSide);
    WidthBox = rows.widthBox;
    HeightBox = rows.heightBox;
    WUpDown = rows.widthSpinner;
    HUpDown = rows.heightSpinner;
    QLabel* minesLabel = RightAlignedLabel(this, QStringLiteral("Label3"), QStringLiteral("Mines:"),
                                           {25, 60, 31, 13});
    BombBox = NumberBox(this, QStringLiteral("BombBox"), QStringLiteral("0"), {67, 56, 57, 21});
    minesLabel->setBuddy(BombBox);
    BombBox->setAccessibleName(QStringLiteral("Mines"));
    // The arrows stop at 100 mines; typing goes up to what three characters hold.
    MUpDown = PlacedSpinner(this, QStringLiteral("MUpDown"), BombBox, 0, 100, {124, 56, 12, 21});

    SunkenLine(this, QStringLiteral("CustomBoxLine"), {-4, 82, 169, 2});
    QPushButton* cancel = PlacedButton(this, QStringLiteral("CancelButton"),
                                       QStringLiteral("Cancel"), {3, 90, 75, 25});
    QPushButton* ok =
        PlacedButton(this, QStringLiteral("ok"), QStringLiteral("OK"), {83, 90, 75, 25});
    ok->setDefault(true);

    // The spinners take no focus, so the order ends with the mine box.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, WidthBox);
    setTabOrder(WidthBox, HeightBox);
    setTabOrder(HeightBox, BombBox);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TCustom::CancelButtonClick);
    for (QLineEdit* box : {WidthBox, HeightBox, BombBox}) {
        connect(box, &QLineEdit::textChanged, this, &TCustom::BoxChange);
    }
}

void TCustom::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    FormShow();
}

void TCustom::FormShow() {
    // The boxes show the game in force, which the field already holds, so writing them
    // must not run the rule: its partial steps could take values along the way.
    const std::array<std::pair<QLineEdit*, UpDownSpinner*>, 3> boxes{
        {{WidthBox, WUpDown}, {HeightBox, HUpDown}, {BombBox, MUpDown}}};
    const LevelSize inForce = game_.level();
    const std::array<std::int32_t, 3> values{inForce.MaxX + 1, inForce.MaxY + 1, inForce.MineCount};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker quiet(boxes[i].first);
        boxes[i].second->setPosition(values[i]);
        // A typed mine count may lie beyond what the spinner's arrows reach.
        boxes[i].first->setText(QString::number(values[i]));
        showTaken(boxes[i].first, true);
    }
    WidthBox->setFocus();
    WidthBox->selectAll();
}

// A text the rule has not taken shows in red, so that the box never seems to promise a
// value the game does not have; a taken one has the box's usual colours.
void TCustom::showTaken(QLineEdit* box, bool taken) {
    if (taken) {
        box->setPalette(QPalette());  // nothing of its own: the usual colours again
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, NotTakenColour());
    box->setPalette(palette);
}

void TCustom::BoxChange() {
    const CustomSizeReading reading =
        ReadCustomSizeBoxes(game_.level(), WidthBox->text().toStdString(),
                            HeightBox->text().toStdString(), BombBox->text().toStdString());
    game_.changeLevel(reading.size);
    showTaken(WidthBox, reading.widthTaken);
    showTaken(HeightBox, reading.heightTaken);
    showTaken(BombBox, reading.minesTaken);
}

void TCustom::CancelButtonClick() {
    reject();
}

bool TCustom::runModal() {
    const LevelSize before = game_.level();
    if (exec() != QDialog::Accepted) {
        game_.changeLevel(before);
        return false;
    }
    game_.changeLevel(FitMineCount(game_.level()));
    return true;
}

}  // namespace veltrane
