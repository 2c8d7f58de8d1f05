#pragma once
// Small helpers the fight's rule files share; not for use outside characters/walka*.cpp.
#include <cstdint>
#include <string>

#include "characters/postac.h"
#include "characters/walka.h"

namespace walka {

inline TPostac& P(int indeks) {
    return Postacie[static_cast<std::size_t>(indeks)];
}

inline bool Ma(const TPostac& p, std::uint16_t efekt) {
    return (p.Statusy & efekt) != 0;
}
inline void Daj(TPostac& p, std::uint16_t efekt) {
    p.Statusy = static_cast<std::uint16_t>(p.Statusy | efekt);
}
inline void Zdejmij(TPostac& p, std::uint16_t efekt) {
    p.Statusy = static_cast<std::uint16_t>(p.Statusy & ~efekt);
}

inline std::uint8_t Bajt(int v) {
    return static_cast<std::uint8_t>(v);
}

// A fight runs while the opponent is a character of the table.
inline bool JestWalka(int przeciwnik) {
    return przeciwnik >= 0 && przeciwnik < kLiczbaPostaci;
}

// The number or word shown over a combatant.
inline void NapisNad(int indeks, std::string tekst) {
    if (indeks == kBohater) {
        StanWalki.LiczbaBohatera = std::move(tekst);
    } else {
        StanWalki.LiczbaPrzeciwnika = std::move(tekst);
    }
}
inline void LiczbaNad(int indeks, int n) {
    NapisNad(indeks, std::to_string(n));
}
inline void WyczyscLiczby() {
    StanWalki.LiczbaBohatera.clear();
    StanWalki.LiczbaPrzeciwnika.clear();
}
inline void Kolory(TOmegaColor kolor) {
    StanWalki.KolorBohatera = kolor;
    StanWalki.KolorPrzeciwnika = kolor;
}
inline void KolorNad(int indeks, TOmegaColor kolor) {
    if (indeks == kBohater) {
        StanWalki.KolorBohatera = kolor;
    } else {
        StanWalki.KolorPrzeciwnika = kolor;
    }
}

inline void Przejdz(std::uint8_t faza) {
    StanWalki.FazaWalki = faza;
}

} // namespace walka
