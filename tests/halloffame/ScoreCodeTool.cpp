// Prints the score code the game would give for a win: score_code SECONDS LEVEL YYYY-MM-DD,
// LEVEL being beginner, intermediate or expert. For the browser test, which plays no game.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scores/ScoreCode.h"

int main(int argc, char* argv[]) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (argc != 4 || std::sscanf(argv[3], "%d-%d-%d", &year, &month, &day) != 3) {
        std::fputs("usage: score_code SECONDS beginner|intermediate|expert YYYY-MM-DD\n", stderr);
        return 2;
    }
    const std::string level = argv[2];
    const int index = level == "expert" ? 2 : level == "intermediate" ? 1 : 0;
    static constexpr std::int32_t sizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};
    const std::string code = veltrane::MakeScoreCode(
        std::atoi(argv[1]), sizes[index][0], sizes[index][1], sizes[index][2], {year, month, day});
    std::puts(code.c_str());
    return 0;
}
