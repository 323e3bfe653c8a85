#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "GameSink.h"
#include "NewGame.h"
#include "NoGuessDealer.h"
#include "engine/Game.h"
#include "engine/GameRecorder.h"

namespace veltrane {

// What one move of the player did, for the window to follow up after it has returned: the
// win's dialogs, the announcement, a message.
struct SessionResult {
    bool changed = false;        // the Playfield changed
    bool won = false;            // this move won the game
    bool lost = false;           // this move lost it
    bool noGuessGaveUp = false;  // no no-guess board was found in time: a classic deal instead
    // The ended game's record went to the sink, which kept it under this id.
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

    // The game in play ends as abandoned, as at shut-down.
    void abandon();

    // The winner of the last game won has given a name: it joins that game's record.
    void nameWinner(const std::string& name);

    // The question-mark setting the records carry.
    void setQuestionMarks(bool on) { questionMarks_ = on; }
    // Boards from now on come from this seed (the run's, taken from the clock at start-up).
    void reseedNoGuess(std::uint64_t seed) { noGuessDealer_.reseed(seed); }

    // The pause (see Game): only a game whose clock runs can be paused.
    [[nodiscard]] bool canPause() const { return game_.canPause(); }
    [[nodiscard]] bool isPaused() const { return game_.isPaused(); }
    bool pause() { return game_.pause(); }
    void resume() { game_.resume(); }

    // Game's own door for what has no move of its own yet: the clock's start on a release
    // and the pressed look, used by the mouse and the keyboard.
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
    bool noGuessGaveUp_ = false;
    std::optional<GameRecord> ended_;  // handed over by the recorder during a move
    std::optional<std::int64_t> lastWonId_;
};

}  // namespace veltrane
