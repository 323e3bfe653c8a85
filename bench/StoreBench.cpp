// Reading the store: a store of ours, and hostile texts under the 1 MiB read limit whose
// cost must stay in proportion to their length (a long section line before many short
// lines, a megabyte of short distinct names). Run a Release build:
//   cmake --preset release && cmake --build --preset release && build/release/bench/store_bench
// For a whole process's time and peak memory on any file, use store_read:
//   /usr/bin/time -v build/release/bench/store_read FILE

#include <benchmark/benchmark.h>

#include "store/StoreText.h"

namespace veltrane {
namespace {

QByteArray OurStore() {
    QByteArray text = "[General]\nBlockHeight=16\nBlockWidth=16\nQueMarks=1\n[Highscores]\n";
    for (int level = 0; level < 3; ++level) {
        for (int rank = 1; rank <= 10; ++rank) {
            const QByteArray key = "Level" + QByteArray::number(level) + "\\";
            text += key + "Name" + QByteArray::number(rank) + "=Anonymous\n";
            text += key + "Time" + QByteArray::number(rank) + "=999\n";
            text += key + "Date" + QByteArray::number(rank) + "=2026-12-14\n";
        }
    }
    return text;
}

QByteArray LongSection() {
    QByteArray text = "[" + QByteArray(400'000, 'S') + "]\n";
    for (int i = 0; i < 1000; ++i) {
        text += "Key" + QByteArray::number(i) + "=1\n";
    }
    return text;
}

QByteArray ManyShortNames() {
    QByteArray text = "[General]\n";
    for (int i = 0; text.size() < 1000 * 1024; ++i) {
        text += "k" + QByteArray::number(i) + "=\n";
    }
    return text;
}

void Parse(benchmark::State& state, const QByteArray& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseStoreText(text));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_ParseOurStore(benchmark::State& state) {
    Parse(state, OurStore());
}
BENCHMARK(BM_ParseOurStore);

void BM_ParseLongSection(benchmark::State& state) {
    Parse(state, LongSection());
}
BENCHMARK(BM_ParseLongSection);

void BM_ParseManyShortNames(benchmark::State& state) {
    Parse(state, ManyShortNames());
}
BENCHMARK(BM_ParseManyShortNames);

}  // namespace
}  // namespace veltrane

BENCHMARK_MAIN();
