#pragma once
// The sounds and songs: 17 effects (Sfx/*.wav) and 16 looping songs (Sfx/*.mp3), synthesised from
// the recipes in forge/audio/ and the scores in content/music/.
#include <array>
#include <string>
#include <string_view>

// The songs in the game's order; song n is read from content/music/<name>.txt and written to
// Sfx/<name>.mp3.
inline constexpr std::array<std::string_view, 16> kSongNames = {
    "Menu",      "InOut",     "WalkaZwykla",    "WalkaSpec",  "WalkaKryptyZwykla", "WalkaKryptySpec",
    "WalkaNet",  "WalkaBoss", "WalkaFinalBoss", "Krypty",     "MapaLas",           "MapaSawanna",
    "MapaPlaza", "MapaGory",  "MapaDzungla",    "MapaPieklo",
};

// The score of a song in content/music/: the song's own name, but the fights against specialised
// opponents are scored as fights against the elite (WalkaElita.txt, WalkaKryptyElita.txt).
std::string ScoreFileName(std::string_view song);

// Bitrate of the songs, kbit/s, constant.
inline constexpr int kSongKbps = 128;

// Writes gameDir/Sfx/ (made if missing). Returns 0, or 1 with a message on standard error.
int ForgeAudio(const std::string& contentDir, const std::string& gameDir);
