#pragma once
// Image lists read and decoded ahead of need on a thread of its own, so that the frame that needs
// one only takes it over. What a taken list holds never depends on when its job ran: Take waits
// for a job that is under way and does a job not yet started itself. A list that cannot be read
// whole is not kept: Take then says no, and the caller reads the file itself, with the messages
// that go with a failure.
//
// At most `keep` lists are held or on the way; asking for one more lets go of the one asked for
// longest ago (one being read just then is dropped when its read ends). Which lists are held
// depends only on the order of the requests. Request and Take are called from one thread.
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "engine/image_list.h"

class ListPreloader {
  public:
    // The lists are made ready (Init) for `screen`, with pictures stored as files found in
    // `gameFolder`.
    ListPreloader(std::size_t keep, TOmegaScreen* screen, std::string gameFolder);
    ~ListPreloader();
    ListPreloader(const ListPreloader&) = delete;
    ListPreloader& operator=(const ListPreloader&) = delete;

    // Starts reading the list in `path`, unless it is held or on the way already; either way it
    // becomes the one asked for last.
    void Request(const std::string& path);
    // Hands the list of `path` over (waiting for it if it is being read); false when it was not
    // asked for, was let go of, or could not be read whole.
    bool Take(const std::string& path, TOmegaImageList& into);
    // The lists held or on the way, for tests.
    std::size_t Held();

  private:
    enum class State { Waiting, Reading, Ready, Failed };
    struct Entry {
        std::string path;
        State state = State::Waiting;
        TOmegaImageList list;
    };
    void run();
    bool read(const std::string& path, TOmegaImageList& list) const;

    const std::size_t keep_;
    TOmegaScreen* const screen_;
    const std::string folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Entry> entries_; // the one asked for last at the back
    std::list<Entry> dropped_; // let go of while being read: gone when the read ends
    bool stopping_ = false;
    std::thread thread_;
};
