/*
 * Verifies a sent game by replaying its moves on its own board with the rules engine. CheckRecord
 * runs the cheap checks of level, board and move text first, then hands the parsed board and moves
 * to play, which counts clicks and stops at the first unacceptable move. The index of the first
 * opening travels from that play to the later checks: it decides how the code's seconds are
 * compared and where the click-rate check starts. Every failure leaves through refuse, so the
 * order of the checks decides which problem a record with several is given.
 */
#include "engine/record/RecordCheck.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/record/Bbbv.h"
#include "engine/record/GameRecord.h"
#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "engine/rules/GameClock.h"
#include "engine/rules/GameView.h"
#include "engine/rules/Levels.h"
#include "engine/rules/RandomSource.h"

namespace veltrane {

namespace {

// A score code writes every game of this many seconds or more as this number.
constexpr std::int32_t LongestCodeSeconds = 999;

// The figures keep their defaults here. Assigning this result over a play's result therefore also
// wipes the counts gathered so far, including lost.
RecordCheckResult refuse(RecordProblem problem, std::string reason) {
    RecordCheckResult result;
    result.problem = problem;
    result.reason = std::move(reason);
    return result;
}

// "Move 3", or "move 3" within a sentence.
std::string moveName(std::size_t index, bool capital = true) {
    // Indexes count from 0 and the text from 1: index 2 reads "Move 3".
    return (capital ? "Move " : "move ") + std::to_string(index + 1);
}

std::string sizeText(std::int32_t width, std::int32_t height, std::int32_t mines) {
    return std::to_string(width) + " x " + std::to_string(height) + " with " +
           std::to_string(mines) + " mines";
}

// The moves are not read yet: one more than the spaces between them, none in an empty text.
std::size_t movesInText(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // Two spaces mean three moves. Stray spaces raise the count too, but the parser does not
    // accept such a text anyway. Counting this way needs no memory for the moves, so the size
    // limit can be applied before any are stored.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

// The move whose time is earlier than the one before it, when the text is otherwise of the
// usual shape: each token's time follows its last '@'.
std::optional<std::size_t> timeGoingBack(std::string_view text) {
    // Walks the tokens without judging their letters or positions. In "o3,4@0 f5,5@1300 n1,2@810"
    // the third time, 810, is below 1300, so the result is index 2, which moveName turns into
    // "move 3". Equal times are not going back.
    std::int64_t previous = 0;
    std::size_t index = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view token = text.substr(0, space);
        const std::size_t at = token.rfind('@');
        if (at != std::string_view::npos) {
            std::int64_t ms = 0;
            // The length counts the '@' as well, so at most 17 digits are read and the sum below
            // cannot overflow 64 bits. An empty or longer number is treated as no time at all.
            bool digits = at + 1 < token.size() && token.size() - at <= 18;
            for (std::size_t i = at + 1; digits && i < token.size(); ++i) {
                digits = token[i] >= '0' && token[i] <= '9';
                ms = ms * 10 + (token[i] - '0');
            }
            // A token without a readable time leaves `previous` alone, so the next readable time
            // is compared with the last one that was read.
            if (digits) {
                if (ms < previous) {
                    return index;
                }
                previous = ms;
            }
        }
        if (space == std::string_view::npos) {
            break;
        }
        // Drops the token together with its space. The index rises for unreadable tokens too,
        // which keeps it equal to the move's place in the text.
        text.remove_prefix(space + 1);
        ++index;
    }
    return std::nullopt;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of its year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so 399 is taken off first for negative years to round down.
    // That keeps yearOfEra within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, the formula gives the days before each month: April is (153 * 1 + 2)
    // / 5 = 31, May is (153 * 2 + 2) / 5 = 61.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146097 days, and 719468 moves day 0 to 1970-01-01. That date itself has era 4
    // and dayOfEra 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The month is checked first because daysFromCivil does not check its input. The month's length is
// the distance between two firsts of the month, so leap years need no table: for April it is 30,
// and day 31 fails.
bool validDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    // The day after the last of the month is the first of the next.
    const std::int64_t nextYear = month == 12 ? year + 1 : year;
    const std::int64_t nextMonth = month == 12 ? 1 : month + 1;
    return day <= daysFromCivil(nextYear, nextMonth, 1) - daysFromCivil(year, month, 1);
}

// The UTC day of YYYY-MM-DDTHH:MM:SS, optionally with a fraction of the second, ending in Z.
std::optional<std::int64_t> utcDay(std::string_view text) {
    // Reads a fixed-width number at a fixed place. Running past the end of the text gives nullopt,
    // so a short text needs no length check beforehand.
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<std::int64_t> {
        std::int64_t value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto is = [&](std::size_t at, char c) { return at < text.size() && text[at] == c; };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    const auto hour = number(11, 2);
    const auto minute = number(14, 2);
    const auto second = number(17, 2);
    // The numbers are tested before they are dereferenced further along the same condition. A
    // second of 60 is refused, so a leap second does not pass.
    if (!year || !month || !day || !hour || !minute || !second || !is(4, '-') || !is(7, '-') ||
        !is(10, 'T') || !is(13, ':') || !is(16, ':') || *hour > 23 || *minute > 59 ||
        *second > 59 || !validDate(*year, *month, *day)) {
        return std::nullopt;
    }
    // 19 is the length of the form up to the seconds. With ".5Z" after it, `end` moves to 20 past
    // the point and to 21 past the digit, where the Z must be the last of 22 characters. A point
    // without a digit is refused.
    std::size_t end = 19;
    if (is(end, '.')) {
        ++end;
        const std::size_t fraction = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        if (end == fraction) {
            return std::nullopt;
        }
    }
    // The length test makes the Z the final character, so nothing may follow it.
    if (end + 1 != text.size() || !is(end, 'Z')) {
        return std::nullopt;
    }
    return daysFromCivil(*year, *month, *day);
}

// The replay takes its times from the moves and not from a running clock, so the game is given one
// that stands at 0.
class StillClock final : public PlayClock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override { return 0; }
};

// The two fields on the first opening are kept apart from the result, so they survive when a
// refusal replaces it. CheckRecord relies on this to decide on a second play after a failed one.
struct Play {
    RecordCheckResult result;  // the problem of the play, or its figures
    // Index into the moves. It is also 0 when no opening came, so 0 alone does not tell that the
    // first move opened a block.
    std::size_t firstOpening = 0;
    bool markedAtFirstOpening = false;  // a flag or question mark stood when it came
};

// Shared by the counts in play and the limits in inhumanInput, so both mean the same by a click.
// The position test drops a release off the field, which play still accepts as a move.
bool isClick(const MineLayout& board, const Move& move) {
    if (move.chordPart || !board.contains(move.x, move.y)) {
        return false;
    }
    return move.kind == MoveKind::Open || move.kind == MoveKind::OpenNothing ||
           move.kind == MoveKind::CycleMark || move.kind == MoveKind::OpenAround;
}

// Looks at the used area only; MaxX and MaxY are the last indexes, so both bounds are inclusive.
bool anyMark(const Playfield& field) {
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.State[x][y] == bsFlagged || field.State[x][y] == bsQuestion) {
                return true;
            }
        }
    }
    return false;
}

// Plays the moves on the board, checking each before it is applied. With
// `redealtAtFirstOpening` the field is covered again just before the first opening, as a
// first-click re-deal does.
Play play(const MineLayout& board, const std::vector<TimedMove>& moves, bool redealtAtFirstOpening,
          bool lossAccepted) {
    SilentView view;
    MersenneRandom random(0);  // never drawn from: a first opening on a mine is refused first
    StillClock clock;
    Game game(view, random, clock);
    game.InitGameOnBoard(board);
    const Playfield& field = game.field();

    Play p;
    VerifiedFigures& figures = p.result.figures;
    // Starts true and is cleared by the first mark cycle that leaves a flag; nothing sets it back,
    // even if the flag is removed later.
    figures.noFlags = true;
    bool opened = false;
    bool won = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i].move;
        const bool onField = field.inField(move.x, move.y);
        if (move.kind == MoveKind::NewGame) {
            p.result = refuse(RecordProblem::IllegalMove, moveName(i) + " starts a new game.");
            return p;
        }
        // Only a release may lie off the field, and only with -1, which is how MovesText writes
        // any position outside the grid.
        const bool offFieldRelease =
            move.kind == MoveKind::OpenNothing && (move.x == -1 || move.y == -1);
        if (!onField && !offFieldRelease) {
            p.result = refuse(RecordProblem::IllegalMove, moveName(i) + " is off the field.");
            return p;
        }
        if (field.GameOver) {
            p.result = refuse(RecordProblem::IllegalMove,
                              moveName(i) + " comes after the end of the game.");
            return p;
        }
        // Read before the move is applied, since applying it changes the block's state. An attempt
        // on a flagged block does not count as the first opening. The onField test comes before
        // State is indexed.
        const bool opens =
            !opened && move.kind == MoveKind::Open && onField &&
            (field.State[move.x][move.y] == bsCovered || field.State[move.x][move.y] == bsQuestion);
        if (opens) {
            if (board.isMine(move.x, move.y)) {
                p.result = refuse(RecordProblem::FirstOpening,
                                  "The first opening, " + moveName(i, false) + " at (" +
                                      std::to_string(move.x) + ", " + std::to_string(move.y) +
                                      "), is on a mine.");
                return p;
            }
            p.firstOpening = i;
            // Taken before the board is set up again below, which would remove the marks it looks
            // for.
            p.markedAtFirstOpening = anyMark(field);
            if (redealtAtFirstOpening && field.FirstClick) {
                game.InitGameOnBoard(board);
            }
            opened = true;
        }
        // Counted whether or not the rules then do anything with the move, so a click on an
        // already open block still adds to the figures.
        if (isClick(board, move)) {
            switch (move.kind) {
                case MoveKind::CycleMark:
                    ++figures.rightClicks;
                    break;
                case MoveKind::OpenAround:
                    ++figures.chordClicks;
                    break;
                default:
                    ++figures.leftClicks;
                    break;
            }
        }
        const MoveResult result = game.apply(move);
        // The position can be used as an index here, because a mark cycle off the field was
        // refused above. The other button's part of a chord is checked as well, though it is not
        // counted as a click.
        if (move.kind == MoveKind::CycleMark && field.State[move.x][move.y] == bsFlagged) {
            figures.noFlags = false;
        }
        if (result.lost) {
            if (i + 1 < moves.size()) {
                continue;  // the next move is refused as coming after the end
            }
            if (lossAccepted) {
                figures.lost = true;
                break;
            }
            p.result = refuse(RecordProblem::NotWon,
                              "The game was lost at its last move, " + moveName(i, false) + ".");
            return p;
        }
        won = won || result.won;
    }
    // A move after the end is refused in the loop, so a win seen here came at the last move. An
    // empty list also ends here, which makes moves.back() below valid.
    if (!won && !figures.lost) {
        p.result =
            refuse(RecordProblem::NotWon, moves.empty() ? "The record holds no moves."
                                                        : "The game is not won at its last move.");
        return p;
    }
    figures.durationMs = moves.back().ms;
    figures.seconds = ClockSeconds(figures.durationMs);
    figures.bbbv = Bbbv(board);
    return p;
}

// The first click, from the first opening on, that breaks a limit of human input.
std::optional<RecordCheckResult> inhumanInput(const MineLayout& board,
                                              const std::vector<TimedMove>& moves,
                                              std::size_t firstOpening,
                                              const RecordLimits& limits) {
    std::vector<std::size_t> clicks;
    for (std::size_t i = firstOpening; i < moves.size(); ++i) {
        if (isClick(board, moves[i].move)) {
            clicks.push_back(i);
        }
    }
    // A negative limit is raised to 0 before the conversion to an unsigned type, where it would
    // become huge and switch the check off.
    const auto limit = static_cast<std::size_t>(std::max(limits.maxClicksPerSecond, 0));
    // Slides over the clicks in groups of limit + 1. With a limit of 20, clicks 0 and 20 are
    // compared first: 999 ms apart means 21 clicks within a second and is refused, 1000 ms passes.
    // With fewer than 21 clicks the loop does not run. The times never decrease, so the outer two
    // clicks of a group give its whole span.
    for (std::size_t last = limit; last < clicks.size(); ++last) {
        const std::size_t first = last - limit;  // limit + 1 clicks, first to last
        if (moves[clicks[last]].ms - moves[clicks[first]].ms < 1000) {
            return refuse(RecordProblem::TooFast, "More than " + std::to_string(limit) +
                                                      " clicks fall within one second, from " +
                                                      moveName(clicks[first], false) + " to " +
                                                      moveName(clicks[last], false) + ".");
        }
    }
    for (std::size_t k = 1; k < clicks.size(); ++k) {
        // The gap itself is allowed: with 10 ms, clicks 10 ms apart pass and 9 ms apart do not.
        if (moves[clicks[k]].ms - moves[clicks[k - 1]].ms < limits.minClickGapMs) {
            return refuse(RecordProblem::TooClose,
                          "Two clicks, " + moveName(clicks[k - 1], false) + " and " +
                              moveName(clicks[k], false) + ", are less than " +
                              std::to_string(limits.minClickGapMs) + " ms apart.");
        }
    }
    return std::nullopt;
}

}  // namespace

RecordCheckResult CheckRecord(const SentRecord& record, const RecordLimits& limits) {
    // The index found here is used again below, for the level's size and for comparison with the
    // code's level.
    int level = NoLevel;
    for (int i = 0; i < static_cast<int>(FixedLevels.size()); ++i) {
        const LevelSize& size = FixedLevels[static_cast<std::size_t>(i)];
        if (HistoryLevelName(size.MaxX, size.MaxY, size.MineCount) == record.level) {
            level = i;
        }
    }
    if (level == NoLevel) {
        return refuse(RecordProblem::Level,
                      "The level is not one of beginner, intermediate and expert.");
    }
    const LevelSize& size = FixedLevels[static_cast<std::size_t>(level)];
    // MaxX and MaxY are last indexes, so a level with MaxX 8 is 9 wide.
    if (record.width != size.MaxX + 1 || record.height != size.MaxY + 1 ||
        record.mines != size.MineCount) {
        return refuse(RecordProblem::Level,
                      "The size and mine count are not the level's: " + std::string(record.level) +
                          " is " + sizeText(size.MaxX + 1, size.MaxY + 1, size.MineCount) + ".");
    }

    const std::optional<MineLayout> board = ParseBoardText(record.board);
    if (!board) {
        return refuse(RecordProblem::Board, "The board cannot be read.");
    }
    if (board->width != record.width || board->height != record.height ||
        board->mineCount() != record.mines) {
        return refuse(RecordProblem::Board,
                      "The board is not " + sizeText(record.width, record.height, record.mines) +
                          " as stated.");
    }

    // Exactly maxMoves moves still pass.
    if (movesInText(record.moves) > limits.maxMoves) {
        return refuse(RecordProblem::TooManyMoves,
                      "The record holds more than " + std::to_string(limits.maxMoves) + " moves.");
    }
    std::string error;
    const std::optional<std::vector<TimedMove>> moves =
        ParseMovesText(record.moves, &error, TextLanguage::English);
    if (!moves) {
        // Looked for only after the parser has failed, to give a plainer reason. If the text has
        // another fault as well, the time is the one reported.
        if (const std::optional<std::size_t> back = timeGoingBack(record.moves)) {
            return refuse(RecordProblem::Moves,
                          "The time of " + moveName(*back, false) +
                              " is earlier than the time of the move before it.");
        }
        return refuse(RecordProblem::Moves, "The moves cannot be read: " + error + ".");
    }

    Play played = play(*board, *moves, false, record.lossAccepted);
    // A loss that may come only from marks the re-deal took away is played again too: the
    // game as it happened may have been won.
    const bool playProblem = played.result.problem == RecordProblem::IllegalMove ||
                             played.result.problem == RecordProblem::NotWon ||
                             played.result.figures.lost;
    // A first opening on a mine is not played again: the second play uses the same board and would
    // meet the same mine.
    if (playProblem && played.markedAtFirstOpening) {
        Play redealt = play(*board, *moves, true, record.lossAccepted);
        // The second play replaces the first only if it improves on it: any verified play replaces
        // a refused one, but an accepted loss gives way only to a win. Otherwise the first play
        // stands, and its refusal is the one returned.
        if (redealt.result.verified() &&
            (!played.result.verified() || !redealt.result.figures.lost)) {
            played = std::move(redealt);
        }
    }
    if (!played.result.verified()) {
        return played.result;
    }
    const VerifiedFigures& figures = played.result.figures;

    // A move on the field before the first opening (a flag placed first) starts the clock,
    // but every such move carries time 0: the clock then ran for a span the record cannot
    // show, so the code may hold more seconds than the moves, never fewer. More is never an
    // advantage on a board ranked by time.
    const bool clockStartedEarlier = played.firstOpening > 0;
    // If the moves give 42 s, a code of 42 agrees, and one of 45 agrees only when moves came
    // before the first opening. If they give 1200 s, a code of 999 agrees through the last case.
    const bool secondsAgree =
        record.codeSeconds == figures.seconds ||
        (clockStartedEarlier && record.codeSeconds > figures.seconds) ||
        (record.codeSeconds == LongestCodeSeconds && figures.seconds >= LongestCodeSeconds);
    if (record.withCode && !secondsAgree) {
        return refuse(RecordProblem::Seconds,
                      "The code's time, " + std::to_string(record.codeSeconds) +
                          " s, is not the game's, " + std::to_string(figures.seconds) + " s.");
    }
    if (record.withCode && record.codeLevel != level) {
        return refuse(RecordProblem::CodeLevel, "The code's level is not the record's level, " +
                                                    std::string(record.level) + ".");
    }
    // Checked without a score code too, unlike the code's own date below.
    const std::optional<std::int64_t> startDay = utcDay(record.startedUtc);
    if (!startDay) {
        return refuse(RecordProblem::Date,
                      "The start time is not a UTC time of the form YYYY-MM-DDTHH:MM:SSZ.");
    }
    const bool codeDateValid = validDate(record.codeYear, record.codeMonth, record.codeDay);
    // The 0 is a filler for an invalid date; the condition below tests codeDateValid first, so it
    // is never compared.
    const std::int64_t codeDay =
        codeDateValid ? daysFromCivil(record.codeYear, record.codeMonth, record.codeDay) : 0;
    // Day numbers are compared instead of calendar fields, so the last day of a year and the first
    // of the next count as one day apart.
    if (record.withCode && (!codeDateValid || codeDay < *startDay - 1 || codeDay > *startDay + 1)) {
        return refuse(RecordProblem::Date, "The code's date is more than a day from the start.");
    }

    // Uses the first opening of whichever play was kept. Moves before it all carry time 0, so
    // counting them would make several quick marks look like clicks at one instant.
    if (std::optional<RecordCheckResult> inhuman =
            inhumanInput(*board, *moves, played.firstOpening, limits)) {
        return *std::move(inhuman);
    }
    return played.result;
}

}  // namespace veltrane
