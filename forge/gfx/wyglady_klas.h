#pragma once
// The looks of the classes, authored in content/world/wyglady.json: for every class the figure
// on the map and the fighter of the combat screen (its ordinary and its specialised form). The
// weapon and the shield are written once for both, so a class holds the same thing everywhere.
#include <map>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "forge/gfx/map_wyglad.h"
#include "forge/gfx/pack_fighters.h"

namespace wyglady {

inline constexpr const char* kPlik = "world/wyglady.json"; // inside the content folder

struct TWygladKlasy {
    std::string opis; // a short label for the review sheets, ASCII
    mapgfx::Wyglad mapa;
    gfx::FighterLook walka;
    gfx::FighterLook walkaSpecjalna;
};

// Class number -> its look.
using TWyglady = std::map<int, TWygladKlasy>;

// Reads the looks; throws with the file, the path of the field and what is wrong.
TWyglady Wczytaj(const std::string& plik);
TWyglady WczytajZTresci(const std::string& katalogTresci);

// One message for every class of the table (1..255 with a name) that has no look.
std::vector<std::string> BrakujaceWyglady(const TWyglady& wyglady, const TKlasy& klasy);

// The look of a class, or the plain townsman of an unnamed filler class.
const TWygladKlasy& WygladKlasy(const TWyglady& wyglady, int klasa);

// The fighter of a class as the combat pack draws it: its seed from the class and its name, fitted
// to the tile.
gfx::FighterLook Wojownik(const TWygladKlasy& wyglad, int klasa, const std::string& nazwa, bool specjalny);

} // namespace wyglady
