/*
 * Checks the arithmetic that places and sizes windows, using plain numbers and opening no window.
 * Positions are tested against an area running from x 0 to 640 and y 24 to 480, so a lost panel
 * offset shows in the expected y values. Sizes are tested apart from positions, since they depend
 * on how much room there is and not on where it lies.
 */
#include <gtest/gtest.h>

#include "widgets/ScreenFit.h"

namespace veltrane {
namespace {

// A small screen with a 24-pixel panel along its top: windows may use 640 x 456 from (0, 24).
constexpr ScreenRect SmallScreen{0, 24, 640, 456};

struct FitCase {
    const char* what;
    ScreenRect frame;
    ScreenPoint expected;
};

// For a 200 x 150 frame the far limits are 640 - 200 = 440 and 24 + 456 - 150 = 330. When the
// frame is larger than the screen the limit falls before the near edge, as with 640 - 700 = -60,
// and the near edge wins.
TEST(ScreenFitTest, AFrameMovesUpAndLeftOnlyAsFarAsItMustAndNeverLosesItsTitleBar) {
    for (const FitCase& c : {
             FitCase{"inside stays put", {100, 100, 200, 150}, {100, 100}},
             FitCase{"touching both far edges stays put", {440, 330, 200, 150}, {440, 330}},
             FitCase{"past the right edge moves left", {500, 100, 200, 150}, {440, 100}},
             FitCase{"past the bottom moves up", {100, 400, 200, 150}, {100, 330}},
             FitCase{"past both moves up and left", {600, 450, 200, 150}, {440, 330}},
             FitCase{"under the panel comes down", {100, 0, 200, 150}, {100, 24}},
             FitCase{"left of the screen comes right", {-50, 100, 200, 150}, {0, 100}},
             FitCase{
                 "wider than the screen keeps its left edge on it", {300, 100, 700, 150}, {0, 100}},
             FitCase{"taller than the screen keeps its title bar on it",
                     {100, 300, 200, 500},
                     {100, 24}},
             FitCase{
                 "larger both ways sits at the top-left corner", {300, 300, 1482, 700}, {0, 24}},
         }) {
        EXPECT_EQ(KeptOnScreen(c.frame, SmallScreen), c.expected) << c.what;
    }
}

TEST(ScreenFitTest, CentringKeepsALargeFrameOnTheScreenToo) {
    EXPECT_EQ(CentredOnScreen(200, 150, SmallScreen), (ScreenPoint{220, 177}));
    // An odd spare pixel goes to the far side: (640 - 201) / 2 gives 219, and 24 + (456 - 151) / 2
    // gives 176.
    EXPECT_EQ(CentredOnScreen(201, 151, SmallScreen), (ScreenPoint{219, 176}));
    EXPECT_EQ(CentredOnScreen(800, 150, SmallScreen), (ScreenPoint{0, 177}));
    EXPECT_EQ(CentredOnScreen(800, 900, SmallScreen), (ScreenPoint{0, 24}));
}

TEST(ScreenFitTest, AWindowOpensCentredOverItsOwnerAndStaysOnTheScreen) {
    const ScreenRect owner{100, 100, 300, 250};
    EXPECT_EQ(CentredOver(200, 150, owner, SmallScreen), (ScreenPoint{150, 150}));
    EXPECT_EQ(CentredOver(500, 150, owner, SmallScreen), (ScreenPoint{0, 150}));
    const ScreenRect nearTheCorner{500, 350, 140, 100};
    // Centring gives x = 500 + (140 - 200) / 2 = 470, pulled back to 440, while y = 325 is within
    // its limit of 330.
    EXPECT_EQ(CentredOver(200, 150, nearTheCorner, SmallScreen), (ScreenPoint{440, 325}));
}

// A field of 1212 x 1255 client pixels (48 x 48 blocks of 24 px) does not fit; smaller
// ones show whole, and a scroll bar on one side can make the other side scroll too.
TEST(ScreenFitTest, AScrolledViewTakesTheRoomItNeedsAndABarForEachSideThatScrolls) {
    constexpr ScreenSize Room{640, 456};
    constexpr std::int32_t Bar = 16;
    struct ViewCase {
        const char* what;
        ScreenSize content;
        ScreenSize expected;
    };
    // A bar adds 16 pixels to the other side: content 630 wide then needs 646 of 640, so both
    // sides scroll and the view fills the room.
    for (const ViewCase& c : {
             ViewCase{"a field that fits shows whole", {400, 300}, {400, 300}},
             ViewCase{"one that fills the room exactly too", {640, 456}, {640, 456}},
             ViewCase{"too tall: a bar down the right side", {400, 1000}, {416, 456}},
             ViewCase{"too wide: a bar along the bottom", {1000, 300}, {640, 316}},
             ViewCase{"too tall, and the bar makes it too wide", {630, 1000}, {640, 456}},
             ViewCase{"too wide, and the bar makes it too tall", {1000, 450}, {640, 456}},
             ViewCase{"the largest field at 24 px", {1212, 1255}, {640, 456}},
         }) {
        EXPECT_EQ(ScrolledViewSize(c.content, Room, Bar), c.expected) << c.what;
    }
    // Each side is capped on its own and no proportion is kept: 620 is cut to 510 while 680 stays.
    EXPECT_EQ(FittedToScreen({1360, 1240}, {960, 510}), (ScreenSize{960, 510}));
    EXPECT_EQ(FittedToScreen({680, 620}, {960, 510}), (ScreenSize{680, 510}));
}

}  // namespace
}  // namespace veltrane
