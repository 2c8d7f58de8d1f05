#pragma once
// Measuring what the forge makes: loudness as a listener hears it, the highest peak between the
// samples, and the look-ahead limiter that sets a song's level without clipping.
#include <cstddef>

#include "forge/audio/audio_synth.h"

namespace sfx {

// Integrated loudness in LUFS: K-weighted (a high shelf for the head and a high-pass below the bass),
// 400 ms blocks overlapping by three quarters, blocks under -70 LUFS and blocks 10 LU under the
// mean of the rest left out. A sound shorter than a block is one block of its own length.
// Silence gives -120.
double IntegratedLoudness(const Stereo& s);

// The highest peak of the waveform a converter rebuilds from the samples, in dBFS: the samples
// oversampled four times. Silence gives -120.
double TruePeakDb(const Stereo& s);

// Reverb decay: seconds the impulse response of the hall with these settings takes to fall by
// 60 dB, from the slope of its energy between -5 and -25 dB.
double ReverbDecaySeconds(const ReverbParams& p);

// Turns the sound down where it would pass `ceilingDb` (sample peak), one gain for both channels.
// The gain starts falling `lookAheadSeconds` before a peak and rises back over `releaseSeconds`,
// so no peak is clipped and nothing jumps. With `loop` the sound is taken as one turn of a loop:
// a peak near the start is seen from the end.
void LookAheadLimit(Stereo& s, double ceilingDb, double lookAheadSeconds, double releaseSeconds, bool loop);

// Sets the loudness to `lufs` and keeps true peaks at or under `truePeakDb` with the look-ahead
// limiter, correcting the level again where the limiting took loudness away.
void SetLoudness(Stereo& s, double lufs, double truePeakDb, bool loop);

} // namespace sfx
