#pragma once

// Games won and lost for real with the engine, as the game's history records them, for what
// the service is sent.

#include <QJsonObject>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/record/GameRecord.h"
#include "engine/record/GameRecorder.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "engine/rules/RandomSource.h"
#include "scores/ScoreCode.h"

namespace veltrane::halloffame::test {

// A Beginner board of many numbers and few openings, so that a win takes many clicks.
inline constexpr const char* BaseBoard =
    ".*....*./....*.../...*..../*.....*./......../..*..*../......../.*....*.";

// The base board turned and mirrored: variants 0 to 7 are eight different boards.
inline std::string BoardVariant(int variant) {
    const MineLayout base = *ParseBoardText(BaseBoard);
    MineLayout turned = MineLayout::empty(base.width, base.height);
    for (std::int32_t y = 0; y < base.height; ++y) {
        for (std::int32_t x = 0; x < base.width; ++x) {
            std::int32_t tx = (variant & 1) != 0 ? base.width - 1 - x : x;
            std::int32_t ty = (variant & 2) != 0 ? base.height - 1 - y : y;
            if ((variant & 4) != 0) {
                std::swap(tx, ty);
            }
            turned.mines[static_cast<std::size_t>(ty * base.width + tx)] =
                base.isMine(x, y) ? 1 : 0;
        }
    }
    return BoardText(turned);
}

class QuietView final : public GameView {
public:
    void drawBlock(std::int32_t, std::int32_t, BlockImage) override {}
    void redrawField() override {}
    void resizeField() override {}
    void showMineCounter(std::int32_t) override {}
    void showClock(std::int32_t) override {}
};

class SetClock final : public PlayClock {
public:
    std::int64_t now = 0;
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }
};

// Wins the board by opening every safe block still covered, row by row, one click every
// `gapMs`; with `flag`, a flag goes on a mine after the first opening.
inline GameRecord PlayWin(const std::string& board, std::int64_t gapMs = 150, bool flag = false,
                          const std::string& startedUtc = "2026-12-14T23:30:00Z") {
    QuietView view;
    MersenneRandom random(1);
    SetClock clock;
    Game game(view, random, clock);
    std::optional<GameRecord> record;
    GameRecorder recorder(
        game, [startedUtc] { return startedUtc; },
        [&record](GameRecord ended) { record = std::move(ended); });
    game.setMoveObserver(&recorder);
    game.InitGameOnBoard(*ParseBoardText(board));
    const Playfield& field = game.field();
    std::int64_t ms = 1000;
    const auto at = [&](const Move& move) {
        clock.now = ms;
        game.apply(Move::buttonRelease(move.x, move.y));
        game.apply(move);
        ms += gapMs;
    };
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.Content[x][y] == bcMine || field.State[x][y] == bsOpen) {
                continue;
            }
            at(Move::open(x, y));
            for (std::int32_t i = 0; flag && i < field.blockCount(); ++i) {
                const std::int32_t mx = i % (field.MaxX + 1);
                const std::int32_t my = i / (field.MaxX + 1);
                if (field.Content[mx][my] == bcMine) {
                    at(Move::cycleMark(mx, my, false));
                    flag = false;
                }
            }
        }
    }
    if (!record || record->result != GameResult::Won) {
        throw std::logic_error("the game was not won");
    }
    return *record;
}

// Loses the board: opens `safeOpenings` safe blocks still covered, row by row, one click
// every `gapMs`, then the first mine.
inline GameRecord PlayLoss(const std::string& board, int safeOpenings = 3, std::int64_t gapMs = 150,
                           const std::string& startedUtc = "2026-12-14T23:30:00Z") {
    QuietView view;
    MersenneRandom random(1);
    SetClock clock;
    Game game(view, random, clock);
    std::optional<GameRecord> record;
    GameRecorder recorder(
        game, [startedUtc] { return startedUtc; },
        [&record](GameRecord ended) { record = std::move(ended); });
    game.setMoveObserver(&recorder);
    game.InitGameOnBoard(*ParseBoardText(board));
    const Playfield& field = game.field();
    std::int64_t ms = 1000;
    const auto at = [&](std::int32_t x, std::int32_t y) {
        clock.now = ms;
        game.apply(Move::buttonRelease(x, y));
        game.apply(Move::open(x, y));
        ms += gapMs;
    };
    for (std::int32_t y = 0; y <= field.MaxY && safeOpenings > 0; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX && safeOpenings > 0; ++x) {
            if (field.Content[x][y] != bcMine && field.State[x][y] != bsOpen) {
                at(x, y);
                --safeOpenings;
            }
        }
    }
    for (std::int32_t i = 0; !field.GameOver && i < field.blockCount(); ++i) {
        const std::int32_t x = i % (field.MaxX + 1);
        const std::int32_t y = i / (field.MaxX + 1);
        if (field.Content[x][y] == bcMine) {
            at(x, y);
        }
    }
    if (!record || record->result != GameResult::Lost) {
        throw std::logic_error("the game was not lost");
    }
    return *record;
}

// What the game sends for a record: the record's fields and the code it showed for the win.
inline QJsonObject SentBody(const GameRecord& record, const std::string& name,
                            CalendarDate codeDate = {2026, 12, 14}) {
    return QJsonObject{
        {"name", QString::fromStdString(name)},
        {"code", QString::fromStdString(MakeScoreCode(record.seconds, 7, 7, 10, codeDate))},
        {"level", QString::fromStdString(record.level)},
        {"width", record.width},
        {"height", record.height},
        {"mines", record.mines},
        {"board", QString::fromStdString(record.board)},
        {"question_marks", record.questionMarks},
        {"moves", QString::fromStdString(record.moves)},
        {"started_utc", QString::fromStdString(record.startedUtc)},
        {"version", "1.4.0"},
    };
}

}  // namespace veltrane::halloffame::test
