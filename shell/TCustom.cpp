#include "TCustom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "engine/CustomSize.h"
#include "view/DialogParts.h"

namespace veltrane {

namespace {

UpDownSpinner* spinner(QLineEdit* box, std::int32_t minimum, std::int32_t maximum,
                       const QRect& place, QWidget* parent) {
    auto* upDown = new UpDownSpinner(box, minimum, maximum, parent);
    upDown->setGeometry(place);
    return upDown;
}

}  // namespace

TCustom::TCustom(Playfield& field, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      field_(field) {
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
    ok->setFocus();

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TCustom::CancelButtonClick);
    for (QLineEdit* box : {WidthBox, HeightBox, BombBox}) {
        connect(box, &QLineEdit::textChanged, this, &TCustom::BoxChange);
    }

    FormCreate();
}

void TCustom::FormCreate() {
    // The spinners are preset now but fill their boxes in only when the dialog first shows,
    // as the platform's spinners did once their windows existed. The boxes keep the form's
    // "8", "8" and "0" until then; at that first showing the mine box's change from "0" to
    // the preset count runs the rule, which takes the three numbers shown. Later showings
    // apply nothing until a box changes.
    presetToShow_ = {field_.MaxX + 1, field_.MaxY + 1, field_.MineCount};
}

void TCustom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (presetToShow_) {
        const std::array<std::int32_t, 3> preset = *presetToShow_;
        presetToShow_.reset();
        WUpDown->setPosition(preset[0]);
        HUpDown->setPosition(preset[1]);
        MUpDown->setPosition(preset[2]);
    }
}

void TCustom::BoxChange() {
    const LevelSize next = ApplyCustomSizeRule(
        {field_.MaxX, field_.MaxY, field_.MineCount}, WidthBox->text().toStdString(),
        HeightBox->text().toStdString(), BombBox->text().toStdString());
    field_.MaxX = next.MaxX;
    field_.MaxY = next.MaxY;
    field_.MineCount = next.MineCount;
}

void TCustom::CancelButtonClick() {
    reject();
}

void TCustom::centreOnScreen() {
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        // The frame's size is known once the dialog has been shown; before that the client
        // size is the best there is.
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                 screen->availableGeometry())
                 .topLeft());
    }
}

bool TCustom::runModal() {
    const LevelSize before{field_.MaxX, field_.MaxY, field_.MineCount};
    centreOnScreen();
    if (exec() != QDialog::Accepted) {
        field_.MaxX = before.MaxX;
        field_.MaxY = before.MaxY;
        field_.MineCount = before.MineCount;
        return false;
    }
    field_.MineCount = FitMineCount({field_.MaxX, field_.MaxY, field_.MineCount}).MineCount;
    return true;
}

}  // namespace veltrane
