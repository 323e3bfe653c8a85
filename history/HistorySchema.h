#pragma once

#include <QSqlDatabase>
#include <QString>

namespace veltrane {

// The version of the history's tables that this program writes, kept in PRAGMA user_version.
inline constexpr int HistorySchemaVersion = 5;

// Brings an open history database to HistorySchemaVersion in one transaction: creates the
// tables in an empty file and runs each migration step a file of an older version still
// needs. A file of a newer version than this program knows is refused (written by a newer
// copy of the game; its rows stay as they are). Returns false with a reason in `error` when
// the database cannot be brought up to date; nothing is then changed in it.
[[nodiscard]] bool MigrateHistory(QSqlDatabase& database, QString* error);

}  // namespace veltrane
