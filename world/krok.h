#pragma once
// The world step of every character, once a frame: monsters pick the hero to chase and let him go
// when he leads them too far from home, idle characters wander around their home cell, everyone
// walks, turns towards where it goes, recovers condition and, once beaten, comes back after a
// while. Also the own hero's entrances (buildings, crypt doors, transporters) and the region
// marker under his feet.
#include <array>
#include <cstdint>
#include <functional>

#include "common/dzwieki.h"

inline constexpr int kZasiegListy = 480;  // characters nearer than this to a hero are reported
inline constexpr int kLiczbaPozycji = 50; // entries of the position list
inline constexpr int kPoleZasieguX = 130; // a monster notices a hero within 130 × 110 pixels
inline constexpr int kPoleZasieguY = 110;
inline constexpr int kSmyczX = 260; // and lets him go 260 / 240 pixels from its home
inline constexpr int kSmyczY = 240;
inline constexpr int kKrokObrotu = 15; // degrees a character turns in one frame
// The portal whose transporter number is 7 ends the adventure and begins the next one.
inline constexpr int kPortalNowejPrzygody = 7;

// One entry of the position list sent to the other player: a character index and its rounded
// position. Bit 15 of Y: the character is in the crypts; bit 15 of X: it chases the other
// player's hero. X = 0xFFFF marks a free entry.
struct TPozycja {
    std::uint16_t Indeks = 0;
    std::uint16_t X = 0xFFFF;
    std::uint16_t Y = 0;
    friend bool operator==(const TPozycja&, const TPozycja&) = default;
};
inline constexpr std::uint16_t kBitKrypty = 0x8000;
inline constexpr std::uint16_t kBitGracza2 = 0x8000;

// What the entrances ask of other parts of the game. An empty link does nothing.
struct TLaczaWejsc {
    std::function<void(TDzwiek n)> Dzwiek;
    std::function<void(int r, int g, int b)> Zanikaj; // a fade from a colour into the picture
    std::function<void()> MuzykaMapy;                 // the map song chosen anew
    // A town building: its entrance cell (row × 256 + column) and trigger word.
    std::function<void(std::uint16_t pole, std::uint16_t slowo)> WejdzDoUslugi;
    // The last portal: the next adventure begins (for both linked games).
    std::function<void()> NowaPrzygoda;
};

struct TStanKroku {
    int CelBudynek = -1; // the entrance cell the hero walks to, -1 none
    std::array<TPozycja, kLiczbaPozycji> ListaPozycji{};
    int LiczbaPozycji = 0;   // entries written this frame (the own hero included)
    int NastepnaPozycja = 1; // the entry the next reported character takes
    TLaczaWejsc Lacza;

    void reset() { *this = TStanKroku{}; }
};
extern TStanKroku StanKroku;

inline int& CelBudynek = StanKroku.CelBudynek;
inline std::array<TPozycja, kLiczbaPozycji>& ListaPozycji = StanKroku.ListaPozycji;

// Starts the position list of a frame: all entries free, entry 0 the own hero.
void ZacznijListePozycji();
// Appends character i to the position list; past the last entry it overwrites the last one.
void DodajDoListyPozycji(int i);

// The world step of character i.
void KrokPostaci(int i);
// The world step of all 1,051 characters in index order.
void KrokWszystkich();

// After a route was planned: a destination on an entrance becomes the hero's chosen entrance
// and the destination moves to where it is entered from.
void SprawdzCelWejscia();
// Whether the lock right of the entrance at (wiersz, kolumna) of the current map keeps it shut.
bool WejscieZamkniete(int wiersz, int kolumna);
// The own hero at his chosen entrance: locks, buildings, crypt doors, transporters, the portal
// of the next adventure.
void ZdarzeniaWejscia();
// The hero standing on his route's end has nothing chosen any more.
void KoniecTrasy();
// The region marker under the own hero sets the region.
void SprawdzKraine();
