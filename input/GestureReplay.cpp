/*
 * Replays a recorded game by feeding each stored event, turned back into pixels, through real
 * MouseGestures into a real Game dealt on the recorded board. The constructor plays the whole
 * recording once to learn where each move ends, then returns to the start. Every seek and step
 * ends in seekToEvent, which plays forward from the current position or, for an earlier target,
 * deals again and plays from event 0. The counter attached to the Game reports applied moves back
 * during playNext, so position_ and movesPlayed_ must be current while an event is being handled.
 */
#include "GestureReplay.h"

#include <algorithm>
#include <utility>

namespace veltrane {

namespace {

// Events store blocks, not pixels, so the replay uses one size of its own for the grid and aims at
// block centres; the size in the recording is not needed.
constexpr std::int32_t ReplayBlockSize = 16;

bool anyBlockOpen(const Playfield& field) {
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.State[x][y] == bsOpen) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

GestureReplay::GestureReplay(MineLayout board, GestureRecording recording)
    : board_(std::move(board)), recording_(std::move(recording)) {
    layout_.BlockWidth = ReplayBlockSize;
    layout_.BlockHeight = ReplayBlockSize;
    layout_.LeftMargin = 0;
    // The counter has to be attached before the survey below, or movesPlayed_ would stay 0 and no
    // move end would be found.
    game_.setMoveObserver(&counter_);
    // One run through the whole recording learns where each move ends.
    surveying_ = true;
    restart();
    // The leading 0 is the start of the game: stepBack from the first move lands on it, and
    // stepCount() subtracts it.
    moveStarts_.assign(1, 0);
    seekToEvent(eventCount());
    surveying_ = false;
    seekToEvent(0);
}

void GestureReplay::MoveCounter::moveApplied(const MoveReport& report) {
    ++replay_.movesPlayed_;
    if (!replay_.surveying_) {
        return;
    }
    const Playfield& field = replay_.game_.field();
    const Move& move = report.move;
    if (move.kind == MoveKind::CycleMark && field.inField(move.x, move.y) &&
        field.State[move.x][move.y] == bsFlagged) {
        replay_.playerPlacedFlag_ = true;
    }
    // The whole field is scanned after each surveyed move until the first opening is found, then
    // no more.
    if (!replay_.firstOpeningEvent_ && anyBlockOpen(field)) {
        // playNext has already counted the current event, so its index is one less than position_.
        replay_.firstOpeningEvent_ = replay_.position_ - 1;
    }
}

void GestureReplay::restart() {
    game_.InitGameOnBoard(board_);
    // Fresh gestures drop any held button or pressed look from the point the replay was at. They
    // keep references to game_, layout_ and queMarks_, and the lambda captures this, so the object
    // must stay where it is.
    gestures_.emplace(
        game_, layout_, [this] { return ClientHeightFor(game_.field().MaxY, layout_.BlockHeight); },
        queMarks_);
    position_ = 0;
    movesPlayed_ = 0;
}

std::int64_t GestureReplay::currentMs() const {
    return position_ == 0 ? 0 : recording_.events[position_ - 1].ms;
}

std::int64_t GestureReplay::endMs() const {
    return recording_.events.empty() ? 0 : recording_.events.back().ms;
}

std::optional<GestureReplay::Pointer> GestureReplay::pointer() const {
    if (position_ == 0) {
        return std::nullopt;
    }
    const GestureEvent& event = recording_.events[position_ - 1];
    return Pointer{event.column, event.row};
}

// The re-deal of a first opening covers every block again, marks included, and leaves the
// game's first opening still to come; the pressed look the release is about to act on stays.
void GestureReplay::redealAsRecorded() {
    // A mark on a release that comes after the first opening, or after the game's end, is ignored
    // rather than wiping the field.
    if (!game_.field().FirstClick || game_.field().GameOver) {
        return;
    }
    game_.InitGameOnBoard(board_);
}

void GestureReplay::playNext() {
    const GestureEvent& event = recording_.events[position_];
    const PixelRect block = layout_.BlockRect(event.column, event.row);
    const std::int32_t X = block.left + ReplayBlockSize / 2;
    const std::int32_t Y = block.top + ReplayBlockSize / 2;
    const std::size_t movesBefore = movesPlayed_;
    // Advanced before the event is dispatched, because moveApplied runs inside the calls below and
    // works out the event's index from position_.
    ++position_;
    switch (event.kind) {
        case GestureKind::LeftPress:
            gestures_->press(MouseButton::Left, X, Y);
            break;
        case GestureKind::RightPress:
            // Set before the press, as the gestures read this through a reference: at once for a
            // normal mark, or at the right release for one deferred on an open block.
            queMarks_ = event.questionMarks;
            gestures_->press(MouseButton::Right, X, Y);
            break;
        case GestureKind::MiddlePress:
            gestures_->press(MouseButton::Middle, X, Y);
            break;
        case GestureKind::LeftRelease:
            if (event.redealt) {
                redealAsRecorded();
            }
            gestures_->release(MouseButton::Left, X, Y);
            break;
        case GestureKind::RightRelease:
            gestures_->release(MouseButton::Right, X, Y);
            break;
        case GestureKind::MiddleRelease:
            gestures_->release(MouseButton::Middle, X, Y);
            break;
        case GestureKind::Move:
            gestures_->move(X, Y);
            break;
    }
    // One entry for each event that applied moves, however many: if movesPlayed_ goes from 4 to 6,
    // the position is still pushed once. The entries therefore rise strictly, as the binary
    // searches in the step methods need.
    if (surveying_ && movesPlayed_ > movesBefore) {
        moveStarts_.push_back(position_);
    }
}

void GestureReplay::seekToEvent(std::size_t count) {
    count = std::min(count, eventCount());
    if (count < position_) {
        restart();
    }
    while (position_ < count) {
        playNext();
    }
}

void GestureReplay::seekToTime(std::int64_t ms) {
    // Finds the first event later than ms, so events sharing a time are played together: with
    // times 0, 0, 410, seeking to 0 plays two events. The times must not decrease.
    const auto end = std::upper_bound(
        recording_.events.begin(), recording_.events.end(), ms,
        [](std::int64_t time, const GestureEvent& event) { return time < event.ms; });
    seekToEvent(static_cast<std::size_t>(end - recording_.events.begin()));
}

// With moveStarts_ {0, 2, 5}, position 2 goes to 5. Past the last move it plays whatever events
// remain.
void GestureReplay::stepForward() {
    const auto next = std::upper_bound(moveStarts_.begin(), moveStarts_.end(), position_);
    seekToEvent(next == moveStarts_.end() ? eventCount() : *next);
}

// With moveStarts_ {0, 2, 5}, positions 3 to 5 all go back to 2, while position 7, beyond the last
// move, goes to 5.
void GestureReplay::stepBack() {
    const auto next = std::lower_bound(moveStarts_.begin(), moveStarts_.end(), position_);
    seekToEvent(next == moveStarts_.begin() ? 0 : *std::prev(next));
}

}  // namespace veltrane
