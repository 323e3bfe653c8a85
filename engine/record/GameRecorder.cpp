/*
 * Gathers moves and clicks as the game reports them and turns them into one record when the game
 * ends. Two flags carry the state: started_ is set at the first opening, ended_ when the field
 * says the game is over, and reset() clears both. The board, the wall-clock time and the zero of
 * the record's times are taken at the first opening. The open blocks and the seconds are read from
 * the live field when the record is made, so that must happen before the field is dealt anew.
 */
#include "engine/record/GameRecorder.h"

#include <algorithm>
#include <utility>

#include "engine/record/Bbbv.h"

namespace veltrane {

GameRecorder::GameRecorder(const Game& game, WallClock wallClock, Sink sink)
    : game_(game), wallClock_(std::move(wallClock)), sink_(std::move(sink)) {}

void GameRecorder::reset() {
    started_ = false;
    ended_ = false;
    firstOpeningMs_ = 0;
    startedUtc_.clear();
    layout_ = MineLayout{};
    moves_.clear();
    leftClicks_ = 0;
    rightClicks_ = 0;
    chordClicks_ = 0;
}

bool GameRecorder::onField(const Move& move) const {
    return game_.field().inField(move.x, move.y);
}

// GameOver is set for a win and a loss alike, so moveApplied() asks this to tell them apart: no
// exploded block means won.
bool GameRecorder::exploded() const {
    const Playfield& field = game_.field();
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] == bcExploded) {
                return true;
            }
        }
    }
    return false;
}

void GameRecorder::moveApplied(const MoveReport& report) {
    const Move& move = report.move;
    if (move.kind == MoveKind::NewGame) {
        reset();
        return;
    }
    const Playfield& field = game_.field();
    if (ended_) {
        if (field.GameOver) {
            return;  // the game has ended: moves change nothing until the next one
        }
        reset();  // a game was started without a NewGame move (on a given board)
    }
    // Kept before the click rules are applied, so moves that count as no click still reach the
    // record.
    moves_.push_back(report);
    if (onField(move) && !move.chordPart) {
        switch (move.kind) {
            case MoveKind::Open:
            case MoveKind::OpenNothing:
                ++leftClicks_;
                break;
            case MoveKind::CycleMark:
                ++rightClicks_;
                break;
            case MoveKind::OpenAround:
                ++chordClicks_;
                break;
            case MoveKind::NewGame:
            case MoveKind::Release:  // reported as what they came to, or not at all
            case MoveKind::ButtonRelease:
                break;
        }
    }
    // onField() is asked before State is indexed, so an off-field position is never looked up.
    if (!started_ && move.kind == MoveKind::Open && onField(move) &&
        field.State[move.x][move.y] == bsOpen) {
        noteFirstOpening(report);
    }
    // Comes after the first-opening step because one move can be both: a first click that wins is
    // noted, then recorded with a duration of 0. ended_ is set before the sink runs, so
    // gameInPlay() already answers false there.
    if (field.GameOver) {
        ended_ = true;
        if (started_) {
            sink_(record(exploded() ? GameResult::Lost : GameResult::Won, report.elapsedMs));
        }
    }
}

void GameRecorder::noteFirstOpening(const MoveReport& report) {
    started_ = true;
    firstOpeningMs_ = report.elapsedMs;
    startedUtc_ = wallClock_();
    layout_ = LayoutOfField(game_.field());  // any first-click re-deal has happened by now
}

bool GameRecorder::abandonGame() {
    // Remembered here because reset() clears the flags it is worked out from.
    const bool inPlay = gameInPlay();
    if (inPlay) {
        sink_(record(GameResult::Abandoned, game_.elapsedMs()));
    }
    reset();
    return inPlay;
}

GameRecord GameRecorder::record(GameResult result, std::int64_t endMs) const {
    const Playfield& field = game_.field();
    // The board is the one taken at the first opening; the open blocks are read from the
    // field within that size, which a level change before the call may already have altered.
    std::vector<std::uint8_t> open(layout_.mines.size(), 0);
    // The field is indexed by column then row, the layout row by row: on a board 9 wide, x 2 and y
    // 1 is index 11.
    for (std::int32_t y = 0; y < layout_.height; ++y) {
        for (std::int32_t x = 0; x < layout_.width; ++x) {
            open[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout_.width) +
                 static_cast<std::size_t>(x)] = field.State[x][y] == bsOpen ? 1 : 0;
        }
    }

    std::vector<TimedMove> timed;
    timed.reserve(moves_.size());
    for (const MoveReport& report : moves_) {
        // With the first opening at 1000 ms, a flag at 400 gets 0 and a move at 1500 gets 500.
        timed.push_back(
            {report.move, std::max<std::int64_t>(0, report.elapsedMs - firstOpeningMs_)});
    }

    GameRecord r;
    r.startedUtc = startedUtc_;
    r.level =
        std::string(HistoryLevelName(layout_.width - 1, layout_.height - 1, layout_.mineCount()));
    r.width = layout_.width;
    r.height = layout_.height;
    r.mines = layout_.mineCount();
    r.board = BoardText(layout_);
    r.result = result;
    r.durationMs = std::max<std::int64_t>(0, endMs - firstOpeningMs_);
    r.seconds = field.PlaySeconds;
    r.bbbv = Bbbv(layout_);
    r.bbbvDone = BbbvDone(layout_, open);
    r.leftClicks = leftClicks_;
    r.rightClicks = rightClicks_;
    r.chordClicks = chordClicks_;
    r.moves = MovesText(timed);
    return r;
}

}  // namespace veltrane
