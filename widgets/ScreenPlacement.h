#pragma once

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "ScreenFit.h"

// Moves top-level windows by the rules of ScreenFit.h on the screen they belong to.

namespace veltrane {

// The screen a window shows on: its parent's for a dialog, else its own.
inline QScreen* ScreenOfWindow(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget(); parent != nullptr) {
        return parent->window()->screen();
    }
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

inline ScreenRect AvailableArea(const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

// The outer frame is known once the window has been shown; before that its client area is
// the best there is, and the frame later grows evenly around it.
inline ScreenRect FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// Puts the window's frame at `place`. The client area is placed rather than the frame, so
// that a frame not yet known is not mistaken for none.
inline void MoveFrameTo(QWidget& window, ScreenPoint place) {
    const QPoint clientOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
    window.setGeometry(QRect(QPoint(place.x, place.y) + clientOffset, window.size()));
}

// Moves the window's frame to the corner that `place` gives for its frame and its screen's
// available area; a window with no screen stays where it is.
template <typename Place>
void PlaceOnScreen(QWidget& window, Place place) {
    const QScreen* screen = ScreenOfWindow(window);
    if (screen == nullptr) {
        return;
    }
    const ScreenRect frame = FrameOf(window);
    const ScreenPoint corner = place(frame, AvailableArea(*screen));
    if (corner != ScreenPoint{frame.left, frame.top}) {
        MoveFrameTo(window, corner);
    }
}

// Moves the window, if need be, so that its frame stays on its screen's available area.
inline void KeepOnScreen(QWidget& window) {
    PlaceOnScreen(window, KeptOnScreen);
}

// Places the window in the middle of its screen's available area.
inline void CentreOnScreen(QWidget& window) {
    PlaceOnScreen(window, [](const ScreenRect& frame, const ScreenRect& available) {
        return CentredOnScreen(frame.width, frame.height, available);
    });
}

// Places the window at `offset` from the top-left corner of its screen's available area,
// moved up and left as far as a small screen needs to show all of it.
inline void PlaceOnScreenAt(QWidget& window, ScreenPoint offset) {
    PlaceOnScreen(window, [offset](const ScreenRect& frame, const ScreenRect& available) {
        return KeptOnScreen(
            {available.left + offset.x, available.top + offset.y, frame.width, frame.height},
            available);
    });
}

// Places the window centred over its parent's window (the main window, for the windows the
// menus open), kept on the screen; a window without a parent is centred on its screen.
inline void CentreOverParent(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    if (parent == nullptr) {
        CentreOnScreen(window);
        return;
    }
    const ScreenRect owner = FrameOf(*parent->window());
    PlaceOnScreen(window, [owner](const ScreenRect& frame, const ScreenRect& available) {
        return CentredOver(frame.width, frame.height, owner, available);
    });
}

// The frame around a window's client area: its own once the window system has drawn it, else
// that of the window it belongs to, which the same window system draws alike.
inline QMargins FrameMarginsOf(const QWidget& window) {
    auto margins = [](const QWidget& of) {
        const QRect frame = of.frameGeometry();
        const QRect client = of.geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    };
    const QMargins own = margins(window);
    if (!own.isNull() || window.parentWidget() == nullptr) {
        return own;
    }
    return margins(*window.parentWidget()->window());
}

// The largest client size whose frame fits the available area of the window's screen; an
// empty size for a window with no screen.
inline QSize RoomOnScreen(const QWidget& window) {
    const QScreen* screen = ScreenOfWindow(window);
    if (screen == nullptr) {
        return {};
    }
    const QMargins frame = FrameMarginsOf(window);
    return screen->availableGeometry().size().shrunkBy(frame);
}

// Shrinks a window whose frame would not fit its screen's available area, each side only as
// far as it must; a window that fits keeps its size. Called before the window is shown, so
// that its buttons are never below the screen's edge.
inline void FitOnScreen(QWidget& window) {
    const QSize room = RoomOnScreen(window);
    if (room.isEmpty()) {
        return;
    }
    // The size and the least size that showing would give it.
    if (QLayout* layout = window.layout(); layout != nullptr) {
        layout->activate();
    }
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
    }
    const ScreenSize fitted =
        FittedToScreen({window.width(), window.height()}, {room.width(), room.height()});
    const QSize size(fitted.width, fitted.height);
    if (size == window.size()) {
        return;
    }
    // A minimum size larger than the screen would keep the window from shrinking.
    window.setMinimumSize(window.minimumSize().boundedTo(size));
    window.resize(size);
}

}  // namespace veltrane
