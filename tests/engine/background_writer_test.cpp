// The background writer: files land whole, in the order handed over, and Wait reports failures.
#include "engine/background_writer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"

namespace {

namespace fs = std::filesystem;

class BackgroundWriterTest : public ::testing::Test {
  protected:
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    FolderTymczasowy folder_{"writer"};
};

TEST_F(BackgroundWriterTest, TheLastOfManyWritesToOneFileWins) {
    BackgroundWriter writer;
    // Each write has its own length and fill value, so a stale or mixed file would show: the last,
    // i = 49, leaves 1049 bytes of 49.
    for (std::uint8_t i = 0; i < 50; ++i)
        writer.Write(File("a.bin"), std::vector<std::uint8_t>(1000 + i, i));
    writer.Write(File("b.bin"), {1, 2, 3});
    EXPECT_TRUE(writer.Wait());
    EXPECT_EQ(ReadFileBytes(File("a.bin")), std::vector<std::uint8_t>(1049, 49));
    EXPECT_EQ(ReadFileBytes(File("b.bin")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(BackgroundWriterTest, WaitSaysWhenAWriteFailedAndForgetsItAfterwards) {
    BackgroundWriter writer;
    // The parent folder does not exist, so this write fails, yet the one queued after it must
    // still land. The first Wait reports the failure and clears it, so the second returns true.
    writer.Write(File("no-such-folder/a.bin"), {1});
    writer.Write(File("b.bin"), {2});
    EXPECT_FALSE(writer.Wait());
    EXPECT_EQ(ReadFileBytes(File("b.bin")), std::vector<std::uint8_t>{2});
    EXPECT_TRUE(writer.Wait());
}

TEST_F(BackgroundWriterTest, TheEndOfTheWriterWaitsForItsFiles) {
    {
        // The inner scope destroys the writer without a Wait; the files are read only afterwards,
        // so the destructor has to finish the queue.
        BackgroundWriter writer;
        for (std::uint8_t i = 0; i < 20; ++i)
            writer.Write(File("f" + std::to_string(i)), std::vector<std::uint8_t>(5000, i));
    }
    for (std::uint8_t i = 0; i < 20; ++i)
        EXPECT_EQ(ReadFileBytes(File("f" + std::to_string(i))), std::vector<std::uint8_t>(5000, i)) << int{i};
}

} // namespace
