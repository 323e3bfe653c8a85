/*
 * Serves HTTP/1.x with one epoll thread and a pool of workers. The epoll thread alone touches the
 * connections: it accepts, reads, parses, queues a Job for each whole request and writes the
 * answers, so Connection needs no lock. Workers take jobs from two queues, run the route's handler
 * and hand the bytes back through the done list and an eventfd that wakes the loop. A connection
 * has at most one job under way, which keeps pipelined answers in order. Routes and handlers must
 * be set, and bind() must have succeeded, before run(), which blocks until stop().
 */
#include "HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace veltrane::halloffame {

namespace {

using Clock = std::chrono::steady_clock;
using httplib::Request;
using httplib::Response;

// After a refusal the connection is shut for writing and what the client still sends is read
// and dropped for this long, so that the refusal is not lost to a reset of the connection.
constexpr std::chrono::milliseconds LingerTime{2000};
// The size of one read, and also the most capacity an idle connection's input buffer may keep.
constexpr std::size_t ReadChunk = std::size_t{16} * 1024;

// What a path is served with. Routes made by routePrefix keep the default share, as that method
// takes none.
struct Route {
    std::size_t maxBodyBytes = 0;
    FrontHandler handler;
    WorkerShare share = WorkerShare::Any;
};

// An answer given by the epoll thread without any handler, after which the connection ends.
struct Refusal {
    int status;
    std::string sentence;
};

// Maps A to Z alone, so header values compare the same under any locale.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// Returns a view into the caller's text, valid as long as that text. A carriage return is taken
// off the end only, where a line ending leaves it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The characters HTTP allows in a method or a header name. Blanks and the colon are not among
// them, so "Host : x" is refused.
bool isTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Where the head of the request at the start of `in` ends (just after its empty line), or
// 0 while it is incomplete; a refusal when it is over the bounds.
std::variant<std::size_t, Refusal> findHeadEnd(const std::string& in,
                                               const FrontSettings& settings) {
    std::size_t lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t newline = in.find('\n', start);
        // A line end at or past the bound counts as not found. With a bound of 100, a head whose
        // last newline has index 99 passes; once 100 bytes are there and the next line end is not
        // among them, the answer is 431, and with fewer bytes it is to wait for more.
        if (newline == std::string::npos || newline >= settings.maxHeaderBytes) {
            if (in.size() >= settings.maxHeaderBytes) {
                return Refusal{431, "The request's headers are too large."};
            }
            return std::size_t{0};
        }
        // Both "\r\n" and a bare "\n" end a line, so an empty line may be one or two characters
        // long.
        const bool empty = newline == start || (newline == start + 1 && in[start] == '\r');
        if (empty) {
            return newline + 1;
        }
        // The one extra line is the request line: with a limit of 50 headers, 51 lines may come
        // before the empty one, and the 52nd is refused.
        if (++lines > settings.maxHeaderCount + 1) {
            return Refusal{431, "The request has too many headers."};
        }
        start = newline + 1;
    }
}

// What the head says about the request. bodyLength stays 0 until judgeBody has accepted a length.
struct ParsedHead {
    Request request;
    bool keepAlive = true;
    bool expectsContinue = false;
    std::size_t bodyLength = 0;
};

// Reads the request line and the headers; a refusal for anything not plainly HTTP/1.x.
std::variant<ParsedHead, Refusal> parseHead(std::string_view head) {
    const Refusal unreadable{400, "The request could not be read."};
    ParsedHead parsed;
    Request& request = parsed.request;
    // findHeadEnd has made sure that the head holds whole lines up to and including the empty one,
    // so each search for a newline here succeeds.
    std::size_t end = head.find('\n');
    const std::string_view line = trimmed(head.substr(0, end));
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    // The line needs two different spaces. The target is all that lies between the first and the
    // last of them, so "GET /a b HTTP/1.1" gives the target "/a b", refused further down for its
    // space.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return unreadable;
    }
    request.method = std::string(line.substr(0, firstSpace));
    request.target = std::string(line.substr(firstSpace + 1, lastSpace - firstSpace - 1));
    request.version = std::string(line.substr(lastSpace + 1));
    if (request.version != "HTTP/1.1" && request.version != "HTTP/1.0") {
        return Refusal{505, "Only HTTP/1.1 and HTTP/1.0 are spoken here."};
    }
    // Only targets that start with a slash are served, not the absolute form with a scheme and a
    // host.
    if (request.target.empty() || request.target.front() != '/' ||
        request.target.find(' ') != std::string::npos) {
        return unreadable;
    }
    for (const char c : request.method) {
        if (!isTokenChar(c)) {
            return unreadable;
        }
    }
    for (std::size_t start = end + 1; start < head.size(); start = end + 1) {
        end = head.find('\n', start);
        std::string_view field = head.substr(start, end - start);
        if (!field.empty() && field.back() == '\r') {
            field.remove_suffix(1);
        }
        if (field.empty()) {
            break;
        }
        const std::size_t colon = field.find(':');
        // No colon means no header, and a colon in first place means one without a name.
        if (colon == 0 || colon == std::string_view::npos) {
            return unreadable;  // also a folded line, which starts with a space
        }
        for (const char c : field.substr(0, colon)) {
            if (!isTokenChar(c)) {
                return unreadable;
            }
        }
        request.headers.emplace(std::string(field.substr(0, colon)),
                                std::string(trimmed(field.substr(colon + 1))));
    }

    const std::string connection = lowerCase(request.get_header_value("Connection"));
    // The two versions have opposite defaults: 1.1 keeps the connection unless told "close", 1.0
    // closes it unless told "keep-alive".
    parsed.keepAlive = request.version == "HTTP/1.1"
                           ? connection.find("close") == std::string::npos
                           : connection.find("keep-alive") != std::string::npos;
    parsed.expectsContinue = lowerCase(request.get_header_value("Expect")) == "100-continue";

    const std::size_t query = request.target.find('?');
    // The query is cut off before decoding, so an encoded question mark stays part of the path.
    // The false keeps a plus sign as it is in the path. Routes are matched against this decoded
    // path.
    request.path = httplib::detail::decode_url(request.target.substr(0, query), false);
    if (query != std::string::npos) {
        httplib::detail::parse_query_text(request.target.substr(query + 1), request.params);
    }
    return parsed;
}

// Judges the body from the headers alone, before any of it is read.
std::optional<Refusal> judgeBody(ParsedHead& parsed, std::size_t maxBodyBytes) {
    const Request& request = parsed.request;
    if (request.has_header("Transfer-Encoding")) {
        // A chunked body has no length to check in advance.
        return Refusal{411, "Send the entry with a Content-Length."};
    }
    // No length means no body, for a POST too.
    const std::size_t lengths = request.get_header_value_count("Content-Length");
    if (lengths == 0) {
        return std::nullopt;
    }
    const Refusal unreadable{400, "The request's length is not readable."};
    // Several lengths could disagree about where the body ends and the next request begins.
    if (lengths > 1) {
        return unreadable;
    }
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The whole text must be digits: "12x" stops early, and "-1" fails at its first character
    // because an unsigned number is read; both give 400. A number too large for std::size_t is 413
    // even with something behind it.
    if (text.empty() || end != text.data() + text.size()) {
        return problem == std::errc::result_out_of_range
                   ? std::optional(Refusal{413, "The entry is too large."})
                   : std::optional(unreadable);
    }
    // Digits alone that overflow end up here, as from_chars still reads them to the end.
    if (problem != std::errc{} || length > maxBodyBytes) {
        return Refusal{413, "The entry is too large."};
    }
    // Where a GET route allows 0 bytes, a body has already been refused as too large; this catches
    // the paths without a route, whose limit is the default one.
    if (length > 0 && request.method != "POST") {
        return unreadable;
    }
    parsed.bodyLength = length;
    return std::nullopt;
}

// Clients go by the number, so a status without an entry here still works and gets a general word.
const char* reasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 303:
            return "See Other";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 422:
            return "Unprocessable Content";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return status < 400 ? "OK" : "Error";
    }
}

// Builds the whole answer as bytes. For HEAD the body is left out, but Content-Length still gives
// its size, as the GET would have had.
std::string serialise(const Response& response, const httplib::Headers& defaults, bool close,
                      bool withBody) {
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : defaults) {
        // A header the response sets itself replaces the default of that name instead of being
        // sent twice.
        if (!response.has_header(name)) {
            out.append(name).append(": ").append(value).append("\r\n");
        }
    }
    for (const auto& [name, value] : response.headers) {
        // These two are written below from what is really sent and from the decision to close, so
        // a handler's own values are dropped.
        if (lowerCase(name) != "connection" && lowerCase(name) != "content-length") {
            out.append(name).append(": ").append(value).append("\r\n");
        }
    }
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += close ? "Connection: close\r\n\r\n" : "\r\n";
    if (withBody) {
        out += response.body;
    }
    return out;
}

}  // namespace

// The epoll thread and the workers share this object. The job queues and their counters belong to
// jobsMutex, the done list to doneMutex, and the connections to the epoll thread alone.
struct HttpFront::Impl {
    explicit Impl(FrontSettings frontSettings) : settings(std::move(frontSettings)) {
        const std::size_t workers = std::max<std::size_t>(1, settings.workers);
        // An explicit share is capped at the number of workers. With 0 it is half of them, but at
        // least one: 16 workers give 8, and 1 gives 1, so bounded requests get their turn even
        // with a single worker.
        boundedLimit = settings.boundedWorkers != 0 ? std::min(settings.boundedWorkers, workers)
                                                    : std::max<std::size_t>(1, workers / 2);
    }

    // Reading collects the next request, Handling waits for a worker's answer, and Lingering sends
    // a last answer and then drops what still comes in. Nothing leads back from Lingering.
    enum class Phase { Reading, Handling, Lingering };

    // One client, held by unique_ptr so that its address stays the same while the map grows.
    struct Connection {
        int fd = -1;
        std::uint64_t id = 0;
        std::string peer;
        int peerPort = 0;
        std::string in;
        std::string out;
        // How much of out the kernel has taken; the bytes from here on are still to be sent.
        std::size_t outSent = 0;
        Phase phase = Phase::Reading;
        bool closeWhenWritten = false;
        bool continueSent = false;
        // Set when the client has stopped sending or a write has failed. The connection is not
        // closed on the spot, since an answer may still be under way to a client that has only
        // finished sending.
        bool peerClosed = false;
        std::optional<ParsedHead> head;  // the request whose body is being read
        // The head stays at the front of the buffer until the body is complete, so the body starts
        // at this offset.
        std::size_t headLength = 0;
        // When the connection is dropped, or answered 408, unless something happens first.
        Clock::time_point deadline;
        // Makes the read timeout count from the first byte of a request. Bytes that trickle in do
        // not extend it.
        bool requestStarted = false;
    };

    // Names its connection by id and not by pointer, so a worker has no way to reach into the
    // epoll thread's data.
    struct Job {
        std::uint64_t connection;
        Request request;
        // Points into the route tables, which must therefore not change while the server runs;
        // null stands for a path without a route.
        const Route* route;
        bool close;
        bool head;
    };
    struct Done {
        std::uint64_t connection;
        std::string bytes;
        bool close;
    };

    void serve();
    void accept();
    void readFrom(Connection& connection);
    void writeTo(Connection& connection);
    // Takes the next whole request out of the connection's buffer, if there is one.
    void advance(Connection& connection);
    void refuse(Connection& connection, const Refusal& refusal);
    void close(Connection& connection);
    void watch(Connection& connection);
    void work();
    void finishDone();
    void checkDeadlines();

    FrontSettings settings;
    std::map<std::pair<std::string, std::string>, Route> routes;
    // Searched in the order of registration, so a longer prefix has to be added before a shorter
    // one that covers it.
    std::vector<std::pair<std::pair<std::string, std::string>, Route>> prefixRoutes;

    // The exact route of a method and path, else the first prefix route that takes it.
    const Route* findRoute(const std::string& method, const std::string& path) const {
        // A known path with another method finds nothing here and gets the same 404 as an unknown
        // path.
        if (const auto exact = routes.find({method, path}); exact != routes.end()) {
            return &exact->second;
        }
        for (const auto& [key, route] : prefixRoutes) {
            if (key.first == method && path.starts_with(key.second)) {
                return &route;
            }
        }
        return nullptr;
    }
    FrontRefusal refusal;
    FrontHandler exceptionHandler;

    int listener = -1;
    int epoll = -1;
    // An eventfd: workers write to it to bring the loop out of epoll_wait.
    int wake = -1;
    std::atomic<bool> running{false};
    std::atomic<bool> stopping{false};
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    // Ids are not reused as file descriptors are, so a late event cannot be taken for one of a
    // newer connection. They start at 1 because serve() uses 0 for the listener.
    std::uint64_t nextId = 1;

    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::deque<Job> jobs;
    // The requests of bounded routes: at most boundedLimit with workers at once, the rest
    // waiting here. A worker takes any other request first.
    std::deque<Job> boundedJobs;
    // Counts the workers busy with bounded requests. boundedLimit is fixed by the constructor and
    // is then only read.
    std::size_t boundedRunning = 0;
    std::size_t boundedLimit = 1;
    bool workersStop = false;
    std::mutex doneMutex;
    std::vector<Done> done;
};

void HttpFront::Impl::watch(Connection& connection) {
    epoll_event event{};
    event.data.u64 = connection.id;
    // Reading pauses while a request is with a worker: what follows it waits in the kernel,
    // and so does the news of a client that has stopped sending, which would otherwise be
    // reported again and again until the answer is ready.
    event.events = 0;
    if (connection.phase != Phase::Handling) {
        event.events |= EPOLLIN | EPOLLRDHUP;
    }
    // Asked for only while something is unsent: a socket is nearly always ready to write, and
    // epoll would report it without pause.
    if (connection.outSent < connection.out.size()) {
        event.events |= EPOLLOUT;
    }
    ::epoll_ctl(epoll, EPOLL_CTL_MOD, connection.fd, &event);
}

void HttpFront::Impl::close(Connection& connection) {
    ::epoll_ctl(epoll, EPOLL_CTL_DEL, connection.fd, nullptr);
    ::close(connection.fd);
    // Destroys the connection, so the caller's reference is dead after this. The callers move on
    // at once or look the id up again.
    connections.erase(connection.id);
}

void HttpFront::Impl::accept() {
    // Takes all the clients that are waiting. The listener does not block, so accept4 fails when
    // there are no more; after any other failure the next wake-up tries again.
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&address), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        // The client has to be accepted before it can be turned away; left in the queue, it would
        // make epoll report the listener over and over.
        if (connections.size() >= settings.maxConnections) {
            ::close(fd);
            continue;
        }
        // Answers are handed to the kernel whole, so there is nothing to gain from holding back
        // small packets to join them.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->id = nextId++;
        char host[NI_MAXHOST] = {};
        char port[NI_MAXSERV] = {};
        // The numeric form, without a name lookup that could stall the loop. If it fails, the peer
        // stays empty.
        if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, port,
                          sizeof port, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            connection->peer = host;
            connection->peerPort = std::atoi(port);
        }
        // A client that connects and sends nothing gets the same time as an idle one between two
        // requests.
        connection->deadline = Clock::now() + settings.keepAliveTimeout;
        epoll_event event{};
        event.data.u64 = connection->id;
        event.events = EPOLLIN | EPOLLRDHUP;
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event);
        connections.emplace(connection->id, std::move(connection));
    }
}

// Answers and starts to end the connection. It does not close it, so the caller's reference stays
// good, but the caller has to see to it that watch() runs afterwards, in case part of the answer
// is unsent.
void HttpFront::Impl::refuse(Connection& connection, const Refusal& refused) {
    Response response;
    response.status = refused.status;
    if (refusal) {
        refusal(response, refused.status, refused.sentence);
    }
    connection.out += serialise(response, settings.defaultHeaders, true, true);
    connection.closeWhenWritten = true;
    connection.phase = Phase::Lingering;
    // Whatever else the client has sent is not looked at any more, pipelined requests included.
    connection.in.clear();
    connection.deadline = Clock::now() + settings.writeTimeout;
    writeTo(connection);
}

void HttpFront::Impl::advance(Connection& connection) {
    // Goes round once per request, as several may be in the buffer. It ends when bytes are
    // missing, when a worker has taken over or when the connection is on its way out.
    while (connection.phase == Phase::Reading) {
        if (!connection.head) {
            // Blank lines between requests are allowed.
            const std::size_t start = connection.in.find_first_not_of("\r\n");
            // If the buffer holds nothing but line ends, find gives npos and the minimum clears
            // all of it; "\r\nGET" loses its first two bytes.
            connection.in.erase(0, std::min(start, connection.in.size()));
            if (connection.in.empty()) {
                // An idle connection keeps no more than a small buffer.
                if (connection.in.capacity() > ReadChunk) {
                    // Swapping with an empty string gives the memory back, which clear() would not
                    // do.
                    std::string().swap(connection.in);
                }
                if (connection.requestStarted) {
                    connection.requestStarted = false;
                    connection.deadline = Clock::now() + settings.keepAliveTimeout;
                }
                return;
            }
            if (!connection.requestStarted) {
                connection.requestStarted = true;
                connection.deadline = Clock::now() + settings.readTimeout;
            }
            const auto end = findHeadEnd(connection.in, settings);
            if (const auto* refused = std::get_if<Refusal>(&end)) {
                refuse(connection, *refused);
                return;
            }
            const std::size_t headLength = std::get<std::size_t>(end);
            if (headLength == 0) {
                return;
            }
            auto parsed = parseHead(std::string_view(connection.in).substr(0, headLength));
            if (const auto* refused = std::get_if<Refusal>(&parsed)) {
                refuse(connection, *refused);
                return;
            }
            auto& head = std::get<ParsedHead>(parsed);
            // HEAD is served by the GET route; the body is left out when the answer is turned into
            // bytes.
            const std::string method = head.request.method == "HEAD" ? "GET" : head.request.method;
            const Route* route = findRoute(method, head.request.path);
            const std::size_t limit =
                route == nullptr ? settings.defaultMaxBodyBytes : route->maxBodyBytes;
            // Done before any waiting for the body, so one that is too large is refused without
            // being read.
            if (const auto refused = judgeBody(head, limit)) {
                refuse(connection, *refused);
                return;
            }
            // Kept across calls: when more of the body arrives, the head is not parsed a second
            // time.
            connection.head = std::move(head);
            connection.headLength = headLength;
            connection.continueSent = false;
        }
        ParsedHead& head = *connection.head;
        if (connection.in.size() < connection.headLength + head.bodyLength) {
            // Sent once, and only if none of the body is there yet; a client that has already
            // begun to send is not waiting for it.
            if (head.expectsContinue && !connection.continueSent &&
                connection.in.size() == connection.headLength) {
                connection.out += "HTTP/1.1 100 Continue\r\n\r\n";
                connection.continueSent = true;
                writeTo(connection);
            }
            return;
        }
        Request& request = head.request;
        request.body = connection.in.substr(connection.headLength, head.bodyLength);
        // Takes out exactly this request. What remains is the start of the next one.
        connection.in.erase(0, connection.headLength + head.bodyLength);
        request.remote_addr = connection.peer;
        request.remote_port = connection.peerPort;
        // Puts the form's fields among the parameters, next to those of the query, which is where
        // handlers look for them.
        if (request.method == "POST" && lowerCase(request.get_header_value("Content-Type"))
                                            .starts_with("application/x-www-form-urlencoded")) {
            httplib::detail::parse_query_text(request.body, request.params);
        }
        const bool isHead = request.method == "HEAD";
        const Route* route = findRoute(isHead ? "GET" : request.method, request.path);
        // Copied out because request refers into connection.head, which is emptied two statements
        // later; the route too was looked up before the request was moved.
        const bool keepAlive = head.keepAlive;
        Job job{connection.id, std::move(request), route, !keepAlive, isHead};
        connection.head.reset();
        connection.requestStarted = false;
        const bool bounded = route != nullptr && route->share == WorkerShare::Bounded;
        bool queued = true;
        {
            const std::lock_guard lock(jobsMutex);
            // This queue needs no limit of its own: a connection has one job at most, so it cannot
            // grow beyond the number of connections.
            if (!bounded) {
                jobs.push_back(std::move(job));
            } else if (boundedJobs.size() < settings.maxBoundedWaiting) {
                boundedJobs.push_back(std::move(job));
            } else {
                queued = false;
            }
        }
        if (!queued) {
            // Answered here and now, on a connection that stays open: the client may try again.
            Response response;
            response.status = 503;
            if (refusal) {
                refusal(response, 503, "The hall of fame is busy; please try again in a moment.");
            }
            response.set_header("Retry-After", "5");
            // The client's wish to keep the connection is respected. If it stays open, the loop
            // goes on with the next request in the buffer.
            connection.out += serialise(response, settings.defaultHeaders, !keepAlive, !isHead);
            if (!keepAlive) {
                connection.closeWhenWritten = true;
                connection.phase = Phase::Lingering;
                connection.in.clear();
                connection.deadline = Clock::now() + settings.writeTimeout;
                writeTo(connection);
                return;
            }
            connection.deadline = Clock::now() + settings.keepAliveTimeout;
            writeTo(connection);
            continue;
        }
        // From here on nothing is read from this client until finishDone sets the phase back, so a
        // second request cannot overtake the first.
        connection.phase = Phase::Handling;
        jobsReady.notify_one();
        watch(connection);
    }
}

void HttpFront::Impl::readFrom(Connection& connection) {
    char buffer[ReadChunk];
    // A bounded share per wake-up, so that one fast sender cannot hold up the others.
    for (int chunk = 0; chunk < 64; ++chunk) {
        const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            if (connection.phase == Phase::Lingering) {
                // Still read, because unread data at the close would make the kernel reset the
                // connection and could cost the client the answer.
                continue;  // dropped: the answer is already given
            }
            connection.in.append(buffer, static_cast<std::size_t>(got));
            // Never more than one request's worth in memory: the head's bound, or the body.
            const std::size_t bound = connection.head
                                          ? connection.headLength + connection.head->bodyLength
                                          : settings.maxHeaderBytes;
            // The last read may overshoot by up to one chunk. What stays in the kernel is reported
            // again, since epoll is used in its level-triggered mode.
            if (connection.in.size() >= bound) {
                break;
            }
            continue;
        }
        // 0 means the client has finished sending, and other errors mean it is gone. EAGAIN only
        // says that there is nothing more for now.
        if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            connection.peerClosed = true;
        }
        break;
    }
    // Called even after the client has finished sending, because its last request may be complete
    // in the buffer and is then still answered.
    advance(connection);
}

// Sends what the kernel takes now; the rest waits for EPOLLOUT. It does not close the connection,
// so references to it stay good: a failure is noted in peerClosed and the unsent bytes are
// dropped.
void HttpFront::Impl::writeTo(Connection& connection) {
    while (connection.outSent < connection.out.size()) {
        // MSG_NOSIGNAL turns a write to a client that is gone into an error; without it the signal
        // SIGPIPE would end the process.
        const ssize_t sent = ::send(connection.fd, connection.out.data() + connection.outSent,
                                    connection.out.size() - connection.outSent, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                break;
            }
            connection.peerClosed = true;
            connection.out.clear();
            connection.outSent = 0;
            return;
        }
        connection.outSent += static_cast<std::size_t>(sent);
        // Each bit of progress allows another write timeout, so a slow reader is kept as long as
        // it reads. The maximum keeps this from shortening a later deadline.
        connection.deadline = std::max(connection.deadline, Clock::now() + settings.writeTimeout);
    }
    if (connection.outSent == connection.out.size()) {
        std::string().swap(connection.out);
        connection.outSent = 0;
        // The last answer is out. Shutting the sending side tells the client so, while its own
        // data can still be read and dropped for the linger time.
        if (connection.closeWhenWritten && connection.phase == Phase::Lingering) {
            ::shutdown(connection.fd, SHUT_WR);
            connection.deadline = Clock::now() + LingerTime;
        }
    }
}

void HttpFront::Impl::finishDone() {
    std::vector<Done> finished;
    {
        const std::lock_guard lock(doneMutex);
        // Swapped out in one step, so that workers do not wait for the lock while the answers are
        // written to sockets.
        finished.swap(done);
    }
    for (Done& answer : finished) {
        const auto found = connections.find(answer.connection);
        if (found == connections.end()) {
            continue;
        }
        Connection& connection = *found->second;
        connection.out += answer.bytes;
        if (answer.close) {
            connection.closeWhenWritten = true;
            connection.phase = Phase::Lingering;
            connection.in.clear();
            connection.deadline = Clock::now() + settings.writeTimeout;
        } else {
            // The idle time starts now, not when the request came in, so a long run of the handler
            // does not count against the client.
            connection.phase = Phase::Reading;
            connection.deadline = Clock::now() + settings.keepAliveTimeout;
        }
        writeTo(connection);
        // The client had finished sending and has its whole answer, so there is nothing left to
        // wait for.
        if (connection.peerClosed && connection.out.empty()) {
            close(connection);
            continue;
        }
        advance(connection);  // a pipelined request may be waiting in the buffer
        if (connections.contains(answer.connection)) {
            watch(connection);
        }
    }
}

void HttpFront::Impl::checkDeadlines() {
    const Clock::time_point now = Clock::now();
    // Collected first, because close() erases from the map that the loop walks over.
    std::vector<Connection*> expired;
    for (auto& [id, connection] : connections) {
        // A request with a worker has no deadline: the answer decides what comes next.
        if (connection->phase != Phase::Handling && connection->deadline <= now) {
            expired.push_back(connection.get());
        }
    }
    for (Connection* connection : expired) {
        // A client in the middle of a request is told why. One that is idle, lingering or not
        // reading its earlier answer is dropped without a word.
        if (connection->phase == Phase::Reading && connection->requestStarted &&
            connection->out.empty()) {
            refuse(*connection, {408, "The request took too long to arrive."});
            watch(*connection);
            // Replaces the longer deadline that refuse() chose: a client that was this slow gets
            // just the linger time to take the answer.
            connection->deadline = now + LingerTime;
        } else {
            close(*connection);
        }
    }
}

void HttpFront::Impl::work() {
    for (;;) {
        Job job;
        bool bounded = false;
        {
            std::unique_lock lock(jobsMutex);
            const auto boundedReady = [this] {
                return !boundedJobs.empty() && boundedRunning < boundedLimit;
            };
            // The condition is tested under the lock, so a job queued just before the wait is not
            // missed.
            jobsReady.wait(lock, [&] { return workersStop || !jobs.empty() || boundedReady(); });
            // Other requests come first, so short ones do not queue behind games. With 16 workers
            // and a limit of 8, ten bounded requests occupy 8 workers, two wait, and the other 8
            // workers stay free for the rest.
            if (!jobs.empty()) {
                job = std::move(jobs.front());
                jobs.pop_front();
            } else if (boundedReady()) {
                job = std::move(boundedJobs.front());
                boundedJobs.pop_front();
                ++boundedRunning;
                bounded = true;
            } else {
                // Stopping: a bounded request still waiting is taken by a worker of its share.
                return;
            }
        }
        Response response;
        if (job.route == nullptr) {
            response.status = 404;
            response.set_content("Not Found", "text/plain; charset=utf-8");
        } else {
            try {
                job.route->handler(job.request, response);
            } catch (...) {
                // Starts over, so that headers or a body the handler had set before it threw do
                // not end up in the error answer. An exception that left this function would end
                // the process.
                response = Response();
                response.status = 500;
                if (exceptionHandler) {
                    exceptionHandler(job.request, response);
                }
            }
        }
        // A handler that sets no status leaves httplib's initial value, which is below 100; it
        // means success.
        if (response.status < 100) {
            response.status = 200;
        }
        // The client or the handler can ask for the connection to end.
        const bool close =
            job.close || lowerCase(response.get_header_value("Connection")) == "close";
        // The bytes are built on the worker, which leaves the epoll thread with nothing but
        // sending them.
        Done answer{job.connection, serialise(response, settings.defaultHeaders, close, !job.head),
                    close};
        {
            const std::lock_guard lock(doneMutex);
            done.push_back(std::move(answer));
        }
        if (bounded) {
            {
                const std::lock_guard lock(jobsMutex);
                --boundedRunning;
            }
            // The worker that was woken when the request was queued may have found the share used
            // up and gone back to sleep, so another call is needed.
            jobsReady.notify_one();  // a bounded request waiting may start now
        }
        // Comes after the answer is in the list, or the loop could wake up and find nothing.
        // Several writes before one read add up to a single wake-up, in which finishDone takes all
        // the answers.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }
}

void HttpFront::Impl::serve() {
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < std::max<std::size_t>(1, settings.workers); ++i) {
        workers.emplace_back([this] { work(); });
    }
    // Values no connection can have: ids count up from 1, and the highest number is out of reach.
    constexpr std::uint64_t ListenerId = 0;
    constexpr std::uint64_t WakeId = ~std::uint64_t{0};
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = ListenerId;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &event);
    event.data.u64 = WakeId;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
    running = true;

    std::vector<epoll_event> events(256);
    while (!stopping) {
        // Wakes at least every 100 milliseconds, so that deadlines are checked and stop() is
        // noticed on a quiet server. An interrupted wait returns -1, and the loop below then does
        // nothing.
        const int count = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
        for (int i = 0; i < count; ++i) {
            const std::uint64_t id = events[static_cast<std::size_t>(i)].data.u64;
            const std::uint32_t what = events[static_cast<std::size_t>(i)].events;
            if (id == ListenerId) {
                accept();
                continue;
            }
            if (id == WakeId) {
                std::uint64_t value = 0;
                [[maybe_unused]] const ssize_t got = ::read(wake, &value, sizeof value);
                finishDone();
                continue;
            }
            const auto found = connections.find(id);
            // An earlier event of the same batch may have closed this connection, for instance
            // when finishDone sent its last answer.
            if (found == connections.end()) {
                continue;
            }
            Connection& connection = *found->second;
            // Writing comes first, to make room before more requests are taken in.
            if ((what & EPOLLOUT) != 0) {
                writeTo(connection);
            }
            if ((what & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0 &&
                connection.phase != Phase::Handling) {
                readFrom(connection);
            }
            // A client that has gone is dropped once nothing of its is under way.
            if (!connections.contains(id)) {
                continue;
            }
            // While a worker has the request the connection must stay, because its answer is still
            // to come. Unsent bytes also keep it open, except when lingering, where the client has
            // already gone.
            if (connection.phase != Phase::Handling &&
                (connection.peerClosed &&
                 (connection.out.empty() || connection.phase == Phase::Lingering))) {
                close(connection);
                continue;
            }
            if (connection.phase == Phase::Lingering && connection.out.empty() &&
                connection.peerClosed) {
                close(connection);
                continue;
            }
            watch(connection);
        }
        checkDeadlines();
    }

    {
        const std::lock_guard lock(jobsMutex);
        // Workers leave once they find nothing they may take, so requests already queued are still
        // answered.
        workersStop = true;
    }
    jobsReady.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
    // The answers to requests under way go out before the connections close.
    finishDone();
    for (auto& [id, connection] : connections) {
        ::close(connection->fd);
    }
    connections.clear();
    running = false;
}

HttpFront::HttpFront(FrontSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

// Closes what bind() and run() opened; run() must have returned by then. Connections are closed at
// the end of serve().
HttpFront::~HttpFront() {
    for (const int fd : {impl_->listener, impl_->epoll, impl_->wake}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

// A second call with the same method and path replaces the first route.
void HttpFront::route(const std::string& method, const std::string& path, std::size_t maxBodyBytes,
                      FrontHandler handler, WorkerShare share) {
    impl_->routes[{method, path}] = Route{maxBodyBytes, std::move(handler), share};
}

void HttpFront::routePrefix(const std::string& method, const std::string& prefix,
                            std::size_t maxBodyBytes, FrontHandler handler) {
    impl_->prefixRoutes.push_back({{method, prefix}, Route{maxBodyBytes, std::move(handler)}});
}

void HttpFront::setRefusal(FrontRefusal refusal) {
    impl_->refusal = std::move(refusal);
}

void HttpFront::setExceptionHandler(FrontHandler handler) {
    impl_->exceptionHandler = std::move(handler);
}

int HttpFront::bind(const std::string& host, int port) {
    // Either address family will do, so a host name or an IPv4 or IPv6 address can be given. Each
    // address found is tried in turn until one can be listened on.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        return -1;
    }
    int bound = -1;
    for (addrinfo* candidate = found; candidate != nullptr && bound < 0;
         candidate = candidate->ai_next) {
        const int fd =
            ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     candidate->ai_protocol);
        if (fd < 0) {
            continue;
        }
        // Lets a restarted server take the port again while old connections to it are still
        // running out in the kernel.
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 &&
            ::listen(fd, SOMAXCONN) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            impl_->listener = fd;
            bound = ntohs(address.ss_family == AF_INET6
                              ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                              : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        } else {
            ::close(fd);
        }
    }
    ::freeaddrinfo(found);
    return bound;
}

// Returns false at once if bind() has not succeeded or the kernel gives no epoll or event
// descriptor.
bool HttpFront::run() {
    if (impl_->listener < 0) {
        return false;
    }
    impl_->epoll = ::epoll_create1(EPOLL_CLOEXEC);
    impl_->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (impl_->epoll < 0 || impl_->wake < 0) {
        return false;
    }
    impl_->serve();
    return true;
}

void HttpFront::stop() {
    // Sets a flag and nothing more, which is why any thread may call it. The loop sees it within
    // about 100 milliseconds, and run() returns after the workers have finished.
    impl_->stopping = true;
}

bool HttpFront::isRunning() const {
    return impl_->running;
}

}  // namespace veltrane::halloffame
