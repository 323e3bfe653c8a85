#pragma once

#include <cstdint>
#include <functional>

#include "engine/Game.h"
#include "view/Geometry.h"

namespace veltrane {

enum class MouseButton { Left, Right, Middle };

// Turns the press, move and release of the three mouse buttons on the field into moves for
// the Game: a left release opens (or opens nothing), a right press cycles a mark, and the
// release that completes a two-button or middle press opens around a number. While a button
// is held the blocks the release would act on show pressed and follow the pointer. The
// release of the button that showed a pressed square always ends that square, wherever the
// release happens; only a release on the field can open around a number.
//
// It keeps only what belongs to the mouse (which buttons are down and the last block under
// the pointer); the rules, the Playfield and the clock are the Game's. Plain code fed with
// neutral events: the window translates its mouse events into these calls, with positions
// in client-area pixels (they may lie outside the client area while a button is held).
// Modifier keys play no part, and a double-click is just another press.
class MouseGestures {
public:
    // The layout values, the client height and the question-mark setting are read at every
    // event; all must outlive the gestures.
    MouseGestures(Game& game, const Layout& layout, std::function<std::int32_t()> clientHeight,
                  const bool& queMarks);

    // Each returns what the moves it made did (nothing when it made none).
    MoveResult FormMouseDown(MouseButton button, std::int32_t X, std::int32_t Y);
    void FormMouseMove(std::int32_t X, std::int32_t Y);
    MoveResult FormMouseUp(MouseButton button, std::int32_t X, std::int32_t Y);

    // Forgets a press in progress, as when the game is paused while a button is held: what
    // shows pressed shows covered again and the release, when it comes, completes nothing
    // it began (a left release still opens, or opens nothing, as every left release does).
    void cancel();

    // The state kept between events. A new game does not reset it.
    [[nodiscard]] bool isLeftDown() const { return LeftDown; }
    [[nodiscard]] bool isRightDown() const { return RightDown; }
    [[nodiscard]] bool isAreaDown() const { return AreaDown; }
    [[nodiscard]] std::int32_t lastColumn() const { return LastX; }
    [[nodiscard]] std::int32_t lastRow() const { return LastY; }

private:
    struct Block {
        std::int32_t x;
        std::int32_t y;
        [[nodiscard]] bool onField() const { return x != -1 && y != -1; }
    };
    [[nodiscard]] Block blockAt(std::int32_t X, std::int32_t Y) const;
    [[nodiscard]] bool inPlay() const { return !game_.field().GameOver; }
    [[nodiscard]] bool showsPressed(const Block& block) const;

    MoveResult releaseArea();
    void endAreaPress();

    Game& game_;
    const Layout& layout_;
    std::function<std::int32_t()> clientHeight_;
    const bool& queMarks_;

    bool LeftDown = false;   // the left button went down on the field during play
    bool RightDown = false;  // the right button went down on the field during play
    bool AreaDown = false;   // a square is shown pressed; the next release completes it
    MouseButton areaButton_ = MouseButton::Middle;  // the button whose press showed the square
    std::int32_t LastX = 0;  // the block under the pointer at the last move or press,
    std::int32_t LastY = 0;  // -1 where that position was off the field
};

}  // namespace veltrane
