// The world's part of the frame: conversations and their quests, the curse, the side buttons, the
// camera; and the whole frame loop walking a monster up to the hero.
#include "shell/swiat_tik.h"

#include <gtest/gtest.h>

#include "engine/cp1250.h"
#include "engine/null/null_window.h"
#include "folder_gry.h"
#include "scenariusz/scenariusz.h"
#include "world/swiat_fixture.h"

namespace {

// Index of the speaking character in the world's character table; the fight test expects
// Przeciwnik to hold this same number.
constexpr int kMowca = 2;

// Replaces the world's links to the outside with counters and lists, so a test can drive a
// conversation frame by frame and read afterwards which pages turned, which quest messages
// appeared and which quests were reported.
class SwiatTikTest : public SwiatTest {
  protected:
    // The base SetUp runs first and the links are set on top of it. The lambdas capture this, so
    // they are valid only while the fixture object lives.
    void SetUp() override {
        SwiatTest::SetUp();
        TLaczaRozmowy& l = StanSwiata.Lacza;
        // Pages count from 0: with three pages ostatniaStrona is 2, so there is a next page at 0
        // and 1 and none at 2.
        l.SaDalszeStrony = [this] { return strona < ostatniaStrona; };
        l.NastepnaStrona = [this] { ++strona; };
        l.KomunikatZadania = [this](int z) { komunikaty.push_back(z); };
        l.ZglosZadanie = [this](int z, int nagroda, int ogloszenie) {
            zgloszenia.push_back({z, nagroda, ogloszenie});
        };
    }

    // A conversation with character kMowca of quest 3, opened as walking opens it.
    TPostac& Rozmowa(int stron) {
        TPostac& s = Postac(kMowca, 1100, 1000, /*pozytyw=*/true, /*ruch=*/false);
        s.Zadanie = 3;
        strona = 0;
        // A one-page talk gives 0 here, so SaDalszeStrony answers false from the start.
        ostatniaStrona = stron - 1;
        OtworzRozmowe(kMowca);
        // Cleared after the opening, so the tests count just the sounds made while the talk runs.
        dzwieki.clear();
        return s;
    }

    // Frames of the conversation up to the one in which its last page runs out (its number).
    int DoKonca() {
        // The limit turns a talk that never ends into a failed test instead of a hang; a
        // three-page talk takes 1800 frames, well inside it.
        for (int klatka = 1; klatka <= 5000; ++klatka) {
            bool ramka = false;
            const int s = OdliczRozmowe(ramka);
            // Has to be read before SkutkiRozmowy, which can start the reward page and set
            // RozmowaCzas back to 600; checked afterwards, the end of such a talk would be missed.
            const bool koniec = s >= 0 && StanGry.RozmowaCzas == 0;
            SkutkiRozmowy(s);
            if (koniec) return klatka;
        }
        // No frame number can be -1, so an exact comparison with the expected frame fails clearly.
        return -1;
    }

    int strona = 0, ostatniaStrona = 0;
    std::vector<int> komunikaty;
    // Each entry holds the quest, the reward flag and the announcement flag, in the order
    // ZglosZadanie receives them.
    std::vector<std::array<int, 3>> zgloszenia;
};

TEST_F(SwiatTikTest, AThreePageConversationLasts1800FramesAndReachesItsTalkGoalAtTheEnd) {
    TPostac& s = Rozmowa(3);
    s.RealPozytyw = true;
    // ZCel selects which of the quest's goals this talk counts towards: goal 1, which needs a
    // count of one.
    s.ZCel = 1;
    Zadania[3].Aktywnosc = StanZadania::Przyjete;
    Zadania[3].ZCelL[1] = 1;
    Zadania[3].ZCelL[2] = 1;
    // Runs 1799 frames, one short of three pages at 600 each, and checks in each that the goal has
    // not been credited early.
    for (int klatka = 1; klatka < 1800; ++klatka) {
        bool ramka = false;
        SkutkiRozmowy(OdliczRozmowe(ramka));
        ASSERT_TRUE(ramka);
        ASSERT_EQ(Zadania[3].ZCelI[1], 0) << klatka;
    }
    // DoKonca counts from its own first frame, so 1 here means the talk ends in frame 1800
    // overall.
    EXPECT_EQ(DoKonca(), 1);
    EXPECT_EQ(Zadania[3].ZCelI[1], 1);
    EXPECT_EQ(komunikaty, std::vector<int>{3});
    EXPECT_EQ(dzwieki, (std::vector<int>{0, 0, 0}));        // one at every page's end
    EXPECT_EQ(Zadania[3].Aktywnosc, StanZadania::Przyjete); // the giver still has to be told

    // The next frame closes the box; a standing speaker turns back to its own direction.
    s.MacierzS = 135;
    // Starts as true so that the false below must have been written by OdliczRozmowe.
    bool ramka = true;
    OdliczRozmowe(ramka);
    EXPECT_FALSE(ramka);
    EXPECT_EQ(Rozmowca, -1);
    EXPECT_EQ(s.StopienR, 135);
}

TEST_F(SwiatTikTest, AHostileQuestCharacterEndsTheTalkInAFightUnlessItFightsAlready) {
    for (const bool walczy : {false, true}) {
        SCOPED_TRACE(walczy);
        // Both rounds share one fixture and the first leaves kMowca here; without the reset the
        // second could not show that no new fight was asked for.
        Przeciwnik = -1;
        TPostac& s = Rozmowa(1);
        // The speaker was created with pozytyw true; RealPozytyw is what makes the talk end as a
        // hostile one.
        s.RealPozytyw = false;
        s.WWalce = walczy;
        s.ZCel = 2;
        Zadania[3].Aktywnosc = StanZadania::Przyjete;
        DoKonca();
        EXPECT_EQ(Przeciwnik, walczy ? -1 : kMowca);
        // Holds in both rounds: talking to a hostile character does not credit the goal, even when
        // no fight is started.
        EXPECT_EQ(Zadania[3].ZCelI[2], 0);
    }
}

TEST_F(SwiatTikTest, AGiverHandsOutItsQuestAndLaterTakesItBackWithAReward) {
    TPostac& s = Rozmowa(1);
    s.ZStarter = true;
    TZadanie& z = Zadania[3];
    z.ZCelL[1] = 1;
    z.BonusZloto = 70;
    z.BonusExp = 5;
    DoKonca();
    // The first talk moves the quest from unknown to accepted and shows its message, without
    // opening a reward page.
    EXPECT_EQ(z.Aktywnosc, StanZadania::Przyjete);
    EXPECT_EQ(komunikaty, std::vector<int>{3});
    EXPECT_FALSE(Nagroda);

    // Back with the goal done: the quest is completed and the reward page shows for 600 frames.
    z.ZCelI[1] = 1;
    bool ramka = false;
    OdliczRozmowe(ramka); // the box closes
    Rozmowa(1);
    TPostac& h = Postacie[kBohater];
    h.Zloto = 10;
    h.Doswiadczenie = 0;
    h.Awans = 1000;
    DoKonca();
    EXPECT_EQ(z.Aktywnosc, StanZadania::Wykonane);
    EXPECT_TRUE(Nagroda);
    EXPECT_EQ(StanGry.RozmowaCzas, 600);
    EXPECT_EQ(zgloszenia, (std::vector<std::array<int, 3>>{{3, 1, 1}}));
    // Completing the quest does not pay yet: the gold stays at 10 until the reward page has run
    // out, then becomes 10 + 70 = 80.
    EXPECT_EQ(h.Zloto, 10);
    dzwieki.clear();
    for (int klatka = 0; klatka < 600; ++klatka) {
        OdliczRozmowe(ramka);
        // The timer's result is dropped and -1 passed instead, so the payout cannot depend on a
        // conversation having ended in that frame.
        SkutkiRozmowy(-1);
    }
    EXPECT_EQ(h.Zloto, 80);
    EXPECT_EQ(h.Doswiadczenie, 5);
    EXPECT_EQ(dzwieki, std::vector<int>{11});
}

TEST_F(SwiatTikTest, UnmetRequirementsLeaveTheQuestAlone) {
    // Each row sets one requirement that the fresh state does not meet; the quest must then stay
    // unknown after a full talk.
    struct Przypadek {
        const char* nazwa;
        std::function<void(TPostac&)> wymaganie;
    };
    const Przypadek przypadki[] = {
        {"level", [](TPostac& s) { s.WPoziom = 5; }},
        {"a completed quest", [](TPostac& s) { s.WZadanie = 8; }},
        {"a taken quest", [](TPostac& s) { s.WAktywnosc = 8; }},
        {"fulfilled goals",
         [](TPostac& s) {
             s.WCeleZ = 8;
             s.WCele = 1;
         }},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // A quest handed out by mistake in one row would otherwise carry over and fail the
        // following rows too.
        Zadania[3] = TZadanie{};
        TPostac& s = Rozmowa(1);
        s.ZStarter = true;
        // All requirements are zeroed before the row sets its own, so a refusal can come from that
        // one alone and not from the row before.
        s.WPoziom = s.WZadanie = s.WAktywnosc = s.WCeleZ = s.WCele = 0;
        c.wymaganie(s);
        DoKonca();
        EXPECT_EQ(Zadania[3].Aktywnosc, StanZadania::Nieznane);
    }
}

TEST_F(SwiatTikTest, EveryDropOfTheCurseFlashesRedAndTheFourthCursesTheHero) {
    TPostac& h = Postacie[kBohater];
    h.Imie = "ADA";
    for (int kropla = 1; kropla <= 4; ++kropla) {
        SCOPED_TRACE(kropla);
        // The flash and the outgoing packet are cleared in each round, so the 7 and the packet
        // checked below come from this drop.
        Przejscie = 0;
        StanPakietow.Wychodzacy = {};
        // Klatwa is the number of drops so far. The step reacts when it differs from
        // KlatwaWidziana and then stores it there, which is why the repeated call at the end of
        // the test does nothing.
        Klatwa = static_cast<std::uint8_t>(kropla);
        KrokSwiata(0, 0);
        EXPECT_EQ(Przejscie, 7);
        EXPECT_EQ(KlatwaWidziana, kropla);
        EXPECT_EQ(StanPakietow.Wychodzacy.Liczba(1), kRodzajStanBohatera);
        // Drops one to three leave the hero in class 1; the fourth changes the class to 16, and
        // the picture and the packet field follow it.
        EXPECT_EQ(h.Klasa, kropla < 4 ? 1 : 16);
    }
    EXPECT_EQ(h.MacierzK, 16);
    EXPECT_EQ(PakietP1, 16);
    // Game texts are held in code page 1250, so the message is converted before it is compared
    // with the UTF-8 literal.
    EXPECT_EQ(Cp1250ToUtf8(KomunikatTekst[0]), "ADA ZOSTAŁ PRZEKLĘTY!");
    EXPECT_EQ(KomunikatKolor[0], 0xFF00FFu);
    Przejscie = 0;
    KrokSwiata(0, 0); // nothing new
    EXPECT_EQ(Przejscie, 0);
}

TEST_F(SwiatTikTest, SideButtonsShowAfterRestingOrWhileHurtWithSomethingThatHeals) {
    struct Przypadek {
        const char* nazwa;
        int zdrowie;
        bool wDomu;
        int mikstury;
        int myszX, myszY;
        // Expected PasekBoczny: 0 hidden, 1 shown, 2 shown with the mouse over it.
        std::uint8_t pasek;
    };
    const Przypadek przypadki[] = {
        {"rested, away from home", 100, false, 0, 0, 300, 1},
        {"rested, mouse on the button", 100, false, 0, 600, 10, 2},
        {"rested at home", 100, true, 0, 0, 300, 0},
        {"hurt, nothing to heal with", 60, false, 0, 0, 300, 0},
        {"hurt, a potion", 60, false, 2, 0, 300, 1},
        {"hurt, mouse on the column", 60, false, 2, 620, 100, 2},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TPostac& h = UstawBohatera(1000, 1000);
        // Column 20 with row 20 counts as home, column 30 as away.
        h.MacierzX = static_cast<std::uint8_t>(c.wDomu ? 20 : 30);
        h.MacierzY = 20;
        h.Zdrowie = c.zdrowie;
        h.Przedmioty[5] = static_cast<std::uint8_t>(c.mikstury);
        // The same position is passed to every KrokSwiata below, so the mouse never moves and
        // Bezruch can grow.
        MyszX = c.myszX;
        MyszY = c.myszY;
        Bezruch = 0;
        // Bezruch goes from 0 to 31, long enough to count as resting. PasekBoczny is cleared
        // before each step, so the last frame alone decides the result.
        for (int klatka = 0; klatka < 31; ++klatka) {
            StanGry.PasekBoczny = 0;
            KrokSwiata(c.myszX, c.myszY);
        }
        EXPECT_EQ(Bezruch, 31);
        EXPECT_EQ(StanGry.PasekBoczny, c.pasek);
    }
}

TEST_F(SwiatTikTest, TheCameraCentresOnTheHeroInsideTheMap) {
    struct Przypadek {
        float x, y;
        int kameraX, kameraY;
    };
    // Near the corner 100 − 320 is negative and stops at 0. In the middle halves round to the even
    // number before the offset is taken: 6000.5 gives 6000 − 320 = 5680, and 6001.5 gives 6002 −
    // 215 = 5787. At the far edge 12500 − 320 = 12180 is held at 11904.
    const Przypadek przypadki[] = {
        {100, 100, 0, 0}, {6000.5f, 6001.5f, 5680, 5787}, {12500, 12500, 11904, 12133}};
    for (const auto& c : przypadki) {
        UstawBohatera(c.x, c.y);
        KrokSwiata(0, 0);
        EXPECT_EQ(Mapa.X, c.kameraX);
        EXPECT_EQ(Mapa.Y, c.kameraY);
    }
}

TEST_F(SwiatTikTest, TheConversationBoxNamesTheSpeakerAndTheBoxHidesTheMapTop) {
    NullGameWindow okno;
    TOknoGry gra{okno, nullptr, {}};
    TImageListItem ramka;
    ramka.TileWidth = 640;
    ramka.TileHeight = 70;
    // Three 70-pixel tiles stacked in one picture, all of one colour, so whichever tile is drawn
    // gives the same pixel.
    ramka.Picture = Image(640, 70 * 3, 0xFF102030);
    gra.OmegaSysGrafa.Items.resize(4);
    gra.OmegaSysGrafa.Items[3] = std::move(ramka);
    gra.OmegaSysGrafa.Init(&gra.OmegaEkran);
    Rozmowa(2).Imie = "OLA";
    RozmowaIPrzyciski(gra);
    EXPECT_EQ(gra.OmegaEkran.Frame().at(5, 5), 0xFF102030u);
    // Row 75 lies just below the 70-pixel box and is still the cleared black.
    EXPECT_EQ(gra.OmegaEkran.Frame().at(5, 75), 0xFF000000u);
    // A page starts at 600, so one call both draws the box and counts the frame.
    EXPECT_EQ(StanGry.RozmowaCzas, 599);
}

// The frame loop itself: a monster near the hero starts walking at him, and their meeting asks for
// the fight.
TEST(SwiatWGrze, AMonsterWalksUpToTheHeroAndAsksForAFight) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    // The first frame loads the game folder, so the world is arranged after it.
    s.Klatki(2);
    ASSERT_FALSE(s.Zamkniete());
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;
    TPostac& h = Postacie[kBohater];
    h.Klasa = h.MacierzK = 1;
    h.Pozytyw = h.Ruch = true;
    // Position, target and last position are equal, so the hero stands still and the distance is
    // closed by the monster alone.
    h.X = h.Cel.X = h.LastX = 3000;
    h.Y = h.Cel.Y = h.LastY = 3000;
    Sciezka.Reset();
    TPostac& m = Postacie[5];
    m.Klasa = m.MacierzK = 2;
    m.Ruch = true;
    m.Pozytyw = false;
    m.X = m.Cel.X = m.LastX = 3100;
    m.Y = m.Cel.Y = m.LastY = 3000;
    m.MacierzX = m.MacierzY = 61;
    s.Klatki(1);
    EXPECT_EQ(m.Agresor, kBohater);
    EXPECT_EQ(Mapa.X, 3000 - 320);
    EXPECT_EQ(Mapa.Y, 3000 - 215);
    s.Klatki(20);
    // The monster starts 100 units to the right and has to cover more than 60 of them in 21
    // frames.
    EXPECT_LT(m.X, 3040.0f);
    // Either the request is still waiting or a later frame has already turned it into the fight;
    // both count as the meeting.
    EXPECT_TRUE(Przeciwnik == 5 || Tryb == kTrybWalka);
}

} // namespace
