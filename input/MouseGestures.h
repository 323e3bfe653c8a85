#pragma once

#include <cstdint>
#include <functional>

#include "engine/Game.h"
#include "view/Geometry.h"

namespace veltrane {

enum class MouseButton { Left, Right, Middle };

// Everything the player does on the field: press, move and release of the three mouse
// buttons, with the pressed look that follows the pointer, opening with first-click safety,
// flags and question marks, and opening around a number with both buttons or the middle one.
// The release of the button that showed a pressed square always ends that square, wherever
// the release happens; only a release on the field can open around a number.
//
// Plain code fed with neutral events: the window translates its mouse events into these
// calls, with positions in client-area pixels (they may lie outside the client area while a
// button is held). Modifier keys play no part, and a double-click is just another press.
// The gestures change the board only through the Game and end every completed action with
// its GameOverCheck.
class MouseGestures {
public:
    // The layout values, the client height and the question-mark setting are read at every
    // event; all must outlive the gestures.
    MouseGestures(Game& game, GameView& view, const Layout& layout,
                  std::function<std::int32_t()> clientHeight, const bool& queMarks);

    void FormMouseDown(MouseButton button, std::int32_t X, std::int32_t Y);
    void FormMouseMove(std::int32_t X, std::int32_t Y);
    void FormMouseUp(MouseButton button, std::int32_t X, std::int32_t Y);

    // The state kept between events. A new game does not reset it.
    [[nodiscard]] bool leftDown() const { return LeftDown; }
    [[nodiscard]] bool rightDown() const { return RightDown; }
    [[nodiscard]] bool areaDown() const { return AreaDown; }
    [[nodiscard]] std::int32_t lastX() const { return LastX; }
    [[nodiscard]] std::int32_t lastY() const { return LastY; }

private:
    struct Block {
        std::int32_t x;
        std::int32_t y;
        [[nodiscard]] bool onField() const { return x != -1 && y != -1; }
    };
    [[nodiscard]] Block blockAt(std::int32_t X, std::int32_t Y) const;
    [[nodiscard]] bool inPlay() const { return !game_.field().GameOver; }

    void press(std::int32_t x, std::int32_t y);
    void unpress(std::int32_t x, std::int32_t y);
    void pressSquare(std::int32_t x, std::int32_t y);
    void unpressSquare(std::int32_t x, std::int32_t y);
    void cycleMark(std::int32_t x, std::int32_t y);
    void releaseArea();
    void endAreaPress();
    void openBlock(std::int32_t x, std::int32_t y);

    // Calls visit(x, y) for the blocks of the 3 x 3 square around (x, y) that lie on the
    // field, column offset outer and row offset inner.
    template <typename Visit>
    void forSquare(std::int32_t x, std::int32_t y, Visit visit) const;

    Game& game_;
    GameView& view_;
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
