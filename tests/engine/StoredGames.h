#pragma once

// Games written to the history by an earlier version of the program (data/recorded-games.txt):
// their board, moves and pointer trail as stored, their result, 3BV done and the field they
// ended on, as test::picture draws it.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace veltrane::test {

struct StoredGame {
    std::string name;
    std::string board;
    std::string moves;
    std::string gestures;
    std::string result;
    std::int32_t bbbvDone = 0;
    std::vector<std::string> finalField;
};

inline void PrintTo(const StoredGame& game, std::ostream* os) {
    *os << game.name;
}

inline std::vector<StoredGame> StoredGames() {
    std::ifstream in(VELTRANE_STORED_GAMES);
    std::vector<StoredGame> games;
    StoredGame game;
    while (std::getline(in, game.name) && std::getline(in, game.board) &&
           std::getline(in, game.moves) && std::getline(in, game.gestures)) {
        std::string summary;
        std::getline(in, summary);
        std::istringstream(summary) >> game.result >> game.bbbvDone;
        const auto rows =
            static_cast<std::size_t>(std::count(game.board.begin(), game.board.end(), '/') + 1);
        game.finalField.resize(rows);
        for (std::string& row : game.finalField) {
            std::getline(in, row);
        }
        games.push_back(game);
    }
    return games;
}

}  // namespace veltrane::test
