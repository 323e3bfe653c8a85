/*
 * Checks how the main window looks and where it stands by measuring a real, shown window: part
 * geometries, screen bounds, window flags and grabbed pixels. The fixture tests change the block
 * size through the settings dialog, as a player would, and the level by writing into the game's
 * field, then compare the window with the layout helpers or with an earlier picture of itself. The
 * palette test builds its own window, because the dark palette has to be in force before the
 * window is created.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "engine/rules/Levels.h"
#include "shell/MainWindow.h"
#include "view/ClassicColours.h"
#include "view/ImageCompare.h"

namespace veltrane {
namespace {

using test::PartOf;
using test::whenModalShows;

class WindowLookTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, since sizes and positions read earlier may not be the
    // final ones.
    WindowLookTest() {
        window.centreOnScreen();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Sets the block size through the tile-size dialog, as the player does.
    void setTileSize(int width, int height) {
        // Set up before the menu item is triggered, so that it is in place when the dialog
        // appears. It holds width and height by reference and therefore has to run before this
        // function returns.
        whenModalShows([&](QWidget*) {
            BlockSizeDialog* dialog = window.settingsDialog();
            PartOf<QLineEdit>(*dialog, "WidthBox")->setText(QString::number(width));
            PartOf<QLineEdit>(*dialog, "HeightBox")->setText(QString::number(height));
            PartOf<QPushButton>(*dialog, "ok")->click();
        });
        test::ItemOf(window, "Settings")->trigger();
    }

    // The three numbers must be in the field before InitGame, which starts the game anew with
    // them.
    void setLevel(const LevelSize& level) {
        Playfield& field = GameTestAccess::field(window.game());
        field.MaxX = level.MaxX;
        field.MaxY = level.MaxY;
        field.MineCount = level.MineCount;
        window.InitGame();
    }

    [[nodiscard]] QRect available() const { return window.screen()->availableGeometry(); }

    test::FreshStore fresh;  // before the window, which reads the store when created
    MainWindow window;
};

TEST_F(WindowLookTest, At8PixelBlocksTheMenusAndTheHeaderFitAndTheFieldIsCentred) {
    setTileSize(8, 8);
    const FieldView* view = window.fieldView();
    // The 7 is the index of the last column, so there are 8 columns: 8 x 8 = 64 pixels of blocks,
    // and the other 20 of the 84 lie beside them. The rest of the test needs a view wider than
    // that, hence the ASSERT.
    ASSERT_GT(view->width(), ClientWidthFor(7, 8)) << "wider than the Beginner field's 84";

    QMenuBar* bar = window.menuBar();
    // This is the name Qt itself gives the button that collects menus without room. It may be
    // absent or merely hidden; the loop below checks the place of each menu as well.
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "no overflow button";
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place)) << menu->text().toStdString() << " shown whole";
    }

    // QRect::right() is the last pixel inside, left + width - 1. A part at 10 that is 30 wide ends
    // at 39, so a neighbour starting at 40 passes the strict comparison: touching is allowed,
    // overlapping is not.
    const QRect counter = PartOf<Bevel>(*view, "FlagBevel")->geometry();
    const QRect face = PartOf<QToolButton>(*view, "Button")->geometry();
    const QRect clock = PartOf<Bevel>(*view, "TimeBevel")->geometry();
    EXPECT_GE(counter.left(), 0);
    EXPECT_LT(counter.right(), face.left()) << "the counter clears the face";
    EXPECT_LT(face.right(), clock.left()) << "the face clears the clock";
    EXPECT_LT(clock.right(), view->width());
    EXPECT_LT(PartOf<QLabel>(*view, "FlagLabel")->geometry().right(), face.left());
    EXPECT_LT(face.right(), PartOf<QLabel>(*view, "TimeLabel")->x());

    const Layout& layout = window.layoutValues();
    EXPECT_EQ(layout.LeftMargin, CentredLeftMargin(view->width(), 7, 8));
    EXPECT_GT(layout.LeftMargin, 6) << "the wider client area centres the field";
    const PixelRect first = layout.BlockRect(0, 0);
    const QPoint inFirst((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    // The point comes from the layout, so the flag lands in State[0][0] only if the mouse handling
    // uses the same centred margin.
    QTest::mouseClick(window.fieldView(), Qt::RightButton, {}, inFirst);
    EXPECT_EQ(window.game().field().State[0][0], bsFlagged) << "clicks land where blocks are drawn";

    // The extra width must not stick: once the blocks are large enough, the view shrinks to what
    // the field asks for.
    setTileSize(16, 16);
    EXPECT_EQ(view->width(), ClientWidthFor(7, 16))
        << "a field wide enough for both asks for its own width";
}

TEST_F(WindowLookTest, ALargerFieldMovesTheWindowBackOntoTheScreenOrScrolls) {
    const QRect screen = available();
    // Near the bottom-right corner, where Expert no longer fits.
    window.move(screen.right() - window.frameGeometry().width() - 10,
                screen.bottom() - window.frameGeometry().height() - 10);
    // Lets the move take effect first, so that the larger level meets a window already standing
    // near the corner.
    QCoreApplication::processEvents();
    setLevel(FixedLevels[2]);
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << "Expert moved up and left to stay on the screen";

    const QSize expertSize = window.size();
    const QImage expertLook = window.grab().toImage();
    // Only the width is kept and later used for the height too, so the way back relies on square
    // blocks.
    const int blockSize = window.layoutValues().BlockWidth;
    setTileSize(48, 48);  // far larger than the test screen
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "the window keeps to the screen";
    EXPECT_EQ(window.centralWidget(), PartOf<QScrollArea>(window, "FieldScroller"))
        << "and the field scrolls";

    setTileSize(blockSize, blockSize);
    EXPECT_EQ(window.centralWidget(), window.fieldView()) << "a field that fits is the client area";
    EXPECT_EQ(window.size(), expertSize);
    EXPECT_TRUE(test::SamePixels(window.grab().toImage(), expertLook)) << "as it was";
}

TEST_F(WindowLookTest, TheWindowHasNoMaximiseBox) {
    // These are the flags the window asks for, not what a window manager draws; equal minimum and
    // maximum sizes are what fix its size.
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
}

// A desktop in a dark theme gives light text for dark backgrounds; the header keeps the
// classic black on grey like the rest of the window.
TEST(WindowPaletteTest, TheHeaderKeepsTheClassicColoursUnderADarkPalette) {
    // The palette belongs to the whole application, so the old one is kept to be put back for the
    // tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark;
    // The written-out pairs settle the element type as role and QColor; the plain braces could
    // not, and their Qt::white is converted to it.
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(40, 40, 40)},
                                       {QPalette::WindowText, Qt::white},
                                       std::pair{QPalette::Button, QColor(50, 50, 50)},
                                       {QPalette::ButtonText, Qt::white},
                                       std::pair{QPalette::Base, QColor(30, 30, 30)},
                                       {QPalette::Text, Qt::white}}) {
        dark.setColor(role, colour);
    }
    QApplication::setPalette(dark);
    {
        // The inner block ends the window's life before the old palette returns.
        test::FreshStore fresh;
        MainWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        FieldView* view = window.fieldView();
        for (const QLabel* label :
             {PartOf<QLabel>(*view, "FlagLabel"), PartOf<QLabel>(*view, "TimeLabel")}) {
            // Asks for the role the label really draws its text with, so the check holds whichever
            // role that is.
            EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::black));
            EXPECT_FALSE(label->autoFillBackground()) << "the fixed grey shows through";
        }
        EXPECT_EQ(PartOf<QToolButton>(*view, "Button")->palette().color(QPalette::Button),
                  ButtonFace());
        EXPECT_EQ(PartOf<QToolButton>(*view, "Button")->palette().color(QPalette::ButtonText),
                  QColor(Qt::black));
        // A painted pixel, not a palette entry: it would also show a background drawn in the dark
        // colour.
        EXPECT_EQ(view->grab().toImage().pixelColor(2, 3), ButtonFace()) << "the header band";

        // Passing through the old palette makes the second call a real change; setting the dark
        // one again directly would change nothing.
        QApplication::setPalette(before);  // a theme change while running keeps them too
        QApplication::setPalette(dark);
        EXPECT_EQ(PartOf<QLabel>(*view, "FlagLabel")
                      ->palette()
                      .color(PartOf<QLabel>(*view, "FlagLabel")->foregroundRole()),
                  QColor(Qt::black));
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace veltrane
