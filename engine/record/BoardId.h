#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/rules/Board.h"

namespace veltrane {

// A board as a short text that players can share: the size, the mine count and the layout,
// using only characters that pass unchanged through addresses and chat (docs/history.md):
//
//   1.<width>x<height>.<mines>.<layout>.<check>      e.g. 1.8x8.10._8AAAAAAAAA.YnPr
//
// <layout> is one bit per block, row by row from the top, a mine 1, packed from the high
// bit of each byte, in base64url without padding; <check> is 24 bits of the CRC-32 of all
// before it, in four base64url characters, so that a mistyped or cut id is refused rather
// than played as another board.
[[nodiscard]] std::string BoardIdOf(const MineLayout& layout);

// Reads a board id. Space around it is ignored; anything else that is not exactly the form
// above (another version, a size or mine count the game could not deal by the custom-size
// rule in CustomSize.h, a mine count that is not the layout's, a layout of the wrong
// length, a check that does not match) is refused with a reason fit to show the player, in
// the player's language, in `error`. BoardIdOf writes an id for any layout; only those within the
// rule read back.
[[nodiscard]] std::optional<MineLayout> ParseBoardId(std::string_view text,
                                                     std::string* error = nullptr);

}  // namespace veltrane
