#include "MouseGestures.h"

#include <utility>

namespace veltrane {

MouseGestures::MouseGestures(Game& game, GameView& view, const Layout& layout,
                             std::function<std::int32_t()> clientHeight, const bool& queMarks)
    : game_(game),
      view_(view),
      layout_(layout),
      clientHeight_(std::move(clientHeight)),
      queMarks_(queMarks) {}

MouseGestures::Block MouseGestures::blockAt(std::int32_t X, std::int32_t Y) const {
    const Playfield& field = game_.field();
    return {XToColumn(X, layout_, field.MaxX), YToRow(Y, layout_, clientHeight_(), field.MaxY)};
}

template <typename Visit>
void MouseGestures::forSquare(std::int32_t x, std::int32_t y, Visit visit) const {
    for (std::int32_t i = -1; i <= 1; ++i) {
        for (std::int32_t j = -1; j <= 1; ++j) {
            if (game_.field().inField(x + i, y + j)) {
                visit(x + i, y + j);
            }
        }
    }
}

// Every block access below checks the field first: LastX and LastY may still hold a block
// of an earlier, larger field, and must then touch nothing.
void MouseGestures::press(std::int32_t x, std::int32_t y) {
    if (game_.field().inField(x, y) && game_.field().State[x][y] == bsCovered) {
        game_.DrawBlock(x, y, bsPressed, true);
    }
}

void MouseGestures::unpress(std::int32_t x, std::int32_t y) {
    if (game_.field().inField(x, y) && game_.field().State[x][y] == bsPressed) {
        game_.DrawBlock(x, y, bsCovered, true);
    }
}

void MouseGestures::pressSquare(std::int32_t x, std::int32_t y) {
    forSquare(x, y, [this](std::int32_t bx, std::int32_t by) { press(bx, by); });
}

void MouseGestures::unpressSquare(std::int32_t x, std::int32_t y) {
    forSquare(x, y, [this](std::int32_t bx, std::int32_t by) { unpress(bx, by); });
}

void MouseGestures::cycleMark(std::int32_t x, std::int32_t y) {
    switch (game_.field().State[x][y]) {
        case bsCovered:
            game_.DrawBlock(x, y, bsFlagged, true);
            break;
        case bsFlagged:
            game_.DrawBlock(x, y, queMarks_ ? bsQuestion : bsCovered, true);
            break;
        case bsQuestion:
            game_.DrawBlock(x, y, bsCovered, true);
            break;
        default:  // open or pressed blocks take no mark
            break;
    }
}

void MouseGestures::FormMouseDown(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    if (button == MouseButton::Left && inPlay() && block.onField()) {
        press(block.x, block.y);
        LastX = block.x;
        LastY = block.y;
        LeftDown = true;
    }
    if (button == MouseButton::Right && inPlay() && block.onField()) {
        cycleMark(block.x, block.y);
        game_.GameOverCheck();
        RightDown = true;
    }
    // The second of the left and right presses, or a middle press, shows the square.
    const bool areaGesture = button == MouseButton::Middle || (LeftDown && RightDown);
    if (areaGesture && inPlay() && block.onField()) {
        pressSquare(block.x, block.y);
        LastX = block.x;
        LastY = block.y;
        AreaDown = true;
        areaButton_ = button;
    }
}

void MouseGestures::FormMouseMove(std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    if (block.x == LastX && block.y == LastY) {
        return;
    }
    // Only the flags decide what a move draws; after a game has ended they are all clear.
    if (LeftDown && !AreaDown) {
        if (LastX != -1 && LastY != -1) {
            unpress(LastX, LastY);
        }
        if (block.onField()) {
            press(block.x, block.y);
        }
    }
    if (AreaDown) {
        unpressSquare(LastX, LastY);
        if (block.onField()) {
            pressSquare(block.x, block.y);
        }
    }
    LastX = block.x;
    LastY = block.y;
}

void MouseGestures::FormMouseUp(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    if (inPlay() && block.onField() && !view_.clockRunning()) {
        view_.startClock();
    }
    if (AreaDown && inPlay() && block.onField() && LastX != -1 && LastY != -1) {
        releaseArea();
    } else if (AreaDown && button == areaButton_) {
        // Released somewhere that completes nothing (off the field, or after the game
        // ended): the square must not stay pressed, or follow the pointer with no button
        // held and turn a later plain click into an opening around a number.
        endAreaPress();
    } else if (AreaDown && button == MouseButton::Left && inPlay()) {
        unpressSquare(LastX, LastY);  // the left release below ends the area press
    }
    if (button == MouseButton::Left && inPlay()) {
        if (block.onField()) {
            const std::int32_t state = game_.field().State[block.x][block.y];
            if (state == bsPressed || state == bsQuestion) {
                openBlock(block.x, block.y);
            }
            game_.GameOverCheck();
        }
        game_.field().FirstClick = false;
        LeftDown = false;
        AreaDown = false;
    }
    if (button == MouseButton::Right) {
        RightDown = false;
    }
}

// Completes an area press: the square shows covered again, and when the centre is an open
// number whose square holds exactly that many flags, every unflagged block of the square
// opens. A misplaced flag means an unflagged mine is among them: each one explodes.
void MouseGestures::releaseArea() {
    const std::int32_t cx = LastX;
    const std::int32_t cy = LastY;
    Playfield& field = game_.field();
    unpressSquare(cx, cy);
    std::int32_t flags = 0;
    forSquare(cx, cy, [&](std::int32_t x, std::int32_t y) {
        flags += field.State[x][y] == bsFlagged ? 1 : 0;
    });
    if (field.inField(cx, cy) && field.Content[cx][cy] == flags && field.State[cx][cy] == bsOpen &&
        flags >= 1) {
        forSquare(cx, cy, [&](std::int32_t x, std::int32_t y) {
            if (field.State[x][y] == bsFlagged) {
                return;
            }
            if (field.Content[x][y] == bcMine) {
                game_.ExplodeBlock(x, y);
            }
            game_.ClearArea(x, y);
        });
    }
    LeftDown = false;
    RightDown = false;
    AreaDown = false;
    game_.GameOverCheck();
}

// Ends an area press without completing it: the square shows covered again and nothing
// opens. Like a completed one it clears every button flag, so the later release of the other
// button of a two-button press opens nothing either.
void MouseGestures::endAreaPress() {
    unpressSquare(LastX, LastY);
    LeftDown = false;
    RightDown = false;
    AreaDown = false;
}

// Opens a block under a left release. The first opening of a game is safe: a mine there
// means the whole field is dealt anew with this block kept free, and the field is redrawn
// so that no mark of the old deal stays on screen over a block that is covered again.
void MouseGestures::openBlock(std::int32_t x, std::int32_t y) {
    Playfield& field = game_.field();
    if (field.Content[x][y] == bcMine) {
        if (field.FirstClick) {
            game_.InitPlayfield(x, y);
            view_.fieldRedraw();
        } else {
            game_.ExplodeBlock(x, y);
        }
    }
    game_.ClearArea(x, y);
}

}  // namespace veltrane
