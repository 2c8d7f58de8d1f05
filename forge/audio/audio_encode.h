#pragma once
// The two file kinds the game plays: 16-bit PCM WAV for the effects and constant-rate MP3 for the
// songs, both 44.1 kHz stereo. Neither carries a date, a tag or anything else that changes from
// one run to the next.
#include <cstdint>
#include <vector>

#include "forge/audio/audio_synth.h"

namespace sfx {

// A RIFF/WAVE file: 44-byte header and the interleaved samples.
std::vector<std::uint8_t> EncodeWav(const Stereo& sound);

// An MP3 stream at a constant bitrate (kbit/s), with the encoder's information frame in front so
// that a decoder knows the exact length and the song loops without a gap. Throws
// std::runtime_error when the encoder fails.
std::vector<std::uint8_t> EncodeMp3(const Stereo& song, int kbps);

// The samples back from a file written above, to measure what a player will hear (an MP3 keeps
// the decoder's delay at the start). Throws std::runtime_error for a file that is neither.
Stereo DecodeWav(const std::vector<std::uint8_t>& wav);
Stereo DecodeMp3(const std::vector<std::uint8_t>& mp3);

} // namespace sfx
