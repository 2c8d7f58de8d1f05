// The autoplayer's pace: the first ten minutes of game time (18,000 frames) of a new warrior on
// the forged world, played through the real frame loop with every frame drawn, as a whole
// play-through plays them. Divide a play-through's frames by the frames per second reported to
// get its CPU time (the goal: a whole play-through within 15 minutes of one core).
//
// The data is that of the folder named by the environment variable MORVANE_DATA_DIR, else the
// data folder the build was configured with.
//
// Run: ./bench/bench_autoplay --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "autoplay/autogracz.h"
#include "autoplay/dziennik.h"
#include "scenariusz/folder_danych.h"
#include "scenariusz/scenariusz.h"

namespace {

constexpr long kKlatki = 18000;

void BM_DziesiecMinutGry(benchmark::State& state) {
    const char* env = std::getenv("MORVANE_DATA_DIR");
    const FolderNaDanych folder(env != nullptr ? env : MORVANE_DATA_DIR, "bench-autoplay");
    if (!folder.Gotowy()) {
        state.SkipWithError("no forged game data");
        return;
    }
    for (auto _ : state) {
        Scenariusz s(folder.Sciezka(), 1, {640, 480});
        TDziennik d;
        TAutogracz gracz(s, d, {1, "BENCH"});
        while (s.Klatka() < kKlatki && !s.Zamkniete()) {
            gracz.Krok();
            s.Klatki(1);
            d.Obserwuj(s.Klatka());
        }
        benchmark::DoNotOptimize(d.Walki());
    }
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(kKlatki) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DziesiecMinutGry)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
