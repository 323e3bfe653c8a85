/*
 * Turns a hint, and the position it was found in, into one sentence for the player, and a block's
 * chance of a mine into a short label. HintSentence picks a builder by the kind of hint, and the
 * builder for a proof then picks its text by the reason. Block indices become column and row
 * strings on the way, and fillText puts those into the translated text. Guesses and chance labels
 * share one rounding helper, so the same chance reads the same in both. Nothing is kept between
 * calls: each result comes from the arguments and the translation alone.
 */
#include "engine/solver/HintText.h"

#include <cmath>

#include "engine/rules/Translate.h"

// Every sentence below is one whole text with its numbers as %1, %2 ..., so that a translator
// can put the blocks in the order the language wants; a count that changes the words around
// it (covered blocks, mines) is a plural %n.

namespace veltrane {

namespace {

// A block as the sentences name it: its column and its row, counted from 1.
struct Place {
    // Both are kept as text because the sentences pass them to fillText as string views, so a
    // Place has to outlive the call that uses it.
    std::string column;
    std::string row;
};

// Splits a row-major index: on a field 9 wide, block 22 gives 22 % 9 + 1 = column 5 and 22 / 9 + 1
// = row 3. The block must be a real one: -1, which a hint without a block carries, would come out
// as column 0, row 1.
Place placeOf(std::int32_t block, std::int32_t width) {
    return {std::to_string(block % width + 1), std::to_string(block / width + 1)};
}

// An opened number the reasoning rests on: the number shown and where it stands.
struct NumberPlace {
    std::string number;
    Place at;
};

// `block` must be an opened block of the position: a covered one has a negative entry in `shown`,
// which would be printed as it stands.
NumberPlace numberAt(std::int32_t block, const HintPosition& position) {
    const auto shown = position.seen.shown[static_cast<std::size_t>(block)];
    return {std::to_string(shown), placeOf(block, position.seen.width)};
}

// Counts the covered neighbours, flagged ones included, since `shown` is negative for any covered
// block and the flags are not looked at. The result is 0 to 8.
std::int32_t coveredAround(std::int32_t block, const SolverPosition& seen) {
    const std::int32_t x = block % seen.width;
    const std::int32_t y = block / seen.width;
    std::int32_t covered = 0;
    // The ranges run past the field at its rim: for block 0, nx and ny start at -1. Each pair is
    // therefore tested before it is used.
    for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
        for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
            const bool inside = nx >= 0 && nx < seen.width && ny >= 0 && ny < seen.height;
            // `inside` has to come first: the && then keeps an index outside the field from
            // reaching `shown`. The middle test leaves out the block itself.
            if (inside && (nx != x || ny != y) &&
                seen.shown[static_cast<std::size_t>(ny * seen.width + nx)] < 0) {
                ++covered;
            }
        }
    }
    return covered;
}

// Why the hint's block is safe or a mine, from the numbers or from the mines left.
std::string provenSentence(const Hint& hint, const HintPosition& position, bool mine) {
    // The block the hint names, used by every sentence below; hint.block must not be -1 here.
    const Place at = placeOf(hint.block, position.seen.width);
    switch (hint.reason) {
        case HintReason::OneNumber: {
            // OneNumber needs at least one entry in hint.numbers, as front() on an empty vector is
            // undefined.
            const std::int32_t block = hint.numbers.front();
            const NumberPlace number = numberAt(block, position);
            // These are views into the strings of `number` and `at`, which live until the end of
            // this case, so all three sentences below can share the list. The order is the order
            // of %1 to %5.
            const std::initializer_list<std::string_view> places{number.number, number.at.column,
                                                                 number.at.row, at.column, at.row};
            if (!mine) {
                return fillText(translate("HintText",
                                          "The %1 at column %2, row %3 has no mine around it, "
                                          "so column %4, row %5 is safe."),
                                places);
            }
            // When one number alone proves a mine, its covered blocks are as many as it shows: a 3
            // with exactly 3 covered blocks around it. Flagged blocks count among them.
            const std::int32_t covered = coveredAround(block, position.seen);
            // A single covered block gets a text of its own, because "all of them mines" makes no
            // sense for one.
            if (covered == 1) {
                return fillText(translate("HintText",
                                          "The %1 at column %2, row %3 touches only one covered "
                                          "block, so column %4, row %5 is a mine."),
                                places);
            }
            // The two kinds of placeholder are filled from different sides: `covered` goes to
            // translate as the count for %n, the places go to fillText for %1 to %5.
            return fillText(translate("HintText",
                                      "The %1 at column %2, row %3 touches only %n covered "
                                      "blocks, all of them mines, so column %4, row %5 is a mine.",
                                      nullptr, covered),
                            places);
        }
        case HintReason::TwoNumbers: {
            // TwoNumbers reads entries 0 and 1 without a check, so the hint must list both.
            const NumberPlace first = numberAt(hint.numbers[0], position);
            const NumberPlace second = numberAt(hint.numbers[1], position);
            // Safe and mine are two whole texts with the same eight placeholders, so one argument
            // list serves both; a change to the numbering in one has to be made in the other too.
            return fillText(
                mine ? translate("HintText",
                                 "The %1 at column %2, row %3 and the %4 at column %5, row %6 "
                                 "together prove that column %7, row %8 is a mine.")
                     : translate("HintText",
                                 "The %1 at column %2, row %3 and the %4 at column %5, row %6 "
                                 "together prove that column %7, row %8 is safe."),
                {first.number, first.at.column, first.at.row, second.number, second.at.column,
                 second.at.row, at.column, at.row});
        }
        // The numbers are not listed here, only pointed to as a group, so hint.numbers is not
        // read.
        case HintReason::SeveralNumbers:
            return fillText(mine ? translate("HintText",
                                             "The numbers around this part of the field together "
                                             "prove that column %1, row %2 is a mine.")
                                 : translate("HintText",
                                             "The numbers around this part of the field together "
                                             "prove that column %1, row %2 is safe."),
                            {at.column, at.row});
        // Leaves the switch for the sentences below it, which are reached for this reason only, as
        // every other case returns.
        case HintReason::MineCount:
            break;
    }
    const std::int32_t mines = position.seen.mines;
    // English says "1 mine" and "0 mines", "2 mines": the single mine has a text of its own.
    if (mines == 1) {
        return fillText(mine ? translate("HintText",
                                         "Only the mines left decide it: with 1 mine on the "
                                         "field, column %1, row %2 is a mine.")
                             : translate("HintText",
                                         "Only the mines left decide it: with 1 mine on the "
                                         "field, column %1, row %2 is safe."),
                        {at.column, at.row});
    }
    return fillText(mine ? translate("HintText",
                                     "Only the mines left decide it: with %n mines on the field, "
                                     "column %1, row %2 is a mine.",
                                     nullptr, mines)
                         : translate("HintText",
                                     "Only the mines left decide it: with %n mines on the field, "
                                     "column %1, row %2 is safe.",
                                     nullptr, mines),
                    {at.column, at.row});
}

// A flag on a block that the reasoning proves safe.
std::string wrongFlagSentence(const Hint& hint, const HintPosition& position) {
    // The flagged block opens the sentence, so it takes %1 and %2 here, and the numbers that prove
    // it follow. In provenSentence the numbers come first.
    const Place at = placeOf(hint.block, position.seen.width);
    switch (hint.reason) {
        case HintReason::OneNumber: {
            const NumberPlace number = numberAt(hint.numbers.front(), position);
            return fillText(translate("HintText",
                                      "The flag at column %1, row %2 is wrong: the %3 at column "
                                      "%4, row %5 has no mine around it, so it is safe."),
                            {at.column, at.row, number.number, number.at.column, number.at.row});
        }
        case HintReason::TwoNumbers: {
            const NumberPlace first = numberAt(hint.numbers[0], position);
            const NumberPlace second = numberAt(hint.numbers[1], position);
            return fillText(translate("HintText",
                                      "The flag at column %1, row %2 is wrong: the %3 at column "
                                      "%4, row %5 and the %6 at column %7, row %8 together prove "
                                      "that it is safe."),
                            {at.column, at.row, first.number, first.at.column, first.at.row,
                             second.number, second.at.column, second.at.row});
        }
        case HintReason::SeveralNumbers:
            return fillText(translate("HintText",
                                      "The flag at column %1, row %2 is wrong: the numbers around "
                                      "this part of the field together prove that it is safe."),
                            {at.column, at.row});
        case HintReason::MineCount:
            break;
    }
    // Reached only for MineCount. hint.numbers is not used, so an empty list is fine.
    const std::int32_t mines = position.seen.mines;
    if (mines == 1) {
        return fillText(translate("HintText",
                                  "The flag at column %1, row %2 is wrong: only the mines left "
                                  "decide it, and with 1 mine on the field it is safe."),
                        {at.column, at.row});
    }
    return fillText(translate("HintText",
                              "The flag at column %1, row %2 is wrong: only the mines left "
                              "decide it, and with %n mines on the field it is safe.",
                              nullptr, mines),
                    {at.column, at.row});
}

// A whole percentage that never reads as certain: "<1" and ">99" where rounding would.
std::string uncertainPercent(double chance) {
    // Rounding comes before the two tests, so they compare whole values: 0.004 becomes 0 and reads
    // "<1", 0.006 becomes 1 and reads "1", 0.994 reads "99" and 0.996 becomes 100 and reads ">99".
    const double percent = std::round(chance * 100.0);
    if (percent < 1.0) {
        return "<1";
    }
    if (percent > 99.0) {
        return ">99";
    }
    // Only 1 to 99 gets here. The cast loses nothing after rounding, and without it to_string
    // would print decimals, such as "12.000000".
    return std::to_string(static_cast<int>(percent));
}

// "an 8 %", "an 11 %", "an 18 %", "an 80 %" ... are said with a vowel first.
bool readsWithVowel(const std::string& percent) {
    // The first test covers 8 and 80 to 89, as percentages here have at most two digits; 11 and 18
    // start with a 1 and have to be named.
    return percent.starts_with('8') || percent == "11" || percent == "18";
}

std::string guessSentence(const Hint& hint, const HintPosition& position) {
    const Place at = placeOf(hint.block, position.seen.width);
    // The text is compared rather than hint.chance, so the choice of sentence follows the same
    // rounding as the number shown. "<1" and ">99" are put into words, since the signs would read
    // badly inside a sentence or aloud.
    const std::string percent = uncertainPercent(hint.chance);
    if (percent == "<1") {
        return fillText(translate("HintText",
                                  "Nothing can be proven: the best guess is column %1, row %2, "
                                  "with a less than 1 % chance of a mine."),
                        {at.column, at.row});
    }
    if (percent == ">99") {
        return fillText(translate("HintText",
                                  "Nothing can be proven: the best guess is column %1, row %2, "
                                  "with a more than 99 % chance of a mine."),
                        {at.column, at.row});
    }
    //: The same sentence as the one with "a %3 %"; English says "an" before 8, 11, 18, 80..89.
    return fillText(readsWithVowel(percent)
                        ? translate("HintText",
                                    "Nothing can be proven: the best guess is column %1, row "
                                    "%2, with an %3 % chance of a mine.")
                        : translate("HintText",
                                    "Nothing can be proven: the best guess is column %1, row "
                                    "%2, with a %3 % chance of a mine."),
                    {at.column, at.row, percent});
}

}  // namespace

// Nothing and Contradiction carry block -1, so they get fixed sentences and never reach the
// builders that work out a column and row.
std::string HintSentence(const Hint& hint, const HintPosition& position) {
    switch (hint.kind) {
        case HintKind::WrongFlag:
            return wrongFlagSentence(hint, position);
        case HintKind::Safe:
        case HintKind::Mine:
            // Both kinds are proofs and share one builder; the flag only chooses between the
            // "safe" and the "mine" wording.
            return provenSentence(hint, position, hint.kind == HintKind::Mine);
        case HintKind::Guess:
            return guessSentence(hint, position);
        case HintKind::Nothing:
            return translate("HintText", "Nothing is left to open or flag.");
        case HintKind::Contradiction:
            break;
    }
    return translate("HintText",
                     "No layout of mines fits these numbers, so nothing can be proven.");
}

std::string HintBeforeFirstOpening() {
    return translate("HintText", "Open a block first.");
}

std::string HintAfterTheGame() {
    return translate("HintText", "This game is over: there is nothing to hint.");
}

// The verdict decides first, and `chance` is read only for Unknown, so a proven block gets its
// exact "0" or "100" whatever `chance` holds.
std::string ChanceLabel(BlockVerdict verdict, double chance, bool withPercent) {
    std::string label;
    switch (verdict) {
        case BlockVerdict::Safe:
            label = "0";
            break;
        case BlockVerdict::Mine:
            label = "100";
            break;
        case BlockVerdict::Unknown:
            label = uncertainPercent(chance);
            break;
        case BlockVerdict::Open:
            // An opened block has no label at all: returning here keeps a lone percent sign from
            // being built out of an empty text.
            return {};
    }
    //: A block's chance of a mine over the field: %1 is 0 to 100, "<1" or ">99".
    return withPercent ? fillText(translate("HintText", "%1 %"), {label}) : label;
}

}  // namespace veltrane
