#include "forge/audio/audio_forge.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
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
    // An old file that cannot be read counts as different and falls through to the write.
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    if (WriteFileAtomically(path, bytes)) return true;
    std::fprintf(stderr, "forge audio: cannot write %s\n", path.c_str());
    return false;
}

// The figures of what was written, measured on the file's own samples (the MP3 decoded).
std::string EffectFigures(const char* file, const char* kind, const sfx::Stereo& s) {
    char line[256];
    std::snprintf(line, sizeof line, "forge audio: %-22s %-9s %6.1f LUFS  true peak %5.1f dBFS  %5.2f s\n",
                  file, kind, sfx::IntegratedLoudness(s), sfx::TruePeakDb(s),
                  static_cast<double>(s.Frames()) / sfx::kRate);
    return line;
}

// The coding takes a little loudness away at our bitrate; the render is turned up by as much.
constexpr double kCodingLossDb = 0.45;

std::string SongFigures(const char* file, const ForgedSong& song) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "forge audio: %-22s %-9s %6.1f LUFS  true peak %5.1f dBFS  %5.1f s  %d sections  "
                  "reverb %5.1f LU  decay %3.1f s  seam step %.1f x median\n",
                  file, "song", song.loudness, song.truePeak, song.figures.seconds, song.figures.sections,
                  song.figures.reverbDb, song.figures.decay,
                  song.figures.medianStep > 0.0 ? song.figures.seamStep / song.figures.medianStep : 0.0);
    return line;
}

// What one render gives: the file's bytes and the line of figures the forge prints for it.
struct Rendered {
    std::vector<std::uint8_t> bytes;
    std::string figures;
};

// One file of Sfx/: its name and the function that makes it from nothing but its recipe or score,
// so that it may run on any thread at any time.
struct Render {
    std::string file;
    std::function<Rendered()> make;
};

// Runs the renders on all cores. Each result lands in its own slot, so the files are the same
// whatever order the renders finish in; the first failure in the list's order is rethrown. (The MP3
// coding inside a render takes its turn: audio_encode.cpp lets one run at a time.)
std::vector<Rendered> RenderAll(const std::vector<Render>& renders) {
    std::vector<Rendered> results(renders.size());
    std::vector<std::exception_ptr> failures(renders.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < renders.size(); i = next++) {
            try {
                results[i] = renders[i].make();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), renders.size());
    {
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t t = 1; t < threads; ++t)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than cores: the renders only take longer.
        }
        work();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return results;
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
        // The scores are read and checked first, in the songs' order, so that a broken one is
        // reported the same way every time; the songs, the longest renders, start first.
        std::vector<Render> renders;
        for (const char* plik : kPlikiMuzyk) {
            const std::string_view name = SongName(plik);
            const std::string scoreFile = contentDir + "/music/" + ScoreFileName(name);
            const auto text = ReadFileBytes(scoreFile, 1 << 20);
            if (!text) {
                std::fprintf(stderr, "forge audio: cannot read the score %s\n", scoreFile.c_str());
                return 1;
            }
            sfx::Score score = sfx::ParseScore(
                std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), scoreFile);
            if (score.Seconds() < kShortestSong || score.Seconds() > kLongestSong) {
                std::fprintf(stderr, "forge audio: %s: the song lasts %.1f s; a song lasts %.0f to %.0f s\n",
                             scoreFile.c_str(), score.Seconds(), kShortestSong, kLongestSong);
                return 1;
            }
            renders.push_back({plik, [plik, score = std::move(score)] {
                                   ForgedSong song = ForgeSong(score);
                                   return Rendered{std::move(song.mp3), SongFigures(plik, song)};
                               }});
        }
        for (int n = 0; n < kLiczbaDzwiekow; ++n)
            renders.push_back({kPlikiDzwiekow[static_cast<std::size_t>(n)], [n] {
                                   std::vector<std::uint8_t> wav = sfx::EncodeWav(sfx::MakeEffect(n));
                                   std::string figures =
                                       EffectFigures(kPlikiDzwiekow[static_cast<std::size_t>(n)],
                                                     sfx::KindName(sfx::KindOf(n)), sfx::DecodeWav(wav));
                                   return Rendered{std::move(wav), std::move(figures)};
                               }});
        const std::vector<Rendered> files = RenderAll(renders);
        for (std::size_t i = 0; i < renders.size(); ++i) {
            if (!Store(out + "/" + renders[i].file, files[i].bytes)) return 1;
            std::fputs(files[i].figures.c_str(), stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
