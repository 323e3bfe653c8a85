#include "FieldScrollArea.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "widgets/ScreenFit.h"

namespace veltrane {

FieldScrollArea::FieldScrollArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("FieldScroller"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the field keeps the keyboard focus
    setWidgetResizable(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FieldScrollArea::fitTo(QSize room) {
    QWidget* view = widget();
    if (view == nullptr) {
        return;
    }
    const QSize content = view->sizeHint();
    view->resize(content);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const ScreenSize shown =
        ScrolledViewSize({content.width(), content.height()}, {room.width(), room.height()}, bar);
    setFixedSize(shown.width, shown.height);
}

void FieldScrollArea::bringIntoView(const QRect& rect) {
    // Half a block around it, so that its neighbours show as the cursor nears an edge.
    const int xMargin = rect.width() / 2 + std::max(4, rect.width() / 2);
    const int yMargin = rect.height() / 2 + std::max(4, rect.height() / 2);
    ensureVisible(rect.center().x(), rect.center().y(), xMargin, yMargin);
}

}  // namespace veltrane
