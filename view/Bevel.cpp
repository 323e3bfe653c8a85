/*
 * Draws one-pixel edge lines from the shape kept at construction and the current size, and lets
 * mouse events through to what lies beneath.
 */
#include "Bevel.h"

#include <QPainter>

#include "ClassicColours.h"

namespace veltrane {

Bevel::Bevel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (shape_ == Shape::TopLine) {
        painter.fillRect(0, 0, width(), 1, ButtonShadow());
        painter.fillRect(0, 1, width(), 1, ButtonHighlight());
        return;
    }
    painter.fillRect(0, 0, width(), 1, ButtonShadow());
    painter.fillRect(0, 0, 1, height(), ButtonShadow());
    painter.fillRect(right, 0, 1, height(), ButtonHighlight());
    // Starting at column 1 keeps the bottom-left pixel in shadow, while the right column has
    // already turned the top-right one to highlight.
    painter.fillRect(1, bottom, width() - 1, 1, ButtonHighlight());
}

}  // namespace veltrane
