/*
 * Drives a shown main window with simulated Qt mouse events and checks what each gesture does to
 * the playfield, the clock and the pixels on screen. The fixture turns block coordinates into view
 * pixels through the window's layout values, sends clicks to the field view and grabs blocks back
 * to compare them with tile images. GameTestAccess hands out the live playfield, so the tests read
 * results from it, and some build a position by writing to it. A test that needs a mine to explode
 * must open another block first, because the first opening is protected.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "../view/ImageCompare.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

using test::PartOf;

// Real Qt mouse events on a shown main window: the gestures themselves are tested without
// Qt; these prove the wiring.
class MouseWiringTest : public ::testing::Test {
protected:
    MouseWiringTest() {
        // The window must be on screen before events are sent or blocks grabbed. EXPECT is used
        // because the ASSERT macros contain a return that a constructor does not allow.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Takes the middle of the block in the field view's coordinates: a block from left 24 to right
    // 36 gives 30. Aiming at the middle keeps the event clear of the neighbouring blocks.
    [[nodiscard]] QPoint centreOf(std::int32_t x, std::int32_t y) const {
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    [[nodiscard]] QImage blockOnScreen(std::int32_t x, std::int32_t y) const {
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        // The right and bottom edges are exclusive, so their plain difference is the width and
        // height. grab renders the widget as it would paint now, so a change that was recorded but
        // not drawn correctly shows up here.
        return window.fieldView()
            ->grab(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top))
            .toImage();
    }

    void click(Qt::MouseButton button, std::int32_t x, std::int32_t y) {
        QTest::mouseClick(window.fieldView(), button, {}, centreOf(x, y));
    }

    // Opens one safe block so that the first-click protection is spent.
    void openASafeBlock() {
        // Reads the real mine positions, so the click is sure to miss them. MaxX and MaxY are the
        // highest indexes, not counts, hence the <= in both loops.
        const Playfield& field = GameTestAccess::field(window.game());
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                if (field.Content[x][y] != bcMine) {
                    click(Qt::LeftButton, x, y);
                    // One click is enough. It may open a whole area, so callers must check the
                    // state of a block before they rely on it being covered.
                    return;
                }
            }
        }
    }

    // Loads the images anew on each call, independently of the window, so the expected picture
    // does not come from the code that drew the field.
    [[nodiscard]] QImage tile(BlockImage image) const {
        TileSet tiles;
        tiles.LoadTileImages();
        return tiles.original(image);
    }

    test::FreshStore fresh;  // before the window, which reads the store when created
    // Declared after the store and so destroyed before it: whatever the window writes while
    // closing still goes to the test's own store.
    MainWindow window;
};

TEST_F(MouseWiringTest, ThePressedLookFollowsADragAndTheReleaseOpens) {
    const Playfield& field = GameTestAccess::field(window.game());
    const MouseGestures& gestures = window.gestures();
    // The button stays down until the release at the end. Everything in between checks what a held
    // press shows while the pointer moves from block (2, 2) to (3, 2).
    QTest::mousePress(window.fieldView(), Qt::LeftButton, {}, centreOf(2, 2));
    EXPECT_TRUE(gestures.showsPressed(2, 2));
    EXPECT_TRUE(test::SamePixels(blockOnScreen(2, 2), tile({ImageSet::State, bsPressed})));
    QTest::mouseMove(window.fieldView(), centreOf(3, 2));
    EXPECT_FALSE(gestures.showsPressed(2, 2));
    EXPECT_TRUE(gestures.showsPressed(3, 2));
    EXPECT_EQ(field.State[3][2], bsCovered) << "the pressed look is drawn, not recorded";
    EXPECT_TRUE(test::SamePixels(blockOnScreen(2, 2), tile({ImageSet::State, bsCovered})));
    EXPECT_TRUE(test::SamePixels(blockOnScreen(3, 2), tile({ImageSet::State, bsPressed})));
    QTest::mouseRelease(window.fieldView(), Qt::LeftButton, {}, centreOf(3, 2));
    // The block under the release opens, not the one first pressed.
    EXPECT_EQ(field.State[3][2], bsOpen);
    EXPECT_NE(field.Content[3][2], bcMine) << "the first opening is safe";
    EXPECT_TRUE(window.clockTimer().isActive());
}

TEST_F(MouseWiringTest, RightClicksCycleAFlagAndAQuestionMarkOnScreen) {
    const Playfield& field = GameTestAccess::field(window.game());
    click(Qt::RightButton, 5, 1);
    EXPECT_EQ(field.State[5][1], bsFlagged);
    // One flag takes the count to 9. The question mark below brings it back to 10, so only flags
    // count against the mines.
    EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "FlagLabel")->text(), QStringLiteral("9"));
    EXPECT_TRUE(test::SamePixels(blockOnScreen(5, 1), tile({ImageSet::State, bsFlagged})));
    click(Qt::RightButton, 5, 1);
    EXPECT_EQ(field.State[5][1], bsQuestion);
    EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "FlagLabel")->text(), QStringLiteral("10"));
    click(Qt::RightButton, 5, 1);
    EXPECT_EQ(field.State[5][1], bsCovered);
    EXPECT_TRUE(test::SamePixels(blockOnScreen(5, 1), tile({ImageSet::State, bsCovered})));
}

TEST_F(MouseWiringTest, OpeningAMineShowsTheLostField) {
    // Spends the protection of the first opening; otherwise the click on a mine below would not
    // lose the game. The mine is looked up afterwards, so its position is the one the next click
    // meets.
    openASafeBlock();
    const Playfield& field = GameTestAccess::field(window.game());
    std::optional<std::pair<std::int32_t, std::int32_t>> mine;
    // Testing mine in both loop conditions ends both loops at the first hit.
    for (std::int32_t x = 0; x <= field.MaxX && !mine; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY && !mine; ++y) {
            if (field.Content[x][y] == bcMine && field.State[x][y] == bsCovered) {
                mine = {x, y};
            }
        }
    }
    ASSERT_TRUE(mine);
    click(Qt::LeftButton, mine->first, mine->second);

    EXPECT_TRUE(field.GameOver);
    EXPECT_FALSE(window.clockTimer().isActive());
    // The mine that was hit has its own picture. The loop below expects the plain mine wherever
    // Content is bcMine, so it relies on the hit block no longer holding that value.
    EXPECT_TRUE(test::SamePixels(blockOnScreen(mine->first, mine->second),
                                 tile({ImageSet::Content, bcExploded})));
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] == bcMine) {
                EXPECT_TRUE(
                    test::SamePixels(blockOnScreen(x, y), tile({ImageSet::Content, bcMine})))
                    << "every other mine is shown, " << x << "," << y;
            }
        }
    }
    // A copy by value, because field refers to the live playfield and would change along with it.
    const Playfield after = field;
    click(Qt::LeftButton, 0, 0);
    click(Qt::RightButton, 1, 1);
    // Compares the whole array byte for byte, including entries beyond MaxX and MaxY.
    EXPECT_EQ(std::memcmp(&after.State, &field.State, sizeof(field.State)), 0)
        << "the field no longer reacts";
}

TEST_F(MouseWiringTest, AnAreaPressReleasedOffTheFieldLeavesNothingPressedOrArmed) {
    // An open number away from the edges, with exactly its mines flagged around it: an area
    // release on it would open its square.
    Game& game = window.game();
    Playfield& field = GameTestAccess::field(game);
    // Marks the first click as spent, so that the position built by hand below is treated as a
    // game under way.
    field.FirstClick = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> number;
    // Starting at 1 and stopping before MaxX and MaxY leaves out the border, so all eight
    // neighbours exist and the loops around the number need no bounds checks.
    for (std::int32_t x = 1; x < field.MaxX && !number; ++x) {
        for (std::int32_t y = 1; y < field.MaxY && !number; ++y) {
            const std::int32_t content = field.Content[x][y];
            if (content >= 1 && content <= 7) {  // a covered neighbour to show pressed
                number = {x, y};
            }
        }
    }
    ASSERT_TRUE(number);
    const auto [cx, cy] = *number;
    // Places the open square directly instead of clicking, which could open or change other
    // squares.
    game.DrawState(cx, cy, bsOpen);
    for (std::int32_t x = cx - 1; x <= cx + 1; ++x) {
        for (std::int32_t y = cy - 1; y <= cy + 1; ++y) {
            // The loop also visits the centre, but that holds a number from 1 to 7 and is never
            // flagged. A 3, for example, ends up with three flags and five covered neighbours.
            if (field.Content[x][y] == bcMine) {
                game.DrawState(x, y, bsFlagged);
            }
        }
    }
    // Taken after the position is built and before the first gesture; all three gestures must
    // leave the states equal to this copy.
    const Playfield before = field;
    auto nothingPressed = [&] {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                if (window.gestures().showsPressed(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    const QImage covered = tile({ImageSet::State, bsCovered});
    FieldView* view = window.fieldView();
    // In view coordinates: 30 pixels left of the view and 40 below it.
    const QPoint offTheWindow(-30, view->height() + 40);
    const QPoint inTheHeader(view->width() / 2 - 30, 12);

    struct Gesture {
        const char* name;
        Qt::MouseButton first;
        Qt::MouseButton second;  // NoButton: a middle press alone
        QPoint releasedAt;
    };
    for (const Gesture& gesture :
         {Gesture{"middle, released outside", Qt::MiddleButton, Qt::NoButton, offTheWindow},
          Gesture{"middle, released in the header", Qt::MiddleButton, Qt::NoButton, inTheHeader},
          Gesture{"left then right, right released outside", Qt::LeftButton, Qt::RightButton,
                  offTheWindow}}) {
        QTest::mousePress(view, gesture.first, {}, centreOf(cx, cy));
        if (gesture.second != Qt::NoButton) {
            QTest::mousePress(view, gesture.second, {}, centreOf(cx, cy));
        }
        // Proves that the gesture really began. Without it, the checks that nothing is pressed
        // would pass even if the presses had never arrived.
        ASSERT_FALSE(nothingPressed()) << gesture.name << ": the square shows pressed";
        QTest::mouseMove(view, gesture.releasedAt);
        // The button pressed last is released first. For left then right, the right button goes up
        // here and the left one after it.
        const Qt::MouseButton armed =
            gesture.second != Qt::NoButton ? gesture.second : gesture.first;
        QTest::mouseRelease(view, armed, {}, gesture.releasedAt);
        if (gesture.second != Qt::NoButton) {
            QTest::mouseRelease(view, gesture.first, {}, gesture.releasedAt);
        }
        EXPECT_FALSE(window.gestures().isAreaDown()) << gesture.name;

        // Back over the field with no button held, and a plain left click on the number.
        QTest::mouseMove(view, centreOf(cx + 1, cy));
        EXPECT_TRUE(nothingPressed()) << gesture.name << ": nothing follows the pointer";
        // If the area gesture were still armed, this click would open the covered neighbours,
        // since the number already has all its flags.
        click(Qt::LeftButton, cx, cy);
        EXPECT_TRUE(nothingPressed()) << gesture.name;
        EXPECT_EQ(std::memcmp(&before.State, &field.State, sizeof(field.State)), 0)
            << gesture.name << ": the click opened nothing around the number";
        for (std::int32_t x = cx - 1; x <= cx + 1; ++x) {
            for (std::int32_t y = cy - 1; y <= cy + 1; ++y) {
                // Flagged neighbours and the open centre have other pictures. At least one covered
                // square remains, because the number is at most 7.
                if (field.State[x][y] == bsCovered) {
                    EXPECT_TRUE(test::SamePixels(blockOnScreen(x, y), covered))
                        << gesture.name << ": shown covered at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(MouseWiringTest, WinningACustomFieldFlagsTheMinesAndAsksNothing) {
    const HighscoreTable before = window.highscoreTable();
    Playfield& field = GameTestAccess::field(window.game());
    // Highest index 8 means 9 x 9 blocks, so 71 of the 81 have to be opened. The new size takes
    // effect for play only once InitGame deals the field, so it must be set first.
    field.MaxX = 8;
    field.MaxY = 8;
    field.MineCount = 10;
    window.InitGame();
    openASafeBlock();
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            // One click can open a whole area, so blocks opened along the way are skipped. After
            // the winning click only mines are left unopened, and no further click is sent.
            if (field.Content[x][y] != bcMine && field.State[x][y] != bsOpen) {
                click(Qt::LeftButton, x, y);
            }
        }
    }
    EXPECT_TRUE(field.GameOver);
    EXPECT_FALSE(window.clockTimer().isActive());
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] == bcMine) {
                // The test never right-clicks, so these flags can only come from the win itself.
                EXPECT_TRUE(
                    test::SamePixels(blockOnScreen(x, y), tile({ImageSet::State, bsFlagged})));
            }
        }
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.highscoreTable().levels, before.levels) << "a custom field records nothing";
}

}  // namespace
}  // namespace veltrane
