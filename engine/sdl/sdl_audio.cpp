#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

#include "engine/audio.h"
#include "engine/limiter.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkSize = 2048;
} // namespace

struct SdlAudioBackend::Impl {
    bool sdlStarted = false;
    bool mixerStarted = false;
    bool open = false;
    bool mp3 = false;
    std::map<int, Mix_Chunk*> sounds;
    std::map<int, Mix_Music*> songs;
    int currentSong = -1; // the song last started and not stopped since; SDL_mixer plays one at a time
    bool currentLoops = false;
    // The mix is made in floats, which do not clip when effects and a song add up; the limiter
    // brings it under full scale before the device turns it into 16-bit samples.
    PeakLimiter limiter;

    static void LimitMix(void* self, Uint8* stream, int bytes) {
        const std::size_t frames = static_cast<std::size_t>(bytes) / (kStereo * sizeof(float));
        static_cast<Impl*>(self)->limiter.ProcessStereo(reinterpret_cast<float*>(stream), frames);
    }

    Mix_Chunk* sound(int id) const {
        const auto it = sounds.find(id);
        return it == sounds.end() ? nullptr : it->second;
    }
    Mix_Music* song(int id) const {
        const auto it = songs.find(id);
        return it == songs.end() ? nullptr : it->second;
    }

    // A free channel, or else the one that has played longest (it is cut off for the new sound).
    int freeChannel() const {
        for (int ch = 0; ch < TOmegaSound3D::kChannels; ++ch) {
            if (Mix_Playing(ch) == 0) return ch;
        }
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) Mix_HaltChannel(oldest);
        return oldest;
    }
};

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Brak dźwięku: %s\n", SDL_GetError());
        return;
    }
    impl_->sdlStarted = true;
    impl_->mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    impl_->mixerStarted = true;
    if (!impl_->mp3) std::fprintf(stderr, "Brak muzyki (MP3): %s\n", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_F32SYS, kStereo, kChunkSize) != 0) {
        std::fprintf(stderr, "Brak dźwięku: %s\n", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(TOmegaSound3D::kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS && channels == kStereo) {
        impl_->limiter = PeakLimiter(PeakLimiter().Ceiling(), frequency);
        Mix_SetPostMix(&Impl::LimitMix, impl_.get());
    }
    impl_->open = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (impl_->open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (auto& [id, chunk] : impl_->sounds)
        Mix_FreeChunk(chunk);
    for (auto& [id, music] : impl_->songs)
        Mix_FreeMusic(music);
    if (impl_->open) Mix_CloseAudio();
    if (impl_->mixerStarted) Mix_Quit();
    if (impl_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::IsOpen() const {
    return impl_->open;
}

bool SdlAudioBackend::SongsAvailable() const {
    return impl_->open && impl_->mp3;
}

int SdlAudioBackend::SoundsPlaying() const {
    return impl_->open ? Mix_Playing(-1) : 0;
}

bool SdlAudioBackend::LoadSound(int id, const std::string& file) {
    if (!impl_->open) return false;
    if (Mix_Chunk* old = impl_->sound(id)) {
        Mix_FreeChunk(old); // also halts the channels that play it
        impl_->sounds.erase(id);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) return false;
    impl_->sounds[id] = chunk;
    return true;
}

void SdlAudioBackend::PlaySound(int id, int volumeHundredthsDb) {
    Mix_Chunk* chunk = impl_->open ? impl_->sound(id) : nullptr;
    if (chunk == nullptr) return;
    const int ch = impl_->freeChannel();
    if (ch < 0) return;
    // The volume belongs to the channel, so copies already sounding keep theirs.
    Mix_Volume(ch, HundredthsDbToMixerVolume(volumeHundredthsDb));
    Mix_PlayChannel(ch, chunk, 0);
}

bool SdlAudioBackend::LoadSong(int id, const std::string& file) {
    if (!impl_->open) return false;
    if (Mix_Music* old = impl_->song(id)) {
        if (impl_->currentSong == id) {
            Mix_HaltMusic();
            impl_->currentSong = -1;
        }
        Mix_FreeMusic(old);
        impl_->songs.erase(id);
    }
    if (!impl_->mp3) return false;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) return false;
    impl_->songs[id] = music;
    return true;
}

void SdlAudioBackend::PlaySong(int id, int volumeHundredthsDb, bool looping) {
    Mix_Music* music = impl_->open ? impl_->song(id) : nullptr;
    if (music == nullptr) return;
    Mix_VolumeMusic(HundredthsDbToMixerVolume(volumeHundredthsDb));
    // A looping song is rewound by the mixer itself, inside the same buffer: no gap at the seam.
    if (Mix_PlayMusic(music, looping ? -1 : 0) == 0) {
        impl_->currentSong = id;
    } else {
        impl_->currentSong = -1;
    }
}

void SdlAudioBackend::StopSong(int id) {
    if (!impl_->open || impl_->currentSong != id) return;
    Mix_HaltMusic();
    impl_->currentSong = -1;
}

void SdlAudioBackend::SetSongVolume(int id, int volumeHundredthsDb) {
    if (impl_->open && impl_->currentSong == id)
        Mix_VolumeMusic(HundredthsDbToMixerVolume(volumeHundredthsDb));
}

bool SdlAudioBackend::SongEnded(int id) {
    return impl_->open && impl_->currentSong == id && Mix_PlayingMusic() == 0;
}
