#include "SingleCopy.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>

namespace veltrane {

SingleCopy::SingleCopy(const QString& lockPath) : lock_(lockPath) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // The lock lasts as long as the game runs; only a dead holder makes it stale.
    lock_.setStaleLockTime(0);
    onlyCopy_ = lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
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
