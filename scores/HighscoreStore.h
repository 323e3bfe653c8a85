#pragma once

#include <QString>

#include "HighscoreTable.h"
#include "store/StoreValues.h"

namespace veltrane {

// The tables live in the settings store, one group per level below the application's own:
// Highscores/Level0 (Beginner) to Highscores/Level2 (Expert), each holding Name1..Name10,
// Date1..Date10 (text) and Time1..Time10 (integers).

// Reads all three levels from `store`. A line of which the store holds none of its three
// values is a cleared line ("No entry", `clearedDate`, 999), so that a first run, or a level
// lost from a damaged store, takes wins at once. Of a line the store does hold, a missing
// Name or Date reads as empty text, and a Time that is missing or not a 32-bit whole number
// reads as 999, so that the line can be beaten.
void LoadHighscores(const StoreValues& store, HighscoreTable& table, const QString& clearedDate);

// Writes all 90 values into `store`, empty texts included.
void SaveHighscores(StoreValues& store, const HighscoreTable& table);

}  // namespace veltrane
