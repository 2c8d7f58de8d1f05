#pragma once
// Playing a score into samples, and the drum kit the scores strike.
#include <cstddef>
#include <cstdint>

#include "forge/audio/audio_synth.h"
#include "forge/audio/music_score.h"

namespace sfx {

// Adds one drum (a letter of the kit: k s c h o x r t m b g z w p) into out from frame `at`.
// `tune` raises the pitched drums by semitones.
void AddDrum(char letter, double velocity, double tune, std::uint32_t seed, Stereo& out, std::size_t at);

// The whole song, exactly one loop long: what sounds past the end (releases, echoes, the hall)
// is laid over the start, so that the song joins itself without a seam when it starts again.
// With setLevels the levels are set (peak and loudness) and no DC remains; without, the mix is
// left as the score makes it (for judging the balance of the tracks).
Stereo RenderSong(const Score& score, bool setLevels = true);

} // namespace sfx
