#pragma once

#include <QString>

namespace veltrane {

// The folder of the history: the platform's per-user data folder for the application
// (on Linux $XDG_DATA_HOME/Quillark/Veltrane, by default ~/.local/share/Quillark/Veltrane).
[[nodiscard]] QString HistoryFolder();

// The history database in that folder: history.sqlite.
[[nodiscard]] QString HistoryFilePath();

// Puts the history in another folder; tests and benchmarks use a temporary one so that they
// never touch the real user's files. An empty folder returns to the platform's.
void SetHistoryFolder(const QString& folder);

}  // namespace veltrane
