// The time from a left release to the last block drawn, through the real main window and
// real Qt mouse events: an opening that spreads over a whole 48 x 48 field, and a release
// that opens a single numbered block. "Handled" is the release event alone (every block is
// drawn into the window's picture by then); "OnScreen" adds the return to the event loop
// that paints the changed part of the window. Run a Release build:
//   cmake --preset release && cmake --build --preset release
//   build/release/bench/gesture_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "engine/GameTestAccess.h"
#include "shell/MainWindow.h"
#include "store/StoreLocation.h"

namespace veltrane {
namespace {

// A 48 x 48 field with five mines in the bottom-right corner. The one safe block among them
// is flagged, so that opening everything else does not win the game.
void layOutCornerField(Game& game) {
    Playfield& field = GameTestAccess::field(game);
    for (std::int32_t x = 0; x <= 47; ++x) {
        for (std::int32_t y = 0; y <= 47; ++y) {
            field.Content[x][y] = 0;
            field.State[x][y] = bsCovered;
        }
    }
    for (const auto& [x, y] : {std::pair{47, 47}, {46, 47}, {47, 46}, {45, 47}, {47, 45}}) {
        field.Content[x][y] = bcMine;
    }
    for (std::int32_t x = 0; x <= 47; ++x) {
        for (std::int32_t y = 0; y <= 47; ++y) {
            if (field.Content[x][y] == bcMine) {
                continue;
            }
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                for (std::int32_t dy = -1; dy <= 1; ++dy) {
                    if (field.inField(x + dx, y + dy) && field.Content[x + dx][y + dy] == bcMine) {
                        ++field.Content[x][y];
                    }
                }
            }
        }
    }
    field.State[46][46] = bsFlagged;
    field.FirstClick = false;
    field.GameOver = false;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct Window {
    QTemporaryDir store;
    std::unique_ptr<MainWindow> window;

    Window() {
        SetStoreBaseFolder(store.path());
        window = std::make_unique<MainWindow>();
        window->game().changeLevel({47, 47, 5});
        window->InitGame();
        window->show();
        QApplication::processEvents();
    }

    QPoint centreOf(std::int32_t x, std::int32_t y) const {
        const PixelRect r = window->layoutValues().BlockRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    void releaseOn(benchmark::State& state, std::int32_t x, std::int32_t y, bool untilPainted) {
        FieldView* view = window->fieldView();
        for (auto _ : state) {
            state.PauseTiming();
            layOutCornerField(window->game());
            window->FieldResize();
            QApplication::processEvents();
            sendMouse(view, QEvent::MouseButtonPress, centreOf(x, y));
            QApplication::processEvents();
            state.ResumeTiming();
            sendMouse(view, QEvent::MouseButtonRelease, centreOf(x, y));
            if (untilPainted) {
                // The gathered update is handed over, then painted.
                QApplication::processEvents();
                QApplication::processEvents();
            }
        }
    }
};

void ReleaseSpreadingOver48x48Handled(benchmark::State& state) {
    Window().releaseOn(state, 0, 0, false);
}
BENCHMARK(ReleaseSpreadingOver48x48Handled)->Unit(benchmark::kMicrosecond);

void ReleaseSpreadingOver48x48OnScreen(benchmark::State& state) {
    Window().releaseOn(state, 0, 0, true);
}
BENCHMARK(ReleaseSpreadingOver48x48OnScreen)->Unit(benchmark::kMicrosecond);

void ReleaseOpeningOneNumberHandled(benchmark::State& state) {
    Window().releaseOn(state, 44, 46, false);
}
BENCHMARK(ReleaseOpeningOneNumberHandled)->Unit(benchmark::kMicrosecond);

void ReleaseOpeningOneNumberOnScreen(benchmark::State& state) {
    Window().releaseOn(state, 44, 46, true);
}
BENCHMARK(ReleaseOpeningOneNumberOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrane
