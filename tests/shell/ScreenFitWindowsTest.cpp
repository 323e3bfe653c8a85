// Every window on a 1920 x 1080 screen at twice the scale, where the screen holds 960 x 540
// logical pixels: the program's windows keep to it, and a field too large for it scrolls.
// Run by CTest with QT_SCALE_FACTOR=2 and the offscreen platform's screen of that size.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

class ScreenFitWindowsTest : public ::testing::Test {
protected:
    ScreenFitWindowsTest() {
        window.centreOnScreen();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Sets the block size through the tile-size dialog, as the player does.
    void setTileSize(int size) {
        test::whenModalShows([this, size](QWidget*) {
            BlockSizeDialog* dialog = window.settingsDialog();
            test::PartOf<QLineEdit>(*dialog, "WidthBox")->setText(QString::number(size));
            test::PartOf<QLineEdit>(*dialog, "HeightBox")->setText(QString::number(size));
            test::PartOf<QPushButton>(*dialog, "ok")->click();
        });
        test::ItemOf(window, "Settings")->trigger();
    }

    [[nodiscard]] QRect available() const { return window.screen()->availableGeometry(); }

    test::FreshStore fresh;
    MainWindow window;
};

TEST_F(ScreenFitWindowsTest, TheScreenIsTheOneTheseTestsAreFor) {
    ASSERT_EQ(window.screen()->devicePixelRatio(), 2.0);
    ASSERT_EQ(window.screen()->geometry().size(), QSize(960, 540));
}

TEST_F(ScreenFitWindowsTest, StatisticsAndHelpOpenInsideTheScreen) {
    window.statisticsItemChosen();
    QWidget* statistics = window.statisticsWindow();
    ASSERT_TRUE(statistics->isVisible());
    EXPECT_TRUE(available().contains(statistics->frameGeometry()))
        << statistics->frameGeometry().height() << " high";
    EXPECT_EQ(statistics->width(), 680) << "a side that fits keeps its length";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Veltrane.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<h1>Contents</h1>");
    file.close();
    HelpWindow* help = ShowHelp(&window, path);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(available().contains(help->frameGeometry()))
        << help->frameGeometry().height() << " high";
    help->close();
}

TEST_F(ScreenFitWindowsTest, TheReplaysListOpensInsideTheScreen) {
    QRect shown;
    test::whenModalShows([&shown](QWidget* list) {
        shown = list->frameGeometry();
        list->close();
    });
    test::ItemOf(window, "Replays")->trigger();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(available().contains(shown)) << shown.width() << " x " << shown.height();
}

// 48 x 48 blocks of 24 pixels need 1164 x 1238: the window keeps to the screen, the field
// scrolls, the keyboard cursor keeps its block in sight and a click lands on the block under
// the pointer wherever the field has scrolled to.
TEST_F(ScreenFitWindowsTest, TheLargestFieldScrollsInsideTheScreen) {
    setTileSize(24);
    Playfield& field = GameTestAccess::field(window.game());
    field.MaxX = 47;
    field.MaxY = 47;
    field.MineCount = 400;
    window.InitGame();
    QCoreApplication::processEvents();

    EXPECT_TRUE(available().contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height();
    auto* scroller = test::PartOf<QScrollArea>(window, "FieldScroller");
    EXPECT_EQ(window.centralWidget(), scroller);
    EXPECT_EQ(window.fieldView()->size(), QSize(ClientWidthFor(47, 24), ClientHeightFor(47, 24)));
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());

    // The keys go where the player's do, to the field, through the scroll area around it.
    QWidget* keys = window.fieldView()->fieldArea();
    for (int step = 0; step < 60 && window.keyboardCursor().row() < 47; ++step) {
        QTest::keyClick(keys, Qt::Key_Down);
    }
    for (int step = 0; step < 60 && window.keyboardCursor().column() < 47; ++step) {
        QTest::keyClick(keys, Qt::Key_Right);
    }
    ASSERT_EQ(window.keyboardCursor().row(), 47);
    ASSERT_EQ(window.keyboardCursor().column(), 47);
    const QRect last = window.fieldView()->blockRect(47, 47);
    const QRect inViewport(window.fieldView()->mapTo(scroller->viewport(), last.topLeft()),
                           last.size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(inViewport)) << "the cursor's block shows";

    const QPoint inWindow = window.fieldView()->mapTo(&window, last.center());
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow);
    EXPECT_EQ(window.game().field().State[47][47], bsFlagged) << "the click lands on its block";
}

}  // namespace
}  // namespace veltrane
