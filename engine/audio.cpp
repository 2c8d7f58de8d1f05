/*
 * Passes sound and song requests on to the backend, turning percent volumes into attenuations on
 * the way. Init has to run after the lists are filled: it hands each item the backend, its index
 * as id and its loaded flag, without which Play does nothing. For songs, playing_ remembers that
 * playback was requested, and Loop relies on it to restart or retire a song that ran out.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

int VolumePercentToHundredthsDb(int percent) {
    // Linear in decibels: 100 percent gives 0, 50 gives -2500 and 0 gives -5000, which is still
    // above the silence level.
    return 50 * std::clamp(percent, 0, 100) - 5000;
}

int HundredthsDbToMixerVolume(int hundredthsDb) {
    if (hundredthsDb <= kSilenceHundredthsDb) return 0;
    if (hundredthsDb >= kFullVolumeHundredthsDb) return 128;
    const double linear = 128.0 * std::pow(10.0, static_cast<double>(hundredthsDb) / 2000.0);
    // -2000 gives 12.8, rounded to 13; -5000 gives about 0.4, which would round to 0 without the
    // lower bound of 1.
    return std::clamp(static_cast<int>(std::lround(linear)), 1, 128);
}

// --- sound effects ---------------------------------------------------------------------------

void TSoundListItem::SetVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
}

void TSoundListItem::Play() const {
    if (!loaded_ || backend_ == nullptr || !backend_->IsOpen()) return;
    backend_->PlaySound(id_, VolumeHundredthsDb());
}

// The returned reference holds only until the next Add, which may move the items to new storage.
TSoundListItem& TOmegaSound3D::Add(const std::string& fileName) {
    TSoundListItem& item = Items.emplace_back();
    item.FileName = fileName;
    return item;
}

void TOmegaSound3D::Init() {
    const bool open = backend_ != nullptr && backend_->IsOpen();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        TSoundListItem& item = Items[i];
        item.backend_ = backend_;
        item.id_ = static_cast<int>(i);
        item.loaded_ = open && !item.FileName.empty() && backend_->LoadSound(item.id_, item.FileName);
    }
}

// --- songs -----------------------------------------------------------------------------------

void TSongListItem::SetVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    // A song that is not playing takes its volume along at the next Play.
    if (playing_ && backend_ != nullptr && backend_->IsOpen())
        backend_->SetSongVolume(id_, VolumeHundredthsDb());
}

void TSongListItem::Play() {
    if (!loaded_ || backend_ == nullptr || !backend_->IsOpen()) return;
    backend_->PlaySong(id_, VolumeHundredthsDb(), Looping);
    playing_ = true;
}

void TSongListItem::Stop() {
    if (loaded_ && backend_ != nullptr && backend_->IsOpen()) backend_->StopSong(id_);
    // Cleared even when the device is closed, so that Loop does not start the song again later.
    playing_ = false;
}

TSongListItem& TOmegaMusic::Add(const std::string& fileName) {
    TSongListItem& item = Items.emplace_back();
    item.FileName = fileName;
    return item;
}

void TOmegaMusic::Init() {
    const bool open = backend_ != nullptr && backend_->IsOpen();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        TSongListItem& item = Items[i];
        // Stop uses the item's previous backend and id, so it has to come before both are replaced
        // below.
        if (item.playing_) item.Stop();
        item.backend_ = backend_;
        item.id_ = static_cast<int>(i);
        item.loaded_ = open && !item.FileName.empty() && backend_->LoadSong(item.id_, item.FileName);
    }
}

void TOmegaMusic::Loop() {
    if (backend_ == nullptr || !backend_->IsOpen()) return;
    for (TSongListItem& item : Items) {
        if (!item.playing_ || !item.loaded_ || !backend_->SongEnded(item.id_)) continue;
        if (item.Looping) {
            // playing_ stays true, so the next run-out is caught as well.
            backend_->PlaySong(item.id_, item.VolumeHundredthsDb(), true);
        } else {
            item.playing_ = false;
        }
    }
}
