#include "MouseGestures.h"

#include <algorithm>
#include <utility>

namespace veltrane {

MouseGestures::MouseGestures(Game& game, const Layout& layout,
                             std::function<std::int32_t()> clientHeight, const bool& queMarks)
    : game_(game), layout_(layout), clientHeight_(std::move(clientHeight)), queMarks_(queMarks) {
    pressed_.reserve(9);
}

MouseGestures::Block MouseGestures::blockAt(std::int32_t X, std::int32_t Y) const {
    const Playfield& field = game_.field();
    return {XToColumn(X, layout_, field.MaxX), YToRow(Y, layout_, clientHeight_(), field.MaxY)};
}

bool MouseGestures::holdsPressed(std::int32_t x, std::int32_t y) const {
    return std::find(pressed_.begin(), pressed_.end(), Block{x, y}) != pressed_.end();
}

// A block opened or marked (by a key) while held shows what it is now.
bool MouseGestures::showsPressed(std::int32_t x, std::int32_t y) const {
    const Playfield& field = game_.field();
    return holdsPressed(x, y) && field.inField(x, y) && field.State[x][y] == bsCovered;
}

void MouseGestures::showPressed(std::int32_t x, std::int32_t y) {
    const Playfield& field = game_.field();
    if (!field.inField(x, y) || field.State[x][y] != bsCovered || holdsPressed(x, y)) {
        return;
    }
    pressed_.push_back({x, y});
    if (listener_) {
        listener_(x, y, true);
    }
}

void MouseGestures::showUnpressed(std::int32_t x, std::int32_t y) {
    const auto found = std::find(pressed_.begin(), pressed_.end(), Block{x, y});
    if (found == pressed_.end()) {
        return;
    }
    pressed_.erase(found);
    if (listener_) {
        listener_(x, y, false);
    }
}

void MouseGestures::showSquarePressed(std::int32_t x, std::int32_t y) {
    for (std::int32_t i = -1; i <= 1; ++i) {
        for (std::int32_t j = -1; j <= 1; ++j) {
            showPressed(x + i, y + j);
        }
    }
}

void MouseGestures::showSquareUnpressed(std::int32_t x, std::int32_t y) {
    for (std::int32_t i = -1; i <= 1; ++i) {
        for (std::int32_t j = -1; j <= 1; ++j) {
            showUnpressed(x + i, y + j);
        }
    }
}

void MouseGestures::dropPressedLook() {
    while (!pressed_.empty()) {
        showUnpressed(pressed_.back().x, pressed_.back().y);
    }
}

// lastX_ and lastY_ may still hold a block of an earlier, larger field; the pressed look
// leaves positions off the current field alone.
MoveResult MouseGestures::press(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    MoveResult result;
    if (button == MouseButton::Left && inPlay() && block.onField()) {
        showPressed(block.x, block.y);
        lastX_ = block.x;
        lastY_ = block.y;
        leftDown_ = true;
        deferredMark_.reset();  // the right press was the first half of a chord
    }
    // A block showing pressed takes no mark: the right press there begins a two-button
    // press instead. A mark cycle of an open block changes nothing, and such a press is
    // usually the first half of a chord: it waits for the right release, and is dropped if
    // the left press comes first, so that the chord counts as one click.
    if (button == MouseButton::Right && inPlay() && block.onField()) {
        const bool open = game_.field().State[block.x][block.y] == bsOpen;
        if (open && !leftDown_) {
            deferredMark_ = block;
        } else if (!showsPressed(block.x, block.y)) {
            const Move mark = Move::cycleMark(block.x, block.y, queMarks_);
            result = game_.apply(open ? mark.asChordPart() : mark);
        }
        rightDown_ = true;
    }
    // The second of the left and right presses, or a middle press, shows the square.
    const bool areaGesture = button == MouseButton::Middle || (leftDown_ && rightDown_);
    if (areaGesture && inPlay() && block.onField()) {
        showSquarePressed(block.x, block.y);
        lastX_ = block.x;
        lastY_ = block.y;
        areaDown_ = true;
        areaButton_ = button;
        twoButtonChord_ = button != MouseButton::Middle;
    }
    return result;
}

void MouseGestures::move(std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    if (block.x == lastX_ && block.y == lastY_) {
        return;
    }
    // Only the flags decide what a move draws; after a game has ended they are all clear.
    if (leftDown_ && !areaDown_) {
        if (lastX_ != -1 && lastY_ != -1) {
            showUnpressed(lastX_, lastY_);
        }
        if (block.onField()) {
            showPressed(block.x, block.y);
        }
    }
    if (areaDown_) {
        showSquareUnpressed(lastX_, lastY_);
        if (block.onField()) {
            showSquarePressed(block.x, block.y);
        }
    }
    lastX_ = block.x;
    lastY_ = block.y;
}

// The release of any button on the field may start the clock; the Game decides.
MoveResult MouseGestures::release(MouseButton button, std::int32_t X, std::int32_t Y) {
    const Block block = blockAt(X, Y);
    MoveResult result = game_.apply(Move::buttonRelease(block.x, block.y));
    if (areaDown_ && inPlay() && block.onField() && lastX_ != -1 && lastY_ != -1) {
        result |= releaseArea();
    } else if (areaDown_ && button == areaButton_) {
        // Released somewhere that completes nothing (off the field, or after the game
        // ended): the square must not stay pressed, or follow the pointer with no button
        // held and turn a later plain click into an opening around a number.
        endAreaPress();
    } else if (areaDown_ && button == MouseButton::Left && inPlay()) {
        showSquareUnpressed(lastX_, lastY_);  // the left release below ends the area press
    }
    if (button == MouseButton::Left && inPlay()) {
        const bool pressedLook = showsPressed(block.x, block.y);
        // The look goes before the move, so that the window draws what the move leaves.
        showUnpressed(block.x, block.y);
        const Move leftRelease = Move::release(block.x, block.y, pressedLook);
        const MoveResult opened =
            game_.apply(twoButtonChord_ ? leftRelease.asChordPart() : leftRelease);
        twoButtonChord_ = false;
        if (opened.redealt) {
            dropPressedLook();  // whatever still showed pressed belonged to the old deal
        }
        result |= opened;
        leftDown_ = false;
        areaDown_ = false;
    }
    if (button == MouseButton::Right) {
        rightDown_ = false;
        if (deferredMark_ && inPlay()) {
            result |= game_.apply(Move::cycleMark(deferredMark_->x, deferredMark_->y, queMarks_));
        }
        deferredMark_.reset();
    }
    return result;
}

void MouseGestures::cancel() {
    if (areaDown_) {
        showSquareUnpressed(lastX_, lastY_);
    } else if (leftDown_ && lastX_ != -1 && lastY_ != -1) {
        showUnpressed(lastX_, lastY_);
    }
    leftDown_ = false;
    rightDown_ = false;
    areaDown_ = false;
    twoButtonChord_ = false;
    deferredMark_.reset();
}

// Completes an area press: the square shows covered again, and the Game opens around its
// centre if the flags there match.
MoveResult MouseGestures::releaseArea() {
    const std::int32_t cx = lastX_;
    const std::int32_t cy = lastY_;
    showSquareUnpressed(cx, cy);
    leftDown_ = false;
    rightDown_ = false;
    areaDown_ = false;
    return game_.apply(Move::openAround(cx, cy));
}

// Ends an area press without completing it: the square shows covered again and nothing
// opens. Like a completed one it clears every button flag, so the later release of the other
// button of a two-button press opens nothing either.
void MouseGestures::endAreaPress() {
    showSquareUnpressed(lastX_, lastY_);
    leftDown_ = false;
    rightDown_ = false;
    areaDown_ = false;
}

}  // namespace veltrane
