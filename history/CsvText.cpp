/*
 * Turns a list of field values into one line of comma-separated text: CsvRecord() passes each
 * field through CsvField() and adds the separators and line end itself.
 */
#include "CsvText.h"

namespace veltrane {

QString CsvField(const QString& value) {
    const bool needsQuotes = value.contains(u',') || value.contains(u'"') ||
                             value.contains(u'\r') || value.contains(u'\n');
    if (!needsQuotes) {
        return value;
    }
    QString quoted = value;
    // Inner quotes are doubled before the outer pair goes on, so a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvRecord(const QStringList& fields) {
    QString record;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            record += u',';
        }
        record += CsvField(fields.at(index));
    }
    record += QStringLiteral("\r\n");
    return record;
}

}  // namespace veltrane
