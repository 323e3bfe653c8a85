#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltrane {

// Which rules dealt the game being played. Only classic games enter the ten-best tables and
// make score codes; every mode has its own pages in the statistics.
enum class GameMode : std::uint8_t {
    Classic,   // the game's own random deal, first-click re-deal included
    NoGuess,   // dealt at the first click by the no-guess generator
    Replayed,  // a board from the history or a board id, played again
    Daily,     // the hall of fame's board of the day
    Assisted,  // any game in which the solver helped (a hint, the chances shown)
};

// The mode's name in the history: "classic", "no-guess", "replayed", "daily", "assisted".
[[nodiscard]] constexpr std::string_view GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::NoGuess:
            return "no-guess";
        case GameMode::Replayed:
            return "replayed";
        case GameMode::Daily:
            return "daily";
        case GameMode::Assisted:
            return "assisted";
        case GameMode::Classic:
            break;
    }
    return "classic";
}

[[nodiscard]] constexpr std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (const GameMode mode : {GameMode::Classic, GameMode::NoGuess, GameMode::Replayed,
                                GameMode::Daily, GameMode::Assisted}) {
        if (GameModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace veltrane
