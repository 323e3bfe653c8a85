/*
 * Answers the hall of fame's requests: entries sent as JSON or by form, games sent to be played
 * again, the page with its boards, the boards as JSON, the board of the day and a health check.
 * setUp ties each path to a handler on the HttpFront, whose worker threads then call the handlers,
 * several at once, on one shared Impl. A posting handler checks the media type, then the rate
 * limit, then the content, and only then stores anything. Pages are rendered in answerPage, which
 * reads the boards afresh for each one.
 */
#include "HallOfFameServer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "DailyBoard.h"
#include "EntryRules.h"
#include "HttpFront.h"
#include "Page.h"
#include "PageLanguage.h"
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

// The sentences the page and the JSON interface share; the page shows them translated.
constexpr const char* TooManyPosts = QT_TRANSLATE_NOOP(
    "HallOfFamePage", "Too many entries from your address; please wait a minute and try again.");
// QT_TRANSLATE_NOOP marks the sentence for the translation files and yields it unchanged, so the
// constant stays English: the JSON answers send it as it is, and the page looks up its translation
// by this text.
constexpr const char* AlreadyEntered =
    QT_TRANSLATE_NOOP("HallOfFamePage", "This score code has already been entered.");
constexpr const char* StoreUnavailable = QT_TRANSLATE_NOOP(
    "HallOfFamePage", "The hall of fame cannot take entries right now; please try again later.");

// The day in UTC, so that a new day starts at the same moment whatever time zone the machine is
// set to. Used when the settings bring no clock of their own.
CalendarDate systemTodayUtc() {
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return {today.year(), today.month(), today.day()};
}

// The wall clock in the unit of Entry::submittedMicros, fine enough to tell apart two equal times
// sent shortly after each other. It can be set back, so it is no measure of how long something
// took.
std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The yyyymm number that the board queries take: March of the year 2000 gives 2000 * 100 + 3 =
// 200003.
int monthOf(CalendarDate day) {
    return day.year * 100 + day.month;
}

// The media type of a request without its parameters, in lower case.
std::string mediaType(const Request& request) {
    // A request without the header gives an empty string, which matches no expected type and so
    // ends in a 415.
    std::string type = request.get_header_value("Content-Type");
    // Without a semicolon find gives npos and substr keeps the whole text. "Application/JSON ;
    // charset=utf-8" is cut to "Application/JSON " here, loses its blank in the loop and ends as
    // "application/json".
    type = type.substr(0, type.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) {
        type.pop_back();
    }
    // Media types are compared without regard to case. The letters are mapped by hand so that the
    // process's locale plays no part.
    for (char& c : type) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return type;
}

std::string jsonText(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// The one way out for JSON answers, errors included. They hold for the moment they were made, so
// no cache may keep them.
void answerJson(Response& response, int status, const QJsonDocument& document) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(jsonText(document), JsonType);
}

// Errors have one shape for clients to rely on: an object whose "error" member is a sentence in
// English.
void answerJsonError(Response& response, int status, const std::string& sentence) {
    answerJson(response, status,
               QJsonDocument(QJsonObject{{"error", QString::fromStdString(sentence)}}));
}

}  // namespace

// Everything the handlers share. The members are built in the order of their declaration, not of
// the initialiser list: settings must come before limiter and http, which are made from it, and
// store before verified. Handlers and the dailyBoard function keep a pointer to this object, so it
// must stay where it was made.
struct HallOfFameServer::Impl {
    Impl(EntryStore& entryStore, ServerSettings serverSettings)
        : store(entryStore),
          settings(std::move(serverSettings)),
          limiter(settings.rateLimit),
          http(frontSettings(settings)) {
        // Filled in before anything below can use it, because the rest of the class calls todayUtc
        // without asking whether it is set.
        if (!settings.todayUtc) {
            settings.todayUtc = systemTodayUtc;
        }
        // The page's translators are read now, once, rather than by the first request.
        static_cast<void>(PageLanguageFor({}));
        // Without a seed daily stays empty: getDaily then answers 503 and fillBoards leaves the
        // winners of the days out.
        if (settings.dailySeed) {
            daily.emplace(*settings.dailySeed);
            // A source that came with the settings is kept; the one made here fills the gap.
            if (!settings.dailyBoard) {
                // A game of the board of the day is checked against the board dealt for its
                // date: today's from the boards kept, another day's dealt again.
                settings.dailyBoard = [this](std::string_view date, std::string_view level) {
                    // Today's date with a known level name is answered from daily. Another date,
                    // or a level name that does not parse, goes on to DailyBoardText with the
                    // texts as they were sent.
                    ScoreLevel parsed{};
                    if (DateText(settings.todayUtc()) == date &&
                        ParseLevelName(std::string(level), parsed)) {
                        const std::optional<DailyBoard> today =
                            daily->board(settings.todayUtc(), parsed);
                        return today ? std::optional<std::string>(today->board) : std::nullopt;
                    }
                    return DailyBoardText(*settings.dailySeed, date, level);
                };
            }
        }
    }

    // Static because the constructor calls it while the object is still being built, to make http.
    static FrontSettings frontSettings(const ServerSettings& settings);

    void setUp();
    std::string clientAddress(const Request& request) const;

    // An entry after the transport checks: either stored, or why not.
    struct Submission {
        // Each way through submit sets this: 201 when stored, 400, 409 or 503 when not. problem is
        // filled for the latter three, rank for 201 alone.
        int status = 500;
        std::string problem;
        CheckedEntry entry;
        int rank = 0;
    };
    // The part that the JSON and the form entry share. The caller has already checked the media
    // type and asked the rate limiter.
    Submission submit(const Request& request, const std::string& name, const std::string& code);

    void postEntry(const Request& request, Response& response);
    void postForm(const Request& request, Response& response);
    void getPage(const Request& request, Response& response);
    void getLeaderboard(const Request& request, Response& response);
    void getHealth(Response& response);
    void postReplay(const Request& request, Response& response);
    // The verified game of the id in the path, or an answer that there is none.
    // The verified game whose id follows `prefix` in the path (then `suffix`), or an answer
    // that there is none.
    std::optional<VerifiedEntry> verifiedGame(const Request& request, std::string_view prefix,
                                              std::string_view suffix, Response& response);
    void getDaily(const Request& request, Response& response);

    // Fills the boards of the page; false when the database fails.
    bool fillBoards(PageContent& page);
    // The page in the language the request's Accept-Language asks for.
    void answerPage(const Request& request, Response& response, int status, PageContent page);

    // Not owned: the store must outlive the server. verified works on the same store.
    EntryStore& store;
    VerifiedStore verified{store};
    ServerSettings settings;
    RateLimiter limiter;
    // Empty when the settings hold no seed, so test it before use.
    std::optional<DailyBoards> daily;
    HttpFront http;
};

std::string HallOfFameServer::Impl::clientAddress(const Request& request) const {
    // The addresses are compared as text, so the setting must be written the way HttpFront prints
    // a peer, in numeric form. An empty setting is tested first because a peer whose address could
    // not be read is an empty string too, and the two would match.
    if (settings.trustedProxy.empty() || request.remote_addr != settings.trustedProxy) {
        return request.remote_addr;
    }
    // The proxy appends the peer it saw; anything before that came from the client.
    const std::size_t count = request.get_header_value_count("X-Forwarded-For");
    // The proxy itself made the request, or added nothing: its own address is then the best there
    // is.
    if (count == 0) {
        return request.remote_addr;
    }
    // The header may come several times, and the last one holds the newest addition. From "a, b"
    // the text after the last comma is " b", trimmed below to "b"; without a comma rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole text.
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
    // The clock is asked here, on each submission, because a server that runs for days must judge
    // a code against the current date.
    submission.entry = CheckEntry(name, code, settings.todayUtc());
    if (!submission.entry.valid) {
        submission.status = 400;
        submission.problem = submission.entry.problem;
        return submission;
    }
    // Name and code are taken from the checked result and not from the parameters, so that what is
    // stored, ranked and later looked up is the form CheckEntry returned.
    Entry entry;
    entry.name = submission.entry.name;
    entry.code = submission.entry.code;
    entry.level = submission.entry.decoded.level;
    entry.seconds = submission.entry.decoded.seconds;
    entry.date = submission.entry.decoded.date;
    entry.address = clientAddress(request);
    entry.submittedMicros = nowMicros();
    const EntryStore::AddOutcome outcome = store.add(entry);
    // The store reports a code that is already there as an outcome of its own, so the client can
    // tell a repeat (409) from a database that fails (503), where another try may help.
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
    // Tested before the limiter, so a request of the wrong type does not use up the address's
    // allowance; a body that turns out malformed below does.
    if (mediaType(request) != "application/json") {
        answerJsonError(response, 415, "Send the entry as JSON, with the type application/json.");
        return;
    }
    if (!limiter.admit(clientAddress(request))) {
        // The limit counts over a sliding minute, so after 60 seconds the entries counted now have
        // left it.
        response.set_header("Retry-After", "60");
        answerJsonError(response, 429, TooManyPosts);
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(request.body.data(), static_cast<qsizetype>(request.body.size())), &parseError);
    // For a document that is not an object Qt returns an empty one, so this line needs no check
    // before it; the condition below sorts such documents out.
    const QJsonObject object = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        !object.value("name").isString() || !object.value("code").isString()) {
        answerJsonError(response, 400,
                        "The entry must be a JSON object with a name and a code, both text.");
        return;
    }
    // A name can be valid JSON text and still not be convertible, which JsonNameUtf8 reports as
    // nullopt; this has an answer of its own.
    const std::optional<std::string> name = JsonNameUtf8(object.value("name").toString());
    if (!name) {
        answerJsonError(response, 400, UnreadableName);
        return;
    }
    const Submission submission =
        submit(request, *name, object.value("code").toString().toStdString());
    if (submission.status != 201) {
        answerJsonError(response, submission.status, submission.problem);
        return;
    }
    // The answer repeats what the code was decoded to, so the client learns which level, time and
    // date its entry counts for.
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
    // Set once for all the pages below: each of them reports a refusal, since an entry that is
    // stored leaves by the redirect at the end.
    page.outcome = PageContent::Outcome::Failure;
    if (mediaType(request) != "application/x-www-form-urlencoded") {
        page.message = QT_TRANSLATE_NOOP("HallOfFamePage",
                                         "Please send your entry with the form on this page.");
        answerPage(request, response, 415, std::move(page));
        return;
    }
    // Copied before the remaining checks, so that the pages refusing the entry from here on carry
    // what the player typed. HttpFront has parsed the form's body into the parameters by now.
    page.name = request.get_param_value("name");
    page.code = request.get_param_value("code");
    if (!limiter.admit(clientAddress(request))) {
        response.set_header("Retry-After", "60");
        page.message = TooManyPosts;
        answerPage(request, response, 429, std::move(page));
        return;
    }
    const Submission submission = submit(request, page.name, page.code);
    if (submission.status != 201) {
        page.message = submission.problem;
        answerPage(request, response, submission.status, std::move(page));
        return;
    }
    // Shown by the page it leads to, so that reloading that page sends nothing again.
    response.set_redirect("/?entry=" + submission.entry.code, 303);
}

// Returns false as soon as one query fails, perhaps with some levels already added; answerPage
// removes those. Empty boards are a success.
bool HallOfFameServer::Impl::fillBoards(PageContent& page) {
    // Read once, so that the month, the day and the boards of one page agree even when midnight
    // passes while it is put together.
    const CalendarDate today = settings.todayUtc();
    page.month = today;
    if (daily) {
        page.dailyDate = DateText(today);
        // Seven days with both ends counted: on the 10th the winners run from the 4th to the 10th.
        // QDate does the subtraction because it can cross the start of a month or a year.
        const QDate last(today.year, today.month, today.day);
        const QDate first = last.addDays(-6);
        auto winners = verified.dailyWinners({first.year(), first.month(), first.day()}, today);
        if (!winners) {
            return false;
        }
        page.dailyWinners = std::move(*winners);
    }
    for (const ScoreLevel level :
         {ScoreLevel::Beginner, ScoreLevel::Intermediate, ScoreLevel::Expert}) {
        auto allTime = store.board(level, std::nullopt);
        auto month = store.board(level, monthOf(today));
        // The last argument asks for games with and without flags alike. The page's own
        // noFlagsOnly choice travels in the PageContent and changes nothing about what is read
        // here.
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

// Takes the page by value because it completes it: callers set the message and the choices, and
// the boards are added here.
void HallOfFameServer::Impl::answerPage(const Request& request, Response& response, int status,
                                        PageContent page) {
    // A failing database outranks what the caller wanted to say: even a page meant as 400 or 429
    // goes out as 503 with this message.
    if (!fillBoards(page)) {
        status = 503;
        page.outcome = PageContent::Outcome::Failure;
        page.message = QT_TRANSLATE_NOOP("HallOfFamePage",
                                         "The boards cannot be read right now; please try again "
                                         "later.");
        // Drops the levels read before the failure, so the page does not show some boards and
        // silently miss others.
        page.levels.clear();
    }
    const PageLanguage language = PageLanguageFor(request.get_header_value("Accept-Language"));
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_header("Content-Language", language.tag);
    // The same path gives different text for different readers, and a cache has to be told which
    // header decides.
    response.set_header("Vary", "Accept-Language");
    response.set_content(RenderPage(page, language), HtmlType);
}

void HallOfFameServer::Impl::getPage(const Request& request, Response& response) {
    PageContent page;
    // Any other value, or none, means the boards of all time; the page is lenient where
    // getLeaderboard answers 400.
    page.showMonth = request.get_param_value("period") == "month";
    page.noFlagsOnly = request.get_param_value("nf") == "1";
    if (request.has_param("entry")) {
        const std::string code = request.get_param_value("entry");
        // This is where the redirect of postForm arrives. A code that is not found, or a lookup
        // that fails, gives the ordinary page without a welcome, still with status 200 if the
        // boards can be read.
        if (const auto found = store.find(code)) {
            const Entry& entry = found->entry;
            page.outcome = PageContent::Outcome::Success;
            page.highlightCode = code;
            page.welcome = PageContent::Welcome{entry.name, entry.seconds, entry.level, entry.date,
                                                found->rank};
        }
    }
    answerPage(request, response, 200, std::move(page));
}

void HallOfFameServer::Impl::getLeaderboard(const Request& request, Response& response) {
    ScoreLevel level{};
    // A missing period means all, but one that is present and empty ("period=") stays an empty
    // string and is refused below.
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
    // With the filter on, std::in_place makes an optional that holds an empty list. A plain
    // nullopt would look like a failed query to the check that follows.
    const auto lines = noFlagsOnly ? std::optional<std::vector<BoardLine>>(std::in_place)
                                   : store.board(level, month);
    if (!lines || !verifiedLines) {
        answerJsonError(response, 503, "The boards cannot be read right now.");
        return;
    }
    // The verified games first, then the codes alone, each ranked in its own list.
    QJsonArray array;
    // Ranks start again in the second list, so a rank names a line only together with "verified".
    // Lines of codes alone carry no id, as there is no game behind them to fetch.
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
    // Runs ahead of all checks, so it sees refused requests as well.
    if (settings.replayTaken) {
        settings.replayTaken();
    }
    if (mediaType(request) != "application/json") {
        answerJsonError(response, 415, "Send the game as JSON, with the type application/json.");
        return;
    }
    // The same limiter as for entries: codes and games from one address draw on one allowance.
    if (!limiter.admit(clientAddress(request))) {
        response.set_header("Retry-After", "60");
        answerJsonError(response, 429, TooManyPosts);
        return;
    }
    ReplaySubmissionContext context;
    context.todayUtc = settings.todayUtc();
    context.limits = settings.recordLimits;
    // A pointer to the function in settings, which lives as long as the server and so outlasts the
    // call. The function may be empty, which means there are no boards to check against.
    context.dailyBoard = &settings.dailyBoard;
    context.address = clientAddress(request);
    context.nowMicros = nowMicros();
    // The body is passed on unparsed; SubmitReplay chooses both the status and the JSON of the
    // answer.
    const ReplayAnswer answer = SubmitReplay(request.body, context, verified);
    answerJson(response, answer.status, QJsonDocument(answer.body));
}

std::optional<VerifiedEntry> HallOfFameServer::Impl::verifiedGame(const Request& request,
                                                                  std::string_view prefix,
                                                                  std::string_view suffix,
                                                                  Response& response) {
    // A view into the request's path, cut from both ends: "/replays/42.rawvf" with the suffix
    // ".rawvf" leaves "42". With an empty suffix ends_with is true and nothing is removed.
    std::string_view digits = request.path;
    digits.remove_prefix(std::min(prefix.size(), digits.size()));
    const bool suffixed = digits.ends_with(suffix);
    if (suffixed) {
        digits.remove_suffix(suffix.size());
    }
    // 1 to 18 digits always fit.
    const bool digitsOnly =
        !digits.empty() && digits.size() <= 18 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!suffixed || !digitsOnly) {
        answerJsonError(response, 404, "There is no verified game of this number.");
        return std::nullopt;
    }
    std::int64_t id = 0;
    // The result needs no check: the text is all digits, and the largest number of 18 digits is
    // below the limit of std::int64_t, about 9.2 * 10^18.
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    const auto found = verified.find(id);
    // Two layers: the outer one is empty when the database fails (503), the inner one when no game
    // has this id (404).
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

void HallOfFameServer::Impl::getDaily(const Request& request, Response& response) {
    ScoreLevel level{};
    if (!ParseLevelName(request.get_param_value("level"), level)) {
        answerJsonError(response, 400, "Ask for level=beginner, intermediate or expert.");
        return;
    }
    // Only today's board, whatever else the request asks: a later day's board would let a
    // player practise it before it counts.
    const std::optional<DailyBoard> board =
        daily ? daily->board(settings.todayUtc(), level) : std::nullopt;
    // Covers a server without a seed as well as a board that could not be had.
    if (!board) {
        answerJsonError(response, 503, "The board of the day is not available right now.");
        return;
    }
    answerJson(response, 200,
               QJsonDocument(QJsonObject{
                   {"date", QString::fromStdString(board->date)},
                   {"level", LevelName(board->level)},
                   {"width", board->width},
                   {"height", board->height},
                   {"mines", board->mines},
                   {"board", QString::fromStdString(board->board)},
                   {"first", QStringLiteral("%1,%2").arg(board->firstX).arg(board->firstY)},
               }));
}

FrontSettings HallOfFameServer::Impl::frontSettings(const ServerSettings& settings) {
    FrontSettings front;
    front.workers = settings.threads;
    front.readTimeout = settings.readTimeout;
    // An idle connection is kept for 5 seconds at most, and for less when the read timeout is
    // shorter: the default of 10 seconds gives 5, a timeout of 1 second gives 1.
    front.keepAliveTimeout =
        std::min<std::chrono::milliseconds>(std::chrono::seconds(5), settings.readTimeout);
    front.defaultMaxBodyBytes = MaxBodyBytes;
    front.boundedWorkers = 0;  // half the workers play games again, the others serve the rest
    front.maxBoundedWaiting = settings.maxReplaysWaiting;
    // HttpFront adds these to each response that does not set the same header itself. The policy
    // allows styles and images from this server and no scripts at all, so an inline style or a
    // script added to the page would be ignored by the browser.
    front.defaultHeaders = {
        {"Content-Security-Policy",
         "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
         "base-uri 'none'; frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
    };
    return front;
}

// Must run before run(): the workers and the loop read the routes without a lock.
void HallOfFameServer::Impl::setUp() {
    // HttpFront refuses some requests before a handler sees them, such as a body over its limit.
    // Through this hook those answers take the same JSON shape as the handlers' own.
    http.setRefusal([](Response& response, int status, const std::string& sentence) {
        answerJsonError(response, status, sentence);
    });
    // Wraps a member function as a handler bound to this Impl.
    const auto handle = [this](void (Impl::*handler)(const Request&, Response&)) {
        return [this, handler](const Request& request, Response& response) {
            (this->*handler)(request, response);
        };
    };
    http.route("POST", "/api/entries", MaxBodyBytes, handle(&Impl::postEntry));
    http.route("POST", "/submit", MaxBodyBytes, handle(&Impl::postForm));
    http.route("GET", "/", 0, handle(&Impl::getPage));
    http.route("GET", "/api/leaderboard", 0, handle(&Impl::getLeaderboard));
    http.route("GET", "/api/daily", 0, handle(&Impl::getDaily));
    // Playing a game again can hold a worker for a while, so this route gets a limited share of
    // them, and a larger body limit for the record.
    http.route("POST", "/api/replays", MaxRecordBytes, handle(&Impl::postReplay),
               WorkerShare::Bounded);
    http.routePrefix("GET", "/api/replays/", 0, [this](const Request& request, Response& response) {
        if (const auto game = verifiedGame(request, "/api/replays/", "", response)) {
            answerJson(response, 200, QJsonDocument(VerifiedGameJson(*game)));
        }
    });
    http.routePrefix("GET", "/replays/", 0, [this](const Request& request, Response& response) {
        const auto game = verifiedGame(request, "/replays/", ".rawvf", response);
        const auto file = game ? RawvfOfVerifiedGame(*game) : std::nullopt;
        // When there is no game, verifiedGame has already written the answer and nothing may be
        // added to it.
        if (game && !file) {
            answerJsonError(response, 500, "This game cannot be written as a replay.");
        } else if (file) {
            response.set_header("Content-Disposition", "attachment; filename=\"veltrane-" +
                                                           std::to_string(game->id) + ".rawvf\"");
            response.set_content(*file, TextType);
        }
    });
    http.route("GET", "/healthz", 0,
               [this](const Request&, Response& response) { getHealth(response); });
    // The style sheet is the same for everyone, so unlike the pages it may be cached, for five
    // minutes.
    http.route("GET", "/style.css", 0, [](const Request&, Response& response) {
        response.set_header("Cache-Control", "public, max-age=300");
        response.set_content(StyleSheet(), "text/css; charset=utf-8");
    });
    // HttpFront hands over a fresh response here, so nothing the failed handler had set is left in
    // it.
    http.setExceptionHandler([](const Request&, Response& response) {
        response.status = 500;
        response.set_content("internal error", TextType);
    });
}

// The store is kept by reference and must live longer than the server.
HallOfFameServer::HallOfFameServer(EntryStore& store, ServerSettings settings)
    : impl_(std::make_unique<Impl>(store, std::move(settings))) {
    impl_->setUp();
}

// Defined here, where Impl is complete, as the unique_ptr in the header needs it to be.
HallOfFameServer::~HallOfFameServer() = default;

int HallOfFameServer::bind(const std::string& host, int port) {
    return impl_->http.bind(host, port);
}

// Keeps the calling thread until stop() is called from another one.
bool HallOfFameServer::run() {
    return impl_->http.run();
}

void HallOfFameServer::stop() {
    impl_->http.stop();
}

bool HallOfFameServer::isRunning() const {
    return impl_->http.isRunning();
}

}  // namespace veltrane::halloffame
