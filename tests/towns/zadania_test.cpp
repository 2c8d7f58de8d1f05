// The quests: goals counted when the hero beats characters, the quest chosen for the panel with
// its description and the change queued for the other player, and the names read at start-up.
// The panel itself is tested in tests/shell/zadania_panel_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "persistence/zapis.h"
#include "scenariusz/folder_tymczasowy.h"
#include "scenariusz/scenariusz.h"
#include "shell/folder_gry.h"
#include "shell/lacza.h"
#include "shell/swiat_tik.h"
#include "towns/zadania_postep.h"
#include "world/populacja.h"
#include "world/ruch.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bajty(const std::string& s) {
    return {s.begin(), s.end()};
}

// The ASSERT leaves this helper alone, not the test that called it: a failed write is recorded as
// fatal, but the caller runs on.
void Zapisz(const fs::path& plik, const std::string& tekst) {
    ASSERT_TRUE(WriteFileAtomically(plik.string(), Bajty(tekst)));
}

// A kill goal: `ile` monsters of class `klasa`, only specialised ones with kind 5.
void CelZabic(int q, int g, std::uint8_t rodzaj, std::uint8_t klasa, std::uint8_t ile,
              std::uint8_t zrobione = 0) {
    TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    z.ZCelW[g] = rodzaj;
    z.ZCelK[g] = klasa;
    z.ZCelL[g] = ile;
    z.ZCelI[g] = zrobione;
}

// A goal met by one character (talk, obtain, defeat).
void CelPostaci(int q, int g, std::uint8_t rodzaj) {
    TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    z.ZCelW[g] = rodzaj;
    z.ZCelL[g] = 1;
}

// The quests, characters, queue and panel are globals, so the fixture resets them before and after
// a test and points the game folder at a temporary one. Sounds and the story's end arrive through
// links and are only recorded here.
class ZadaniaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        Folder = folder_.Sciezka().string() + "/";
        fs::create_directories(folder_ / "Txt");
        // Set after the reset, so that it cannot undo them; a test that resets again has to set
        // the links it needs once more.
        StanPaneluZadan.Lacza.Dzwiek = [this](int n) { dzwieki.push_back(n); };
        StanPaneluZadan.Lacza.Zakonczenie = [this] { ++zakonczenia; };
    }
    void TearDown() override { ResetujCalyStan(); }

    // Character 10, beaten by the hero.
    static TPostac& Pokonany(std::uint8_t klasa, bool specjalny = false) {
        TPostac& b = Postacie[10];
        b.Klasa = klasa;
        b.Specjalizacja = specjalny;
        return b;
    }

    FolderTymczasowy folder_{"mv-zadania"};
    std::vector<int> dzwieki;
    int zakonczenia = 0;
};

// --- goals -----------------------------------------------------------------------------------

TEST_F(ZadaniaTest, GoalsFulfilledAndAllDone) {
    struct Przypadek {
        const char* nazwa;
        std::array<std::uint8_t, 4> zrobione, potrzebne;
        int wszystkie, spelnione;
        bool wykonane;
    };
    // The two numbers are the goals wanted and the goals reached: 3 of 8 kills beside a finished
    // talk gives 2 and 1, so the quest is not done. A quest with no goals has 0 of 0 and counts as
    // done.
    const Przypadek przypadki[] = {
        {"no goals", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, true},
        {"one talk goal not yet", {0, 0, 0, 0}, {1, 0, 0, 0}, 1, 0, false},
        {"talk done, kills 3 of 8", {1, 3, 0, 0}, {1, 8, 0, 0}, 2, 1, false},
        {"every goal at its count", {1, 8, 1, 1}, {1, 8, 1, 1}, 4, 4, true},
        // A pick-up counts as obtained even where no goal was set; it is no fulfilled goal.
        {"a count on an empty goal", {1, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TZadanie z;
        for (int g = 1; g <= 4; ++g) {
            z.ZCelI[g] = p.zrobione[static_cast<std::size_t>(g - 1)];
            z.ZCelL[g] = p.potrzebne[static_cast<std::size_t>(g - 1)];
        }
        EXPECT_EQ(WsCele(z), p.wszystkie);
        EXPECT_EQ(SpCele(z), p.spelnione);
        EXPECT_EQ(CeleWykonane(z), p.wykonane);
    }
}

// Quest 1 wants 8 wolves (class 5) and then 2 specialised trolls (class 20); quest 2 wants wolves
// too. What one beaten character changes, by the quests' states.
TEST_F(ZadaniaTest, ABeatenMonsterCountsForTheFirstKillGoalThatWantsIt) {
    struct Przypadek {
        const char* nazwa;
        std::uint8_t aktywnosc1, aktywnosc2;
        std::uint8_t wilki1; // wolves of quest 1 already beaten
        std::uint8_t klasa;
        bool specjalny;
        std::uint8_t wilki1Po, trolle1Po, wilki2Po;
    };
    // The last three numbers are the counters after one kill. In the full-goal row quest 1 already
    // stands at 8 of 8, so the wolf moves on to quest 2, whose counter becomes 1 while the 8 does
    // not grow.
    const Przypadek przypadki[] = {
        {"a wolf for the first quest", 1, 1, 0, 5, false, 1, 0, 0},
        {"a specialised wolf counts as a wolf", 1, 1, 0, 5, true, 1, 0, 0},
        {"a plain troll is not enough", 1, 1, 0, 20, false, 0, 0, 0},
        {"a specialised troll", 1, 1, 0, 20, true, 0, 1, 0},
        {"a full goal passes the wolf on", 1, 1, 8, 5, false, 8, 0, 1},
        {"a quest not taken counts nothing", 0, 1, 0, 5, false, 0, 0, 1},
        {"a completed quest counts nothing", 2, 1, 0, 5, false, 0, 0, 1},
        {"nobody wants a goblin", 1, 1, 0, 7, true, 0, 0, 0},
        {"neither quest taken", 0, 0, 0, 5, false, 0, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ResetujCalyStan();
        CelZabic(1, 1, RodzajCelu::Zabicia, 5, 8, p.wilki1);
        CelZabic(1, 2, RodzajCelu::ZabiciaSpecjalnych, 20, 2);
        // Quest 2 keeps its wolves in goal 3, so the search has to look past empty goals.
        CelZabic(2, 3, RodzajCelu::Zabicia, 5, 4);
        Zadania[1].Aktywnosc = p.aktywnosc1;
        Zadania[2].Aktywnosc = p.aktywnosc2;
        Pokonany(p.klasa, p.specjalny);
        PokonanyWZadaniu(10);
        EXPECT_EQ(Zadania[1].ZCelI[1], p.wilki1Po);
        EXPECT_EQ(Zadania[1].ZCelI[2], p.trolle1Po);
        EXPECT_EQ(Zadania[2].ZCelI[3], p.wilki2Po);
    }
}

TEST_F(ZadaniaTest, TheLastKillSelectsTheQuestTheOthersOnlyTellThePartner) {
    CelZabic(3, 2, RodzajCelu::Zabicia, 5, 2);
    Zadania[3].Aktywnosc = StanZadania::Przyjete;
    Pokonany(5);

    PokonanyWZadaniu(10);
    EXPECT_EQ(WybraneZadanie, 0);
    // A reference, not a copy: the second kill updates this same record, and the later checks read
    // the new values through it. A record holds the quest at 0, its state at 1, the classes of
    // goals 1 to 4 at 2 to 5, their counters at 6 to 9 and two flags at 10 and 11.
    const auto& wpis = StanKolejkiZadan.ZadaniaDoWyslania[0];
    EXPECT_EQ(wpis[0], 3);
    EXPECT_EQ(wpis[1], StanZadania::Przyjete);
    // The kill goal is number 2, so its class sits at 1 + 2 = 3 and its counter at 5 + 2 = 7.
    EXPECT_EQ(wpis[3], 5); // the goal's class
    EXPECT_EQ(wpis[7], 1); // one of two
    EXPECT_EQ(wpis[11], 0);

    PokonanyWZadaniu(10);
    EXPECT_EQ(WybraneZadanie, 3);
    EXPECT_EQ(wpis[7], 2);
    EXPECT_EQ(wpis[11], 1);
}

TEST_F(ZadaniaTest, ABeatenQuestCharacterReachesItsOwnGoalOnly) {
    struct Przypadek {
        const char* nazwa;
        std::uint8_t cel;    // its goal number, 0 none
        std::uint8_t pakiet; // 255 a quest boss
        std::uint8_t celPo, aktywnoscPo;
        int wybrane, zakonczenia;
    };
    // Quest 4 has two goals. Reaching goal 2 alone leaves it taken, while the boss, marked by
    // Pakiet 255, completes it with goal 2 still open. A character with ZCel 0 belongs to the
    // quest but moves no goal and selects nothing.
    const Przypadek przypadki[] = {
        {"a goal", 2, 0, 1, StanZadania::Przyjete, 4, 0},
        {"the boss ends its quest and the story", 1, 255, 1, StanZadania::Wykonane, 4, 1},
        {"a quest character that is no goal", 0, 0, 0, StanZadania::Przyjete, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ResetujCalyStan();
        zakonczenia = 0;
        StanPaneluZadan.Lacza.Zakonczenie = [this] { ++zakonczenia; };
        CelPostaci(4, 1, RodzajCelu::Pokonanie);
        CelPostaci(4, 2, RodzajCelu::Pokonanie);
        // It would match a kill goal too, but a quest character never counts as a kill.
        CelZabic(5, 1, RodzajCelu::Zabicia, 5, 3);
        Zadania[4].Aktywnosc = Zadania[5].Aktywnosc = StanZadania::Przyjete;
        TPostac& b = Pokonany(5);
        // These fields tie the beaten character to quest 4; its class 5 still fits the kill goal
        // of quest 5, which has to stay at 0.
        b.Zadanie = 4;
        b.ZCel = p.cel;
        b.Pakiet = p.pakiet;
        PokonanyWZadaniu(10);
        // There is no goal 0, so for that row goal 1 is read to show that it was left alone.
        const int cel = p.cel == 0 ? 1 : p.cel;
        EXPECT_EQ(Zadania[4].ZCelI[cel], p.celPo);
        EXPECT_EQ(Zadania[4].Aktywnosc, p.aktywnoscPo);
        EXPECT_EQ(Zadania[5].ZCelI[1], 0);
        EXPECT_EQ(WybraneZadanie, p.wybrane);
        EXPECT_EQ(zakonczenia, p.zakonczenia);
    }
}

// The fight's own bookkeeping reaches the quests through its link.
TEST_F(ZadaniaTest, TheFightEndBooksTheKillForTheQuests) {
    CelZabic(7, 1, RodzajCelu::Zabicia, 5, 3);
    Zadania[7].Aktywnosc = StanZadania::Przyjete;
    Pokonany(5);
    // The opponent is set before the call, as at the end of a fight. ZapiszPokonanego is called
    // instead of PokonanyWZadaniu, so the link between them is what gets tested.
    Przeciwnik = 10;
    ZapiszPokonanego(10);
    EXPECT_EQ(Zadania[7].ZCelI[1], 1);
}

// --- choosing a quest, the queue for the partner ---------------------------------------------

TEST_F(ZadaniaTest, TheQueueKeepsOneRecordPerQuestAndDropsASixthQuest) {
    for (int q = 1; q <= 5; ++q)
        ZglosZadanie(q, false, false);
    // The quest changes after it was queued; reporting it again has to refresh its waiting record
    // with the new state and counters.
    Zadania[2].Aktywnosc = StanZadania::Wykonane;
    Zadania[2].ZCelI[4] = 9;
    ZglosZadanie(2, true, true);
    ZglosZadanie(2, false, false); // the flags already set stay set
    ZglosZadanie(6, true, true);

    const auto& kolejka = StanKolejkiZadan.ZadaniaDoWyslania;
    // Quest 2 still in the second record and quest 5 in the last show that the repeat was not
    // appended and quest 6 replaced nothing.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(kolejka[static_cast<std::size_t>(r)][0], r + 1);
    const auto& drugi = kolejka[1];
    EXPECT_EQ(drugi[1], StanZadania::Wykonane);
    EXPECT_EQ(drugi[9], 9);
    EXPECT_EQ(drugi[10], 1);
    EXPECT_EQ(drugi[11], 1);
    EXPECT_EQ(kolejka[0][10], 0);
}

TEST_F(ZadaniaTest, ChoosingAQuestTurnsToItsPageAndReadsItsDescription) {
    std::string tekst;
    for (int i = 1; i <= 12; ++i)
        tekst += "LINIA " + std::to_string(i) + "\r\n";
    // The line ends are mixed, CRLF and bare LF, and the empty second line has to keep its place.
    Zapisz(folder_ / "Txt/Q018.tpp", "PIERWSZA\r\n\r\nTRZECIA\n");
    Zapisz(folder_ / "Txt/Q040.tpp", tekst);

    struct Przypadek {
        int q;
        int strona;
        std::array<const char*, 3> linie; // lines 1, 2 and 10
    };
    const Przypadek przypadki[] = {
        {18, 18, {"PIERWSZA", "", ""}},
        {17, 1, {"", "", ""}},                        // no description file
        {40, 35, {"LINIA 1", "LINIA 2", "LINIA 12"}}, // the last lines all land in the tenth
        {0, 1, {"", "", ""}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.q);
        // Old text in all the lines shows that a choice clears them first, even for quest 17,
        // which has no file.
        OpisZadania.fill("STARY OPIS");
        WybierzZadanie(p.q, true);
        EXPECT_EQ(WybraneZadanie, p.q);
        // Pages hold 17 quests and start at 1, 18 and 35: quest 17 is the last of the first page,
        // 18 opens the second and 40 falls in the third. Quest 0, no choice, shows page 1.
        EXPECT_EQ(PierwszeZadanie, p.strona);
        EXPECT_EQ(OpisZadania[0], p.linie[0]);
        EXPECT_EQ(OpisZadania[1], p.linie[1]);
        EXPECT_EQ(OpisZadania[9], p.linie[2]);
    }
    EXPECT_EQ(OpisZadania[2], "");
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[0][0], 0); // silent choices
}

TEST_F(ZadaniaTest, AKnownQuestChosenDuringPlayBlinksTheQuestButton) {
    struct Przypadek {
        const char* nazwa;
        std::uint8_t aktywnosc;
        std::uint16_t ekran;
        std::uint8_t opowiesc;
        bool graTrwa;
        bool miga;
    };
    const Przypadek przypadki[] = {
        {"taken, on the map", StanZadania::Przyjete, kEkranMapa, 0, true, true},
        {"completed, in a fight", StanZadania::Wykonane, kEkranWalka, 0, true, true},
        {"unknown", StanZadania::Nieznane, kEkranMapa, 0, true, false},
        {"the panel is open", StanZadania::Przyjete, kEkranZadania, 0, true, false},
        {"the story scrolls", StanZadania::Przyjete, kEkranMapa, 2, true, false},
        {"no game", StanZadania::Przyjete, kEkranMenu, 0, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // There is no reset between rows, so the sounds and the blink counter are cleared by hand
        // to keep one row's result out of the next.
        dzwieki.clear();
        ZadanieMiganie = 0;
        Zadania[9].Aktywnosc = p.aktywnosc;
        Ekran = p.ekran;
        Opowiesc = p.opowiesc;
        GraTrwa = p.graTrwa;
        WybierzZadanie(9, false);
        // A blink sets the counter to 75 and plays sound 15 together; in the rows without it
        // neither happens.
        EXPECT_EQ(ZadanieMiganie, p.miga ? 75 : 0);
        EXPECT_EQ(dzwieki, p.miga ? std::vector<int>{15} : std::vector<int>{});
        EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[0][11], 1);
    }
}

TEST_F(ZadaniaTest, ThePartnersRecordsOverwriteTheQuestsAndPayItsRewards) {
    // The rewards are stored on this side; the partner's record carries just the flag at 10 that
    // says to pay them.
    Zadania[4].BonusExp = 250;
    Zadania[4].BonusZloto = 50;
    Zadania[4].ZCelL[1] = 1;
    // 1 + 5 * 12 = 61: one leading byte, then five records laid out as in the queue. Quest 4 goes
    // to offset 1 and quest 6 to 1 + 2 * 12 = 25, which leaves the second record all zero.
    std::array<std::uint8_t, 61> pakiet{};
    pakiet[0] = 4;
    // Quest 4 completed with a reward; quest 6 taken and chosen; a record naming quest 0 and a
    // free one in between.
    const std::array<std::uint8_t, 12> r4{4, 2, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::array<std::uint8_t, 12> r6{6, 1, 5, 0, 0, 0, 3, 0, 0, 0, 0, 1};
    std::copy(r4.begin(), r4.end(), pakiet.begin() + 1);
    std::copy(r6.begin(), r6.end(), pakiet.begin() + 25);
    Postacie[kBohater].Zloto = 10;
    PrzyjmijZadania(pakiet);

    EXPECT_EQ(Zadania[4].Aktywnosc, StanZadania::Wykonane);
    EXPECT_EQ(Zadania[4].ZCelI[1], 1);
    EXPECT_EQ(Postacie[kBohater].Zloto, 60);
    EXPECT_GT(Postacie[kBohater].Poziom, 0); // the experience made a level at once
    EXPECT_EQ(Cp1250ToUtf8(KomunikatTekst[0]), "NAGRODA! DOŚWIADCZENIE: +250, ZŁOTO: +50!");
    EXPECT_EQ(Zadania[6].Aktywnosc, StanZadania::Przyjete);
    EXPECT_EQ(Zadania[6].ZCelK[1], 5);
    EXPECT_EQ(Zadania[6].ZCelI[1], 3);
    EXPECT_EQ(WybraneZadanie, 6);
    EXPECT_EQ(Zadania[0].Aktywnosc, 0);
    // Taken over silently: nothing goes back.
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[0][0], 0);
}

// A conversation and a pick-up reach the quest rules through their links.
TEST_F(ZadaniaTest, TalkAndPickUpChooseTheQuest) {
    TPostac& dajacy = Postacie[20];
    dajacy.Klasa = 31;
    dajacy.Zadanie = 6;
    // With ZStarter set, talking to this character takes quest 6, though its goal is still open.
    dajacy.ZStarter = true;
    CelPostaci(6, 1, RodzajCelu::Zdobycie);
    SkutkiRozmowy(20);
    EXPECT_EQ(Zadania[6].Aktywnosc, StanZadania::Przyjete);
    EXPECT_EQ(WybraneZadanie, 6);
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[0][0], 6);

    // Cleared so that the second check proves the pick-up link and not the talk before it.
    WybraneZadanie = 0;
    ASSERT_TRUE(StanRuchu.Lacza.OcenZadanie);
    StanRuchu.Lacza.OcenZadanie(6);
    EXPECT_EQ(WybraneZadanie, 6);
}

// --- names -----------------------------------------------------------------------------------

TEST_F(ZadaniaTest, QuestNamesComeFromTheirFile) {
    // The suffix applies to the whole joined text, so each letter is one byte. Text before the
    // first "@" is skipped; an "@" line moves to the next quest, the rest of that line is ignored,
    // and the line after it is the name. "$2" makes the next line the name of goal 2, while "$5"
    // is no goal, so its line is dropped.
    const std::string plik =
        "KOMENTARZ\r\n@\r\nLIST DO KAPITANA\r\n$2\r\nKAPITAN STRAŻY\r\n"
        "@ DRUGIE\r\nNAZWA DŁUŻSZA NIŻ DWADZIEŚCIA PIĘĆ ZNAKÓW\r\n"
        "$1\r\nCEL DŁUŻSZY NIŻ DWADZIEŚCIA ZNAKÓW\r\n$5\r\nNIE CEL\r\n@\r\n"_cp1250.str();
    Zadania[3].ZCelX[1] = "STARY CEL";
    UstawNazwyZadan(Bajty(plik));
    EXPECT_EQ(Zadania[1].Nazwa, "LIST DO KAPITANA");
    EXPECT_EQ(Zadania[1].ZCelX[2], "KAPITAN STRAŻY"_cp1250.str());
    // Quest names are cut to 25 characters and goal names to 20.
    EXPECT_EQ(Zadania[2].Nazwa, "NAZWA DŁUŻSZA NIŻ DWADZIE"_cp1250.str());
    EXPECT_EQ(Zadania[2].ZCelX[1], "CEL DŁUŻSZY NIŻ DWAD"_cp1250.str());
    EXPECT_EQ(Zadania[2].ZCelX[4], "");
    EXPECT_EQ(Zadania[3].Nazwa, "ZADANIE: 003"); // an "@" as the last line names nothing
    EXPECT_EQ(Zadania[3].ZCelX[1], "");
    EXPECT_EQ(Zadania[255].Nazwa, "ZADANIE: 255");
}

TEST_F(ZadaniaTest, AMissingNamesFileIsStartUpErrorSeven) {
    Zadania[1].Nazwa = "STARA";
    // Error 7 comes back, but the names have already been set to their numbered defaults, so the
    // old one does not survive.
    EXPECT_EQ(WczytajNazwyZadan(Folder), 7);
    EXPECT_EQ(Zadania[1].Nazwa, "ZADANIE: 001");
    Zapisz(folder_ / "Txt/QuestNames.tpp", "@\nNOWA\n");
    EXPECT_EQ(WczytajNazwyZadan(Folder), 0);
    EXPECT_EQ(Zadania[1].Nazwa, "NOWA");
}

TEST(ZadaniaStart, WithoutQuestNamesTheGameWritesItsErrorAndCloses) {
    FolderGry folder;
    std::filesystem::remove(folder.sciezka() + "Txt/QuestNames.tpp");
    Scenariusz s(folder.sciezka());
    ASSERT_TRUE(s.utworzone);
    // Creation succeeds without the file; after one frame the game has closed itself.
    s.Klatki(1);
    EXPECT_TRUE(s.Zamkniete());
    const auto log = ReadFileBytes(folder.sciezka() + "Error.log");
    ASSERT_TRUE(log);
    // The log holds this message alone, with the backslash in the path and no line end.
    EXPECT_EQ(std::string(log->begin(), log->end()), "Brak pliku! (Txt\\QuestNames.tpp)");
}

} // namespace
