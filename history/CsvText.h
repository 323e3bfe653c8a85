#pragma once

#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them.

namespace veltrane {

// One field: as it is, unless it holds a comma, a double quote, a carriage return or a line
// feed; then in double quotes, with each double quote inside doubled.
[[nodiscard]] QString CsvField(const QString& value);

// One record: the fields joined by commas, ended by CR LF.
[[nodiscard]] QString CsvRecord(const QStringList& fields);

}  // namespace veltrane
