/*
 * Opens the link for a network game, draws the status lines of the wait and returns to the main
 * menu when the wait runs out. RozpocznijGreSieciowa sets Przejscie to 6 and gives CzasOczekiwania
 * its starting value; KoniecOczekiwania acts only while that 6 stands and the countdown is at
 * zero. PodlaczOczekiwanie has to run first, because the menu reaches this code through the
 * callbacks it sets.
 */
#include "shell/oczekiwanie.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/komunikaty.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"
#include "shell/wejscie.h"

namespace {

constexpr int kStatusX = 320;
constexpr int kTrybY = 427;
constexpr int kStatusY = 447;
constexpr int kAdresyY = 310;
constexpr int kOdstepAdresow = 24;
constexpr std::size_t kMaksAdresowNaEkranie = 3;

} // namespace

void PodlaczOczekiwanie() {
    StanProtokolu.Lacza.RozpocznijPoPolaczeniu = [] {
        if (WczytajSlot)
            ZaladujSlot(WybranySlot, Ustawienia.TrybSieci);
        else
            NowaGra();
    };
    StanMenu.Lacza.RozpocznijGreSieciowa = RozpocznijGreSieciowa;
    // Escape only zeroes the countdown, so giving up takes the same path as a timeout and
    // KoniecOczekiwania does the closing.
    StanWejscia.Lacza.PrzerwijOczekiwanie = [] { CzasOczekiwania = 0; };
}

void RozpocznijGreSieciowa(TOknoGry&) {
    BezWstepu = true;
    Przejscie = 6;
    CzatOtwarty = false;
    KomunikatCzas = {};
    Polaczenie.Zamknij();
    StanProtokolu.BohaterPartnera = false;
    if (Ustawienia.TrybSieci == TRolaSieci::Klient) {
        Polaczenie.Polacz(Ustawienia.Adres());
        CzasOczekiwania = kCzekanieKlienta;
    } else {
        Polaczenie.Sluchaj();
        Polaczenie.AdresyGospodarza =
            Polaczenie.AdresyLokalne ? Polaczenie.AdresyLokalne() : std::vector<std::string>{};
        CzasOczekiwania = kCzekanieGospodarza;
    }
    Polaczenie.Polaczono = false;
    StatusSieci = TekstStatusuSieci(Polaczenie.Rola, false, CzasOczekiwania);
}

void RysujStatusSieci(TOknoGry& gra) {
    gra.Print(kStatusX, kTrybY, Polaczenie.Rola == TRolaSieci::Klient ? "TRYB: KLIENT" : "TRYB: GOSPODARZ");
    gra.Print(kStatusX, kStatusY, StatusSieci);
    // The host's addresses, between the wait picture and the status lines.
    if (Polaczenie.Rola != TRolaSieci::Klient) {
        // Five addresses still give three rows, at y 310, 334 and 358; an empty list draws none.
        const std::size_t ile = std::min(Polaczenie.AdresyGospodarza.size(), kMaksAdresowNaEkranie);
        for (std::size_t i = 0; i < ile; ++i)
            gra.Print(kStatusX, kAdresyY + static_cast<int>(i) * kOdstepAdresow,
                      "TWÓJ ADRES: "_cp1250.str() + Polaczenie.AdresyGospodarza[i]);
    }
}

void KoniecOczekiwania(TOknoGry& gra) {
    if (Przejscie != 6 || CzasOczekiwania != 0) return;
    Polaczenie.Zamknij();
    gra.Zanikaj(0, 0, 0);
    Ekran = kEkranMenu;
    StanGry.MenuStan = kMenuGlowne;
    Tryb = kTrybBrak;
    // Leaving 6 keeps the check at the top from passing again on a later call.
    Przejscie = 0;
}
