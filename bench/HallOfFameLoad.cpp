// Load for the hall-of-fame service: distinct submissions posted by concurrent clients, then
// the leaderboards read by as many. Loopback only; bounded in requests and in time.
//
//   hall_of_fame_load --port P [--port P2 ...] [--entries 20000] [--clients 64]
//                     [--board-reads 20000] [--seconds 600] [--idle 0]
//                     [--path /api/entries --bodies FILE]
//
// With several ports (instances of the service on one database) the clients take turns.
// --idle holds that many connections open without a request all along, opening a new one for
// each the service closes. By default the submissions are score codes for /api/entries;
// --path and --bodies post each line of FILE (one JSON body a line) to another endpoint
// instead, e.g. recorded games. Prints throughput and latency per phase and, last,
// "created N": the number of 201 answers, for the caller to compare with the rows in the
// database.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scores/ScoreCode.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds a list of JSON bodies from the arguments, posts them through runPhase, then reads six
// leaderboard addresses the same way and reports each phase. Within a phase the client threads
// share an index counter and merge their own figures into one PhaseResult as they finish.
// IdleConnections runs beside both phases on a thread of its own. One deadline covers both phases
// and also decides the exit code.
struct Options {
    std::vector<int> ports;
    int entries = 20000;
    int clients = 64;
    int boardReads = 20000;
    int seconds = 600;
    int idle = 0;
    std::string path = "/api/entries";
    std::string bodiesFile;
};

// Each request adds one latency and one status count, whether it was answered or failed, so the
// counts add up to the number of latencies.
struct PhaseResult {
    std::vector<double> latenciesMs;
    std::map<int, int> statuses;  // HTTP status; no answer: minus the client's error number
    double wallSeconds = 0;
};

// Distinct codes: every (level, time, day) triple gives one code, and the days are the last
// `days` days up to today (UTC), all of which the service accepts.
std::vector<std::string> distinctCodes(int count) {
    // Highest column, highest row and mines: 7, 7, 10 is an 8 x 8 field with 10 mines.
    static constexpr std::int32_t sizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};
    // A day has room for 3 levels * 1000 times = 3000 codes, rounded up to whole days. 20000 codes
    // need 22999 / 3000 = 7 days: six full ones and 2000 codes from the seventh.
    const int days = (count + 2999) / 3000;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    // All three loops test the size, so the list stops at exactly `count` codes, even in the
    // middle of a day.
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
    // Mixes days, times and levels so that neighbouring requests differ; the fixed seed keeps the
    // order the same from run to run of one build.
    std::shuffle(codes.begin(), codes.end(), std::mt19937(20000));
    return codes;
}

// Runs `total` requests from `clients` threads, each on one kept-alive connection.
template <typename Request>
PhaseResult runPhase(const Options& options, int total, Clock::time_point deadline,
                     Request request) {
    PhaseResult result;
    // Hands out request numbers: each is taken by one thread only, so no body is posted twice by
    // this loop.
    std::atomic<int> next{0};
    std::mutex merge;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < options.clients; ++c) {
        threads.emplace_back([&, c] {
            // Each thread owns its client. With two ports, clients 0, 2, 4 use the first and 1, 3,
            // 5 the second.
            httplib::Client client(
                "127.0.0.1", options.ports[static_cast<std::size_t>(c) % options.ports.size()]);
            client.set_keep_alive(true);
            client.set_read_timeout(30);
            // Gathered per thread, so no lock is taken between requests where it would disturb the
            // timing.
            std::vector<double> latencies;
            std::map<int, int> statuses;
            // The deadline is checked only before sending. A request under way is allowed to
            // finish, so a phase can run somewhat past it, and a number taken after the deadline
            // is dropped unsent.
            for (int i = next++; i < total && Clock::now() < deadline; i = next++) {
                const Clock::time_point sent = Clock::now();
                const httplib::Result answer = request(client, i);
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                // The client's error number is negated to keep failures apart from HTTP statuses
                // in one map.
                ++statuses[answer ? answer->status : -static_cast<int>(answer.error())];
            }
            const std::lock_guard lock(merge);
            result.latenciesMs.insert(result.latenciesMs.end(), latencies.begin(), latencies.end());
            for (const auto& [status, count] : statuses) {
                result.statuses[status] += count;
            }
        });
    }
    // `result` and the other captured locals must outlive the threads, so all are joined before
    // anything is read or returned.
    for (std::thread& thread : threads) {
        thread.join();
    }
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

// Sorts the latencies in place, which is why the result is not const; the percentiles depend on
// that order.
void report(const char* phase, PhaseResult& result) {
    std::sort(result.latenciesMs.begin(), result.latenciesMs.end());
    const auto percentile = [&](double p) {
        if (result.latenciesMs.empty()) {
            return 0.0;
        }
        // Rounds the rank down: for 20000 latencies p99 is index 0.99 * 19999 = 19799, and p = 1.0
        // gives the last, the maximum.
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
    // The map is ordered, so client errors, stored as negative keys, are printed before the HTTP
    // statuses.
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

// Holds `count` connections open without sending anything, until told to stop.
class IdleConnections {
public:
    IdleConnections(const Options& options, int count) {
        if (count > 0) {
            // The thread keeps a reference to `options`, which must therefore outlive this object;
            // main declares its Options first for that order of destruction.
            thread_ = std::thread([this, &options, count] { hold(options, count); });
        }
    }
    // Joining can wait for the current poll, up to 100 ms. With a count of zero no thread was
    // started and there is nothing to join.
    ~IdleConnections() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;
    [[nodiscard]] int reopened() const { return reopened_; }
    [[nodiscard]] int open() const { return open_; }

private:
    // Returns a connected loopback socket that the caller must close, or -1 when the connection
    // fails.
    static int connectTo(int port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // Body of the holding thread, the only one that touches the sockets. Slot i keeps to the same
    // port through every reconnection.
    void hold(const Options& options, int count) {
        std::vector<pollfd> held(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < held.size(); ++i) {
            // A failed connection leaves -1 in its slot. poll ignores negative descriptors, so the
            // slot stays in the list and is tried again on each pass.
            held[i] = {connectTo(options.ports[i % options.ports.size()]), POLLIN, 0};
        }
        open_ = count;
        while (!stop_) {
            ::poll(held.data(), held.size(), 100);
            for (std::size_t i = 0; i < held.size(); ++i) {
                // Nothing is ever requested on these sockets, so any event on one is taken as its
                // end; a quiet open socket is left alone.
                if (held[i].fd >= 0 && held[i].revents == 0) {
                    continue;
                }
                // Closed by the service (or never opened): open another in its place.
                if (held[i].fd >= 0) {
                    ::close(held[i].fd);
                    // Counts only connections that had been open, not repeated attempts on a slot
                    // that never connected.
                    ++reopened_;
                }
                held[i].fd = connectTo(options.ports[i % options.ports.size()]);
                held[i].revents = 0;
            }
        }
        for (const pollfd& connection : held) {
            if (connection.fd >= 0) {
                ::close(connection.fd);
            }
        }
    }

    // Atomic because main sets the stop flag and reads the counters while the holding thread is
    // still running.
    std::atomic<bool> stop_{false};
    std::atomic<int> reopened_{0};
    std::atomic<int> open_{0};
    std::thread thread_;
};

// Skips empty lines, which would otherwise be posted as empty bodies. A file that cannot be opened
// gives an empty list.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    // Arguments are read in pairs. A last name without a value is ignored, and an unknown name is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        // Converted for every pair, also where the text itself is wanted; atoi gives 0 for text
        // that is not a number.
        const int value = std::atoi(argv[i + 1]);
        if (name == "--port") {
            options.ports.push_back(value);
        } else if (name == "--idle") {
            options.idle = value;
        } else if (name == "--path") {
            options.path = argv[i + 1];
        } else if (name == "--bodies") {
            options.bodiesFile = argv[i + 1];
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
    if (options.ports.empty() || options.clients <= 0 || options.entries < 0) {
        std::fputs(
            "usage: hall_of_fame_load --port P [--port P2 ...] [--entries N] [--clients N] "
            "[--board-reads N] [--seconds N] [--idle N] [--path PATH --bodies FILE]\n",
            stderr);
        return 2;
    }

    // One body per submission, each to be accepted once.
    std::vector<std::string> bodies;
    if (!options.bodiesFile.empty()) {
        bodies = linesOf(options.bodiesFile);
        // --entries only limits the file: 500 lines with the default 20000 give 500 posts, not
        // repeats.
        bodies.resize(std::min(bodies.size(), static_cast<std::size_t>(options.entries)));
        std::printf("%zu bodies from %s for %s\n", bodies.size(), options.bodiesFile.c_str(),
                    options.path.c_str());
    } else {
        const std::vector<std::string> codes = distinctCodes(options.entries);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        // Both end days count, hence the + 1 after daysTo.
        std::printf(
            "%zu distinct codes over the last %d days (room for %lld codes from 2000-01-01 "
            "to tomorrow)\n",
            codes.size(), (options.entries + 2999) / 3000,
            3LL * 1000LL * (QDate(2000, 1, 1).daysTo(today.addDays(1)) + 1));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The index makes each name different: the first body is named "player 0", the next
            // "player 1".
            bodies.push_back(R"({"name": "player )" + std::to_string(i) + R"(", "code": ")" +
                             codes[i] + R"("})");
        }
    }

    // Declared before the phases and destroyed when main returns, so the idle connections stay up
    // through both of them.
    const IdleConnections idle(options, options.idle);
    // Set after the bodies are built, so preparing them does not use up the allowed seconds.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.seconds);
    PhaseResult posts = runPhase(
        options, static_cast<int>(bodies.size()), deadline, [&](httplib::Client& client, int i) {
            return client.Post(options.path, bodies[static_cast<std::size_t>(i)],
                               "application/json");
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
    // Takes the boards in turn by request number, so they are read equally often. If the posts
    // used up the time, no reads are sent and the report shows zero requests.
    PhaseResult reads =
        runPhase(options, options.boardReads, deadline,
                 [&](httplib::Client& client, int i) { return client.Get(boards[i % 6]); });
    report("leaderboards", reads);

    if (options.idle > 0) {
        std::printf("idle connections held open: %d, reopened after the service closed them: %d\n",
                    idle.open(), idle.reopened());
    }
    // Indexing the map adds a zero entry when no 201 arrived, so the line is printed in every
    // case.
    std::printf("created %d\n", posts.statuses[201]);
    // 0 when both phases ended before the deadline, 1 when it was reached. Failed requests do not
    // change the code; they show up only in the reports.
    return Clock::now() < deadline ? 0 : 1;
}
