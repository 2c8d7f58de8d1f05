// The character record's derived statistics, flight chance, walking frames and facing.
#include "characters/postac.h"

#include <gtest/gtest.h>

#include "characters/postac_fixture.h"

namespace {

using PostacTest = PostacFixture;

// --- attributes ---------------------------------------------------------------------------

struct PrzypadekCechy {
    // The class's base value. UstawKlase gets it for all four attributes alike, so one expected
    // number serves all four getters.
    std::uint8_t baza;
    // A specialised character counts one more base point, both in the flat part and in the part
    // that grows with level: (3 + 1) + (3 + 1) x 7 div 5 = 9.
    bool specjalizacja;
    std::uint8_t poziom;
    // Added last and not multiplied by level: with a bonus of 5 the result 9 becomes 14.
    std::uint8_t bonus;
    int wynik;
};

// The fixture is an ordinary test class, so GetParam comes from WithParamInterface as a second
// base.
class CechaTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekCechy> {};

// A getter that read another attribute's base or bonus would still pass here, because all four are
// equal. ParaSuma's test below uses a different number for each.
TEST_P(CechaTest, AllFourAttributesFollowBaseLevelAndBonus) {
    const auto& p = GetParam();
    UstawKlase(5, "ORK", p.baza, p.baza, p.baza, p.baza, 0);
    TPostac& c = Postac(7, 5);
    c.Poziom = p.poziom;
    c.Specjalizacja = p.specjalizacja;
    c.Ofensywa = c.Defensywa = c.Kondycja = c.Umysl = p.bonus;
    EXPECT_EQ(c.RealOfensywa(), p.wynik);
    EXPECT_EQ(c.RealDefensywa(), p.wynik);
    EXPECT_EQ(c.RealKondycja(), p.wynik);
    EXPECT_EQ(c.RealUmysl(), p.wynik);
}

// The fraction is dropped after base and level are multiplied. Dividing the level by 5 first would
// give 3 + 3 x 1 = 6 instead of 7 in the second row.
INSTANTIATE_TEST_SUITE_P(Tabela, CechaTest,
                         ::testing::Values(PrzypadekCechy{3, false, 0, 0, 3},
                                           PrzypadekCechy{3, false, 7, 0, 7}, // 3 + 21 div 5
                                           PrzypadekCechy{3, true, 7, 0, 9},  // 4 + 28 div 5
                                           PrzypadekCechy{3, true, 7, 5, 14}, // + elixirs
                                           PrzypadekCechy{3, false, 100, 0, 63},
                                           PrzypadekCechy{0, false, 50, 0, 0},
                                           PrzypadekCechy{0, true, 4, 0, 1})); // 1 + 4 div 5

// At level 0 with no bonuses each attribute equals its class base, so the sum is 10 from the
// attributes plus 14 from weapon and armour.
TEST_F(PostacTest, ParaSumaAddsAttributesWeaponAndArmour) {
    UstawKlase(5, "ORK", 1, 2, 3, 4, 0);
    TPostac& c = Postac(7, 5);
    c.Bron = 6;
    c.Zbroja = 8;
    EXPECT_EQ(c.ParaSuma(), 1 + 2 + 3 + 4 + 6 + 8);
    // The counts sit in the first, middle and last slots, so a loop that stops short or starts
    // late gives a wrong total.
    c.Przedmioty = {1, 0, 2, 0, 0, 0, 0, 0, 0, 9};
    c.Czary = {0, 5, 0, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(c.AllPrzedmiot(), 12);
    EXPECT_EQ(c.AllCzar(), 6);
}

// --- damage and resistance ------------------------------------------------------------------

struct PrzypadekObrazen {
    // A bit mask of Status flags, so one row can set several effects at once.
    std::uint16_t statusy;
    int obrazeniaMin;
    int obrazeniaMax;
    int odpornoscMin;
    int odpornoscMax;
};

// The four limits are checked together, so an effect on damage that leaked into resistance, or the
// reverse, would show.
class ZakresyTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekObrazen> {};

// Weapon 7, armour 9, attack 11, defence 13 at level 0.
TEST_P(ZakresyTest, EffectsScaleTheRangesWithRound) {
    // Without effects the minimum is the equipment alone and the maximum adds the attribute:
    // damage 7 to 7 + 11 = 18, resistance 9 to 9 + 13 = 22.
    UstawKlase(5, "ORK", 11, 13, 1, 1, 0);
    TPostac& c = Postac(7, 5);
    c.Bron = 7;
    c.Zbroja = 9;
    c.Statusy = GetParam().statusy;
    EXPECT_EQ(c.ObrazeniaMin(), GetParam().obrazeniaMin);
    EXPECT_EQ(c.ObrazeniaMax(), GetParam().obrazeniaMax);
    EXPECT_EQ(c.OdpornoscMin(), GetParam().odpornoscMin);
    EXPECT_EQ(c.OdpornoscMax(), GetParam().odpornoscMax);
}

// The last row sets the whole Pozytywne mask except the two strengthening effects and expects the
// plain ranges, so a positive effect must not scale anything merely by being positive.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ZakresyTest,
    ::testing::Values(PrzypadekObrazen{0, 7, 18, 9, 22},
                      // 7 x 1.4 = 9.8, 11 x 1.4 = 15.4
                      PrzypadekObrazen{Status::SilaSmoka, 10, 25, 9, 22},
                      // 7 x 0.6 = 4.2, 11 x 0.6 = 6.6
                      PrzypadekObrazen{Status::PochlaniaczSil, 4, 11, 9, 22},
                      // the strengthening effect wins when both are set
                      PrzypadekObrazen{Status::SilaSmoka | Status::PochlaniaczSil, 10, 25, 9, 22},
                      // 9 x 1.4 = 12.6, 13 x 1.4 = 18.2
                      PrzypadekObrazen{Status::KamiennaSkora, 7, 18, 13, 31},
                      // 9 x 0.6 = 5.4, 13 x 0.6 = 7.8
                      PrzypadekObrazen{Status::Delikatnosc, 7, 18, 5, 13},
                      PrzypadekObrazen{Status::Pozytywne & ~(Status::SilaSmoka | Status::KamiennaSkora), 7,
                                       18, 9, 22}));

TEST_F(PostacTest, KnowledgeOfTheOpponentsClassHelpsOnlyItsFoe) {
    UstawKlase(1, "WOJOWNIK", 1, 1, 1, 1, 0);
    UstawKlase(7, "GOBLIN", 1, 1, 1, 1, 0);
    TPostac& bohater = Postac(kBohater, 1);
    TPostac& goblin = Postac(12, 7);
    bohater.Bron = 10;
    bohater.Zbroja = 4;
    goblin.Bron = 3;
    goblin.Zbroja = 2;
    // Knowledge is indexed by class, not by character: the goblin is character 12 but its entry is
    // 7.
    Wiedza[7] = 50;

    // No fight: no bonus.
    EXPECT_EQ(bohater.ObrazeniaMin(), 10);

    // With a fight on, the knowledge is added to both weapon and armour: 10 + 50 = 60 and 4 + 50 =
    // 54. The goblin's own values stay at 3 and 2.
    UstawPrzeciwnika(12);
    EXPECT_EQ(bohater.ObrazeniaMin(), 60);
    EXPECT_EQ(bohater.OdpornoscMin(), 54);
    EXPECT_EQ(goblin.ObrazeniaMin(), 3);
    EXPECT_EQ(goblin.OdpornoscMin(), 2);

    // Knowledge above 50 counts as 50, and the bonus is scaled with the weapon.
    Wiedza[7] = 70;
    // The order is cap, add, then scale: (10 + 50) x 0.6 = 36. Scaling the weapon alone would give
    // 6 + 50 = 56, and leaving out the cap would give 48.
    bohater.Statusy = Status::PochlaniaczSil;
    EXPECT_EQ(bohater.ObrazeniaMin(), 36);
}

// Classes 1 and 30 are the ends of the bestiary. A number outside them, negative ones included,
// yields 0, so a caller need not check the class first.
TEST_F(PostacTest, WiedzaKlasyCoversOnlyTheBestiary) {
    Wiedza[1] = 3;
    Wiedza[30] = 51;
    EXPECT_EQ(WiedzaKlasy(1), 3);
    EXPECT_EQ(WiedzaKlasy(30), 50);
    EXPECT_EQ(WiedzaKlasy(0), 0);
    EXPECT_EQ(WiedzaKlasy(31), 0);
    EXPECT_EQ(WiedzaKlasy(255), 0);
    EXPECT_EQ(WiedzaKlasy(-1), 0);

    // An opponent of a class outside the bestiary gives no bonus.
    UstawKlase(40, "KUPIEC", 1, 1, 1, 1, 0);
    // Hero and opponent share class 40 here. The fight is on, yet the minimum stays at the bare
    // weapon value of 5.
    TPostac& bohater = Postac(kBohater, 40);
    bohater.Bron = 5;
    Postac(20, 40);
    UstawPrzeciwnika(20);
    EXPECT_EQ(bohater.ObrazeniaMin(), 5);
}

// --- life and mana --------------------------------------------------------------------------

TEST_F(PostacTest, AmuletSkazyCutsTheLimitsByAQuarterTruncated) {
    UstawKlase(5, "ORK", 1, 1, 7, 7, 0);
    TPostac& c = Postac(7, 5);
    EXPECT_EQ(c.ZycieMax(), 21);
    EXPECT_EQ(c.ManaMax(), 14);
    // The limits are truncated, unlike the damage ranges, which are rounded. Only the life line
    // can tell the two apart: 15.75 would round to 16, while 10.5 gives 10 under half-to-even
    // rounding as well.
    c.Statusy = Status::AmuletSkazy;
    EXPECT_EQ(c.ZycieMax(), 15); // 15.75
    EXPECT_EQ(c.ManaMax(), 10);  // 10.5
}

// Health is a percentage. Starting life is that share of the life limit, while mana is measured
// against 60, so it fills up sooner.
struct PrzypadekStartu {
    std::uint8_t kondycja; // life limit = 3 x this at level 0
    std::uint8_t umysl;    // mana limit = 2 x this
    int zdrowie;
    int zycieStart;
    int manaStart;
};

// Both starting values come from the same health, so each row checks the two different scales side
// by side.
class StartTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekStartu> {};

TEST_P(StartTest, HealthGivesTheStartingLifeAndMana) {
    const auto& p = GetParam();
    UstawKlase(5, "ORK", 1, 1, p.kondycja, p.umysl, 0);
    TPostac& c = Postac(7, 5);
    c.Zdrowie = p.zdrowie;
    EXPECT_EQ(c.ZycieStart(), p.zycieStart);
    EXPECT_EQ(c.ManaStart(), p.manaStart);
}

// Halves go to the even neighbour: 1.5 becomes 2, but 4.5 becomes 4 and 2.5 becomes 2. std::round
// would give 5 and 3. The floor of 1 applies only when the limit itself is above 0, as the last
// two rows show.
INSTANTIATE_TEST_SUITE_P(Tabela, StartTest,
                         ::testing::Values(PrzypadekStartu{10, 5, 1, 1, 1},     // Round(0.3) raised to 1
                                           PrzypadekStartu{10, 5, 30, 9, 5},    // mana 10 x 30 / 60
                                           PrzypadekStartu{10, 5, 5, 2, 1},     // 1.5 -> 2; 0.83 -> 1
                                           PrzypadekStartu{10, 5, 15, 4, 2},    // 4.5 -> 4; 2.5 -> 2
                                           PrzypadekStartu{10, 5, 60, 18, 10},  // full mana from 60%
                                           PrzypadekStartu{10, 5, 100, 30, 10}, // capped at the limit
                                           PrzypadekStartu{10, 5, 0, 1, 1},
                                           PrzypadekStartu{0, 0, 100, 0, 0})); // limits of 0 stay 0

// --- flight -----------------------------------------------------------------------------------

struct PrzypadekUcieczki {
    std::uint8_t szybkosc;
    std::uint8_t poziom;
    std::uint8_t szybkoscInnego;
    std::uint8_t poziomInnego;
    // A value other than 0 marks a quest monster. It overrides the lower bound too: the same
    // figures that give 100 give 0 once it is 3.
    std::uint8_t zadanieInnego;
    int szansa;
};

// Fleer and opponent have the same class in each row, so only speed, level and the quest field can
// change the result.
class UcieczkaTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekUcieczki> {};

// The argument is the opponent's number in the table, and the chance is asked of the one who
// flees.
TEST_P(UcieczkaTest, SpeedAndLevelDecideTheChance) {
    const auto& p = GetParam();
    UstawKlase(5, "ORK", 1, 1, 1, 1, 0);
    TPostac& a = Postac(kBohater, 5);
    TPostac& b = Postac(9, 5);
    a.Szybkosc = p.szybkosc;
    a.Poziom = p.poziom;
    b.Szybkosc = p.szybkoscInnego;
    b.Poziom = p.poziomInnego;
    b.Zadanie = p.zadanieInnego;
    EXPECT_EQ(a.SzansaUcieczka(9), p.szansa);
}

// The rows fit 20 + 5 x speed difference + level lead, kept within 20 to 100: 20 + 5 x 3 = 35, 20
// + 6 = 26, and 20 + 55 + 100 = 175 cut to 100.
INSTANTIATE_TEST_SUITE_P(Tabela, UcieczkaTest,
                         ::testing::Values(PrzypadekUcieczki{4, 10, 4, 10, 0, 20},
                                           PrzypadekUcieczki{3, 10, 0, 10, 0, 35},
                                           PrzypadekUcieczki{0, 10, 0, 4, 0, 26},    // level difference
                                           PrzypadekUcieczki{0, 4, 0, 10, 0, 20},    // lower level: nothing
                                           PrzypadekUcieczki{0, 10, 5, 10, 0, 20},   // clamped up
                                           PrzypadekUcieczki{11, 100, 0, 0, 0, 100}, // clamped down
                                           PrzypadekUcieczki{11, 100, 0, 0, 3, 0})); // quest monster

// Neither number names a character, so the answer must be 0 and not the usual minimum of 20. The
// check has to come before the table is indexed.
TEST_F(PostacTest, NoFlightWithoutAnOpponent) {
    TPostac& a = Postac(kBohater, 0);
    a.Szybkosc = 10;
    EXPECT_EQ(a.SzansaUcieczka(kBrak), 0);
    EXPECT_EQ(a.SzansaUcieczka(kLiczbaPostaci), 0);
}

// --- walking frames and facing ------------------------------------------------------------------

TEST_F(PostacTest, WalkingFramesRunZeroOneZeroTwoAndWrap) {
    TPostac& c = Postac(7, 0);
    const int oczekiwane[] = {0, 1, 0, 2};
    for (std::uint8_t k = 0; k < 4; ++k) {
        c.RKlatka = k;
        // A std::uint8_t would be streamed as a character, hence int{k}.
        EXPECT_EQ(c.KlatkaRuch(), oczekiwane[k]) << "RKlatka " << int{k};
        // Asking for the frame does not advance the counter; that is left to the caller.
        EXPECT_EQ(c.RKlatka, k);
    }
    // One past the cycle, the call also writes the counter back to 0, so it is not a pure getter.
    c.RKlatka = 4;
    EXPECT_EQ(c.KlatkaRuch(), 0);
    EXPECT_EQ(c.RKlatka, 0);
}

// The offset from the character to its target, in screen coordinates where y grows downwards.
// Degrees run clockwise from down.
struct PrzypadekKierunku {
    float dx;
    float dy;
    int stopien;
};

class KierunekTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekKierunku> {};

// VX and VY are shares of the distance along both axes, so their absolute values add up to 1: an
// offset of 30, 70 gives 0.3 and 0.7.
TEST_P(KierunekTest, FacingPointsAtTheTarget) {
    TPostac& c = Postac(7, 0);
    c.X = 500.0f;
    c.Y = 500.0f;
    c.Cel = {500.0f + GetParam().dx, 500.0f + GetParam().dy};
    c.LiczStopnie(false);
    EXPECT_EQ(c.StopienR, GetParam().stopien);
    EXPECT_FLOAT_EQ(std::abs(c.VX) + std::abs(c.VY), 1.0f);
}

// Within a quarter turn the angle grows in step with the horizontal share, not as an arctangent: a
// share of 0.3 is 27 degrees, where the true angle would be about 23. The result is then truncated
// to a whole degree.
INSTANTIATE_TEST_SUITE_P(
    Tabela, KierunekTest,
    ::testing::Values(PrzypadekKierunku{0, 100, 0},     // down
                      PrzypadekKierunku{-100, 0, 90},   // left
                      PrzypadekKierunku{0, -100, 180},  // up
                      PrzypadekKierunku{100, 0, 270},   // right
                      PrzypadekKierunku{-50, 50, 45},   // down-left
                      PrzypadekKierunku{50, 50, 315},   // down-right
                      PrzypadekKierunku{-50, -50, 135}, // up-left
                      PrzypadekKierunku{50, -50, 225},  // up-right
                      // 0.3 as a single lies a hair above 0.3, so 360 - 27.000001 truncates to 332
                      PrzypadekKierunku{30, 70, 332}));

// The flag forces a turn towards a target that is close. It cannot help at distance 0, where there
// is no direction and the shares would be divided by zero.
TEST_F(PostacTest, FacingIsKeptAtOrNearTheTarget) {
    TPostac& c = Postac(7, 0);
    c.X = c.Cel.X = 100.0f;
    c.Y = c.Cel.Y = 100.0f;
    c.StopienR = 77;
    c.LiczStopnie(true);
    EXPECT_EQ(c.StopienR, 77);

    // The distance is again the sum along both axes, 3 + 3.
    c.Cel = {103.0f, 103.0f}; // 6 pixels away
    c.LiczStopnie(false);
    EXPECT_EQ(c.StopienR, 77);
    // The same target now turns the figure: equal shares to the right and down give 360 - 45 =
    // 315.
    c.LiczStopnie(true);
    EXPECT_EQ(c.StopienR, 315);
}

// After a reset each record's MyID equals its index again. Record 30 is given a wrong number
// first, and 1050 is read untouched, far along the table.
TEST_F(PostacTest, ResetNumbersTheTableAndEmptiesTheBestiary) {
    Postacie[30].Klasa = 9;
    Postacie[30].MyID = 4;
    Pokonani[3] = 7;
    StanPostaci.AwansSygnal = true;
    StanPostaci.reset();
    EXPECT_EQ(Postacie[30].Klasa, 0);
    EXPECT_EQ(Postacie[30].MyID, 30);
    EXPECT_EQ(Postacie[1050].MyID, 1050);
    EXPECT_EQ(Pokonani[3], 0);
    EXPECT_FALSE(StanPostaci.AwansSygnal);
}

} // namespace
