// Levels, re-creation from the spawn data, equipment and the hooks around a fight.
#include <gtest/gtest.h>

#include <tuple>

#include "characters/postac.h"
#include "characters/postac_fixture.h"

namespace {

using RozwojTest = PostacFixture;

// --- levels ----------------------------------------------------------------------------------

TEST_F(RozwojTest, LevelCurve) {
    // The threshold is 50 x (1 + L x (L + 1) / 2): level 3 gives 50 x 7 = 350 and level 99 gives
    // 50 x 4951 = 247'550.
    const struct {
        std::uint8_t poziom;
        int awans;
    } tabela[] = {{0, 50}, {1, 100}, {2, 200}, {3, 350}, {10, 2'800}, {99, 247'550}, {100, 252'550}};
    TPostac& c = Postac(kBohater, 0);
    for (const auto& w : tabela) {
        c.Poziom = w.poziom;
        c.LiczAwans();
        EXPECT_EQ(c.Awans, w.awans) << "level " << int{w.poziom};
    }
}

// One row holds level and experience before and after the call. sygnal stands for three things at
// once: the return value, the AwansSygnal flag and whether the character is healed.
struct PrzypadekAwansu {
    std::uint8_t poziom;
    int doswiadczenie;
    std::uint8_t poziomPo;
    int doswiadczeniePo;
    bool sygnal;
};

// PostacFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AwansTest : public PostacFixture, public ::testing::WithParamInterface<PrzypadekAwansu> {};

TEST_P(AwansTest, LevelsAreGainedWhileExperienceLasts) {
    const auto& p = GetParam();
    UstawKlase(1, "WOJOWNIK", 2, 2, 4, 3, 0);
    TPostac& c = Postac(kBohater, 1);
    c.Poziom = p.poziom;
    // Awans must hold the threshold of the starting level before experience is compared with it.
    c.LiczAwans();
    c.Doswiadczenie = p.doswiadczenie;
    c.Zdrowie = 20;
    EXPECT_EQ(c.PLevelUpTest(), p.sygnal);
    EXPECT_EQ(c.Poziom, p.poziomPo);
    EXPECT_EQ(c.Doswiadczenie, p.doswiadczeniePo);
    EXPECT_EQ(StanPostaci.AwansSygnal, p.sygnal);
    // One state message goes out per level gained, so the row from level 0 to 2 expects two.
    EXPECT_EQ(wyslaneStany, p.poziomPo - p.poziom);
    // Recomputing the threshold must change nothing: PLevelUpTest has to leave Awans matching the
    // level it ended on.
    c.Poziom = p.poziomPo;
    const int awansPo = c.Awans;
    c.LiczAwans();
    EXPECT_EQ(c.Awans, awansPo);
    if (p.sygnal) {
        EXPECT_EQ(c.Zdrowie, 100);
        EXPECT_EQ(c.Zycie, c.ZycieMax());
        EXPECT_EQ(c.Mana, c.ManaMax());
    } else {
        EXPECT_EQ(c.Zdrowie, 20);
    }
}

// Each level is paid for out of the experience. 150 at level 0 pays 50, then 100, and ends at
// level 2 with nothing left; 100 pays 50 and stops, as the remaining 50 is below the next
// threshold of 100. Level 100 is the ceiling, where experience stays untouched.
INSTANTIATE_TEST_SUITE_P(Tabela, AwansTest,
                         ::testing::Values(PrzypadekAwansu{0, 49, 0, 49, false},
                                           PrzypadekAwansu{0, 50, 1, 0, true},
                                           PrzypadekAwansu{0, 100, 1, 50, true}, // 50 -> 100 chain
                                           PrzypadekAwansu{0, 150, 2, 0, true},  // two levels at once
                                           PrzypadekAwansu{99, 1'000'000, 100, 1'000'000 - 247'550, true},
                                           PrzypadekAwansu{100, 1'000'000, 100, 1'000'000, false}));

TEST_F(RozwojTest, ALoserRisesALevelWithoutTheHealOrTheFanfare) {
    UstawKlase(1, "WOJOWNIK", 2, 2, 4, 3, 0);
    TPostac& c = Postac(kBohater, 1);
    c.LiczAwans();
    c.Doswiadczenie = 60;
    c.WWalce = true;
    c.Zycie = 3;
    c.Zdrowie = 40;
    // Slot 12 is not the hero, so with WWalce set the hero counts as the loser. The level is still
    // bought, 60 - 50 = 10, but life, health, signal and state message are all withheld.
    zwyciezca = 12;
    EXPECT_FALSE(c.PLevelUpTest());
    EXPECT_EQ(c.Poziom, 1);
    EXPECT_EQ(c.Doswiadczenie, 10);
    EXPECT_EQ(c.Zycie, 3);
    EXPECT_EQ(c.Zdrowie, 40);
    EXPECT_FALSE(StanPostaci.AwansSygnal);
    EXPECT_EQ(wyslaneStany, 0);

    // The winner of the fight gets everything.
    zwyciezca = kBohater;
    // Exactly the level 1 threshold, so this also fails if the silent rise above left too high a
    // threshold behind.
    c.Doswiadczenie = 100;
    EXPECT_TRUE(c.PLevelUpTest());
    EXPECT_EQ(c.Zdrowie, 100);
}

TEST_F(RozwojTest, LiczZdrowieTurnsLifeBackIntoHealth) {
    UstawKlase(5, "ORK", 1, 1, 10, 1, 0); // life limit 30
    TPostac& c = Postac(7, 5);
    // Health is life as a rounded percentage of the limit: 1 x 100 / 30 = 3.33 gives 3. Negative
    // life counts as 0.
    const struct {
        int zycie;
        int zdrowie;
    } tabela[] = {{30, 100}, {15, 50}, {1, 3}, {0, 0}, {-4, 0}};
    for (const auto& w : tabela) {
        c.Zycie = w.zycie;
        // Set again for every row, because LiczZdrowie is also expected to clear the statuses.
        c.Statusy = Status::TrupiJad | Status::Obrona;
        c.LiczZdrowie();
        EXPECT_EQ(c.Zdrowie, w.zdrowie) << "life " << w.zycie;
        EXPECT_EQ(c.Statusy, 0);
    }
    // With a limit of 0 the percentage would divide by zero; the expected answer is health 0, even
    // though life is 5.
    UstawKlase(6, "DUCH", 1, 1, 0, 1, 0); // life limit 0
    TPostac& duch = Postac(8, 6);
    duch.Zycie = 5;
    duch.LiczZdrowie();
    EXPECT_EQ(duch.Zdrowie, 0);
}

// --- re-creation -------------------------------------------------------------------------------

// A monster at spawn cell (3, 4) whose shared draws read the entries after MyID mod 240.
class RegeneracjaTest : public PostacFixture {
  protected:
    static constexpr int kId = 100;

    void SetUp() override {
        PostacFixture::SetUp();
        UstawKlase(9, "SZKIELET", 3, 3, 5, 8, 12);
    }

    // Fills only the spawn data and leaves Klasa alone, so Regeneracja has to copy the class
    // itself. Ruch is switched on each time because some packages turn it off and tests reuse this
    // one slot. OldSpecjalizacja and Specjalizacja are not touched and carry over from an earlier
    // call.
    TPostac& Potwor(std::uint8_t oldPoziom, std::uint8_t pakiet = 0) {
        TPostac& c = Postacie[kId];
        c.MacierzK = 9;
        c.MacierzX = 3;
        c.MacierzY = 4;
        c.MacierzS = 180;
        c.OldPoziom = oldPoziom;
        c.Pakiet = pakiet;
        c.Ruch = true;
        return c;
    }

    // The n-th shared draw of a re-creation during play reads this entry.
    static void Los(int n, std::uint8_t bajt) { TablicaLosow[static_cast<std::size_t>(kId + n)] = bajt; }
    // Level +0, weapon +0, armour +0, not specialised.
    static void Spokojnie() {
        Los(1, 0);
        Los(2, 0);
        Los(3, 0);
        // Byte 255 scales to 99 out of 100, well above the values below 8 that specialise.
        Los(4, 255);
    }
};

struct PrzypadekSprzetu {
    std::uint8_t oldPoziom;
    std::uint8_t losBroni;
    int bron;
    int zbroja; // its own draw reads 0
};

// Inherits the spawn helpers and adds the parameter, so each row runs with a freshly reset table
// and character.
class SprzetTest : public RegeneracjaTest, public ::testing::WithParamInterface<PrzypadekSprzetu> {};

TEST_P(SprzetTest, WeaponIsHalfTheLevelRoundedToEvenPlusAShare) {
    TPostac& c = Potwor(GetParam().oldPoziom);
    Spokojnie();
    // Has to follow Spokojnie, which would otherwise put the weapon byte back to 0.
    Los(2, GetParam().losBroni);
    c.Regeneracja(false);
    EXPECT_EQ(c.Poziom, GetParam().oldPoziom);
    EXPECT_EQ(c.BronMax, GetParam().bron);
    EXPECT_EQ(c.Bron, c.BronMax);
    EXPECT_EQ(c.ZbrojaMax, GetParam().zbroja);
    EXPECT_EQ(c.Zbroja, c.ZbrojaMax);
}

// Halves round to the even neighbour, so levels 3 and 5 both start from 2, while level 7 starts
// from 4. A byte of 255 adds 1 to that 2. At level 100 the half is already 50, so the cap swallows
// the share.
INSTANTIATE_TEST_SUITE_P(Tabela, SprzetTest,
                         ::testing::Values(PrzypadekSprzetu{3, 0, 2, 2}, // Round(1.5) = 2
                                           PrzypadekSprzetu{3, 255, 3, 2},
                                           PrzypadekSprzetu{5, 0, 2, 2}, // Round(2.5) = 2
                                           PrzypadekSprzetu{5, 255, 3, 2},
                                           PrzypadekSprzetu{1, 0, 0, 0},         // Round(0.5) = 0
                                           PrzypadekSprzetu{7, 0, 4, 4},         // Round(3.5) = 4
                                           PrzypadekSprzetu{100, 255, 50, 50})); // at most 50

TEST_F(RegeneracjaTest, PlacesTheMonsterAtHomeWithItsClass) {
    TPostac& c = Potwor(10);
    Spokojnie();
    Los(1, 255); // level + 3
    c.Zadanie = 4;
    c.ZCel = 2;
    // The fields from here to the health are filled with leftovers, so that the checks after the
    // call prove they are cleared and not merely untouched.
    c.ZStarter = c.ZUkryj = c.ZUkryjZnacznik = true;
    c.WZadanie = c.WPoziom = c.WCele = c.WCeleZ = c.WAktywnosc = 7;
    c.Doswiadczenie = 99;
    c.Agresor = 5;
    c.WybranyPrzedmiot = 6;
    c.AgresorStop = 300;
    c.WWalce = true;
    c.Statusy = Status::TrupiJad;
    c.MartwyCzas = 8000;
    c.RKlatka = 3;
    c.Splash = 2;
    c.Zdrowie = 1;
    c.Regeneracja(false);

    EXPECT_EQ(c.Poziom, 13);
    EXPECT_EQ(c.Klasa, 9);
    EXPECT_EQ(c.Imie, "SZKIELET");
    EXPECT_EQ(c.Zloto, 12);
    // A cell is 49 units wide and the character stands 25 units into it: 3 x 49 + 25 = 172, and 4
    // x 49 + 25 = 221 for the other axis.
    EXPECT_FLOAT_EQ(c.X, 3 * 49 + 25);
    EXPECT_FLOAT_EQ(c.Y, 4 * 49 + 25);
    EXPECT_EQ(c.LastX, c.X);
    EXPECT_EQ(c.LastY, c.Y);
    // The target equals the new position, so a re-created monster does not walk off towards an old
    // goal.
    EXPECT_EQ(c.Cel, (TVector2{c.X, c.Y}));
    EXPECT_EQ(c.Zdrowie, 100);
    EXPECT_EQ(c.Alfa, 0); // fades in during play
    EXPECT_EQ(c.Stopien, 180);
    EXPECT_EQ(c.StopienR, 180);
    EXPECT_EQ(c.Zadanie + c.ZCel + c.WZadanie + c.WPoziom + c.WCele + c.WCeleZ + c.WAktywnosc, 0);
    EXPECT_FALSE(c.ZStarter || c.ZUkryj || c.ZUkryjZnacznik);
    EXPECT_EQ(c.Agresor, kBrak);
    EXPECT_EQ(c.WybranyPrzedmiot, kBrak);
    EXPECT_EQ(c.AgresorStop, 0);
    EXPECT_FALSE(c.WWalce);
    EXPECT_EQ(c.Statusy, 0);
    EXPECT_EQ(c.MartwyCzas, 0);
    EXPECT_EQ(c.Doswiadczenie, 0);
    EXPECT_EQ(c.RKlatka, 0);
    EXPECT_EQ(c.Splash, 6);
    // The threshold belongs to the drawn level 13, not to the spawn level 10: 50 x 92 = 4600. It
    // must therefore be computed after the level draw.
    EXPECT_EQ(c.Awans, 50 * (1 + 13 * 14 / 2));
    EXPECT_EQ(c.Ofensywa + c.Defensywa + c.Kondycja + c.Umysl, 0);
    EXPECT_FALSE(c.Specjalizacja);
    EXPECT_EQ(PozycjaLosu, kId + 4); // level, weapon, armour, specialisation
}

TEST_F(RegeneracjaTest, WorldResetKeepsThePositionAndShowsTheFigureAtOnce) {
    TPostac& c = Potwor(10);
    // With true the position is not derived from the character's index: the four draws continue
    // from 17 and end at 21. With false they would have started at 100.
    PozycjaLosu = 17;
    c.Regeneracja(true);
    EXPECT_EQ(c.Alfa, 255);
    EXPECT_EQ(PozycjaLosu, 21);
}

TEST_F(RegeneracjaTest, LaterAdventuresAddThirtyLevelsUpToOneHundred) {
    // The 30 levels are added to the spawn level: 20 + 30 = 50. For the second monster 90 + 30 + 3
    // = 123 is cut to 100.
    numerPrzygody = 1;
    TPostac& c = Potwor(20);
    Spokojnie();
    c.Regeneracja(false);
    EXPECT_EQ(c.Poziom, 50);

    TPostac& d = Potwor(90);
    Los(1, 255);
    d.Regeneracja(false);
    EXPECT_EQ(d.Poziom, 100);
}

TEST_F(RegeneracjaTest, FixedPackageIgnoresTheDrawsButStillTakesThem) {
    TPostac& c = Potwor(5, Pakiety::Staly);
    Los(1, 255);
    Los(2, 255);
    Los(3, 255);
    Los(4, 255);
    // With these bytes an ordinary monster would gain levels and equipment. Here level 5 stays,
    // and both items get the bare half, Round(2.5) = 2.
    c.Regeneracja(false);
    EXPECT_EQ(c.Poziom, 5);
    EXPECT_EQ(c.BronMax, 2);
    EXPECT_EQ(c.ZbrojaMax, 2);
    // Taking the draws without using them leaves the shared position where any ordinary monster
    // would leave it.
    EXPECT_EQ(PozycjaLosu, kId + 4);
}

TEST_F(RegeneracjaTest, BossDrawsNoEquipmentAndStandsStill) {
    TPostac& c = Potwor(20, Pakiety::Boss);
    Los(1, 255); // the level draw is still taken
    Los(2, 0);   // read by the specialisation draw: 0 < 8 would specialise
    c.OldSpecjalizacja = true;
    c.Regeneracja(false);
    EXPECT_EQ(c.Poziom, 22);
    // The half of the final level 22, not of the spawn level 20, is the base for the equipment.
    EXPECT_EQ(c.BronMax, 16); // 11 + 5
    EXPECT_EQ(c.ZbrojaMax, 16);
    EXPECT_FALSE(c.Ruch);
    EXPECT_FALSE(c.OldSpecjalizacja); // specialised only in later adventures...
    EXPECT_TRUE(c.Specjalizacja);     // ...or by the shared draw
    EXPECT_EQ(c.Zloto, 100);
    // Only two draws: without weapon and armour, the specialisation draw moves up to the second
    // entry.
    EXPECT_EQ(PozycjaLosu, kId + 2);

    numerPrzygody = 2;
    TPostac& d = Potwor(20, Pakiety::Boss);
    // The draw now gives 99 and cannot specialise, and OldSpecjalizacja was left false by the
    // first run, so both flags must come from the adventure number. Adventure 2 adds the same 30
    // levels as adventure 1: 20 + 30 + 2 = 52.
    Los(2, 255);
    d.Regeneracja(false);
    EXPECT_TRUE(d.OldSpecjalizacja);
    EXPECT_TRUE(d.Specjalizacja);
    EXPECT_EQ(d.Poziom, 52);
}

TEST_F(RegeneracjaTest, SpecialisationDrawBelowEightOfOneHundred) {
    // Byte 19 scales to 7 and passes, byte 20 scales to 8 and does not. OldSpecjalizacja overrules
    // a failed draw, and the BezSpecjalizacji package overrules both the flag and a draw of 0.
    const struct {
        std::uint8_t bajt;
        std::uint8_t pakiet;
        bool old;
        bool specjalny;
    } tabela[] = {
        {19, 0, false, true},
        {20, 0, false, false},
        {255, 0, true, true},
        {0, Pakiety::BezSpecjalizacji, true, false},
    };
    for (const auto& w : tabela) {
        TPostac& c = Potwor(10, w.pakiet);
        Spokojnie();
        Los(4, w.bajt);
        // Written for every row, since Potwor does not reset it and the rows share one slot.
        c.OldSpecjalizacja = w.old;
        c.Regeneracja(false);
        EXPECT_EQ(c.Specjalizacja, w.specjalny) << "byte " << int{w.bajt} << " package " << int{w.pakiet};
        // Specialised monsters carry 100 gold in place of the class's 12.
        EXPECT_EQ(c.Zloto, w.specjalny ? 100 : 12);
    }
}

TEST_F(RegeneracjaTest, FriendlyCharactersKeepTheirVariantAndSkipTheDraw) {
    TPostac& c = Potwor(0);
    c.Pozytyw = true;
    c.Specjalizacja = true;
    // The two flags disagree on purpose: if Specjalizacja were rebuilt from OldSpecjalizacja it
    // would turn false.
    c.OldSpecjalizacja = false;
    Spokojnie();
    c.Regeneracja(false);
    EXPECT_TRUE(c.Specjalizacja);
    EXPECT_EQ(PozycjaLosu, kId + 3);
}

TEST_F(RegeneracjaTest, PackagesGiveTheirBonuses) {
    // At level 10 with quiet draws the equipment base is 5, so a 10 means the package added 5. The
    // rows share a slot, and those after Wszystko also show that earlier bonuses do not pile up.
    const struct {
        std::uint8_t pakiet;
        int ofensywa, defensywa, kondycja, umysl, bron, zbroja;
        bool ruch;
    } tabela[] = {
        {0, 0, 0, 0, 0, 5, 5, true},
        {Pakiety::Wszystko, 5, 5, 5, 5, 10, 10, true},
        {Pakiety::Ofensywa, 5, 0, 0, 0, 5, 5, true},
        {Pakiety::Defensywa, 0, 5, 0, 0, 5, 5, true},
        {Pakiety::Kondycja, 0, 0, 5, 0, 5, 5, true},
        {Pakiety::Umysl, 0, 0, 0, 5, 5, 5, true},
        {Pakiety::Bron, 0, 0, 0, 0, 10, 5, true},
        {Pakiety::Zbroja, 0, 0, 0, 0, 5, 10, true},
        {Pakiety::Nieruchomy, 0, 0, 0, 0, 5, 5, false},
    };
    for (const auto& w : tabela) {
        TPostac& c = Potwor(10, w.pakiet);
        Spokojnie();
        c.Regeneracja(false);
        SCOPED_TRACE(int{w.pakiet});
        EXPECT_EQ(c.Ofensywa, w.ofensywa);
        EXPECT_EQ(c.Defensywa, w.defensywa);
        EXPECT_EQ(c.Kondycja, w.kondycja);
        EXPECT_EQ(c.Umysl, w.umysl);
        EXPECT_EQ(c.BronMax, w.bron);
        EXPECT_EQ(c.ZbrojaMax, w.zbroja);
        EXPECT_EQ(c.Ruch, w.ruch);
    }
}

TEST_F(RegeneracjaTest, TheLastEntryWrapsToTheFirst) {
    TPostac& c = Postacie[479]; // 479 mod 240 = 239
    c.MacierzK = 9;
    c.OldPoziom = 10;
    // Entry 239 is the starting position and must not be read: its 0 would leave the level at 10,
    // while the 255 in entry 0 gives 13. The four draws read entries 0 to 3.
    TablicaLosow[239] = 0;
    TablicaLosow[0] = 255; // the level draw
    c.Regeneracja(false);
    EXPECT_EQ(c.Poziom, 13);
    EXPECT_EQ(PozycjaLosu, 3);
}

TEST_F(RegeneracjaTest, TwoMachinesRecreateTheSameMonster) {
    WypelnijTabliceLosow();
    TPostac& c = Potwor(40);
    // A full copy of the character as it was before any re-creation; both runs start from it, so
    // the first cannot influence the second.
    const TPostac wzor = c;
    // Seed and table position differ between the two runs, so equal results are only possible if
    // Regeneracja sets its own position and takes these values from the shared table. The tuple
    // holds copies, as the next run overwrites c.
    const auto stworz = [&](std::uint32_t ziarno, std::uint8_t pozycja) {
        c = wzor;
        RandSeed(ziarno); // each machine's own generator is different
        PozycjaLosu = pozycja;
        c.Regeneracja(false);
        return std::tuple{c.Poziom, c.BronMax, c.ZbrojaMax, c.Specjalizacja};
    };
    for (int i = 0; i < 20; ++i) {
        // Walks over entries 101 to 104, the four that this monster's draws read, changing one per
        // round to vary level, equipment and specialisation.
        const auto indeks = static_cast<std::size_t>(kId + 1 + i % 4);
        TablicaLosow[indeks] = static_cast<std::uint8_t>(Random(256));
        EXPECT_EQ(stworz(1, 0), stworz(2, 200));
    }
}

// --- equipment -----------------------------------------------------------------------------

class DodatkiTest : public PostacFixture {
  protected:
    void SetUp() override {
        PostacFixture::SetUp();
        // The flags give plain characters spells 0, 2, 4, 9 and items 0, 8; specialised ones get
        // spells 1, 2 and items 2, 8. Slots with value 3 serve both.
        TKlasa& k = UstawKlase(9, "MAG", 1, 1, 1, 50, 0); // mana limit 100 at level 0
        k.Czary = {1, 2, 3, 0, 1, 0, 0, 0, 0, 1};         // bit 0 plain, bit 1 specialised
        k.Przedmioty = {1, 0, 2, 0, 0, 0, 0, 0, 3, 0};
    }
};

TEST_F(DodatkiTest, ClassFlagsAndLevelDecideTheCounts) {
    TPostac& c = Postac(50, 9);
    c.Poziom = 50; // spells 1..8, items 1..5
    // The counts are random here, so the range is checked over 30 fills. Each call replaces the
    // previous counts instead of adding to them.
    for (int i = 0; i < 30; ++i) {
        c.TworzDodatki();
        for (const std::size_t s : {0u, 2u, 4u, 9u}) {
            EXPECT_GE(c.Czary[s], 1);
            EXPECT_LE(c.Czary[s], 8);
        }
        for (const std::size_t s : {1u, 3u, 5u, 6u, 7u, 8u})
            EXPECT_EQ(c.Czary[s], 0);
        for (const std::size_t s : {0u, 8u}) {
            EXPECT_GE(c.Przedmioty[s], 1);
            EXPECT_LE(c.Przedmioty[s], 5);
        }
        EXPECT_EQ(c.AllPrzedmiot(), c.Przedmioty[0] + c.Przedmioty[8]);
    }

    c.Specjalizacja = true;
    // With a quest the amounts no longer vary, which is why exact arrays can be compared: the
    // upper ends 8 and 5 of the ranges at level 50.
    c.Zadanie = 3; // a quest character gets the full amount
    c.TworzDodatki();
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{0, 8, 8, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.Przedmioty, (std::array<std::uint8_t, 10>{0, 0, 5, 0, 0, 0, 0, 0, 5, 0}));
}

TEST_F(DodatkiTest, BossCarriesFifteenAndTen) {
    TPostac& c = Postac(50, 9);
    c.Pakiet = Pakiety::Boss;
    // A low level on purpose: the 15 and 10 come from the package, yet the class flags still
    // decide which slots are filled.
    c.Poziom = 3;
    c.TworzDodatki();
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{15, 0, 15, 0, 15, 0, 0, 0, 0, 15}));
    EXPECT_EQ(c.Przedmioty, (std::array<std::uint8_t, 10>{10, 0, 0, 0, 0, 0, 0, 0, 10, 0}));
}

TEST_F(DodatkiTest, SpellsBeyondTheManaLimitAreDropped) {
    Klasy[9].Umysl = 10; // mana limit 20: WAMPIRZE KŁY (40) and SPUSTOSZENIE (30) are out
    Klasy[9].Czary.fill(1);
    TPostac& c = Postac(50, 9);
    // The quest makes the amounts fixed, one per slot at level 0, so a 0 in the result can only
    // mean that the spell was dropped.
    c.Zadanie = 1;
    c.TworzDodatki();
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{1, 1, 1, 0, 1, 1, 1, 1, 0, 0}));

    // The status lowers the limit from 20 to 15, so the check works with the current limit, not
    // with the class value alone. Slots 1 and 6 are lost as a result.
    c.Statusy = Status::AmuletSkazy; // 15: SIŁA SMOKA and POCHŁANIACZ SIŁ go as well
    c.TworzDodatki();
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{1, 0, 1, 0, 1, 1, 0, 1, 0, 0}));
}

TEST_F(DodatkiTest, PackagesAddToSlots) {
    // With no class flags left, whatever appears in the slots was put there by the package.
    Klasy[9].Czary.fill(0);
    Klasy[9].Przedmioty.fill(0);
    TPostac& c = Postac(50, 9);
    c.Pakiet = Pakiety::PlusPrzedmioty;
    c.TworzDodatki();
    EXPECT_EQ(c.AllPrzedmiot(), 10);
    EXPECT_EQ(c.AllCzar(), 0);

    c.Pakiet = Pakiety::PlusCzary;
    c.TworzDodatki();
    EXPECT_EQ(c.AllPrzedmiot(), 0);
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // A one-slot package ends with 10 - slot extra in its slot.
    c.Pakiet = static_cast<std::uint8_t>(Pakiety::PierwszyPrzedmiot + 3);
    c.TworzDodatki();
    // The slot is the package's distance from the first one of its group: item slot 3 gets 10 - 3
    // = 7, and spell slot 9 below gets 10 - 9 = 1.
    EXPECT_EQ(c.Przedmioty, (std::array<std::uint8_t, 10>{0, 0, 0, 7, 0, 0, 0, 0, 0, 0}));
    c.Pakiet = static_cast<std::uint8_t>(Pakiety::PierwszyCzar + 9);
    c.TworzDodatki();
    EXPECT_EQ(c.Czary, (std::array<std::uint8_t, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// --- before and after a fight ------------------------------------------------------------------

TEST_F(RozwojTest, PrzedWalkaSetsRegionSpeedForMonstersOnly) {
    UstawKlase(9, "ORK", 1, 1, 10, 10, 0);
    // Regions 28 to 32 give 2 x (region - 28) + 1, so 1 up to 9; region 0 leaves the speed of 4
    // alone. From adventure 1 on, region 27 gives 9 as well. Specialised rows reach 10 and the
    // boss 11.
    const struct {
        int kraina;
        int przygoda;
        bool specjalny;
        std::uint8_t pakiet;
        int szybkosc;
    } tabela[] = {{27, 0, false, 0, 0},
                  {28, 0, false, 0, 1},
                  {29, 0, false, 0, 3},
                  {30, 0, false, 0, 5},
                  {31, 0, false, 0, 7},
                  {32, 0, false, 0, 9},
                  {0, 0, false, 0, 4},
                  {32, 0, true, 0, 10},
                  {27, 1, false, 0, 9},
                  {27, 1, true, 0, 10},
                  {27, 0, false, Pakiety::Boss, 11}};
    for (const auto& w : tabela) {
        TPostac& c = Postac(40, 9);
        // Restored for each row, because PrzedWalka overwrites the speed in the shared slot.
        c.Szybkosc = 4;
        c.Specjalizacja = w.specjalny;
        c.Pakiet = w.pakiet;
        kraina = w.kraina;
        numerPrzygody = w.przygoda;
        c.PrzedWalka();
        EXPECT_EQ(c.Szybkosc, w.szybkosc) << "region " << w.kraina;
    }

    TPostac& bohater = Postac(kBohater, 9);
    bohater.Szybkosc = 4;
    // Region 32 would give a monster 9, so an unchanged 4 shows that the hero is exempt; the
    // second player is checked in the same region.
    kraina = 32;
    bohater.PrzedWalka();
    EXPECT_EQ(bohater.Szybkosc, 4);
    TPostac& gracz2 = Postac(kGracz2, 9);
    gracz2.Szybkosc = 2;
    gracz2.PrzedWalka();
    EXPECT_EQ(gracz2.Szybkosc, 2);
}

TEST_F(RozwojTest, PrzedWalkaStartsTheFightState) {
    UstawKlase(9, "ORK", 1, 1, 10, 10, 0); // life 30, mana 20
    TPostac& c = Postac(kBohater, 9);
    c.Zdrowie = 50;
    c.Statusy = Status::Obrona;
    c.WalkaKlatka = 4;
    c.X = 10.0f;
    c.Y = 20.0f;
    c.Cel = {300.0f, 400.0f};
    c.PrzedWalka();
    // Life is rebuilt from health, 30 x 50 / 100 = 15, while mana is measured against 60, not 100.
    EXPECT_EQ(c.Zycie, 15);
    EXPECT_EQ(c.Mana, 17); // Round(20 x 50 / 60) = 16.67
    EXPECT_EQ(c.Statusy, 0);
    EXPECT_TRUE(c.WWalce);
    EXPECT_EQ(c.WalkaKlatka, 0);
    EXPECT_EQ(c.Cel, (TVector2{10.0f, 20.0f}));
    EXPECT_EQ(wyczyszczoneSciezki, 1);

    // The path belongs to the own hero, so a monster entering the fight must not clear it.
    Postac(40, 9).PrzedWalka();
    EXPECT_EQ(wyczyszczoneSciezki, 1);
}

TEST_F(RozwojTest, PrzedWalkaReequipsQuestCharacters) {
    TKlasa& k = UstawKlase(9, "ORK", 1, 1, 10, 10, 0);
    k.Czary[0] = 1;
    TPostac& c = Postac(40, 9);
    c.Poziom = 20;
    c.PrzedWalka();
    // Without a quest PrzedWalka does not hand out spells, although the class flag would allow
    // one. With the quest, level 20 gives the full 3.
    EXPECT_EQ(c.Czary[0], 0);
    c.Zadanie = 5;
    c.PrzedWalka();
    EXPECT_EQ(c.Czary[0], 3);
}

TEST_F(RozwojTest, PoWalkaOnlyServesTheOwnHero) {
    UstawKlase(9, "ORK", 1, 1, 10, 10, 20);
    TPostac& c = Postac(40, 9);
    c.Statusy = Status::Obrona;
    c.Zloto = 5;
    c.Doswiadczenie = 1000;
    // A quest opponent pays gold for certain, so the zero below shows that PoWalka ignores this
    // character and not that a random reward failed. The 1000 experience serves the same purpose
    // for the level.
    Postac(41, 9).Zadanie = 1;
    UstawPrzeciwnika(41);
    EXPECT_EQ(c.PoWalka(), 0);
    EXPECT_EQ(c.Statusy, Status::Obrona);
    EXPECT_EQ(c.Zloto, 5);
    EXPECT_EQ(c.Poziom, 0);
}

TEST_F(RozwojTest, PoWalkaGoldRewards) {
    UstawKlase(1, "WOJOWNIK", 2, 2, 4, 3, 0);
    UstawKlase(9, "ORK", 1, 1, 10, 10, 20);
    const struct {
        int przeciwnik;
        bool specjalny;
        std::uint8_t zadanie;
        std::uint8_t pakiet;
        int przygoda;
        int zloto;
    } pewne[] = {
        {40, true, 0, 0, 0, 17 + 20}, // its level + its class gold
        {40, false, 3, 0, 0, 17 + 20},
        {40, false, 3, Pakiety::Boss, 0, 1000},
        {40, true, 0, Pakiety::Boss, 1, 2000},
        {kGracz2, true, 3, 0, 0, 0}, // gold never comes from the other player
        {kBrak, false, 0, 0, 0, 0},
    };
    for (const auto& w : pewne) {
        TPostac& bohater = Postac(kBohater, 1);
        bohater.LiczAwans();
        // Starting from 1 shows that the reward is added to the purse and does not replace it.
        bohater.Zloto = 1;
        // The row without an opponent has no slot to fill, and kBrak must not be used as an index.
        if (w.przeciwnik >= 0) {
            TPostac& o = Postac(w.przeciwnik, 0);
            // Klasa is 0 here, a class without gold, so the expected 20 can only come from class 9
            // through MacierzK.
            o.MacierzK = 9; // the gold of the spawn class counts, even once beaten
            o.Poziom = 17;
            o.Specjalizacja = w.specjalny;
            o.Zadanie = w.zadanie;
            o.Pakiet = w.pakiet;
        }
        UstawPrzeciwnika(w.przeciwnik);
        numerPrzygody = w.przygoda;
        EXPECT_EQ(bohater.PoWalka(), w.zloto) << "opponent " << w.przeciwnik;
        EXPECT_EQ(bohater.Zloto, 1 + w.zloto);
    }
}

TEST_F(RozwojTest, PoWalkaOrdinaryGoldIsUsuallyASmallRandomSum) {
    UstawKlase(1, "WOJOWNIK", 2, 2, 4, 3, 0);
    UstawKlase(9, "ORK", 1, 1, 10, 10, 20);
    TPostac& o = Postac(40, 9);
    o.Poziom = 17;
    UstawPrzeciwnika(40);
    // Sets the threshold to 50, so that with no experience the 400 calls do not raise the hero's
    // level.
    Postacie[kBohater].LiczAwans();
    int bezZlota = 0;
    for (int i = 0; i < 400; ++i) {
        TPostac& bohater = Postac(kBohater, 1);
        const int zloto = bohater.PoWalka();
        if (zloto == 0) {
            ++bezZlota;
        } else {
            EXPECT_GE(zloto, 1);
            // The upper end is half the opponent's level plus the class gold: 17 / 2 = 8 in
            // integers, so 28.
            EXPECT_LE(zloto, 17 / 2 + 20);
        }
    }
    EXPECT_GT(bezZlota, 10); // about 40 of 400
    EXPECT_LT(bezZlota, 100);
}

TEST_F(RozwojTest, PoWalkaWearsEquipmentAndLevelsUp) {
    UstawKlase(1, "WOJOWNIK", 2, 2, 4, 3, 0);
    TPostac& bohater = Postac(kBohater, 1);
    bohater.BronMax = bohater.Bron = 50;
    bohater.ZbrojaMax = 50;
    // Already worn out, to check that wear stops at 0 and does not go below it.
    bohater.Zbroja = 0;
    bohater.LiczAwans();
    bohater.Doswiadczenie = 60;
    bohater.Statusy = Status::KamiennaSkora;
    int zuzycia = 0;
    for (int i = 0; i < 200; ++i) {
        const auto przed = bohater.Bron;
        bohater.PoWalka();
        // Summed as differences, since a single fight may or may not wear the weapon; 20% of 200
        // fights makes about 40.
        zuzycia += przed - bohater.Bron;
        EXPECT_EQ(bohater.Zbroja, 0); // nothing left to wear
    }
    EXPECT_GT(zuzycia, 20); // a 20% chance while the full weapon level stays 50
    EXPECT_LT(zuzycia, 60);
    // The first fight turns 60 experience into level 1 and a rest of 10, which is below the next
    // threshold of 100, so the later fights add no level.
    EXPECT_EQ(bohater.Poziom, 1);
    EXPECT_EQ(bohater.Statusy, 0);
    EXPECT_TRUE(StanPostaci.AwansSygnal);
    EXPECT_EQ(wyczyszczoneSciezki, 200);

    // At the top level experience is thrown away.
    bohater.Poziom = 100;
    // PLevelUpTest on its own keeps experience at level 100; PoWalka is what clears it.
    bohater.Doswiadczenie = 500'000;
    bohater.PoWalka();
    EXPECT_EQ(bohater.Doswiadczenie, 0);
    EXPECT_EQ(bohater.Poziom, 100);
}

} // namespace
