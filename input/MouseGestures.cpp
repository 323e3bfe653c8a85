#include "MouseGestures.h"

#include <utility>

namespace veltrane {

MouseGestures::MouseGestures(Game& game, const Layout& layout,
                             std::function<std::int32_t()> clientHeight, const bool& queMarks)
    : game_(game), layout_(layout), clientHeight_(std::move(clientHeight)), queMarks_(queMarks) {}

MouseGestures::Block MouseGestures::blockAt(std::int32_t X, std::int32_t Y) const {
    const Playfield& field = game_.field();
    return {XToColumn(X, layout_, field.MaxX), YToRow(Y, layout_, clientHeight_(), field.MaxY)};
}

bool MouseGestures::showsPressed(const Block& block) const {
    return block.onField() && game_.field().State[block.x][block.y] == bsPressed;
}

// LastX and LastY may still hold a block of an earlier, larger field; the Game's pressed
// look leaves positions off the current field alone.
MoveResult MouseGestures::FormMouseDown(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    MoveResult result;
    if (button == MouseButton::Left && inPlay() && block.onField()) {
        game_.showPressed(block.x, block.y);
        LastX = block.x;
        LastY = block.y;
        LeftDown = true;
    }
    if (button == MouseButton::Right && inPlay() && block.onField()) {
        result = game_.apply(Move::cycleMark(block.x, block.y, queMarks_));
        RightDown = true;
    }
    // The second of the left and right presses, or a middle press, shows the square.
    const bool areaGesture = button == MouseButton::Middle || (LeftDown && RightDown);
    if (areaGesture && inPlay() && block.onField()) {
        game_.showSquarePressed(block.x, block.y);
        LastX = block.x;
        LastY = block.y;
        AreaDown = true;
        areaButton_ = button;
    }
    return result;
}

void MouseGestures::FormMouseMove(std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    if (block.x == LastX && block.y == LastY) {
        return;
    }
    // Only the flags decide what a move draws; after a game has ended they are all clear.
    if (LeftDown && !AreaDown) {
        if (LastX != -1 && LastY != -1) {
            game_.showUnpressed(LastX, LastY);
        }
        if (block.onField()) {
            game_.showPressed(block.x, block.y);
        }
    }
    if (AreaDown) {
        game_.showSquareUnpressed(LastX, LastY);
        if (block.onField()) {
            game_.showSquarePressed(block.x, block.y);
        }
    }
    LastX = block.x;
    LastY = block.y;
}

// The release of any button on the field may start the clock; the Game decides.
MoveResult MouseGestures::FormMouseUp(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    MoveResult result = game_.apply(Move::buttonRelease(block.x, block.y));
    if (AreaDown && inPlay() && block.onField() && LastX != -1 && LastY != -1) {
        result |= releaseArea();
    } else if (AreaDown && button == areaButton_) {
        // Released somewhere that completes nothing (off the field, or after the game
        // ended): the square must not stay pressed, or follow the pointer with no button
        // held and turn a later plain click into an opening around a number.
        endAreaPress();
    } else if (AreaDown && button == MouseButton::Left && inPlay()) {
        game_.showSquareUnpressed(LastX, LastY);  // the left release below ends the area press
    }
    if (button == MouseButton::Left && inPlay()) {
        result |= game_.apply(Move::release(block.x, block.y, showsPressed(block)));
        LeftDown = false;
        AreaDown = false;
    }
    if (button == MouseButton::Right) {
        RightDown = false;
    }
    return result;
}

void MouseGestures::cancel() {
    if (AreaDown) {
        game_.showSquareUnpressed(LastX, LastY);
    } else if (LeftDown && LastX != -1 && LastY != -1) {
        game_.showUnpressed(LastX, LastY);
    }
    LeftDown = false;
    RightDown = false;
    AreaDown = false;
}

// Completes an area press: the square shows covered again, and the Game opens around its
// centre if the flags there match.
MoveResult MouseGestures::releaseArea() {
    const std::int32_t cx = LastX;
    const std::int32_t cy = LastY;
    game_.showSquareUnpressed(cx, cy);
    LeftDown = false;
    RightDown = false;
    AreaDown = false;
    return game_.apply(Move::openAround(cx, cy));
}

// Ends an area press without completing it: the square shows covered again and nothing
// opens. Like a completed one it clears every button flag, so the later release of the other
// button of a two-button press opens nothing either.
void MouseGestures::endAreaPress() {
    game_.showSquareUnpressed(LastX, LastY);
    LeftDown = false;
    RightDown = false;
    AreaDown = false;
}

}  // namespace veltrane
