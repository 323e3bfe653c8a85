#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// One thing the player's mouse (or a keyboard move standing for it) did during a game.
enum class GestureKind : std::uint8_t {
    LeftPress,
    LeftRelease,
    RightPress,
    RightRelease,
    MiddlePress,
    MiddleRelease,
    Move,  // the pointer reached another block (or another grid square off the field)
};

// A gesture with its time and place. The place is a block (column, row counted from 0); an
// event off the field keeps its square on the field's grid continued outwards, so a column
// or row may be negative or beyond the field's size.
struct GestureEvent {
    std::int64_t ms = 0;  // since the game's clock started; 0 for everything before
    GestureKind kind = GestureKind::Move;
    std::int32_t column = 0;
    std::int32_t row = 0;
    // RightPress only: whether question marks were on, so that the mark cycles as it did.
    bool questionMarks = false;
    // LeftRelease only: this release was the game's first opening, on a mine, and the
    // board was dealt anew with that block kept free (which also dropped every mark).
    bool redealt = false;
    friend bool operator==(const GestureEvent&, const GestureEvent&) = default;
};

// Every gesture of one game, and the block size it was played at.
struct GestureRecording {
    std::int32_t blockWidth = 0;
    std::int32_t blockHeight = 0;
    std::vector<GestureEvent> events;
    friend bool operator==(const GestureRecording&, const GestureRecording&) = default;
};

// The history's text form of a recording (docs/history.md): "G1 B<w>x<h>" and then one
// token per event, separated by single spaces, e.g. "G1 B16x16 L2,3@0 l2,3@0 v3,3@410".
[[nodiscard]] std::string GestureText(const GestureRecording& recording);

// Reads GestureText's form back. Anything else (an unknown version or event, a number out of
// range, times that go back, stray spaces) is refused with a reason in `error`, in the
// player's language.
[[nodiscard]] std::optional<GestureRecording> ParseGestureText(std::string_view text,
                                                               std::string* error = nullptr);

// The largest distance from the field's edge that a grid position is kept at, and the
// largest time, that the text form takes.
inline constexpr std::int32_t GestureGridLimit = 10000;
inline constexpr std::int64_t GestureTimeLimit = 1'000'000'000'000;  // about 31 years

}  // namespace veltrane
