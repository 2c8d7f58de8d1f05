// Conversations: the text file names of a character, its dialogue state in the quest situations,
// the reading and paging of a dialogue file, the name file, and a conversation over the map of
// the generated world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/liczby.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "scenariusz/folder_tymczasowy.h"
#include "scenariusz/scenariusz.h"
#include "shell/lacza.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "support/wzorzec.h"
#include "towns/rozmowa.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

namespace {

namespace fs = std::filesystem;

// The slot of the character spoken to; besides the hero, the fixture fills only this one.
constexpr int kRozmowca = 7;

// Writes Txt/<name> in the test's game folder, lines joined by CR LF (code page 1250 already).
void Plik(const FolderTymczasowy& folder, const std::string& nazwa, const std::string& tresc) {
    // The stream does not make folders itself, so Txt has to exist before the file is opened.
    fs::create_directories(folder / "Txt");
    // Binary mode keeps the line ends exactly as the test gives them. A second call with the same
    // name replaces the old text.
    std::ofstream(folder.Sciezka() / "Txt" / nazwa, std::ios::binary) << tresc;
}

// Gives each test a fresh temporary game folder, a level 3 hero and one villager. The game state
// is global, so it is reset both before and after a test; otherwise quests or dialogue lines would
// leak into the next one.
class Rozmowa : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        Folder = folder_.Sciezka().string() + "/";
        // A dialogue opens only on the map screen, so without this line the reading tests would
        // find nothing.
        Ekran = kEkranMapa;
        Klasy[1].Nazwa = "WOJOWNIK";
        Klasy[31].Nazwa = "CHŁOP"_cp1250.str();
        TPostac& h = Postacie[kBohater];
        h.Klasa = 1;
        h.Imie = "ALDO";
        h.Poziom = 3;
        TPostac& r = Postacie[kRozmowca];
        r.Klasa = 31;
        r.Imie = Klasy[31].Nazwa;
        // The home cell 12, 34 is where the file names starting with 012v034 in these tests come
        // from.
        r.MacierzX = 12;
        r.MacierzY = 34;
    }
    void TearDown() override { ResetujCalyStan(); }

    static TPostac& R() { return Postacie[kRozmowca]; }
    // Turns the pages by setting the global page number from 0 to the last, joining the two lines
    // of each with a bar: three lines A, B, C give "A|B" and "C|". The page goes back to 0 at the
    // end, so a test can go on paging from the start.
    static std::vector<std::string> Strony() {
        std::vector<std::string> s;
        for (int k = 0; k <= OstatniaStrona; ++k) {
            StronaDialogu = static_cast<std::uint8_t>(k);
            const auto l = LinieStronyDialogu();
            s.push_back(l[0] + "|" + l[1]);
        }
        StronaDialogu = 0;
        return s;
    }

    FolderTymczasowy folder_{"mv-rozmowa"};
};

// --- file names --------------------------------------------------------------------------------

TEST_F(Rozmowa, TheFileNamesComeFromTheHomeCellTheCurrentMapAndTheDialogueState) {
    EXPECT_EQ(XYNazwa(R(), false), "012v034m0");
    EXPECT_EQ(XYNazwa(R(), true), "012v034m0q0");

    // The map digit is the map the hero is on, not the character's own.
    R().MacierzX = 5;
    R().MacierzY = 200;
    R().MapaTyp = 0;
    AktywnaMapa = 1;
    // Quest 9 is taken and the character's own goal 2 stands at 1 of 1, which is state 3 and so
    // the ending q3.
    R().Zadanie = 9;
    R().ZCel = 2;
    Zadania[9].Aktywnosc = StanZadania::Przyjete;
    Zadania[9].ZCelL[2] = 1;
    Zadania[9].ZCelI[2] = 1;
    EXPECT_EQ(XYNazwa(R(), true), "005v200m1q3");

    R().MacierzX = 255;
    R().MacierzY = 0;
    EXPECT_EQ(XYNazwa(R(), false), "255v000m1");
    // A number too big for three digits is held at 999, so the name keeps its width.
    EXPECT_EQ(TrzyCyfry(1000), "999");
}

// --- dialogue states ---------------------------------------------------------------------------

struct SytuacjaZadania {
    const char* opis;
    bool starter;
    int cel;                // ZCel of the character, 0 none
    std::uint8_t aktywnosc; // of its quest
    int celeZrobione;       // how many of the quest's two goals are done (goal 1 first)
    int wymaganyPoziom;     // the hero is level 3
    int oczekiwany;
};

// Runs the one test below for each row of the table, with the fixture's state set up anew for
// every row.
class StanDialogu : public Rozmowa, public ::testing::WithParamInterface<SytuacjaZadania> {};

TEST_P(StanDialogu, FollowsTheQuestAndTheRequirements) {
    const SytuacjaZadania& s = GetParam();
    TPostac& r = R();
    r.Zadanie = 4;
    r.ZStarter = s.starter;
    r.ZCel = static_cast<std::uint8_t>(s.cel);
    r.WPoziom = static_cast<std::uint8_t>(s.wymaganyPoziom);
    TZadanie& z = Zadania[4];
    z.Aktywnosc = s.aktywnosc;
    // Both goals need a count of 1. The loop fills them from goal 1 on, so one finished goal
    // leaves goal 2 open, which matters for a character whose own goal is 2.
    z.ZCelL[1] = z.ZCelL[2] = 1;
    for (int g = 1; g <= s.celeZrobione; ++g)
        z.ZCelI[g] = 1;
    EXPECT_EQ(DialogNum(r), s.oczekiwany) << s.opis;
}

// For a giver the requirements only choose between 0 and 1, before the quest is taken; level 3 is
// enough where 3 is asked. For a goal character they count while the quest is taken and its own
// goal is open: required level 5 gives 1, level 0 gives 2, but a finished goal gives 3 even with
// level 5 required. A completed quest gives 4 to both.
INSTANTIATE_TEST_SUITE_P(
    Sytuacje, StanDialogu,
    ::testing::Values(
        SytuacjaZadania{"giver, hero too weak", true, 0, StanZadania::Nieznane, 0, 5, 0},
        SytuacjaZadania{"giver offers", true, 0, StanZadania::Nieznane, 0, 3, 1},
        SytuacjaZadania{"giver, taken (requirements no longer matter)", true, 0, StanZadania::Przyjete, 1, 5,
                        2},
        SytuacjaZadania{"giver, every goal done", true, 0, StanZadania::Przyjete, 2, 0, 3},
        SytuacjaZadania{"giver, goals done before the quest was taken", true, 0, StanZadania::Nieznane, 2, 0,
                        1},
        SytuacjaZadania{"giver, completed", true, 0, StanZadania::Wykonane, 2, 5, 4},
        SytuacjaZadania{"goal, quest unknown", false, 2, StanZadania::Nieznane, 0, 0, 0},
        SytuacjaZadania{"goal, taken but requirements unmet", false, 2, StanZadania::Przyjete, 0, 5, 1},
        SytuacjaZadania{"goal, can be talked to", false, 2, StanZadania::Przyjete, 1, 0, 2},
        SytuacjaZadania{"goal, its own goal done", false, 2, StanZadania::Przyjete, 2, 5, 3},
        SytuacjaZadania{"goal, completed", false, 1, StanZadania::Wykonane, 0, 0, 4},
        SytuacjaZadania{"quest character, not a goal", false, 0, StanZadania::Przyjete, 2, 0, 2}));

// The requirements are added one at a time and the earlier ones stay fulfilled, so each return to
// state 0 can only come from the newest one.
TEST_F(Rozmowa, EveryKindOfRequirementHoldsTheGiverBack) {
    TPostac& r = R();
    r.Zadanie = 4;
    r.ZStarter = true;
    EXPECT_EQ(DialogNum(r), 1);
    r.WZadanie = 2; // quest 2 must be completed
    Zadania[2].Aktywnosc = StanZadania::Przyjete;
    EXPECT_EQ(DialogNum(r), 0);
    Zadania[2].Aktywnosc = StanZadania::Wykonane;
    EXPECT_EQ(DialogNum(r), 1);
    r.WCeleZ = 3; // two fulfilled goals of quest 3; a goal past its count does not count
    r.WCele = 2;
    // Goal 1 stands at 2 of 2 and goal 2 at 1 of 2, which makes one fulfilled goal where two are
    // required. Raising goal 2 to 2 lets the giver offer again.
    Zadania[3].ZCelL[1] = Zadania[3].ZCelL[2] = 2;
    Zadania[3].ZCelI[1] = 2;
    Zadania[3].ZCelI[2] = 1;
    EXPECT_EQ(DialogNum(r), 0);
    Zadania[3].ZCelI[2] = 2;
    EXPECT_EQ(DialogNum(r), 1);
    r.WAktywnosc = 5; // quest 5 must be known
    EXPECT_EQ(DialogNum(r), 0);
    Zadania[5].Aktywnosc = StanZadania::Przyjete;
    EXPECT_EQ(DialogNum(r), 1);
    r.Zadanie = 0; // no quest: always state 0
    EXPECT_EQ(DialogNum(r), 0);
}

// --- reading a dialogue ------------------------------------------------------------------------

TEST_F(Rozmowa, AMissingFileShowsThreeDotsForOnePage) {
    // A line left from an earlier dialogue must not add a page when the file is missing.
    LinieDialogu[3] = "STARE";
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(Rozmowca, kRozmowca);
    EXPECT_EQ(StanGry.RozmowaCzas, kCzasStronyRozmowy);
    EXPECT_EQ(OstatniaStrona, 0);
    EXPECT_EQ(Strony(), std::vector<std::string>{"...|"});
    EXPECT_FALSE(SaDalszeStronyDialogu());
}

TEST_F(Rozmowa, EmptyLinesAreSkippedAndPlaceholdersFilledIn) {
    // The text mixes CR LF with a bare LF and ends without a line end. Three lines remain after
    // the empty ones go, so the third opens page 1. The sign # becomes the class name and @ the
    // hero's name.
    Plik(folder_, "012v034m0q0.tpp", "WITAJ, #!\r\n\r\n\r\nTY JESTEŚ @?\r\n\nTAK, @ TO #."_cp1250.str());
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(OstatniaStrona, 1);
    EXPECT_EQ(Strony(), (std::vector<std::string>{"WITAJ, WOJOWNIK!|" + "TY JESTEŚ ALDO?"_cp1250.str(),
                                                  "TAK, ALDO TO WOJOWNIK.|"}));

    // A hero of no starting class is a Zmorian to the people.
    Postacie[kBohater].Klasa = 16;
    // Placeholders are filled in while the file is read, so the dialogue has to be opened again to
    // show the changed class.
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(LinieDialogu[0], "WITAJ, ZMORIAN!");
}

// A file that exists but holds no text differs from a missing one: its page is empty, without the
// three dots.
TEST_F(Rozmowa, AFileOfOnlyEmptyLinesGivesOneEmptyPage) {
    Plik(folder_, "012v034m0q0.tpp", "\r\n\r\n");
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(OstatniaStrona, 0);
    EXPECT_EQ(Strony(), std::vector<std::string>{"|"});
}

TEST_F(Rozmowa, OnlyTenLinesAreKeptInFivePages) {
    std::string tresc;
    for (int i = 1; i <= 12; ++i)
        tresc += "LINIA " + std::to_string(i) + "\r\n";
    Plik(folder_, "012v034m0q0.tpp", tresc);
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(OstatniaStrona, 4);
    EXPECT_EQ(LinieDialogu[9], "LINIA 10");
    EXPECT_EQ(Strony().back(), "LINIA 9|LINIA 10");
}

TEST_F(Rozmowa, ALongerDialogueClearsTheLineAfterItsLastAndPagesOnToTheEnd) {
    // Six lines come first so that index 3 holds "D". The next dialogue has three lines, and index
    // 3 shares page 1 with the last of them; if it were not cleared, that page would read
    // "TRZECIA|D".
    Plik(folder_, "012v034m0q0.tpp", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n");
    RozpocznijDialog(kRozmowca);
    Plik(folder_, "012v034m0q0.tpp", "JEDNA\r\nDRUGA\r\nTRZECIA\r\n");
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(OstatniaStrona, 1);
    EXPECT_EQ(LinieDialogu[3], "");
    EXPECT_EQ(Strony(), (std::vector<std::string>{"JEDNA|DRUGA", "TRZECIA|"}));
    EXPECT_TRUE(SaDalszeStronyDialogu());
    NastepnaStronaDialogu();
    EXPECT_FALSE(SaDalszeStronyDialogu());
    // Turning past the last page changes nothing, so the number stays at 1.
    NastepnaStronaDialogu();
    EXPECT_EQ(StronaDialogu, 1);
}

TEST_F(Rozmowa, TheStateOfTheQuestPicksTheFile) {
    R().Zadanie = 4;
    R().ZStarter = true;
    Plik(folder_, "012v034m0q1.tpp", "MAM ZADANIE.\r\n");
    Plik(folder_, "012v034m0q2.tpp", "JAK IDZIE?\r\n");
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(LinieDialogu[0], "MAM ZADANIE.");
    Zadania[4].Aktywnosc = StanZadania::Przyjete;
    // One goal still open keeps the taken quest in state 2, so the q2 file is read and not a q3
    // one.
    Zadania[4].ZCelL[1] = 1;
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(LinieDialogu[0], "JAK IDZIE?");
}

TEST_F(Rozmowa, NothingOpensAwayFromTheMap) {
    // The file is there, so only the screen can be what keeps the dialogue from opening.
    Plik(folder_, "012v034m0q0.tpp", "WITAJ\r\n");
    Ekran = kEkranZadania;
    RozpocznijDialog(kRozmowca);
    EXPECT_EQ(Rozmowca, kBrak);
    EXPECT_EQ(LinieDialogu[0], "");
}

TEST_F(Rozmowa, TheWalkingAndTheConversationBoxAreJoinedToTheDialogue) {
    Plik(folder_, "012v034m0q0.tpp", "RAZ\r\nDWA\r\nTRZY\r\n");
    OtworzRozmowe(kRozmowca);
    EXPECT_EQ(LinieDialogu[0], "RAZ");
    // The links are checked before they are called below. Opening through OtworzRozmowe, not
    // RozpocznijDialog, is what this test needs, since the walking code and the box reach the
    // pages by these links.
    ASSERT_TRUE(StanSwiata.Lacza.SaDalszeStrony && StanSwiata.Lacza.NastepnaStrona &&
                StanSwiata.Lacza.LinieStrony);
    EXPECT_TRUE(StanSwiata.Lacza.SaDalszeStrony());
    StanSwiata.Lacza.NastepnaStrona();
    EXPECT_EQ(StanSwiata.Lacza.LinieStrony()[0], "TRZY");
}

// --- names -------------------------------------------------------------------------------------

TEST_F(Rozmowa, TheNameFileGivesUpToFifteenCharacters) {
    WczytajNazwe(R());
    EXPECT_EQ(R().Imie, "CHŁOP"_cp1250.str()); // no file: the class name stays

    Plik(folder_, "012v034m0.tpp", "ZIELARKA MARTA Z GRODU\r\nDRUGA LINIA\r\n");
    WczytajNazwe(R());
    // The cut falls after 15 characters, here just behind the second word, and the space at the
    // end is kept. The second line of the file is ignored.
    EXPECT_EQ(R().Imie, "ZIELARKA MARTA ");

    AktywnaMapa = 1; // another map, another file
    Plik(folder_, "012v034m1.tpp", "DUCH");
    WczytajNazwe(R());
    EXPECT_EQ(R().Imie, "DUCH");
}

// --- over the map ------------------------------------------------------------------------------

// The giver of the first quest in the first town of the generated world (column 51, row 72).
constexpr int kKolumnaSoltysa = 51, kWierszSoltysa = 72;

// Starts the real game on the generated data with two texts replaced, puts the hero beside the
// giver, opens the conversation and compares the whole frame with a reference picture.
TEST(RozmowaWzorzec, TheFirstQuestIsOfferedOverTheTown) {
    FolderDanychGry dane;
    if (!dane.Gotowy()) GTEST_SKIP() << "no generated game data in " << FolderDanychGry::Dane();
    // The test's own words for the giver, whatever texts the data holds.
    const fs::path txt = fs::path(dane.Sciezka()) / "Txt";
    // Removes the link to the data's Txt folder, not the folder behind it. A real folder of links
    // takes its place, so that single files can be replaced.
    fs::remove(txt);
    fs::create_directories(txt);
    for (const auto& e : fs::directory_iterator(FolderDanychGry::Dane() / "Txt"))
        fs::create_symlink(e.path(), txt / e.path().filename());
    const auto zapisz = [&](const std::string& nazwa, const std::string& utf8) {
        // The link must go first: opening it for writing would follow it and overwrite the
        // generated data that other tests use.
        fs::remove(txt / nazwa);
        std::ofstream(txt / nazwa, std::ios::binary) << Utf8ToCp1250(utf8);
    };
    // The texts have to be in place before the game starts, because the giver is expected to carry
    // this name as soon as the world shows.
    zapisz("051v072m0.tpp", "SOŁTYS BORYS\r\n");
    // State 1 is the offer of a quest not yet taken. Three lines make two pages, so there is a
    // further page for the arrow to point to.
    zapisz("051v072m0q1.tpp", "WITAJ W GRODZIE ZMORIAN, @.\r\nSTRAŻNICA NA PÓŁNOCY MILCZY OD TYGODNIA.\r\n"
                              "ZANIEŚ MÓJ LIST KAPITANOWI STRAŻY.\r\n");

    Scenariusz s(dane.Sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie());

    int soltys = -1;
    // The search starts behind the first two slots and stops at the first living surface character
    // with this home cell. If none is found the index stays -1, and the assertion ends the test
    // before it is used.
    for (int i = 2; i < kLiczbaPostaci && soltys < 0; ++i) {
        const TPostac& p = Postacie[static_cast<std::size_t>(i)];
        if (p.Klasa != 0 && p.MapaTyp == 0 && p.MacierzX == kKolumnaSoltysa && p.MacierzY == kWierszSoltysa)
            soltys = i;
    }
    ASSERT_GE(soltys, 2);
    EXPECT_EQ(Postacie[static_cast<std::size_t>(soltys)].Imie, "SOŁTYS BORYS"_cp1250.str());

    TPostac& h = Postacie[kBohater];
    // The hero stands in the giver's column, one row further on (73). His last position and his
    // target are set to the same point and the path is cleared, so that he does not walk off while
    // frames run.
    h.X = h.LastX = static_cast<float>(kKolumnaSoltysa * kBokPola + kSrodekPostaci);
    h.Y = h.LastY = static_cast<float>((kWierszSoltysa + 1) * kBokPola + kSrodekPostaci);
    h.Cel = TVector2{h.X, h.Y};
    Sciezka.Reset();
    s.Mysz(600, 300);
    s.Klatki(1);
    OtworzRozmowe(soltys);
    EXPECT_EQ(DialogNum(Postacie[static_cast<std::size_t>(soltys)]), 1);
    EXPECT_EQ(LinieDialogu[0], "WITAJ W GRODZIE ZMORIAN, ALDO.");
    // A frame on which the more-pages arrow shows.
    s.Klatki(1);
    // The remainder has to be 13 to 24: at frame 30 it is 5 and the loop runs on, at 38 it is 13
    // and the loop ends. Without this wait the picture would depend on how many frames the start
    // took.
    while (Klatka % 25 <= 12)
        s.Klatki(1);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "rozmowa-soltys"));
}

} // namespace
