#pragma once
// The checks a generated world must pass before it is shipped, and the figures that describe it.
#include <string>
#include <vector>

#include "forge/world/budowa_swiata.h"
#include "forge/world/pierscienie_swiata.h"
#include "forge/world/tresc_swiata.h"

namespace swiat {

struct TRaportSwiata {
    std::vector<std::string> Bledy;  // each one fails the forge
    std::vector<std::string> Liczby; // the figures, one line each
    int WyspyOsiagalne = 0;
    int Wyspy = 0;
    int Zadania = 0;
    int Potwory = 0;
    int Ludzie = 0;
    int Skarby = 0;
    // Monsters' base levels by walking distance from every arrival point.
    std::vector<TPierscienie> Pierscienie;
};

// How far from the start a new hero meets only the weakest monsters, and how far from it the
// hostile heroes (classes 1..4) keep.
inline constexpr int kKrokiSpokojuStartu = kGranicePierscieni[0];
inline constexpr int kKrokiBohaterowOdStartu = kGranicePierscieni[1];

// Checks the world: everything the player must get to can be reached from the start (walking,
// crypt stairs, portals and harbours, with quest barriers and locks opening as their quests
// allow), every quest can be done and has a giver, the characters and pick-ups fit their tables,
// no map edge can be walked on, every class in use has a name, the first difficulty ring around
// the start holds only monsters of base level 0 and no hostile hero stands near the start. Runs
// the game's own world reset over the map to read the population back. Uses (and leaves changed)
// the game's global world state: Mapa, Klasy, Postacie, Zadania, Skarby.
TRaportSwiata SprawdzSwiat(const TSwiat& swiat, const TTrescSwiata& tresc);

} // namespace swiat
