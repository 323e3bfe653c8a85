#include "UpDownSpinner.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "engine/rules/CustomSize.h"

namespace veltrane {

namespace {

// A held arrow starts repeating after a pause, so that a click is always a single step.
constexpr int FirstRepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 60;

}  // namespace

UpDownSpinner::UpDownSpinner(QLineEdit* box, std::int32_t minimum, std::int32_t maximum,
                             QWidget* parent)
    : QWidget(parent), box_(box), minimum_(minimum), maximum_(maximum), position_(minimum) {
    Q_ASSERT(box != nullptr && minimum <= maximum);
    setFocusPolicy(Qt::NoFocus);
    box->installEventFilter(this);
    repeat_.setTimerType(Qt::CoarseTimer);
    connect(&repeat_, &QTimer::timeout, this, &UpDownSpinner::repeatStep);
}

void UpDownSpinner::setPosition(std::int32_t value) {
    position_ = std::clamp(value, minimum_, maximum_);
    if (box_ != nullptr) {
        box_->setText(QString::number(position_));
    }
}

void UpDownSpinner::step(std::int32_t delta) {
    std::int32_t from = position_;
    if (box_ != nullptr) {
        from = ParseInteger(box_->text().toStdString()).value_or(position_);
    }
    // Clamping first keeps the sum from overflowing whatever number the box holds.
    setPosition(std::clamp(from, minimum_ - 1, maximum_ + 1) + delta);
}

QRect UpDownSpinner::upArrowRect() const {
    return {0, 0, width(), height() / 2};
}

QRect UpDownSpinner::downArrowRect() const {
    const int top = height() / 2;
    return {0, top, width(), height() - top};
}

UpDownSpinner::Arrow UpDownSpinner::arrowAt(QPoint point) const {
    if (upArrowRect().contains(point)) {
        return Arrow::Up;
    }
    if (downArrowRect().contains(point)) {
        return Arrow::Down;
    }
    return Arrow::None;
}

bool UpDownSpinner::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: while the box is being destroyed it still sends events
    // through here, and the guarded pointer must not be read then.
    if (event->type() == QEvent::KeyPress && watched == box_ && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownSpinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_ != Arrow::None) {
        QWidget::mousePressEvent(event);
        return;
    }
    held_ = arrowAt(event->position().toPoint());
    if (held_ == Arrow::None) {
        return;
    }
    heldShowsPressed_ = true;
    update();
    step(stepOf(held_));
    repeat_.start(FirstRepeatDelayMs);
}

void UpDownSpinner::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == Arrow::None) {
        return;
    }
    const bool onHeld = arrowAt(event->position().toPoint()) == held_;
    if (onHeld != heldShowsPressed_) {
        heldShowsPressed_ = onHeld;
        update();
    }
}

void UpDownSpinner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        release();
    }
}

void UpDownSpinner::release() {
    repeat_.stop();
    held_ = Arrow::None;
    heldShowsPressed_ = false;
    update();
}

void UpDownSpinner::repeatStep() {
    if (held_ == Arrow::None || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        release();
        return;
    }
    repeat_.setInterval(RepeatIntervalMs);
    if (heldShowsPressed_) {
        step(stepOf(held_));
    }
}

void UpDownSpinner::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintArrow(painter, Arrow::Up);
    paintArrow(painter, Arrow::Down);
}

void UpDownSpinner::paintArrow(QPainter& painter, Arrow arrow) {
    const bool pressed = held_ == arrow && heldShowsPressed_;
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = arrow == Arrow::Up ? upArrowRect() : downArrowRect();
    button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

    // A small solid triangle drawn pixel by pixel: at this size the style's own arrows come
    // out blurred and the two halves unlike. It sits in the middle of its half, nudged
    // down-right while pressed as the button's face seems to sink.
    constexpr int base = 5;
    constexpr int rows = (base + 1) / 2;
    const QRect& half = button.rect;
    const int left = half.left() + (half.width() - base) / 2 + (pressed ? 1 : 0);
    const int top = half.top() + (half.height() - rows) / 2 + (pressed ? 1 : 0);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    for (int row = 0; row < rows; ++row) {
        const int inset = arrow == Arrow::Up ? rows - 1 - row : row;
        painter.fillRect(left + inset, top + row, base - 2 * inset, 1, ink);
    }
}

}  // namespace veltrane
