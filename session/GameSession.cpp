/*
 * Plays moves on the rules and hands the record of an ended game to the sink. The recorder watches
 * the moves and leaves a finished record in ended_; the dealer reports a failed search through
 * noGuessGaveUp_. Both are only stored during the move and are dealt with afterwards by finish()
 * or abandon(), which pass the record through keep() to be stamped with the session's mode, help
 * and settings. Moves made straight on rules() therefore need a finish() call after them.
 */
#include "GameSession.h"

#include <utility>

#include "engine/analysis/GameAnalysis.h"

namespace veltrane {

GameSession::GameSession(GameView& view, RandomSource& random, const PlayClock& clock,
                         GameSink& sink, Setup setup)
    : sink_(sink),
      pointerTrail_(std::move(setup.pointerTrail)),
      game_(view, random, clock),
      noGuessDealer_(
          setup.noGuessSeed, [this] { noGuessGaveUp_ = true; }, setup.noGuessPatience,
          std::move(setup.noGuessSearching)),
      recorder_(game_, std::move(setup.wallClock),
                [this](GameRecord record) { ended_ = std::move(record); }) {
    game_.setMoveObserver(&recorder_);
}

void GameSession::start(const NewGame& what) {
    // Must come first: keep() stamps the old game's record from the fields overwritten below.
    abandon();
    mode_ = what.mode;
    assisted_ = 0;
    daily_ = what.mode == GameMode::Daily ? what.daily : std::string();
    lastWonId_.reset();
    redealt_ = false;
    // A null dealer also takes away the one set for an earlier no-guess game.
    game_.setFirstOpeningDealer(mode_ == GameMode::NoGuess && !what.board ? &noGuessDealer_
                                                                          : nullptr);
    if (what.board) {
        game_.InitGameOnBoard(*what.board);
    } else {
        game_.apply(Move::newGame(what.size));
    }
    noGuessGaveUp_ = false;
}

SessionResult GameSession::apply(const Move& move) {
    if (move.kind == MoveKind::NewGame) {
        return {};
    }
    return finish(game_.apply(move));
}

SessionResult GameSession::finish(const MoveResult& moves) {
    SessionResult result{moves, noGuessGaveUp_, std::nullopt};
    // Or-ed, because a later move reports no redeal while the analysis at the game's end still
    // needs to know of one.
    redealt_ = redealt_ || moves.redealt;
    if (noGuessGaveUp_) {
        // The classic deal stands in for the board not found: the game is played, and kept,
        // as a classic one.
        noGuessGaveUp_ = false;
        // Help given before the first opening has already made the game Assisted, and that mode
        // stays. This runs before the record is kept, so a game that ends in the same move is
        // already stored as classic.
        if (assisted_ == 0) {
            mode_ = GameMode::Classic;
        }
    }
    if (ended_) {
        const bool won = ended_->result == GameResult::Won;
        result.recordId = keep(std::move(*ended_));
        ended_.reset();
        // A loss, or a win the sink could not keep, clears the id, so a name cannot land on an
        // earlier win.
        lastWonId_ = won ? result.recordId : std::nullopt;
    }
    return result;
}

void GameSession::abandon() {
    game_.stopClock();
    recorder_.abandonGame();
    if (ended_) {
        keep(std::move(*ended_));
        ended_.reset();
    }
}

std::optional<std::int64_t> GameSession::keep(GameRecord record) {
    record.mode = mode_;
    record.assisted = assisted_;
    record.daily = daily_;
    record.questionMarks = questionMarks_;
    if (pointerTrail_) {
        record.gestures = pointerTrail_();
    }
    // A game of Expert takes milliseconds to analyse: done here, before it is kept, so that
    // the history never holds a game of this run without its figures.
    if (const std::optional<GameAnalysis> analysis = AnalyseRecord(record, redealt_)) {
        KeepAnalysis(record, *analysis);
    }
    redealt_ = false;
    return sink_.keep(record);
}

void GameSession::assist(std::int32_t help) {
    if (help != 0) {
        // Kinds of help add up as bits: 1 and then 2 give 3.
        assisted_ |= help;
        mode_ = GameMode::Assisted;
    }
}

void GameSession::nameWinner(const std::string& name) {
    if (lastWonId_ && !name.empty()) {
        sink_.nameWinner(*lastWonId_, name);
    }
}

}  // namespace veltrane
