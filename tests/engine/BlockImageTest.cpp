/*
 * Checks which picture stands for a block's state or content code, and that drawing a block sends
 * one picture to the view and writes the code into the field. The drawing tests deal known mines
 * through a Table, call DrawState or DrawContent, then compare the recorded view calls with the
 * State and Content arrays.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::Table;

TEST(ChooseBlockImageTest, StateCodesShowStateImagesAndOpenShowsTheContent) {
    for (std::int32_t state = bsCovered; state <= bsWrongFlag; ++state) {
        EXPECT_EQ(ChooseBlockImage(state, true, 7), (BlockImage{ImageSet::State, state}));
    }
    EXPECT_EQ(ChooseBlockImage(bsOpen, true, 3), (BlockImage{ImageSet::Content, 3}));
    EXPECT_EQ(ChooseBlockImage(bsOpen, true, bcMine), (BlockImage{ImageSet::Content, bcMine}));
    // With the second argument false the first one is itself a content code, so the bcMine passed
    // last must have no effect.
    for (std::int32_t content = 0; content <= bcExploded; ++content) {
        EXPECT_EQ(ChooseBlockImage(content, false, bcMine),
                  (BlockImage{ImageSet::Content, content}));
    }
}

TEST(DrawBlockTest, OpeningShowsTheContentAndRecordsOpen) {
    Table t;
    // (1, 1) touches all three mines, so the picture drawn for bsOpen must be number 3.
    t.deal(7, 7, {{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(t.field.Content[1][1], 3);

    t.game.DrawState(1, 1, bsOpen);

    EXPECT_EQ(t.view.calls, (std::vector{test::drawCall(1, 1, ImageSet::Content, 3)}));
    EXPECT_EQ(t.field.State[1][1], bsOpen);
    EXPECT_EQ(t.field.Content[1][1], 3);
}

TEST(DrawBlockTest, ExplodingChangesTheContentAndLeavesTheState) {
    Table t;
    t.deal(7, 7, {{2, 3}});
    // A state other than covered, so a DrawContent that reset the state would show below.
    t.field.State[2][3] = bsQuestion;

    t.game.DrawContent(2, 3, bcExploded);

    EXPECT_EQ(t.view.calls, (std::vector{test::drawCall(2, 3, ImageSet::Content, bcExploded)}));
    EXPECT_EQ(t.field.Content[2][3], bcExploded);
    EXPECT_EQ(t.field.State[2][3], bsQuestion);
}

TEST(DrawBlockTest, PressedShowsTheSamePictureAsAnOpenedEmptyBlockButIsASeparateImage) {
    Table t;
    t.deal(7, 7, {});
    t.game.DrawState(4, 4, bsPressed);
    EXPECT_EQ(t.field.State[4][4], bsPressed);
    // The view maps State[4] and Content[0] to the same picture; the engine keeps them apart.
    EXPECT_EQ(t.view.calls, (std::vector{test::drawCall(4, 4, ImageSet::State, bsPressed)}));
}

}  // namespace
}  // namespace veltrane
