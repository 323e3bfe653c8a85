/*
 * Puts optional figures into words for the labels: an empty optional becomes one shared dash, and
 * a present value goes to the history's captions or the locale's number format.
 */
#include "FigureText.h"

#include <QLocale>

#include "history/HistoryCaptions.h"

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
    return SecondsCaption(*seconds);
}

QString TwoDecimalsText(std::optional<double> value) {
    if (!value) {
        return NoFigure();
    }
    // A default QLocale follows the application's locale, hence its decimal separator.
    return QLocale().toString(*value, 'f', 2);
}

QString PercentText(std::optional<double> share) {
    if (!share) {
        return NoFigure();
    }
    return PercentCaption(*share);
}

}  // namespace veltrane
