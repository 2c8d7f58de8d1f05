// libFuzzer target: Txt/QuestNames.tpp, the names of the quests and their goals, read as the
// game reads it at start-up, then shown in the quest panel with every quest known.
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/stan_gry.h"
#include "fuzz/wspolne.h"
#include "towns/zadania_postep.h"
#include "world/zadanie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraNaMapie();
    UstawNazwyZadan(std::span<const std::uint8_t>(data, size));
    for (auto& z : Zadania)
        z.Aktywnosc = StanZadania::Przyjete;
    WybierzZadanie(1, true);
    Ekran = kEkranZadania;
    s.Klatki(2);
    return 0;
}
