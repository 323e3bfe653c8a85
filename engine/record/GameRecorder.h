#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/record/GameRecord.h"
#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "engine/rules/Move.h"

namespace veltrane {

// Follows the game in play through the moves it reports and, when it ends, hands its record
// to the sink: won or lost as soon as the move that ended it has been applied, before apply
// returns (a sink that needs what follows the move, such as the name typed in the highscore
// dialogs of a win, keeps the record until then), abandoned when the program says so
// (abandonGame).
//
// - A game begins with its first opening: the first Open after which its block is open. Its
//   board (after any first-click re-deal), the wall-clock time and the game's clock are
//   taken then. A game in which nothing was opened is not a game: it leaves no record.
// - Every move from the new game on is kept, in order, with its time since the first opening
//   on the game's clock (moves before it, such as a flag placed first, get 0). The game's
//   clock is the one the pause leaves out, so the duration is playing time.
// - Clicks: an Open or OpenNothing is a left click, a CycleMark a right click, an OpenAround
//   a chord click, whether or not it changed anything. The other button's part of a
//   two-button chord (Move::chordPart) is no click: the chord counts once. A move off the
//   field (a left button let go of outside it, which still ends the first-click protection
//   and so is kept among the moves) is not a click on the field and counts as none.
//
// The program fills the record's mode, question-mark setting and player name in the sink.
class GameRecorder final : public MoveObserver {
public:
    // The wall-clock time now as ISO 8601 UTC ending in Z; passed in so tests can fix it.
    using WallClock = std::function<std::string()>;
    using Sink = std::function<void(GameRecord)>;

    // `game` must outlive the recorder; the recorder must be its move observer to see moves.
    GameRecorder(const Game& game, WallClock wallClock, Sink sink);

    void moveApplied(const MoveReport& report) override;

    // Ends the game in play as abandoned: when it has had its first opening and has not
    // ended, its record goes to the sink. Either way the recorder starts afresh. Call it
    // before anything that starts another game or changes the level, while the field still
    // holds the game, and at shut-down. Returns whether a record was handed on.
    bool abandonGame();

    // A game has had its first opening and has not ended.
    [[nodiscard]] bool gameInPlay() const { return started_ && !ended_; }

private:
    void reset();
    void noteFirstOpening(const MoveReport& report);
    [[nodiscard]] GameRecord record(GameResult result, std::int64_t endMs) const;
    [[nodiscard]] bool onField(const Move& move) const;
    [[nodiscard]] bool exploded() const;

    const Game& game_;
    WallClock wallClock_;
    Sink sink_;

    bool started_ = false;
    bool ended_ = false;
    std::int64_t firstOpeningMs_ = 0;
    std::string startedUtc_;
    MineLayout layout_;
    std::vector<MoveReport> moves_;
    std::int32_t leftClicks_ = 0;
    std::int32_t rightClicks_ = 0;
    std::int32_t chordClicks_ = 0;
};

}  // namespace veltrane
