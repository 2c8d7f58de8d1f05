#pragma once
// The world: two maps (0 the surface, 1 the crypts) of 256 × 256 cells of 49 × 49 pixels, each in
// four layers (ground, ground transitions, objects, triggers), the camera over the current map,
// and the World.map file they come from together with the class table.
//
// Cells: a pixel position p lies in cell Trunc(p / 49); a cell packed into one Word is
// row × 256 + column. Trigger words keep the kind in the low byte and the parameter in the high
// byte.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "common/geometria_mapy.h"

// --- trigger words ----------------------------------------------------------------------------
inline constexpr std::uint8_t RodzajWyzwalacza(std::uint16_t slowo) {
    return static_cast<std::uint8_t>(slowo & 0xFF);
}
inline constexpr std::uint8_t ParametrWyzwalacza(std::uint16_t slowo) {
    return static_cast<std::uint8_t>(slowo >> 8);
}
inline constexpr std::uint16_t SlowoWyzwalacza(std::uint8_t rodzaj, std::uint8_t parametr) {
    return static_cast<std::uint16_t>(rodzaj | (parametr << 8));
}

inline constexpr std::uint8_t kGruntNieprzechodni = 16; // blocks walking and the route search
inline constexpr std::uint8_t kWyzwalaczZnacznikKrainy = 11;
inline constexpr std::uint8_t kWyzwalaczWyjscie = 83; // transporter exit, parameter = its number

// --- regions ----------------------------------------------------------------------------------
// Regions 27..32: forest, savanna, beach, mountains, jungle, hell. Anything else means none.
inline constexpr std::uint8_t kKrainaLas = 27;
inline constexpr std::uint8_t kKrainaPieklo = 32;

// The region a ground picture stands for, 0 when it stands for none.
inline constexpr std::uint8_t KrainaGruntu(std::uint8_t grunt) {
    switch (grunt) {
    case 1:
        return 27;
    case 6:
        return 28;
    case 11:
        return 29;
    case 4:
        return 30;
    case 10:
    case 12:
    case 18:
        return 31;
    case 3:
        return 32;
    default:
        return 0;
    }
}

// Region markers and crypt entrances: parameter 0..5 names region 27 + p, anything higher asks
// the ground of the cell.
inline constexpr std::uint8_t KrainaZnacznika(std::uint8_t parametr, std::uint8_t grunt) {
    return parametr <= 5 ? static_cast<std::uint8_t>(kKrainaLas + parametr) : KrainaGruntu(grunt);
}

// Transporter entrances and the start descriptor: kinds 84..89 set region 27..32, kind 90 takes
// it from the ground of the arrival cell, every other kind leaves the region as it is (nullopt).
inline constexpr std::optional<std::uint8_t> KrainaWejscia(std::uint8_t rodzaj, std::uint8_t grunt) {
    if (rodzaj >= 84 && rodzaj <= 89) return static_cast<std::uint8_t>(kKrainaLas + (rodzaj - 84));
    if (rodzaj == 90) return KrainaGruntu(grunt);
    return std::nullopt;
}

// --- the map ----------------------------------------------------------------------------------
template <typename T>
using TWarstwa = std::array<std::array<std::array<T, kBokMapy>, kBokMapy>, 2>; // [map][row][column]

// A random draw 0..n-1 (the ordinary generator unless a test gives another).
using TLosowanie = std::function<int(int)>;

class TMapa {
  public:
    std::int32_t X = 0; // camera: pixel position of the view's top-left corner
    std::int32_t Y = 0;
    TWarstwa<std::uint8_t> Grunty{};      // ground picture; 16 is impassable water
    TWarstwa<std::uint8_t> NadGrunty{};   // low nibble overlay picture, high nibble corner mask
    TWarstwa<std::uint8_t> Obiekty{};     // object picture + 1; every nonzero object blocks
    TWarstwa<std::uint16_t> Wyzwalacze{}; // low byte kind, high byte parameter

    // Camera back to the top-left corner.
    void Reset() {
        X = 0;
        Y = 0;
    }
    // All four layers of both maps back to zero (the camera is left alone).
    void Wyczysc();

    // First visible column and row.
    std::uint8_t ScX() const { return static_cast<std::uint8_t>(X / kBokPola); }
    std::uint8_t ScY() const { return static_cast<std::uint8_t>(Y / kBokPola); }

    // Centres the view on the hero (Round halves to even), kept inside the map.
    void UstawKamere(float bohaterX, float bohaterY);

    // Cell access; nrMapy is 0 or 1.
    std::uint16_t Wyzwalacz(int nrMapy, std::uint8_t wiersz, std::uint8_t kolumna) const {
        return Wyzwalacze[nrMapy][wiersz][kolumna];
    }
    // Impassable ground or any object: characters and the route search stop here.
    bool Zablokowane(int nrMapy, std::uint8_t wiersz, std::uint8_t kolumna) const {
        return Grunty[nrMapy][wiersz][kolumna] == kGruntNieprzechodni ||
               Obiekty[nrMapy][wiersz][kolumna] != 0;
    }
    // The region of the ground of a cell (0 when none).
    std::uint8_t KrainaPola(int nrMapy, std::uint8_t wiersz, std::uint8_t kolumna) const {
        return KrainaGruntu(Grunty[nrMapy][wiersz][kolumna]);
    }
    // The first word of map 0 is no trigger: its parameter names the transporter whose exits are
    // the start cells, its kind how the starting region is chosen (see KrainaWejscia).
    std::uint16_t OpisStartu() const { return Wyzwalacze[0][0][0]; }

    // The arrival cell (packed) for transporter number cel: one of its exits on either map, all
    // equally likely, switching AktywnaMapa to the exit's map; the own hero's cell, with the
    // current map unchanged, when the transporter has no exit. Reads the exit counts Wyjscia.
    std::uint16_t Transporter(std::uint8_t cel) const;
    // The same for a hero standing at (bohaterX, bohaterY), drawing with losuj.
    std::uint16_t Transporter(std::uint8_t cel, float bohaterX, float bohaterY,
                              const TLosowanie& losuj) const;
};

// The number of transporter exits per transporter number over both maps (more than 255 wraps),
// as the world reset counts them.
std::array<std::uint8_t, 256> PoliczWyjscia(const TMapa& mapa);

// --- the world's map state --------------------------------------------------------------------
struct TStanMapy {
    TMapa Mapa;
    std::uint8_t Kraina = 0;                    // the hero's region 27..32, anything else none
    std::array<std::uint8_t, 256> Wyjscia{};    // exits per transporter number (world reset)
    std::array<std::uint8_t, 4> NaglowekMapy{}; // header of the World.map last read

    // Everything back to zero: empty layers, camera at the corner, no region, and the hero's map
    // (StanGry.AktywnaMapa) back to the surface.
    void reset();
};
extern TStanMapy StanMapy;

// The shared names the rest of the game uses.
inline TMapa& Mapa = StanMapy.Mapa;
inline std::uint8_t& Kraina = StanMapy.Kraina;
inline std::array<std::uint8_t, 256>& Wyjscia = StanMapy.Wyjscia;
inline std::array<std::uint8_t, 4>& NaglowekMapy = StanMapy.NaglowekMapy;

// --- World.map ----------------------------------------------------------------------------------
// "MAP", version byte 103, then ground, transitions, objects (each 2 × 256 × 256 bytes, map 0
// first, row by row), the trigger words (2 bytes each, kind first) and the 256 class records.
inline constexpr std::uint8_t kWersjaMapy = 103;
inline constexpr std::size_t kRozmiarNaglowkaMapy = 4;
inline constexpr std::size_t kRozmiarWarstwyBajtow = 2u * kBokMapy * kBokMapy; // 131,072
inline constexpr std::size_t kRozmiarWorldMap =
    kRozmiarNaglowkaMapy + 3 * kRozmiarWarstwyBajtow + 2 * kRozmiarWarstwyBajtow + 256 * TKlasa::kRecordSize;
static_assert(kRozmiarWorldMap == 666'116);

// Start-up error codes of the world file.
inline constexpr std::uint8_t kBladBrakMapy = 1;         // no World.map
inline constexpr std::uint8_t kBladWersjiMapy = 2;       // not "MAP" or not version 103
inline constexpr std::uint8_t kBladUszkodzonejMapy = 10; // shorter than its blocks, or unreadable

struct TWynikMapy {
    std::uint8_t Kod = 0;                   // 0 loaded, else one of the codes above
    std::array<std::uint8_t, 4> Naglowek{}; // the header as read (zero when it was not)
    std::uint8_t Wersja() const { return Naglowek[3]; }
};

// Reads a World.map image into the map layers and the class table. The header must be "MAP"
// with version 103; bytes after the last block are ignored. On any error nothing is changed.
TWynikMapy CzytajWorldMap(std::span<const std::uint8_t> plik, TMapa& mapa, TKlasy& klasy);
// Reads the file into Mapa and Klasy, keeping its header in NaglowekMapy.
TWynikMapy CzytajWorldMap(const std::string& sciezka);

// The file image of a map and class table: the exact inverse of the reader.
std::vector<std::uint8_t> WorldMapBajty(const TMapa& mapa, const TKlasy& klasy);
// Writes that image through a temporary file renamed over the old one; false on failure.
bool ZapiszWorldMap(const std::string& sciezka, const TMapa& mapa, const TKlasy& klasy);

// The Error.log line of a world-file error code, in UTF-8; empty for a code that is not the
// world file's. Version byte v shows as v div 100 "." two digits (5 → 0.05, 103 → 1.03).
std::string TekstBleduMapy(std::uint8_t kod, std::uint8_t wersja);
