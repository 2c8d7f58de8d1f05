// A network game run by the real frame loop against a partner written by hand on the loopback
// address: the waiting cover, the handshake, the exchange that starts play, packets during play
// and the lost link. The partner speaks only the bytes of the packets.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/tcp_link.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "partner_sieci.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "support/wzorzec.h"

namespace {

constexpr int kEsc = 27;

TPakietSieci Pakiet(std::uint8_t typ, std::uint8_t bajt1 = 0) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    p.Bajty[1] = bajt1;
    return p;
}

// Bytes 28 and 29 hold the home position; the client test looks for the same 20 and 21 in the
// client's answer. The name may take bytes 2 to 16, since the level follows at 17.
TPakietSieci HeroBlock(std::uint8_t typ, const char* imie) {
    TPakietSieci p = Pakiet(typ);
    const std::string n(imie);
    p.Bajty[1] = static_cast<std::uint8_t>(n.size());
    std::copy(n.begin(), n.end(), p.Bajty.begin() + 2);
    p.Bajty[17] = 3;  // level
    p.Bajty[18] = 2;  // class
    p.Bajty[19] = 90; // health
    p.Bajty[28] = 20;
    p.Bajty[29] = 21;
    return p;
}

// Plays the real game as host or as client, with the test code at the other end of the link. It is
// skipped when the game data cannot be prepared. The port, the address list and the hero's name
// are set before RozpocznijGre, which already uses them.
class SiecTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!folder.Gotowy()) GTEST_SKIP() << "no forged game data";
        s = std::make_unique<Scenariusz>(folder.Sciezka());
        ASSERT_TRUE(s->utworzone);
        s->Klatki(2);
        Polaczenie.Port = 0; // a free port of the system instead of the game's
        Polaczenie.TylkoLokalnie = true;
        // A fixed address of the host's network, so that its waiting screen has one picture.
        Polaczenie.AdresyLokalne = [] { return std::vector<std::string>{"192.168.1.20"}; };
        WybranySlot = 6;
        WybranaKlasa = 1;
        WczytajSlot = false;
        Zapis.UstawImie("GOSPODARZ");
    }
    FolderDanychGry folder;
    std::unique_ptr<Scenariusz> s;
};

TEST_F(SiecTest, HostWaitsMeetsItsPartnerPlaysAndGoesOnAloneWhenTheLinkIsLost) {
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    RozpocznijGre(s->gra);
    ASSERT_EQ(Przejscie, 6);
    ASSERT_TRUE(Polaczenie.Slucha());
    // One unit of the counter is a second of 30 frames, so 31 frames take off just one. The
    // counter is part of what makes the waiting picture repeatable.
    s->Klatki(31);
    EXPECT_EQ(CzasOczekiwania, 599);
    EXPECT_TRUE(ZgodnyZWzorcem(s->okno.LastFrame(), "siec-oczekiwanie-gospodarz"));

    Partner klient;
    ASSERT_EQ(klient.link.Connect("127.0.0.1", Polaczenie.PortSerwera()), tcp::ConnectStatus::Started);
    const TPakietSieci* powitanie = klient.Czekaj(*s, 1);
    ASSERT_NE(powitanie, nullptr);
    EXPECT_EQ(powitanie->Bajty[1], kKodPowitania);
    EXPECT_TRUE(Polaczenie.Polaczono);
    klient.Wyslij(Pakiet(1, kKodPowitania));
    ASSERT_NE(klient.Czekaj(*s, 11), nullptr);
    std::array<std::uint8_t, 240> tablica{};
    // The shared table comes in four packets of 60 bytes, each after its type byte. Type 8 fills
    // places 0 to 59, type 9 fills 60 to 119, and type 11 ends at 239, whatever order they were
    // stored in.
    for (const TPakietSieci& p : klient.odebrane)
        if (p.Typ() >= 8 && p.Typ() <= 11)
            std::copy_n(p.Bajty.begin() + 1, 60, tablica.begin() + 60 * (p.Typ() - 8));
    EXPECT_EQ(tablica, TablicaLosow);

    // Ready: the host starts its game, sends its quests and asks for the world to be prepared.
    const std::size_t poTablicy = klient.odebrane.size();
    klient.Wyslij(Pakiet(12));
    // Read before the next wait, because new packets may move the vector the pointer leads into.
    const TPakietSieci* prosba = klient.Czekaj(*s, 7, poTablicy);
    ASSERT_NE(prosba, nullptr);
    EXPECT_EQ(prosba->Liczba(1), kRodzajProsbaOdswiezenia);
    EXPECT_EQ(Przejscie, 6); // still waiting for the partner's answer
    TPakietSieci odswiez = Pakiet(7);
    odswiez.UstawLiczbe(1, kRodzajOdswiez);
    klient.Wyslij(odswiez);
    const TPakietSieci* bohater = klient.Czekaj(*s, 6, poTablicy);
    ASSERT_NE(bohater, nullptr);
    EXPECT_EQ(bohater->Bajty[1], 9); // "GOSPODARZ"
    klient.Wyslij(HeroBlock(6, "GOSC"));
    s->Klatki(20);
    // Collects what came during these twenty frames, so that the count taken next leaves it out
    // and the position packet found later really belongs to play.
    klient.Obsluz();
    EXPECT_EQ(Przejscie, 0);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_TRUE(GraRozpoczeta);
    EXPECT_EQ(Postacie[kGracz2].Imie, "GOSC");
    EXPECT_EQ(Postacie[kGracz2].Poziom, 3);

    // During play the host reports its hero every fifth frame.
    const std::size_t przedGra = klient.odebrane.size();
    const TPakietSieci* pozycje = klient.Czekaj(*s, 5, przedGra);
    ASSERT_NE(pozycje, nullptr);
    EXPECT_EQ(pozycje->Bajty[1], 1); // the sender's own hero is the receiver's other hero

    // From the game's side this is a partner who vanished. Three frames must be enough to notice
    // it, return to playing alone and stop listening.
    klient.link.Close();
    s->Klatki(3);
    EXPECT_EQ(Ustawienia.TrybSieci, TRolaSieci::Sam);
    EXPECT_FALSE(Polaczenie.Slucha());
    // The lost partner's hero is put away at X = 1 instead of staying where he stood.
    EXPECT_EQ(Postacie[kGracz2].X, 1.0f);
    const std::string brak = "BRAK POŁĄCZENIA Z GRACZEM! (GOSC)"_cp1250.str();
    EXPECT_TRUE(KomunikatTekst[0] == brak || KomunikatTekst[1] == brak);
    s->Klatki(5);
    EXPECT_EQ(Ekran, kEkranMapa); // the game goes on alone
}

TEST_F(SiecTest, ClientJoinsAHostAndBothHeroesShareTheHostsHome) {
    tcp::Listener gospodarz;
    ASSERT_TRUE(gospodarz.Listen(0, true));
    // The listener has to be open first: its port is chosen by the system, and the game connects
    // to the port it finds here.
    Polaczenie.Port = gospodarz.Port();
    Ustawienia.TrybSieci = TRolaSieci::Klient;
    Ustawienia.UstawAdres("127.0.0.1");
    RozpocznijGre(s->gra);
    ASSERT_EQ(Przejscie, 6);
    EXPECT_EQ(CzasOczekiwania, 15);

    Partner host;
    // The game connects from its own frames, in the same thread, so accepting has to alternate
    // with them. The limit makes a client that never connects fail the check below.
    for (int i = 0; i < 300 && !host.link.IsOpen(); ++i) {
        if (auto c = gospodarz.Accept()) host.link = std::move(*c);
        s->Klatki(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(host.link.IsOpen());
    // The host speaks first; the client answers with the same greeting code.
    host.Wyslij(Pakiet(1, kKodPowitania));
    const TPakietSieci* odpowiedz = host.Czekaj(*s, 1);
    ASSERT_NE(odpowiedz, nullptr);
    EXPECT_EQ(odpowiedz->Bajty[1], kKodPowitania);
    s->Klatki(1);
    EXPECT_TRUE(ZgodnyZWzorcem(s->okno.LastFrame(), "siec-oczekiwanie-klient"));

    for (std::uint8_t t = 8; t <= 11; ++t) {
        TPakietSieci p = Pakiet(t);
        // The values run on from packet to packet and wrap at 256, so a packet put in the wrong
        // place shows. The first is 8 * 60 + 1 = 481, stored as 225, and the last is 11 * 60 + 60
        // = 720, stored as 208.
        for (std::size_t i = 1; i <= 60; ++i)
            p.Bajty[i] = static_cast<std::uint8_t>(t * 60 + i);
        host.Wyslij(p);
    }
    // Type 12 is the client's word that it is ready, and it comes after the whole table has
    // arrived.
    ASSERT_NE(host.Czekaj(*s, 12), nullptr);
    EXPECT_EQ(TablicaLosow[0], static_cast<std::uint8_t>(8 * 60 + 1));
    EXPECT_EQ(TablicaLosow[239], static_cast<std::uint8_t>(11 * 60 + 60));
    EXPECT_TRUE(GraKlienta);

    TPakietSieci prosba = Pakiet(7);
    prosba.UstawLiczbe(1, kRodzajProsbaOdswiezenia);
    host.Wyslij(prosba);
    const TPakietSieci* odswiez = host.Czekaj(*s, 7);
    ASSERT_NE(odswiez, nullptr);
    EXPECT_EQ(odswiez->Liczba(1), kRodzajOdswiez);

    // The host's block goes first because the client takes its home from it and sends that home
    // back in its own block.
    host.Wyslij(HeroBlock(6, "PAN"));
    const TPakietSieci* bohater = host.Czekaj(*s, 6);
    ASSERT_NE(bohater, nullptr);
    EXPECT_EQ(bohater->Bajty[28], 20); // the client's home is now the host's
    EXPECT_EQ(bohater->Bajty[29], 21);
    s->Klatki(20);
    EXPECT_EQ(Przejscie, 0);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Postacie[kGracz2].Imie, "PAN");
}

TEST_F(SiecTest, EscapeOnTheWaitingCoverReturnsToTheMenu) {
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    RozpocznijGre(s->gra);
    s->Klatki(2);
    ASSERT_EQ(Przejscie, 6);
    s->Klawisz(kEsc);
    s->Klatki(2);
    EXPECT_EQ(Przejscie, 0);
    EXPECT_EQ(Ekran, kEkranMenu);
    EXPECT_EQ(Tryb, kTrybBrak);
    // Leaving the cover must also stop the listening, or a partner could still connect to a game
    // that is back in its menu.
    EXPECT_FALSE(Polaczenie.Slucha());
}

TEST_F(SiecTest, NoHostAtTheAddressGivesUpAfterFifteenSeconds) {
    Ustawienia.TrybSieci = TRolaSieci::Klient;
    Ustawienia.UstawAdres("nie-adres");
    RozpocznijGre(s->gra);
    // The client waits 15 units of 30 frames, 450 in all. After 420 frames it still waits; 31 more
    // make 451, just past the limit.
    s->Klatki(30 * 14);
    EXPECT_EQ(Przejscie, 6);
    s->Klatki(31);
    EXPECT_EQ(Przejscie, 0);
    EXPECT_EQ(Ekran, kEkranMenu);
}

} // namespace
