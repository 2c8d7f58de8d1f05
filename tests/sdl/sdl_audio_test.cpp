/*
 * Exercises the SDL audio backend with generated WAV files, then the peak limiter on its own. The
 * fixture writes a two-second and a 100 ms tone into a scratch folder. The sound and music tests
 * build a backend first and hand its address to a TOmegaSound3D or TOmegaMusic, whose entries are
 * added, initialised and only then played. One test swaps the dummy driver for SDL's disk driver,
 * so that the samples sent to the device can be read back from a file.
 */
#include "engine/limiter.h"
#include "engine/sdl/sdl_audio.h"
#include "scenariusz/folder_tymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {
// A short 16-bit stereo tone as a WAV file.
void WriteWav(const std::filesystem::path& path, int milliseconds) {
    // 2000 ms gives 88,200 frames and 352,800 data bytes. The multiplication comes before the
    // division and is 32-bit, so it wraps for lengths above 97,391 ms.
    const std::uint32_t rate = 44100, frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = frames * 4;
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian: the lowest byte goes first on any host, so 16 becomes 10 00
    // 00 00.
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own eight leading bytes: a 44-byte header less 8 is 36, plus
    // the samples.
    u32(36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A ramp from 0 to 19,800 that restarts every 100 frames. It stays below 32,767, so the
        // unsigned value reads back as the same positive sample.
        const auto s = static_cast<std::uint16_t>((i % 100) * 200);
        u16(s);
        u16(s);
    }
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // when the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class SdlAudioTest : public ::testing::Test {
  protected:
    FolderTymczasowy folder{"sdl-audio"};
    // Must stay below `folder`: members are initialised in the order they are declared.
    const std::filesystem::path& dir = folder.Sciezka();
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WriteWav(dir / "long.wav", 2000);
        WriteWav(dir / "short.wav", 100);
    }
};

TEST_F(SdlAudioTest, SoundsOverlapOnSeparateChannels) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    TOmegaSound3D sounds(&backend);
    sounds.Add((dir / "long.wav").string());
    sounds.Add((dir / "missing.wav").string());
    sounds.Init();
    EXPECT_TRUE(sounds[0].Loaded());
    EXPECT_FALSE(sounds[1].Loaded());
    sounds[0].Play();
    sounds[0].Play();
    sounds[1].Play();
    // Two plays of one sound take two channels; the play of the missing file takes none.
    EXPECT_EQ(backend.SoundsPlaying(), 2);
    for (int i = 0; i < 20; ++i)
        sounds[0].Play(); // more than 16: the oldest make room
    EXPECT_EQ(backend.SoundsPlaying(), 16);
}

TEST_F(SdlAudioTest, ASongPlayedOnceEndsAndALoopingSongGoesOn) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    TOmegaMusic music(&backend);
    music.Add((dir / "short.wav").string());
    // The same file again, as a second entry with its own Looping flag, which this test leaves as
    // it was.
    music.Add((dir / "short.wav").string());
    music.Init();
    if (!backend.SongsAvailable()) GTEST_SKIP() << "no MP3 decoder";
    ASSERT_TRUE(music[0].Loaded());
    music[0].Looping = false;
    music[0].Play();
    EXPECT_FALSE(backend.SongEnded(0));
    // A 100 ms song should end long before this; the limit only keeps a song that never ends from
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!backend.SongEnded(0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(backend.SongEnded(0));
    music.Loop();
    EXPECT_FALSE(music[0].Playing());

    // The looping song is three times as long ago as it lasts and still has not ended.
    music[1].Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(backend.SongEnded(1));
    music.Loop();
    EXPECT_TRUE(music[1].Playing());
    // A song that was stopped must not be reported as one that ended by itself.
    music[1].Stop();
    EXPECT_FALSE(backend.SongEnded(1));
}

// What the device is given, captured through SDL's disk driver: a looping song runs on across its
// seam without a stretch of silence.
TEST_F(SdlAudioTest, ALoopingSongHasNoSilenceAtItsSeam) {
    const std::filesystem::path capture = dir / "out.raw";
    // Overwrites the driver set in SetUp, and has to come before the backend is built.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    std::vector<float> samples;
    {
        SdlAudioBackend backend;
        if (!backend.IsOpen() || !backend.SongsAvailable()) GTEST_SKIP() << "no disk audio driver";
        TOmegaMusic music(&backend);
        music.Add((dir / "short.wav").string());
        music.Init();
        ASSERT_TRUE(music[0].Loaded());
        music[0].Play();
        // 44,100 frames × 2 channels × 4 bytes, halved, is 176,400 bytes.
        const std::uintmax_t wanted = 44100 * 2 * sizeof(float) / 2; // half a second: five seams
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline &&
               (!std::filesystem::exists(capture) || std::filesystem::file_size(capture) < wanted))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        music[0].Stop();
    }
    std::ifstream in(capture, std::ios::binary);
    // The same 176,400 bytes as 44,100 floats, left and right in turn.
    samples.resize(44100 / 2 * 2);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0f)
        ++first;
    ASSERT_LT(first, samples.size() / 4) << "the song never started";
    // The tone touches zero for one sample in every hundred; a gap would be many in a row.
    std::size_t run = 0, longest = 0;
    // Steps over one channel only, since the tone is the same in both.
    for (std::size_t i = first; i < samples.size(); i += 2) {
        run = samples[i] == 0.0f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // The file's last sample is 1,800 and its first is 0, so a clean seam adds no second zero; one
    // more is allowed.
    EXPECT_LE(longest, 2u);
}

// Effects and a song that add up past full scale are turned down, never clipped.
TEST(PeakLimiterTest, NothingPassesTheCeilingAndQuietPassagesAreLeftAlone) {
    PeakLimiter limiter(0.5f, 1000, 0.1f);
    std::vector<float> quiet(200, 0.25f);
    limiter.ProcessStereo(quiet.data(), quiet.size() / 2);
    EXPECT_EQ(quiet, std::vector<float>(200, 0.25f));

    std::vector<float> loud;
    for (int i = 0; i < 400; ++i)
        loud.push_back(i % 2 == 0 ? 1.8f : -0.9f);
    // The 1.8 peak needs a gain of about 0.28, which takes the right channel to -0.25. Separate
    // gains would bring both channels to 0.5 and lose the ratio checked below.
    limiter.ProcessStereo(loud.data(), loud.size() / 2);
    for (float s : loud)
        EXPECT_LE(std::fabs(s), 0.5f);
    // Both channels get one gain: the right stays half the left.
    EXPECT_FLOAT_EQ(loud[398], -2.0f * loud[399]);

    // After the peak the gain comes back towards 1.
    std::vector<float> after(2000, 0.1f);
    limiter.ProcessStereo(after.data(), after.size() / 2);
    EXPECT_GT(limiter.Gain(), 0.99f);
}
} // namespace
