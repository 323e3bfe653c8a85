#include "GameSession.h"

#include <utility>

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
    abandon();
    mode_ = what.mode;
    lastWonId_.reset();
    game_.setFirstOpeningDealer(mode_ == GameMode::NoGuess && !what.board ? &noGuessDealer_
                                                                          : nullptr);
    if (what.board) {
        game_.InitGameOnBoard(*what.board);
    } else {
        game_.apply(Move::newGame(what.size));
    }
}

SessionResult GameSession::apply(const Move& move) {
    SessionResult result;
    if (move.kind == MoveKind::NewGame) {
        return result;
    }
    const bool wasOver = game_.field().GameOver;
    noGuessGaveUp_ = false;
    game_.apply(move);
    if (noGuessGaveUp_) {
        // The classic deal stands in for the board not found: the game is played, and kept,
        // as a classic one.
        mode_ = GameMode::Classic;
        result.noGuessGaveUp = true;
    }
    const Playfield& field = game_.field();
    if (!wasOver && field.GameOver) {
        result.won = true;
        for (std::int32_t x = 0; x <= field.MaxX && result.won; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                if (field.Content[x][y] == bcExploded) {
                    result.won = false;
                    break;
                }
            }
        }
        result.lost = !result.won;
    }
    result.changed = result.won || result.lost || result.noGuessGaveUp;
    if (ended_) {
        const bool won = ended_->result == GameResult::Won;
        result.recordId = keep(std::move(*ended_));
        ended_.reset();
        lastWonId_ = won ? result.recordId : std::nullopt;
    }
    return result;
}

void GameSession::abandon() {
    recorder_.abandonGame();
    if (ended_) {
        keep(std::move(*ended_));
        ended_.reset();
    }
}

std::optional<std::int64_t> GameSession::keep(GameRecord record) {
    record.mode = mode_;
    record.questionMarks = questionMarks_;
    if (pointerTrail_) {
        record.gestures = pointerTrail_();
    }
    return sink_.keep(record);
}

void GameSession::nameWinner(const std::string& name) {
    if (lastWonId_ && !name.empty()) {
        sink_.nameWinner(*lastWonId_, name);
    }
}

}  // namespace veltrane
