/*
 * Turns the level names, results and numbers of the history into text for the player. Words and
 * patterns are looked up in the "HistoryCaptions" translation context at each call, and the
 * figures with decimals are formatted by the default QLocale. The functions are independent of
 * each other and keep no state.
 */
#include "HistoryCaptions.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace veltrane {

namespace {

struct LevelName {
    const char* stored;
    const char* caption;
};

// QT_TRANSLATE_NOOP only marks the captions for the translation tools, so the table can be
// constexpr; LevelCaption does the lookup.
constexpr std::array<LevelName, 4> Levels{{
    {"beginner", QT_TRANSLATE_NOOP("HistoryCaptions", "Beginner")},
    {"intermediate", QT_TRANSLATE_NOOP("HistoryCaptions", "Intermediate")},
    {"expert", QT_TRANSLATE_NOOP("HistoryCaptions", "Expert")},
    {"custom", QT_TRANSLATE_NOOP("HistoryCaptions", "Custom")},
}};

}  // namespace

QString LevelCaption(const QString& level) {
    for (const LevelName& name : Levels) {
        if (level == QLatin1String(name.stored)) {
            return QCoreApplication::translate("HistoryCaptions", name.caption);
        }
    }
    // An unlisted "evil" becomes "Evil", untranslated; an empty name stays empty.
    return level.isEmpty() ? level : level.left(1).toUpper() + level.mid(1);
}

QString ResultCaption(GameResult result) {
    switch (result) {
        case GameResult::Won:
            return QCoreApplication::translate("HistoryCaptions", "Won");
        case GameResult::Lost:
            return QCoreApplication::translate("HistoryCaptions", "Lost");
        // Shares the final return, which also covers a value outside the enumerators.
        case GameResult::Abandoned:
            break;
    }
    return QCoreApplication::translate("HistoryCaptions", "Abandoned");
}

QString SecondsCaption(double seconds) {
    return QCoreApplication::translate("HistoryCaptions", "%1 s")
        .arg(QLocale().toString(seconds, 'f', 2));
}

QString PercentCaption(double share) {
    return QCoreApplication::translate("HistoryCaptions", "%1 %")
        .arg(QLocale().toString(share * 100.0, 'f', 1));
}

QString CustomSizeText(const CustomFieldSize& size) {
    return QCoreApplication::translate("HistoryCaptions", "%1 x %2 / %3")
        .arg(size.width)
        .arg(size.height)
        .arg(size.mines);
}

}  // namespace veltrane
