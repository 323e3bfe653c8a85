#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <cstdint>

#include "UpDownSpinner.h"

// The parts the game's small dialogs are built from. The dialogs are laid out in fixed
// pixels, as the game's window layouts give them; every part is placed at its rectangle and
// carries its layout name as its object name, so that tests and tools find it by that name.

namespace veltrane {

enum class CloseBox { Shown, Hidden };

// The window flags of a fixed-size dialog: a title bar, no minimise or maximise box, no
// context help button, and a close box only where asked for.
[[nodiscard]] Qt::WindowFlags FixedDialogFlags(CloseBox closeBox);

// Names, captions and sizes a modal dialog and gives it the dialog font. The flags come
// first, in the dialog's constructor (FixedDialogFlags), so that the window is made once.
void SetUpFixedDialog(QDialog& dialog, const QString& name, const QString& title, QSize clientSize);

// The platform's sans-serif font at a fixed pixel height rather than a point size that
// would grow with the screen's resolution and overflow the fixed places.
void UseDialogFont(QWidget& dialog);

// A label at a fixed place. Its text is shown as typed, never as markup: names and dates
// come from the player or the store.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A right-aligned caption at its place. Where the platform's font needs more room than the
// place gives, the label grows to the left so that its text still ends at the same edge.
QLabel* RightAlignedLabel(QWidget* parent, const QString& name, const QString& text, QRect place);

// A box for a number: any text of up to `maxLength` characters.
QLineEdit* NumberBox(QWidget* parent, const QString& name, const QString& text, QRect place,
                     int maxLength = 3);

// The arrows beside `box`, stepping within minimum..maximum (see UpDownSpinner.h).
UpDownSpinner* PlacedSpinner(QWidget* parent, const QString& name, QLineEdit* box,
                             std::int32_t minimum, std::int32_t maximum, QRect place);

// The width and height rows that the two size dialogs share: the captions Label1 "Width:"
// and Label2 "Height:", the boxes WidthBox and HeightBox holding `boxText`, and the arrows
// WUpDown and HUpDown stepping within minimum..maximum. Each caption's buddy is its box,
// and the boxes are named "Width" and "Height" for screen readers.
struct SizeRows {
    QLineEdit* widthBox;
    QLineEdit* heightBox;
    UpDownSpinner* widthSpinner;
    UpDownSpinner* heightSpinner;
};
SizeRows AddSizeRows(QWidget* dialog, const QString& boxText, std::int32_t minimum,
                     std::int32_t maximum);

// The etched line above a dialog's buttons.
QFrame* SunkenLine(QWidget* parent, const QString& name, QRect place);

QPushButton* PlacedButton(QWidget* parent, const QString& name, const QString& text, QRect place);

}  // namespace veltrane
