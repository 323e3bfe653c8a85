#include "engine/record/RecordCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "FakeTranslator.h"
#include "engine/record/GameRecorder.h"

namespace veltrane {
namespace {

// A Beginner board of many numbers and few openings, so that a win takes many clicks.
const char* const Board = ".*....*./....*.../...*..../*.....*./......../..*..*../......../.*....*.";

// A game played for real: a Game with a GameRecorder, each move completed by a release at its
// time on the machine's clock, as the gestures make it.
struct Player : test::Table {
    std::vector<GameRecord> records;
    // The callback captures this Player, and the game is given the recorder's address below, so a
    // Player must stay where it was built: a copy would still report to the original.
    GameRecorder recorder{game, [] { return std::string("2026-12-14T23:30:00Z"); },
                          [this](GameRecord record) { records.push_back(std::move(record)); }};

    Player() { game.setMoveObserver(&recorder); }

    void at(std::int64_t ms, const Move& move) {
        // The clock is set first, so that the release and the move get the same time.
        clock.now = ms;
        game.apply(Move::buttonRelease(move.x, move.y));
        game.apply(move);
    }

    // Opens every safe block still covered, row by row, one click every 150 ms from `ms`.
    void openTheRest(std::int64_t ms) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            for (std::int32_t x = 0; x <= field.MaxX; ++x) {
                // Looks at the field before each click, because an earlier click may have opened
                // several blocks at once. Once the game is won nothing safe is covered, so no move
                // follows the win.
                if (field.Content[x][y] != bcMine && field.State[x][y] != bsOpen) {
                    at(ms, Move::open(x, y));
                    // 150 ms keeps these clicks clear of the limits CheckRecord applies by
                    // default: at least 10 ms apart and no more than 20 within a second.
                    ms += 150;
                }
            }
        }
    }
};

// A won Beginner game with a flag, a chord that opens, the chord's other-button part 3 ms
// after it, a chord on a covered block that the rules ignore, and a release off the field.
GameRecord FlaggedWin() {
    Player p;
    p.game.InitGameOnBoard(*ParseBoardText(Board));
    p.at(1000, Move::open(0, 0));
    p.at(1300, Move::cycleMark(1, 0, false));
    // (0, 0) shows 1 and its mine at (1, 0) is flagged, so the chord opens (0, 1) and (1, 1).
    p.at(1600, Move::openAround(0, 0));
    // Marked as part of the chord. The record must verify although this comes 3 ms after the
    // chord, below the 10 ms that separate clicks must keep.
    p.at(1603, Move::openNothing(0, 0).asChordPart());
    p.at(1900, Move::openAround(7, 7));
    p.at(2100, Move::openNothing(-1, 4));
    p.openTheRest(2400);
    EXPECT_EQ(p.records.size(), 1U);
    // at() throws if no record came, where an index would read past the end.
    return p.records.at(0);
}

// What a client sends for a record, owning its texts.
struct Sent {
    std::string level;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::string board;
    bool questionMarks = false;
    std::string moves;
    std::string startedUtc;
    int codeLevel = 0;
    std::int32_t codeSeconds = 0;
    // The default date is the day of the start time that Player gives its recorder, so an
    // unaltered Sent agrees with itself.
    int codeYear = 2026;
    int codeMonth = 12;
    int codeDay = 14;

    explicit Sent(const GameRecord& r)
        : level(r.level),
          width(r.width),
          height(r.height),
          mines(r.mines),
          board(r.board),
          questionMarks(r.questionMarks),
          moves(r.moves),
          startedUtc(r.startedUtc),
          codeSeconds(r.seconds) {}

    // Built from the fields as they are now, so call it after the changes. Keep the Sent alive
    // while the view is in use; a temporary one lasts until the end of the full expression, long
    // enough for a direct call to CheckRecord.
    [[nodiscard]] SentRecord view() const {
        return {level,      width,     height,      mines,    board,     questionMarks, moves,
                startedUtc, codeLevel, codeSeconds, codeYear, codeMonth, codeDay};
    }

    // The moves as tokens, to tamper with one at a time.
    [[nodiscard]] std::vector<std::string> tokens() const {
        std::vector<std::string> out;
        std::size_t start = 0;
        // With <= an empty text still gives one token, an empty one, and so does a space at the
        // end.
        while (start <= moves.size()) {
            const std::size_t space = moves.find(' ', start);
            // For the last token `space` is npos, and the huge length that results just means up
            // to the end.
            out.push_back(moves.substr(start, space - start));
            if (space == std::string::npos) {
                break;
            }
            start = space + 1;
        }
        return out;
    }
    void setTokens(const std::vector<std::string>& tokens) {
        moves.clear();
        for (const std::string& token : tokens) {
            // The separator goes only between tokens, so setTokens(tokens()) gives back the same
            // text.
            moves += (moves.empty() ? "" : " ") + token;
        }
    }
};

std::string withTime(const std::string& token, std::int64_t ms) {
    // Keeps everything up to and including the '@' and replaces the time after it. The token must
    // have one.
    return token.substr(0, token.find('@') + 1) + std::to_string(ms);
}

std::int64_t timeOf(const std::string& token) {
    return std::stoll(token.substr(token.find('@') + 1));
}

TEST(RecordCheckTest, ARealWinIsVerifiedWithTheRecordersFigures) {
    const GameRecord r = FlaggedWin();
    ASSERT_EQ(r.result, GameResult::Won);
    ASSERT_EQ(r.level, "beginner");

    const RecordCheckResult check = CheckRecord(Sent(r).view());
    ASSERT_TRUE(check.verified()) << check.reason;
    EXPECT_TRUE(check.reason.empty());
    EXPECT_EQ(check.figures.durationMs, r.durationMs);
    EXPECT_EQ(check.figures.seconds, r.seconds);
    EXPECT_EQ(check.figures.bbbv, r.bbbv);
    EXPECT_EQ(check.figures.leftClicks, r.leftClicks);
    EXPECT_EQ(check.figures.rightClicks, r.rightClicks);
    EXPECT_EQ(check.figures.chordClicks, r.chordClicks);
    // The chord at (0, 0) and the ignored one at (7, 7); the part sent 3 ms after the first is not
    // a chord of its own.
    EXPECT_EQ(check.figures.chordClicks, 2);
    EXPECT_FALSE(check.figures.noFlags);

    // The code's date may be a day either side of the start's (time zones), and a code
    // written for 999 s stands for every longer game.
    for (const int day : {13, 15}) {
        Sent sent(r);
        sent.codeDay = day;
        EXPECT_TRUE(CheckRecord(sent.view()).verified()) << day;
    }
}

TEST(RecordCheckTest, AWinWithoutFlagsIsNoFlagsAndLongGamesMatch999) {
    Player p;
    p.game.InitGameOnBoard(*ParseBoardText(Board));
    p.at(0, Move::open(0, 0));
    p.at(5000, Move::cycleMark(1, 0, true));  // flag, then question mark: a flag all the same
    p.at(5200, Move::cycleMark(1, 0, true));
    // The third step takes the mark off again. No flag is left on the field, yet the game is not
    // one without flags.
    p.at(5400, Move::cycleMark(1, 0, true));
    // The opening at 0 and a first click here at 1,000,000 ms put the game past 999 seconds.
    p.openTheRest(1'000'000);
    ASSERT_EQ(p.records.size(), 1U);
    Sent sent(p.records[0]);
    EXPECT_FALSE(CheckRecord(sent.view()).figures.noFlags);
    ASSERT_GE(p.records[0].seconds, 1000);
    sent.codeSeconds = 999;
    EXPECT_TRUE(CheckRecord(sent.view()).verified());

    Player nf;
    nf.game.InitGameOnBoard(*ParseBoardText(Board));
    nf.openTheRest(0);
    const RecordCheckResult check = CheckRecord(Sent(nf.records.at(0)).view());
    ASSERT_TRUE(check.verified()) << check.reason;
    EXPECT_TRUE(check.figures.noFlags);
}

// A flag placed before the first opening starts the clock, a span the moves' times cannot
// show: the code may then hold more seconds than the moves, never fewer.
TEST(RecordCheckTest, AClockStartedByAFlagMayShowMoreSecondsThanTheMoves) {
    Player flagFirst;
    flagFirst.game.InitGameOnBoard(*ParseBoardText(Board));
    flagFirst.at(0, Move::cycleMark(1, 0, false));
    flagFirst.at(0, Move::cycleMark(1, 0, false));  // taken off again
    flagFirst.openTheRest(4000);
    ASSERT_EQ(flagFirst.records.size(), 1U);
    Sent sent(flagFirst.records[0]);  // the clock shows four seconds more than the moves
    const RecordCheckResult honest = CheckRecord(sent.view());
    ASSERT_TRUE(honest.verified()) << honest.reason;
    // The 47 clicks run from 4000 to 4000 + 46 * 150 = 10900 ms. The clock, started by the flag at
    // 0, shows 10 s, while the moves span 6900 ms, so 6 s.
    EXPECT_EQ(honest.figures.seconds + 4, sent.codeSeconds);
    sent.codeSeconds = honest.figures.seconds - 1;
    EXPECT_EQ(CheckRecord(sent.view()).problem, RecordProblem::Seconds);

    Player openFirst;
    openFirst.game.InitGameOnBoard(*ParseBoardText(Board));
    openFirst.openTheRest(4000);
    Sent plain(openFirst.records.at(0));
    // Here the opening itself starts the clock, so the moves show the whole span and extra seconds
    // have no excuse.
    plain.codeSeconds += 3;
    EXPECT_EQ(CheckRecord(plain.view()).problem, RecordProblem::Seconds);
}

// A first opening on a mine re-deals and covers the field again, taking away a flag placed
// before it; the record keeps only the board after the re-deal.
// An attempt at the board of the day may end lost: then a game lost at its last move passes,
// with or without its code, and anything else about it is checked as a win's is.
TEST(RecordCheckTest, ALossPassesOnlyWhereALossIsAcceptedAndOnlyAtTheLastMove) {
    Player p;
    p.game.InitGameOnBoard(*ParseBoardText(Board));
    p.at(1000, Move::open(0, 0));
    p.at(1400, Move::open(2, 0));
    p.at(2650, Move::open(1, 0));  // a mine
    ASSERT_EQ(p.records.size(), 1U);
    const GameRecord r = p.records.at(0);
    ASSERT_EQ(r.result, GameResult::Lost);

    const auto check = [](const Sent& sent, bool lossAccepted, bool withCode) {
        SentRecord record = sent.view();
        record.lossAccepted = lossAccepted;
        record.withCode = withCode;
        return CheckRecord(record);
    };
    const Sent sent(r);
    const RecordCheckResult ranked = check(sent, false, true);
    EXPECT_EQ(ranked.problem, RecordProblem::NotWon);
    EXPECT_EQ(ranked.reason, "The game was lost at its last move, move 3.");

    // The code the game makes for a loss holds the clock's seconds at the end.
    const RecordCheckResult withCode = check(sent, true, true);
    ASSERT_TRUE(withCode.verified()) << withCode.reason;
    EXPECT_TRUE(withCode.figures.lost);
    EXPECT_EQ(withCode.figures.seconds, r.seconds);
    EXPECT_EQ(withCode.figures.leftClicks, 3);
    Sent noCode(r);
    noCode.codeSeconds = 0;
    noCode.codeLevel = 2;
    noCode.codeYear = 1999;
    EXPECT_TRUE(check(noCode, true, false).verified()) << "without a code, none of its checks";
    EXPECT_EQ(check(noCode, true, true).problem, RecordProblem::Seconds)
        << "a code sent is checked";

    const RecordCheckResult win = check(Sent(FlaggedWin()), true, true);
    ASSERT_TRUE(win.verified()) << win.reason;
    EXPECT_FALSE(win.figures.lost);

    struct Forged {
        const char* what;
        std::function<void(std::vector<std::string>&)> tamper;
        RecordProblem problem;
    };
    const std::vector<Forged> forged = {
        {"a move after the loss",
         [](auto& t) { t.push_back(withTime(t[0], timeOf(t.back()) + 50)); },
         RecordProblem::IllegalMove},
        {"the move that lost left out", [](auto& t) { t.pop_back(); }, RecordProblem::NotWon},
        {"a time going back", [](auto& t) { t.back() = withTime(t.back(), 10); },
         RecordProblem::Moves},
    };
    for (const Forged& f : forged) {
        SCOPED_TRACE(f.what);
        Sent tampered(r);
        std::vector<std::string> tokens = tampered.tokens();
        f.tamper(tokens);
        tampered.setTokens(tokens);
        EXPECT_EQ(check(tampered, true, false).problem, f.problem);
    }
}

// A first opening on a mine re-deals and covers the field again, taking away a flag placed
// before it; the record keeps only the board after the re-deal.
TEST(RecordCheckTest, AWinAfterAFirstClickReDealIsVerified) {
    Player p;
    const MineLayout played = *ParseBoardText(Board);
    std::vector<std::pair<std::int32_t, std::int32_t>> mines;
    // Collected row by row, which makes mines[0] the mine at (1, 0). The swap below relies on
    // that.
    for (std::int32_t y = 0; y < played.height; ++y) {
        for (std::int32_t x = 0; x < played.width; ++x) {
            if (played.isMine(x, y)) {
                mines.emplace_back(x, y);
            }
        }
    }
    // First dealt with a mine under (0, 0) instead of (1, 0); the re-deal gives the board.
    std::vector<std::pair<std::int32_t, std::int32_t>> first = mines;
    first[0] = {0, 0};
    p.deal(7, 7, first);
    // Makes the opening below count as the first, so that hitting the mine deals again instead of
    // losing.
    p.field.FirstClick = true;
    for (const auto& [x, y] : mines) {
        // The re-deal draws x and then y for each mine. Queued in this order, the numbers give
        // back exactly the board in `played`.
        p.random.push(x);
        p.random.push(y);
    }
    p.at(1000, Move::cycleMark(2, 0, false));  // a flag on what is safe after the re-deal
    p.at(1000, Move::open(0, 0));
    // The flag must be gone, and the block is safe now, so openTheRest has to open it.
    ASSERT_EQ(p.field.State[2][0], bsCovered);
    p.openTheRest(1300);
    ASSERT_EQ(p.records.size(), 1U);
    ASSERT_EQ(p.records[0].board, Board);

    const RecordCheckResult check = CheckRecord(Sent(p.records[0]).view());
    ASSERT_TRUE(check.verified()) << check.reason;
    EXPECT_EQ(check.figures.leftClicks, p.records[0].leftClicks);
    // The flag counts although the re-deal removed it.
    EXPECT_FALSE(check.figures.noFlags);
}

struct Forgery {
    const char* name;
    // Takes the limits as well, since a case may leave the record alone and tighten a limit
    // instead.
    std::function<void(Sent&, RecordLimits&)> tamper;
    RecordProblem problem;
    std::string reason;
};

TEST(RecordCheckTest, ForgedAndTamperedRecordsAreRefusedWithTheFirstReason) {
    const GameRecord won = FlaggedWin();
    const std::size_t moveCount = Sent(won).tokens().size();
    // Six moves before openTheRest and 44 clicks in it: of 54 safe blocks, 3 are open by then and
    // 7 more open by themselves around blocks that touch no mine. The wording expected below
    // contains numbers that follow from this 50.
    ASSERT_EQ(moveCount, 50U);
    ASSERT_GT(won.leftClicks, 20) << "enough clicks to break the default rate";
    const std::string last = std::to_string(moveCount);

    const std::vector<Forgery> forgeries = {
        {"unknown level", [](Sent& s, RecordLimits&) { s.level = "custom"; }, RecordProblem::Level,
         "The level is not one of beginner, intermediate and expert."},
        {"size not the level's",
         [](Sent& s, RecordLimits&) {
             s.level = "expert";
             // The code is changed along with the record, so that the two agree and only the size
             // is wrong.
             s.codeLevel = 2;
         },
         RecordProblem::Level,
         "The size and mine count are not the level's: expert is 30 x 16 with 99 mines."},
        {"board unreadable", [](Sent& s, RecordLimits&) { s.board[3] = 'x'; }, RecordProblem::Board,
         "The board cannot be read."},
        {"board with a mine less", [](Sent& s, RecordLimits&) { s.board[s.board.find('*')] = '.'; },
         RecordProblem::Board, "The board is not 8 x 8 with 10 mines as stated."},
        {"board with a mine moved",
         [](Sent& s, RecordLimits&) {
             // With (6, 7) free, the opening at (3, 7) spreads along row 7 as far as (6, 7). That
             // wins the game at move 49, so the click on (7, 7) comes too late.
             s.board.replace(s.board.size() - 2, 2, ".*");  // (6, 7) to (7, 7)
         },
         RecordProblem::IllegalMove, "Move " + last + " comes after the end of the game."},
        {"too many moves", [&](Sent&, RecordLimits& limits) { limits.maxMoves = moveCount - 1; },
         RecordProblem::TooManyMoves, "The record holds more than 49 moves."},
        {"malformed moves", [](Sent& s, RecordLimits&) { s.moves += " x1,1@99999"; },
         RecordProblem::Moves,
         "The moves cannot be read: an unknown kind of move at character " +
             std::to_string(won.moves.size() + 2) + "."},
        {"a time going backwards",
         [](Sent& s, RecordLimits&) {
             std::vector<std::string> t = s.tokens();
             // Index 10 is move 11, as the reasons count moves from 1.
             t[10] = withTime(t[10], timeOf(t[9]) - 1);
             s.setTokens(t);
         },
         RecordProblem::Moves,
         "The time of move 11 is earlier than the time of the move before it."},
        {"first opening on a mine", [](Sent& s, RecordLimits&) { s.moves.replace(0, 4, "o1,0"); },
         RecordProblem::FirstOpening, "The first opening, move 1 at (1, 0), is on a mine."},
        {"a new game among the moves",
         [](Sent& s, RecordLimits&) { s.moves = "g7,7,10@0 " + s.moves; },
         RecordProblem::IllegalMove, "Move 1 starts a new game."},
        {"a move off the field",
         [](Sent& s, RecordLimits&) {
             std::vector<std::string> t = s.tokens();
             // Column 8 is the first one off an 8-wide field. Taking the time of the move before
             // keeps the times in order, so that the place is what gets refused.
             t.insert(t.begin() + 2, "o8,0@" + std::to_string(timeOf(t[1])));
             s.setTokens(t);
         },
         RecordProblem::IllegalMove, "Move 3 is off the field."},
        {"a move removed", [](Sent& s, RecordLimits&) { s.moves.erase(s.moves.rfind(' ')); },
         RecordProblem::NotWon, "The game is not won at its last move."},
        {"a move added after the win",
         [&](Sent& s, RecordLimits&) {
             s.moves += " f1,1@" + std::to_string(won.durationMs + 500);
         },
         RecordProblem::IllegalMove,
         "Move " + std::to_string(moveCount + 1) + " comes after the end of the game."},
        {"the last move on a mine",
         [](Sent& s, RecordLimits&) {
             std::vector<std::string> t = s.tokens();
             // (6, 0) holds a mine.
             t.back() = "o6,0@" + std::to_string(timeOf(t.back()));
             s.setTokens(t);
         },
         RecordProblem::NotWon, "The game was lost at its last move, move " + last + "."},
        {"no moves", [](Sent& s, RecordLimits&) { s.moves.clear(); }, RecordProblem::NotWon,
         "The record holds no moves."},
        {"wrong seconds", [](Sent& s, RecordLimits&) { s.codeSeconds -= 1; },
         RecordProblem::Seconds,
         "The code's time, " + std::to_string(won.seconds - 1) + " s, is not the game's, " +
             std::to_string(won.seconds) + " s."},
        {"level not the code's", [](Sent& s, RecordLimits&) { s.codeLevel = 2; },
         RecordProblem::CodeLevel, "The code's level is not the record's level, beginner."},
        {"start time unreadable",
         [](Sent& s, RecordLimits&) { s.startedUtc = "2026-12-14 23:30:00"; }, RecordProblem::Date,
         "The start time is not a UTC time of the form YYYY-MM-DDTHH:MM:SSZ."},
        {"date too far", [](Sent& s, RecordLimits&) { s.codeDay = 16; }, RecordProblem::Date,
         "The code's date is more than a day from the start."},
        {"date across a year too far",
         [](Sent& s, RecordLimits&) {
             // Two days apart across the end of a year. The fraction of a second is accepted,
             // since the reason is the distance and not the form.
             s.startedUtc = "2026-12-31T23:59:59.500Z";
             s.codeYear = 2027;
             s.codeMonth = 1;
             s.codeDay = 2;
         },
         RecordProblem::Date, "The code's date is more than a day from the start."},
        {"clicks too fast",
         [](Sent& s, RecordLimits&) {
             // Every move 40 ms after the one before: 25 clicks a second, none too close.
             std::vector<std::string> t = s.tokens();
             for (std::size_t i = 0; i < t.size(); ++i) {
                 // Move 23 falls at 22 * 40 = 880 ms. The expected range ends there rather than at
                 // move 21 because two of the moves up to it do not count as clicks.
                 t[i] = withTime(t[i], static_cast<std::int64_t>(i) * 40);
             }
             s.setTokens(t);
             // The last move is now at 49 * 40 = 1960 ms, so the code must say 1 s or the seconds
             // would be refused first.
             s.codeSeconds = 1;
         },
         RecordProblem::TooFast,
         "More than 20 clicks fall within one second, from move 1 to move 23."},
        {"two clicks too close",
         [](Sent& s, RecordLimits&) {
             std::vector<std::string> t = s.tokens();
             // Moves 20 and 21 are now 9 ms apart. Bringing the later one forward leaves the order
             // of the times intact.
             t[20] = withTime(t[20], timeOf(t[19]) + 9);
             s.setTokens(t);
         },
         RecordProblem::TooClose, "Two clicks, move 20 and move 21, are less than 10 ms apart."},
    };

    for (const Forgery& forgery : forgeries) {
        SCOPED_TRACE(forgery.name);
        // Each case starts from a new copy of the honest record and from default limits, so no
        // change carries over to the next.
        Sent sent(won);
        RecordLimits limits;
        forgery.tamper(sent, limits);
        const RecordCheckResult check = CheckRecord(sent.view(), limits);
        EXPECT_EQ(check.problem, forgery.problem);
        EXPECT_EQ(check.reason, forgery.reason);
    }
}

// The hall of fame answers other programs: the check's reasons stay English, the moves' reason
// within them too, whatever language the process has installed.
TEST(RecordCheckTest, TheReasonsStayEnglishWhateverLanguageIsInstalled) {
    const FakeTranslator everything([](const std::string&, const std::string&,
                                       int) -> std::optional<std::string> { return "?"; });
    const GameRecord won = FlaggedWin();
    Sent sent(won);
    sent.moves += " x1,1@99999";
    EXPECT_EQ(CheckRecord(sent.view()).reason,
              "The moves cannot be read: an unknown kind of move at character " +
                  std::to_string(won.moves.size() + 2) + ".");
}

}  // namespace
}  // namespace veltrane
