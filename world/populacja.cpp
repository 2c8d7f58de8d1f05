#include "world/populacja.h"

#include <algorithm>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "world/mapa.h"
#include "world/zadanie.h"

TStanPopulacji StanPopulacji;

void TStanPopulacji::reset() {
    Skarby.fill(TSkarb{});
    LiczbaZadan = 0;
    ObiektBariery = 0;
}

namespace {

// Trigger kinds the reset acts on.
namespace W {
inline constexpr std::uint8_t ObiektBariery = 8;
inline constexpr std::uint8_t BarieraWykonane = 9;
inline constexpr std::uint8_t BarieraPrzyjete = 10;
inline constexpr std::uint8_t Pakiet = 12;
inline constexpr std::uint8_t PierwszyPotwor = 13;
inline constexpr std::uint8_t PierwszyPotworSpecjalny = 39;
inline constexpr std::uint8_t OstatniPotwor = 64;
inline constexpr std::uint8_t PierwszaOsoba = 65;
inline constexpr std::uint8_t WedrowiecOsoba = 65;
inline constexpr std::uint8_t PierwszaOsobaSpecjalna = 74;
inline constexpr std::uint8_t WedrowiecSpecjalny = 74;
inline constexpr std::uint8_t OstatniaOsoba = 82;
inline constexpr std::uint8_t Wyjscie = 83;
inline constexpr std::uint8_t Skarb = 91;
inline constexpr std::uint8_t ZleceniodawcaZadania = 92;
inline constexpr std::uint8_t CelPostaci = 93; // 93..96: goal 1..4
inline constexpr std::uint8_t NalezyDoZadania = 97;
inline constexpr std::uint8_t UkrytaPostac = 98;
inline constexpr std::uint8_t CelPrzyjazny = 99; // 99..101: goal kind 1..3, friendly
inline constexpr std::uint8_t CelWrogi = 102;    // 102..103: goal kind 2..3, hostile
inline constexpr std::uint8_t CelSkarb = 104;    // 104..107: the pick-up is goal 1..4
inline constexpr std::uint8_t UkrytySkarb = 108;
inline constexpr std::uint8_t KursorCelu = 109;         // 109..112: goal 1..4
inline constexpr std::uint8_t Zabicia = 113;            // 113..117: count 1..5
inline constexpr std::uint8_t ZabiciaSpecjalnych = 118; // 118..122: count 1..5
inline constexpr std::uint8_t WymagaZadania = 123;
inline constexpr std::uint8_t WymagaPoziomu = 125; // 125..129: level 5..25 more
inline constexpr std::uint8_t WymagaCelow = 130;   // 130..133: 1..4 goals
inline constexpr std::uint8_t WymagaPrzyjecia = 138;
inline constexpr std::uint8_t NagrodaExp = 140;   // 140..149: 250..2,500
inline constexpr std::uint8_t NagrodaZloto = 150; // 150..159: 25..250
inline constexpr std::uint8_t BossZadania = 160;
inline constexpr std::uint8_t ZnacznikUkrycia = 161;
} // namespace W

std::uint8_t Bajt(int v) {
    return static_cast<std::uint8_t>(v);
}

bool Miedzy(int k, int od, int do_) {
    return k >= od && k <= do_;
}

// The slot counters stop at the last slot: everything after it is written over it again.
int Nastepny(int slot) {
    return slot < kOstatniSlotSwiata ? slot + 1 : slot;
}

// A wanderer turns its back to an object standing right below its home cell (faces up), so that
// it does not start out looking into a wall. The bottom row has nothing below it.
int KierunekWedrowca(const TMapa& mapa, int j, int r, int c) {
    if (r + 1 >= kBokMapy) return 0;
    return mapa.Obiekty[static_cast<std::size_t>(j)][static_cast<std::size_t>(r + 1)]
                       [static_cast<std::size_t>(c)] != 0
               ? 180
               : 0;
}

void UstawDom(TPostac& p, int j, int r, int c, std::uint8_t klasa) {
    // Only the wandering spread comes from the ordinary generator: the two machines may differ.
    p.RandomB = Bajt(Random(100));
    p.MapaTyp = Bajt(j);
    p.MacierzX = Bajt(c);
    p.MacierzY = Bajt(r);
    p.MacierzK = klasa;
}

// Kinds 13..38 give levels 0..100 in steps of 4; 39..64 the same, specialised.
void StworzPotwora(TPostac& p, const TMapa& mapa, int j, int r, int c, std::uint8_t k, std::uint8_t klasa) {
    UstawDom(p, j, r, c, klasa);
    p.Ruch = true;
    p.MacierzS = KierunekWedrowca(mapa, j, r, c);
    const bool specjalny = k >= W::PierwszyPotworSpecjalny;
    p.Poziom = Bajt((k - (specjalny ? W::PierwszyPotworSpecjalny : W::PierwszyPotwor)) * 4);
    p.Specjalizacja = specjalny;
    p.OldPoziom = p.Poziom;
    p.OldSpecjalizacja = p.Specjalizacja;
    p.Pozytyw = false;
    p.RealPozytyw = false;
    p.Pakiet = Pakiety::Brak;
    p.Regeneracja(true);
}

// Kinds 66..73 stand facing 0, 45, ... 315 degrees; 75..82 the same, specialised; 65 and 74
// wander (ordinary and specialised).
void StworzOsobe(TPostac& p, const TMapa& mapa, int j, int r, int c, std::uint8_t k, std::uint8_t klasa) {
    UstawDom(p, j, r, c, klasa);
    p.Ruch = false;
    p.Poziom = 0;
    p.OldPoziom = 0;
    const bool specjalny = k >= W::PierwszaOsobaSpecjalna;
    int stopien = (k - (specjalny ? W::PierwszaOsobaSpecjalna + 1 : W::PierwszaOsoba + 1)) * 45;
    if (k == W::WedrowiecOsoba || k == W::WedrowiecSpecjalny) {
        p.Ruch = true;
        stopien = KierunekWedrowca(mapa, j, r, c);
    }
    p.Specjalizacja = specjalny;
    p.Stopien = stopien;
    p.MacierzS = stopien;
    p.OldSpecjalizacja = p.Specjalizacja;
    p.Pozytyw = true;
    p.RealPozytyw = true;
    p.Pakiet = Pakiety::Brak;
    p.Regeneracja(true);
}

// Goal rows name goal 1..4 of a quest; a row read before any goal was named (goal 0) names none
// and changes nothing.
bool JestCel(int cel) {
    return cel >= 1 && cel <= kLiczbaCelow;
}

void UstawCel(TZadanie& z, int cel, std::uint8_t rodzaj) {
    if (!JestCel(cel)) return;
    const auto g = static_cast<std::size_t>(cel);
    z.ZCelW[g] = rodzaj;
    z.ZCelL[g] = 1;
}

void DodajZabicia(TZadanie& z, int cel, std::uint8_t klasa, int liczba, std::uint8_t rodzaj) {
    if (!JestCel(cel)) return;
    const auto g = static_cast<std::size_t>(cel);
    z.ZCelK[g] = klasa;
    z.ZCelL[g] = Bajt(z.ZCelL[g] + liczba);
    z.ZCelW[g] = rodzaj;
}

} // namespace

std::uint8_t LosujZawartoscSkarbu(std::uint8_t p) {
    if (p < 13) {
        // Four spots in ten hold something: gold up to 2p + 1 (the larger of two draws), now and
        // then a gem, or a book instead of the gold.
        if (LosWspolny(100) >= 40) return ZawartoscSkarbu::Brak;
        const int drugi = LosWspolny(2 * p + 2);
        int rodzaj = 0;
        if (LosWspolny(100) < 5) {
            rodzaj = ZawartoscSkarbu::Klejnot;
        } else {
            rodzaj = LosWspolny(2 * p + 1) + 1;
        }
        if (rodzaj != ZawartoscSkarbu::Klejnot) {
            rodzaj = std::max(rodzaj, drugi);
            if (LosWspolny(100) < 5) rodzaj = ZawartoscSkarbu::KsiegaWiedzy;
            if (rodzaj == ZawartoscSkarbu::KsiegaWiedzy && LosWspolny(100) < 60) {
                rodzaj = ZawartoscSkarbu::KsiegaDoswiadczenia;
            }
        }
        return Bajt(rodzaj);
    }
    if (p == 13) return LosWspolny(100) < 75 ? ZawartoscSkarbu::Ziele : ZawartoscSkarbu::Brak;
    if (p == 20) return LosWspolny(100) < 90 ? ZawartoscSkarbu::Naprawa : ZawartoscSkarbu::Brak;
    return Bajt(p + 13);
}

void ResetSwiata() {
    // The quest panel forgets its choice.
    WybraneZadanie = 0;
    PierwszeZadanie = 1;

    for (TZadanie& z : Zadania)
        z.WyczyscPostep();

    Wyjscia.fill(0);
    for (TSkarb& s : Skarby) {
        // The map number stays: an empty spot is never looked at.
        s.Zawartosc = ZawartoscSkarbu::Brak;
        s.X = 0;
        s.Y = 0;
        s.Zadanie = 0;
        s.ZUkryj = false;
        s.ZCel = 0;
    }

    // Next character slot, next pick-up slot, last character, last pick-up, goal of the kill rows.
    // Modifier cells that come before the first character or pick-up act on slot 0.
    int s = 0;
    int t = 0;
    int ostatniaPostac = 0;
    int ostatniSkarb = 0;
    int kursorCelu = 0;
    std::uint8_t& obiektBariery = StanPopulacji.ObiektBariery;
    const bool kolejnaPrzygoda = LaczaPostaci::NumerPrzygody() > 0;
    TMapa& mapa = Mapa;

    for (int j = 0; j < 2; ++j) {
        for (int r = 0; r < kBokMapy; ++r) {
            for (int c = 0; c < kBokMapy; ++c) {
                const std::uint16_t slowo =
                    mapa.Wyzwalacze[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)]
                                   [static_cast<std::size_t>(c)];
                if (slowo == 0) continue;
                // Slots 0 and 1 belong to the two heroes.
                if (s == kBohater && s < kOstatniSlotSwiata) ++s;
                if (s == kGracz2 && s < kOstatniSlotSwiata) ++s;

                const std::uint8_t k = RodzajWyzwalacza(slowo);
                const std::uint8_t p = ParametrWyzwalacza(slowo);
                const std::uint8_t q = Bajt(p + 1); // quest 256 wraps to the unused entry 0
                TPostac& L = Postacie[static_cast<std::size_t>(ostatniaPostac)];
                TSkarb& P = Skarby[static_cast<std::size_t>(ostatniSkarb)];
                TZadanie& Z = Zadania[q];

                if (k == W::ObiektBariery) {
                    obiektBariery = q;
                } else if (k == W::BarieraWykonane || k == W::BarieraPrzyjete) {
                    mapa.Obiekty[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)]
                                [static_cast<std::size_t>(c)] = obiektBariery;
                } else if (k == W::Pakiet) {
                    L.Pakiet = q;
                    L.Regeneracja(true);
                } else if (Miedzy(k, W::PierwszyPotwor, W::OstatniPotwor)) {
                    StworzPotwora(Postacie[static_cast<std::size_t>(s)], mapa, j, r, c, k, p);
                    ostatniaPostac = s;
                    s = Nastepny(s);
                } else if (Miedzy(k, W::PierwszaOsoba, W::OstatniaOsoba)) {
                    StworzOsobe(Postacie[static_cast<std::size_t>(s)], mapa, j, r, c, k, p);
                    ostatniaPostac = s;
                    s = Nastepny(s);
                } else if (k == W::Wyjscie) {
                    Wyjscia[p] = Bajt(Wyjscia[p] + 1); // more than 255 exits wrap
                } else if (k == W::Skarb) {
                    const std::uint8_t zawartosc = LosujZawartoscSkarbu(p);
                    if (zawartosc != ZawartoscSkarbu::Brak) {
                        TSkarb& nowy = Skarby[static_cast<std::size_t>(t)];
                        nowy.Zawartosc = zawartosc;
                        nowy.NrMapy = Bajt(j);
                        nowy.X = c * kBokPola + kSrodekSkarbu;
                        nowy.Y = r * kBokPola + kSrodekSkarbu;
                        ostatniSkarb = t;
                        t = Nastepny(t);
                    }
                } else if (k == W::ZleceniodawcaZadania) {
                    L.Pozytyw = true;
                    L.RealPozytyw = true;
                    L.ZStarter = true;
                    L.Zadanie = q;
                    LiczbaZadan = std::max(LiczbaZadan, q);
                } else if (Miedzy(k, W::CelPostaci, W::CelPostaci + 3)) {
                    L.ZCel = Bajt(k - W::CelPostaci + 1);
                    L.Zadanie = q;
                    L.Zloto = 100;
                } else if (k == W::NalezyDoZadania) {
                    L.Zadanie = q;
                    L.Zloto = 100;
                } else if (k == W::UkrytaPostac) {
                    L.ZUkryj = true;
                } else if (Miedzy(k, W::CelPrzyjazny, W::CelPrzyjazny + 2)) {
                    L.Pozytyw = true;
                    UstawCel(Z, L.ZCel, Bajt(k - W::CelPrzyjazny + RodzajCelu::Rozmowa));
                } else if (Miedzy(k, W::CelWrogi, W::CelWrogi + 1)) {
                    L.Pozytyw = false;
                    UstawCel(Z, L.ZCel, Bajt(k - W::CelWrogi + RodzajCelu::Zdobycie));
                } else if (Miedzy(k, W::CelSkarb, W::CelSkarb + 3)) {
                    const int cel = k - W::CelSkarb + 1;
                    P.Zadanie = q;
                    P.ZCel = Bajt(cel);
                    UstawCel(Z, cel, RodzajCelu::Zdobycie);
                } else if (k == W::UkrytySkarb) {
                    P.ZUkryj = true;
                } else if (Miedzy(k, W::KursorCelu, W::KursorCelu + 3)) {
                    kursorCelu = k - W::KursorCelu + 1;
                } else if (Miedzy(k, W::Zabicia, W::Zabicia + 4)) {
                    DodajZabicia(Z, kursorCelu, L.MacierzK, k - W::Zabicia + 1, RodzajCelu::Zabicia);
                } else if (Miedzy(k, W::ZabiciaSpecjalnych, W::ZabiciaSpecjalnych + 4)) {
                    DodajZabicia(Z, kursorCelu, L.MacierzK, k - W::ZabiciaSpecjalnych + 1,
                                 RodzajCelu::ZabiciaSpecjalnych);
                } else if (k == W::WymagaZadania) {
                    L.WZadanie = q;
                } else if (Miedzy(k, W::WymagaPoziomu, W::WymagaPoziomu + 4)) {
                    L.WPoziom = Bajt(L.WPoziom + (k - W::WymagaPoziomu + 1) * 5);
                } else if (Miedzy(k, W::WymagaCelow, W::WymagaCelow + 3)) {
                    L.WCele = Bajt(k - W::WymagaCelow + 1);
                    L.WCeleZ = q;
                } else if (k == W::WymagaPrzyjecia) {
                    L.WAktywnosc = q;
                } else if (Miedzy(k, W::NagrodaExp, W::NagrodaExp + 9)) {
                    // Rewards are doubled from the second adventure on.
                    const int nagroda = (k - W::NagrodaExp + 1) * 250;
                    Z.BonusExp += kolejnaPrzygoda ? 2 * nagroda : nagroda;
                } else if (Miedzy(k, W::NagrodaZloto, W::NagrodaZloto + 9)) {
                    const int nagroda = (k - W::NagrodaZloto + 1) * 25;
                    Z.BonusZloto += kolejnaPrzygoda ? 2 * nagroda : nagroda;
                } else if (k == W::BossZadania) {
                    // The re-creation clears the quest role, so the boss gets it afterwards.
                    L.Pakiet = Pakiety::Boss;
                    L.Regeneracja(true);
                    L.ZCel = 1;
                    L.Zadanie = q;
                } else if (k == W::ZnacznikUkrycia) {
                    L.ZUkryjZnacznik = true;
                }
                // Every other kind (entrances, region markers, locks, the start descriptor) is
                // read where it is met during play.
            }
        }
    }
}

int CzasOdrodzenia(std::uint8_t aktywnaMapa) {
    return (aktywnaMapa * 300 + 300) * 30;
}

bool MozeOdrodzicSie(const TPostac& p) {
    return p.Klasa == 0 && p.MyID != kBohater && p.MyID != kGracz2 && p.Zadanie == 0;
}

bool OdliczOdrodzenie(TPostac& p, std::uint8_t aktywnaMapa) {
    if (p.Klasa != 0 || p.MyID == kBohater || p.MyID == kGracz2) return false;
    ++p.MartwyCzas;
    if (p.MartwyCzas < CzasOdrodzenia(aktywnaMapa) || !MozeOdrodzicSie(p)) return false;
    p.Regeneracja(false);
    return true;
}

bool OdrodzNaSygnal(TPostac& p) {
    if (!MozeOdrodzicSie(p)) return false;
    p.Regeneracja(false);
    return true;
}
