#pragma once

#include <cstdint>

#include "engine/rules/BlockImage.h"

namespace veltrane {

// Everything the game needs from the screen. The main window implements it;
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

    // The game was paused (the field must show every block covered) or resumed.
    virtual void showPaused(bool /*paused*/) {}
};

// A view that shows nothing, for games played where no one watches: replays run to a point,
// the command-line generator's classic deal, tests and benchmarks that time the rules alone.
class SilentView final : public GameView {
public:
    void drawBlock(std::int32_t /*x*/, std::int32_t /*y*/, BlockImage /*image*/) override {}
    void redrawField() override {}
    void resizeField() override {}
    void showMineCounter(std::int32_t /*value*/) override {}
    void showClock(std::int32_t /*seconds*/) override {}
};

}  // namespace veltrane
