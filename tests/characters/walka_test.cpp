// The fight rules: attack rolls and their outcomes, spells and items, the start of a turn, the
// computer's choice, the button rows, and whole fights driven frame by frame.
#include "characters/walka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "characters/katalog.h"
#include "characters/walka_fixture.h"
#include "engine/cp1250.h"

namespace {

using WalkaTest = WalkaFixture;

// NapisWalki and KomunikatTekst hold CP1250 bytes while the literals here are UTF-8, so an
// expected text with Polish letters has to be converted before it is compared. Plain ASCII texts
// such as "HERO WYGRYWA!" have the same bytes in both encodings and are compared directly.
std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

// --- the attack roll ---------------------------------------------------------------------------

struct PrzypadekCiosu {
    // Added to the failure message, since a failing row is otherwise known only by its index.
    const char* nazwa;
    int obrMin, obrMax; // attacker's damage range
    int odpMin, odpMax; // defender's resistance range
    bool obrona;        // the defender guards
    int obrazenia;      // expected damage
    int bazowe;         // expected damage before halving
};

class CiosTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekCiosu> {};

// With single-value ranges a hit is the same for every seed.
TEST_P(CiosTest, AHitIsDamageMinusResistanceHalvedByAGuard) {
    const auto& c = GetParam();
    Statystyki(H(), c.obrMin, c.obrMax, 0, 0);
    Statystyki(M(), 0, 0, c.odpMin, c.odpMax);
    Trwa(1);
    if (c.obrona) M().Statusy = Status::Obrona;
    for (std::uint32_t z = 1; z <= 50; ++z) {
        RandSeed(z);
        RzutCiosu();
        EXPECT_EQ(StanWalki.Obrazenia, c.obrazenia) << c.nazwa;
        // The base value stays unhalved, so a guarded blow still reports what attack minus
        // resistance gave.
        EXPECT_EQ(StanWalki.ObrazeniaBazowe, c.bazowe) << c.nazwa;
        EXPECT_EQ(StanWalki.RzutAtaku, c.obrMin);
        EXPECT_EQ(StanWalki.RzutObrony, c.odpMin);
        EXPECT_EQ(StanWalki.Musniecie, 0);
        EXPECT_EQ(StanWalki.Kontra, 0);
        // The hero is the attacker here. NastepnaTura later puts this field back to -1, as the
        // turn tests check.
        EXPECT_EQ(StanWalki.PokazRzuty, kBohater);
    }
}

// The rows trace as 10 - 3 = 7, then 7 / 2 = 3 under a guard with integer division, then 4 - 3 =
// 1, where 1 / 2 would be 0 and is raised to 1. A blow that beats the resistance therefore still
// does at least 1 damage through a guard.
INSTANTIATE_TEST_SUITE_P(Tabela, CiosTest,
                         ::testing::Values(PrzypadekCiosu{"hit", 10, 10, 3, 3, false, 7, 7},
                                           PrzypadekCiosu{"hit on a guard", 10, 10, 3, 3, true, 3, 7},
                                           PrzypadekCiosu{"1 on a guard stays 1", 4, 4, 3, 3, true, 1, 1}));

struct PrzypadekMusniecia {
    // Used as both ends of the attacker's damage range, so the attack roll is fixed. It is also
    // the upper limit of the minimum hit.
    int obrMin, odp;
    bool obrona;
};

class MusniecieTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekMusniecia> {};

// When resistance swallows the blow it is a BLOK or, half the time, a minimum hit of
// 1..ObrazeniaMin, itself halved (at least 1) by a guard.
TEST_P(MusniecieTest, ABlockedBlowIsABlockOrAMinimumHit) {
    const auto& c = GetParam();
    Statystyki(H(), c.obrMin, c.obrMin, 0, 0);
    Statystyki(M(), 0, 0, c.odp, c.odp);
    Trwa(1);
    if (c.obrona) M().Statusy = Status::Obrona;
    int bloki = 0;
    std::map<int, int> musniecia;
    for (std::uint32_t z = 1; z <= 400; ++z) {
        RandSeed(z);
        // The flag read below decides whether this seed counts as a block or a minimum hit, so it
        // is cleared first and cannot carry over from the previous seed.
        StanWalki.Musniecie = 0;
        RzutCiosu();
        const TStanWalki& s = StanWalki;
        if (s.Musniecie == 0) {
            EXPECT_EQ(s.Obrazenia, 0);
            EXPECT_EQ(s.ObrazeniaBazowe, 0);
            ++bloki;
        } else {
            EXPECT_EQ(s.Musniecie, 1);
            EXPECT_GE(s.ObrazeniaBazowe, 1);
            EXPECT_LE(s.ObrazeniaBazowe, c.obrMin);
            // A base of 5 gives 2 under a guard, and a base of 1 gives max(1, 0) = 1.
            EXPECT_EQ(s.Obrazenia, c.obrona ? std::max(1, s.ObrazeniaBazowe / 2) : s.ObrazeniaBazowe);
            ++musniecia[s.ObrazeniaBazowe];
        }
    }
    // An even split of 400 seeds is 200 blocks. The band of 60 either side allows for chance
    // without accepting a clearly different share.
    EXPECT_GT(bloki, 140);
    EXPECT_LT(bloki, 260);
    // The bounds checked in the loop keep every key within 1..obrMin, so as many distinct keys as
    // obrMin means that none is left out.
    EXPECT_EQ(static_cast<int>(musniecia.size()), c.obrMin); // every value 1..ObrazeniaMin occurs
}

// Equal damage and resistance (5 against 5) already counts as a swallowed blow, since nothing is
// left over. In the last row the minimum hit can only be 1, which the guard halves to 0 and the
// lower limit brings back to 1.
INSTANTIATE_TEST_SUITE_P(Tabela, MusniecieTest,
                         ::testing::Values(PrzypadekMusniecia{5, 5, false}, PrzypadekMusniecia{5, 5, true},
                                           PrzypadekMusniecia{3, 9, false}, PrzypadekMusniecia{1, 9, true}));

TEST_F(WalkaTest, TheAttackRollsSpanTheirRanges) {
    Statystyki(H(), 2, 6, 0, 0);
    Statystyki(M(), 0, 0, 1, 3);
    Trwa(1);
    std::map<int, int> ataki, obrony;
    for (std::uint32_t z = 1; z <= 300; ++z) {
        RandSeed(z);
        RzutCiosu();
        ++ataki[StanWalki.RzutAtaku];
        ++obrony[StanWalki.RzutObrony];
    }
    // std::map keeps its keys sorted, so begin and rbegin are the lowest and highest rolls seen.
    // Five distinct attack values between 2 and 6 mean that each of them came up.
    EXPECT_EQ(ataki.begin()->first, 2);
    EXPECT_EQ(ataki.rbegin()->first, 6);
    EXPECT_EQ(ataki.size(), 5u);
    EXPECT_EQ(obrony.begin()->first, 1);
    EXPECT_EQ(obrony.rbegin()->first, 3);
}

// The blow is worked out first as 10 - 3 = 7, halved by the guard to 3. A dodge then replaces only
// the final damage with -1, which is why the base is 7 on every seed whether the blow lands or
// not.
TEST_F(WalkaTest, ADodgeOverridesTheHitAboutThreeTimesInTen) {
    Statystyki(H(), 10, 10, 0, 0);
    Statystyki(M(), 0, 0, 3, 3);
    Trwa(1);
    M().Statusy = Status::AmuletUniku | Status::Obrona;
    int uniki = 0;
    for (std::uint32_t z = 1; z <= 400; ++z) {
        RandSeed(z);
        RzutCiosu();
        if (StanWalki.Obrazenia == -1) {
            ++uniki;
        } else {
            EXPECT_EQ(StanWalki.Obrazenia, 3);
        }
        EXPECT_EQ(StanWalki.ObrazeniaBazowe, 7); // kept for the dice boxes
    }
    // Three in ten of 400 is 120, with 40 allowed either side.
    EXPECT_GT(uniki, 80);
    EXPECT_LT(uniki, 160);
}

struct PrzypadekKontry {
    int obrB; // the defender's damage
    int odpA; // the attacker's resistance
    int minK, maxK;
};

class KontraTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekKontry> {};

// The counter uses the defender's damage against the attacker's own resistance, so the roles of
// the two Statystyki calls swap. The hero's 10 against 3 matters only for the first blow.
TEST_P(KontraTest, ACounterIsTheDefendersBlowOrAtLeastAMinimumOne) {
    const auto& c = GetParam();
    Statystyki(H(), 10, 10, c.odpA, c.odpA);
    Statystyki(M(), c.obrB, c.obrB, 3, 3);
    Trwa(1);
    M().Statusy = Status::AmuletKontry;
    int kontry = 0;
    for (std::uint32_t z = 1; z <= 400; ++z) {
        RandSeed(z);
        RzutCiosu();
        // Zero means that no counter was rolled. Those seeds skip the range check and lower the
        // count tested after the loop.
        if (StanWalki.Kontra == 0) continue;
        ++kontry;
        EXPECT_GE(StanWalki.Kontra, c.minK);
        EXPECT_LE(StanWalki.Kontra, c.maxK);
    }
    // The band is centred on 280, which is 70 percent of 400 seeds.
    EXPECT_GT(kontry, 240);
    EXPECT_LT(kontry, 320);
}

// In the first row 8 - 2 = 6 every time. In the second 2 - 5 is negative, and the counter falls
// back to a minimum hit of 1..2; unlike an attack, it does not turn into a block.
INSTANTIATE_TEST_SUITE_P(Tabela, KontraTest,
                         ::testing::Values(PrzypadekKontry{8, 2, 6, 6}, PrzypadekKontry{2, 5, 1, 2}));

TEST_F(WalkaTest, ACriticalHitStrikesWithTheMaximumAndLeavesRedAfterImages) {
    Statystyki(H(), 5, 15, 0, 0);
    Statystyki(M(), 0, 0, 0, 0, 60);
    Trwa(1);
    H().Statusy = Status::PierscienAtaku;
    // Ziarno takes an action and a condition and gives a seed under which the action meets it. The
    // test then seeds with that number and repeats the action, so the random branch is certain.
    // Negative values of Efekt mark outcomes rather than amounts: -2 is a critical hit, -3
    // paralysis and -4 a failed spell.
    const int z = Ziarno([&] { Wykonaj(Kod::Atak); }, [] { return StanWalki.Efekt == -2; });
    RandSeed(static_cast<std::uint32_t>(z));
    Wykonaj(Kod::Atak);
    // The range is 5..15 and the roll is its upper end. With no resistance all 15 points land, and
    // 60 - 15 = 45 is left once the frames have run.
    EXPECT_EQ(StanWalki.RzutAtaku, 15);
    EXPECT_EQ(StanWalki.Obrazenia, 15);
    DoKonca();
    EXPECT_EQ(M().Zycie, 45);
    EXPECT_EQ(StanWalki.NapisWalki, "KRYTYCZNY CIOS!");
    EXPECT_EQ(StanWalki.Smugi[0].R, 255);
    EXPECT_EQ(StanWalki.Smugi[0].B, 0);

    // About half of the attacks are critical.
    Trwa(1);
    int krytyki = 0;
    for (std::uint32_t s = 1; s <= 200; ++s) {
        RandSeed(s);
        // Cleared so that a -2 counted below was written by this roll and not by an earlier one.
        StanWalki.Efekt = 0;
        RzutCiosu();
        krytyki += StanWalki.Efekt == -2 ? 1 : 0;
    }
    EXPECT_GT(krytyki, 70);
    EXPECT_LT(krytyki, 130);
}

// --- a whole exchange through the phases --------------------------------------------------------

TEST_F(WalkaTest, AHitRunsInStrikesAndRunsBack) {
    // Follows one plain attack frame by frame. The damage is 10 - 3 = 7, so the monster goes from
    // 60 to 53, and the turn then passes to it.
    Statystyki(H(), 10, 10, 0, 0);
    Statystyki(M(), 0, 0, 3, 3, 60);
    Trwa(1);
    Wykonaj(Kod::Atak);
    std::vector<int> x;
    std::vector<int> fazy{StanWalki.FazaWalki};
    // The attack starts in phase 1 and ends on the return to Czekanie, which is 0. Asking for more
    // than one recorded phase keeps the loop from ending before the attack has moved on, and the
    // 200 frame cap stops a phase that never changes from hanging the test.
    for (int i = 0; i < 200 && !(fazy.size() > 1 && StanWalki.FazaWalki == Faza::Czekanie); ++i) {
        KrokWalki(w);
        if (StanWalki.FazaWalki != fazy.back()) fazy.push_back(StanWalki.FazaWalki);
        // Taken after every step, including the one that returns to waiting, so the last entry
        // shows whether the hero is back at his own place.
        x.push_back(H().WalkaX);
    }
    EXPECT_EQ(fazy, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(*std::max_element(x.begin(), x.end()), 267); // the hero strikes at 267
    EXPECT_EQ(x.back(), kWalkaXBohatera);
    EXPECT_EQ(M().Zycie, 53);
    EXPECT_EQ(StanWalki.Tura, 2);
    // The monster's wait starts with 18 frames on the counter, so it does not act at once.
    EXPECT_EQ(StanWalki.CzasFazy, 18);
    EXPECT_EQ(w.dzwieki, (std::vector<int>{1, 2, 1}));
}

TEST_F(WalkaTest, ADodgeIsStillFollowedByACounter) {
    Statystyki(H(), 10, 10, 2, 2, 30);
    Statystyki(M(), 8, 8, 3, 3, 60);
    Trwa(1);
    M().Statusy = Status::AmuletUniku | Status::AmuletKontry;
    // Both effects have to fire on the same blow, a dodge (-1) and a counter, so the condition
    // asks for the two together.
    const int z =
        Ziarno([&] { Wykonaj(Kod::Atak); }, [] { return StanWalki.Obrazenia == -1 && StanWalki.Kontra > 0; });
    RandSeed(static_cast<std::uint32_t>(z));
    Wykonaj(Kod::Atak);
    std::string nadPotworem;
    std::vector<int> fazy{StanWalki.FazaWalki};
    for (int i = 0; i < 200 && !(fazy.size() > 1 && StanWalki.FazaWalki == Faza::Czekanie); ++i) {
        KrokWalki(w);
        if (StanWalki.FazaWalki != fazy.back()) fazy.push_back(StanWalki.FazaWalki);
        // Keeps the last text that was not empty, so the check does not depend on whether the text
        // is still showing when the exchange ends.
        if (!StanWalki.LiczbaPrzeciwnika.empty()) nadPotworem = StanWalki.LiczbaPrzeciwnika;
    }
    // Phases 15, 16 and 17 are the counter. They come between 5 and 6 of the plain exchange,
    // before the attacker goes back to his place.
    EXPECT_EQ(fazy, (std::vector<int>{1, 2, 3, 4, 5, 15, 16, 17, 6, 7, 0}));
    EXPECT_EQ(nadPotworem, " UNIK!");
    // The -1 of a dodge is a mark and must not be subtracted as damage, which would leave 61. The
    // counter does 8 - 2 = 6 to the hero.
    EXPECT_EQ(M().Zycie, 60);
    EXPECT_EQ(H().Zycie, 30 - 6);
    // Against the plain exchange, sound 3 stands where the hit had 2, and the 2 that follows
    // belongs to the counter.
    EXPECT_EQ(w.dzwieki, (std::vector<int>{1, 3, 2, 1}));
}

// The counter is rolled together with the attack, before the blow lands, so it has to be dropped
// when the blow proves fatal. Here 10 - 3 = 7 meets 6 life.
TEST_F(WalkaTest, ADefenderWhoFallsDoesNotCounter) {
    Statystyki(H(), 10, 10, 0, 0, 30);
    Statystyki(M(), 8, 8, 3, 3, 6);
    Trwa(1);
    M().Statusy = Status::AmuletKontry;
    const int z = Ziarno([&] { Wykonaj(Kod::Atak); }, [] { return StanWalki.Kontra > 0; });
    RandSeed(static_cast<std::uint32_t>(z));
    Wykonaj(Kod::Atak);
    // Makes sure that a counter was really pending, so the zero checked after the frames shows
    // that it was cancelled and not that it was never rolled.
    ASSERT_GT(StanWalki.Kontra, 0);
    const auto fazy = DoKonca();
    // The sequence leaves phase 4 straight for the decision. Phases 15 to 17 do not appear, and
    // the hero keeps all 30 life.
    EXPECT_EQ(fazy, (std::vector<int>{1, 2, 3, 4, 18}));
    EXPECT_EQ(StanWalki.Kontra, 0);
    EXPECT_EQ(M().Zycie, 0);
    EXPECT_EQ(H().Zycie, 30);
    EXPECT_EQ(StanWalki.Zwyciezca, kBohater);
    EXPECT_EQ(StanWalki.NapisWalki, "HERO WYGRYWA!");
    EXPECT_EQ(StanWalki.LiczbaPrzeciwnika, "6"); // damage capped at the life left
}

TEST_F(WalkaTest, ParalysisCostsTheTurnAboutOneAttackInThree) {
    Statystyki(H(), 10, 10, 0, 0);
    Statystyki(M(), 0, 0, 3, 3, 60);
    Trwa(1);
    H().Statusy = Status::PierscienMroku;
    int paralize = 0;
    for (std::uint32_t z = 1; z <= 300; ++z) {
        Trwa(1);
        H().Statusy = Status::PierscienMroku;
        // The recorded sounds pile up across seeds, and the check below expects only those of this
        // attempt.
        w.dzwieki.clear();
        RandSeed(z);
        Wykonaj(Kod::Atak);
        if (StanWalki.FazaWalki == Faza::Nieudana) {
            ++paralize;
            EXPECT_EQ(StanWalki.Efekt, -3);
            EXPECT_EQ(StanWalki.NapisWalki, Cp("PARALIŻ!"));
            EXPECT_EQ(H().WalkaKlatka, 2);
            EXPECT_EQ(StanWalki.CzasFazy, 24);
            EXPECT_EQ(w.dzwieki, std::vector<int>{7});
        } else {
            EXPECT_EQ(StanWalki.FazaWalki, Faza::AtakZapowiedziany);
        }
        // The chosen action is used up whether the attack starts or paralysis stops it.
        EXPECT_EQ(StanWalki.WybranaAkcja, kBrakAkcji);
    }
    // A third of 300 is 100, and the band leaves room for chance on both sides.
    EXPECT_GT(paralize, 70);
    EXPECT_LT(paralize, 140);
    // A paralysed turn passes to the opponent.
    Trwa(1);
    H().Statusy = Status::PierscienMroku;
    const int z = Ziarno([&] { Wykonaj(Kod::Atak); }, [] { return StanWalki.Efekt == -3; });
    RandSeed(static_cast<std::uint32_t>(z));
    Wykonaj(Kod::Atak);
    DoKonca();
    EXPECT_EQ(StanWalki.Tura, 2);
    EXPECT_EQ(M().Zycie, 60);
}

// Failure is decided when the spell is started: Efekt is already -4 right after Wykonaj, before
// any frame has run. The loop needs only that mark, while the second half runs the frames to show
// that neither the charge nor the mana is taken.
TEST_F(WalkaTest, ASpellThatFailsUnderTheRingOfChaosCostsNothing) {
    Statystyki(H(), 1, 1, 0, 0, 30, 40);
    Statystyki(M(), 0, 0, 0, 0, 60);
    Trwa(1);
    H().Statusy = Status::PierscienChaosu;
    H().Czary[Kod::BlyskOgnia] = 3;
    int porazki = 0;
    for (std::uint32_t z = 1; z <= 200; ++z) {
        RandSeed(z);
        Wykonaj(Kod::BlyskOgnia);
        porazki += StanWalki.Efekt == -4 ? 1 : 0;
        // Gets the next seed ready by starting the turn over and giving the ring again.
        Trwa(1);
        H().Statusy = Status::PierscienChaosu;
    }
    EXPECT_GT(porazki, 100); // 65%
    EXPECT_LT(porazki, 160);

    const int z = Ziarno([&] { Wykonaj(Kod::BlyskOgnia); }, [] { return StanWalki.Efekt == -4; });
    // The trial casts made while looking for a seed may record sounds too, so the list is emptied
    // before the cast that is checked.
    w.dzwieki.clear();
    RandSeed(static_cast<std::uint32_t>(z));
    Wykonaj(Kod::BlyskOgnia);
    const auto fazy = DoKonca();
    // A failed spell goes from phase 9 to 14, where one that works goes from 9 to 10.
    EXPECT_EQ(fazy, (std::vector<int>{9, 14, 0}));
    EXPECT_EQ(H().Czary[Kod::BlyskOgnia], 3);
    EXPECT_EQ(H().Mana, 40); // full before, nothing spent (the turn's +1 goes to the opponent)
    EXPECT_EQ(M().Zycie, 60);
    EXPECT_EQ(w.dzwieki, (std::vector<int>{5, 7}));
}

TEST_F(WalkaTest, ASpellThatWorksCostsManaAndACharge) {
    Statystyki(H(), 1, 1, 0, 0, 30, 40);
    Statystyki(M(), 0, 0, 0, 0, 60);
    Trwa(1);
    H().Czary[Kod::BlyskOgnia] = 3;
    RandSeed(5);
    Wykonaj(Kod::BlyskOgnia);
    // Kept before the frames run, because the life lost at the end is compared with the amount
    // rolled here.
    const int e = StanWalki.Efekt;
    EXPECT_GE(e, 10); // mind 20: 10..30
    EXPECT_LE(e, 30);
    const auto fazy = DoKonca();
    EXPECT_EQ(fazy, (std::vector<int>{9, 10, 0}));
    EXPECT_EQ(H().Czary[Kod::BlyskOgnia], 2);
    // The spell costs 10 of the 40 mana. The new turn's point goes to the monster, so the hero
    // stays at exactly 30.
    EXPECT_EQ(H().Mana, 30);
    EXPECT_EQ(M().Zycie, 60 - e);
}

// The halving is already in Efekt when the spell is rolled, so 10..30 becomes 5..15. The amount is
// not halved a second time when it is applied.
TEST_F(WalkaTest, AFireBoltOnAGuardIsHalved) {
    Statystyki(H(), 1, 1, 0, 0, 30, 40);
    Trwa(1);
    M().Statusy = Status::Obrona;
    H().Czary[Kod::BlyskOgnia] = 1;
    for (std::uint32_t z = 1; z <= 100; ++z) {
        RandSeed(z);
        Wykonaj(Kod::BlyskOgnia);
        EXPECT_GE(StanWalki.Efekt, 5);
        EXPECT_LE(StanWalki.Efekt, 15);
    }
}

// --- spells and items ---------------------------------------------------------------------------

TEST_F(WalkaTest, AmuletSkazyOnAFullLifeOpponentCutsItsLimits) {
    Statystyki(M(), 0, 0, 0, 0, 30, 20);
    Trwa(1);
    // The amulet's effect is tested on an opponent at full life, so this is checked before it is
    // used.
    ASSERT_EQ(M().Zycie, 30);
    ZastosujAkcje(w, Kod::AmuletSkazy);
    EXPECT_EQ(M().ZycieMax(), 22);
    EXPECT_EQ(M().Zycie, 22);
    EXPECT_EQ(M().Mana, 15);
    EXPECT_EQ(StanWalki.LiczbaPrzeciwnika, "8");
    EXPECT_EQ(M().WalkaKlatka, 2);
    EXPECT_EQ(StanWalki.KolorPrzeciwnika, kKolorStraty);
    EXPECT_TRUE(StanWalki.LiczbaBohatera.empty());
}

// Damage and healing are counted apart. The monster loses 12, but the hero is already at 30 and
// gains nothing, which is shown as "0" and not left blank. The cast takes all 40 mana and the only
// charge.
TEST_F(WalkaTest, VampireFangsAtFullLifeHealNothing) {
    Statystyki(H(), 1, 1, 0, 0, 30, 40);
    Statystyki(M(), 0, 0, 0, 0, 60);
    Trwa(1);
    H().Czary[Kod::WampirzeKly] = 1;
    StanWalki.Efekt = 12;
    ZastosujAkcje(w, Kod::WampirzeKly);
    EXPECT_EQ(M().Zycie, 48);
    EXPECT_EQ(StanWalki.LiczbaPrzeciwnika, "12");
    EXPECT_EQ(StanWalki.LiczbaBohatera, "0");
    EXPECT_EQ(StanWalki.KolorPrzeciwnika, kKolorStraty);
    EXPECT_EQ(StanWalki.KolorBohatera, kKolorZysku);
    EXPECT_EQ(H().Mana, 0);
    EXPECT_EQ(H().Czary[Kod::WampirzeKly], 0);

    // Hurt, the caster drinks what he dealt, up to his limit.
    H().Zycie = 25;
    StanWalki.Efekt = 12;
    // Mana and charges are both 0 by now and the effect still happens, so ZastosujAkcje does not
    // check the cost; the caller has to do that. 25 + 12 = 37 is cut to the limit of 30, and the
    // number shows the 5 really gained.
    ZastosujAkcje(w, Kod::WampirzeKly);
    EXPECT_EQ(H().Zycie, 30);
    EXPECT_EQ(StanWalki.LiczbaBohatera, "5");
}

// An effect of 9 on 4 life leaves 0 and not -5, and the number shows the 4 that were there to
// lose. The phase moves straight to the decision, with 24 frames on its counter.
TEST_F(WalkaTest, ASpellThatKillsKeepsItsPictureAndEndsTheFight) {
    Statystyki(M(), 0, 0, 0, 0, 60);
    Trwa(1);
    M().Zycie = 4;
    StanWalki.Efekt = 9;
    ZastosujAkcje(w, Kod::BlyskOgnia);
    EXPECT_EQ(M().Zycie, 0);
    EXPECT_EQ(StanWalki.LiczbaPrzeciwnika, "4");
    EXPECT_TRUE(StanWalki.SmiercOdCzaru);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Rozstrzygnieta);
    EXPECT_EQ(StanWalki.CzasFazy, 24);
}

struct PrzypadekEfektu {
    const char* nazwa;
    int kod;
    // A is the one who acts, the hero in this test, and B is his opponent.
    std::uint16_t przedA, przedB; // effects before
    std::uint16_t poA, poB;       // and after
};

class EfektTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekEfektu> {};

TEST_P(EfektTest, SpellsAndRingsGiveOrCancelEffects) {
    const auto& c = GetParam();
    Trwa(1);
    H().Statusy = c.przedA;
    M().Statusy = c.przedB;
    ZastosujAkcje(w, c.kod);
    // The whole set of effects is compared, so an extra effect left on either side fails the row
    // as well.
    EXPECT_EQ(H().Statusy, c.poA) << c.nazwa;
    EXPECT_EQ(M().Statusy, c.poB) << c.nazwa;
}

using namespace Status;
// Opposites cancel out instead of adding up: regeneration cast on a poisoned hero removes the
// poison and leaves nothing, and poison on a regenerating monster does the same in reverse.
// Cleansing removes only the negative effects and keeps the guard, while devastation removes only
// the positive ones and keeps the poison.
INSTANTIATE_TEST_SUITE_P(
    Tabela, EfektTest,
    ::testing::Values(PrzypadekEfektu{"regeneration", 0, 0, 0, Regeneracja, 0},
                      PrzypadekEfektu{"regeneration lifts poison", 0, TrupiJad, 0, 0, 0},
                      PrzypadekEfektu{"dragon lifts the drain", 1, PochlaniaczSil, 0, 0, 0},
                      PrzypadekEfektu{"stone skin", 2, Obrona, 0, Obrona | KamiennaSkora, 0},
                      PrzypadekEfektu{"soul cleansing", 3, Negatywne | Obrona, 0, Obrona, 0},
                      PrzypadekEfektu{"poison", 5, 0, 0, 0, TrupiJad},
                      PrzypadekEfektu{"poison lifts regeneration", 5, 0, Regeneracja, 0, 0},
                      PrzypadekEfektu{"drain lifts the dragon", 6, 0, SilaSmoka, 0, 0},
                      PrzypadekEfektu{"frailty", 7, 0, 0, 0, Delikatnosc},
                      PrzypadekEfektu{"devastation", 8, 0, Pozytywne | TrupiJad, 0, TrupiJad},
                      PrzypadekEfektu{"attack ring", 11, 0, 0, PierscienAtaku, 0},
                      PrzypadekEfektu{"counter amulet", 13, 0, 0, AmuletKontry, 0},
                      PrzypadekEfektu{"chaos ring", 16, 0, 0, 0, PierscienChaosu},
                      PrzypadekEfektu{"dodge amulet", 17, 0, 0, AmuletUniku, 0},
                      PrzypadekEfektu{"dark ring", 18, 0, 0, 0, PierscienMroku}));

TEST_F(WalkaTest, PotionsAndHerbsRestoreWithinTheLimits) {
    Statystyki(H(), 1, 1, 0, 0, 30, 20);
    Trwa(1);
    // An item's place in this array is its action code minus 10, so index 0 is code 10 and index 9
    // is code 19. Spells use their code directly as the index into Czary. Each item used below
    // takes one from its own place.
    H().Przedmioty = {2, 0, 1, 0, 1, 1, 0, 0, 0, 0};
    H().Zycie = 29;
    StanWalki.Efekt = 15;
    // 29 + 15 would be 44, so life stops at 30 and the number shows the 1 point gained, not the
    // strength of the potion.
    ZastosujAkcje(w, Kod::MiksturaZycia);
    EXPECT_EQ(H().Zycie, 30);
    EXPECT_EQ(StanWalki.LiczbaBohatera, "1");
    EXPECT_EQ(H().Przedmioty[0], 1);

    H().Zycie = 3;
    ZastosujAkcje(w, Kod::ZiolaElfow);
    EXPECT_EQ(H().Zycie, 30);
    EXPECT_EQ(StanWalki.LiczbaBohatera, "27");

    H().Mana = 4;
    // A rolled effect of 0 still gives one point of mana, so 4 becomes 5. The amulet then fills
    // the remaining 15.
    StanWalki.Efekt = 0;
    ZastosujAkcje(w, Kod::MiksturaMany);
    EXPECT_EQ(H().Mana, 5); // at least 1
    EXPECT_EQ(StanWalki.KolorBohatera, kKolorMany);
    ZastosujAkcje(w, Kod::AmuletUkojenia);
    EXPECT_EQ(H().Mana, 20);
    EXPECT_EQ(StanWalki.LiczbaBohatera, "15");
    EXPECT_EQ(H().Przedmioty, (std::array<std::uint8_t, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(WalkaTest, ALifePotionRollsFortyToEightyPercent) {
    Statystyki(H(), 1, 1, 0, 0, 30, 20);
    Trwa(1);
    H().Przedmioty[0] = 1;
    std::map<int, int> efekty;
    for (std::uint32_t z = 1; z <= 300; ++z) {
        RandSeed(z);
        Wykonaj(Kod::MiksturaZycia);
        ++efekty[StanWalki.Efekt];
    }
    // 40 percent of the 30 life limit is 12 and 80 percent is 24. Over 300 seeds both ends have to
    // occur.
    EXPECT_EQ(efekty.begin()->first, 12);
    EXPECT_EQ(efekty.rbegin()->first, 24);
}

// --- the start of a turn ------------------------------------------------------------------------

struct PrzypadekTury {
    const char* nazwa;
    std::uint16_t efekty;
    int zycie; // of the monster, whose turn begins (limit 30)
    int faza;  // after the turn passed
    int zyciePo;
    const char* liczba;
};

class TuraTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekTury> {};

TEST_P(TuraTest, LastingEffectsActAtTheStartOfTheTurn) {
    const auto& c = GetParam();
    Statystyki(H(), 1, 1, 0, 0, 30);
    Statystyki(M(), 1, 1, 0, 0, 30);
    Trwa(1);
    M().Statusy = c.efekty;
    M().Zycie = c.zycie;
    // The hero's turn is the one ending, so the effects tested are those of the monster, which is
    // about to act.
    NastepnaTura(w);
    EXPECT_EQ(StanWalki.Tura, 2) << c.nazwa;
    EXPECT_EQ(StanWalki.FazaWalki, c.faza) << c.nazwa;
    EXPECT_EQ(M().Zycie, c.zyciePo) << c.nazwa;
    EXPECT_EQ(StanWalki.LiczbaPrzeciwnika, c.liczba) << c.nazwa;
}

// Regeneration acts before poison. At 20 life it goes to 21 and back to 20, and the poison's "1"
// is the number left showing. At the full 30 regeneration adds nothing and poison leaves 29; in
// the other order the point would be healed back to 30. Regeneration at the limit changes nothing,
// so it shows no number and does not enter EfektTury.
INSTANTIATE_TEST_SUITE_P(
    Tabela, TuraTest,
    ::testing::Values(PrzypadekTury{"nothing", 0, 20, Faza::Czekanie, 20, ""},
                      PrzypadekTury{"regeneration", Regeneracja, 20, Faza::EfektTury, 21, "1"},
                      PrzypadekTury{"regeneration stops at the limit", Regeneracja, 30, Faza::Czekanie, 30,
                                    ""},
                      PrzypadekTury{"poison", TrupiJad, 20, Faza::EfektTury, 19, "1"},
                      PrzypadekTury{"both at full life: only the poison", Regeneracja | TrupiJad, 30,
                                    Faza::EfektTury, 29, "1"},
                      PrzypadekTury{"both when hurt: the poison shows last", Regeneracja | TrupiJad, 20,
                                    Faza::EfektTury, 20, "1"},
                      PrzypadekTury{"poison at 1 life kills", TrupiJad, 1, Faza::Rozstrzygnieta, 0, "1"}));

TEST_F(WalkaTest, PoisonThatKillsEndsTheFightWithoutAnAction) {
    Statystyki(H(), 1, 1, 0, 0, 30);
    Statystyki(M(), 1, 1, 0, 0, 30);
    Trwa(1);
    M().Statusy = TrupiJad;
    M().Zycie = 1;
    NastepnaTura(w);
    EXPECT_EQ(StanWalki.Zwyciezca, kBohater);
    EXPECT_EQ(StanWalki.NapisWalki, "HERO WYGRYWA!");
    // The decision phase lasts 24 frames, the counter set when a fight is decided, and the fight
    // then goes on to closing without giving the monster a move.
    for (int i = 0; i < 24; ++i)
        KrokWalki(w);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Zamykanie);
    EXPECT_EQ(H().Zycie, 30); // the monster never struck
}

TEST_F(WalkaTest, TheNewTurnGivesManaAndEndsTheActorsGuard) {
    Statystyki(H(), 1, 1, 0, 0, 30, 20);
    Statystyki(M(), 1, 1, 0, 0, 30, 20);
    Trwa(1);
    M().Mana = 5;
    M().Statusy = Obrona;
    // These three fields are given leftover values on purpose, so that the checks after
    // NastepnaTura show they were reset and were not simply at their defaults.
    H().WalkaKlatka = 4;
    StanWalki.RodzajMenu = 1;
    StanWalki.PokazRzuty = 0;
    NastepnaTura(w);
    // The side whose turn begins gets one point of mana, 5 to 6, and loses its guard at the same
    // moment.
    EXPECT_EQ(M().Mana, 6);
    EXPECT_EQ(M().Statusy, 0);
    EXPECT_EQ(H().WalkaKlatka, 0);
    EXPECT_EQ(StanWalki.RodzajMenu, 0);
    EXPECT_EQ(StanWalki.PokazRzuty, -1);
    EXPECT_EQ(StanWalki.Aktywny, kPotwor);
}

TEST_F(WalkaTest, GuardingGivesManaAndLastsThroughTheOpponentsTurn) {
    Statystyki(H(), 1, 1, 0, 0, 30, 20);
    Statystyki(M(), 1, 1, 0, 0, 30, 20);
    Trwa(1);
    H().Mana = 3;
    Wykonaj(Kod::Obrona);
    // The name Obrona appears here in three roles: the action in Kod, the phase in Faza and,
    // unqualified, the effect bit brought in by the using line above.
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Obrona);
    // The point of mana comes with the guard itself, before any frame has run.
    EXPECT_EQ(H().Mana, 4);
    EXPECT_TRUE(H().Statusy & Obrona);
    const auto fazy = DoKonca();
    EXPECT_EQ(fazy, (std::vector<int>{8, 0}));
    EXPECT_EQ(StanWalki.NapisWalki, Cp("HERO BRONI SIĘ!"));
    // A guard ends only when its owner's next turn begins, as the test above shows for the
    // monster. Here it is the monster's turn that has begun, so the hero's guard still stands.
    EXPECT_TRUE(H().Statusy & Obrona); // kept through the opponent's turn
}

// --- flight -------------------------------------------------------------------------------------

TEST_F(WalkaTest, FlightChanceZeroAlwaysFailsAndHundredAlwaysSucceeds) {
    Statystyki(H(), 1, 1, 0, 0);
    // Speed is the same in both rounds, and only the monster's Zadanie differs. With 7 set every
    // flight fails, however fast the hero is; with 0 every flight succeeds.
    for (const bool zadanie : {true, false}) {
        int udane = 0;
        for (std::uint32_t z = 1; z <= 100; ++z) {
            Trwa(1);
            M().Zadanie = zadanie ? 7 : 0;
            H().Szybkosc = 20; // 20 + 5 x 20: 100
            RandSeed(z);
            Wykonaj(Kod::Ucieczka);
            udane += StanWalki.FazaWalki == Faza::Ucieczka ? 1 : 0;
            if (zadanie) {
                EXPECT_EQ(StanWalki.NapisWalki, Cp("NIEUDANA PRÓBA UCIECZKI!"));
                EXPECT_EQ(StanWalki.FazaWalki, Faza::Nieudana);
            }
        }
        EXPECT_EQ(udane, zadanie ? 0 : 100);
    }
}

// Speed 20 is the value with which flight succeeded on every seed above, so staying in Czekanie
// with no sound comes from the winner already being set.
TEST_F(WalkaTest, AFlightAfterTheDecisionDoesNothing) {
    Trwa(1);
    H().Szybkosc = 20;
    StanWalki.Zwyciezca = kBohater;
    Wykonaj(Kod::Ucieczka);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Czekanie);
    EXPECT_TRUE(w.dzwieki.empty());
}

// --- the button rows ----------------------------------------------------------------------------

TEST_F(WalkaTest, ButtonRowsFollowTheDisplayOrderAndWhatTheHeroHolds) {
    Statystyki(H(), 1, 1, 0, 0, 30, 20);
    Trwa(1);
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{20, 21, 22, 23, 24}));

    H().Przedmioty.fill(1);
    // The row is built when this is called and does not follow later changes, so it is called
    // again after each change to what the hero holds.
    UstawMenuWalki(1);
    // The row follows a fixed display order, not the order of the codes. Code 25 closes both the
    // item row and the spell row and remains even when the hero holds nothing, so the row is never
    // empty.
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{10, 15, 11, 16, 13, 17, 14, 12, 18, 19, 25}));
    EXPECT_EQ(StanWalki.RodzajMenu, 1);

    H().Czary.fill(1);
    H().Mana = 20; // not enough for 3, 8 and 9
    UstawMenuWalki(2);
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{0, 5, 2, 7, 1, 6, 4, 25}));

    // One charge each of spells 0, 2 and 7, all affordable with 20 mana. Spells without a charge
    // drop out and the others keep their display order.
    H().Czary = {1, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    UstawMenuWalki(2);
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{0, 2, 7, 25}));
    H().Przedmioty.fill(0);
    UstawMenuWalki(1);
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{25}));
}

// The second argument is the index of the last button, not the number of buttons, so 4 means a row
// of five. Buttons are 56 apart, and both rows are centred on 296: (184 + 408) / 2 and (212 + 380)
// / 2. One button fewer moves the start right by half a step, 28.
TEST(WalkaPrzyciski, ButtonPositionsCentreTheRow) {
    EXPECT_EQ((std::array{XPrzyciskuWalki(0, 4), XPrzyciskuWalki(1, 4), XPrzyciskuWalki(2, 4),
                          XPrzyciskuWalki(3, 4), XPrzyciskuWalki(4, 4)}),
              (std::array{184, 240, 296, 352, 408}));
    EXPECT_EQ((std::array{XPrzyciskuWalki(0, 3), XPrzyciskuWalki(1, 3), XPrzyciskuWalki(2, 3),
                          XPrzyciskuWalki(3, 3)}),
              (std::array{212, 268, 324, 380}));
}

// --- the computer's choice ----------------------------------------------------------------------

struct PrzypadekWyboru {
    const char* nazwa;
    // Changes the fighters before the choice: a is the monster, which is choosing, and b is the
    // hero.
    std::function<void(TPostac& a, TPostac& b)> sytuacja;
    int akcja;
};

class WyborTest : public WalkaFixture, public ::testing::WithParamInterface<PrzypadekWyboru> {};

// Each situation decides the choice whatever the random parts of the weights come out as.
TEST_P(WyborTest, TheComputerChoosesByItsWeights) {
    const auto& c = GetParam();
    Statystyki(M(), 2, 4, 0, 0, 60, 40);
    Statystyki(H(), 2, 4, 0, 0, 30, 20);
    for (std::uint32_t z = 1; z <= 40; ++z) {
        Trwa(2);
        // Applied again for each seed and after Trwa, so that every choice starts from the same
        // situation and only the random part differs.
        c.sytuacja(M(), H());
        RandSeed(z);
        EXPECT_EQ(WybierzAkcje(), c.akcja) << c.nazwa << " seed " << z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, WyborTest,
    ::testing::Values(PrzypadekWyboru{"empty-handed: attack", [](TPostac&, TPostac&) {}, Kod::Atak},
                      PrzypadekWyboru{"dying with herbs: herbs",
                                      [](TPostac& a, TPostac&) {
                                          a.Przedmioty[4] = 1;
                                          a.Zycie = 14; // below a quarter of 60
                                      },
                                      Kod::ZiolaElfow},
                      PrzypadekWyboru{"low with fangs and mana: fangs",
                                      [](TPostac& a, TPostac&) {
                                          a.Czary[9] = 1;
                                          // Half of the 60 life is gone, and the full 40 mana is
                                          // just enough for the fangs.
                                          a.Zycie = 30;
                                      },
                                      Kod::WampirzeKly},
                      PrzypadekWyboru{"fangs without mana: the calming amulet",
                                      [](TPostac& a, TPostac&) {
                                          a.Czary[9] = 1;
                                          a.Zycie = 30;
                                          // The fangs cost 40, so 10 mana will not do. With both
                                          // ways of restoring mana at hand the amulet, which fills
                                          // it completely, is chosen over the potion.
                                          a.Mana = 10;
                                          a.Przedmioty[2] = 1;
                                          a.Przedmioty[5] = 1;
                                      },
                                      Kod::AmuletUkojenia},
                      PrzypadekWyboru{"fangs without mana: the mana potion",
                                      [](TPostac& a, TPostac&) {
                                          a.Czary[9] = 1;
                                          a.Zycie = 30;
                                          a.Mana = 10;
                                          a.Przedmioty[5] = 1;
                                      },
                                      Kod::MiksturaMany},
                      PrzypadekWyboru{"nearly dead: no time for mana",
                                      [](TPostac& a, TPostac&) {
                                          a.Czary[9] = 1;
                                          // At 5 of 60 life a turn spent on restoring mana is no
                                          // longer worth it, so the computer strikes although it
                                          // holds the calming amulet.
                                          a.Zycie = 5;
                                          a.Mana = 10;
                                          a.Przedmioty[2] = 1;
                                      },
                                      Kod::Atak},
                      PrzypadekWyboru{"fangs beyond its mana limit: the next best",
                                      [](TPostac& a, TPostac& b) {
                                          // No amount of restoring could bring mana to 40 under
                                          // this limit, so the fangs have to be passed over
                                          // entirely instead of being prepared for.
                                          a.Umysl = 10; // mana limit 20 < 40
                                          a.Czary[9] = 1;
                                          a.Zycie = 20;
                                          b.Zycie = 5; // below its mind: fangs weigh 40
                                          a.Przedmioty[4] = 1;
                                      },
                                      Kod::ZiolaElfow},
                      PrzypadekWyboru{"a full-life opponent: the amulet of flaw",
                                      [](TPostac& a, TPostac&) { a.Przedmioty[9] = 1; }, Kod::AmuletSkazy},
                      PrzypadekWyboru{"the flaw already on it: attack",
                                      [](TPostac& a, TPostac& b) {
                                          a.Przedmioty[9] = 1;
                                          // This is the effect bit, while the row above expects
                                          // the action of the same name in Kod. An opponent that
                                          // already carries the effect makes a second amulet
                                          // pointless.
                                          b.Statusy = AmuletSkazy;
                                      },
                                      Kod::Atak},
                      PrzypadekWyboru{"dragon strength with the attack ring: the ring",
                                      [](TPostac& a, TPostac&) {
                                          a.Przedmioty[1] = 1;
                                          a.Statusy = SilaSmoka;
                                      },
                                      Kod::PierscienAtaku},
                      PrzypadekWyboru{"many curses: soul cleansing",
                                      [](TPostac& a, TPostac&) {
                                          a.Czary[3] = 1;
                                          a.Statusy =
                                              TrupiJad | PochlaniaczSil | Delikatnosc | PierscienChaosu;
                                      },
                                      Kod::CzystoscDuszy}));

// --- whole fights -------------------------------------------------------------------------------

class CalaWalkaTest : public WalkaFixture {
  protected:
    // The hero attacks whenever it is his turn (or does `akcja`); frames run until the fight is
    // over. Returns the number of frames.
    int Walcz(int akcja = Kod::Atak) {
        Tryb = kTrybSwiat;
        Przeciwnik = kPotwor;
        RozpocznijWalke(w);
        int klatki = 0;
        // The fight is over when Przeciwnik turns negative. The cap of 20000 frames ends the loop
        // if that never happens, and the check on Przeciwnik in the tests then fails.
        while (Przeciwnik >= 0 && klatki < 20000) {
            UstalWalczacych();
            // Acts only when the hero's wait has run out. Nothing is chosen here for the monster,
            // whose moves come out of the frame steps themselves.
            if (StanWalki.FazaWalki == Faza::Czekanie && StanWalki.Tura == 1 && StanWalki.CzasFazy == 0) {
                StanWalki.WybranaAkcja = static_cast<std::uint8_t>(akcja);
                WykonajAkcje(w);
            }
            KrokWalki(w);
            // Called on every frame and not only at the end, so it has to leave a fight that is
            // still running alone.
            ZakonczWalke(w);
            ++klatki;
        }
        return klatki;
    }
};

TEST_F(CalaWalkaTest, TheHeroBeatsAWeakMonster) {
    Statystyki(H(), 8, 12, 2, 4, 60, 20);
    H().MacierzX = 3;
    H().MacierzY = 4;
    H().Zloto = 10;
    H().Szybkosc = 5;
    Statystyki(M(), 1, 2, 0, 1, 9, 0);
    M().Specjalizacja = true; // always pays: level + class gold
    M().X = 500;
    M().Y = 600;
    M().Poziom = 4;
    RandSeed(3);
    // Read before the fight, because a beaten monster's class is set to 0 and its figures can no
    // longer be relied on afterwards.
    const int paraSuma = M().ParaSuma();
    Walcz();
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    EXPECT_EQ(StanWalki.DoswiadczenieZaWalke, paraSuma);
    EXPECT_EQ(H().Doswiadczenie, paraSuma);
    // Level 4 plus 3 for the class makes 7, which takes the hero's gold from 10 to 17.
    EXPECT_EQ(StanWalki.ZlotoZaWalke, 4 + 3);
    EXPECT_EQ(H().Zloto, 17);
    EXPECT_EQ(M().Klasa, 0); // gone until re-created
    EXPECT_EQ(Pokonani[kKlasaPotwora], 1);
    // The trace is left where the monster stood in the world, at its X and Y from above.
    EXPECT_EQ(MiejscaSladow(), (std::vector<std::pair<int, int>>{{500, 600}}));
    EXPECT_GE(H().Zdrowie, 1);
    EXPECT_FALSE(H().WWalce);
    EXPECT_EQ(Przejscie, 4); // the monster's pack had to be loaded
    EXPECT_EQ(w.muzyka, (std::vector<int>{-1, -2}));
    EXPECT_EQ(w.zanikania.size(), 1u); // the black fade back to the world
    EXPECT_EQ(KomunikatCzas[0], 0);
}

TEST_F(CalaWalkaTest, AStrongMonsterSendsTheHeroHome) {
    Statystyki(H(), 1, 2, 0, 0, 9, 0);
    H().MacierzX = 3;
    H().MacierzY = 4;
    H().X = 1000;
    H().Y = 1000;
    // The hero starts on map 1, so that the return to map 0 after the defeat can be seen in both
    // his own map and the active one.
    H().MapaTyp = 1;
    AktywnaMapa = 1;
    H().Poziom = 10;
    // Run after the level is set, so that the experience figure for level 10 is in place. The loss
    // is a tenth of that figure, 2800, and not a tenth of the 1000 the hero holds.
    H().LiczAwans();
    H().Doswiadczenie = 1000;
    Statystyki(M(), 20, 30, 5, 8, 90, 0);
    M().Szybkosc = 3;
    RandSeed(4);
    Walcz();
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(H().Zdrowie, 1);
    EXPECT_EQ(H().Doswiadczenie, 1000 - 2800 / 10);
    EXPECT_EQ(KomunikatTekst[0], Cp("ZOSTAŁEŚ POKONANY! DOŚWIADCZENIE: -280!"));
    EXPECT_EQ(KomunikatMowca[0], kBezMowcy);
    EXPECT_EQ(KomunikatKolor[0], kKolorZolty);
    // Home is the middle of the cell (3, 4) in a grid of 49: 3 x 49 + 25 = 172 and 4 x 49 + 25 =
    // 221. The walking target moves as well, otherwise he would set off towards the old one.
    EXPECT_EQ(H().X, 3 * 49 + 25);
    EXPECT_EQ(H().Cel.Y, 4 * 49 + 25);
    EXPECT_EQ(H().MapaTyp, 0);
    EXPECT_EQ(AktywnaMapa, 0);
    EXPECT_NE(M().Klasa, 0);                                                      // the monster lives on
    EXPECT_EQ(MiejscaSladow(), (std::vector<std::pair<int, int>>{{1000, 1000}})); // where he fell
    // The red fade of defeat, then the black one back to the world.
    ASSERT_EQ(w.zanikania.size(), 1u); // the black one waits while the red one runs
    EXPECT_EQ(w.zanikania[0], (std::array<int, 4>{255, 0, 0, 4}));
}

TEST_F(CalaWalkaTest, ATopLevelHeroLosesNoExperience) {
    Statystyki(H(), 1, 2, 0, 0, 9, 0);
    H().Poziom = 100;
    H().LiczAwans();
    H().Doswiadczenie = 0;
    Statystyki(M(), 20, 30, 5, 8, 90, 0);
    M().Szybkosc = 3;
    RandSeed(4);
    Walcz();
    // Unlike the defeat at level 10, no message about lost experience appears. The hero is still
    // left with 1 health.
    EXPECT_EQ(KomunikatCzas[0], 0);
    EXPECT_EQ(H().Doswiadczenie, 0);
    EXPECT_EQ(H().Zdrowie, 1);
}

TEST_F(CalaWalkaTest, TheHeroFlees) {
    Statystyki(H(), 1, 2, 0, 0, 30, 0);
    H().Szybkosc = 20;
    Statystyki(M(), 1, 2, 0, 0, 30, 0);
    // Speed 20 makes the flight certain. The exact frame count checked below also needs the hero
    // to move first, since a monster's turn before his would add frames.
    RandSeed(8);
    const int klatki = Walcz(Kod::Ucieczka);
    EXPECT_EQ(Przeciwnik, kBrak);
    // A flight closes the fight without a winner, so there is no experience, no trace on the
    // ground and no loss of health on either side.
    EXPECT_EQ(StanWalki.Zwyciezca, -1);
    EXPECT_EQ(M().Klasa, kKlasaPotwora);
    EXPECT_EQ(M().Zdrowie, 100);
    EXPECT_EQ(H().Zdrowie, 100);
    EXPECT_EQ(H().Doswiadczenie, 0);
    EXPECT_TRUE(MiejscaSladow().empty());
    EXPECT_EQ(klatki, 12 + 36); // 12 frames of running (the first acts too), 36 of closing
    EXPECT_EQ(M().AgresorStop, 330);
}

// In any other mode the call returns without effect: the screen, the transition and the music all
// stay as they were.
TEST_F(CalaWalkaTest, AFightStartsOnlyFromTheWorld) {
    Tryb = kTrybBrak;
    Przeciwnik = kPotwor;
    RozpocznijWalke(w);
    EXPECT_EQ(Ekran, kEkranMenu);
    EXPECT_EQ(Przejscie, 0);
    EXPECT_TRUE(w.muzyka.empty());
}

TEST_F(CalaWalkaTest, TheFasterSideMovesFirstAndEqualSpeedIsACoinToss) {
    // With the packs of both classes already in place the transition is 2, where the fight won
    // above had 4 because the monster's pack was missing.
    PakietP1 = kKlasaBohatera;
    PakietP2 = kKlasaPotwora;
    for (const auto& [hs, ms, tura] : {std::tuple{5, 3, 1}, std::tuple{3, 5, 2}}) {
        Tryb = kTrybSwiat;
        Przeciwnik = kPotwor;
        H().Szybkosc = static_cast<std::uint8_t>(hs);
        M().Szybkosc = static_cast<std::uint8_t>(ms);
        RozpocznijWalke(w);
        EXPECT_EQ(StanWalki.Tura, tura);
        EXPECT_EQ(Przejscie, 2); // nothing to load
        EXPECT_EQ(StanWalki.Aktywny, tura == 1 ? kBohater : kPotwor);
    }
    std::map<int, int> tury;
    for (std::uint32_t z = 1; z <= 100; ++z) {
        // A fight starts only from this mode, so it is set again before each start.
        Tryb = kTrybSwiat;
        H().Szybkosc = M().Szybkosc = 4;
        RandSeed(z);
        RozpocznijWalke(w);
        ++tury[StanWalki.Tura];
    }
    // A fair toss gives about 50 each in 100 fights, and the limit of 30 leaves room for chance.
    EXPECT_GT(tury[1], 30);
    EXPECT_GT(tury[2], 30);
}

TEST_F(WalkaTest, TheBestiaryCountsAndLearnsEveryTwentiethKill) {
    Postac(9, 7);
    // The first kill makes 19 and teaches nothing; the second reaches 20, a multiple of twenty,
    // and raises Wiedza by one.
    Pokonani[7] = 18;
    ZapiszPokonanego(9);
    EXPECT_EQ(Pokonani[7], 19);
    EXPECT_EQ(Wiedza[7], 0);
    ZapiszPokonanego(9);
    EXPECT_EQ(Pokonani[7], 20);
    EXPECT_EQ(Wiedza[7], 1);
    // 65535 is the most a 16 bit counter holds, and another kill must leave it there instead of
    // wrapping to 0. Knowledge above its limit is brought down from 60 to 50.
    Pokonani[7] = 65535;
    Wiedza[7] = 60;
    ZapiszPokonanego(9);
    EXPECT_EQ(Pokonani[7], 65535);
    EXPECT_EQ(Wiedza[7], 50);
    // Class 31 has no entry, so recording the kill must be harmless and leave the count of class 7
    // as it was.
    Postac(10, 31); // not a bestiary class
    ZapiszPokonanego(10);
    EXPECT_EQ(Pokonani[7], 65535);
}

} // namespace
