/*
 * Requests are appended to one event log, while a set of ended songs and the current song's id
 * hold the state that queries answer from.
 */
#include "engine/null/null_audio.h"

std::vector<NullAudioBackend::Event> NullAudioBackend::EventsOf(Kind kind) const {
    std::vector<Event> found;
    for (const Event& e : events) {
        if (e.kind == kind) found.push_back(e);
    }
    return found;
}

// The request is logged even when the load is made to fail.
bool NullAudioBackend::LoadSound(int id, const std::string& file) {
    events.push_back({Kind::LoadSound, id, 0, file});
    return unreadable.count(file) == 0;
}

void NullAudioBackend::PlaySound(int id, int volumeHundredthsDb) {
    events.push_back({Kind::PlaySound, id, volumeHundredthsDb, {}});
}

bool NullAudioBackend::LoadSong(int id, const std::string& file) {
    events.push_back({Kind::LoadSong, id, 0, file});
    return unreadable.count(file) == 0;
}

void NullAudioBackend::PlaySong(int id, int volumeHundredthsDb, bool looping) {
    events.push_back({Kind::PlaySong, id, volumeHundredthsDb, {}});
    lastSongLoops_ = looping;
    // Replaying a song clears its ended mark, otherwise it would seem to run out at once.
    ended_.erase(id);
    current_ = id;
}

void NullAudioBackend::StopSong(int id) {
    events.push_back({Kind::StopSong, id, 0, {}});
    ended_.erase(id);
    // Stopping some other song leaves the current one as it was.
    if (current_ == id) current_ = -1;
}

void NullAudioBackend::SetSongVolume(int id, int volumeHundredthsDb) {
    events.push_back({Kind::SetSongVolume, id, volumeHundredthsDb, {}});
}

// Asking does not clear the mark, so the answer stays true until the song is played or stopped.
bool NullAudioBackend::SongEnded(int id) {
    return ended_.count(id) != 0;
}
