/*
 * Reads a game sent as JSON into a SentReplay, and writes a verified game out as JSON.
 * ParseSentReplay takes the fields one by one through small typed readers and stops at the first
 * that fails, leaving a sentence about it in `problem`. It checks the record's form only; whether
 * board and moves make a game is not decided here. On the way out, VerifiedGameJson adds figures
 * derived from the entry, which are null where there is none.
 */
#include "ReplayJson.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

#include "EntryRules.h"
#include "engine/record/Bbbv.h"

namespace veltrane::halloffame {

namespace {

// An absent key reads as an undefined value, which is not a string, so absence and a wrong type
// fail alike. `value` changes only on success, and an empty string counts as text.
bool readText(const QJsonObject& object, const char* key, std::string& value) {
    const QJsonValue field = object.value(QLatin1String(key));
    if (!field.isString()) {
        return false;
    }
    value = field.toString().toStdString();
    return true;
}

bool readWhole(const QJsonObject& object, const char* key, std::int32_t& value) {
    const QJsonValue field = object.value(QLatin1String(key));
    if (!field.isDouble()) {
        return false;
    }
    const double number = field.toDouble();
    // JSON numbers arrive as doubles, so 8.0 is accepted as 8, while 8.5 fails because trunc gives
    // 8. The range has to be tested before the cast below, since converting a double that does not
    // fit is undefined: 3000000000 is whole but above 2147483647.
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

// Strict about the type: 0, 1 or the text "true" is refused.
bool readFlag(const QJsonObject& object, const char* key, bool& value) {
    const QJsonValue field = object.value(QLatin1String(key));
    if (!field.isBool()) {
        return false;
    }
    value = field.toBool();
    return true;
}

// `kind` completes the sentence: "width" and "a whole number" give "The record's width is missing
// or not a whole number."
std::string missing(const char* key, const char* kind) {
    return std::string("The record's ") + key + " is missing or not " + kind + ".";
}

QString qtext(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

std::optional<SentReplay> ParseSentReplay(std::string_view body, std::string& problem) {
    QJsonParseError parseError{};
    // The length is passed along because a string_view need not end in a null byte.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &parseError);
    // A valid document may also be an array, hence the second test.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        problem = "The record must be a JSON object.";
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SentReplay sent;
    // Pairs each key with the address of the field it fills. The order decides which problem is
    // reported when several fields are bad.
    for (const auto& [key, value] : {std::pair{"name", &sent.name},
                                     {"level", &sent.level},
                                     {"board", &sent.board},
                                     {"moves", &sent.moves},
                                     {"started_utc", &sent.startedUtc},
                                     {"version", &sent.version}}) {
        if (!readText(object, key, *value)) {
            problem = missing(key, "text");
            return std::nullopt;
        }
    }
    for (const auto& [key, value] :
         {std::pair{"width", &sent.width}, {"height", &sent.height}, {"mines", &sent.mines}}) {
        if (!readWhole(object, key, *value)) {
            problem = missing(key, "a whole number");
            return std::nullopt;
        }
    }
    if (!readFlag(object, "question_marks", sent.questionMarks)) {
        problem = missing("question_marks", "true or false");
        return std::nullopt;
    }
    // The key is optional, but once present it must be text: a null is refused, not taken as
    // absent.
    if (object.contains(QLatin1String("daily"))) {
        std::string daily;
        if (!readText(object, "daily", daily)) {
            problem = missing("daily", "text");
            return std::nullopt;
        }
        sent.daily = std::move(daily);
    }
    // A lost game has no score code; whether this one is lost shows only when it is played.
    if (object.contains(QLatin1String("code")) || !sent.daily) {
        // Reached when a code was sent or the game is not a daily one. So an ordinary game must
        // have a code, and a daily one may omit it but not send another type.
        std::string code;
        if (!readText(object, "code", code)) {
            problem = missing("code", "text");
            return std::nullopt;
        }
        sent.code = std::move(code);
    }
    if (sent.version.size() > MaxVersionLength) {
        problem = "The record's version is longer than 64 characters.";
        return std::nullopt;
    }
    return sent;
}

// Rounded to three decimals: 2.34567 becomes 2346 thousandths and so 2.346. Without a rate the
// value is a JSON null, so the key still appears in the object.
QJsonValue BbbvPerSecondJson(std::int32_t bbbv, std::int64_t durationMs) {
    const std::optional<double> rate = BbbvPerSecond(bbbv, durationMs);
    return rate ? QJsonValue(std::round(*rate * 1000) / 1000) : QJsonValue();
}

QJsonValue IoeJson(std::int32_t bbbv, std::int32_t clicks) {
    const std::optional<double> ioe = Ioe(bbbv, clicks);
    return ioe ? QJsonValue(std::round(*ioe * 1000) / 1000) : QJsonValue();
}

// The fields a player sends go out under the same keys that ParseSentReplay reads, so a key
// renamed in one place must be renamed in the other.
QJsonObject VerifiedGameJson(const VerifiedEntry& entry) {
    QJsonObject object{
        {"id", static_cast<qint64>(entry.id)},
        {"name", qtext(entry.name)},
        {"code", qtext(entry.code)},
        {"level", LevelName(entry.level)},
        {"width", entry.width},
        {"height", entry.height},
        {"mines", entry.mines},
        {"board", qtext(entry.board)},
        {"question_marks", entry.questionMarks},
        {"moves", qtext(entry.moves)},
        {"started_utc", qtext(entry.startedUtc)},
        {"version", qtext(entry.version)},
        {"seconds", entry.seconds},
        {"date", qtext(DateText(entry.date))},
        {"duration_ms", static_cast<qint64>(entry.durationMs)},
        {"bbbv", entry.bbbv},
        {"bbbv_per_second", BbbvPerSecondJson(entry.bbbv, entry.durationMs)},
        {"ioe", IoeJson(entry.bbbv, entry.clicks())},
        {"left_clicks", entry.leftClicks},
        {"right_clicks", entry.rightClicks},
        {"chord_clicks", entry.chordClicks},
        {"nf", entry.noFlags},
        {"verified", true},
        {"lost", entry.lost},
    };
    // Added afterwards because the key is left out, not set to null, for a game that is not a
    // daily one.
    if (entry.daily) {
        object.insert("daily", qtext(DateText(*entry.daily)));
    }
    return object;
}

}  // namespace veltrane::halloffame
