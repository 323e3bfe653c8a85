#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "DatabaseUrl.h"
#include "scores/ScoreCode.h"

namespace veltrane::halloffame {

// One accepted score code.
struct Entry {
    std::string name;
    ScoreLevel level = ScoreLevel::Beginner;
    std::int32_t seconds = 0;
    CalendarDate date{2000, 1, 1};  // the day of the win, from the code
    std::string code;
    std::string address;               // who submitted it
    std::int64_t submittedMicros = 0;  // microseconds since 1970-01-01 00:00 UTC
};

struct BoardLine {
    int rank = 0;
    std::string name;
    std::int32_t seconds = 0;
    CalendarDate date{2000, 1, 1};
    std::string code;
};

inline constexpr int BoardLength = 100;

// The entries in a SQL database through Qt SQL; the same statements serve SQLite and
// PostgreSQL. Every thread that calls in gets a connection of its own, opened on first use
// and closed when the thread ends (or, for the thread that destroys the store, then).
class EntryStore {
public:
    explicit EntryStore(DatabaseUrl url);
    ~EntryStore();
    EntryStore(const EntryStore&) = delete;
    EntryStore& operator=(const EntryStore&) = delete;

    // Creates or updates the schema; safe when several instances start on one database at once.
    [[nodiscard]] bool migrate(std::string& error);

    enum class AddResult { Added, Duplicate, Failed };
    struct AddOutcome {
        AddResult result = AddResult::Failed;
        int rank = 0;  // the entry's place on its level's all-time board, when Added
    };
    // Stores the entry unless its code is there already.
    [[nodiscard]] AddOutcome add(const Entry& entry);

    // At most BoardLength lines of a level's board, fastest first, earlier submission first
    // among equal times: of all time, or of the wins in one month (yyyymm, by the code's
    // date). nullopt when the database fails.
    [[nodiscard]] std::optional<std::vector<BoardLine>> board(ScoreLevel level,
                                                              std::optional<int> month);

    struct Found {
        Entry entry;
        int rank = 0;
    };
    // The entry with this code and its all-time rank; nullopt when there is none or on failure.
    [[nodiscard]] std::optional<Found> find(const std::string& code);

    // True when the database answers a query.
    [[nodiscard]] bool healthy();

private:
    friend class VerifiedStore;  // the verified games live in the same database

    QString connectionName();
    std::optional<int> rankOf(const QString& connection, const Entry& entry);

    DatabaseUrl url_;
    std::uint64_t id_;
    // SQLite takes one writer at a time; taking turns here spares the writers its busy-wait.
    std::mutex sqliteWriter_;
};

}  // namespace veltrane::halloffame
