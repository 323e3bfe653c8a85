/*
 * Splits a database address from the command line into the fields of a DatabaseUrl, or explains in
 * one sentence why it cannot. The prefix picks the kind: SQLite needs only a path, while a
 * PostgreSQL address is cut at the slash, then at the @, then at the port's colon.
 */
#include "DatabaseUrl.h"

#include <charconv>

namespace veltrane::halloffame {

namespace {

constexpr std::string_view SqlitePrefix = "sqlite:";
constexpr std::string_view PostgreSqlPrefix = "postgresql://";

// The whole text must be the number: 5432x stops short of the end and fails. from_chars accepts a
// minus sign, hence the lower bound. On failure the port may already be overwritten, so callers
// drop the whole result.
bool parsePort(std::string_view text, int& port) {
    if (text.empty()) {
        return false;
    }
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), port);
    return problem == std::errc{} && end == text.data() + text.size() && port > 0 && port < 65536;
}

}  // namespace

std::optional<DatabaseUrl> ParseDatabaseUrl(std::string_view text, std::string& error) {
    DatabaseUrl url;
    if (text.starts_with(SqlitePrefix)) {
        url.kind = DatabaseUrl::Kind::Sqlite;
        url.path = std::string(text.substr(SqlitePrefix.size()));
        if (url.path.empty()) {
            error = "sqlite: needs the path of the database file, e.g. sqlite:hall-of-fame.db";
            return std::nullopt;
        }
        return url;
    }
    if (!text.starts_with(PostgreSqlPrefix)) {
        error = "the database must be sqlite:PATH or postgresql://USER@HOST:PORT/DBNAME";
        return std::nullopt;
    }

    url.kind = DatabaseUrl::Kind::PostgreSql;
    std::string_view rest = text.substr(PostgreSqlPrefix.size());
    // The first slash ends the host part: app@db:5433/scores gives app@db:5433 and the name
    // scores. A missing slash or nothing after it is an error.
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos || slash + 1 == rest.size()) {
        error = "the PostgreSQL address needs a database name: postgresql://USER@HOST:PORT/DBNAME";
        return std::nullopt;
    }
    url.name = std::string(rest.substr(slash + 1));
    std::string_view authority = rest.substr(0, slash);

    // The last @ separates user from host, so a user name may itself contain one. Without any, the
    // user is left as it was.
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view user = authority.substr(0, at);
        if (user.find(':') != std::string_view::npos) {
            // A password on the command line is visible to every user of the machine.
            error =
                "put the PostgreSQL password in the environment variable PGPASSWORD, "
                "not in the address";
            return std::nullopt;
        }
        url.user = std::string(user);
        authority = authority.substr(at + 1);
    }

    std::string_view host = authority;
    // Brackets come first because an IPv6 address has colons of its own: a bare ::1 would be split
    // into host ":" and port 1.
    if (authority.starts_with('[')) {  // [::1]:5432
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "the PostgreSQL host address is not closed with ]";
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        // Nothing after the bracket leaves the default port; anything else must be a colon and a
        // valid port.
        if (!after.empty() && (!after.starts_with(':') || !parsePort(after.substr(1), url.port))) {
            error = "the PostgreSQL port is not a number from 1 to 65535";
            return std::nullopt;
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        if (!parsePort(authority.substr(colon + 1), url.port)) {
            error = "the PostgreSQL port is not a number from 1 to 65535";
            return std::nullopt;
        }
    }
    // Catches an address such as :5432 or [], where cutting off the port or brackets leaves
    // nothing.
    if (host.empty()) {
        error = "the PostgreSQL address needs a host";
        return std::nullopt;
    }
    url.host = std::string(host);
    return url;
}

}  // namespace veltrane::halloffame
