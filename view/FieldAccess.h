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

// Where a block's row and column go in what a screen reader says of it: before what it shows,
// after it, or nowhere (a player who follows the place by ear does not need it each time).
enum class BlockPosition : std::uint8_t { Before, After, None };

// A block's accessible name: its row and column, counted from 1 as a player counts them, and
// what it shows: "row 3, column 5, covered", "covered, row 3, column 5" or "covered".
[[nodiscard]] QString BlockName(std::int32_t x, std::int32_t y, BlockImage image,
                                BlockPosition position = BlockPosition::Before);

// The block at (x, y) of the view and its neighbours as the view shows them, in one
// sentence: the block's name, then the flagged, question-marked and covered blocks around
// it, and for a covered block the open ones too, leaving out what there is none of:
// "row 4, column 5, 3: 2 flagged, 3 covered around",
// "row 4, column 5, covered: 1 flagged, 4 covered, 3 open around". With nothing of the kind
// around: "row 4, column 5, 2: no covered blocks around".
[[nodiscard]] QString SurroundingsText(const FieldView& view, std::int32_t x, std::int32_t y,
                                       BlockPosition position);

// The field's blocks as screen readers see them: an invisible widget over the blocks, which
// takes the keyboard focus and whose accessible interface is a table with one cell per
// block (see FieldAccessible in FieldAccess.cpp). It paints nothing and lets the mouse
// through to the field view below it.
class FieldArea : public QWidget {
    Q_OBJECT

public:
    explicit FieldArea(FieldView* view);
    [[nodiscard]] FieldView* view() const { return view_; }
    // Where the blocks' names say their row and column; Before until told otherwise.
    [[nodiscard]] BlockPosition blockPosition() const { return position_; }
    void setBlockPosition(BlockPosition position) { position_ = position; }

private:
    FieldView* view_;
    BlockPosition position_ = BlockPosition::Before;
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
