#include "net/polaczenie.h"
#include "shell/lacza.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/ustawienia.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "world/populacja.h"

namespace {

using namespace std::chrono_literals;

TPakietSieci Pakiet(std::uint8_t typ, std::uint8_t bajt1 = 0) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    p.Bajty[1] = bajt1;
    return p;
}

// A host and a client in one process, talking over 127.0.0.1 on a port the system chooses.
class PetlaTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        host.Port = 0;
        host.TylkoLokalnie = true;
        if (!host.Sluchaj()) GTEST_SKIP() << "no loopback port to listen on";
        host.NaPakiet = [this](const TPakietSieci& p) { doHosta.push_back(p); };
        host.WyslijTablice = [this] {
            for (int t : {8, 9, 10, 11})
                host.Wyslij(Pakiet(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t * 3)));
        };
        klient.NaPakiet = [this](const TPakietSieci& p) { doKlienta.push_back(p); };
    }
    void PolaczKlienta(TPolaczenie& k) {
        k.Port = host.PortSerwera();
        k.Polacz("127.0.0.1");
    }
    // Lets both sides handle their sockets until the condition holds.
    bool Czekaj(const std::function<bool()>& warunek, std::initializer_list<TPolaczenie*> strony = {}) {
        const auto koniec = std::chrono::steady_clock::now() + 3s;
        while (std::chrono::steady_clock::now() < koniec) {
            host.Obsluz();
            klient.Obsluz();
            for (TPolaczenie* s : strony)
                s->Obsluz();
            if (warunek()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return warunek();
    }
    // Connects the client and runs the handshake: the client ends with the table packets.
    void Powitanie() {
        PolaczKlienta(klient);
        ASSERT_TRUE(Czekaj([&] { return doKlienta.size() >= 4; }));
        ASSERT_TRUE(host.Polaczono);
        ASSERT_TRUE(klient.Polaczono);
    }

    TPolaczenie host;
    TPolaczenie klient;
    std::vector<TPakietSieci> doHosta, doKlienta;
};

TEST_F(PetlaTest, HandshakeGivesTheClientTheTableAndPacketsFlowBothWays) {
    const auto bajty = StanPakietow.WyslaneBajty;
    Powitanie();
    ASSERT_EQ(doKlienta.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(doKlienta[i].Typ(), 8 + i);
        EXPECT_EQ(doKlienta[i].Bajty[1], (8 + i) * 3);
    }
    EXPECT_TRUE(doHosta.empty()); // type 1 belongs to the connection, never to the game
    // The greeting and the answer count as sent bytes.
    EXPECT_EQ(StanPakietow.WyslaneBajty, bajty + 2 * 61);

    TPakietSieci pozycje = Pakiet(5);
    pozycje.Bajty[60] = 0xAB;
    for (int i = 0; i < 3; ++i)
        klient.Wyslij(pozycje);
    host.Wyslij(Pakiet(7, 9));
    ASSERT_TRUE(Czekaj([&] { return doHosta.size() == 3 && doKlienta.size() == 5; }));
    EXPECT_EQ(doHosta[2].Bajty, pozycje.Bajty);
    EXPECT_EQ(doKlienta[4].Typ(), 7);
}

TEST_F(PetlaTest, AThirdPlayerIsTurnedAwayAndThePairGoesOn) {
    Powitanie();
    GraRozpoczeta = true;
    tcp::Connection trzeci;
    ASSERT_EQ(trzeci.Connect("127.0.0.1", host.PortSerwera()), tcp::ConnectStatus::Started);
    bool odrzucony = false;
    std::vector<std::uint8_t> doTrzeciego;
    ASSERT_TRUE(Czekaj([&] {
        const tcp::Events ev = trzeci.Poll();
        const auto d = trzeci.TakeReceived();
        doTrzeciego.insert(doTrzeciego.end(), d.begin(), d.end());
        odrzucony = odrzucony || ev.closed || ev.failed;
        return odrzucony;
    }));
    EXPECT_TRUE(doTrzeciego.empty()); // closed without a greeting
    EXPECT_EQ(host.LiczbaPolaczen(), 1u);
    EXPECT_FALSE(host.OdrzuconoDrugiego);
    EXPECT_FALSE(Rozlaczono);
    EXPECT_TRUE(GraRozpoczeta);

    host.Wyslij(Pakiet(3));
    ASSERT_TRUE(Czekaj([&] { return doKlienta.size() == 5; }));

    // The first player leaving later still counts as a lost link.
    klient.Zamknij();
    ASSERT_TRUE(Czekaj([&] { return Rozlaczono; }));
    EXPECT_FALSE(GraRozpoczeta);
}

TEST_F(PetlaTest, ADisconnectBeforePlayIsIgnoredAndDuringPlayIsALostLink) {
    Powitanie();
    klient.Zamknij();
    ASSERT_TRUE(Czekaj([&] { return host.LiczbaPolaczen() == 0; }));
    EXPECT_FALSE(Rozlaczono);
    EXPECT_TRUE(host.Polaczono); // the waiting cover stays up without a countdown

    // A new client may still join, and the host leaving during play is seen by the client.
    doKlienta.clear();
    Powitanie();
    GraRozpoczeta = true;
    host.Zamknij();
    ASSERT_TRUE(Czekaj([&] { return Rozlaczono; }));
    EXPECT_FALSE(GraRozpoczeta);
}

// A greeting during play ends the link; like every end of the link it goes through the lost
// link, so that the other hero leaves and a duel ends, on the side that received it.
TEST_F(PetlaTest, AGreetingDuringPlayEndsTheLinkAsALostLink) {
    const TPakietSieci zle = Pakiet(1, kKodPowitania + 1);
    // The host receives it from a partner that spoke the language at first.
    tcp::Connection partner;
    ASSERT_EQ(partner.Connect("127.0.0.1", host.PortSerwera()), tcp::ConnectStatus::Started);
    ASSERT_TRUE(Czekaj([&] {
        partner.Poll();
        return host.Polaczono && partner.Available() >= 61;
    }));
    GraRozpoczeta = true;
    partner.Send(zle.Bajty);
    ASSERT_TRUE(Czekaj([&] { return host.LiczbaPolaczen() == 0; }));
    EXPECT_TRUE(Rozlaczono) << "host";
    EXPECT_FALSE(GraRozpoczeta);

    // The client receives it from its host.
    Rozlaczono = false;
    tcp::Listener gospodarz;
    ASSERT_TRUE(gospodarz.Listen(0, true));
    klient.Port = gospodarz.Port();
    klient.Polacz("127.0.0.1");
    std::optional<tcp::Connection> c;
    ASSERT_TRUE(Czekaj([&] {
        if (!c) c = gospodarz.Accept();
        return c.has_value() && klient.Polaczono;
    }));
    GraRozpoczeta = true;
    c->Send(zle.Bajty);
    ASSERT_TRUE(Czekaj([&] { return !klient.KlientAktywny(); }));
    EXPECT_TRUE(Rozlaczono) << "client";
    EXPECT_FALSE(GraRozpoczeta);
}

TEST_F(PetlaTest, AWrongGreetingSendsThatPartnerAwayAndTheHostWaitsForTheNext) {
    // A host speaking another language: the client answers, then leaves.
    tcp::Listener obcy;
    ASSERT_TRUE(obcy.Listen(0, true));
    klient.Port = obcy.Port();
    klient.Polacz("127.0.0.1");
    std::optional<tcp::Connection> c;
    ASSERT_TRUE(Czekaj([&] {
        if (!c) c = obcy.Accept();
        return c.has_value() && klient.Polaczono;
    }));
    const TPakietSieci zle = Pakiet(1, kKodPowitania + 1);
    c->Send(zle.Bajty);
    ASSERT_TRUE(Czekaj([&] { return !klient.KlientAktywny(); }));
    EXPECT_FALSE(klient.Polaczono);
    std::vector<std::uint8_t> odpowiedz;
    ASSERT_TRUE(Czekaj([&] {
        c->Poll();
        const auto d = c->TakeReceived();
        odpowiedz.insert(odpowiedz.end(), d.begin(), d.end());
        return odpowiedz.size() >= 61;
    }));
    EXPECT_EQ(odpowiedz[0], 1);
    EXPECT_EQ(odpowiedz[1], kKodPowitania);

    // A client with the wrong answer is sent away; the host keeps listening, and a right client
    // that comes next gets the table.
    tcp::Connection zly;
    ASSERT_EQ(zly.Connect("127.0.0.1", host.PortSerwera()), tcp::ConnectStatus::Started);
    ASSERT_TRUE(Czekaj([&] {
        zly.Poll();
        return host.Polaczono && zly.Available() >= 61;
    }));
    zly.Send(zle.Bajty);
    ASSERT_TRUE(Czekaj([&] { return zly.Poll().closed || !zly.IsOpen(); }));
    EXPECT_FALSE(host.Polaczono);
    EXPECT_TRUE(host.Slucha());
    EXPECT_EQ(host.LiczbaPolaczen(), 0u);

    TPolaczenie drugi;
    drugi.NaPakiet = [this](const TPakietSieci& p) { doKlienta.push_back(p); };
    PolaczKlienta(drugi);
    ASSERT_TRUE(Czekaj([&] { return doKlienta.size() >= 4; }, {&drugi}));
    EXPECT_TRUE(host.Polaczono);
    EXPECT_TRUE(drugi.Polaczono);
    EXPECT_EQ(doKlienta[0].Typ(), 8);
    EXPECT_EQ(host.LiczbaPolaczen(), 1u);
}

TEST_F(PetlaTest, APacketIsHandedOnOnlyWhenAllItsBytesHaveArrived) {
    // A peer of our own making writes the stream by hand.
    tcp::Connection obcy;
    ASSERT_EQ(obcy.Connect("127.0.0.1", host.PortSerwera()), tcp::ConnectStatus::Started);
    ASSERT_TRUE(Czekaj([&] {
        obcy.Poll();
        return obcy.Available() >= 61; // the host's greeting
    }));
    const std::vector<std::uint8_t> powitanie = obcy.TakeReceived();
    EXPECT_EQ(powitanie[0], 1);
    EXPECT_EQ(powitanie[1], kKodPowitania);

    TPakietSieci p = Pakiet(3, 2);
    p.Bajty[60] = 0x5A;
    const std::span<const std::uint8_t> b(p.Bajty);
    obcy.Send(b.first(30));
    for (int i = 0; i < 50; ++i) { // give the host time to see the first half
        obcy.Poll();
        host.Obsluz();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(doHosta.empty());
    obcy.Send(b.subspan(30));
    std::vector<std::uint8_t> dwa(b.begin(), b.end());
    dwa.insert(dwa.end(), b.begin(), b.begin() + 10); // and a torn tail that never completes
    obcy.Send(std::span<const std::uint8_t>(dwa));
    ASSERT_TRUE(Czekaj([&] { return doHosta.size() == 2; }));
    EXPECT_EQ(doHosta[0].Bajty, p.Bajty);
    EXPECT_EQ(doHosta[1].Bajty, p.Bajty);
}

TEST(Polaczenie, MalformedHostAddressNeverConnects) {
    ResetujCalyStan();
    TPolaczenie k;
    for (const char* adres : {"", "gospodarz", "300.1.1.1", "1.2.3.4:7267"}) {
        SCOPED_TRACE(adres);
        k.Polacz(adres);
        EXPECT_EQ(k.StatusAdresu, tcp::ConnectStatus::BadAddress);
        k.Obsluz();
        EXPECT_FALSE(k.Polaczono);
        EXPECT_FALSE(k.KlientAktywny());
        k.Wyslij(TPakietSieci{}); // nobody to take it: lost without notice
    }
}

TEST(Polaczenie, StatusLineOfTheWaitingCover) {
    EXPECT_EQ(TekstStatusuSieci(TRolaSieci::Klient, false, 15), "PRÓBA POŁĄCZENIA... (15)"_cp1250.str());
    EXPECT_EQ(TekstStatusuSieci(TRolaSieci::Gospodarz, false, 600),
              "OCZEKIWANIE NA GRACZA... (600)"_cp1250.str());
    EXPECT_EQ(TekstStatusuSieci(TRolaSieci::Gospodarz, true, 3), "POŁĄCZENIE NAWIĄZANE..."_cp1250.str());
}

TEST(Polaczenie, CountdownRunsOnceASecondOnlyWhileNobodyIsConnected) {
    ResetujCalyStan();
    Polaczenie.Rola = TRolaSieci::Klient;
    CzasOczekiwania = 2;
    for (Klatka = 1; Klatka <= 30; ++Klatka)
        OdliczOczekiwanie();
    EXPECT_EQ(CzasOczekiwania, 1);
    EXPECT_EQ(StatusSieci, "PRÓBA POŁĄCZENIA... (1)"_cp1250.str());
    Polaczenie.Polaczono = true;
    for (Klatka = 31; Klatka <= 90; ++Klatka)
        OdliczOczekiwanie();
    EXPECT_EQ(CzasOczekiwania, 1);
    EXPECT_EQ(StatusSieci, "POŁĄCZENIE NAWIĄZANE..."_cp1250.str());
    Polaczenie.Polaczono = false;
    for (Klatka = 91; Klatka <= 200; ++Klatka)
        OdliczOczekiwanie();
    EXPECT_EQ(CzasOczekiwania, 0); // never below zero
}

TEST(Polaczenie, LostLinkParksTheOtherHeroEndsTheDuelAndPlaysAlone) {
    ResetujCalyStan();
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    TPostac& drugi = Postacie[kGracz2];
    drugi.Imie = "ADA";
    drugi.X = drugi.Y = 500.0f;
    drugi.WWalce = true;
    Postacie[30].WWalce = true;
    Postacie[kBohater].WWalce = true;
    Przeciwnik = kGracz2;
    StanProtokolu.WyzwanieOtrzymane = true;
    Rozlaczono = true;

    Rozlacz();
    EXPECT_EQ(KomunikatTekst[0], "BRAK POŁĄCZENIA Z GRACZEM! (ADA)"_cp1250.str());
    EXPECT_EQ(KomunikatKolor[0], 0xFF0000u);
    EXPECT_EQ(drugi.X, 1.0f);
    EXPECT_EQ(drugi.Y, 1.0f);
    EXPECT_EQ(drugi.MapaTyp, 1);
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kAkcjaUcieczka);
    EXPECT_EQ(RuchGracza2.Liczba(kRuchRzutUcieczki), -1);
    EXPECT_FALSE(Postacie[30].WWalce);
    EXPECT_EQ(Ustawienia.TrybSieci, TRolaSieci::Sam);
    EXPECT_FALSE(Rozlaczono);
    // The pending challenge is gone and both heroes are free.
    EXPECT_FALSE(StanProtokolu.WyzwanieOtrzymane);
    EXPECT_FALSE(Postacie[kBohater].WWalce);
    EXPECT_TRUE(Postacie[kBohater].Ruch);
    EXPECT_FALSE(drugi.WWalce);
}

TEST(Polaczenie, LostLinkOutsideADuelLeavesTheFightAlone) {
    ResetujCalyStan();
    Ustawienia.TrybSieci = TRolaSieci::Klient;
    Przeciwnik = 30;
    Postacie[30].WWalce = true;
    Postacie[kBohater].WWalce = true;
    Rozlacz();
    EXPECT_TRUE(Postacie[30].WWalce);
    EXPECT_TRUE(Postacie[kBohater].WWalce);
    EXPECT_EQ(RuchGracza2.Liczba(kRuchAkcja), kBrakRuchu);
}

TEST(Polaczenie, HostSendsEveryQuestInFivesThenAsksForTheWorld) {
    ResetujCalyStan();
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    LiczbaZadan = 7;
    std::vector<TPakietSieci> wyslane;
    StanPakietow.Dostarcz = [&](const TPakietSieci& p) { wyslane.push_back(p); };
    WyslijZadaniaGospodarza();
    ASSERT_EQ(wyslane.size(), 3u);
    EXPECT_EQ(wyslane[0].Typ(), 4);
    EXPECT_EQ(wyslane[0].Bajty[1], 1);
    EXPECT_EQ(wyslane[0].Bajty[49], 5);
    EXPECT_EQ(wyslane[1].Bajty[1], 6);
    EXPECT_EQ(wyslane[1].Bajty[13], 7);
    EXPECT_EQ(wyslane[1].Bajty[25], 0);
    EXPECT_EQ(wyslane[2].Typ(), 7);
    EXPECT_EQ(wyslane[2].Liczba(1), kRodzajProsbaOdswiezenia);
}

} // namespace
