#pragma once

#include <QLockFile>
#include <QString>

namespace veltrane {

// One running copy of the game per user (per store), so that two copies can never write
// their tables over each other's records. The first copy holds a lock file beside the
// store for as long as it runs; a copy that finds it held asks the holder to come to the
// front and ends. A lock left by a copy that died is taken over.
class SingleCopy {
public:
    explicit SingleCopy(const QString& lockPath);

    // False when another running copy holds the lock. True otherwise, also when no lock
    // can be made at all (a folder that cannot be written): then nothing can be stored and
    // the game runs as it is.
    [[nodiscard]] bool isOnlyCopy() const { return onlyCopy_; }

    // Asks the running copy to come to the front. Returns whether it was asked.
    bool raiseRunningCopy();

private:
    QLockFile lock_;
    bool onlyCopy_ = true;
};

}  // namespace veltrane
