#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

namespace veltrane {

// Where the scores take today's date from; tests pass a fixed one.
using TodayFunction = std::function<QDate()>;
inline QDate Today() {
    return QDate::currentDate();
}

// A recorded win's date, "dd mmm yy" with the locale's abbreviated month name.
inline QString WinDateText(QDate date) {
    return QLocale().toString(date, QStringLiteral("dd MMM yy"));
}

// The date of a cleared line, "dd-mmm-yy".
inline QString ClearedDateText(QDate date) {
    return QLocale().toString(date, QStringLiteral("dd-MMM-yy"));
}

}  // namespace veltrane
