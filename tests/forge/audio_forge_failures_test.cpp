// The sound step turns away a broken music folder before it renders anything: no song or effect is
// written next to a score it could not use.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "forge/audio/audio_forge.h"

namespace fs = std::filesystem;

namespace {

// A content folder holding a copy of the game's scores, and a game folder to forge into.
class BrokenMusic : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "forge-audio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "content");
        fs::copy(fs::path(MORVANE_CONTENT) / "music", root_ / "content" / "music");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Score(const std::string& file) const { return root_ / "content" / "music" / file; }
    int Forge() const { return ForgeAudio((root_ / "content").string(), (root_ / "game").string()); }
    bool NothingWritten() const { return fs::is_empty(root_ / "game" / "Sfx"); }

  private:
    fs::path root_;
};

TEST_F(BrokenMusic, FailsBeforeWritingAnything) {
    struct Case {
        const char* what;
        const char* score; // nullptr: the score is missing
    };
    const Case cases[] = {
        {"a missing score", nullptr},
        {"a score the reader turns away", "tempo fast\n"},
        {"a song of 4 seconds", "tempo 120\ninstrument lead square\npattern tune 1/4\n  C4 D4 E4 F4 |\n"
                                "track lead tune*2\n"},
    };
    const std::string file = ScoreFileName(SongName(kPlikiMuzyk.back()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Score(file));
        if (c.score) std::ofstream(Score(file)) << c.score;
        EXPECT_EQ(Forge(), 1);
        EXPECT_TRUE(NothingWritten());
    }
}

} // namespace
