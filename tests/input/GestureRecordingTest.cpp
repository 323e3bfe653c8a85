/*
 * Plays scripted games through the recorder, writes each recording as text, reads it back and
 * replays the reported moves, which must rebuild the final field. Further tests fix the recorder's
 * times and flags, and the strictness of the text: a "G1" head, a block size, then events parted
 * by single spaces with times that never go back. On bad input ParseGestureText returns nothing
 * and fills the error, which is shown in the player's language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "RecordedGames.h"
#include "engine/FakeTranslator.h"
#include "engine/record/MoveReplay.h"
#include "input/GestureText.h"

namespace veltrane {
namespace {

using test::picture;
using test::RecordedGame;
using test::RecordedTable;

class RecordedGameTest : public ::testing::TestWithParam<RecordedGame> {};

// The recording's text form reads back to the same recording; and the moves the game
// reported, played again on the board the game ended with, with the re-deal the recording
// marks, end on exactly the field the game ended with, move by move back and forth.
TEST_P(RecordedGameTest, ReplaysToTheFieldTheGameEndedWith) {
    // The table plays the game's whole script while it is constructed, so the recording and the
    // reported moves are complete from here on.
    RecordedTable played(GetParam());
    const std::string text = played.recorder.text();
    std::string error;
    const std::optional<GestureRecording> read = ParseGestureText(text, &error);
    ASSERT_TRUE(read) << error << "\n" << text;
    EXPECT_EQ(*read, played.recorder.recording());

    std::vector<TimedMove> moves;
    for (const MoveReport& report : played.moves.reports) {
        moves.push_back({report.move, report.elapsedMs});
    }
    // The flag is taken from the recording that was read back, so it must survive the text form.
    // The layout below is the one after any re-deal, and does not show by itself that one took
    // place.
    const bool redealt = std::any_of(read->events.begin(), read->events.end(),
                                     [](const GestureEvent& event) { return event.redealt; });
    MoveReplay replay(LayoutOfField(played.field), moves, redealt);
    // Jumps to the end in one call; the loops below reach the same field by single steps, so both
    // ways must agree.
    replay.seekToMove(replay.moveCount());
    EXPECT_EQ(picture(replay.field()), picture(played.field)) << text;
    EXPECT_EQ(replay.field().GameOver, played.field.GameOver);
    EXPECT_EQ(replay.position(), played.moves.reports.size());

    // Back to the start and through it again, move by move.
    while (replay.position() > 0) {
        replay.stepBack();
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        replay.stepForward();
    }
    EXPECT_EQ(picture(replay.field()), picture(played.field));
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGameTest, ::testing::ValuesIn(test::RecordedGames()),
                         [](const auto& gameInfo) { return std::string(gameInfo.param.name); });

TEST(GestureRecorderTest, NotesTimesFromTheClockMovesPerBlockAndNothingAfterTheEnd) {
    // The second move over 1,1 stays on the same block and is not noted again.
    RecordedTable played({"", 2, 2, {{2, 2}}, "t 40; m 1,1; m 1,1; Ld 1,1; Lu 1,1; t 90; m 0,0"});
    // The game must still be running, or the second script would not show that recording stops at
    // its end.
    ASSERT_FALSE(played.field.GameOver);
    played.play("t 250; Ld 0,0; Lu 0,0; t 300; Rd 2,2; Ru 2,2; m 1,1");
    ASSERT_TRUE(played.field.GameOver);
    // Times count from 40, the clock at the first event: 90 gives 50 and 250 gives 210. Opening
    // 0,0 wins the game, so the right click and the move at 300 leave no trace.
    EXPECT_EQ(played.recorder.text(), "G1 B12x12 v1,1@0 L1,1@0 l1,1@0 v0,0@50 L0,0@210 l0,0@210");
}

TEST(GestureRecorderTest, MarksTheReleaseThatRedealtAndTheMarkSetting) {
    // The game is picked by its place in the list, so the index has to follow if the list is
    // reordered.
    RecordedTable played(test::RecordedGames().at(2));  // FirstClickRedeal
    const auto& events = played.recorder.recording().events;
    ASSERT_GE(events.size(), 4U);
    EXPECT_TRUE(events[0].questionMarks);
    int redeals = 0;
    for (const GestureEvent& event : events) {
        redeals += event.redealt ? 1 : 0;
    }
    EXPECT_EQ(redeals, 1);
}

TEST(GestureTextTest, RefusesWhatIsNotItsForm) {
    // Most are one slip away from a valid text. A number has a single spelling, so +1, 01 and -0
    // are refused, and a trailing or doubled space counts as a fault. A time too large to hold
    // must be refused rather than wrap round.
    const char* const malformed[] = {
        "",
        "G2 B12x12",
        "G1",
        "G1 B12",
        "G1 B0x12",
        "G1 B12x12 ",
        "G1 B12x12  L1,1@0",
        "G1 B12x12 X1,1@0",
        "G1 B12x12 L1,1",
        "G1 B12x12 L1@0",
        "G1 B12x12 L1,1@",
        "G1 B12x12 L+1,1@0",
        "G1 B12x12 L01,1@0",
        "G1 B12x12 L-0,1@0",
        "G1 B12x12 L1,1@-5",
        "G1 B12x12 L1,1@5 l1,1@4",
        "G1 B12x12 L99999,1@0",
        "G1 B12x12 L1,1@99999999999999999999999",
        "G1 B12x12 L1,1@0x",
    };
    for (const char* text : malformed) {
        std::string error;
        EXPECT_FALSE(ParseGestureText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Blocks may lie outside the field, as -3,12 and 100,-1 do, and two events may share a time. Q
    // is a right press and d a left release, each with one of the two flags set.
    const auto read = ParseGestureText("G1 B16x20 L-3,12@0 Q2,0@7 d2,0@7 v100,-1@1000");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->blockWidth, 16);
    EXPECT_EQ(read->blockHeight, 20);
    ASSERT_EQ(read->events.size(), 4U);
    EXPECT_EQ(read->events[1], (GestureEvent{7, GestureKind::RightPress, 2, 0, true, false}));
    EXPECT_EQ(read->events[2], (GestureEvent{7, GestureKind::LeftRelease, 2, 0, false, true}));
    // Writing gives back the very text that was read.
    EXPECT_EQ(GestureText(*read), "G1 B16x20 L-3,12@0 Q2,0@7 d2,0@7 v100,-1@1000");
}

TEST(GestureTextTest, TheReasonQuotesTheEventInThePlayersLanguage) {
    // 61 characters long, so the reason quotes the X and the first 39 ones.
    const std::string longEvent = "X" + std::string(60, '1');
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"G2 B12x12", "not a gesture recording of version 1"},
        {"G1 B0x12", "no valid block size"},
        {"G1 B12x12 X1,1@0", "unknown event 'X1,1@0'"},
        {"G1 B12x12 L1@0", "event 'L1@0' is not <letter><column>,<row>@<ms>"},
        {"G1 B12x12 L+1,1@0", "event 'L+1,1@0' has no valid block"},
        {"G1 B12x12 L1,1@-5", "event 'L1,1@-5' has no valid time"},
        {"G1 B12x12 L1,1@5 l1,1@4", "event 'l1,1@4' is earlier than the one before it"},
        // A damaged event is quoted no longer than 40 characters.
        {"G1 B12x12 " + longEvent, "unknown event '" + longEvent.substr(0, 40) + "'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseGestureText(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
    // ParseGestureText takes no translator, so making this object is what brings in the French. It
    // has to come after the loop, which expects the English reason for the same event.
    const FakeTranslator french([](const std::string& context, const std::string& source,
                                   int) -> std::optional<std::string> {
        // The text is looked up with %1 still in it and the event is put in afterwards, so the
        // translation decides where the event stands.
        if (context == "GestureText" && source == "event '%1' has no valid time") {
            return "l'\u00e9v\u00e9nement \u00ab %1 \u00bb n'a pas d'heure valable";
        }
        return std::nullopt;
    });
    std::string error;
    EXPECT_FALSE(ParseGestureText("G1 B12x12 L1,1@-5", &error));
    EXPECT_EQ(error, "l'\u00e9v\u00e9nement \u00ab L1,1@-5 \u00bb n'a pas d'heure valable");
}

}  // namespace
}  // namespace veltrane
