/*
 * Finds cheapest routes over the cells of both maps, treating each cell as a graph node and
 * running Dijkstra's algorithm on them. Przygotuj takes a snapshot of danger costs and of the
 * links behind doors, portals and harbours, so it has to run before a route is asked for, and
 * again once locks, quests, gold or level change. Wolne, by contrast, reads the map, the barriers
 * and the noted obstacles live during each search. Trasa and Koszty share the one search and
 * differ in when it stops and what they keep of its result.
 */
#include "autoplay/nawigacja.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "towns/usluga.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

namespace {

// Two maps of 65536 nodes each, matching the numbering of Wezel, so that a node number indexes
// every per-node array directly.
constexpr int kWezlow = 2 * 65536;
constexpr int kKosztDrzwi = 4;
constexpr int kKosztRejsu = 60;
// Added to the step cost of 1: a watched cell costs 41, so the search accepts a detour of up to 39
// more steps to avoid a single one, yet still crosses when there is no other way.
constexpr std::uint8_t kKaraNiebezpieczna = 40;

// Which islands each harbour variant sails to (1..6).
constexpr std::array<std::array<std::uint8_t, 4>, 6> kRejsyWariantu{{
    {2, 3, 4, 5},
    {1, 3, 4, 5},
    {1, 2, 4, 5},
    {1, 2, 3, 5},
    {1, 2, 3, 4},
    {6, 0, 0, 0},
}};

// The casts wrap silently, so callers check that row and column lie on the map first.
std::uint16_t Slowo(int m, int w, int k) {
    return Mapa.Wyzwalacz(m, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k));
}

// The lock in the cell right of an entrance keeps it shut.
bool Zamkniete(int m, int w, int k) {
    // In the last column there is no cell to the right to hold a lock, so the entrance counts as
    // open.
    if (k + 1 >= kBokMapy) return false;
    const std::uint16_t zamek = Slowo(m, w, k + 1);
    const int rodzaj = RodzajWyzwalacza(zamek);
    // The parameter is one less than the quest's index: parameter 4 refers to Zadania[5].
    const TZadanie& z = Zadania[static_cast<std::size_t>(ParametrWyzwalacza(zamek) + 1)];
    if (rodzaj == 124) return z.Aktywnosc < StanZadania::Wykonane;
    // The kind encodes the count needed, 1 to 4: kind 136 stays shut while SpCele is below 3.
    if (rodzaj >= 134 && rodzaj <= 137) return SpCele(z) < rodzaj - 133;
    if (rodzaj == 139) return z.Aktywnosc == StanZadania::Nieznane;
    return false;
}

// A barrier's object goes when the barrier is first in sight once its quest allows it (kind 9
// once the quest is done, kind 10 once it is taken): from then on the way through counts as open.
bool BarieraOtwarta(std::uint16_t slowo) {
    const int rodzaj = RodzajWyzwalacza(slowo);
    const int zadanie = ParametrWyzwalacza(slowo) + 1;
    if ((rodzaj != 9 && rodzaj != 10) || zadanie >= kLiczbaZadan) return false;
    const TZadanie& z = Zadania[static_cast<std::size_t>(zadanie)];
    return rodzaj == 9 ? z.Aktywnosc == StanZadania::Wykonane : z.Aktywnosc != StanZadania::Nieznane;
}

} // namespace

void TNawigacja::DodajPrzeszkode(TMiejsce m) {
    przeszkody_.push_back(Wezel(m));
}

bool TNawigacja::Wolne(TMiejsce m) const {
    // Noted obstacles come first, so they close even a cell whose barrier counts as open.
    if (std::find(przeszkody_.begin(), przeszkody_.end(), Wezel(m)) != przeszkody_.end()) return false;
    const std::uint16_t slowo = Slowo(m.Mapa, m.Wiersz, m.Kolumna);
    // Asked before the map's own blocking, because the barrier's object can still be standing
    // there until the hero has it in sight.
    if (BarieraOtwarta(slowo)) return true;
    return !Mapa.Zablokowane(m.Mapa, m.Wiersz, m.Kolumna) && !WyzwalaczBlokujeDroge(RodzajWyzwalacza(slowo));
}

void TNawigacja::Przygotuj(const std::vector<TMiejsce>& niebezpieczne,
                           const std::function<bool(int wyspa, TMiejsce przystan)>& wolnoPlynac) {
    kara_.assign(kWezlow, 0);
    for (const TMiejsce& n : niebezpieczne)
        for (int dw = -2; dw <= 2; ++dw)
            for (int dk = -3; dk <= 3; ++dk) {
                // Kept as int until the bounds test, so that a negative row or column is dropped
                // instead of wrapping to the far side. The penalty is assigned, not added: where
                // the 5 by 7 boxes of two monsters overlap, it stays 40.
                const int w = n.Wiersz + dw, k = n.Kolumna + dk;
                if (w < 0 || k < 0 || w >= kBokMapy || k >= kBokMapy) continue;
                kara_[static_cast<std::size_t>(Wezel({n.Mapa, static_cast<std::uint8_t>(w),
                                                      static_cast<std::uint8_t>(k)}))] = kKaraNiebezpieczna;
            }

    // Exits of every transporter, and the cell of arrival for each.
    std::array<std::vector<std::int32_t>, 256> wyjscia;
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < kBokMapy; ++w)
            for (int k = 0; k < kBokMapy; ++k) {
                const std::uint16_t s = Slowo(m, w, k);
                // Exits are grouped by parameter in scan order, so element 0 is the first one by
                // map, row and column. Node 0 is left out because its word is the start
                // descriptor.
                if (RodzajWyzwalacza(s) == kWyzwalaczWyjscie && (m | w | k) != 0)
                    wyjscia[ParametrWyzwalacza(s)].push_back(
                        Wezel({static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(w),
                               static_cast<std::uint8_t>(k)}));
            }

    lacza_.assign(kWezlow, {});
    const TPostac& bohater = Postacie[kBohater];
    std::array<bool, 7> wolno{};
    for (int wyspa = 1; wyspa <= 6; ++wyspa) {
        // A passage is a way only for a hero of its level who can pay for it.
        const int kod = Kod::PierwszyTransport + wyspa - 1;
        // The test for an exit has to come first, since the last condition reads element 0 of that
        // list. The callback is asked only about islands whose level and price the hero already
        // meets.
        wolno[static_cast<std::size_t>(wyspa)] =
            !wyjscia[static_cast<std::size_t>(wyspa)].empty() && bohater.Poziom >= WymaganyPoziom(kod) &&
            bohater.Zloto >= Ceny[static_cast<std::size_t>(kod + 1)] &&
            wolnoPlynac(wyspa, Miejsce(wyjscia[static_cast<std::size_t>(wyspa)][0]));
    }
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < kBokMapy; ++w)
            for (int k = 0; k < kBokMapy; ++k) {
                const std::uint16_t s = Slowo(m, w, k);
                const int rodzaj = RodzajWyzwalacza(s), p = ParametrWyzwalacza(s);
                const std::int32_t z = Wezel({static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(w),
                                              static_cast<std::uint8_t>(k)});
                std::vector<TLacze> l;
                if ((m | w | k) == 0) continue; // the start descriptor
                // A door leads to the other map, one row down in the same column: from map 0, row
                // 10, column 20 to map 1, row 11, column 20.
                if (rodzaj == 7 && w + 1 < kBokMapy && !Zamkniete(m, w, k)) {
                    l.push_back({z,
                                 Wezel({static_cast<std::uint8_t>(1 - m), static_cast<std::uint8_t>(w + 1),
                                        static_cast<std::uint8_t>(k)}),
                                 TPrzejscie::Wejscie, 0, kKosztDrzwi});
                } else if (rodzaj >= 84 && rodzaj <= 90 && p != kPortalNowejPrzygody &&
                           wyjscia[static_cast<std::size_t>(p)].size() == 1 && !Zamkniete(m, w, k)) {
                    // Only a portal with exactly one exit becomes a link, as only then is the
                    // place of arrival certain.
                    l.push_back(
                        {z, wyjscia[static_cast<std::size_t>(p)][0], TPrzejscie::Wejscie, 0, kKosztDrzwi});
                } else if (rodzaj == Usluga::Port && p < static_cast<int>(kRejsyWariantu.size()) &&
                           !Zamkniete(m, w, k)) {
                    for (const std::uint8_t wyspa : kRejsyWariantu[static_cast<std::size_t>(p)]) {
                        // Zeros pad the shorter rows of the table: variant 5 sails to island 6
                        // alone.
                        if (wyspa == 0 || !wolno[wyspa]) continue;
                        l.push_back({z, wyjscia[wyspa][0], TPrzejscie::Rejs, wyspa, kKosztRejsu});
                    }
                }
                if (!l.empty()) {
                    lacza_[static_cast<std::size_t>(z)] = std::move(l);
                }
            }
}

TNawigacja::TPrzeszukanie TNawigacja::Szukaj(TMiejsce start,
                                             const std::function<bool(std::int32_t)>& koniec) const {
    TPrzeszukanie p;
    p.Koszt.assign(kWezlow, -1);
    p.Skad.assign(kWezlow, -1);
    p.Jak.assign(kWezlow, 0);
    p.Wyspa.assign(kWezlow, 0);
    p.Przez.assign(kWezlow, -1);
    const std::int32_t s = Wezel(start);
    auto& koszt = p.Koszt;
    using T = std::pair<std::int32_t, std::int32_t>;
    std::priority_queue<T, std::vector<T>, std::greater<T>> kolejka;
    koszt[static_cast<std::size_t>(s)] = 0;
    kolejka.push({0, s});
    // Records a way to d from z if it is the first or strictly cheaper; on equal cost the earlier
    // one stays. For a link, `przez` keeps the entrance cell, which Skad alone would lose.
    const auto przyjmij = [&](std::int32_t z, std::int32_t d, int k, TPrzejscie j, std::uint8_t wy,
                              std::int32_t przez) {
        const int nowy = koszt[static_cast<std::size_t>(z)] + k;
        auto& stary = koszt[static_cast<std::size_t>(d)];
        if (stary >= 0 && stary <= nowy) return;
        stary = nowy;
        p.Skad[static_cast<std::size_t>(d)] = z;
        p.Jak[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(j);
        p.Wyspa[static_cast<std::size_t>(d)] = wy;
        p.Przez[static_cast<std::size_t>(d)] = przez;
        kolejka.push({nowy, d});
    };
    while (!kolejka.empty()) {
        const auto [k, w] = kolejka.top();
        kolejka.pop();
        // A node is queued again whenever its cost drops, so outdated entries are skipped here.
        if (k != koszt[static_cast<std::size_t>(w)]) continue;
        // Tested when a node leaves the queue, not when it is queued, because only then is its
        // cost final.
        if (koniec(w)) {
            p.Koniec = w;
            break;
        }
        const TMiejsce m = Miejsce(w);
        static constexpr int dw[4] = {-1, 1, 0, 0}, dk[4] = {0, 0, -1, 1};
        for (int i = 0; i < 4; ++i) {
            const int nw = m.Wiersz + dw[i], nk = m.Kolumna + dk[i];
            if (nw < 0 || nk < 0 || nw >= kBokMapy || nk >= kBokMapy) continue;
            const TMiejsce n{m.Mapa, static_cast<std::uint8_t>(nw), static_cast<std::uint8_t>(nk)};
            const std::int32_t d = Wezel(n);
            const auto& wyjscia = lacza_[static_cast<std::size_t>(d)];
            // The search jumps from the neighbour straight to the arrival, so the entrance gets no
            // cost from being approached. A locked entrance has no links and falls through to the
            // test of an ordinary cell.
            if (!wyjscia.empty()) {
                // An entrance: taken from its neighbour (harbours and buildings from below).
                for (const TLacze& l : wyjscia) {
                    // The row offset is -1 only when the hero steps up from the cell below; doors
                    // and portals accept all four sides.
                    if (l.Jak == TPrzejscie::Rejs && dw[i] != -1) continue;
                    przyjmij(w, l.Do, l.Koszt, l.Jak, l.Wyspa, d);
                }
                continue;
            }
            if (!Wolne(n)) continue;
            przyjmij(w, d, 1 + kara_[static_cast<std::size_t>(d)], TPrzejscie::Krok, 0, -1);
        }
    }
    return p;
}

std::vector<std::int32_t> TNawigacja::Koszty(TMiejsce start) const {
    // No links table means Przygotuj has not run yet, and the penalties would be missing too.
    if (lacza_.empty()) return {};
    return Szukaj(start, [](std::int32_t) { return false; }).Koszt;
}

std::vector<TKrokTrasy> TNawigacja::Trasa(TMiejsce start, TMiejsce cel) const {
    std::vector<TKrokTrasy> trasa;
    if (lacza_.empty()) return trasa;
    const std::int32_t s = Wezel(start), c = Wezel(cel);
    // Decides whether a neighbouring cell will do: a free goal must be reached itself.
    const bool celZajety = !Wolne(cel);
    // The goal, or a free cell next to it when the goal is an entrance or a person.
    const TPrzeszukanie p = Szukaj(start, [&](std::int32_t w) {
        if (w == c) return true;
        const TMiejsce m = Miejsce(w);
        return celZajety && m.Mapa == cel.Mapa &&
               std::abs(m.Wiersz - cel.Wiersz) + std::abs(m.Kolumna - cel.Kolumna) == 1;
    });
    const std::int32_t koniec = p.Koniec;
    const auto& skad = p.Skad;
    const auto& jak = p.Jak;
    const auto& wyspa = p.Wyspa;
    const auto& przez = p.Przez;
    if (koniec < 0) return trasa;
    // Follows the predecessors back from the end, leaving the start out. The route is therefore
    // also empty when the start already meets the goal, not just when there is no way.
    for (std::int32_t w = koniec; w != s; w = skad[static_cast<std::size_t>(w)]) {
        TKrokTrasy k;
        k.Jak = static_cast<TPrzejscie>(jak[static_cast<std::size_t>(w)]);
        k.Wyspa = wyspa[static_cast<std::size_t>(w)];
        if (k.Jak == TPrzejscie::Krok) {
            k.Miejsce = Miejsce(w);
            trasa.push_back(k);
        } else {
            // Arriving at w through an entrance: the walk goes into the entrance, then on.
            TKrokTrasy przybycie;
            przybycie.Miejsce = Miejsce(w);
            // Pushed in reverse order: for a door D leading to B, B goes in first and D second, so
            // that after the final reversal the hero enters D and then stands on B.
            trasa.push_back(przybycie);
            k.Miejsce = Miejsce(przez[static_cast<std::size_t>(w)]);
            trasa.push_back(k);
        }
    }
    std::reverse(trasa.begin(), trasa.end());
    return trasa;
}
