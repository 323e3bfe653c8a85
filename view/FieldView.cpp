#include "FieldView.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "ClassicColours.h"
#include "FaceButton.h"
#include "Pictures.h"

namespace veltrane {

namespace {

constexpr int HeaderTop = 5;
constexpr int LabelTop = 8;

HeaderNumber* makeCounterLabel(const QString& accessibleName, int height, QWidget* parent) {
    auto* label = new HeaderNumber(accessibleName, parent);
    label->setText(QStringLiteral("00"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(28, height);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    return label;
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
      field_(field),
      layout_(layout),
      tiles_(tiles),
      topLine_(new Bevel(Bevel::Shape::TopLine, this)),
      counterBevel_(new Bevel(Bevel::Shape::LoweredBox, this)),
      counterLabel_(makeCounterLabel(tr("Mines left"), 15, this)),
      clockBevel_(new Bevel(Bevel::Shape::LoweredBox, this)),
      clockLabel_(makeCounterLabel(tr("Seconds"), 13, this)),
      faceButton_(new FaceButton(this)),
      fieldArea_(new FieldArea(this)),
      shown_(static_cast<std::size_t>(GridSize) * GridSize, {ImageSet::State, bsCovered}) {
    InstallFieldAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPalette(ClassicPalette());  // the header's controls take it over
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    topLine_->setObjectName(QStringLiteral("TopLine"));
    counterBevel_->setObjectName(QStringLiteral("FlagBevel"));
    counterLabel_->setObjectName(QStringLiteral("FlagLabel"));
    clockBevel_->setObjectName(QStringLiteral("TimeBevel"));
    clockLabel_->setObjectName(QStringLiteral("TimeLabel"));
    faceButton_->setObjectName(QStringLiteral("Button"));

    topLine_->setGeometry(0, 0, requested_.width(), 2);
    counterBevel_->setGeometry(layout.LeftMargin, HeaderTop, BevelWidth, 19);
    counterLabel_->move(layout.LeftMargin + 1, LabelTop);
    clockBevel_->setGeometry(0, HeaderTop, BevelWidth, 19);
    clockLabel_->move(1, LabelTop);

    faceButton_->setFixedSize(FaceButtonWidth, 19);
    faceButton_->move(0, HeaderTop);
    faceButton_->setFocusPolicy(Qt::NoFocus);
    faceButton_->setAccessibleName(tr("New game"));
    setFocusProxy(fieldArea_);
    connect(faceButton_, &QToolButton::clicked, this, &FieldView::faceClicked);
}

void FieldView::showMineCounter(std::int32_t value) {
    counterLabel_->showNumber(value);
}

void FieldView::setFaceToolTip(const QString& text) {
    faceButton_->setToolTip(text);
}

void FieldView::showClock(std::int32_t seconds) {
    clockLabel_->showNumber(seconds);
}

void FieldView::requestClientSizeForField() {
    const int fieldWidth = ClientWidthFor(field_.MaxX, layout_.BlockWidth);
    requested_ = QSize(std::max({fieldWidth, HeaderBandMinWidth, leastClientWidth_}),
                       ClientHeightFor(field_.MaxY, layout_.BlockHeight));
    setFixedHeight(requested_.height());
    setMinimumWidth(requested_.width());
    updateGeometry();
}

void FieldView::DrawBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    if (canvas_.isNull() || paused_) {
        return;
    }
    paintBlock(x, y, withPressedLook(x, y, image));
    const PixelRect r = layout_.BlockRect(x, y);
    requestUpdate(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

int FieldView::toDevice(int logical) const {
    return static_cast<int>(std::lround(logical * devicePixelRatio_));
}

QRect FieldView::deviceRect(const PixelRect& r) const {
    return {QPoint(toDevice(r.left), toDevice(r.top)),
            QPoint(toDevice(r.right) - 1, toDevice(r.bottom) - 1)};
}

void FieldView::paintBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    const QRect target = deviceRect(layout_.BlockRect(x, y));
    copyPixels(canvas_, target.left(), target.top(), tiles_.scaled(image, target.size()));
    noteShown(x, y, image);
    if (cursorShown_ && x == cursorX_ && y == cursorY_) {
        paintCursorFrame();
    }
}

BlockImage FieldView::imageToShow(std::int32_t x, std::int32_t y) const {
    return paused_ ? BlockImage{ImageSet::State, bsCovered}
                   : withPressedLook(x, y, ImageOfBlock(field_, x, y));
}

// A block opened or marked while held shows what it is, and so does every block once the
// game has ended.
BlockImage FieldView::withPressedLook(std::int32_t x, std::int32_t y, BlockImage image) const {
    const BlockImage covered{ImageSet::State, bsCovered};
    if (image != covered || field_.GameOver || pressedLook_.empty() ||
        std::find(pressedLook_.begin(), pressedLook_.end(), QPoint(x, y)) == pressedLook_.end()) {
        return image;
    }
    return {ImageSet::State, bsPressed};
}

void FieldView::showPressedLook(std::int32_t x, std::int32_t y, bool pressed) {
    const auto found = std::find(pressedLook_.begin(), pressedLook_.end(), QPoint(x, y));
    if (pressed == (found != pressedLook_.end())) {
        return;
    }
    if (pressed) {
        pressedLook_.emplace_back(x, y);
    } else {
        pressedLook_.erase(found);
    }
    if (!canvas_.isNull() && !paused_ && field_.inField(x, y)) {
        paintBlock(x, y, imageToShow(x, y));
        requestUpdate(blockRect(x, y));
    }
}

BlockImage FieldView::shownImage(std::int32_t x, std::int32_t y) const {
    if (!field_.inField(x, y)) {
        return {ImageSet::State, bsCovered};
    }
    return shown_[static_cast<std::size_t>(y) * GridSize + static_cast<std::size_t>(x)];
}

QRect FieldView::blockRect(std::int32_t x, std::int32_t y) const {
    const PixelRect r = layout_.BlockRect(x, y);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Screen readers hear of a block only when what it shows changes, and only when one is
// listening: an opening of a large field draws thousands of blocks.
void FieldView::noteShown(std::int32_t x, std::int32_t y, BlockImage image) {
    BlockImage& shown =
        shown_[static_cast<std::size_t>(y) * GridSize + static_cast<std::size_t>(x)];
    if (shown == image) {
        return;
    }
    shown = image;
    if (quietRedraw_ || x > shownMaxX_ || y > shownMaxY_ || !AccessibilityListening()) {
        return;
    }
    const int index = y * (field_.MaxX + 1) + x;
    QAccessibleEvent nameChanged(fieldArea_, QAccessible::NameChanged);
    nameChanged.setChild(index);
    NotifyAccessibility(nameChanged);
    QAccessibleValueChangeEvent valueChanged(fieldArea_, BlockText(image));
    valueChanged.setChild(index);
    NotifyAccessibility(valueChanged);
}

void FieldView::showKeyboardCursor(std::int32_t x, std::int32_t y) {
    if (!field_.inField(x, y)) {
        return;
    }
    const bool moved = !cursorShown_ || x != cursorX_ || y != cursorY_;
    if (cursorShown_ && moved && !canvas_.isNull() && field_.inField(cursorX_, cursorY_)) {
        cursorShown_ = false;
        paintBlock(cursorX_, cursorY_, shownImage(cursorX_, cursorY_));
        requestUpdate(blockRect(cursorX_, cursorY_));
    }
    cursorShown_ = true;
    cursorX_ = x;
    cursorY_ = y;
    if (!canvas_.isNull() && !paused_) {
        paintCursorFrame();
        requestUpdate(blockRect(x, y));
    }
    if (moved && fieldArea_->hasFocus() && AccessibilityListening()) {
        QAccessibleEvent focus(fieldArea_, QAccessible::Focus);
        focus.setChild(y * (field_.MaxX + 1) + x);
        NotifyAccessibility(focus);
    }
}

void FieldView::hideKeyboardCursor() {
    if (!cursorShown_) {
        return;
    }
    cursorShown_ = false;
    if (!canvas_.isNull() && field_.inField(cursorX_, cursorY_)) {
        paintBlock(cursorX_, cursorY_, shownImage(cursorX_, cursorY_));
        requestUpdate(blockRect(cursorX_, cursorY_));
    }
}

// Two rings, each a twelfth of the block (one pixel at the classic 16) and never thinner
// than a logical pixel, so that the frame keeps its weight at any block size and on any
// screen: a dark one outside, which reads on the grey, the white bevel and the red of an
// exploded mine, and a white one inside, which reads on the dark bevel shadow and on the
// black of mines, flags and numbers. Fixed colours, not the palette's: a dark desktop theme
// does not change the tiles either.
void FieldView::paintCursorFrame() {
    if (paused_ || !field_.inField(cursorX_, cursorY_)) {
        return;
    }
    const QRect r = deviceRect(layout_.BlockRect(cursorX_, cursorY_));
    const int thickness = CursorRingThickness(r.width(), r.height(), devicePixelRatio_);
    QPainter painter(&canvas_);
    painter.setPen(Qt::NoPen);
    auto ring = [&painter, thickness](const QRect& box, const QColor& colour) {
        if (box.isEmpty()) {
            return;  // a block too small for both rings
        }
        const int across = std::min(thickness, box.height());
        const int down = std::min(thickness, box.width());
        painter.fillRect(QRect(box.left(), box.top(), box.width(), across), colour);
        painter.fillRect(QRect(box.left(), box.bottom() + 1 - across, box.width(), across), colour);
        painter.fillRect(QRect(box.left(), box.top(), down, box.height()), colour);
        painter.fillRect(QRect(box.right() + 1 - down, box.top(), down, box.height()), colour);
    };
    ring(r, QColor::fromRgb(CursorDark));
    ring(r.adjusted(thickness, thickness, -thickness, -thickness), QColor::fromRgb(CursorLight));
}

void FieldView::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (!canvas_.isNull()) {
        FieldRedraw();
    }
}

// The word is as large as the field takes, within reason, and centred over it.
void FieldView::paintPausedWord() {
    const PixelRect r = layout_.BlockRect(0, 0);
    const PixelRect last = layout_.BlockRect(field_.MaxX, field_.MaxY);
    const QRect area = deviceRect({r.left, r.top, last.right, last.bottom});
    const QString word = tr("Paused");
    QFont font = this->font();
    font.setBold(true);
    int pixels = std::clamp(area.height() / 3, 8, toDevice(48));
    font.setPixelSize(pixels);
    while (pixels > 6 && QFontMetrics(font).horizontalAdvance(word) > area.width() - 4) {
        font.setPixelSize(--pixels);
    }
    // On a plate of the window's grey, so that the block edges do not run through it.
    const QFontMetrics metrics(font);
    const int padding = std::max(2, pixels / 4);
    QRect plate(0, 0, metrics.horizontalAdvance(word) + 2 * padding, metrics.height() + padding);
    plate.moveCenter(area.center());
    plate = plate.intersected(area);
    QPainter painter(&canvas_);
    painter.fillRect(plate, ButtonFace());
    painter.setPen(ButtonShadow());
    painter.drawRect(plate.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, word);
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

// The picture is kept in device pixels, so that on a dense screen every tile is scaled
// once, nearest-neighbour, to the block's size in device pixels, and the paint event copies
// it without any further scaling. Edges are rounded from logical to device pixels one by
// one, so blocks and gaps tile the picture without seams.
void FieldView::FieldRedraw() {
    devicePixelRatio_ = devicePixelRatioF();
    const QSize deviceSize(toDevice(width()), toDevice(height()));
    if (canvas_.size() != deviceSize) {
        canvas_ = QImage(deviceSize, QImage::Format_RGB32);
    }
    layout_.LeftMargin = CentredLeftMargin(width(), field_.MaxX, layout_.BlockWidth);
    computeEdges();

    paintBackground();
    if (field_.MaxX != shownMaxX_ || field_.MaxY != shownMaxY_) {
        // Another size of field: screen readers start afresh rather than hear every block.
        shownMaxX_ = field_.MaxX;
        shownMaxY_ = field_.MaxY;
        quietRedraw_ = true;
        if (AccessibilityListening()) {
            QAccessibleTableModelChangeEvent reset(fieldArea_,
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            NotifyAccessibility(reset);
        }
    }
    paintAllBlocks();
    quietRedraw_ = false;
    if (cursorShown_) {
        paintCursorFrame();
    }
    if (paused_) {
        paintPausedWord();
    }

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

// Frames a rectangle with a one-pixel outline along its inside: columns left and right - 1,
// rows top and bottom - 1, each as wide as one logical pixel is on the screen.
void FieldView::frameRect(QPainter& painter, const PixelRect& r, const QColor& colour) const {
    painter.fillRect(deviceRect({r.left, r.top, r.right, r.top + 1}), colour);
    painter.fillRect(deviceRect({r.left, r.bottom - 1, r.right, r.bottom}), colour);
    painter.fillRect(deviceRect({r.left, r.top, r.left + 1, r.bottom}), colour);
    painter.fillRect(deviceRect({r.right - 1, r.top, r.right, r.bottom}), colour);
}

// The device-pixel edges of every column and row of blocks.
void FieldView::computeEdges() {
    columns_.clear();
    rows_.clear();
    for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
        const PixelRect r = layout_.BlockRect(x, 0);
        columns_.push_back({toDevice(r.left), toDevice(r.right)});
    }
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        const PixelRect r = layout_.BlockRect(0, y);
        rows_.push_back({toDevice(r.top), toDevice(r.bottom)});
    }
}

// Every block as the Playfield records it. The picture is written one pixel row at a time
// across a whole row of blocks, so that memory is written in order; on a 48 x 48 field of
// large blocks that is markedly faster than copying block by block.
void FieldView::paintAllBlocks() {
    const bool inside = columns_.front().from >= 0 && rows_.front().from >= 0 &&
                        columns_.back().to <= canvas_.width() &&
                        rows_.back().to <= canvas_.height();
    if (!inside) {  // a client area smaller than the field: clip block by block
        for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
            for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
                paintBlock(x, y, imageToShow(x, y));
            }
        }
        return;
    }
    const qsizetype bytesPerLine = canvas_.bytesPerLine();
    uchar* bits = canvas_.bits();
    std::array<const QImage*, GridSize> rowTiles{};
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        const Span row = rows_[static_cast<std::size_t>(y)];
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            const Span column = columns_[static_cast<std::size_t>(x)];
            const BlockImage image = imageToShow(x, y);
            noteShown(x, y, image);
            rowTiles[static_cast<std::size_t>(x)] =
                &tiles_.scaled(image, QSize(column.to - column.from, row.to - row.from));
        }
        for (int line = 0; line < row.to - row.from; ++line) {
            uchar* target = bits + qsizetype{row.from + line} * bytesPerLine;
            for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
                const Span column = columns_[static_cast<std::size_t>(x)];
                std::memcpy(target + qsizetype{column.from} * qsizetype{sizeof(QRgb)},
                            rowTiles[static_cast<std::size_t>(x)]->constScanLine(line),
                            static_cast<std::size_t>(column.to - column.from) * sizeof(QRgb));
            }
        }
    }
}

// Paints the background everywhere the blocks will not cover: around the field and in the
// gaps. Filling the whole picture first would write every block's pixels twice.
void FieldView::paintBackground() {
    const QRgb face = ButtonFace().rgb();
    const int canvasWidth = canvas_.width();
    std::vector<bool> blockRow(static_cast<std::size_t>(canvas_.height()), false);
    for (const Span& row : rows_) {
        for (int y = std::max(row.from, 0); y < std::min(row.to, canvas_.height()); ++y) {
            blockRow[static_cast<std::size_t>(y)] = true;
        }
    }
    auto fill = [canvasWidth, face](QRgb* line, int from, int to) {
        from = std::clamp(from, 0, canvasWidth);
        to = std::clamp(to, 0, canvasWidth);
        if (from < to) {
            std::fill(line + from, line + to, face);
        }
    };
    uchar* bits = canvas_.bits();
    const qsizetype bytesPerLine = canvas_.bytesPerLine();
    for (int y = 0; y < canvas_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + qsizetype{y} * bytesPerLine);
        if (!blockRow[static_cast<std::size_t>(y)]) {
            fill(line, 0, canvasWidth);
            continue;
        }
        int previousEnd = 0;
        for (const Span& column : columns_) {
            fill(line, previousEnd, column.from);
            previousEnd = column.to;
        }
        fill(line, previousEnd, canvasWidth);
    }
}

void FieldView::moveHeaderControls() {
    const HeaderPositions lefts = HeaderPositionsFor(width(), layout_.LeftMargin);
    // move() to the position a control already has does nothing, and neither does a width
    // it already has, so a redraw that runs inside a paint event never asks for another one.
    // The width is set here too because a hidden window gets its resize event only when
    // shown.
    topLine_->setFixedWidth(width());
    counterBevel_->move(lefts.flagBevel, HeaderTop);
    counterLabel_->move(lefts.flagLabel, LabelTop);
    clockBevel_->move(lefts.timeBevel, HeaderTop);
    clockLabel_->move(lefts.timeLabel, LabelTop);
    faceButton_->move(lefts.button, HeaderTop);
    fieldArea_->setGeometry(blockRect(0, 0).united(blockRect(field_.MaxX, field_.MaxY)));
}

void FieldView::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != devicePixelRatio_) {
        FieldRedraw();  // moved to a screen of another density
    }
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        const QRect source(QPoint(toDevice(r.left()), toDevice(r.top())),
                           QPoint(toDevice(r.right() + 1) - 1, toDevice(r.bottom() + 1) - 1));
        painter.drawImage(QRectF(r), canvas_, QRectF(source));
    }
}

void FieldView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    topLine_->setFixedWidth(width());
    // Only a real change of size needs the field laid out again; a hidden widget is sent
    // the same size more than once.
    if (canvas_.size() != size() * devicePixelRatioF()) {
        FieldRedraw();
    }
}

}  // namespace veltrane
