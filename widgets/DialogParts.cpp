/*
 * Builds small fixed-size dialogs out of Qt widgets placed at absolute pixel rectangles, with no
 * layout manager. A dialog is first given its flags, size and font, and then the helpers add its
 * parts as children. Each part belongs to the parent it is given, so the returned pointers are for
 * wiring up and must not outlive that parent. The font has to be set before right-aligned captions
 * are added, because their width is measured when they are made.
 */
#include "DialogParts.h"

#include <QCoreApplication>
#include <QFont>
#include <algorithm>

namespace veltrane {

Qt::WindowFlags FixedDialogFlags(CloseBox closeBox) {
    // With CustomizeWindowHint Qt drops its default title bar controls, so each one wanted has to
    // be named here.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox == CloseBox::Shown) {
        flags |= Qt::WindowCloseButtonHint;
    }
    return flags;
}

void SetUpFixedDialog(QDialog& dialog, const QString& name, const QString& title,
                      QSize clientSize) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    dialog.setFixedSize(clientSize);
    dialog.setModal(true);
    UseDialogFont(dialog);
}

void UseDialogFont(QWidget& dialog) {
    QFont font = dialog.font();
    // Setting a pixel size replaces any point size in the copied font; child widgets inherit the
    // result unless they set their own.
    font.setPixelSize(11);
    dialog.setFont(font);
}

QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                    Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* RightAlignedLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    QLabel* label = PlacedLabel(parent, name, text, place, Qt::AlignRight | Qt::AlignVCenter);
    // QRect::right() is left + width - 1, hence the + 1 to get the true edge. For {25, 12, 31, 13}
    // the edge is 56: a text 40 wide moves the left side to 16, while one 28 wide leaves it at 25.
    // setLeft keeps the right edge and changes the width.
    place.setLeft(std::min(place.left(), place.right() + 1 - label->sizeHint().width()));
    label->setGeometry(place);
    return label;
}

QLineEdit* NumberBox(QWidget* parent, const QString& name, const QString& text, QRect place,
                     int maxLength) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    // Also cuts a longer initial text: with a limit of 3, "1000" becomes "100". Letters are still
    // accepted, so whoever reads the box must check it.
    box->setMaxLength(maxLength);
    box->setGeometry(place);
    return box;
}

UpDownSpinner* PlacedSpinner(QWidget* parent, const QString& name, QLineEdit* box,
                             std::int32_t minimum, std::int32_t maximum, QRect place) {
    auto* spinner = new UpDownSpinner(box, minimum, maximum, parent);
    spinner->setObjectName(name);
    spinner->setGeometry(place);
    return spinner;
}

SizeRows AddSizeRows(QWidget* dialog, const QString& boxText, std::int32_t minimum,
                     std::int32_t maximum) {
    QLabel* widthLabel =
        RightAlignedLabel(dialog, QStringLiteral("Label1"),
                          QCoreApplication::translate("DialogParts", "Width:"), {25, 12, 31, 13});
    QLabel* heightLabel =
        RightAlignedLabel(dialog, QStringLiteral("Label2"),
                          QCoreApplication::translate("DialogParts", "Height:"), {22, 36, 34, 13});
    SizeRows rows{};
    // Both boxes are made before the spinners, which need them, and Qt's default tab order follows
    // creation: width, then height.
    rows.widthBox = NumberBox(dialog, QStringLiteral("WidthBox"), boxText, {67, 8, 57, 21});
    rows.heightBox = NumberBox(dialog, QStringLiteral("HeightBox"), boxText, {67, 32, 57, 21});
    widthLabel->setBuddy(rows.widthBox);
    heightLabel->setBuddy(rows.heightBox);
    rows.widthBox->setAccessibleName(QCoreApplication::translate("DialogParts", "Width"));
    rows.heightBox->setAccessibleName(QCoreApplication::translate("DialogParts", "Height"));
    // The arrows start at x = 124, where the box ends (67 + 57), so the two touch.
    rows.widthSpinner = PlacedSpinner(dialog, QStringLiteral("WUpDown"), rows.widthBox, minimum,
                                      maximum, {124, 8, 12, 21});
    rows.heightSpinner = PlacedSpinner(dialog, QStringLiteral("HUpDown"), rows.heightBox, minimum,
                                       maximum, {124, 32, 12, 21});
    return rows;
}

QFrame* SunkenLine(QWidget* parent, const QString& name, QRect place) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(place);
    return line;
}

QPushButton* PlacedButton(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace veltrane
