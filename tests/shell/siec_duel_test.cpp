// A duel with the other player's hero: his moves arrive as packets and are replayed with the
// numbers they carry, our moves go out the same way, and a lost link makes him flee.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "characters/katalog.h"
#include "characters/walka_fixture.h"
#include "common/losowanie.h"
#include "engine/cp1250.h"
#include "engine/tcp_link.h"
#include "net/czat_wyzwania.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "partner_sieci.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/wejscie.h"
#include "support/wzorzec.h"

namespace {

// Builds a move packet, type 2. The action code comes first in the argument list, then damage,
// effect, counter-blow, attack roll, defence roll, base damage and flight roll. Ruch(Kod::Atak, 7,
// -2, 3, 9, 2, 7, 50) is an attack for 7 with effect -2, counter 3, rolls 9 against 2, base 7 and
// flight roll 50.
TPakietSieci Ruch(int kod, int obrazenia = 0, int efekt = 0, int kontra = 0, int rzutAtaku = 0,
                  int rzutObrony = 0, int bazowe = 0, int r = 0) {
    TPakietSieci p;
    p.Bajty[0] = 2;
    p.UstawLiczbe(kRuchObrazenia, obrazenia);
    p.UstawLiczbe(kRuchEfekt, efekt);
    p.UstawLiczbe(kRuchKontra, kontra);
    p.UstawLiczbe(kRuchAkcja, kod);
    p.UstawLiczbe(kRuchRzutAtaku, rzutAtaku);
    p.UstawLiczbe(kRuchRzutObrony, rzutObrony);
    p.UstawLiczbe(kRuchObrazeniaBazowe, bazowe);
    p.UstawLiczbe(kRuchRzutUcieczki, r);
    return p;
}

// Drives the fight without sockets: incoming moves are planted in RuchGracza2, and the packets the
// game would send are caught in wyslane. Both heroes get the same statistics, so either can take
// either side.
class PojedynekTest : public WalkaFixture {
  protected:
    void SetUp() override {
        WalkaFixture::SetUp();
        Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
        StanPakietow.Dostarcz = [this](const TPakietSieci& p) { wyslane.push_back(p); };
        TPostac& d = Postac(kGracz2, kKlasaBohatera);
        d.Imie = "ADA";
        d.Zdrowie = 100;
        d.Pozytyw = true;
        Statystyki(H(), 5, 9, 1, 3);
        Statystyki(D(), 5, 9, 1, 3);
    }
    static TPostac& D() { return Postacie[kGracz2]; }

    // A duel under way, phase 0, the given side to move.
    static void Pojedynek(int tura) {
        // Trwa sets up a fight with a monster, so it has to run first. The lines below then put
        // the other hero in the monster's place with full life and mana, and UstalWalczacych comes
        // last, once Przeciwnik and both fighters are settled.
        Trwa(tura);
        Przeciwnik = Gracz2;
        M().WWalce = false;
        D().Zycie = D().ZycieMax();
        D().Mana = D().ManaMax();
        D().WWalce = true;
        D().WalkaX = kWalkaXPrzeciwnika;
        UstalWalczacych();
    }

    std::vector<TPakietSieci> wyslane;
};

TEST_F(PojedynekTest, TheOtherPlayersTurnWaitsForHisMove) {
    Pojedynek(2);
    for (int i = 0; i < 30; ++i)
        KrokWalki(w);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Czekanie); // the computer never chooses for him
    EXPECT_TRUE(wyslane.empty());
}

TEST_F(PojedynekTest, AWaitingMoveIsReplayedWithItsNumbersAndWithoutRolling) {
    Pojedynek(2);
    RuchGracza2 = Ruch(Kod::Atak, 7, -2, 3, 9, 2, 7, 50);
    // Seeding before the step and again after it compares two draws. If KrokWalki had drawn even
    // once, poKroku would be a later number of the sequence instead of its first one.
    RandSeed(42);
    KrokWalki(w);
    const int poKroku = Random(1000);
    RandSeed(42);
    EXPECT_EQ(poKroku, Random(1000)); // nothing was drawn
    EXPECT_EQ(StanWalki.FazaWalki, Faza::AtakZapowiedziany);
    EXPECT_EQ(StanWalki.PokazRzuty, kGracz2);
    EXPECT_EQ(StanWalki.Obrazenia, 7);
    EXPECT_EQ(StanWalki.Efekt, -2);
    EXPECT_EQ(StanWalki.Kontra, 3);
    EXPECT_EQ(StanWalki.RzutAtaku, 9);
    EXPECT_EQ(StanWalki.RzutObrony, 2);
    EXPECT_EQ(StanWalki.ObrazeniaBazowe, 7);
    EXPECT_EQ(StanWalki.Musniecie, 0);
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu); // used up
    EXPECT_EQ(StanWalki.WybranaAkcja, kBrakAkcji);

    // The blow lands as the other side rolled it.
    const int zycie = H().Zycie;
    // DoKonca plays the announced attack out. The hero loses exactly the 7 carried in the packet,
    // so the damage is not worked out again on this side.
    DoKonca();
    EXPECT_EQ(H().Zycie, zycie - 7);
}

TEST_F(PojedynekTest, ReplayedMovesByKind) {
    // One packet and the state expected after a single step. For a spell or an item obrazenia is
    // the action code and not the packet's damage: Ruch(10, -7) must leave 10 in
    // StanWalki.Obrazenia.
    struct Przypadek {
        const char* nazwa;
        TPakietSieci ruch;
        bool pierscienMroku;
        std::uint8_t faza;
        int obrazenia;
        std::uint8_t musniecie;
    };
    // Effect -3 fails the attack only when the attacker has the ring status; without it the same
    // effect goes through as a normal attack. Damage under -1 is brought up to -1, the value of a
    // dodge, so -100 ends as -1. An unknown code leaves the phase waiting and the damage at 0.
    const Przypadek przypadki[] = {
        {"paralysed", Ruch(Kod::Atak, 0, -3), true, Faza::Nieudana, 0, 0},
        {"-3 without the ring", Ruch(Kod::Atak, 4, -3, 0, 6, 2, 4), false, Faza::AtakZapowiedziany, 4, 0},
        {"minimum hit", Ruch(Kod::Atak, 1, 0, 0, 4, 5, 1), false, Faza::AtakZapowiedziany, 1, 1},
        {"dodged", Ruch(Kod::Atak, -1, 0, 0, 8, 2, 6), false, Faza::AtakZapowiedziany, -1, 0},
        {"damage below -1", Ruch(Kod::Atak, -100, 0, 0, 8, 2, 6), false, Faza::AtakZapowiedziany, -1, 0},
        {"flight at roll -1", Ruch(Kod::Ucieczka, 0, 0, 0, 0, 0, 0, -1), false, Faza::Ucieczka, 0, 0},
        {"flight failed", Ruch(Kod::Ucieczka, 0, 0, 0, 0, 0, 0, 99), false, Faza::Nieudana, 0, 0},
        {"defence", Ruch(Kod::Obrona), false, Faza::Obrona, 0, 0},
        {"spell keeps its code", Ruch(0, 5000), false, Faza::CzarZapowiedziany, 0, 0},
        {"item keeps its code", Ruch(10, -7), false, Faza::PrzedmiotZapowiedziany, 10, 0},
        {"unknown code", Ruch(77, 5), false, Faza::Czekanie, 0, 0},
        {"unknown code 22", Ruch(22, 5), false, Faza::Czekanie, 0, 0},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Pojedynek(2);
        // The phase, damage and graze mark are cleared for each case, so an expected 0 cannot be
        // mistaken for a leftover, such as the Musniecie of 1 set by the minimum hit.
        StanWalki.FazaWalki = Faza::Czekanie;
        StanWalki.CzasFazy = 0;
        StanWalki.Obrazenia = 0;
        StanWalki.Musniecie = 0;
        D().Statusy = static_cast<std::uint16_t>(c.pierscienMroku ? Status::PierscienMroku : 0);
        // With equal speeds the flight chance is 20, so a roll of -1 gets away and a roll of 99
        // fails.
        D().Szybkosc = H().Szybkosc; // flight chance 20
        RuchGracza2 = c.ruch;
        KrokWalki(w);
        EXPECT_EQ(StanWalki.FazaWalki, c.faza);
        EXPECT_EQ(StanWalki.Obrazenia, c.obrazenia);
        EXPECT_EQ(StanWalki.Musniecie, c.musniecie);
        // The move is used up in every case, the unknown codes included; otherwise the same packet
        // would be replayed on the next step.
        EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
    }
}

TEST_F(PojedynekTest, OwnMovesGoToTheOtherGameOnlyInADuel) {
    Pojedynek(1);
    Wykonaj(Kod::Atak);
    ASSERT_EQ(wyslane.size(), 1u);
    // A reference into wyslane, valid only until the vector changes. It is copied into RuchGracza2
    // before the clear further down and must not be read after that.
    const TPakietSieci& p = wyslane[0];
    EXPECT_EQ(p.Typ(), 2);
    EXPECT_EQ(p.Liczba(kRuchAkcja), Kod::Atak);
    EXPECT_EQ(p.Liczba(kRuchObrazenia), StanWalki.Obrazenia);
    EXPECT_EQ(p.Liczba(kRuchRzutAtaku), StanWalki.RzutAtaku);
    EXPECT_EQ(p.Liczba(kRuchRzutObrony), StanWalki.RzutObrony);
    EXPECT_EQ(p.Liczba(kRuchObrazeniaBazowe), StanWalki.ObrazeniaBazowe);
    EXPECT_EQ(p.Liczba(kRuchKontra), StanWalki.Kontra);
    // The flight roll is filled in for an attack too, and lies between 0 and 99.
    EXPECT_GE(p.Liczba(kRuchRzutUcieczki), 0);
    EXPECT_LT(p.Liczba(kRuchRzutUcieczki), 100);

    // The other game replays exactly what was sent: the same phase and numbers.
    const TStanWalki tutaj = StanWalki;
    Pojedynek(2);
    RuchGracza2 = p;
    AkcjaZSieci(w);
    EXPECT_EQ(StanWalki.FazaWalki, tutaj.FazaWalki);
    EXPECT_EQ(StanWalki.Obrazenia, tutaj.Obrazenia);
    EXPECT_EQ(StanWalki.Kontra, tutaj.Kontra);

    wyslane.clear();
    Trwa(1); // against a monster
    Wykonaj(Kod::Obrona);
    EXPECT_TRUE(wyslane.empty());
}

TEST_F(PojedynekTest, ALostLinkMakesTheOtherHeroFleeAndTheDuelEnds) {
    Pojedynek(2);
    StanProtokolu.WyzwanieWyslane = true;
    // What the lost link plants.
    RuchGracza2.UstawLiczbe(kRuchAkcja, kAkcjaUcieczka);
    // Real rolls start at 0, so -1 lies below all of them and the flight succeeds.
    RuchGracza2.UstawLiczbe(kRuchRzutUcieczki, -1);
    // KrokWalki moves the phases on and ZakonczWalke closes the fight once it is decided, which
    // clears Przeciwnik. The limit of 100 rounds makes a duel that never ends fail the checks
    // below instead of hanging.
    for (int i = 0; i < 100 && Przeciwnik != kBrak; ++i) {
        KrokWalki(w);
        ZakonczWalke(w);
    }
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_GE(D().Zdrowie, 1);
    EXPECT_FALSE(WyzwanieTrwa());
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
    ASSERT_FALSE(wyslane.empty());
    // The last packet out is a control packet, type 7, telling the other game that the fight is
    // over.
    EXPECT_EQ(wyslane.back().Typ(), 7);
    EXPECT_EQ(wyslane.back().Liczba(1), kRodzajWalkaKoniec);
}

TEST_F(PojedynekTest, ADefeatByTheOtherPlayerCostsNoExperience) {
    Pojedynek(2);
    H().Doswiadczenie = 500;
    // With 1 life left, the planted blow of 50 is sure to defeat the hero.
    H().Zycie = 1;
    RuchGracza2 = Ruch(Kod::Atak, 50, 0, 0, 60, 1, 50, 10);
    for (int i = 0; i < 400 && Przeciwnik != kBrak; ++i) {
        KrokWalki(w);
        ZakonczWalke(w);
    }
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(H().Doswiadczenie, 500);
    // The game keeps its messages in CP1250, so the literal is converted before comparing; the
    // Polish letters would differ otherwise. Either of the two message lines may hold it.
    const std::string tekst = "ZOSTAŁEŚ POKONANY PRZEZ GRACZA ADA!"_cp1250.str();
    EXPECT_TRUE(KomunikatTekst[0] == tekst || KomunikatTekst[1] == tekst);
}

// Builds a hero block: the type, the length of the name, the name from byte 2, then statistics at
// fixed places from byte 17. The name therefore has room for 15 bytes, and anything longer would
// be partly overwritten by the level and the fields after it.
TPakietSieci Blok(std::uint8_t typ, const std::string& imie) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    p.Bajty[1] = static_cast<std::uint8_t>(imie.size());
    std::copy(imie.begin(), imie.end(), p.Bajty.begin() + 2);
    p.Bajty[17] = 3;  // level
    p.Bajty[18] = 2;  // class
    p.Bajty[19] = 90; // health
    p.Bajty[20] = 5;  // speed
    p.Bajty[22] = 2;  // offence
    p.Bajty[24] = 4;  // condition
    return p;
}

TPakietSieci Sterowanie(std::int32_t rodzaj) {
    TPakietSieci p;
    p.Bajty[0] = 7;
    p.UstawLiczbe(1, rodzaj);
    return p;
}

// Plays the duel over a real local connection: the whole game runs as the host in s, and klient
// answers as the other player's game. The packets must follow the order the protocol expects,
// which GraZPartnerem goes through once for each test.
class PojedynekSieciTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!folder.Gotowy()) GTEST_SKIP() << "no forged game data";
        s = std::make_unique<Scenariusz>(folder.Sciezka());
        ASSERT_TRUE(s->utworzone);
        s->Klatki(2);
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the
        // partner asks PortSerwera for the number chosen.
        Polaczenie.Port = 0;
        Polaczenie.TylkoLokalnie = true;
        WybranySlot = 6;
        WybranaKlasa = 1;
        WczytajSlot = false;
        Zapis.UstawImie("OLA");
    }

    // The host's game with the partner "GOSC" standing next to its hero.
    void GraZPartnerem() {
        Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
        RozpocznijGre(s->gra);
        ASSERT_TRUE(Polaczenie.Slucha());
        // Connect only starts the connection; it is completed while Czekaj waits for the host's
        // first packet. From there each answer is sent only after the host's packet before it: 1
        // for 1, 12 for 11, a refresh request for 7, and the partner's hero block for 6.
        ASSERT_EQ(klient.link.Connect("127.0.0.1", Polaczenie.PortSerwera()), tcp::ConnectStatus::Started);
        ASSERT_NE(klient.Czekaj(*s, 1), nullptr);
        TPakietSieci powitanie;
        powitanie.Bajty[0] = 1;
        powitanie.Bajty[1] = kKodPowitania;
        klient.Wyslij(powitanie);
        ASSERT_NE(klient.Czekaj(*s, 11), nullptr);
        TPakietSieci gotowy;
        gotowy.Bajty[0] = 12;
        klient.Wyslij(gotowy);
        ASSERT_NE(klient.Czekaj(*s, 7), nullptr);
        klient.Wyslij(Sterowanie(kRodzajOdswiez));
        ASSERT_NE(klient.Czekaj(*s, 6), nullptr);
        klient.Wyslij(Blok(6, "GOSC"));
        for (int i = 0; i < 300 && (Przejscie != 0 || Opowiesc != 0 || Zanikanie); ++i) {
            s->Klawisz(kZnakEnter);
            s->Klatki(1);
        }
        ASSERT_EQ(Ekran, kEkranMapa);
        ASSERT_EQ(Postacie[kGracz2].Imie, "GOSC");
        // The Enter presses above may have opened the chat, and Napisz relies on its own first
        // Enter to open it.
        CzatOtwarty = false;
        const TPostac& h = Postacie[kBohater];
        TPostac& d = Postacie[kGracz2];
        // The target is moved along with the position, so the partner stays beside the hero
        // instead of walking back to an older target.
        d.X = d.Cel.X = h.X + 40.0f;
        d.Y = d.Cel.Y = h.Y;
        d.MapaTyp = h.MapaTyp;
    }

    // Types a line into the chat on the game's own keyboard path (key numbers: capitals, digits,
    // space, and the slash of the numeric pad) and sends it with Enter.
    void Napisz(const std::string& linia) {
        WlasnaKlawiatura = true;
        s->Klawisz(kZnakEnter);
        // Capitals, digits and the space have key numbers equal to their character codes, 'H'
        // being 72, so they pass unchanged. The slash is 47 as a character and has to be swapped
        // for key 111.
        for (const char z : linia)
            s->Klawisz(z == '/' ? 111 : z);
        s->Klawisz(kZnakEnter);
        s->Klatki(1);
    }

    // Declared before s, so it is destroyed after it and the data folder outlasts the game that
    // uses it.
    FolderDanychGry folder;
    std::unique_ptr<Scenariusz> s;
    Partner klient;
};

TEST_F(PojedynekSieciTest, ChallengeAcceptedMovesReplayedAndALostLinkEndsTheDuel) {
    // A failed ASSERT inside GraZPartnerem returns only from that helper, so the test has to stop
    // itself here.
    ASSERT_NO_FATAL_FAILURE(GraZPartnerem());
    // The count of packets received so far is where Czekaj starts looking, so an older packet of
    // the same type is not taken for the answer.
    const std::size_t przed = klient.odebrane.size();
    Napisz("/POJEDYNEK");
    const TPakietSieci* wyzwanie = klient.Czekaj(*s, 13, przed);
    ASSERT_NE(wyzwanie, nullptr);
    EXPECT_EQ(std::string(wyzwanie->Bajty.begin() + 2, wyzwanie->Bajty.begin() + 5), "OLA");
    EXPECT_TRUE(StanProtokolu.WyzwanieWyslane);
    EXPECT_TRUE(Postacie[kBohater].WWalce);

    // The partner accepts and moves first.
    TPakietSieci zgoda = Blok(14, "GOSC");
    zgoda.Bajty[51] = 1;
    const std::size_t poWyzwaniu = klient.odebrane.size();
    klient.Wyslij(zgoda);
    ASSERT_NE(klient.Czekaj(*s, 15, poWyzwaniu), nullptr);
    EXPECT_EQ(Przeciwnik, Gracz2);
    for (int i = 0; i < 200 && (Ekran != kEkranWalka || Przejscie != 0 || Zanikanie); ++i)
        s->Klatki(1);
    ASSERT_EQ(Ekran, kEkranWalka);
    EXPECT_EQ(StanWalki.Tura, 2);
    s->Klatki(30);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Czekanie); // waiting for the partner's move
    EXPECT_EQ(StanWalki.NapisWalki, "TURA PRZECIWNIKA!");

    // His blow lands as he rolled it.
    const int zycie = Postacie[kBohater].Zycie;
    // The blow takes 2, so the hero needs more than that to survive and get his own turn.
    ASSERT_GT(zycie, 2);
    klient.Wyslij(Ruch(Kod::Atak, 2, 0, 0, 6, 4, 2, 50));
    for (int i = 0; i < 300 && StanWalki.Tura != 1; ++i) {
        // The partner's end of the link has to be served as well as the game's, or his move might
        // not get out.
        klient.Obsluz();
        s->Klatki(1);
    }
    EXPECT_EQ(StanWalki.Tura, 1);
    EXPECT_EQ(Postacie[kBohater].Zycie, zycie - 2);

    // Our turn: defence goes out as a move.
    for (int i = 0; i < 100 && StanWalki.FazaWalki != Faza::Czekanie; ++i)
        s->Klatki(1);
    const std::size_t przedRuchem = klient.odebrane.size();
    StanWalki.WybranaAkcja = Kod::Obrona;
    UstalWalczacych();
    NagranieWalki nagranie;
    WykonajAkcje(nagranie);
    const TPakietSieci* ruch = klient.Czekaj(*s, 2, przedRuchem);
    ASSERT_NE(ruch, nullptr);
    EXPECT_EQ(ruch->Liczba(kRuchAkcja), Kod::Obrona);

    // The link is lost: at his next turn the other hero flees and the duel is over.
    klient.link.Close();
    for (int i = 0; i < 400 && Przeciwnik != kBrak; ++i)
        s->Klatki(1);
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(Ustawienia.TrybSieci, TRolaSieci::Sam);
    EXPECT_FALSE(WyzwanieTrwa());
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
    // The flight costs no life: only the earlier blow of 2 is missing.
    EXPECT_EQ(Postacie[kBohater].Zycie, zycie - 2);
    s->Klatki(10);
    EXPECT_EQ(Ekran, kEkranMapa);
}

TEST_F(PojedynekSieciTest, RefusedChallengeFreesBothHeroesAndGoldChangesHands) {
    ASSERT_NO_FATAL_FAILURE(GraZPartnerem());
    Napisz("/POJEDYNEK");
    ASSERT_NE(klient.Czekaj(*s, 13), nullptr);
    klient.Wyslij(Sterowanie(kRodzajOdmowa));
    for (int i = 0; i < 100 && StanProtokolu.WyzwanieWyslane; ++i) {
        s->Klatki(1);
        // Frames run here without waiting for the network, so a short pause gives the refusal time
        // to arrive within the 100 rounds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(StanProtokolu.WyzwanieWyslane);
    EXPECT_FALSE(Postacie[kBohater].WWalce);
    const std::string odmowa = "GOSC ODRZUCIŁ TWOJE WYZWANIE!"_cp1250.str();
    EXPECT_TRUE(KomunikatTekst[0] == odmowa || KomunikatTekst[1] == odmowa); // maybe queued

    Postacie[kBohater].Zloto = 100;
    // Needed here because the opening exchange already brought a type 7 packet, which Czekaj would
    // otherwise find first.
    const std::size_t przed = klient.odebrane.size();
    Napisz("/DAJ 30");
    const TPakietSieci* dar = klient.Czekaj(*s, 7, przed);
    ASSERT_NE(dar, nullptr);
    EXPECT_EQ(dar->Liczba(1), kRodzajZloto);
    EXPECT_EQ(dar->Liczba(5), 30);
    EXPECT_EQ(Postacie[kBohater].Zloto, 70);

    // Chat both ways: ours goes out, his is shown with his name.
    const std::size_t przedCzatem = klient.odebrane.size();
    // A line without a slash goes out as chat, type 3, with its length in byte 1 and the text from
    // byte 2.
    Napisz("HEJ");
    const TPakietSieci* czat = klient.Czekaj(*s, 3, przedCzatem);
    ASSERT_NE(czat, nullptr);
    EXPECT_EQ(czat->Bajty[1], 3);
    EXPECT_EQ(std::string(czat->Bajty.begin() + 2, czat->Bajty.begin() + 5), "HEJ");
}

} // namespace
