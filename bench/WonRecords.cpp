// Writes genuine won games as the game sends them to POST /api/replays, one JSON body a
// line, for the load of verified submissions:
//   hall_of_fame_won_records COUNT [beginner|intermediate|expert] [FIRST-SEED] [YYYY-MM-DD]
// Each board is dealt by the game's no-guess generator from its own seed (so every line is a
// board of its own) and won by the solver: from the centre, it opens every block the numbers
// prove safe, one click at a time, at a person's pace (a click every 180 to 420 ms, drawn
// from the seed), until the board is clear. The date (default today, UTC) is the code's and
// the start's, so the service takes the games that day.

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "engine/record/GameRecord.h"
#include "engine/record/GameRecorder.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "engine/rules/GameView.h"
#include "engine/rules/Levels.h"
#include "engine/rules/RandomSource.h"
#include "engine/solver/NoGuessGenerator.h"
#include "engine/solver/NoGuessSolver.h"
#include "scores/ScoreCode.h"

namespace {

using namespace veltrane;

class SetClock final : public PlayClock {
public:
    std::int64_t now = 0;
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }
};

SolverPosition positionOf(const Playfield& field) {
    SolverPosition position;
    position.width = field.MaxX + 1;
    position.height = field.MaxY + 1;
    position.mines = field.MineCount;
    position.shown.assign(static_cast<std::size_t>(field.blockCount()), SolverPosition::Covered);
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.State[x][y] == bsOpen) {
                const auto block =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(position.width) +
                    static_cast<std::size_t>(x);
                position.shown[block] = static_cast<std::int8_t>(field.Content[x][y]);
            }
        }
    }
    return position;
}

// The solver's win of a no-guess board, recorded as the game records it; nullopt when the
// generator or the solver gives up on this seed.
std::optional<GameRecord> solverWin(const LevelSize& size, std::uint64_t seed,
                                    const std::string& startedUtc) {
    const std::int32_t width = size.MaxX + 1;
    const std::int32_t height = size.MaxY + 1;
    const NoGuessRequest request{width, height, size.MineCount, width / 2, height / 2};
    const NoGuessResult dealt = GenerateNoGuess(request, seed);
    if (dealt.status != NoGuessStatus::Done) {
        return std::nullopt;
    }
    SilentView view;
    MersenneRandom random(static_cast<std::uint32_t>(seed));  // never drawn from: no re-deal
    SetClock clock;
    Game game(view, random, clock);
    std::optional<GameRecord> record;
    GameRecorder recorder(
        game, [&startedUtc] { return startedUtc; },
        [&record](GameRecord ended) { record = std::move(ended); });
    game.setMoveObserver(&recorder);
    game.InitGameOnBoard(dealt.layout);
    const Playfield& field = game.field();

    std::mt19937_64 pace(seed);
    std::uniform_int_distribution<std::int64_t> gap(180, 420);
    std::int64_t ms = 0;
    const auto click = [&](std::int32_t x, std::int32_t y) {
        clock.now = ms;
        game.apply(Move::buttonRelease(x, y));
        game.apply(Move::open(x, y));
        ms += gap(pace);
    };
    click(request.firstX, request.firstY);
    SolverOptions options;
    options.probabilities = false;
    while (!field.GameOver) {
        const SolverAnswer answer = AnalysePosition(positionOf(field), options);
        bool opened = false;
        for (std::int32_t block = 0; block < field.blockCount() && !field.GameOver; ++block) {
            const std::int32_t x = block % width;
            const std::int32_t y = block / width;
            if (answer.verdict[static_cast<std::size_t>(block)] == BlockVerdict::Safe &&
                field.State[x][y] == bsCovered) {
                click(x, y);
                opened = true;
            }
        }
        if (!opened) {
            return std::nullopt;  // stuck: no proven block left, which a no-guess board avoids
        }
    }
    if (!record || record->result != GameResult::Won) {
        return std::nullopt;
    }
    return record;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 5) {
        std::fputs(
            "usage: hall_of_fame_won_records COUNT [beginner|intermediate|expert] [FIRST-SEED] "
            "[YYYY-MM-DD]\n",
            stderr);
        return 2;
    }
    const long count = std::atol(argv[1]);
    const std::string levelName = argc > 2 ? argv[2] : "beginner";
    const std::uint64_t firstSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const QDate date = argc > 4 ? QDate::fromString(QString::fromLatin1(argv[4]), Qt::ISODate)
                                : QDateTime::currentDateTimeUtc().date();
    int level = NoLevel;
    for (int i = 0; i < static_cast<int>(FixedLevels.size()); ++i) {
        const LevelSize& size = FixedLevels[static_cast<std::size_t>(i)];
        if (HistoryLevelName(size.MaxX, size.MaxY, size.MineCount) == levelName) {
            level = i;
        }
    }
    if (count <= 0 || level == NoLevel || !date.isValid()) {
        std::fputs("hall_of_fame_won_records: a count, a fixed level and a date, please\n", stderr);
        return 2;
    }
    const LevelSize& size = FixedLevels[static_cast<std::size_t>(level)];
    const std::string started =
        date.toString(Qt::ISODate).toStdString() + "T12:00:00Z";  // the code's date's noon
    long written = 0;
    for (std::uint64_t seed = firstSeed; written < count; ++seed) {
        const std::optional<GameRecord> won = solverWin(size, seed, started);
        if (!won) {
            continue;
        }
        const QJsonObject body{
            {"name", QStringLiteral("Bench %1").arg(seed)},
            {"code", QString::fromStdString(
                         MakeScoreCode(won->seconds, size.MaxX, size.MaxY, size.MineCount,
                                       CalendarDate{date.year(), date.month(), date.day()}))},
            {"level", QString::fromStdString(won->level)},
            {"width", won->width},
            {"height", won->height},
            {"mines", won->mines},
            {"board", QString::fromStdString(won->board)},
            {"question_marks", won->questionMarks},
            {"moves", QString::fromStdString(won->moves)},
            {"started_utc", QString::fromStdString(won->startedUtc)},
            {"version", "bench"},
        };
        std::puts(QJsonDocument(body).toJson(QJsonDocument::Compact).constData());
        ++written;
    }
    return 0;
}
