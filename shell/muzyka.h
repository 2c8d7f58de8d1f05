#pragma once
// The game's sounds and songs: the two file tables of the Sfx folder, loading them by the volumes
// of the settings, playing an effect, and choosing the song that fits the moment (menu, story,
// the kind of fight, the crypts, the region of the surface).
//
// Everything here takes the game state it needs as parameters, so the rules run without the
// window's components being global.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio.h"

inline constexpr int kLiczbaDzwiekow = 17;
inline constexpr int kLiczbaMuzyk = 16;
// AktualnaMuzyka when no song has been started.
inline constexpr int kBrakMuzyki = 16;

// Sound effects, by number.
inline constexpr std::array<const char*, kLiczbaDzwiekow> kPlikiDzwiekow = {
    "Cpyk.wav",  "Leci.wav",     "Ciach.wav",  "Unik.wav",  "Blok.wav",   "Wybor.wav",
    "Efekt.wav", "NieEfekt.wav", "Obrona.wav", "LvUp.wav",  "Drzwi.wav",  "Monety.wav",
    "Kowal.wav", "Sen.wav",      "Error.wav",  "QHint.wav", "ZEfekt.wav",
};

// Songs, by number; every one loops.
inline constexpr std::array<const char*, kLiczbaMuzyk> kPlikiMuzyk = {
    "Menu.mp3",              // 0 main menu
    "InOut.mp3",             // 1 opening and closing story
    "WalkaZwykla.mp3",       // 2 ordinary fight
    "WalkaSpec.mp3",         // 3 specialised opponent
    "WalkaKryptyZwykla.mp3", // 4 ordinary fight in the crypts
    "WalkaKryptySpec.mp3",   // 5 specialised opponent in the crypts
    "WalkaNet.mp3",          // 6 duel with the other player
    "WalkaBoss.mp3",         // 7 quest character
    "WalkaFinalBoss.mp3",    // 8 the final boss
    "Krypty.mp3",            // 9 crypts
    "MapaLas.mp3",           // 10 region 27, forest
    "MapaSawanna.mp3",       // 11 region 28, savanna
    "MapaPlaza.mp3",         // 12 region 29, beach
    "MapaGory.mp3",          // 13 region 30, mountains
    "MapaDzungla.mp3",       // 14 region 31, jungle
    "MapaPieklo.mp3",        // 15 region 32, hell
};

// Song numbers the game asks for.
inline constexpr int kMuzykaMenu = 0;
inline constexpr int kMuzykaOpowiesc = 1;
inline constexpr int kMuzykaWalka = -1;
inline constexpr int kMuzykaMapa = -2;
inline constexpr int kMuzykaCisza = 16; // only stops the current song

// Which sounds and songs were found at start-up, and the song started last.
struct StanAudio {
    std::array<bool, kLiczbaDzwiekow> DzwiekJest{};
    std::array<bool, kLiczbaMuzyk> MuzykaJest{};
    int AktualnaMuzyka = kBrakMuzyki;

    void reset() { *this = StanAudio{}; }
};

// --- loading ----------------------------------------------------------------------------------

using PlikIstnieje = std::function<bool(const std::string& path)>;

// The start-up loading of the sounds and songs. The folder is the game folder ending in "/", or
// empty for the current directory; files are looked for in folder + "Sfx/". A volume of 0 leaves
// that kind untouched: no file is looked for, nothing is loaded and its *Jest flags stay false.
// Afterwards every sound and every song has its volume and no song is current. Without an
// explicit test for existence the file system is asked.
void ZaladujDzwiekiIMuzyke(const std::string& folder, int glosnoscDzwiekow, int glosnoscMuzyki,
                           TOmegaSound3D& dzwieki, TOmegaMusic& muzyka, StanAudio& stan,
                           const PlikIstnieje& plikIstnieje = {});

// Every sound gets the volume (percent); it is heard from the next play.
void UstawGlosnoscDzwiekow(int glosnosc, TOmegaSound3D& dzwieki);
// Every song gets the volume (percent), a playing one at once.
void UstawGlosnoscMuzyki(int glosnosc, TOmegaMusic& muzyka);

// --- effects ----------------------------------------------------------------------------------

// Whether effect n is heard: the sound volume is not 0, n is 0..16 and its file was found.
bool DzwiekSlychac(int n, int glosnoscDzwiekow, const StanAudio& stan);
// Plays effect n when DzwiekSlychac; a copy already sounding goes on.
void GrajDzwiek(int n, int glosnoscDzwiekow, const StanAudio& stan, TOmegaSound3D& dzwieki);

// --- the song for the moment -------------------------------------------------------------------

// What the choice of a song looks at.
struct SytuacjaMuzyki {
    int glosnoscMuzyki = 0;
    int aktualnaMuzyka = kBrakMuzyki;
    int aktywnaMapa = 0; // 0 the surface, 1 the crypts
    // The trigger word of the surface cell one row below the hero's cell (PolePodBohaterem);
    // 0 when that row lies outside the map.
    std::uint16_t wyzwalaczPodBohaterem = 0;
    int kraina = 0; // the region 27..32, anything else means none
    // The combat opponent, for fight requests.
    bool walkaZGraczem2 = false;      // a duel with the other player's hero
    int zadaniePrzeciwnika = 0;       // its Zadanie: not 0 for a quest character
    int pakietPrzeciwnika = 0;        // its Pakiet: 255 is the final boss
    bool przeciwnikSpecjalny = false; // noted when the fight started
    std::array<bool, kLiczbaMuzyk> muzykaJest{};
};

struct WyborMuzyki {
    std::optional<int> zatrzymaj;     // the song to stop first
    std::optional<int> graj;          // the song to play from its start
    int kraina = 0;                   // Kraina afterwards
    int aktualnaMuzyka = kBrakMuzyki; // AktualnaMuzyka afterwards
};

// The choice for request r: 0 the menu, 1 a story, −1 a fight, −2 the map; the game asks 16 for
// silence (any number that names no song only stops the current one).
WyborMuzyki WybierzMuzyke(int r, const SytuacjaMuzyki& s);

// Stops and starts the chosen songs on the music component.
void WykonajWyborMuzyki(const WyborMuzyki& wybor, TOmegaMusic& muzyka);

// The packed surface cell (row × 256 + column) one row below the hero standing at (x, y) in map
// pixels, whose trigger says the region; nothing when that row lies outside the map.
std::optional<std::uint16_t> PolePodBohaterem(float x, float y);

// The region 27..32 of a region-marker trigger word (kind 11, parameter 0..5), else nothing.
std::optional<int> KrainaZeZnacznika(std::uint16_t wyzwalacz);
