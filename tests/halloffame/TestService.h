#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "TestDatabase.h"
#include "halloffame/EntryStore.h"
#include "halloffame/HallOfFameServer.h"
#include "scores/ScoreCode.h"

namespace veltrane::halloffame {

// The day the tests' service takes for today.
inline constexpr CalendarDate TestToday{2026, 12, 14};

// The seed the tests' service deals its boards of the day from.
inline DailySeed TestSeed() {
    DailySeed seed;
    for (std::size_t i = 0; i < seed.bytes.size(); ++i) {
        seed.bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return seed;
}

// The score code of a win, as the game writes it.
inline std::string CodeOf(std::int32_t seconds, ScoreLevel level, CalendarDate date) {
    static constexpr std::int32_t sizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};
    const auto* size = sizes[static_cast<int>(level)];
    return MakeScoreCode(seconds, size[0], size[1], size[2], date);
}

// A service on a free loopback port over a fresh database, served by a thread of its own.
class TestService {
public:
    explicit TestService(ServerSettings settings = defaultSettings())
        : TestService(NewTestDatabase(), std::move(settings)) {}
    TestService(ServerSettings settings, const DatabaseUrl& database)
        : TestService(database, std::move(settings)) {}
    // Over a database another service may share, as instances behind one address do.
    TestService(const DatabaseUrl& database, ServerSettings settings) : store_(database) {
        std::string error;
        if (!store_.migrate(error)) {
            throw std::runtime_error("migration failed: " + error);
        }
        server_ = std::make_unique<HallOfFameServer>(store_, std::move(settings));
        port_ = server_->bind("127.0.0.1", 0);
        if (port_ <= 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
        thread_ = std::thread([this] { server_->run(); });
        while (!server_->isRunning()) {
            std::this_thread::yield();
        }
    }
    ~TestService() {
        server_->stop();
        thread_.join();
    }
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    static ServerSettings defaultSettings() {
        ServerSettings settings;
        settings.rateLimit = 0;
        settings.threads = 4;
        settings.todayUtc = [] { return TestToday; };
        settings.dailySeed = TestSeed();
        return settings;
    }

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] httplib::Client client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(10);
        return client;
    }
    EntryStore& store() { return store_; }

    // Posts an entry to the JSON interface.
    httplib::Result post(const std::string& name, const std::string& code) {
        const QJsonObject entry{{"name", QString::fromStdString(name)},
                                {"code", QString::fromStdString(code)}};
        return postBody(QJsonDocument(entry).toJson().toStdString());
    }
    httplib::Result postBody(const std::string& body,
                             const std::string& type = "application/json") {
        return client().Post("/api/entries", body, type.c_str());
    }
    // Posts a game's record to be played again.
    httplib::Result postReplay(const QJsonObject& record) {
        return client().Post("/api/replays", QJsonDocument(record).toJson().toStdString(),
                             "application/json");
    }

private:
    EntryStore store_;
    std::unique_ptr<HallOfFameServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace veltrane::halloffame
