#pragma once

#include <chrono>
#include <cstdint>

#include "engine/rules/Levels.h"

namespace veltrane {

// What a player can do to the field. The mouse gestures and the keyboard turn what the
// player did into these values, the history keeps them and replays play them again;
// Game::apply carries them out.
enum class MoveKind : std::uint8_t {
    // Open block (x, y) if it is covered or question-marked; the first opening of
    // a game never finds a mine. Like every left release, it ends the first-click
    // protection, also when nothing opens.
    Open,
    // A left release that opens nothing: over a flag, an open block, a block not shown
    // pressed, or off the field ((x, y) then holds -1 for the direction that is off). It
    // still ends the first-click protection, so a replay must carry it.
    OpenNothing,
    // Take block (x, y) from covered to flagged, from flagged to question-marked (when
    // questionMarks is on) or covered, from question-marked to covered.
    CycleMark,
    // Open every unflagged block around the open number at (x, y) when its square holds
    // exactly that many flags.
    OpenAround,
    // Start a new game at `size`.
    NewGame,
    // The left button let go of at (x, y), or the key that stands for it. On the field while
    // a game runs it starts the clock; it opens a question-marked block, and a covered one
    // when `pressedLook` says the release completes a press that showed the block pressed
    // (always so for a key); anything else, and a release off the field, opens nothing. It
    // is carried out, and reported, as the Open or OpenNothing it comes to.
    Release,
    // The right or middle button let go of at (x, y): starts the clock when that is on the
    // field while a game runs, and nothing else. Not reported: it is no move of the record.
    ButtonRelease,
};

struct Move {
    MoveKind kind = MoveKind::Open;
    std::int32_t x = -1;
    std::int32_t y = -1;
    bool questionMarks = false;  // CycleMark only: the question-mark setting in force
    LevelSize size{0, 0, 0};     // NewGame only
    bool pressedLook = false;    // Release only: the released block showed pressed
    // The other button's move of a two-button chord (the left release after it, a mark cycle
    // of an open block pressed with the left held): it acts as usual but is no click of its
    // own, since the chord counts once.
    bool chordPart = false;

    [[nodiscard]] static constexpr Move open(std::int32_t x, std::int32_t y) {
        return {MoveKind::Open, x, y};
    }
    [[nodiscard]] static constexpr Move openNothing(std::int32_t x, std::int32_t y) {
        return {MoveKind::OpenNothing, x, y};
    }
    [[nodiscard]] static constexpr Move cycleMark(std::int32_t x, std::int32_t y,
                                                  bool questionMarks) {
        return {MoveKind::CycleMark, x, y, questionMarks};
    }
    [[nodiscard]] static constexpr Move openAround(std::int32_t x, std::int32_t y) {
        return {MoveKind::OpenAround, x, y};
    }
    [[nodiscard]] static constexpr Move newGame(const LevelSize& size) {
        return {MoveKind::NewGame, -1, -1, false, size};
    }
    [[nodiscard]] static constexpr Move release(std::int32_t x, std::int32_t y,
                                                bool pressedLook = true) {
        return {MoveKind::Release, x, y, false, {0, 0, 0}, pressedLook};
    }
    [[nodiscard]] static constexpr Move buttonRelease(std::int32_t x, std::int32_t y) {
        return {MoveKind::ButtonRelease, x, y};
    }
    // This move as the other button's part of a two-button chord.
    [[nodiscard]] constexpr Move asChordPart() const {
        Move part = *this;
        part.chordPart = true;
        return part;
    }

    friend constexpr bool operator==(const Move& a, const Move& b) {
        return a.kind == b.kind && a.x == b.x && a.y == b.y && a.questionMarks == b.questionMarks &&
               a.size.MaxX == b.size.MaxX && a.size.MaxY == b.size.MaxY &&
               a.size.MineCount == b.size.MineCount && a.pressedLook == b.pressedLook &&
               a.chordPart == b.chordPart;
    }
};

// What applying a move did, for whoever made it to act on: the window shows the end of a
// game and runs the highscore dialogs after the move, never while it is being applied.
struct MoveResult {
    bool changed = false;       // the Playfield changed (as MoveReport::changed)
    bool won = false;           // the move won the game
    bool lost = false;          // the move lost the game
    bool redealt = false;       // the game's first opening dealt the board anew
    bool clockStarted = false;  // the move started the game's clock

    MoveResult& operator|=(const MoveResult& other) {
        changed = changed || other.changed;
        won = won || other.won;
        lost = lost || other.lost;
        redealt = redealt || other.redealt;
        clockStarted = clockStarted || other.clockStarted;
        return *this;
    }
    friend bool operator==(const MoveResult&, const MoveResult&) = default;
};

// One move as the game applied it.
struct MoveReport {
    Move move;
    // Milliseconds from the start of this game's clock (the first release on the field) to
    // the end of the move; 0 while the clock has not started, and so for a NewGame.
    std::int64_t elapsedMs = 0;
    // Whether the move changed the Playfield: a block's code, the deal, the end of the game
    // or the first-click protection. A move that changed nothing can be left out of a replay.
    bool changed = false;
    friend bool operator==(const MoveReport&, const MoveReport&) = default;
};

// Told of every move the game applies, after its last effect.
class MoveObserver {
public:
    virtual ~MoveObserver() = default;
    virtual void moveApplied(const MoveReport& report) = 0;
};

// A monotonic clock in milliseconds, passed in so that tests can fix the time of each move.
class PlayClock {
public:
    virtual ~PlayClock() = default;
    [[nodiscard]] virtual std::int64_t milliseconds() const = 0;
};

class SteadyPlayClock final : public PlayClock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace veltrane
