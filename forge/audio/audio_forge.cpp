/*
 * Fills the game's Sfx folder: first the numbered effects as WAV, then the songs as MP3. A song
 * passes from its score file through parsing, a length check, rendering and encoding to Store. The
 * first failure ends the run with 1 and a message, and files stored before it remain. Exceptions
 * from the synthesis and the encoders are turned into that same result here.
 */
#include "forge/audio/audio_forge.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "forge/audio/audio_encode.h"
#include "forge/audio/music_score.h"
#include "forge/audio/song_render.h"
#include "forge/audio/sound_effects.h"

namespace {

// Songs shorter than this repeat too often to bear; longer ones only cost build time and space.
constexpr double kShortestSong = 30.0;
constexpr double kLongestSong = 60.0;

// Writes only when the content differs, so that an unchanged file keeps its time stamp.
bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // An old file that cannot be read counts as different and falls through to the write.
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    if (WriteFileAtomically(path, bytes)) return true;
    std::fprintf(stderr, "forge audio: cannot write %s\n", path.c_str());
    return false;
}

} // namespace

std::string ScoreFileName(std::string_view song) {
    // The fights against specialised opponents are scored as fights against the elite.
    if (song == "WalkaSpec") return "WalkaElita.txt";
    if (song == "WalkaKryptySpec") return "WalkaKryptyElita.txt";
    return std::string(song) + ".txt";
}

int ForgeAudio(const std::string& contentDir, const std::string& gameDir) {
    const std::string out = gameDir + "/Sfx";
    std::error_code ec;
    // A folder that already exists is no error and leaves `ec` clear.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "forge audio: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    try {
        for (int n = 0; n < kLiczbaDzwiekow; ++n) {
            const std::string file = out + "/" + kPlikiDzwiekow[static_cast<std::size_t>(n)];
            // Store has already printed its message when it returns false.
            if (!Store(file, sfx::EncodeWav(sfx::MakeEffect(n)))) return 1;
        }
        for (const char* plik : kPlikiMuzyk) {
            const std::string_view name = SongName(plik);
            const std::string scoreFile = contentDir + "/music/" + ScoreFileName(name);
            const auto text = ReadFileBytes(scoreFile, 1 << 20);
            if (!text) {
                std::fprintf(stderr, "forge audio: cannot read the score %s\n", scoreFile.c_str());
                return 1;
            }
            // The view borrows the bytes of `text`, which must therefore outlive the parsing.
            const sfx::Score score = sfx::ParseScore(
                std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), scoreFile);
            // Both limits are allowed values. Checking before RenderSong means a score of the
            // wrong length costs no synthesis or encoding.
            if (score.Seconds() < kShortestSong || score.Seconds() > kLongestSong) {
                std::fprintf(stderr, "forge audio: %s: the song lasts %.1f s; a song lasts %.0f to %.0f s\n",
                             scoreFile.c_str(), score.Seconds(), kShortestSong, kLongestSong);
                return 1;
            }
            const std::vector<std::uint8_t> mp3 = sfx::EncodeMp3(sfx::RenderSong(score), kSongKbps);
            if (!Store(out + "/" + plik, mp3)) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
