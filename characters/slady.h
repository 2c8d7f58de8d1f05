#pragma once
// The marks left where characters fell: each grows in for a few frames, then fades slowly. The
// map view (shell/mapa_rysuj) draws them.
#include <array>
#include <cstdint>

class TPostac;

// A mark where a character fell.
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
