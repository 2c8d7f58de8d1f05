/*
 * Feeds hand-built packets to ObsluzPakiet under a chosen role and checks the outcome in the
 * global game state, in the replies and in the counter of dropped packets. A packet is first
 * checked as a whole; a bad one is counted and changes nothing, while a good one may still be
 * ignored because of the role or the stage of the game. The fixture replaces delivery, game start
 * and next adventure with recorders, so nothing here needs a socket. Two further paths are
 * covered: cutting a byte stream into packets, and the end-of-frame sending, whose output is fed
 * back to the receiver.
 */
#include "net/protokol.h"
#include "shell/lacza.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/postac.h"
#include "characters/walka.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "shell/nakladki.h"
#include "towns/zadania_postep.h"
#include "world/krok.h"
#include "world/populacja.h"
#include "world/zadanie.h"

namespace {

TPakietSieci Pakiet(std::uint8_t typ) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    return p;
}

// A type-7 packet holds 32-bit numbers at offsets 1, 5, 9 and 13: the sub-kind and up to three
// arguments. For a fight end (3) these are the opponent's index, the opponent's health and the
// reporting player's health.
TPakietSieci Sterowanie(std::int32_t rodzaj, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0) {
    TPakietSieci p = Pakiet(7);
    p.UstawLiczbe(1, rodzaj);
    p.UstawLiczbe(5, a);
    p.UstawLiczbe(9, b);
    p.UstawLiczbe(13, c);
    return p;
}

// Writes the low byte first: 0x8000 | 149 is 0x8095 and becomes 0x95, 0x80.
void UstawSlowo(TPakietSieci& p, std::size_t o, std::uint16_t v) {
    p.Bajty[o] = static_cast<std::uint8_t>(v & 0xFF);
    p.Bajty[o + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A type-5 packet with all entries free but those given.
struct TWpis {
    // Entry number from 0 to 9. Entries take 6 bytes from offset 1, so entry 9 fills bytes 55 to
    // 60, the end of the packet.
    std::size_t nr;
    std::uint16_t indeks, x, y;
};
TPakietSieci Pozycje(std::initializer_list<TWpis> wpisy) {
    TPakietSieci p = Pakiet(5);
    // An X of 0xFFFF alone marks an entry as free, so index and Y need no filler.
    for (std::size_t e = 0; e < 10; ++e)
        UstawSlowo(p, 3 + 6 * e, 0xFFFF);
    for (const TWpis& w : wpisy) {
        UstawSlowo(p, 1 + 6 * w.nr, w.indeks);
        UstawSlowo(p, 3 + 6 * w.nr, w.x);
        UstawSlowo(p, 5 + 6 * w.nr, w.y);
    }
    return p;
}

// A hero block (types 6, 13, 14, 15) naming a class.
TPakietSieci Bohater(std::uint8_t typ, std::uint8_t klasa) {
    // Byte 18 is checked against the known classes before anything is applied, so a test that
    // wants its hero packet handled must name a valid class here.
    TPakietSieci p = Pakiet(typ);
    p.Bajty[18] = klasa;
    return p;
}

// Fixture with a recorder for each way out of the protocol code: sent packets, game starts and
// next adventures. The starts are only counted, so the game does not really begin and a test sets
// GraRozpoczeta itself when it needs play to be running.
class ProtokolTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        StanPakietow.Dostarcz = [this](const TPakietSieci& p) { wyslane.push_back(p); };
        StanProtokolu.Lacza.RozpocznijPoPolaczeniu = [this] { ++startow; };
        StanPakietow.NowaPrzygoda = [this] { ++przygod; };
        // The first twenty characters stand still at (1000, 1000) with their target on the same
        // spot, so any other coordinate later shows that a packet moved them. Class 3 is a living
        // one; a killed monster is recognised by its class turning 0.
        for (int i = 0; i < 20; ++i) {
            TPostac& p = Postacie[static_cast<std::size_t>(i)];
            p.Klasa = 3;
            p.X = p.Cel.X = 1000.0f;
            p.Y = p.Cel.Y = 1000.0f;
        }
        Postacie[kGracz2].Imie = "ADA";
    }
    std::vector<TPakietSieci> wyslane;
    int startow = 0;
    int przygod = 0;
};

TEST(Ramki, CutTheStreamIntoWholePacketsAndKeepTheTail) {
    // Two packets of 61 bytes and a tail of 10, 132 in all. Each byte holds its own position in
    // the stream, so a lost or shifted byte shows up in the values checked at the end.
    std::vector<std::uint8_t> strumien(2 * 61 + 10);
    for (std::size_t i = 0; i < strumien.size(); ++i)
        strumien[i] = static_cast<std::uint8_t>(i);
    TRamki ramki;
    std::vector<TPakietSieci> pakiety;
    const auto zbierz = [&](const TPakietSieci& p) { pakiety.push_back(p); };
    // Split at awkward places: inside the first packet, across the packet boundary.
    const std::span<const std::uint8_t> s(strumien);
    ramki.Dodaj(s.subspan(0, 7), zbierz);
    EXPECT_TRUE(pakiety.empty());
    // Now 107 bytes have come in: one whole packet is handed on and 46 bytes wait for the rest of
    // the second.
    ramki.Dodaj(s.subspan(7, 100), zbierz);
    ASSERT_EQ(pakiety.size(), 1u);
    ramki.Dodaj(s.subspan(107), zbierz);
    ASSERT_EQ(pakiety.size(), 2u);
    EXPECT_EQ(ramki.Czeka(), 10u);
    EXPECT_EQ(pakiety[0].Bajty[0], 0);
    EXPECT_EQ(pakiety[0].Bajty[60], 60);
    EXPECT_EQ(pakiety[1].Bajty[0], 61);
    EXPECT_EQ(pakiety[1].Bajty[60], 121);
}

TEST_F(ProtokolTest, HostilePacketsAreDroppedWhole) {
    TPakietSieci czat = Pakiet(3);
    // Type and length take two of the 61 bytes, which leaves room for 59 characters; 60 would read
    // past the packet.
    czat.Bajty[1] = 60;
    // A bad entry spoils the whole position packet: the good entry before it is not applied.
    TPakietSieci pozycje = Pozycje({{0, 5, 100, 100}, {3, 1051, 10, 10}});
    const struct {
        const char* opis;
        TPakietSieci p;
    } cases[] = {
        {"chat text longer than 59", czat},
        {"position of character 1051", pozycje},
        {"position of character 65535", Pozycje({{9, 0xFFFF, 10, 10}})},
        {"fight start with 1051", Sterowanie(2, 1051)},
        {"fight start with -1", Sterowanie(2, -1)},
        {"fight start with the receiver's hero", Sterowanie(2, 0)},
        {"fight end with 70000", Sterowanie(3, 70000, 50, 50)},
        {"fight end with health 101", Sterowanie(3, 5, 101, 50)},
        {"fight end with own health -1", Sterowanie(3, 5, 50, -1)},
        {"pick-up 1051", Sterowanie(4, 1051)},
        {"pick-up -5", Sterowanie(4, -5)},
        {"hero state with health 200", Sterowanie(7, 200, 1, 2)},
        {"hero state with class 0", Sterowanie(7, 100, 1, 0)},
        {"hero state with class 200", Sterowanie(7, 100, 1, 200)},
        {"hero state with class 5", Sterowanie(7, 100, 1, 5)},
        {"hero of class 200", Bohater(6, 200)},
        {"challenge of class 0", Bohater(13, 0)},
        {"duel accepted of class 17", Bohater(14, 17)},
        {"duel hero of class 200", Bohater(15, 200)},
        {"position beyond the map's right edge", Pozycje({{0, 5, 12544, 100}})},
        {"position beyond the map's bottom edge", Pozycje({{0, 5, 100, 32767}})},
        {"crypt position beyond the bottom edge", Pozycje({{0, 5, 100, 0x8000 | 12544}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        // The check is tested directly and then through ObsluzPakiet, which has to refuse the same
        // packet and raise the counter by exactly one.
        EXPECT_FALSE(PakietPoprawny(c.p));
        const auto odrzucone = StanProtokolu.Odrzucone;
        ObsluzPakiet(c.p, TRolaSieci::Gospodarz);
        EXPECT_EQ(StanProtokolu.Odrzucone, odrzucone + 1);
    }
    // Character 5 is named by several refused packets, once in a sound entry ahead of a bad one.
    // It is still at its starting place because checking finishes before the first entry is
    // applied.
    EXPECT_EQ(Postacie[5].X, 1000.0f);
    EXPECT_FALSE(Postacie[kGracz2].WWalce);
    EXPECT_EQ(KomunikatCzas[0], 0);
    EXPECT_TRUE(wyslane.empty());
}

TEST_F(ProtokolTest, UnknownTypesAndOfflineChangeNothing) {
    // Types without a handler here are ignored rather than refused, so the counter stays at 0. The
    // same goes for an unknown sub-kind and for a valid packet received when playing alone.
    for (int typ : {0, 1, 21, 200, 255}) {
        TPakietSieci p = Pakiet(static_cast<std::uint8_t>(typ));
        p.Bajty[1] = 1;
        ObsluzPakiet(p, TRolaSieci::Gospodarz);
    }
    ObsluzPakiet(Sterowanie(2, 5), TRolaSieci::Sam);
    ObsluzPakiet(Sterowanie(12345), TRolaSieci::Gospodarz); // unknown sub-kind
    EXPECT_FALSE(Postacie[5].WWalce);
    EXPECT_EQ(StanProtokolu.Odrzucone, 0);
    EXPECT_TRUE(wyslane.empty());
}

TEST_F(ProtokolTest, DuelMoveIsKeptForTheFight) {
    // After a reset the stored move says that there is none; this is how the fight can tell
    // waiting from a move that has arrived.
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
    TPakietSieci p = Pakiet(2);
    p.UstawLiczbe(kRuchObrazenia, 17);
    p.UstawLiczbe(kRuchAkcja, 20);
    ObsluzPakiet(p, TRolaSieci::Klient);
    EXPECT_EQ(RuchGracza2.Bajty, p.Bajty);
}

TEST_F(ProtokolTest, ChatShowsTheTextWithTheOtherPlayerAsSpeaker) {
    // The Windows-1250 form has one byte per letter, so the size is 6 and fits the length byte;
    // the stray X then goes to byte 8.
    const std::string tekst = "CZEŚĆ!"_cp1250.str();
    TPakietSieci p = Pakiet(3);
    p.Bajty[1] = static_cast<std::uint8_t>(tekst.size());
    std::copy(tekst.begin(), tekst.end(), p.Bajty.begin() + 2);
    p.Bajty[2 + tekst.size()] = 'X'; // beyond the length: not part of the text
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(KomunikatTekst[0], tekst);
    EXPECT_EQ(KomunikatMowca[0], kGracz2);
    EXPECT_EQ(KomunikatKolor[0], kKolorBialy);

    TPakietSieci najdluzszy = Pakiet(3);
    najdluzszy.Bajty[1] = 59;
    std::fill(najdluzszy.Bajty.begin() + 2, najdluzszy.Bajty.end(), 'A');
    ObsluzPakiet(najdluzszy, TRolaSieci::Gospodarz);
    // The first message is still in slot 0, so the second one takes slot 1. With 59 letters the
    // text ends on the packet's last byte, 60.
    EXPECT_EQ(KomunikatTekst[1], std::string(59, 'A'));
}

TEST_F(ProtokolTest, QuestRecordsAreTakenOver) {
    TPakietSieci p = Pakiet(4);
    p.Bajty[1] = 7;  // quest 7
    p.Bajty[2] = 2;  // its state
    p.Bajty[3] = 11; // goal class 1
    p.Bajty[7] = 3;  // goal count 1
    // The next record begins 12 bytes after the first, and quest number 0 marks it as unused.
    p.Bajty[13] = 0; // record 2 unused
    ObsluzPakiet(p, TRolaSieci::Klient);
    EXPECT_EQ(Zadania[7].Aktywnosc, 2);
    EXPECT_EQ(Zadania[7].ZCelK[1], 11);
    EXPECT_EQ(Zadania[7].ZCelI[1], 3);
}

TEST_F(ProtokolTest, PositionsMoveTheReportedCharacters) {
    // Characters 7 and 8 start from the same point, so that one pixel of distance decides: 450 -
    // 300 = 150 only sets a target, while 300 - 149 = 151 moves the character at once.
    Postacie[7].X = 300.0f;
    Postacie[7].Y = 300.0f;
    Postacie[8].X = 300.0f;
    Postacie[8].Y = 300.0f;
    // Starts with the opposite of what its entry says. The top bit of Y means the crypts and is
    // clear, so the map type must become 0; the top bit of X means a chase of the receiver's hero
    // and is set.
    Postacie[9].MapaTyp = 1;
    Postacie[9].Agresor = 1;
    const TPakietSieci p = Pozycje({
        {0, 0, 5, 5},                // the receiver's own hero: skipped
        {1, 7, 450, 300},            // 150 away: walks there
        {2, 8, 300, 149 | 0x8000},   // 151 away, in the crypts: jumps
        {3, 9, 1000 | 0x8000, 1000}, // chases the receiver's hero, on the surface
        {4, 10, 0xFFFF, 20},         // free entry even though its index and Y mean something
    });
    ObsluzPakiet(p, TRolaSieci::Klient);
    EXPECT_EQ(Postacie[0].X, 1000.0f);
    EXPECT_EQ(Postacie[7].Cel.X, 450.0f);
    EXPECT_EQ(Postacie[7].X, 300.0f);
    EXPECT_EQ(Postacie[8].X, 300.0f);
    EXPECT_EQ(Postacie[8].Y, 149.0f);
    EXPECT_EQ(Postacie[8].MapaTyp, 1);
    EXPECT_EQ(Postacie[9].Agresor, kBohater);
    EXPECT_EQ(Postacie[9].MapaTyp, 0);
    EXPECT_EQ(Postacie[9].Cel.X, 1000.0f);
    EXPECT_EQ(Postacie[8].Agresor, kBrak);
    EXPECT_EQ(Postacie[10].Cel.Y, 1000.0f);

    // The delay of the position packets: late by the frames beyond five.
    Klatka = 100;
    ObsluzPakiet(p, TRolaSieci::Klient);
    // Eight frames after the previous position packet, with five being the normal gap: 8 - 5 = 3.
    Klatka = 108;
    ObsluzPakiet(p, TRolaSieci::Klient);
    EXPECT_EQ(StanProtokolu.Opoznienie, 3);
}

TEST_F(ProtokolTest, HeroBlockTravelsIntoTheOtherHero) {
    TPostac& h = Postacie[kBohater];
    // 24 letters, but the block has room for 15, so the receiver ends up with BARDZODLUGIEIMI.
    h.Imie = "BARDZODLUGIEIMIEBOHATERA";
    h.Poziom = 12;
    h.MacierzK = 2;
    h.Zdrowie = 100;
    h.Szybkosc = 4;
    h.Specjalizacja = true;
    h.Ofensywa = 5;
    h.Defensywa = 6;
    h.Kondycja = 7;
    h.Umysl = 8;
    h.MacierzX = 30;
    h.MacierzY = 40;
    h.MapaTyp = 1;
    h.Przedmioty[3] = 9;
    h.Czary[9] = 4;
    TPakietSieci p = Pakiet(15);
    // The sender's own function fills the block and the receiver's handler reads it, so this test
    // fails when the two disagree on a field's place.
    PakietZBohatera(p);
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    const TPostac& d = Postacie[kGracz2];
    EXPECT_EQ(d.Imie, "BARDZODLUGIEIMI");
    EXPECT_EQ(d.Poziom, 12);
    EXPECT_EQ(d.MacierzK, 2);
    EXPECT_EQ(d.Zdrowie, 100);
    EXPECT_EQ(d.Szybkosc, 4);
    EXPECT_TRUE(d.Specjalizacja);
    EXPECT_EQ(d.Ofensywa + d.Defensywa + d.Kondycja + d.Umysl, 26);
    EXPECT_EQ(d.MacierzX, 30);
    EXPECT_EQ(d.MacierzY, 40);
    EXPECT_EQ(d.MapaTyp, 1);
    EXPECT_EQ(d.Przedmioty[3], 9);
    EXPECT_EQ(d.Czary[9], 4);

    // A name length byte above 15 reads only the 15 characters the block holds.
    p.Bajty[1] = 255;
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(Postacie[kGracz2].Imie.size(), 15u);
}

TEST_F(ProtokolTest, HeroPacketOnTheClientSharesTheHostsHomeAndAsksForTheWorld) {
    TPakietSieci p = Pakiet(6);
    p.Bajty[1] = 3;
    p.Bajty[2] = 'A';
    p.Bajty[3] = 'L';
    p.Bajty[4] = 'A';
    p.Bajty[19] = 77;
    p.Bajty[28] = 12;
    p.Bajty[29] = 34;
    p.Bajty[18] = 3;
    p.Bajty[31] = 5; // items are not taken by this packet
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(Postacie[kGracz2].Imie, "ALA");
    EXPECT_EQ(Postacie[kGracz2].Zdrowie, 77);
    EXPECT_TRUE(Postacie[kGracz2].Ruch);
    EXPECT_EQ(Postacie[kGracz2].Przedmioty[0], 0);
    EXPECT_FALSE(StanGry.OdswiezSwiat);
    // The host keeps its own home; only a client takes over bytes 28 and 29, as the second half
    // shows.
    EXPECT_NE(Postacie[kBohater].MacierzX, 12);

    // The partner's hero counts only once per exchange. Clearing the flag lets the same packet be
    // taken again, this time in the client's role.
    StanProtokolu.BohaterPartnera = false; // the client's own start exchange
    ObsluzPakiet(p, TRolaSieci::Klient);
    EXPECT_TRUE(StanGry.OdswiezSwiat);
    EXPECT_EQ(Postacie[kBohater].MacierzX, 12);
    EXPECT_EQ(Postacie[kBohater].MacierzY, 34);
}

TEST_F(ProtokolTest, FightStartAndPickUpsAndHeroState) {
    ObsluzPakiet(Sterowanie(2, 12), TRolaSieci::Gospodarz);
    EXPECT_TRUE(Postacie[kGracz2].WWalce);
    EXPECT_TRUE(Postacie[12].WWalce);

    // 1050 is the highest index a pick-up may name; 1051 is among the refused packets.
    Skarby[1050].Zawartosc = ZawartoscSkarbu::Ziele;
    Skarby[3].Zawartosc = ZawartoscSkarbu::MaksZloto;
    // Low enough to show the difference between the finds: gold leaves the health at 20, the herb
    // raises it to 100.
    Postacie[kGracz2].Zdrowie = 20;
    ObsluzPakiet(Sterowanie(4, 3), TRolaSieci::Gospodarz);
    EXPECT_EQ(Skarby[3].Zawartosc, ZawartoscSkarbu::Brak);
    EXPECT_EQ(Postacie[kGracz2].Zdrowie, 20);
    ObsluzPakiet(Sterowanie(4, 1050), TRolaSieci::Gospodarz);
    EXPECT_EQ(Skarby[1050].Zawartosc, ZawartoscSkarbu::Brak);
    EXPECT_EQ(Postacie[kGracz2].Zdrowie, 100);

    // The arguments are health, a value whose setting here turns the specialisation on, and a
    // number whose low byte is the class: 0x1204 gives class 4.
    ObsluzPakiet(Sterowanie(7, 55, 3, 0x1204), TRolaSieci::Gospodarz);
    EXPECT_EQ(Postacie[kGracz2].Zdrowie, 55);
    EXPECT_TRUE(Postacie[kGracz2].Specjalizacja);
    EXPECT_EQ(Postacie[kGracz2].Klasa, 4);
}

TEST_F(ProtokolTest, FightEndOfTheOtherPlayer) {
    const struct {
        const char* opis;
        TRolaSieci tryb;
        std::int32_t zdrowieWroga, zdrowieGracza;
        std::int32_t stop;
    } cases[] = {
        {"host, both alive", TRolaSieci::Gospodarz, 40, 60, 300},
        {"client, monster beaten", TRolaSieci::Klient, 0, 60, 330},
        {"host, the other hero beaten", TRolaSieci::Gospodarz, 30, 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        // Run again by hand for each case: the checks read message slot 0, and the previous case
        // has already put its message there and changed the characters.
        SetUp();
        TPostac& wrog = Postacie[12];
        wrog.WWalce = true;
        wrog.Imie = "WILK";
        wrog.Ofensywa = 10;
        Postacie[kGracz2].WWalce = true;
        TPakietSieci p = Sterowanie(3, 12, c.zdrowieWroga, c.zdrowieGracza);
        // The opponent's items start at byte 41 and its ten spells end at byte 60, so these two
        // bytes test both ends of that block.
        p.Bajty[41] = 7;
        p.Bajty[60] = 2;
        const int dos = Postacie[kBohater].Doswiadczenie;
        // Worked out before the packet is handled, because the handler clears the class of a
        // beaten monster and adds the reward to our hero's experience.
        const int nagroda = wrog.ParaSuma() / 2;
        ObsluzPakiet(p, c.tryb);
        EXPECT_FALSE(wrog.WWalce);
        EXPECT_EQ(wrog.AgresorStop, c.stop);
        EXPECT_EQ(wrog.Zdrowie, c.zdrowieWroga);
        EXPECT_FALSE(Postacie[kGracz2].WWalce);
        // Health 0 kills the monster: our hero shares in the experience although the other player
        // fought, and the items in the packet are not taken over.
        if (c.zdrowieWroga == 0) {
            EXPECT_EQ(wrog.Klasa, 0);
            EXPECT_EQ(Postacie[kBohater].Doswiadczenie, dos + nagroda);
            EXPECT_EQ(KomunikatTekst[0],
                      "WILK POKONANY! DOŚWIADCZENIE: +"_cp1250.str() + std::to_string(nagroda) + "!");
            EXPECT_EQ(wrog.Przedmioty[0], 0);
        } else {
            EXPECT_EQ(wrog.Klasa, 3);
            EXPECT_EQ(wrog.Przedmioty[0], 7);
            EXPECT_EQ(wrog.Czary[9], 2);
        }
        // A beaten hero is not removed like a monster; it stays in the game with health 1.
        if (c.zdrowieGracza == 0) {
            EXPECT_EQ(Postacie[kGracz2].Zdrowie, 1);
            EXPECT_EQ(KomunikatTekst[0], "GRACZ ADA ZOSTAŁ POKONANY!"_cp1250.str());
        } else {
            EXPECT_EQ(Postacie[kGracz2].Zdrowie, c.zdrowieGracza);
        }
    }
}

TEST_F(ProtokolTest, FightEndNamingOurOwnOpponentChangesOnlyTheOtherHero) {
    Przeciwnik = kGracz2;
    Postacie[kGracz2].WWalce = true;
    // The report names the hero we are fighting ourselves. Its opponent part, with health 0, is
    // skipped, and only the player part with health 45 is applied.
    ObsluzPakiet(Sterowanie(3, kGracz2, 0, 45), TRolaSieci::Gospodarz);
    EXPECT_EQ(Postacie[kGracz2].Klasa, 3); // not killed by its own report
    EXPECT_EQ(Postacie[kGracz2].Zdrowie, 45);
    EXPECT_FALSE(Postacie[kGracz2].WWalce);
}

TEST_F(ProtokolTest, RefreshRequestIsAnsweredAndTheAnswerAsksForTheWorld) {
    // Without this the request would be ignored, since it counts only in the start exchange.
    Przejscie = 6; // the start exchange, on the waiting cover
    ObsluzPakiet(Sterowanie(kRodzajProsbaOdswiezenia), TRolaSieci::Klient);
    ASSERT_EQ(wyslane.size(), 1u);
    EXPECT_EQ(wyslane[0].Typ(), 7);
    EXPECT_EQ(wyslane[0].Liczba(1), kRodzajOdswiez);
    EXPECT_FALSE(StanGry.OdswiezSwiat);
    // The recorded answer is played back as if it had reached the host, which closes the circle of
    // request, answer and refresh.
    ObsluzPakiet(wyslane[0], TRolaSieci::Gospodarz);
    EXPECT_TRUE(StanGry.OdswiezSwiat);
}

TEST_F(ProtokolTest, TablesArriveInFourParts) {
    std::array<std::uint8_t, 240> tablica{};
    // Falling values from 255 down to 16, all different, so parts put in the wrong order cannot
    // pass for the right table.
    for (std::size_t i = 0; i < tablica.size(); ++i)
        tablica[i] = static_cast<std::uint8_t>(255 - i);
    const auto czesc = [&](std::uint8_t typ, std::size_t nr) {
        TPakietSieci p = Pakiet(typ);
        std::copy_n(tablica.begin() + static_cast<std::ptrdiff_t>(60 * nr), 60, p.Bajty.begin() + 1);
        return p;
    };
    for (int t : {8, 9, 10})
        ObsluzPakiet(czesc(static_cast<std::uint8_t>(t), static_cast<std::size_t>(t - 8)),
                     TRolaSieci::Klient);
    // The fourth part of a renewal has type 16 and not 11, because 11 ends the table sent at the
    // start of the game.
    ObsluzPakiet(czesc(16, 3), TRolaSieci::Klient);
    EXPECT_EQ(TablicaLosow, tablica);
    EXPECT_TRUE(OdrodzenieSygnal);

    for (int t : {17, 18, 19})
        ObsluzPakiet(czesc(static_cast<std::uint8_t>(t), static_cast<std::size_t>(t - 17)),
                     TRolaSieci::Gospodarz);
    // Three of the four parts must not start the adventure yet; it begins with type 20, when the
    // table is complete.
    EXPECT_EQ(przygod, 0);
    ObsluzPakiet(czesc(20, 3), TRolaSieci::Gospodarz);
    EXPECT_EQ(TablicaLosowNastepna, tablica);
    EXPECT_EQ(przygod, 1);
}

// Sent again during play, the packets of the start exchange would prepare the world again and
// restart our play with the opening story: they count only in the exchange.
TEST_F(ProtokolTest, StartExchangePacketsCountOnlyInTheExchange) {
    // A valid class, so that a repeat is ignored because of the exchange rule and not dropped by
    // the packet check.
    TPakietSieci bohater = Bohater(6, 2);
    bohater.Bajty[28] = 12;
    const struct {
        const char* opis;
        TPakietSieci p;
        TRolaSieci tryb;
    } cases[] = {
        {"hero packet again", bohater, TRolaSieci::Klient},
        {"world refresh", Sterowanie(kRodzajOdswiez), TRolaSieci::Gospodarz},
        {"refresh request", Sterowanie(kRodzajProsbaOdswiezenia), TRolaSieci::Klient},
    };
    // In the exchange the hero packet comes once; its repeat is ignored even there.
    Przejscie = 6;
    ObsluzPakiet(bohater, TRolaSieci::Klient);
    ASSERT_TRUE(StanGry.OdswiezSwiat);
    // Lowered by hand so that the next check sees only what the repeated packet does.
    StanGry.OdswiezSwiat = false;
    ObsluzPakiet(bohater, TRolaSieci::Klient);
    EXPECT_FALSE(StanGry.OdswiezSwiat);

    // From here on the game counts as running and the waiting cover is gone, the state in which
    // all three packets must have no effect.
    GraRozpoczeta = true;
    Przejscie = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        ObsluzPakiet(c.p, c.tryb);
        EXPECT_FALSE(StanGry.OdswiezSwiat);
        EXPECT_TRUE(wyslane.empty());
    }
}

TEST_F(ProtokolTest, PositionsOnTheMapsLastPixelAreTaken) {
    // 12543 is the largest coordinate accepted, here also with the crypt bit in Y; 12544 is
    // refused in the test of hostile packets. The point is more than 150 away, so the character
    // jumps there and X and Y can be checked directly.
    ObsluzPakiet(Pozycje({{0, 5, 12543, 0x8000 | 12543}}), TRolaSieci::Gospodarz);
    EXPECT_EQ(StanProtokolu.Odrzucone, 0);
    EXPECT_EQ(Postacie[5].X, 12543.0f);
    EXPECT_EQ(Postacie[5].Y, 12543.0f);
    EXPECT_EQ(Postacie[5].MapaTyp, 1);
}

TEST_F(ProtokolTest, TableEndStartsTheClientsGameOnlyWhileItWaits) {
    Przejscie = 6;
    ObsluzPakiet(Pakiet(11), TRolaSieci::Gospodarz); // a host is never sent the table
    EXPECT_EQ(startow, 0);
    ObsluzPakiet(Pakiet(11), TRolaSieci::Klient);
    EXPECT_EQ(startow, 1);
    ASSERT_EQ(wyslane.size(), 1u);
    // The client answers the end of the table with type 12, and that answer is what starts the
    // host's game. Each type therefore works in one role only.
    EXPECT_EQ(wyslane[0].Typ(), 12);

    ObsluzPakiet(Pakiet(12), TRolaSieci::Klient);
    EXPECT_EQ(startow, 1);
    ObsluzPakiet(Pakiet(12), TRolaSieci::Gospodarz);
    EXPECT_EQ(startow, 2);
    // Przejscie still has its waiting value, so it is the running game alone that stops both
    // packets now.
    GraRozpoczeta = true;
    ObsluzPakiet(Pakiet(12), TRolaSieci::Gospodarz);
    ObsluzPakiet(Pakiet(11), TRolaSieci::Klient);
    EXPECT_EQ(startow, 2);
}

TEST_F(ProtokolTest, DuelAcceptanceCountsOnlyForOurOwnChallenge) {
    TPakietSieci p = Bohater(14, 4);
    p.Bajty[1] = 2;
    p.Bajty[2] = 'O';
    p.Bajty[3] = 'X';
    // With this byte at 0 the side that sent the challenge is expected to have the first move.
    p.Bajty[51] = 0;
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(Przeciwnik, -1);
    EXPECT_TRUE(wyslane.empty());
    // An acceptance nobody asked for must not even change the other hero's name, although the
    // packet itself is valid.
    EXPECT_NE(Postacie[kGracz2].Imie, "OX");

    StanProtokolu.WyzwanieWyslane = true;
    ObsluzPakiet(p, TRolaSieci::Gospodarz);
    EXPECT_EQ(Postacie[kGracz2].Imie, "OX");
    EXPECT_EQ(Przeciwnik, kGracz2);
    EXPECT_TRUE(StanWalki.PierwszyRuch);
    ASSERT_EQ(wyslane.size(), 1u);
    // The challenger replies with its own hero block, so both sides know the hero they fight.
    EXPECT_EQ(wyslane[0].Typ(), 15);
}

TEST_F(ProtokolTest, EndOfFrameSendsPositionGroupsAndQueuedQuests) {
    GraRozpoczeta = true;
    Klatka = 10;
    // Makes all entries free, so only the three set below can decide which groups go out.
    for (auto& w : ListaPozycji)
        w = TPozycja{};
    ListaPozycji[0] = {1, 100, 200 | 0x8000};
    ListaPozycji[10] = {40, 0x8000 | 5, 6};
    ListaPozycji[25] = {41, 7, 8}; // its group's first entry is free: not sent
    // The list goes out in groups of ten, one packet each: entries 0 and 10 open the first two
    // groups, while entry 25 lies in the group opened by the free entry 20.
    WyslijKolejke(TRolaSieci::Gospodarz);
    ASSERT_EQ(wyslane.size(), 2u);
    EXPECT_EQ(wyslane[0].Typ(), 5);
    EXPECT_EQ(wyslane[0].Bajty[1], 1);
    EXPECT_EQ(wyslane[0].Bajty[3] | (wyslane[0].Bajty[4] << 8), 100);
    EXPECT_EQ(wyslane[0].Bajty[5] | (wyslane[0].Bajty[6] << 8), 200 | 0x8000);
    EXPECT_EQ(wyslane[0].Bajty[9] | (wyslane[0].Bajty[10] << 8), 0xFFFF); // entry 1 free
    EXPECT_EQ(wyslane[1].Bajty[1], 40);

    // What goes out is what the receiver reads back.
    Postacie[40].X = Postacie[40].Y = 0.0f;
    ObsluzPakiet(wyslane[1], TRolaSieci::Klient);
    EXPECT_EQ(Postacie[40].Cel.X, 5.0f);
    EXPECT_EQ(Postacie[40].Cel.Y, 6.0f);
    EXPECT_EQ(Postacie[40].Agresor, kBohater);

    wyslane.clear();
    for (int k : {11, 12, 13, 14}) {
        Klatka = static_cast<std::uint16_t>(k);
        WyslijKolejke(TRolaSieci::Gospodarz);
    }
    Klatka = 15;
    Opowiesc = 2;
    WyslijKolejke(TRolaSieci::Gospodarz);
    EXPECT_TRUE(wyslane.empty());

    // Still frame 15 with Opowiesc at 2, which sent no positions: queued quests go out all the
    // same. One value set in a row is enough to send it, and sending clears it.
    StanKolejkiZadan.ZadaniaDoWyslania[2][3] = 1;
    WyslijKolejke(TRolaSieci::Gospodarz);
    ASSERT_EQ(wyslane.size(), 1u);
    EXPECT_EQ(wyslane[0].Typ(), 4);
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[2][3], 0);
}

} // namespace
