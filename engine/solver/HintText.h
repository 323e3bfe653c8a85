#pragma once

#include <string>

#include "engine/solver/Hint.h"

namespace veltrane {

// The hint in one plain sentence in the player's language, as the window shows it and screen
// readers say it: the block it names and the numbers its proof rests on, columns and rows counted
// from 1, and the simplest reasoning that proves it. `position` is the one the hint was found for.
[[nodiscard]] std::string HintSentence(const Hint& hint, const HintPosition& position);

// What the hint says when it has nothing to reason from, in the player's language.
[[nodiscard]] std::string HintBeforeFirstOpening();
[[nodiscard]] std::string HintAfterTheGame();

// A chance of a mine as a whole percentage, for a block the solver has looked at. "0" and
// "100" only for proven blocks; any other chance rounds within 1..99 and, where rounding
// would reach 0 or 100, reads "<1" or ">99", so that a guess never looks certain.
// `withPercent` adds the percent sign as the player's language writes it, " %" in English
// (the overlay leaves it out on small blocks).
[[nodiscard]] std::string ChanceLabel(BlockVerdict verdict, double chance, bool withPercent);

}  // namespace veltrane
