#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "store/StoreText.h"

namespace veltrane {
namespace {

// The game itself, started as a player would, with a store folder of its own.
class SingleCopyTest : public ::testing::Test {
protected:
    SingleCopyTest() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (QProcess* copy : {&first, &second}) {
            copy->setProcessEnvironment(environment);
            copy->setProgram(QStringLiteral(VELTRANE_EXECUTABLE));
        }
    }
    ~SingleCopyTest() override {
        for (QProcess* copy : {&first, &second}) {
            copy->kill();
            copy->waitForFinished();
        }
    }

    [[nodiscard]] QString storePath() const {
        return config.filePath(QStringLiteral("Quillark/Veltrane.conf"));
    }

    // Waits until the copy has read and created its store, as only a running first copy does.
    [[nodiscard]] bool waitForStore() const {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!QFile::exists(storePath()) && elapsed.elapsed() < 20000) {
            QThread::msleep(20);
        }
        return QFile::exists(storePath());
    }

    QTemporaryDir config;
    QProcess first;
    QProcess second;
};

TEST_F(SingleCopyTest, ASecondCopyEndsAndTheFirstWritesItsStoreAlone) {
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitForStore());
    second.start();
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    QFile store(storePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(ParseStoreText(store.readAll()).values.size(), 94);
}

TEST_F(SingleCopyTest, TheLockOfACopyThatDiedIsTakenOver) {
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitForStore());
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(QFile::remove(storePath()));
    second.start();
    EXPECT_TRUE(waitForStore()) << "the new copy runs";
}

}  // namespace
}  // namespace veltrane
