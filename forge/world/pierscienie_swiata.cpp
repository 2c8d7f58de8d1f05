/*
 * Measures how dangerous the land is around the places where a hero arrives. Przybycia scans the
 * trigger words of both maps for those places, OdlegloscPieszo floods outwards from one of them,
 * and PierscienieTrudnosci sorts the monsters reached into rings by step count. The two text
 * functions at the end turn the results into messages. The map is only read and nothing is kept
 * between calls. Cell (0, 0) of map 0 holds the start descriptor, so the scans for arrivals and
 * monsters pass over it.
 */
#include "forge/world/pierscienie_swiata.h"

#include <algorithm>
#include <queue>

namespace swiat {

namespace {

constexpr int kDr[4] = {-1, 0, 1, 0};
constexpr int kDc[4] = {0, 1, 0, -1};

std::size_t Z(int v) {
    return static_cast<std::size_t>(v);
}

std::uint16_t Slowo(const TMapa& m, int mapa, int r, int c) {
    return m.Wyzwalacze[Z(mapa)][Z(r)][Z(c)];
}

} // namespace

// The bounds come first because the flood asks about neighbours beyond the edge, and the arrays
// must not be indexed with them.
bool PrzechodniePieszo(const TMapa& m, int mapa, int r, int c) {
    if (r < 0 || r > 255 || c < 0 || c > 255) return false;
    if (m.Grunty[Z(mapa)][Z(r)][Z(c)] == kGruntNieprzechodni || m.Obiekty[Z(mapa)][Z(r)][Z(c)] != 0)
        return false;
    // Entrances and standing people stop the hero's route search.
    const std::uint8_t k = RodzajWyzwalacza(Slowo(m, mapa, r, c));
    if (mapa == 0 && r == 0 && c == 0) return true; // the start descriptor is no trigger
    // Monster kinds 13..64 lie outside all four ranges, so a monster's cell can be walked onto and
    // gets a distance. PierscienieTrudnosci depends on that.
    return !((k >= 1 && k <= 7) || (k >= 66 && k <= 73) || (k >= 75 && k <= 82) || (k >= 84 && k <= 90));
}

// Breadth-first search in the four straight directions. A cell gets its distance when it is
// queued, so the first value is the shortest and no cell is queued twice.
std::vector<int> OdlegloscPieszo(const TMapa& m, int mapa, const std::vector<TPole>& zrodla) {
    std::vector<int> d(256u * 256u, -1);
    std::queue<int> q;
    for (const TPole& p : zrodla) {
        if (p.Mapa != mapa || p.R < 0 || p.R > 255 || p.C < 0 || p.C > 255) continue;
        const int ix = p.R * 256 + p.C;
        // A source listed twice is queued once.
        if (d[Z(ix)] >= 0) continue;
        d[Z(ix)] = 0; // the arrival cell itself counts even where it could not be walked onto
        q.push(ix);
    }
    while (!q.empty()) {
        const int ix = q.front();
        q.pop();
        const int r = ix / 256, c = ix % 256;
        for (int k = 0; k < 4; ++k) {
            const int rr = r + kDr[k], cc = c + kDc[k];
            if (!PrzechodniePieszo(m, mapa, rr, cc) || d[Z(rr * 256 + cc)] >= 0) continue;
            d[Z(rr * 256 + cc)] = d[Z(ix)] + 1;
            q.push(rr * 256 + cc);
        }
    }
    return d;
}

// Exits are collected first, then stairs. Stairs in row 255 are left out, since there is no row
// below them to arrive on.
std::vector<TPrzybycie> Przybycia(const TMapa& m) {
    const int start = ParametrWyzwalacza(m.OpisStartu());
    std::vector<TPrzybycie> w;
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                if (mapa == 0 && r == 0 && c == 0) continue;
                const std::uint16_t s = Slowo(m, mapa, r, c);
                const std::uint8_t k = RodzajWyzwalacza(s);
                const int p = ParametrWyzwalacza(s);
                if (k == kWyzwalaczWyjscie) {
                    // The start is tested before the harbours, so a start transporter numbered
                    // 1..6 is still reported as Start.
                    const TRodzajPrzybycia rodzaj = p == start           ? TRodzajPrzybycia::Start
                                                    : (p >= 1 && p <= 6) ? TRodzajPrzybycia::Przystan
                                                                         : TRodzajPrzybycia::Portal;
                    w.push_back({rodzaj, p, {mapa, r, c}});
                }
            }
    // The stairs put the hero on the other map, on the cell below them.
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 255; ++r)
            for (int c = 0; c < 256; ++c)
                if (!(mapa == 0 && r == 0 && c == 0) && RodzajWyzwalacza(Slowo(m, mapa, r, c)) == 7)
                    w.push_back({TRodzajPrzybycia::Krypta, mapa, {1 - mapa, r + 1, c}});
    return w;
}

// Both ranges rise by four levels per kind: 13 and 39 give 0, 20 gives 28, 38 and 64 give 100.
int PoziomPotwora(std::uint16_t slowo) {
    const std::uint8_t k = RodzajWyzwalacza(slowo);
    if (k >= 13 && k <= 38) return (k - 13) * 4;
    if (k >= 39 && k <= 64) return (k - 39) * 4;
    return -1;
}

// Limits belong to the nearer ring: 30 steps give ring 0, 31 ring 1 and 101 ring 3. The result can
// equal the number of limits, so kLiczbaPierscieni has to stay one greater than that.
int Pierscien(int kroki) {
    int i = 0;
    while (i < static_cast<int>(kGranicePierscieni.size()) && kroki > kGranicePierscieni[Z(i)])
        ++i;
    return i;
}

// Each arrival point gets its own flood, so a monster within reach of several is counted for each
// of them.
std::vector<TPierscienie> PierscienieTrudnosci(const TMapa& m) {
    std::vector<TPierscienie> w;
    for (const TPrzybycie& p : Przybycia(m)) {
        TPierscienie pp;
        pp.Przybycie = p;
        const int mapa = p.Pole.Mapa;
        const std::vector<int> d = OdlegloscPieszo(m, mapa, {p.Pole});
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                const int kroki = d[Z(r * 256 + c)];
                if (kroki < 0 || (mapa == 0 && r == 0 && c == 0)) continue;
                const std::uint16_t s = Slowo(m, mapa, r, c);
                const int poziom = PoziomPotwora(s);
                if (poziom < 0) continue;
                TPierscien& x = pp.Pierscienie[Z(Pierscien(kroki))];
                ++x.Ile;
                x.Suma += poziom;
                // Od starts at -1 for an empty ring, which a plain minimum would keep for ever. Do
                // can start there, as levels are never negative.
                x.Od = x.Od < 0 ? poziom : std::min(x.Od, poziom);
                x.Do = std::max(x.Do, poziom);
                pp.Potwory.push_back({{mapa, r, c}, ParametrWyzwalacza(s), poziom, kroki});
            }
        // Monsters at equal distance keep their row by row scan order.
        std::stable_sort(
            pp.Potwory.begin(), pp.Potwory.end(),
            [](const TPotworWPierscieniu& a, const TPotworWPierscieniu& b) { return a.Kroki < b.Kroki; });
        w.push_back(std::move(pp));
    }
    return w;
}

std::string OpisPrzybycia(const TPrzybycie& p) {
    std::string co;
    switch (p.Rodzaj) {
    case TRodzajPrzybycia::Start:
        co = "start";
        break;
    case TRodzajPrzybycia::Przystan:
        co = "harbour " + std::to_string(p.Numer);
        break;
    case TRodzajPrzybycia::Portal:
        co = "portal " + std::to_string(p.Numer);
        break;
    case TRodzajPrzybycia::Krypta:
        // Numer is the map being left, so 0 means going down from map 0.
        co = p.Numer == 0 ? "stairs down" : "stairs up";
        break;
    }
    return co + " (map " + std::to_string(p.Pole.Mapa) + ", row " + std::to_string(p.Pole.R) + ", column " +
           std::to_string(p.Pole.C) + ")";
}

std::string OpisPierscieni(const TPierscienie& p) {
    std::string s;
    int od = 0;
    for (int i = 0; i < kLiczbaPierscieni; ++i) {
        const TPierscien& x = p.Pierscienie[Z(i)];
        if (i > 0) s += " | ";
        s += i < static_cast<int>(kGranicePierscieni.size())
                 ? std::to_string(od) + "-" + std::to_string(kGranicePierscieni[Z(i)])
                 : std::to_string(od) + "+";
        s += ": " + std::to_string(x.Ile);
        if (x.Ile) s += " at " + std::to_string(x.Od) + ".." + std::to_string(x.Do);
        // The next ring starts one step past this limit: after 0-30 comes 31.
        if (i < static_cast<int>(kGranicePierscieni.size())) od = kGranicePierscieni[Z(i)] + 1;
    }
    return s;
}

} // namespace swiat
