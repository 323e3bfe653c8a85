#include <gtest/gtest.h>

#include <QTest>

#include "input/RecordedGames.h"
#include "replay/ReplayWindow.h"

namespace veltrane {
namespace {

class ReplayWindowTest : public ::testing::Test {
protected:
    ReplayWindowTest() { tiles.LoadTileImages(); }

    [[nodiscard]] QImage blockOnScreen(const ReplayWindow& window, std::int32_t x,
                                       std::int32_t y) const {
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        return window.fieldView()
            ->grab(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Every block but the one under the pointer's cross shows the picture the field holds.
    void expectFieldShown(const ReplayWindow& window, const Playfield& field) const {
        const auto pointer = window.replay().pointer();
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                if (pointer && pointer->column == x && pointer->row == y) {
                    continue;
                }
                const QSize size(window.layoutValues().BlockWidth,
                                 window.layoutValues().BlockHeight);
                EXPECT_EQ(blockOnScreen(window, x, y),
                          tiles.scaled(ImageOfBlock(field, x, y), size))
                    << "block " << x << "," << y;
            }
        }
    }

    TileSet tiles;
};

TEST_F(ReplayWindowTest, SeekingToTheEndShowsTheFinalFieldAtTheGamesBlockSize) {
    test::RecordedTable played(test::RecordedGames().at(1));  // Chord
    GestureRecording recording = played.recorder.recording();
    recording.blockWidth = 20;
    recording.blockHeight = 18;
    ReplayWindow window(LayoutOfField(played.field), recording, tiles, QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.layoutValues().BlockWidth, 20);
    EXPECT_EQ(window.layoutValues().BlockHeight, 18);

    window.seekToMs(1'000'000);
    EXPECT_EQ(test::picture(window.replay().field()), test::picture(played.field));
    expectFieldShown(window, played.field);
}

TEST_F(ReplayWindowTest, StepsOneMoveForwardAndBack) {
    test::RecordedTable played(test::RecordedGames().at(0));  // Loss
    ReplayWindow window(LayoutOfField(played.field), played.recorder.recording(), tiles,
                        QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto start = test::picture(window.replay().field());
    expectFieldShown(window, window.replay().field());

    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.replay().movesPlayed(), 1U);
    const auto afterFirst = test::picture(window.replay().field());
    EXPECT_NE(afterFirst, start);
    expectFieldShown(window, window.replay().field());
    window.stepForward();
    EXPECT_EQ(window.replay().movesPlayed(), 2U);

    window.stepBack();
    EXPECT_EQ(test::picture(window.replay().field()), afterFirst);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(test::picture(window.replay().field()), start);
    expectFieldShown(window, window.replay().field());
}

TEST_F(ReplayWindowTest, SpacePlaysToTheEndAndPauses) {
    test::RecordedTable played(test::RecordedGames().at(0));
    ReplayWindow window(LayoutOfField(played.field), played.recorder.recording(), tiles,
                        QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setSpeed(8);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(window.isPlaying());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isPlaying(); }, 5000));
    EXPECT_EQ(window.replay().position(), window.replay().eventCount());
    EXPECT_EQ(test::picture(window.replay().field()), test::picture(played.field));
}

}  // namespace
}  // namespace veltrane
