#include "Game.h"

#include <cassert>
#include <limits>

namespace veltrane {

Game::Game(GameView& view, RandomSource& random) : view_(view), random_(random) {}

void Game::InitGame() {
    view_.stopClock();
    InitPlayfield(-1, -1);
    field_.PlaySeconds = 0;
    view_.showClock(0);
    view_.showMineCounter(field_.MineCount);
    field_.FirstClick = true;
    field_.GameOver = false;
    view_.fieldResize();
}

void Game::DrawBlock(std::int32_t x, std::int32_t y, std::int32_t code, bool isState) {
    assert(x >= 0 && x < GridSize && y >= 0 && y < GridSize);
    view_.drawBlock(x, y, ChooseBlockImage(code, isState, field_.Content[x][y]));
    if (isState) {
        field_.State[x][y] = code;
    } else {
        field_.Content[x][y] = code;
    }
}

void Game::ExplodeBlock(std::int32_t x, std::int32_t y) {
    DrawBlock(x, y, bcExploded, false);
    field_.GameOver = true;
}

void Game::TimerTimer() {
    // The clock has no upper limit; it only refuses to wrap round after 68 years.
    if (field_.PlaySeconds < std::numeric_limits<std::int32_t>::max()) {
        ++field_.PlaySeconds;
    }
    view_.showClock(field_.PlaySeconds);
}

}  // namespace veltrane
