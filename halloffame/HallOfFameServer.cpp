#include "HallOfFameServer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <httplib.h>

#include <sys/socket.h>

#include <array>
#include <charconv>

#include "EntryRules.h"
#include "Page.h"
#include "RateLimiter.h"
#include "ReplayFile.h"
#include "ReplayJson.h"
#include "VerifiedStore.h"

namespace veltrane::halloffame {

namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* JsonType = "application/json";
constexpr const char* HtmlType = "text/html; charset=utf-8";
constexpr const char* TextType = "text/plain; charset=utf-8";

constexpr const char* TooManyPosts =
    "Too many entries from your address; please wait a minute and try again.";
constexpr const char* AlreadyEntered = "This score code has already been entered.";
constexpr const char* StoreUnavailable =
    "The hall of fame cannot take entries right now; please try again later.";

CalendarDate systemTodayUtc() {
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return {today.year(), today.month(), today.day()};
}

std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int monthOf(CalendarDate day) {
    return day.year * 100 + day.month;
}

// The media type of a request without its parameters, in lower case.
std::string mediaType(const Request& request) {
    std::string type = request.get_header_value("Content-Type");
    type = type.substr(0, type.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) {
        type.pop_back();
    }
    for (char& c : type) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return type;
}

std::string jsonText(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Compact).toStdString();
}

void answerJson(Response& response, int status, const QJsonDocument& document) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(jsonText(document), JsonType);
}

void answerJsonError(Response& response, int status, const std::string& sentence) {
    answerJson(response, status,
               QJsonDocument(QJsonObject{{"error", QString::fromStdString(sentence)}}));
}

// Answers, then closes the connection instead of reading what the client may still send: the
// library would otherwise read on to find the next request. A content provider that reports
// failure after writing the whole body makes the library drop the connection.
void answerAndClose(Response& response, int status, const std::string& sentence) {
    response.status = status;
    response.set_header("Connection", "close");
    response.set_header("Cache-Control", "no-store");
    auto body = std::make_shared<std::string>(
        jsonText(QJsonDocument(QJsonObject{{"error", QString::fromStdString(sentence)}})));
    response.set_content_provider(body->size(), JsonType,
                                  [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body->data() + offset, body->size() - offset);
                                      return false;
                                  });
}

enum class BodyGate { Fine, TooLarge, Malformed, NoLength };

// Judges a request's body from its headers alone, before any of it is read.
BodyGate judgeBody(const Request& request) {
    if (request.has_header("Transfer-Encoding")) {
        // A chunked body has no length to check in advance.
        return BodyGate::NoLength;
    }
    const std::size_t lengths = request.get_header_value_count("Content-Length");
    if (lengths == 0) {
        return BodyGate::Fine;
    }
    if (lengths > 1) {
        return BodyGate::Malformed;
    }
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || end != text.data() + text.size()) {
        return problem == std::errc::result_out_of_range ? BodyGate::TooLarge : BodyGate::Malformed;
    }
    const std::size_t limit = request.path == "/api/replays" ? MaxReplayBodyBytes : MaxBodyBytes;
    if (problem != std::errc{} || length > limit) {
        return BodyGate::TooLarge;
    }
    if (length > 0 && request.method != "POST") {
        return BodyGate::Malformed;
    }
    return BodyGate::Fine;
}

// cpp-httplib listens with a queue of five connections; under a burst of new connections the
// kernel drops the rest and the clients retry seconds later, or give up. Listening again on
// the bound socket lengthens the queue.
class HttpServer : public httplib::Server {
public:
    void lengthenAcceptQueue() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct HallOfFameServer::Impl {
    Impl(EntryStore& entryStore, ServerSettings serverSettings)
        : store(entryStore), settings(std::move(serverSettings)), limiter(settings.rateLimit) {
        if (!settings.todayUtc) {
            settings.todayUtc = systemTodayUtc;
        }
    }

    void setUp();
    std::string clientAddress(const Request& request) const;

    // An entry after the transport checks: either stored, or why not.
    struct Submission {
        int status = 500;
        std::string problem;
        CheckedEntry entry;
        int rank = 0;
    };
    Submission submit(const Request& request, const std::string& name, const std::string& code);

    void postEntry(const Request& request, Response& response);
    void postForm(const Request& request, Response& response);
    void getPage(const Request& request, Response& response);
    void getLeaderboard(const Request& request, Response& response);
    void getHealth(Response& response);
    void postReplay(const Request& request, Response& response);
    // The verified game of the id in the path, or an answer that there is none.
    std::optional<VerifiedEntry> verifiedGame(const Request& request, Response& response);

    // Fills the boards of the page; false when the database fails.
    bool fillBoards(PageContent& page);
    void answerPage(Response& response, int status, PageContent page);

    EntryStore& store;
    VerifiedStore verified{store};
    ServerSettings settings;
    RateLimiter limiter;
    HttpServer http;
};

std::string HallOfFameServer::Impl::clientAddress(const Request& request) const {
    if (settings.trustedProxy.empty() || request.remote_addr != settings.trustedProxy) {
        return request.remote_addr;
    }
    // The proxy appends the peer it saw; anything before that came from the client.
    const std::size_t count = request.get_header_value_count("X-Forwarded-For");
    if (count == 0) {
        return request.remote_addr;
    }
    std::string forwarded = request.get_header_value("X-Forwarded-For", count - 1);
    forwarded = forwarded.substr(forwarded.rfind(',') + 1);
    const std::size_t first = forwarded.find_first_not_of(" \t");
    const std::size_t last = forwarded.find_last_not_of(" \t");
    return first == std::string::npos ? request.remote_addr
                                      : forwarded.substr(first, last - first + 1);
}

HallOfFameServer::Impl::Submission HallOfFameServer::Impl::submit(const Request& request,
                                                                  const std::string& name,
                                                                  const std::string& code) {
    Submission submission;
    submission.entry = CheckEntry(name, code, settings.todayUtc());
    if (!submission.entry.valid) {
        submission.status = 400;
        submission.problem = submission.entry.problem;
        return submission;
    }
    Entry entry;
    entry.name = submission.entry.name;
    entry.code = submission.entry.code;
    entry.level = submission.entry.decoded.level;
    entry.seconds = submission.entry.decoded.seconds;
    entry.date = submission.entry.decoded.date;
    entry.address = clientAddress(request);
    entry.submittedMicros = nowMicros();
    const EntryStore::AddOutcome outcome = store.add(entry);
    switch (outcome.result) {
        case EntryStore::AddResult::Added:
            submission.status = 201;
            submission.rank = outcome.rank;
            break;
        case EntryStore::AddResult::Duplicate:
            submission.status = 409;
            submission.problem = AlreadyEntered;
            break;
        case EntryStore::AddResult::Failed:
            submission.status = 503;
            submission.problem = StoreUnavailable;
            break;
    }
    return submission;
}

void HallOfFameServer::Impl::postEntry(const Request& request, Response& response) {
    if (mediaType(request) != "application/json") {
        answerJsonError(response, 415, "Send the entry as JSON, with the type application/json.");
        return;
    }
    if (!limiter.admit(clientAddress(request))) {
        response.set_header("Retry-After", "60");
        answerJsonError(response, 429, TooManyPosts);
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(request.body.data(), static_cast<qsizetype>(request.body.size())), &parseError);
    const QJsonObject object = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        !object.value("name").isString() || !object.value("code").isString()) {
        answerJsonError(response, 400,
                        "The entry must be a JSON object with a name and a code, both text.");
        return;
    }
    const Submission submission = submit(request, object.value("name").toString().toStdString(),
                                         object.value("code").toString().toStdString());
    if (submission.status != 201) {
        answerJsonError(response, submission.status, submission.problem);
        return;
    }
    const DecodedScoreCode& decoded = submission.entry.decoded;
    answerJson(response, 201,
               QJsonDocument(QJsonObject{
                   {"level", LevelName(decoded.level)},
                   {"seconds", decoded.seconds},
                   {"date", QString::fromStdString(DateText(decoded.date))},
                   {"rank", submission.rank},
               }));
}

void HallOfFameServer::Impl::postForm(const Request& request, Response& response) {
    PageContent page;
    page.outcome = PageContent::Outcome::Failure;
    if (mediaType(request) != "application/x-www-form-urlencoded") {
        page.message = "Please send your entry with the form on this page.";
        answerPage(response, 415, std::move(page));
        return;
    }
    page.name = request.get_param_value("name");
    page.code = request.get_param_value("code");
    if (!limiter.admit(clientAddress(request))) {
        response.set_header("Retry-After", "60");
        page.message = TooManyPosts;
        answerPage(response, 429, std::move(page));
        return;
    }
    const Submission submission = submit(request, page.name, page.code);
    if (submission.status != 201) {
        page.message = submission.problem;
        answerPage(response, submission.status, std::move(page));
        return;
    }
    // Shown by the page it leads to, so that reloading that page sends nothing again.
    response.set_redirect("/?entry=" + submission.entry.code, 303);
}

bool HallOfFameServer::Impl::fillBoards(PageContent& page) {
    const CalendarDate today = settings.todayUtc();
    page.monthTitle = MonthTitle(today);
    for (const ScoreLevel level :
         {ScoreLevel::Beginner, ScoreLevel::Intermediate, ScoreLevel::Expert}) {
        auto allTime = store.board(level, std::nullopt);
        auto month = store.board(level, monthOf(today));
        auto verifiedAllTime = verified.board(level, std::nullopt, false);
        auto verifiedMonth = verified.board(level, monthOf(today), false);
        if (!allTime || !month || !verifiedAllTime || !verifiedMonth) {
            return false;
        }
        page.levels.push_back({level, std::move(*allTime), std::move(*month),
                               std::move(*verifiedAllTime), std::move(*verifiedMonth)});
    }
    return true;
}

void HallOfFameServer::Impl::answerPage(Response& response, int status, PageContent page) {
    if (!fillBoards(page)) {
        status = 503;
        page.outcome = PageContent::Outcome::Failure;
        page.message = "The boards cannot be read right now; please try again later.";
        page.levels.clear();
    }
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(RenderPage(page), HtmlType);
}

void HallOfFameServer::Impl::getPage(const Request& request, Response& response) {
    PageContent page;
    page.showMonth = request.get_param_value("period") == "month";
    page.noFlagsOnly = request.get_param_value("nf") == "1";
    if (request.has_param("entry")) {
        const std::string code = request.get_param_value("entry");
        if (const auto found = store.find(code)) {
            const Entry& entry = found->entry;
            page.outcome = PageContent::Outcome::Success;
            page.highlightCode = code;
            page.message = "Welcome to the hall of fame, " + entry.name + ": " +
                           std::to_string(entry.seconds) + " seconds at " +
                           LevelTitle(entry.level) + " on " + DateText(entry.date) + ", rank " +
                           std::to_string(found->rank) + " of all time.";
        }
    }
    answerPage(response, 200, std::move(page));
}

void HallOfFameServer::Impl::getLeaderboard(const Request& request, Response& response) {
    ScoreLevel level{};
    const std::string period =
        request.has_param("period") ? request.get_param_value("period") : "all";
    if (!ParseLevelName(request.get_param_value("level"), level) ||
        (period != "all" && period != "month")) {
        answerJsonError(response, 400,
                        "Ask for level=beginner, intermediate or expert and period=all or month.");
        return;
    }
    // Only a game played again is known to have no flag: the filter leaves codes out.
    const bool noFlagsOnly = request.get_param_value("nf") == "1";
    const std::optional<int> month =
        period == "month" ? std::optional(monthOf(settings.todayUtc())) : std::nullopt;
    const auto verifiedLines = verified.board(level, month, noFlagsOnly);
    const auto lines = noFlagsOnly ? std::optional<std::vector<BoardLine>>(std::in_place)
                                   : store.board(level, month);
    if (!lines || !verifiedLines) {
        answerJsonError(response, 503, "The boards cannot be read right now.");
        return;
    }
    // The verified games first, then the codes alone, each ranked in its own list.
    QJsonArray array;
    for (const VerifiedLine& line : *verifiedLines) {
        array.append(QJsonObject{
            {"rank", line.rank},
            {"name", QString::fromStdString(line.name)},
            {"seconds", line.seconds},
            {"date", QString::fromStdString(DateText(line.date))},
            {"verified", true},
            {"id", static_cast<qint64>(line.id)},
            {"bbbv", line.bbbv},
            {"bbbv_per_second", BbbvPerSecondJson(line.bbbv, line.durationMs)},
            {"ioe", IoeJson(line.bbbv, line.clicks)},
            {"nf", line.noFlags},
        });
    }
    for (const BoardLine& line : *lines) {
        array.append(QJsonObject{
            {"rank", line.rank},
            {"name", QString::fromStdString(line.name)},
            {"seconds", line.seconds},
            {"date", QString::fromStdString(DateText(line.date))},
            {"verified", false},
        });
    }
    answerJson(response, 200, QJsonDocument(array));
}

void HallOfFameServer::Impl::postReplay(const Request& request, Response& response) {
    if (mediaType(request) != "application/json") {
        answerJsonError(response, 415, "Send the game as JSON, with the type application/json.");
        return;
    }
    if (!limiter.admit(clientAddress(request))) {
        response.set_header("Retry-After", "60");
        answerJsonError(response, 429, TooManyPosts);
        return;
    }
    ReplaySubmissionContext context;
    context.todayUtc = settings.todayUtc();
    context.limits = settings.recordLimits;
    context.dailyBoard = &settings.dailyBoard;
    context.address = clientAddress(request);
    context.nowMicros = nowMicros();
    const ReplayAnswer answer = SubmitReplay(request.body, context, verified);
    answerJson(response, answer.status, QJsonDocument(answer.body));
}

std::optional<VerifiedEntry> HallOfFameServer::Impl::verifiedGame(const Request& request,
                                                                  Response& response) {
    // The route takes 1 to 18 digits, which always fit.
    const std::string digits = request.matches[1];
    std::int64_t id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    const auto found = verified.find(id);
    if (!found) {
        answerJsonError(response, 503, "The hall of fame cannot be read right now.");
        return std::nullopt;
    }
    if (!*found) {
        answerJsonError(response, 404, "There is no verified game of this number.");
        return std::nullopt;
    }
    return *found;
}

void HallOfFameServer::Impl::getHealth(Response& response) {
    const bool healthy = store.healthy();
    response.status = healthy ? 200 : 503;
    response.set_header("Cache-Control", "no-store");
    response.set_content(healthy ? "ok" : "database unavailable", TextType);
}

void HallOfFameServer::Impl::setUp() {
    http.new_task_queue = [threads = settings.threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);
    http.set_read_timeout(settings.readTimeout);
    http.set_keep_alive_timeout(std::min<time_t>(5, settings.readTimeout.count()));
    http.set_write_timeout(10);
    http.set_payload_max_length(MaxReplayBodyBytes);  // each route's own limit comes first
    http.set_default_headers({
        {"Content-Security-Policy",
         "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
         "base-uri 'none'; frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
    });

    // Runs once the headers are in and before any of the body is read.
    http.set_pre_routing_handler([](const Request& request, Response& response) {
        switch (judgeBody(request)) {
            case BodyGate::Fine:
                return httplib::Server::HandlerResponse::Unhandled;
            case BodyGate::TooLarge:
                answerAndClose(response, 413, "The entry is too large.");
                break;
            case BodyGate::NoLength:
                answerAndClose(response, 411, "Send the entry with a Content-Length.");
                break;
            case BodyGate::Malformed:
                answerAndClose(response, 400, "The request's length is not readable.");
                break;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    // A client that waits for a go-ahead before sending a body gets the refusal instead.
    http.set_expect_100_continue_handler([](const Request& request, Response& response) {
        if (judgeBody(request) == BodyGate::TooLarge) {
            answerAndClose(response, 413, "The entry is too large.");
            return 413;
        }
        return 100;
    });

    http.Post("/api/entries",
              [this](const Request& request, Response& response) { postEntry(request, response); });
    http.Post("/submit",
              [this](const Request& request, Response& response) { postForm(request, response); });
    http.Get("/",
             [this](const Request& request, Response& response) { getPage(request, response); });
    http.Get("/api/leaderboard", [this](const Request& request, Response& response) {
        getLeaderboard(request, response);
    });
    http.Post("/api/replays", [this](const Request& request, Response& response) {
        postReplay(request, response);
    });
    http.Get(R"(/api/replays/(\d{1,18}))", [this](const Request& request, Response& response) {
        if (const auto game = verifiedGame(request, response)) {
            answerJson(response, 200, QJsonDocument(VerifiedGameJson(*game)));
        }
    });
    http.Get(R"(/replays/(\d{1,18})\.rawvf)", [this](const Request& request, Response& response) {
        const auto game = verifiedGame(request, response);
        const auto file = game ? RawvfOfVerifiedGame(*game) : std::nullopt;
        if (game && !file) {
            answerJsonError(response, 500, "This game cannot be written as a replay.");
        } else if (file) {
            response.set_header("Content-Disposition", "attachment; filename=\"veltrane-" +
                                                           std::to_string(game->id) + ".rawvf\"");
            response.set_content(*file, TextType);
        }
    });
    http.Get("/healthz", [this](const Request&, Response& response) { getHealth(response); });
    http.Get("/style.css", [](const Request&, Response& response) {
        response.set_header("Cache-Control", "public, max-age=300");
        response.set_content(StyleSheet(), "text/css; charset=utf-8");
    });
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
        response.status = 500;
        response.set_content("internal error", TextType);
    });
}

HallOfFameServer::HallOfFameServer(EntryStore& store, ServerSettings settings)
    : impl_(std::make_unique<Impl>(store, std::move(settings))) {
    impl_->setUp();
}

HallOfFameServer::~HallOfFameServer() = default;

int HallOfFameServer::bind(const std::string& host, int port) {
    const int bound = port == 0 ? impl_->http.bind_to_any_port(host)
                                : (impl_->http.bind_to_port(host, port) ? port : -1);
    if (bound > 0) {
        impl_->http.lengthenAcceptQueue();
    }
    return bound;
}

bool HallOfFameServer::run() {
    return impl_->http.listen_after_bind();
}

void HallOfFameServer::stop() {
    impl_->http.stop();
}

bool HallOfFameServer::isRunning() const {
    return impl_->http.is_running();
}

}  // namespace veltrane::halloffame
