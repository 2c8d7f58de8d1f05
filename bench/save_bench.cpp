// Saving and loading a slot: the record coded into the slot file and written through a
// temporary that is synced and renamed over the old file, and a slot file read and decoded as
// the slot menu reads all six. The files go to a fresh folder under the system's temporary
// folder (TMPDIR), so the figures are those of that file system.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "persistence/zapis.h"

namespace {

TRekordZapisu SampleRecord() {
    TRekordZapisu rekord;
    rekord.UstawBajt(UkladZapisu::Znacznik, kZnacznikZapisu);
    rekord.UstawImie("ALDO");
    rekord.UstawBajt(UkladZapisu::MacierzK, 1);
    rekord.UstawBajt(UkladZapisu::Poziom, 12);
    rekord.UstawLiczbe(UkladZapisu::Zloto, 4321);
    for (int q = 0; q < UkladZapisu::LiczbaZadan; ++q)
        rekord.UstawBajt(UkladZapisu::Aktywnosc + static_cast<std::size_t>(q),
                         static_cast<std::uint8_t>(q % 3));
    return rekord;
}

class SaveFolder {
  public:
    SaveFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/mv-save-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
    }
    ~SaveFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The whole save of a slot: coding with fresh filler, then the synced write.
void BM_SaveSlot(benchmark::State& state) {
    SaveFolder folder;
    const TRekordZapisu rekord = SampleRecord();
    TWypelniacz wypelniacz(7);
    for (auto _ : state) {
        const TPlikSlotu plik = ZakodujSlot(rekord, wypelniacz);
        if (!ZapiszPlikSlotu(folder.Path(), 1, plik)) {
            state.SkipWithError("the slot cannot be written");
            return;
        }
    }
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond)->UseRealTime();

// Coding alone, without the file.
void BM_CodeSlot(benchmark::State& state) {
    const TRekordZapisu rekord = SampleRecord();
    TWypelniacz wypelniacz(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZakodujSlot(rekord, wypelniacz));
}
BENCHMARK(BM_CodeSlot)->Unit(benchmark::kMicrosecond);

// Reading the six slots, as the slot menu does.
void BM_LoadSixSlots(benchmark::State& state) {
    SaveFolder folder;
    TWypelniacz wypelniacz(7);
    for (int n = 1; n <= PlikSlotu::LiczbaSlotow; ++n)
        if (!ZapiszPlikSlotu(folder.Path(), n, ZakodujSlot(SampleRecord(), wypelniacz))) {
            state.SkipWithError("the slots cannot be written");
            return;
        }
    TRekordZapisu rekord;
    for (auto _ : state)
        for (int n = 1; n <= PlikSlotu::LiczbaSlotow; ++n)
            benchmark::DoNotOptimize(CzytajSlot(SciezkaSlotu(folder.Path(), n), rekord));
}
BENCHMARK(BM_LoadSixSlots)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
