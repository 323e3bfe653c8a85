#pragma once

#include <cstdint>
#include <vector>

#include "GameView.h"
#include "Playfield.h"
#include "RandomSource.h"

namespace veltrane {

// The rules of the game, acting on the one Playfield. It draws, shows numbers and runs the
// clock only through the GameView, and deals only from the RandomSource; both must outlive
// the Game. Other parts of the program (the mouse gestures, the level menu) read and write
// the Playfield directly through field(), as the rules allow.
class Game {
public:
    Game(GameView& view, RandomSource& random);

    [[nodiscard]] Playfield& field() { return field_; }
    [[nodiscard]] const Playfield& field() const { return field_; }

    // Starts a new game at the size and mine count in the Playfield: stops the clock, deals,
    // shows 0 seconds and MineCount on the counter, arms the first-click protection and has
    // the window fitted to the field and redrawn.
    void InitGame();

    // Covers every block of the used area, places MineCount mines at random, never on block
    // (x0, y0) ((-1, -1) excludes none), writes the neighbour counts and clears FirstClick.
    // Draws nothing. A MineCount larger than the free blocks is a caller's fault: it asserts
    // in debug builds and otherwise fills every free block rather than searching forever.
    void InitPlayfield(std::int32_t x0, std::int32_t y0);

    // Opens block (x, y), whatever its state, and when it holds 0 spreads over every covered
    // or pressed block reachable through blocks of content 0. Flags and question marks stop
    // the spread. Each opened block is drawn once, in depth-first order. Decides nothing
    // about the game: the caller checks for its end. Precondition: (x, y) is in the field.
    void ClearArea(std::int32_t x, std::int32_t y);

    // Draws block (x, y) at once and records the code: with isState the block's State
    // becomes code (bsOpen shows the block's content), otherwise its Content becomes code.
    void DrawBlock(std::int32_t x, std::int32_t y, std::int32_t code, bool isState);

    // Turns the mine at (x, y) into the exploded one, drawn at once, and ends play.
    void ExplodeBlock(std::int32_t x, std::int32_t y);

    // Runs after every action of the player: refreshes the mine counter, and when the game
    // has been lost or just won stops the clock, finishes the field, redraws it and hands a
    // win at a fixed level to the highscores. A win flags every covered mine and counts those
    // flags too, so the counter then shows only the mines left question-marked (usually 0).
    void GameOverCheck();

    // One tick of the running clock.
    void TimerTimer();

private:
    struct CountResult {
        std::int32_t flags = 0;
        std::int32_t opened = 0;
    };
    [[nodiscard]] CountResult countFlagsAndOpened() const;
    void revealLoss();
    std::int32_t flagCoveredBlocks();  // returns how many flags it placed
    void placeMines(std::int32_t x0, std::int32_t y0);
    void writeNeighbourCounts();

    struct OpeningFrame {
        std::int32_t x;
        std::int32_t y;
        int nextNeighbour;
    };

    Playfield field_;
    GameView& view_;
    RandomSource& random_;
    std::vector<OpeningFrame> openingStack_;  // kept to reuse its storage between openings
};

}  // namespace veltrane
