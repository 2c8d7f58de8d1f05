// The autoplayer's guess at a fight: what a monster carries (an attack ring, a counter or dodge
// amulet, potions and herbs, spells that strengthen it or weaken the hero) makes it more dangerous
// than its bare numbers, and the guess has to see that, or the hero walks into fights he loses at
// full health.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/ocena_walki.h"
#include "characters/katalog.h"
#include "characters/postac_fixture.h"

namespace {

// One thing the monster may have. Uzbroj changes the orc only, after the bare fight has been
// judged.
struct PrzypadekOceny {
    std::string Nazwa;
    std::function<void(TPostac&)> Uzbroj;
};

// WithParamInterface adds just the parameter. PostacFixture already brings the test base class,
// and TestWithParam would bring a second one.
class OcenaWalkiTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekOceny> {
  protected:
    void SetUp() override {
        PostacFixture::SetUp();
        // The hero's class has the higher number in each place, while the orc stands one level
        // above him, 8 against 7. Equal gear and full health leave the carried things as the only
        // change within a test.
        UstawKlase(1, "WOJOWNIK", 6, 5, 6, 2, 20);
        UstawKlase(11, "ORK", 5, 4, 5, 1, 12);
        TPostac& h = Postac(0, 1);
        h.Poziom = 7;
        h.Bron = h.BronMax = 4;
        h.Zbroja = h.ZbrojaMax = 4;
        h.Zdrowie = 100;
        TPostac& p = Postac(20, 11);
        p.Poziom = 8;
        p.Bron = p.BronMax = 4;
        p.Zbroja = p.ZbrojaMax = 4;
        p.Zdrowie = 100;
    }
    static TPostac& Bohater() { return Postacie[0]; }
    static TPostac& Ork() { return Postacie[20]; }
};

// Turns an item code into its slot by subtracting the first item code. The code must not lie below
// that one: the difference would become a huge index. The count must fit in a byte, since 256
// would be stored as 0.
void Przedmiot(TPostac& p, int kod, int ile) {
    p.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)] = static_cast<std::uint8_t>(ile);
}

TEST_P(OcenaWalkiTest, WhatTheMonsterCarriesLowersTheHerosChance) {
    const double goly = OcenWalke(Bohater(), Ork()).SzansaWygranej;
    // The drop needs room to show. From a bare chance under 0.05 no result could pass the check
    // below, however dangerous the monster became.
    ASSERT_GT(goly, 0.5) << "the bare orc should be a fair fight for this hero";
    GetParam().Uzbroj(Ork());
    const double uzbrojony = OcenWalke(Bohater(), Ork()).SzansaWygranej;
    // The chance has to fall by more than five points, so 0.60 must end below 0.55. A tiny change
    // does not count as having seen the item.
    EXPECT_LT(uzbrojony, goly - 0.05) << GetParam().Nazwa;
}

// Items go in by count and spells by charges. The last case sets the status bit instead, for a
// ring that is already working when the fight begins.
INSTANTIATE_TEST_SUITE_P(
    Ekwipunek, OcenaWalkiTest,
    ::testing::Values(
        PrzypadekOceny{"attack ring", [](TPostac& p) { Przedmiot(p, Kod::PierscienAtaku, 1); }},
        PrzypadekOceny{"counter amulet", [](TPostac& p) { Przedmiot(p, Kod::AmuletKontry, 1); }},
        PrzypadekOceny{"dodge amulet", [](TPostac& p) { Przedmiot(p, Kod::AmuletUniku, 1); }},
        PrzypadekOceny{"healing potions", [](TPostac& p) { Przedmiot(p, Kod::MiksturaZycia, 2); }},
        PrzypadekOceny{"elven herbs", [](TPostac& p) { Przedmiot(p, Kod::ZiolaElfow, 1); }},
        PrzypadekOceny{"dragon strength", [](TPostac& p) { p.Czary[Kod::SilaSmoka] = 1; }},
        PrzypadekOceny{"frailty on the hero", [](TPostac& p) { p.Czary[Kod::Delikatnosc] = 1; }},
        PrzypadekOceny{"ring of darkness", [](TPostac& p) { Przedmiot(p, Kod::PierscienMroku, 1); }},
        PrzypadekOceny{"amulet of flaw", [](TPostac& p) { Przedmiot(p, Kod::AmuletSkazy, 1); }},
        PrzypadekOceny{"ring already on", [](TPostac& p) { p.Statusy = Status::PierscienAtaku; }}),
    [](const auto& przypadek) {
        // Test names may hold only letters, digits and underscores, so "attack ring" becomes
        // "attack_ring".
        std::string n = przypadek.param.Nazwa;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(OcenaWalkiTest, TheSameSeedGivesTheSameGuess) {
    Przedmiot(Ork(), Kod::MiksturaZycia, 1);
    const TOcenaWalki a = OcenWalke(Bohater(), Ork(), false, 5);
    const TOcenaWalki b = OcenWalke(Bohater(), Ork(), false, 5);
    // Compared exactly, without a tolerance: the same seed must repeat the same calculation, not
    // merely come close.
    EXPECT_EQ(a.SzansaWygranej, b.SzansaWygranej);
    EXPECT_EQ(a.ZyciePoWalce, b.ZyciePoWalce);
}

} // namespace
