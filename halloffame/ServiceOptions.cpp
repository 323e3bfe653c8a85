/*
 * Turns the program's arguments into ServiceOptions, or into a text to print and whether to exit
 * with an error. Options are read from left to right as pairs of name and value over the struct's
 * defaults, so a repeated option replaces the earlier one. The first bad argument ends the
 * reading, and its message is followed by the usage text. The defaults in that text are written by
 * hand and must be kept in step with ServiceOptions.
 */
#include "ServiceOptions.h"

#include <charconv>

namespace veltrane::halloffame {

namespace {

// The whole text must be a number: from_chars skips no blanks and takes no plus sign, the end test
// refuses 30x, and a number too big for int comes back as an error. `value` may already be
// overwritten when the range test fails, so callers must drop it on false.
bool parseNumber(const std::string& text, int lowest, int highest, int& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && problem == std::errc{} && end == text.data() + text.size() &&
           value >= lowest && value <= highest;
}

// Sets `failed`, which tells this apart from --help: that prints the same usage but is no error.
ParsedCommandLine failure(std::string message) {
    return {std::nullopt, std::move(message) + "\n\n" + Usage(), true};
}

}  // namespace

std::string Usage() {
    return "Usage: veltrane-hall-of-fame [--listen HOST:PORT] [--db DATABASE] [--rate-limit N]\n"
           "                             [--threads N] [--trusted-proxy ADDRESS]\n"
           "                             [--max-clicks-per-second N] [--min-click-gap-ms N]\n"
           "                             [--daily-seed-file PATH]\n"
           "\n"
           "  --listen HOST:PORT       where to take requests (default 127.0.0.1:8080;\n"
           "                           an IPv6 address in brackets: [::1]:8080)\n"
           "  --db DATABASE            sqlite:PATH (default sqlite:hall-of-fame.db) or\n"
           "                           postgresql://USER@HOST:PORT/DBNAME; the PostgreSQL\n"
           "                           password comes from the environment variable PGPASSWORD\n"
           "  --rate-limit N           entries one address may post per minute (default 30,\n"
           "                           0 for no limit)\n"
           "  --threads N              requests served at once (default 16)\n"
           "  --trusted-proxy ADDRESS  a reverse proxy at this address names the client in\n"
           "                           X-Forwarded-For\n"
           "  --max-clicks-per-second N  a game sent with more clicks in one second is refused\n"
           "                           (default 20)\n"
           "  --min-click-gap-ms N     a game sent with two clicks closer than this is refused\n"
           "                           (default 10)\n"
           "  --daily-seed-file PATH   the secret the boards of the day are dealt from, made on\n"
           "                           first start (default: beside a SQLite database, or\n"
           "                           hall-of-fame.daily-seed for PostgreSQL); every instance\n"
           "                           on one database needs the same file\n";
}

// A SQLite path of data/hall.db gives data/hall.db.daily-seed, so databases at different paths get
// different seed files.
std::string DefaultDailySeedFile(const DatabaseUrl& database) {
    return database.kind == DatabaseUrl::Kind::Sqlite ? database.path + ".daily-seed"
                                                      : "hall-of-fame.daily-seed";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ServiceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Tested before the value check because help takes no value. It counts only where an
        // option name is expected: after --db it would be read as the database.
        if (option == "--help" || option == "-h") {
            return {std::nullopt, Usage(), false};
        }
        if (i + 1 == arguments.size()) {
            return failure(option.starts_with("--") ? option + " needs a value"
                                                    : "unknown argument " + option);
        }
        // Steps past the value, so the loop's own increment lands on the next option name.
        const std::string& value = arguments[++i];
        if (option == "--listen") {
            // The last colon is the separator, since an IPv6 host has colons of its own:
            // [::1]:8080 splits into [::1] and 8080.
            const std::size_t colon = value.rfind(':');
            if (colon == std::string::npos ||
                !parseNumber(value.substr(colon + 1), 1, 65535, options.port)) {
                return failure("--listen needs HOST:PORT with a port from 1 to 65535");
            }
            options.host = value.substr(0, colon);
            // The brackets only mark off the address and are not part of the host: [::1] becomes
            // ::1. The size is tested first because front and back need a text that is not empty.
            if (options.host.size() >= 2 && options.host.front() == '[' &&
                options.host.back() == ']') {
                options.host = options.host.substr(1, options.host.size() - 2);
            }
            // Tested after the brackets are gone, so that []:8080 is refused as well as :8080.
            if (options.host.empty()) {
                return failure("--listen needs a host, e.g. 127.0.0.1:8080");
            }
        } else if (option == "--db") {
            std::string error;
            const auto url = ParseDatabaseUrl(value, error);
            if (!url) {
                return failure("--db: " + error);
            }
            options.database = *url;
        } else if (option == "--rate-limit") {
            // Zero is let through because it means no limit.
            if (!parseNumber(value, 0, 1000000, options.rateLimit)) {
                return failure("--rate-limit needs a number of 0 or more");
            }
        } else if (option == "--threads") {
            if (!parseNumber(value, 1, 1024, options.threads)) {
                return failure("--threads needs a number from 1 to 1024");
            }
        } else if (option == "--max-clicks-per-second") {
            if (!parseNumber(value, 1, 1000, options.maxClicksPerSecond)) {
                return failure("--max-clicks-per-second needs a number from 1 to 1000");
            }
        } else if (option == "--min-click-gap-ms") {
            if (!parseNumber(value, 0, 1000, options.minClickGapMs)) {
                return failure("--min-click-gap-ms needs a number from 0 to 1000");
            }
        } else if (option == "--daily-seed-file") {
            // An empty path in the options stands for the default file, so accepting one here
            // would quietly choose that file.
            if (value.empty()) {
                return failure("--daily-seed-file needs a path");
            }
            options.dailySeedFile = value;
        } else if (option == "--trusted-proxy") {
            // Kept as given; an empty value is the same as not naming a proxy.
            options.trustedProxy = value;
        } else {
            return failure("unknown option " + option);
        }
    }
    return {options, {}, false};
}

}  // namespace veltrane::halloffame
