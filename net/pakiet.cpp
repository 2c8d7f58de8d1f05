/*
 * Fills and sends network packets through one shared buffer, StanPakietow.Wychodzacy. The caller
 * first writes the fields only it knows, then WyslijPakiet adds those belonging to the type, puts
 * the type in byte 0 and passes the buffer to dostarcz. Sending a shared table calls WyslijPakiet
 * again for each of its four parts, which overwrites the buffer's contents. Some types also change
 * local state, such as the fight flags or the quest queue, even in a game played alone.
 */
#include "net/pakiet.h"

#include <algorithm>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "towns/zadania_postep.h"

TStanPakietow StanPakietow;

// Lowest byte first: 0x10, 0x27, 0, 0 reads as 10000, and four bytes of 0xFF as -1. An offset
// whose four bytes run past the packet throws through at().
std::int32_t TPakietSieci::Liczba(std::size_t o) const {
    const std::uint32_t v = static_cast<std::uint32_t>(Bajty.at(o)) |
                            (static_cast<std::uint32_t>(Bajty.at(o + 1)) << 8) |
                            (static_cast<std::uint32_t>(Bajty.at(o + 2)) << 16) |
                            (static_cast<std::uint32_t>(Bajty.at(o + 3)) << 24);
    return static_cast<std::int32_t>(v);
}

// The inverse of Liczba; unsigned shifts split negative values into the same bytes it joins again.
void TPakietSieci::UstawLiczbe(std::size_t o, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i)
        Bajty.at(o + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

// Byte 0 is left for WyslijPakiet. The offsets are fixed, so the name must end before byte 17 and
// Przedmioty before byte 41, or later fields would overwrite them.
void PakietZBohatera(TPakietSieci& p) {
    const TPostac& h = Postacie[kBohater];
    auto& b = p.Bajty;
    const std::size_t len = std::min(h.Imie.size(), TPostac::kMaksImie);
    b[1] = static_cast<std::uint8_t>(len);
    std::copy_n(h.Imie.begin(), len, b.begin() + 2);
    b[17] = h.Poziom;
    b[18] = h.MacierzK;
    b[19] = static_cast<std::uint8_t>(h.Zdrowie);
    b[20] = h.Szybkosc;
    b[21] = h.Specjalizacja ? 1 : 0;
    b[22] = h.Ofensywa;
    b[23] = h.Defensywa;
    b[24] = h.Kondycja;
    b[25] = h.Umysl;
    // Weapon and armour carry the knowledge bonus against the receiver's class (byte arithmetic).
    const auto wiedza = static_cast<std::uint8_t>(WiedzaKlasy(Postacie[kGracz2].Klasa));
    // Only the packet carries the bonus; the hero's own values stay as they are. The sum is cut to
    // a byte, so 250 + 10 is sent as 4.
    b[26] = static_cast<std::uint8_t>(h.Bron + wiedza);
    b[27] = static_cast<std::uint8_t>(h.Zbroja + wiedza);
    b[28] = h.MacierzX;
    b[29] = h.MacierzY;
    b[30] = h.MapaTyp;
    std::copy(h.Przedmioty.begin(), h.Przedmioty.end(), b.begin() + 31);
    std::copy(h.Czary.begin(), h.Czary.end(), b.begin() + 41);
}

namespace {

void dostarcz(TRolaSieci trybSieci) {
    if (trybSieci == TRolaSieci::Sam) return;
    // Counts whole packets, even when no delivery link is set.
    StanPakietow.WyslaneBajty += static_cast<std::int64_t>(TPakietSieci::kRozmiar);
    if (StanPakietow.Dostarcz) StanPakietow.Dostarcz(StanPakietow.Wychodzacy);
}

// A shared table travels as four packets of 60 bytes: the first three of the given types, the
// last of `typKonca`.
void wyslijTablice(const std::array<std::uint8_t, kRozmiarTablicyLosow>& tablica, std::uint8_t pierwszyTyp,
                   std::uint8_t typKonca, TRolaSieci trybSieci) {
    for (std::size_t czesc = 0; czesc < 4; ++czesc) {
        const auto typ = czesc < 3 ? static_cast<std::uint8_t>(pierwszyTyp + czesc) : typKonca;
        // The parts start at 0, 60, 120 and 180 and fill bytes 1 to 60. The types used must be
        // ones for which WyslijPakiet writes no fields, or it would overwrite the part.
        std::copy_n(tablica.begin() + static_cast<std::ptrdiff_t>(60 * czesc), 60,
                    StanPakietow.Wychodzacy.Bajty.begin() + 1);
        WyslijPakiet(typ, 0, trybSieci);
    }
}

void ustawWalke(bool wWalce, TRolaSieci trybSieci) {
    // The caller must have put the opponent's index into bytes 5 to 8 of the outgoing buffer. The
    // own hero's flag changes even when that index is out of range.
    const std::int32_t n = StanPakietow.Wychodzacy.Liczba(5);
    Postacie[kBohater].WWalce = wWalce;
    if (n < 0 || n >= kLiczbaPostaci) return; // an index nobody could mean changes nothing
    Postacie[n].WWalce = wWalce;
    if (!wWalce) Postacie[n].AgresorStop = trybSieci == TRolaSieci::Gospodarz ? 300 : 330;
}

} // namespace

void WyslijPakiet(std::uint8_t typ, std::int32_t rodzaj, TRolaSieci trybSieci) {
    TPakietSieci& p = StanPakietow.Wychodzacy;
    switch (typ) {
    case kPakietZadania:
        // Five rows, 12 bytes apart, start at bytes 1, 13, 25, 37 and 49.
        for (std::size_t r = 0; r < 5; ++r)
            std::copy(StanKolejkiZadan.ZadaniaDoWyslania[r].begin(),
                      StanKolejkiZadan.ZadaniaDoWyslania[r].end(),
                      p.Bajty.begin() + static_cast<std::ptrdiff_t>(1 + 12 * r));
        // Emptied once copied, so the same quest changes are not sent twice.
        StanKolejkiZadan.ZadaniaDoWyslania = {};
        break;
    case kPakietBohater:
    case kPakietWyzwanie:
    case kPakietZgoda:
    case kPakietPojedynek:
        PakietZBohatera(p);
        break;
    case kPakietSterowanie:
        p.UstawLiczbe(1, rodzaj);
        switch (rodzaj) {
        case kRodzajOdnowienie:
            // The table is refilled before sending, so the other game receives the values now in
            // use here. The four parts replace the control packet, hence the return.
            WypelnijTabliceLosow();
            wyslijTablice(TablicaLosow, kPakietTablica, kPakietOdnowienie, trybSieci);
            OdrodzenieSygnal = true;
            return;
        case kRodzajWalkaStart:
            ustawWalke(true, trybSieci);
            break;
        case kRodzajWalkaKoniec:
            ustawWalke(false, trybSieci);
            break;
        case kRodzajStanBohatera:
            p.UstawLiczbe(5, Postacie[kBohater].Zdrowie);
            p.UstawLiczbe(9, Postacie[kBohater].Specjalizacja ? 1 : 0);
            p.UstawLiczbe(13, Postacie[kBohater].Klasa);
            break;
        case kRodzajNowaPrzygoda:
            wyslijTablice(TablicaLosow, kPakietNastepnaTablica, kPakietNastepnaTablicaKoniec, trybSieci);
            // The table is sent and kept as the next one before NowaPrzygoda runs, so nothing that
            // callback does to TablicaLosow can make the two differ.
            TablicaLosowNastepna = TablicaLosow;
            if (StanPakietow.NowaPrzygoda) StanPakietow.NowaPrzygoda();
            return;
        default:
            break;
        }
        break;
    case kPakietGotowy:
        // Once the game has begun, nothing is sent for this type.
        if (GraRozpoczeta) return;
        break;
    default:
        break;
    }
    // Types without a case above go out with the body just as the caller left it.
    p.Bajty[0] = typ;
    dostarcz(trybSieci);
}
