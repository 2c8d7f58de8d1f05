/*
 * Tests the chat line and what two networked heroes do through it: talk, give gold and challenge
 * each other to a duel. Typed lines go in through ObsluzLinieCzatu and packets from the other game
 * through ObsluzPakiet; the fixture catches outgoing packets and sounds in lists instead of
 * sending or playing them. The game state is global, so SetUp resets it before each test and again
 * between table rows. A challenge is either sent or received, and it ends by acceptance, refusal
 * or withdrawal. The tests check that both heroes are held while it lasts and freed when it is
 * called off.
 */
#include "net/czat_wyzwania.h"
#include "shell/lacza.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "characters/postac.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/protokol.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"

namespace {

// Byte 0 of a packet is its type; the rest is left as the default constructor made it.
TPakietSieci Pakiet(std::uint8_t typ) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    return p;
}

// A control packet has type 7, with two 32-bit numbers after it: the sub-kind at byte 1 and the
// amount at byte 5.
TPakietSieci Sterowanie(std::int32_t rodzaj, std::int32_t kwota = 0) {
    TPakietSieci p = Pakiet(7);
    p.UstawLiczbe(1, rodzaj);
    p.UstawLiczbe(5, kwota);
    return p;
}

// Builds a packet carrying the other hero: the length of the name at byte 1 and the name from byte
// 2. "EWA" gives length 3 and fills bytes 2 to 4. A name may have at most 16 bytes here, as the
// class at byte 18 would overwrite a longer one.
TPakietSieci Bohater2(std::uint8_t typ, const std::string& imie) {
    TPakietSieci p = Pakiet(typ);
    p.Bajty[1] = static_cast<std::uint8_t>(imie.size());
    std::copy(imie.begin(), imie.end(), p.Bajty.begin() + 2);
    p.Bajty[18] = 2; // the class, one a hero can be
    p.Bajty[19] = 100;
    return p;
}

// Holds a host's game with two heroes 100 pixels apart on each axis, which counts as near, and 10
// pieces of gold in the own purse.
class CzatTest : public testing::Test {
  protected:
    // Also called again between the rows of a table: everything starts afresh.
    void SetUp() override {
        wyslane.clear();
        dzwieki.clear();
        // Must come before the assignments below, which would otherwise be wiped out by the reset.
        ResetujCalyStan();
        Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
        StanPakietow.Dostarcz = [this](const TPakietSieci& p) { wyslane.push_back(p); };
        StanCzatu.Lacza.Dzwiek = [this](int n) { dzwieki.push_back(n); };
        TPostac& h = Postacie[kBohater];
        h.Imie = "OLA";
        h.X = h.Y = 500.0f;
        h.Zloto = 10;
        // Both heroes get the same speed, so a test that leaves it alone gets a tie over the first
        // move.
        h.Szybkosc = 10;
        TPostac& d = Postacie[kGracz2];
        d.Imie = "ADA";
        d.X = d.Y = 600.0f;
        d.Szybkosc = 10;
        // A challenge that goes through switches to kEkranMapa, while one refused on the spot must
        // leave this value in place.
        Ekran = 4;
    }

    std::vector<std::uint8_t> Typy() const {
        std::vector<std::uint8_t> t;
        for (const TPakietSieci& p : wyslane)
            t.push_back(p.Typ());
        return t;
    }
    // The sub-kind of the only packet sent, which must be a control packet.
    std::int32_t JedynyRodzaj() const {
        EXPECT_EQ(Typy(), std::vector<std::uint8_t>{7});
        // The expectation above does not stop the function, so the empty list is handled here
        // instead of reading a packet that does not exist.
        return wyslane.empty() ? -1 : wyslane[0].Liczba(1);
    }
    // Puts the state where a pending challenge leaves it, without sending anything: both heroes
    // are marked as fighting and the own one stands still. ExpectWolni checks that this has been
    // undone.
    static void Wyzwanie(bool wyslane, bool otrzymane) {
        StanProtokolu.WyzwanieWyslane = wyslane;
        StanProtokolu.WyzwanieOtrzymane = otrzymane;
        Postacie[kBohater].WWalce = Postacie[kGracz2].WWalce = true;
        Postacie[kBohater].Ruch = false;
    }
    static void ExpectWolni() {
        EXPECT_FALSE(Postacie[kBohater].WWalce);
        EXPECT_TRUE(Postacie[kBohater].Ruch);
        EXPECT_FALSE(Postacie[kGracz2].WWalce);
    }

    std::vector<TPakietSieci> wyslane;
    std::vector<int> dzwieki;
};

TEST_F(CzatTest, HeroesAreNearOnlyOnOneMapAndUnder150PixelsOnEachAxis) {
    struct Przypadek {
        float dx, dy;
        std::uint8_t mapa;
        bool blisko;
    };
    // The limit is strict and taken on each axis by itself: 149 on both is near, although the
    // straight distance is about 211, and 150 on one axis is already too far. On another map even
    // the same spot is not near.
    for (const Przypadek& c :
         {Przypadek{149, 149, 0, true}, Przypadek{-149, 0, 0, true}, Przypadek{150, 0, 0, false},
          Przypadek{0, -150, 0, false}, Przypadek{0, 0, 1, false}}) {
        TPostac& d = Postacie[kGracz2];
        d.X = Postacie[kBohater].X + c.dx;
        d.Y = Postacie[kBohater].Y + c.dy;
        d.MapaTyp = c.mapa;
        EXPECT_EQ(GraczeBlisko(), c.blisko) << c.dx << "," << c.dy << " map " << int{c.mapa};
    }
}

TEST(KwotaDaru, ReadsASignedDecimalOrGivesZero) {
    struct Przypadek {
        const char* tekst;
        std::int32_t kwota;
    };
    // The whole text has to be a number: "5A" gives 0 and not 5, and a leading space is refused as
    // well. A sign without digits also gives 0.
    for (const Przypadek& c :
         {Przypadek{"5", 5}, Przypadek{"+12", 12}, Przypadek{"-5", -5}, Przypadek{"0042", 42},
          Przypadek{"A", 0}, Przypadek{"5A", 0}, Przypadek{" 5", 0}, Przypadek{"", 0}, Przypadek{"-", 0},
          Przypadek{"9999", 9999}})
        EXPECT_EQ(KwotaDaru(c.tekst), c.kwota) << c.tekst;
}

TEST(ZnakiCzcionki, KeepOnlyWhatTheFontCanDraw) {
    // Every character here must come through unchanged, Polish capitals and punctuation included.
    EXPECT_EQ(TylkoZnakiCzcionki("HEJ, ŻÓŁW: 5% (OK)?!/+-."_cp1250.str()),
              "HEJ, ŻÓŁW: 5% (OK)?!/+-."_cp1250.str());
    // Small letters, control characters and a zero byte are dropped. The X after the zero byte
    // survives, so the text is handled by its length and not cut at the first zero.
    EXPECT_EQ(TylkoZnakiCzcionki("aż@#\t\x01"_cp1250.str() + std::string(1, '\0') + "X"), "X");
}

TEST_F(CzatTest, GiftLines) {
    struct Przypadek {
        const char* linia;
        bool blisko;
        std::int32_t zlotoPo;
        std::string komunikat;
    };
    // "/DAJ +10" gives away the whole purse, which is allowed, while 11 is one more than it holds.
    // The refused amounts leave no message at all; only distance is explained to the player.
    const Przypadek przypadki[] = {
        {"/DAJ 5", true, 5, "PRZEKAZUJESZ 5 SZTUK ZŁOTA!"_cp1250.str()},
        {"/DAJ +10", true, 0, "PRZEKAZUJESZ 10 SZTUK ZŁOTA!"_cp1250.str()},
        {"/DAJ 5", false, 10, "ADA JEST ZA DALEKO!"},
        {"/DAJ 11", true, 10, ""}, // more than the purse
        {"/DAJ 0", true, 10, ""},
        {"/DAJ -5", true, 10, ""},
        {"/DAJ X", true, 10, ""},
        {"/DAJ 12345", true, 10, ""}, // ten characters: neither a gift nor chat
        {"/DAJ ", true, 10, ""},      // five characters: an unknown command
    };
    for (const Przypadek& c : przypadki) {
        SetUp();
        // 1500 pixels from the own hero, far over the limit on the X axis.
        if (!c.blisko) Postacie[kGracz2].X = 2000.0f;
        ObsluzLinieCzatu(c.linia, TRolaSieci::Gospodarz);
        SCOPED_TRACE(c.linia);
        EXPECT_EQ(Postacie[kBohater].Zloto, c.zlotoPo);
        EXPECT_EQ(KomunikatTekst[0], c.komunikat);
        // A row is a gift when the purse should change from its starting 10. The amount expected
        // in the packet follows from that: a purse of 5 afterwards means 5 were sent.
        const bool dar = c.zlotoPo != 10;
        ASSERT_EQ(wyslane.size(), dar ? 1u : 0u);
        if (dar) {
            EXPECT_EQ(wyslane[0].Typ(), 7);
            EXPECT_EQ(wyslane[0].Liczba(1), kRodzajZloto);
            EXPECT_EQ(wyslane[0].Liczba(5), 10 - c.zlotoPo);
            EXPECT_EQ(dzwieki, std::vector<int>{11});
            EXPECT_EQ(KomunikatKolor[0], kKolorZolty);
        } else {
            EXPECT_TRUE(dzwieki.empty());
        }
    }
}

TEST_F(CzatTest, PlainLineGoesOutAsChatAndShowsInGreen) {
    // In CP1250 each letter takes one byte, so this line has 6 bytes; the length byte and the
    // copied text both count those.
    const std::string linia = "CZEŚĆ!"_cp1250.str();
    ObsluzLinieCzatu(linia, TRolaSieci::Gospodarz);
    ASSERT_EQ(Typy(), std::vector<std::uint8_t>{3});
    EXPECT_EQ(wyslane[0].Bajty[1], linia.size());
    EXPECT_EQ(std::string(wyslane[0].Bajty.begin() + 2, wyslane[0].Bajty.begin() + 2 + linia.size()), linia);
    EXPECT_EQ(KomunikatTekst[0], linia);
    EXPECT_EQ(KomunikatMowca[0], kBohater);
    EXPECT_EQ(KomunikatKolor[0], 0x00FF00u);
}

TEST_F(CzatTest, OfflineChatIsShownOnlyAndCommandsAreIgnored) {
    ObsluzLinieCzatu("HEJ", TRolaSieci::Sam);
    EXPECT_TRUE(wyslane.empty());
    EXPECT_EQ(KomunikatTekst[0], "HEJ");
    // Clears the "HEJ" shown above, so that the empty message at the end proves the commands wrote
    // nothing.
    StanKomunikatow.reset();
    for (const char* linia : {"/POJEDYNEK", "/DAJ 5", "/TAK"})
        ObsluzLinieCzatu(linia, TRolaSieci::Sam);
    EXPECT_TRUE(wyslane.empty());
    EXPECT_EQ(Postacie[kBohater].Zloto, 10);
    EXPECT_FALSE(StanProtokolu.WyzwanieWyslane);
    EXPECT_TRUE(KomunikatTekst[0].empty());
}

TEST_F(CzatTest, UnknownCommandsAndEmptyLinesDoNothing) {
    // A command has to match exactly, so "/POJEDYNEK!" is unknown, and it is not sent as chat
    // either. "/TAK" and "/NIE" are real commands, but have no challenge to answer here.
    for (const char* linia : {"/XYZ", "/POJEDYNEK!", "", "/TAK", "/NIE"})
        ObsluzLinieCzatu(linia, TRolaSieci::Gospodarz);
    EXPECT_TRUE(wyslane.empty());
    EXPECT_TRUE(KomunikatTekst[0].empty());
}

TEST_F(CzatTest, ChallengeGoesOutWhenTheOtherHeroIsNearAndFree) {
    ObsluzLinieCzatu("/POJEDYNEK", TRolaSieci::Gospodarz);
    ASSERT_EQ(Typy(), std::vector<std::uint8_t>{13});
    EXPECT_EQ(wyslane[0].Bajty[1], 3); // the own hero block
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_TRUE(StanProtokolu.WyzwanieWyslane);
    EXPECT_FALSE(StanProtokolu.WyzwanieOtrzymane);
    // Both heroes are marked as fighting as soon as the challenge is sent, before any answer.
    // Every way of calling it off therefore has to free them again.
    EXPECT_TRUE(Postacie[kBohater].WWalce);
    EXPECT_TRUE(Postacie[kGracz2].WWalce);
    EXPECT_TRUE(WyzwanieTrwa());
    EXPECT_EQ(KomunikatTekst[0], "OCZEKIWANIE NA ODPOWIEDŹ GRACZA!"_cp1250.str());
}

TEST_F(CzatTest, ChallengeRefusedLocally) {
    struct Przypadek {
        const char* nazwa;
        float x;
        bool drugiWalczy;
        int przeciwnik;
        std::string komunikat;
    };
    // Three separate grounds: distance, the other hero being busy, and a fight of one's own. The
    // last gives no message. In each row only the named condition differs from a challenge that
    // would go out.
    const Przypadek przypadki[] = {
        {"far", 2000.0f, false, kBrak, "ADA JEST ZA DALEKO!"},
        {"busy", 600.0f, true, kBrak, "ADA NIE MOŻE PODJĄĆ WYZWANIA!"_cp1250.str()},
        {"own fight", 600.0f, false, 30, ""},
    };
    for (const Przypadek& c : przypadki) {
        SetUp();
        SCOPED_TRACE(c.nazwa);
        Postacie[kGracz2].X = c.x;
        Postacie[kGracz2].WWalce = c.drugiWalczy;
        Przeciwnik = c.przeciwnik;
        ObsluzLinieCzatu("/POJEDYNEK", TRolaSieci::Gospodarz);
        EXPECT_TRUE(wyslane.empty());
        EXPECT_FALSE(StanProtokolu.WyzwanieWyslane);
        EXPECT_EQ(KomunikatTekst[0], c.komunikat);
        EXPECT_EQ(Ekran, 4);
    }
}

TEST_F(CzatTest, ReceivedChallengeWaitsForTheAnswerOrIsTurnedDownInAFight) {
    ObsluzPakiet(Bohater2(13, "EWA"), TRolaSieci::Gospodarz);
    // The hero in the packet replaces what was known of the other player, so the name changes from
    // "ADA" and the message below uses the new one.
    EXPECT_EQ(Postacie[kGracz2].Imie, "EWA");
    EXPECT_TRUE(StanProtokolu.WyzwanieOtrzymane);
    EXPECT_TRUE(Postacie[kBohater].WWalce);
    EXPECT_TRUE(Postacie[kGracz2].WWalce);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(KomunikatTekst[0], "EWA WYZYWA CIĘ NA POJEDYNEK! (/TAK LUB /NIE)"_cp1250.str());
    EXPECT_TRUE(wyslane.empty());

    // Second half: the same packet arrives while an opponent is already set. It is answered at
    // once without asking the player, and no challenge is left pending.
    SetUp();
    Przeciwnik = 30;
    ObsluzPakiet(Bohater2(13, "EWA"), TRolaSieci::Gospodarz);
    EXPECT_EQ(JedynyRodzaj(), kRodzajNiemozliwe);
    EXPECT_FALSE(StanProtokolu.WyzwanieOtrzymane);
}

TEST_F(CzatTest, AcceptingSendsTheFirstMoveByteAndStartsTheDuel) {
    struct Przypadek {
        std::uint8_t moja, jego;
        std::uint8_t bajt;
    };
    for (const Przypadek& c : {Przypadek{12, 10, 1}, Przypadek{10, 12, 0}}) {
        SetUp();
        Wyzwanie(false, true);
        Postacie[kBohater].Szybkosc = c.moja;
        Postacie[kGracz2].Szybkosc = c.jego;
        RuchGracza2.UstawLiczbe(kRuchAkcja, 20); // left over: never replayed in the new duel
        ObsluzLinieCzatu("/TAK", TRolaSieci::Gospodarz);
        // Accepting sends two packets in this order: the acceptance, type 14, and then type 15.
        ASSERT_EQ(Typy(), (std::vector<std::uint8_t>{14, 15}));
        // Byte 51 says whether the sender of the acceptance moves first. The faster hero does:
        // speeds 12 and 10 give 1, speeds 10 and 12 give 0.
        EXPECT_EQ(wyslane[0].Bajty[51], c.bajt);
        EXPECT_EQ(StanWalki.PierwszyRuch, c.bajt == 1);
        EXPECT_EQ(Przeciwnik, Gracz2);
        EXPECT_FALSE(StanProtokolu.WyzwanieOtrzymane);
        EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
    }
    // A tie is a coin toss, but whatever falls both sides agree: the byte and the own first move.
    SetUp();
    Wyzwanie(false, true);
    ObsluzLinieCzatu("/TAK", TRolaSieci::Gospodarz);
    ASSERT_EQ(wyslane.size(), 2u);
    EXPECT_LE(wyslane[0].Bajty[51], 1);
    // The result is random, so the test compares the two places that must agree and not a fixed
    // value.
    EXPECT_EQ(StanWalki.PierwszyRuch, wyslane[0].Bajty[51] == 1);
}

TEST_F(CzatTest, ChallengerStartsTheDuelOnTheAcceptance) {
    TPakietSieci zgoda = Bohater2(14, "ADA");
    zgoda.Bajty[51] = 0; // the other side does not move first: we do
    ObsluzPakiet(zgoda, TRolaSieci::Gospodarz);
    EXPECT_TRUE(wyslane.empty()); // no own challenge is pending: ignored
    EXPECT_EQ(Przeciwnik, kBrak);

    Wyzwanie(true, false);
    // The very same packet now counts, because an own challenge is pending.
    ObsluzPakiet(zgoda, TRolaSieci::Gospodarz);
    // The challenger sends only type 15, as the acceptance itself came from the other side.
    EXPECT_EQ(Typy(), std::vector<std::uint8_t>{15});
    EXPECT_EQ(Przeciwnik, Gracz2);
    // The byte is read from the sender's point of view, so it has to be turned round here: 0 there
    // means the first move is ours.
    EXPECT_TRUE(StanWalki.PierwszyRuch);
}

TEST_F(CzatTest, RefusingAndWithdrawing) {
    // "/NIE" and Escape refuse a received challenge; Escape withdraws the own one.
    Wyzwanie(false, true);
    ObsluzLinieCzatu("/NIE", TRolaSieci::Gospodarz);
    EXPECT_EQ(JedynyRodzaj(), kRodzajOdmowa);
    EXPECT_FALSE(WyzwanieTrwa());
    ExpectWolni();

    struct Przypadek {
        bool wyslane, otrzymane;
        std::int32_t rodzaj;
    };
    for (const Przypadek& c :
         {Przypadek{false, true, kRodzajOdmowa}, Przypadek{true, false, kRodzajWycofane}}) {
        SetUp();
        Wyzwanie(c.wyslane, c.otrzymane);
        // Returns true when there was a challenge to end. The kind sent depends on its direction:
        // a received one is refused, an own one withdrawn.
        EXPECT_TRUE(OdrzucWyzwanie(TRolaSieci::Gospodarz));
        EXPECT_EQ(JedynyRodzaj(), c.rodzaj);
        EXPECT_FALSE(WyzwanieTrwa());
        ExpectWolni();
    }
    SetUp();
    EXPECT_FALSE(OdrzucWyzwanie(TRolaSieci::Gospodarz)); // Escape keeps its ordinary work
    EXPECT_TRUE(wyslane.empty());
}

TEST_F(CzatTest, AnswersFromTheOtherGame) {
    struct Przypadek {
        std::int32_t rodzaj;
        bool wyslane, otrzymane;
        std::string komunikat; // empty: the answer does not fit the state and is ignored
    };
    // A refusal or "not possible" only makes sense for a challenge we sent, and a withdrawal only
    // for one we received. The last three rows turn this round and must change nothing.
    const Przypadek przypadki[] = {
        {kRodzajOdmowa, true, false, "ADA ODRZUCIŁ TWOJE WYZWANIE!"_cp1250.str()},
        {kRodzajNiemozliwe, true, false, "ADA NIE MOŻE PODJĄĆ WYZWANIA!"_cp1250.str()},
        {kRodzajWycofane, false, true, "ADA ZREZYGNOWAŁ Z POJEDYNKU!"_cp1250.str()},
        {kRodzajOdmowa, false, true, ""},
        {kRodzajNiemozliwe, false, true, ""},
        {kRodzajWycofane, true, false, ""},
    };
    for (const Przypadek& c : przypadki) {
        SetUp();
        SCOPED_TRACE(c.rodzaj);
        Wyzwanie(c.wyslane, c.otrzymane);
        ObsluzPakiet(Sterowanie(c.rodzaj), TRolaSieci::Gospodarz);
        EXPECT_EQ(KomunikatTekst[0], c.komunikat);
        if (c.komunikat.empty()) {
            EXPECT_TRUE(WyzwanieTrwa());
            EXPECT_TRUE(Postacie[kBohater].WWalce);
        } else {
            EXPECT_FALSE(WyzwanieTrwa());
            ExpectWolni();
        }
        // An answer is not answered in turn, whether it fits the state or not.
        EXPECT_TRUE(wyslane.empty());
    }
}

TEST_F(CzatTest, ReceivedGoldIsCheckedBeforeItCounts) {
    struct Przypadek {
        std::int32_t zlotoPrzed, kwota, zlotoPo;
    };
    // An amount counts from 1 to 999999; 0, negative numbers and 1000000 are ignored. The limit is
    // on the single gift and not on the purse: 999999 + 999999 = 1999998 is accepted.
    for (const Przypadek& c : {Przypadek{10, 5, 15}, Przypadek{999999, 999999, 1999998}, Przypadek{10, 0, 10},
                               Przypadek{10, -5, 10}, Przypadek{10, 1000000, 10},
                               Przypadek{10, std::numeric_limits<std::int32_t>::min(), 10}}) {
        SetUp();
        SCOPED_TRACE(c.kwota);
        Postacie[kBohater].Zloto = c.zlotoPrzed;
        ObsluzPakiet(Sterowanie(kRodzajZloto, c.kwota), TRolaSieci::Gospodarz);
        EXPECT_EQ(Postacie[kBohater].Zloto, c.zlotoPo);
        if (c.zlotoPo != c.zlotoPrzed) {
            EXPECT_EQ(KomunikatTekst[0], "ADA PRZEKAZUJE CI "_cp1250.str() + std::to_string(c.kwota) +
                                             " SZTUK ZŁOTA!"_cp1250.str());
            EXPECT_EQ(dzwieki, std::vector<int>{11});
        } else {
            // A refused amount leaves no trace for the player, neither message nor sound.
            EXPECT_TRUE(KomunikatTekst[0].empty());
            EXPECT_TRUE(dzwieki.empty());
        }
    }
}

TEST_F(CzatTest, ReceivedChatLosesWhatTheFontCannotDraw) {
    // The small letters, the @ and the byte 7F go, while the space before them stays, which leaves
    // "HEJ OK". Received text is thus filtered on arrival and does not rely on the sender.
    const std::string tekst = "HEJ ąż@\x7F"_cp1250.str() + "OK";
    TPakietSieci p = Pakiet(3);
    p.Bajty[1] = static_cast<std::uint8_t>(tekst.size());
    std::copy(tekst.begin(), tekst.end(), p.Bajty.begin() + 2);
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(KomunikatTekst[0], "HEJ OK");
    EXPECT_EQ(KomunikatMowca[0], kGracz2);
}

TEST_F(CzatTest, TheLinksReachTheChatLineEscapeAndTheStandingStill) {
    // The links are checked before use, because calling an empty std::function throws and would
    // hide which one was not connected.
    ASSERT_TRUE(StanWejscia.Lacza.KoniecCzatu);
    ASSERT_TRUE(StanWejscia.Lacza.OdrzucWyzwanie);
    ASSERT_TRUE(StanSwiata.Lacza.WyzwanieTrwa);
    EXPECT_FALSE(StanSwiata.Lacza.WyzwanieTrwa());
    // Setting the flag alone must show through the link, so it reads the current state at each
    // call.
    StanProtokolu.WyzwanieOtrzymane = true;
    EXPECT_TRUE(StanSwiata.Lacza.WyzwanieTrwa());
    // Goes through the link as Escape would, and must have the same effect as the direct call: a
    // refusal is sent.
    EXPECT_TRUE(StanWejscia.Lacza.OdrzucWyzwanie());
    EXPECT_EQ(JedynyRodzaj(), kRodzajOdmowa);
}

} // namespace
