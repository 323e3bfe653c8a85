#pragma once

#include <QSettings>

#include "HighscoreTable.h"

namespace veltrane {

// The tables live in the settings store, one group per level below the application's own:
// Highscores/Level0 (Beginner) to Highscores/Level2 (Expert), each holding Name1..Name10,
// Date1..Date10 (text) and Time1..Time10 (integers).

// Reads all three levels. A Time that is missing or not a whole number reads as 0, and a
// Name or Date that is missing or not text reads as empty text; everything else is still
// read.
void LoadHighscores(const QSettings& store, HighscoreTable& table);

// Writes all 90 values, empty texts included. Never fails loudly: a store that cannot be
// written is the caller's to report, and shut-down goes on.
void SaveHighscores(QSettings& store, const HighscoreTable& table);

}  // namespace veltrane
