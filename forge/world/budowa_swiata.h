#pragma once
// The world generator: from the authored world (tresc_swiata.h) to the two maps of World.map and
// the class table. Everything random comes from the world's seed, so the same sources always give
// the same bytes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "forge/world/tresc_swiata.h"
#include "world/mapa.h"

namespace swiat {

// What one trigger cell stands for, kept beside the map for the checks and the overview.
enum class TRolaPola : std::uint8_t {
    Nic,
    Potwor,
    Osoba,
    Skarb,
    Budynek,
    Krypta,
    Portal,
    Wyjscie,
    Start,
    Bariera,
};

// A character the world places (for the figures, the overview and the text writers).
struct TPostacSwiata {
    TPole Pole;
    int Klasa = 0;
    bool Potwor = false;
    int Poziom = 0;
    bool Specjalny = false;
    int Kraina = 0;   // 27..32 (crypts take their island's region)
    int Zadanie = 0;  // its quest, 0 none
    std::string Rola; // "zleceniodawca", "cel 2", "boss", "nalezy", "" ...
};

struct TSwiat {
    std::unique_ptr<TMapa> Mapa = std::make_unique<TMapa>();
    TKlasy Klasy{};
    std::array<bool, 256> KlasaNazwana{};
    // Which island (1..n, 0 none) a surface cell belongs to; which crypt (1..n) a crypt cell.
    std::array<std::vector<std::uint8_t>, 2> Obszar;
    std::array<std::vector<TRolaPola>, 2> Rola;
    std::vector<TPostacSwiata> Postacie;
    int LiczbaSkarbow = 0; // pick-up spots (kind 91 cells)
    std::vector<std::string> Bledy;
    std::vector<std::string> Uwagi;
};

inline constexpr std::size_t IndeksPola(int mapa, int r, int c) {
    return (static_cast<std::size_t>(mapa) * 256u + static_cast<std::size_t>(r)) * 256u +
           static_cast<std::size_t>(c);
}

// Builds the world. Mistakes in the sources that make the map impossible (a building in the sea,
// no room for a quest's cells) are listed in TSwiat::Bledy; the map is still made as far as it goes.
std::unique_ptr<TSwiat> ZbudujSwiat(const TTrescSwiata& tresc);

// The transporters a harbour of a variant sails with (its passages 37..42 lead to 1..6).
std::vector<int> TransporteryPortu(int wariant);

} // namespace swiat
