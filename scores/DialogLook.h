#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace veltrane {

// The dialogs are laid out in fixed pixels, so they use the platform's sans-serif font at
// a fixed pixel height rather than a point size that would grow with the screen's DPI.
inline void UseDialogFont(QWidget& dialog) {
    QFont font = dialog.font();
    font.setPixelSize(11);
    dialog.setFont(font);
}

// A label at a fixed place. Its text is shown as typed, never as markup: names and dates
// come from the player or the store.
inline QLabel* PlacedLabel(QWidget* parent, const QString& text, QRect place,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

}  // namespace veltrane
