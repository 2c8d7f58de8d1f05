// Loading image lists as the game does: the whole file read, the pictures decoded, each item
// made ready for drawing. The lists of the first frame (the two character packs of classes 1
// and 2, the system and the map pictures) one by one and all together, and a fighter's pack as
// the start of a fight loads it. The data folder: MORVANE_DATA_DIR in the environment, else the
// configured one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/file_io.h"
#include "engine/image_list.h"

namespace {

std::string DataFolder() {
    const char* env = std::getenv("MORVANE_DATA_DIR");
    return std::string(env != nullptr && *env != '\0' ? env : MORVANE_DATA_DIR) + "/";
}

const char* const kLists[] = {"Gfx/P001.oil", "Gfx/P002.oil", "Gfx/System.oil", "Gfx/Mapa.oil",
                              "Gfx/P011.oil"};

bool Load(TOmegaImageList& list, TOmegaScreen& screen, const std::string& folder, const char* file) {
    if (list.LoadFromFile(folder + file) != LoadResult::Ok) return false;
    list.Init(&screen, folder);
    return true;
}

// range(0): the list in kLists.
void BM_LoadList(benchmark::State& state) {
    const std::string folder = DataFolder();
    const char* file = kLists[state.range(0)];
    if (!FileExists(folder + file)) {
        state.SkipWithError("no such list in the data folder");
        return;
    }
    state.SetLabel(file);
    TOmegaScreen screen;
    for (auto _ : state) {
        TOmegaImageList list;
        if (!Load(list, screen, folder, file)) {
            state.SkipWithError("the list does not load");
            return;
        }
        benchmark::DoNotOptimize(list.Items.data());
    }
}
BENCHMARK(BM_LoadList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The four lists of the first frame, in the game's order.
void BM_LoadFirstFrameLists(benchmark::State& state) {
    const std::string folder = DataFolder();
    TOmegaScreen screen;
    for (auto _ : state) {
        TOmegaImageList lists[4];
        for (int i = 0; i < 4; ++i)
            if (!Load(lists[i], screen, folder, kLists[i])) {
                state.SkipWithError("a list does not load");
                return;
            }
        benchmark::DoNotOptimize(lists[3].Items.data());
    }
}
BENCHMARK(BM_LoadFirstFrameLists)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
