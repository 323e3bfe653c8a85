// Random mouse play on random boards, checking after every event what must always hold.
// CI runs a fixed seed and a bounded count; a longer run (one line):
//   VELTRANE_GESTURE_SEQUENCES=20000 VELTRANE_GESTURE_SEED=7
//   build/default/tests/input/input_tests --gtest_filter='RandomGestureTest.*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "GestureFixture.h"
#include "engine/rules/Levels.h"

namespace veltrane {
namespace {

using test::ViewCall;

constexpr std::int32_t Outside = 77;  // marks cells outside the used area

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

class RandomPlay {
public:
    explicit RandomPlay(std::uint32_t seed) : seed_(seed), events_(seed) {
        t_.random.fallBackTo(seed);
    }

    void playSequence(int events) {
        newGame();
        for (int i = 0; i < events && !::testing::Test::HasFatalFailure(); ++i) {
            step();
        }
        if (!::testing::Test::HasFatalFailure()) {
            checkReplay();
        }
    }

private:
    std::int32_t below(std::int32_t n) { return std::uniform_int_distribution(0, n - 1)(events_); }

    // A fixed level or a custom size, with a mine count the custom-size rule would take.
    void newGame() {
        Playfield& f = t_.field;
        const std::int32_t kind = below(5);
        LevelSize size{};
        if (kind < 3) {
            size = FixedLevels[static_cast<std::size_t>(kind)];
        } else {
            size.MaxX = 7 + below(kind == 4 ? 41 : 8);
            size.MaxY = 7 + below(kind == 4 ? 41 : 8);
            size.MineCount = 5 + below(size.MaxX * size.MaxY / 2 - 4);
        }
        t_.clientHeight =
            below(4) == 0 ? ClientHeightFor(size.MaxY, t_.layout.BlockHeight) + 40 : 0;
        t_.queMarks = below(2) == 0;
        for (std::int32_t x = 0; x < GridSize; ++x) {
            for (std::int32_t y = 0; y < GridSize; ++y) {
                f.Content[x][y] = Outside;
                f.State[x][y] = Outside;
            }
        }
        t_.game.apply(Move::newGame(size));
        t_.gestures.dropPressedLook();  // as the window has it at every new game
        t_.view.calls.clear();
        counter_ = f.MineCount;
    }

    // The moves the game reported, applied to a fresh game whose deals draw the same numbers,
    // end on the same field, each move reported again as it was the first time.
    void checkReplay() {
        test::Table replay;
        replay.random.fallBackTo(seed_);
        t_.moves.replayOn(replay.game);
        const Playfield& played = t_.field;
        const Playfield& replayed = replay.field;
        ASSERT_EQ(replayed.MaxX, played.MaxX);
        ASSERT_EQ(replayed.MaxY, played.MaxY);
        ASSERT_EQ(replayed.MineCount, played.MineCount);
        EXPECT_EQ(replayed.GameOver, played.GameOver);
        EXPECT_EQ(replayed.FirstClick, played.FirstClick);
        EXPECT_EQ(test::picture(replayed), test::picture(played))
            << t_.moves.reports.size() << " moves reported";
        EXPECT_EQ(replay.moves.reports, t_.moves.reports);
    }

    void step() {
        Playfield& f = t_.field;
        if (below(200) == 0) {
            newGame();
            return;
        }
        const Playfield before = f;
        const std::int32_t width = ClientWidthFor(f.MaxX, t_.layout.BlockWidth);
        const std::int32_t height = ClientHeightFor(f.MaxY, t_.layout.BlockHeight);
        std::int32_t X = below(width + 80) - 40;
        std::int32_t Y = below(height + 80) - 40;
        if (below(3) != 0) {  // mostly on blocks, where the action is
            std::tie(X, Y) = t_.pixelOf(below(f.MaxX + 1), below(f.MaxY + 1));
        }
        const std::int32_t pick = below(6);  // left most often, middle least
        const MouseButton button = pick < 3   ? MouseButton::Left
                                   : pick < 5 ? MouseButton::Right
                                              : MouseButton::Middle;
        std::string event;
        switch (below(3)) {
            case 0:
                t_.gestures.press(button, X, Y);
                event = "down";
                break;
            case 1:
                t_.gestures.move(X, Y);
                event = "move";
                break;
            default:
                t_.gestures.release(button, X, Y);
                event = "up";
                break;
        }
        check(before, event + " at " + std::to_string(X) + "," + std::to_string(Y));
    }

    void check(const Playfield& before, const std::string& event) {
        const Playfield& f = t_.field;
        for (const ViewCall& call : t_.view.calls) {
            if (call.kind == ViewCall::ShowMineCounter) {
                counter_ = call.value;
            }
        }
        t_.view.calls.clear();

        std::int32_t flags = 0;
        std::int32_t opened = 0;
        bool exploded = false;
        for (std::int32_t x = 0; x <= f.MaxX; ++x) {
            for (std::int32_t y = 0; y <= f.MaxY; ++y) {
                const std::int32_t state = f.State[x][y];
                const std::int32_t content = f.Content[x][y];
                ASSERT_TRUE(state >= bsOpen && state <= (f.GameOver ? bsWrongFlag : bsQuestion))
                    << "state " << state << " after " << event;
                ASSERT_TRUE(content >= 0 && content <= bcExploded) << "after " << event;
                if (before.State[x][y] == bsOpen) {
                    ASSERT_EQ(state, bsOpen) << "an opened block closed after " << event;
                }
                flags += state == bsFlagged ? 1 : 0;
                opened += state == bsOpen ? 1 : 0;
                exploded = exploded || content == bcExploded;
            }
        }
        const bool won = opened + f.MineCount == f.blockCount();
        ASSERT_EQ(f.GameOver, exploded || won) << "after " << event;
        // A lost field's counter keeps the count from before the reveal; every other one
        // counts the flags standing, a won field's added flags included.
        if (!exploded) {
            ASSERT_EQ(counter_, f.MineCount - flags) << "after " << event;
        }
        // Until the first left release of a game, no opening can hit a mine.
        ASSERT_FALSE(exploded && !before.GameOver && before.FirstClick)
            << "the first opening of a game exploded, after " << event;

        for (std::int32_t i = 0; i < GridSize; ++i) {
            for (const auto& [x, y] : {std::pair{f.MaxX + 1, i}, std::pair{i, f.MaxY + 1}}) {
                if (x < GridSize && y < GridSize) {
                    ASSERT_EQ(f.Content[x][y], Outside) << "written outside after " << event;
                    ASSERT_EQ(f.State[x][y], Outside) << "written outside after " << event;
                }
            }
        }
    }

    std::uint32_t seed_;
    std::mt19937 events_;
    test::GestureTable t_;
    std::int32_t counter_ = 0;
};

TEST(RandomGestureTest, EveryEventKeepsTheBoardConsistent) {
    const long sequences = environmentNumber("VELTRANE_GESTURE_SEQUENCES", 150);
    const auto seed = static_cast<std::uint32_t>(environmentNumber("VELTRANE_GESTURE_SEED", 2026));
    for (long sequence = 0; sequence < sequences && !HasFatalFailure(); ++sequence) {
        SCOPED_TRACE("sequence " + std::to_string(sequence) + " of seed " + std::to_string(seed));
        RandomPlay(seed + static_cast<std::uint32_t>(sequence)).playSequence(400);
    }
}

}  // namespace
}  // namespace veltrane
