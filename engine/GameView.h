#pragma once

#include <cstdint>

#include "BlockImage.h"

namespace veltrane {

// Everything the game needs from the screen and the clock. The main window implements it;
// tests implement it with a fake that records the calls. All calls come from the event
// loop's thread.
class GameView {
public:
    virtual ~GameView() = default;

    // Show one block with the given picture at once, outside paint events too.
    virtual void drawBlock(std::int32_t x, std::int32_t y, BlockImage image) = 0;
    // Redraw every block of the field from the Playfield, with the frame and header.
    virtual void redrawField() = 0;
    // Fit the window to the field's size, then redraw the whole field.
    virtual void resizeField() = 0;

    // The two numbers of the header band, shown as plain decimals.
    virtual void showMineCounter(std::int32_t value) = 0;
    virtual void showClock(std::int32_t seconds) = 0;

    // The one-second clock. While running it calls Game::TimerTimer once a second.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    [[nodiscard]] virtual bool clockRunning() const = 0;

    // A game won at a fixed level; may show modal dialogs before it returns.
    virtual void recordWin(int levelIndex) = 0;

    // Starts the one-second clock again after a pause, with its first tick after
    // `firstTickMs` (0..1000) so that the part of a second played before the pause counts.
    // A view that cannot delay its first tick may start as startClock does.
    virtual void resumeClock(std::int32_t /*firstTickMs*/) { startClock(); }
    // The game was paused (the field must show every block covered) or resumed.
    virtual void showPaused(bool /*paused*/) {}
    // The game has just ended, won or lost, after `seconds` on the clock. Comes after the
    // final field has been drawn and before a win is handed to the highscores.
    virtual void gameEnded(bool /*won*/, std::int32_t /*seconds*/) {}
};

}  // namespace veltrane
