#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace veltrane {

// The small dialogs are laid out in fixed pixels, so their font has a fixed pixel height
// too, rather than a point size that grows with the screen's resolution.
inline void UseDialogPixelFont(QWidget& dialog) {
    QFont dialogFont = dialog.font();
    dialogFont.setPixelSize(11);
    dialog.setFont(dialogFont);
}

// A right-aligned label at its place. Where the platform's font needs more room than the
// place gives, the label grows to the left so that its text still ends at the same edge.
inline QLabel* RightAlignedLabel(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QRect room = place;
    room.setLeft(std::min(place.left(), place.right() + 1 - label->sizeHint().width()));
    label->setGeometry(room);
    return label;
}

// A box for a number: any text of up to three characters.
inline QLineEdit* NumberBox(const QString& text, const QRect& place, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setMaxLength(3);
    box->setGeometry(place);
    return box;
}

}  // namespace veltrane
