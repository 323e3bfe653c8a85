#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GestureText.h"
#include "MouseGestures.h"
#include "engine/rules/Board.h"

namespace veltrane {

// Keeps every gesture of the game in progress, with its time, so that the game can be
// watched again and exported. It stands in the mouse path in front of the gestures: the
// window hands its mouse events to it, and it notes each one and passes it on. Keyboard
// moves are noted as the mouse gesture they stand for.
//
// Times are Game::elapsedMs() when the event arrives: 0 for everything before the clock's
// start (the first release on the field). Pointer moves are kept only when the pointer
// reaches another block, or another square of the field's grid off the field. Nothing is
// noted while no game is in progress, so a recording ends with the release that ended it.
class GestureRecorder {
public:
    // Everything passed in is read at every event and must outlive the recorder; the
    // layout, client height and question-mark setting are those the gestures use.
    GestureRecorder(Game& game, MouseGestures& gestures, const Layout& layout,
                    std::function<std::int32_t()> clientHeight, const bool& queMarks);

    // A new game has been dealt (any way: new game, a board played again): forget the last
    // one's gestures, and what a button held across the deal showed pressed.
    void startGame();

    // The mouse path: note the event, then hand it to the gestures; returns what they did.
    // A left release that re-dealt the board at the game's first opening is marked so.
    MoveResult press(MouseButton button, std::int32_t X, std::int32_t Y);
    void move(std::int32_t X, std::int32_t Y);
    MoveResult release(MouseButton button, std::int32_t X, std::int32_t Y);

    // The keyboard path: a move made at the cursor's block is noted as the press and release
    // of the button it stands for (Release, Open and OpenNothing the left, CycleMark the
    // right with the question-mark setting it carries, OpenAround the middle), then applied.
    // NewGame and ButtonRelease are no gestures: only applied.
    MoveResult keyboardMove(const Move& move);

    [[nodiscard]] const GestureRecording& recording() const { return recording_; }
    // The recording in the history's text form.
    [[nodiscard]] std::string text() const { return GestureText(recording_); }

private:
    struct GridPoint {
        std::int32_t column;
        std::int32_t row;
        friend bool operator==(const GridPoint&, const GridPoint&) = default;
    };
    [[nodiscard]] GridPoint gridPointAt(std::int32_t X, std::int32_t Y) const;
    [[nodiscard]] bool inGame() const;
    void note(GestureKind kind, GridPoint where, bool questionMarks = false);

    Game& game_;
    MouseGestures& gestures_;
    const Layout& layout_;
    std::function<std::int32_t()> clientHeight_;
    const bool& queMarks_;
    GestureRecording recording_;
    bool hasPointer_ = false;
    GridPoint pointer_{0, 0};  // where the last noted event was
};

}  // namespace veltrane
