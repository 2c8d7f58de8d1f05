// The catalogue: names, mana costs, prices, transports, display orders, the descriptions written
// into the information lines and the quick use of items on the map.
#include "characters/katalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "characters/postac_fixture.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "world/mapa.h"

namespace {

// Expected texts are written in UTF-8 and converted at run time, a different path from the
// compile-time conversion the catalogue uses.
std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

// --- names -------------------------------------------------------------------------------------

TEST(KatalogNazwy, EveryCodeHasItsName) {
    // clang-format off
    const char* const oczekiwane[kLiczbaNazw] = {
        "REGENERACJA", "SIŁA SMOKA", "KAMIENNA SKÓRA", "CZYSTOŚĆ DUSZY", "BŁYSK OGNIA",
        "TRUPI JAD", "POCHŁANIACZ SIŁ", "DELIKATNOŚĆ", "SPUSTOSZENIE", "WAMPIRZE KŁY",
        "MIKSTURA ŻYCIA", "PIERŚCIEŃ ATAKU", "AMULET UKOJENIA", "AMULET KONTRY", "ZIOŁA ELFÓW",
        "MIKSTURA MANY", "PIERŚCIEŃ CHAOSU", "AMULET UNIKU", "PIERŚCIEŃ MROKU", "AMULET SKAZY",
        "ATAK", "OBRONA", "PRZEDMIOTY", "CZARY", "UCIECZKA", "WSTECZ", "", "",
        "NOCLEG", "TRENING", "PRZYŚPIESZENIE", "SPECJALIZACJA", "NAPRAWA BRONI", "NAPRAWA ZBROI",
        "ULEPSZENIE BRONI", "ULEPSZENIE ZBROI", "WYSPA ZMORIANÓW", "WYSPA ORKÓW", "WYSPA PIRATÓW",
        "WYSPA KUPCÓW", "WYSPA ELFÓW", "WYSPA DEMONÓW", "MAPA ŚWIATA", "BYSTRE OKO",
        "MAGICZNY PLECAK", "MAGICZNA KSIĘGA", "ELIKSIR ATAKU", "ELIKSIR OBRONY", "ELIKSIR CIAŁA",
        "ELIKSIR DUCHA", "SZÓSTY ZMYSŁ",
    };
    // clang-format on
    for (int k = 0; k < kLiczbaNazw; ++k) {
        // The position in the list is the code, so a name put in or left out shifts every later
        // one: ATAK has to stay at 20 and NOCLEG at 28.
        EXPECT_EQ(std::string(NazwaKodu(k)), Cp(oczekiwane[k])) << "code " << k;
        // The limit counts bytes of code page 1250, where each Polish letter takes one; measured
        // on the UTF-8 text above, such letters would count twice.
        EXPECT_LE(NazwaKodu(k).size(), kDlugoscNazwy) << "code " << k;
    }
}

// Here the bytes are written by hand, so a mistake that both conversions shared, and that a
// comparison through Cp would therefore miss, still shows.
TEST(KatalogNazwy, AreCodePage1250Bytes) {
    // The literal is cut after \xA3 because a hex escape swallows every hex digit that follows,
    // and the A of "A SMOKA" is one. The same goes for \x8C before the C of "CIE" below.
    EXPECT_EQ(std::string(NazwaKodu(Kod::SilaSmoka)), "SI\xA3"
                                                      "A SMOKA");
    EXPECT_EQ(std::string(NazwaKodu(Kod::MiksturaZycia)), "MIKSTURA \xAF"
                                                          "YCIA");
    EXPECT_EQ(std::string(NazwaKodu(Kod::PierscienChaosu)), "PIER\x8C"
                                                            "CIE\xD1 CHAOSU");
    EXPECT_EQ(std::string(NazwaKodu(Kod::MapaSwiata)), "MAPA \x8C"
                                                       "WIATA");
    EXPECT_EQ(std::string(NazwaKodu(Kod::MagicznaKsiega)), "MAGICZNA KSI\xCA"
                                                           "GA");
}

TEST(KatalogNazwy, CodesWithoutEntryHaveNoName) {
    // 26 and 27 are the gap between the actions and the services, and 51 is the first code after
    // the last name. 166, 251 and 255 are map buttons that OpiszKod does describe, yet they have
    // no name of their own here.
    for (int k : {-1, 26, 27, 51, 166, 251, 255, 256}) {
        EXPECT_TRUE(NazwaKodu(k).empty()) << "code " << k;
    }
}

TEST(KatalogKody, KindsAndTargets) {
    // Going through all byte values checks both edges of each range and that the rest belong
    // nowhere: 26, 27 and everything from 51 up answer false to all five questions. Transports lie
    // inside the services, so 38 is both.
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(JestCzarem(k), k <= 9) << k;
        EXPECT_EQ(JestPrzedmiotem(k), k >= 10 && k <= 19) << k;
        EXPECT_EQ(JestAkcja(k), k >= 20 && k <= 25) << k;
        EXPECT_EQ(JestUsluga(k), k >= 28 && k <= 50) << k;
        EXPECT_EQ(JestTransportem(k), k >= 36 && k <= 41) << k;
    }
    // One letter per code, P for the opponent and s for the hero himself, so a failure shows the
    // whole pattern at once. Among the items only 16, 18 and 19 are aimed at the opponent; 17 in
    // between is not.
    std::string naPrzeciwnika;
    for (int k = 0; k < 20; ++k) {
        naPrzeciwnika += NaPrzeciwnika(k) ? 'P' : 's';
    }
    EXPECT_EQ(naPrzeciwnika, "ssssPPPPPPssssssPsPP");
}

// --- mana, prices, transports, orders ----------------------------------------------------------

TEST(KatalogTabele, ManaCosts) {
    // Indexed by spell code. The same costs stand in the "MANA:" lines expected of OpiszKod
    // further down, so a changed cost has to be changed in both places.
    EXPECT_EQ(KosztMany, (std::array<int, 10>{10, 20, 15, 30, 10, 10, 20, 15, 30, 40}));
}

// An offer code is the thing's code plus one, because place 0 is the empty offer. WAMPIRZE KŁY,
// code 9, is thus priced at index 10 (4), and SPECJALIZACJA, code 31, at index 32 (2000).
TEST(KatalogTabele, StartingPricesByOfferCode) {
    // clang-format off
    const std::array<int, kLiczbaCen> oczekiwane{
        -2,                                  // empty offer
        1, 1, 1, 2, 2, 1, 1, 1, 2, 4,        // spells
        2, 5, 7, 6, 7, 2, 4, 6, 7, 8,        // items
        -2, -2, -2, -2, -2, -2, -2, -2,      // actions, 26, 27
        -1, -1, -1, 2000, -1, -1, -1, -1,    // NOCLEG .. ULEPSZENIE ZBROI
        0, 10, 20, 30, 40, 0,                // islands
        100, 50, 1000, 500,                  // map, eye, backpack, book
        -1, -1, -1, -1, 500,                 // elixirs, SZÓSTY ZMYSŁ
    };
    // clang-format on
    EXPECT_EQ(kCenyPoczatkowe, oczekiwane);
    // The live prices are compared without a reset beforehand, so a test that changes Ceny has to
    // put them back before another one runs in the same process.
    EXPECT_EQ(Ceny, oczekiwane);
    EXPECT_EQ(CenaOferty(KodOferty(Kod::WampirzeKly)), 4);
    EXPECT_EQ(CenaOferty(KodOferty(Kod::AmuletSkazy)), 8);
    EXPECT_EQ(CenaOferty(KodOferty(Kod::Specjalizacja)), 2000);
    EXPECT_EQ(CenaOferty(KodOferty(Kod::SzostyZmysl)), 500);
    // The way back from offer to code must undo the shift by one exactly.
    EXPECT_EQ(KodZOferty(KodOferty(Kod::Nocleg)), Kod::Nocleg);
}

TEST(KatalogTabele, PricesChangeAtRunTimeAndResetRestoresThem) {
    Ceny[static_cast<std::size_t>(KodOferty(Kod::Trening))] = 77;
    EXPECT_EQ(CenaOferty(KodOferty(Kod::Trening)), 77);
    // The reset is both what is being tested and the clean-up: without it the 77 would stay in the
    // table for later tests. TRENING returns to kCenaLiczona, the -1 of the starting table.
    StanKatalogu.reset();
    EXPECT_EQ(CenaOferty(KodOferty(Kod::Trening)), kCenaLiczona);
}

// Valid offer codes run from 0 to kLiczbaCen - 1. Anything outside must give kCenaBrak rather than
// a read past the table, and kLiczbaCen itself is the first such index.
TEST(KatalogTabele, OfferCodesOutsideTheTableCannotBeBought) {
    EXPECT_EQ(CenaOferty(-1), kCenaBrak);
    EXPECT_EQ(CenaOferty(kLiczbaCen), kCenaBrak);
    EXPECT_EQ(CenaOferty(1000), kCenaBrak);
}

TEST(KatalogTabele, TransportLevels) {
    // Codes 35 and 42 are the neighbours on either side of the transports 36 to 41 and catch a
    // range that is off by one. A level of 0 means no requirement, which OpiszKod writes as
    // "BRAK".
    const std::array<int, 8> oczekiwane{0, 0, 6, 12, 18, 24, 0, 0}; // codes 35..42
    for (int k = 35; k <= 42; ++k) {
        EXPECT_EQ(WymaganyPoziom(k), oczekiwane[static_cast<std::size_t>(k - 35)]) << "code " << k;
    }
}

// The panels reach a slot only through these orders, so a slot listed twice would push another one
// out of sight. Sorting must therefore give exactly 0 to 9.
TEST(KatalogTabele, DisplayOrdersArePermutationsOfTheSlots) {
    EXPECT_EQ(KolejnoscPrzedmiotow, (std::array<std::uint8_t, 10>{0, 1, 3, 4, 8, 5, 6, 7, 2, 9}));
    EXPECT_EQ(KolejnoscCzarow, (std::array<std::uint8_t, 10>{0, 2, 1, 3, 4, 5, 7, 6, 8, 9}));
    for (const auto& k : {KolejnoscPrzedmiotow, KolejnoscCzarow}) {
        // A copy is sorted, which leaves the order itself as it was.
        auto posortowane = k;
        std::sort(posortowane.begin(), posortowane.end());
        std::array<std::uint8_t, 10> kolejne{};
        std::iota(kolejne.begin(), kolejne.end(), std::uint8_t{0});
        EXPECT_EQ(posortowane, kolejne);
    }
}

TEST(KatalogPanele, PositionsGoThroughTheDisplayOrder) {
    // The position picks a slot from the order, and the slot gives the code: 10 plus the slot for
    // items, the slot itself for spells. Item position 2 holds slot 3, hence code 13, AMULET
    // KONTRY.
    EXPECT_EQ(KodNaPozycji(false, 2), Kod::AmuletKontry);   // slot 3
    EXPECT_EQ(KodNaPozycji(false, 8), Kod::AmuletUkojenia); // slot 2
    EXPECT_EQ(KodNaPozycji(true, 1), Kod::KamiennaSkora);   // slot 2
    EXPECT_EQ(KodNaPozycji(true, 6), Kod::Delikatnosc);     // slot 7
    // Positions run from 0 to 9. One step outside at either end gives -1 and must not index the
    // order.
    EXPECT_EQ(KodNaPozycji(true, -1), -1);
    EXPECT_EQ(KodNaPozycji(false, 10), -1);
    // The first and last slots pin the corners of the grid: one column is 319 pixels across, and
    // four rows take 335 - 55 = 280 pixels.
    EXPECT_EQ(RogSlotu(0).X, 10);
    EXPECT_EQ(RogSlotu(0).Y, 55);
    EXPECT_EQ(RogSlotu(9).X, 329); // column 1, row 4
    EXPECT_EQ(RogSlotu(9).Y, 335);
}

TEST(KatalogPanele, CountsShowAtLeastTwoDigits) {
    // A single digit gets a leading zero. 255, the most a byte-sized slot can hold, must keep all
    // three of its digits.
    EXPECT_EQ(TekstIlosci(7), "ILO\x8C\xC6: 07");
    EXPECT_EQ(TekstIlosci(12), "ILO\x8C\xC6: 12");
    EXPECT_EQ(TekstIlosci(255), Cp("ILOŚĆ: 255"));
}

// --- descriptions --------------------------------------------------------------------------------

// What OpiszKod should leave in the four lines; nullptr: the line keeps what it had.
struct PrzypadekOpisu {
    int kod;
    // Chooses between two wordings of the same code: false speaks to the player about what he may
    // use, true describes an effect at work. Code 17 reads "DAJE TOBIE 30% SZANS..." in the first
    // form and "30% SZANS..." in the second.
    bool efekt;
    const char* opis1;
    const char* opis2;
    const char* opis3;
    const char* opis4;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// PrzypadekOpisu. Without it a failing case would be listed as raw bytes.
void PrintTo(const PrzypadekOpisu& p, std::ostream* os) {
    *os << "code " << p.kod << (p.efekt ? " effect" : " offer");
}

// Put into every line before a call, this text tells a line that was left alone from one that was
// overwritten, even with nothing.
constexpr const char* kStare = "STARE";

// Sets up a hero with a known mind and known supplies, fills all four lines with the old text and
// compares them after OpiszKod. The map button cases read their counts from this hero, and the
// damage texts depend on his mind.
class OpisFixture : public PostacFixture {
  protected:
    void SetUp() override {
        PostacFixture::SetUp();
        // A hero whose mind is 9 and who carries a few things.
        UstawKlase(1, "WOJOWNIK", 5, 5, 5, 9, 0);
        TPostac& h = Postac(kBohater, 1);
        // An item's slot is its code minus 10, so slot 5 is MIKSTURA MANY. The five counts set
        // here all differ, which exposes a button that reads the wrong slot.
        h.Przedmioty[0] = 3;
        h.Przedmioty[5] = 11;
        h.Przedmioty[4] = 1;
        h.Przedmioty[2] = 4;
        h.Czary[0] = 2;
        StanGry.Opis1 = StanGry.Opis2 = StanGry.Opis3 = StanGry.Opis4 = kStare;
    }

    // Expected texts come in as UTF-8 and are converted here. The old text is plain ASCII, so the
    // conversion leaves it unchanged.
    static void Sprawdz(const char* linia, const std::string& wynik, const char* nazwa) {
        EXPECT_EQ(wynik, Cp(linia == nullptr ? kStare : linia)) << nazwa;
    }
    // All four lines are compared every time, so a description that spills into a line it should
    // leave alone fails too.
    static void SprawdzLinie(const PrzypadekOpisu& p) {
        Sprawdz(p.opis1, StanGry.Opis1, "Opis1");
        Sprawdz(p.opis2, StanGry.Opis2, "Opis2");
        Sprawdz(p.opis3, StanGry.Opis3, "Opis3");
        Sprawdz(p.opis4, StanGry.Opis4, "Opis4");
    }
};

// The fixture already brings in GoogleTest's Test class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OpiszKodTest : public OpisFixture, public ::testing::WithParamInterface<PrzypadekOpisu> {};

TEST_P(OpiszKodTest, FillsTheInformationLines) {
    const auto& p = GetParam();
    OpiszKod(p.kod, p.efekt);
    SprawdzLinie(p);
}

// Spells with an opposite name it in the fourth line of the offer wording only: 0 with 5, 1 with 6
// and 2 with 7. Codes 3, 4, 8 and 9 read the same both ways. The 4-13 points come from the fixture
// hero's mind of 9.
INSTANTIATE_TEST_SUITE_P(
    Czary, OpiszKodTest,
    ::testing::Values(
        PrzypadekOpisu{0, false, "REGENERACJA", "MANA: 10", "CO TURĘ ODNAWIA TOBIE 3% ŻYCIA",
                       "LUB ZRZUCA TRUPI JAD"},
        PrzypadekOpisu{0, true, "REGENERACJA", "MANA: 10", "NA POCZĄTKU TURY ODNAWIA 3% ŻYCIA", nullptr},
        PrzypadekOpisu{1, false, "SIŁA SMOKA", "MANA: 20", "ZWIĘKSZA TWOJE OBRAŻENIA O 40%",
                       "LUB ZRZUCA POCHŁANIACZ SIŁ"},
        PrzypadekOpisu{1, true, "SIŁA SMOKA", "MANA: 20", "ZWIĘKSZA OBRAŻENIA O 40%", nullptr},
        PrzypadekOpisu{2, false, "KAMIENNA SKÓRA", "MANA: 15", "ZWIĘKSZA TWOJĄ ODPORNOŚĆ O 40%",
                       "LUB ZRZUCA DELIKATNOŚĆ"},
        PrzypadekOpisu{2, true, "KAMIENNA SKÓRA", "MANA: 15", "ZWIĘKSZA ODPORNOŚĆ O 40%", nullptr},
        PrzypadekOpisu{3, false, "CZYSTOŚĆ DUSZY", "MANA: 30", "ZRZUCA Z CIEBIE WSZYSTKIE NEGATYWNE EFEKTY",
                       nullptr},
        PrzypadekOpisu{3, true, "CZYSTOŚĆ DUSZY", "MANA: 30", "ZRZUCA Z CIEBIE WSZYSTKIE NEGATYWNE EFEKTY",
                       nullptr},
        PrzypadekOpisu{4, false, "BŁYSK OGNIA", "MANA: 10", "ODBIERA PRZECIWNIKOWI 4-13 PUNKTÓW ŻYCIA",
                       nullptr},
        PrzypadekOpisu{4, true, "BŁYSK OGNIA", "MANA: 10", "ODBIERA PRZECIWNIKOWI 4-13 PUNKTÓW ŻYCIA",
                       nullptr},
        PrzypadekOpisu{5, false, "TRUPI JAD", "MANA: 10", "CO TURĘ ODBIERA PRZECIWNIKOWI 3% ŻYCIA",
                       "LUB ZRZUCA REGENERACJĘ"},
        PrzypadekOpisu{5, true, "TRUPI JAD", "MANA: 10", "NA POCZĄTKU TURY ODBIERA 3% ŻYCIA", nullptr},
        PrzypadekOpisu{6, false, "POCHŁANIACZ SIŁ", "MANA: 20", "ZMNIEJSZA OBRAŻENIA PRZECIWNIKA O 40%",
                       "LUB ZRZUCA SIŁĘ SMOKA"},
        PrzypadekOpisu{6, true, "POCHŁANIACZ SIŁ", "MANA: 20", "ZMNIEJSZA OBRAŻENIA O 40%", nullptr},
        PrzypadekOpisu{7, false, "DELIKATNOŚĆ", "MANA: 15", "ZMNIEJSZA ODPORNOŚĆ PRZECIWNIKA O 40%",
                       "LUB ZRZUCA KAMIENNĄ SKÓRĘ"},
        PrzypadekOpisu{7, true, "DELIKATNOŚĆ", "MANA: 15", "ZMNIEJSZA ODPORNOŚĆ O 40%", nullptr},
        PrzypadekOpisu{8, false, "SPUSTOSZENIE", "MANA: 30", "ZRZUCA Z PRZECIWNIKA WSZYSTKIE POZYTYWNE",
                       "EFEKTY"},
        PrzypadekOpisu{8, true, "SPUSTOSZENIE", "MANA: 30", "ZRZUCA Z PRZECIWNIKA WSZYSTKIE POZYTYWNE",
                       "EFEKTY"},
        PrzypadekOpisu{9, false, "WAMPIRZE KŁY", "MANA: 40", "ODBIERA PRZECIWNIKOWI 4-13 PUNKTÓW ŻYCIA",
                       "I ODNAWIA NIMI TWOJE ŻYCIE"},
        PrzypadekOpisu{9, true, "WAMPIRZE KŁY", "MANA: 40", "ODBIERA PRZECIWNIKOWI 4-13 PUNKTÓW ŻYCIA",
                       "I ODNAWIA NIMI TWOJE ŻYCIE"}));

// Items cost no mana, so the second line must keep its old text in every case here. The effect
// wording can also be shorter by a line: 11 takes two lines as an offer and one as an effect.
INSTANTIATE_TEST_SUITE_P(
    Przedmioty, OpiszKodTest,
    ::testing::Values(
        PrzypadekOpisu{10, false, "MIKSTURA ŻYCIA", nullptr, "ODNAWIA TOBIE 40-80% ŻYCIA", nullptr},
        PrzypadekOpisu{10, true, "MIKSTURA ŻYCIA", nullptr, "ODNAWIA TOBIE 40-80% ŻYCIA", nullptr},
        PrzypadekOpisu{11, false, "PIERŚCIEŃ ATAKU", nullptr, "DAJE TOBIE 50% SZANS NA ZADANIE",
                       "KRYTYCZNEGO CIOSU"},
        PrzypadekOpisu{11, true, "PIERŚCIEŃ ATAKU", nullptr, "50% SZANS NA ZADANIE KRYTYCZNEGO CIOSU",
                       nullptr},
        PrzypadekOpisu{12, false, "AMULET UKOJENIA", nullptr, "ODNAWIA TOBIE 100% MANY", nullptr},
        PrzypadekOpisu{13, false, "AMULET KONTRY", nullptr, "DAJE TOBIE 70% SZANS NA KONTRATAK", nullptr},
        PrzypadekOpisu{13, true, "AMULET KONTRY", nullptr, "70% SZANS NA KONTRATAK", nullptr},
        PrzypadekOpisu{14, true, "ZIOŁA ELFÓW", nullptr, "ODNAWIA TOBIE 100% ŻYCIA", nullptr},
        PrzypadekOpisu{15, false, "MIKSTURA MANY", nullptr, "ODNAWIA TOBIE 40-80% MANY", nullptr},
        PrzypadekOpisu{16, false, "PIERŚCIEŃ CHAOSU", nullptr, "ZMNIEJSZA SZANSE PRZECIWNIKA NA",
                       "WYWOŁANIE CZARU O 65%"},
        PrzypadekOpisu{16, true, "PIERŚCIEŃ CHAOSU", nullptr, "65% SZANS NA NIEUDANE WYWOŁANIE CZARU",
                       nullptr},
        PrzypadekOpisu{17, false, "AMULET UNIKU", nullptr, "DAJE TOBIE 30% SZANS NA UNIKNIĘCIE CIOSU",
                       nullptr},
        PrzypadekOpisu{17, true, "AMULET UNIKU", nullptr, "30% SZANS NA UNIKNIĘCIE CIOSU", nullptr},
        PrzypadekOpisu{18, false, "PIERŚCIEŃ MROKU", nullptr, "GDY PRZECIWNIK SPRÓBUJE CIĘ ZAATAKOWAĆ",
                       "TO NA 35% ZOSTANIE ON SPARALIŻOWANY"},
        PrzypadekOpisu{18, true, "PIERŚCIEŃ MROKU", nullptr, "35% SZANS NA PARALIŻ PODCZAS ATAKU", nullptr},
        PrzypadekOpisu{19, false, "AMULET SKAZY", nullptr, "ZMNIEJSZA MAKSYMALNE ŻYCIE I MANE",
                       "TWOJEGO PRZECIWNIKA O 25%"},
        PrzypadekOpisu{19, true, "AMULET SKAZY", nullptr, "ZMNIEJSZA MAKSYMALNE ŻYCIE I MANE O 25%",
                       nullptr}));

// WSTECZ is the odd one out: its name goes into the second line and the first stays untouched.
// UCIECZKA, code 24, is tested on its own below, since its text depends on the opponent.
INSTANTIATE_TEST_SUITE_P(
    Akcje, OpiszKodTest,
    ::testing::Values(PrzypadekOpisu{20, false, "ATAK", nullptr, "ATAKUJESZ SWOJEGO PRZECIWNIKA", nullptr},
                      PrzypadekOpisu{21, false, "OBRONA", nullptr, "2 X MNIEJSZA UTRATA ŻYCIA (MANA +1)",
                                     nullptr},
                      PrzypadekOpisu{21, true, "OBRONA", nullptr, "2 X MNIEJSZA UTRATA ŻYCIA", nullptr},
                      PrzypadekOpisu{22, false, "PRZEDMIOTY", nullptr, "UŻYWASZ JAKIŚ PRZEDMIOT...", nullptr},
                      PrzypadekOpisu{23, false, "CZARY", nullptr, "WYWOŁUJESZ JAKIŚ CZAR...", nullptr},
                      PrzypadekOpisu{25, false, nullptr, "WSTECZ", nullptr, nullptr},
                      PrzypadekOpisu{25, true, nullptr, "WSTECZ", nullptr, nullptr}));

// The level in the transport texts agrees with WymaganyPoziom: 38 gives 12, while the 0 of codes
// 36 and 41 is written "BRAK". TRENING, code 29, has its own test because its text follows the
// price.
INSTANTIATE_TEST_SUITE_P(
    Uslugi, OpiszKodTest,
    ::testing::Values(
        PrzypadekOpisu{28, false, "NOCLEG", nullptr, "USŁUGA USTAWIA PUNKT STARTOWY W GRZE",
                       "ZDROWIE POSTACI POWRÓCI DO STANU 100%"},
        PrzypadekOpisu{30, false, "PRZYŚPIESZENIE", nullptr, "SZYBKOŚĆ +1", nullptr},
        PrzypadekOpisu{31, true, "SPECJALIZACJA", nullptr, "WZROST PARAMETRÓW I NOWY WYGLĄD", nullptr},
        PrzypadekOpisu{32, false, "NAPRAWA BRONI", nullptr, "PEŁNA NAPRAWA BRONI", nullptr},
        PrzypadekOpisu{33, false, "NAPRAWA ZBROI", nullptr, "PEŁNA NAPRAWA ZBROI", nullptr},
        PrzypadekOpisu{34, false, "ULEPSZENIE BRONI", nullptr, "POZIOM BRONI +1", nullptr},
        PrzypadekOpisu{35, false, "ULEPSZENIE ZBROI", nullptr, "POZIOM ZBROI +1", nullptr},
        PrzypadekOpisu{36, false, "WYSPA ZMORIANÓW", nullptr, "TRANSPORT POSTACI W WYBRANE MIEJSCE",
                       "WYMAGANY POZIOM: BRAK"},
        PrzypadekOpisu{38, false, "WYSPA PIRATÓW", nullptr, "TRANSPORT POSTACI W WYBRANE MIEJSCE",
                       "WYMAGANY POZIOM: 12"},
        PrzypadekOpisu{40, false, "WYSPA ELFÓW", nullptr, "TRANSPORT POSTACI W WYBRANE MIEJSCE",
                       "WYMAGANY POZIOM: 24"},
        PrzypadekOpisu{41, false, "WYSPA DEMONÓW", nullptr, "TRANSPORT POSTACI W WYBRANE MIEJSCE",
                       "WYMAGANY POZIOM: BRAK"},
        PrzypadekOpisu{42, false, "MAPA ŚWIATA", nullptr, "ZAKUP POZWALA NA KORZYSTANIE Z MAPY", nullptr},
        PrzypadekOpisu{43, false, "BYSTRE OKO", nullptr, "PO ZAKUPIĘ BĘDZIESZ MÓGŁ SPRAWDZIĆ POZIOM",
                       "PRZECIWNIKA PO NAJECHANIU NA NIEGO KURSOREM"},
        PrzypadekOpisu{44, false, "MAGICZNY PLECAK", nullptr, "ZAKUP POZWALA NA POSIADANIE 2 X WIĘKSZEJ",
                       "ILOŚCI PRZEDMIOTÓW"},
        PrzypadekOpisu{45, false, "MAGICZNA KSIĘGA", nullptr, "ZAKUP POZWALA NA POSIADANIE 2 X WIĘKSZEJ",
                       "ILOŚCI CZARÓW"},
        PrzypadekOpisu{46, false, "ELIKSIR ATAKU", nullptr, "OFENSYWA +1", nullptr},
        PrzypadekOpisu{47, false, "ELIKSIR OBRONY", nullptr, "DEFENSYWA +1", nullptr},
        PrzypadekOpisu{48, false, "ELIKSIR CIAŁA", nullptr, "KONDYCJA +1", nullptr},
        PrzypadekOpisu{49, false, "ELIKSIR DUCHA", nullptr, "UYSŁ +1", nullptr},
        PrzypadekOpisu{50, false, "SZÓSTY ZMYSŁ", nullptr, "PO ZAKUPIE WIDAĆ NA MAPIE WSZYSTKICH WROGÓW",
                       "SILNIEJSI SĄ WYŚWIETLANI W INNYM KOLORZE"}));

// The hero of the fixture holds 3 MIKSTURA ŻYCIA, 11 MIKSTURA MANY, 1 ZIOŁA ELFÓW, 4 AMULET
// UKOJENIA and 2 charges of REGENERACJA.
INSTANTIATE_TEST_SUITE_P(
    PrzyciskiMapy, OpiszKodTest,
    ::testing::Values(PrzypadekOpisu{166, false, nullptr, "TELEPORTACJA", "POWRÓT DO PUNKTU STARTOWEGO",
                                     nullptr},
                      PrzypadekOpisu{251, false, nullptr, "MIKSTURA ŻYCIA (3)", "ZDROWIE +60%", nullptr},
                      PrzypadekOpisu{252, false, nullptr, "MIKSTURA MANY (11)", "ZDROWIE +30%", nullptr},
                      PrzypadekOpisu{253, false, nullptr, "ZIOŁA ELFÓW (1)", "ZDROWIE +100%", nullptr},
                      PrzypadekOpisu{254, false, nullptr, "AMULET UKOJENIA (4)", "ZDROWIE +70%", nullptr},
                      PrzypadekOpisu{255, false, nullptr, "REGENERACJA (2)", "ZDROWIE +15%", nullptr}));

// Most of these sit right beside a described code: 51 after the last service, 165 before
// TELEPORTACJA, 250 and 256 on either side of the map buttons. A code without a description must
// leave all four lines alone, not clear them.
INSTANTIATE_TEST_SUITE_P(BezWpisu, OpiszKodTest,
                         ::testing::Values(PrzypadekOpisu{-1, false, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{26, true, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{27, false, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{51, false, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{165, false, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{250, false, nullptr, nullptr, nullptr, nullptr},
                                           PrzypadekOpisu{256, false, nullptr, nullptr, nullptr, nullptr}));

using OpiszKodStan = OpisFixture;

TEST_F(OpiszKodStan, LinesAreCodePage1250Bytes) {
    OpiszKod(Kod::BlyskOgnia, false);
    EXPECT_EQ(StanGry.Opis1, "B\xA3YSK OGNIA");
    EXPECT_EQ(StanGry.Opis3, "ODBIERA PRZECIWNIKOWI 4-13 PUNKT\xD3W \xAFYCIA");
    OpiszKod(Kod::BystreOko, false);
    // Cut before the D, which is a hex digit and would otherwise be read as part of \xCA.
    EXPECT_EQ(StanGry.Opis3, "PO ZAKUPI\xCA B\xCA"
                             "DZIESZ M\xD3G\xA3 SPRAWDZI\xC6 POZIOM");
}

TEST_F(OpiszKodStan, DamageRangeFollowsTheHerosMind) {
    // Class 1 is changed after the hero was made, so the text must use the class as it stands at
    // the call. Both tested ranges fit half the mind up to one and a half times it, rounded down:
    // 9 gives 4-13 and 20 gives 10-30.
    UstawKlase(1, "MAG", 5, 5, 5, 20, 0); // mind 20: 10..30
    OpiszKod(Kod::WampirzeKly, true);
    EXPECT_EQ(StanGry.Opis3, Cp("ODBIERA PRZECIWNIKOWI 10-30 PUNKTÓW ŻYCIA"));
}

TEST_F(OpiszKodStan, TrainingShowsFiveTimesItsCurrentPrice) {
    // A fixed price is needed because TRENING starts at kCenaLiczona, which is a marker and no
    // amount. 50 times five gives the expected 250.
    Ceny[static_cast<std::size_t>(KodOferty(Kod::Trening))] = 50;
    OpiszKod(Kod::Trening, false);
    EXPECT_EQ(StanGry.Opis1, "TRENING");
    EXPECT_EQ(StanGry.Opis3, Cp("DOŚWIADCZENIE +250"));
    EXPECT_EQ(StanGry.Opis4, kStare);
}

TEST_F(OpiszKodStan, FlightShowsTheHerosChanceAgainstTheOpponent) {
    UstawKlase(2, "ORK", 5, 5, 5, 5, 0);
    TPostac& wrog = Postac(500, 2);
    Postacie[kBohater].Szybkosc = 4;
    wrog.Szybkosc = 1;
    // The chance compares the hero with whoever is the current opponent, so creating character 500
    // is not enough: he also has to be set as the opponent before the call.
    UstawPrzeciwnika(500);
    OpiszKod(Kod::Ucieczka, false);
    EXPECT_EQ(StanGry.Opis1, "UCIECZKA");
    EXPECT_EQ(StanGry.Opis3, Cp("MASZ 35% SZANS NA UCIECZKĘ Z POLA WALKI"));

    // With no opponent there is nobody's speed to compare, and the line must still be written,
    // with 0%. This call also covers the effect wording, which reads the same.
    UstawPrzeciwnika(kBrak);
    OpiszKod(Kod::Ucieczka, true);
    EXPECT_EQ(StanGry.Opis3, Cp("MASZ 0% SZANS NA UCIECZKĘ Z POLA WALKI"));
}

TEST_F(OpiszKodStan, EveryEffectIconHasADescription) {
    for (std::uint8_t kod : Status::KodOpisu) {
        // The old text is put back before each code; otherwise the first description would remain
        // in the line and let every later code pass.
        StanGry.Opis3 = kStare;
        OpiszKod(kod, true);
        // The code is widened to int because a std::uint8_t would be printed as a character.
        EXPECT_NE(StanGry.Opis3, kStare) << "code " << int{kod};
    }
}

// --- quick use on the map ------------------------------------------------------------------------

struct PrzypadekUzycia {
    int kod;
    bool czar;
    // An index into the hero's spells when czar is set, otherwise into his items.
    std::size_t slot;
    int zdrowiePrzed;
    int zdrowiePo;
};

void PrintTo(const PrzypadekUzycia& p, std::ostream* os) {
    *os << "code " << p.kod << " at " << p.zdrowiePrzed;
}

class UzyjNaMapieTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekUzycia> {};

TEST_P(UzyjNaMapieTest, SpendsOneAndHealsUpToFull) {
    const auto& p = GetParam();
    TPostac& h = Postacie[kBohater];
    // Every slot of both kinds holds two, so one taken from the wrong slot or the wrong array is
    // noticed, as is taking the last one.
    h.Przedmioty.fill(2);
    h.Czary.fill(2);
    h.Mana = 33;
    h.Zdrowie = p.zdrowiePrzed;
    ASSERT_TRUE(UzyjNaMapie(h, p.kod));
    EXPECT_EQ(h.Zdrowie, p.zdrowiePo);
    for (std::size_t s = 0; s < 10; ++s) {
        // The conditional binds loosest, so this reads as (not a spell and this slot) ? 1 : 2:
        // only the used slot drops to 1.
        EXPECT_EQ(h.Przedmioty[s], !p.czar && s == p.slot ? 1 : 2) << "item slot " << s;
        EXPECT_EQ(h.Czary[s], p.czar && s == p.slot ? 1 : 2) << "spell slot " << s;
    }
    EXPECT_EQ(h.Mana, 33); // the map's REGENERACJA costs no mana
}

// The gains match the percentages in the button descriptions: 60, 30, 100, 70 and 15. Health stops
// at 100, so 31 + 70 gives 100 instead of 101 and 90 + 15 gives 100, while a hero at 0 still rises
// to 15.
INSTANTIATE_TEST_SUITE_P(
    Tabela, UzyjNaMapieTest,
    ::testing::Values(PrzypadekUzycia{251, false, 0, 20, 80}, PrzypadekUzycia{252, false, 5, 50, 80},
                      PrzypadekUzycia{253, false, 4, 40, 100}, // not 140
                      PrzypadekUzycia{254, false, 2, 10, 80}, PrzypadekUzycia{254, false, 2, 31, 100},
                      PrzypadekUzycia{255, true, 0, 90, 100}, PrzypadekUzycia{255, true, 0, 0, 15}));

using UzyjNaMapieStan = PostacFixture;

TEST_F(UzyjNaMapieStan, NothingHappensWithoutTheThingOrForOtherCodes) {
    TPostac& h = Postacie[kBohater];
    h.Zdrowie = 40;
    EXPECT_FALSE(UzyjNaMapie(h, Kod::SzybkieZiolaElfow)); // holds none
    EXPECT_EQ(h.Zdrowie, 40);
    // The count is an unsigned byte, so taking one from an empty slot would wrap round to 255.
    EXPECT_EQ(h.Przedmioty[4], 0);
    // Now every slot is stocked, so a refusal below can only come from the code itself.
    h.Przedmioty.fill(5);
    h.Czary.fill(5);
    // Kod::MiksturaZycia is the item's own code, 10, and not the map button's 251, so it is
    // refused here. Teleporting is refused as well; it goes through PowrotDoDomu.
    for (int kod : {Kod::Teleportacja, 250, 256, Kod::MiksturaZycia, -1}) {
        EXPECT_FALSE(UzyjNaMapie(h, kod)) << "code " << kod;
    }
    EXPECT_EQ(h.Zdrowie, 40);
    EXPECT_EQ(h.Przedmioty, (std::array<std::uint8_t, 10>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
}

TEST_F(UzyjNaMapieStan, TeleportTakesTheHeroHomeOnTheSurface) {
    AktywnaMapa = 1;
    TPostac& h = Postacie[kBohater];
    // Home is worked out from these two values: 10 and 200 must lead to the point (515, 9825). The
    // position and goal set below lie far from it, so values left over from before cannot pass.
    h.MacierzX = 10;
    h.MacierzY = 200;
    h.X = 3000.0f;
    h.Y = 1000.0f;
    h.Cel = {3049.0f, 1049.0f};
    h.Stopien = 123;
    h.StopienR = 200;
    h.Agresor = 42;
    h.MapaTyp = 1;
    h.Zdrowie = 60;
    PowrotDoDomu(h);
    EXPECT_FLOAT_EQ(h.X, 515.0f);
    EXPECT_FLOAT_EQ(h.Y, 9825.0f);
    // The goal has to move together with the hero; the old one would still point to (3049, 1049),
    // far from where he now stands.
    EXPECT_EQ(h.Cel, (TVector2{515.0f, 9825.0f}));
    EXPECT_EQ(h.Stopien, 0);
    EXPECT_EQ(h.StopienR, 0);
    EXPECT_EQ(h.Agresor, kBrak);
    EXPECT_EQ(h.MapaTyp, 0);
    // Both the hero's own map and the active one were 1 and must return to 0 together, or the two
    // would disagree about where he is.
    EXPECT_EQ(AktywnaMapa, 0);
    // Going home does not heal: the 60 from before the jump stays.
    EXPECT_EQ(h.Zdrowie, 60);
}

} // namespace
