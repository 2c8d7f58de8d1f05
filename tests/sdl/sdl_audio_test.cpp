#include "engine/sdl/sdl_audio.h"
#include "scenariusz/folder_tymczasowy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {
// A short 16-bit stereo tone as a WAV file.
void WriteWav(const std::filesystem::path& path, int milliseconds) {
    const std::uint32_t rate = 44100, frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = frames * 4;
    std::vector<std::uint8_t> b;
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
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
        const auto s = static_cast<std::uint16_t>((i % 100) * 200);
        u16(s);
        u16(s);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class SdlAudioTest : public ::testing::Test {
  protected:
    FolderTymczasowy folder{"sdl-audio"};
    const std::filesystem::path& dir = folder.Sciezka();
    void SetUp() override {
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
    EXPECT_EQ(backend.SoundsPlaying(), 2);
    for (int i = 0; i < 20; ++i)
        sounds[0].Play(); // more than 16: the oldest make room
    EXPECT_EQ(backend.SoundsPlaying(), 16);
}

TEST_F(SdlAudioTest, LoopStartsAnEndedSongAgain) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    TOmegaMusic music(&backend);
    music.Add((dir / "short.wav").string());
    music.Init();
    if (!backend.SongsAvailable()) GTEST_SKIP() << "no MP3 decoder";
    ASSERT_TRUE(music[0].Loaded());
    music[0].Play();
    EXPECT_FALSE(backend.SongEnded(0));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!backend.SongEnded(0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(backend.SongEnded(0));
    music.Loop();
    EXPECT_FALSE(backend.SongEnded(0));
    music[0].Stop();
    EXPECT_FALSE(backend.SongEnded(0));
}
} // namespace
