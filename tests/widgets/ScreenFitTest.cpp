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
    EXPECT_EQ(CentredOnScreen(201, 151, SmallScreen), (ScreenPoint{219, 176}));
    EXPECT_EQ(CentredOnScreen(800, 150, SmallScreen), (ScreenPoint{0, 177}));
    EXPECT_EQ(CentredOnScreen(800, 900, SmallScreen), (ScreenPoint{0, 24}));
}

TEST(ScreenFitTest, AWindowOpensCentredOverItsOwnerAndStaysOnTheScreen) {
    const ScreenRect owner{100, 100, 300, 250};
    EXPECT_EQ(CentredOver(200, 150, owner, SmallScreen), (ScreenPoint{150, 150}));
    EXPECT_EQ(CentredOver(500, 150, owner, SmallScreen), (ScreenPoint{0, 150}));
    const ScreenRect nearTheCorner{500, 350, 140, 100};
    EXPECT_EQ(CentredOver(200, 150, nearTheCorner, SmallScreen), (ScreenPoint{440, 325}));
}

}  // namespace
}  // namespace veltrane
