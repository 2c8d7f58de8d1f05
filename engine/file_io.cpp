/*
 * Reads whole files, replaces them through a temporary and a rename, and clears away temporaries
 * that an interrupted write left behind. The writer and the cleanup share one naming pattern: what
 * WriteFileAtomically appends, AtomicTargetOf must recognise, so the two have to change together.
 * ProcessStartTime yields a time point of the kind RemoveStaleTemporaries takes as its age limit.
 * Failures are reported through return values such as nullopt, false or a count of 0.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Only a regular file is read: a pipe or a device of the same name would wait for a writer
    // (or never end), so it is opened without blocking and turned away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checks the descriptor already open, not the path again, so the file tested is the one that
    // gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    bool ok = true;
    while (bytes.size() < maxBytes) {
        // The last request shrinks to what is left of maxBytes, so the result never exceeds it; a
        // limit of 0 gives an empty vector, not nullopt.
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

namespace {
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // write may accept only part of the data, so each pass continues after the bytes already
    // taken.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}
} // namespace

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp fills in the X's inside temp itself, which then holds the real name that rename and
    // unlink need.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place here, so failing to open or flush the folder does not
    // turn the result into false.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string AtomicTargetOf(std::string_view fileName) {
    constexpr std::string_view kSuffix = ".tmp-";
    constexpr std::size_t kRandom = 6; // mkstemp's XXXXXX
    // The <= also turns away a bare suffix with no target name before it, and keeps the
    // subtraction below from wrapping.
    if (fileName.size() <= kSuffix.size() + kRandom) return {};
    // For "save.dat.tmp-a1B2c3", 19 characters long, this is 19 - 5 - 6 = 8, where ".tmp-" begins;
    // the result is "save.dat".
    const std::size_t at = fileName.size() - kSuffix.size() - kRandom;
    if (fileName.substr(at, kSuffix.size()) != kSuffix) return {};
    for (const char c : fileName.substr(at + kSuffix.size()))
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return {};
    return std::string(fileName.substr(0, at));
}

int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& ours,
                           std::chrono::system_clock::time_point before) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const auto limit =
        std::chrono::duration_cast<std::chrono::nanoseconds>(before.time_since_epoch()).count();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string target = AtomicTargetOf(entry->d_name);
        if (target.empty() || !ours(target)) continue;
        const std::string path = prefix + entry->d_name;
        struct stat st {};
        // lstat does not follow links, so a symbolic link with a matching name is skipped.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const long long changed =
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        // Only files actually deleted are counted; one that cannot be removed is passed over.
        if (changed < limit && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::chrono::system_clock::time_point ProcessStartTime() {
    const auto now = std::chrono::system_clock::now();
    // /proc/self/stat field 22: the start in clock ticks after boot; /proc/stat "btime": the boot
    // in seconds since the epoch.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return now;
    const auto close = line.rfind(')'); // the command name may hold spaces and parentheses
    if (close == std::string::npos) return now;
    // Skips the parenthesis and the space after it, so the first field read is number 3.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) ticks = std::strtoull(field.c_str(), nullptr, 10);
    std::ifstream system("/proc/stat");
    unsigned long long boot = 0;
    for (std::string name; system >> name;) {
        if (name == "btime") {
            system >> boot;
            break;
        }
        std::getline(system, line);
    }
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (boot == 0 || ticks == 0 || hz <= 0) return now;
    // With boot at 1000 s, 250 ticks and 100 ticks per second, the start is 1002.5 s.
    const auto start =
        std::chrono::system_clock::time_point(std::chrono::seconds(boot)) +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(static_cast<double>(ticks) / static_cast<double>(hz)));
    // Keeps the result from lying in the future if the wall clock and the boot time disagree.
    return std::min(start, now);
}
