#include "forge/audio/audio_forge.h"

#include <algorithm>
#include <atomic>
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
#include "forge/audio/music_score.h"
#include "forge/audio/song_render.h"
#include "forge/audio/sound_effects.h"

namespace {

// Songs shorter than this repeat too often to bear; longer ones only cost build time and space.
constexpr double kShortestSong = 30.0;
constexpr double kLongestSong = 60.0;

// Writes only when the content differs, so that an unchanged file keeps its time stamp.
bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    if (WriteFileAtomically(path, bytes)) return true;
    std::fprintf(stderr, "forge audio: cannot write %s\n", path.c_str());
    return false;
}

// One file of Sfx/: its name and the function that makes its bytes from nothing but its recipe or
// score, so that it may run on any thread at any time.
struct Render {
    std::string file;
    std::function<std::vector<std::uint8_t>()> make;
};

// Runs the renders on all cores. Each result lands in its own slot, so the files are the same
// whatever order the renders finish in; the first failure in the list's order is rethrown. (Each
// MP3 encoder, as it starts, fills the encoder library's shared tables again with the same numbers;
// the forged files are the same bytes on every run, which bench/forge_steps.sh checks.)
std::vector<std::vector<std::uint8_t>> RenderAll(const std::vector<Render>& renders) {
    std::vector<std::vector<std::uint8_t>> results(renders.size());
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
            renders.push_back({plik, [score = std::move(score)] {
                                   return sfx::EncodeMp3(sfx::RenderSong(score), kSongKbps);
                               }});
        }
        for (int n = 0; n < kLiczbaDzwiekow; ++n)
            renders.push_back({kPlikiDzwiekow[static_cast<std::size_t>(n)],
                               [n] { return sfx::EncodeWav(sfx::MakeEffect(n)); }});
        const std::vector<std::vector<std::uint8_t>> files = RenderAll(renders);
        for (std::size_t i = 0; i < renders.size(); ++i) {
            if (!Store(out + "/" + renders[i].file, files[i])) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
