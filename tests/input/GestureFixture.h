#pragma once

// Drives the mouse gestures with neutral events against a real Game and a fake view.
// Events are written as a short script, one event per ';':
//   "Ld 1,2"   left button down over block (1, 2)      (L, R or M; d or u)
//   "Ru @-5,300"  right button up at client pixel (-5, 300)
//   "m 3,3"    pointer moved over block (3, 3);  "m @50,5" to a pixel

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/EngineTestSupport.h"
#include "input/MouseGestures.h"

namespace veltrane::test {

struct GestureTable : Table {
    Layout layout;
    std::int32_t clientHeight = 0;  // 0: the height that fits the field
    bool queMarks = true;
    MoveResult results;  // what every move of the script did, together
    MouseGestures gestures{game, layout,
                           [this] {
                               return clientHeight > 0
                                          ? clientHeight
                                          : ClientHeightFor(field.MaxY, layout.BlockHeight);
                           },
                           queMarks};

    // The field as the window shows it: picture() with 'p' where a covered block shows the
    // pressed look of a held button.
    [[nodiscard]] std::vector<std::string> shown() const {
        std::vector<std::string> rows = picture(field);
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            for (std::int32_t x = 0; x <= field.MaxX; ++x) {
                if (gestures.showsPressed(x, y)) {
                    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'p';
                }
            }
        }
        return rows;
    }

    // The middle pixel of a block.
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> pixelOf(std::int32_t x,
                                                                std::int32_t y) const {
        const PixelRect r = layout.BlockRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    void run(const std::string& script) {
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
            std::int32_t X = 0;
            std::int32_t Y = 0;
            const bool pixel = where.at(0) == '@';
            const std::size_t comma = where.find(',');
            const std::int32_t a = std::stoi(where.substr(pixel ? 1 : 0, comma));
            const std::int32_t b = std::stoi(where.substr(comma + 1));
            if (pixel) {
                X = a;
                Y = b;
            } else {
                std::tie(X, Y) = pixelOf(a, b);
            }
            if (action == "m") {
                gestures.move(X, Y);
                continue;
            }
            const MouseButton button = action[0] == 'L'   ? MouseButton::Left
                                       : action[0] == 'R' ? MouseButton::Right
                                                          : MouseButton::Middle;
            if (action[1] == 'd') {
                results |= gestures.press(button, X, Y);
            } else {
                results |= gestures.release(button, X, Y);
            }
        }
    }
};

}  // namespace veltrane::test
