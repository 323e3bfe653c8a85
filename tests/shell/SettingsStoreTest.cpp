#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "shell/SettingsStore.h"

namespace veltrane {
namespace {

struct StoreCase {
    const char* name;
    QByteArray text;  // empty: no store at all
    bool read;
    std::int32_t blockWidth;
    std::int32_t blockHeight;
    bool queMarks;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadSettingsTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(ReadSettingsTest, TakesWhatIsUsableAndDefaultsTheRest) {
    const StoreCase& c = GetParam();
    test::removeStore();
    if (!c.text.isEmpty()) {
        test::writeStoreText(c.text);
    }

    const std::unique_ptr<QSettings> store = OpenSettingsKey();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(test::storeExists()) << "opening creates the store";
    GameSettings settings;
    EXPECT_EQ(ReadSettings(*store, settings), c.read);
    EXPECT_EQ(settings.BlockWidth, c.blockWidth);
    EXPECT_EQ(settings.BlockHeight, c.blockHeight);
    EXPECT_EQ(settings.QueMarks, c.queMarks);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ReadSettingsTest,
    ::testing::Values(
        StoreCase{"FirstRun", "", false, 12, 12, true},
        StoreCase{"LaterRun", "[General]\nBlockWidth=16\nBlockHeight=10\nQueMarks=1\n", true, 16,
                  10, true},
        StoreCase{"QueMarksOff", "[General]\nBlockWidth=12\nBlockHeight=12\nQueMarks=0\n", true, 12,
                  12, false},
        StoreCase{"AnyOtherNumberIsOn", "[General]\nBlockWidth=12\nQueMarks=-7\n", true, 12, 12,
                  true},
        StoreCase{"NoBlockWidthIgnoresEverything", "[General]\nBlockHeight=20\nQueMarks=0\n", false,
                  12, 12, true},
        StoreCase{"OnlyBlockWidth", "[General]\nBlockWidth=16\n", true, 16, 12, true},
        StoreCase{"WidthNotANumber", "[General]\nBlockWidth=wide\nBlockHeight=9\n", true, 12, 9,
                  true},
        StoreCase{"WidthZero", "[General]\nBlockWidth=0\nBlockHeight=0\nQueMarks=0\n", true, 12, 12,
                  false},
        StoreCase{"NegativeSizes", "[General]\nBlockWidth=-4\nBlockHeight=-2147483648\n", true, 12,
                  12, true},
        StoreCase{"TooLargeToDraw", "[General]\nBlockWidth=101\nBlockHeight=99999999999999\n", true,
                  12, 12, true},
        StoreCase{"LargestUsable", "[General]\nBlockWidth=100\nBlockHeight=1\n", true, 100, 1,
                  true},
        StoreCase{"Fractions", "[General]\nBlockWidth=12.5\nBlockHeight=1e3\n", true, 12, 12, true},
        StoreCase{"QueMarksNotANumber", "[General]\nBlockWidth=20\nQueMarks=maybe\n", true, 20, 12,
                  true},
        StoreCase{"ListValues", "[General]\nBlockWidth=16, 16\nBlockHeight=8\n", true, 12, 8, true},
        StoreCase{"Garbage", QByteArray("\x00\xff[[[\n=\n==BlockWidth\n\x01", 20), false, 12, 12,
                  true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WriteSettingsTest, WritesIntegersAndQueMarksAsZeroOrOne) {
    test::removeStore();
    {
        const std::unique_ptr<QSettings> store = OpenSettingsKey();
        ASSERT_NE(store, nullptr);
        WriteSettings(*store, {24, 8, false});
    }
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockWidth")).toString(), QStringLiteral("24"));
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockHeight")).toString(), QStringLiteral("8"));
    EXPECT_EQ(test::storedValue(QStringLiteral("QueMarks")).toString(), QStringLiteral("0"));

    const std::unique_ptr<QSettings> again = OpenSettingsKey();
    GameSettings settings;
    ASSERT_TRUE(ReadSettings(*again, settings));
    EXPECT_EQ(settings.BlockWidth, 24);
    EXPECT_EQ(settings.BlockHeight, 8);
    EXPECT_FALSE(settings.QueMarks);
}

}  // namespace
}  // namespace veltrane
