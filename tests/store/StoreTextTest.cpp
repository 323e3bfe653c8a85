/*
 * Checks the parser and the writer of the settings text against QSettings and against damaged
 * input. One test sends awkward values through both sides: what QSettings writes must parse to the
 * same values, and what FormatStoreText writes must be the same bytes. A table of broken texts
 * then states exactly which values survive and whether the text counts as read whole. The last
 * test covers the limits on name length and on the number of values.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "store/StoreText.h"

namespace veltrane {
namespace {

// A literal with the zero bytes inside it.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the closing zero of the literal, which is dropped here. Giving the length keeps
    // zero bytes inside the text, where a plain C string would end at the first one.
    return {text, static_cast<qsizetype>(N - 1)};
}

// Texts that need QSettings' quoting and escaping, or none.
const QStringList AwkwardTexts{
    QString(),
    QStringLiteral("Ann, Bob"),
    QStringLiteral("<b>x</b>"),
    QStringLiteral("@Invalid()"),
    QStringLiteral("@Variant(x)"),
    QStringLiteral("a=b;c"),
    QStringLiteral("Zoë Ølsen \U0001F600"),
    QStringLiteral(" spaced "),
    QStringLiteral("\"quoted\""),
    QStringLiteral("back\\slash"),
    QStringLiteral("tab\there\x01") + QStringLiteral("1f"),
    QString(QChar(0)) + QStringLiteral("7"),
    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
    QStringLiteral("[sec]"),
    QStringLiteral(";semi"),
    QStringLiteral("#hash"),
    QStringLiteral("line\nbreak\r"),
};

// Each text gets a name of its own, spread over three levels: index 4 becomes
// Highscores/Level1/Name5. Two plain keys without a group put a General section in the file as
// well.
StoreValues awkwardValues() {
    StoreValues values{{QStringLiteral("BlockWidth"), QStringLiteral("16")},
                       {QStringLiteral("QueMarks"), QStringLiteral("0")}};
    for (int i = 0; i < AwkwardTexts.size(); ++i) {
        values.insert(QStringLiteral("Highscores/Level%1/Name%2").arg(i % 3).arg(i + 1),
                      AwkwardTexts.at(i));
    }
    return values;
}

TEST(StoreTextTest, ReadsWhatQSettingsWritesAndQSettingsReadsWhatItWrites) {
    const StoreValues values = awkwardValues();
    QTemporaryDir folder;
    const QString theirs = folder.filePath(QStringLiteral("theirs.conf"));
    {
        // The inner block matters: QSettings writes its file when it is destroyed, and the file is
        // read right after.
        QSettings settings(theirs, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            settings.setValue(it.key(), it.value());
        }
        settings.setValue(QStringLiteral("Number"), 42);
    }
    QFile theirFile(theirs);
    ASSERT_TRUE(theirFile.open(QIODevice::ReadOnly));
    const QByteArray theirText = theirFile.readAll();
    ParsedStore parsed = ParseStoreText(theirText);
    EXPECT_TRUE(parsed.whole);
    // A number written by QSettings comes back as text. Taking it out leaves just the values that
    // went in, ready for the comparison below.
    EXPECT_EQ(parsed.values.take(QStringLiteral("Number")), QStringLiteral("42"));
    EXPECT_EQ(parsed.values, values);

    const QByteArray ourText = FormatStoreText(values);
    // Replacing works in place, so it is done on a copy. The order of sections and keys, the
    // quoting and the escapes must all match for the texts to be equal.
    EXPECT_EQ(ourText.toStdString(), QByteArray(theirText).replace("Number=42\n", "").toStdString())
        << "the same file as QSettings'";
    const ParsedStore again = ParseStoreText(ourText);
    EXPECT_TRUE(again.whole);
    EXPECT_EQ(again.values, values);
}

// One broken or unusual text with what must come out of it. The flag whole is false as soon as
// something in the text was not taken over cleanly, even if every expected value was read.
struct DamagedText {
    const char* name;
    QByteArray text;
    bool whole;
    StoreValues expected;  // exactly what is read
};

// GoogleTest finds this by its name and argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DamagedText& c, std::ostream* os) {
    *os << c.name;
}

class ParseStoreTextTest : public ::testing::TestWithParam<DamagedText> {};

// The values are compared as a whole map, so an extra value fails the test just as a missing one
// does.
TEST_P(ParseStoreTextTest, ReadsEveryPlainValueAndSaysWhetherItReadTheWholeText) {
    const ParsedStore parsed = ParseStoreText(GetParam().text);
    EXPECT_EQ(parsed.whole, GetParam().whole);
    EXPECT_EQ(parsed.values, GetParam().expected);
}

// Full names as the parser returns them: section and key joined by slashes, with the backslash of
// the file turned into a slash. They are defined above the table because objects in one source
// file are set up from top to bottom.
const QString Name1 = QStringLiteral("Highscores/Level0/Name1");
const QString Time1 = QStringLiteral("Highscores/Level0/Time1");
const QString Width = QStringLiteral("BlockWidth");

// The later of two equal keys wins, so BlockWidth is 16 and not 8. An unquoted comma makes a list,
// which is not taken, while "Ann, Bob" in quotes is plain text. @String(Ann) gives Ann and @@Bob
// gives @Bob. In the escapes, the long hex number ends in 41, which is A, the n ends it, octal 101
// is A again and \q gives nothing: AnA. A byte that is not UTF-8 becomes U+FFFD. A byte order
// mark, CR LF and spaces around the equals sign do no harm.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStoreTextTest,
    ::testing::Values(
        DamagedText{"SplitSections",
                    "[Highscores]\nLevel0\\Name1=Ann\n[Highscores\\Level0]\nTime1=12\n",
                    true,
                    {{Name1, "Ann"}, {Time1, "12"}}},
        DamagedText{"StraySectionLine",
                    "[General]\nBlockWidth=16\n[Highscores\nLevel0\\Name1=Ann\n",
                    false,
                    {{Width, "16"}, {Name1, "Ann"}}},
        DamagedText{"HugeVariant",
                    bytes("[General]\nBlockWidth=16\nCustomMines=@Variant(\0\0\0\x7f\xff\xff"
                          "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                          "\xff)\n"),
                    false,
                    {{Width, "16"}}},
        DamagedText{"TypedAndListValues",
                    "[General]\nBlockWidth=16, 16\n[Highscores]\nLevel0\\Name1=@ByteArray(Ann)\n"
                    "Level0\\Time1=@Invalid()\nLevel0\\Name2=\"Ann, Bob\"\n",
                    false,
                    {{"Highscores/Level0/Name2", "Ann, Bob"}}},
        DamagedText{"AtSigns",
                    "[Highscores]\nLevel0\\Name1=@String(Ann)\nLevel0\\Name2=@@Bob\n"
                    "Level0\\Name3=@Cy\n",
                    true,
                    {{Name1, "Ann"},
                     {"Highscores/Level0/Name2", "@Bob"},
                     {"Highscores/Level0/Name3", "@Cy"}}},
        DamagedText{"EscapesWithEndlessDigits",
                    "[Highscores]\nLevel0\\Name1=\\x00000000000000000000000041n\\101\\q\n",
                    false,
                    {{Name1, "An" + QString(QLatin1Char('A'))}}},
        DamagedText{"CommentsAndDuplicates",
                    "; a note\n[General]\nBlockWidth=8\nBlockWidth=16 ; later\n",
                    false,
                    {{Width, "16"}}},
        DamagedText{"NotUtf8",
                    "[Highscores]\nLevel0\\Name1=A\xffnn\n",
                    false,
                    {{Name1, QStringLiteral("A\uFFFDnn")}}},
        DamagedText{"WindowsLinesAndMark",
                    "\xEF\xBB\xBF[General]\r\nBlockWidth = 16 \r\n",
                    true,
                    {{Width, "16"}}},
        DamagedText{"LinesWithoutValues", "[General]\nBlockWidth\n=5\n\n", false, {}},
        DamagedText{"Garbage", bytes("\x00\xff[[[\n=\n==BlockWidth\n\x01"), false, {}},
        DamagedText{"Truncated",
                    "[General]\nBlockWidth=16\nBlockHeight=1\n[Highscores]\nLev",
                    false,
                    {{Width, "16"}, {"BlockHeight", "1"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Shapes whose names would cost the square of the text's length if every value under a long
// section carried it: the values around them are still read, and the rest is not taken.
TEST(StoreTextTest, LongNamesAndEndlessValuesAreNotTakenAndTheRestIsRead) {
    // If all 1000 keys carried this section name, the names alone would come to 400 million
    // characters. The section is skipped with its keys, and reading goes on at the next section.
    QByteArray longSection = "[General]\nBlockWidth=16\n[" + QByteArray(400'000, 'S') + "]\n";
    for (int i = 0; i < 1000; ++i) {
        longSection += "Key" + QByteArray::number(i) + "=1\n";
    }
    longSection += "[Highscores]\nLevel0\\Name1=Ann\n";
    const ParsedStore afterSection = ParseStoreText(longSection);
    EXPECT_FALSE(afterSection.whole);
    EXPECT_EQ(afterSection.values, StoreValues({{Width, "16"}, {Name1, "Ann"}}));

    // Here the key itself is too long. Only its own line is lost; the next key in the same section
    // is read.
    const QByteArray longKey = "[General]\n" + QByteArray(300, 'K') + "=1\nBlockWidth=16\n";
    const ParsedStore afterKey = ParseStoreText(longKey);
    EXPECT_FALSE(afterKey.whole);
    EXPECT_EQ(afterKey.values, StoreValues({{Width, "16"}}));

    QByteArray manyValues = "[General]\n";
    // Exactly the allowed number is still a whole text. One more value makes it incomplete: the
    // values read first are kept and the extra one is not taken.
    for (qsizetype i = 0; i < MaxStoreValues; ++i) {
        manyValues += "K" + QByteArray::number(i) + "=1\n";
    }
    const ParsedStore exactly = ParseStoreText(manyValues);
    EXPECT_TRUE(exactly.whole);
    EXPECT_EQ(exactly.values.size(), MaxStoreValues);
    manyValues += "BlockWidth=16\n";
    const ParsedStore beyond = ParseStoreText(manyValues);
    EXPECT_FALSE(beyond.whole);
    EXPECT_EQ(beyond.values.size(), MaxStoreValues);
    EXPECT_FALSE(beyond.values.contains(Width));
}

}  // namespace
}  // namespace veltrane
