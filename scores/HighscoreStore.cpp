/*
 * Copies the three score tables to and from a flat set of text values. Loading and saving build
 * their keys with the same function, so one finds what the other wrote. Loading overwrites every
 * line of the table, whatever it held before.
 */
#include "HighscoreStore.h"

#include <limits>

namespace veltrane {

namespace {

// "Highscores/Level0/Name1": built by plain concatenation, since start-up and every write
// name all 90 values and QString::arg's parsing of placeholders cost several times more.
QString valueName(const char* field, int level, int rank) {
    return QLatin1String("Highscores/Level") + QString::number(level) + QLatin1Char('/') +
           QLatin1String(field) + QString::number(rank);
}

constexpr std::int32_t UnreadableTime = 999;

std::int32_t storedTime(const QString& text) {
    bool ok = false;
    // Parsed as 64 bits so that a number too large is noticed before it is narrowed: "2147483648"
    // parses but gives 999, while "-5" is in range and is kept.
    const qlonglong time = text.toLongLong(&ok);
    if (!ok || time < std::numeric_limits<std::int32_t>::min() ||
        time > std::numeric_limits<std::int32_t>::max()) {
        return UnreadableTime;
    }
    return static_cast<std::int32_t>(time);
}

}  // namespace

void LoadHighscores(const StoreValues& store, HighscoreTable& table, const QString& clearedDate) {
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            // The iterators tell an absent key from a stored empty text. A line saved with empty
            // name and date and the time 0 therefore loads back as it was, not as "No entry".
            const auto name = store.constFind(valueName("Name", level, rank));
            const auto date = store.constFind(valueName("Date", level, rank));
            const auto time = store.constFind(valueName("Time", level, rank));
            THighscoreEntry& line = table.at(level, rank);
            if (name == store.cend() && date == store.cend() && time == store.cend()) {
                line = ClearedLine(clearedDate);
                continue;
            }
            line.Name = name == store.cend() ? QString() : *name;
            line.Date = date == store.cend() ? QString() : *date;
            line.Time = time == store.cend() ? UnreadableTime : storedTime(*time);
        }
    }
}

void SaveHighscores(StoreValues& store, const HighscoreTable& table) {
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            const THighscoreEntry& line = table.at(level, rank);
            store.insert(valueName("Name", level, rank), line.Name);
            store.insert(valueName("Date", level, rank), line.Date);
            store.insert(valueName("Time", level, rank), QString::number(line.Time));
        }
    }
}

}  // namespace veltrane
