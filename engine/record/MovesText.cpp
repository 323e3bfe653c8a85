/*
 * Writes a list of timed moves as one line of text and reads such a line back. A move is a kind
 * letter, its numbers, '@' and a time, as in "o3,4@1250", with one space between moves. The writer
 * adjusts values the reader would refuse, so positions off the grid and times running backwards do
 * not come back as they went in. The reader advances a single position through the text; the step
 * that fails leaves its reason and that position behind, and the message is built from both.
 */
#include "engine/record/MovesText.h"

#include <algorithm>
#include <limits>

#include "engine/rules/Playfield.h"
#include "engine/rules/Translate.h"

#ifndef QT_TRANSLATE_NOOP
// The marked texts stay plain literals in either case; the translation is looked up only when a
// failure is reported.
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace veltrane {

namespace {

// Any position outside the grid becomes -1, the one off-grid value the reader accepts; where
// exactly it lay is lost.
std::int32_t gridPosition(std::int32_t value) {
    return value >= 0 && value < GridSize ? value : -1;
}

char lowerKindLetter(const Move& move) {
    switch (move.kind) {
        case MoveKind::Open:
            return 'o';
        case MoveKind::OpenNothing:
            return 'n';
        case MoveKind::CycleMark:
            // The question-mark setting is kept in the letter, because the same click cycles
            // through different marks with it on or off.
            return move.questionMarks ? 'q' : 'f';
        case MoveKind::OpenAround:
            return 'c';
        case MoveKind::NewGame:
            return 'g';
        case MoveKind::Release:  // the game reports what a release came to, never the release
        case MoveKind::ButtonRelease:
            break;
    }
    return 'n';
}

// A chord's part is written in upper case: the same move, no click of its own.
char kindLetter(const Move& move) {
    const char letter = lowerKindLetter(move);
    // A new game and a chord stay in lower case even with `chordPart` set, as the reader knows no
    // 'G' or 'C'.
    const bool upper = move.chordPart && letter != 'g' && letter != 'c';
    return upper ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Reads the text once, left to right; every read checks the end first.
class MovesReader {
public:
    MovesReader(std::string_view text, TextLanguage language) : text_(text), language_(language) {}

    // An empty text is a valid list of no moves. The first failure ends the reading, and the moves
    // read so far are dropped.
    std::optional<std::vector<TimedMove>> read(std::string* error) {
        std::vector<TimedMove> moves;
        std::int64_t previous = 0;
        while (pos_ < text_.size()) {
            // Exactly one space separates moves. After a trailing space a move is still expected,
            // and a second space is refused as an unknown kind.
            if (!moves.empty() && !expect(' ')) {
                return fail(error,
                            QT_TRANSLATE_NOOP("MovesText",
                                              "a space between moves expected at character %1"));
            }
            const std::size_t start = pos_;
            std::optional<TimedMove> move = readMove();
            if (!move) {
                pos_ = std::max(pos_, start);
                return fail(error, reason_);
            }
            // Equal times are allowed. The position goes back to the start of the move, so that
            // the message points at the move rather than past its time.
            if (move->ms < previous) {
                pos_ = start;
                return fail(
                    error, QT_TRANSLATE_NOOP(
                               "MovesText", "a time earlier than the move before at character %1"));
            }
            previous = move->ms;
            moves.push_back(*move);
        }
        return moves;
    }

private:
    // `reason` is the untranslated text, used as the key for the lookup. Positions count from 0
    // inside and from 1 in the message.
    std::optional<std::vector<TimedMove>> fail(std::string* error, const char* reason) const {
        if (error != nullptr) {
            *error = fillText(textIn(language_, "MovesText", reason), {std::to_string(pos_ + 1)});
        }
        return std::nullopt;
    }

    // Moves on only when the character matches, so after a mismatch the position still names the
    // place to report.
    bool expect(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // An unsigned decimal without a leading zero, no larger than `limit`.
    std::optional<std::int64_t> readNumber(std::int64_t limit) {
        const std::size_t start = pos_;
        std::int64_t value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            const std::int64_t digit = text_[pos_] - '0';
            // A value of zero after at least one digit means the text began with 0: "0" is read,
            // "05" is refused.
            if (pos_ > start && value == 0) {
                reason_ = QT_TRANSLATE_NOOP("MovesText", "a leading zero at character %1");
                return std::nullopt;
            }
            // Tested before multiplying, so that the value cannot overflow even when the limit is
            // the largest int64. With limit 2147483647 and 214748364 read so far, a 7 still fits
            // and an 8 is refused.
            if (value > (limit - digit) / 10) {
                reason_ = QT_TRANSLATE_NOOP("MovesText", "a number too large at character %1");
                return std::nullopt;
            }
            value = value * 10 + digit;
            ++pos_;
        }
        if (pos_ == start) {
            reason_ = QT_TRANSLATE_NOOP("MovesText", "a number expected at character %1");
            return std::nullopt;
        }
        return value;
    }

    // A signed number within [low, high]; only a minus sign, never a plus.
    std::optional<std::int32_t> readInt(std::int32_t low, std::int32_t high) {
        const bool negative = expect('-');
        // The lower bound is widened to 64 bits before its sign is turned, which would overflow in
        // 32 bits for the lowest int32.
        const std::optional<std::int64_t> magnitude =
            readNumber(negative ? -static_cast<std::int64_t>(low) : high);
        if (!magnitude) {
            return std::nullopt;
        }
        const std::int64_t value = negative ? -*magnitude : *magnitude;
        // With `low` at -1, the text "-5" arrives here as -5 and is refused. "-0" is refused too,
        // so that zero has one spelling.
        if (value < low || value > high || (negative && *magnitude == 0)) {
            reason_ = QT_TRANSLATE_NOOP("MovesText", "a number out of range at character %1");
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }

    // Accepts -1 for a move off the grid. The move is changed only once both numbers have been
    // read.
    bool readPosition(Move& move) {
        const std::optional<std::int32_t> x = readInt(-1, GridSize - 1);
        if (!x) {
            return false;
        }
        if (!expect(',')) {
            reason_ = QT_TRANSLATE_NOOP("MovesText", "a comma expected at character %1");
            return false;
        }
        const std::optional<std::int32_t> y = readInt(-1, GridSize - 1);
        if (!y) {
            return false;
        }
        move.x = *x;
        move.y = *y;
        return true;
    }

    // Takes the three numbers in the order the writer puts them. No rule for playable sizes is
    // applied; the lower bound is the lowest value the writer lets through.
    bool readSize(Move& move) {
        constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min() + 1;
        constexpr std::int32_t high = std::numeric_limits<std::int32_t>::max();
        std::int32_t* const parts[] = {&move.size.MaxX, &move.size.MaxY, &move.size.MineCount};
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0 && !expect(',')) {
                reason_ = QT_TRANSLATE_NOOP("MovesText", "a comma expected at character %1");
                return false;
            }
            const std::optional<std::int32_t> value = readInt(low, high);
            if (!value) {
                return false;
            }
            *parts[i] = *value;
        }
        return true;
    }

    std::optional<TimedMove> readMove() {
        if (pos_ >= text_.size()) {
            reason_ = QT_TRANSLATE_NOOP("MovesText", "a move expected at character %1");
            return std::nullopt;
        }
        TimedMove timed;
        char kind = text_[pos_++];
        // Only these four letters have an upper-case form. Any other capital keeps its case and
        // ends in the default branch as unknown.
        if (kind == 'O' || kind == 'N' || kind == 'F' || kind == 'Q') {
            timed.move.chordPart = true;
            kind = static_cast<char>(kind - 'A' + 'a');
        }
        bool read = false;
        switch (kind) {
            case 'o':
                timed.move.kind = MoveKind::Open;
                read = readPosition(timed.move);
                break;
            case 'n':
                timed.move.kind = MoveKind::OpenNothing;
                read = readPosition(timed.move);
                break;
            case 'f':
            case 'q':
                timed.move.kind = MoveKind::CycleMark;
                timed.move.questionMarks = kind == 'q';
                read = readPosition(timed.move);
                break;
            case 'c':
                timed.move.kind = MoveKind::OpenAround;
                read = readPosition(timed.move);
                break;
            case 'g':
                // Replaces the whole move; the zeros are filled in by `readSize`.
                timed.move = Move::newGame({0, 0, 0});
                read = readSize(timed.move);
                break;
            default:
                // Steps back onto the letter, so that the message names the letter and not the
                // character after it.
                --pos_;
                reason_ = QT_TRANSLATE_NOOP("MovesText", "an unknown kind of move at character %1");
                return std::nullopt;
        }
        if (!read) {
            return std::nullopt;
        }
        if (!expect('@')) {
            reason_ = QT_TRANSLATE_NOOP("MovesText", "'@' and the time expected at character %1");
            return std::nullopt;
        }
        // Times are read without a sign, so a minus here fails with "a number expected".
        const std::optional<std::int64_t> ms = readNumber(std::numeric_limits<std::int64_t>::max());
        if (!ms) {
            return std::nullopt;
        }
        timed.ms = *ms;
        return timed;
    }

    // A view only: the text must outlive the reader.
    std::string_view text_;
    TextLanguage language_;
    std::size_t pos_ = 0;
    // Set by the step that fails, just before it returns nothing, and used by `read` for the
    // message. It points at string literals, so nothing has to be freed.
    const char* reason_ = "";
};

}  // namespace

// The text has no trailing space, and no moves give an empty text.
std::string MovesText(std::span<const TimedMove> moves) {
    std::string text;
    // A rough guess at the length of a move; longer moves only make the string grow.
    text.reserve(moves.size() * 12);
    std::int64_t previous = 0;
    for (const TimedMove& timed : moves) {
        if (!text.empty()) {
            text += ' ';
        }
        const Move& move = timed.move;
        text += kindLetter(move);
        if (move.kind == MoveKind::NewGame) {
            // The lowest int32 has no positive twin; no size uses it, so it reads back as the
            // next one up.
            const auto fit = [](std::int32_t v) {
                return std::max(v, std::numeric_limits<std::int32_t>::min() + 1);
            };
            text += std::to_string(fit(move.size.MaxX)) + ',' +
                    std::to_string(fit(move.size.MaxY)) + ',' +
                    std::to_string(fit(move.size.MineCount));
        } else {
            text +=
                std::to_string(gridPosition(move.x)) + ',' + std::to_string(gridPosition(move.y));
        }
        // Times never fall and never go below 0, since the reader refuses both: 500 followed by
        // 480 is written as 500 and 500.
        previous = std::max(previous, timed.ms);
        text += '@';
        text += std::to_string(previous);
    }
    return text;
}

// A reader serves one text, so each call makes its own.
std::optional<std::vector<TimedMove>> ParseMovesText(std::string_view text, std::string* error,
                                                     TextLanguage language) {
    return MovesReader(text, language).read(error);
}

}  // namespace veltrane
