#include <QTemporaryDir>

#include "TestDatabase.h"

namespace veltrane::halloffame {

DatabaseUrl NewTestDatabase() {
    static QTemporaryDir folder;
    static int count = 0;
    DatabaseUrl url;
    url.kind = DatabaseUrl::Kind::Sqlite;
    url.path = folder.filePath(QStringLiteral("entries-%1.db").arg(++count)).toStdString();
    return url;
}

}  // namespace veltrane::halloffame
