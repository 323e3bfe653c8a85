/*
 * Stands between the player's input and the game: while a game runs, it writes presses, releases
 * and moves to another square as timed events in grid squares, and passes the input on. An event
 * is noted before its input is applied, because applying it may end the game; only the redealt
 * mark is filled in afterwards, from the result. Once the game is over, input passes through
 * unrecorded. startGame begins each recording by emptying the events and taking over the block
 * size.
 */
#include "GestureRecorder.h"

#include <algorithm>
#include <utility>

namespace veltrane {

namespace {

// C++ division rounds towards zero, which would put a point just before the field's edge into
// square 0: -1 / 17 is 0, but the floor is -1. An exact -17 / 17 stays -1.
std::int32_t floorDivide(std::int32_t a, std::int32_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// A square of the grid continued beyond the field, for a position the field's own mapping
// put off the field: it must stay off the field however the client area was sized.
std::int32_t offFieldSquare(std::int32_t fromEdge, std::int32_t step, std::int32_t size) {
    // A position that the mapping refused can still divide into a square of the field; it is then
    // moved to the first one past the far edge, so with 9 columns a 4 becomes 9. The clamp keeps
    // distant positions within the grid limit on both sides.
    std::int32_t square = floorDivide(fromEdge, step);
    if (square >= 0 && square < size) {
        square = size;
    }
    return std::clamp(square, -GestureGridLimit, GestureGridLimit);
}

}  // namespace

GestureRecorder::GestureRecorder(Game& game, MouseGestures& gestures, const Layout& layout,
                                 std::function<std::int32_t()> clientHeight, const bool& queMarks)
    : game_(game),
      gestures_(gestures),
      layout_(layout),
      clientHeight_(std::move(clientHeight)),
      queMarks_(queMarks) {}

void GestureRecorder::startGame() {
    recording_.events.clear();
    recording_.blockWidth = layout_.BlockWidth;
    recording_.blockHeight = layout_.BlockHeight;
    // Forgets the last square, so that the first move of the new game is noted even if the pointer
    // has not left it.
    hasPointer_ = false;
    gestures_.dropPressedLook();
}

bool GestureRecorder::inGame() const {
    return !game_.field().GameOver;
}

GestureRecorder::GridPoint GestureRecorder::gridPointAt(std::int32_t X, std::int32_t Y) const {
    const Playfield& field = game_.field();
    std::int32_t column = XToColumn(X, layout_, field.MaxX);
    std::int32_t row = YToRow(Y, layout_, clientHeight_(), field.MaxY);
    // -1 is the mapping's answer for off the field. Each axis is handled alone, so a point right
    // of the field keeps its true row. Squares repeat every block size plus one pixel, and MaxX +
    // 1 is the number of columns.
    if (column == -1) {
        column = offFieldSquare(X - layout_.LeftMargin, layout_.BlockWidth + 1, field.MaxX + 1);
    }
    if (row == -1) {
        row = offFieldSquare(Y - Layout::FieldTop(), layout_.BlockHeight + 1, field.MaxY + 1);
    }
    return {column, row};
}

void GestureRecorder::note(GestureKind kind, GridPoint where, bool questionMarks) {
    GestureEvent event;
    // The clock never goes back, but a recording must not either, whatever happens to it.
    event.ms = std::max(game_.elapsedMs(),
                        recording_.events.empty() ? std::int64_t{0} : recording_.events.back().ms);
    event.kind = kind;
    event.column = where.column;
    event.row = where.row;
    // Kept for a right press only; for every other kind it is false, whatever the caller passed.
    event.questionMarks = kind == GestureKind::RightPress && questionMarks;
    recording_.events.push_back(event);
    // Every event moves the known pointer, not just a Move, so a move within the square of a press
    // adds nothing.
    hasPointer_ = true;
    pointer_ = where;
}

MoveResult GestureRecorder::press(MouseButton button, std::int32_t X, std::int32_t Y) {
    if (inGame()) {
        const GridPoint where = gridPointAt(X, Y);
        const GestureKind kind = button == MouseButton::Left    ? GestureKind::LeftPress
                                 : button == MouseButton::Right ? GestureKind::RightPress
                                                                : GestureKind::MiddlePress;
        note(kind, where, queMarks_);
    }
    return gestures_.press(button, X, Y);
}

void GestureRecorder::move(std::int32_t X, std::int32_t Y) {
    if (inGame()) {
        const GridPoint where = gridPointAt(X, Y);
        // Only a change of square is recorded, while gestures_ still gets every movement below.
        if (!hasPointer_ || where != pointer_) {
            note(GestureKind::Move, where);
        }
    }
    gestures_.move(X, Y);
}

MoveResult GestureRecorder::release(MouseButton button, std::int32_t X, std::int32_t Y) {
    if (!inGame()) {
        return gestures_.release(button, X, Y);
    }
    const GestureKind kind = button == MouseButton::Left    ? GestureKind::LeftRelease
                             : button == MouseButton::Right ? GestureKind::RightRelease
                                                            : GestureKind::MiddleRelease;
    note(kind, gridPointAt(X, Y));
    // Whether the field was dealt again is known only after the release is applied, so the event
    // noted before it is found again by its index.
    const std::size_t index = recording_.events.size() - 1;
    const MoveResult result = gestures_.release(button, X, Y);
    recording_.events[index].redealt = kind == GestureKind::LeftRelease && result.redealt;
    return result;
}

MoveResult GestureRecorder::keyboardMove(const Move& move) {
    // These two kinds go straight to the game: they have no press and release on a square to
    // record.
    if (!inGame() || move.kind == MoveKind::NewGame || move.kind == MoveKind::ButtonRelease) {
        return game_.apply(move);
    }
    // A keyboard move already names its square, so nothing is mapped from pixels.
    const GridPoint where{move.x, move.y};
    switch (move.kind) {
        case MoveKind::Open:
        case MoveKind::OpenNothing:
        case MoveKind::Release:
            // All three kinds are recorded as a left click on the square; the recording does not
            // tell them apart.
            note(GestureKind::LeftPress, where);
            note(GestureKind::LeftRelease, where);
            break;
        case MoveKind::CycleMark:
            note(GestureKind::RightPress, where, move.questionMarks);
            note(GestureKind::RightRelease, where);
            break;
        case MoveKind::OpenAround:
            note(GestureKind::MiddlePress, where);
            note(GestureKind::MiddleRelease, where);
            break;
        // Already handled by the early return; listed so that the switch names every kind.
        case MoveKind::NewGame:
        case MoveKind::ButtonRelease:
            break;
    }
    // Each case above notes a press and then its release, so the last event is the release, the
    // one that may carry the redealt mark.
    const std::size_t last = recording_.events.size() - 1;
    // A key stands for a press and its release, and the release starts the clock first.
    MoveResult result = game_.apply(Move::buttonRelease(move.x, move.y));
    // Merged rather than assigned, so that what the button release brought about stays in the
    // result.
    result |= game_.apply(move);
    if (result.redealt) {
        gestures_.dropPressedLook();  // a button held meanwhile showed a block of the old deal
    }
    recording_.events[last].redealt =
        recording_.events[last].kind == GestureKind::LeftRelease && result.redealt;
    return result;
}

}  // namespace veltrane
