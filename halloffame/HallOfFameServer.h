#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DailyBoard.h"
#include "EntryStore.h"
#include "ReplaySubmission.h"

namespace veltrane::halloffame {

inline constexpr std::size_t MaxBodyBytes = 4096;                      // a name and a score code
inline constexpr std::size_t MaxRecordBytes = std::size_t{64} * 1024;  // a whole game's record
// The old name of the record's limit, kept for the routes and tests that use it.
inline constexpr std::size_t MaxReplayBodyBytes = MaxRecordBytes;

struct ServerSettings {
    int rateLimit = 30;  // entries per address and sliding minute; 0 for no limit
    std::size_t threads = 16;
    std::chrono::seconds readTimeout{10};
    // When the peer is this address (a reverse proxy), the client is the last address the
    // proxy added to X-Forwarded-For. Empty: every peer is a client.
    std::string trustedProxy;
    // Today's date in UTC; empty for the system clock. Tests fix it.
    std::function<CalendarDate()> todayUtc;
    // What human input can be, for the games sent to be played again.
    RecordLimits recordLimits;
    // The boards of the day that games sent for a day are checked against; empty: none.
    DailyBoardSource dailyBoard;
    // The secret the boards of the day are dealt from; without it there are none (503).
    std::optional<DailySeed> dailySeed;
    // Games sent to be played again that may wait for a worker; one more is answered 503.
    // At most half the threads play games at once, so the page is served whatever comes.
    std::size_t maxReplaysWaiting = 128;
    // Runs on the worker as a game sent to be played again is taken up; tests hold it there.
    std::function<void()> replayTaken;
};

// The web service: the page, the JSON interface, the boards of the day and the health check,
// over one EntryStore.
class HallOfFameServer {
public:
    HallOfFameServer(EntryStore& store, ServerSettings settings);
    ~HallOfFameServer();
    HallOfFameServer(const HallOfFameServer&) = delete;
    HallOfFameServer& operator=(const HallOfFameServer&) = delete;

    // Binds to host and port (0: any free port). Returns the port, or -1.
    int bind(const std::string& host, int port);
    // Serves on the bound port until stop(). False if it could not serve.
    bool run();
    // Stops serving; run() returns once the requests under way are answered. Any thread.
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace veltrane::halloffame
