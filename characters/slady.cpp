/*
 * Keeps a fixed pool of fading ground marks, where opacity 0 means a free slot. One function fills
 * a slot from a character's position, class and map; the other ages the marks until their slots
 * are free again.
 */
#include "characters/slady.h"

#include <algorithm>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/rounding.h"

TStanSladow StanSladow;

namespace {

constexpr int kPierwszyObrazSladu = 13; // the class's effect picture + 13 in the system pictures
constexpr int kCzasWzrostuSladu = 5;
constexpr std::uint8_t kKrycieSladu = 128;

} // namespace

void ZostawSlad(const TPostac& p) {
    if (p.Klasa == 0) return;
    // The search starts at slot 1, and when no slot is free no mark is left.
    for (int i = 1; i < kLiczbaSladow; ++i) {
        TSlad& s = Slady[static_cast<std::size_t>(i)];
        if (s.Krycie != 0) continue;
        // Clamping keeps the narrowing to 16 bits from wrapping.
        s.X = static_cast<std::int16_t>(std::clamp<std::int64_t>(RoundHalfEven(p.X), -32768, 32767));
        s.Y = static_cast<std::int16_t>(std::clamp<std::int64_t>(RoundHalfEven(p.Y), -32768, 32767));
        s.Odliczanie = kCzasWzrostuSladu;
        s.Krycie = kKrycieSladu;
        s.Obraz = static_cast<std::uint16_t>(Klasy[p.Klasa].Efekt + kPierwszyObrazSladu);
        s.NrMapy = p.MapaTyp;
        return;
    }
}

void PostarzSlady() {
    for (TSlad& s : Slady) {
        if (s.Krycie == 0) continue;
        // Fading waits until the countdown has run out.
        if (s.Odliczanie > 0)
            --s.Odliczanie;
        else if (Klatka % 20 == 0)
            --s.Krycie;
    }
}
