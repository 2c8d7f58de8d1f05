/*
 * Applies the other game's packets to this one and sends out the regular position and quest
 * reports. ObsluzPakiet is the way in: it drops what does not concern a linked game, has
 * PakietPoprawny check the contents, and only then passes the packet to a handler. The handlers
 * write directly into the shared characters, treasures and random tables and use packet fields as
 * indexes without checking them again, so each such field needs its test in PakietPoprawny.
 * StanProtokolu remembers what must happen once or only in answer to something, such as the
 * partner's hero or a challenge. WyslijKolejke is the sending side.
 */
#include "net/protokol.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/czat_wyzwania.h"
#include "towns/zadania_postep.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"

TStanProtokolu StanProtokolu;

namespace {

// The other hero's name: a length byte, then the characters; what the font cannot show is left out.
std::string ImieZPakietu(const TPakietSieci& p) {
    const auto& b = p.Bajty;
    // A length above kMaksImie is cut down, not refused, so the rest of the packet still counts.
    const std::size_t dlugosc = std::min<std::size_t>(b[1], TPostac::kMaksImie);
    return TylkoZnakiCzcionki(std::string_view(reinterpret_cast<const char*>(b.data()) + 2, dlugosc));
}

// 61 bytes less the type and the length byte leave 59 for the text.
constexpr std::size_t kMaksCzat = 59;
constexpr std::uint8_t kPakietBossa = 255;
constexpr std::uint8_t kOstatniTyp = kPakietNastepnaTablicaKoniec;
// This value in an entry's x field marks it as unused. It has to be compared before masking, since
// the mask would turn it into 32767.
constexpr std::uint16_t kWolnyWpis = 0xFFFF;
// The low 15 bits are the coordinate in pixels; x and y also carry one flag each, so the mask is
// needed before any comparison or use as a place.
constexpr std::uint16_t kMaskaPozycji = 0x7FFF;

std::uint16_t slowo(const TPakietSieci& p, std::size_t o) {
    // The low byte comes first, whatever the machine's own order: bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(p.Bajty[o] | (p.Bajty[o + 1] << 8));
}

void ustawSlowo(TPakietSieci& p, std::size_t o, std::uint16_t v) {
    p.Bajty[o] = static_cast<std::uint8_t>(v & 0xFF);
    p.Bajty[o + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A character the other game can name in a fight: never the receiver's own hero.
bool indeksPrzeciwnika(std::int32_t n) {
    return n > kBohater && n < kLiczbaPostaci;
}
bool zdrowie(std::int32_t z) {
    return z >= 0 && z <= 100;
}

// A reported place lies on the map: both coordinates below its side in pixels.
bool naMapie(std::uint16_t wspolrzedna) {
    return (wspolrzedna & kMaskaPozycji) < kBokMapyPx;
}

// One bad entry rejects the whole packet, so przyjmijPozycje never applies half of one. Entry e
// starts at 1 + 6 * e, with index, x and y two bytes each: entry 2 takes bytes 13..18.
bool pozycjePoprawne(const TPakietSieci& p) {
    for (std::size_t e = 0; e < kWpisowWPakiecie; ++e) {
        const std::size_t o = 1 + 6 * e;
        const std::uint16_t x = slowo(p, o + 2);
        if (x == kWolnyWpis) continue;
        if (slowo(p, o) >= kLiczbaPostaci || !naMapie(x) || !naMapie(slowo(p, o + 4))) return false;
    }
    return true;
}

// The hero block names the other hero's class, which chooses his pack of fight pictures.
bool blokBohateraPoprawny(const TPakietSieci& p) {
    // Byte 18 is the same field in all four packets that carry a hero, so one test serves them
    // all.
    return KlasaBohatera(p.Bajty[18]);
}

// The offsets tested here must match those read in sterowanie and koniecWalkiPartnera. A new
// sub-kind whose field serves as an index needs its own case.
bool sterowaniePoprawne(const TPakietSieci& p) {
    switch (p.Liczba(1)) {
    case kRodzajWalkaStart:
        return indeksPrzeciwnika(p.Liczba(5));
    case kRodzajWalkaKoniec:
        return indeksPrzeciwnika(p.Liczba(5)) && zdrowie(p.Liczba(9)) && zdrowie(p.Liczba(13));
    case kRodzajSkarbWziety:
        return p.Liczba(5) >= 0 && p.Liczba(5) < kLiczbaSkarbow;
    case kRodzajStanBohatera:
        // Only the low byte is tested because only the low byte is stored as the class later.
        return zdrowie(p.Liczba(5)) && KlasaBohatera(p.Liczba(13) & 0xFF);
    default:
        return true;
    }
}

// The start exchange runs while the waiting cover is up and play has not begun: only then do the
// requests to prepare the world again count.
bool wymianaStartowa() {
    return !GraRozpoczeta && Przejscie == 6;
}

void kopiujTablice(const TPakietSieci& p, std::array<std::uint8_t, kRozmiarTablicyLosow>& tablica,
                   std::size_t czesc) {
    // Skips the type byte. Part 0 fills table bytes 0..59 and part 3 fills 180..239, so the table
    // must hold at least 240.
    std::copy_n(p.Bajty.begin() + 1, 60, tablica.begin() + static_cast<std::ptrdiff_t>(60 * czesc));
}

// Type 5: the characters the other game reports walk (or jump) to where it sees them.
void przyjmijPozycje(const TPakietSieci& p) {
    for (std::size_t e = 0; e < kWpisowWPakiecie; ++e) {
        const std::size_t o = 1 + 6 * e;
        const std::uint16_t x = slowo(p, o + 2);
        const std::uint16_t y = slowo(p, o + 4);
        const int i = slowo(p, o);
        // The own hero is moved by this game alone, so a report about him is passed over.
        if (x == kWolnyWpis || i == Bohater) continue;
        TPostac& c = Postacie[static_cast<std::size_t>(i)];
        // Without the flag the character loses its aggressor, so each report replaces the earlier
        // state in full.
        c.Agresor = (x & kBitGracza2) != 0 ? Bohater : kBrak;
        c.MapaTyp = (y & kBitKrypty) != 0 ? 1 : 0;
        c.Cel.X = static_cast<float>(x & kMaskaPozycji);
        c.Cel.Y = static_cast<float>(y & kMaskaPozycji);
        // A small difference is walked off toward the new target; a gap too large on either axis
        // is closed at once.
        if (std::abs(c.X - c.Cel.X) > kOdlegloscSkoku || std::abs(c.Y - c.Cel.Y) > kOdlegloscSkoku) {
            c.X = c.Cel.X;
            c.Y = c.Cel.Y;
        }
    }
    const std::uint16_t t = Klatka;
    const int roznica = t - StanProtokolu.KlatkaPozycji;
    // Reports leave every 5 frames, so only the excess counts as delay: a gap of 8 frames gives 3.
    // Further packets of the same frame give 0 and are ignored, as is the negative difference
    // after the 16-bit frame counter wraps.
    if (roznica >= 5 && StanProtokolu.KlatkaPozycji > 0) StanProtokolu.Opoznienie = roznica - 5;
    StanProtokolu.KlatkaPozycji = t;
}

// Type 7, sub-kind 3: the other player's fight ended.
void koniecWalkiPartnera(const TPakietSieci& p, TRolaSieci trybSieci) {
    const std::int32_t n = p.Liczba(5);
    TPostac& drugi = Postacie[kGracz2];
    // If the own hero is fighting the same character, his own fight goes on deciding its state,
    // and only the partner's part below is applied.
    if (n != Przeciwnik) {
        TPostac& c = Postacie[static_cast<std::size_t>(n)];
        c.WWalce = false;
        c.AgresorStop = trybSieci == TRolaSieci::Gospodarz ? 300 : 330;
        c.Zdrowie = p.Liczba(9);
        if (c.Zdrowie == 0) {
            ZostawSlad(c);
            TPostac& h = Postacie[kBohater];
            // The own hero gets half of the sum, rounded down: 25 gives 12.
            const int dos = c.ParaSuma() / 2;
            h.Doswiadczenie += dos;
            Komunikat(c.Imie + " POKONANY! DOŚWIADCZENIE: +"_cp1250.str() + std::to_string(dos) + "!",
                      kBezMowcy, kKolorZolty);
            c.Klasa = 0;
            if (c.Pakiet == kPakietBossa && StanPaneluZadan.Lacza.Zakonczenie)
                StanPaneluZadan.Lacza.Zakonczenie();
            // Runs after the experience was added, so the new total is what gets tested.
            h.PLevelUpTest();
        } else {
            // A survivor keeps the items and spells it had left in the other game; the offsets are
            // those written by the WalkaZakonczona hook.
            std::copy_n(p.Bajty.begin() + 41, 10, c.Przedmioty.begin());
            std::copy_n(p.Bajty.begin() + 51, 10, c.Czary.begin());
        }
    }
    drugi.WWalce = false;
    drugi.Zdrowie = p.Liczba(13);
    if (drugi.Zdrowie == 0) {
        // The partner's hero is not kept at 0 health here: the defeat is shown once and he stays
        // in the world with 1.
        drugi.Zdrowie = 1;
        ZostawSlad(drugi);
        Komunikat("GRACZ "_cp1250.str() + drugi.Imie + " ZOSTAŁ POKONANY!"_cp1250.str(), kBezMowcy,
                  kKolorZolty);
    }
}

void sterowanie(const TPakietSieci& p, TRolaSieci trybSieci) {
    TPostac& drugi = Postacie[kGracz2];
    const std::int32_t rodzaj = p.Liczba(1);
    switch (rodzaj) {
    case kRodzajWalkaStart:
        drugi.WWalce = true;
        Postacie[static_cast<std::size_t>(p.Liczba(5))].WWalce = true;
        break;
    case kRodzajWalkaKoniec:
        koniecWalkiPartnera(p, trybSieci);
        break;
    case kRodzajSkarbWziety: {
        TSkarb& s = Skarby[static_cast<std::size_t>(p.Liczba(5))];
        // The contents must be read before they are cleared below, because the herb's healing of
        // the finder is repeated here.
        if (s.Zawartosc == ZawartoscSkarbu::Ziele) drugi.Zdrowie = 100;
        s.Zawartosc = ZawartoscSkarbu::Brak;
        break;
    }
    case kRodzajStanBohatera:
        drugi.Zdrowie = p.Liczba(5);
        drugi.Specjalizacja = p.Liczba(9) > 0;
        drugi.Klasa = static_cast<std::uint8_t>(p.Liczba(13) & 0xFF);
        break;
    case kRodzajOdswiez:
        if (wymianaStartowa()) StanGry.OdswiezSwiat = true;
        break;
    case kRodzajProsbaOdswiezenia:
        // One side asks, the other answers with kRodzajOdswiez, and the asking side then sets
        // OdswiezSwiat. Each end checks for itself that the start exchange is still running.
        if (wymianaStartowa()) WyslijPakiet(kPakietSterowanie, kRodzajOdswiez, trybSieci);
        break;
    case kRodzajOdmowa:
    case kRodzajNiemozliwe:
    case kRodzajZloto:
    case kRodzajWycofane:
        if (StanProtokolu.Lacza.Wyzwania) StanProtokolu.Lacza.Wyzwania(p);
        break;
    default:
        break;
    }
}

// Type 6: the other hero as it starts its game.
void bohaterPartnera(const TPakietSieci& p, TRolaSieci trybSieci) {
    TPostac& d = Postacie[kGracz2];
    const auto& b = p.Bajty;
    d.MacierzK = b[18];
    d.MacierzX = b[28];
    d.MacierzY = b[29];
    d.Pozytyw = true;
    // Comes before the statistics below, so the values sent by the partner have the last word.
    d.Regeneracja(false);
    d.Poziom = b[17];
    d.Specjalizacja = b[21] != 0;
    d.Imie = ImieZPakietu(p);
    d.Ofensywa = b[22];
    d.Defensywa = b[23];
    d.Kondycja = b[24];
    d.Umysl = b[25];
    // The byte can hold up to 255, so it is capped: 180 becomes 100, the upper limit that control
    // packets keep too.
    d.Zdrowie = std::min<std::int32_t>(b[19], 100);
    d.Bron = b[26];
    d.Zbroja = b[27];
    d.Szybkosc = b[20];
    d.MapaTyp = b[30] != 0 ? 1 : 0;
    d.Ruch = true;
    if (trybSieci == TRolaSieci::Klient) {
        StanGry.OdswiezSwiat = true;
        // The client's hero takes over the host's cell, so the two begin at the same place.
        Postacie[kBohater].MacierzX = d.MacierzX;
        Postacie[kBohater].MacierzY = d.MacierzY;
    }
}

} // namespace

bool PakietPoprawny(const TPakietSieci& p) {
    switch (p.Typ()) {
    case kPakietCzat:
        // The text starts at byte 2, so 59 characters end exactly at the end of the packet; a
        // longer text would be read past it.
        return p.Bajty[1] <= kMaksCzat;
    case kPakietPozycje:
        return pozycjePoprawne(p);
    case kPakietBohater:
    case kPakietWyzwanie:
    case kPakietZgoda:
    case kPakietPojedynek:
        return blokBohateraPoprawny(p);
    case kPakietSterowanie:
        return sterowaniePoprawne(p);
    default:
        return true;
    }
}

// Used by the duel packets. Unlike bohaterPartnera it also takes the items and spells, bytes
// 31..40 and 41..50, and leaves Ruch and the world refresh alone, since play is already running.
void Gracz2ZPakietu(const TPakietSieci& p) {
    TPostac& d = Postacie[kGracz2];
    const auto& b = p.Bajty;
    d.Imie = ImieZPakietu(p);
    d.Poziom = b[17];
    d.MacierzK = b[18];
    d.Zdrowie = std::min<std::int32_t>(b[19], 100);
    d.Szybkosc = b[20];
    d.Specjalizacja = b[21] != 0;
    d.Ofensywa = b[22];
    d.Defensywa = b[23];
    d.Kondycja = b[24];
    d.Umysl = b[25];
    d.Bron = b[26];
    d.Zbroja = b[27];
    d.MacierzX = b[28];
    d.MacierzY = b[29];
    d.MapaTyp = b[30] != 0 ? 1 : 0;
    std::copy_n(b.begin() + 31, 10, d.Przedmioty.begin());
    std::copy_n(b.begin() + 41, 10, d.Czary.begin());
}

void RozpocznijPojedynek(bool pierwszyRuch, TRolaSieci trybSieci) {
    // Sends the own hero first, so the other side has his current state for the duel.
    WyslijPakiet(kPakietPojedynek, 0, trybSieci);
    // A move left over from an earlier duel must not be replayed in this one.
    RuchGracza2 = TStanProtokolu::pustyRuch();
    Przeciwnik = Gracz2;
    StanWalki.PierwszyRuch = pierwszyRuch;
}

void ObsluzPakiet(const TPakietSieci& p, TRolaSieci trybSieci) {
    if (trybSieci == TRolaSieci::Sam) return;
    // Type 1 is the link's own business. Types outside the range are dropped silently; Odrzucone
    // counts only known types with bad contents.
    if (p.Typ() == 0 || p.Typ() == kPakietPowitanie || p.Typ() > kOstatniTyp) return;
    if (!PakietPoprawny(p)) {
        ++StanProtokolu.Odrzucone;
        return;
    }
    switch (p.Typ()) {
    case kPakietRuch:
        // The whole packet is kept until the duel takes the move through WezRuch.
        RuchGracza2 = p;
        break;
    case kPakietCzat: {
        // Characters the font lacks are left out.
        const std::string tekst(p.Bajty.begin() + 2, p.Bajty.begin() + 2 + p.Bajty[1]);
        Komunikat(TylkoZnakiCzcionki(tekst), Gracz2, kKolorBialy);
        break;
    }
    case kPakietZadania:
        PrzyjmijZadania(std::span<const std::uint8_t, TPakietSieci::kRozmiar>(p.Bajty));
        break;
    case kPakietPozycje:
        przyjmijPozycje(p);
        break;
    case kPakietBohater:
        // The other hero arrives once, in the start exchange; sent again it would restart our play.
        if (StanProtokolu.BohaterPartnera) break;
        StanProtokolu.BohaterPartnera = true;
        bohaterPartnera(p, trybSieci);
        break;
    case kPakietSterowanie:
        sterowanie(p, trybSieci);
        break;
    case kPakietTablica:
    case kPakietTablica + 1:
    case kPakietTablica + 2:
        // Types 8, 9 and 10 become parts 0, 1 and 2; the last part has a type of its own because
        // something must follow it.
        kopiujTablice(p, TablicaLosow, static_cast<std::size_t>(p.Typ() - kPakietTablica));
        break;
    case kPakietTablicaKoniec:
        // Only the client waiting for the host's table starts its game on it.
        kopiujTablice(p, TablicaLosow, 3);
        if (trybSieci != TRolaSieci::Klient || GraRozpoczeta || Przejscie != 6) break;
        WyslijPakiet(kPakietGotowy, 0, trybSieci);
        if (StanProtokolu.Lacza.RozpocznijPoPolaczeniu) StanProtokolu.Lacza.RozpocznijPoPolaczeniu();
        break;
    case kPakietGotowy:
        // The mirror of the client's test above: only a host still on the waiting cover starts on
        // this.
        if (trybSieci != TRolaSieci::Gospodarz || GraRozpoczeta || Przejscie != 6) break;
        if (StanProtokolu.Lacza.RozpocznijPoPolaczeniu) StanProtokolu.Lacza.RozpocznijPoPolaczeniu();
        break;
    case kPakietWyzwanie:
        Gracz2ZPakietu(p);
        if (StanProtokolu.Lacza.Wyzwania) StanProtokolu.Lacza.Wyzwania(p);
        break;
    case kPakietZgoda:
        // Consent counts only after an own challenge; otherwise the other hero's data stays
        // untouched.
        if (!StanProtokolu.WyzwanieWyslane) break;
        Gracz2ZPakietu(p);
        // Byte 51 decides who begins: 0 sets PierwszyRuch on this side, anything else clears it.
        RozpocznijPojedynek(p.Bajty[51] == 0, trybSieci);
        break;
    case kPakietPojedynek:
        Gracz2ZPakietu(p);
        break;
    case kPakietOdnowienie:
        kopiujTablice(p, TablicaLosow, 3);
        // Raised only with the last part, once the three before it have been copied.
        OdrodzenieSygnal = true;
        break;
    case kPakietNastepnaTablica:
    case kPakietNastepnaTablica + 1:
    case kPakietNastepnaTablica + 2:
        // Collected in a separate table, so that the running adventure keeps its own until the
        // next one begins.
        kopiujTablice(p, TablicaLosowNastepna, static_cast<std::size_t>(p.Typ() - kPakietNastepnaTablica));
        break;
    case kPakietNastepnaTablicaKoniec:
        kopiujTablice(p, TablicaLosowNastepna, 3);
        if (StanPakietow.NowaPrzygoda) StanPakietow.NowaPrzygoda();
        break;
    default:
        break;
    }
}

void WyslijKolejke(TRolaSieci trybSieci) {
    // Every fifth frame; przyjmijPozycje subtracts the same 5 when it works out the delay, so the
    // two must change together.
    if (GraRozpoczeta && Klatka % 5 == 0 && Opowiesc == 0) {
        for (std::size_t grupa = 0; grupa < static_cast<std::size_t>(kLiczbaPozycji) / kWpisowWPakiecie;
             ++grupa) {
            const std::size_t pierwszy = grupa * kWpisowWPakiecie;
            // The first entry speaks for its whole group, so the list has to fill each group from
            // the front.
            if (ListaPozycji[pierwszy].X == kWolnyWpis) continue;
            TPakietSieci& p = StanPakietow.Wychodzacy;
            // Unused entries are written too, because the outgoing packet keeps its old bytes and
            // the receiver would take those for real characters.
            for (std::size_t e = 0; e < kWpisowWPakiecie; ++e) {
                const TPozycja& w = ListaPozycji[pierwszy + e];
                ustawSlowo(p, 1 + 6 * e, w.Indeks);
                ustawSlowo(p, 3 + 6 * e, w.X);
                ustawSlowo(p, 5 + 6 * e, w.Y);
            }
            WyslijPakiet(kPakietPozycje, 0, trybSieci);
        }
    }
    const auto& kolejka = StanKolejkiZadan.ZadaniaDoWyslania;
    // A record counts as waiting when one of its first four fields is not zero. This is looked at
    // on every call, even before play begins, unlike the positions.
    const bool cos = std::any_of(kolejka.begin(), kolejka.end(), [](const auto& r) {
        return r[0] != 0 || r[1] != 0 || r[2] != 0 || r[3] != 0;
    });
    if (cos) WyslijPakiet(kPakietZadania, 0, trybSieci);
}
