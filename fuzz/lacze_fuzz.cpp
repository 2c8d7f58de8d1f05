// libFuzzer target: the link as a byte stream. The game (host or client, bit 0 of the first
// byte) opens its link on the loopback as a player starts a network game; this target is the
// other game on a real socket (engine/tcp_link) and sends the rest of the input as it is, a few
// packets' worth a frame (bits 2..3), while the game's frames run: the framing, the start
// exchange, the packets of play. With bit 1 the target first makes a well-formed start exchange
// itself (handshake, table, ready, world prepared, a hunter's hero block), so that the input
// reaches play sooner. After the stream the other hero is put beside ours and a duel between them starts, and
// more frames run, so that a value taken from the stream that breaks the game only a frame later,
// or only in a fight, is found too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/tcp_link.h"
#include "fuzz/wspolne.h"
#include "net/czat_wyzwania.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"

namespace {

// The other game's side of the socket.
struct TPartner {
    tcp::Listener serwer; // when our game is the client
    std::optional<tcp::Connection> link;

    void Obsluz() {
        if (!link) {
            link = serwer.Accept();
            if (!link) return;
        }
        (void)link->Poll();
        (void)link->TakeReceived(); // what our game sends is not looked at
    }
    void Wyslij(std::span<const std::uint8_t> bajty) {
        if (link) link->Send(bajty);
    }
    void Wyslij(const TPakietSieci& p) { Wyslij(p.Bajty); }
};

TPakietSieci pakiet(std::uint8_t typ) {
    TPakietSieci p;
    p.Bajty[0] = typ;
    return p;
}

TPakietSieci sterowanie(std::int32_t rodzaj) {
    TPakietSieci p = pakiet(7);
    p.UstawLiczbe(1, rodzaj);
    return p;
}

// A hunter's hero block, as the other game sends it in the start exchange (type 6).
const TPakietSieci& bohaterPartnera() {
    static const TPakietSieci p = [] {
        fuzz::GraNaMapie();
        TPakietSieci b = pakiet(6);
        PakietZBohatera(b);
        b.Bajty[18] = 2;
        return b;
    }();
    return p;
}

// One frame of the game and of the other game's socket.
void klatka(Scenariusz& s, TPartner& partner) {
    partner.Obsluz();
    s.Klatki(1);
    partner.Obsluz();
}

void klatki(Scenariusz& s, TPartner& partner, int n) {
    for (int i = 0; i < n; ++i)
        klatka(s, partner);
}

// Frames until play runs (the start exchange done, no transition left), at most a second.
void doGry(Scenariusz& s, TPartner& partner) {
    for (int i = 0; i < 30 && !s.Zamkniete() && !(GraRozpoczeta && Przejscie == 0); ++i)
        klatka(s, partner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TPakietSieci& hunter = bohaterPartnera();
    Scenariusz& s = fuzz::GraWMenu();
    fuzz::TCzytnik wejscie(std::span<const std::uint8_t>(data, size));
    const std::uint8_t ustawienie = wejscie.Bajt();
    const TRolaSieci rola = (ustawienie & 1) != 0 ? TRolaSieci::Klient : TRolaSieci::Gospodarz;
    const bool wymiana = (ustawienie & 2) != 0;
    const std::size_t naKlatke = TPakietSieci::kRozmiar * (1u + ((ustawienie >> 2) & 3u));

    TPartner partner;
    Ustawienia.TrybSieci = rola;
    Ustawienia.UstawAdres("127.0.0.1");
    Polaczenie.TylkoLokalnie = true;
    Polaczenie.AdresyLokalne = [] { return std::vector<std::string>{}; };
    if (rola == TRolaSieci::Gospodarz) {
        Polaczenie.Port = 0;
    } else {
        if (!partner.serwer.Listen(0, true)) return 0;
        Polaczenie.Port = partner.serwer.Port();
    }
    Zapis.UstawImie("FUZZ");
    WybranySlot = 6;
    WybranaKlasa = 1;
    WczytajSlot = false;
    RozpocznijGre(s.gra);
    if (rola == TRolaSieci::Gospodarz) {
        partner.link.emplace();
        if (partner.link->Connect("127.0.0.1", Polaczenie.PortSerwera()) != tcp::ConnectStatus::Started)
            return 0;
    }
    for (int i = 0; i < 50 && !(partner.link && Polaczenie.Polaczono); ++i)
        klatka(s, partner);
    if (!partner.link) return 0;

    if (wymiana) {
        // The handshake; the host's table; ready; the world prepared on both sides; the heroes.
        TPakietSieci powitanie = pakiet(1);
        powitanie.Bajty[1] = kKodPowitania;
        partner.Wyslij(powitanie);
        klatki(s, partner, 2);
        if (rola == TRolaSieci::Gospodarz) {
            partner.Wyslij(pakiet(12));
            klatki(s, partner, 2);
            partner.Wyslij(sterowanie(kRodzajOdswiez));
        } else {
            for (std::uint8_t typ = 8; typ <= 11; ++typ)
                partner.Wyslij(pakiet(typ));
            klatki(s, partner, 2);
            partner.Wyslij(sterowanie(kRodzajProsbaOdswiezenia));
        }
        klatki(s, partner, 2);
        partner.Wyslij(hunter);
        doGry(s, partner);
    }

    while (!wejscie.Pusty() && !s.Zamkniete()) {
        partner.Wyslij(wejscie.Bajty(naKlatke));
        klatka(s, partner);
    }
    doGry(s, partner);

    // A duel with the other hero, beside ours: the challenge that waits accepted, or one that the
    // other player's challenge would have started.
    if (GraRozpoczeta && !s.Zamkniete() && Przeciwnik < 0) {
        TPostac& drugi = Postacie[kGracz2];
        const TPostac& bohater = Postacie[kBohater];
        drugi.X = drugi.Cel.X = bohater.X + 40;
        drugi.Y = drugi.Cel.Y = bohater.Y;
        drugi.MapaTyp = bohater.MapaTyp;
        if (StanProtokolu.WyzwanieOtrzymane)
            ObsluzLinieCzatu("/TAK", rola);
        else if (!bohater.WWalce)
            RozpocznijPojedynek(true, rola);
    }
    for (int i = 0; i < 8 && !s.Zamkniete(); ++i)
        klatka(s, partner);
    return 0;
}
