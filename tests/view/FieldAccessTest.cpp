// The keyboard cursor's frame, the paused field, and the field as screen readers see it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageCompare.h"
#include "WindowPart.h"
#include "view/FieldView.h"

namespace veltrane {
namespace {

// Every accessibility event while a test runs, as (kind, child index, object).
struct HeardEvent {
    QAccessible::Event type;
    int child;
    QObject* object;
};

// A Beginner field at 12 x 12: the top row open (0 1 2 3 empty, then 1, 2, mine, 8), the
// second row marked (flag, question mark, wrong flag, exploded mine), the rest covered.
class FieldAccessTest : public ::testing::Test {
protected:
    FieldAccessTest() {
        tiles.LoadTileImages();
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                field.State[x][y] = bsCovered;
            }
        }
        const std::int32_t top[8] = {0, 0, 0, 0, 1, 2, bcMine, 8};
        for (std::int32_t x = 0; x <= 7; ++x) {
            field.State[x][0] = bsOpen;
            field.Content[x][0] = top[x];
        }
        field.State[0][1] = bsFlagged;
        field.State[1][1] = bsQuestion;
        field.State[2][1] = bsWrongFlag;
        field.State[3][1] = bsOpen;
        field.Content[3][1] = bcExploded;
        view.requestClientSizeForField();
        view.resize(view.sizeHint());
        view.show();
        view.FieldRedraw();
        SetAccessibilityListenerForTests([this](QAccessibleEvent& event) {
            events.push_back({event.type(), event.child(), event.object()});
        });
    }
    ~FieldAccessTest() override { SetAccessibilityListenerForTests({}); }
    FieldAccessTest(const FieldAccessTest&) = delete;
    FieldAccessTest& operator=(const FieldAccessTest&) = delete;

    [[nodiscard]] QImage block(std::int32_t x, std::int32_t y) {
        return view.grab(view.blockRect(x, y)).toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] QAccessibleInterface* table() const {
        return QAccessible::queryAccessibleInterface(view.fieldArea());
    }
    [[nodiscard]] QString nameOf(std::int32_t x, std::int32_t y) const {
        return table()->tableInterface()->cellAt(y, x)->text(QAccessible::Name);
    }
    [[nodiscard]] int count(QAccessible::Event type) const {
        int n = 0;
        for (const HeardEvent& event : events) {
            n += event.type == type ? 1 : 0;
        }
        return n;
    }

    Playfield field;
    Layout layout;
    TileSet tiles;
    FieldView view{field, layout, tiles};
    std::vector<HeardEvent> events;
};

// How well the frame shows at its weakest point along one side of a block: at each point
// along the side, the best difference in brightness between the frame and the tile it
// covers across the frame's depth; the least of those. Corners are left out.
int weakestPointOfSide(const QImage& framed, const QImage& tile, int side, int depth) {
    const int size = framed.width();
    int weakest = 255;
    for (int along = depth; along < size - depth; ++along) {
        int best = 0;
        for (int in = 0; in < depth; ++in) {
            const std::array<QPoint, 4> at{QPoint(along, in), QPoint(along, size - 1 - in),
                                           QPoint(in, along), QPoint(size - 1 - in, along)};
            const QPoint p = at[static_cast<std::size_t>(side)];
            best = std::max(best, std::abs(qGray(framed.pixel(p)) - qGray(tile.pixel(p))));
        }
        weakest = std::min(weakest, best);
    }
    return weakest;
}

// A black ring outside and a white one inside, each a twelfth of the block and at least a
// pixel, on every kind of tile at every block size the settings offer. Everywhere along
// each side the frame stands out from the tile beneath it, the tile within shows as before,
// and hiding the cursor leaves no trace.
TEST_F(FieldAccessTest, TheCursorFrameStandsOutOnEveryTileAtEveryBlockSize) {
    struct Tile {
        const char* what;
        std::int32_t x;
        std::int32_t y;
    };
    const Tile kinds[] = {{"covered", 4, 4},    {"flagged", 0, 1},  {"question mark", 1, 1},
                          {"wrong flag", 2, 1}, {"exploded", 3, 1}, {"open", 0, 0},
                          {"1", 4, 0},          {"2", 5, 0},        {"mine", 6, 0},
                          {"8", 7, 0}};
    for (const auto& [size, ring] :
         std::vector<std::pair<int, int>>{{8, 1}, {12, 1}, {16, 1}, {24, 2}, {32, 2}, {48, 4}}) {
        layout.BlockWidth = size;
        layout.BlockHeight = size;
        view.requestClientSizeForField();
        view.resize(view.sizeHint());
        view.FieldRedraw();
        for (const Tile& tile : kinds) {
            const std::string where = std::string(tile.what) + " at " + std::to_string(size);
            const QImage before = block(tile.x, tile.y);
            view.showKeyboardCursor(tile.x, tile.y);
            const QImage framed = block(tile.x, tile.y);
            const QRect whole = framed.rect();
            for (int i = 0; i < 2; ++i) {
                const QRect outside = whole.adjusted(i * ring, i * ring, -i * ring, -i * ring);
                const QRect inside = outside.adjusted(ring, ring, -ring, -ring);
                const QRgb colour = i == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                for (int y = outside.top(); y <= outside.bottom(); ++y) {
                    for (int x = outside.left(); x <= outside.right(); ++x) {
                        if (!inside.contains(x, y)) {
                            ASSERT_EQ(framed.pixel(x, y), colour) << where << ", ring " << i;
                        }
                    }
                }
            }
            // A quarter of the range of brightness, everywhere along every side: the
            // yellow that once lay inside the black ring differed by 23 from the grey of a
            // covered block, where the black ring lies on the block's black edge.
            for (int side = 0; side < 4; ++side) {
                EXPECT_GE(weakestPointOfSide(framed, before, side, 2 * ring), 60)
                    << where << ", side " << side;
            }
            const QRect within = whole.adjusted(2 * ring, 2 * ring, -2 * ring, -2 * ring);
            EXPECT_TRUE(test::SamePixels(framed.copy(within), before.copy(within))) << where;
            view.hideKeyboardCursor();
            EXPECT_TRUE(test::SamePixels(block(tile.x, tile.y), before))
                << where << ": gone without a trace";
        }
    }
}

TEST_F(FieldAccessTest, APausedFieldShowsEveryBlockCoveredAndTheRealOneAfter) {
    const QImage covered = tiles.original({ImageSet::State, bsCovered});
    const QImage open = block(7, 0);
    view.showKeyboardCursor(7, 0);
    view.setPaused(true);
    // The corners, away from the word in the middle.
    for (const auto& [x, y] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {0, 0}, {7, 0}, {0, 1}, {3, 1}, {7, 7}}) {
        EXPECT_TRUE(test::SamePixels(block(x, y), covered)) << x << "," << y;
        EXPECT_EQ(nameOf(x, y), QStringLiteral("row %1, column %2, covered").arg(y + 1).arg(x + 1))
            << "a screen reader does not peek either";
    }
    view.DrawBlock(0, 0, {ImageSet::Content, 3});  // drawn meanwhile: waits
    EXPECT_TRUE(test::SamePixels(block(0, 0), covered));

    view.hideKeyboardCursor();
    view.setPaused(false);
    EXPECT_TRUE(test::SamePixels(block(7, 0), open));
    EXPECT_FALSE(test::SamePixels(block(0, 0), covered));
}

TEST_F(FieldAccessTest, TheFieldIsATableWithOneNamedCellPerBlock) {
    QAccessibleInterface* grid = table();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->childCount(), 64);
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->rowCount(), 8);
    EXPECT_EQ(grid->tableInterface()->columnCount(), 8);

    const QStringList firstRow = {"empty", "empty", "empty", "empty", "1", "2", "mine", "8"};
    for (std::int32_t x = 0; x <= 7; ++x) {
        EXPECT_EQ(nameOf(x, 0), QStringLiteral("row 1, column %1, ").arg(x + 1) + firstRow[x]);
    }
    EXPECT_EQ(nameOf(0, 1), QStringLiteral("row 2, column 1, flagged"));
    EXPECT_EQ(nameOf(1, 1), QStringLiteral("row 2, column 2, question mark"));
    EXPECT_EQ(nameOf(2, 1), QStringLiteral("row 2, column 3, wrong flag"));
    EXPECT_EQ(nameOf(3, 1), QStringLiteral("row 2, column 4, exploded mine"));
    EXPECT_EQ(nameOf(4, 2), QStringLiteral("row 3, column 5, covered"));

    QAccessibleInterface* cell = grid->child(2 * 8 + 4);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_EQ(grid->indexOfChild(cell), 2 * 8 + 4);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 4);
    EXPECT_EQ(grid->child(64), nullptr);
}

TEST_F(FieldAccessTest, ABlockThatChangesIsToldAndItsNameFollows) {
    events.clear();
    field.State[4][2] = bsFlagged;
    view.DrawBlock(4, 2, {ImageSet::State, bsFlagged});
    EXPECT_EQ(nameOf(4, 2), QStringLiteral("row 3, column 5, flagged"));
    ASSERT_EQ(count(QAccessible::NameChanged), 1);
    ASSERT_EQ(count(QAccessible::ValueChanged), 1);
    EXPECT_EQ(events[0].child, 2 * 8 + 4);
    EXPECT_EQ(events[0].object, view.fieldArea());

    events.clear();
    view.DrawBlock(4, 2, {ImageSet::State, bsFlagged});
    view.FieldRedraw();
    EXPECT_EQ(count(QAccessible::NameChanged), 0) << "nothing changed, nothing told";

    field.State[4][3] = bsOpen;
    field.Content[4][3] = 5;
    view.FieldRedraw();  // the end of a game redraws the whole field
    EXPECT_EQ(count(QAccessible::NameChanged), 1);
    EXPECT_EQ(nameOf(4, 3), QStringLiteral("row 4, column 5, 5"));
}

TEST_F(FieldAccessTest, FocusFollowsTheKeyboardCursor) {
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.fieldArea()->setFocus();
    ASSERT_TRUE(view.fieldArea()->hasFocus());
    EXPECT_EQ(table()->focusChild(), nullptr) << "no cursor yet";
    events.clear();
    view.showKeyboardCursor(4, 4);
    view.showKeyboardCursor(5, 4);
    ASSERT_EQ(count(QAccessible::Focus), 2);
    EXPECT_EQ(events.back().child, 4 * 8 + 5);
    QAccessibleInterface* focused = table()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("row 5, column 6, covered"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(table()->child(4 * 8 + 4)->state().focused);
}

TEST_F(FieldAccessTest, TheHeaderSaysWhatItsNumbersAre) {
    view.showMineCounter(7);
    view.showClock(42);
    QAccessibleInterface* counter =
        QAccessible::queryAccessibleInterface(test::PartOf<QLabel>(view, "FlagLabel"));
    QAccessibleInterface* clock =
        QAccessible::queryAccessibleInterface(test::PartOf<QLabel>(view, "TimeLabel"));
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(test::PartOf<QToolButton>(view, "Button"));
    EXPECT_EQ(counter->text(QAccessible::Name), QStringLiteral("Mines left"));
    EXPECT_EQ(counter->text(QAccessible::Value), QStringLiteral("7"));
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("Seconds"));
    EXPECT_EQ(clock->text(QAccessible::Value), QStringLiteral("42"));
    ASSERT_NE(clock->valueInterface(), nullptr);
    EXPECT_EQ(clock->valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("New game"));
    EXPECT_GE(count(QAccessible::ValueChanged), 2);
}

}  // namespace
}  // namespace veltrane
