#include "GestureRecorder.h"

#include <algorithm>
#include <utility>

namespace veltrane {

namespace {

std::int32_t floorDivide(std::int32_t a, std::int32_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// A square of the grid continued beyond the field, for a position the field's own mapping
// put off the field: it must stay off the field however the client area was sized.
std::int32_t offFieldSquare(std::int32_t fromEdge, std::int32_t step, std::int32_t size) {
    std::int32_t square = floorDivide(fromEdge, step);
    if (square >= 0 && square < size) {
        square = size;
    }
    return std::clamp(square, -GestureGridLimit, GestureGridLimit);
}

}  // namespace

GestureRecorder::GestureRecorder(const Game& game, MouseGestures& gestures, const Layout& layout,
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
    hasPointer_ = false;
}

bool GestureRecorder::inGame() const {
    return !game_.field().GameOver;
}

GestureRecorder::GridPoint GestureRecorder::gridPointAt(std::int32_t X, std::int32_t Y) const {
    const Playfield& field = game_.field();
    std::int32_t column = XToColumn(X, layout_, field.MaxX);
    std::int32_t row = YToRow(Y, layout_, clientHeight_(), field.MaxY);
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
    event.questionMarks = kind == GestureKind::RightPress && questionMarks;
    recording_.events.push_back(event);
    hasPointer_ = true;
    pointer_ = where;
}

// Whether a left release at `where` is the first opening finding a mine, which deals the
// board anew. Known before the release is handed on, so that a game that this very release
// ends is written down with it. A pressed block opens unless the release first ends a
// pressed square it lies in.
bool GestureRecorder::openingWouldRedeal(GridPoint where, bool squareUnpressedFirst) const {
    const Playfield& field = game_.field();
    if (field.GameOver || !field.FirstClick || !field.inField(where.column, where.row) ||
        field.Content[where.column][where.row] != bcMine) {
        return false;
    }
    const std::int32_t state = field.State[where.column][where.row];
    if (state == bsQuestion) {
        return true;
    }
    if (state != bsPressed) {
        return false;
    }
    const bool inSquare = std::abs(where.column - gestures_.lastColumn()) <= 1 &&
                          std::abs(where.row - gestures_.lastRow()) <= 1;
    return !(squareUnpressedFirst && inSquare);
}

void GestureRecorder::FormMouseDown(MouseButton button, std::int32_t X, std::int32_t Y) {
    if (inGame()) {
        const GridPoint where = gridPointAt(X, Y);
        const GestureKind kind = button == MouseButton::Left    ? GestureKind::LeftPress
                                 : button == MouseButton::Right ? GestureKind::RightPress
                                                                : GestureKind::MiddlePress;
        note(kind, where, queMarks_);
    }
    gestures_.FormMouseDown(button, X, Y);
}

void GestureRecorder::FormMouseMove(std::int32_t X, std::int32_t Y) {
    if (inGame()) {
        const GridPoint where = gridPointAt(X, Y);
        if (!hasPointer_ || where != pointer_) {
            note(GestureKind::Move, where);
        }
    }
    gestures_.FormMouseMove(X, Y);
}

void GestureRecorder::FormMouseUp(MouseButton button, std::int32_t X, std::int32_t Y) {
    if (!inGame()) {
        gestures_.FormMouseUp(button, X, Y);
        return;
    }
    const GridPoint where = gridPointAt(X, Y);
    const GestureKind kind = button == MouseButton::Left    ? GestureKind::LeftRelease
                             : button == MouseButton::Right ? GestureKind::RightRelease
                                                            : GestureKind::MiddleRelease;
    note(kind, where);
    const bool firstOpeningPending = game_.field().FirstClick;
    std::optional<MineLayout> dealBefore;
    if (kind == GestureKind::LeftRelease && firstOpeningPending) {
        recording_.events.back().redealt = openingWouldRedeal(where, gestures_.isAreaDown());
        dealBefore = LayoutOfField(game_.field());
    }
    const std::size_t index = recording_.events.size() - 1;
    gestures_.FormMouseUp(button, X, Y);
    // What the board did settles it; the guess above only serves a game ended right here.
    if (dealBefore) {
        recording_.events[index].redealt = LayoutOfField(game_.field()) != *dealBefore;
    }
}

void GestureRecorder::keyboardMove(const Move& move) {
    if (!inGame() || move.kind == MoveKind::NewGame) {
        return;
    }
    const GridPoint where{move.x, move.y};
    switch (move.kind) {
        case MoveKind::Open:
        case MoveKind::OpenNothing: {
            const Playfield& field = game_.field();
            const bool opens = move.kind == MoveKind::Open && field.inField(move.x, move.y) &&
                               field.State[move.x][move.y] != bsFlagged &&
                               field.State[move.x][move.y] != bsOpen;
            const bool redeal =
                opens && field.FirstClick && field.Content[move.x][move.y] == bcMine;
            note(GestureKind::LeftPress, where);
            note(GestureKind::LeftRelease, where);
            recording_.events.back().redealt = redeal;
            break;
        }
        case MoveKind::CycleMark:
            note(GestureKind::RightPress, where, move.questionMarks);
            note(GestureKind::RightRelease, where);
            break;
        case MoveKind::OpenAround:
            note(GestureKind::MiddlePress, where);
            note(GestureKind::MiddleRelease, where);
            break;
        case MoveKind::NewGame:
            break;
    }
}

}  // namespace veltrane
