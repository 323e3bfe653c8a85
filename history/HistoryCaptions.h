#pragma once

#include <QString>

#include "engine/record/GameRecord.h"
#include "history/GameHistory.h"

// How the windows name what the history keeps, in the player's language: the Statistics
// window and the Replays list show the same words for the same levels and results.

namespace veltrane {

// A level as the history names it ("beginner", ..., "custom") as a caption: "Beginner". A
// name this program never writes is shown as it is, with a capital.
[[nodiscard]] QString LevelCaption(const QString& level);
[[nodiscard]] QString ResultCaption(GameResult result);
// Seconds with two decimals in the player's locale, the precision the history keeps and
// players compare: "12.35 s".
[[nodiscard]] QString SecondsCaption(double seconds);
// A share (0 to 1) as a percentage with one decimal in the player's locale: "37.5 %".
[[nodiscard]] QString PercentCaption(double share);
// A custom size: "40 x 30 / 200".
[[nodiscard]] QString CustomSizeText(const CustomFieldSize& size);

}  // namespace veltrane
