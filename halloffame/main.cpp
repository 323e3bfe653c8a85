// veltrane-hall-of-fame: takes the score codes of won games and shows the leaderboards.

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include <pthread.h>

#include "EntryStore.h"
#include "HallOfFameServer.h"
#include "ServiceOptions.h"

using namespace veltrane::halloffame;

int main(int argc, char* argv[]) {
    // Terminate and interrupt are taken by a thread of their own, so that stopping the server
    // happens outside a signal handler; every thread started later inherits the mask.
    // SIGUSR1 wakes that thread when serving has ended by itself.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.failed ? stderr : stdout);
        return parsed.failed ? 2 : 0;
    }
    const ServiceOptions& options = *parsed.options;

    EntryStore store(options.database);
    std::string error;
    if (!store.migrate(error)) {
        std::fprintf(stderr, "veltrane-hall-of-fame: cannot prepare the database: %s\n",
                     error.c_str());
        return 1;
    }

    // The seed's path may be shown; the seed itself never is.
    const std::string seedFile = options.dailySeedFile.empty()
                                     ? DefaultDailySeedFile(options.database)
                                     : options.dailySeedFile;
    const std::optional<DailySeed> seed = LoadOrCreateDailySeed(seedFile, error);
    if (!seed) {
        std::fprintf(stderr, "veltrane-hall-of-fame: %s\n", error.c_str());
        return 1;
    }

    ServerSettings settings;
    settings.dailySeed = seed;
    settings.rateLimit = options.rateLimit;
    settings.threads = static_cast<std::size_t>(options.threads);
    settings.trustedProxy = options.trustedProxy;
    settings.recordLimits.maxClicksPerSecond = options.maxClicksPerSecond;
    settings.recordLimits.minClickGapMs = options.minClickGapMs;
    HallOfFameServer server(store, settings);
    if (server.bind(options.host, options.port) < 0) {
        std::fprintf(stderr, "veltrane-hall-of-fame: cannot listen on %s:%d\n",
                     options.host.c_str(), options.port);
        return 1;
    }

    std::atomic<bool> finished{false};
    std::thread signalWaiter([&server, &stopSignals, &finished] {
        for (;;) {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            if (signal != SIGUSR1) {
                server.stop();
                return;
            }
            if (finished) {
                return;
            }
        }
    });
    std::fprintf(stderr, "veltrane-hall-of-fame: serving http://%s:%d/\n", options.host.c_str(),
                 options.port);
    const bool served = server.run();
    // If serving ended on its own, wake the waiter so that it can be joined.
    finished = true;
    pthread_kill(signalWaiter.native_handle(), SIGUSR1);
    signalWaiter.join();
    return served ? 0 : 1;
}
