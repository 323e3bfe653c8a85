#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GestureText.h"
#include "MouseGestures.h"
#include "engine/Board.h"

namespace veltrane {

// Plays a recorded game again: a real Game on the recorded board, fed the recorded
// gestures through real MouseGestures, drawing nowhere. Any point of the recording can be
// reached, forwards or backwards (backwards starts again from the deal), and the Playfield
// there is exactly what the player's field was.
//
// The board is the one the game was played on, after any re-deal of its first opening; the
// release that re-dealt is marked in the recording, and the replay clears the field there
// as the re-deal did.
class GestureReplay {
public:
    GestureReplay(MineLayout board, GestureRecording recording);
    GestureReplay(const GestureReplay&) = delete;
    GestureReplay& operator=(const GestureReplay&) = delete;

    [[nodiscard]] const Playfield& field() const { return game_.field(); }
    [[nodiscard]] const MineLayout& board() const { return board_; }
    [[nodiscard]] const GestureRecording& recording() const { return recording_; }
    [[nodiscard]] std::size_t eventCount() const { return recording_.events.size(); }
    // How many events have been played.
    [[nodiscard]] std::size_t position() const { return position_; }
    // The time of the last event played (0 before the first), and of the last event.
    [[nodiscard]] std::int64_t currentMs() const;
    [[nodiscard]] std::int64_t endMs() const;

    // Plays the first `count` events (all of them when count is larger).
    void seekToEvent(std::size_t count);
    // Plays every event at or before `ms`.
    void seekToTime(std::int64_t ms);
    // To the end of the next move the game applied, or back to the end of the one before
    // the last played (the start when there is none). Pressed looks and pointer moves that
    // lead to a move belong to it.
    void stepForward();
    void stepBack();
    // How many moves the game has applied so far.
    [[nodiscard]] std::size_t movesPlayed() const { return movesPlayed_; }
    // How many steps forward lead from the start to the last move: one for each event that
    // made the game apply a move (a release that completes an opening around a number
    // applies two moves in one step).
    [[nodiscard]] std::size_t stepCount() const { return moveStarts_.size() - 1; }

    // Where the pointer was at the last event played: a block, or a grid square off the
    // field. None before the first event.
    struct Pointer {
        std::int32_t column;
        std::int32_t row;
    };
    [[nodiscard]] std::optional<Pointer> pointer() const;
    // Whether the buttons of the last event played are still held.
    [[nodiscard]] bool leftHeld() const { return gestures_->isLeftDown(); }

    // Whether the player placed a flag with a right click at any time of the whole game.
    [[nodiscard]] bool playerPlacedFlag() const { return playerPlacedFlag_; }
    // The index of the event that first opened a block, or none when nothing ever opened.
    [[nodiscard]] std::optional<std::size_t> firstOpeningEvent() const {
        return firstOpeningEvent_;
    }

private:
    class SilentView final : public GameView {
    public:
        void drawBlock(std::int32_t, std::int32_t, BlockImage) override {}
        void redrawField() override {}
        void resizeField() override {}
        void showMineCounter(std::int32_t) override {}
        void showClock(std::int32_t) override {}
    };
    class StillClock final : public PlayClock {
    public:
        [[nodiscard]] std::int64_t milliseconds() const override { return 0; }
    };
    class MoveCounter final : public MoveObserver {
    public:
        explicit MoveCounter(GestureReplay& replay) : replay_(replay) {}
        void moveApplied(const MoveReport& report) override;

    private:
        GestureReplay& replay_;
    };

    void restart();
    void playNext();
    void redealAsRecorded();

    MineLayout board_;
    GestureRecording recording_;
    Layout layout_;  // the grid the recorded blocks are turned back into pixels on
    bool queMarks_ = false;
    SilentView view_;
    MersenneRandom random_{0};  // a board that does not fit its recording may still re-deal
    StillClock clock_;
    Game game_{view_, random_, clock_};
    MoveCounter counter_{*this};
    std::optional<MouseGestures> gestures_;
    std::size_t position_ = 0;
    std::size_t movesPlayed_ = 0;
    std::vector<std::size_t> moveStarts_;  // for each move, the events played when it ended
    bool playerPlacedFlag_ = false;
    std::optional<std::size_t> firstOpeningEvent_;
    bool surveying_ = false;  // the first run through, which learns the figures above
};

}  // namespace veltrane
