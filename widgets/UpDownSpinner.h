#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace veltrane {

// The small pair of arrows beside an edit box. An arrow, or the Up or Down key in the box,
// steps the number in the box by one within minimum..maximum, stopping at the ends, and
// writes the result into the box as a decimal number; that raises the box's textChanged
// just as typing does. The box itself stays free text: what the player types there is not
// checked, only the arrows keep to the range.
//
// The spinner takes no keyboard focus itself, so that Tab passes from box to box. Holding
// an arrow down repeats the step while the pointer stays on it.
class UpDownSpinner : public QWidget {
    Q_OBJECT

public:
    // `box` is the edit box the spinner belongs to, normally a sibling in the same dialog.
    // The position starts at `minimum`; the box's text is left as it is.
    // Precondition: minimum <= maximum.
    UpDownSpinner(QLineEdit* box, std::int32_t minimum, std::int32_t maximum,
                  QWidget* parent = nullptr);

    [[nodiscard]] std::int32_t position() const { return position_; }
    [[nodiscard]] std::int32_t minimum() const { return minimum_; }
    [[nodiscard]] std::int32_t maximum() const { return maximum_; }

    // Moves to `value`, brought into the range, and writes it into the box.
    void setPosition(std::int32_t value);

    // One step by `delta` from the number the box shows, or from the position when the box
    // holds no number; the result is brought into the range and written into the box.
    void step(std::int32_t delta);

    // Where the two arrows lie in the spinner: the upper half steps up, the lower one down.
    [[nodiscard]] QRect upArrowRect() const;
    [[nodiscard]] QRect downArrowRect() const;

    [[nodiscard]] QSize sizeHint() const override { return {12, 21}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    [[nodiscard]] Arrow arrowAt(QPoint point) const;
    [[nodiscard]] static std::int32_t stepOf(Arrow arrow) { return arrow == Arrow::Up ? 1 : -1; }
    void paintArrow(QPainter& painter, Arrow arrow);
    void repeatStep();
    void release();

    QPointer<QLineEdit> box_;
    std::int32_t minimum_;
    std::int32_t maximum_;
    std::int32_t position_;
    Arrow held_ = Arrow::None;       // the arrow the left button went down on
    bool heldShowsPressed_ = false;  // the pointer is still on the held arrow
    QTimer repeat_;
};

}  // namespace veltrane
