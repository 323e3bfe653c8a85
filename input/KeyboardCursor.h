#pragma once

#include <cstdint>
#include <optional>

#include "engine/rules/Move.h"
#include "engine/rules/Playfield.h"

namespace veltrane {

// The keys of keyboard play, free of any toolkit: the window maps its key events to these.
enum class CursorKey : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    FirstColumn,  // Home
    LastColumn,   // End
    FirstRow,     // Page Up
    LastRow,      // Page Down
};

// Where a jump key takes the cursor, in reading order (row by row, left to right), wrapping
// round the field.
enum class JumpTarget : std::uint8_t {
    // An open number with a neighbour still to decide: covered or question-marked, not flagged.
    Number,
    // A block still to decide: covered or question-marked, not flagged.
    Covered,
};

enum class ActionKey : std::uint8_t {
    Open,        // Space: what a left click on the block does
    CycleMark,   // F: what a right click does
    OpenAround,  // D or Return: what a click of both buttons (or the middle one) does
};

// The keyboard cursor on the field: which block it is on and whether it shows. It keeps only
// that; the moves it makes are the mouse's moves at the cursor's block, which the caller
// applies to the Game.
//
// It shows nothing until the first key: that key shows it on the centre block (column
// width / 2, row height / 2, rounded down) without moving it or doing anything else, and
// later keys move it or act at it. A mouse press on the field hides it; its place is kept
// for the next key.
class KeyboardCursor {
public:
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] std::int32_t column() const { return x_; }
    [[nodiscard]] std::int32_t row() const { return y_; }

    // Hides the cursor (a mouse press on the field); the next key shows it where it was.
    void hide() { visible_ = false; }

    // Keeps the cursor on a field that may have changed size (a new game): a place that is
    // off the field moves to its nearest block.
    void fitTo(const Playfield& field);

    // Moves one block in that direction, stopping at the edges, or with `toEdge` (Ctrl) as
    // far as the edge goes. Home, End, Page Up and Page Down go to their edge either way.
    // Returns whether anything shown changed (the cursor appeared or moved).
    bool move(CursorKey key, bool toEdge, const Playfield& field);

    // Moves to the next block of that kind after the cursor's place (or, `backwards`, the one
    // before it), wrapping round the field; the cursor's own block counts only when it is the
    // one such block. A hidden cursor is shown, searching from where it was (the centre before
    // the first key), since the key asks for a block rather than for the cursor. Returns
    // whether a block was found; with none the cursor stays.
    bool jump(JumpTarget target, bool backwards, const Playfield& field);

    // The move an action key stands for at the cursor, or nothing when the key only showed
    // the cursor or no game is in progress:
    // - Open: the release of a left press there (Move::release), which the Game turns into
    //   an opening or none.
    // - CycleMark: with the question-mark setting in force.
    // - OpenAround.
    std::optional<Move> act(ActionKey key, const Playfield& field, bool questionMarks);

    // Shows a hidden cursor, fitted to the field; returns whether it was hidden.
    bool show(const Playfield& field);

private:
    bool visible_ = false;
    bool placed_ = false;  // it has been shown once, so its place is the player's
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace veltrane
