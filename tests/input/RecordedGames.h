#pragma once

// Whole games played through the gesture recorder against a real Game and a fake view, for
// the round trips of the recording. A script is events separated
// by ';':
//   "Ld 1,2" / "Lu 1,2"   left down / up over block (1, 2)   (L, R or M); "Lu @-5,300" a pixel
//   "m 3,3"               the pointer moved over block (3, 3); "m @50,5" to a pixel
//   "t 1500"              the clock now reads 1500 ms
//   "Ko 1,2" "Kf 1,2" "Kc 1,2"   a keyboard move: open, cycle a mark, open around
//   "q0" / "q1"           question marks switched off / on

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GestureFixture.h"
#include "engine/EngineTestSupport.h"
#include "input/GestureRecorder.h"

namespace veltrane::test {

struct RecordedGame {
    const char* name;
    std::int32_t maxX;
    std::int32_t maxY;
    std::vector<std::pair<std::int32_t, std::int32_t>> mines;
    const char* script;
};

// Five by five unless said otherwise. "Two mines": (1,1) and (3,3).
//   1 1 1 . .
//   1 * 1 . .
//   1 1 2 1 1
//   . . 1 * 1
//   . . 1 1 1
inline const std::vector<RecordedGame>& RecordedGames() {
    static const std::vector<RecordedGame> games{
        {"Loss",
         4,
         4,
         {{1, 1}, {3, 3}},
         "Ld 4,0; Lu 4,0; t 300; m 3,3; m 2,2; t 700; Ld 2,2; m 2,3; m 2,2; Lu 2,2;"
         "t 900; Rd 0,0; Ru 0,0; t 1200; m 1,1; Ld 1,1; Lu 1,1"},
        {"Chord",
         4,
         4,
         {{1, 1}, {3, 3}},
         "Rd 1,1; Ru 1,1; t 100; Ld 0,0; Lu 0,0; t 400; Ld 0,0; Rd 0,0; Lu 0,0; Ru 0,0;"
         "t 800; m 1,0; Md 1,0; m 2,0; m 2,1; Mu 2,1; t 900; Md 2,1; Mu 2,1; t 1300;"
         "Rd 3,3; Ru 3,3; m 2,3; Md 2,3; Mu 2,3"},
        {"FirstClickRedeal",
         4,
         4,
         {{0, 0}, {4, 4}},
         "Rd 2,2; Ru 2,2; t 200; Rd 3,1; Ru 3,1; Rd 3,1; Ru 3,1; t 500; Ld 0,0; Lu 0,0;"
         "t 900; Ld 4,0; Lu 4,0"},
        {"QuestionMarks",
         4,
         4,
         {{1, 1}, {3, 3}},
         "Ld 0,4; Lu 0,4; t 100; Rd 2,2; Ru 2,2; Rd 2,2; Ru 2,2; t 300; Ld 2,2; Lu 2,2;"
         "Rd 4,0; Ru 4,0; Rd 4,0; Ru 4,0; q0; t 600; Rd 4,1; Ru 4,1; Rd 4,1; Ru 4,1;"
         "Rd 4,0; Ru 4,0; Rd 3,3; Ru 3,3; Rd 3,3; Ru 3,3; q1; Rd 3,3; Ru 3,3"},
        {"KeyboardMoves",
         4,
         4,
         {{1, 1}, {3, 3}},
         "Ko 0,0; t 200; Kf 1,1; m 0,1; Ld 0,1; Lu 0,1; t 500; Kc 0,0; Kc 1,0; t 800;"
         "Kf 3,3; Kc 2,2; Ko 4,4"},
        {"OffTheField",
         4,
         4,
         {{1, 1}, {3, 3}},
         "Ld 2,2; m 2,1; m @-5,40; m @-30,300; Lu @-30,300; t 100; m 4,4; Ld 4,4; m @500,80;"
         "m 4,4; Lu 4,4; t 400; Rd 1,1; m @50,5; Ru @50,5; Md @50,5; Mu @50,5"},
        {"Win",
         2,
         2,
         {{2, 2}},
         "Rd 1,1; Ru 1,1; Rd 1,1; Ru 1,1; t 50; Ld 0,0; m 1,0; m 0,0; Lu 0,0; t 80; Ld 1,1;"
         "Lu 1,1"},
    };
    return games;
}

inline void PrintTo(const RecordedGame& game, std::ostream* os) {
    *os << game.name;
}

// A game played through the recorder; the recording and the field it ended on.
struct RecordedTable : GestureTable {
    GestureRecorder recorder{game, gestures, layout,
                             [this] { return ClientHeightFor(field.MaxY, layout.BlockHeight); },
                             queMarks};

    explicit RecordedTable(const RecordedGame& recorded) {
        random.fallBackTo(17);
        deal(recorded.maxX, recorded.maxY, recorded.mines);
        field.FirstClick = true;  // a game as it starts
        recorder.startGame();
        play(recorded.script);
    }

    void play(const std::string& script) {
        std::stringstream events(script);
        std::string event;
        while (std::getline(events, event, ';')) {
            std::stringstream parts(event);
            std::string action;
            std::string where;
            parts >> action >> where;
            if (action.empty()) {
                continue;
            }
            if (action == "t") {
                clock.now = std::stoll(where);
                continue;
            }
            if (action == "q0" || action == "q1") {
                queMarks = action == "q1";
                continue;
            }
            const bool pixel = where.at(0) == '@';
            const std::size_t comma = where.find(',');
            const std::int32_t a = std::stoi(where.substr(pixel ? 1 : 0, comma));
            const std::int32_t b = std::stoi(where.substr(comma + 1));
            if (action[0] == 'K') {
                const Move move = action[1] == 'o'   ? Move::release(a, b)
                                  : action[1] == 'f' ? Move::cycleMark(a, b, queMarks)
                                                     : Move::openAround(a, b);
                recorder.keyboardMove(move);
                continue;
            }
            const auto [X, Y] = pixel ? std::pair{a, b} : pixelOf(a, b);
            if (action == "m") {
                recorder.move(X, Y);
                continue;
            }
            const MouseButton button = action[0] == 'L'   ? MouseButton::Left
                                       : action[0] == 'R' ? MouseButton::Right
                                                          : MouseButton::Middle;
            if (action[1] == 'd') {
                recorder.press(button, X, Y);
            } else {
                recorder.release(button, X, Y);
            }
        }
    }
};

}  // namespace veltrane::test
