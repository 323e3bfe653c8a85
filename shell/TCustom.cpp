#include "TCustom.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/CustomSize.h"
#include "view/DialogParts.h"
#include "view/ScreenPlacement.h"

namespace veltrane {

namespace {

UpDownSpinner* spinner(QLineEdit* box, std::int32_t minimum, std::int32_t maximum,
                       const QRect& place, QWidget* parent) {
    auto* upDown = new UpDownSpinner(box, minimum, maximum, parent);
    upDown->setGeometry(place);
    return upDown;
}

}  // namespace

TCustom::TCustom(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game) {
    setObjectName(QStringLiteral("Custom"));
    setWindowTitle(QStringLiteral("Custom"));
    setFixedSize(161, 117);
    setModal(true);
    UseDialogPixelFont(*this);

    Label1 = RightAlignedLabel(QStringLiteral("Width:"), {25, 12, 31, 13}, this);
    Label2 = RightAlignedLabel(QStringLiteral("Height:"), {22, 36, 34, 13}, this);
    Label3 = RightAlignedLabel(QStringLiteral("Mines:"), {25, 60, 31, 13}, this);
    WidthBox = NumberBox(QStringLiteral("8"), {67, 8, 57, 21}, this);
    HeightBox = NumberBox(QStringLiteral("8"), {67, 32, 57, 21}, this);
    BombBox = NumberBox(QStringLiteral("0"), {67, 56, 57, 21}, this);
    Label1->setBuddy(WidthBox);
    Label2->setBuddy(HeightBox);
    Label3->setBuddy(BombBox);
    WUpDown = spinner(WidthBox, CustomMinSide, CustomMaxSide, {124, 8, 12, 21}, this);
    HUpDown = spinner(HeightBox, CustomMinSide, CustomMaxSide, {124, 32, 12, 21}, this);
    // The arrows stop at 100 mines; typing goes up to what three characters hold.
    MUpDown = spinner(BombBox, 0, 100, {124, 56, 12, 21}, this);

    CustomBoxLine = new QFrame(this);
    CustomBoxLine->setFrameShape(QFrame::HLine);
    CustomBoxLine->setFrameShadow(QFrame::Sunken);
    CustomBoxLine->setGeometry(-4, 82, 169, 2);

    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(3, 90, 75, 25);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(83, 90, 75, 25);
    ok->setDefault(true);

    // The spinners take no focus, so the order ends with the mine box.
    setTabOrder(ok, CancelButton);
    setTabOrder(CancelButton, WidthBox);
    setTabOrder(WidthBox, HeightBox);
    setTabOrder(HeightBox, BombBox);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TCustom::CancelButtonClick);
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
