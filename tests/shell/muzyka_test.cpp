/*
 * Checks how the game loads its sounds and songs and picks the song for the moment, with
 * NullAudioBackend recording each call as an event instead of playing it. Loading asks a file
 * check about each path and sets flags in StanAudio, which later decide whether a sound may be
 * heard. WybierzMuzyke only works out a choice from a SytuacjaMuzyki filled in by hand;
 * WykonajWyborMuzyki then turns it into stop and play calls. The choice also carries the region
 * and song number, which the caller has to put into the next situation itself.
 */
#include "shell/muzyka.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/null/null_audio.h"
#include "scenariusz/folder_tymczasowy.h"

using Kind = NullAudioBackend::Kind;
using Event = NullAudioBackend::Event;

namespace {

// The place in the list is the sound's number, so the order is part of the test: Unik.wav is 3,
// LvUp.wav 9, Monety.wav 11 and ZEfekt.wav, the last, 16.
const std::vector<std::string> kOczekiwaneDzwieki = {
    "Cpyk.wav",  "Leci.wav",     "Ciach.wav",  "Unik.wav",  "Blok.wav",  "Wybor.wav",
    "Efekt.wav", "NieEfekt.wav", "Obrona.wav", "LvUp.wav",  "Drzwi.wav", "Monety.wav",
    "Kowal.wav", "Sen.wav",      "Error.wav",  "QHint.wav", "ZEfekt.wav"};
// Numbered by place as well: 0 the menu, 1 the story, 2 to 8 the fights, 9 the crypts, 10 to 15
// the regions. The table of cases below relies on these numbers.
const std::vector<std::string> kOczekiwaneMuzyki = {"Menu.mp3",
                                                    "InOut.mp3",
                                                    "WalkaZwykla.mp3",
                                                    "WalkaSpec.mp3",
                                                    "WalkaKryptyZwykla.mp3",
                                                    "WalkaKryptySpec.mp3",
                                                    "WalkaNet.mp3",
                                                    "WalkaBoss.mp3",
                                                    "WalkaFinalBoss.mp3",
                                                    "Krypty.mp3",
                                                    "MapaLas.mp3",
                                                    "MapaSawanna.mp3",
                                                    "MapaPlaza.mp3",
                                                    "MapaGory.mp3",
                                                    "MapaDzungla.mp3",
                                                    "MapaPieklo.mp3"};

// --- loading ----------------------------------------------------------------------------------

class ZaladujTest : public ::testing::Test {
  protected:
    // Declared before the sounds and the music, which keep a pointer to it: it is then built first
    // and destroyed last.
    NullAudioBackend backend;
    TOmegaSound3D dzwieki{&backend};
    TOmegaMusic muzyka{&backend};
    StanAudio stan;
    // Every path asked about, in order and with repeats.
    std::vector<std::string> pytano;
    std::set<std::string> sa; // files that exist

    // The returned check notes the question before it answers. It holds a pointer to the fixture,
    // so it must not outlive the test.
    PlikIstnieje istnieje() {
        return [this](const std::string& p) {
            pytano.push_back(p);
            return sa.count(p) != 0;
        };
    }
    void wszystkieSa() {
        for (const auto& n : kOczekiwaneDzwieki)
            sa.insert("gra/Sfx/" + n);
        for (const auto& n : kOczekiwaneMuzyki)
            sa.insert("gra/Sfx/" + n);
    }
};

TEST_F(ZaladujTest, LooksForEveryFileInSfxByItsExactName) {
    wszystkieSa();
    // Any song number will do, so that the reset to kBrakMuzyki by loading can be seen.
    stan.AktualnaMuzyka = 3;
    ZaladujDzwiekiIMuzyke("gra/", 100, 100, dzwieki, muzyka, stan, istnieje());

    std::vector<std::string> oczekiwane;
    for (const auto& n : kOczekiwaneDzwieki)
        oczekiwane.push_back("gra/Sfx/" + n);
    for (const auto& n : kOczekiwaneMuzyki)
        oczekiwane.push_back("gra/Sfx/" + n);
    // Comparing the whole list checks three things at once: the names, the order (sounds before
    // songs), and that no file is asked about twice.
    EXPECT_EQ(pytano, oczekiwane);
    EXPECT_EQ(backend.EventsOf(Kind::LoadSound).size(), 17u);
    EXPECT_EQ(backend.EventsOf(Kind::LoadSong).size(), 16u);
    EXPECT_EQ(backend.EventsOf(Kind::LoadSong)[15], (Event{Kind::LoadSong, 15, 0, "gra/Sfx/MapaPieklo.mp3"}));
    for (bool jest : stan.DzwiekJest)
        EXPECT_TRUE(jest);
    for (bool jest : stan.MuzykaJest)
        EXPECT_TRUE(jest);
    EXPECT_EQ(stan.AktualnaMuzyka, kBrakMuzyki);
    EXPECT_TRUE(backend.EventsOf(Kind::PlaySong).empty()); // the menu song is asked for later
}

TEST_F(ZaladujTest, AMissingFileIsNotReadAndNeverPlays) {
    wszystkieSa();
    sa.erase("gra/Sfx/Unik.wav");
    sa.erase("gra/Sfx/Krypty.mp3");
    ZaladujDzwiekiIMuzyke("gra/", 100, 100, dzwieki, muzyka, stan, istnieje());

    EXPECT_FALSE(stan.DzwiekJest[3]);
    EXPECT_FALSE(stan.MuzykaJest[9]);
    // The sound after the missing one keeps its number: a gap in the files does not shift the
    // rest.
    EXPECT_TRUE(stan.DzwiekJest[4]);
    for (const Event& e : backend.events) {
        EXPECT_NE(e.file, "gra/Sfx/Unik.wav");
        EXPECT_NE(e.file, "gra/Sfx/Krypty.mp3");
    }
    backend.Clear();
    GrajDzwiek(3, 100, stan, dzwieki);
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(ZaladujTest, VolumeZeroLooksForNoFileOfThatKind) {
    wszystkieSa();
    ZaladujDzwiekiIMuzyke("gra/", 0, 70, dzwieki, muzyka, stan, istnieje());
    EXPECT_EQ(pytano.size(), 16u);
    for (const auto& p : pytano)
        EXPECT_TRUE(p.ends_with(".mp3")) << p;
    // With volume 0 the sounds are not even added, so there is nothing that could be played by
    // number.
    EXPECT_EQ(dzwieki.Count(), 0u);
    for (bool jest : stan.DzwiekJest)
        EXPECT_FALSE(jest);
    // Sounds stay silent although their files are there.
    backend.Clear();
    for (int n = 0; n < kLiczbaDzwiekow; ++n)
        GrajDzwiek(n, 0, stan, dzwieki);
    EXPECT_TRUE(backend.events.empty());

    pytano.clear();
    stan.reset();
    // Fresh lists are needed because muzyka already holds the songs of the first loading, and its
    // Count would not be 0.
    TOmegaSound3D dzwieki2{&backend};
    TOmegaMusic muzyka2{&backend};
    ZaladujDzwiekiIMuzyke("gra/", 70, 0, dzwieki2, muzyka2, stan, istnieje());
    EXPECT_EQ(pytano.size(), 17u);
    EXPECT_EQ(muzyka2.Count(), 0u);
    for (bool jest : stan.MuzykaJest)
        EXPECT_FALSE(jest);
}

TEST_F(ZaladujTest, VolumesOfTheSettingsAreApplied) {
    wszystkieSa();
    ZaladujDzwiekiIMuzyke("gra/", 50, 20, dzwieki, muzyka, stan, istnieje());
    backend.Clear();
    GrajDzwiek(9, 50, stan, dzwieki);
    muzyka[0].Play();
    // The backend gets (volume - 100) * 50: volume 50 gives -50 * 50 = -2500 and volume 20 gives
    // -80 * 50 = -4000. Full volume is 0.
    EXPECT_EQ(backend.events,
              (std::vector<Event>{{Kind::PlaySound, 9, -2500, {}}, {Kind::PlaySong, 0, -4000, {}}}));

    backend.Clear();
    UstawGlosnoscMuzyki(60, muzyka); // heard at once on the playing song
    // Volume 60 gives -40 * 50 = -2000, and the only event expected is for song 0, the one
    // playing.
    EXPECT_EQ(backend.EventsOf(Kind::SetSongVolume),
              (std::vector<Event>{{Kind::SetSongVolume, 0, -2000, {}}}));
}

TEST(Zaladuj, FindsFilesOnDisk) {
    const FolderTymczasowy tymczasowy{"muzyka_test"};
    const std::filesystem::path& folder = tymczasowy.Sciezka();
    std::filesystem::create_directories(folder / "Sfx");
    std::ofstream(folder / "Sfx" / "Monety.wav") << "x";
    std::ofstream(folder / "Sfx" / "Menu.mp3") << "x";
    std::filesystem::create_directories(folder / "Sfx" / "Leci.wav"); // a folder is no sound file

    NullAudioBackend backend;
    TOmegaSound3D dzwieki{&backend};
    TOmegaMusic muzyka{&backend};
    StanAudio stan;
    // No file check is passed, so the default one looks at the real folder; the path needs its
    // closing slash.
    ZaladujDzwiekiIMuzyke(folder.string() + "/", 100, 100, dzwieki, muzyka, stan);

    for (int n = 0; n < kLiczbaDzwiekow; ++n)
        EXPECT_EQ(stan.DzwiekJest[static_cast<std::size_t>(n)], n == 11) << n;
    for (int n = 0; n < kLiczbaMuzyk; ++n)
        EXPECT_EQ(stan.MuzykaJest[static_cast<std::size_t>(n)], n == 0) << n;
}

// --- effects ----------------------------------------------------------------------------------

TEST(GrajDzwiek, PlaysOnlyAFoundSoundWithVolume) {
    NullAudioBackend backend;
    TOmegaSound3D dzwieki{&backend};
    for (int n = 0; n < kLiczbaDzwiekow; ++n)
        dzwieki.Add("s" + std::to_string(n));
    dzwieki.Init();
    StanAudio stan;
    stan.DzwiekJest.fill(true);
    // One sound in the middle of the range is marked as not found, to set it apart from numbers
    // outside the range.
    stan.DzwiekJest[5] = false;

    struct Case {
        int n, glosnosc;
        bool slychac;
    };
    // The number limits are 0 and 16, so -1, 17 and 255 must be ignored without touching the list.
    // Volume 1 is still heard, volume 0 is not.
    const Case cases[] = {{0, 100, true},   {16, 1, true},     {5, 100, false}, {17, 100, false},
                          {-1, 100, false}, {255, 100, false}, {2, 0, false}};
    for (const Case& c : cases) {
        backend.Clear();
        GrajDzwiek(c.n, c.glosnosc, stan, dzwieki);
        EXPECT_EQ(backend.events.size(), c.slychac ? 1u : 0u) << c.n << " " << c.glosnosc;
        // DzwiekSlychac has to give the same answer as GrajDzwiek acts on, for each case.
        EXPECT_EQ(DzwiekSlychac(c.n, c.glosnosc, stan), c.slychac);
    }

    // The same sound twice: the second does not cut the first off.
    backend.Clear();
    GrajDzwiek(2, 100, stan, dzwieki);
    GrajDzwiek(2, 100, stan, dzwieki);
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::PlaySound, 2, 0, {}}, {Kind::PlaySound, 2, 0, {}}}));
}

// --- the song for the moment -------------------------------------------------------------------

SytuacjaMuzyki Zwykla() {
    // The common starting point of the cases: music on, the menu song playing, region 27 and every
    // song found. A case changes only what it is about.
    SytuacjaMuzyki s;
    s.glosnoscMuzyki = 80;
    s.aktualnaMuzyka = 0;
    s.kraina = 27;
    s.muzykaJest.fill(true);
    return s;
}

// One case: r is the request, zmien alters the starting situation, and the rest is the expected
// choice. An empty zatrzymaj or graj means that nothing is stopped or started; kraina and aktualna
// are the values handed back.
struct PrzypadekMuzyki {
    const char* nazwa;
    int r;
    void (*zmien)(SytuacjaMuzyki&);
    std::optional<int> zatrzymaj;
    std::optional<int> graj;
    int kraina;
    int aktualna;
};

// Test names show the case's name, not its bytes.
void PrintTo(const PrzypadekMuzyki& p, std::ostream* os) {
    *os << p.nazwa;
}

// For the cases that use the starting situation as it is.
void Nic(SytuacjaMuzyki&) {}

// A region marker is parameter * 256 + 11. Parameters 0 to 5 give regions 27 to 32, and the song
// is the region less 17. So 523 = 2 * 256 + 11 gives region 29 and song 12, and 1291 = 5 * 256 +
// 11 gives region 32 and song 15.
const PrzypadekMuzyki kPrzypadki[] = {
    {"menu", 0, Nic, 0, 0, 27, 0},
    {"story", 1, Nic, 0, 1, 27, 1},
    {"menu from silence", 0, [](SytuacjaMuzyki& s) { s.aktualnaMuzyka = kBrakMuzyki; }, std::nullopt, 0, 27,
     0},
    {"silence only stops", 16, [](SytuacjaMuzyki& s) { s.aktualnaMuzyka = 12; }, 12, std::nullopt, 27, 12},
    {"other number only stops", -7, Nic, 0, std::nullopt, 27, 0},
    {"music volume 0", 0, [](SytuacjaMuzyki& s) { s.glosnoscMuzyki = 0; }, std::nullopt, std::nullopt, 27, 0},
    {"music volume 0 keeps the region", -2,
     [](SytuacjaMuzyki& s) {
         // The marker would lead to region 29, but with the music off the region stays 27.
         s.glosnoscMuzyki = 0;
         s.wyzwalaczPodBohaterem = 523;
     },
     std::nullopt, std::nullopt, 27, 0},
    // Regions: the marker in the row below the hero.
    {"region kept", -2, Nic, 0, 10, 27, 10},
    {"forest marker", -2,
     [](SytuacjaMuzyki& s) {
         // Starts from another region, since the usual 27 would hide whether the marker was read.
         s.kraina = 30;
         s.wyzwalaczPodBohaterem = 11;
     },
     0, 10, 27, 10},
    {"savanna marker", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 267; }, 0, 11, 28, 11},
    {"beach marker", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 523; }, 0, 12, 29, 12},
    {"mountains marker", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 779; }, 0, 13, 30, 13},
    {"jungle marker", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 1035; }, 0, 14, 31, 14},
    {"hell marker", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 1291; }, 0, 15, 32, 15},
    {"marker parameter 6 is no region", -2,
     [](SytuacjaMuzyki& s) {
         // Parameter 6 is one past the last region, so region 29 and its song 12 are kept.
         s.kraina = 29;
         s.wyzwalaczPodBohaterem = 6 * 256 + 11;
     },
     0, 12, 29, 12},
    {"another trigger kind", -2, [](SytuacjaMuzyki& s) { s.wyzwalaczPodBohaterem = 256 + 7; }, 0, 10, 27, 10},
    {"no region: silence, song name kept", -2,
     [](SytuacjaMuzyki& s) {
         // The old song stops and none follows, yet the number handed back is still 2.
         s.kraina = 0;
         s.aktualnaMuzyka = 2;
     },
     2, std::nullopt, 0, 2},
    {"crypts", -2,
     [](SytuacjaMuzyki& s) {
         // On map 1 the marker is not followed: the region stays 27 and the crypt song plays.
         s.aktywnaMapa = 1;
         s.wyzwalaczPodBohaterem = 523;
     },
     0, 9, 27, 9},
    // Fights.
    {"ordinary fight", -1, Nic, 0, 2, 27, 2},
    {"specialised", -1, [](SytuacjaMuzyki& s) { s.przeciwnikSpecjalny = true; }, 0, 3, 27, 3},
    {"crypt fight", -1, [](SytuacjaMuzyki& s) { s.aktywnaMapa = 1; }, 0, 4, 27, 4},
    {"crypt specialised", -1,
     [](SytuacjaMuzyki& s) {
         // For ordinary opponents the crypts add 2 and a specialised opponent adds 1 to the first
         // fight song: 2 + 2 + 1 = 5.
         s.aktywnaMapa = 1;
         s.przeciwnikSpecjalny = true;
     },
     0, 5, 27, 5},
    {"quest character", -1, [](SytuacjaMuzyki& s) { s.zadaniePrzeciwnika = 12; }, 0, 7, 27, 7},
    {"specialised quest character", -1,
     [](SytuacjaMuzyki& s) {
         // A quest character comes before both the specialisation and the crypts, hence song 7
         // here and in the next case.
         s.zadaniePrzeciwnika = 12;
         s.przeciwnikSpecjalny = true;
     },
     0, 7, 27, 7},
    {"quest character in the crypts", -1,
     [](SytuacjaMuzyki& s) {
         s.zadaniePrzeciwnika = 3;
         s.aktywnaMapa = 1;
     },
     0, 7, 27, 7},
    {"final boss", -1,
     [](SytuacjaMuzyki& s) {
         // The final boss needs both a quest and package 255. Package 255 alone, as in the next
         // case, is an ordinary fight.
         s.zadaniePrzeciwnika = 40;
         s.pakietPrzeciwnika = 255;
         s.przeciwnikSpecjalny = true;
     },
     0, 8, 27, 8},
    {"package 255 without a quest", -1, [](SytuacjaMuzyki& s) { s.pakietPrzeciwnika = 255; }, 0, 2, 27, 2},
    {"duel", -1, [](SytuacjaMuzyki& s) { s.walkaZGraczem2 = true; }, 0, 6, 27, 6},
    {"duel in the crypts", -1,
     [](SytuacjaMuzyki& s) {
         // A duel comes before the crypts and the specialisation.
         s.walkaZGraczem2 = true;
         s.aktywnaMapa = 1;
         s.przeciwnikSpecjalny = true;
     },
     0, 6, 27, 6},
    {"fight song missing", -1,
     [](SytuacjaMuzyki& s) {
         // No other fight song is taken instead: song 13 stops, nothing starts, and 13 stays as
         // the number.
         s.aktualnaMuzyka = 13;
         s.muzykaJest[2] = false;
     },
     13, std::nullopt, 27, 13},
    {"crypt song missing", -2,
     [](SytuacjaMuzyki& s) {
         s.aktywnaMapa = 1;
         s.muzykaJest[9] = false;
     },
     0, std::nullopt, 27, 0},
};

class WybierzMuzykeTest : public ::testing::TestWithParam<PrzypadekMuzyki> {};

TEST_P(WybierzMuzykeTest, ChoosesTheSong) {
    const PrzypadekMuzyki& p = GetParam();
    SytuacjaMuzyki s = Zwykla();
    p.zmien(s);
    const WyborMuzyki w = WybierzMuzyke(p.r, s);
    EXPECT_EQ(w.zatrzymaj, p.zatrzymaj);
    EXPECT_EQ(w.graj, p.graj);
    EXPECT_EQ(w.kraina, p.kraina);
    EXPECT_EQ(w.aktualnaMuzyka, p.aktualna);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, WybierzMuzykeTest, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<PrzypadekMuzyki>& przypadek) {
                             // Google Test accepts only letters, digits and underscores in these
                             // names, so every other character becomes an underscore. The results
                             // must still differ from each other, which matters when a new case is
                             // named.
                             std::string n;
                             for (const char* c = przypadek.param.nazwa; *c != 0; ++c) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return n;
                         });

TEST(PolePodBohaterem, IsTheCellOneRowBelow) {
    // A cell's number is row * 256 + column. The position 24, 24 lies in row 0, column 0, so the
    // cell below it is 1 * 256 + 0 = 256.
    EXPECT_EQ(PolePodBohaterem(24.0f, 24.0f), std::optional<std::uint16_t>(256));
    // With cells 49 wide, 195.9 is still column 3 and 490 is the first position of row 10; the
    // answer is in row 11.
    EXPECT_EQ(PolePodBohaterem(49.0f * 3 + 48.9f, 49.0f * 10), std::optional<std::uint16_t>(11 * 256 + 3));
    // Row 254 is the last one with a row below it, and the result 65535 is the largest that 16
    // bits hold.
    EXPECT_EQ(PolePodBohaterem(49.0f * 255 + 1, 49.0f * 254 + 1),
              std::optional<std::uint16_t>(255 * 256 + 255));
    // The bottom row has nothing below it; positions off the map have no cell.
    EXPECT_EQ(PolePodBohaterem(100.0f, 49.0f * 255 + 1), std::nullopt);
    EXPECT_EQ(PolePodBohaterem(-49.5f, 100.0f), std::nullopt);
    // Columns run from 0 to 255, so 49 * 256 is the first position past the right edge.
    EXPECT_EQ(PolePodBohaterem(49.0f * 256, 100.0f), std::nullopt);
}

TEST(WykonajWyborMuzyki, StopsThenStarts) {
    NullAudioBackend backend;
    TOmegaMusic muzyka{&backend};
    for (int n = 0; n < kLiczbaMuzyk; ++n)
        muzyka.Add("m" + std::to_string(n));
    muzyka.Init();
    // Song 13 really plays here, to match the situation below; its own event is cleared so that
    // only the change is compared.
    muzyka[13].Play();
    backend.Clear();

    SytuacjaMuzyki s = Zwykla();
    s.aktualnaMuzyka = 13;
    s.wyzwalaczPodBohaterem = 1291;
    WyborMuzyki w = WybierzMuzyke(kMuzykaMapa, s);
    WykonajWyborMuzyki(w, muzyka);
    // The order of events counts: the old song stops before the new one starts. The marker 1291
    // leads to region 32 and so to song 15.
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::StopSong, 13, 0, {}}, {Kind::PlaySong, 15, 0, {}}}));
    EXPECT_FALSE(muzyka[13].Playing());
    EXPECT_TRUE(muzyka[15].Playing());

    // A missing song: the current one stops and silence follows.
    backend.Clear();
    // Neither call changes the situation, so the number of the song now playing has to be carried
    // over by hand; otherwise the next choice would stop song 13.
    s.aktualnaMuzyka = w.aktualnaMuzyka;
    s.muzykaJest[1] = false;
    w = WybierzMuzyke(kMuzykaOpowiesc, s);
    WykonajWyborMuzyki(w, muzyka);
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::StopSong, 15, 0, {}}}));
    EXPECT_EQ(backend.CurrentSong(), -1);
    // The number still names the stopped song although nothing plays; silence shows only in the
    // backend.
    EXPECT_EQ(w.aktualnaMuzyka, 15);
}

} // namespace
