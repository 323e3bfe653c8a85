/*
 * Draws a face picture centred over a tool button's own background, using a copy scaled to device
 * pixels that is rebuilt only when the wanted size changes.
 */
#include "FaceButton.h"

#include <QPainter>
#include <cmath>

#include "Pictures.h"

namespace veltrane {

namespace {

constexpr int FaceSize = 15;

// Nearest-neighbour scaling that keeps the transparent corners.
QImage scaleKeepingAlpha(const QImage& source, int size) {
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    QImage to(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        // Maps the centre of target row y back to the source in whole numbers, so the result stays
        // below from.height(). From 15 rows to 30, y = 0 and 1 read row 0 and y = 2 reads row 1.
        const int sourceY = (2 * y + 1) * from.height() / (2 * size);
        for (int x = 0; x < size; ++x) {
            to.setPixel(x, y, from.pixel((2 * x + 1) * from.width() / (2 * size), sourceY));
        }
    }
    return to;
}

}  // namespace

FaceButton::FaceButton(QWidget* parent) : QToolButton(parent), face_(FacePicture().toImage()) {}

void FaceButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);  // the raised button face, no picture
    const qreal ratio = devicePixelRatioF();
    const int deviceSize = static_cast<int>(std::lround(FaceSize * ratio));
    if (scaledFace_.width() != deviceSize) {
        scaledFace_ = scaleKeepingAlpha(face_, deviceSize);
    }
    const bool pressed = isDown();
    // Pressed, the picture moves by one logical pixel right and down.
    const QPointF topLeft((width() - FaceSize) / 2 + (pressed ? 1 : 0),
                          (height() - FaceSize) / 2 + (pressed ? 1 : 0));
    QPainter painter(this);
    painter.drawImage(QRectF(topLeft, QSizeF(FaceSize, FaceSize)), scaledFace_);
}

}  // namespace veltrane
