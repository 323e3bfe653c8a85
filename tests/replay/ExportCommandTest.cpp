#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "HistoryFixture.h"

namespace veltrane {
namespace {

// The game itself, started as `veltrane --export-replay ID FILE` with a history of its own
// and no display at all.
class ExportCommandTest : public ::testing::Test {
protected:
    ExportCommandTest() {
        test::HistoryRow first;
        first.board = QStringLiteral("*./..");
        first.moves = QStringLiteral("o1,1@0");
        first.gestures = QStringLiteral("G1 B12x12 L1,1@0 l1,1@0");
        first.result = QStringLiteral("abandoned");
        test::HistoryRow second;
        second.board = QStringLiteral("..*/...");
        second.moves = QStringLiteral("o0,1@0 o2,1@400");
        second.gestures = QStringLiteral("G1 B16x16 L0,1@0 l0,1@0 L2,1@300 l2,1@400");
        test::HistoryRow damaged = second;
        damaged.gestures = QStringLiteral("not a recording");
        test::WriteHistory(folder.path() + QStringLiteral("/Quillark/Veltrane/history.sqlite"),
                           {first, damaged, second});
    }

    int run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELTRANE_EXECUTABLE),
                      QStringList{QStringLiteral("--export-replay")} + arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder;
    QByteArray errors;
};

TEST_F(ExportCommandTest, WritesTheLastOrTheNamedGame) {
    const QString last = folder.filePath(QStringLiteral("last.rawvf"));
    EXPECT_EQ(run({QStringLiteral("last"), last}), 0) << errors.toStdString();
    QFile lastFile(last);
    ASSERT_TRUE(lastFile.open(QIODevice::ReadOnly));
    const QByteArray text = lastFile.readAll();
    EXPECT_TRUE(text.startsWith("RawVF_Version: Rev6.1\nProgram: Veltrane\nVersion: 0.1.0\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nBoard:\n00*\n000\nEvents:\n0.000 start\n0.000 lc 1 2 (8 24)\n"));

    const QString first = folder.filePath(QStringLiteral("first.rawvf"));
    EXPECT_EQ(run({QStringLiteral("1"), first}), 0) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(first));
}

TEST_F(ExportCommandTest, RefusesWithStatusTwoAndAMessage) {
    const QString file = folder.filePath(QStringLiteral("out.rawvf"));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("99"), file}, QStringList{QStringLiteral("x1"), file},
          QStringList{QStringLiteral("2"), file},
          QStringList{QStringLiteral("last"), folder.filePath(QStringLiteral("none/out.rawvf"))},
          QStringList{QStringLiteral("last")}}) {
        EXPECT_EQ(run(arguments), 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(errors.trimmed().isEmpty()) << arguments.join(u' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace veltrane
