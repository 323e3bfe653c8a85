/*
 * Exports the games table as CSV through a QSaveFile, which leaves the target path alone until
 * commit() succeeds. One column list gives both the header row and the SELECT, so names and values
 * cannot drift apart. Rows are converted and written one at a time, and a failure on the way
 * returns before the commit.
 */
#include "HistoryCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include "CsvText.h"

namespace veltrane {

namespace {

// The export's messages reach the player through GameHistory::exportCsv: they share its
// context.
QString cannotWrite(const QString& shownPath, const QSaveFile& file) {
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the path is not
    // taken for a marker.
    return QCoreApplication::translate("veltrane::GameHistory", "Cannot write %1: %2")
        .arg(shownPath, file.errorString());
}

QString cannotRead(const QSqlQuery& query) {
    return QCoreApplication::translate("veltrane::GameHistory", "Cannot read the game history: %1")
        .arg(query.lastError().text());
}

}  // namespace

const QStringList& HistoryCsvColumns() {
    // These names go into the SQL text as they stand, so each must be a column of games. Their
    // order is the order of the fields in the file.
    static const QStringList columns{QStringLiteral("id"),           QStringLiteral("started_utc"),
                                     QStringLiteral("mode"),         QStringLiteral("level"),
                                     QStringLiteral("width"),        QStringLiteral("height"),
                                     QStringLiteral("mines"),        QStringLiteral("board"),
                                     QStringLiteral("result"),       QStringLiteral("duration_ms"),
                                     QStringLiteral("seconds"),      QStringLiteral("bbbv"),
                                     QStringLiteral("bbbv_done"),    QStringLiteral("left_clicks"),
                                     QStringLiteral("right_clicks"), QStringLiteral("chord_clicks"),
                                     QStringLiteral("moves")};
    return columns;
}

bool ExportHistoryCsv(QSqlDatabase& database, const QString& path, QString* error) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = cannotWrite(shownPath, file);
        return false;
    }
    QSqlQuery query(database);
    // Rows are visited once, in order, so the driver need not keep those already passed.
    query.setForwardOnly(true);
    const QStringList& columns = HistoryCsvColumns();
    if (!query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id")
                        .arg(columns.join(QStringLiteral(", "))))) {
        *error = cannotRead(query);
        file.cancelWriting();
        return false;
    }
    file.write(CsvRecord(columns).toUtf8());
    QStringList fields;
    fields.reserve(columns.size());
    while (query.next()) {
        fields.clear();
        for (qsizetype column = 0; column < columns.size(); ++column) {
            // A null column becomes an empty string.
            fields.append(query.value(static_cast<int>(column)).toString());
        }
        file.write(CsvRecord(fields).toUtf8());
    }
    // next() returns false at the end of the rows and also on a failure. Without this check a
    // history read halfway would be committed as a full export.
    if (query.lastError().isValid()) {
        *error = cannotRead(query);
        file.cancelWriting();
        return false;
    }
    // The results of write() are not looked at above because commit() also fails after an earlier
    // write error.
    if (!file.commit()) {
        *error = cannotWrite(shownPath, file);
        return false;
    }
    return true;
}

}  // namespace veltrane
