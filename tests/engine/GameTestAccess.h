#pragma once

#include "engine/rules/Game.h"

namespace veltrane {

// The engine's door for tests: the Playfield, writable, so that a test can lay out exactly
// the board it needs. The program itself changes the Playfield only through the Game.
class GameTestAccess {
public:
    [[nodiscard]] static Playfield& field(Game& game) { return game.field_; }
};

}  // namespace veltrane
