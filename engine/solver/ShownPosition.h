#pragma once

#include "engine/rules/Playfield.h"
#include "engine/solver/Hint.h"

namespace veltrane {

// What the player sees of a Playfield, as the solver takes it: the opened numbers, every
// other block covered (flagged and question-marked ones too), where the flags stand, and the
// field's whole count of mines, which the counter shows before any flag is placed.
[[nodiscard]] HintPosition PositionShown(const Playfield& field);

}  // namespace veltrane
