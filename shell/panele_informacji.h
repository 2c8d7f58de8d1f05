#pragma once
// Two information panels over the dimmed world. MAPA (Ekran 8) shows the surface around the hero
// from the bought world map, with the heroes, the people and (with SZÓSTY ZMYSŁ) the enemies as
// coloured dots. WIEDZA (Ekran 9) shows the first 30 classes: the ones the hero has met with his
// knowledge of each, the hovered one with how many of its members he has beaten.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"

class TOknoGry;

// --- MAPA ---------------------------------------------------------------------------------------

// The world picture has 4 pixels per map cell.
inline constexpr int kPikseleNaPole = 4;
// The part of the world picture shown: (Lewo, Gora) is its top-left corner in picture pixels.
struct TOknoMapy {
    int Lewo = 0;
    int Gora = 0;
    friend bool operator==(const TOknoMapy&, const TOknoMapy&) = default;
};
// The window around the hero's cell (column, row), kept inside the picture.
TOknoMapy OknoMapy(int kolumna, int wiersz);
// The cell of a map coordinate (pixels, 49 per cell).
int PoleMapy(float wspolrzedna);

// One dot of the map: character Postac drawn as a filled circle centred at (X, Y).
struct TKropkaMapy {
    int Postac = 0;
    int X = 0;
    int Y = 0;
    TOmegaColor Kolor = 0;
};
// The dots of the characters on the surface inside the window, in drawing order (the heroes
// last), for the bought extras `dodatki` and the frame counter `klatka`.
std::vector<TKropkaMapy> KropkiMapy(const TOknoMapy& okno, std::uint8_t dodatki, std::uint16_t klatka);

// What the panel says instead of the map (code page 1250): in the crypts, or without the map.
std::optional<std::string> KomunikatMapy(int aktywnaMapa, std::uint8_t dodatki);

// Draws the panel MAPA (Ekran 8).
void RysujMapeSwiata(TOknoGry& gra);

// --- WIEDZA -------------------------------------------------------------------------------------

inline constexpr int kWierszeWiedzy = 5;
inline constexpr int kKolumnyWiedzy = 6;

// The hero has met class klasa (1..30): he has beaten one of its members or read about it.
bool KlasaPoznana(int klasa);
// The number shown on the badge of a met class: its knowledge, at most 50.
std::string TekstWiedzy(int klasa);
// The hover line of class klasa: "POKONANYCH: " with the beaten count and the next multiple of
// 20 ("/MAKS" once the knowledge is full).
std::string TekstPokonanych(int klasa);
// The class shown in row i, column j of the grid.
constexpr int KlasaWKomorce(int i, int j) {
    return kKolumnyWiedzy * i + j + 1;
}

// Draws the panel WIEDZA (Ekran 9); the hovered class becomes WskazanaKlasa and is described in
// the information lines.
void RysujWiedze(TOknoGry& gra);
