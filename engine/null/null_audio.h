#pragma once
// An audio device that only writes down what it is asked to do, for tests: loads, plays, stops
// and volumes, in order. Tests decide which files cannot be read and when a song has run out.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

class NullAudioBackend : public AudioBackend {
  public:
    enum class Kind { LoadSound, PlaySound, LoadSong, PlaySong, StopSong, SetSongVolume };
    struct Event {
        Kind kind;
        int id = 0;
        int volumeHundredthsDb = 0; // plays and volume changes
        std::string file;           // loads

        bool operator==(const Event&) const = default;
    };
    // Readable test failures.
    friend std::ostream& operator<<(std::ostream& out, const Event& e) {
        static constexpr const char* kNames[] = {"LoadSound", "PlaySound", "LoadSong",
                                                 "PlaySong",  "StopSong",  "SetSongVolume"};
        return out << kNames[static_cast<int>(e.kind)] << "(" << e.id << ", " << e.volumeHundredthsDb
                   << ", \"" << e.file << "\")";
    }

    // False imitates a machine without a sound device.
    bool open = true;
    // Files whose loading fails.
    std::set<std::string> unreadable;
    // Everything asked, oldest first.
    std::vector<Event> events;

    // From now until the song is played or stopped again, SongEnded(id) reports that it ran out.
    void FinishSong(int id) { ended_.insert(id); }
    // The song started last and not stopped since, or −1.
    int CurrentSong() const { return current_; }
    std::vector<Event> EventsOf(Kind kind) const;
    // Whether the song played last was asked to repeat by itself.
    bool LastSongLoops() const { return lastSongLoops_; }
    void Clear() { events.clear(); }

    bool IsOpen() const override { return open; }
    bool LoadSound(int id, const std::string& file) override;
    void PlaySound(int id, int volumeHundredthsDb) override;
    bool LoadSong(int id, const std::string& file) override;
    void PlaySong(int id, int volumeHundredthsDb, bool looping) override;
    void StopSong(int id) override;
    void SetSongVolume(int id, int volumeHundredthsDb) override;
    bool SongEnded(int id) override;

  private:
    std::set<int> ended_;
    bool lastSongLoops_ = false;
    int current_ = -1;
};
