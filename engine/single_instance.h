#pragma once
// A per-user lock that only one copy of a program can hold at a time.
#include <string>

class SingleInstanceLock {
  public:
    // Takes the lock named `name` (a file in $XDG_RUNTIME_DIR, else /tmp/<name>-<uid>).
    explicit SingleInstanceLock(const std::string& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    bool Acquired() const { return fd_ >= 0; }
    // True only when another process holds the lock. A lock file that cannot be made at all
    // (a read-only folder) is not a reason to refuse to run.
    bool HeldElsewhere() const { return heldElsewhere_; }
    const std::string& Path() const { return path_; }

  private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string path_;
};
