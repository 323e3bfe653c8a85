#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace veltrane::halloffame {

// Counts the posts of each address within a sliding minute. Safe to call from many threads.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // `limit` posts per address and minute; 0 lets everything through.
    explicit RateLimiter(int limit, std::function<Clock::time_point()> now = Clock::now);

    // True, and the post counted, when `address` has had fewer than `limit` posts in the
    // last minute; false otherwise (a refused post is not counted, so waiting always helps).
    bool admit(const std::string& address);

private:
    void forgetIdleAddresses(Clock::time_point now);

    int limit_;
    std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> posts_;
    Clock::time_point lastSweep_;
};

}  // namespace veltrane::halloffame
