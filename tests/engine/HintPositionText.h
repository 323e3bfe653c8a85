/*
 * Turns a small drawing of a field into the HintPosition that the hint tests pass to the solver.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/solver/Hint.h"

namespace veltrane {

// A position written as rows joined by '/': '#' covered, 'F' flagged, '0'..'8' an opened
// number.
inline HintPosition positionOf(const std::string& rows, std::int32_t mines) {
    HintPosition position;
    position.seen.mines = mines;
    position.seen.width = static_cast<std::int32_t>(rows.find('/'));
    // Without a '/' the search result becomes -1 in the cast: the text is one single row.
    if (position.seen.width < 0) {
        position.seen.width = static_cast<std::int32_t>(rows.size());
    }
    for (const char c : rows) {
        if (c == '/') {
            continue;
        }
        position.seen.shown.push_back(c == '#' || c == 'F' ? SolverPosition::Covered
                                                           : static_cast<std::int8_t>(c - '0'));
        position.flagged.push_back(c == 'F' ? 1 : 0);
    }
    // Rows must be of equal length and not empty: "###/121/000" gives 9 blocks, 9 / 3 = 3 rows.
    position.seen.height =
        static_cast<std::int32_t>(position.seen.shown.size()) / position.seen.width;
    return position;
}

}  // namespace veltrane
