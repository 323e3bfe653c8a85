#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veltrane::halloffame {

// The limits of the front; every one holds per connection.
struct FrontSettings {
    std::size_t workers = 16;  // requests handled at once
    // From a request's first byte to its last: a client that trickles its headers or body is
    // answered 408 and disconnected when this runs out, however steadily it sends.
    std::chrono::milliseconds readTimeout{10000};
    // How long a kept-alive connection may stay silent between requests.
    std::chrono::milliseconds keepAliveTimeout{5000};
    // How long an answer may wait for a client that does not read it.
    std::chrono::milliseconds writeTimeout{10000};
    std::size_t maxHeaderBytes =
        std::size_t{32} * 1024;  // the request line and every header, together
    std::size_t maxHeaderCount = 100;
    std::size_t defaultMaxBodyBytes = 4096;  // for a request no route takes
    std::size_t maxConnections = 10000;      // more are closed as soon as they are accepted
    httplib::Headers defaultHeaders;         // on every answer
    // Requests of the routes of WorkerShare::Bounded handled at once: 0 for half the workers
    // (at least one). The others wait in order, at most maxBoundedWaiting of them; one more
    // is answered 503 at once.
    std::size_t boundedWorkers = 0;
    std::size_t maxBoundedWaiting = 128;
};

// Which workers may take a route's requests. Costly work (a game played again) goes to a
// bounded share, so that however many such requests come, the other workers stay free for
// the page and the health probe.
enum class WorkerShare : std::uint8_t { Any, Bounded };

using FrontHandler = std::function<void(const httplib::Request&, httplib::Response&)>;
// Fills an answer the front gives by itself (a bad or too large request): the status is set,
// the sentence says why in plain words.
using FrontRefusal =
    std::function<void(httplib::Response&, int status, const std::string& sentence)>;

// A small HTTP/1.1 server: one thread waits on every connection at once (epoll), reads each
// request whole within the bounds above, and only then hands it to a fixed pool of workers
// that run the handlers. A slow or idle client costs a buffer, never a worker; requests sent
// back to back on one connection (pipelined) are answered in order.
class HttpFront {
public:
    explicit HttpFront(FrontSettings settings);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // A handler for an exact method and path; bodies over maxBodyBytes are refused with 413
    // before they are read. HEAD is served by the GET handler. Set up before run().
    void route(const std::string& method, const std::string& path, std::size_t maxBodyBytes,
               FrontHandler handler, WorkerShare share = WorkerShare::Any);
    // A handler for every path that starts with `prefix` and has no exact route (the
    // handler reads the rest of the path itself). Set up before run().
    void routePrefix(const std::string& method, const std::string& prefix, std::size_t maxBodyBytes,
                     FrontHandler handler);
    void setRefusal(FrontRefusal refusal);
    // Runs on a worker when a handler throws; the answer is 500 unless it says otherwise.
    void setExceptionHandler(FrontHandler handler);

    // Binds to host and port (0: any free port). Returns the port, or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(). False if it could not serve.
    bool run();
    // Stops serving; run() returns once the requests under way are answered. Any thread.
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace veltrane::halloffame
