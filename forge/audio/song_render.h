#pragma once
// Playing a score into samples, and the drum kit the scores strike.
#include <cstddef>
#include <cstdint>

#include "forge/audio/audio_synth.h"
#include "forge/audio/music_score.h"

namespace sfx {

// Adds one drum (a letter of the kit: k s c h o x r t m b g z w p) into out from frame `at`.
void AddDrum(char letter, double velocity, const KitSound& kit, std::uint32_t seed, Stereo& out,
             std::size_t at);

// Every song is set to the same loudness, with its true peaks under a ceiling that leaves room for
// an effect on top and for the MP3 coding's overshoot.
inline constexpr double kSongLoudness = -18.0;  // LUFS
inline constexpr double kSongTruePeak = -3.0;   // dBFS, what the file may reach
inline constexpr double kSongRenderPeak = -4.0; // dBFS, what the render aims at, before the coding

// What the renderer knows of a song's mix.
struct SongFigures {
    double seconds = 0.0;    // one turn of the loop
    int sections = 0;        // different sections in its form
    double reverbDb = 0.0;   // the hall's return against the dry mix, LU (negative: under it)
    double decay = 0.0;      // seconds the hall takes to fall by 60 dB
    double seamStep = 0.0;   // the step from the last sample to the first, when the loop starts again ...
    double medianStep = 0.0; // ... and the song's median step from one sample to the next
};

// The whole song, exactly one loop long: what sounds past the end (releases, echoes, the hall)
// is laid over the start, so that the song joins itself without a seam when it starts again.
// With setLevels the loudness and the peaks are set and no DC remains; without, the mix is left
// as the score makes it (for judging the balance of the tracks). `figures`, when given, receives
// what the renderer measured.
Stereo RenderSong(const Score& score, bool setLevels = true, SongFigures* figures = nullptr);

} // namespace sfx
