#pragma once
// The soft borders between grounds (NadGrunty). The game lays one picture of 1..15 over a cell,
// opaque at the corners the byte's high bits name and blended across the cell between them, so
// that where a cell's corner is opaque its neighbours' grounds meet it with the same picture.
//
// Every cell takes at most one overlay, so the choice follows a few rules:
// - Deep water takes the shallow water picture at every corner that touches land or shallows: the
//   sea turns from deep blue to shallows over one cell, never in a hard square.
// - Shallow water takes the sand beside it (sand runs into the shallows), else the strongest land.
// - Land beside deep water (even by a corner) takes the shallows towards it, and land beside lava
//   the lava towards it, glowing out of the stream; lava itself takes nothing, so that
//   a stream one cell wide stays bright. Both sides of such a border carry the same picture.
// - Other land takes the strongest land ground of 1..15 around it (Pierwszenstwo), laid over it
//   from the corners that ground touches. Water never draws land over itself.
// Shared by the world forge and the map view pictures of the picture forge (header only, so that
// both can use it without linking each other).
#include <cstdint>

#include "forge/world/obiekty.h"
#include "world/mapa.h"

namespace swiat::przejscia {

using namespace obiekty;

// Which land ground is laid over which at a border: the higher number wins. Only the grounds of
// 1..15 can be laid over another (0 for every other ground).
inline int Pierwszenstwo(std::uint8_t g) {
    switch (g) {
    case kGruntPiasek:
        return 2;
    case kGruntBloto:
        return 3;
    case kGruntSawanna:
        return 4;
    case kGruntTrawa:
    case kGruntDzungla:
    case kGruntSkala:
    case kGruntPopiol:
        return 6;
    case kGruntLaka:
    case kGruntMech:
    case kGruntBazalt:
        return 7;
    case kGruntSnieg:
        return 9;
    case kGruntDroga:
        return 10;
    case kGruntBruk:
        return 11;
    default:
        return 0;
    }
}

inline bool Woda(std::uint8_t g) {
    return g == kGruntWoda || g == kGruntPlycizna;
}

// Grounds drawn whole with crisp edges: built things, paving and holes. (A road one cell wide
// that took the ground on both its sides would vanish under it.)
inline bool Twardy(std::uint8_t g) {
    return g == 0 || g == kGruntPomost || g == kGruntSchodyWDol || g == kGruntSchodyWGore ||
           g == kGruntKrag || g == kGruntPlyty || g == kGruntStart;
}

// The transition byte of cell (r, c) of map `mapa`; cells beyond the map count as the cell's own.
inline std::uint8_t NakladkaPola(const TMapa& m, int mapa, int r, int c) {
    const auto& G = m.Grunty[static_cast<std::size_t>(mapa)];
    const auto grunt = [&](int rr, int cc) {
        const bool na = rr >= 0 && rr <= 255 && cc >= 0 && cc <= 255;
        return G[static_cast<std::size_t>(na ? rr : r)][static_cast<std::size_t>(na ? cc : c)];
    };
    const std::uint8_t g = grunt(r, c);
    if (Twardy(g)) return 0;
    // Neighbours: 0 N, 1 NE, 2 E, 3 SE, 4 S, 5 SW, 6 W, 7 NW.
    static constexpr int kR[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kC[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    std::uint8_t s[8];
    for (int k = 0; k < 8; ++k)
        s[k] = grunt(r + kR[k], c + kC[k]);
    // The corners touched by a neighbour that `pasuje`: top-left, top-right, bottom-right, bottom-left.
    const auto maska = [&](auto pasuje) {
        int w = 0;
        if (pasuje(s[0]) || pasuje(s[6]) || pasuje(s[7])) w |= 0x80;
        if (pasuje(s[0]) || pasuje(s[1]) || pasuje(s[2])) w |= 0x40;
        if (pasuje(s[4]) || pasuje(s[2]) || pasuje(s[3])) w |= 0x20;
        if (pasuje(s[4]) || pasuje(s[5]) || pasuje(s[6])) w |= 0x10;
        return w;
    };
    const auto z = [](int w, std::uint8_t obraz) {
        return static_cast<std::uint8_t>(w == 0 ? 0 : w | obraz);
    };

    if (g == kGruntWoda)
        return z(maska([](std::uint8_t n) { return n != kGruntWoda && !Twardy(n); }), kNakladkaPlycizny);
    if (g == kGruntLawa) return 0; // the stream stays bright; its banks take its glow
    if (g == kGruntPlycizna) {
        const int piasek = maska([](std::uint8_t n) { return n == kGruntPiasek; });
        if (piasek != 0) return z(piasek, kGruntPiasek);
    } else {
        // Land at the deep water runs into shallows, as the water's own edge does; land at a lava
        // stream into its crust. Both go before the borders between kinds of land: a bright or
        // blue seam shows far more than one between two stones.
        const int morze = maska([](std::uint8_t n) { return n == kGruntWoda; });
        if (morze != 0) return z(morze, kNakladkaPlycizny);
        const int lawa = maska([](std::uint8_t n) { return n == kGruntLawa; });
        if (lawa != 0) return z(lawa, kNakladkaLawy);
    }
    // The strongest land ground around that is stronger than this one.
    std::uint8_t najlepszy = 0;
    int najlepszeP = Pierwszenstwo(g);
    for (const std::uint8_t n : s) {
        const int p = Pierwszenstwo(n);
        if (n != g && p > najlepszeP) {
            najlepszeP = p;
            najlepszy = n;
        }
    }
    if (najlepszy == 0) return 0;
    return z(maska([najlepszy](std::uint8_t n) { return n == najlepszy; }), najlepszy);
}

// Fills the transitions of rows r0..r1 and columns c0..c1 (inclusive) of map `mapa`.
inline void UlozPrzejscia(TMapa& m, int mapa, int r0, int c0, int r1, int c1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            m.NadGrunty[static_cast<std::size_t>(mapa)][static_cast<std::size_t>(r)]
                       [static_cast<std::size_t>(c)] = NakladkaPola(m, mapa, r, c);
}

} // namespace swiat::przejscia
