/*
 * Turns the numbers a player sees into proven verdicts and, when asked, mine chances, by feeding
 * them to one Deduction that runs until it proves nothing more and is then read out block by
 * block.
 */
#include "engine/solver/NoGuessSolver.h"

#include "engine/solver/Deduction.h"

namespace veltrane {

SolverAnswer AnalysePosition(const SolverPosition& position, const SolverOptions& options) {
    Deduction deduction(position.width, position.height, position.mines);
    for (std::int32_t b = 0; b < deduction.blocks(); ++b) {
        const std::int8_t shown = position.shown[static_cast<std::size_t>(b)];
        if (shown >= 0) {
            deduction.reveal(b, shown);
        }
    }
    // The local rules are cheap and settle most positions; the exact reasoning runs only when
    // they stall, and whatever it proves may set the local rules going again.
    for (;;) {
        deduction.applyLocalRules();
        // A contradiction ends the loop before the exact reasoning starts; otherwise its result
        // decides, true sending control back to the local rules.
        if (deduction.contradictory() ||
            !deduction.applyExactReasoning(options.searchBudget, nullptr)) {
            break;
        }
    }
    SolverAnswer answer;
    // Comes after the loop, so the chances build on everything already proven.
    if (options.probabilities && !deduction.contradictory()) {
        deduction.applyExactReasoning(options.searchBudget, &answer.mineProbability);
    }
    answer.verdict.resize(position.shown.size());
    for (std::int32_t b = 0; b < deduction.blocks(); ++b) {
        BlockVerdict& verdict = answer.verdict[static_cast<std::size_t>(b)];
        if (deduction.isOpen(b)) {
            verdict = BlockVerdict::Open;
        } else if (deduction.mark(b) == Deduction::ProvenSafe) {
            verdict = BlockVerdict::Safe;
        } else if (deduction.mark(b) == Deduction::ProvenMine) {
            verdict = BlockVerdict::Mine;
        } else {
            verdict = BlockVerdict::Unknown;
        }
    }
    answer.complete = deduction.complete();
    answer.contradictory = deduction.contradictory();
    // Chances mean nothing when no layout fits, so the list goes back empty while the verdicts
    // stay.
    if (answer.contradictory) {
        answer.mineProbability.clear();
    }
    return answer;
}

}  // namespace veltrane
