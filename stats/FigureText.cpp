/*
 * Formats figures for display in the default locale's number style, with a dash in place of a
 * figure that is absent, and gives game results their wording.
 */
#include "FigureText.h"

#include <QLocale>

namespace veltrane {

namespace {

const QString& NoFigure() {
    static const QString dash(QChar(0x2013));
    return dash;
}

}  // namespace

QString SecondsText(std::optional<double> seconds) {
    if (!seconds) {
        return NoFigure();
    }
    return QLocale().toString(*seconds, 'f', 2) + QStringLiteral(" s");
}

QString TwoDecimalsText(std::optional<double> value) {
    if (!value) {
        return NoFigure();
    }
    return QLocale().toString(*value, 'f', 2);
}

QString PercentText(std::optional<double> share) {
    if (!share) {
        return NoFigure();
    }
    // The share is a fraction of one: 0.256 shows as 25.6.
    return QLocale().toString(*share * 100.0, 'f', 1) + QStringLiteral(" %");
}

QString ResultText(GameResult result) {
    switch (result) {
        case GameResult::Won:
            return QStringLiteral("Won");
        case GameResult::Lost:
            return QStringLiteral("Lost");
        case GameResult::Abandoned:
            break;
    }
    // Reached by Abandoned and by a value outside the enumerators, so every path returns a text.
    return QStringLiteral("Abandoned");
}

}  // namespace veltrane
