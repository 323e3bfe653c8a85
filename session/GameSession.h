#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "GameSink.h"
#include "NewGame.h"
#include "NoGuessDealer.h"
#include "engine/record/GameRecorder.h"
#include "engine/rules/Game.h"

namespace veltrane {

// What the player's moves did, for the window to follow up after they have returned: the
// win's dialogs, the announcement, a message.
struct SessionResult {
    MoveResult move;             // what the rules did
    bool noGuessGaveUp = false;  // no no-guess board was found in time: a classic deal instead
    // A game ended and its record went to the sink, which kept it under this id.
    std::optional<std::int64_t> recordId;
};

// One game session: the game in play, the rules it is played by (its mode and the dealer
// of its first opening), its record, and where the record goes when the game ends. Free of
// any toolkit; the window holds one and asks it for everything about the game.
//
// A game starts only through start(), which first ends the game in play as abandoned, so
// that no caller has to remember. A move is carried out whole (the rules, then the record
// handed to the sink) before apply() returns; whatever the window shows about it (dialogs,
// announcements) comes after.
class GameSession {
public:
    struct Setup {
        // The wall-clock time as ISO 8601 UTC ending in Z, for a game's start.
        GameRecorder::WallClock wallClock;
        // The pointer trail of the game in play, kept in its record for the video export.
        std::function<std::string()> pointerTrail;
        // The no-guess dealer's seed, its time limit per board, and what it tells while it
        // searches (the window shows a wait cursor).
        std::uint64_t noGuessSeed = 0;
        std::chrono::milliseconds noGuessPatience = std::chrono::seconds(2);
        std::function<void(bool searching)> noGuessSearching;
    };

    // The view, random source, clock and sink must outlive the session.
    GameSession(GameView& view, RandomSource& random, const PlayClock& clock, GameSink& sink,
                Setup setup);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    [[nodiscard]] const Game& game() const { return game_; }
    [[nodiscard]] const Playfield& field() const { return game_.field(); }
    [[nodiscard]] LevelSize level() const { return game_.level(); }
    [[nodiscard]] GameMode mode() const { return mode_; }

    // Ends the game in play as abandoned (when it had its first opening), then starts `what`.
    void start(const NewGame& what);

    // Carries out one move on the field (NewGame moves go through start() and are refused
    // here) and hands a game it ended to the sink.
    SessionResult apply(const Move& move);
    // The same for moves that a front end applied to rules() itself (the mouse gestures,
    // which make several moves of one event): hands on what they ended.
    SessionResult finish(const MoveResult& moves);

    // The game in play ends as abandoned, as at shut-down or when the player turns to the
    // level menu: its clock stops and its record goes to the sink.
    void abandon();

    // The solver helped in the game in play (AssistedBy… flags): from now on it is an assisted
    // game, kept apart from the mode that dealt it and never ranked.
    void assist(std::int32_t help);
    // The help given in the game in play so far; 0 for none.
    [[nodiscard]] std::int32_t assisted() const { return assisted_; }

    // The winner of the last game won has given a name: it joins that game's record.
    void nameWinner(const std::string& name);

    // The question-mark setting the records carry.
    void setQuestionMarks(bool on) { questionMarks_ = on; }
    // Boards from now on come from this seed (the run's, taken from the clock at start-up).
    void reseedNoGuess(std::uint64_t seed) { noGuessDealer_.reseed(seed); }

    // The clock and the pause (see Game).
    void refreshClock() { game_.refreshClock(); }
    void restartClock() { game_.restartClock(); }
    [[nodiscard]] bool canPause() const { return game_.canPause(); }
    [[nodiscard]] bool isPaused() const { return game_.isPaused(); }
    bool pause() { return game_.pause(); }
    void resume() { game_.resume(); }

    // The rules themselves, for the mouse gestures, which apply their moves and show the
    // pressed look there; what their moves did comes back through finish().
    [[nodiscard]] Game& rules() { return game_; }

private:
    std::optional<std::int64_t> keep(GameRecord record);

    GameSink& sink_;
    std::function<std::string()> pointerTrail_;
    Game game_;
    NoGuessDealer noGuessDealer_;
    GameRecorder recorder_;
    GameMode mode_ = GameMode::Classic;
    bool questionMarks_ = false;
    std::int32_t assisted_ = 0;
    bool redealt_ = false;  // the game in play's first opening dealt the board anew
    std::string daily_;
    bool noGuessGaveUp_ = false;
    std::optional<GameRecord> ended_;  // handed over by the recorder during a move
    std::optional<std::int64_t> lastWonId_;
};

}  // namespace veltrane
