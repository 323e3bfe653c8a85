#pragma once

#include "history/GameHistory.h"
#include "session/GameSink.h"

namespace veltrane {

// The session's ended games go to the game history. A history that cannot be written keeps
// the reason in its problem(); play goes on. A game that waits while another program holds
// the history is kept under a negative id, which names its winner all the same.
class HistorySink final : public GameSink {
public:
    explicit HistorySink(GameHistory& history) : history_(history) {}

    std::optional<std::int64_t> keep(const GameRecord& record) override {
        return history_.record(record);
    }
    void nameWinner(std::int64_t id, const std::string& name) override {
        history_.setPlayer(id, name);
    }

private:
    GameHistory& history_;
};

}  // namespace veltrane
