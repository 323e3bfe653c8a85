#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/rules/Game.h"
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
// It keeps only what belongs to the mouse (which buttons are down, the last block under the
// pointer and which blocks show pressed); the rules, the Playfield and the clock are the
// Game's. The pressed look is no part of the field: it is told to a listener, which draws
// it over the covered blocks. Plain code fed with neutral events: the window translates its
// mouse events into these calls, with positions in client-area pixels (they may lie outside
// the client area while a button is held). Modifier keys play no part, and a double-click
// is just another press.
class MouseGestures {
public:
    // Told when block (x, y) starts (pressed) or stops showing pressed.
    using PressedLookListener = std::function<void(std::int32_t x, std::int32_t y, bool pressed)>;

    // The layout values, the client height and the question-mark setting are read at every
    // event; all must outlive the gestures.
    MouseGestures(Game& game, const Layout& layout, std::function<std::int32_t()> clientHeight,
                  const bool& queMarks);

    void setPressedLookListener(PressedLookListener listener) { listener_ = std::move(listener); }

    // Each returns what the moves it made did (nothing when it made none).
    MoveResult press(MouseButton button, std::int32_t X, std::int32_t Y);
    void move(std::int32_t X, std::int32_t Y);
    MoveResult release(MouseButton button, std::int32_t X, std::int32_t Y);

    // Forgets a press in progress, as when the game is paused while a button is held: what
    // shows pressed shows covered again and the release, when it comes, completes nothing
    // it began (a left release still opens, or opens nothing, as every left release does).
    void cancel();

    // The field has been dealt anew (a new game) while a button may be held: the blocks
    // shown pressed belonged to the old deal, so none shows pressed until the pointer reaches
    // another block. The buttons stay held.
    void dropPressedLook();

    // Whether block (x, y) shows pressed: the one under a held left button, or a block of
    // the square around the pointer, that was covered when the look reached it and still is.
    [[nodiscard]] bool showsPressed(std::int32_t x, std::int32_t y) const;

    // The state kept between events. A new game does not reset it.
    [[nodiscard]] bool isLeftDown() const { return leftDown_; }
    [[nodiscard]] bool isRightDown() const { return rightDown_; }
    [[nodiscard]] bool isAreaDown() const { return areaDown_; }
    [[nodiscard]] std::int32_t lastColumn() const { return lastX_; }
    [[nodiscard]] std::int32_t lastRow() const { return lastY_; }

private:
    struct Block {
        std::int32_t x;
        std::int32_t y;
        [[nodiscard]] bool onField() const { return x != -1 && y != -1; }
        friend bool operator==(const Block&, const Block&) = default;
    };
    [[nodiscard]] Block blockAt(std::int32_t X, std::int32_t Y) const;
    [[nodiscard]] bool inPlay() const { return !game_.field().GameOver; }
    [[nodiscard]] bool holdsPressed(std::int32_t x, std::int32_t y) const;

    // The pressed look of one block, or of the 3 x 3 square around (x, y) clipped to the
    // field. Only covered blocks take it; positions off the current field are left alone.
    void showPressed(std::int32_t x, std::int32_t y);
    void showUnpressed(std::int32_t x, std::int32_t y);
    void showSquarePressed(std::int32_t x, std::int32_t y);
    void showSquareUnpressed(std::int32_t x, std::int32_t y);

    MoveResult releaseArea();
    void endAreaPress();

    Game& game_;
    const Layout& layout_;
    std::function<std::int32_t()> clientHeight_;
    const bool& queMarks_;
    PressedLookListener listener_;

    bool leftDown_ = false;   // the left button went down on the field during play
    bool rightDown_ = false;  // the right button went down on the field during play
    bool areaDown_ = false;   // a square is shown pressed; the next release completes it
    MouseButton areaButton_ = MouseButton::Middle;  // the button whose press showed the square
    // Left and right made the square: the left release that follows is the chord's part.
    bool twoButtonChord_ = false;
    // A right press on an open block, whose mark cycle waits for the right release.
    std::optional<Block> deferredMark_;
    std::int32_t lastX_ = 0;  // the block under the pointer at the last move or press,
    std::int32_t lastY_ = 0;  // -1 where that position was off the field
    // The blocks showing pressed. A left release elsewhere than the last block the pointer
    // was seen on leaves that block pressed, as it always has.
    std::vector<Block> pressed_;
};

}  // namespace veltrane
