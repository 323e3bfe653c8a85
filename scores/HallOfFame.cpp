/*
 * Vets a stored web address and falls back to the build's own when it does not pass. The cheap
 * text checks come first, so the URL parser is given only text of bounded length.
 */
#include "HallOfFame.h"

#include <QUrl>
#include <algorithm>

namespace veltrane {

bool IsUsableHallOfFameAddress(const QString& address) {
    constexpr qsizetype LongestAddress = 2000;
    if (address.isEmpty() || address.size() > LongestAddress) {
        return false;
    }
    const bool plain = std::none_of(address.cbegin(), address.cend(), [](QChar character) {
        return character.isSpace() || character.category() == QChar::Other_Control ||
               character.category() == QChar::Other_Format;
    });
    if (!plain) {
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Strict parsing also counts a relative address such as "scores/page" as valid, so scheme and
    // host are required separately.
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

QString HallOfFameAddress(const QString& stored) {
    return IsUsableHallOfFameAddress(stored) ? stored
                                             : QStringLiteral(VELTRANE_HALL_OF_FAME_ADDRESS);
}

}  // namespace veltrane
