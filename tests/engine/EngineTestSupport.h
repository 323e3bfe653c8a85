#pragma once

// A fake screen and scripted randomness for driving the engine in plain unit tests, and a
// text picture of the board so that expectations read like the board itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameTestAccess.h"
#include "engine/rules/Game.h"

namespace veltrane::test {

struct ViewCall {
    enum Kind {
        DrawBlock,
        FieldRedraw,
        FieldResize,
        ShowMineCounter,
        ShowClock,
    };
    Kind kind;
    std::int32_t x = 0;
    std::int32_t y = 0;
    BlockImage image{ImageSet::State, 0};
    std::int32_t value = 0;  // the number shown
    friend bool operator==(const ViewCall&, const ViewCall&) = default;
};

inline ViewCall drawCall(std::int32_t x, std::int32_t y, ImageSet set, std::int32_t index) {
    return {ViewCall::DrawBlock, x, y, {set, index}, 0};
}
inline ViewCall call(ViewCall::Kind kind, std::int32_t value = 0) {
    return {kind, 0, 0, {ImageSet::State, 0}, value};
}

inline void PrintTo(const ViewCall& c, std::ostream* os) {
    static const char* const names[] = {"drawBlock", "redrawField", "resizeField", "mineCounter",
                                        "clock"};
    *os << names[c.kind];
    if (c.kind == ViewCall::DrawBlock) {
        *os << "(" << c.x << "," << c.y << ","
            << (c.image.set == ImageSet::State ? "State" : "Content") << "[" << c.image.index
            << "])";
    } else {
        *os << "(" << c.value << ")";
    }
}

class FakeView final : public GameView {
public:
    std::vector<ViewCall> calls;

    void drawBlock(std::int32_t x, std::int32_t y, BlockImage image) override {
        calls.push_back({ViewCall::DrawBlock, x, y, image, 0});
    }
    void redrawField() override { calls.push_back(call(ViewCall::FieldRedraw)); }
    void resizeField() override { calls.push_back(call(ViewCall::FieldResize)); }
    void showMineCounter(std::int32_t value) override {
        calls.push_back(call(ViewCall::ShowMineCounter, value));
    }
    void showClock(std::int32_t seconds) override {
        calls.push_back(call(ViewCall::ShowClock, seconds));
    }

    // The pause, kept apart from `calls`.
    std::vector<bool> pausedShown;
    void showPaused(bool paused) override { pausedShown.push_back(paused); }

    [[nodiscard]] int count(ViewCall::Kind kind) const {
        int n = 0;
        for (const ViewCall& c : calls) {
            n += c.kind == kind ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] std::vector<std::pair<std::int32_t, std::int32_t>> drawnBlocks() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> blocks;
        for (const ViewCall& c : calls) {
            if (c.kind == ViewCall::DrawBlock) {
                blocks.emplace_back(c.x, c.y);
            }
        }
        return blocks;
    }
};

// Hands out the given numbers in order; running dry is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<std::int32_t> values)
        : values_(values.begin(), values.end()) {}
    void push(std::int32_t value) { values_.push_back(value); }
    // Once the script has run dry, draw from a seeded generator instead of failing.
    void fallBackTo(std::uint32_t seed) { fallback_.emplace(seed); }
    [[nodiscard]] bool exhausted() const { return values_.empty(); }
    std::int32_t uniform(std::int32_t n) override {
        if (values_.empty() && fallback_) {
            return fallback_->uniform(n);
        }
        if (values_.empty()) {
            ADD_FAILURE() << "the scripted random source ran dry";
            return 0;
        }
        const std::int32_t value = values_.front();
        values_.pop_front();
        EXPECT_TRUE(value >= 0 && value < n) << value << " drawn from 0.." << n - 1;
        return value;
    }

private:
    std::deque<std::int32_t> values_;
    std::optional<MersenneRandom> fallback_;
};

// A clock that stands still until a test moves it.
class ManualClock final : public PlayClock {
public:
    std::int64_t now = 0;
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }
};

// Keeps every move the game reports.
class MoveRecorder final : public MoveObserver {
public:
    std::vector<MoveReport> reports;
    void moveApplied(const MoveReport& report) override { reports.push_back(report); }
    void clear() { reports.clear(); }

    // Plays the recorded moves on `game`, in their order.
    void replayOn(Game& game) const {
        for (const MoveReport& report : reports) {
            game.apply(report.move);
        }
    }
};

inline void PrintTo(const MoveReport& r, std::ostream* os) {
    static const char* const kinds[] = {"Open",    "OpenNothing", "CycleMark",    "OpenAround",
                                        "NewGame", "Release",     "ButtonRelease"};
    *os << kinds[static_cast<int>(r.move.kind)] << "(" << r.move.x << "," << r.move.y
        << (r.move.questionMarks ? ",?" : "") << ") at " << r.elapsedMs << " ms"
        << (r.changed ? ", changed" : ", no change");
}

// A Game wired to a fake view, a scripted random source, a clock the test sets and a
// recorder of the moves it reports.
struct Table {
    FakeView view;
    ScriptedRandom random;
    ManualClock clock;
    MoveRecorder moves;
    Game game{view, random, clock};
    Playfield& field = GameTestAccess::field(game);

    Table() { game.setMoveObserver(&moves); }

    // Deals a field of the given last indices with mines exactly at the given blocks, through
    // the real deal, and forgets the calls made so far.
    void deal(std::int32_t maxX, std::int32_t maxY,
              const std::vector<std::pair<std::int32_t, std::int32_t>>& mines,
              std::pair<std::int32_t, std::int32_t> excluded = {-1, -1}) {
        field.MaxX = maxX;
        field.MaxY = maxY;
        field.MineCount = static_cast<std::int32_t>(mines.size());
        for (const auto& [x, y] : mines) {
            random.push(x);
            random.push(y);
        }
        game.InitPlayfield(excluded.first, excluded.second);
        field.GameOver = false;
        view.calls.clear();
        moves.clear();
    }
};

// One character per block, one string per row:
//   covered '#', flagged 'F', question '?', wrong flag 'X';
//   opened: '.' for 0, the digit for 1..8, '*' for a mine, '!' for the exploded mine.
inline std::vector<std::string> picture(const Playfield& field) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        std::string row;
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const std::int32_t content = field.Content[x][y];
            switch (field.State[x][y]) {
                case bsOpen:
                    row += content == bcMine       ? '*'
                           : content == bcExploded ? '!'
                           : content == 0          ? '.'
                                                   : static_cast<char>('0' + content);
                    break;
                case bsCovered:
                    row += '#';
                    break;
                case bsFlagged:
                    row += 'F';
                    break;
                case bsQuestion:
                    row += '?';
                    break;
                case bsWrongFlag:
                    row += 'X';
                    break;
                default:
                    row += '~';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Sets states from a picture that uses the covered-side characters of picture(): '#', 'F',
// '?', 'X', and 'o' for an opened block.
inline void setStates(Playfield& field, const std::vector<std::string>& rows) {
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const char c = rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
            field.State[x][y] = c == 'F'   ? bsFlagged
                                : c == '?' ? bsQuestion
                                : c == 'X' ? bsWrongFlag
                                : c == 'o' ? bsOpen
                                           : bsCovered;
        }
    }
}

inline std::int32_t countMines(const Playfield& field) {
    std::int32_t mines = 0;
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            mines += field.Content[x][y] == bcMine ? 1 : 0;
        }
    }
    return mines;
}

}  // namespace veltrane::test
