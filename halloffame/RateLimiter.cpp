#include "RateLimiter.h"

namespace veltrane::halloffame {

namespace {
constexpr auto Window = std::chrono::minutes(1);
}

RateLimiter::RateLimiter(int limit, std::function<Clock::time_point()> now)
    : limit_(limit), now_(std::move(now)), lastSweep_(now_()) {}

bool RateLimiter::admit(const std::string& address) {
    if (limit_ <= 0) {
        return true;
    }
    const Clock::time_point now = now_();
    const std::lock_guard lock(mutex_);
    forgetIdleAddresses(now);

    std::deque<Clock::time_point>& times = posts_[address];
    while (!times.empty() && now - times.front() >= Window) {
        times.pop_front();
    }
    if (times.size() >= static_cast<std::size_t>(limit_)) {
        return false;
    }
    times.push_back(now);
    return true;
}

// Addresses that have not posted for a minute are dropped now and then, so that the table
// stays as small as the set of recent posters.
void RateLimiter::forgetIdleAddresses(Clock::time_point now) {
    if (now - lastSweep_ < Window) {
        return;
    }
    lastSweep_ = now;
    for (auto it = posts_.begin(); it != posts_.end();) {
        if (it->second.empty() || now - it->second.back() >= Window) {
            it = posts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace veltrane::halloffame
