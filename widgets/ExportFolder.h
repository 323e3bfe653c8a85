#pragma once

#include <QString>

// Where a file the player exports is first offered: the folder of the last export in this run,
// or else the player's documents folder (the home folder when there is none), never the
// folder the game was started from. The CSV export and the replay export share it.

namespace veltrane {

// The path offered for a file named `fileName`.
[[nodiscard]] QString ExportPathFor(const QString& fileName);

// Notes the folder of `chosenPath`, the file the player chose, for the next export. An empty
// path (the player cancelled) changes nothing.
void RememberExportFolder(const QString& chosenPath);

}  // namespace veltrane
