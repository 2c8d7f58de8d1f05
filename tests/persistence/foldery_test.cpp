/*
 * Checks how the game settles on its folders and how it clears leftover temporary files. The
 * folder tests build an environment in memory from a program folder, a current folder, a home, XDG
 * values and a set of existing files, pass it to UstalFoldery and compare the folders that come
 * back, so a row can describe an install the test machine does not have. The clean-up test works
 * on real files in a temporary folder instead: it writes every file first, runs
 * UsunStarePlikiTymczasowe once and then looks at what is left.
 */
#include "persistence/foldery.h"

#include <gtest/gtest.h>

#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace {

// A file system that holds only the listed files, and an environment over it.
TSrodowiskoFolderow Srodowisko(std::string program, std::string biezacy, std::set<std::string> pliki) {
    TSrodowiskoFolderow s;
    s.FolderProgramu = std::move(program);
    s.Biezacy = std::move(biezacy);
    s.Home = "/home/ola";
    // The layout lists the folders under a prefix that may hold a program, then the data folder
    // under the same prefix. For a program in /usr/libexec/morvane, taking off libexec/morvane
    // leaves /usr, so the data is expected in /usr/share/morvane.
    s.Uklad = {{"bin", "libexec/morvane"}, "share/morvane"};
    // The set is moved into the lambda, which then owns it, so the returned environment stays
    // usable after this function's parameters are gone. The lookup compares whole strings: a path
    // joined with a doubled slash or a leftover dot would not be found.
    s.JestPlik = [pliki = std::move(pliki)](const std::string& p) { return pliki.count(p) > 0; };
    return s;
}

struct Przypadek {
    const char* opis;
    std::string program, biezacy;
    std::set<std::string> pliki;
    // An empty string stands for a variable that is not set.
    std::string configHome, dataHome, stateHome;
    TFoldery oczekiwane;
};

// World.map is the file whose presence marks a folder as holding the game data.
const std::string kUsr = "/usr/share/morvane/World.map";

class UstalFolderyTest : public ::testing::TestWithParam<Przypadek> {};

// Srodowisko leaves the XDG values empty, so they are filled in from the row afterwards. The trace
// adds the row's description to a failure, because the generated test names carry only an index.
TEST_P(UstalFolderyTest, DecidesEveryFolder) {
    const Przypadek& p = GetParam();
    SCOPED_TRACE(p.opis);
    TSrodowiskoFolderow s = Srodowisko(p.program, p.biezacy, p.pliki);
    s.XdgConfigHome = p.configHome;
    s.XdgDataHome = p.dataHome;
    s.XdgStateHome = p.stateHome;
    const TFoldery f = UstalFoldery(s);
    EXPECT_EQ(f.Zainstalowana, p.oczekiwane.Zainstalowana);
    EXPECT_EQ(f.Dane, p.oczekiwane.Dane);
    EXPECT_EQ(f.Ustawienia, p.oczekiwane.Ustawienia);
    EXPECT_EQ(f.Gracz, p.oczekiwane.Gracz);
    EXPECT_EQ(f.Dziennik, p.oczekiwane.Dziennik);
}

// The outcome for an install under /usr when no XDG value can be used: the data comes from the
// prefix, and the other folders are the usual defaults below Home. Every path ends in a slash.
const TFoldery kDomowe{true, "/usr/share/morvane/", "/home/ola/.config/morvane/",
                       "/home/ola/.local/share/morvane/", "/home/ola/.local/state/morvane/"};

// The rows fix an order of choice. A program folder that fits the layout counts as an install only
// if World.map lies in the matching share/morvane. Failing that, the current folder is used if it
// holds World.map, then the program's own folder, and the current folder again when neither does.
// An absolute XDG value replaces the home default with morvane added, so "/dane/" gives
// "/dane/morvane/", while "./x" is passed over.
INSTANTIATE_TEST_SUITE_P(
    Uklady, UstalFolderyTest,
    ::testing::Values(
        Przypadek{"installed game run from anywhere",
                  "/usr/libexec/morvane",
                  "/home/ola/gry",
                  {kUsr},
                  "",
                  "",
                  "",
                  kDomowe},
        Przypadek{"installed launcher in bin", "/usr/bin", "/", {kUsr}, "", "", "", kDomowe},
        // Run as root from the data folder itself: still per user, never into share/morvane.
        Przypadek{"installed, current folder holds the data",
                  "/usr/libexec/morvane",
                  "/usr/share/morvane",
                  {kUsr},
                  "",
                  "",
                  "",
                  kDomowe},
        Przypadek{"XDG variables win",
                  "/opt/gra/libexec/morvane",
                  "/tmp",
                  {"/opt/gra/share/morvane/World.map"},
                  "/cfg",
                  "/dane/",
                  "/stan",
                  {true, "/opt/gra/share/morvane/", "/cfg/morvane/", "/dane/morvane/", "/stan/morvane/"}},
        Przypadek{
            "relative XDG variables are ignored", "/usr/bin", "/tmp", {kUsr}, "cfg", "./x", "y", kDomowe},
        Przypadek{"trailing slash and dots in the program folder",
                  "/usr/libexec/morvane/./",
                  "/",
                  {kUsr},
                  "",
                  "",
                  "",
                  kDomowe},
        Przypadek{"prefix without the data is not an install",
                  "/usr/libexec/morvane",
                  "/home/ola/gra",
                  {"/home/ola/gra/World.map"},
                  "",
                  "",
                  "",
                  TFoldery::Jeden("/home/ola/gra")},
        Przypadek{"build folder: portable in the current folder",
                  "/src/build/release/game",
                  "/src/build/release/game",
                  {"/src/build/release/game/World.map"},
                  "/cfg",
                  "",
                  "",
                  TFoldery::Jeden("/src/build/release/game/")},
        Przypadek{"unpacked copy started from elsewhere: its own folder",
                  "/home/ola/morvane",
                  "/home/ola",
                  {"/home/ola/morvane/World.map"},
                  "",
                  "",
                  "",
                  TFoldery::Jeden("/home/ola/morvane")},
        Przypadek{"current folder with data wins over the program's",
                  "/home/ola/morvane",
                  "/home/ola/inna",
                  {"/home/ola/morvane/World.map", "/home/ola/inna/World.map"},
                  "",
                  "",
                  "",
                  TFoldery::Jeden("/home/ola/inna")},
        Przypadek{"no data anywhere: the current folder, where Error.log tells why",
                  "/home/ola/bin",
                  "/home/ola",
                  {},
                  "",
                  "",
                  "",
                  TFoldery::Jeden("/home/ola")},
        Przypadek{"a folder merely named bin is not an install without share/morvane",
                  "/home/ola/bin",
                  "/home/ola/bin",
                  {"/home/ola/bin/World.map"},
                  "",
                  "",
                  "",
                  TFoldery::Jeden("/home/ola/bin")}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return "P" + std::to_string(i.index); });

TEST(UstalFoldery, WithoutAHomeTheFilesStayInTheCurrentFolder) {
    TSrodowiskoFolderow s = Srodowisko("/usr/bin", "/srv", {kUsr});
    // With neither a home nor XDG values there is no per-user place left, so the install still
    // counts as one but its writable folders go below the current folder, /srv.
    s.Home.clear();
    const TFoldery f = UstalFoldery(s);
    EXPECT_TRUE(f.Zainstalowana);
    EXPECT_EQ(f.Ustawienia, "/srv/morvane/");
    EXPECT_EQ(f.Gracz, "/srv/morvane/");
}

TEST(UstalFoldery, BuildsOwnLayoutIsAnInstallLayout) {
    const TUkladInstalacji u = TUkladInstalacji::Wlasny();
    EXPECT_FALSE(u.FolderyProgramow.empty());
    EXPECT_FALSE(u.FolderDanych.empty());
}

// A game killed while writing leaves "<file>.tmp-XXXXXX" beside its save, settings, log or
// screenshot; the next start removes those of our own files in their own folders, and nothing else.
TEST(UsunStarePlikiTymczasowe, RemovesTheLeftoversOfOurOwnFiles) {
    namespace fs = std::filesystem;
    const FolderTymczasowy folder{"mv-foldery"};
    const fs::path& root = folder.Sciezka();
    TFoldery f;
    f.Dane = (root / "dane/").string();
    f.Ustawienia = (root / "ustawienia/").string();
    f.Gracz = (root / "gracz/").string();
    f.Dziennik = (root / "dziennik/").string();
    // Paths are relative to the root. A leftover goes only if the name before ".tmp-" is one the
    // game writes in that very folder: Slot6 matches, Slot7 lies outside the six slots, and
    // inne.bmp is not a screenshot name.
    const struct {
        std::string plik;
        bool usuniety;
    } cases[] = {
        {"gracz/ZapisGry/Slot1.sav.tmp-Ab12Cd", true},
        {"gracz/ZapisGry/Slot6.sav.tmp-000000", true},
        {"gracz/ZapisGry/Slot7.sav.tmp-Ab12Cd", false},
        {"gracz/ZapisGry/Slot1.sav", false},
        {"gracz/Zrzuty/MV-007.bmp.tmp-Ab12Cd", true},
        {"gracz/Zrzuty/inne.bmp.tmp-Ab12Cd", false},
        {"ustawienia/Ustaw.dat.tmp-Ab12Cd", true},
        {"ustawienia/Slot1.sav.tmp-Ab12Cd", false}, // a save's name, but not in the saves' folder
        {"dziennik/Error.log.tmp-Ab12Cd", true},
        {"dane/World.map.tmp-Ab12Cd", false},
    };
    for (const auto& c : cases) {
        fs::create_directories((root / c.plik).parent_path());
        ASSERT_TRUE(WriteFileAtomically((root / c.plik).string(), std::vector<std::uint8_t>{1}));
    }
    // The time passed is five seconds ahead, so the files written just above all date from before
    // it and their age does not keep them from being removed.
    UsunStarePlikiTymczasowe(f, std::chrono::system_clock::now() + std::chrono::seconds(5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plik);
        EXPECT_EQ(fs::exists(root / c.plik), !c.usuniety);
    }
}

} // namespace
