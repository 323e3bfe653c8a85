#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "widgets/ScreenPlacement.h"

namespace veltrane {
namespace {

// A window placed at a fixed spot of the screen lands there, and on a screen too small for
// it there it moves up and left only as far as it must to show all of it.
TEST(ScreenPlacementTest, AFixedPlaceIsTakenAsFarAsTheScreenAllows) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QSize size;
    };
    for (const Case& c : {Case{"fits", {162, 93}},
                          Case{"wider than the room to the right", {available.width() - 100, 93}},
                          Case{"taller than the room below", {162, available.height() - 50}},
                          Case{"larger than the screen", available.size() + QSize(40, 40)}}) {
        QWidget window;
        window.resize(c.size);
        PlaceOnScreenAt(window, {409, 216});
        const int expectedX = std::max(0, std::min(409, available.width() - c.size.width()));
        const int expectedY = std::max(0, std::min(216, available.height() - c.size.height()));
        EXPECT_EQ(window.frameGeometry().topLeft(),
                  available.topLeft() + QPoint(expectedX, expectedY))
            << c.what;
        EXPECT_EQ(window.size(), c.size) << c.what << ": placing never resizes";
    }
}

}  // namespace
}  // namespace veltrane
