/*
 * Steps every character through one frame and keeps the own hero's entrances, region and outgoing
 * position list in step with where he stands. KrokWszystkich runs KrokPostaci per index, which
 * picks a target in Agresor, turns it into a walking goal in Cel, walks, turns and revives.
 * KrokPostaci appends to the list as it goes, so ZacznijListePozycji has to run first in the
 * frame. For entrances the link is CelBudynek: SprawdzCelWejscia sets it from the planned route,
 * ZdarzeniaWejscia acts on it when the hero touches the cell, and KoniecTrasy clears it. Sounds,
 * fades and services go out through the links in StanKroku.
 */
#include "world/krok.h"

#include <algorithm>
#include <cmath>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/rounding.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

// CelBudynek and ListaPozycji in the header are references into this object. Its reset assigns in
// place, so they stay valid.
TStanKroku StanKroku;

namespace {

// Entrances the hero can be sent to: town buildings 1..6, the crypt door 7, transporters 84..90.
bool jestBudynkiem(int rodzaj) {
    return rodzaj >= 1 && rodzaj <= 6;
}
bool jestWejsciem(int rodzaj) {
    return (rodzaj >= 1 && rodzaj <= 7) || (rodzaj >= 84 && rodzaj <= 90);
}

constexpr int kWejscieDoKrypty = 7;

// Clamping to 0..0x7FFF keeps bit 15 free for the flag, so a negative position becomes 0. Position
// 1234 with the flag set gives 1234 + 32768 = 34002.
std::uint16_t slowoPozycji(float v, bool flaga) {
    const auto n = static_cast<std::uint16_t>(std::clamp<std::int64_t>(RoundHalfEven(v), 0, 0x7FFF));
    return flaga ? static_cast<std::uint16_t>(n | 0x8000) : n;
}

// The range is a square, not a circle: each axis is compared on its own, and exactly zasieg away
// is already outside.
bool wZasiegu(const TPostac& p, const TPostac& bohater, float zasieg) {
    return p.MapaTyp == bohater.MapaTyp && std::fabs(p.X - bohater.X) < zasieg &&
           std::fabs(p.Y - bohater.Y) < zasieg;
}

int rundaOdleglosci(float d) {
    return static_cast<int>(RoundHalfEven(std::fabs(static_cast<double>(d))));
}

// 2. A hostile character picks a hero within 130 × 110 pixels; the nearer on either axis wins,
// the other player's hero on a tie.
void wybierzOfiare(TPostac& p) {
    // Larger than any distance that passes the range test, so the own hero wins when the other one
    // is out of reach. With the other hero at offsets 50 and 20 and the own one at 100 and 10, 10
    // < 20 is enough to pick the own hero. If neither is near, Agresor keeps its old value and
    // only the leash in poscig ends the chase.
    int b = 65535, e = 65535;
    const TPostac& g = Postacie[kGracz2];
    if (g.MapaTyp == p.MapaTyp && !g.WWalce && std::fabs(p.X - g.X) < kPoleZasieguX &&
        std::fabs(p.Y - g.Y) < kPoleZasieguY) {
        p.Agresor = kGracz2;
        b = rundaOdleglosci(p.X - g.X);
        e = rundaOdleglosci(p.Y - g.Y);
    }
    const TPostac& h = Postacie[kBohater];
    if (h.MapaTyp == p.MapaTyp && !h.WWalce && std::fabs(p.X - h.X) < kPoleZasieguX &&
        std::fabs(p.Y - h.Y) < kPoleZasieguY &&
        (rundaOdleglosci(p.X - h.X) < b || rundaOdleglosci(p.Y - h.Y) < e))
        p.Agresor = kBohater;
}

// 3. The chase, on a leash around the chaser's home cell (the own hero has none).
void poscig(int i, TPostac& p) {
    if (p.Agresor < 0) return;
    if (p.Agresor >= kLiczbaPostaci) {
        p.Agresor = kBrak;
        return;
    }
    const TPostac& a = Postacie[static_cast<std::size_t>(p.Agresor)];
    const float domX = static_cast<float>(p.MacierzX * kBokPola + kSrodekPostaci);
    const float domY = static_cast<float>(p.MacierzY * kBokPola + kSrodekPostaci);
    // The leash runs from the chaser's home to the target, not to the chaser, so a monster gives
    // up once its prey is far from that home, wherever it stands itself.
    if (i == kBohater || (std::fabs(domX - a.X) < kSmyczX && std::fabs(domY - a.Y) < kSmyczY)) {
        // The other player's hero is chased by his own side's positions, not here; the own hero
        // follows only a character that walks.
        if (p.Agresor != kGracz2 && (i != kBohater || a.Ruch)) {
            p.Cel = TVector2{a.X, a.Y};
            p.LiczStopnie(false);
        }
    } else {
        p.Agresor = kBrak;
    }
}

// 6. Turning towards StopienR by 15 degrees a frame, the shorter way round.
void obroc(TPostac& p) {
    p.StopienR %= 360;
    // From 350 towards 10, d is 340 and q starts as -15. The second test below finds 350 - 360 -
    // 10 = -20 shorter and flips q to 15, so the next angle is 365 % 360 = 5. The frame after,
    // only 5 degrees remain, less than one step, and the angle snaps to 10.
    int d = (p.Stopien - p.StopienR) % 360;
    int q = d < 0 ? kKrokObrotu : (d > 0 ? -kKrokObrotu : 0);
    // The strict comparison leaves an exact half turn in its first direction. Turning down through
    // zero can leave Stopien negative for a while (10 towards 350 gives -5), since % keeps the
    // sign; the next frame handles that.
    if (q == kKrokObrotu && std::abs(p.Stopien + 360 - p.StopienR) < std::abs(d)) {
        d = (p.Stopien + 360 - p.StopienR) % 360;
        q = -kKrokObrotu;
    }
    if (q == -kKrokObrotu && std::abs(p.Stopien - 360 - p.StopienR) < std::abs(d)) {
        d = (p.Stopien - 360 - p.StopienR) % 360;
        q = kKrokObrotu;
    }
    if (std::abs(d) >= kKrokObrotu)
        p.Stopien = (p.Stopien + q) % 360;
    else
        p.Stopien = p.StopienR;
}

// Calling an empty std::function throws, so this and the two helpers below test the link first.
void dzwiek(TDzwiek n) {
    if (StanKroku.Lacza.Dzwiek) StanKroku.Lacza.Dzwiek(n);
}
void zanikaj(int r, int g, int b) {
    if (StanKroku.Lacza.Zanikaj) StanKroku.Lacza.Zanikaj(r, g, b);
}
void muzykaMapy() {
    if (StanKroku.Lacza.MuzykaMapy) StanKroku.Lacza.MuzykaMapy();
}

// Outside the map the ground is 0. The result depends on both AktywnaMapa and the hero's position,
// so callers that move him must update both before asking.
std::uint8_t gruntPod(const TPostac& h) {
    const int k = KomorkaPiksela(h.X), w = KomorkaPiksela(h.Y);
    if (k < 0 || w < 0 || k >= kBokMapy || w >= kBokMapy) return 0;
    return Mapa.Grunty[AktywnaMapa != 0 ? 1 : 0][static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
}

} // namespace

// --- the position list ------------------------------------------------------------------------

void ZacznijListePozycji() {
    ListaPozycji.fill(TPozycja{});
    const TPostac& h = Postacie[kBohater];
    ListaPozycji[0] = TPozycja{static_cast<std::uint16_t>(Bohater + 1), slowoPozycji(h.X, false),
                               slowoPozycji(h.Y, h.MapaTyp == 1)};
    StanKroku.NastepnaPozycja = 1;
    StanKroku.LiczbaPozycji = 1;
}

void DodajDoListyPozycji(int i) {
    const TPostac& p = Postacie[static_cast<std::size_t>(i)];
    ListaPozycji[static_cast<std::size_t>(StanKroku.NastepnaPozycja)] =
        TPozycja{static_cast<std::uint16_t>(i), slowoPozycji(p.X, p.Agresor == Gracz2),
                 slowoPozycji(p.Y, p.MapaTyp == 1)};
    // With NastepnaPozycja at 49 the count becomes 50 and the index stays put, so a further
    // character replaces entry 49 and the count remains 50.
    StanKroku.LiczbaPozycji = std::max(StanKroku.LiczbaPozycji, StanKroku.NastepnaPozycja + 1);
    if (StanKroku.NastepnaPozycja < kLiczbaPozycji - 1)
        ++StanKroku.NastepnaPozycja; // the last entry takes every further one
}

// --- the world step ---------------------------------------------------------------------------

void KrokPostaci(int i) {
    if (i < 0 || i >= kLiczbaPostaci) return;
    TPostac& p = Postacie[static_cast<std::size_t>(i)];
    const TRolaSieci tryb = Ustawienia.TrybSieci;
    const bool bohaterowie = i == kBohater || i == kGracz2;

    // Klasa 0 skips targeting, walking and reporting, but the turning, recovery and return steps
    // below still run for it.
    if (p.Klasa != 0) {
        // 1. Fading in after a (re)birth; the rest after a fight runs out.
        p.Alfa = static_cast<std::uint8_t>(std::min(255, p.Alfa + 15));
        // While this is above 0 no new hero is picked, yet a chase already held in Agresor goes on
        // in step 3.
        if (p.AgresorStop > 0) --p.AgresorStop;

        // 2. The host (or a game alone) decides whom the monsters chase.
        if (tryb != TRolaSieci::Klient && !bohaterowie && !p.Pozytyw && p.AgresorStop == 0 && !p.WWalce)
            wybierzOfiare(p);
        // 3.
        poscig(i, p);

        // 4. Near a hero, idle characters wander about their home and their positions are sent.
        if (tryb != TRolaSieci::Klient && !bohaterowie &&
            (wZasiegu(p, Postacie[kBohater], kZasiegListy) || wZasiegu(p, Postacie[kGracz2], kZasiegListy))) {
            const bool wRozmowie = Rozmowca == i && StanGry.RozmowaCzas > 0;
            // RandomB gives characters different periods, so they don't all set off in the same
            // frame: a RandomB of 30 means one chance every 180 frames.
            if (KlatkaSwiata % (p.RandomB + 150) == 0 && p.Ruch && p.Agresor == kBrak && !p.WWalce &&
                !wRozmowie) {
                // A draw of 0 lands 75 pixels before MacierzX * kBokPola and a draw of 150 lands
                // 75 past it. The kSrodekPostaci offset used for the leash is not added here.
                const int x = p.MacierzX * kBokPola - 75 + Random(151);
                const int y = p.MacierzY * kBokPola - 75 + Random(151);
                p.Cel = TVector2{static_cast<float>(x), static_cast<float>(y)};
            }
            DodajDoListyPozycji(i);
        }

        // 5. Walking.
        p.LiczStopnie(false);
        WykonajRuch(i);
        // A client reports after the walk, while the host's entry in step 4 holds the position
        // from before it.
        if (tryb == TRolaSieci::Klient && p.Agresor == Bohater) DodajDoListyPozycji(i);
    }

    // 6..7.
    obroc(p);
    // The shared frame clock gives everyone the point in the same frame; going from 40 to 100
    // takes 60 such points, or 3600 frames.
    if (KlatkaSwiata % 60 == 0 && p.Zdrowie < 100) ++p.Zdrowie;

    // 8..9. The beaten come back: alone after their time, linked on the shared signal.
    if (tryb == TRolaSieci::Sam)
        OdliczOdrodzenie(p, AktywnaMapa);
    else if (OdrodzenieSygnal)
        OdrodzNaSygnal(p);
}

// The grid is built before the first step and updated after each one, so it follows characters
// already moved while later ones still take their turn.
void KrokWszystkich() {
    StanRuchu.Siatka.Zbuduj();
    for (int i = 0; i < kLiczbaPostaci; ++i) {
        KrokPostaci(i);
        StanRuchu.Siatka.Przesun(i);
    }
    StanRuchu.Siatka.Wylacz();
}

// --- entrances --------------------------------------------------------------------------------

void SprawdzCelWejscia() {
    const TVector2 cel = Sciezka.CelFinal();
    const int k = KomorkaPiksela(cel.X), w = KomorkaPiksela(cel.Y);
    const int m = AktywnaMapa != 0 ? 1 : 0;
    const bool naMapie = k >= 0 && w >= 0 && k < kBokMapy && w < kBokMapy;
    const std::uint16_t slowo =
        naMapie ? Mapa.Wyzwalacz(m, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)) : 0;
    const int rodzaj = RodzajWyzwalacza(slowo);
    if (!naMapie || !jestWejsciem(rodzaj)) {
        CelBudynek = kBrak;
        return;
    }
    // The cell is packed as row × 256 + column: row 12, column 34 gives 3106.
    CelBudynek = SpakujPole(w, k);
    // Buildings are entered from the cell below, crypt doors and transporters from anywhere.
    const TPostac& h = Postacie[kBohater];
    TVector2 punkt{
        static_cast<float>(k * kBokPola + kSrodekSkarbu),
        static_cast<float>(w * kBokPola + (jestBudynkiem(rodzaj) ? kSrodekPodPolem : kSrodekSkarbu))};
    // A hero already less than a cell away, both axes added, is sent into the entrance cell itself
    // instead of the spot below it. For crypt doors and transporters this changes nothing.
    if (std::fabs(punkt.X - h.X) + std::fabs(punkt.Y - h.Y) < kBokPola)
        punkt.Y = static_cast<float>(w * kBokPola + kSrodekSkarbu);
    // The index is capped at the last slot, so a full route can't be written past its end.
    Sciezka.Cele.VecTab[std::min<std::size_t>(Sciezka.Cele.Dlugosc, TCele::kMaksPunktow - 1)] = punkt;
}

// The lock sits in the next column, so an entrance in the last column counts as open.
bool WejscieZamkniete(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= kBokMapy || kolumna < 0 || kolumna + 1 >= kBokMapy) return false;
    const std::uint16_t zamek = Mapa.Wyzwalacz(AktywnaMapa != 0 ? 1 : 0, static_cast<std::uint8_t>(wiersz),
                                               static_cast<std::uint8_t>(kolumna + 1));
    const int rodzaj = RodzajWyzwalacza(zamek);
    // The lock's parameter is one less than the task index. Kind 135 with parameter 4 looks at
    // task 5 and stays shut until SpCele reaches 135 - 133 = 2.
    const int q = ParametrWyzwalacza(zamek) + 1;
    if (q >= kLiczbaZadan) return false;
    const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    if (rodzaj == 124) return z.Aktywnosc < StanZadania::Wykonane;
    if (rodzaj >= 134 && rodzaj <= 137) return SpCele(z) < rodzaj - 133;
    if (rodzaj == 139) return z.Aktywnosc == StanZadania::Nieznane;
    return false;
}

void ZdarzeniaWejscia() {
    if (CelBudynek < 0 || Ekran != kEkranMapa) return;
    const int r = WierszPola(static_cast<std::uint16_t>(CelBudynek));
    const int c = KolumnaPola(static_cast<std::uint16_t>(CelBudynek));
    TPostac& h = Postacie[kBohater];

    // 1. Touching the entrance from a neighbouring cell, within 20 pixels.
    const bool dotyka = (KomorkaPiksela(h.X) == c &&
                         (KomorkaPiksela(h.Y + 20.0f) == r + 1 || KomorkaPiksela(h.Y - 20.0f) == r - 1)) ||
                        (KomorkaPiksela(h.Y) == r &&
                         (KomorkaPiksela(h.X + 20.0f) == c + 1 || KomorkaPiksela(h.X - 20.0f) == c - 1));
    // Row or column has to match, so a diagonal approach doesn't count. CelBudynek is kept, and
    // the next call tests again.
    if (!dotyka) return;

    // 2.
    h.Cel = TVector2{h.X, h.Y};
    if (WejscieZamkniete(r, c)) {
        dzwiek(kDzwiekError);
        return;
    }

    // 3.
    StanGry.RozmowaCzas = 0;
    const std::uint16_t slowo =
        Mapa.Wyzwalacz(AktywnaMapa != 0 ? 1 : 0, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c));
    const int rodzaj = RodzajWyzwalacza(slowo);
    const std::uint8_t p = ParametrWyzwalacza(slowo);
    if (jestBudynkiem(rodzaj)) {
        if (StanKroku.Lacza.WejdzDoUslugi)
            StanKroku.Lacza.WejdzDoUslugi(static_cast<std::uint16_t>(CelBudynek), slowo);
    } else if (rodzaj == kWejscieDoKrypty) {
        dzwiek(kDzwiekDrzwi);
        zanikaj(0, 0, 0);
        h.X = static_cast<float>(c * kBokPola + kSrodekSkarbu);
        h.Y = static_cast<float>(r * kBokPola + kSrodekPodPolem);
        Sciezka.Reset();
        // The hero keeps the same cell on the other map, one below the door. Map and position
        // change before Kraina is worked out, because gruntPod reads both.
        AktywnaMapa = AktywnaMapa == 1 ? 0 : 1;
        h.MapaTyp = AktywnaMapa;
        Kraina = KrainaZnacznika(p, gruntPod(h));
        muzykaMapy();
    } else if (rodzaj >= 84 && rodzaj <= 90) {
        if (p == kPortalNowejPrzygody) {
            if (StanKroku.Lacza.NowaPrzygoda) StanKroku.Lacza.NowaPrzygoda();
        } else {
            zanikaj(0, 0, 255);
            const std::uint16_t pole = Mapa.Transporter(p);
            // Transporters stay on the current map; only the position changes, and the old route
            // is dropped because it started elsewhere.
            h.MapaTyp = AktywnaMapa;
            h.X = static_cast<float>(KolumnaPola(pole) * kBokPola + kSrodekPostaci);
            h.Y = static_cast<float>(WierszPola(pole) * kBokPola + kSrodekPostaci);
            Sciezka.Reset();
            dzwiek(kDzwiekLeci);
            // If KrainaWejscia yields no value, the present region stays.
            Kraina = KrainaWejscia(static_cast<std::uint8_t>(rodzaj), gruntPod(h)).value_or(Kraina);
            muzykaMapy();
        }
    }
    h.Stopien = 0;
    h.StopienR = 0;
}

void KoniecTrasy() {
    TPostac& h = Postacie[kBohater];
    const TVector2 koniec = Sciezka.CelFinal();
    // The sum is zero only when both axes match exactly, so being merely close to the end leaves
    // the choices in place.
    if (std::fabs(h.X - koniec.X) + std::fabs(h.Y - koniec.Y) == 0.0f) {
        CelBudynek = kBrak;
        h.WybranyPrzedmiot = kBrak;
        h.Agresor = kBrak;
    }
}

void SprawdzKraine() {
    const TPostac& h = Postacie[kBohater];
    const int k = KomorkaPiksela(h.X), w = KomorkaPiksela(h.Y);
    if (k < 0 || w < 0 || k >= kBokMapy || w >= kBokMapy) return;
    const std::uint16_t slowo =
        Mapa.Wyzwalacz(AktywnaMapa != 0 ? 1 : 0, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k));
    // Other triggers leave Kraina alone, so a region lasts until the next marker or entrance
    // changes it.
    if (RodzajWyzwalacza(slowo) == kWyzwalaczZnacznikKrainy)
        Kraina = KrainaZnacznika(ParametrWyzwalacza(slowo), gruntPod(h));
}
