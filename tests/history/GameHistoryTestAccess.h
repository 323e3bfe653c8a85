#pragma once

// The tests' door to the history's own connection, for checking what was written and for
// changing the file behind the history's back (a full disk, a damaged cache).

#include <QSqlDatabase>
#include <QString>

#include "history/GameHistory.h"

namespace veltrane {

class GameHistoryTestAccess {
public:
    // The history's connection, opened now if need be; not open when the history cannot be.
    [[nodiscard]] static QSqlDatabase database(GameHistory& history) {
        history.open();
        return QSqlDatabase::database(history.connectionName_, false);
    }
    [[nodiscard]] static QString connectionName(const GameHistory& history) {
        return history.connectionName_;
    }
};

}  // namespace veltrane
