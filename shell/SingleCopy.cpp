#include "SingleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

namespace veltrane {

SingleCopy::SingleCopy(const QString& lockPath) : path_(lockPath), lock_(lockPath) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // The lock lasts as long as the game runs; only a dead holder makes it stale.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError) {
        return;
    }
    if (heldByLiveCopy()) {
        onlyCopy_ = false;
        return;
    }
    // The lock file does not stand for a running copy: a damaged one must not keep the
    // game from starting on every run until someone deletes it.
    removeStaleLock();
    if (lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError) {
        return;
    }
    // Either another copy took the lock in the meantime, or what lies in its place cannot be
    // replaced; then the game runs without the rule rather than not at all.
    onlyCopy_ = !heldByLiveCopy();
}

bool SingleCopy::heldByLiveCopy() const {
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!QFileInfo(path_).isFile() || !lock_.getLockInfo(&pid, &hostName, &application) ||
        pid <= 0 || pid == QCoreApplication::applicationPid()) {
        return false;
    }
    // A lock naming another machine cannot be checked, and one store per user is one
    // machine's: it is a copy of the folder or a leftover, not a copy running here.
    if (hostName != QSysInfo::machineHostName()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SingleCopy::removeStaleLock() {
    const QFileInfo info(path_);
    if (info.isDir() && !info.isSymLink()) {
        QDir().rmdir(path_);  // only ever an empty folder
        return;
    }
    lock_.removeStaleLockFile();
}

bool SingleCopy::raiseRunningCopy() {
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (onlyCopy_ || !lock_.getLockInfo(&pid, &hostName, &application) || pid <= 0) {
        return false;
    }
    // The holder ignores this signal until it can bring its window to the front.
    return ::kill(static_cast<pid_t>(pid), SIGUSR1) == 0;
}

}  // namespace veltrane
