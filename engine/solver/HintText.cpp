/*
 * Turns a hint into an English sentence, and a block's verdict and chance into a short label.
 * HintSentence chooses the frame by kind; for the proven kinds, proof supplies the clause, worded
 * by reason, with the cited numbers read back from the position. Block indices are used unchecked,
 * so hint and position have to belong together. Guess sentences and labels both round through
 * uncertainPercent, so the two agree on the same chance. No state is kept between calls.
 */
#include "engine/solver/HintText.h"

#include <cmath>

namespace veltrane {

namespace {

// Blocks are row-major from 0: in a field 5 wide, block 13 is column 13 % 5 + 1 = 4, row 13 / 5 +
// 1 = 3.
std::string blockName(std::int32_t block, std::int32_t width) {
    return "column " + std::to_string(block % width + 1) + ", row " +
           std::to_string(block / width + 1);
}

std::string numberName(std::int32_t block, const HintPosition& position) {
    const auto shown = position.seen.shown[static_cast<std::size_t>(block)];
    return "the " + std::to_string(shown) + " at " + blockName(block, position.seen.width);
}

std::string minesName(std::int32_t mines) {
    return mines == 1 ? "1 mine" : std::to_string(mines) + " mines";
}

// Flagged blocks count too, as in ProofFinder, so the count spoken matches the one the proof
// rested on.
std::int32_t coveredAround(std::int32_t block, const SolverPosition& seen) {
    const std::int32_t x = block % seen.width;
    const std::int32_t y = block / seen.width;
    std::int32_t covered = 0;
    for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
        for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
            // Without the column test an index would wrap into another row: at width 5, nx = 5 in
            // row 1 gives 10, the first block of row 2.
            const bool inside = nx >= 0 && nx < seen.width && ny >= 0 && ny < seen.height;
            if (inside && (nx != x || ny != y) &&
                seen.shown[static_cast<std::size_t>(ny * seen.width + nx)] < 0) {
                ++covered;
            }
        }
    }
    return covered;
}

// Why `subject` ("column 4, row 5", or "it" after the block has been named) is safe or a
// mine, in the words of the hint's reasoning; a clause to end a sentence with.
std::string proof(const Hint& hint, const HintPosition& position, const std::string& subject,
                  bool mine) {
    const std::string verdict = subject + (mine ? " is a mine" : " is safe");
    switch (hint.reason) {
        case HintReason::OneNumber: {
            // Needs a non-empty list. FindHint gives one number for this reason, but a default
            // Hint also says OneNumber with none, so only proven kinds may come here.
            const std::int32_t number = hint.numbers.front();
            if (!mine) {
                return numberName(number, position) + " has no mine around it, so " + verdict;
            }
            // The mine was proven because the number equals its covered neighbours, so this count
            // is also the number shown.
            const std::int32_t covered = coveredAround(number, position.seen);
            if (covered == 1) {
                return numberName(number, position) + " touches only one covered block, so " +
                       verdict;
            }
            return numberName(number, position) + " touches only " + std::to_string(covered) +
                   " covered blocks, all of them mines, so " + verdict;
        }
        // Relies on two entries; FindHint lists the lower block index first.
        case HintReason::TwoNumbers:
            return numberName(hint.numbers[0], position) + " and " +
                   numberName(hint.numbers[1], position) + " together prove that " + verdict;
        case HintReason::SeveralNumbers:
            return "the numbers around this part of the field together prove that " + verdict;
        case HintReason::MineCount:
            break;
    }
    return "only the mines left decide it: with " + minesName(position.seen.mines) +
           " on the field, " + verdict;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

// A whole percentage that never reads as certain: "<1" and ">99" where rounding would.
std::string uncertainPercent(double chance) {
    // 0.004 rounds to 0 and reads "<1", 0.994 reads "99", and 0.996 rounds to 100 and reads ">99".
    const double percent = std::round(chance * 100.0);
    if (percent < 1.0) {
        return "<1";
    }
    if (percent > 99.0) {
        return ">99";
    }
    return std::to_string(static_cast<int>(percent));
}

// "an 8 %", "an 11 %", "an 18 %", "an 80 %" ... are said with a vowel first.
bool readsWithVowel(const std::string& percent) {
    // The prefix test covers 8 and 80 to 89. "<1" and ">99" fail it, which suits "a less than" and
    // "a more than".
    return percent.starts_with('8') || percent == "11" || percent == "18";
}

}  // namespace

std::string HintSentence(const Hint& hint, const HintPosition& position) {
    const std::int32_t width = position.seen.width;
    switch (hint.kind) {
        case HintKind::WrongFlag:
            // Worded apart from proof, whose mine-count clause has its own colon and would put two
            // in one sentence.
            if (hint.reason == HintReason::MineCount) {
                return "The flag at " + blockName(hint.block, width) +
                       " is wrong: only the mines left decide it, and with " +
                       minesName(position.seen.mines) + " on the field it is safe.";
            }
            return "The flag at " + blockName(hint.block, width) +
                   " is wrong: " + proof(hint, position, "it", false) + ".";
        case HintKind::Safe:
        case HintKind::Mine:
            return capitalised(proof(hint, position, blockName(hint.block, width),
                                     hint.kind == HintKind::Mine)) +
                   ".";
        case HintKind::Guess: {
            const std::string percent = uncertainPercent(hint.chance);
            const std::string chance = percent == "<1"    ? "less than 1 %"
                                       : percent == ">99" ? "more than 99 %"
                                                          : percent + " %";
            return "Nothing can be proven: the best guess is " + blockName(hint.block, width) +
                   ", with " + (readsWithVowel(percent) ? "an " : "a ") + chance +
                   " chance of a mine.";
        }
        case HintKind::Nothing:
            return "Nothing is left to open or flag.";
        case HintKind::Contradiction:
            break;
    }
    return "No layout of mines fits these numbers, so nothing can be proven.";
}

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
            // Returns before the suffix is added, so an opened block gets an empty label, not a
            // lone " %".
            return {};
    }
    return withPercent ? label + " %" : label;
}

}  // namespace veltrane
