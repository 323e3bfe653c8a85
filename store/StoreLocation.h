#pragma once

#include <QString>

namespace veltrane {

// The folder of the store and of the lock that keeps one copy of the game running per user:
// "Quillark" below the user's configuration folder (~/.config, or $XDG_CONFIG_HOME).
[[nodiscard]] QString StoreFolder();

// The store file itself, where QSettings keeps the application's settings: Veltrane.conf.
[[nodiscard]] QString StoreFilePath();

// Puts the store below another folder; tests and benchmarks use a temporary one so that they
// never touch the real user's files.
void SetStoreBaseFolder(const QString& folder);

}  // namespace veltrane
