// Load for the hall-of-fame service: distinct valid score codes posted by concurrent clients,
// then the leaderboards read by as many. Loopback only; bounded in requests and in time.
//
//   hall_of_fame_load --port P [--entries 20000] [--clients 64] [--board-reads 20000]
//                     [--seconds 600]
//
// Prints throughput and latency per phase and, last, "created N": the number of 201 answers,
// for the caller to compare with the rows in the database.

#include <httplib.h>

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scores/ScoreCode.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int port = 0;
    int entries = 20000;
    int clients = 64;
    int boardReads = 20000;
    int seconds = 600;
};

struct PhaseResult {
    std::vector<double> latenciesMs;
    std::map<int, int> statuses;  // HTTP status; no answer: minus the client's error number
    double wallSeconds = 0;
};

// Distinct codes: every (level, time, day) triple gives one code, and the days are the last
// `days` days up to today (UTC), all of which the service accepts.
std::vector<std::string> distinctCodes(int count) {
    static constexpr std::int32_t sizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};
    const int days = (count + 2999) / 3000;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int day = 0; day < days && static_cast<int>(codes.size()) < count; ++day) {
        const QDate date = today.addDays(-day);
        for (int seconds = 0; seconds < 1000 && static_cast<int>(codes.size()) < count; ++seconds) {
            for (int level = 0; level < 3 && static_cast<int>(codes.size()) < count; ++level) {
                codes.push_back(veltrane::MakeScoreCode(seconds, sizes[level][0], sizes[level][1],
                                                        sizes[level][2],
                                                        {date.year(), date.month(), date.day()}));
            }
        }
    }
    std::shuffle(codes.begin(), codes.end(), std::mt19937(20000));
    return codes;
}

// Runs `total` requests from `clients` threads, each on one kept-alive connection.
template <typename Request>
PhaseResult runPhase(const Options& options, int total, Clock::time_point deadline,
                     Request request) {
    PhaseResult result;
    std::atomic<int> next{0};
    std::mutex merge;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < options.clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", options.port);
            client.set_keep_alive(true);
            client.set_read_timeout(30);
            std::vector<double> latencies;
            std::map<int, int> statuses;
            for (int i = next++; i < total && Clock::now() < deadline; i = next++) {
                const Clock::time_point sent = Clock::now();
                const httplib::Result answer = request(client, i);
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                ++statuses[answer ? answer->status : -static_cast<int>(answer.error())];
            }
            const std::lock_guard lock(merge);
            result.latenciesMs.insert(result.latenciesMs.end(), latencies.begin(), latencies.end());
            for (const auto& [status, count] : statuses) {
                result.statuses[status] += count;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

void report(const char* phase, PhaseResult& result) {
    std::sort(result.latenciesMs.begin(), result.latenciesMs.end());
    const auto percentile = [&](double p) {
        if (result.latenciesMs.empty()) {
            return 0.0;
        }
        const auto index =
            static_cast<std::size_t>(p * static_cast<double>(result.latenciesMs.size() - 1));
        return result.latenciesMs[index];
    };
    std::printf(
        "%-12s %6zu requests in %6.2f s: %8.0f requests/s, p50 %6.2f ms, p99 %7.2f ms, "
        "max %7.2f ms;",
        phase, result.latenciesMs.size(), result.wallSeconds,
        static_cast<double>(result.latenciesMs.size()) / result.wallSeconds, percentile(0.50),
        percentile(0.99), percentile(1.0));
    for (const auto& [status, count] : result.statuses) {
        if (status < 0) {
            std::printf(" %s: %d", httplib::to_string(static_cast<httplib::Error>(-status)).c_str(),
                        count);
        } else {
            std::printf(" %d: %d", status, count);
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--port") {
            options.port = value;
        } else if (name == "--entries") {
            options.entries = value;
        } else if (name == "--clients") {
            options.clients = value;
        } else if (name == "--board-reads") {
            options.boardReads = value;
        } else if (name == "--seconds") {
            options.seconds = value;
        }
    }
    if (options.port <= 0 || options.clients <= 0 || options.entries < 0) {
        std::fputs(
            "usage: hall_of_fame_load --port P [--entries N] [--clients N] "
            "[--board-reads N] [--seconds N]\n",
            stderr);
        return 2;
    }

    const std::vector<std::string> codes = distinctCodes(options.entries);
    const QDate today = QDateTime::currentDateTimeUtc().date();
    std::printf(
        "%zu distinct codes over the last %d days (room for %lld codes from 2000-01-01 "
        "to tomorrow)\n",
        codes.size(), (options.entries + 2999) / 3000,
        3LL * 1000LL * (QDate(2000, 1, 1).daysTo(today.addDays(1)) + 1));

    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.seconds);
    PhaseResult posts = runPhase(
        options, static_cast<int>(codes.size()), deadline, [&](httplib::Client& client, int i) {
            const std::string body = R"({"name": "player )" + std::to_string(i) +
                                     R"(", "code": ")" + codes[static_cast<std::size_t>(i)] +
                                     R"("})";
            return client.Post("/api/entries", body, "application/json");
        });
    report("entries", posts);

    static constexpr const char* boards[6] = {
        "/api/leaderboard?level=beginner&period=all",
        "/api/leaderboard?level=intermediate&period=all",
        "/api/leaderboard?level=expert&period=all",
        "/api/leaderboard?level=beginner&period=month",
        "/api/leaderboard?level=intermediate&period=month",
        "/api/leaderboard?level=expert&period=month",
    };
    PhaseResult reads =
        runPhase(options, options.boardReads, deadline,
                 [&](httplib::Client& client, int i) { return client.Get(boards[i % 6]); });
    report("leaderboards", reads);

    std::printf("created %d\n", posts.statuses[201]);
    return Clock::now() < deadline ? 0 : 1;
}
