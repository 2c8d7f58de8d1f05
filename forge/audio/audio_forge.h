#pragma once
// The sounds and songs: 17 effects (Sfx/*.wav) and 16 looping songs (Sfx/*.mp3), synthesised from
// the recipes in forge/audio/ and the scores in content/music/.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/dzwieki.h"
#include "forge/audio/music_score.h"
#include "forge/audio/song_render.h"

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

// A song's file and its figures, measured as a player hears it (the MP3 decoded).
struct ForgedSong {
    std::vector<std::uint8_t> mp3;
    sfx::Stereo heard;
    sfx::SongFigures figures;
    double loudness = 0.0; // LUFS
    double truePeak = 0.0; // dBFS
};
ForgedSong ForgeSong(const sfx::Score& score);

// Writes gameDir/Sfx/ (made if missing). Returns 0, or 1 with a message on standard error.
int ForgeAudio(const std::string& contentDir, const std::string& gameDir);
