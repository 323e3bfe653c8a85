#include "translations/PseudoTranslator.h"

namespace veltrane {

QString PseudoText(const QString& source) {
    if (source.trimmed().isEmpty()) {
        return source;
    }
    // Markup goes through untouched; only the text between tags is what a reader sees, but the
    // whole is lengthened at its end, inside the last tag, which is where a layout feels it.
    const qsizetype extra = (source.size() * 2 + 4) / 5;  // 40 %, rounded up
    QString padding;
    padding.reserve(extra);
    static const QString filler = QStringLiteral("~ÀÉÎÕÜ");
    for (qsizetype i = 0; i < extra; ++i) {
        padding += filler[i % filler.size()];
    }
    const bool markup = source.startsWith(QLatin1Char('<'));
    if (markup) {
        const qsizetype lastTag = source.lastIndexOf(QLatin1Char('<'));
        return source.left(lastTag) + padding + source.mid(lastTag);
    }
    return QLatin1Char('[') + source + padding + QLatin1Char(']');
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    // Key names (F4, Space) read the same in every language.
    if (qstrcmp(context, "QShortcut") == 0) {
        return {};
    }
    return PseudoText(QString::fromUtf8(sourceText));
}

}  // namespace veltrane
