#include "HighscoreStore.h"

#include <limits>

namespace veltrane {

namespace {

QString valueName(const char* field, int level, int rank) {
    return QStringLiteral("Highscores/Level%1/%2%3").arg(level).arg(QLatin1String(field)).arg(rank);
}

QString storedText(const QSettings& store, const QString& name) {
    const QVariant value = store.value(name);
    // A value that is a list, or anything else that is not plain text, does not count.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::int32_t storedTime(const QSettings& store, const QString& name) {
    bool ok = false;
    const qlonglong time = store.value(name).toLongLong(&ok);
    if (!ok || time < std::numeric_limits<std::int32_t>::min() ||
        time > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(time);
}

}  // namespace

void LoadHighscores(const QSettings& store, HighscoreTable& table) {
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            THighscoreEntry& line = table.at(level, rank);
            line.Name = storedText(store, valueName("Name", level, rank));
            line.Date = storedText(store, valueName("Date", level, rank));
            line.Time = storedTime(store, valueName("Time", level, rank));
        }
    }
}

void SaveHighscores(QSettings& store, const HighscoreTable& table) {
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            const THighscoreEntry& line = table.at(level, rank);
            store.setValue(valueName("Name", level, rank), line.Name);
            store.setValue(valueName("Date", level, rank), line.Date);
            store.setValue(valueName("Time", level, rank), line.Time);
        }
    }
}

}  // namespace veltrane
