#include "BlockSizeDialog.h"

#include <QMessageBox>
#include <algorithm>

#include "BlockSize.h"
#include "engine/rules/CustomSize.h"
#include "widgets/DialogParts.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/TextFit.h"

namespace veltrane {

BlockSizeDialog::BlockSizeDialog(const Layout& layout, QWidget* parent)
    : QDialog(parent, FixedDialogFlags(CloseBox::Shown)), layout_(layout) {
    SetUpFixedDialog(*this, QStringLiteral("SettingsForm"), tr("Settings"), {162, 93});

    const SizeRows rows = AddSizeRows(this, QString::number(DefaultBlockSize), DialogMinBlockSize,
                                      DialogMaxBlockSize);
    widthBox_ = rows.widthBox;
    heightBox_ = rows.heightBox;
    rows.widthSpinner->setPosition(DefaultBlockSize);
    rows.heightSpinner->setPosition(DefaultBlockSize);

    SunkenLine(this, QStringLiteral("CustomBoxLine"), {-4, 58, 169, 2});
    QPushButton* ok = PlacedButton(this, QStringLiteral("ok"), tr("OK"), {83, 66, 75, 25});
    ok->setDefault(true);
    QPushButton* cancel =
        PlacedButton(this, QStringLiteral("CancelButton"), tr("Cancel"), {3, 66, 75, 25});

    // The spinners take no focus, so the order runs through the boxes to the buttons.
    setTabOrder(widthBox_, heightBox_);
    setTabOrder(heightBox_, ok);
    setTabOrder(ok, cancel);
    widthBox_->setFocus();

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitDialogToTexts(*this);

    // Where the dialog first appears: a fixed place on the screen, moved inwards on a
    // screen too small to show all of it there.
    PlaceOnScreenAt(*this, {409, 216});
}

void BlockSizeDialog::showEvent(QShowEvent* event) {
    fillBoxes();
    QDialog::showEvent(event);
    // Every showing starts in the first box with its number selected, so typing replaces it.
    widthBox_->setFocus();
    widthBox_->selectAll();
}

void BlockSizeDialog::fillBoxes() {
    widthBox_->setText(QString::number(layout_.BlockWidth));
    heightBox_->setText(QString::number(layout_.BlockHeight));
}

std::optional<std::int32_t> BlockSizeDialog::convertBox(const QLineEdit& box) {
    const std::optional<std::int32_t> value = ParseInteger(box.text().toStdString());
    if (!value) {
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Veltrane"),
                            tr("'%1' is not a valid integer value").arg(box.text()),
                            QMessageBox::Ok, parentWidget());
        message.setTextFormat(Qt::PlainText);
        message.exec();
        return std::nullopt;
    }
    // Only the spinners keep to the dialog's range; a typed number is brought into it too,
    // so that no size the layout cannot draw ever reaches it.
    return std::clamp(*value, DialogMinBlockSize, DialogMaxBlockSize);
}

BlockSizeDialog::Outcome BlockSizeDialog::chooseBlockSize(const ResizeTo& resizeTo) {
    if (exec() != QDialog::Accepted) {
        return Outcome::Cancelled;
    }
    // Both boxes are read before either size is taken: a width taken without the resize
    // would leave the window drawn and hit-tested at the old size.
    const std::optional<std::int32_t> width = convertBox(*widthBox_);
    const std::optional<std::int32_t> height = width ? convertBox(*heightBox_) : std::nullopt;
    if (!width || !height) {
        return Outcome::NotAnInteger;
    }
    if (resizeTo) {
        resizeTo(*width, *height);
    }
    return Outcome::Resized;
}

}  // namespace veltrane
