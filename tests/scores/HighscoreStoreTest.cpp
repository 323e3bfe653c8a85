#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "scores/HighscoreStore.h"

namespace veltrane {
namespace {

// A store file of its own in a temporary folder.
class HighscoreStoreTest : public ::testing::Test {
protected:
    [[nodiscard]] QString storePath() const { return folder.filePath(QStringLiteral("v.conf")); }
    QSettings store() const { return {storePath(), QSettings::IniFormat}; }

    void writeText(const QByteArray& text) const {
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir folder;
};

TEST_F(HighscoreStoreTest, AllNinetyValuesSurviveARoundTripIncludingAwkwardText) {
    HighscoreTable written;
    const QStringList names{QString(),
                            QStringLiteral("Ann, Bob"),
                            QStringLiteral("<b>x</b>"),
                            QStringLiteral("@Invalid()"),
                            QStringLiteral("a=b;c"),
                            QStringLiteral("Zoë Ølsen"),
                            QStringLiteral(" spaced "),
                            QStringLiteral("\"quoted\""),
                            QStringLiteral("back\\slash"),
                            QStringLiteral("x")};
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            written.at(level, rank) = {names.at(rank - 1), rank == 3 ? QString() : "07 Mar 99",
                                       level * 100 + rank};
        }
    }
    {
        QSettings out = store();
        SaveHighscores(out, written);
    }
    QSettings in = store();
    EXPECT_EQ(in.allKeys().size(), 90);
    HighscoreTable read;
    LoadHighscores(in, read);
    EXPECT_EQ(read.levels, written.levels);
    EXPECT_EQ(in.value(QStringLiteral("Highscores/Level2/Time10")).toInt(), 210);
    EXPECT_EQ(in.value(QStringLiteral("Highscores/Level0/Name1")).toString(), QString());
}

TEST_F(HighscoreStoreTest, MissingAndBrokenValuesLoadAsEmptyOrZeroAndTheRestStillLoads) {
    writeText(
        "[Highscores]\n"
        "Level0\\Name1=Ann\nLevel0\\Date1=01 Jan 26\nLevel0\\Time1=12\n"
        "Level0\\Name2=Bob, Eve\nLevel0\\Time2=fast\nLevel0\\Date2=02 Jan 26\n"
        "Level0\\Time3=99999999999\n"
        "Level1\\Name1=Cy\nLevel1\\Time1=7\n");
    HighscoreTable table;
    table.at(2, 1) = {QStringLiteral("kept?"), QStringLiteral("no"), 5};
    LoadHighscores(store(), table);
    EXPECT_EQ(table.at(0, 1), (THighscoreEntry{"Ann", "01 Jan 26", 12}));
    EXPECT_EQ(table.at(0, 2), (THighscoreEntry{QString(), "02 Jan 26", 0}))
        << "a list is not a name, a word is not a time";
    EXPECT_EQ(table.at(0, 3).Time, 0) << "beyond 32 bits";
    EXPECT_EQ(table.at(1, 1), (THighscoreEntry{"Cy", QString(), 7}));
    EXPECT_EQ(table.at(2, 1), THighscoreEntry{}) << "a missing level reads as empty lines";
}

}  // namespace
}  // namespace veltrane
