#pragma once

#include <QLockFile>
#include <QString>

namespace veltrane {

// One running copy of the game per user (per store), so that two copies can never write
// their tables over each other's records. The first copy holds a lock file beside the
// store for as long as it runs; a copy that finds it held by a live copy on this machine
// asks the holder to come to the front and ends. Any other lock is stale and taken over:
// one left by a copy that died, and one that cannot be read as ours (empty, damaged,
// naming another machine, or a folder in its place).
class SingleCopy {
public:
    explicit SingleCopy(const QString& lockPath);

    // False when another running copy holds the lock. True otherwise, also when no lock
    // can be made at all (a folder that cannot be written, a folder with something in it in
    // the lock's place): then the game runs as it is, without the single-copy rule.
    [[nodiscard]] bool isOnlyCopy() const { return onlyCopy_; }

    // Asks the running copy to come to the front. Returns whether it was asked.
    bool raiseRunningCopy();

private:
    // Whether the lock names a live copy of the game on this machine other than this one.
    [[nodiscard]] bool heldByLiveCopy() const;
    // Removes a stale lock; a folder in its place only when it is empty.
    void removeStaleLock();

    QString path_;
    QLockFile lock_;
    bool onlyCopy_ = true;
};

}  // namespace veltrane
