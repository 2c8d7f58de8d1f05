/*
 * Turns chat lines typed here, and packets from the other game, into challenges, answers, gifts of
 * gold and plain chat. A challenge is tracked by two flags in StanProtokolu, one for sent and one
 * for received; setting either here clears the other. While it waits, both heroes are marked as
 * fighting, and a refusal or withdrawal frees them on each side separately. Outgoing fields are
 * written into the shared buffer StanPakietow.Wychodzacy before WyslijPakiet, which adds its own
 * fields and delivers at once.
 */
#include "net/czat_wyzwania.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/postac.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "net/protokol.h"
#include "world/ruch.h"

TStanCzatu StanCzatu;

namespace {

// Text starts at byte 2, after the type and the length, so 59 characters end at byte 60.
constexpr std::size_t kMaksCzat = 59;
// Must lie outside the bytes PakietZBohatera fills, because przyjmij writes it before WyslijPakiet
// calls that function.
constexpr std::size_t kBajtPierwszegoRuchu = 51;
// Bytes 1 to 4 carry the kind of control packet, so the amount takes bytes 5 to 8.
constexpr std::size_t kKwotaDaru = 5;
// The prefix has five characters, so 6 to 9 in all leave one to four for the amount, sign
// included.
constexpr std::size_t kNajkrotszyDar = 6;
constexpr std::size_t kNajdluzszyDar = 9;
constexpr std::string_view kPrzedrostekDaru = "/DAJ ";

TPostac& bohater() {
    return Postacie[kBohater];
}
TPostac& drugi() {
    return Postacie[kGracz2];
}

void komunikat(const std::string& tekst) {
    Komunikat(tekst, kBezMowcy, kKolorZolty);
}
// A message that begins with the other hero's name.
void oDrugim(std::string_view tekst) {
    komunikat(drugi().Imie + std::string(tekst));
}

void dzwiek(TDzwiek n) {
    if (StanCzatu.Lacza.Dzwiek) StanCzatu.Lacza.Dzwiek(n);
}

// Both heroes may walk and fight again.
void zwolnijBohaterow() {
    bohater().WWalce = false;
    bohater().Ruch = true;
    drugi().WWalce = false;
}

// A challenge that fails either check changes nothing and only shows a message. Otherwise both
// heroes stay marked as fighting until the challenge is answered or withdrawn.
void wyzwij(TRolaSieci trybSieci) {
    if (!GraczeBlisko()) {
        oDrugim(" JEST ZA DALEKO!");
        return;
    }
    if (drugi().WWalce) {
        oDrugim(" NIE MOŻE PODJĄĆ WYZWANIA!"_cp1250);
        return;
    }
    Ekran = kEkranMapa;
    WyslijPakiet(kPakietWyzwanie, 0, trybSieci);
    bohater().WWalce = true;
    drugi().WWalce = true;
    StanProtokolu.WyzwanieWyslane = true;
    StanProtokolu.WyzwanieOtrzymane = false;
    komunikat("OCZEKIWANIE NA ODPOWIEDŹ GRACZA!"_cp1250.str());
}

// The higher Szybkosc moves first: 12 against 9 gives 1, 9 against 12 gives 0, and a tie is drawn.
// The choice is made only on the accepting side and sent along, since two separate draws could
// disagree.
void przyjmij(TRolaSieci trybSieci) {
    StanProtokolu.WyzwanieOtrzymane = false;
    const int moja = bohater().Szybkosc;
    const int jego = drugi().Szybkosc;
    std::uint8_t pierwszy = 0;
    if (moja > jego)
        pierwszy = 1;
    else if (moja == jego)
        pierwszy = Random(256) < 128 ? 1 : 0;
    StanPakietow.Wychodzacy.Bajty[kBajtPierwszegoRuchu] = pierwszy;
    WyslijPakiet(kPakietZgoda, 0, trybSieci);
    RozpocznijPojedynek(pierwszy == 1, trybSieci);
}

void odmow(TRolaSieci trybSieci) {
    WyslijPakiet(kPakietSterowanie, kRodzajOdmowa, trybSieci);
    StanProtokolu.WyzwanieOtrzymane = false;
    zwolnijBohaterow();
}

void daj(std::int32_t kwota, TRolaSieci trybSieci) {
    TPostac& h = bohater();
    // Refusing zero and less keeps a negative gift from adding gold here, and the upper bound
    // keeps Zloto from falling below zero. With 50 gold, "/DAJ 60" does nothing and shows no
    // message.
    if (kwota <= 0 || kwota > h.Zloto) return;
    if (!GraczeBlisko()) {
        oDrugim(" JEST ZA DALEKO!");
        return;
    }
    h.Zloto -= kwota;
    dzwiek(kDzwiekMonety);
    // For this kind WyslijPakiet writes only bytes 1 to 4, so the amount set here survives until
    // delivery.
    StanPakietow.Wychodzacy.UstawLiczbe(kKwotaDaru, kwota);
    WyslijPakiet(kPakietSterowanie, kRodzajZloto, trybSieci);
    komunikat("PRZEKAZUJESZ "_cp1250.str() + std::to_string(kwota) + " SZTUK ZŁOTA!"_cp1250.str());
}

// Shows exactly what was sent: a line of 70 characters is cut to 59 in both places. In a game
// played alone the line is still shown, though nothing is delivered.
void wyslijCzat(const std::string& linia, TRolaSieci trybSieci) {
    const std::size_t n = std::min(linia.size(), kMaksCzat);
    TPakietSieci& p = StanPakietow.Wychodzacy;
    p.Bajty[1] = static_cast<std::uint8_t>(n);
    std::copy_n(linia.begin(), n, p.Bajty.begin() + 2);
    WyslijPakiet(kPakietCzat, 0, trybSieci);
    Komunikat(linia.substr(0, n), kBohater, kKolorCzatu);
}

} // namespace

std::string TylkoZnakiCzcionki(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (const char z : tekst)
        if (TOmegaBitmapFont::HasDefaultGlyph(z)) wynik.push_back(z);
    return wynik;
}

// Each axis is tested separately and strictly: 149 apart on both is near, 150 on either one is
// not.
bool GraczeBlisko() {
    const TPostac& a = bohater();
    const TPostac& b = drugi();
    return a.MapaTyp == b.MapaTyp && std::fabs(a.X - b.X) < static_cast<float>(kBliskoGraczy) &&
           std::fabs(a.Y - b.Y) < static_cast<float>(kBliskoGraczy);
}

// "25" and "+25" give 25, "-25" gives -25, and "12a" or a lone sign gives 0. Nine digits reach at
// most 999999999, which fits in 32 bits. Callers must refuse negative results themselves, as daj
// does.
std::int32_t KwotaDaru(std::string_view reszta) {
    bool ujemna = false;
    if (!reszta.empty() && (reszta.front() == '+' || reszta.front() == '-')) {
        ujemna = reszta.front() == '-';
        reszta.remove_prefix(1);
    }
    // At most four digits fit in the line, so the value never overflows.
    if (reszta.empty() || reszta.size() > 9) return 0;
    std::int32_t v = 0;
    for (const char z : reszta) {
        if (z < '0' || z > '9') return 0;
        v = v * 10 + (z - '0');
    }
    return ujemna ? -v : v;
}

// Commands must match exactly, capitals included. An unknown or badly formed one is dropped and
// not sent as chat: "/DAJ 12345" has ten characters, so it fits no branch.
void ObsluzLinieCzatu(const std::string& linia, TRolaSieci trybSieci) {
    if (linia.empty()) return;
    const bool polecenie = linia.front() == '/';
    if (polecenie && trybSieci == TRolaSieci::Sam) return;
    const bool bezWalki = Przeciwnik == kBrak;
    TStanProtokolu& s = StanProtokolu;

    if (linia == "/POJEDYNEK") {
        if (bezWalki) wyzwij(trybSieci);
    } else if (linia == "/TAK") {
        if (bezWalki && s.WyzwanieOtrzymane) przyjmij(trybSieci);
    } else if (linia == "/NIE") {
        if (s.WyzwanieOtrzymane) odmow(trybSieci);
    } else if (linia.size() >= kNajkrotszyDar && linia.size() <= kNajdluzszyDar &&
               linia.starts_with(kPrzedrostekDaru)) {
        daj(KwotaDaru(std::string_view(linia).substr(kPrzedrostekDaru.size())), trybSieci);
    } else if (!polecenie) {
        wyslijCzat(linia, trybSieci);
    }
}

// True tells the caller that the key has been used up.
bool OdrzucWyzwanie(TRolaSieci trybSieci) {
    TStanProtokolu& s = StanProtokolu;
    if (s.WyzwanieOtrzymane) {
        odmow(trybSieci);
        return true;
    }
    if (s.WyzwanieWyslane) {
        WyslijPakiet(kPakietSterowanie, kRodzajWycofane, trybSieci);
        s.WyzwanieWyslane = false;
        zwolnijBohaterow();
        return true;
    }
    return false;
}

void ObsluzWyzwanie(const TPakietSieci& p, TRolaSieci trybSieci) {
    if (trybSieci == TRolaSieci::Sam) return;
    TStanProtokolu& s = StanProtokolu;
    if (p.Typ() == kPakietWyzwanie) {
        // A hero already in a fight answers at once, so the challenger's heroes are freed instead
        // of waiting for a reply.
        if (Przeciwnik != kBrak) {
            WyslijPakiet(kPakietSterowanie, kRodzajNiemozliwe, trybSieci);
            return;
        }
        Ekran = kEkranMapa;
        oDrugim(" WYZYWA CIĘ NA POJEDYNEK! (/TAK LUB /NIE)"_cp1250);
        bohater().WWalce = true;
        drugi().WWalce = true;
        s.WyzwanieOtrzymane = true;
        s.WyzwanieWyslane = false;
        return;
    }
    if (p.Typ() != kPakietSterowanie) return;
    switch (p.Liczba(1)) {
    case kRodzajOdmowa:
    case kRodzajNiemozliwe:
        // An answer can arrive after the challenge was withdrawn here. Acting on it would free
        // heroes who may by then be in another fight.
        if (!s.WyzwanieWyslane) break;
        oDrugim(p.Liczba(1) == kRodzajOdmowa ? " ODRZUCIŁ TWOJE WYZWANIE!"_cp1250.view()
                                             : " NIE MOŻE PODJĄĆ WYZWANIA!"_cp1250.view());
        s.WyzwanieWyslane = false;
        zwolnijBohaterow();
        break;
    case kRodzajWycofane:
        // Likewise, a withdrawal counts only while a received challenge still waits.
        if (!s.WyzwanieOtrzymane) break;
        oDrugim(" ZREZYGNOWAŁ Z POJEDYNKU!"_cp1250);
        s.WyzwanieOtrzymane = false;
        zwolnijBohaterow();
        break;
    case kRodzajZloto: {
        // Nobody holds more than the most gold there is, and nobody gives nothing or a debt.
        const std::int32_t kwota = p.Liczba(kKwotaDaru);
        if (kwota <= 0 || kwota > kMaksZlota) {
            ++s.Odrzucone;
            break;
        }
        // The frame cuts a purse beyond the most gold there is; the sum itself must not overflow.
        TPostac& h = bohater();
        // Added in 64 bits and then capped: 2147000000 + 999999 would be 2147999999, so the purse
        // stops at 2147483647.
        h.Zloto = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{h.Zloto} + kwota, std::numeric_limits<std::int32_t>::max()));
        dzwiek(kDzwiekMonety);
        oDrugim(" PRZEKAZUJE CI "_cp1250.str() + std::to_string(kwota) + " SZTUK ZŁOTA!"_cp1250.str());
        break;
    }
    default:
        break;
    }
}

bool WyzwanieTrwa() {
    return StanProtokolu.WyzwanieWyslane || StanProtokolu.WyzwanieOtrzymane;
}

void PodlaczCzat() {
    // Both links look up their targets when called, so a sound link or network role changed later
    // is followed without wiring again.
    StanCzatu.Lacza.Dzwiek = [](TDzwiek n) {
        if (StanRuchu.Lacza.Dzwiek) StanRuchu.Lacza.Dzwiek(n);
    };
    StanProtokolu.Lacza.Wyzwania = [](const TPakietSieci& p) { ObsluzWyzwanie(p, Ustawienia.TrybSieci); };
}
