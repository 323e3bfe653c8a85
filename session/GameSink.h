#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/record/GameRecord.h"

namespace veltrane {

// Where the session hands each ended game: the history, for the running program.
class GameSink {
public:
    virtual ~GameSink() = default;
    // Keeps one ended game. Returns the id it is kept under, or nothing when it could not be
    // kept (the sink keeps its own account of why; play goes on either way).
    virtual std::optional<std::int64_t> keep(const GameRecord& record) = 0;
    // The winner of a kept game has given a name (the new-highscore dialog, after the game
    // was kept).
    virtual void nameWinner(std::int64_t id, const std::string& name) = 0;
};

}  // namespace veltrane
