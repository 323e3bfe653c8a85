#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <string>

#include "engine/record/GameRecord.h"

namespace veltrane {

// Whether a game of the history may go to the hall of fame: a classic win at a fixed level,
// or a finished board of the day (won or lost: the service keeps a day's first attempt),
// not yet accepted there. A refused or failed game may be sent again.
[[nodiscard]] bool IsSendableToHallOfFame(const GameRecord& game);

// The score code of a game as the new-highscore dialog makes it: the clock's seconds at the
// end, the level, and the local date the game ended.
[[nodiscard]] std::string SubmissionScoreCode(const GameRecord& game);

// The body of POST /api/replays for `game` under `name`: the record's fields as the history
// keeps them, its score code and the program's version, and a board of the day's date.
[[nodiscard]] QJsonObject SubmissionJson(const GameRecord& game, const QString& name,
                                         const QString& version);

// An address of the service's interface under the hall of fame's page `address`
// (HallOfFameAddress()): `path` ("api/replays") resolved below the page, so that a service
// behind a path of its own ("https://host/hall-of-fame") is reached there too.
[[nodiscard]] QUrl HallOfFameApiUrl(const QString& address, const QString& path);

}  // namespace veltrane
