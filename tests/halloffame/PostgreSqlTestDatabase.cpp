#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>
#include <string>

#include "TestDatabase.h"

namespace veltrane::halloffame {

namespace {

void execute(const DatabaseUrl& url, const std::string& database,
             std::initializer_list<const char*> statements) {
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "test-admin");
        admin.setHostName(QString::fromStdString(url.host));
        admin.setPort(url.port);
        admin.setUserName(QString::fromStdString(url.user));
        admin.setDatabaseName(QString::fromStdString(database));
        if (!admin.open()) {
            throw std::runtime_error(admin.lastError().text().toStdString());
        }
        QSqlQuery query(admin);
        for (const char* statement : statements) {
            if (!query.exec(statement)) {
                throw std::runtime_error(query.lastError().text().toStdString());
            }
        }
    }
    QSqlDatabase::removeDatabase("test-admin");
}

}  // namespace

// with-postgresql.sh names the cluster in the environment: VELTRANE_TEST_PGPORT and
// VELTRANE_TEST_PGUSER, with the password in PGPASSWORD as the service expects it.
// Every test gets the same database emptied: making a new database takes far longer.
DatabaseUrl NewTestDatabase() {
    static bool created = false;
    DatabaseUrl url;
    url.kind = DatabaseUrl::Kind::PostgreSql;
    url.host = "127.0.0.1";
    url.port = qEnvironmentVariableIntValue("VELTRANE_TEST_PGPORT");
    url.user = qEnvironmentVariable("VELTRANE_TEST_PGUSER").toStdString();
    url.name = "halloffame_tests";
    if (url.port == 0) {
        throw std::runtime_error("run this test through with-postgresql.sh");
    }
    if (!created) {
        execute(url, "postgres", {"CREATE DATABASE halloffame_tests"});
        created = true;
    } else {
        execute(url, url.name, {"DROP TABLE IF EXISTS entries, verified_entries, schema_version"});
    }
    return url;
}

}  // namespace veltrane::halloffame
