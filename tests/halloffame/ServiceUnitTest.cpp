// The service's parts that need no network: its command line and its rate limit.

#include <gtest/gtest.h>

#include "halloffame/RateLimiter.h"
#include "halloffame/ServiceOptions.h"

namespace veltrane::halloffame {
namespace {

TEST(CommandLineTest, ReadsListenAddressDatabaseAndLimits) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--listen", "[::1]:9090", "--db", "postgresql://fame@db.local:6543/hof",
                          "--rate-limit", "0", "--threads", "4", "--trusted-proxy", "127.0.0.1",
                          "--max-clicks-per-second", "25", "--min-click-gap-ms", "0"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    const ServiceOptions& options = *parsed.options;
    EXPECT_EQ(options.host, "::1");
    EXPECT_EQ(options.port, 9090);
    EXPECT_EQ(options.database.kind, DatabaseUrl::Kind::PostgreSql);
    EXPECT_EQ(options.database.user, "fame");
    EXPECT_EQ(options.database.host, "db.local");
    EXPECT_EQ(options.database.port, 6543);
    EXPECT_EQ(options.database.name, "hof");
    EXPECT_EQ(options.rateLimit, 0);
    EXPECT_EQ(options.threads, 4);
    EXPECT_EQ(options.trustedProxy, "127.0.0.1");
    EXPECT_EQ(options.maxClicksPerSecond, 25);
    EXPECT_EQ(options.minClickGapMs, 0);

    const ParsedCommandLine defaults = ParseCommandLine({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->host, "127.0.0.1");
    EXPECT_EQ(defaults.options->port, 8080);
    EXPECT_EQ(defaults.options->rateLimit, 30);
    EXPECT_EQ(defaults.options->database.kind, DatabaseUrl::Kind::Sqlite);
    EXPECT_EQ(defaults.options->maxClicksPerSecond, 20);
    EXPECT_EQ(defaults.options->minClickGapMs, 10);

    const ParsedCommandLine sqlite = ParseCommandLine({"--db", "sqlite:/var/lib/hof/entries.db"});
    ASSERT_TRUE(sqlite.options);
    EXPECT_EQ(sqlite.options->database.path, "/var/lib/hof/entries.db");
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--listen", "127.0.0.1"},
             {"--listen", "127.0.0.1:0"},
             {"--listen", ":8080"},
             {"--listen"},
             {"--db", "mysql://x/y"},
             {"--db", "sqlite:"},
             {"--db", "postgresql://host:5432"},
             {"--db", "postgresql://user@host:port/db"},
             {"--rate-limit", "-1"},
             {"--threads", "0"},
             {"--max-clicks-per-second", "0"},
             {"--min-click-gap-ms", "-5"},
             {"--verbose", "yes"},
         }) {
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_TRUE(parsed.failed);
    }
}

TEST(CommandLineTest, APasswordInTheDatabaseAddressIsRefusedAndNotRepeated) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--db", "postgresql://fame:s3cret@localhost:5432/hof"});
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.message.find("PGPASSWORD"), std::string::npos);
    EXPECT_EQ(parsed.message.find("s3cret"), std::string::npos);
}

TEST(RateLimiterTest, AdmitsLimitPostsPerAddressInAnySlidingMinute) {
    RateLimiter::Clock::time_point now{};
    RateLimiter limiter(3, [&] { return now; });
    using std::chrono::seconds;

    EXPECT_TRUE(limiter.admit("a"));  // t = 0
    now += seconds(20);
    EXPECT_TRUE(limiter.admit("a"));  // t = 20
    EXPECT_TRUE(limiter.admit("a"));  // t = 20
    EXPECT_FALSE(limiter.admit("a"));
    EXPECT_TRUE(limiter.admit("b")) << "addresses are counted apart";
    now += seconds(39);  // t = 59: the first post is still in the minute
    EXPECT_FALSE(limiter.admit("a"));
    now += seconds(1);  // t = 60: it has left
    EXPECT_TRUE(limiter.admit("a"));
    EXPECT_FALSE(limiter.admit("a"));
    now += seconds(60);  // t = 120: all have left
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.admit("a"));
    }

    RateLimiter unlimited(0, [&] { return now; });
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(unlimited.admit("a"));
    }
}

}  // namespace
}  // namespace veltrane::halloffame
