#pragma once
// The sounds and songs: 17 effects (Sfx/*.wav) and 16 looping songs (Sfx/*.mp3), synthesised from
// the recipes in forge/audio/ and the scores in content/music/.
#include <string>
#include <string_view>

#include "common/dzwieki.h"

// The songs are the game's (kPlikiMuzyk, common/dzwieki.h). A song's name is its file name without
// ".mp3"; its score is content/music/<name>.txt.
constexpr std::string_view SongName(std::string_view file) {
    return file.substr(0, file.size() - 4);
}

// The score of a song in content/music/: the song's own name, but the fights against specialised
// opponents are scored as fights against the elite (WalkaElita.txt, WalkaKryptyElita.txt).
std::string ScoreFileName(std::string_view song);

// Bitrate of the songs, kbit/s, constant.
inline constexpr int kSongKbps = 128;

// Writes gameDir/Sfx/ (made if missing). Returns 0, or 1 with a message on standard error.
int ForgeAudio(const std::string& contentDir, const std::string& gameDir);
