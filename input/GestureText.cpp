/*
 * Turns a recording into one line of text and reads such a line back, refusing whatever the
 * writer's format does not allow. Both directions share one table of event letters, so a letter
 * means the same written and read. Reading cuts the text at spaces, checks the version and block
 * size, then takes the events in order, handing each one's time to the next as its lower limit.
 * The first failure ends the reading with a reason and no partial recording.
 */
#include "GestureText.h"

#include <charconv>

#include "engine/rules/Translate.h"

namespace veltrane {

namespace {

// One row ties a letter to a kind and its two flags. A new kind needs a row here, or letterOf
// writes it as 'v' and it reads back as a pointer move.
struct KindLetter {
    GestureKind kind;
    bool questionMarks;
    bool redealt;
    char letter;
};

// Presses are capitals, releases small letters; Q is a right press with question marks
// on, d the left release that re-dealt the first opening.
constexpr KindLetter KindLetters[] = {
    {GestureKind::LeftPress, false, false, 'L'},   {GestureKind::LeftRelease, false, false, 'l'},
    {GestureKind::LeftRelease, false, true, 'd'},  {GestureKind::RightPress, false, false, 'R'},
    {GestureKind::RightPress, true, false, 'Q'},   {GestureKind::RightRelease, false, false, 'r'},
    {GestureKind::MiddlePress, false, false, 'M'}, {GestureKind::MiddleRelease, false, false, 'm'},
    {GestureKind::Move, false, false, 'v'},
};

// Each flag counts only for the kind that owns it: a LeftPress with questionMarks set still
// matches 'L', and the flag is lost in the text.
char letterOf(const GestureEvent& event) {
    for (const KindLetter& k : KindLetters) {
        if (k.kind == event.kind &&
            k.questionMarks == (event.kind == GestureKind::RightPress && event.questionMarks) &&
            k.redealt == (event.kind == GestureKind::LeftRelease && event.redealt)) {
            return k.letter;
        }
    }
    return 'v';
}

// Returns false in every case, so that a reader can give the reason and refuse in one statement. A
// null `error` drops the reason.
bool fail(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return false;
}

// A decimal integer in [low, high] taking all of `text`: digits only, a '-' allowed when
// low is negative, no '+', no leading zeros.
template <typename Int>
bool readNumber(std::string_view text, Int low, Int high, Int& value) {
    if (text.empty()) {
        return false;
    }
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') ||
        (text.front() == '-' && (low >= 0 || digits == "0"))) {
        return false;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    // The whole text is converted, sign included. A number too large for Int comes back as an
    // error status instead of wrapping, and `value` may already be changed when the range check
    // refuses it.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return status == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

bool readEvent(std::string_view token, std::int64_t earliest, GestureEvent& event,
               std::string* error) {
    // The reason quotes no more than the first 40 characters of a long damaged event.
    const std::string_view shown = token.substr(0, 40);
    const KindLetter* kind = nullptr;
    for (const KindLetter& k : KindLetters) {
        if (!token.empty() && token.front() == k.letter) {
            kind = &k;
        }
    }
    if (kind == nullptr) {
        return fail(error, fillText(translate("GestureText", "unknown event '%1'"), {shown}));
    }
    const std::size_t comma = token.find(',');
    const std::size_t at = token.find('@');
    // With the comma before the '@', the lengths below cannot go negative. "v-1,12@410" has them
    // at 3 and 6, which gives "-1", "12" and "410"; a second comma or '@' lands inside a number
    // and is refused there.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) {
        return fail(error, fillText(translate("GestureText",
                                              "event '%1' is not <letter><column>,<row>@<ms>"),
                                    {shown}));
    }
    event.kind = kind->kind;
    event.questionMarks = kind->questionMarks;
    event.redealt = kind->redealt;
    if (!readNumber(token.substr(1, comma - 1), -GestureGridLimit, GestureGridLimit,
                    event.column) ||
        !readNumber(token.substr(comma + 1, at - comma - 1), -GestureGridLimit, GestureGridLimit,
                    event.row)) {
        return fail(error,
                    fillText(translate("GestureText", "event '%1' has no valid block"), {shown}));
    }
    // The zero is spelled as 64 bits because both limits and `event.ms` must agree on one Int.
    if (!readNumber(token.substr(at + 1), std::int64_t{0}, GestureTimeLimit, event.ms)) {
        return fail(error,
                    fillText(translate("GestureText", "event '%1' has no valid time"), {shown}));
    }
    // Equal times pass, since a press and its release may both be at 0.
    if (event.ms < earliest) {
        return fail(error, fillText(translate("GestureText",
                                              "event '%1' is earlier than the one before it"),
                                    {shown}));
    }
    return true;
}

}  // namespace

std::string GestureText(const GestureRecording& recording) {
    std::string text =
        "G1 B" + std::to_string(recording.blockWidth) + "x" + std::to_string(recording.blockHeight);
    // Ten characters an event is only an estimate (" v3,3@410" takes nine); longer events make the
    // string grow.
    text.reserve(text.size() + recording.events.size() * 10);
    for (const GestureEvent& event : recording.events) {
        text += ' ';
        text += letterOf(event);
        text += std::to_string(event.column);
        text += ',';
        text += std::to_string(event.row);
        text += '@';
        text += std::to_string(event.ms);
    }
    return text;
}

std::optional<GestureRecording> ParseGestureText(std::string_view text, std::string* error) {
    std::vector<std::string_view> tokens;
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        // Two spaces in a row or one at the end give an empty token, which is refused later. The
        // tokens are views into `text`, not copies.
        tokens.push_back(
            text.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    if (tokens.size() < 2 || tokens[0] != "G1") {
        fail(error, translate("GestureText", "not a gesture recording of version 1"));
        return std::nullopt;
    }
    GestureRecording recording;
    const std::string_view size = tokens[1];
    const std::size_t x = size.find('x');
    // The 'B' in front puts any 'x' at 1 or later, so `x - 1` cannot wrap. "B16x20" has it at 3,
    // giving "16" and "20".
    if (size.size() < 2 || size.front() != 'B' || x == std::string_view::npos ||
        !readNumber(size.substr(1, x - 1), 1, 1000, recording.blockWidth) ||
        !readNumber(size.substr(x + 1), 1, 1000, recording.blockHeight)) {
        fail(error, translate("GestureText", "no valid block size"));
        return std::nullopt;
    }
    recording.events.reserve(tokens.size() - 2);
    std::int64_t earliest = 0;
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        GestureEvent event;
        if (!readEvent(tokens[i], earliest, event, error)) {
            return std::nullopt;
        }
        earliest = event.ms;
        recording.events.push_back(event);
    }
    return recording;
}

}  // namespace veltrane
