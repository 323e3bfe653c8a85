#pragma once

#include <QKeyEvent>
#include <QScrollArea>

namespace veltrane {

// A field too large for its screen: the field's view in a scroll area that shows as much of
// it as the room allows, with a scroll bar on each side that does not show whole. The keys
// are left to the window, which plays with the arrows rather than scrolling with them; the
// wheel and the bars scroll.
class FieldScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FieldScrollArea(QWidget* parent = nullptr);

    // Gives the view its own size and this area the size that shows it within `room`.
    void fitTo(QSize room);
    // Scrolls, if need be, so that `rect` of the view and a little around it are in sight.
    void bringIntoView(const QRect& rect);

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace veltrane
