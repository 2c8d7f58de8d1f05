#pragma once
// The files of the Sfx folder: the sound effects, named by their number, and the songs. The game
// loads them by these names and the forge writes them under the same ones.
#include <array>

inline constexpr int kLiczbaDzwiekow = 17;
inline constexpr int kLiczbaMuzyk = 16;

// Sound effects; each is its file's number in kPlikiDzwiekow.
enum TDzwiek : int {
    kDzwiekCpyk = 0, // a click: buttons, menus, a conversation's next page
    kDzwiekLeci,     // a whoosh: a blow on its way, a flight, a journey
    kDzwiekCiach,    // a blow that wounds
    kDzwiekUnik,     // a blow dodged
    kDzwiekBlok,     // a blow blocked
    kDzwiekWybor,    // a spell or an item called up, a skill bought
    kDzwiekEfekt,    // a spell or an item that works
    kDzwiekNieEfekt, // what fails: a spell, a paralysed blow, a flight
    kDzwiekObrona,   // a fighter takes up his defence
    kDzwiekLvUp,     // a level reached
    kDzwiekDrzwi,    // a door: a building, the crypts
    kDzwiekMonety,   // gold gained or paid
    kDzwiekKowal,    // the smith's repair
    kDzwiekSen,      // a night's rest, a new adventure's morning
    kDzwiekError,    // what cannot be done: a locked entrance, a purchase refused
    kDzwiekQHint,    // a quest's news
    kDzwiekZEfekt,   // a thing picked up or used on the map
};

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

// Songs the game asks for (WybierzMuzyke): the menu and the story by number, a fight and the map
// by the moment, which picks the song.
inline constexpr int kMuzykaMenu = 0;
inline constexpr int kMuzykaOpowiesc = 1;
inline constexpr int kMuzykaWalka = -1;
inline constexpr int kMuzykaMapa = -2;
inline constexpr int kMuzykaCisza = 16; // only stops the current song
