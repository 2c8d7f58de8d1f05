#pragma once
// Files written off the frame thread: each is handed over whole and written by one thread of
// its own with WriteFileAtomically (so a crash still leaves the old or the new content), in the
// order handed over. Readers of those files call Wait first; the destructor waits too, so that
// nothing handed over is lost when the program ends normally.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BackgroundWriter {
  public:
    BackgroundWriter() = default;
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues the file. If no thread can be started, it is written at once.
    void Write(std::string path, std::vector<std::uint8_t> bytes);
    // Returns when every file handed over so far is written (or has failed); true when all of
    // them were written since the last call.
    bool Wait();

  private:
    struct Job {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool busy_ = false; // a job is being written
    bool stopping_ = false;
    bool allWritten_ = true;
    std::thread thread_;
};
