#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrane::halloffame {

// Where the entries live: an embedded SQLite file, or a PostgreSQL server. A PostgreSQL
// password never appears here; the client library reads it from PGPASSWORD.
struct DatabaseUrl {
    enum class Kind { Sqlite, PostgreSql };
    Kind kind = Kind::Sqlite;
    std::string path;  // SQLite: the database file
    std::string user;  // PostgreSQL: empty means the client library's default
    std::string host;
    int port = 5432;
    std::string name;
};

// Reads "sqlite:PATH" or "postgresql://USER@HOST:PORT/DBNAME" (user and port optional).
// Anything else, and any URL that carries a password, gives nullopt and a sentence in `error`.
[[nodiscard]] std::optional<DatabaseUrl> ParseDatabaseUrl(std::string_view text,
                                                          std::string& error);

}  // namespace veltrane::halloffame
