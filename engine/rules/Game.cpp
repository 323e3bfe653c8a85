/*
 * Starts games, records single-block changes in the Playfield while drawing them, and keeps the
 * time played. Both ways of starting a game lay the mines first and then share beginDealtGame,
 * which resets the clock, the flags and the view. The clock is a start time plus an end or pause
 * time, and elapsedMs picks which of them to measure to. Every clock method works from those same
 * few members, so the order in which they are set matters.
 */
#include "engine/rules/Game.h"

#include "engine/rules/GameClock.h"

#include <cassert>

namespace veltrane {

namespace {

// The static local lives until the program ends, so the reference a Game keeps to it stays valid.
const PlayClock& machineClock() {
    static const SteadyPlayClock clock;
    return clock;
}

}  // namespace

Game::Game(GameView& view, RandomSource& random) : Game(view, random, machineClock()) {}

Game::Game(GameView& view, RandomSource& random, const PlayClock& clock)
    : view_(view), random_(random), clock_(clock) {}

void Game::InitGame() {
    InitPlayfield(-1, -1);
    // Must follow InitPlayfield, which clears FirstClick; this call sets it again.
    beginDealtGame();
    dealAtFirstOpening_ = dealer_ != nullptr;
}

void Game::InitGameOnBoard(const MineLayout& layout) {
    assert(layout.width >= 1 && layout.width <= GridSize && layout.height >= 1 &&
           layout.height <= GridSize);
    // Comes before placeLayout, which loops over the field's new MaxX and MaxY.
    changeLevel({layout.width - 1, layout.height - 1, layout.mineCount()});
    placeLayout(layout);
    beginDealtGame();
    dealAtFirstOpening_ = false;
}

void Game::placeLayout(const MineLayout& layout) {
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            field_.Content[x][y] = layout.isMine(x, y) ? bcMine : bcEmpty;
            field_.State[x][y] = bsCovered;
        }
    }
    // Needs every mine in place, since each count looks at blocks on all sides, including later
    // rows.
    writeNeighbourCounts();
    changed_ = true;
}

void Game::beginDealtGame() {
    field_.PlaySeconds = 0;
    view_.showClock(0);
    view_.showMineCounter(field_.MineCount);
    field_.FirstClick = true;
    field_.GameOver = false;
    clockStarted_ = false;
    clockEnded_ = false;
    if (paused_) {
        paused_ = false;
        view_.showPaused(false);
    }
    view_.resizeField();
}

bool Game::changeLevel(const LevelSize& size) {
    if (size.MaxX < 0 || size.MaxX >= GridSize || size.MaxY < 0 || size.MaxY >= GridSize ||
        size.MineCount < 0) {
        return false;
    }
    field_.MaxX = size.MaxX;
    field_.MaxY = size.MaxY;
    field_.MineCount = size.MineCount;
    return true;
}

void Game::DrawState(std::int32_t x, std::int32_t y, std::int32_t state) {
    assert(x >= 0 && x < GridSize && y >= 0 && y < GridSize);
    view_.drawBlock(x, y, ChooseBlockImage(state, true, field_.Content[x][y]));
    // Compared before the new state is stored, and joined with the old flag so that an earlier
    // change in the same move is not lost.
    changed_ = changed_ || field_.State[x][y] != state;
    field_.State[x][y] = state;
}

void Game::DrawContent(std::int32_t x, std::int32_t y, std::int32_t content) {
    assert(x >= 0 && x < GridSize && y >= 0 && y < GridSize);
    view_.drawBlock(x, y, ChooseBlockImage(content, false, field_.Content[x][y]));
    changed_ = changed_ || field_.Content[x][y] != content;
    field_.Content[x][y] = content;
}

void Game::ExplodeBlock(std::int32_t x, std::int32_t y) {
    DrawContent(x, y, bcExploded);
    field_.GameOver = true;
    // GameOver belongs to the Playfield too, so the change is noted even if DrawContent found the
    // content the same.
    changed_ = true;
}

void Game::startClockAt(std::int32_t x, std::int32_t y) {
    // Once the clock has started, later releases leave its start time alone.
    if (field_.GameOver || paused_ || clockStarted_ || !field_.inField(x, y)) {
        return;
    }
    clockStarted_ = true;
    clockStartMs_ = clock_.milliseconds();
    result_.clockStarted = true;
}

void Game::restartClock() {
    if (clockRunning()) {
        clockStartMs_ = clock_.milliseconds();
        refreshClock();
    }
}

bool Game::clockRunning() const {
    return clockStarted_ && !clockEnded_ && !paused_;
}

std::int64_t Game::elapsedMs() const {
    if (!clockStarted_) {
        return 0;
    }
    // The clock stands still from the end of the game and during a pause.
    const std::int64_t now = clockEnded_ ? clockEndMs_
                             : paused_   ? pausedAtMs_
                                         : clock_.milliseconds();
    return now - clockStartMs_;
}

// The seconds shown at the end are those of the time played, whenever the last refresh came.
void Game::endGameClock() {
    if (clockStarted_ && !clockEnded_) {
        // Has to run before clockEnded_ is set, because refreshClock does nothing once the clock
        // has ended.
        refreshClock();
        clockEndMs_ = paused_ ? pausedAtMs_ : clock_.milliseconds();
        clockEnded_ = true;
    }
}

void Game::stopClock() {
    if (clockStarted_ && !clockEnded_) {
        // A game stopped during a pause ends at the moment the pause began, so the paused time is
        // not counted.
        clockEndMs_ = paused_ ? pausedAtMs_ : clock_.milliseconds();
        clockEnded_ = true;
    }
}

void Game::refreshClock() {
    if (!clockStarted_ || clockEnded_ || paused_) {
        return;
    }
    const std::int32_t seconds = ClockSeconds(elapsedMs());
    if (seconds != field_.PlaySeconds) {
        field_.PlaySeconds = seconds;
        view_.showClock(seconds);
    }
}

std::int64_t Game::msToNextSecond() const {
    // At 2350 ms this gives 650; at exactly 3000 ms it gives 1000, not 0.
    return 1000 - elapsedMs() % 1000;
}

bool Game::canPause() const {
    return clockStarted_ && !field_.GameOver && !paused_;
}

bool Game::pause() {
    if (!canPause()) {
        // True if the game was already paused, false if it could not be paused.
        return paused_;
    }
    paused_ = true;
    pausedAtMs_ = clock_.milliseconds();
    view_.showPaused(true);
    return true;
}

void Game::resume() {
    if (!paused_) {
        return;
    }
    const std::int64_t now = clock_.milliseconds();
    // Started at 1000, paused at 3400 and resumed at 9000, the start moves to 6600, so the elapsed
    // time is still 2400.
    clockStartMs_ += now - pausedAtMs_;
    // Cleared before refreshClock, which returns early while the game is paused.
    paused_ = false;
    view_.showPaused(false);
    refreshClock();  // a second that fell due just before the pause shows now
}

}  // namespace veltrane
