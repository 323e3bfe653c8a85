/*
 * Keeps the state of one game around its Playfield: starting it, changing single blocks and timing
 * play. Both ways of starting stop the view's clock, fill the field and then go through
 * beginDealtGame, which resets the timing flags and has the view refit the field. Time is kept
 * twice: TimerTimer counts whole seconds for display, while elapsedMs works from clock readings,
 * with clockStartMs_ moved forward after a pause. Changes made through the two Draw methods gather
 * in changed_.
 */
#include "Game.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace veltrane {

namespace {

// The static object is built at the first call and lives until the program ends, so the returned
// reference stays valid.
const PlayClock& machineClock() {
    static const SteadyPlayClock clock;
    return clock;
}

}  // namespace

Game::Game(GameView& view, RandomSource& random) : Game(view, random, machineClock()) {}

Game::Game(GameView& view, RandomSource& random, const PlayClock& clock)
    : view_(view), random_(random), clock_(clock) {}

void Game::InitGame() {
    view_.stopClock();
    InitPlayfield(-1, -1);
    beginDealtGame();
    dealAtFirstOpening_ = dealer_ != nullptr;
}

void Game::InitGameOnBoard(const MineLayout& layout) {
    assert(layout.width >= 1 && layout.width <= GridSize && layout.height >= 1 &&
           layout.height <= GridSize);
    // MaxX and MaxY are the last valid indexes, so a 9 by 9 layout gives 8 and 8. They must be set
    // before placeLayout, whose loops run up to them.
    changeLevel({layout.width - 1, layout.height - 1, layout.mineCount()});
    view_.stopClock();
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
    // Checked before the first write, so a refused size leaves the old level intact.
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
    // Compared before the store below, which would otherwise make the two equal and hide the
    // change.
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
    changed_ = true;
}

void Game::startClockOnRelease() {
    // A running clock is left alone, so later releases do not move clockStartMs_.
    if (field_.GameOver || paused_ || view_.clockRunning()) {
        return;
    }
    view_.startClock();
    clockStarted_ = true;
    clockStartMs_ = clock_.milliseconds();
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

void Game::endGameClock() {
    // Only the first call sets the end; a repeated one keeps the earlier reading.
    if (!clockEnded_) {
        clockEndMs_ = clock_.milliseconds();
        clockEnded_ = true;
    }
}

bool Game::canPause() const {
    return clockStarted_ && !field_.GameOver && !paused_;
}

bool Game::pause() {
    if (!canPause()) {
        return paused_;
    }
    view_.stopClock();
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
    // Moving the start by the length of the pause drops it from the elapsed time: start 1000,
    // paused at 6300 and resumed at 9300 gives start 4000 and still 5300 ms played. The wait below
    // needs the moved start.
    clockStartMs_ += now - pausedAtMs_;
    paused_ = false;
    view_.showPaused(false);
    // The next tick is due when the clock's time reaches the second after the one shown. A
    // tick that came late before the pause comes at once; one that came early, a second on.
    const std::int64_t nextTickMs = (std::int64_t{field_.PlaySeconds} + 1) * 1000;
    // With 5 seconds shown and 5300 ms played the wait is 700; with 4 shown, 5000 - 5300 is
    // negative and becomes 0; with 6 shown, 1700 is cut to 1000.
    const std::int64_t wait = std::clamp<std::int64_t>(nextTickMs - (now - clockStartMs_), 0, 1000);
    view_.resumeClock(static_cast<std::int32_t>(wait));
}

void Game::showPressed(std::int32_t x, std::int32_t y) {
    if (field_.inField(x, y) && field_.State[x][y] == bsCovered) {
        DrawState(x, y, bsPressed);
        if (observer_ != nullptr) {
            observer_->pressedLookChanged(x, y, true);
        }
    }
}

void Game::showUnpressed(std::int32_t x, std::int32_t y) {
    if (field_.inField(x, y) && field_.State[x][y] == bsPressed) {
        DrawState(x, y, bsCovered);
        if (observer_ != nullptr) {
            observer_->pressedLookChanged(x, y, false);
        }
    }
}

void Game::TimerTimer() {
    if (paused_) {
        return;  // a tick already queued when the clock stopped
    }
    // The clock has no upper limit; it only refuses to wrap round after 68 years.
    if (field_.PlaySeconds < std::numeric_limits<std::int32_t>::max()) {
        ++field_.PlaySeconds;
    }
    view_.showClock(field_.PlaySeconds);
}

}  // namespace veltrane
