/*
 * Writes queued files on a single thread, which the first Write starts. Callers and the thread
 * share the queue and the flags under mutex_, while changed_ announces both new work and finished
 * jobs. The mutex is released during the file writing itself, so callers can go on queueing
 * meanwhile.
 */
#include "engine/background_writer.h"

#include <system_error>

#include "engine/file_io.h"

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so that run cannot miss the change between testing its condition
        // and going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join(); // the thread empties the queue before it ends
}

void BackgroundWriter::Write(std::string path, std::vector<std::uint8_t> bytes) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // No thread: write here, after what is queued (nothing, as no thread ever ran).
            lock.unlock();
            const bool ok = WriteFileAtomically(path, bytes);
            lock.lock();
            allWritten_ = allWritten_ && ok;
            return;
        }
    }
    queue_.push_back(Job{std::move(path), std::move(bytes)});
    lock.unlock();
    changed_.notify_all();
}

bool BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough: run removes a job before writing it, and busy_ covers
    // that time.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
    const bool all = allWritten_;
    allWritten_ = true;
    return all;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing left
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const bool ok = WriteFileAtomically(job.path, job.bytes);
        lock.lock();
        busy_ = false;
        allWritten_ = allWritten_ && ok;
        changed_.notify_all();
    }
}
