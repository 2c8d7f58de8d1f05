// The shared file reader and the atomic writer's leftovers.
#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

class TempFolder {
  public:
    std::string path(const std::string& name) const { return (root_ / name).string(); }

  private:
    FolderTymczasowy root_{"mv-file-io"};
};

// A settings file or a slot that is a pipe, a device or a folder must not hang or feed the game:
// the reader turns away everything but a regular file, without waiting for a writer.
TEST(ReadFileBytes, OnlyRegularFilesAreRead) {
    TempFolder folder;
    const std::string fifo = folder.path("Ustaw.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoWithData = folder.path("Slot1.sav");
    ASSERT_EQ(::mkfifo(fifoWithData.c_str(), 0600), 0);
    // A writer that has already sent bytes: a blocking reader would take them as a file.
    const int writer = ::open(fifoWithData.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::uint8_t bytes[23] = {1, 2, 3};
    ASSERT_EQ(::write(writer, bytes, sizeof bytes), static_cast<ssize_t>(sizeof bytes));
    fs::create_directories(folder.path("ZapisGry"));

    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"pipe without a writer", fifo},
        {"pipe with bytes waiting", fifoWithData},
        {"endless device", "/dev/zero"},
        {"folder", folder.path("ZapisGry")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadFileBytes(c.path, 23).has_value());
    }
    ::close(writer);

    ASSERT_TRUE(WriteFileAtomically(folder.path("plain"), std::vector<std::uint8_t>{7, 8, 9}));
    EXPECT_EQ(ReadFileBytes(folder.path("plain"), 23), (std::vector<std::uint8_t>{7, 8, 9}));
}

TEST(AtomicTargetOf, NamesOnlyTheWritersTemporaries) {
    const struct {
        const char* name;
        const char* target;
    } cases[] = {
        {"Slot1.sav.tmp-a1B2c3", "Slot1.sav"},
        {"Ustaw.dat.tmp-XXXXXX", "Ustaw.dat"},
        {"Slot1.sav", ""},
        {"Slot1.sav.tmp-a1B2c", ""},   // five characters
        {"Slot1.sav.tmp-a1B2c34", ""}, // seven: the dot is not where it must be
        {"Slot1.sav.tmp-a1B.c3", ""},
        {".tmp-a1B2c3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AtomicTargetOf(c.name), c.target);
    }
}

// A save killed half-way leaves its temporary; the next start removes it if it is older than
// the process and belongs to one of our files.
TEST(RemoveStaleTemporaries, RemovesOnlyOurOldLeftovers) {
    TempFolder folder;
    const auto now = std::chrono::system_clock::now();
    const auto setAge = [](const std::string& path, std::chrono::system_clock::time_point when) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
        const timespec t{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        const timespec times[2] = {t, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"Slot1.sav.tmp-abc123", true, true},
        {"Slot2.sav.tmp-ZZZ999", true, true},
        {"Slot3.sav.tmp-young1", false, false}, // a writer may still be at work
        {"Slot1.sav", true, false},
        {"notes.txt.tmp-abc123", true, false}, // not one of ours
        {"Slot1.sav.tmp-ab", true, false},     // not the writer's pattern
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(folder.path(c.name), std::vector<std::uint8_t>{1}));
        setAge(folder.path(c.name), c.old ? now - std::chrono::hours(1) : now + std::chrono::seconds(5));
    }
    const auto ours = [](std::string_view target) { return target.substr(0, 4) == "Slot"; };
    EXPECT_EQ(RemoveStaleTemporaries(folder.path(""), ours, now), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(folder.path(c.name)), !c.removed);
    }
    EXPECT_EQ(RemoveStaleTemporaries(folder.path("missing"), ours, now), 0);
}

// What the running game writes is never older than its own start, so the start-up clean-up
// cannot take it.
TEST(ProcessStartTime, ComesBeforeEverythingThisProcessWrites) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.path("Slot1.sav"), std::vector<std::uint8_t>{1}));
    struct stat st {};
    ASSERT_EQ(::stat(folder.path("Slot1.sav").c_str(), &st), 0);
    const auto written =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    const auto start = ProcessStartTime();
    EXPECT_LE(start, written);
    EXPECT_GT(start, written - std::chrono::hours(24));
}

} // namespace
