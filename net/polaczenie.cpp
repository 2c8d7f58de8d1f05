/*
 * Runs the TCP link between the two games and ties it to the game state. Each frame Obsluz polls
 * the sockets, cuts the received bytes into packets and answers the handshake itself; the other
 * packets go through NaPakiet to ObsluzPakiet. In the other direction, the hooks set by
 * PodlaczSiec write their values into the shared StanPakietow.Wychodzacy and call WyslijPakiet,
 * whose delivery ends in Wyslij. A link that ends during play only raises Rozlaczono here; Rozlacz
 * does the clean-up and lowers it again.
 */
#include "net/polaczenie.h"

#include <algorithm>
#include <utility>

#include "characters/postac.h"
#include "characters/walka.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "towns/zadania_postep.h"
#include "world/krok.h"
#include "world/populacja.h"
#include "world/ruch.h"

TStanPolaczenia StanPolaczenia;

namespace {

constexpr std::uint32_t kCzerwony = 0xFF0000;
constexpr int kKlatekNaSekunde = 30;

// wyslijPowitanie writes straight to the connection and bypasses WyslijPakiet, so handshake
// packets have to be added to the byte count by hand.
void liczPakiet() {
    StanPakietow.WyslaneBajty += static_cast<std::int64_t>(TPakietSieci::kRozmiar);
}

TPakietSieci powitanie() {
    TPakietSieci p;
    p.Bajty[0] = kPakietPowitanie;
    p.Bajty[1] = kKodPowitania;
    return p;
}

} // namespace

// --- one side of the link ---

bool TPolaczenie::Sluchaj() {
    Rola = TRolaSieci::Gospodarz;
    return serwer_.Listen(Port, TylkoLokalnie);
}

void TPolaczenie::Polacz(const std::string& adres) {
    Rola = TRolaSieci::Klient;
    // Half a packet left from an earlier connection would otherwise be joined to the first bytes
    // of the new one and shift every packet after it.
    ramkiKlienta_.Wyczysc();
    StatusAdresu = klient_.Connect(adres, Port);
}

void TPolaczenie::Zamknij() {
    serwer_.Close();
    klienci_.clear();
    klient_.Close();
    ramkiKlienta_.Wyczysc();
}

void TPolaczenie::wyslijPowitanie(tcp::Connection& c) {
    const TPakietSieci p = powitanie();
    c.Send(p.Bajty);
}

void TPolaczenie::nowyGracz(tcp::Connection c) {
    Polaczono = true;
    klienci_.push_back(TGniazdo{std::move(c), TRamki{}});
    liczPakiet();
    // The newcomer is already in the list, so a size of 1 means he is the partner and 2 means the
    // place was taken.
    if (klienci_.size() < 2) {
        OdrzuconoDrugiego = false;
        wyslijPowitanie(klienci_.front().Link);
        return;
    }
    // The host serves one player: anyone else is closed at once, and the end of that link is
    // not the end of the running pair's.
    OdrzuconoDrugiego = true;
    // The refused link is always the last in the list. utraconySerwer then finds OdrzuconoDrugiego
    // set, clears it and returns before it can touch GraRozpoczeta.
    klienci_.pop_back();
    utraconySerwer();
}

void TPolaczenie::pakietSerwera(const TPakietSieci& p) {
    if (p.Typ() != kPakietPowitanie) {
        if (NaPakiet) NaPakiet(p);
        return;
    }
    // The host greeted first, in nowyGracz; this is the client's answer, and the table goes out
    // only now.
    if (p.Bajty[1] == kKodPowitania) {
        if (WyslijTablice) WyslijTablice();
        return;
    }
    // A stranger that does not speak our language: that player is sent away (Obsluz closes the
    // link), and the host goes on listening for another while its countdown runs again.
    odprawiony_ = true;
    Polaczono = false;
}

void TPolaczenie::pakietKlienta(const TPakietSieci& p) {
    if (p.Typ() != kPakietPowitanie) {
        if (NaPakiet) NaPakiet(p);
        return;
    }
    // The answer goes out before the host's code is checked, so the host can judge ours even when
    // we are about to close.
    wyslijPowitanie(klient_);
    liczPakiet();
    if (p.Bajty[1] != kKodPowitania) {
        klient_.Close();
        Polaczono = false;
        utraconyKlient(); // during play the link is lost like any other way
    }
}

void TPolaczenie::utraconySerwer() {
    if (OdrzuconoDrugiego) {
        OdrzuconoDrugiego = false;
        return;
    }
    // GraRozpoczeta works as a latch: a loss during play is reported once, and a loss before play
    // leaves Rozlaczono alone.
    if (GraRozpoczeta) {
        GraRozpoczeta = false;
        Rozlaczono = true;
    }
}

void TPolaczenie::utraconyKlient() {
    if (GraRozpoczeta) {
        GraRozpoczeta = false;
        Rozlaczono = true;
    }
}

void TPolaczenie::Obsluz() {
    // Packets are gathered first and handled afterwards, because a handler may close the link or
    // change the client list while the frames are still being cut.
    std::vector<TPakietSieci> pakiety;
    const auto zbierz = [&pakiety](const TPakietSieci& p) { pakiety.push_back(p); };
    if (Rola == TRolaSieci::Gospodarz) {
        while (serwer_.IsListening()) {
            std::optional<tcp::Connection> c = serwer_.Accept();
            if (!c) break;
            nowyGracz(std::move(*c));
        }
        if (klienci_.empty()) return;
        TGniazdo& g = klienci_.front();
        const tcp::Events ev = g.Link.Poll();
        // The bytes are taken even when Poll reports the end of the link, so packets sent just
        // before closing are still handled.
        const std::vector<std::uint8_t> dane = g.Link.TakeReceived();
        g.Ramki.Dodaj(dane, zbierz);
        const bool utracony = ev.closed || ev.failed;
        // g points into the vector and must not be used after this erase. Replies sent by the
        // handlers below then find no client and are dropped.
        if (utracony) klienci_.erase(klienci_.begin());
        odprawiony_ = false;
        for (const TPakietSieci& p : pakiety) {
            // A handler may have closed the whole link; the remaining packets then belong to
            // nobody.
            if (!serwer_.IsListening()) break;
            pakietSerwera(p);
            if (odprawiony_) break; // what a player sent away had still sent is not read
        }
        // Closing waits until the loop is over. The two extra conditions prevent a second erase
        // when the link had already ended or the list was emptied by a handler.
        if (odprawiony_ && !utracony && !klienci_.empty()) klienci_.erase(klienci_.begin());
        // A player sent away during play is a lost link like any other.
        if (utracony || odprawiony_) utraconySerwer();
    } else if (Rola == TRolaSieci::Klient) {
        if (!klient_.IsOpen()) return;
        const tcp::Events ev = klient_.Poll();
        if (ev.connected) Polaczono = true;
        const std::vector<std::uint8_t> dane = klient_.TakeReceived();
        ramkiKlienta_.Dodaj(dane, zbierz);
        for (const TPakietSieci& p : pakiety) {
            // A link ended by the partner still has its last packets handled; one closed by a
            // handler here drops the rest.
            if (!klient_.IsOpen() && !(ev.closed || ev.failed)) break; // we closed it ourselves
            pakietKlienta(p);
        }
        if (ev.closed || ev.failed) utraconyKlient();
    }
}

void TPolaczenie::Wyslij(const TPakietSieci& p) {
    if (Rola == TRolaSieci::Gospodarz) {
        if (serwer_.IsListening() && !klienci_.empty()) klienci_.front().Link.Send(p.Bajty);
    } else if (Rola == TRolaSieci::Klient) {
        if (klient_.IsOpen()) klient_.Send(p.Bajty);
    }
}

// --- the game's link ---

std::string TekstStatusuSieci(TRolaSieci rola, bool polaczono, int czas) {
    if (polaczono) return "POŁĄCZENIE NAWIĄZANE..."_cp1250.str();
    const std::string poczatek = rola == TRolaSieci::Klient ? "PRÓBA POŁĄCZENIA... ("_cp1250.str()
                                                            : "OCZEKIWANIE NA GRACZA... ("_cp1250.str();
    // Digits and brackets have the same codes in code page 1250, so plain text can be appended: a
    // client with 15 seconds left gets a line ending in "(15)".
    return poczatek + std::to_string(czas) + ")";
}

void WyslijZadaniaGospodarza() {
    const TRolaSieci tryb = Ustawienia.TrybSieci;
    for (int q = 1; q <= LiczbaZadan; ++q) {
        ZglosZadanie(q, false, false);
        // A packet goes out after every fifth quest and after the last: 12 quests would give
        // packets after 5, 10 and 12.
        if (q % 5 == 0 || q == LiczbaZadan) WyslijPakiet(kPakietZadania, 0, tryb);
    }
    // Comes last so that the quest states arrive first. The partner answers with kRodzajOdswiez,
    // which sets OdswiezSwiat in this game.
    WyslijPakiet(kPakietSterowanie, kRodzajProsbaOdswiezenia, tryb);
}

void PodlaczSiec() {
    // What the rules below tell the other game goes out as packets.
    StanWalki.Lacza.WalkaRozpoczeta = [](int przeciwnik) {
        // The body has to be written before WyslijPakiet, which hands the packet on at once. The
        // hooks read TrybSieci when called, so a change of role needs no new joining.
        StanPakietow.Wychodzacy.UstawLiczbe(5, przeciwnik);
        WyslijPakiet(kPakietSterowanie, kRodzajWalkaStart, Ustawienia.TrybSieci);
    };
    StanWalki.Lacza.WalkaZakonczona = [](const TPostac& bohater, const TPostac& przeciwnik) {
        TPakietSieci& pakiet = StanPakietow.Wychodzacy;
        pakiet.UstawLiczbe(5, Przeciwnik);
        pakiet.UstawLiczbe(9, przeciwnik.Zdrowie);
        pakiet.UstawLiczbe(13, bohater.Zdrowie);
        // The receiver reads ten bytes from 41 and ten from 51, which end exactly at the packet's
        // last byte, 60.
        std::copy(przeciwnik.Przedmioty.begin(), przeciwnik.Przedmioty.end(), pakiet.Bajty.begin() + 41);
        std::copy(przeciwnik.Czary.begin(), przeciwnik.Czary.end(), pakiet.Bajty.begin() + 51);
        WyslijPakiet(kPakietSterowanie, kRodzajWalkaKoniec, Ustawienia.TrybSieci);
    };
    StanWalki.Lacza.RuchPojedynku = [](int kod, int r) {
        const TStanWalki& s = StanWalki;
        TPakietSieci& p = StanPakietow.Wychodzacy;
        p.UstawLiczbe(kRuchObrazenia, s.Obrazenia);
        p.UstawLiczbe(kRuchEfekt, s.Efekt);
        p.UstawLiczbe(kRuchKontra, s.Kontra);
        p.UstawLiczbe(kRuchAkcja, kod);
        p.UstawLiczbe(kRuchRzutAtaku, s.RzutAtaku);
        p.UstawLiczbe(kRuchRzutObrony, s.RzutObrony);
        p.UstawLiczbe(kRuchObrazeniaBazowe, s.ObrazeniaBazowe);
        p.UstawLiczbe(kRuchRzutUcieczki, r);
        WyslijPakiet(kPakietRuch, 0, Ustawienia.TrybSieci);
    };
    // RuchGracza2 is a mailbox for one move: ObsluzPakiet puts it in, and kBrakRuchu in the action
    // field means empty.
    StanWalki.Lacza.RuchCzeka = [] { return RuchGracza2.Liczba(kRuchAkcja) != kBrakRuchu; };
    StanWalki.Lacza.WezRuch = [] {
        TPakietSieci& m = RuchGracza2;
        TRuchPojedynku ruch;
        ruch.Akcja = m.Liczba(kRuchAkcja);
        ruch.Obrazenia = m.Liczba(kRuchObrazenia);
        ruch.Efekt = m.Liczba(kRuchEfekt);
        ruch.Kontra = m.Liczba(kRuchKontra);
        ruch.RzutAtaku = m.Liczba(kRuchRzutAtaku);
        ruch.RzutObrony = m.Liczba(kRuchRzutObrony);
        ruch.ObrazeniaBazowe = m.Liczba(kRuchObrazeniaBazowe);
        ruch.RzutUcieczki = m.Liczba(kRuchRzutUcieczki);
        // Empties the mailbox, so the same move is not played twice.
        m.UstawLiczbe(kRuchAkcja, kBrakRuchu);
        return ruch;
    };
    StanWalki.Lacza.PojedynekZakonczony = [] {
        StanProtokolu.WyzwanieWyslane = false;
        StanProtokolu.WyzwanieOtrzymane = false;
        RuchGracza2 = TStanProtokolu::pustyRuch();
    };
    StanRuchu.Lacza.SkarbWziety = [](int skarb) {
        StanPakietow.Wychodzacy.UstawLiczbe(5, skarb);
        WyslijPakiet(kPakietSterowanie, kRodzajSkarbWziety, Ustawienia.TrybSieci);
    };
    StanKroku.Lacza.NowaPrzygoda = [] {
        WyslijPakiet(kPakietSterowanie, kRodzajNowaPrzygoda, Ustawienia.TrybSieci);
    };
    StanPakietow.Dostarcz = [](const TPakietSieci& p) { Polaczenie.Wyslij(p); };
    Polaczenie.NaPakiet = [](const TPakietSieci& p) { ObsluzPakiet(p, Ustawienia.TrybSieci); };
    Polaczenie.WyslijTablice = [] {
        // Part 0 goes as type 8 with table bytes 0..59, part 3 as type 11 with bytes 180..239. The
        // order matters, because the client starts its game on type 11.
        for (std::size_t czesc = 0; czesc < 4; ++czesc) {
            std::copy_n(TablicaLosow.begin() + static_cast<std::ptrdiff_t>(60 * czesc), 60,
                        StanPakietow.Wychodzacy.Bajty.begin() + 1);
            WyslijPakiet(static_cast<std::uint8_t>(kPakietTablica + czesc), 0, Ustawienia.TrybSieci);
        }
    };
    StanZapisu.Lacza.ZglosZadania = WyslijZadaniaGospodarza;
}

void ObsluzSiec() {
    if (Ustawienia.TrybSieci == TRolaSieci::Sam) return;
    Polaczenie.Obsluz();
}

void Rozlacz() {
    TPostac& drugi = Postacie[kGracz2];
    Komunikat("BRAK POŁĄCZENIA Z GRACZEM! ("_cp1250.str() + drugi.Imie + ")", kBezMowcy, kCzerwony);
    // Position and target are set together, so he has nowhere left to walk.
    drugi.X = drugi.Cel.X = 1.0f;
    drugi.Y = drugi.Cel.Y = 1.0f;
    drugi.MapaTyp = 1;
    // The flight is put into the mailbox that WezRuch reads, so the duel ends through its ordinary
    // turn code.
    if (Przeciwnik == Gracz2) {
        // The other hero flees at his next turn, which ends the duel.
        RuchGracza2.UstawLiczbe(kRuchAkcja, kAkcjaUcieczka);
        RuchGracza2.UstawLiczbe(kRuchRzutUcieczki, -1);
    }
    // No end-of-fight packet will come for the partner's fight, so its characters are released
    // here. The own hero and his opponent are left out, since their fight may still be running.
    for (int i = 0; i < kLiczbaPostaci; ++i)
        if (i != Bohater && i != Przeciwnik) Postacie[static_cast<std::size_t>(i)].WWalce = false;
    Polaczenie.Zamknij();
    Ustawienia.TrybSieci = TRolaSieci::Sam; // in memory only: the settings file keeps the role
    Rozlaczono = false;
    // A challenge still open can no longer be answered, so the own hero is freed from waiting and
    // may move again.
    if (StanProtokolu.WyzwanieWyslane || StanProtokolu.WyzwanieOtrzymane) {
        StanProtokolu.WyzwanieWyslane = false;
        StanProtokolu.WyzwanieOtrzymane = false;
        Postacie[kBohater].WWalce = false;
        Postacie[kBohater].Ruch = true;
        drugi.WWalce = false;
    }
}

void OdliczOczekiwanie() {
    // With 30 frames to a second, a count of 15 reaches 0 after about 450 frames. It stops at 0
    // and stands still while a partner is connected.
    if (Klatka % kKlatekNaSekunde == 0 && CzasOczekiwania > 0 && !Polaczenie.Polaczono) --CzasOczekiwania;
    StatusSieci = TekstStatusuSieci(Polaczenie.Rola, Polaczenie.Polaczono, CzasOczekiwania);
}
