/*
 * Tests the RawVF text of a game from three sides. One small game is compared with a stored file
 * byte for byte, header lines are looked for one by one, and stored games make a round trip:
 * WriteRawvf() writes them, RawvfReader plays the events back on a field of its own, and that
 * field must give the history's figures and result. The reader takes only the size, the marks
 * setting, the board and the events from the text, so the figures in the header cannot vouch for
 * themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/StoredGames.h"
#include "engine/record/Bbbv.h"
#include "replay/RawvfWriter.h"

namespace veltrane {
namespace {

// Binary mode keeps line ends as they are, so they count in the comparison. A file that cannot be
// opened gives an empty text and shows up as a mismatch.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A flag placed before the first opening, which comes after a slow press; a move off the
// field; the last safe block opened.
//   . . *
//   . . .
TEST(RawvfWriterTest, WritesATinyGameExactlyAsExpected) {
    RawvfGame game;
    game.programVersion = "0.1.0";
    game.player = "Ann";
    game.level = "custom";
    game.mode = "classic";
    game.result = "won";
    game.startedUtc = "2026-12-14T10:00:00.000Z";
    game.durationMs = 900;
    // The blank blocks (0,0) and (0,1) make one opening together with their edge in column 1, and
    // (2,1) needs a click of its own: 2.
    game.bbbv = 2;
    game.bbbvDone = 2;
    game.board = ParseBoardText("..*/...").value();
    // Move times count from the first opening: its release at 800 in the gestures below is 0 here,
    // and the last release at 1700 is 1700 - 800 = 900. The flag set before the opening also
    // stands at 0.
    game.moves = ParseMovesText("f2,0@0 o0,1@0 o2,1@900").value();
    game.gestures = ParseGestureText(
                        "G1 B16x16 R2,0@0 r2,0@0 L0,1@700 l0,1@800 v-1,1@900 "
                        "v2,1@1500 L2,1@1600 l2,1@1700")
                        .value();
    EXPECT_EQ(WriteRawvf(game), fileText(VELTRANE_TEST_DATA "/tiny-game.rawvf"));
}

TEST(RawvfWriterTest, ALineBreakInAHeaderTextNeverStartsALine) {
    RawvfGame game;
    game.player = "Ann\nStatus: won\r\nBob";
    game.startedUtc = "2026-12-14\n";
    game.board = ParseBoardText("*.").value();
    game.moves = ParseMovesText("o1,0@0").value();
    game.gestures = ParseGestureText("G1 B12x12 L1,0@0 l1,0@0").value();
    const std::string text = WriteRawvf(game);
    // Each break character becomes one space, so the pair before Bob leaves two. Left in, the
    // break would give the name a Status line of its own.
    EXPECT_NE(text.find("\nPlayer: Ann Status: won  Bob\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTimestamp: 2026-12-14 \n"), std::string::npos) << text;
}

TEST(RawvfWriterTest, StylesAndStatusFollowTheGame) {
    RawvfGame game;
    game.result = "abandoned";
    game.mode = "no-guess";
    game.level = "beginner";
    game.questionMarks = true;
    game.board = ParseBoardText("*.").value();
    game.moves = ParseMovesText("o1,0@0").value();
    game.gestures = ParseGestureText("G1 B12x12 L1,0@0 l1,0@0").value();
    const std::string text = WriteRawvf(game);
    // The line breaks at both ends tie each match to a whole line, so an empty Status cannot be
    // mistaken for the start of a filled one.
    for (const char* line : {"\nStatus: \n", "\nMode: NoGuess\n", "\nStyle: NF\n",
                             "\nLevel: Beginner\n", "\nMarks: On\n", "\nBBBVS: 0.000\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

TEST(RawvfWriterTest, TheModeLineSaysHowTheGameWasPlayed) {
    RawvfGame game;
    game.board = ParseBoardText("*.").value();
    game.moves = ParseMovesText("o1,0@0").value();
    game.gestures = ParseGestureText("G1 B12x12 L1,0@0 l1,0@0").value();
    // A replayed game has no mode name of its own in the file and is written as Classic.
    for (const auto& [mode, line] :
         {std::pair{"classic", "\nMode: Classic\n"}, std::pair{"no-guess", "\nMode: NoGuess\n"},
          std::pair{"assisted", "\nMode: Assisted\n"},
          std::pair{"replayed", "\nMode: Classic\n"}}) {
        game.mode = mode;
        EXPECT_NE(WriteRawvf(game).find(line), std::string::npos) << mode;
    }
}

// A reader of our own for the files: the board and the events alone, played back with the
// rules of the mouse, to a final field.
struct RawvfReading {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool marks = false;
    std::vector<std::string> board;
    bool lost = false;
    Playfield field;
};

class RawvfReader {
public:
    explicit RawvfReader(const std::string& text) {
        std::stringstream lines(text);
        std::string line;
        double lastTime = 0;
        enum { Header, Board, Events } part = Header;
        while (std::getline(lines, line)) {
            if (line == "Board:") {
                part = Board;
            } else if (line == "Events:") {
                // The field can be built only at this point: it needs the size from the header and
                // the complete board rows.
                part = Events;
                setUpField();
            } else if (part == Header) {
                header(line);
            } else if (part == Board) {
                r_.board.push_back(line);
            } else if (line != "0.000 start") {
                std::stringstream parts(line);
                double time = 0;
                std::string kind;
                std::int32_t column = 0;
                std::int32_t row = 0;
                // Columns and rows count from one in the file: "0.000 lc 1 2 (8 24)" becomes block
                // (0,1). The pixels in brackets are left unread.
                parts >> time >> kind >> column >> row;
                EXPECT_GE(time, lastTime) << line;
                lastTime = time;
                event(kind, column - 1, row - 1);
            }
        }
    }
    [[nodiscard]] const RawvfReading& reading() const { return r_; }
    [[nodiscard]] bool won() const { return over() && !r_.lost; }

private:
    void header(const std::string& line) {
        const std::size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        const std::string key = line.substr(0, colon);
        const std::string value = line.substr(colon + 2);
        if (key == "Width") {
            r_.width = std::stoi(value);
        } else if (key == "Height") {
            r_.height = std::stoi(value);
        } else if (key == "Marks") {
            r_.marks = value == "On";
        }
    }

    void setUpField() {
        Playfield& f = r_.field;
        f.MaxX = r_.width - 1;
        f.MaxY = r_.height - 1;
        f.MineCount = 0;
        for (std::int32_t y = 0; y < r_.height; ++y) {
            for (std::int32_t x = 0; x < r_.width; ++x) {
                f.State[x][y] = bsCovered;
                f.Content[x][y] =
                    r_.board.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) == '*'
                        ? bcMine
                        : 0;
                f.MineCount += f.Content[x][y] == bcMine ? 1 : 0;
            }
        }
        // A second pass, because a number is right only when all the mines around it have been
        // laid.
        for (std::int32_t y = 0; y < r_.height; ++y) {
            for (std::int32_t x = 0; x < r_.width; ++x) {
                if (f.Content[x][y] != bcMine) {
                    forSquare(x, y, [&](std::int32_t nx, std::int32_t ny) {
                        f.Content[x][y] += f.Content[nx][ny] == bcMine ? 1 : 0;
                    });
                }
            }
        }
    }

    template <typename Visit>
    void forSquare(std::int32_t x, std::int32_t y, Visit visit) {
        for (std::int32_t i = -1; i <= 1; ++i) {
            for (std::int32_t j = -1; j <= 1; ++j) {
                if ((i != 0 || j != 0) && r_.field.inField(x + i, y + j)) {
                    visit(x + i, y + j);
                }
            }
        }
    }

    void open(std::int32_t x, std::int32_t y) {
        Playfield& f = r_.field;
        if (f.State[x][y] == bsFlagged) {
            return;
        }
        if (f.Content[x][y] == bcMine) {
            f.State[x][y] = bsOpen;
            r_.lost = true;
            return;
        }
        // The opening spreads over a stack instead of by recursion. A neighbour is marked open
        // before it is pushed, so none is pushed twice; flagged and question-marked neighbours
        // stay as they are.
        std::vector<std::pair<std::int32_t, std::int32_t>> stack{{x, y}};
        while (!stack.empty()) {
            const auto [cx, cy] = stack.back();
            stack.pop_back();
            f.State[cx][cy] = bsOpen;
            if (f.Content[cx][cy] == 0) {
                forSquare(cx, cy, [&](std::int32_t nx, std::int32_t ny) {
                    if (f.State[nx][ny] == bsCovered) {
                        f.State[nx][ny] = bsOpen;
                        stack.emplace_back(nx, ny);
                    }
                });
            }
        }
    }

    void chord(std::int32_t x, std::int32_t y) {
        Playfield& f = r_.field;
        std::int32_t flags = 0;
        forSquare(x, y, [&](std::int32_t nx, std::int32_t ny) {
            flags += f.State[nx][ny] == bsFlagged ? 1 : 0;
        });
        // Acts only on an open number whose flags match it; the test for zero flags keeps a blank
        // block from passing with 0 == 0.
        if (f.State[x][y] != bsOpen || f.Content[x][y] != flags || flags == 0) {
            return;
        }
        forSquare(x, y, [&](std::int32_t nx, std::int32_t ny) {
            // An earlier opening in this loop may already have spread to this block. Flags are
            // left to open(), which ignores them, so a wrongly placed flag leads to an opened mine
            // and a loss.
            if (f.State[nx][ny] != bsOpen) {
                open(nx, ny);
            }
        });
    }

    [[nodiscard]] bool over() const {
        if (r_.lost) {
            return true;
        }
        const Playfield& f = r_.field;
        for (std::int32_t y = 0; y < r_.height; ++y) {
            for (std::int32_t x = 0; x < r_.width; ++x) {
                // Mines play no part here: the game is won by opening, with or without flags.
                if (f.Content[x][y] != bcMine && f.State[x][y] != bsOpen) {
                    return false;
                }
            }
        }
        return true;
    }

    void event(const std::string& kind, std::int32_t x, std::int32_t y) {
        Playfield& f = r_.field;
        const bool on = f.inField(x, y);
        // Whatever follows the deciding move, such as the release of a second button, must not
        // change the final field.
        if (over()) {
            return;
        }
        if (kind == "lc" && on) {
            left_ = true;
            area_ = area_ || right_;
        } else if (kind == "rc" && on) {
            right_ = true;
            std::int32_t& state = f.State[x][y];
            // With marks the order is covered, flag, question, covered; without them it is
            // covered, flag, covered. An open block stays as it is.
            state = state == bsCovered    ? bsFlagged
                    : state == bsFlagged  ? (r_.marks ? bsQuestion : bsCovered)
                    : state == bsQuestion ? bsCovered
                                          : state;
            area_ = area_ || left_;
        } else if (kind == "mc" && on) {
            area_ = true;
        } else if (kind == "lr" || kind == "rr" || kind == "mr") {
            if (area_ && on) {
                chord(x, y);
                // Forgetting both buttons here keeps the later release of the other one from
                // opening a covered block.
                left_ = right_ = area_ = false;
            } else if (kind == "lr" && on &&
                       ((left_ && !area_ && f.State[x][y] == bsCovered) ||
                        f.State[x][y] == bsQuestion)) {
                open(x, y);
            }
            // Cleared even when the release is off the field, so a press dragged out and let go
            // opens nothing and does not linger.
            if (kind == "lr") {
                left_ = area_ = false;
            } else if (kind == "rr") {
                right_ = false;
            } else {
                area_ = false;
            }
        }
    }

    RawvfReading r_;
    // Buttons pressed on the field and not yet let go; area_ is set by the middle button or by
    // left and right together, and turns a release on the field into a chord.
    bool left_ = false;
    bool right_ = false;
    bool area_ = false;
};

class RawvfRoundTripTest : public ::testing::TestWithParam<test::StoredGame> {};

// The file alone gives the history's 3BV, solved 3BV and result, for games stored before.
TEST_P(RawvfRoundTripTest, GivesTheFiguresOfTheHistory) {
    const test::StoredGame& stored = GetParam();
    RawvfGame game;
    game.level = "custom";
    game.mode = "classic";
    game.result = stored.result;
    game.durationMs = 1000;
    game.board = ParseBoardText(stored.board).value();
    game.bbbv = Bbbv(game.board);
    game.bbbvDone = stored.bbbvDone;
    // Sets the header's Marks to On, so the reader's right button passes through the question
    // mark.
    game.questionMarks = true;
    game.moves = ParseMovesText(stored.moves).value();
    game.gestures = ParseGestureText(stored.gestures).value();
    const std::string text = WriteRawvf(game);

    const RawvfReader reader(text);
    const RawvfReading& read = reader.reading();
    EXPECT_EQ(Bbbv(LayoutOfField(read.field)), game.bbbv) << text;
    EXPECT_EQ(BbbvDone(read.field), game.bbbvDone) << text;
    // An abandoned game must be neither: not lost here and not won below.
    EXPECT_EQ(read.lost, game.result == "lost") << text;
    EXPECT_EQ(reader.won(), game.result == "won") << text;
}

INSTANTIATE_TEST_SUITE_P(Games, RawvfRoundTripTest, ::testing::ValuesIn(test::StoredGames()),
                         [](const auto& gameInfo) { return gameInfo.param.name; });

}  // namespace
}  // namespace veltrane
