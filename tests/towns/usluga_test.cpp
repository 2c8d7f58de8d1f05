// The town services: which building offers what, the prices and states the screen shows, and what
// a purchase does and refuses. The screen itself is tested in tests/shell/usluga_ekran_test.cpp.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "shell/lacza.h"
#include "towns/usluga.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/sciezka.h"

namespace {

using Oferty4 = std::array<std::uint8_t, kLiczbaOfert>;

// What a purchase asked of the window and the save.
struct Nagranie final : TWyjscieUslugi {
    // Kept in the order they were asked for, because the tests compare the whole list: a paid
    // purchase first plays 11 and, for most services, a sound of its own after it, while a refusal
    // plays 14 alone.
    std::vector<int> dzwieki;
    std::vector<std::array<int, 3>> zaniki;
    int muzyka = 0;
    int zapisy = 0;

    void Dzwiek(TDzwiek n) override { dzwieki.push_back(n); }
    void Zanikaj(int r, int g, int b) override { zaniki.push_back({r, g, b}); }
    void MuzykaKrainy() override { ++muzyka; }
    void ZapiszBohatera() override { ++zapisy; }
};

// The own hero of class 1 without base values (mana limit 2 × Umysl at level 0), with 1,000 gold,
// and an entrance at column 20, row 20.
class UslugaTest : public ::testing::Test {
  protected:
    // The entrance cell used by every call of Wejdz; row and column are equal, so the tests that
    // need to tell them apart place their own exits elsewhere.
    static constexpr int kKolumna = 20;
    static constexpr int kWiersz = 20;

    // Tests that walk through a table also call this by hand before each case, so it has to
    // rebuild everything from a cleared state. It does not empty nagranie, dzwiekiWejscia or
    // wyslaneStany; a loop that reads one of them must reset it itself.
    void SetUp() override {
        ResetujCalyStan();
        // The class entry is cleared separately here and in TearDown, so that base values do not
        // carry over from one test to another.
        Klasy[1] = TKlasa{};
        // Both hooks capture this, so they may be called only while the test object lives. The
        // entrance sound arrives here and not in nagranie, because entering a building goes
        // through the step's own links.
        StanKroku.Lacza.Dzwiek = [this](int n) { dzwiekiWejscia.push_back(n); };
        StanPostaci.Lacza.WyslijStanBohatera = [this] { ++wyslaneStany; };
        TPostac& h = H();
        h.Klasa = h.MacierzK = 1;
        h.Pozytyw = h.RealPozytyw = true;
        h.Umysl = 10;
        h.Zloto = 1000;
        h.Zdrowie = 100;
        // Works out the experience needed for the next level, so it must follow the hero's other
        // values and be called again whenever a test changes Poziom.
        h.LiczAwans();
        // Far from the entrance, whose cell begins at 20 × 49 = 980, so a test can see that
        // entering moved the hero.
        h.X = h.Cel.X = 3000;
        h.Y = h.Cel.Y = 3000;
    }
    void TearDown() override {
        ResetujCalyStan();
        Klasy[1] = TKlasa{};
    }

    static TPostac& H() { return Postacie[kBohater]; }

    // Enters as the world does, from a packed cell and a trigger word. SpakujPole takes the row
    // first, and kind and variant are one byte each, so 255 is the highest variant a table can
    // use.
    void Wejdz(int rodzaj, int wariant) {
        WejdzDoUslugi(SpakujPole(kWiersz, kKolumna),
                      SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(wariant)));
    }
    // One frame's prices, the mouse over offer n, and a click.
    void Kup(int n) {
        // UstalCeny has to come first: it sets the prices and clears offers the hero can no longer
        // use, and KupOferte relies on both. After the purchase the rows stay as they were until
        // UstalCeny runs again.
        UstalCeny();
        // Offers are counted from 1 here, since 0 means that the mouse is over none of them;
        // Oferty and WierszOferty count from 0.
        WybranaOferta = static_cast<std::uint8_t>(n);
        KupOferte(nagranie);
    }
    static std::string Utf8(const std::string& cp1250) { return Cp1250ToUtf8(cp1250); }

    Nagranie nagranie;
    std::vector<int> dzwiekiWejscia;
    int wyslaneStany = 0;
};

// --- entering and the offers ---------------------------------------------------------------------

TEST_F(UslugaTest, EachKindAndVariantHasItsOffers) {
    struct Przypadek {
        const char* nazwa;
        int rodzaj, wariant, przygoda;
        // A 0 stands for an empty row.
        Oferty4 oferty;
        int poziom; // PoziomUslugi after entering
    };
    const Przypadek przypadki[] = {
        {"smith", 1, 2, 0, {33, 34, 35, 36}, 2},
        {"smith, later adventure", 1, 2, 1, {33, 34, 35, 36}, 10},
        {"library 0", 2, 0, 0, {1, 6, 2, 7}, 0},
        {"library 6", 2, 6, 0, {4, 9, 5, 10}, 6},
        {"library 13 has three", 2, 13, 0, {1, 6, 5, 0}, 13},
        {"library 14", 2, 14, 0, {2, 7, 4, 9}, 14},
        {"library 15 has none", 2, 15, 0, {0, 0, 0, 0}, 15},
        {"library keeps its variant later", 2, 3, 2, {1, 6, 5, 10}, 3},
        {"merchant 5", 3, 5, 0, {16, 17, 18, 19}, 5},
        {"merchant 13", 3, 13, 0, {11, 16, 15, 0}, 13},
        {"merchant 200 has none", 3, 200, 0, {0, 0, 0, 0}, 200},
        {"centre 0", 4, 0, 0, {29, 30, 31, 44}, 0},
        {"centre 2", 4, 2, 0, {29, 30, 31, 44}, 2},
        {"centre 3", 4, 3, 0, {29, 30, 31, 43}, 3},
        {"centre 4", 4, 4, 0, {29, 30, 31, 43}, 4},
        {"centre 6", 4, 6, 0, {29, 30, 31, 46}, 6},
        {"centre 7", 4, 7, 0, {29, 30, 31, 45}, 7},
        {"centre 9", 4, 9, 0, {29, 30, 31, 32}, 9},
        {"centre 10", 4, 10, 0, {29, 30, 31, 51}, 10},
        {"centre 255", 4, 255, 0, {29, 30, 31, 51}, 255},
        {"centre later: the extra of variant 4, the limits of 10", 4, 4, 1, {29, 30, 31, 43}, 10},
        {"harbour 0", 5, 0, 0, {38, 39, 40, 41}, 0},
        {"harbour 2", 5, 2, 0, {37, 38, 40, 41}, 2},
        {"harbour 4", 5, 4, 0, {37, 38, 39, 40}, 4},
        {"harbour 5 sails to the demons only", 5, 5, 0, {42, 0, 0, 0}, 5},
        {"harbour 6 has none", 5, 6, 0, {0, 0, 0, 0}, 6},
        {"harbour keeps its variant later", 5, 1, 1, {37, 39, 40, 41}, 1},
        {"alchemist", 6, 3, 0, {47, 48, 49, 50}, 3},
        {"alchemist, later adventure", 6, 3, 4, {47, 48, 49, 50}, 10},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // A later adventure raises the service level of the smith, the centre and the alchemist to
        // 10, while the library and the harbour keep their variant. The centre still picks its
        // fourth offer by variant: variant 4 keeps 43 although its level becomes 10.
        NumerPrzygody = static_cast<std::uint16_t>(c.przygoda);
        // Filled with wrong values on purpose, so that a slot which entering forgets to write
        // shows up; harbour 5, for example, must write three zeros after its single offer.
        Oferty = {9, 9, 9, 9};
        WybranaOferta = 2;
        Wejdz(c.rodzaj, c.wariant);
        EXPECT_EQ(Oferty, c.oferty);
        EXPECT_EQ(PoziomUslugi, c.poziom);
        EXPECT_EQ(TypUslugi, c.rodzaj);
        EXPECT_EQ(WybranaOferta, 0);
    }
}

TEST_F(UslugaTest, EnteringOpensTheScreenAndPutsTheHeroBelowTheEntrance) {
    // Given a value other than 0 so that the check below proves entering clears it.
    StanGry.RozmowaCzas = 200;
    Ekran = kEkranMapa;
    Wejdz(4, 1);
    EXPECT_EQ(Ekran, kEkranUsluga);
    EXPECT_EQ(StanGry.RozmowaCzas, 0);
    EXPECT_EQ(dzwiekiWejscia, std::vector<int>{10});
    EXPECT_EQ(H().X, kKolumna * 49 + 24);
    // 73 = 49 + 24, the middle of the cell one row below the entrance: 20 × 49 + 73 = 1053 lies in
    // row 21.
    EXPECT_EQ(H().Y, kWiersz * 49 + 73);
    // The target and the end of the path move together with the hero; otherwise he would walk back
    // to where he was heading before.
    EXPECT_EQ(H().Cel, (TVector2{H().X, H().Y}));
    EXPECT_EQ(Sciezka.CelFinal(), (TVector2{H().X, H().Y}));
}

// --- what the rows show ----------------------------------------------------------------------------

TEST_F(UslugaTest, RowsShowNamePriceStateAndIcon) {
    struct Wiersz {
        int ikona;
        const char* nazwa;
        const char* cena;
        const char* stan;
    };
    struct Przypadek {
        const char* nazwa;
        int rodzaj, wariant;
        // A plain function pointer, so the lambdas in the table may not capture anything and
        // change the hero only through their argument or the global state.
        void (*przygotuj)(TPostac&);
        std::array<Wiersz, 4> wiersze;
    };
    const Przypadek przypadki[] = {
        {"centre 4",
         4,
         4,
         [](TPostac&) {},
         {{{28, "NOCLEG", "CENA: DARMO", "PUNKT STARTOWY"},
           {26, "TRENING", "CENA: 50", "AWANS: 50"},
           {30, "PRZYŚPIESZENIE", "CENA: 25", "POZIOM: 0/4"},
           {29, "MAPA ŚWIATA", "CENA: 100", "DODATEK"}}}},
        {"centre 1 trains for 5",
         4,
         1,
         [](TPostac& h) { h.Doswiadczenie = 20; },
         {{{28, "NOCLEG", "CENA: DARMO", "PUNKT STARTOWY"},
           {26, "TRENING", "CENA: 5", "AWANS: 30"},
           {30, "PRZYŚPIESZENIE", "CENA: 25", "POZIOM: 0/1"},
           {34, "BYSTRE OKO", "CENA: 50", "DODATEK"}}}},
        {"centre 9 for a level-100 specialised hero: no training, no specialisation",
         4,
         9,
         [](TPostac& h) {
             h.Poziom = 100;
             h.Specjalizacja = true;
             // Each step of speed costs 25 more, so a hero with 2 pays 25 × 3 = 75 for the third.
             h.Szybkosc = 2;
         },
         {{{28, "NOCLEG", "CENA: DARMO", "PUNKT STARTOWY"},
           {0, "", "BRAK TOWARU!", ""},
           {30, "PRZYŚPIESZENIE", "CENA: 75", "POZIOM: 2/9"},
           {0, "", "BRAK TOWARU!", ""}}}},
        {"smith 2",
         1,
         2,
         [](TPostac& h) {
             // A repair costs one gold for each missing level, 7 - 3 = 4, and an upgrade five
             // times the level to be reached: 5 × 8 = 40 for the weapon and 5 × 6 = 30 for the
             // armour. Armour in full condition keeps its row, but without a price.
             h.Bron = 3;
             h.BronMax = 7;
             h.Zbroja = h.ZbrojaMax = 5;
         },
         {{{32, "NAPRAWA BRONI", "CENA: 4", "STAN: 3/7"},
           {32, "NAPRAWA ZBROI", "CENA: BRAK", "STAN: 5/5"},
           {32, "ULEPSZENIE BRONI", "CENA: 40", "POZIOM: 7/10"},
           {32, "ULEPSZENIE ZBROI", "CENA: 30", "POZIOM: 5/10"}}}},
        {"library 4",
         2,
         4,
         [](TPostac& h) { h.Czary[2] = 3; },
         {{{0, "REGENERACJA", "CENA: 1", "ILOŚĆ: 0/15"},
           {1, "SIŁA SMOKA", "CENA: 1", "ILOŚĆ: 0/15"},
           {2, "KAMIENNA SKÓRA", "CENA: 1", "ILOŚĆ: 3/15"},
           {3, "CZYSTOŚĆ DUSZY", "CENA: 2", "ILOŚĆ: 0/15"}}}},
        {"merchant 12 with the magic backpack",
         3,
         12,
         [](TPostac& h) {
             // Twelve rings are above the usual limit of 10 and fit only because the backpack
             // raises it to 20.
             h.Przedmioty[1] = 12;
             UstawKupioneDodatki(FlagiZapisu::MagicznyPlecak);
         },
         {{{11, "PIERŚCIEŃ ATAKU", "CENA: 5", "ILOŚĆ: 12/20"},
           {16, "PIERŚCIEŃ CHAOSU", "CENA: 4", "ILOŚĆ: 0/20"},
           {13, "AMULET KONTRY", "CENA: 6", "ILOŚĆ: 0/20"},
           {17, "AMULET UNIKU", "CENA: 6", "ILOŚĆ: 0/20"}}}},
        {"harbour 1",
         5,
         1,
         [](TPostac&) {},
         {{{33, "WYSPA ZMORIANÓW", "CENA: DARMO", "TRANSPORT"},
           {33, "WYSPA PIRATÓW", "CENA: 20", "TRANSPORT"},
           {33, "WYSPA KUPCÓW", "CENA: 30", "TRANSPORT"},
           {33, "WYSPA ELFÓW", "CENA: 40", "TRANSPORT"}}}},
        {"alchemist 1: an attribute at 10 is no longer offered",
         6,
         1,
         [](TPostac& h) {
             // An elixir costs four times the attribute's next value: 40 from 9, 4 from 0 and 16
             // from 3. Defensywa already stands at this alchemist's limit of 10, so its row is
             // emptied.
             h.Ofensywa = 9;
             h.Defensywa = 10;
             h.Umysl = 3;
         },
         {{{37, "ELIKSIR ATAKU", "CENA: 40", "POZIOM: 9/10"},
           {0, "", "BRAK TOWARU!", ""},
           {39, "ELIKSIR CIAŁA", "CENA: 4", "POZIOM: 0/10"},
           {40, "ELIKSIR DUCHA", "CENA: 16", "POZIOM: 3/10"}}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Called by hand because the framework runs it once for the whole test; without it, one
        // case's attributes and extras would reach the next.
        SetUp();
        c.przygotuj(H());
        Wejdz(c.rodzaj, c.wariant);
        UstalCeny();
        for (int n = 0; n < kLiczbaOfert; ++n) {
            SCOPED_TRACE(n);
            const TWierszOferty w = WierszOferty(n);
            const Wiersz& e = c.wiersze[static_cast<std::size_t>(n)];
            // An empty expected name marks a row that must be reported as empty.
            EXPECT_EQ(w.Pusty, std::string(e.nazwa).empty());
            // The icon is compared only for a filled row; for an empty one the table's 0 is just a
            // filler.
            if (!w.Pusty) {
                EXPECT_EQ(w.Ikona, e.ikona);
            }
            // The game gives CP1250 text, which is converted here to be compared with the UTF-8
            // literals of this file.
            EXPECT_EQ(Utf8(w.Nazwa), e.nazwa);
            EXPECT_EQ(Utf8(w.Cena), e.cena);
            EXPECT_EQ(Utf8(w.Stan), e.stan);
        }
    }
}

TEST_F(UslugaTest, TheExtraIconsAndPricesLaterInTheGame) {
    NumerPrzygody = 1;
    Wejdz(4, 10);
    UstalCeny();
    EXPECT_EQ(WierszOferty(3).Ikona, 41); // SZÓSTY ZMYSŁ
    EXPECT_EQ(Utf8(WierszOferty(3).Nazwa), "SZÓSTY ZMYSŁ");
    EXPECT_EQ(Utf8(WierszOferty(1).Cena), "CENA: 500"); // training after the first adventure
    // Prices are not settled again after this entry, so only the icon is checked, which follows
    // from the offer that entering wrote.
    Wejdz(4, 5);
    EXPECT_EQ(WierszOferty(3).Ikona, 36); // MAGICZNA KSIĘGA
}

// --- the status line and refusals --------------------------------------------------------------

TEST_F(UslugaTest, TheStatusLineNamesWhyAnOfferCannotBeBoughtAndTheClickIsRefused) {
    struct Przypadek {
        const char* nazwa;
        int rodzaj, wariant, oferta;
        void (*przygotuj)(TPostac&);
        // No value means that nothing is hovered, -1 that the offer can be bought, and 0 or more
        // gives the reason for a refusal. Reasons 2 and 3, for spells and for items, share one
        // text.
        std::optional<int> stan;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"30 gold for a 40-gold elixir", 6, 1, 1,
         [](TPostac& h) {
             h.Ofensywa = 9;
             // The elixir from 9 to 10 costs 40, so 30 gold falls short.
             h.Zloto = 30;
         },
         0, "TWOJE ZŁOTO: 30"},
        {"a spell beyond the mana limit", 2, 3, 4, [](TPostac& h) { h.Umysl = 19; }, 5, "ZA MAŁO MANY!"},
        {"a spell at its limit", 2, 0, 1, [](TPostac& h) { h.Czary[0] = 15; }, 2, "MAKSYMALNA ILOŚĆ!"},
        {"an item at its limit", 3, 0, 2, [](TPostac& h) { h.Przedmioty[5] = 10; }, 3, "MAKSYMALNA ILOŚĆ!"},
        {"nothing to repair", 1, 0, 2, [](TPostac&) {}, 4, "BRAK USZKODZEŃ!"},
        {"too low a level for the elves", 5, 0, 4, [](TPostac& h) { h.Poziom = 23; }, 6, "ZA NISKI POZIOM!"},
        {"a price nobody set", 4, 0, 4, [](TPostac&) { Ceny[44] = kCenaLiczona; }, 1, "USŁUGA NIEDOSTĘPNA!"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        SetUp();
        nagranie = Nagranie{};
        Wejdz(c.rodzaj, c.wariant);
        // Runs after entering and before the prices are settled, unlike in the table of rows. The
        // last case relies on this: it spoils a price in the table, and UstalCeny leaves that
        // entry as it is.
        c.przygotuj(H());
        UstalCeny();
        // Kup is not used here, because the state has to be read between settling the prices and
        // the click.
        WybranaOferta = static_cast<std::uint8_t>(c.oferta);
        // Copied after the preparation, so the comparisons below show only what the refused click
        // would have changed.
        const TPostac przed = H();
        EXPECT_EQ(StanZakupu(), c.stan);
        EXPECT_EQ(Utf8(TekstStatusu(StanZakupu())), c.tekst);
        KupOferte(nagranie);
        EXPECT_EQ(nagranie.dzwieki, std::vector<int>{14});
        EXPECT_EQ(H().Zloto, przed.Zloto);
        EXPECT_EQ(H().Czary, przed.Czary);
        EXPECT_EQ(H().Przedmioty, przed.Przedmioty);
        EXPECT_EQ(H().Ofensywa, przed.Ofensywa);
        EXPECT_EQ(Ekran, kEkranUsluga);
        EXPECT_EQ(KupioneDodatki, 0);
    }
}

TEST_F(UslugaTest, WithNothingHoveredTheLineShowsTheGold) {
    Wejdz(4, 0);
    UstalCeny();
    WybranaOferta = 0;
    EXPECT_EQ(StanZakupu(), std::nullopt);
    EXPECT_EQ(Utf8(TekstStatusu(StanZakupu())), "TWOJE ZŁOTO: 1000");
    WybranaOferta = 1; // free lodging
    // A price of nothing still counts as an offer that can be bought, not as one without a price.
    EXPECT_EQ(StanZakupu(), -1);
}

// --- purchases -------------------------------------------------------------------------------------

TEST_F(UslugaTest, SpeedCostsMoreEachTimeUntilTheCentreHasNoMore) {
    Wejdz(4, 3);
    // The price is 25 × (Szybkosc + 1), so three purchases from 0 cost 25, 50 and 75. Centre 3
    // sells speed only up to 3, which is why the offer is gone afterwards.
    for (const int cena : {25, 50, 75}) {
        SCOPED_TRACE(cena);
        nagranie.dzwieki.clear();
        const int zloto = H().Zloto;
        // Settled here so that the price can be read before buying; Kup settles it once more with
        // the same result.
        UstalCeny();
        ASSERT_EQ(Oferty[2], 31);
        EXPECT_EQ(Ceny[31], cena);
        Kup(3);
        EXPECT_EQ(H().Zloto, zloto - cena);
        EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 5}));
    }
    EXPECT_EQ(H().Szybkosc, 3);
    UstalCeny();
    EXPECT_EQ(Oferty[2], 0);
    EXPECT_EQ(Utf8(WierszOferty(2).Cena), "BRAK TOWARU!");
}

TEST_F(UslugaTest, WeaponUpgradesStopAtTheSmithsLimit) {
    // Smith 2 works up to level 10, which leaves two upgrades from 8: 5 × 9 = 45 and 5 × 10 = 50
    // gold.
    H().Bron = H().BronMax = 8;
    Wejdz(1, 2);
    int kupione = 0;
    for (int i = 0; i < 5; ++i) {
        UstalCeny();
        // The offer is cleared once the limit is reached. If it were not, the loop would buy five
        // times and the count below would fail.
        if (Oferty[2] == 0) break;
        Kup(3);
        ++kupione;
    }
    EXPECT_EQ(kupione, 2);
    EXPECT_EQ(H().BronMax, 10);
    // The current condition rises together with the maximum, so an upgrade does not leave the
    // weapon needing a repair.
    EXPECT_EQ(H().Bron, 10);
    EXPECT_EQ(H().Zloto, 1000 - 45 - 50);

    // After the first adventure every smith goes on to 50.
    NumerPrzygody = 1;
    // The hero has to enter again, because the smith's limit is taken from the service level set
    // on entering.
    Wejdz(1, 2);
    UstalCeny();
    EXPECT_EQ(Oferty[2], 35);
    EXPECT_EQ(Utf8(WierszOferty(2).Stan), "POZIOM: 10/50");
}

TEST_F(UslugaTest, RepairsMendEverythingForOneGoldALevel) {
    H().Bron = 2;
    H().BronMax = 9;
    Wejdz(1, 0);
    Kup(1);
    EXPECT_EQ(H().Bron, 9);
    // One click mends all the missing levels: 9 - 2 = 7 gold out of 1,000.
    EXPECT_EQ(H().Zloto, 993);
    EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 12}));
}

TEST_F(UslugaTest, TrainingAtFiftyGivesTwoHundredFiftyExperienceAndSeveralLevels) {
    H().Zdrowie = 40;
    Wejdz(4, 2);
    Kup(2);
    // 250 experience: level 1 takes 50, level 2 takes 100, 100 remain towards 200.
    EXPECT_EQ(H().Poziom, 2);
    EXPECT_EQ(H().Doswiadczenie, 100);
    EXPECT_EQ(H().Awans, 200);
    // Gaining a level also restores the health, which was lowered to 40 above so that this can be
    // seen.
    EXPECT_EQ(H().Zdrowie, 100);
    EXPECT_EQ(H().Zloto, 950);
    EXPECT_TRUE(StanPostaci.AwansSygnal);
    EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 9}));
}

TEST_F(UslugaTest, SpellsAndItemsAddOneUpToTheLimit) {
    Wejdz(2, 0); // REGENERACJA costs 10 mana, the hero has 20
    H().Czary[0] = 14;
    Kup(1);
    EXPECT_EQ(H().Czary[0], 15);
    EXPECT_EQ(H().Zloto, 999);
    EXPECT_EQ(nagranie.dzwieki, std::vector<int>{11});
    // The spell now stands at its limit of 15, so the second click is refused: neither the count
    // nor the gold moves.
    Kup(1);
    EXPECT_EQ(H().Czary[0], 15);
    EXPECT_EQ(H().Zloto, 999);

    Wejdz(3, 0);
    // Removes the sound of the refused click, which would otherwise stand before the purchase's
    // own.
    nagranie.dzwieki.clear();
    Kup(1);
    EXPECT_EQ(H().Przedmioty[0], 1);
    EXPECT_EQ(H().Zloto, 997);
    EXPECT_EQ(nagranie.dzwieki, std::vector<int>{11});
}

TEST_F(UslugaTest, ExtrasSetTheirFlagAndLimits) {
    struct Przypadek {
        int wariant;
        std::uint8_t bit;
        int cena, limitPrzedmiotow, limitCzarow;
    };
    const Przypadek przypadki[] = {
        {4, FlagiZapisu::MapaSwiata, 100, 10, 15},      {0, FlagiZapisu::BystreOko, 50, 10, 15},
        {7, FlagiZapisu::MagicznyPlecak, 1000, 20, 15}, {5, FlagiZapisu::MagicznaKsiega, 500, 10, 30},
        {10, FlagiZapisu::SzostyZmysl, 500, 10, 15},
    };
    // The backpack costs exactly the hero's 1,000 gold, so its case also shows that having just
    // the price is enough.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.wariant);
        // Clears the extras bought in the previous case; KupioneDodatki is compared with a single
        // bit and would otherwise hold several.
        SetUp();
        nagranie = Nagranie{};
        Wejdz(4, c.wariant);
        Kup(4);
        EXPECT_EQ(KupioneDodatki, c.bit);
        EXPECT_EQ(LimitPrzedmiotow, c.limitPrzedmiotow);
        EXPECT_EQ(LimitCzarow, c.limitCzarow);
        EXPECT_EQ(H().Zloto, 1000 - c.cena);
        EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 5}));
        // The save reads the same flags, and the next frame no longer offers it.
        EXPECT_EQ(StanZapisu.Lacza.KupioneDodatki(), c.bit);
        // The bought extra leaves the list only when the offers are settled again, not in the
        // purchase itself.
        UstalCeny();
        EXPECT_EQ(Oferty[3], 0);
        EXPECT_EQ(Utf8(WierszOferty(3).Cena), "BRAK TOWARU!");
    }
}

TEST_F(UslugaTest, ALoadedOrNewGameSetsTheFlagsAndLimits) {
    // Bits outside the extras are dropped, so 0xFF leaves just FlagiZapisu::Dodatki, and both
    // limits rise.
    StanZapisu.Lacza.UstawKupioneDodatki(0xFF);
    EXPECT_EQ(KupioneDodatki, FlagiZapisu::Dodatki);
    EXPECT_EQ(LimitPrzedmiotow, 20);
    EXPECT_EQ(LimitCzarow, 30);
    // The new flags replace the old ones: without the backpack's bit the item limit falls back
    // from 20 to 10, while the book keeps 30 spells.
    StanZapisu.Lacza.UstawKupioneDodatki(FlagiZapisu::MagicznaKsiega);
    EXPECT_EQ(LimitPrzedmiotow, 10);
    EXPECT_EQ(LimitCzarow, 30);
    StanZapisu.Lacza.UstawKupioneDodatki(0);
    EXPECT_EQ(KupioneDodatki, 0);
    EXPECT_EQ(LimitCzarow, 15);
}

TEST_F(UslugaTest, ElixirsAndSpecialisation) {
    Wejdz(6, 5);
    H().Kondycja = 4;
    Kup(3);
    EXPECT_EQ(H().Kondycja, 5);
    // Raising Kondycja from 4 to 5 costs 4 × 5 = 20 gold.
    EXPECT_EQ(H().Zloto, 980);
    EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 5}));

    Wejdz(4, 9);
    nagranie.dzwieki.clear();
    Kup(4); // 2,000 gold: too poor
    EXPECT_FALSE(H().Specjalizacja);
    EXPECT_EQ(nagranie.dzwieki, std::vector<int>{14});
    // 980 gold was not enough for the 2,000 asked; with 2,500 the purchase goes through and leaves
    // 500.
    H().Zloto = 2500;
    nagranie.dzwieki.clear();
    Kup(4);
    EXPECT_TRUE(H().Specjalizacja);
    EXPECT_EQ(H().Zloto, 500);
    // Counted over the whole test: the specialisation sends the hero's state once, while the
    // elixir and the refused click send nothing.
    EXPECT_EQ(wyslaneStany, 1);
    EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 5}));
    UstalCeny();
    EXPECT_EQ(Oferty[3], 0);
}

TEST_F(UslugaTest, LodgingMakesTheCellBelowTheEntranceTheHomeAndSaves) {
    H().Zdrowie = 30;
    // Home starts in another cell, so the checks below prove that lodging moved it.
    H().MacierzX = 1;
    H().MacierzY = 2;
    Wejdz(4, 0);
    Kup(1);
    EXPECT_EQ(H().MacierzX, kKolumna);
    // The same cell in which entering placed the hero, one row below the entrance.
    EXPECT_EQ(H().MacierzY, kWiersz + 1);
    EXPECT_EQ(nagranie.zapisy, 1);
    EXPECT_EQ(nagranie.zaniki, (std::vector<std::array<int, 3>>{{0, 0, 0}}));
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    EXPECT_EQ(H().Zdrowie, 100);
    EXPECT_EQ(H().Zloto, 1000);
    EXPECT_EQ(wyslaneStany, 1);
    // Lodging plays 13 alone, without the 11 heard at other purchases, and takes no gold.
    EXPECT_EQ(nagranie.dzwieki, std::vector<int>{13});
}

TEST_F(UslugaTest, TheFifthHarbourSailsToTheDemonIsland) {
    // Transporter 6 has one exit, on the surface at column 100, row 50.
    Mapa.Wyzwalacze[0][50][100] = SlowoWyzwalacza(kWyzwalaczWyjscie, 6);
    // The list of exits is derived from the map's triggers, so it must be counted again after a
    // trigger is written; the passage finds its landing place there.
    Wyjscia = PoliczWyjscia(Mapa);
    // Starts from another region so that the change to 32 can be seen.
    Kraina = 27;
    Wejdz(5, 5);
    Kup(1);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    // The hero lands 25 pixels into the exit's cell in both directions: 100 × 49 + 25 = 4925.
    EXPECT_EQ(H().X, 100 * 49 + 25);
    EXPECT_EQ(H().Y, 50 * 49 + 25);
    EXPECT_EQ(H().Cel, (TVector2{H().X, H().Y}));
    EXPECT_EQ(Kraina, 32);
    EXPECT_EQ(AktywnaMapa, 0);
    EXPECT_EQ(nagranie.zaniki, (std::vector<std::array<int, 3>>{{0, 0, 0}}));
    EXPECT_EQ(nagranie.muzyka, 1);
    EXPECT_EQ(H().Zloto, 1000);
    // This passage is free, yet it plays 11 like a paid purchase and then 1 for the journey.
    EXPECT_EQ(nagranie.dzwieki, (std::vector<int>{11, 1}));
}

TEST_F(UslugaTest, AnIslandPassageCostsItsFareAndSetsTheRegion) {
    // The indexes are map layer, row and column, so the exit lies at column 40, row 30. Harbour 0
    // lists offer 39 second; it leads to exit 3 and region 29, as offer 42 above leads to exit 6
    // and region 32.
    Mapa.Wyzwalacze[0][30][40] = SlowoWyzwalacza(kWyzwalaczWyjscie, 3);
    Wyjscia = PoliczWyjscia(Mapa);
    H().Poziom = 12;
    // Called again because the level was changed after SetUp had worked out the threshold.
    H().LiczAwans();
    Wejdz(5, 0);
    Kup(2); // WYSPA PIRATÓW: level 12, 20 gold
    EXPECT_EQ(H().Zloto, 980);
    EXPECT_EQ(Kraina, 29);
    EXPECT_EQ(H().X, 40 * 49 + 25);
}

} // namespace
