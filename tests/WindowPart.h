#pragma once

#include <QAction>
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace veltrane::test {

// The part of a window that carries this object name. A missing part fails the test at
// once (an exception ends the test) instead of crashing it later.
template <typename Part>
Part* PartOf(const QWidget& window, const QString& name) {
    Part* part = window.findChild<Part*>(name);
    if (part == nullptr) {
        throw std::runtime_error("no part named " + name.toStdString());
    }
    return part;
}

// The menu item of a window that carries this object name (its name in the menu's layout).
inline QAction* ItemOf(const QWidget& window, const QString& name) {
    return PartOf<QAction>(window, name);
}

}  // namespace veltrane::test
