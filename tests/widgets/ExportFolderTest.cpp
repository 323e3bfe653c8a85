#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "widgets/ExportFolder.h"

namespace veltrane {
namespace {

// A file is first offered in the documents folder (or home), never in the folder the game
// was started from, then in the folder of the last export while that folder is there.
TEST(ExportFolderTest, OffersDocumentsOrHomeThenTheLastFolderChosen) {
    const QString started = QDir::currentPath();
    QTemporaryDir work;
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString firstFolder =
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();

    const QFileInfo offered(ExportPathFor(QStringLiteral("veltrane-7.rawvf")));
    EXPECT_TRUE(offered.isAbsolute());
    EXPECT_EQ(offered.fileName(), QStringLiteral("veltrane-7.rawvf"));
    EXPECT_EQ(offered.absolutePath(), QDir(firstFolder).absolutePath());
    EXPECT_NE(offered.absolutePath(), QDir(work.path()).absolutePath());

    {
        QTemporaryDir chosen;
        RememberExportFolder(chosen.filePath(QStringLiteral("history.csv")));
        RememberExportFolder(QString());  // a cancelled dialog changes nothing
        EXPECT_EQ(ExportPathFor(QStringLiteral("veltrane-7.rawvf")),
                  QDir(chosen.path()).filePath(QStringLiteral("veltrane-7.rawvf")));
    }
    // The folder has gone: back to the first place.
    EXPECT_EQ(QFileInfo(ExportPathFor(QStringLiteral("a.csv"))).absolutePath(),
              QDir(firstFolder).absolutePath());
    QDir::setCurrent(started);
}

}  // namespace
}  // namespace veltrane
