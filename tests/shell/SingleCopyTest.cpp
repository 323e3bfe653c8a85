/*
 * Checks the single-copy rule at two levels. The process tests run the built program twice on one
 * shared configuration folder and take the appearance of the store file as the sign that a copy is
 * up. The DamagedLockTest cases need no second process: each puts something odd at a lock path,
 * builds a SingleCopy on it inside the test process, and reads the result back with QLockFile.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "shell/SingleCopy.h"
#include "store/StoreText.h"

namespace veltrane {
namespace {

// The game itself, started as a player would, with a store folder of its own.
class SingleCopyTest : public ::testing::Test {
protected:
    SingleCopyTest() {
        // Both copies get the same environment and so compete for one store; the offscreen
        // platform lets them run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (QProcess* copy : {&first, &second}) {
            copy->setProcessEnvironment(environment);
            copy->setProgram(QStringLiteral(VELTRANE_EXECUTABLE));
        }
    }
    // Runs before the members are destroyed, so no copy is still writing into the folder when
    // config removes it.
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
        // Looks every 20 ms for at most 20 s; the check after the loop still counts a file that
        // appears just at the deadline.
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
    // Without this wait the two copies would race, and either could turn out to be the first.
    ASSERT_TRUE(waitForStore());
    second.start();
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // On Unix this sends SIGTERM. Dying of the signal would be reported as CrashExit, so
    // NormalExit shows that the copy handled it and left by itself.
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
    // A kill gives the copy no chance to tidy up, so a lock file it held stays on the disk.
    first.kill();
    first.waitForFinished();
    // waitForStore only asks whether the file exists: with the dead copy's store left in place it
    // would succeed at once, whatever the second copy did.
    ASSERT_TRUE(QFile::remove(storePath()));
    second.start();
    EXPECT_TRUE(waitForStore()) << "the new copy runs";
}

TEST_F(SingleCopyTest, HelpAndVersionAnswerWhileACopyRuns) {
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitForStore());
    for (const QString& argument : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        second.setArguments({argument});
        second.start();
        ASSERT_TRUE(second.waitForFinished(20000)) << argument.toStdString();
        EXPECT_EQ(second.exitCode(), 0) << argument.toStdString();
        const QByteArray text = second.readAllStandardOutput();
        EXPECT_TRUE(
            text.startsWith(argument == QStringLiteral("--help") ? "usage: veltrane" : "veltrane "))
            << text.toStdString();
    }
    EXPECT_EQ(first.state(), QProcess::Running);
}

// Lock files that no running copy holds: each is taken over, or when it cannot be replaced
// the game goes on without the single-copy rule; never does it keep the game from starting.
struct DamagedLock {
    const char* name;
    std::function<void(const QString& path)> make;
    bool replaced;  // whether the lock is ours afterwards
};

void PrintTo(const DamagedLock& lock, std::ostream* os) {
    *os << lock.name;
}

void writeLock(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class DamagedLockTest : public ::testing::TestWithParam<DamagedLock> {};

TEST_P(DamagedLockTest, NeverStopsTheGame) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Veltrane.lock"));
    GetParam().make(path);
    const SingleCopy copy(path);
    EXPECT_TRUE(copy.isOnlyCopy());
    // The reader never takes the lock; it reads what stands at the path while copy is still in
    // scope. A folder there cannot be read as a lock, and getLockInfo returns false.
    QLockFile reader(path);
    qint64 pid = 0;
    QString host;
    QString application;
    EXPECT_EQ(reader.getLockInfo(&pid, &host, &application), GetParam().replaced);
    if (GetParam().replaced) {
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, DamagedLockTest,
    ::testing::Values(
        DamagedLock{"Empty", [](const QString& path) { writeLock(path, {}); }, true},
        DamagedLock{"RandomBytes",
                    [](const QString& path) {
                        // The length is given because the second byte is zero: read as a plain C
                        // string, the text would end after one byte instead of ten.
                        writeLock(path, QByteArray("\x93\x00\xfe\nq\x01\xff\n\n\x7f", 10));
                    },
                    true},
        DamagedLock{"AnotherHost",
                    [](const QString& path) {
                        // A live process, named as if it ran elsewhere.
                        writeLock(path, QByteArray::number(static_cast<qint64>(::getppid())) +
                                            "\nveltrane\nsome-other-host\n");
                    },
                    true},
        DamagedLock{"ThisCopysOwnPid",
                    [](const QString& path) {
                        // The three lines QLockFile writes: process id, application name, host
                        // name. This one names a live process on this host, yet it is a leftover,
                        // as when an id is used again.
                        writeLock(path, QByteArray::number(QCoreApplication::applicationPid()) +
                                            "\nveltrane\n" + QSysInfo::machineHostName().toUtf8() +
                                            "\n");
                    },
                    true},
        DamagedLock{"EmptyFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                    true},
        DamagedLock{"FolderWithAFile",
                    [](const QString& path) {
                        ASSERT_TRUE(QDir().mkdir(path));
                        // A folder that is not empty cannot be removed by a plain rmdir, so the
                        // path stays a folder and replaced is false.
                        writeLock(path + QStringLiteral("/kept"), "a file of the player's");
                    },
                    false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace veltrane
