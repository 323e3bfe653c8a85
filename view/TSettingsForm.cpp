#include "TSettingsForm.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "BlockSize.h"
#include "DialogParts.h"
#include "engine/CustomSize.h"

namespace veltrane {

namespace {

QLineEdit* sizeBox(const QRect& place, QWidget* parent) {
    return NumberBox(QString::number(DefaultBlockSize), place, parent);
}

UpDownSpinner* sizeSpinner(QLineEdit* box, const QRect& place, QWidget* parent) {
    auto* spinner = new UpDownSpinner(box, DialogMinBlockSize, DialogMaxBlockSize, parent);
    spinner->setGeometry(place);
    spinner->setPosition(DefaultBlockSize);
    return spinner;
}

// Where the dialog first appears: a fixed place on the screen, moved inwards on a screen
// too small to show all of it there.
QPoint firstPlace(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {409, 216};
    }
    const QRect available = screen->availableGeometry();
    const int x = std::max(available.left(),
                           std::min(available.left() + 409, available.right() + 1 - size.width()));
    const int y = std::max(available.top(),
                           std::min(available.top() + 216, available.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

TSettingsForm::TSettingsForm(Layout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      layout_(layout) {
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(162, 93);
    setModal(true);
    UseDialogPixelFont(*this);

    Label1 = RightAlignedLabel(QStringLiteral("Width:"), {25, 12, 31, 13}, this);
    Label2 = RightAlignedLabel(QStringLiteral("Height:"), {22, 36, 34, 13}, this);
    WidthBox = sizeBox({67, 8, 57, 21}, this);
    HeightBox = sizeBox({67, 32, 57, 21}, this);
    WUpDown = sizeSpinner(WidthBox, {124, 8, 12, 21}, this);
    HUpDown = sizeSpinner(HeightBox, {124, 32, 12, 21}, this);
    Label1->setBuddy(WidthBox);
    Label2->setBuddy(HeightBox);

    CustomBoxLine = new QFrame(this);
    CustomBoxLine->setFrameShape(QFrame::HLine);
    CustomBoxLine->setFrameShadow(QFrame::Sunken);
    CustomBoxLine->setGeometry(-4, 58, 169, 2);

    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(83, 66, 75, 25);
    ok->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(3, 66, 75, 25);

    // The spinners take no focus, so the order runs through the boxes to the buttons.
    setTabOrder(WidthBox, HeightBox);
    setTabOrder(HeightBox, ok);
    setTabOrder(ok, CancelButton);
    WidthBox->setFocus();

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    move(firstPlace(size()));
}

void TSettingsForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    // Every showing starts in the first box with its number selected, so typing replaces it.
    WidthBox->setFocus();
    WidthBox->selectAll();
}

void TSettingsForm::FormShow() {
    WidthBox->setText(QString::number(layout_.BlockWidth));
    HeightBox->setText(QString::number(layout_.BlockHeight));
}

std::optional<std::int32_t> TSettingsForm::convertBox(const QLineEdit& box) {
    const std::optional<std::int32_t> value = ParseInteger(box.text().toStdString());
    if (!value) {
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Veltrane"),
                            QStringLiteral("'%1' is not a valid integer value").arg(box.text()),
                            QMessageBox::Ok, parentWidget());
        message.setTextFormat(Qt::PlainText);
        message.exec();
        return std::nullopt;
    }
    // Only the spinners keep to the dialog's range; a typed number is brought into it too,
    // so that no size the layout cannot draw ever reaches it.
    return std::clamp(*value, DialogMinBlockSize, DialogMaxBlockSize);
}

TSettingsForm::Outcome TSettingsForm::SettingsClick(const std::function<void()>& FieldResize) {
    if (exec() != QDialog::Accepted) {
        return Outcome::Cancelled;
    }
    // Both boxes are read before either size is taken: a width taken without the resize
    // would leave the window drawn and hit-tested at the old size.
    const std::optional<std::int32_t> width = convertBox(*WidthBox);
    const std::optional<std::int32_t> height = width ? convertBox(*HeightBox) : std::nullopt;
    if (!width || !height) {
        return Outcome::NotAnInteger;
    }
    layout_.BlockWidth = *width;
    layout_.BlockHeight = *height;
    if (FieldResize) {
        FieldResize();
    }
    return Outcome::Resized;
}

}  // namespace veltrane
