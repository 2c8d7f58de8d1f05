#pragma once
// Drawing the world: the visible part of the current map and everything on it, in one pass a
// frame — ground, transitions, shadows, objects, entrances, the marks where characters fell, the
// markers of the hero's destination and target, pick-ups and characters, the two heroes on top.
// While drawing it notes the character and the pick-up under the mouse, and clears the quest
// barriers whose quest has moved on.
#include <array>
#include <cstdint>

class TOknoGry;
class TPostac;

// A mark where a character fell: it grows in for a few frames, then fades slowly.
struct TSlad {
    std::int16_t X = 0; // map pixels
    std::int16_t Y = 0;
    std::int16_t Odliczanie = 0; // grow-in frames left
    std::uint16_t Obraz = 0;     // item of the system pictures
    std::uint8_t Krycie = 0;     // opacity; 0 = a free entry
    std::uint8_t NrMapy = 0;
};

inline constexpr int kLiczbaSladow = 21; // entry 0 is never taken

struct TStanSladow {
    std::array<TSlad, kLiczbaSladow> Slady{};
    void reset() { *this = TStanSladow{}; }
};
extern TStanSladow StanSladow;

inline std::array<TSlad, kLiczbaSladow>& Slady = StanSladow.Slady;

// Leaves a mark where p stands (none for an empty slot, none when all twenty are in use).
void ZostawSlad(const TPostac& p);
// One frame of the marks: growing in, then one step of fading every 20th frame.
void PostarzSlady();

// Picture items of the map list.
enum : int {
    kMapaGrunty = 0,
    kMapaObiekty = 1,
    kMapaPostacie = 2,
    kMapaPostacieSpecjalne = 3,
    kMapaWejscia = 4,
    kMapaSkarby = 5,
    kMapaZnaczniki = 6,
    kMapaCienie = 9,
};

// Draws the map view (Mapa.DrawAll) and sets WskazanaPostac / WskazanyObiekt.
void RysujMape(TOknoGry& gra);
