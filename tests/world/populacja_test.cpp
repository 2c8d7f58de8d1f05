#include "world/populacja.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/losowanie.h"
#include "shell/lacza.h"
#include "world/mapa.h"
#include "world/zadanie.h"

namespace {

constexpr std::uint8_t kWilk = 5;    // a monster class with spells and items
constexpr std::uint8_t kOrk = 7;     // another monster class
constexpr std::uint8_t kKupiec = 40; // a town person
constexpr std::uint8_t kObiekt = 12; // a tree

class PopulacjaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan(Lacza::Puste);
        RandSeed(1234);
        StanPostaci.Lacza.NumerPrzygody = [this] { return numerPrzygody; };

        TKlasa& wilk = Klasy[kWilk];
        wilk.Nazwa = "WILK";
        wilk.Ofensywa = wilk.Defensywa = wilk.Kondycja = 3;
        wilk.Umysl = 6;
        wilk.Zloto = 10;
        wilk.Czary = {3, 3, 2, 0, 1, 0, 0, 0, 0, 0};
        wilk.Przedmioty = {3, 1, 2, 0, 0, 0, 0, 0, 0, 0};
        TKlasa& ork = Klasy[kOrk];
        ork.Nazwa = "ORK";
        ork.Ofensywa = ork.Defensywa = ork.Kondycja = ork.Umysl = 2;
        ork.Zloto = 20;
        TKlasa& kupiec = Klasy[kKupiec];
        kupiec.Nazwa = "KUPIEC";
        kupiec.Kondycja = kupiec.Umysl = 1;
        kupiec.Zloto = 50;
    }

    void TearDown() override { ResetujCalyStan(Lacza::Puste); }

    static void Wyzwalacz(int mapa, int wiersz, int kolumna, std::uint8_t rodzaj, std::uint8_t parametr) {
        Mapa.Wyzwalacze[static_cast<std::size_t>(mapa)][static_cast<std::size_t>(wiersz)]
                       [static_cast<std::size_t>(kolumna)] = SlowoWyzwalacza(rodzaj, parametr);
    }

    static void Obiekt(int mapa, int wiersz, int kolumna, std::uint8_t obiekt) {
        Mapa.Obiekty[static_cast<std::size_t>(mapa)][static_cast<std::size_t>(wiersz)]
                    [static_cast<std::size_t>(kolumna)] = obiekt;
    }

    static void LosyOd1(const std::vector<std::uint8_t>& losy) {
        for (std::size_t i = 0; i < losy.size(); ++i)
            TablicaLosow[i + 1] = losy[i];
    }

    // A small island: a start descriptor, a pack of wolves of one level band, a specialised orc,
    // a merchant, pick-ups of every selector family, a quest giver with its goals and rewards,
    // a quest boss on the crypt map and transporter exits on both maps.
    static void ZbudujWyspe() {
        Wyzwalacz(0, 0, 0, 84, 1); // the start descriptor: exits of transporter 1, forest
        for (int i = 0; i < 6; ++i)
            Wyzwalacz(0, 10, 10 + 2 * i, 13 + 3, kWilk); // levels 12..15
        Wyzwalacz(0, 11, 10, 45, kOrk);                  // specialised, 24
        Wyzwalacz(0, 20, 20, 68, kKupiec);               // faces 90
        for (int i = 0; i < 12; ++i)
            Wyzwalacz(0, 30, 10 + i, 91, static_cast<std::uint8_t>(i));
        Wyzwalacz(0, 31, 10, 91, 13);
        Wyzwalacz(0, 31, 11, 91, 20);
        Wyzwalacz(0, 31, 12, 91, 21);
        Wyzwalacz(0, 40, 40, 66, kKupiec); // quest 3's giver
        Wyzwalacz(0, 40, 41, 92, 2);
        Wyzwalacz(0, 40, 42, 142, 2); // 750 experience
        Wyzwalacz(0, 40, 43, 151, 2); // 50 gold
        Wyzwalacz(0, 50, 50, 83, 1);
        Wyzwalacz(1, 5, 5, 83, 1);
        Wyzwalacz(1, 60, 60, 38, kOrk); // the boss of quest 3
        Wyzwalacz(1, 60, 61, 160, 2);
        Wyzwalacz(1, 60, 62, 103, 2);
    }

    int numerPrzygody = 0;
};

// What the shared table decides about a character.
struct TWspolne {
    std::uint8_t Klasa, Poziom, BronMax, ZbrojaMax, MacierzX, MacierzY, MapaTyp;
    bool Specjalizacja;
    int Zloto;
    friend bool operator==(const TWspolne&, const TWspolne&) = default;
};

struct TObrazSwiata {
    std::vector<TWspolne> Postacie;
    std::vector<std::uint8_t> Zawartosci;
    std::vector<int> Pozycje;
    friend bool operator==(const TObrazSwiata&, const TObrazSwiata&) = default;
};

TObrazSwiata ObrazSwiata() {
    TObrazSwiata o;
    for (const TPostac& p : Postacie) {
        o.Postacie.push_back({p.Klasa, p.Poziom, p.BronMax, p.ZbrojaMax, p.MacierzX, p.MacierzY, p.MapaTyp,
                              p.Specjalizacja, p.Zloto});
    }
    for (const TSkarb& s : Skarby) {
        o.Zawartosci.push_back(s.Zawartosc);
        o.Pozycje.push_back(s.X);
        o.Pozycje.push_back(s.Y);
    }
    return o;
}

TEST_F(PopulacjaTest, TheSameTableAndPositionBuildTheSameWorldWhateverTheOrdinaryGenerator) {
    ZbudujWyspe();
    RandSeed(99);
    WypelnijTabliceLosow();
    const auto tablica = TablicaLosow;

    PozycjaLosu = 0;
    ResetSwiata();
    const TObrazSwiata pierwszy = ObrazSwiata();
    const std::uint8_t pozycja = PozycjaLosu;

    // The other machine: a fresh character table and another ordinary generator.
    StanPostaci.reset();
    StanPostaci.Lacza.NumerPrzygody = [this] { return numerPrzygody; };
    StanPopulacji.reset();
    RandSeed(4242);
    TablicaLosow = tablica;
    PozycjaLosu = 0;
    ResetSwiata();

    EXPECT_EQ(ObrazSwiata(), pierwszy);
    EXPECT_EQ(PozycjaLosu, pozycja);
    // The wolves are drawn within their band.
    for (int s = 2; s < 8; ++s) {
        EXPECT_EQ(Postacie[static_cast<std::size_t>(s)].OldPoziom, 12);
        EXPECT_GE(Postacie[static_cast<std::size_t>(s)].Poziom, 12);
        EXPECT_LE(Postacie[static_cast<std::size_t>(s)].Poziom, 15);
    }
}

TEST_F(PopulacjaTest, ASecondResetRebuildsTheWorldAndForgetsQuestProgress) {
    ZbudujWyspe();
    RandSeed(7);
    WypelnijTabliceLosow();
    PozycjaLosu = 0;
    ResetSwiata();
    const TObrazSwiata pierwszy = ObrazSwiata();

    // Play changes the world: a monster is beaten, a pick-up taken, quest 3 advanced.
    Postacie[2].Klasa = 0;
    Skarby[0].Zawartosc = 0;
    Zadania[3].Aktywnosc = StanZadania::Przyjete;
    Zadania[3].ZCelI[1] = 1;
    Zadania[3].ZCelX[1] = "SMOK";
    Zadania[3].Nazwa = "SMOCZA JASKINIA";
    Zadania[9].ZCelW[2] = RodzajCelu::Zabicia;
    WybraneZadanie = 3;
    PierwszeZadanie = 18;

    PozycjaLosu = 0;
    ResetSwiata();
    EXPECT_EQ(ObrazSwiata(), pierwszy);
    EXPECT_EQ(Zadania[3].Aktywnosc, StanZadania::Nieznane);
    EXPECT_EQ(Zadania[3].ZCelI[1], 0);
    EXPECT_EQ(Zadania[3].ZCelW[1], RodzajCelu::Pokonanie);
    EXPECT_EQ(Zadania[3].BonusExp, 750);
    EXPECT_EQ(Zadania[3].BonusZloto, 50);
    EXPECT_EQ(Zadania[3].ZCelX[1], "SMOK");
    EXPECT_EQ(Zadania[3].Nazwa, "SMOCZA JASKINIA");
    EXPECT_EQ(Zadania[9].ZCelW[2], RodzajCelu::Brak);
    EXPECT_EQ(WybraneZadanie, 0);
    EXPECT_EQ(PierwszeZadanie, 1);
}

TEST_F(PopulacjaTest, TheFirstTriggerOfAnyKindSkipsTheHeroSlots) {
    Wyzwalacz(0, 0, 0, 11, 0); // a region marker creates nothing
    Wyzwalacz(0, 0, 1, 13, kWilk);
    Wyzwalacz(0, 0, 2, 67, kKupiec);
    ResetSwiata();
    EXPECT_EQ(Postacie[0].Klasa, 0);
    EXPECT_EQ(Postacie[1].Klasa, 0);
    EXPECT_EQ(Postacie[2].MacierzK, kWilk);
    EXPECT_EQ(Postacie[2].MacierzX, 1);
    EXPECT_EQ(Postacie[3].MacierzK, kKupiec);
    EXPECT_EQ(Postacie[4].Klasa, 0);
}

TEST_F(PopulacjaTest, ModifiersBeforeTheFirstCreationActOnSlotZero) {
    Wyzwalacz(0, 3, 3, 98, 0);  // hides character 0
    Wyzwalacz(0, 3, 4, 108, 0); // hides pick-up 0
    ResetSwiata();
    EXPECT_TRUE(Postacie[0].ZUkryj);
    EXPECT_TRUE(Skarby[0].ZUkryj);
}

TEST_F(PopulacjaTest, CharactersAndPickUpsPastTheLastSlotShareIt) {
    // 1,051 monsters for the 1,049 free slots 2..1050, then 1,052 pick-ups for 1,051 spots. The
    // pick-ups name their contents directly, so nothing is drawn.
    int n = 0;
    for (int r = 0; r < 100 && n < 1051; ++r)
        for (int c = 0; c < 20 && n < 1051; ++c, ++n)
            Wyzwalacz(0, r, c, 13, kOrk);
    n = 0;
    for (int r = 100; r < 200 && n < 1052; ++r)
        for (int c = 0; c < 20 && n < 1052; ++c, ++n)
            Wyzwalacz(0, r, c, 91, 14);

    ResetSwiata();

    // Monster 1,048 (row 52, column 7) in slot 1049; the last one (row 52, column 10) in 1050.
    EXPECT_EQ(Postacie[1049].MacierzY, 52);
    EXPECT_EQ(Postacie[1049].MacierzX, 7);
    EXPECT_EQ(Postacie[1050].MacierzY, 52);
    EXPECT_EQ(Postacie[1050].MacierzX, 10);
    // Pick-up 1,050 (row 152, column 9) in spot 1049; the last one (row 152, column 11) in 1050.
    EXPECT_EQ(Skarby[1049].Y, 152 * 49 + 24);
    EXPECT_EQ(Skarby[1049].X, 9 * 49 + 24);
    EXPECT_EQ(Skarby[1050].Y, 152 * 49 + 24);
    EXPECT_EQ(Skarby[1050].X, 11 * 49 + 24);
    EXPECT_EQ(Skarby[1050].Zawartosc, 27);
}

TEST_F(PopulacjaTest, AnEmptyDrawTakesNoSpotAndLeavesTheLastPickUp) {
    TablicaLosow.fill(255);     // every chance fails
    Wyzwalacz(0, 1, 1, 91, 21); // a blood tear, spot 0
    Wyzwalacz(0, 1, 2, 91, 3);  // nothing drawn
    Wyzwalacz(0, 1, 3, 108, 0); // still hides spot 0
    Wyzwalacz(1, 2, 2, 91, 26); // an experience book on the crypt map, spot 1
    ResetSwiata();
    EXPECT_EQ(Skarby[0].Zawartosc, ZawartoscSkarbu::KrwawaLza);
    EXPECT_TRUE(Skarby[0].ZUkryj);
    EXPECT_EQ(Skarby[1].Zawartosc, ZawartoscSkarbu::KsiegaDoswiadczenia);
    EXPECT_EQ(Skarby[1].NrMapy, 1);
    EXPECT_EQ(Skarby[1].X, 2 * 49 + 24);
    EXPECT_EQ(Skarby[2].Zawartosc, 0);
}

struct TPrzypadekSkarbu {
    std::uint8_t p;
    std::vector<std::uint8_t> losy; // table entries 1, 2, ...
    std::uint8_t zawartosc;
    std::uint8_t pozycja; // PozycjaLosu afterwards: how many draws were taken
};

TEST_F(PopulacjaTest, PickUpContentsFollowTheirDraws) {
    const TPrzypadekSkarbu przypadki[] = {
        {3, {102}, 0, 1},                   // 40 of 100: nothing
        {3, {101, 255, 255, 0, 255}, 7, 5}, // 39: gold, the larger of 1 and 7
        {3, {0, 0, 255, 255, 255}, 7, 5},   // gold 7 from the third draw
        {3, {0, 255, 0}, 35, 3},            // a gem, nothing more is drawn
        {3, {0, 0, 255, 0, 0, 255}, 38, 6}, // knowledge book
        {3, {0, 0, 255, 0, 0, 0}, 39, 6},   // turned into an experience book
        {0, {0, 255, 255, 0, 255}, 1, 5},   // selector 0: gold 1 at most
        {13, {191}, 26, 1},                 // 74: a herb, three in four
        {13, {192}, 0, 1},                  // 75: none
        {20, {229}, 33, 1},                 // 89: a repair
        {20, {231}, 0, 1},                  // 90: none
        {14, {}, 27, 0},                    // direct contents, no draw
        {25, {}, 38, 0},
        {243, {}, 0, 0}, // 256 wraps to nothing
    };
    for (const auto& c : przypadki) {
        TablicaLosow.fill(0);
        LosyOd1(c.losy);
        PozycjaLosu = 0;
        SCOPED_TRACE(testing::Message() << "p " << int{c.p} << ", first draw " << int{TablicaLosow[1]});
        EXPECT_EQ(LosujZawartoscSkarbu(c.p), c.zawartosc);
        EXPECT_EQ(PozycjaLosu, c.pozycja);
    }
}

struct TPrzypadekPotwora {
    std::uint8_t rodzaj;
    std::uint8_t oldPoziom;
    bool specjalny;
};

TEST_F(PopulacjaTest, MonsterKindsGiveLevelBandsAndSpecialisation) {
    const TPrzypadekPotwora przypadki[] = {{13, 0, false}, {16, 12, false}, {38, 100, false},
                                           {39, 0, true},  {45, 24, true},  {64, 100, true}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(int{c.rodzaj});
        TearDown();
        SetUp();
        TablicaLosow.fill(255); // the top of every draw: level + 3, weapon + 1, never specialised
        Wyzwalacz(1, 9, 4, c.rodzaj, kOrk);
        ResetSwiata();
        const TPostac& m = Postacie[2];
        EXPECT_EQ(m.Klasa, kOrk);
        EXPECT_EQ(m.MapaTyp, 1);
        EXPECT_EQ(m.X, 4 * 49 + 25);
        EXPECT_EQ(m.Y, 9 * 49 + 25);
        EXPECT_EQ(m.OldPoziom, c.oldPoziom);
        EXPECT_EQ(m.Poziom, std::min(c.oldPoziom + 3, 100));
        EXPECT_EQ(m.OldSpecjalizacja, c.specjalny);
        EXPECT_EQ(m.Specjalizacja, c.specjalny);
        EXPECT_TRUE(m.Ruch);
        EXPECT_FALSE(m.Pozytyw);
        EXPECT_FALSE(m.RealPozytyw);
        EXPECT_EQ(m.Alfa, 255);
        EXPECT_LT(m.RandomB, 100);
    }
}

TEST_F(PopulacjaTest, AWandererWithAnObjectBelowItsHomeFacesUp) {
    Wyzwalacz(0, 5, 5, 13, kOrk);
    Obiekt(0, 6, 5, kObiekt);
    Wyzwalacz(0, 5, 7, 65, kKupiec); // a wandering person, likewise
    Obiekt(0, 6, 7, kObiekt);
    Wyzwalacz(0, 5, 9, 13, kOrk);
    Obiekt(1, 6, 9, kObiekt);       // the other map's object does not count
    Wyzwalacz(0, 255, 3, 13, kOrk); // nothing lies below the bottom row
    ResetSwiata();
    EXPECT_EQ(Postacie[2].MacierzS, 180);
    EXPECT_EQ(Postacie[2].Stopien, 180);
    EXPECT_EQ(Postacie[3].MacierzS, 180);
    EXPECT_TRUE(Postacie[3].Ruch);
    EXPECT_EQ(Postacie[4].MacierzS, 0);
    EXPECT_EQ(Postacie[5].MacierzS, 0);
}

struct TPrzypadekOsoby {
    std::uint8_t rodzaj;
    int stopien;
    bool specjalny;
    bool ruch;
};

TEST_F(PopulacjaTest, PeopleFaceTheirKindsDirection) {
    const TPrzypadekOsoby przypadki[] = {
        {65, 0, false, true},    {66, 0, false, false},   {67, 45, false, false},
        {70, 180, false, false}, {73, 315, false, false}, {74, 0, true, true},
        {75, 0, true, false},    {77, 90, true, false},   {82, 315, true, false}};
    int kolumna = 0;
    for (const auto& c : przypadki)
        Wyzwalacz(0, 7, kolumna++, c.rodzaj, kKupiec);
    TablicaLosow.fill(255);
    ResetSwiata();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const auto& c = przypadki[i];
        SCOPED_TRACE(int{c.rodzaj});
        const TPostac& o = Postacie[i + 2];
        EXPECT_EQ(o.Stopien, c.stopien);
        EXPECT_EQ(o.StopienR, c.stopien);
        EXPECT_EQ(o.MacierzS, c.stopien);
        EXPECT_EQ(o.Specjalizacja, c.specjalny);
        EXPECT_EQ(o.Ruch, c.ruch);
        EXPECT_TRUE(o.Pozytyw);
        EXPECT_TRUE(o.RealPozytyw);
        EXPECT_EQ(o.OldPoziom, 0);
        EXPECT_EQ(o.Poziom, 3);
        EXPECT_EQ(o.Zloto, c.specjalny ? 100 : 50);
    }
}

TEST_F(PopulacjaTest, AQuestBossStandsStillTwoLevelsUpWithItsGoal) {
    ZbudujWyspe();
    TablicaLosow.fill(255); // no chance specialisation either
    ResetSwiata();
    // The boss is the last character: after six wolves, the orc, the merchant and the giver.
    const TPostac& boss = Postacie[11];
    EXPECT_EQ(boss.MapaTyp, 1);
    EXPECT_EQ(boss.Pakiet, Pakiety::Boss);
    EXPECT_FALSE(boss.Ruch);
    EXPECT_EQ(boss.OldPoziom, 100);
    EXPECT_EQ(boss.Poziom, 100);
    EXPECT_EQ(boss.Zadanie, 3);
    EXPECT_EQ(boss.ZCel, 1);
    EXPECT_FALSE(boss.Pozytyw);
    EXPECT_FALSE(boss.Specjalizacja); // specialised in later adventures only
    EXPECT_EQ(boss.Zloto, 100);
    EXPECT_EQ(Zadania[3].ZCelW[1], RodzajCelu::Pokonanie);
    EXPECT_EQ(Zadania[3].ZCelL[1], 1);
}

TEST_F(PopulacjaTest, ABossOfALowerBandGetsExactlyTwoLevels) {
    TablicaLosow.fill(255);
    Wyzwalacz(0, 1, 1, 18, kOrk); // band 20
    Wyzwalacz(0, 1, 2, 160, 0);
    ResetSwiata();
    EXPECT_EQ(Postacie[2].Poziom, 22);
    EXPECT_EQ(Postacie[2].BronMax, 11 + 5);
    EXPECT_EQ(Postacie[2].Zadanie, 1);
}

TEST_F(PopulacjaTest, QuestCellsWireGiversGoalsRequirementsAndRewards) {
    Wyzwalacz(0, 1, 0, 66, kKupiec); // giver of quest 5
    Wyzwalacz(0, 1, 1, 92, 4);
    Wyzwalacz(0, 1, 2, 123, 1); // quest 2 must be completed first
    Wyzwalacz(0, 1, 3, 126, 0); // level 10 more
    Wyzwalacz(0, 1, 4, 125, 0); // and 5 more
    Wyzwalacz(0, 1, 5, 131, 3); // two goals of quest 4 reached
    Wyzwalacz(0, 1, 6, 138, 6); // quest 7 taken
    Wyzwalacz(0, 1, 7, 161, 0);
    Wyzwalacz(0, 2, 0, 67, kKupiec); // goal 2 of quest 5: talk
    Wyzwalacz(0, 2, 1, 94, 4);
    Wyzwalacz(0, 2, 2, 99, 4);
    Wyzwalacz(0, 3, 0, 13, kOrk); // goal 4 of quest 5: a hostile orc to defeat, hidden
    Wyzwalacz(0, 3, 1, 96, 4);
    Wyzwalacz(0, 3, 2, 103, 4);
    Wyzwalacz(0, 3, 3, 98, 4);
    Wyzwalacz(0, 4, 0, 91, 22); // a gem, goal 3 of quest 5, hidden
    Wyzwalacz(0, 4, 1, 106, 4);
    Wyzwalacz(0, 4, 2, 108, 4);
    Wyzwalacz(0, 5, 0, 13, kWilk);   // kill goals of quest 6 name the wolf class
    Wyzwalacz(0, 5, 1, 110, 5);      // goal 2
    Wyzwalacz(0, 5, 2, 115, 5);      // 3 wolves
    Wyzwalacz(0, 5, 3, 111, 5);      // goal 3
    Wyzwalacz(0, 5, 4, 119, 5);      // 2 specialised wolves
    Wyzwalacz(0, 5, 5, 113, 5);      // goal 3 again: one more, and plain wolves now
    Wyzwalacz(0, 6, 0, 66, kKupiec); // a second giver, of quest 3
    Wyzwalacz(0, 6, 1, 92, 2);
    Wyzwalacz(0, 6, 2, 97, 2);  // belongs to it
    Wyzwalacz(0, 6, 3, 149, 4); // quest 5: 2,500 experience
    Wyzwalacz(0, 6, 4, 140, 4); // and 250 more
    Wyzwalacz(0, 6, 5, 159, 4); // 250 gold
    ResetSwiata();

    const TPostac& dajacy = Postacie[2];
    EXPECT_TRUE(dajacy.ZStarter);
    EXPECT_EQ(dajacy.Zadanie, 5);
    EXPECT_EQ(dajacy.WZadanie, 2);
    EXPECT_EQ(dajacy.WPoziom, 15);
    EXPECT_EQ(dajacy.WCele, 2);
    EXPECT_EQ(dajacy.WCeleZ, 4);
    EXPECT_EQ(dajacy.WAktywnosc, 7);
    EXPECT_TRUE(dajacy.ZUkryjZnacznik);
    EXPECT_EQ(LiczbaZadan, 5);

    const TPostac& rozmowca = Postacie[3];
    EXPECT_EQ(rozmowca.Zadanie, 5);
    EXPECT_EQ(rozmowca.ZCel, 2);
    EXPECT_EQ(rozmowca.Zloto, 100);
    EXPECT_FALSE(rozmowca.ZStarter);

    const TPostac& ork = Postacie[4];
    EXPECT_EQ(ork.ZCel, 4);
    EXPECT_TRUE(ork.ZUkryj);
    EXPECT_FALSE(ork.Pozytyw);

    EXPECT_EQ(Skarby[0].Zawartosc, ZawartoscSkarbu::Klejnot);
    EXPECT_EQ(Skarby[0].Zadanie, 5);
    EXPECT_EQ(Skarby[0].ZCel, 3);
    EXPECT_TRUE(Skarby[0].ZUkryj);

    const TZadanie& z5 = Zadania[5];
    EXPECT_EQ(z5.ZCelW[1], RodzajCelu::Brak);
    EXPECT_EQ(z5.ZCelW[2], RodzajCelu::Rozmowa);
    EXPECT_EQ(z5.ZCelW[3], RodzajCelu::Zdobycie);
    EXPECT_EQ(z5.ZCelW[4], RodzajCelu::Pokonanie);
    for (std::size_t g = 2; g <= 4; ++g)
        EXPECT_EQ(z5.ZCelL[g], 1);
    EXPECT_EQ(z5.BonusExp, 2750);
    EXPECT_EQ(z5.BonusZloto, 250);

    const TZadanie& z6 = Zadania[6];
    EXPECT_EQ(z6.ZCelW[2], RodzajCelu::Zabicia);
    EXPECT_EQ(z6.ZCelK[2], kWilk);
    EXPECT_EQ(z6.ZCelL[2], 3);
    EXPECT_EQ(z6.ZCelW[3], RodzajCelu::Zabicia);
    EXPECT_EQ(z6.ZCelL[3], 3);

    EXPECT_TRUE(Postacie[6].ZStarter);
    EXPECT_EQ(Postacie[6].Zadanie, 3);
    EXPECT_EQ(LiczbaZadan, 5); // the highest giver's quest, not the last
}

TEST_F(PopulacjaTest, GoalRowsThatNameNoGoalChangeNothing) {
    Wyzwalacz(0, 1, 0, 13, kOrk);
    Wyzwalacz(0, 1, 1, 101, 4); // the orc is no goal (ZCel 0)
    Wyzwalacz(0, 1, 2, 117, 4); // no goal number chosen yet
    ResetSwiata();
    for (std::size_t g = 0; g <= kLiczbaCelow; ++g) {
        EXPECT_EQ(Zadania[5].ZCelW[g], 0);
        EXPECT_EQ(Zadania[5].ZCelL[g], 0);
    }
    EXPECT_TRUE(Postacie[2].Pozytyw); // made friendly all the same
}

TEST_F(PopulacjaTest, APackageRecreatesTheLastCharacterAndClearsItsEarlierQuestRole) {
    TablicaLosow.fill(255);
    Wyzwalacz(0, 1, 0, 18, kOrk); // band 20
    Wyzwalacz(0, 1, 1, 12, 31);   // package 32: level and equipment exactly
    Wyzwalacz(0, 2, 0, 13, kOrk);
    Wyzwalacz(0, 2, 1, 97, 0);
    Wyzwalacz(0, 2, 2, 12, 30); // package 31 after the quest cell: stands still, quest gone
    ResetSwiata();
    EXPECT_EQ(Postacie[2].Pakiet, Pakiety::Staly);
    EXPECT_EQ(Postacie[2].Poziom, 20);
    EXPECT_EQ(Postacie[2].BronMax, 10);
    EXPECT_EQ(Postacie[3].Pakiet, Pakiety::Nieruchomy);
    EXPECT_FALSE(Postacie[3].Ruch);
    EXPECT_EQ(Postacie[3].Zadanie, 0);
}

TEST_F(PopulacjaTest, ItemPackagesAddToTheirSlotAtLeastOnce) {
    // Package 5 (item slot 0) counts on each turn of the equipment loop from slot 0 on; package
    // 14 (item slot 9) only on the last.
    TablicaLosow.fill(255);
    Wyzwalacz(0, 1, 0, 13, kOrk); // the orc carries nothing of its own
    Wyzwalacz(0, 1, 1, 12, 4);
    Wyzwalacz(0, 2, 0, 13, kOrk);
    Wyzwalacz(0, 2, 1, 12, 13);
    ResetSwiata();
    EXPECT_EQ(Postacie[2].Przedmioty[0], 10);
    EXPECT_EQ(Postacie[3].Przedmioty[9], 1);
}

TEST_F(PopulacjaTest, LaterAdventuresRaiseLevelsAndDoubleRewards) {
    numerPrzygody = 1;
    TablicaLosow.fill(0);
    Wyzwalacz(0, 1, 0, 13, kOrk);
    Wyzwalacz(0, 1, 1, 36, kOrk); // band 92
    Wyzwalacz(0, 1, 2, 160, 0);
    Wyzwalacz(0, 1, 3, 141, 0);
    Wyzwalacz(0, 1, 4, 152, 0);
    ResetSwiata();
    EXPECT_EQ(Postacie[2].Poziom, 30);
    EXPECT_EQ(Postacie[3].Poziom, 100);
    EXPECT_TRUE(Postacie[3].Specjalizacja); // a boss is specialised from the second adventure on
    EXPECT_EQ(Zadania[1].BonusExp, 1000);
    EXPECT_EQ(Zadania[1].BonusZloto, 150);
}

TEST_F(PopulacjaTest, BarriersTakeTheLastObjectNamedEvenFromAnEarlierReset) {
    Wyzwalacz(0, 1, 0, 8, 19); // object 20
    Wyzwalacz(0, 1, 1, 9, 0);
    Wyzwalacz(1, 1, 2, 10, 0);
    ResetSwiata();
    EXPECT_EQ(Mapa.Obiekty[0][1][1], 20);
    EXPECT_EQ(Mapa.Obiekty[1][1][2], 20);

    // Once drawn open, a barrier comes back with the next reset; without an object cell of its
    // own it reuses the number left from before.
    Mapa.Obiekty[0][1][1] = 0;
    Wyzwalacz(0, 1, 0, 11, 0);
    ResetSwiata();
    EXPECT_EQ(Mapa.Obiekty[0][1][1], 20);
}

TEST_F(PopulacjaTest, ExitsAreCountedOnBothMapsAndWrapPast255) {
    Wyzwalacz(0, 3, 3, 83, 1);
    Wyzwalacz(1, 200, 3, 83, 1);
    Wyzwalacz(0, 9, 9, 84, 1); // an entrance is no exit
    for (int i = 0; i < 257; ++i)
        Wyzwalacz(1, i / 256, i % 256, 83, 6);
    Wyjscia[9] = 4; // stale counts go
    ResetSwiata();
    EXPECT_EQ(Wyjscia[1], 2);
    EXPECT_EQ(Wyjscia[6], 1);
    EXPECT_EQ(Wyjscia[9], 0);
    EXPECT_EQ(Wyjscia, PoliczWyjscia(Mapa));
}

class OdrodzenieTest : public PopulacjaTest {
  protected:
    void SetUp() override {
        PopulacjaTest::SetUp();
        Wyzwalacz(0, 1, 1, 13, kOrk);
        Wyzwalacz(0, 1, 2, 13, kOrk);
        Wyzwalacz(0, 1, 3, 97, 0); // a quest monster
        ResetSwiata();
    }
};

TEST_F(OdrodzenieTest, ABeatenMonsterComesBackAfterItsTime) {
    TPostac& m = Postacie[2];
    m.Klasa = 0;
    m.X = 5.0f;
    for (int i = 1; i < 9000; ++i)
        ASSERT_FALSE(OdliczOdrodzenie(m, 0));
    EXPECT_TRUE(OdliczOdrodzenie(m, 0));
    EXPECT_EQ(m.Klasa, kOrk);
    EXPECT_EQ(m.X, 1 * 49 + 25);
    EXPECT_EQ(m.Alfa, 0); // fades in
    EXPECT_EQ(m.MartwyCzas, 0);
}

TEST_F(OdrodzenieTest, TheCryptsDoubleTheWait) {
    TPostac& m = Postacie[2];
    m.Klasa = 0;
    m.MartwyCzas = 9000;
    EXPECT_FALSE(OdliczOdrodzenie(m, 1));
    m.MartwyCzas = 17999;
    EXPECT_TRUE(OdliczOdrodzenie(m, 1));
}

TEST_F(OdrodzenieTest, QuestCharactersAndHeroesNeverComeBack) {
    TPostac& q = Postacie[3];
    q.Klasa = 0;
    q.MartwyCzas = 100000;
    EXPECT_FALSE(OdliczOdrodzenie(q, 0));
    EXPECT_FALSE(OdrodzNaSygnal(q));
    EXPECT_EQ(q.Klasa, 0);
    Postacie[1].Klasa = 0;
    EXPECT_FALSE(OdrodzNaSygnal(Postacie[1]));
    EXPECT_FALSE(OdliczOdrodzenie(Postacie[1], 0));
    EXPECT_EQ(Postacie[1].MartwyCzas, 0);
}

TEST_F(OdrodzenieTest, TheSignalBringsBackEveryDeadMonsterTheSameWayOnBothMachines) {
    RandSeed(5);
    WypelnijTabliceLosow();
    TPostac& m = Postacie[2];
    EXPECT_FALSE(OdrodzNaSygnal(m)); // alive
    m.Klasa = 0;
    PozycjaLosu = 17;
    EXPECT_TRUE(OdrodzNaSygnal(m));
    const auto poziom = m.Poziom;
    const auto bron = m.BronMax;
    m.Klasa = 0;
    PozycjaLosu = 200; // the position of the other machine does not matter
    EXPECT_TRUE(OdrodzNaSygnal(m));
    EXPECT_EQ(m.Poziom, poziom);
    EXPECT_EQ(m.BronMax, bron);
}

} // namespace
