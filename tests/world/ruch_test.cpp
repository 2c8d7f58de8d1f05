// Walking: steps and their snapping, walls, bodies that meet, conversations, pick-ups.
#include "world/ruch.h"

#include <gtest/gtest.h>

#include "engine/cp1250.h"
#include "swiat_fixture.h"

namespace {

using RuchTest = SwiatTest;
// Indices into Postacie for the characters placed beside the hero. Despite its name, kPotwor also
// serves for a friend in the conversation tests.
constexpr int kPotwor = 2;
constexpr int kInny = 3;

// The 6 pixels are shared out by |VX| + |VY| = 1, not by straight-line length: towards (1100,
// 1100) each axis gets 0.5, so the step is 3 pixels right and 3 down.
TEST_F(RuchTest, StepsAreSixPixelsSplitBetweenTheAxesAndSnapOntoTheTarget) {
    struct Przypadek {
        const char* nazwa;
        TVector2 cel;
        TVector2 poKroku;
    };
    const Przypadek przypadki[] = {
        {"right", {1100, 1000}, {1006, 1000}},
        {"up", {1000, 900}, {1000, 994}},
        {"diagonal", {1100, 1100}, {1003, 1003}},
        {"diagonal up-left", {900, 900}, {997, 997}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TPostac& p = Postac(kPotwor, 1000, 1000);
        Idz(p, c.cel.X, c.cel.Y);
        WykonajRuch(kPotwor);
        EXPECT_FLOAT_EQ(p.X, c.poKroku.X);
        EXPECT_FLOAT_EQ(p.Y, c.poKroku.Y);
        EXPECT_FLOAT_EQ(std::fabs(p.VX) + std::fabs(p.VY), 1.0f);
    }
}

// VX and VY point diagonally while the target lies straight to the right. Both stay at 0.5, so the
// exact arrival has to come from snapping, and the position is compared with EXPECT_EQ because
// snapping must leave no rounding remainder.
TEST_F(RuchTest, ATargetSixPixelsAwayKeepsTheOldDirectionAndIsStillReachedExactly) {
    TPostac& p = Postac(kPotwor, 1000, 1000);
    p.VX = 0.5f;
    p.VY = 0.5f;
    p.Cel = TVector2{1006, 1000};
    for (int klatka = 0; klatka < 2; ++klatka) {
        p.LiczStopnie(false);
        WykonajRuch(kPotwor);
    }
    EXPECT_FLOAT_EQ(p.VX, 0.5f); // never recomputed
    EXPECT_EQ(p.X, 1006.0f);
    EXPECT_EQ(p.Y, 1000.0f);
}

TEST_F(RuchTest, ABlockedAxisDoesNotStopTheOtherOne) {
    for (int w = 0; w < 256; ++w)
        Woda(22, w); // x 1078.. is water
    // The hero keeps sliding along the wall; a monster gives up at the first touch.
    TPostac& h = UstawBohatera(1062, 1000);
    // The body reaches 15 pixels to each side, so at x 1062 its right edge is at 1077, one pixel
    // short of the water. The x part of every step is refused while the y part goes through.
    Idz(h, 1200, 1200);
    const float vy = h.VY * 6.0f;
    for (int klatka = 0; klatka < 5; ++klatka)
        WykonajRuch(kBohater);
    EXPECT_EQ(h.X, 1062.0f);
    EXPECT_NEAR(h.Y, 1000.0f + 5 * vy, 1e-3);
    EXPECT_EQ(h.Cel.X, 1200.0f);

    TPostac& p = Postac(kPotwor, 1062, 3000);
    Idz(p, 1200, 3200);
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.X, 1062.0f);
    EXPECT_GT(p.Y, 3000.0f);
    // Giving up means that Cel becomes the monster's own position, taken after the free y part of
    // the step has been applied.
    EXPECT_EQ(p.Cel, (TVector2{p.X, p.Y}));
}

TEST_F(RuchTest, TheBoxTestChecksAllFourCornersAndTheMapEdge) {
    Mapa.Obiekty[0][20][20] = 3; // cell x 980..1028, y 980..1028
    struct Przypadek {
        float x, y;
        bool kolizja;
    };
    // The pairs bracket a reach of 15 pixels: 965 + 15 = 980 touches the first column of the cell
    // and 964 misses it; 1043 - 15 = 1028 touches the last and 1044 misses it. Both axes must
    // overlap, hence (964, 1004) is free.
    const Przypadek przypadki[] = {
        {1004, 1004, true}, {964, 964, false},  {965, 965, true}, {1044, 1044, false}, {1043, 1043, true},
        {964, 1004, false}, {1004, 1043, true}, {-40, 10, true}, // off the map on the left
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(KolizjaZTerenem(c.x, c.y), c.kolizja);
    }
}

TEST_F(RuchTest, TwoMonstersWalkingIntoEachOtherBothStop) {
    TPostac& a = Postac(kPotwor, 1000, 1000);
    TPostac& b = Postac(kInny, 1040, 1000);
    Idz(a, 1200, 1000);
    Idz(b, 800, 1000);
    // The pair starts 40 pixels apart and can close by 12 a frame, so contact comes well within
    // three frames. The bound of 27 below is the contact distance of 33 less one step of 6.
    for (int klatka = 0; klatka < 3; ++klatka)
        KrokWszystkich();
    EXPECT_EQ(a.Cel, (TVector2{a.X, a.Y}));
    EXPECT_EQ(b.Cel, (TVector2{b.X, b.Y}));
    EXPECT_GE(b.X - a.X, 33.0f - 6.0f); // the bodies barely touch
    EXPECT_EQ(Przeciwnik, -1);
}

TEST_F(RuchTest, TouchingAnEnemyAsksForAFightUnlessItIsResting) {
    for (const int odpoczynek : {0, 10}) {
        SCOPED_TRACE(odpoczynek);
        // Cleared by hand, because the fixture's set-up does not run again between the two passes
        // and the first one leaves kPotwor here.
        Przeciwnik = -1;
        TPostac& h = UstawBohatera(1000, 1000);
        TPostac& p = Postac(kPotwor, 1036, 1000);
        p.AgresorStop = odpoczynek;
        Idz(h, 1036, 1000);
        WykonajRuch(kBohater);
        EXPECT_EQ(Przeciwnik, odpoczynek == 0 ? kPotwor : -1);
        // A step to 1006 would leave 30 pixels between the two, so it is refused as a whole and
        // not shortened.
        EXPECT_EQ(h.X, 1000.0f); // bodies never overlap
    }
}

TEST_F(RuchTest, ClickingAFriendOpensTheConversationButBumpingIntoHimDoesNot) {
    for (const bool klikniety : {true, false}) {
        SCOPED_TRACE(klikniety);
        // Both cases run inside one test body, so the fixture is rebuilt by hand; otherwise the
        // conversation opened by the first would still be running in the second.
        CzystyStan();
        SetUp();
        TPostac& h = UstawBohatera(1000, 1000);
        TPostac& o = Postac(kPotwor, 1060, 1000, /*pozytyw=*/true, /*ruch=*/false);
        o.StopienR = o.Stopien = 0;
        // The click is represented by Agresor holding the friend's index; -1 makes the same walk a
        // mere bump.
        h.Agresor = klikniety ? kPotwor : -1;
        Idz(h, o.X, o.Y);
        // Stopping at the frame in which the conversation opens lets the test see the full
        // kCzasStronyRozmowy. The unclicked case uses all ten frames, more than the 60 pixels
        // between them need.
        for (int klatka = 0; klatka < 10 && StanGry.RozmowaCzas == 0; ++klatka)
            KrokWszystkich();
        if (klikniety) {
            EXPECT_EQ(StanGry.RozmowaCzas, kCzasStronyRozmowy);
            EXPECT_EQ(Rozmowca, kPotwor);
            EXPECT_EQ(h.Agresor, -1);
            EXPECT_EQ(h.Cel, (TVector2{h.X, h.Y})); // the route is cancelled
            EXPECT_EQ(o.StopienR, 90);              // he turns to the hero, on his left
            EXPECT_EQ(o.Cel, (TVector2{o.X, o.Y}));
            EXPECT_EQ(dzwieki, std::vector<int>{0});
        } else {
            EXPECT_EQ(StanGry.RozmowaCzas, 0);
            EXPECT_EQ(Rozmowca, -1);
            EXPECT_EQ(Przeciwnik, -1); // a friend is no enemy
            EXPECT_LT(h.X, o.X - 26.0f);
        }
    }
}

TEST_F(RuchTest, TheConversationOpensOnlyOnTheMapPanelAndItsPartnerStandsStill) {
    Ekran = kEkranPostac;
    OtworzRozmowe(kPotwor);
    EXPECT_EQ(StanGry.RozmowaCzas, 0);

    Ekran = kEkranMapa;
    int wczytany = -1;
    StanRuchu.Lacza.WczytajRozmowe = [&](int i) { wczytany = i; };
    TPostac& p = Postac(kPotwor, 1000, 1000);
    OtworzRozmowe(kPotwor);
    EXPECT_EQ(wczytany, kPotwor);
    // The target is set after the conversation opens, so it is the open conversation that holds
    // the partner at 1000 and not the lack of somewhere to go.
    Idz(p, 1100, 1000);
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.X, 1000.0f);
}

TEST_F(RuchTest, AHiddenQuestCharacterNeitherWalksNorIsMet) {
    TPostac& p = Postac(kPotwor, 1040, 1000);
    p.ZUkryj = true;
    p.Zadanie = 4;
    Idz(p, 1200, 1000);
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.X, 1040.0f);
    TPostac& h = UstawBohatera(1000, 1000);
    Idz(h, 1100, 1000);
    WykonajRuch(kBohater);
    EXPECT_EQ(h.X, 1006.0f);
    EXPECT_EQ(Przeciwnik, -1);

    // Accepting quest 4 brings the character into play: the same call that left him at 1040 now
    // takes one step of 6 towards the target he has kept.
    Zadania[4].Aktywnosc = StanZadania::Przyjete;
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.X, 1046.0f);
}

TEST_F(RuchTest, ACharacterStuckForTwoStepsStops) {
    TPostac& p = Postac(kPotwor, 1012, 1000);
    // LastX differs from X, so the first refused step does not yet count as standing still. The
    // right edge is at 1027 and a step of 6 would put it in the water at 1029, so X stays 1012 and
    // the second call finds no movement.
    p.LastX = 1006; // it was walking
    Woda(21, 20);   // right of it: x 1029..
    p.Agresor = 0;  // a chaser does not give up at a wall...
    Idz(p, 1200, 1000);
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.Cel.X, 1200.0f);
    WykonajRuch(kPotwor); // ...but two steps without moving stop it
    EXPECT_EQ(p.Cel, (TVector2{p.X, p.Y}));
}

TEST_F(RuchTest, LegsMoveEveryFifthFrameAndRestOnArrival) {
    TPostac& p = Postac(kPotwor, 1000, 1000);
    Idz(p, 1100, 1000);
    Klatka = 5;
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.RKlatka, 1);
    Klatka = 6;
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.RKlatka, 1);
    // Three pixels are less than one step, so this call arrives. Klatka is still 6, which shows
    // that the legs come to rest at once and do not wait for the next fifth frame.
    p.Cel = TVector2{p.X + 3, p.Y};
    WykonajRuch(kPotwor);
    EXPECT_EQ(p.RKlatka, 0);
}

TEST_F(RuchTest, PickUpsByKind) {
    struct Przypadek {
        std::uint8_t rodzaj;
        std::uint8_t kraina;
        int zloto, doswiadczenie, dzwiek;
        const char* napis; // UTF-8
    };
    // Kind 7 pays its own number in gold. Kinds 35 and 39 depend on Kraina: 32 pays 300 gold or
    // 1500 experience, while the other values tried pay 50 or 250. Kind 26 restores health to 100.
    const Przypadek przypadki[] = {
        {7, 0, 7, 0, 11, "ZŁOTO +7"},
        {35, 0, 50, 0, 11, "ZŁOTO +50"},
        {35, 32, 300, 0, 11, "ZŁOTO +300"},
        {35, 40, 50, 0, 11, "ZŁOTO +50"},
        {39, 0, 0, 250, 16, "DOŚWIADCZENIE +250"},
        {39, 32, 0, 1500, 16, "DOŚWIADCZENIE +1500"},
        {26, 0, 0, 0, 16, "UZDROWIENIE!"},
        {40, 0, 0, 0, 16, ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << int{c.rodzaj} << " in " << int{c.kraina});
        dzwieki.clear();
        Napis.clear();
        TPostac& h = UstawBohatera(1000, 1000);
        h.Zloto = 0;
        h.Doswiadczenie = 0;
        h.Awans = 1'000'000;
        h.Zdrowie = 40;
        Kraina = c.kraina;
        Skarby[9] = TSkarb{c.rodzaj, 0, 1000, 1000, 0, 0, false};
        h.WybranyPrzedmiot = 9;
        PodniesSkarb(9);
        EXPECT_EQ(h.Zloto, c.zloto);
        EXPECT_EQ(h.Doswiadczenie, c.doswiadczenie);
        EXPECT_EQ(dzwieki, std::vector<int>{c.dzwiek});
        EXPECT_EQ(Cp1250ToUtf8(Napis), c.napis);
        EXPECT_EQ(Skarby[9].Zawartosc, 0);
        EXPECT_EQ(h.WybranyPrzedmiot, -1);
        EXPECT_EQ(h.Zdrowie, c.rodzaj == 26 ? 100 : 40);
    }
}

TEST_F(RuchTest, TheHeroTakesHisChosenPickUpWithinSixPixelsAndItMayFulfilAQuestGoal) {
    TPostac& h = UstawBohatera(1000, 1000);
    // The 5 and the 2 name the quest and its goal, which is why ZCelI[2] of quest 5 is the one
    // expected to change. The hero goes 1000, 1006, 1012, and at 1012 the item is 1 pixel away.
    Skarby[3] = TSkarb{34, 0, 1013, 1000, 5, 2, false};
    Zadania[5].Aktywnosc = StanZadania::Przyjete;
    int oceniane = 0;
    StanRuchu.Lacza.OcenZadanie = [&](int z) { oceniane = z; };
    h.WybranyPrzedmiot = 3;
    Idz(h, 1013, 1000);
    WykonajRuch(kBohater);
    EXPECT_EQ(Skarby[3].Zawartosc, 34); // 7 pixels away after one step
    WykonajRuch(kBohater);
    EXPECT_EQ(Skarby[3].Zawartosc, 0);
    EXPECT_EQ(Klatwa, 1);
    EXPECT_EQ(Zadania[5].ZCelI[2], 1);
    EXPECT_EQ(oceniane, 5);
    EXPECT_EQ(StanPakietow.Wychodzacy.Liczba(1), 4); // the other player is told which spot
    EXPECT_EQ(StanPakietow.Wychodzacy.Liczba(5), 3);
}

TEST_F(RuchTest, HoldingTheButtonSteersTheHeroAtTheMouse) {
    TPostac& h = UstawBohatera(1000, 1000);
    Mapa.X = 680;
    Mapa.Y = 785;
    Trzymanie = true;
    // Mouse coordinates are relative to the screen, and Mapa.X and Mapa.Y are added to them: 680 +
    // 420 = 1100 and 785 + 215 = 1000.
    SterujBohaterem(320 + 100, 215); // 100 pixels right of the hero
    EXPECT_EQ(h.Cel, (TVector2{1100, 1000}));
    EXPECT_EQ(h.StopienR, 270);
    // Offsets of 3 and 4 are 5 pixels in a straight line. Their sum of 7 would lie outside the
    // limit, so the distance is not measured the way a step is.
    SterujBohaterem(320 + 3, 215 + 4); // within 6 pixels: the old target stays
    EXPECT_EQ(h.Cel, (TVector2{1100, 1000}));
}

TEST_F(RuchTest, AClickPlansARouteAndTheHeroFollowsItAroundAWall) {
    TPostac& h = UstawBohatera(20 * 49 + 25, 20 * 49 + 25);
    // The wall covers rows 17 to 22, so the shorter way round is below it: 3 cells down, 4 across
    // and 3 up. That is about 490 pixels or 82 steps, well inside the 150 frames.
    for (int w = 17; w <= 22; ++w)
        Woda(22, w);
    h.Cel = TVector2{24 * 49 + 25, 20 * 49 + 25};
    NowaSciezka = true;
    for (int klatka = 0; klatka < 150; ++klatka) {
        SterujBohaterem(0, 0);
        KrokWszystkich();
        PodazajTrasa();
    }
    EXPECT_FALSE(NowaSciezka);
    EXPECT_EQ(h.X, 24.0f * 49 + 25);
    EXPECT_EQ(h.Y, 20.0f * 49 + 25);
}

// The spatial index is only a speed-up: a crowd walking for a while ends exactly as with the
// plain scan of every character.
TEST_F(RuchTest, TheSpatialIndexChangesNothing) {
    const auto tlum = [] {
        // The fixed seed gives both runs the same crowd, without which their final states could
        // not be compared.
        RandSeed(3);
        for (int i = 2; i < 400; ++i) {
            TPostac& p = Postac(i, static_cast<float>(900 + Random(600)),
                                static_cast<float>(900 + Random(600)), i % 3 == 0);
            p.Cel = TVector2{static_cast<float>(900 + Random(600)), static_cast<float>(900 + Random(600))};
        }
        UstawBohatera(1200, 1200);
    };
    // Targets are recorded besides positions, since a character who stopped for a different reason
    // could still stand in the same place.
    const auto stan = [] {
        std::vector<float> v;
        for (const TPostac& p : Postacie) {
            v.push_back(p.X);
            v.push_back(p.Y);
            v.push_back(p.Cel.X);
            v.push_back(p.Cel.Y);
        }
        v.push_back(static_cast<float>(Przeciwnik));
        return v;
    };
    tlum();
    for (int klatka = 0; klatka < 40; ++klatka) {
        ++KlatkaSwiata;
        KrokWszystkich();
    }
    const auto zSiatka = stan();

    // The second run must start from the same clean state, or leftovers of the first would pass
    // for an effect of the index.
    CzystyStan();
    SetUp();
    tlum();
    for (int klatka = 0; klatka < 40; ++klatka) {
        ++KlatkaSwiata;
        // Stepping the characters one by one in index order is the plain scan. KrokWszystkich has
        // to keep this order too, because each step depends on where the earlier characters have
        // already moved.
        for (int i = 0; i < kLiczbaPostaci; ++i)
            KrokPostaci(i);
    }
    // The floats are compared exactly, so even a rounding difference between the two ways fails
    // the test.
    EXPECT_EQ(stan(), zSiatka);
}

} // namespace
