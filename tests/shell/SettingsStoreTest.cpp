/*
 * Checks how stored text becomes settings and goes back to text, and how much of a damaged store
 * survives. The small cases parse text or build values directly, pass them to ReadSettings and
 * compare the result; WriteSettings and FormatStoreText cover the way back. The larger cases put a
 * store on disk, let a main window start and shut down, and then parse what it left. The store
 * must be in place before the window is created, because the window reads it at that point.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "scores/DateText.h"
#include "scores/HallOfFame.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"

namespace veltrane {
namespace {

// A literal with the zero bytes inside it.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the closing zero of the literal, so N - 1 is the real length: "a\0b" has N = 4 and
    // gives 3 bytes. Passing the length matters, as a QByteArray made from the pointer alone would
    // stop at the first zero.
    return {text, static_cast<qsizetype>(N - 1)};
}

// One stored text and the values expected after reading it; name also becomes the test's name, so
// it may hold only letters, digits and underscores.
struct SettingsCase {
    const char* name;
    QByteArray text;
    std::int32_t blockWidth;
    std::int32_t blockHeight;
    bool queMarks;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ReadSettingsTest, TakesWhatIsUsableAndDefaultsTheRest) {
    const SettingsCase& c = GetParam();
    // Both objects start with their defaults, so whatever ReadSettings refuses shows as 12 x 12
    // with question marks on.
    Layout layout;
    GameSettings settings;
    ReadSettings(ParseStoreText(c.text).values, layout, settings);
    EXPECT_EQ(layout.BlockWidth, c.blockWidth);
    EXPECT_EQ(layout.BlockHeight, c.blockHeight);
    EXPECT_EQ(settings.QueMarks, c.queMarks);
}

// Sizes from 1 to 100 are taken: 100 and 1 pass, while 0, -4 and 101 fall back to 12. Text that is
// not a whole number is refused rather than cut short, so 12.5 and 1e3 also give 12. For QueMarks
// 0 is off and other whole numbers are on; a word leaves the default, on. A refused value does not
// stop the ones after it from being read.
INSTANTIATE_TEST_SUITE_P(
    Stores, ReadSettingsTest,
    ::testing::Values(
        SettingsCase{"FirstRun", "", 12, 12, true},
        SettingsCase{"LaterRun", "[General]\nBlockWidth=16\nBlockHeight=10\nQueMarks=1\n", 16, 10,
                     true},
        SettingsCase{"QueMarksOff", "[General]\nBlockWidth=12\nBlockHeight=12\nQueMarks=0\n", 12,
                     12, false},
        SettingsCase{"AnyOtherNumberIsOn", "[General]\nBlockWidth=12\nQueMarks=-7\n", 12, 12, true},
        // Each value counts on its own; a store without BlockWidth is not ignored.
        SettingsCase{"NoBlockWidthStillReadsTheRest", "[General]\nBlockHeight=20\nQueMarks=0\n", 12,
                     20, false},
        SettingsCase{"OnlyBlockWidth", "[General]\nBlockWidth=16\n", 16, 12, true},
        SettingsCase{"WidthNotANumber", "[General]\nBlockWidth=wide\nBlockHeight=9\n", 12, 9, true},
        SettingsCase{"WidthZero", "[General]\nBlockWidth=0\nBlockHeight=0\nQueMarks=0\n", 12, 12,
                     false},
        SettingsCase{"NegativeSizes", "[General]\nBlockWidth=-4\nBlockHeight=-2147483648\n", 12, 12,
                     true},
        SettingsCase{"TooLargeToDraw", "[General]\nBlockWidth=101\nBlockHeight=99999999999999\n",
                     12, 12, true},
        SettingsCase{"LargestUsable", "[General]\nBlockWidth=100\nBlockHeight=1\n", 100, 1, true},
        SettingsCase{"Fractions", "[General]\nBlockWidth=12.5\nBlockHeight=1e3\n", 12, 12, true},
        SettingsCase{"QueMarksNotANumber", "[General]\nBlockWidth=20\nQueMarks=maybe\n", 20, 12,
                     true},
        SettingsCase{"ListValues", "[General]\nBlockWidth=16, 16\nBlockHeight=8\n", 12, 8, true},
        SettingsCase{"Typed", "[General]\nBlockWidth=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x10)\n", 12,
                     12, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WriteSettingsTest, WritesIntegersAndQueMarksAsZeroOrOne) {
    StoreValues store;
    Layout layout;
    layout.BlockWidth = 24;
    layout.BlockHeight = 8;
    GameSettings settings;
    settings.QueMarks = false;
    settings.PauseOnFocusLoss = false;
    WriteSettings(store, layout, settings);
    // The lines come out in alphabetical order of their keys. Settings left at their defaults
    // here, such as NoGuessBoards, add no line, so a new setting that is always written would
    // change this text.
    EXPECT_EQ(FormatStoreText(store),
              "[General]\nBlockHeight=8\nBlockWidth=24\nPauseOnFocusLoss=0\nQueMarks=0\n");
}

// Where screen readers hear the row and column, and the tiles: each known word is taken, any
// other text keeps what was there, and a round trip through the store keeps the setting.
TEST(AccessibilitySettingsStoreTest, KnownWordsAreTakenAndRoundTrip) {
    struct Case {
        const char* position;
        const char* tiles;
        BlockPosition readPosition;
        TileLook readTiles;
    };
    const Case cases[] = {
        {"before", "classic", BlockPosition::Before, TileLook::Classic},
        {"after", "highcontrast", BlockPosition::After, TileLook::HighContrast},
        {"none", "classic", BlockPosition::None, TileLook::Classic},
        {"After", "HighContrast", BlockPosition::After, TileLook::HighContrast},  // kept
        {"", "1", BlockPosition::After, TileLook::HighContrast},                  // kept
    };
    GameSettings settings;
    // The starting values that the rows marked as kept must still show after reading.
    settings.AccessibilityPosition = BlockPosition::After;
    settings.Tiles = TileLook::HighContrast;
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so a value taken in one row cannot pass for a kept
        // one in the next.
        GameSettings read = settings;
        Layout layout;
        StoreValues stored{{QStringLiteral("AccessibilityPosition"), QLatin1String(c.position)},
                           {QStringLiteral("Tiles"), QLatin1String(c.tiles)}};
        ReadSettings(stored, layout, read);
        EXPECT_EQ(read.AccessibilityPosition, c.readPosition) << c.position;
        EXPECT_EQ(read.Tiles, c.readTiles) << c.tiles;

        StoreValues written;
        WriteSettings(written, layout, read);
        // Read into new default settings, not into the ones just written, so a value other than
        // the default can only have come through the store.
        GameSettings again;
        ReadSettings(written, layout, again);
        EXPECT_EQ(again.AccessibilityPosition, read.AccessibilityPosition) << c.position;
        EXPECT_EQ(again.Tiles, read.Tiles) << c.tiles;
    }
}

// The hall of fame's page may be set in the store; anything that is no web address leaves
// the build's address in place, and only a stored address is written back.
struct AddressCase {
    const char* name;
    const char* stored;
    bool taken;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class HallOfFameUrlTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(HallOfFameUrlTest, OnlyAWebAddressReplacesTheBuildsOne) {
    const AddressCase& c = GetParam();
    Layout layout;
    GameSettings settings;
    ReadSettings({{"HallOfFameUrl", QString::fromUtf8(c.stored)}}, layout, settings);
    // A refused address leaves the setting empty, and an empty setting makes HallOfFameAddress
    // return the same as a call without an argument.
    EXPECT_EQ(settings.HallOfFameUrl, c.taken ? QString::fromUtf8(c.stored) : QString());
    EXPECT_EQ(HallOfFameAddress(settings.HallOfFameUrl),
              c.taken ? QString::fromUtf8(c.stored) : HallOfFameAddress());

    StoreValues written;
    WriteSettings(written, layout, settings);
    // A refused address must not be written back, or the unusable text would stay in the store
    // from run to run.
    EXPECT_EQ(written.contains(QStringLiteral("HallOfFameUrl")), c.taken);
}

// Both http and https are taken, also with a port. An address is refused when it has no scheme,
// another scheme such as file, no host, or a space or line break inside it.
INSTANTIATE_TEST_SUITE_P(
    Stores, HallOfFameUrlTest,
    ::testing::Values(AddressCase{"Https", "https://hof.example.org/veltrane", true},
                      AddressCase{"HttpWithPort", "http://127.0.0.1:8080/", true},
                      AddressCase{"Empty", "", false},
                      AddressCase{"NoScheme", "hof.example.org", false},
                      AddressCase{"Script", "javascript:alert(1)", false},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"Spaces", "https://hof.example.org/a b", false},
                      AddressCase{"LineBreak", "https://hof.example.org/\nline", false},
                      AddressCase{"NoHost", "https:///path", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HallOfFameUrlTest, TheNewHighscoreDialogsHelpShowsTheStoredAddress) {
    // Must come before the window is created, since the help text is expected to show the address
    // stored at that time.
    test::writeStoreText("[General]\nHallOfFameUrl=https://hof.example.org/enter\n");
    MainWindow window;
    const QStringList lines = window.inputNameDialog()->helpText().split(QLatin1Char('\n'));
    // Guards the access to lines[6], the seventh line, which would otherwise be out of range in a
    // shorter text.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[6], QStringLiteral(" https://hof.example.org/enter"));
}

// The store as a previous version or a damaged disk left it; `survivors` are values that
// must still be in the store after a run, and `copy` whether the old file is kept beside it.
struct DamagedStore {
    // An empty text does not mean an empty file: the test then puts a folder where the store file
    // belongs.
    const char* name;
    QByteArray text;
    StoreValues survivors;
    bool copy;
};

void PrintTo(const DamagedStore& c, std::ostream* os) {
    *os << c.name;
}

QByteArray garbage() {
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i) {
        // A fixed sequence, so each run sees the same bytes: 0, 239, 222 and so on. Because 7919
        // is odd, 256 steps in a row give every byte value once, zeros and line breaks included.
        bytes += static_cast<char>((i * 7919) % 256);
    }
    // The line break ends the garbage, so that [General] starts a line of its own and BlockWidth
    // can still be found.
    return bytes + "\n[General]\nBlockWidth=20\n";
}

QByteArray truncatedStore() {
    StoreValues values{{"BlockWidth", "16"}, {"QueMarks", "0"}};
    for (int rank = 1; rank <= 10; ++rank) {
        values.insert(QStringLiteral("Highscores/Level0/Name%1").arg(rank), "Ann");
        values.insert(QStringLiteral("Highscores/Level0/Time%1").arg(rank), "40");
    }
    const QByteArray whole = FormatStoreText(values);
    // Cuts the text just before the line of Time5 and adds half a key, like a write that broke
    // off. Names sort before times, so all ten names are still there; the case below therefore
    // expects Name5 as Ann but Time5 as 999.
    return whole.left(whole.indexOf("Level0\\Time5=")) + "Level0\\Ti";
}

class DamagedStoreTest : public ::testing::TestWithParam<DamagedStore> {};

TEST_P(DamagedStoreTest, EveryReadableValueSurvivesShutDownAndTheOldFileIsKept) {
    const DamagedStore& c = GetParam();
    test::writeStoreText(c.text);
    if (c.text.isEmpty()) {
        // A folder in the file's place: unreadable even by root.
        test::removeStore();
        // mkpath creates the folder in the store's place as well as the one inside it. The inner
        // folder serves as a mark to recognise the kept copy by.
        QDir().mkpath(test::storeFilePath() + QStringLiteral("/old"));
    }
    { MainWindow window; }

    // The window has been created and destroyed by now, so this is the store as the shutdown left
    // it.
    const ParsedStore written = ParseStoreText(test::storeText());
    EXPECT_TRUE(written.whole);
    // Values missing from the damaged text have been filled in, and foreign keys are gone. A
    // setting that is newly written in every run raises this number.
    EXPECT_EQ(written.values.size(), 94) << "every value of ours, nothing else";
    EXPECT_LT(test::storeText().size(), 8000);
    for (auto it = c.survivors.cbegin(); it != c.survivors.cend(); ++it) {
        EXPECT_EQ(written.values.value(it.key()), it.value()) << it.key().toStdString();
    }
    const QStringList copies = test::keptCopies();
    // ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(copies.size(), c.copy ? 1 : 0);
    if (c.copy) {
        const QString copy = QDir(StoreFolder()).filePath(copies.front());
        if (c.text.isEmpty()) {
            // The mark is inside the copy, so the folder was kept with its contents and not
            // replaced by an empty one.
            EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/old")).isDir());
        } else {
            QFile kept(copy);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.text) << "the old file, as it was";
        }
    }
}

// A copy is kept when something could not be used, even if the text parses well: BlockWidth=0 is
// replaced by 12, so UnusableSize expects one. SplitSections only spreads one level over two
// sections; every value is read, so no copy is made. In StraySectionLine the section header lacks
// its bracket, yet the lines after it must still count as Highscores. Where the store is a folder,
// nothing can be read and the width is the default 12.
INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedStoreTest,
    ::testing::Values(DamagedStore{"StraySectionLine",
                                   "[General]\nBlockWidth=16\nQueMarks=0\n[Highscores\n"
                                   "Level1\\Name1=Ann\nLevel1\\Time1=33\n",
                                   {{"BlockWidth", "16"},
                                    {"QueMarks", "0"},
                                    {"Highscores/Level1/Name1", "Ann"},
                                    {"Highscores/Level1/Time1", "33"}},
                                   true},
                      DamagedStore{"Truncated",
                                   truncatedStore(),
                                   {{"BlockWidth", "16"},
                                    {"QueMarks", "0"},
                                    {"Highscores/Level0/Name4", "Ann"},
                                    {"Highscores/Level0/Time4", "40"},
                                    {"Highscores/Level0/Name5", "Ann"},
                                    {"Highscores/Level0/Time5", "999"}},
                                   true},
                      DamagedStore{"BinaryGarbage", garbage(), {{"BlockWidth", "20"}}, true},
                      DamagedStore{"Unreadable", "", {{"BlockWidth", "12"}}, true},
                      DamagedStore{
                          "HugeVariant",
                          bytes("[General]\nBlockWidth=16\nCustomMines=@Variant(\0\0\0\x0c\x7f\xff"
                                "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                                "\xff\xff\xff)\n[Highscores]\nLevel2\\Name1=Bo\n"),
                          {{"BlockWidth", "16"}, {"Highscores/Level2/Name1", "Bo"}},
                          true},
                      DamagedStore{"SplitSections",
                                   "[General]\nBlockWidth=16\n[Highscores]\nLevel0\\Name1=Ann\n"
                                   "[Highscores\\Level0]\nTime1=12\nDate1=01 Jan 26\n",
                                   {{"Highscores/Level0/Name1", "Ann"},
                                    {"Highscores/Level0/Time1", "12"},
                                    {"Highscores/Level0/Date1", "01 Jan 26"}},
                                   false},
                      DamagedStore{"UnusableSize",
                                   "[General]\nBlockWidth=0\nBlockHeight=16\n",
                                   {{"BlockWidth", "12"}, {"BlockHeight", "16"}},
                                   true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace veltrane
