#pragma once
// The game's sounds and songs (their files: common/dzwieki.h): loading them by the volumes of the
// settings, playing an effect, and choosing the song that fits the moment (menu, story,
// the kind of fight, the crypts, the region of the surface).
//
// Everything here takes the game state it needs as parameters, so the rules run without the
// window's components being global.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/dzwieki.h"
#include "engine/audio.h"

// AktualnaMuzyka when no song has been started.
inline constexpr int kBrakMuzyki = kLiczbaMuzyk;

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
