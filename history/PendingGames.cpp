/*
 * Turns game records into a compact JSON array and back. PendingGamesText writes one object for
 * each game; ParsePendingGames hands each entry to gameOf, which returns a record only when its
 * fields pass their type and range tests. The two sides spell the keys separately, so a key has to
 * be changed in both. Trouble in the text clears `whole` in the result, while the games that could
 * be read are still returned.
 */
#include "PendingGames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <limits>
#include <optional>

namespace veltrane {

namespace {

// Far beyond any game of ours, and well inside what a JSON number holds exactly.
constexpr double MaxDurationMs = 1e15;
// Compared with QString::size(), so it counts UTF-16 units and not the bytes of the converted
// text.
constexpr qsizetype MaxTextLength = qsizetype{8} * 1024 * 1024;

// Knows all three results and gives none for another name, so gameOf can refuse the entry instead
// of guessing a result.
std::optional<GameResult> resultOfName(const QString& name) {
    for (const GameResult result : {GameResult::Won, GameResult::Lost, GameResult::Abandoned}) {
        if (name.toStdString() == GameResultName(result)) {
            return result;
        }
    }
    return std::nullopt;
}

// Reads one game; none when any key is missing, of the wrong type or out of range.
std::optional<GameRecord> gameOf(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    // The readers below clear this flag and return a filler value, so the fields can be read in a
    // row and the game refused once, after the last of them.
    bool ok = true;
    const auto text = [&](const char* key) {
        const QJsonValue field = object.value(QLatin1String(key));
        if (!field.isString() || field.toString().size() > MaxTextLength) {
            ok = false;
            return std::string();
        }
        return field.toString().toStdString();
    };
    const auto number = [&](const char* key, double low, double high) {
        const QJsonValue field = object.value(QLatin1String(key));
        const double n = field.toDouble(-1.0);
        // The order matters: the cast to an integer is reached only for a number already within
        // range, where it is well defined. Comparing it with the original refuses fractions: 2.5
        // becomes 2, which differs.
        if (!field.isDouble() || n < low || n > high ||
            n != static_cast<double>(static_cast<std::int64_t>(n))) {
            ok = false;
            return std::int64_t{0};
        }
        return static_cast<std::int64_t>(n);
    };
    constexpr double IntMax = std::numeric_limits<std::int32_t>::max();
    // The upper limit is the largest 32-bit value, so the narrowing cast cannot change a number
    // that was accepted.
    const auto count = [&](const char* key) {
        return static_cast<std::int32_t>(number(key, 0, IntMax));
    };
    GameRecord game;
    game.startedUtc = text("started_utc");
    game.level = text("level");
    game.board = text("board");
    game.moves = text("moves");
    game.gestures = text("gestures");
    game.player = text("player");
    game.durationMs = number("duration_ms", 0, MaxDurationMs);
    game.width = static_cast<std::int32_t>(number("width", 1, 100));
    game.height = static_cast<std::int32_t>(number("height", 1, 100));
    game.mines = count("mines");
    game.seconds = count("seconds");
    game.bbbv = count("bbbv");
    game.bbbvDone = count("bbbv_done");
    game.leftClicks = count("left_clicks");
    game.rightClicks = count("right_clicks");
    game.chordClicks = count("chord_clicks");
    game.questionMarks = number("question_marks", 0, 1) == 1;
    game.inStatistics = number("in_statistics", 0, 1) == 1;
    // Written since the solver and the hall of fame came: absent from older files.
    const auto optionalNumber = [&](const char* key, double low,
                                    double high) -> std::optional<std::int32_t> {
        // An absent key and a null both mean unknown. A value that is present but wrong still
        // clears `ok` through number() and costs the whole game, so a damaged figure does not pass
        // as a missing one.
        if (!object.contains(QLatin1String(key)) || object.value(QLatin1String(key)).isNull()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number(key, low, high));
    };
    // Only an absent key gives the empty text here; a null is present, fails the string test in
    // text() and refuses the game.
    const auto optionalText = [&](const char* key) {
        return object.contains(QLatin1String(key)) ? text(key) : std::string();
    };
    game.assisted = optionalNumber("assisted", 0, 3).value_or(0);
    game.guesses = optionalNumber("guesses", 0, IntMax);
    game.avoidableGuesses = optionalNumber("avoidable_guesses", 0, IntMax);
    game.mistakes = optionalNumber("mistakes", 0, IntMax);
    game.effectiveClicks = optionalNumber("effective_clicks", 0, IntMax);
    if (const std::optional<std::int32_t> noFlags = optionalNumber("no_flags", 0, 1)) {
        game.noFlags = *noFlags == 1;
    }
    game.daily = optionalText("daily");
    game.hofState = optionalText("hof_state");
    game.hofAnswer = optionalText("hof_answer");
    const std::optional<GameMode> mode =
        GameModeFromName(object.value(QLatin1String("mode")).toString().toStdString());
    const std::optional<GameResult> result =
        resultOfName(object.value(QLatin1String("result")).toString());
    // This test comes before the board is measured. Once `ok` holds, width and height are within 1
    // to 100, so the length computed next is positive and at most 100 * 100 + 99 = 10099.
    if (!ok || !mode || !result) {
        return std::nullopt;
    }
    // The board is `height` rows of `width` blocks, joined by '/'.
    const auto boardLength = static_cast<std::size_t>(game.width * game.height + game.height - 1);
    // A 9 by 9 field needs 81 blocks and 8 separators, 89 characters. Only the length is compared;
    // the characters themselves are not looked at.
    if (game.board.size() != boardLength) {
        return std::nullopt;
    }
    game.mode = *mode;
    game.result = *result;
    return game;
}

}  // namespace

// Flags are written as 1 or 0 and not as JSON booleans, because number() in gameOf accepts nothing
// but numbers and would refuse the game.
QByteArray PendingGamesText(const std::vector<GameRecord>& games) {
    QJsonArray array;
    for (const GameRecord& game : games) {
        const auto text = [](const std::string& value) { return QString::fromStdString(value); };
        QJsonObject object{
            {QStringLiteral("started_utc"), text(game.startedUtc)},
            {QStringLiteral("mode"), QString::fromLatin1(GameModeName(game.mode))},
            {QStringLiteral("level"), text(game.level)},
            {QStringLiteral("width"), game.width},
            {QStringLiteral("height"), game.height},
            {QStringLiteral("mines"), game.mines},
            {QStringLiteral("board"), text(game.board)},
            {QStringLiteral("result"), QString::fromLatin1(GameResultName(game.result))},
            {QStringLiteral("duration_ms"), static_cast<qint64>(game.durationMs)},
            {QStringLiteral("seconds"), game.seconds},
            {QStringLiteral("bbbv"), game.bbbv},
            {QStringLiteral("bbbv_done"), game.bbbvDone},
            {QStringLiteral("left_clicks"), game.leftClicks},
            {QStringLiteral("right_clicks"), game.rightClicks},
            {QStringLiteral("chord_clicks"), game.chordClicks},
            {QStringLiteral("moves"), text(game.moves)},
            {QStringLiteral("gestures"), text(game.gestures)},
            {QStringLiteral("question_marks"), game.questionMarks ? 1 : 0},
            {QStringLiteral("player"), text(game.player)},
            {QStringLiteral("in_statistics"), game.inStatistics ? 1 : 0},
            {QStringLiteral("assisted"), game.assisted},
            {QStringLiteral("daily"), text(game.daily)},
            {QStringLiteral("hof_state"), text(game.hofState)},
            {QStringLiteral("hof_answer"), text(game.hofAnswer)},
        };
        // An unknown figure gets no key at all, which optionalNumber reads back as unknown;
        // writing 0 would turn it into a result of the analysis.
        const auto figure = [&](const char* key, const std::optional<std::int32_t>& value) {
            if (value) {
                object.insert(QLatin1String(key), *value);
            }
        };
        figure("guesses", game.guesses);
        figure("avoidable_guesses", game.avoidableGuesses);
        figure("mistakes", game.mistakes);
        figure("effective_clicks", game.effectiveClicks);
        if (game.noFlags) {
            object.insert(QStringLiteral("no_flags"), *game.noFlags ? 1 : 0);
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Three entries with a bad second one give two games, in their order, and `whole` false. Text that
// is too long, is not JSON or is not an array gives no games and `whole` false.
ParsedPendingGames ParsePendingGames(const QByteArray& text) {
    ParsedPendingGames parsed;
    // Checked before parsing, so oversized text costs no time or memory in the JSON parser.
    if (text.size() > MaxPendingBytes) {
        parsed.whole = false;
        return parsed;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        parsed.whole = false;
        return parsed;
    }
    const QJsonArray entries = document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (std::optional<GameRecord> game = gameOf(entries.at(i))) {
            parsed.games.push_back(std::move(*game));
        } else {
            parsed.whole = false;
        }
    }
    return parsed;
}

}  // namespace veltrane
