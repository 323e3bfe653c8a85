/*
 * Turns a board into a shareable text and back, the two directions sharing one alphabet and one
 * check. Writing packs the mines into bits, spells the bytes as base64url and appends a check
 * computed over everything before it. Reading runs in the order split, size, mine count, check,
 * layout, because each step relies on numbers the earlier ones have validated. Every refusal goes
 * through one helper that fills in the reason and returns an empty result, so a caller gets either
 * a complete board or none.
 */
#include "engine/record/BoardId.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/CustomSize.h"
#include "engine/rules/Translate.h"

namespace veltrane {

namespace {

// A character's index is its six-bit value, for writing and reading alike, so changing the order
// would make existing ids unreadable.
constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Works bit by bit with the reflected CRC-32 polynomial, without a table; the texts are short
// enough for that.
std::uint32_t crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : text) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
    }
    return ~crc;
}

// Collects bytes in a bit buffer and takes six bits at a time from its top. Old bits shifted out
// of the 32 are already written, as fewer than six are ever waiting when a byte comes in.
std::string base64url(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += Alphabet[(buffer >> bits) & 0x3FU];
        }
    }
    // Two or four bits can be left over, and they are filled up with zeros on the right. The
    // single byte 0xFF gives '_' for its first six bits, then binary 110000, which is 48 or 'w'.
    if (bits > 0) {
        text += Alphabet[(buffer << (6 - bits)) & 0x3FU];
    }
    return text;
}

// Only the canonical text of exactly `count` bytes: no padding, unused low bits zero.
std::optional<std::vector<std::uint8_t>> fromBase64url(std::string_view text, std::size_t count) {
    // Rounds up to whole characters: 8 bytes are 64 bits and need 11 characters. With the length
    // settled here, the loop below yields exactly `count` bytes.
    if (text.size() != (count * 8 + 5) / 6) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t value = Alphabet.find(c);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFFU));
        }
    }
    // 11 characters carry 66 bits, two more than 8 bytes need. Those two must be zero, or several
    // texts would stand for the same layout.
    if ((buffer & ((1U << bits) - 1U)) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string checkOf(std::string_view text) {
    // 24 bits make three bytes and so exactly four characters, with no bits left over.
    const std::uint32_t crc = crc32(text) & 0xFFFFFFU;
    return base64url({static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 8),
                      static_cast<std::uint8_t>(crc)});
}

// Reads a plain decimal and tests its range. A leading zero is refused so that a number has one
// spelling, and five digits at most keep the value within an int32. `value` may be changed even
// when the result is false.
bool readCount(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& value) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value >= low && value <= high;
}

// `error` may be null when the caller does not want the reason.
std::optional<MineLayout> refuse(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

std::optional<MineLayout> refuseDamagedLayout(std::string* error) {
    return refuse(error, translate("BoardId", "its layout is damaged"));
}

}  // namespace

// Needs `layout.mines` to hold width times height entries, row by row.
std::string BoardIdOf(const MineLayout& layout) {
    const std::size_t blocks =
        static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height);
    // Rounded up to whole bytes: 9x9 has 81 blocks and takes 11 bytes, whose last 7 bits stay
    // zero, as the reader demands.
    std::vector<std::uint8_t> bytes((blocks + 7) / 8, 0);
    for (std::size_t i = 0; i < blocks; ++i) {
        if (layout.mines[i] != 0) {
            // Block 0 is the top bit of byte 0 and block 8 the top bit of byte 1. Mines in just
            // the first ten blocks of an 8x8 board give 0xFF, 0xC0 and six zero bytes, written as
            // "_8" and nine times 'A'.
            bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (0x80U >> (i % 8)));
        }
    }
    std::string id = "1." + std::to_string(layout.width) + "x" + std::to_string(layout.height) +
                     "." + std::to_string(layout.mineCount()) + "." + base64url(bytes);
    return id + "." + checkOf(id);
}

std::optional<MineLayout> ParseBoardId(std::string_view text, std::string* error) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    std::array<std::string_view, 5> parts{};
    std::size_t count = 0;
    // The bound is `<=` so that an empty text or a trailing dot still yields an empty last part,
    // which is then refused like other wrong parts.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        // Tested before storing, so a fifth dot cannot write past the array.
        if (count == parts.size()) {
            return refuse(error, translate("BoardId", "it has too many parts"));
        }
        parts[count++] = text.substr(start, dot - start);
        start = dot + 1;
    }
    if (count != parts.size() || parts[0] != "1") {
        return refuse(error, translate("BoardId", "it is not a board id of this game"));
    }
    const std::size_t x = parts[1].find('x');
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Only boards the game itself could deal are played: the sizes and mine counts of the
    // custom-size rule, which every level lies within.
    if (x == std::string_view::npos ||
        !readCount(parts[1].substr(0, x), CustomMinSide, CustomMaxSide, width) ||
        !readCount(parts[1].substr(x + 1), CustomMinSide, CustomMaxSide, height)) {
        return refuse(
            error,
            fillText(translate("BoardId", "its size is not a width and a height of %1 to %2"),
                     {std::to_string(CustomMinSide), std::to_string(CustomMaxSide)}));
    }
    std::int32_t mines = 0;
    // The limit depends on the size, so this must follow the size test; the rule is given each
    // side less one.
    const std::int32_t mostMines = LargestCustomMineCount(width - 1, height - 1);
    if (!readCount(parts[2], CustomMinMines, mostMines, mines)) {
        return refuse(
            error,
            fillText(translate("BoardId",
                               "its mine count is not one the game deals at this size (%1 to %2)"),
                     {std::to_string(CustomMinMines), std::to_string(mostMines)}));
    }
    // The check covers the text up to, but not including, the dot before it. Five parts mean four
    // dots, so the subtraction cannot go below zero. It comes before decoding so that a mistyped
    // layout is reported as a wrong character.
    if (checkOf(text.substr(0, text.size() - parts[4].size() - 1)) != parts[4]) {
        return refuse(
            error,
            translate("BoardId", "its check does not match: a character is wrong or missing"));
    }
    const std::size_t blocks = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto bytes = fromBase64url(parts[3], (blocks + 7) / 8);
    if (!bytes) {
        return refuseDamagedLayout(error);
    }
    MineLayout layout = MineLayout::empty(width, height);
    // Runs over the spare bits of the last byte too: for 9x9 these are bits 81 to 87, and a mine
    // there is refused rather than dropped.
    for (std::size_t i = 0; i < bytes->size() * 8; ++i) {
        const bool mine = ((*bytes)[i / 8] & (0x80U >> (i % 8))) != 0;
        if (i >= blocks && mine) {
            return refuseDamagedLayout(error);
        }
        if (i < blocks) {
            layout.mines[i] = mine ? 1 : 0;
        }
    }
    // A matching check says only that the text is unchanged, not that its count and layout agree,
    // so the mines are counted as well.
    if (layout.mineCount() != mines) {
        return refuse(error, translate("BoardId", "its layout does not hold its mine count"));
    }
    return layout;
}

}  // namespace veltrane
