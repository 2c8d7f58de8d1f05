// libFuzzer target: a World.map (fixed size: scripts/fuzz.sh sets -max_len) read into the map and
// the class table, then a new game on it: the world reset builds the characters, pick-ups, exits,
// quests and barriers from its trigger layer, the hero goes to the start transporter, and a few
// frames of the map run. Nothing may crash or read outside a table.
#include <cstddef>
#include <cstdint>
#include <span>

#include "characters/klasa.h"
#include "common/stan_gry.h"
#include "fuzz/wspolne.h"
#include "shell/menu.h"
#include "world/mapa.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraWMenu();
    if (CzytajWorldMap(std::span<const std::uint8_t>(data, size), Mapa, Klasy).Kod != 0) return 0;
    WybranySlot = 6;
    WybranaKlasa = 1;
    WczytajSlot = false;
    NowaGra();
    BezWstepu = true;
    StartGry(s.gra);
    s.Klatki(4);
    return 0;
}
