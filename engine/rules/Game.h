#pragma once

#include <cstdint>
#include <vector>

#include "engine/rules/Board.h"
#include "engine/rules/FieldGrid.h"
#include "engine/rules/FirstOpeningDealer.h"
#include "engine/rules/GameView.h"
#include "engine/rules/Levels.h"
#include "engine/rules/Move.h"
#include "engine/rules/Playfield.h"
#include "engine/rules/RandomSource.h"

namespace veltrane {

class GameTestAccess;

// The rules of the game and the one Playfield they act on. Nothing outside the engine
// writes the Playfield: the rest of the program reads it through field() and changes the
// game only by applying moves (apply), changing the level (changeLevel) and pausing. The
// pressed look of blocks under a held button is the input side's, drawn over the field.
//
// The game owns its clock: it starts at a release on the field, stops at the end of the game
// and leaves pauses out; the seconds shown (PlaySeconds) are ClockSeconds of its time,
// brought up to date by refreshClock. It draws and shows numbers only through the GameView,
// deals only from the RandomSource and reads the time only from the PlayClock; all three
// must outlive the Game.
class Game {
public:
    // Times moves with the steady clock of the machine.
    Game(GameView& view, RandomSource& random);
    Game(GameView& view, RandomSource& random, const PlayClock& clock);

    [[nodiscard]] const Playfield& field() const { return field_; }
    [[nodiscard]] LevelSize level() const { return {field_.MaxX, field_.MaxY, field_.MineCount}; }

    // Carries out one move of the player and reports it to the observer. Every move but
    // NewGame does nothing while no game is in progress; every move on the field ends with
    // GameOverCheck, in the order of effects each kind has always had:
    // - Open: a mine under the game's first opening re-deals the field with this block kept
    //   free and redraws the field; a later mine explodes. Then ClearArea, GameOverCheck, and
    //   the first-click protection ends.
    // - OpenNothing: GameOverCheck when (x, y) is on the field; the protection ends.
    // - CycleMark: the mark changes (open blocks take none), then GameOverCheck.
    // - OpenAround: when (x, y) is an open number whose square holds exactly that many
    //   flags, every unflagged block of the square is opened, column offset outer and row
    //   offset inner, an unflagged mine exploding first; then GameOverCheck, in any case.
    // - NewGame: changeLevel(size) (kept as it is when refused), then InitGame.
    // - Release: the clock's start, then the Open or OpenNothing it comes to (see MoveKind).
    // - ButtonRelease: the clock's start only.
    // While the game is paused only NewGame is applied; the other moves are dropped unseen.
    // Returns what the move did; nothing in it waits on a dialog.
    MoveResult apply(const Move& move);

    // The observer told of every applied move, or nullptr for none. Must outlive its use.
    void setMoveObserver(MoveObserver* observer) { observer_ = observer; }

    // Who deals the board at the first opening of each game started from now on (InitGame),
    // or nullptr for the classic deal. A game started on a given board (InitGameOnBoard) is
    // never dealt again. When the dealer gives a board, the field is covered again, the
    // board placed and redrawn, and the opening goes on as usual; when it gives none, the
    // classic first-click re-deal applies. Must outlive its use.
    void setFirstOpeningDealer(FirstOpeningDealer* dealer) { dealer_ = dealer; }

    // Sets the field's size and mine count for the next new game. Refused, changing nothing,
    // unless MaxX and MaxY lie within the grid (0..GridSize - 1) and MineCount is 0 or more.
    // A count that leaves no block free is the caller's to bring down before the next deal
    // (FitMineCount); the deal cannot place it whole.
    bool changeLevel(const LevelSize& size);

    // Milliseconds since this game's clock started (the first release on the field); 0
    // while it has not started. It stands still from the end of the game, so the move that
    // ends it, and the history, are not charged the time the highscore dialogs stay open.
    // Moves are reported with this time.
    [[nodiscard]] std::int64_t elapsedMs() const;

    // Whether this game's clock runs: started, and neither ended nor paused.
    [[nodiscard]] bool clockRunning() const;
    // Brings the seconds shown up to date with the running clock: PlaySeconds becomes
    // ClockSeconds(elapsedMs()), shown when it changed. Does nothing while the clock stands.
    void refreshClock();
    // Milliseconds until the running clock reaches its next whole second (1..1000): when
    // the seconds shown are next due to change.
    [[nodiscard]] std::int64_t msToNextSecond() const;
    // Stops this game's clock for good, as when the game is given up for another; the
    // seconds shown stay.
    void stopClock();
    // Counts the time played from now again, as if the clock had just started: for a wait
    // that came with the first opening and was no play (a message about how the board was
    // dealt). Does nothing while the clock does not run.
    void restartClock();

    // The pause. Only a game whose clock runs can be paused: not before the first release on
    // the field, not after the end. Pausing stops the clock and has the view cover the
    // field; while paused, elapsedMs() stands still, the clock shows no ticks, every move
    // but NewGame is refused (and not reported: a move made on a hidden field would be
    // blind), and the clock does not start. Resuming shifts the clock's start by the time
    // spent paused, so that it never counts, and has the first tick come when the second
    // that was under way at the pause is complete: partial seconds are neither lost nor
    // given. Resuming brings the seconds shown up to date. A new game ends a pause. pause()
    // returns whether the game is now paused.
    [[nodiscard]] bool canPause() const;
    bool pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }

    // The rules the moves are made of. The program reaches them through apply(); tests call
    // them one at a time.

    // Starts a new game at the size and mine count in the Playfield: resets the clock, deals,
    // shows 0 seconds and MineCount on the counter, arms the first-click protection and has
    // the window fitted to the field and redrawn.
    void InitGame();
    // The same, but on exactly this layout instead of a random deal: its size and mine count
    // become the level's. The first-click protection is armed as in any new game, so a first
    // opening on one of its mines re-deals. Precondition: 1 <= width, height <= GridSize.
    void InitGameOnBoard(const MineLayout& layout);

    // Covers every block of the used area, places MineCount mines at random, never on block
    // (x0, y0) ((-1, -1) excludes none), writes the neighbour counts and clears FirstClick.
    // Draws nothing. A MineCount larger than the free blocks is a caller's fault: it asserts
    // in debug builds and otherwise fills every free block rather than searching forever.
    void InitPlayfield(std::int32_t x0, std::int32_t y0);

    // Opens block (x, y), whatever its state, and when it holds 0 spreads over every covered
    // block reachable through blocks of content 0. Flags and question marks stop
    // the spread. Each opened block is drawn once, in depth-first order. Decides nothing
    // about the game: the caller checks for its end. Precondition: (x, y) is in the field.
    void ClearArea(std::int32_t x, std::int32_t y);

    // Draws block (x, y) at once and records the code: DrawState sets its State (bsOpen
    // shows the block's content), DrawContent its Content.
    void DrawState(std::int32_t x, std::int32_t y, std::int32_t state);
    void DrawContent(std::int32_t x, std::int32_t y, std::int32_t content);

    // Turns the mine at (x, y) into the exploded one, drawn at once, and ends play.
    void ExplodeBlock(std::int32_t x, std::int32_t y);

    // Runs after every action of the player: refreshes the mine counter, and when the game
    // has been lost or just won stops the clock (showing its final seconds), finishes the
    // field and redraws it; the move's result then says won or lost. A win flags every
    // covered mine and counts those flags too, so the counter then shows only the mines left
    // question-marked (usually 0).
    void GameOverCheck();

private:
    friend class GameTestAccess;  // tests set up boards through it (tests/engine)

    struct CountResult {
        std::int32_t flags = 0;
        std::int32_t opened = 0;
    };
    [[nodiscard]] CountResult countFlagsAndOpened() const;
    void beginDealtGame();  // the rest of a new game once its mines are placed
    void revealLoss();
    std::int32_t flagCoveredBlocks();  // returns how many flags it placed
    void placeMines(std::int32_t x0, std::int32_t y0);
    void placeLayout(const MineLayout& layout);  // covers the field and lays the board out
    void writeNeighbourCounts();

    void open(std::int32_t x, std::int32_t y);
    void openNothing(std::int32_t x, std::int32_t y);
    void cycleMark(std::int32_t x, std::int32_t y, bool questionMarks);
    void openAround(std::int32_t cx, std::int32_t cy);
    void endFirstClick();
    void endGameClock();
    void startClockAt(std::int32_t x, std::int32_t y);
    [[nodiscard]] Move resolveRelease(const Move& release) const;

    using SquareWalk = BlockSquare<true, WalkOrder::ColumnByColumn>;

    // The blocks of the 3 x 3 square around (x, y) that lie on the field, in the order the
    // rules open and draw them: column by column.
    [[nodiscard]] SquareWalk squareAround(std::int32_t x, std::int32_t y) const {
        return squareByColumns(x, y, field_.MaxX + 1, field_.MaxY + 1);
    }

    // An opened empty block whose square is being walked, and the block of it that comes next.
    struct OpeningFrame {
        SquareWalk::Iterator next;
    };

    Playfield field_;
    GameView& view_;
    RandomSource& random_;
    const PlayClock& clock_;
    MoveObserver* observer_ = nullptr;
    FirstOpeningDealer* dealer_ = nullptr;
    bool dealAtFirstOpening_ = false;  // this game's board waits for its first opening
    bool clockStarted_ = false;        // this game's clock has been started
    std::int64_t clockStartMs_ = 0;
    bool clockEnded_ = false;  // the game has ended: elapsedMs stands at clockEndMs_
    std::int64_t clockEndMs_ = 0;
    bool paused_ = false;
    std::int64_t pausedAtMs_ = 0;             // when the pause began, on the PlayClock
    bool changed_ = false;                    // the move being applied has changed the Playfield
    MoveResult result_;                       // what the move being applied has done
    std::vector<OpeningFrame> openingStack_;  // kept to reuse its storage between openings
};

}  // namespace veltrane
