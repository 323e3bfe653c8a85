// Quick play by ear and by sight on a shown main window: what the keys A, S, N and C say and
// where they take the cursor, the one announcement of each move, and the Accessibility and
// Tiles items, all read as a screen reader reads them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../view/ImageCompare.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "shell/MainWindow.h"
#include "view/FieldAccess.h"

namespace veltrane {
namespace {

// An 8 x 8 board with mines at (0, 0), (2, 0) and (0, 2). Opening (7, 7) opens 59 blocks and
// leaves these covered:
//   # # # 1 . . . .      row 1
//   # 3 1 1 . . . .      row 2
//   # 1 . . . . . .      row 3
//   1 1 . . . . . .      row 4
// Three mines on 64 blocks is no fixed level, so a win asks for no name.
class AccessibilityKeysTest : public ::testing::Test {
public:
    AccessibilityKeysTest(const AccessibilityKeysTest&) = delete;
    AccessibilityKeysTest& operator=(const AccessibilityKeysTest&) = delete;

protected:
    AccessibilityKeysTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        MineLayout board = MineLayout::empty(8, 8);
        board.setMine(0, 0, true);
        board.setMine(2, 0, true);
        board.setMine(0, 2, true);
        window.startGame(NewGame::onBoard(board, GameMode::Classic));
        SetAccessibilityListenerForTests(
            [this](QAccessibleEvent& event) { heard.push_back(event.type()); });
    }
    ~AccessibilityKeysTest() override { SetAccessibilityListenerForTests({}); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.fieldView()->fieldArea(), k, modifiers);
    }
    // What the field says now, as a screen reader reads it.
    [[nodiscard]] QString said() const {
        return QAccessible::queryAccessibleInterface(window.fieldView()->fieldArea())
            ->text(QAccessible::Description);
    }
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> cursor() const {
        return {window.keyboardCursor().column(), window.keyboardCursor().row()};
    }
    [[nodiscard]] Playfield& field() { return GameTestAccess::field(window.game()); }
    [[nodiscard]] int heardOf(QAccessible::Event type) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), type));
    }
    // Shows the cursor and opens (7, 7) from the keyboard.
    void openTheCorner() {
        key(Qt::Key_End);  // only shows the cursor
        key(Qt::Key_End);
        key(Qt::Key_PageDown);
        key(Qt::Key_Space);
    }

    test::FreshStore fresh;
    MainWindow window;
    std::vector<QAccessible::Event> heard;
};

TEST_F(AccessibilityKeysTest, EachMoveIsAnnouncedOnceWithWhatItDid) {
    struct Step {
        Qt::Key key;
        QString said;
    };
    // After the opening: C (wrapping to (0, 0)) and down to (0, 1), then the mark cycle
    // there; the Marks item then turns question marks off.
    openTheCorner();
    EXPECT_EQ(said(), QStringLiteral("Opened 59 blocks"));
    key(Qt::Key_C);
    key(Qt::Key_Down);
    ASSERT_EQ(cursor(), std::pair(0, 1));
    const std::vector<Step> marks = {{Qt::Key_F, QStringLiteral("Flagged")},
                                     {Qt::Key_F, QStringLiteral("Question mark")},
                                     {Qt::Key_F, QStringLiteral("Question mark removed")}};
    for (const Step& step : marks) {
        heard.clear();
        key(step.key);
        EXPECT_EQ(said(), step.said);
        EXPECT_EQ(heardOf(QAccessible::DescriptionChanged), 1) << step.said.toStdString();
        EXPECT_EQ(heardOf(QAccessible::Alert), 0);
    }
    test::ItemOf(window, "Marks")->trigger();
    key(Qt::Key_F);
    key(Qt::Key_F);
    EXPECT_EQ(said(), QStringLiteral("Flag removed"));

    heard.clear();
    key(Qt::Key_Up);  // (0, 0), a mine
    key(Qt::Key_Space);
    EXPECT_EQ(said(), QStringLiteral("Game lost")) << "the end of the game, not the opening";
    EXPECT_EQ(heardOf(QAccessible::Alert), 1);
    EXPECT_EQ(heardOf(QAccessible::DescriptionChanged), 0);
}

TEST_F(AccessibilityKeysTest, AAndSSayWhatIsAroundAndHowTheGameStands) {
    key(Qt::Key_S);
    EXPECT_EQ(said(), QStringLiteral("Not started: 3 mines left, 64 covered blocks"));
    openTheCorner();
    field().PlaySeconds = 23;
    key(Qt::Key_S);
    EXPECT_EQ(said(), QStringLiteral("3 mines left, 23 seconds, 5 covered blocks"));

    struct Around {
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;  // before A
        std::pair<std::int32_t, std::int32_t> at;
        QString said;
    };
    const std::vector<Around> cases = {
        // N goes through the numbers with covered blocks around, in reading order.
        {{{Qt::Key_N, Qt::NoModifier}},
         {3, 0},
         QStringLiteral("row 1, column 4, 1: 1 covered around")},
        {{{Qt::Key_N, Qt::NoModifier}},
         {1, 1},
         QStringLiteral("row 2, column 2, 3: 5 covered around")},
        {{{Qt::Key_N, Qt::ShiftModifier}},
         {3, 0},
         QStringLiteral("row 1, column 4, 1: 1 covered around")},
        {{{Qt::Key_N, Qt::ShiftModifier}},
         {1, 3},
         QStringLiteral("row 4, column 2, 1: 1 covered around")},
        {{{Qt::Key_Right, Qt::NoModifier}},
         {2, 3},
         QStringLiteral("row 4, column 3, empty: no covered blocks around")},
        // C and Shift+C through the covered blocks; F flags.
        {{{Qt::Key_C, Qt::ShiftModifier}},
         {0, 2},
         QStringLiteral("row 3, column 1, covered: 1 covered, 4 open around")},
        {{{Qt::Key_C, Qt::ShiftModifier}, {Qt::Key_F, Qt::NoModifier}},
         {0, 1},
         QStringLiteral("row 2, column 1, flagged: 3 covered, 2 open around")},
        {{{Qt::Key_Right, Qt::NoModifier}},
         {1, 1},
         QStringLiteral("row 2, column 2, 3: 1 flagged, 4 covered around")},
        {{{Qt::Key_F, Qt::NoModifier},
          {Qt::Key_Left, Qt::NoModifier},
          {Qt::Key_F, Qt::NoModifier},
          {Qt::Key_Right, Qt::NoModifier}},
         {1, 1},
         QStringLiteral("row 2, column 2, 3: 1 question mark, 4 covered around")},
    };
    for (const Around& c : cases) {
        for (const auto& [k, modifiers] : c.keys) {
            key(k, modifiers);
        }
        key(Qt::Key_A);
        EXPECT_EQ(cursor(), c.at) << c.said.toStdString();
        EXPECT_EQ(said(), c.said);
    }
    key(Qt::Key_S);
    EXPECT_EQ(said(), QStringLiteral("3 mines left, 23 seconds, 5 covered blocks"))
        << "a question mark is still to decide";

    key(Qt::Key_Home);
    key(Qt::Key_PageUp);
    key(Qt::Key_Space);  // the mine at (0, 0)
    field().PlaySeconds = 23;
    key(Qt::Key_S);
    EXPECT_EQ(said(), QStringLiteral("Game lost after 23 seconds"));
}

TEST_F(AccessibilityKeysTest, AWonGameSaysSoAndAJumpWithNowhereToGoSaysWhy) {
    openTheCorner();
    window.applyMove(Move::open(1, 0));
    EXPECT_EQ(said(), QStringLiteral("Opened 1 block"));
    window.applyMove(Move::open(0, 1));
    ASSERT_TRUE(field().GameOver);
    field().PlaySeconds = 1;
    key(Qt::Key_S);
    EXPECT_EQ(said(), QStringLiteral("Game won in 1 second"));
    const auto before = cursor();
    key(Qt::Key_N);
    EXPECT_EQ(said(), QStringLiteral("No number with covered blocks around"));
    key(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(said(), QStringLiteral("No covered block"));
    EXPECT_EQ(cursor(), before);
}

// Each item of Tools > Accessibility: the names of the cells and the A key's sentence, and
// the stored key, which only a setting other than the default leaves in the store.
TEST_F(AccessibilityKeysTest, TheRowAndColumnComeBeforeAfterOrNotAtAll) {
    struct Form {
        const char* item;
        QString name;
        QString around;
        const char* stored;  // nullptr: not in the store
    };
    const std::vector<Form> forms = {
        {"PositionAfter", QStringLiteral("covered, row 1, column 1"),
         QStringLiteral("covered, row 1, column 1: 3 covered around"),
         "AccessibilityPosition=after"},
        {"PositionNone", QStringLiteral("covered"), QStringLiteral("covered: 3 covered around"),
         "AccessibilityPosition=none"},
        {"PositionBefore", QStringLiteral("row 1, column 1, covered"),
         QStringLiteral("row 1, column 1, covered: 3 covered around"), nullptr},
    };
    EXPECT_TRUE(test::ItemOf(window, "PositionBefore")->isChecked())
        << "what the field said before";
    key(Qt::Key_Home);
    key(Qt::Key_Home);
    key(Qt::Key_PageUp);
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(window.fieldView()->fieldArea());
    for (const Form& form : forms) {
        test::ItemOf(window, form.item)->trigger();
        EXPECT_TRUE(test::ItemOf(window, form.item)->isChecked());
        EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), form.name);
        key(Qt::Key_A);
        EXPECT_EQ(said(), form.around);
        if (form.stored != nullptr) {
            EXPECT_TRUE(test::storeText().contains(form.stored)) << form.item;
        } else {
            EXPECT_FALSE(test::storeText().contains("AccessibilityPosition")) << form.item;
        }
    }
}

TEST(AccessibilitySettingsTest, TheStoredSettingsAreShownAtStart) {
    test::writeStoreText("[General]\nAccessibilityPosition=none\nTiles=highcontrast\n");
    MainWindow window;
    EXPECT_TRUE(test::ItemOf(window, "PositionNone")->isChecked());
    EXPECT_TRUE(test::ItemOf(window, "HighContrastTiles")->isChecked());
    EXPECT_EQ(window.fieldView()->fieldArea()->blockPosition(), BlockPosition::None);
    EXPECT_EQ(window.gameSettings().Tiles, TileLook::HighContrast);
}

// Tiles > High contrast redraws the field in the other look and stores it; Classic brings
// back exactly the pixels there were.
TEST_F(AccessibilityKeysTest, TheTilesItemsRedrawTheFieldAndAreStored) {
    openTheCorner();
    const auto grabField = [this] { return window.fieldView()->grab().toImage(); };
    const QImage classic = grabField();
    test::ItemOf(window, "HighContrastTiles")->trigger();
    EXPECT_FALSE(test::SamePixels(grabField(), classic));
    TileSet contrast;
    contrast.LoadTileImages(TileLook::HighContrast);
    const QRect block = window.fieldView()->blockRect(1, 1);
    EXPECT_TRUE(test::SamePixels(
        window.fieldView()->grab(block).toImage().convertToFormat(QImage::Format_RGB32),
        contrast.scaled({ImageSet::Content, 3}, block.size())));
    EXPECT_TRUE(test::storeText().contains("Tiles=highcontrast"));

    test::ItemOf(window, "ClassicTiles")->trigger();
    EXPECT_TRUE(test::SamePixels(grabField(), classic));
    EXPECT_FALSE(test::storeText().contains("Tiles="));
}

}  // namespace
}  // namespace veltrane
