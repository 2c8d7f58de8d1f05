/*
 * Drives WyslijPakiet under different network roles and checks two results: the packets given to
 * the delivery hook and the global state changed on the sending side. The fixture resets that
 * state and gathers deliveries in a vector, so an empty vector means that nothing went out. Tests
 * that need an argument in the packet write it into the shared outgoing packet before the call.
 */
#include "net/pakiet.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "shell/lacza.h"
#include "towns/zadania_postep.h"

namespace {

class WyslijPakietTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan(Lacza::Puste);
        // A fixed seed makes the random table the same on every run, so the comparison of old and
        // new tables below cannot fail by chance.
        RandSeed(7);
        StanPakietow.Dostarcz = [this](const TPakietSieci& p) { wyslane.push_back(p); };
    }
    std::vector<TPakietSieci> wyslane;
};

TEST_F(WyslijPakietTest, RenewalRefillsTheTableAndRevivesInEveryMode) {
    for (TRolaSieci tryb : {TRolaSieci::Gospodarz, TRolaSieci::Sam}) {
        SCOPED_TRACE(static_cast<int>(tryb));
        wyslane.clear();
        OdrodzenieSygnal = false;
        // A copy, because the renewal overwrites the global table in place.
        const auto przed = TablicaLosow;
        WyslijPakiet(7, kRodzajOdnowienie, tryb);
        EXPECT_NE(TablicaLosow, przed);
        EXPECT_TRUE(OdrodzenieSygnal);
        if (tryb == TRolaSieci::Sam) {
            EXPECT_TRUE(wyslane.empty());
            continue;
        }
        ASSERT_EQ(wyslane.size(), 4u);
        const std::uint8_t typy[] = {8, 9, 10, 16};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(wyslane[i].Typ(), typy[i]);
            // Byte 0 is the type, so the other 60 carry the table: packet 0 holds bytes 0 to 59
            // and packet 3 holds 180 to 239.
            EXPECT_TRUE(std::equal(wyslane[i].Bajty.begin() + 1, wyslane[i].Bajty.end(),
                                   TablicaLosow.begin() + static_cast<std::ptrdiff_t>(60 * i)));
        }
    }
    EXPECT_EQ(StanPakietow.WyslaneBajty, 4 * 61); // offline counts nothing
}

TEST_F(WyslijPakietTest, FightFlagsAndTheAggressorPause) {
    const struct {
        TRolaSieci tryb;
        std::int32_t stop;
    } cases[] = {{TRolaSieci::Gospodarz, 300}, {TRolaSieci::Klient, 330}, {TRolaSieci::Sam, 330}};
    for (const auto& c : cases) {
        // WyslijPakiet takes the opponent from offset 5 of the outgoing packet, so the index has
        // to be there before the call.
        StanPakietow.Wychodzacy.UstawLiczbe(5, 40);
        WyslijPakiet(7, kRodzajWalkaStart, c.tryb);
        EXPECT_TRUE(Postacie[kBohater].WWalce);
        EXPECT_TRUE(Postacie[40].WWalce);
        WyslijPakiet(7, kRodzajWalkaKoniec, c.tryb);
        EXPECT_FALSE(Postacie[kBohater].WWalce);
        EXPECT_FALSE(Postacie[40].WWalce);
        EXPECT_EQ(Postacie[40].AgresorStop, c.stop);
    }
}

TEST_F(WyslijPakietTest, AnOpponentIndexOutOfRangeChangesOnlyTheHero) {
    StanPakietow.Wychodzacy.UstawLiczbe(5, 5000);
    WyslijPakiet(7, kRodzajWalkaStart, TRolaSieci::Gospodarz);
    EXPECT_TRUE(Postacie[kBohater].WWalce);
    ASSERT_EQ(wyslane.size(), 1u);
}

TEST_F(WyslijPakietTest, NextAdventureSendsTheTableAndStartsIt) {
    int started = 0;
    StanPakietow.NowaPrzygoda = [&] { ++started; };
    WypelnijTabliceLosow();
    WyslijPakiet(7, kRodzajNowaPrzygoda, TRolaSieci::Klient);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(TablicaLosowNastepna, TablicaLosow);
    ASSERT_EQ(wyslane.size(), 4u);
    EXPECT_EQ(wyslane[0].Typ(), 17);
    EXPECT_EQ(wyslane[3].Typ(), 20);
}

TEST_F(WyslijPakietTest, ClientReadyIsDroppedOnceTheGameBegan) {
    GraRozpoczeta = true;
    WyslijPakiet(12, 0, TRolaSieci::Klient);
    EXPECT_TRUE(wyslane.empty());
    GraRozpoczeta = false;
    WyslijPakiet(12, 0, TRolaSieci::Klient);
    EXPECT_EQ(wyslane.size(), 1u);
}

TEST_F(WyslijPakietTest, HeroBlockAndQuestRecords) {
    TPostac& h = Postacie[kBohater];
    h.Imie = "ZBYSZKO";
    h.Poziom = 12;
    h.Zdrowie = 87;
    h.Bron = 250;
    h.Przedmioty[9] = 19;
    h.Czary[0] = 3;
    StanKolejkiZadan.ZadaniaDoWyslania[4][0] = 17;
    WyslijPakiet(6, 0, TRolaSieci::Gospodarz);
    WyslijPakiet(4, 0, TRolaSieci::Gospodarz);
    ASSERT_EQ(wyslane.size(), 2u);
    const auto& b = wyslane[0].Bajty;
    EXPECT_EQ(b[0], 6);
    EXPECT_EQ(b[1], 7);
    EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 9), "ZBYSZKO");
    EXPECT_EQ(b[17], 12);
    EXPECT_EQ(b[19], 87);
    // The weapon byte includes a bonus from the class of the other hero, not of the sender, and is
    // cut to eight bits: a sum of 260 would travel as 4.
    EXPECT_EQ(b[26], static_cast<std::uint8_t>(250 + WiedzaKlasy(Postacie[kGracz2].Klasa)));
    // Ten items start at byte 31, so item 9 lands on 40 and the spells follow from 41.
    EXPECT_EQ(b[40], 19);
    EXPECT_EQ(b[41], 3);
    // Quest records are 12 bytes long and start at byte 1, so record 4 starts at 1 + 4 * 12 = 49.
    EXPECT_EQ(wyslane[1].Bajty[49], 17);
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[4][0], 0); // the queue is emptied by sending it
}

} // namespace
