/*
 * Derives a character's combat figures from its stored record each time they are asked for, and
 * holds the one global state behind them. The chain runs from class base, specialisation, level
 * and bonus to a full attribute, then to damage, resistance, life and mana, with the status bits
 * scaling the result. Damage and resistance also depend on who the current opponent is, which is
 * read through optional callbacks. Only the walking frame and direction methods change a record.
 */
#include "characters/postac.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/klasa.h"
#include "engine/rounding.h"

TStanPostaci StanPostaci;

TStanPostaci::TStanPostaci() {
    reset();
}

void TStanPostaci::reset() {
    for (int i = 0; i < kLiczbaPostaci; ++i) {
        // Inside this member function the names mean the object's own arrays, not the global
        // references of the same name.
        Postacie[static_cast<std::size_t>(i)] = TPostac{};
        // MyID has to equal the table index, because ZWiedza compares it with the opponent's
        // index.
        Postacie[static_cast<std::size_t>(i)].MyID = i;
    }
    Pokonani.fill(0);
    Wiedza.fill(0);
    AwansSygnal = false;
    // This drops the callbacks too, so they must be wired again after a reset.
    Lacza = TLaczaPostaci{};
}

namespace LaczaPostaci {

int Przeciwnik() {
    // Calling an empty std::function throws, so every link is tested before use.
    return StanPostaci.Lacza.Przeciwnik ? StanPostaci.Lacza.Przeciwnik() : kBrak;
}
int Zwyciezca() {
    return StanPostaci.Lacza.Zwyciezca ? StanPostaci.Lacza.Zwyciezca() : kBrak;
}
int NumerPrzygody() {
    return StanPostaci.Lacza.NumerPrzygody ? StanPostaci.Lacza.NumerPrzygody() : 0;
}
int Kraina() {
    return StanPostaci.Lacza.Kraina ? StanPostaci.Lacza.Kraina() : 0;
}

void WyslijStanBohatera() {
    if (StanPostaci.Lacza.WyslijStanBohatera) {
        StanPostaci.Lacza.WyslijStanBohatera();
    }
}

void WyczyscSciezke() {
    if (StanPostaci.Lacza.WyczyscSciezke) {
        StanPostaci.Lacza.WyczyscSciezke();
    }
}

} // namespace LaczaPostaci

int WiedzaKlasy(int klasa) {
    if (klasa < 1 || klasa > kLiczbaKlasBestiariusza) {
        return 0;
    }
    return std::min<int>(kMaksWiedza, Wiedza[static_cast<std::size_t>(klasa)]);
}

namespace {

const TKlasa& KlasaPostaci(std::uint8_t klasa) {
    // An 8-bit class number cannot run past the 256 entries, so no range check is needed.
    return Klasy[klasa];
}

// An effect that strengthens (x 1.4) wins over one that weakens (x 0.6); the two never mix.
int Skaluj(int wartosc, std::uint16_t statusy, std::uint16_t wzmocnienie, std::uint16_t oslabienie) {
    if ((statusy & wzmocnienie) != 0) {
        return static_cast<int>(RoundHalfEven(wartosc * 1.4));
    }
    if ((statusy & oslabienie) != 0) {
        return static_cast<int>(RoundHalfEven(wartosc * 0.6));
    }
    return wartosc;
}

bool WTabeli(int indeks) {
    return indeks >= 0 && indeks < kLiczbaPostaci;
}

} // namespace

int TPostac::Cecha(std::uint8_t baza, std::uint8_t bonus) const {
    // Specialisation raises the base before the level multiplies it, so it is worth more at higher
    // levels. Base 10 at level 7 gives 10 + 70 / 5 = 24, specialised 11 + 77 / 5 = 26; the
    // division drops the fraction.
    const int b = baza + (Specjalizacja ? 1 : 0);
    return b + b * Poziom / 5 + bonus;
}

int TPostac::RealOfensywa() const {
    return Cecha(KlasaPostaci(Klasa).Ofensywa, Ofensywa);
}
int TPostac::RealDefensywa() const {
    return Cecha(KlasaPostaci(Klasa).Defensywa, Defensywa);
}
int TPostac::RealKondycja() const {
    return Cecha(KlasaPostaci(Klasa).Kondycja, Kondycja);
}
int TPostac::RealUmysl() const {
    return Cecha(KlasaPostaci(Klasa).Umysl, Umysl);
}

// Whoever fights the current opponent (in practice the own hero) adds his knowledge of the
// opponent's class; the opponent itself gets nothing.
int TPostac::ZWiedza(int wartosc) const {
    const int przeciwnik = LaczaPostaci::Przeciwnik();
    // The range test also rejects kBrak, so outside a fight the plain value is returned.
    if (WTabeli(przeciwnik) && przeciwnik != MyID) {
        return wartosc + WiedzaKlasy(Postacie[static_cast<std::size_t>(przeciwnik)].Klasa);
    }
    return wartosc;
}

int TPostac::ObrazeniaMin() const {
    return Skaluj(ZWiedza(Bron), Statusy, Status::SilaSmoka, Status::PochlaniaczSil);
}

int TPostac::ObrazeniaMax() const {
    // The two parts are scaled and rounded separately, and knowledge enters once, through the
    // minimum. Offence 10 and weapon 5 under SilaSmoka give 14 + 7 = 21.
    return Skaluj(RealOfensywa(), Statusy, Status::SilaSmoka, Status::PochlaniaczSil) + ObrazeniaMin();
}

int TPostac::OdpornoscMin() const {
    return Skaluj(ZWiedza(Zbroja), Statusy, Status::KamiennaSkora, Status::Delikatnosc);
}

int TPostac::OdpornoscMax() const {
    return Skaluj(RealDefensywa(), Statusy, Status::KamiennaSkora, Status::Delikatnosc) + OdpornoscMin();
}

int TPostac::ZycieMax() const {
    const int zycie = RealKondycja() * 3;
    if ((Statusy & Status::AmuletSkazy) != 0) {
        // The fraction is cut, not rounded: a limit of 15 becomes 11.
        return static_cast<int>(std::trunc(zycie * 0.75));
    }
    return zycie;
}

int TPostac::ManaMax() const {
    const int mana = RealUmysl() * 2;
    if ((Statusy & Status::AmuletSkazy) != 0) {
        return static_cast<int>(std::trunc(mana * 0.75));
    }
    return mana;
}

// At least 1, but never above the limit: a limit of 0 gives 0.
int TPostac::ZycieStart() const {
    const int max = ZycieMax();
    const int start = static_cast<int>(RoundHalfEven(static_cast<double>(max) * Zdrowie / 100.0));
    return std::min(std::max(start, 1), max);
}

// Mana is counted against 60% health, so a character at 60% or more starts with full mana.
int TPostac::ManaStart() const {
    const int max = ManaMax();
    const int start = static_cast<int>(RoundHalfEven(static_cast<double>(max) * Zdrowie / 60.0));
    return std::min(std::max(start, 1), max);
}

int TPostac::ParaSuma() const {
    return RealOfensywa() + RealDefensywa() + RealKondycja() + RealUmysl() + Bron + Zbroja;
}

int TPostac::AllPrzedmiot() const {
    int suma = 0;
    for (const auto n : Przedmioty) {
        suma += n;
    }
    return suma;
}

int TPostac::AllCzar() const {
    int suma = 0;
    for (const auto n : Czary) {
        suma += n;
    }
    return suma;
}

std::uint8_t TPostac::SzansaUcieczka(int bierny) const {
    if (!WTabeli(bierny)) {
        return 0;
    }
    const TPostac& inny = Postacie[static_cast<std::size_t>(bierny)];
    // Speed counts both ways, a level lead only in favour. Three points faster and two levels
    // higher gives 20 + 15 + 2 = 37.
    int szansa = 20 + 5 * (Szybkosc - inny.Szybkosc);
    if (Poziom > inny.Poziom) {
        szansa += Poziom - inny.Poziom;
    }
    szansa = std::clamp(szansa, 20, 100);
    // Nobody flees from a quest monster.
    if (inny.Zadanie != 0) {
        return 0;
    }
    return static_cast<std::uint8_t>(szansa);
}

// The walking frames run 0, 1, 0, 2.
std::uint8_t TPostac::KlatkaRuch() {
    // The wrap is written back to the record, so asking for the frame can change RKlatka.
    if (RKlatka > 3) {
        RKlatka = 0;
    }
    if (RKlatka == 1) {
        return 1;
    }
    if (RKlatka == 3) {
        return 2;
    }
    return 0;
}

// Angles: 0 facing down the screen, 90 left, 180 up, 270 right.
void TPostac::LiczStopnie(bool MusiLiczyc) {
    // Standing exactly on the target would make d zero, so this return holds even when MusiLiczyc
    // is set.
    if (X == Cel.X && Y == Cel.Y) {
        return;
    }
    const float dx = Cel.X - X;
    const float dy = Cel.Y - Y;
    const float d = std::fabs(dx) + std::fabs(dy);
    // Close to the target the figure keeps its old direction.
    if (d <= 6.0f && !MusiLiczyc) {
        return;
    }
    // Dividing by the sum of both distances makes |VX| + |VY| equal 1, so |VX| * 90 serves as an
    // angle within a quadrant without trigonometry.
    VX = dx / d;
    VY = dy / d;
    const double h = std::fabs(static_cast<double>(VX) * 90.0);
    double kat = h;
    // For dx 30 and dy 10, VX is 0.75 and h is 67.5, giving 292 after truncation. Straight down
    // yields 360, which the remainder below folds to 0.
    if (VX >= 0.0f && VY >= 0.0f) {
        kat = 360.0 - h;
    } else if (VX >= 0.0f && VY <= 0.0f) {
        kat = 180.0 + h;
    } else if (VX <= 0.0f && VY <= 0.0f) {
        kat = 180.0 - h;
    }
    StopienR = static_cast<std::int32_t>(std::trunc(kat)) % 360;
}
