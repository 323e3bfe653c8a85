#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "engine/rules/BlockImage.h"

namespace veltrane {

class FieldView;

// What a block shows, in words: "covered", "flagged", "question mark", "1" to "8", "empty",
// "mine", "exploded mine" or "wrong flag". The pressed look reads as covered.
[[nodiscard]] QString BlockText(BlockImage image);

// A block's accessible name: its row and column, counted from 1 as a player counts them, and
// what it shows: "row 3, column 5, covered".
[[nodiscard]] QString BlockName(std::int32_t x, std::int32_t y, BlockImage image);

// The field's blocks as screen readers see them: an invisible widget over the blocks, which
// takes the keyboard focus and whose accessible interface is a table with one cell per
// block (see FieldAccessible in FieldAccess.cpp). It paints nothing and lets the mouse
// through to the field view below it.
class FieldArea : public QWidget {
    Q_OBJECT

public:
    explicit FieldArea(FieldView* view);
    [[nodiscard]] FieldView* view() const { return view_; }

private:
    FieldView* view_;
};

// The mine counter and the clock of the header: a label whose accessible name says what the
// number is ("Mines left", "Seconds") and whose accessible value is the number.
class HeaderNumber : public QLabel {
    Q_OBJECT

public:
    HeaderNumber(const QString& accessibleName, QWidget* parent);
    // Shows the number and tells screen readers of the new value.
    void showNumber(std::int32_t value);
};

// Makes the accessible interfaces of FieldArea and HeaderNumber; installs itself once.
void InstallFieldAccessibility();

// Whether anyone hears accessibility events: a screen reader, or a test's listener. Events
// that cost something to make are made only then.
[[nodiscard]] bool AccessibilityListening();
// Hands an event to the screen reader, or to the test's listener when one is set.
void NotifyAccessibility(QAccessibleEvent& event);
// Tests listen here: the offscreen platform has no screen reader to turn Qt's own on with.
// An empty function stops listening.
void SetAccessibilityListenerForTests(std::function<void(QAccessibleEvent&)> listener);

}  // namespace veltrane
