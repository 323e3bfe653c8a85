/*
 * Replays a recorded game and judges its moves by what the player could have proven just before
 * making them. For each move the loop in run saves the block states, picks a verdict, steps the
 * replay and saves the states again; comparing the two shows whether the click had an effect and
 * whether a block opened. The solver sees only opened numbers and the mine count, and its answer
 * is shared between moves until another block opens. AnalyseRecord starts from stored texts, and
 * KeepAnalysis writes totals back to a record.
 */
#include "engine/analysis/GameAnalysis.h"

#include <algorithm>
#include <optional>

#include "engine/record/MoveReplay.h"
#include "engine/solver/NoGuessSolver.h"

namespace veltrane {

namespace {

// Chances are sums of products of layout counts: equal ones may differ in the last bits.
constexpr double ChanceTolerance = 1e-9;

class Analyser {
public:
    Analyser(const MineLayout& board, const std::vector<TimedMove>& moves, bool redealt)
        : replay_(board, moves, redealt), width_(board.width), height_(board.height) {}

    // Steps the replay to its end, so it can run once per Analyser. A click is counted as
    // effective only when the next click arrives or the moves end, since chord parts that follow
    // may still change the field on its behalf. Three clicks of which the second changes nothing
    // give 3 clicks and 2 effective ones.
    GameAnalysis run() {
        GameAnalysis result;
        result.moves.resize(replay_.moveCount());
        result.noFlags = !replay_.playerPlacedFlag();
        const std::optional<std::size_t> firstOpening = replay_.firstOpeningMove();
        bool groupEffective = false;
        bool inGroup = false;
        for (std::size_t i = 0; i < replay_.moveCount(); ++i) {
            const Move& move = replay_.moves()[i].move;
            const Playfield& field = replay_.field();
            const bool click = isClick(field, move);
            if (click) {
                result.effectiveClicks += groupEffective ? 1 : 0;
                ++result.clicks;
                groupEffective = false;
                inGroup = true;
            }
            // Must come before judge, because answerFor takes the size of the position from
            // before_, and before stepForward, which changes the field.
            snapshot(field, before_);
            MoveAnalysis& judged = result.moves[i];
            // The first opening gets its own verdict without asking the solver, so it is not
            // counted as a guess. Later moves made after the end of the game keep the default
            // verdict.
            if (firstOpening && i == *firstOpening) {
                judged.verdict = MoveVerdict::FirstOpening;
            } else if (!field.GameOver) {
                judged = judge(field, move);
            }
            count(judged.verdict, result);

            replay_.stepForward();
            snapshot(replay_.field(), after_);
            const bool changed = before_ != after_;
            if (changed && inGroup) {
                groupEffective = true;  // a chord's other part belongs to the chord's click
            }
            // A flag or question mark leaves the answer valid, since answerFor looks only at which
            // blocks are open and what they show; a newly opened block brings new knowledge.
            if (openedAny()) {
                answer_.reset();
            }
        }
        result.effectiveClicks += groupEffective ? 1 : 0;
        return result;
    }

private:
    // As the recorder counts them: one per click on the field, a chord's other part none.
    static bool isClick(const Playfield& field, const Move& move) {
        if (move.chordPart || !field.inField(move.x, move.y)) {
            return false;
        }
        return move.kind == MoveKind::Open || move.kind == MoveKind::OpenNothing ||
               move.kind == MoveKind::CycleMark || move.kind == MoveKind::OpenAround;
    }

    static void count(MoveVerdict verdict, GameAnalysis& result) {
        switch (verdict) {
            case MoveVerdict::Guess:
                ++result.guesses;
                break;
            case MoveVerdict::AvoidableGuess:
                ++result.avoidableGuesses;
                break;
            case MoveVerdict::Mistake:
                ++result.mistakes;
                break;
            default:
                break;
        }
    }

    [[nodiscard]] std::int32_t blockOf(std::int32_t x, std::int32_t y) const {
        return y * width_ + x;
    }

    // Writes the states row by row, in blockOf's order: in a field 9 wide, (2, 3) goes to 3 * 9 +
    // 2 = 29. The Playfield's own arrays are indexed x first.
    void snapshot(const Playfield& field, std::vector<std::int32_t>& states) const {
        states.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (std::int32_t y = 0; y < height_; ++y) {
            for (std::int32_t x = 0; x < width_; ++x) {
                states[static_cast<std::size_t>(blockOf(x, y))] = field.State[x][y];
            }
        }
    }

    [[nodiscard]] bool openedAny() const {
        for (std::size_t i = 0; i < after_.size(); ++i) {
            if (after_[i] == bsOpen && before_[i] != bsOpen) {
                return true;
            }
        }
        return false;
    }

    static bool coveredForOpening(const Playfield& field, std::int32_t x, std::int32_t y) {
        return field.State[x][y] == bsCovered || field.State[x][y] == bsQuestion;
    }

    // The blocks the move opens, as the rules would: an opening of a covered or
    // question-marked block, or around a number whose flags match it.
    [[nodiscard]] std::vector<std::int32_t> openedBy(const Playfield& field,
                                                     const Move& move) const {
        // Lists only the blocks hit directly, not those a 0 would spread to; an empty list means
        // the move opens nothing.
        std::vector<std::int32_t> blocks;
        if (!field.inField(move.x, move.y)) {
            return blocks;
        }
        if (move.kind == MoveKind::Open && coveredForOpening(field, move.x, move.y)) {
            blocks.push_back(blockOf(move.x, move.y));
        } else if (move.kind == MoveKind::OpenAround && field.State[move.x][move.y] == bsOpen) {
            std::int32_t flags = 0;
            std::vector<std::int32_t> around;
            for (std::int32_t y = move.y - 1; y <= move.y + 1; ++y) {
                for (std::int32_t x = move.x - 1; x <= move.x + 1; ++x) {
                    if (!field.inField(x, y) || (x == move.x && y == move.y)) {
                        continue;
                    }
                    flags += field.State[x][y] == bsFlagged ? 1 : 0;
                    if (coveredForOpening(field, x, y)) {
                        around.push_back(blockOf(x, y));
                    }
                }
            }
            // An open 2 with two flags and three covered neighbours yields those three; with one
            // flag it yields none. Requiring a flag keeps an open 0 from matching zero flags.
            // Whether the flags stand on mines is not asked, so a wrong flag can put a mine in the
            // list.
            if (flags >= 1 && flags == field.Content[move.x][move.y]) {
                blocks = std::move(around);
            }
        }
        return blocks;
    }

    // Builds the position from the open numbers alone. Flags and question marks are passed as
    // covered, so a wrong flag does not mislead the solver. The returned reference is good until
    // answer_ is reset.
    const SolverAnswer& answerFor(const Playfield& field) {
        if (!answer_) {
            SolverPosition seen;
            seen.width = width_;
            seen.height = height_;
            seen.mines = field.MineCount;
            seen.shown.assign(before_.size(), SolverPosition::Covered);
            for (std::int32_t y = 0; y < height_; ++y) {
                for (std::int32_t x = 0; x < width_; ++x) {
                    const std::int32_t content = field.Content[x][y];
                    if (field.State[x][y] == bsOpen && content >= 0 && content <= 8) {
                        seen.shown[static_cast<std::size_t>(blockOf(x, y))] =
                            static_cast<std::int8_t>(content);
                    }
                }
            }
            answer_ = AnalysePosition(seen);
        }
        return *answer_;
    }

    // The lowest chance of a mine among the covered blocks not proven mines (0 when one is
    // proven safe).
    static double lowestChance(const SolverAnswer& answer) {
        // Stays 1.0 when no block is Safe or Unknown. With unknown blocks at 0.5 and 0.2 beside a
        // proven mine, the result is 0.2.
        double lowest = 1.0;
        for (std::size_t b = 0; b < answer.verdict.size(); ++b) {
            if (answer.verdict[b] == BlockVerdict::Safe ||
                answer.verdict[b] == BlockVerdict::Unknown) {
                lowest = std::min(lowest, answer.mineProbability[b]);
            }
        }
        return lowest;
    }

    MoveAnalysis judge(const Playfield& field, const Move& move) {
        MoveAnalysis judged;
        const std::vector<std::int32_t> opened = openedBy(field, move);
        const bool flags = move.kind == MoveKind::CycleMark && field.inField(move.x, move.y) &&
                           field.State[move.x][move.y] == bsCovered;
        if (opened.empty() && !flags) {
            return judged;
        }
        const SolverAnswer& answer = answerFor(field);
        const auto verdictOf = [&](std::int32_t block) {
            return answer.verdict[static_cast<std::size_t>(block)];
        };
        const auto chanceOf = [&](std::int32_t block) {
            return answer.mineProbability[static_cast<std::size_t>(block)];
        };
        if (flags) {
            const std::int32_t block = blockOf(move.x, move.y);
            // Flagging is judged the other way round from opening: a proven mine is right, a
            // proven safe block is wrong.
            switch (verdictOf(block)) {
                case BlockVerdict::Safe:
                    judged.verdict = MoveVerdict::Mistake;
                    break;
                case BlockVerdict::Mine:
                    judged.verdict = MoveVerdict::Certain;
                    break;
                default:
                    judged.verdict = MoveVerdict::UnprovenFlag;
                    judged.chance = chanceOf(block);
                    break;
            }
            return judged;
        }
        bool mine = false;
        bool allSafe = true;
        for (const std::int32_t block : opened) {
            const BlockVerdict verdict = verdictOf(block);
            mine = mine || verdict == BlockVerdict::Mine;
            if (verdict != BlockVerdict::Safe) {
                allSafe = false;
                // For several blocks the chance is that of the riskiest one, not the combined
                // chance: 0.25 and 0.5 give 0.5.
                judged.chance = std::max(judged.chance, chanceOf(block));
            }
        }
        if (mine) {
            judged.verdict = MoveVerdict::Mistake;
            judged.chance = 1.0;
        } else if (allSafe) {
            judged.verdict = MoveVerdict::Certain;
        } else {
            const bool safeExisted = std::find(answer.verdict.begin(), answer.verdict.end(),
                                               BlockVerdict::Safe) != answer.verdict.end();
            // A guess is avoidable when a proven safe block existed anywhere on the field, even
            // far from the move.
            judged.verdict = safeExisted ? MoveVerdict::AvoidableGuess : MoveVerdict::Guess;
            // Holds when no covered block offered less risk: 0.2 against a lowest of 0.2 passes,
            // 0.3 fails. The tolerance keeps rounding from separating equal chances.
            judged.lowest = judged.chance <= lowestChance(answer) + ChanceTolerance;
        }
        return judged;
    }

    MoveReplay replay_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<std::int32_t> before_;
    std::vector<std::int32_t> after_;
    std::optional<SolverAnswer> answer_;  // for the field as it is; dropped when a block opens
};

}  // namespace

GameAnalysis AnalyseGame(const MineLayout& board, const std::vector<TimedMove>& moves,
                         bool redealtAtFirstOpening) {
    return Analyser(board, moves, redealtAtFirstOpening).run();
}

// Gives nothing when either text fails to parse, so a result means both the board and the moves
// were read.
std::optional<GameAnalysis> AnalyseRecord(const GameRecord& record, bool redealtAtFirstOpening) {
    const std::optional<MineLayout> board = ParseBoardText(record.board);
    const std::optional<std::vector<TimedMove>> moves = ParseMovesText(record.moves);
    if (!board || !moves) {
        return std::nullopt;
    }
    return AnalyseGame(*board, *moves, redealtAtFirstOpening);
}

// Overwrites five values in the record; the click total and the verdicts of single moves stay only
// in the analysis.
void KeepAnalysis(GameRecord& record, const GameAnalysis& analysis) {
    record.guesses = analysis.guesses;
    record.avoidableGuesses = analysis.avoidableGuesses;
    record.mistakes = analysis.mistakes;
    record.effectiveClicks = analysis.effectiveClicks;
    record.noFlags = analysis.noFlags;
}

}  // namespace veltrane
