// libFuzzer target: a quest's description Txt/Q<nnn>.tpp, read when the quest is selected and
// shown in the quest panel.
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/stan_gry.h"
#include "fuzz/wspolne.h"
#include "towns/zadania_postep.h"
#include "world/zadanie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraNaMapie();
    fuzz::ZapiszPlik("Txt/Q001.tpp", std::span<const std::uint8_t>(data, size));
    Zadania[1].Aktywnosc = StanZadania::Przyjete;
    WybierzZadanie(1, true);
    Ekran = kEkranZadania;
    s.Klatki(2);
    return 0;
}
