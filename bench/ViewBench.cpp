// Drawing speed of the largest field: one whole-field redraw into the off-screen picture,
// and one full paint of the client area from it. Run a Release build:
//   cmake --preset release && cmake --build --preset release
//   build/release/bench/view_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "view/FieldView.h"

namespace veltrane {
namespace {

// A 48 x 48 field with every kind of block on it, shown at the given block size.
struct LargestField {
    Playfield field;
    Layout layout;
    TileSet tiles;
    FieldView view{field, layout, tiles};

    explicit LargestField(std::int32_t blockSize) {
        field.MaxX = 47;
        field.MaxY = 47;
        for (std::int32_t x = 0; x <= 47; ++x) {
            for (std::int32_t y = 0; y <= 47; ++y) {
                field.Content[x][y] = (x + y) % 11;
                field.State[x][y] = (x * y) % 6;
            }
        }
        layout.BlockWidth = blockSize;
        layout.BlockHeight = blockSize;
        tiles.LoadTileImages();
        view.requestClientSizeForField();
        view.resize(view.sizeHint());
        view.show();
        QApplication::processEvents();
    }
};

void FieldRedraw48x48(benchmark::State& state) {
    LargestField largest(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        largest.view.FieldRedraw();
    }
    state.SetLabel(std::to_string(largest.view.width()) + "x" +
                   std::to_string(largest.view.height()) + " px");
}
BENCHMARK(FieldRedraw48x48)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

void FullPaint48x48(benchmark::State& state) {
    LargestField largest(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        largest.view.repaint();
    }
}
BENCHMARK(FullPaint48x48)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrane
