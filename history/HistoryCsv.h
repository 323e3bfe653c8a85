#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace veltrane {

// The columns of the exported history, in order; the header row names them.
[[nodiscard]] const QStringList& HistoryCsvColumns();

// Writes every game of the history, oldest first, to `path` as CSV (CsvText.h) in UTF-8,
// with a header row. The file is written whole or not at all: an existing file at `path` is
// replaced only once the new one is complete. Returns false with a reason a player can act
// on in `error` when the history cannot be read or the file cannot be written.
[[nodiscard]] bool ExportHistoryCsv(QSqlDatabase& database, const QString& path, QString* error);

}  // namespace veltrane
