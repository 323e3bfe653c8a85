/*
 * Checks how the settings file is read and written, and when the old file is first kept as a dated
 * copy. The tests put a file in place, call read, see from copyDue whether the next write must
 * keep the old content, then write and look at the folder. A copy is due when something in the
 * file was not taken over: damaged text, values the program changed, an unreadable path or text
 * beyond the read limit. Writing values the file already holds leaves it untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/StoreFile.h"
#include "store/StoreText.h"

namespace veltrane {
namespace {

class StoreFileTest : public ::testing::Test {
protected:
    [[nodiscard]] QString path() const { return folder.filePath(QStringLiteral("Veltrane.conf")); }

    void writeText(const QByteArray& text) const {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
    }

    // A file that cannot be opened gives empty bytes, the same as an empty file.
    [[nodiscard]] QByteArray readText(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Folders are listed as well, because a folder in the file's place is moved aside under the
    // same kind of name.
    [[nodiscard]] QStringList copies() const {
        return QDir(folder.path())
            .entryList({QStringLiteral("Veltrane.conf.*.bak")}, QDir::Files | QDir::Dirs);
    }

    // Must stay above store: members are set up in the order they are declared, and store's path
    // comes from this folder.
    QTemporaryDir folder;
    StoreFile store{path()};
    const StoreValues values{{QStringLiteral("BlockWidth"), QStringLiteral("16")}};
};

TEST_F(StoreFileTest, AWholeOrMissingFileIsWrittenOverWithoutACopy) {
    // A missing file reads as no values and is not damage, so there is nothing to copy. Neither is
    // there when a whole file is overwritten with no values further down.
    EXPECT_TRUE(store.read().isEmpty());
    EXPECT_FALSE(store.copyDue());
    ASSERT_TRUE(store.write(values));
    EXPECT_EQ(store.read(), values);
    EXPECT_FALSE(store.copyDue());
    ASSERT_TRUE(store.write({}));
    EXPECT_TRUE(copies().isEmpty());
}

// The file's identity on disk: a rewrite through a temporary file and a rename changes it.
ino_t inode(const QString& file) {
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(StoreFileTest, AFileThatHoldsTheValuesAlreadyIsNotRewritten) {
    ASSERT_TRUE(store.write(values));
    // A second object on the same path, which knows the file only from reading it.
    StoreFile later{path()};
    EXPECT_EQ(later.read(), values);
    const ino_t before = inode(path());
    ASSERT_TRUE(later.write(values));
    EXPECT_EQ(inode(path()), before) << "nothing changed, nothing written";

    writeText("[General]\nBlockWidth=8\n");  // edited behind the program's back
    // The same values again, but the file has changed underneath. Comparing with what was last
    // read or written would wrongly skip this write, so the file itself has to decide.
    ASSERT_TRUE(later.write(values));
    EXPECT_EQ(readText(path()), "[General]\nBlockWidth=16\n");
    QFile::remove(path());
    ASSERT_TRUE(later.write(values));
    EXPECT_EQ(readText(path()), "[General]\nBlockWidth=16\n") << "a removed file is written again";
}

TEST_F(StoreFileTest, ADamagedFileIsKeptOnceUnderADatedNameBeforeItIsWrittenOver) {
    const QByteArray damaged = "[General]\nBlockWidth=16\nCustomMines=@Variant(\xff)\n";
    writeText(damaged);
    // The damaged line is left out and the width before it is still read.
    EXPECT_EQ(store.read(), values);
    EXPECT_TRUE(store.copyDue());
    ASSERT_TRUE(store.write(values));
    ASSERT_EQ(copies().size(), 1);
    EXPECT_TRUE(copies().front().contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(readText(folder.filePath(copies().front())), damaged);
    EXPECT_EQ(readText(path()), "[General]\nBlockWidth=16\n") << "unknown keys are not carried";
    ASSERT_TRUE(store.write(values));
    EXPECT_EQ(copies().size(), 1) << "one copy of what was read, not one per write";
}

TEST_F(StoreFileTest, ValuesTheProgramCouldNotTakeAreKeptInACopy) {
    writeText("[General]\nBlockWidth=0\n");
    const StoreValues read = store.read();
    EXPECT_FALSE(store.copyDue());
    // Compares what was read with what the program made of it. Equal sets need no copy. Once a
    // width of 0 has become 12, the file's own value would be lost on the next write, so a copy is
    // due even though the text was read whole.
    store.checkTaken(read, read);
    EXPECT_FALSE(store.copyDue());
    store.checkTaken(read, {{QStringLiteral("BlockWidth"), QStringLiteral("12")}});
    EXPECT_TRUE(store.copyDue());
}

TEST_F(StoreFileTest, AnUnreadableStoreIsMovedAsideAndANewOneWritten) {
    // A folder in the file's place cannot be read even by root, unlike a file of mode 000.
    ASSERT_TRUE(QDir().mkpath(path() + QStringLiteral("/inside")));
    EXPECT_TRUE(store.read().isEmpty());
    EXPECT_TRUE(store.copyDue());
    ASSERT_TRUE(store.write(values));
    ASSERT_EQ(copies().size(), 1);
    // The folder is moved with its contents, which makes room for a real file at the path.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(copies().front()) + QStringLiteral("/inside")));
    EXPECT_EQ(ParseStoreText(readText(path())).values, values);
}

TEST_F(StoreFileTest, AnOversizedStoreIsReadOnlyInItsFirstPartAndMovedAside) {
    QByteArray text = "[General]\nBlockWidth=16\n";
    // The filler alone is as long as the read limit, so BlockHeight lies beyond it and must not
    // show up in the values.
    text += QByteArray(StoreFile::MaxReadBytes, 'x') + "\nBlockHeight=9\n";
    writeText(text);
    EXPECT_EQ(store.read(), values);
    EXPECT_TRUE(store.copyDue());
    ASSERT_TRUE(store.write(values));
    ASSERT_EQ(copies().size(), 1);
    // The copy has the full size, so it holds the part that was never read too. The new file holds
    // one value in 24 bytes.
    EXPECT_EQ(QFileInfo(folder.filePath(copies().front())).size(), text.size());
    EXPECT_LT(QFileInfo(path()).size(), 100);
}

}  // namespace
}  // namespace veltrane
