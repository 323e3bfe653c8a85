#include "RawvfWriter.h"

#include <algorithm>

#include "ReplaySource.h"
#include "engine/record/MoveReplay.h"

namespace veltrane {

namespace {

// Thousandths as "<units>.<three digits>", never through the C locale, which may write a
// comma.
std::string thousandths(std::int64_t value) {
    std::string fraction = std::to_string(value % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(value / 1000) + "." + fraction;
}

std::string levelName(const std::string& level) {
    if (level == "beginner") {
        return "Beginner";
    }
    if (level == "intermediate") {
        return "Intermediate";
    }
    if (level == "expert") {
        return "Expert";
    }
    return "Custom";
}

// A game the solver helped in says so; every other deal plays by the classic rules but the
// no-guess boards.
std::string modeName(const std::string& mode) {
    if (mode == "no-guess") {
        return "NoGuess";
    }
    if (mode == "assisted") {
        return "Assisted";
    }
    return "Classic";
}

const char* eventName(GestureKind kind) {
    switch (kind) {
        case GestureKind::LeftPress:
            return "lc";
        case GestureKind::LeftRelease:
            return "lr";
        case GestureKind::RightPress:
            return "rc";
        case GestureKind::RightRelease:
            return "rr";
        case GestureKind::MiddlePress:
            return "mc";
        case GestureKind::MiddleRelease:
            return "mr";
        case GestureKind::Move:
            break;
    }
    return "mv";
}

}  // namespace

std::string WriteRawvf(const RawvfGame& game) {
    const std::vector<GestureEvent>& events = game.gestures.events;
    const MoveReplay replay(game.board, game.moves, RedealtAtFirstOpening(game.gestures));
    const std::int64_t firstOpeningMs = TrailMsOfFirstOpening(replay, game.gestures);
    // 3BV/s in thousandths, rounded half up.
    const std::int64_t bbbvs =
        game.durationMs > 0
            ? (std::int64_t{game.bbbvDone} * 2'000'000 + game.durationMs) / (2 * game.durationMs)
            : 0;

    std::string out;
    // A header is one line: a line break or other control character in a text the player
    // typed would start a line of its own, so each becomes a space.
    const auto header = [&out](const std::string& key, std::string value) {
        for (char& ch : value) {
            if (static_cast<unsigned char>(ch) < 0x20 || ch == '\x7f') {
                ch = ' ';
            }
        }
        out += key + ": " + value + "\n";
    };
    header("RawVF_Version", "Rev6.1");
    header("Program", "Veltrane");
    header("Version", game.programVersion);
    header("Player", game.player);
    header("Level", levelName(game.level));
    header("Width", std::to_string(game.board.width));
    header("Height", std::to_string(game.board.height));
    header("Mines", std::to_string(game.board.mineCount()));
    header("Marks", game.questionMarks ? "On" : "Off");
    header("Time", thousandths(game.durationMs));
    header("BBBV", std::to_string(game.bbbv));
    header("BBBVS", thousandths(bbbvs));
    header("Status", game.result == "won" || game.result == "lost" ? game.result : "");
    header("Timestamp", game.startedUtc);
    header("Mode", modeName(game.mode));
    header("Style", replay.playerPlacedFlag() ? "FL" : "NF");

    out += "Board:\n";
    for (std::int32_t y = 0; y < game.board.height; ++y) {
        for (std::int32_t x = 0; x < game.board.width; ++x) {
            out += game.board.isMine(x, y) ? '*' : '0';
        }
        out += '\n';
    }

    // A re-deal of the first opening covered every block again, so marks placed before it
    // are gone; a reader that plays the events on the final board must not see them.
    std::size_t redeal = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == GestureKind::LeftRelease && events[i].redealt) {
            redeal = i;
        }
    }
    out += "Events:\n0.000 start\n";
    std::int64_t last = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const GestureEvent& event = events[i];
        if (i < redeal &&
            (event.kind == GestureKind::RightPress || event.kind == GestureKind::RightRelease)) {
            continue;
        }
        last = std::max(last, event.ms - firstOpeningMs);
        out += thousandths(last) + " " + eventName(event.kind) + " " +
               std::to_string(event.column + 1) + " " + std::to_string(event.row + 1) + " (" +
               std::to_string(16 * event.column + 8) + " " + std::to_string(16 * event.row + 8) +
               ")\n";
    }
    return out;
}

}  // namespace veltrane
