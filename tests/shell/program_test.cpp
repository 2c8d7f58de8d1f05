// The game program from the outside: one copy per user, and the command-line word that switches
// the keyboard translation. The copies are the real MV, started in an empty folder of their own
// with a lock folder of their own, where a copy that runs writes its start-up error and ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/single_instance.h"
#include "scenariusz/folder_tymczasowy.h"
#include "shell/okno_gry.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char* const kNazwaBlokady = "QUILLON-MV";

// A copy of MV started in `folder` with its lock in `blokady`; the exit status, or -1 when it had
// not ended within the time (it is then killed). The program is copied into the folder: the game
// built beside its data would find that data and really play.
int UruchomMV(const fs::path& folder, const fs::path& blokady, std::chrono::seconds limit = 20s) {
    const std::string program = (folder / "MV").string();
    std::error_code blad;
    fs::copy_file(fs::path(MORVANE_GAME_DIR) / "MV", program, fs::copy_options::overwrite_existing, blad);
    if (blad) return -2;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_RUNTIME_DIR", blokady.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return -1;
    const auto koniec = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < koniec) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(fs::path(MORVANE_GAME_DIR) / "MV")) GTEST_SKIP() << "MV is not built";
        // The lock this test takes itself lives where the copies look for it.
        ::setenv("XDG_RUNTIME_DIR", blokady_.Sciezka().c_str(), 1);
    }
    // A copy that really ran finds no game data here: it writes its start-up error and ends.
    bool Uruchomiona() const { return fs::exists(gra_ / "Error.log"); }

    FolderTymczasowy gra_{"mv-program"};
    FolderTymczasowy blokady_{"mv-blokady"};
};

TEST_F(ProgramTest, ASecondCopyEndsAtOnceWithoutAWordWhileTheFirstRuns) {
    SingleInstanceLock pierwsza(kNazwaBlokady);
    ASSERT_TRUE(pierwsza.Acquired());
    EXPECT_EQ(UruchomMV(gra_.Sciezka(), blokady_.Sciezka()), 0);
    EXPECT_FALSE(Uruchomiona()) << "the second copy went on to load the game";
}

TEST_F(ProgramTest, ALockLeftByAKilledCopyDoesNotStopTheNextStart) {
    int potok[2];
    ASSERT_EQ(::pipe(potok), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SingleInstanceLock zabita(kNazwaBlokady);
        const char stan = zabita.Acquired() ? '1' : '0';
        if (::write(potok[1], &stan, 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(potok[1]);
    char stan = 0;
    ASSERT_EQ(::read(potok[0], &stan, 1), 1);
    ::close(potok[0]);
    ASSERT_EQ(stan, '1') << "the first copy could not take the lock";
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(fs::exists(blokady_ / kNazwaBlokady)) << "the killed copy left no lock file behind";

    EXPECT_EQ(UruchomMV(gra_.Sciezka(), blokady_.Sciezka()), 0);
    EXPECT_TRUE(Uruchomiona()) << "the stale lock file kept the game from starting";
}

TEST(KlawiaturaSystemowa, OnlyTheFirstArgumentInAnyLetterCase) {
    struct Przypadek {
        std::vector<const char*> argv;
        bool systemowa;
    };
    const Przypadek przypadki[] = {
        {{"MV", "OSKEYBOARD"}, true},
        {{"MV", "oskeyboard"}, true},
        {{"MV", "OsKeyBoard", "więcej"}, true},
        {{"MV"}, false},
        {{"MV", ""}, false},
        {{"MV", "-", "OSKEYBOARD"}, false},
        {{"MV", "OSKEYBOARD2"}, false},
        {{"MV", " OSKEYBOARD"}, false},
        {{"MV", "KEYBOARD"}, false},
    };
    for (const Przypadek& p : przypadki) {
        std::string opis;
        for (const char* a : p.argv)
            opis += std::string("[") + a + "]";
        EXPECT_EQ(CzyKlawiaturaSystemowa(static_cast<int>(p.argv.size()), p.argv.data()), p.systemowa)
            << opis;
    }
}

} // namespace
