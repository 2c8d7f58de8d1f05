#pragma once
// Sound effects and looping songs. The components below hold the file names and volumes the game
// sets; an AudioBackend (engine/sdl for the sound card, engine/null for tests) makes the noise.
// Without a working backend, or with a file that cannot be read, every call quietly does nothing:
// a silent game still runs.
#include <cstddef>
#include <string>
#include <vector>

// Volumes travel in hundredths of a decibel below full loudness: 0 is full, −5000 is −50 dB.
constexpr int kFullVolumeHundredthsDb = 0;
constexpr int kQuietestVolumeHundredthsDb = -5000;
// At or below this nothing is heard at all.
constexpr int kSilenceHundredthsDb = -10000;

// A volume of v percent (limited to 0..100) is 50·v − 5000 hundredths of a decibel.
int VolumePercentToHundredthsDb(int percent);

// The linear mixer volume 0..128 for an attenuation in hundredths of a decibel: 0 → 128, every
// −20 dB divides the loudness by ten; anything above the silence level stays audible (at least 1).
int HundredthsDbToMixerVolume(int hundredthsDb);

// The sound device. Ids are chosen by the components (their item index); loading an id again
// replaces what it held.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // False when the device could not be opened: nothing will ever be heard.
    virtual bool IsOpen() const = 0;

    virtual bool LoadSound(int id, const std::string& file) = 0;
    // Starts the sound on a free channel; sounds already playing go on (they overlap).
    virtual void PlaySound(int id, int volumeHundredthsDb) = 0;

    virtual bool LoadSong(int id, const std::string& file) = 0;
    // Plays the song from its start; a looping song starts again from its top by itself, without a
    // gap, if the device can (otherwise TOmegaMusic::Loop rewinds it when it has run out).
    virtual void PlaySong(int id, int volumeHundredthsDb, bool looping) = 0;
    virtual void StopSong(int id) = 0;
    // Changes the volume at once, also of a song that is playing now.
    virtual void SetSongVolume(int id, int volumeHundredthsDb) = 0;
    // True when the song was started and has since run out by itself (not when another song
    // took the device over or when it was stopped).
    virtual bool SongEnded(int id) = 0;
};

class TSoundListItem {
  public:
    std::string FileName;

    // Percent 0..100, limited; takes effect at the next Play.
    int Volume() const { return volume_; }
    void SetVolume(int percent);
    int VolumeHundredthsDb() const { return VolumePercentToHundredthsDb(volume_); }

    // Plays the sound once; a copy already playing is not cut off.
    void Play() const;
    // The file was read by Init.
    bool Loaded() const { return loaded_; }

  private:
    friend class TOmegaSound3D;
    AudioBackend* backend_ = nullptr;
    int id_ = 0;
    bool loaded_ = false;
    int volume_ = 100;
};

// The pool of sound effects. The backend mixes up to 16 of them at once.
class TOmegaSound3D {
  public:
    static constexpr int kChannels = 16;

    explicit TOmegaSound3D(AudioBackend* backend = nullptr) : backend_(backend) {}
    void SetBackend(AudioBackend* backend) { backend_ = backend; }

    std::vector<TSoundListItem> Items;

    TSoundListItem& Add(const std::string& fileName = {});
    std::size_t Count() const { return Items.size(); }
    TSoundListItem& operator[](std::size_t i) { return Items.at(i); }
    const TSoundListItem& operator[](std::size_t i) const { return Items.at(i); }

    // Reads every item with a file name; items whose file cannot be read stay silent.
    void Init();

  private:
    AudioBackend* backend_ = nullptr;
};

class TSongListItem {
  public:
    std::string FileName;
    // A looping song starts again from the top whenever it runs out (see TOmegaMusic::Loop).
    bool Looping = true;

    // Percent 0..100, limited; takes effect at once, also while the song plays.
    int Volume() const { return volume_; }
    void SetVolume(int percent);
    int VolumeHundredthsDb() const { return VolumePercentToHundredthsDb(volume_); }

    // Always from the start.
    void Play();
    // Stops the song; the next Play starts it from the top again.
    void Stop();
    bool Playing() const { return playing_; }
    bool Loaded() const { return loaded_; }

  private:
    friend class TOmegaMusic;
    AudioBackend* backend_ = nullptr;
    int id_ = 0;
    bool loaded_ = false;
    bool playing_ = false;
    int volume_ = 100;
};

class TOmegaMusic {
  public:
    explicit TOmegaMusic(AudioBackend* backend = nullptr) : backend_(backend) {}
    void SetBackend(AudioBackend* backend) { backend_ = backend; }

    std::vector<TSongListItem> Items;

    TSongListItem& Add(const std::string& fileName = {});
    std::size_t Count() const { return Items.size(); }
    TSongListItem& operator[](std::size_t i) { return Items.at(i); }
    const TSongListItem& operator[](std::size_t i) const { return Items.at(i); }

    // Reads every item with a file name; items whose file cannot be read stay silent.
    void Init();
    // Called once a frame: a looping song that ran out starts again from its top.
    void Loop();

  private:
    AudioBackend* backend_ = nullptr;
};
