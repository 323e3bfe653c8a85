/*
 * Moves a keyboard cursor over the field and turns action keys into the Move the caller applies to
 * the Game; the field is read here but never changed. The public key methods begin with show(), so
 * a hidden cursor appears before anything else happens: move and act stop there, while jump goes
 * on searching. A visible cursor is fitted again at each key, because the field may have shrunk
 * since the last one, and the block arrays are indexed without further checks.
 */
#include "KeyboardCursor.h"

#include <algorithm>

namespace veltrane {

// Expects a field of at least one block, as clamp needs MaxX and MaxY not below 0. A cursor in
// column 29 goes to column 8 when MaxX is 8.
void KeyboardCursor::fitTo(const Playfield& field) {
    x_ = std::clamp(x_, 0, field.MaxX);
    y_ = std::clamp(y_, 0, field.MaxY);
}

bool KeyboardCursor::show(const Playfield& field) {
    if (visible_) {
        return false;
    }
    // The centre is chosen just once; after that a hidden cursor comes back at its old place. With
    // MaxX 8 the column is 9 / 2 = 4.
    if (!placed_) {
        x_ = (field.MaxX + 1) / 2;
        y_ = (field.MaxY + 1) / 2;
        placed_ = true;
    }
    fitTo(field);
    visible_ = true;
    return true;
}

bool KeyboardCursor::move(CursorKey key, bool toEdge, const Playfield& field) {
    if (show(field)) {
        return true;
    }
    // show() returns early for a visible cursor without fitting it, so it is done here, before the
    // old place is noted for the comparison at the end.
    fitTo(field);
    const std::int32_t oldX = x_;
    const std::int32_t oldY = y_;
    switch (key) {
        case CursorKey::Left:
            x_ = toEdge ? 0 : std::max(x_ - 1, 0);
            break;
        case CursorKey::Right:
            x_ = toEdge ? field.MaxX : std::min(x_ + 1, field.MaxX);
            break;
        case CursorKey::Up:
            y_ = toEdge ? 0 : std::max(y_ - 1, 0);
            break;
        case CursorKey::Down:
            y_ = toEdge ? field.MaxY : std::min(y_ + 1, field.MaxY);
            break;
        case CursorKey::FirstColumn:
            x_ = 0;
            break;
        case CursorKey::LastColumn:
            x_ = field.MaxX;
            break;
        case CursorKey::FirstRow:
            y_ = 0;
            break;
        case CursorKey::LastRow:
            y_ = field.MaxY;
            break;
    }
    // False when a key pushes against an edge the cursor is already on, so the caller can tell
    // that nothing needs redrawing.
    return x_ != oldX || y_ != oldY;
}

namespace {

// The caller must pass a block on the field; there is no bounds check here.
bool undecided(const Playfield& field, std::int32_t x, std::int32_t y) {
    return field.State[x][y] == bsCovered || field.State[x][y] == bsQuestion;
}

bool isTarget(JumpTarget target, const Playfield& field, std::int32_t x, std::int32_t y) {
    if (target == JumpTarget::Covered) {
        return undecided(field, x, y);
    }
    // Contents outside 1 to 8 are not numbers with mines around them, so such open blocks are
    // passed over.
    if (field.State[x][y] != bsOpen || field.Content[x][y] < 1 || field.Content[x][y] > 8) {
        return false;
    }
    // The loop includes the block itself, which does no harm: it is open, so it never counts as
    // undecided.
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            if (field.inField(x + dx, y + dy) && undecided(field, x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool KeyboardCursor::jump(JumpTarget target, bool backwards, const Playfield& field) {
    show(field);
    fitTo(field);
    const std::int32_t columns = field.MaxX + 1;
    const std::int32_t count = field.blockCount();
    // Blocks are numbered in reading order: with 9 columns, column 2 of row 1 is 11.
    const std::int32_t from = y_ * columns + x_;
    // Adding count - 1 keeps the index from going negative, which % would not wrap. On 81 blocks,
    // going back from 0 gives 80, the last block.
    const std::int32_t step = backwards ? count - 1 : 1;  // one back, modulo the count
    // Running up to count itself makes the cursor's own block the last one tried.
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t index = (from + i * step) % count;
        const std::int32_t x = index % columns;
        const std::int32_t y = index / columns;
        if (isTarget(target, field, x, y)) {
            x_ = x;
            y_ = y;
            return true;
        }
    }
    return false;
}

// A key acts only on a block the player can see it on: a hidden cursor is shown first.
std::optional<Move> KeyboardCursor::act(ActionKey key, const Playfield& field, bool questionMarks) {
    // show() is called first, so a key after the game has ended still brings up a hidden cursor,
    // though it gives no move.
    if (show(field) || field.GameOver) {
        return std::nullopt;
    }
    fitTo(field);
    switch (key) {
        case ActionKey::Open:
            // The key stands for a press and release there, and the press shows the block
            // pressed.
            return Move::release(x_, y_);
        case ActionKey::CycleMark:
            return Move::cycleMark(x_, y_, questionMarks);
        case ActionKey::OpenAround:
            return Move::openAround(x_, y_);
    }
    return std::nullopt;
}

}  // namespace veltrane
