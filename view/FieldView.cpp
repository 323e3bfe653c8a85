#include "FieldView.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstring>

#include "ClassicColours.h"
#include "Pictures.h"

namespace veltrane {

namespace {

constexpr int HeaderTop = 5;
constexpr int LabelTop = 8;

QLabel* makeCounterLabel(int height, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("00"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(28, height);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    return label;
}

// Frames a rectangle with a one-pixel outline along its inside: columns left and right - 1,
// rows top and bottom - 1.
void frameRect(QPainter& painter, const PixelRect& r, const QColor& colour) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    painter.fillRect(r.left, r.top, width, 1, colour);
    painter.fillRect(r.left, r.bottom - 1, width, 1, colour);
    painter.fillRect(r.left, r.top, 1, height, colour);
    painter.fillRect(r.right - 1, r.top, 1, height, colour);
}

// Copies a picture into the canvas at (left, top), clipped to the canvas. Both are 32-bit
// opaque pictures, so this is a plain copy of rows.
void copyPixels(QImage& canvas, int left, int top, const QImage& picture) {
    const int fromX = std::max(left, 0);
    const int fromY = std::max(top, 0);
    const int toX = std::min(left + picture.width(), canvas.width());
    const int toY = std::min(top + picture.height(), canvas.height());
    if (fromX >= toX || fromY >= toY) {
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(toX - fromX) * sizeof(QRgb);
    uchar* target = canvas.bits() + qsizetype{fromY} * canvas.bytesPerLine() +
                    qsizetype{fromX} * qsizetype{sizeof(QRgb)};
    const uchar* source = picture.constBits() + qsizetype{fromY - top} * picture.bytesPerLine() +
                          qsizetype{fromX - left} * qsizetype{sizeof(QRgb)};
    for (int y = fromY; y < toY; ++y) {
        std::memcpy(target, source, rowBytes);
        target += canvas.bytesPerLine();
        source += picture.bytesPerLine();
    }
}

}  // namespace

FieldView::FieldView(const Playfield& field, Layout& layout, const TileSet& tiles, QWidget* parent)
    : QWidget(parent),
      TopLine(new Bevel(Bevel::Shape::TopLine, this)),
      FlagBevel(new Bevel(Bevel::Shape::LoweredBox, this)),
      FlagLabel(makeCounterLabel(15, this)),
      TimeBevel(new Bevel(Bevel::Shape::LoweredBox, this)),
      TimeLabel(makeCounterLabel(13, this)),
      Button(new QToolButton(this)),
      field_(field),
      layout_(layout),
      tiles_(tiles) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    TopLine->setGeometry(0, 0, requested_.width(), 2);
    FlagBevel->setGeometry(layout.LeftMargin, HeaderTop, BevelWidth, 19);
    FlagLabel->move(layout.LeftMargin + 1, LabelTop);
    TimeBevel->setGeometry(0, HeaderTop, BevelWidth, 19);
    TimeLabel->move(1, LabelTop);

    Button->setFixedSize(FaceButtonWidth, 19);
    Button->move(0, HeaderTop);
    Button->setIcon(QIcon(FacePicture()));
    Button->setIconSize(QSize(15, 15));
    Button->setFocusPolicy(Qt::NoFocus);
}

void FieldView::requestClientSizeForField() {
    requested_ = QSize(ClientWidthFor(field_.MaxX, layout_.BlockWidth),
                       ClientHeightFor(field_.MaxY, layout_.BlockHeight));
    setFixedHeight(requested_.height());
    setMinimumWidth(requested_.width());
    updateGeometry();
}

void FieldView::DrawBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    if (canvas_.isNull()) {
        return;
    }
    paintBlock(x, y, image);
    const PixelRect r = layout_.BlockRect(x, y);
    requestUpdate(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void FieldView::paintBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    const PixelRect r = layout_.BlockRect(x, y);
    copyPixels(canvas_, r.left, r.top,
               tiles_.scaled(image, QSize(layout_.BlockWidth, layout_.BlockHeight)));
}

// An opening can draw thousands of blocks within one event. Handing each rectangle to the
// window system separately makes it merge thousands of rectangles into one region, which
// costs far more than the drawing; so the rectangles are gathered here and handed over
// once, when control returns to the event loop, which is when the screen would be updated
// anyway.
void FieldView::requestUpdate(const QRect& rect) {
    const bool first = pendingUpdate_.isEmpty();
    pendingUpdate_ |= rect;
    if (first) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                update(pendingUpdate_);
                pendingUpdate_ = QRect();
            },
            Qt::QueuedConnection);
    }
}

void FieldView::FieldRedraw() {
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_RGB32);
    }
    layout_.LeftMargin = CentredLeftMargin(width(), field_.MaxX, layout_.BlockWidth);

    paintBackground();
    paintAllBlocks();

    // An etched groove: the highlight outline, drawn second, lies one pixel right of and
    // below the shadow outline.
    const std::int32_t fieldTop = Layout::FieldTop();
    const std::int32_t fieldRight = layout_.FieldRight(field_.MaxX);
    const std::int32_t bottom = height() - Layout::TopMargin;
    QPainter painter(&canvas_);
    frameRect(painter, {layout_.LeftMargin - 3, fieldTop - 3, fieldRight + 3, bottom + 2},
              ButtonShadow());
    frameRect(painter, {layout_.LeftMargin - 2, fieldTop - 2, fieldRight + 4, bottom + 3},
              ButtonHighlight());
    painter.end();

    moveHeaderControls();
    update();
}

// Every block as the Playfield records it. The picture is written one pixel row at a time
// across a whole row of blocks, so that memory is written in order; on a 48 x 48 field of
// large blocks that is markedly faster than copying block by block.
void FieldView::paintAllBlocks() {
    const QSize blockSize(layout_.BlockWidth, layout_.BlockHeight);
    const PixelRect first = layout_.BlockRect(0, 0);
    const PixelRect last = layout_.BlockRect(field_.MaxX, field_.MaxY);
    const bool inside = first.left >= 0 && first.top >= 0 && last.right <= canvas_.width() &&
                        last.bottom <= canvas_.height();
    if (!inside) {  // a client area smaller than the field: clip block by block
        for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
            for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
                paintBlock(x, y, ImageOfBlock(field_, x, y));
            }
        }
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(layout_.BlockWidth) * sizeof(QRgb);
    const qsizetype bytesPerLine = canvas_.bytesPerLine();
    uchar* bits = canvas_.bits();
    std::array<const QImage*, GridSize> rowTiles{};
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            rowTiles[static_cast<std::size_t>(x)] =
                &tiles_.scaled(ImageOfBlock(field_, x, y), blockSize);
        }
        const PixelRect rowStart = layout_.BlockRect(0, y);
        for (std::int32_t line = 0; line < layout_.BlockHeight; ++line) {
            uchar* target = bits + qsizetype{rowStart.top + line} * bytesPerLine +
                            qsizetype{rowStart.left} * qsizetype{sizeof(QRgb)};
            for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
                std::memcpy(target, rowTiles[static_cast<std::size_t>(x)]->constScanLine(line),
                            rowBytes);
                target += rowBytes + sizeof(QRgb);  // the block and its gap
            }
        }
    }
}

// Paints the background everywhere the blocks will not cover: around the field and in the
// one-pixel gaps. Filling the whole picture first would write every block's pixels twice.
void FieldView::paintBackground() {
    const QRgb face = ButtonFace().rgb();
    const int canvasWidth = canvas_.width();
    const std::int32_t strideX = layout_.BlockWidth + 1;
    const std::int32_t strideY = layout_.BlockHeight + 1;
    const std::int32_t fieldTop = Layout::FieldTop();
    const std::int32_t fieldBottom = fieldTop + (field_.MaxY + 1) * strideY;
    const std::int32_t fieldLeft = layout_.LeftMargin;
    const std::int32_t fieldEnd = fieldLeft + (field_.MaxX + 1) * strideX;
    uchar* bits = canvas_.bits();
    const qsizetype bytesPerLine = canvas_.bytesPerLine();
    for (int y = 0; y < canvas_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        const bool gapRow = (y - fieldTop) % strideY == layout_.BlockHeight;
        if (y < fieldTop || y >= fieldBottom || gapRow) {
            std::fill(row, row + canvasWidth, face);
            continue;
        }
        std::fill(row, row + std::clamp(fieldLeft, 0, canvasWidth), face);
        for (std::int32_t gap = fieldLeft + layout_.BlockWidth; gap < fieldEnd; gap += strideX) {
            if (gap >= 0 && gap < canvasWidth) {
                row[gap] = face;
            }
        }
        std::fill(row + std::clamp(fieldEnd, 0, canvasWidth), row + canvasWidth, face);
    }
}

void FieldView::moveHeaderControls() {
    const HeaderPositions lefts = HeaderPositionsFor(width(), layout_.LeftMargin);
    // move() to the position a control already has does nothing, so a redraw that runs
    // inside a paint event never asks for another one.
    FlagBevel->move(lefts.flagBevel, HeaderTop);
    FlagLabel->move(lefts.flagLabel, LabelTop);
    TimeBevel->move(lefts.timeBevel, HeaderTop);
    TimeLabel->move(lefts.timeLabel, LabelTop);
    Button->move(lefts.button, HeaderTop);
}

void FieldView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.drawImage(r, canvas_, r);
    }
}

void FieldView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TopLine->setFixedWidth(width());
    // Only a real change of size needs the field laid out again; a hidden widget is sent
    // the same size more than once.
    if (canvas_.size() != size()) {
        FieldRedraw();
    }
}

}  // namespace veltrane
