#pragma once
// The sound card through SDL2_mixer: 44.1 kHz stereo, 16 mixing channels for the effects (WAV),
// one song at a time (MP3), mixed in floats and brought under full scale by a peak limiter; a
// looping song is repeated by the mixer without a gap. Without a device every call does nothing; without an
// MP3 decoder the songs are silent and the effects still play.
#include <memory>
#include <string>

#include "engine/audio.h"

class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the device; check IsOpen. SDL itself may or may not have been started before.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const override;
    // False when the MP3 decoder could not be started: every song then stays silent.
    bool SongsAvailable() const;
    // How many effect channels are sounding now (for tests and diagnostics).
    int SoundsPlaying() const;

    bool LoadSound(int id, const std::string& file) override;
    void PlaySound(int id, int volumeHundredthsDb) override;
    bool LoadSong(int id, const std::string& file) override;
    void PlaySong(int id, int volumeHundredthsDb, bool looping) override;
    void StopSong(int id) override;
    void SetSongVolume(int id, int volumeHundredthsDb) override;
    bool SongEnded(int id) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
