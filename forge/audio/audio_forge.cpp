#include "forge/audio/audio_forge.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "forge/audio/audio_encode.h"
#include "forge/audio/audio_meter.h"
#include "forge/audio/music_score.h"
#include "forge/audio/song_render.h"
#include "forge/audio/sound_effects.h"

namespace {

// Songs shorter than this repeat too often to bear; longer ones only cost build time and space.
constexpr double kShortestSong = 90.0;
constexpr double kLongestSong = 180.0;

// Writes only when the content differs, so that an unchanged file keeps its time stamp.
bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    if (WriteFileAtomically(path, bytes)) return true;
    std::fprintf(stderr, "forge audio: cannot write %s\n", path.c_str());
    return false;
}

// The figures of what was written, measured on the file's own samples (the MP3 decoded).
void PrintEffect(const char* file, const char* kind, const sfx::Stereo& s) {
    std::printf("forge audio: %-22s %-9s %6.1f LUFS  true peak %5.1f dBFS  %5.2f s\n", file, kind,
                sfx::IntegratedLoudness(s), sfx::TruePeakDb(s), static_cast<double>(s.Frames()) / sfx::kRate);
}

// The coding takes a little loudness away at our bitrate; the render is turned up by as much.
constexpr double kCodingLossDb = 0.45;

void PrintSong(const char* file, const ForgedSong& song) {
    std::printf("forge audio: %-22s %-9s %6.1f LUFS  true peak %5.1f dBFS  %5.1f s  %d sections  "
                "reverb %5.1f LU  decay %3.1f s  seam step %.1f x median\n",
                file, "song", song.loudness, song.truePeak, song.figures.seconds, song.figures.sections,
                song.figures.reverbDb, song.figures.decay,
                song.figures.medianStep > 0.0 ? song.figures.seamStep / song.figures.medianStep : 0.0);
}

} // namespace

// The file is measured as a player decodes it and, where it is still off the target, made again
// from the render turned up or down by the difference.
ForgedSong ForgeSong(const sfx::Score& score) {
    ForgedSong out;
    sfx::Stereo song = sfx::RenderSong(score, true, &out.figures);
    sfx::Scale(song, sfx::DbToGain(kCodingLossDb));
    out.mp3 = sfx::EncodeMp3(song, kSongKbps);
    out.heard = sfx::DecodeMp3(out.mp3);
    out.loudness = sfx::IntegratedLoudness(out.heard);
    const double off = sfx::kSongLoudness - out.loudness;
    if (std::fabs(off) > 0.2) {
        sfx::Scale(song, sfx::DbToGain(off));
        out.mp3 = sfx::EncodeMp3(song, kSongKbps);
        out.heard = sfx::DecodeMp3(out.mp3);
        out.loudness = sfx::IntegratedLoudness(out.heard);
    }
    out.truePeak = sfx::TruePeakDb(out.heard);
    return out;
}

std::string ScoreFileName(std::string_view song) {
    // The fights against specialised opponents are scored as fights against the elite.
    if (song == "WalkaSpec") return "WalkaElita.txt";
    if (song == "WalkaKryptySpec") return "WalkaKryptyElita.txt";
    return std::string(song) + ".txt";
}

int ForgeAudio(const std::string& contentDir, const std::string& gameDir) {
    const std::string out = gameDir + "/Sfx";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "forge audio: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    try {
        for (int n = 0; n < kLiczbaDzwiekow; ++n) {
            const std::string file = out + "/" + kPlikiDzwiekow[static_cast<std::size_t>(n)];
            const std::vector<std::uint8_t> wav = sfx::EncodeWav(sfx::MakeEffect(n));
            if (!Store(file, wav)) return 1;
            PrintEffect(kPlikiDzwiekow[static_cast<std::size_t>(n)], sfx::KindName(sfx::KindOf(n)),
                        sfx::DecodeWav(wav));
        }
        for (const char* plik : kPlikiMuzyk) {
            const std::string_view name = SongName(plik);
            const std::string scoreFile = contentDir + "/music/" + ScoreFileName(name);
            const auto text = ReadFileBytes(scoreFile, 1 << 20);
            if (!text) {
                std::fprintf(stderr, "forge audio: cannot read the score %s\n", scoreFile.c_str());
                return 1;
            }
            const sfx::Score score = sfx::ParseScore(
                std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), scoreFile);
            if (score.Seconds() < kShortestSong || score.Seconds() > kLongestSong) {
                std::fprintf(stderr, "forge audio: %s: the song lasts %.1f s; a song lasts %.0f to %.0f s\n",
                             scoreFile.c_str(), score.Seconds(), kShortestSong, kLongestSong);
                return 1;
            }
            const ForgedSong song = ForgeSong(score);
            if (!Store(out + "/" + plik, song.mp3)) return 1;
            PrintSong(plik, song);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
