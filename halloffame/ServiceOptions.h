#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DatabaseUrl.h"

namespace veltrane::halloffame {

// The command line of veltrane-hall-of-fame.
struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    DatabaseUrl database{DatabaseUrl::Kind::Sqlite, "hall-of-fame.db", {}, {}, 5432, {}};
    int rateLimit = 30;
    int threads = 16;
    std::string trustedProxy;
    // The games sent to be played again: more clicks than this within one second, or two
    // clicks closer than this many milliseconds, are not a person's.
    int maxClicksPerSecond = 20;
    int minClickGapMs = 10;
    // The secret the boards of the day are dealt from; empty for DefaultDailySeedFile.
    std::string dailySeedFile;
};

// Where the seed lives unless told: beside a SQLite database (its path with ".daily-seed"
// added), or in the working folder for PostgreSQL. Instances that share a PostgreSQL
// database must be given the same seed file, or their boards of the day differ.
[[nodiscard]] std::string DefaultDailySeedFile(const DatabaseUrl& database);

struct ParsedCommandLine {
    std::optional<ServiceOptions> options;  // nullopt: print `message` and stop
    std::string message;
    bool failed = false;  // exit with an error status
};

// Reads the arguments after the program name.
[[nodiscard]] ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
[[nodiscard]] std::string Usage();

}  // namespace veltrane::halloffame
