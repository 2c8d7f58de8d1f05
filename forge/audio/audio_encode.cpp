/*
 * Turns stereo sound into the bytes of WAV and MP3 files and reads such bytes back into
 * floating-point samples. Both encoders start from the same interleaved 16-bit samples; WAV is
 * then laid out by hand at fixed offsets, while MP3 goes through LAME in chunks. The decoders
 * return left and right as separate channels scaled by 1/32767, so a written file can be measured
 * like any other sound. The two MP3 functions share one lock and hold it from start to end; the
 * WAV functions share no state.
 */
#include "forge/audio/audio_encode.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sfx {

namespace {

// Little-endian fields written in place (the header has a fixed layout).
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    // Low byte first: 0x1234 is stored as 0x34, 0x12. The vector must already reach past `at + 1`,
    // since nothing here grows it.
    out[at] = static_cast<std::uint8_t>(v & 0xFFu);
    out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFFu);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFFu);
    Put16(out, at + 2, v >> 16);
}

// Reads exactly four characters, which is why "fmt " is passed with its trailing space.
void PutTag(std::vector<std::uint8_t>& out, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(tag[i]);
}

std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would be shifted into the sign bit.
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

// The MP3 library keeps tables of its own that every encoder and decoder fills as it starts, while
// others may be reading them: one coding at a time, or the songs forged on several threads come
// out different from run to run.
std::mutex& Mp3Library() {
    static std::mutex library;
    return library;
}

// These deleters free the library's state on every way out, including the throws in the middle of
// a coding.
struct HipCloser {
    void operator()(hip_global_flags* hip) const { hip_decode_exit(hip); }
};

struct LameCloser {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

} // namespace

std::vector<std::uint8_t> EncodeWav(const Stereo& sound) {
    const std::vector<std::int16_t> pcm = ToPcm16(sound);
    constexpr std::uint32_t kChannels = 2;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlock = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
    PutTag(out, 0, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 1000 data
    // bytes give 1036.
    Put32(out, 4, 36 + dataBytes);
    PutTag(out, 8, "WAVE");
    PutTag(out, 12, "fmt ");
    Put32(out, 16, 16); // size of the format chunk
    Put16(out, 20, 1);  // PCM
    Put16(out, 22, kChannels);
    Put32(out, 24, static_cast<std::uint32_t>(kRate));
    Put32(out, 28, static_cast<std::uint32_t>(kRate) * kBlock); // bytes a second
    Put16(out, 32, kBlock);
    Put16(out, 34, kBits);
    PutTag(out, 36, "data");
    Put32(out, 40, dataBytes);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        Put16(out, 44 + 2 * i, static_cast<std::uint16_t>(pcm[i]));
    return out;
}

std::vector<std::uint8_t> EncodeMp3(const Stereo& song, int kbps) {
    // Declared before the encoder handle and so destroyed after it: lame_close still runs under
    // the lock. The mutex is not recursive, so neither MP3 function may call the other.
    const std::lock_guard<std::mutex> one(Mp3Library());
    std::unique_ptr<lame_global_flags, LameCloser> gf(lame_init());
    if (!gf) throw std::runtime_error("the MP3 encoder cannot start");
    lame_set_in_samplerate(gf.get(), kRate);
    lame_set_out_samplerate(gf.get(), kRate);
    lame_set_num_channels(gf.get(), 2);
    lame_set_mode(gf.get(), JOINT_STEREO);
    lame_set_VBR(gf.get(), vbr_off);
    lame_set_brate(gf.get(), kbps);
    lame_set_quality(gf.get(), 7); // fast; the synthesised songs need no finer search
    // With no automatic ID3 tag in front, the stream begins with the room kept for the information
    // frame, where the final copy puts it.
    lame_set_write_id3tag_automatic(gf.get(), 0);
    lame_set_bWriteVbrTag(gf.get(), 1); // the information frame: exact length, gapless loop
    // Fixes the settings made above, so it has to follow them and come before the first samples.
    if (lame_init_params(gf.get()) < 0) throw std::runtime_error("the MP3 encoder rejects its settings");

    const std::vector<std::int16_t> pcm = ToPcm16(song);
    const std::size_t frames = song.Frames();
    std::vector<std::uint8_t> out;
    constexpr std::size_t kChunk = 8192;
    // LAME's worst case for one call, 1.25 bytes a sample plus 7200: 10240 + 7200 = 17440 bytes.
    // The flush reuses the same buffer.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t n = std::min(kChunk, frames - at);
        // The encoder takes a non-const pointer but only reads the samples.
        auto* samples = const_cast<short*>(pcm.data() + 2 * at);
        // `n` counts samples per channel, not shorts, hence the `2 * at` above. A result of 0 is
        // normal: the encoder holds samples back until it has a full frame.
        const int written = lame_encode_buffer_interleaved(gf.get(), samples, static_cast<int>(n),
                                                           buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) throw std::runtime_error("the MP3 encoder failed (" + std::to_string(written) + ")");
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(gf.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0)
        throw std::runtime_error("the MP3 encoder failed at the end (" + std::to_string(flushed) + ")");
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The information frame is written last but belongs in the place the encoder kept free for it.
    std::vector<unsigned char> tag(2880);
    // Asked only after the flush, when the totals are final. If the buffer is too small, LAME
    // returns the size it needs, which the check below catches.
    const std::size_t tagSize = lame_get_lametag_frame(gf.get(), tag.data(), tag.size());
    if (tagSize > tag.size() || tagSize > out.size())
        throw std::runtime_error("the MP3 information frame does not fit");
    std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

Stereo DecodeWav(const std::vector<std::uint8_t>& wav) {
    auto tagAt = [&](std::size_t at, std::string_view tag) {
        return wav.size() >= at + 4 &&
               std::string_view(reinterpret_cast<const char*>(wav.data() + at), 4) == tag;
    };
    // Each Get32 compares two neighbouring 16-bit fields at once: PCM (1) with 2 channels, then 4
    // bytes a frame with 16 bits a sample. The tag test at 36 comes first, so those bytes exist.
    if (!tagAt(0, "RIFF") || !tagAt(8, "WAVE") || !tagAt(12, "fmt ") || !tagAt(36, "data") ||
        Get32(wav, 20) != (1u | 2u << 16) || Get32(wav, 32) != (4u | 16u << 16)) {
        throw std::runtime_error("not a 16-bit stereo PCM WAV file as the forge writes them");
    }
    const std::size_t frames = std::min<std::size_t>(Get32(wav, 40), wav.size() - 44) / 4;
    Stereo s(frames);
    auto sample = [&](std::size_t at) {
        // The cast to 16 bits restores the sign: bytes FF FF join to 65535 and become -1.
        return static_cast<float>(static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8)) / 32767.0f;
    };
    for (std::size_t i = 0; i < frames; ++i) {
        s.left[i] = sample(44 + 4 * i);
        s.right[i] = sample(46 + 4 * i);
    }
    return s;
}

Stereo DecodeMp3(const std::vector<std::uint8_t>& mp3) {
    const std::lock_guard<std::mutex> one(Mp3Library());
    std::unique_ptr<hip_global_flags, HipCloser> hip(hip_decode_init());
    if (!hip) throw std::runtime_error("the MP3 decoder cannot start");
    Stereo s;
    constexpr std::size_t kChunk = 4096;
    // Room for 64 frames of 1152 samples per channel. At 128 kbit/s a frame takes about 418 bytes,
    // so a 4096-byte chunk completes around ten.
    std::vector<short> left(1152 * 64);
    std::vector<short> right(1152 * 64);
    // `n` is samples per channel; 0 means the decoder needs more bytes first, and nothing is
    // added.
    auto take = [&](int n) {
        if (n < 0) throw std::runtime_error("the MP3 decoder failed (" + std::to_string(n) + ")");
        for (int i = 0; i < n; ++i) {
            s.left.push_back(static_cast<float>(left[static_cast<std::size_t>(i)]) / 32767.0f);
            s.right.push_back(static_cast<float>(right[static_cast<std::size_t>(i)]) / 32767.0f);
        }
    };
    for (std::size_t at = 0; at < mp3.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, mp3.size() - at);
        auto* bytes = const_cast<unsigned char*>(mp3.data() + at);
        take(hip_decode(hip.get(), bytes, n, left.data(), right.data()));
    }
    return s;
}

} // namespace sfx
