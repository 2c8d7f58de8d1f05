// The world reset on the generated world: every trigger cell of both maps read, the monsters,
// people and pick-ups created (each character regenerated with its spells and items), the quests
// wired and the barriers put back. It runs at every new game, loaded game and new adventure.
//
// The world is World.map of the game folder: the folder named by the environment variable
// MORVANE_DATA_DIR, else the data folder the build was configured with.
//
// Run: ./bench/bench_population --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "shell/lacza.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/swiat.h"

namespace {

std::string FolderDanych() {
    const char* env = std::getenv("MORVANE_DATA_DIR");
    std::string folder = env != nullptr && *env != '\0' ? env : MORVANE_DATA_DIR;
    if (folder.back() != '/') folder += '/';
    return folder;
}

void BM_ResetSwiata(benchmark::State& state) {
    const std::string folder = FolderDanych();
    if (!std::filesystem::exists(folder + "World.map")) {
        const std::string blad = "no World.map in " + folder + " (forge the data or set MORVANE_DATA_DIR)";
        state.SkipWithError(blad.c_str());
        return;
    }
    ResetujCalyStan();
    RandSeed(1);
    if (WczytajSwiat(folder, TRolaSieci::Sam) != 0) {
        state.SkipWithError(("World.map in " + folder + " cannot be read").c_str());
        return;
    }
    Bohater = kBohater;
    Gracz2 = kGracz2;
    for (auto _ : state) {
        PozycjaLosu = 0; // as a new game starts it
        ResetSwiata();
        benchmark::ClobberMemory();
    }
    int postacie = 0, skarby = 0;
    for (const TPostac& p : Postacie)
        postacie += p.Klasa != 0 ? 1 : 0;
    for (const TSkarb& s : Skarby)
        skarby += s.Zawartosc != 0 ? 1 : 0;
    state.counters["characters"] = postacie;
    state.counters["pick_ups"] = skarby;
}
BENCHMARK(BM_ResetSwiata)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
