#pragma once
// Walking distances over a map as the hero walks them, the places where a hero arrives, and the
// difficulty rings: the monsters' base levels by walking distance from each arrival point.
#include <array>
#include <string>
#include <vector>

#include "forge/world/tresc_swiata.h"
#include "world/mapa.h"

namespace swiat {

// A cell the hero can step on: walkable ground, no object, no entrance and nobody standing there.
// A quest barrier counts as open (its object only appears at the world reset).
bool PrzechodniePieszo(const TMapa& m, int mapa, int r, int c);

// Steps from the nearest of the sources to every cell of one map (row × 256 + column), −1 where
// the hero cannot walk from any of them. Sources on other maps are left out.
std::vector<int> OdlegloscPieszo(const TMapa& m, int mapa, const std::vector<TPole>& zrodla);

enum class TRodzajPrzybycia { Start, Przystan, Portal, Krypta };

// Where the hero stands after a new game, a voyage, a portal or a crypt staircase.
struct TPrzybycie {
    TRodzajPrzybycia Rodzaj = TRodzajPrzybycia::Start;
    int Numer = 0; // the transporter (start, harbour, portal); for crypt stairs the map left
    TPole Pole;
};

// Every arrival point of the map, in scan order: the exits of the start's transporter, of the
// harbours' transporters 1..6 and of the portals, and the cell below every crypt staircase on the
// map it leads to.
std::vector<TPrzybycie> Przybycia(const TMapa& m);

// The base level of a monster cell (kinds 13..64), −1 for any other cell.
int PoziomPotwora(std::uint16_t slowo);

// Ring limits in steps: 0..30, 31..60, 61..100, 101 and more.
inline constexpr std::array<int, 3> kGranicePierscieni{30, 60, 100};
inline constexpr int kLiczbaPierscieni = 4;
int Pierscien(int kroki);

struct TPierscien {
    int Ile = 0;
    int Od = -1, Do = -1; // lowest and highest base level, −1 when empty
    int Suma = 0;         // of the base levels, for the average
    double Srednia() const { return Ile ? static_cast<double>(Suma) / Ile : 0.0; }
};

// A monster a ring holds (for the messages).
struct TPotworWPierscieniu {
    TPole Pole;
    int Klasa = 0;
    int Poziom = 0;
    int Kroki = 0;
};

struct TPierscienie {
    TPrzybycie Przybycie;
    std::array<TPierscien, kLiczbaPierscieni> Pierscienie{};
    std::vector<TPotworWPierscieniu> Potwory; // every monster reached, nearest first
};

// The difficulty rings around every arrival point of the map: the monsters a hero can walk to
// from there, by walking distance.
std::vector<TPierscienie> PierscienieTrudnosci(const TMapa& m);

// "start", "harbour 3", "portal 11", "crypt stairs" with the place.
std::string OpisPrzybycia(const TPrzybycie& p);
// One line of the table: "0-30: 12 at 0..0 | 31-60: ...".
std::string OpisPierscieni(const TPierscienie& p);

} // namespace swiat
