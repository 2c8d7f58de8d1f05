// The world step: whom monsters chase, the leash, wandering, turning, health, coming back, the
// position list; the hero's entrances and the region markers.
#include "world/krok.h"

#include <gtest/gtest.h>

#include "swiat_fixture.h"

namespace {

using KrokTest = SwiatTest;
// Character slot the tests use for their monster; the hero and the partner have their own,
// kBohater and kGracz2.
constexpr int kPotwor = 2;

// The hero wins if he is closer than the partner on X or on Y alone, not by straight distance.
// Standing 100 across and 0 down against the partner's 0 and 80, he is closer on Y and is chosen;
// at 100 and 0 against 100 and 0 he is closer on neither, so the partner is. A hero 130 across or
// 110 down is out of reach, and one already in a fight is passed over.
TEST_F(KrokTest, AMonsterChasesTheNearerHeroOnEitherAxisAndThePartnerOnATie) {
    struct Przypadek {
        const char* nazwa;
        TVector2 bohater, partner;
        bool bohaterWalczy;
        int ofiara;
    };
    // The monster stands at (1100, 1000).
    const Przypadek przypadki[] = {
        {"hero alone", {1000, 1000}, {5000, 5000}, false, kBohater},
        {"equal distances", {1000, 1000}, {1200, 1000}, false, kGracz2},
        {"hero nearer", {1050, 1000}, {1200, 1000}, false, kBohater},
        {"hero nearer on the other axis", {1000, 1000}, {1100, 1080}, false, kBohater},
        {"hero just out of reach", {970, 1000}, {1200, 1000}, false, kGracz2},
        {"hero out of reach vertically", {1100, 1110}, {5000, 5000}, false, -1},
        {"hero in a fight", {1050, 1000}, {1200, 1000}, true, kGracz2},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // gtest runs SetUp once per test, not per row, so the state is reset by hand; otherwise
        // the victim chosen in one row would still be set in the next.
        CzystyStan();
        SetUp();
        TPostac& h = UstawBohatera(c.bohater.X, c.bohater.Y);
        h.WWalce = c.bohaterWalczy;
        TPostac& g = Postacie[kGracz2];
        Stoj(g, c.partner.X, c.partner.Y);
        TPostac& p = Postac(kPotwor, 1100, 1000);
        KrokPostaci(kPotwor);
        // An Agresor of -1 means that the monster chases nobody.
        EXPECT_EQ(p.Agresor, c.ofiara);
        if (c.ofiara == kBohater) {
            EXPECT_EQ(p.Cel, (TVector2{h.X, h.Y}));
        }
        if (c.ofiara == kGracz2) {
            EXPECT_EQ(p.Cel, (TVector2{1100, 1000})); // his own side moves him
        }
    }
}

TEST_F(KrokTest, NoChaseStartsOnAClientForFriendsOrWhileResting) {
    // The hero stays 50 pixels away throughout, well within reach, so each missing chase below
    // comes from the one condition being tried.
    UstawBohatera(1050, 1000);
    TPostac& p = Postac(kPotwor, 1100, 1000);
    Ustawienia.TrybSieci = TRolaSieci::Klient;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Agresor, -1);
    Ustawienia.TrybSieci = TRolaSieci::Sam;
    // The rest counts down by one per step and blocks a new chase while it runs, even with the
    // hero close by.
    p.AgresorStop = 5;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Agresor, -1);
    EXPECT_EQ(p.AgresorStop, 4);
    // The rest is cleared first, so that Pozytyw alone has to hold the monster back.
    p.AgresorStop = 0;
    p.Pozytyw = true;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Agresor, -1);
}

TEST_F(KrokTest, AChaserGivesUpOnceItsTargetIsPastTheLeashAroundItsHome) {
    struct Przypadek {
        float dx, dy;
        bool trzyma;
    };
    // The leash is 260 across and 240 down, and the limit itself is already too far: 259 is held,
    // 260 is let go.
    const Przypadek przypadki[] = {
        {259, 0, true}, {260, 0, false}, {-259, 0, true}, {0, 239, true}, {0, 240, false}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // The centre of cell 20, with cells 49 pixels wide: 20 * 49 + 25 = 1005.
        const float dom = 20 * 49 + 25;
        TPostac& p = Postac(kPotwor, dom, dom);
        TPostac& h = UstawBohatera(dom + c.dx, dom + c.dy);
        // The chase is set directly, because at 259 pixels the hero is too far away for one to
        // start by itself.
        p.Agresor = kBohater;
        KrokPostaci(kPotwor);
        EXPECT_EQ(p.Agresor, c.trzyma ? kBohater : -1);
        if (c.trzyma) {
            EXPECT_EQ(p.Cel, (TVector2{h.X, h.Y}));
        }
    }
}

TEST_F(KrokTest, IdleCharactersNearAHeroWanderWithinTheirHomeSquare) {
    TPostac& p = Postac(kPotwor, 10 * 49 + 25, 10 * 49 + 25);
    UstawBohatera(900, 900);
    p.RandomB = 50;
    KlatkaSwiata = 200; // a multiple of RandomB + 150
    float min = 1e9f, max = -1e9f;
    // Enough random draws for both ends of the range to turn up, since the checks below expect the
    // exact minimum and maximum.
    for (int n = 0; n < 2000; ++n) {
        // Put back home in each round, so that the walking of one round does not shift the next.
        Stoj(p, 10 * 49 + 25, 10 * 49 + 25);
        KrokPostaci(kPotwor);
        const TVector2 cel = p.Cel;
        Stoj(p, 10 * 49 + 25, 10 * 49 + 25);
        p.Cel = cel;
        for (const float v : {cel.X, cel.Y}) {
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
    // Home is 10 * 49 + 25 = 515, so the targets run from 100 below it to 50 above it; the square
    // is not centred on home.
    EXPECT_EQ(min, 415.0f);
    EXPECT_EQ(max, 565.0f);

    // Another frame, a character that cannot walk, or a hero far away: it stays.
    for (const int przypadek : {0, 1, 2}) {
        SCOPED_TRACE(przypadek);
        Stoj(p, 490, 490);
        // Each pass sets the frame, Ruch and the hero's place anew, so just one condition is off
        // at a time: 201 is no multiple of 200, then Ruch is false, then the hero is far away.
        KlatkaSwiata = przypadek == 0 ? 201 : 200;
        p.Ruch = przypadek != 1;
        UstawBohatera(przypadek == 2 ? 2000.0f : 900.0f, 900);
        KrokPostaci(kPotwor);
        // A target equal to its own position means that it has nowhere to go.
        EXPECT_EQ(p.Cel, (TVector2{490, 490}));
    }
}

// A step turns by 15 and lands on the wanted facing when less than that is left: 350 goes to 365,
// taken as 5, then to 10. Going down is not wrapped at once, so 10 passes through -5 before it
// reaches 350. An exact half turn, 0 to 180, goes upwards.
TEST_F(KrokTest, CharactersTurnFifteenDegreesAFrameTheShorterWay) {
    struct Przypadek {
        int z, na;
        std::vector<int> kolejne;
    };
    const Przypadek przypadki[] = {
        {350, 10, {5, 10}}, {10, 350, {-5, 350}}, {0, 180, {15, 30}}, {0, 90, {15, 30}},
        {100, 100, {100}},  {270, 0, {285, 300}}, {0, 370, {10, 10}}, // a facing past a full turn is taken
                                                                      // modulo 360 first
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.z << " -> " << c.na);
        TPostac& p = Postac(kPotwor, 1000, 1000);
        // Stopien is the present facing and StopienR the wanted one; a step moves the first
        // towards the second.
        p.Stopien = c.z;
        p.StopienR = c.na;
        for (const int oczekiwany : c.kolejne) {
            KrokPostaci(kPotwor);
            EXPECT_EQ(p.Stopien, oczekiwany);
        }
    }
}

TEST_F(KrokTest, FadeInAndConditionRecovery) {
    TPostac& p = Postac(kPotwor, 1000, 1000);
    p.Alfa = 0;
    p.Zdrowie = 50;
    // Frame 59 brings only the fade, 15 a step; the point of health comes on frame 60.
    KlatkaSwiata = 59;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Alfa, 15);
    EXPECT_EQ(p.Zdrowie, 50);
    KlatkaSwiata = 60;
    // 250 + 15 would pass 255, the largest alpha, so the fade has to stop there.
    p.Alfa = 250;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Alfa, 255);
    EXPECT_EQ(p.Zdrowie, 51);
}

TEST_F(KrokTest, ABeatenMonsterComesBackAfterNineThousandFramesOnTheSurface) {
    struct Przypadek {
        std::uint8_t aktywnaMapa;
        std::uint8_t zadanie;
        int klatki;
    };
    // Frames until the return: twice as many while map 1 is active. The -1 stands for a character
    // tied to a quest, who must still be down after 20000.
    const Przypadek przypadki[] = {{0, 0, 9000}, {1, 0, 18000}, {0, 3, -1}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "map " << int{c.aktywnaMapa} << ", quest " << int{c.zadanie});
        TPostac& p = Postac(kPotwor, 1000, 1000);
        Stoj(p, 3000, 3000); // it fell away from home
        p.Klasa = 0;
        p.MartwyCzas = 0;
        p.Zadanie = c.zadanie;
        AktywnaMapa = c.aktywnaMapa;
        const int ile = c.klatki < 0 ? 20000 : c.klatki;
        // Runs one step fewer than the wait, so the single step after the check is the one that
        // brings the monster back: 8999 steps, then the 9000th.
        for (int n = 1; n < ile; ++n)
            KrokPostaci(kPotwor);
        EXPECT_EQ(p.Klasa, 0);
        KrokPostaci(kPotwor);
        if (c.klatki < 0) {
            EXPECT_EQ(p.Klasa, 0);
            continue;
        }
        EXPECT_EQ(p.Klasa, 5);
        // Home is the centre of the cell it was placed in, not the exact point: 1000 lies in cell
        // 20, whose centre is 1005.
        EXPECT_EQ(p.X, 20.0f * 49 + 25); // at home again
        EXPECT_EQ(p.Alfa, 0);            // and fading in
    }
}

TEST_F(KrokTest, LinkedGamesBringTheBeatenBackOnTheSharedSignal) {
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    TPostac& p = Postac(kPotwor, 1000, 1000);
    p.Klasa = 0;
    // More than either wait of a game played alone, so a count still running here would bring the
    // monster back at once.
    p.MartwyCzas = 20000;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Klasa, 0); // no counting in a linked game
    OdrodzenieSygnal = true;
    KrokPostaci(kPotwor);
    EXPECT_EQ(p.Klasa, 5);
}

TEST_F(KrokTest, ThePositionListHoldsTheHeroThenNearCharactersAndTheLastOneOverwritesEntry49) {
    TPostac& h = UstawBohatera(2000.5f, 3000.5f);
    // Sixty characters within reach on both axes, more than the list can hold. They are friendly,
    // so none starts a chase.
    for (int i = 2; i < 62; ++i)
        Postac(i, static_cast<float>(1600 + 12 * i), 3300, /*pozytyw=*/true);
    // The hero stands at 2000.5, so this one is 478.5 pixels away and the next one 480.5.
    Postac(70, 2479, 3000, true);             // within 480
    Postac(71, 2481, 3000, true);             // beyond
    Postac(72, 2000, 3000, true).MapaTyp = 1; // on the other map
    // Must run before the step: it starts the list over and puts the hero in entry 0, and the
    // characters are added behind him.
    ZacznijListePozycji();
    KrokWszystkich();
    EXPECT_EQ(ListaPozycji[0], (TPozycja{1, 2000, 3000})); // halves to the even neighbour
    // Entries 1 to 48 take characters 2 to 49. Characters 50 to 61 then land in entry 49 one after
    // another, and 70, the last near one, is what stays there.
    for (int k = 1; k <= 48; ++k)
        EXPECT_EQ(ListaPozycji[static_cast<std::size_t>(k)].Indeks, k + 1);
    EXPECT_EQ(ListaPozycji[49].Indeks, 70);
    // The count stops at 50 however many more characters are near.
    EXPECT_EQ(StanKroku.LiczbaPozycji, 50);
    (void)h;
}

TEST_F(KrokTest, PositionEntriesFlagTheCryptsAndAChaseOfThePartner) {
    UstawBohatera(1000, 1000).MapaTyp = 1;
    ZacznijListePozycji();
    // The top bit of Y tells that the character is on map 1, in the crypts.
    EXPECT_EQ(ListaPozycji[0].Y, 1000 | 0x8000);
    // 0xFFFF in X marks the entry after the last one in use.
    EXPECT_EQ(ListaPozycji[1].X, 0xFFFF);
    TPostac& p = Postac(kPotwor, 1200.4f, 900);
    p.MapaTyp = 1;
    p.Agresor = kGracz2;
    DodajDoListyPozycji(kPotwor);
    // The top bit of X tells that the partner is being chased. 1200.4 is rounded to 1200 before
    // the bit is set.
    EXPECT_EQ(ListaPozycji[1], (TPozycja{kPotwor, 1200 | 0x8000, 900 | 0x8000}));
    EXPECT_EQ(StanKroku.LiczbaPozycji, 2);
}

TEST_F(KrokTest, AClientReportsOnlyTheMonstersChasingItsHero) {
    Ustawienia.TrybSieci = TRolaSieci::Klient;
    UstawBohatera(1000, 1000);
    // Both monsters are near the hero, but only this one chases him. A client starts no chases
    // itself, so the one in slot 3 stays idle and is left out.
    Postac(kPotwor, 1100, 1000).Agresor = kBohater;
    Postac(3, 1000, 1100);
    ZacznijListePozycji();
    KrokWszystkich();
    EXPECT_EQ(ListaPozycji[1].Indeks, kPotwor);
    EXPECT_EQ(ListaPozycji[2].X, 0xFFFF);
}

// --- entrances --------------------------------------------------------------------------------

TEST_F(KrokTest, ARouteToAnEntranceEndsWhereItIsEntered) {
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        TVector2 bohater;
        int celBudynek;
        TVector2 koniec;
    };
    // A building is entered from the cell below, so the route ends at 20 * 49 + 73 = 1053, which
    // is 24 pixels into row 21. With the hero already in that cell it ends in the entrance cell
    // itself, as it does for crypt doors and transporters. The chosen entrance is stored as row *
    // 256 + column.
    const Przypadek przypadki[] = {
        {"building", 3, {2000, 2000}, 20 * 256 + 20, {20 * 49 + 24, 20 * 49 + 73}},
        {"building, hero next to it",
         3,
         {20 * 49 + 24, 21 * 49 + 30},
         20 * 256 + 20,
         {20 * 49 + 24, 20 * 49 + 24}},
        {"crypt door", 7, {2000, 2000}, 20 * 256 + 20, {20 * 49 + 24, 20 * 49 + 24}},
        {"transporter", 88, {2000, 2000}, 20 * 256 + 20, {20 * 49 + 24, 20 * 49 + 24}},
        {"a region marker is no entrance", 11, {2000, 2000}, -1, {1000, 1000}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Wyzwalacz(20, 20, c.rodzaj, 0);
        UstawBohatera(c.bohater.X, c.bohater.Y);
        // A leftover value, so that the marker row proves that the choice is cleared to -1 and not
        // merely left alone.
        CelBudynek = 77;
        Sciezka.Cele.Dlugosc = 1;
        Sciezka.Cele.Teraz = 1;
        // Route points count from 1. This single point lies inside cell 20, which spans 980 to
        // 1028.
        Sciezka.Cele.VecTab[1] = TVector2{1000, 1000};
        SprawdzCelWejscia();
        EXPECT_EQ(CelBudynek, c.celBudynek);
        EXPECT_EQ(Sciezka.CelFinal(), c.koniec);
    }
}

class WejscieTest : public SwiatTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, so the hooks below are added to the state it has prepared.
        SwiatTest::SetUp();
        // Notes the entrance cell and its trigger word instead of opening anything, so tests can
        // count and compare entries.
        StanKroku.Lacza.WejdzDoUslugi = [this](std::uint16_t pole, std::uint16_t slowo) {
            wejscia.emplace_back(pole, slowo);
        };
        StanKroku.Lacza.MuzykaMapy = [this] { ++muzyka; };
    }
    // The hero one cell below the entrance cell (c, r), about to touch it, chosen as his target.
    TPostac& PrzyWejsciu(int c, int r) {
        // Five pixels into the cell below, where less than 29 already counts as touching.
        TPostac& h = UstawBohatera(static_cast<float>(c * 49 + 25), static_cast<float>((r + 1) * 49 + 5));
        // Any facing but 0 would do: entering turns the hero to 0, so a leftover 120 shows that he
        // did not enter.
        h.Stopien = h.StopienR = 120;
        CelBudynek = r * 256 + c;
        Sciezka.Cele.Dlugosc = 1;
        Sciezka.Cele.VecTab[1] = TVector2{static_cast<float>(c * 49 + 24), static_cast<float>(r * 49 + 73)};
        return h;
    }

    // Pairs of entrance cell, as row * 256 + column, and trigger word, in the order they were
    // entered.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> wejscia;
    int muzyka = 0;
};

TEST_F(WejscieTest, AClickedBuildingIsWalkedToAndEnteredFromTheCellBelow) {
    Wyzwalacz(20, 20, 1, 3);
    // Three cells below the entrance, so he really has to walk before he can touch it.
    TPostac& h = UstawBohatera(20 * 49 + 25, 23 * 49 + 25);
    h.Cel = TVector2{1000, 1000}; // clicked inside the entrance cell
    NowaSciezka = true;
    // The loop ends with the first entry; 40 frames are merely a limit, so that a hero who never
    // arrives fails the test instead of hanging it.
    for (int klatka = 0; klatka < 40 && wejscia.empty(); ++klatka) {
        // The step comes first and the entrance check after it, so the check sees where the hero
        // has just moved to.
        KrokSwiata(0, 0);
        EXPECT_EQ(CelBudynek, 20 * 256 + 20);
        WejsciaIKraina();
    }
    ASSERT_EQ(wejscia.size(), 1u);
    EXPECT_EQ(wejscia[0], (std::pair<std::uint16_t, std::uint16_t>{20 * 256 + 20, SlowoWyzwalacza(1, 3)}));
    EXPECT_EQ(KomorkaPiksela(h.X), 20);
    // He is let in as soon as he touches from below, so he stands in the top 29 pixels of row 21,
    // from 1029 up to but not including 1058.
    EXPECT_GE(h.Y, 21.0f * 49);
    EXPECT_LT(h.Y, 21.0f * 49 + 29);
    // Entering ends his walk: the target becomes the place where he stands.
    EXPECT_EQ(h.Cel, (TVector2{h.X, h.Y}));
    EXPECT_EQ(h.Stopien, 0);
}

TEST_F(WejscieTest, ALockedEntrancePlaysItsSoundEveryFrameItIsTouched) {
    Wyzwalacz(20, 20, 2, 0);
    // A lock is a trigger in the cell to the right of the entrance. Its parameter is one less than
    // the quest number, so 6 means quest 7.
    Wyzwalacz(21, 20, 124, 6); // quest 7 must be completed
    Zadania[7].Aktywnosc = StanZadania::Przyjete;
    PrzyWejsciu(20, 20);
    for (int klatka = 0; klatka < 3; ++klatka)
        ZdarzeniaWejscia();
    EXPECT_EQ(dzwieki, (std::vector<int>{14, 14, 14}));
    EXPECT_TRUE(wejscia.empty());
    EXPECT_EQ(Postacie[kBohater].Stopien, 120);

    Zadania[7].Aktywnosc = StanZadania::Wykonane;
    ZdarzeniaWejscia();
    EXPECT_EQ(wejscia.size(), 1u);
}

TEST_F(WejscieTest, LocksByKind) {
    struct Przypadek {
        int zamek;
        std::uint8_t aktywnosc;
        int spelnione;
        bool zamkniete;
    };
    // Lock 124 opens with quest state 2, however many goals are met. Lock 134 needs one goal met
    // and 137 all four, while 139 needs just a quest state other than 0. Kinds 125 and 0 are no
    // locks.
    const Przypadek przypadki[] = {
        {124, 1, 4, true},  {124, 2, 0, false}, {134, 1, 0, true},  {134, 1, 1, false}, {137, 1, 3, true},
        {137, 1, 4, false}, {139, 0, 4, true},  {139, 1, 0, false}, {125, 0, 0, false}, {0, 0, 0, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.zamek << " " << int{c.aktywnosc} << " " << c.spelnione);
        Wyzwalacz(31, 30, c.zamek, 9);
        TZadanie& z = Zadania[10];
        z = TZadanie{};
        z.Aktywnosc = c.aktywnosc;
        // A goal counts as met when ZCelI reaches ZCelL: 2 of 2 is met and 1 of 2 is not. Goals
        // are numbered from 1.
        for (int g = 1; g <= 4; ++g) {
            z.ZCelL[g] = 2;
            z.ZCelI[g] = g <= c.spelnione ? 2 : 1;
        }
        EXPECT_EQ(WejscieZamkniete(30, 30), c.zamkniete);
    }
    // The row comes first here and the column second, the reverse of Wyzwalacz.
    EXPECT_FALSE(WejscieZamkniete(30, 255)); // nothing right of the last column
}

TEST_F(WejscieTest, TheHeroArrivesWhenTouchingTheEntranceFromANeighbouringCell) {
    Wyzwalacz(20, 20, 1, 0);
    struct Przypadek {
        float x, y;
        bool wchodzi;
    };
    // The entrance cell spans 980 to 1028 on both axes. From below, 1057 touches and 1058 does
    // not; from above, 951 touches and 950 does not, so the strip is 29 pixels deep on each side.
    // Touching a corner is not enough.
    const Przypadek przypadki[] = {
        {1005, 21 * 49 + 28, true},        {1005, 21 * 49 + 29, false}, // below
        {1005, 20 * 49 - 29, true},        {1005, 20 * 49 - 30, false}, // above
        {21 * 49 + 28, 1005, true},        {21 * 49 + 29, 1005, false}, // right
        {20 * 49 - 29, 1005, true},        {20 * 49 - 30, 1005, false}, // left
        {21 * 49 + 5, 21 * 49 + 5, false},                              // diagonal
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        wejscia.clear();
        UstawBohatera(c.x, c.y);
        CelBudynek = 20 * 256 + 20;
        ZdarzeniaWejscia();
        EXPECT_EQ(wejscia.size(), c.wchodzi ? 1u : 0u);
    }
    // Only on the map panel.
    wejscia.clear();
    // A spot that lets him in on the map panel, so only the changed panel can keep him out.
    UstawBohatera(1005, 21 * 49 + 5);
    Ekran = kEkranPostac;
    ZdarzeniaWejscia();
    EXPECT_TRUE(wejscia.empty());
}

TEST_F(WejscieTest, ACryptDoorSwitchesMapsBehindABlackFade) {
    Wyzwalacz(30, 30, 7, 2);
    // Ground is indexed by map, row and column; this is the cell below the door on the map he
    // arrives on.
    Mapa.Grunty[1][31][30] = 4;
    StanGry.RozmowaCzas = 50;
    TPostac& h = PrzyWejsciu(30, 30);
    ZdarzeniaWejscia();
    EXPECT_EQ(dzwieki, std::vector<int>{10});
    EXPECT_EQ(zaniki, std::vector<TOmegaColor>{ColorARGB(0, 0, 0)});
    EXPECT_EQ(AktywnaMapa, 1);
    EXPECT_EQ(h.MapaTyp, 1);
    EXPECT_EQ(h.X, 30.0f * 49 + 24);
    // He comes out 24 pixels into the cell below the door, at the same place on the other map.
    EXPECT_EQ(h.Y, 30.0f * 49 + 73);
    EXPECT_EQ(h.Cel, (TVector2{h.X, h.Y}));
    EXPECT_EQ(Kraina, 29);
    EXPECT_EQ(h.Stopien, 0);
    EXPECT_EQ(h.StopienR, 0);
    EXPECT_EQ(StanGry.RozmowaCzas, 0);
    EXPECT_EQ(muzyka, 1);
    KoniecTrasy(); // he stands on his (cancelled) route's end: nothing is chosen any more
    EXPECT_EQ(CelBudynek, -1);

    // Back up through a door whose region comes from the ground.
    Wyzwalacz(30, 30, 7, 9, 1);
    // Ground 6 in the cell where he lands, on map 0, gives region 28, as it does for a region
    // marker with parameter 6.
    Mapa.Grunty[0][31][30] = 6;
    PrzyWejsciu(30, 30).MapaTyp = 1;
    ZdarzeniaWejscia();
    EXPECT_EQ(AktywnaMapa, 0);
    EXPECT_EQ(Kraina, 28);
}

TEST_F(WejscieTest, ATransporterSendsTheHeroToOneOfItsExitsBehindABlueFade) {
    struct Przypadek {
        int rodzaj;
        std::uint8_t kraina;
    };
    for (const auto& c : {Przypadek{85, 28}, Przypadek{90, 31}}) {
        SCOPED_TRACE(c.rodzaj);
        dzwieki.clear();
        zaniki.clear();
        // The row before left the crypts active, and the transporter stands on map 0.
        AktywnaMapa = 0;
        Wyzwalacz(40, 40, c.rodzaj, 3);
        // The exit belongs to the transporter by its parameter, 3 in both, and may lie on the
        // other map.
        Wyzwalacz(60, 50, kWyzwalaczWyjscie, 3, 1);
        Mapa.Grunty[1][50][60] = 12;
        // The exit table is computed from the map, so it has to be rebuilt after the exit trigger
        // is placed.
        Wyjscia = PoliczWyjscia(Mapa);
        TPostac& h = PrzyWejsciu(40, 40);
        ZdarzeniaWejscia();
        EXPECT_EQ(AktywnaMapa, 1);
        EXPECT_EQ(h.MapaTyp, 1);
        EXPECT_EQ(h.X, 60.0f * 49 + 25);
        EXPECT_EQ(h.Y, 50.0f * 49 + 25);
        EXPECT_EQ(dzwieki, std::vector<int>{1});
        EXPECT_EQ(zaniki, std::vector<TOmegaColor>{ColorARGB(0, 0, 255)});
        // Exit and ground are the same in both rows, so the region here depends on the kind of
        // transporter: 85 leads to 28 and 90 to 31.
        EXPECT_EQ(Kraina, c.kraina);
    }
}

TEST_F(WejscieTest, TheLastPortalStartsANewAdventureInsteadOfMovingTheHero) {
    int przygody = 0;
    StanPakietow.NowaPrzygoda = [&] { ++przygody; };
    Wyzwalacz(40, 40, 84, 7);
    TPostac& h = PrzyWejsciu(40, 40);
    // Taken before the event, to show that the portal calls the hook but leaves the hero where he
    // stood, without a fade.
    const TVector2 przed{h.X, h.Y};
    ZdarzeniaWejscia();
    EXPECT_EQ(przygody, 1);
    EXPECT_EQ((TVector2{h.X, h.Y}), przed);
    EXPECT_TRUE(zaniki.empty());
}

TEST_F(KrokTest, ARegionMarkerUnderTheHeroSetsTheRegion) {
    struct Przypadek {
        int parametr;
        std::uint8_t grunt;
        std::uint8_t kraina;
    };
    // Parameter 3 gives the region directly, 27 + 3 = 30. With 6 or 200 the ground under the hero
    // decides: 5 gives 0, 6 gives 28 and 3 gives 32.
    const Przypadek przypadki[] = {{3, 1, 30}, {6, 5, 0}, {6, 6, 28}, {200, 3, 32}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.parametr);
        // No row expects 99, so a region that was never set cannot pass by chance.
        Kraina = 99;
        Wyzwalacz(10, 12, 11, c.parametr);
        Mapa.Grunty[0][12][10] = c.grunt;
        // Close to two edges of the cell: one pixel in from the left and on the last pixel row,
        // since 12 * 49 + 48 = 636 still belongs to row 12.
        UstawBohatera(10 * 49 + 1, 12 * 49 + 48);
        SprawdzKraine();
        EXPECT_EQ(Kraina, c.kraina);
    }
    Kraina = 99;
    // One cell to the right of the marker; without a marker underfoot the region must stay as it
    // was.
    UstawBohatera(11 * 49 + 1, 12 * 49 + 48); // no marker there
    SprawdzKraine();
    EXPECT_EQ(Kraina, 99);
}

} // namespace
