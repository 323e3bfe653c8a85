#include "FieldView.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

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
    QPainter painter(&canvas_);
    paintBlock(painter, x, y, image);
    const PixelRect r = layout_.BlockRect(x, y);
    update(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void FieldView::paintBlock(QPainter& painter, std::int32_t x, std::int32_t y, BlockImage image) {
    const PixelRect r = layout_.BlockRect(x, y);
    painter.drawImage(r.left, r.top,
                      tiles_.scaled(image, QSize(layout_.BlockWidth, layout_.BlockHeight)));
}

void FieldView::FieldRedraw() {
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_RGB32);
    }
    layout_.LeftMargin = CentredLeftMargin(width(), field_.MaxX, layout_.BlockWidth);

    QPainter painter(&canvas_);
    canvas_.fill(ButtonFace());
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            paintBlock(painter, x, y, ImageOfBlock(field_, x, y));
        }
    }

    // An etched groove: the highlight outline, drawn second, lies one pixel right of and
    // below the shadow outline.
    const std::int32_t fieldTop = Layout::FieldTop();
    const std::int32_t fieldRight = layout_.FieldRight(field_.MaxX);
    const std::int32_t bottom = height() - Layout::TopMargin;
    frameRect(painter, {layout_.LeftMargin - 3, fieldTop - 3, fieldRight + 3, bottom + 2},
              ButtonShadow());
    frameRect(painter, {layout_.LeftMargin - 2, fieldTop - 2, fieldRight + 4, bottom + 3},
              ButtonHighlight());
    painter.end();

    moveHeaderControls();
    update();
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
