// Prints what the game sends for a won Beginner game played with the engine:
// won_game NAME BOARD-VARIANT GAP-MS flag|noflag YYYY-MM-DD. For the browser test, which
// sends real games to the service.

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "WonGames.h"

int main(int argc, char* argv[]) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (argc != 6 || std::sscanf(argv[5], "%d-%d-%d", &year, &month, &day) != 3) {
        std::fputs("usage: won_game NAME 0-7 GAP-MS flag|noflag YYYY-MM-DD\n", stderr);
        return 2;
    }
    using namespace veltrane::halloffame::test;
    const veltrane::GameRecord won =
        PlayWin(BoardVariant(std::atoi(argv[2]) % 8), std::atoi(argv[3]),
                std::string(argv[4]) == "flag", std::string(argv[5]) + "T12:00:00Z");
    const QJsonObject body = SentBody(won, argv[1], {year, month, day});
    std::puts(QJsonDocument(body).toJson(QJsonDocument::Compact).constData());
    return 0;
}
