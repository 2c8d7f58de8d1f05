/*
 * Keeps a queue of list reads shared by the calling thread and one worker, with the mutex guarding
 * the queue and each entry's state. An entry goes from Waiting through Reading to Ready or Failed.
 * Whoever sets Reading does the slow work with the mutex released, then locks it again to record
 * or discard the result.
 */
#include "engine/list_preloader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/file_io.h"

// At least one place, or Request would let go of the entry it has just added.
ListPreloader::ListPreloader(std::size_t keep, TOmegaScreen* screen, std::string gameFolder)
    : keep_(std::max<std::size_t>(1, keep)), screen_(screen), folder_(std::move(gameFolder)) {}

ListPreloader::~ListPreloader() {
    {
        // Set under the mutex, so the worker cannot test the flag, miss the notification and then
        // sleep on while join waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool ListPreloader::read(const std::string& path, TOmegaImageList& list) const {
    const auto bytes = ReadFileBytes(path);
    // A damaged list counts as a failure even when some of its items were read.
    if (!bytes || list.ReadFromMemory(*bytes) != LoadResult::Ok) return false;
    list.Init(screen_, folder_);
    return true;
}

void ListPreloader::Request(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (found != entries_.end()) {
        // Moving the node keeps its state, so a Failed entry is not read again until Take has
        // removed it.
        entries_.splice(entries_.end(), entries_, found);
        return;
    }
    entries_.push_back(Entry{path, State::Waiting, {}});
    // Too many: the ones asked for longest ago go; one being read just now goes aside until the
    // thread is done with it.
    while (entries_.size() > keep_) {
        // With keep_ 2, requests for A, B and C let A go; if A is being read its node moves
        // instead, since run still holds a reference to it.
        if (entries_.front().state == State::Reading)
            dropped_.splice(dropped_.end(), entries_, entries_.begin());
        else
            entries_.pop_front();
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return; // no thread: Take reads each list when it is needed
        }
    }
    lock.unlock();
    changed_.notify_all();
}

bool ListPreloader::Take(const std::string& path, TOmegaImageList& into) {
    std::unique_lock lock(mutex_);
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (found == entries_.end()) return false;
    if (found->state == State::Waiting) {
        // Not started yet: read here rather than wait behind the other jobs.
        found->state = State::Reading;
        lock.unlock();
        TOmegaImageList list;
        const bool ok = read(path, list);
        lock.lock();
        found->list = std::move(list);
        found->state = ok ? State::Ready : State::Failed;
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return found->state != State::Reading; });
    const bool ok = found->state == State::Ready;
    if (ok) into = std::move(found->list);
    entries_.erase(found);
    return ok;
}

std::size_t ListPreloader::Held() {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void ListPreloader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The list asked for last goes first.
        auto next = entries_.end();
        changed_.wait(lock, [&] {
            // Searching backwards, base() gives the position after the match, or begin() when
            // nothing waits; hence the test against begin() and the std::prev below.
            next = std::find_if(entries_.rbegin(), entries_.rend(), [](const Entry& e) {
                       return e.state == State::Waiting;
                   }).base();
            return stopping_ || next != entries_.begin();
        });
        if (stopping_) return;
        Entry& entry = *std::prev(next);
        entry.state = State::Reading;
        const std::string path = entry.path;
        lock.unlock();
        TOmegaImageList list;
        const bool ok = read(path, list);
        lock.lock();
        // Request may have moved the entry meanwhile; splicing keeps its address, so comparing
        // addresses finds it.
        const auto aside =
            std::find_if(dropped_.begin(), dropped_.end(), [&](const Entry& e) { return &e == &entry; });
        if (aside != dropped_.end()) {
            dropped_.erase(aside);
            continue;
        }
        entry.list = std::move(list);
        entry.state = ok ? State::Ready : State::Failed;
        changed_.notify_all();
    }
}
