/*
 * Deals one board per day and level from a secret seed kept in a file. LoadOrCreateDailySeed
 * supplies the seed; DealDailyBoard checks the date and level texts, hashes them with the seed
 * into sub-seeds and tries the generator on each in turn until one succeeds. DailyBoards puts a
 * one-day cache behind a mutex in front of that path, while DailyBoardText takes it directly.
 * Boards follow from the hashed bytes, so changing the hashed text, the order of the sub-seeds or
 * the round limit can change boards already dealt.
 */
#include "DailyBoard.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDate>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "EntryRules.h"
#include "engine/rules/Board.h"
#include "engine/rules/Levels.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane::halloffame {

namespace {

constexpr std::size_t SeedHexLength = 2 * std::tuple_size_v<decltype(DailySeed::bytes)>;

// Rounds of repair the generator may take for one sub-seed before the next is tried. Counting
// rounds rather than time keeps the board independent of the machine's speed, so that two
// instances sharing a seed deal the same boards; Expert boards rarely need more than a few
// dozen.
constexpr std::int32_t RoundsPerSubSeed = 400;
// Bounds the whole search: when this many sub-seeds fail, the day has no board for that level.
constexpr int SubSeeds = 32;

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool readSeed(const std::string& path, DailySeed& seed, std::string& error) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = systemError("cannot read the seed file", path);
        return false;
    }
    // Two bytes more than the digits leave room for a line end, and let a file with too many
    // digits show up as the wrong length.
    char text[SeedHexLength + 2];
    const ssize_t length = ::read(file, text, sizeof text);
    ::close(file);
    const QByteArray hex = QByteArray(text, length < 0 ? 0 : length).trimmed();
    const QByteArray bytes = QByteArray::fromHex(hex);
    // fromHex skips characters that are not hex digits, so the sizes alone prove little: 63 digits
    // and one stray letter still decode to 32 bytes. Encoding the bytes again and comparing
    // catches that.
    if (hex.size() != static_cast<qsizetype>(SeedHexLength) ||
        bytes.size() != static_cast<qsizetype>(seed.bytes.size()) ||
        bytes.toHex() != hex.toLower()) {
        error = "the seed file " + path + " does not hold a seed of " +
                std::to_string(SeedHexLength) + " hexadecimal digits";
        return false;
    }
    std::memcpy(seed.bytes.data(), bytes.constData(), seed.bytes.size());
    return true;
}

// Writes a new seed to a file of its own first and links it into place, so that a second
// instance starting at the same moment either finds the whole seed or makes its own and then
// reads the first one's.
bool createSeed(const std::string& path, std::string& error) {
    DailySeed seed;
    // getrandom may return fewer bytes than asked or be interrupted by a signal; an interruption
    // adds nothing to the count and the loop asks again for the rest.
    for (std::size_t filled = 0; filled < seed.bytes.size();) {
        const ssize_t got = ::getrandom(seed.bytes.data() + filled, seed.bytes.size() - filled, 0);
        if (got < 0 && errno != EINTR) {
            error = "cannot draw a random seed: " + std::string(std::strerror(errno));
            return false;
        }
        filled += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    // The temporary file sits beside the final one because a hard link cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());  // mode 0600
    if (file < 0) {
        error = systemError("cannot create the seed file", path);
        return false;
    }
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(seed.bytes.data()),
                                       static_cast<qsizetype>(seed.bytes.size()))
                                .toHex() +
                            '\n';
    // The bytes must be on disk before the link gives them their final name, or a crash could
    // leave a seed file without its seed.
    const bool written =
        ::write(file, text.constData(), static_cast<std::size_t>(text.size())) == text.size() &&
        ::fsync(file) == 0;
    ::close(file);
    // link never replaces an existing file, unlike rename. EEXIST means another instance got there
    // first, which counts as success because the caller reads whatever seed is at the path.
    const bool linked =
        written && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!linked) {
        error = systemError("cannot create the seed file", path);
    }
    ::unlink(temporary.c_str());
    return linked;
}

std::optional<QDate> readDate(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != '-') {
            digits += c;
        }
    }
    // Dashes count only in both usual places: 2025-01-31 and 20250131 pass, 2025-0131 does not. A
    // date that is not in the calendar, such as 20250230, fails later at isValid.
    const bool dashed = text.size() == 10 && text[4] == '-' && text[7] == '-';
    if (digits.size() != 8 || (text.size() != 8 && !dashed)) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(QString::fromStdString(digits), "yyyyMMdd");
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Takes the first eight bytes of a SHA-256 digest, highest byte first, so the number does not
// depend on the machine's byte order. A digest starting 01 02 gives a value starting 0x0102.
std::uint64_t subSeed(const DailySeed& seed, const std::string& date, std::string_view level,
                      int index) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(seed.bytes.data(), static_cast<qsizetype>(seed.bytes.size())));
    hash.addData(QByteArray::fromStdString("\nboard of the day\n" + date + "\n" +
                                           std::string(level) + "\n" + std::to_string(index)));
    const QByteArray digest = hash.result();
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(digest[i]);
    }
    return value;
}

}  // namespace

std::optional<DailySeed> LoadOrCreateDailySeed(const std::string& path, std::string& error) {
    DailySeed seed;
    if (::access(path.c_str(), F_OK) != 0 && !createSeed(path, error)) {
        return std::nullopt;
    }
    // A seed just created is read back too, so the value used is the one in the file even when
    // another instance stored it.
    if (!readSeed(path, seed, error)) {
        return std::nullopt;
    }
    return seed;
}

std::pair<std::int32_t, std::int32_t> DailyFirstClick(ScoreLevel level) {
    const LevelSize& size = FixedLevels[static_cast<std::size_t>(level)];
    // An odd width has a true centre, 9 / 2 = 4; an even one takes the right of its two middle
    // columns, 30 / 2 = 15.
    return {(size.MaxX + 1) / 2, (size.MaxY + 1) / 2};
}

std::optional<DailyBoard> DealDailyBoard(const DailySeed& seed, std::string_view date,
                                         std::string_view level) {
    const std::optional<QDate> day = readDate(date);
    ScoreLevel scoreLevel{};
    if (!day || !ParseLevelName(level, scoreLevel)) {
        return std::nullopt;
    }
    const LevelSize& size = FixedLevels[static_cast<std::size_t>(scoreLevel)];
    DailyBoard board;
    // Both accepted spellings of a date become the dashed one here, before hashing, so they lead
    // to the same board.
    board.date = day->toString(Qt::ISODate).toStdString();
    board.level = scoreLevel;
    board.width = size.MaxX + 1;
    board.height = size.MaxY + 1;
    board.mines = size.MineCount;
    std::tie(board.firstX, board.firstY) = DailyFirstClick(scoreLevel);
    const NoGuessRequest request{board.width, board.height, board.mines, board.firstX,
                                 board.firstY};
    for (int index = 0; index < SubSeeds; ++index) {
        std::int32_t rounds = 0;
        NoGuessLimits limits;
        // The counter starts at zero for each sub-seed; the test answers false 400 times and gives
        // up on the 401st call.
        limits.cancelled = [&rounds] { return ++rounds > RoundsPerSubSeed; };
        const NoGuessResult dealt =
            GenerateNoGuess(request, subSeed(seed, board.date, level, index), limits);
        if (dealt.status == NoGuessStatus::Done) {
            board.board = BoardText(dealt.layout);
            return board;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DailyBoardText(const DailySeed& seed, std::string_view dateYYYYMMDD,
                                          std::string_view level) {
    auto board = DealDailyBoard(seed, dateYYYYMMDD, level);
    return board ? std::optional(std::move(board->board)) : std::nullopt;
}

std::optional<DailyBoard> DailyBoards::board(CalendarDate day, ScoreLevel level) {
    const std::string date = DateText(day);
    const auto index = static_cast<std::size_t>(level);
    {
        const std::lock_guard lock(mutex_);
        // A level whose deal failed is stored as empty and does not pass this test, so the next
        // request tries it again.
        if (day_ == date && boards_[index]) {
            return boards_[index];
        }
    }
    // Dealt outside the lock: an Expert board may take a moment, and the other levels need
    // not wait for it. Two requests at once may both deal it; they deal the same board.
    auto dealt = DealDailyBoard(seed_, date, LevelName(level));
    const std::lock_guard lock(mutex_);
    // Checked again because another request may have changed the day while the lock was free. A
    // new day drops the boards of all levels, so the cache never mixes days.
    if (day_ != date) {
        day_ = date;
        boards_ = {};
    }
    boards_[index] = dealt;
    return dealt;
}

}  // namespace veltrane::halloffame
