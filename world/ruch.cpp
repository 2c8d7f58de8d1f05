#include "world/ruch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/rounding.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

TStanRuchu StanRuchu;

void TStanRuchu::reset() {
    *this = TStanRuchu{};
}

namespace {

constexpr std::uint32_t kZolty = 0xFFFF00;
constexpr std::uint32_t kZielony = 0x00FF00;
// The control message that tells the other player a pick-up was taken (its index at offset 5).

void dzwiek(TDzwiek n) {
    if (StanRuchu.Lacza.Dzwiek) StanRuchu.Lacza.Dzwiek(n);
}

// The pick-up message line over the map.
void napisSkarbu(std::string tekst, std::uint32_t kolor) {
    Napis = std::move(tekst);
    NapisKolor = kolor;
    NapisKlatki = kKlatkiNapisuSkarbu;
}

bool naCelu(const TPostac& p) {
    return p.X == p.Cel.X && p.Y == p.Cel.Y;
}

// One axis of a step: moves v towards cel by krok and lands exactly on cel once it reaches or
// passes it, from either side.
void krokOsi(float& v, float cel, float krok) {
    if (cel == v) return;
    const float stare = v;
    v = v + krok;
    if ((stare < cel && v >= cel) || (stare > cel && v <= cel)) v = cel;
}

// Gems and books are worth more the farther the region: r = 0 in the forest or with no region,
// 5 in hell.
int stopienKrainy() {
    return (Kraina >= kKrainaLas && Kraina <= kKrainaPieklo) ? Kraina - kKrainaLas : 0;
}

} // namespace

// --- the spatial index ------------------------------------------------------------------------

int TSiatkaPostaci::Kratka(float p) {
    if (!(p >= 0.0f)) return 0; // also NaN
    const float k = p / static_cast<float>(kBokKratki);
    return k >= static_cast<float>(kKratek - 1) ? kKratek - 1 : static_cast<int>(k);
}

int TSiatkaPostaci::Klucz(int m, float x, float y) {
    return ((m != 0 ? 1 : 0) * kKratek + Kratka(y)) * kKratek + Kratka(x);
}

void TSiatkaPostaci::Dolacz(int i, int klucz) {
    const auto k = static_cast<std::size_t>(klucz);
    const auto u = static_cast<std::size_t>(i);
    klucz_[u] = klucz;
    poprzedni_[u] = -1;
    nastepny_[u] = glowa_[k];
    if (glowa_[k] >= 0) poprzedni_[static_cast<std::size_t>(glowa_[k])] = static_cast<std::int16_t>(i);
    glowa_[k] = static_cast<std::int16_t>(i);
}

void TSiatkaPostaci::Odlacz(int i) {
    const auto u = static_cast<std::size_t>(i);
    const std::int16_t p = poprzedni_[u], n = nastepny_[u];
    if (p >= 0)
        nastepny_[static_cast<std::size_t>(p)] = n;
    else
        glowa_[static_cast<std::size_t>(klucz_[u])] = n;
    if (n >= 0) poprzedni_[static_cast<std::size_t>(n)] = p;
}

void TSiatkaPostaci::Zbuduj() {
    glowa_.fill(-1);
    // Inserted from the last to the first, so each square lists its characters in index order
    // as long as nobody moves; Kandydaci sorts anyway.
    for (int i = kLiczbaPostaci - 1; i >= 0; --i) {
        const TPostac& p = Postacie[static_cast<std::size_t>(i)];
        Dolacz(i, Klucz(p.MapaTyp, p.X, p.Y));
    }
    aktywna_ = true;
}

void TSiatkaPostaci::Przesun(int i) {
    if (!aktywna_) return;
    const TPostac& p = Postacie[static_cast<std::size_t>(i)];
    const int k = Klucz(p.MapaTyp, p.X, p.Y);
    if (k == klucz_[static_cast<std::size_t>(i)]) return;
    Odlacz(i);
    Dolacz(i, k);
}

int TSiatkaPostaci::Kandydaci(int m, float x0, float y0, float x1, float y1,
                              std::array<std::int16_t, 1051>& wynik) const {
    int n = 0;
    const int kx0 = Kratka(x0), kx1 = Kratka(x1), ky0 = Kratka(y0), ky1 = Kratka(y1);
    const int mapa = m != 0 ? 1 : 0;
    for (int ky = ky0; ky <= ky1; ++ky)
        for (int kx = kx0; kx <= kx1; ++kx) {
            const auto k = static_cast<std::size_t>((mapa * kKratek + ky) * kKratek + kx);
            for (std::int16_t q = glowa_[k]; q >= 0; q = nastepny_[static_cast<std::size_t>(q)])
                wynik[static_cast<std::size_t>(n++)] = q;
        }
    std::sort(wynik.begin(), wynik.begin() + n);
    return n;
}

// --- movement ---------------------------------------------------------------------------------

bool UkrytaPostac(const TPostac& p) {
    return p.ZUkryj && p.Zadanie > 0 && Zadania[p.Zadanie].Aktywnosc == StanZadania::Nieznane;
}

bool KolizjaZTerenem(float x, float y) {
    // Trunc first, then whole-number division, as the cells of the box corners are found.
    const auto komorka = [](float p) { return static_cast<int>(std::trunc(p)) / kBokPola; };
    const int gora = komorka(y - kPolBokuCiala), dol = komorka(y + kPolBokuCiala);
    const int lewa = komorka(x - kPolBokuCiala), prawa = komorka(x + kPolBokuCiala);
    const int m = AktywnaMapa != 0 ? 1 : 0;
    const auto zablokowane = [m](int w, int k) {
        if (w < 0 || k < 0 || w >= kBokMapy || k >= kBokMapy) return true;
        return Mapa.Zablokowane(m, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k));
    };
    return zablokowane(gora, lewa) || zablokowane(gora, prawa) || zablokowane(dol, lewa) ||
           zablokowane(dol, prawa);
}

void OtworzRozmowe(int i) {
    if (Ekran != kEkranMapa) return;
    dzwiek(kDzwiekCpyk);
    StanGry.RozmowaCzas = kCzasStronyRozmowy;
    Rozmowca = i;
    if (StanRuchu.Lacza.WczytajRozmowe) StanRuchu.Lacza.WczytajRozmowe(i);
}

namespace {

// The meeting with one other character q (the bodies touch at the present position).
void spotkanie(int i, TPostac& p, int q, float stareX, float stareY) {
    TPostac& o = Postacie[static_cast<std::size_t>(q)];
    if (std::fabs(o.X - p.X) >= kZasiegSpotkania || std::fabs(o.Y - p.Y) >= kZasiegSpotkania) return;
    // The bodies do not overlap: the axis on which they already touched is taken back.
    if (std::fabs(o.X - stareX) < kZasiegSpotkania) p.Y = stareY;
    if (std::fabs(o.Y - stareY) < kZasiegSpotkania) p.X = stareX;
    if (i != kBohater) p.Cel = TVector2{p.X, p.Y};

    if (!Postacie[kBohater].WWalce) {
        if (i == kBohater && o.Pozytyw != p.Pozytyw) Przeciwnik = q;
        if (q == kBohater && p.Pozytyw != o.Pozytyw) Przeciwnik = i;
        if (Przeciwnik >= 0 && Przeciwnik < kLiczbaPostaci) {
            const TPostac& w = Postacie[static_cast<std::size_t>(Przeciwnik)];
            if (w.WWalce || w.AgresorStop > 0) Przeciwnik = kBrak;
        }
    }

    // The hero reached the friendly character he clicked: they talk, face to face.
    if (i == kBohater && o.Pozytyw == p.Pozytyw && p.Agresor == q) {
        Sciezka.Reset();
        p.Agresor = kBrak;
        OtworzRozmowe(q);
        o.Cel = TVector2{p.X, p.Y};
        o.LiczStopnie(true);
        o.Cel = TVector2{o.X, o.Y};
        o.VX = 0.0f;
        o.VY = 0.0f;
        o.RKlatka = 0;
    }
}

bool mozeSpotkac(int i, const TPostac& p, int q) {
    if (q == i || q == kGracz2) return false;
    const TPostac& o = Postacie[static_cast<std::size_t>(q)];
    return o.Klasa != 0 && o.MapaTyp == p.MapaTyp && !UkrytaPostac(o);
}

void spotkania(int i, TPostac& p, float stareX, float stareY) {
    if (StanRuchu.Siatka.Aktywna()) {
        static std::array<std::int16_t, 1051> kandydaci;
        const float z = kZasiegSpotkania;
        const int n =
            StanRuchu.Siatka.Kandydaci(p.MapaTyp, std::min(stareX, p.X) - z, std::min(stareY, p.Y) - z,
                                       std::max(stareX, p.X) + z, std::max(stareY, p.Y) + z, kandydaci);
        for (int k = 0; k < n; ++k) {
            const int q = kandydaci[static_cast<std::size_t>(k)];
            if (mozeSpotkac(i, p, q)) spotkanie(i, p, q, stareX, stareY);
        }
        return;
    }
    for (int q = 0; q < kLiczbaPostaci; ++q)
        if (mozeSpotkac(i, p, q)) spotkanie(i, p, q, stareX, stareY);
}

} // namespace

void WykonajRuch(int i) {
    if (i < 0 || i >= kLiczbaPostaci) return;
    TPostac& p = Postacie[static_cast<std::size_t>(i)];
    if (!p.Ruch || p.MapaTyp != AktywnaMapa || UkrytaPostac(p)) return;
    if (Rozmowca == i && StanGry.RozmowaCzas > 0) return; // a character in conversation stands still

    // 1. Legs.
    if (Klatka % 5 == 0) ++p.RKlatka;
    // 2. A fighter stands, unless the fight is the other player's (his hero, or a monster on him).
    if (p.WWalce && i != kGracz2 && p.Agresor != kGracz2) return;

    // 3..5. One axis after the other, each taken back alone when the box hits the ground.
    const float stareX = p.X, stareY = p.Y;
    krokOsi(p.X, p.Cel.X, p.VX * kKrokRuchu);
    bool zablokowany = false;
    if (KolizjaZTerenem(p.X, p.Y)) {
        p.X = stareX;
        zablokowany = true;
    }
    krokOsi(p.Y, p.Cel.Y, p.VY * kKrokRuchu);
    if (KolizjaZTerenem(p.X, p.Y)) {
        p.Y = stareY;
        zablokowany = true;
    }
    // 6. Blocked without a chase, a character gives up its target.
    if (zablokowany && i != kBohater && p.Agresor < 0) p.Cel = TVector2{p.X, p.Y};

    // 7. Meetings (the other player's hero meets nobody here: his side decides).
    if (i != kGracz2) {
        if (p.WWalce) return;
        spotkania(i, p, stareX, stareY);
    }

    // 8. Stuck for two steps: stop (the hero forgets his route unless he follows the mouse).
    if (std::fabs(p.LastX - p.X) < 0.1f && std::fabs(p.LastY - p.Y) < 0.1f) {
        if (i != kBohater)
            p.Cel = TVector2{p.X, p.Y};
        else if (!Trzymanie)
            Sciezka.Reset();
    }

    // 9. The hero at the pick-up he chose.
    if (i == kBohater && p.WybranyPrzedmiot >= 0 && p.WybranyPrzedmiot < kLiczbaSkarbow) {
        const TSkarb& s = Skarby[static_cast<std::size_t>(p.WybranyPrzedmiot)];
        if (s.Zawartosc != ZawartoscSkarbu::Brak &&
            std::llabs(RoundHalfEven(static_cast<double>(static_cast<float>(s.X) - p.X))) <= 6 &&
            std::llabs(RoundHalfEven(static_cast<double>(static_cast<float>(s.Y) - p.Y))) <= 6)
            PodniesSkarb(p.WybranyPrzedmiot);
    }

    // 10. Legs stop on arrival; the other player's hero only after a few idle frames (12).
    if (i == kBohater) {
        const TVector2 koniec = Sciezka.CelFinal();
        if (p.X == koniec.X && p.Y == koniec.Y) p.RKlatka = 0;
    } else if (naCelu(p)) {
        if (i == kGracz2) {
            if (StanRuchu.BezczynnyGracz2 < 255) ++StanRuchu.BezczynnyGracz2;
        } else {
            p.RKlatka = 0;
        }
    }
    // 11.
    p.LastX = stareX;
    p.LastY = stareY;
    // 12. The other player's steps come in bursts from the network: his legs rest only after
    // five frames without a step.
    if (i == kGracz2) {
        if (!naCelu(p)) StanRuchu.BezczynnyGracz2 = 0;
        if (Klatka % 5 == 0 && StanRuchu.BezczynnyGracz2 > 5) p.RKlatka = 0;
    }
}

void PodniesSkarb(int s) {
    if (s < 0 || s >= kLiczbaSkarbow) return;
    TSkarb& skarb = Skarby[static_cast<std::size_t>(s)];
    TPostac& h = Postacie[kBohater];
    const int rodzaj = skarb.Zawartosc;
    TDzwiek dzwiekSkarbu = kDzwiekZEfekt;
    if (rodzaj >= 1 && rodzaj <= ZawartoscSkarbu::MaksZloto) {
        h.Zloto += rodzaj;
        dzwiekSkarbu = kDzwiekMonety;
        napisSkarbu("ZŁOTO +"_cp1250.str() + std::to_string(rodzaj), kZolty);
    } else if (rodzaj == ZawartoscSkarbu::Ziele) {
        h.Zdrowie = 100;
        napisSkarbu("UZDROWIENIE!", kZielony);
    } else if (rodzaj == ZawartoscSkarbu::Naprawa) {
        h.Bron = h.BronMax;
        h.Zbroja = h.ZbrojaMax;
        napisSkarbu("NAPRAWA!", kZielony);
    } else if (rodzaj == ZawartoscSkarbu::KrwawaLza) {
        h.Zdrowie = 100;
        if (Klatwa < 255) ++Klatwa;
    } else if (rodzaj == ZawartoscSkarbu::Klejnot) {
        const int zloto = (stopienKrainy() + 1) * 50;
        h.Zloto += zloto;
        dzwiekSkarbu = kDzwiekMonety;
        napisSkarbu("ZŁOTO +"_cp1250.str() + std::to_string(zloto), kZolty);
    } else if (rodzaj == ZawartoscSkarbu::KsiegaWiedzy) {
        const int c = Random(kLiczbaKlasBestiariusza) + 1;
        auto& w = Wiedza[static_cast<std::size_t>(c)];
        w = static_cast<std::uint16_t>(std::min<int>(kMaksWiedza, w + 1));
        napisSkarbu(Klasy[static_cast<std::size_t>(c)].Nazwa + " +1", kZielony);
    } else if (rodzaj == ZawartoscSkarbu::KsiegaDoswiadczenia) {
        const int exp = (stopienKrainy() + 1) * 250;
        h.Doswiadczenie += exp;
        h.PLevelUpTest();
        napisSkarbu("DOŚWIADCZENIE +"_cp1250.str() + std::to_string(exp), kZolty);
    }
    dzwiek(dzwiekSkarbu);

    // A quest pick-up fulfils its goal.
    if (skarb.Zadanie != 0 && skarb.ZCel >= 1 && skarb.ZCel <= kLiczbaCelow) {
        TZadanie& z = Zadania[skarb.Zadanie];
        z.ZCelI[skarb.ZCel] = 1;
        if (z.Aktywnosc != StanZadania::Nieznane && StanRuchu.Lacza.OcenZadanie)
            StanRuchu.Lacza.OcenZadanie(skarb.Zadanie);
    }
    skarb.Zawartosc = ZawartoscSkarbu::Brak;
    if (StanRuchu.Lacza.SkarbWziety) StanRuchu.Lacza.SkarbWziety(s);
    h.WybranyPrzedmiot = kBrak;
    Sciezka.Reset();
}

// --- the own hero's route ---------------------------------------------------------------------

void IdzDoKursora(int myszX, int myszY) {
    TPostac& h = Postacie[kBohater];
    const TVector2 kursor{static_cast<float>(Mapa.X + myszX), static_cast<float>(Mapa.Y + myszY)};
    if (std::fabs(kursor.X - h.X) > kKrokRuchu || std::fabs(kursor.Y - h.Y) > kKrokRuchu) {
        h.Cel = kursor;
        h.LiczStopnie(true);
    }
}

void SterujBohaterem(int myszX, int myszY) {
    TPostac& h = Postacie[kBohater];
    if (Trzymanie) IdzDoKursora(myszX, myszY);
    h.LiczStopnie(false);

    if (NowaSciezka) {
        NowaSciezka = false;
        Sciezka.Ustaw();
        h.Cel = Sciezka.CelTeraz();
        SprawdzCelWejscia();
    }
}

void PodazajTrasa() {
    TPostac& h = Postacie[kBohater];
    while (Sciezka.CzystaDroga()) {
        ++Sciezka.Cele.Teraz;
        h.Cel = Sciezka.CelTeraz();
    }
    const TVector2 teraz = Sciezka.CelTeraz();
    if (h.X == teraz.X && h.Y == teraz.Y && Sciezka.Cele.Teraz < Sciezka.Cele.Dlugosc)
        h.Cel = Sciezka.CelNastepny();
}
