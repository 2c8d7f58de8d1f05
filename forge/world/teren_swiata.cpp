// The land: island shapes, region grounds, roads, plants and rocks, and the soft transitions
// between grounds.
#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "forge/world/budowa_wewn.h"
#include "forge/world/obiekty.h"
#include "forge/world/przejscia_gruntow.h"

namespace swiat {

using namespace obiekty;

namespace {

// Builds the surface, map 0, in stages that hand their results on through shared per-cell arrays.
// Lad fills the map with water, raises the islands, writes each land cell's island number plus one
// into Obszar and measures the steps to the sea. GruntyKrain reads those to choose grounds, Drogi
// links the points of each island with roads, and Roslinnosc fills what roads, people, triggers
// and reserved cells leave free. Przejscia lays the soft edges and needs the final grounds and
// road marks, so it comes last. NieZamyka is the shared test that keeps a placed object from
// closing a way.
constexpr int kMargines = 5;   // the sea along the map's edges is at least this wide
constexpr int kOdstepWysp = 4; // the sea between two islands is at least this wide (cells)

// A per-cell draw 0 <= x < 1 that does not depend on the order cells are visited in.
double LosPola(std::uint64_t ziarno, int m, int r, int c) {
    const std::uint64_t h = kit::Mix64(ziarno ^ kit::Mix64(IndeksPola(m, r, c) * 0x2545F4914F6CDD1Dull));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Chooses from weights with a draw 0..1.
std::uint8_t Wybierz(double u, std::initializer_list<std::pair<std::uint8_t, int>> wagi) {
    // The weights need not add up to 100; the draw is scaled to whatever their sum is.
    int suma = 0;
    for (const auto& w : wagi)
        suma += w.second;
    // With weights 35, 35, 15, 15 and u = 0.8 the threshold starts at 80, drops to 45 and then to
    // 10 past the first two entries, and 10 < 15 picks the third.
    double prog = u * suma;
    for (const auto& w : wagi) {
        if (prog < w.second) return w.first;
        prog -= w.second;
    }
    // Reached when rounding leaves the threshold at the very end or when the weights add up to
    // zero. The list must have at least one entry.
    return wagi.begin()->first;
}

constexpr int kDr[4] = {-1, 0, 1, 0}; // N, E, S, W
constexpr int kDc[4] = {0, 1, 0, -1};

} // namespace

// Gathers rectangles round the places the content puts on the surface. Lad makes land candidates
// of them and keeps lakes away. The rectangles are not clipped and can reach past the map's edge,
// so a caller has to clip them itself.
std::vector<TProstokat> TBudowa::ObszaryChronione() const {
    std::vector<TProstokat> w;
    const auto wokol = [&](const TPole& p, int d) {
        // Places on another map are dropped here, as their coordinates would otherwise raise land
        // at the same row and column of the surface.
        if (p.Mapa == 0) w.push_back({p.R - d, p.C - d, p.R + d, p.C + d});
    };
    for (const TWyspa& wy : t_.Wyspy) {
        const TProstokat& pl = wy.Miasto.Plac;
        // The margin is wider on the side of the smaller rows: a square in rows 100 to 110 and
        // columns 50 to 60 protects rows 93 to 114 and columns 46 to 64.
        w.push_back({pl.R0 - 7, pl.C0 - 4, pl.R1 + 4, pl.C1 + 4});
        wokol(wy.Miasto.Przystan, 2);
    }
    for (const TKrypta& k : t_.Krypty)
        for (const TWejscieKrypty& we : k.Wejscia)
            wokol(we.Pole, 2);
    for (const TPortal& p : t_.Portale) {
        wokol(p.Wejscie, 2);
        for (const TPole& wy : p.Wyjscia)
            wokol(wy, 1);
    }
    wokol(t_.Start.Pole, 1);
    for (const TZadanieTresc& z : t_.Zadania) {
        // The giver, a goal's character and a goal's treasure are all optional, so each is tested
        // before its cell is read.
        if (z.Zleceniodawca) wokol(z.Zleceniodawca->Pole, 1);
        for (const TCelZadania& c : z.Cele) {
            if (c.Postac) wokol(c.Postac->Pole, 1);
            if (c.Skarb) wokol(*c.Skarb, 1);
        }
        for (const TPostacZadania& p : z.Dodatkowe)
            wokol(p.Pole, 1);
    }
    return w;
}

void TBudowa::Lad() {
    const std::size_t nw = t_.Wyspy.size();
    // Both maps start as deep water (the crypts are carved out of dark rock later).
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c)
                Grunt(m, r, c) = m == 0 ? kGruntWoda : 0;
    for (int i = 0; i < 256; ++i) {
        Grunt(1, 0, i) = kGruntWoda;
        Grunt(1, 255, i) = kGruntWoda;
        Grunt(1, i, 0) = kGruntWoda;
        Grunt(1, i, 255) = kGruntWoda;
    }
    if (nw == 0) return;

    std::vector<kit::ValueNoise> brzegi;
    for (std::size_t i = 0; i < nw; ++i)
        brzegi.emplace_back(t_.Ziarno * 131u + i);
    // The shape of an island: an ellipse whose edge the noise pushes in and out.
    const auto miara = [&](std::size_t i, int r, int c) {
        const TWyspa& w = t_.Wyspy[i];
        const auto elipsa = [&](double sr, double sc, double pr, double pc) {
            const double dr = (r - sr) / pr;
            const double dc = (c - sc) / pc;
            return std::sqrt(dr * dr + dc * dc);
        };
        double d = elipsa(w.SrodekR, w.SrodekC, w.PromienR, w.PromienC);
        for (const auto& e : w.Placy)
            d = std::min(d, elipsa(e[0], e[1], e[2], e[3]));
        return d - w.Szum * brzegi[i].Fractal(r / 16.0, c / 16.0);
    };
    std::vector<std::uint8_t> wlasciciel(256u * 256u, 0);
    std::vector<std::uint8_t> wymuszone(256u * 256u, 0);
    for (const TProstokat& p : ObszaryChronione())
        for (int r = std::max(kMargines, p.R0); r <= std::min(255 - kMargines, p.R1); ++r)
            for (int c = std::max(kMargines, p.C0); c <= std::min(255 - kMargines, p.C1); ++c)
                wymuszone[IndeksPola(0, r, c)] = 1;
    for (int r = kMargines; r <= 255 - kMargines; ++r) {
        for (int c = kMargines; c <= 255 - kMargines; ++c) {
            double najlepsza = std::numeric_limits<double>::max();
            std::size_t kto = 0;
            for (std::size_t i = 0; i < nw; ++i) {
                const double f = miara(i, r, c);
                if (f < najlepsza) {
                    najlepsza = f;
                    kto = i;
                }
            }
            if (najlepsza < 1.0 || wymuszone[IndeksPola(0, r, c)])
                wlasciciel[IndeksPola(0, r, c)] = static_cast<std::uint8_t>(kto + 1);
        }
    }
    // Keep the sea between islands wide enough.
    std::vector<std::uint8_t> po = wlasciciel;
    for (int r = kMargines; r <= 255 - kMargines; ++r) {
        for (int c = kMargines; c <= 255 - kMargines; ++c) {
            const std::uint8_t w = wlasciciel[IndeksPola(0, r, c)];
            if (w == 0) continue;
            const bool blisko = WPoblizu(r, c, kOdstepWysp, [&](int rr, int cc) {
                const std::uint8_t o = wlasciciel[IndeksPola(0, rr, cc)];
                return o != 0 && o != w;
            });
            if (blisko) po[IndeksPola(0, r, c)] = 0;
        }
    }
    // Each island is the land connected to its town; stray islets sink.
    std::vector<std::uint8_t>& obszar = swiat_->Obszar[0];
    for (std::size_t i = 0; i < nw; ++i) {
        const TProstokat& pl = t_.Wyspy[i].Miasto.Plac;
        const int r0 = (pl.R0 + pl.R1) / 2, c0 = (pl.C0 + pl.C1) / 2;
        const auto id = static_cast<std::uint8_t>(i + 1);
        if (po[IndeksPola(0, r0, c0)] != id) {
            Blad("the town of island " + t_.Wyspy[i].Id + " is not on its island");
            continue;
        }
        std::queue<std::pair<int, int>> q;
        q.push({r0, c0});
        obszar[IndeksPola(0, r0, c0)] = id;
        while (!q.empty()) {
            const auto [r, c] = q.front();
            q.pop();
            for (int k = 0; k < 4; ++k) {
                const int rr = r + kDr[k], cc = c + kDc[k];
                if (!NaMapie(rr, cc) || obszar[IndeksPola(0, rr, cc)] != 0 || po[IndeksPola(0, rr, cc)] != id)
                    continue;
                obszar[IndeksPola(0, rr, cc)] = id;
                q.push({rr, cc});
            }
        }
    }
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c)
            if (obszar[IndeksPola(0, r, c)] != 0) Grunt(0, r, c) = kGruntTrawa;

    // Steps to the sea.
    const auto odleglosci = [&]() {
        std::fill(odlegloscMorza_.begin(), odlegloscMorza_.end(), 1000);
        std::queue<std::pair<int, int>> q;
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c)
                if (Grunt(0, r, c) == kGruntWoda && !jezioro_[IndeksPola(0, r, c)]) {
                    odlegloscMorza_[IndeksPola(0, r, c)] = 0;
                    q.push({r, c});
                }
        while (!q.empty()) {
            const auto [r, c] = q.front();
            q.pop();
            const int d = odlegloscMorza_[IndeksPola(0, r, c)];
            for (int k = 0; k < 4; ++k) {
                const int rr = r + kDr[k], cc = c + kDc[k];
                if (!NaMapie(rr, cc) || odlegloscMorza_[IndeksPola(0, rr, cc)] <= d + 1) continue;
                odlegloscMorza_[IndeksPola(0, rr, cc)] = d + 1;
                q.push({rr, cc});
            }
        }
    };
    odleglosci();

    // Small inland lakes, away from the coast and from everything built.
    for (std::size_t i = 0; i < nw; ++i) {
        const TWyspa& w = t_.Wyspy[i];
        if (w.Jeziora == 0) continue;
        const kit::ValueNoise szum(t_.Ziarno + 991u + i);
        const double prog = 0.62 - w.Jeziora * 0.003;
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                const std::size_t ix = IndeksPola(0, r, c);
                if (obszar[ix] != i + 1 || odlegloscMorza_[ix] < 7) continue;
                if (WPoblizu(r, c, 3, [&](int rr, int cc) { return wymuszone[IndeksPola(0, rr, cc)]; }))
                    continue;
                if (szum.Fractal(r / 7.0, c / 7.0) > prog) {
                    Grunt(0, r, c) = kGruntWoda;
                    jezioro_[ix] = 1;
                }
            }
    }
}

void TBudowa::GruntyKrain() {
    std::vector<std::uint8_t>& obszar = swiat_->Obszar[0];
    const kit::ValueNoise lawa(t_.Ziarno + 31u);
    const kit::ValueNoise plycizna(t_.Ziarno + 41u);
    const kit::ValueNoise zrodla(t_.Ziarno + 51u);
    std::vector<kit::ValueNoise> duze, male;
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        duze.emplace_back(t_.Ziarno + 11u + i * 7u);
        male.emplace_back(t_.Ziarno + 23u + i * 7u);
    }
    // Shore grounds lie two cells deep: the cells at the water blend into its shallows, the ones
    // behind them take the soft edge of the land further in.
    const auto przyJeziorze = [&](int r, int c) {
        return WPoblizu(r, c, 2, [&](int rr, int cc) { return jezioro_[IndeksPola(0, rr, cc)]; });
    };
    const auto przyMorzu = [&](int r, int c) {
        return WPoblizu(r, c, 2, [&](int rr, int cc) { return odlegloscMorza_[IndeksPola(0, rr, cc)] == 0; });
    };
    for (int r = 0; r < 256; ++r) {
        for (int c = 0; c < 256; ++c) {
            const std::size_t ix = IndeksPola(0, r, c);
            if (obszar[ix] == 0 || jezioro_[ix]) continue;
            const std::size_t i = obszar[ix] - 1u;
            const double n1 = duze[i].Fractal(r / 14.0, c / 14.0);
            const double n2 = male[i].Fractal(r / 6.0, c / 6.0);
            const int d = odlegloscMorza_[ix];
            std::uint8_t g = kGruntTrawa;
            switch (t_.Wyspy[i].Kraina) {
            case 27: // forest: grass, flowered meadows, dark floor where the woods are thick
                g = n1 > 0.3 ? kGruntLaka : n1 < -0.22 ? kGruntSciolka : kGruntTrawa;
                if (d <= 1 + (n2 > 0.2 ? 1 : 0)) g = kGruntPiasek;
                if (przyJeziorze(r, c)) g = kGruntBloto;
                if (g == kGruntLaka && zrodla.At(r / 2.5, c / 2.5) > 0.8 && d > 6) g = kGruntZrodlo;
                break;
            case 28: // savanna: dry grass with patches of red earth
                g = n1 > 0.28 ? kGruntCzerwonaZiemia : kGruntSawanna;
                if (d <= 2) g = kGruntPiasek;
                if (przyJeziorze(r, c)) g = kGruntBloto;
                break;
            case 29: // beach: sand along every shore, grass in the heart of the island
                g = d <= 9 + static_cast<int>(5 * n1) ? kGruntPiasek : n2 > 0.25 ? kGruntTrawa : kGruntLaka;
                break;
            case 30: // mountains: stone, snow on the heights, gravel at the shore
                g = n1 > 0.3 ? kGruntSnieg : kGruntSkala;
                if (przyMorzu(r, c)) g = kGruntZwir;
                if (g == kGruntSnieg && zrodla.At(r / 2.5, c / 2.5) > 0.92 && d > 6) g = kGruntZrodlo;
                break;
            case 31: // jungle: humus, moss, undergrowth, swamps
                g = n1 > 0.25 ? kGruntMech : n1 < -0.3 ? kGruntGestwina : kGruntDzungla;
                if (n2 > 0.5 && d > 4)
                    g = kGruntBagno;
                else if (n2 > 0.4)
                    g = kGruntBloto;
                else if (n2 < -0.62)
                    g = kGruntSwietlik;
                if (d <= 1) g = kGruntPiasek;
                break;
            case 32: // hell: scorched rock, basalt, lava streams and embers
                g = n1 > 0.2 ? kGruntBazalt : kGruntPopiol;
                if (n2 > 0.6) g = kGruntZar;
                if (d > 2 && std::fabs(lawa.Fractal(r / 20.0, c / 20.0)) < 0.035) g = kGruntLawa;
                if (przyMorzu(r, c)) g = kGruntBazalt;
                break;
            default:
                break;
            }
            Grunt(0, r, c) = g;
        }
    }
    // No crust ring along the lava: the ash and basalt beside a stream take its glow instead (a
    // ring of crust would meet them with hard edges, as neither can be laid over the other).
    // Shallows along sandy shores: every sea cell that touches sand, even by a corner, so that
    // the deep water never meets the sand and the coast runs sand, shallows, deep water; here and
    // there the shallows reach one cell further out.
    const auto morze = [&](int r, int c) {
        return Grunt(0, r, c) == kGruntWoda && !jezioro_[IndeksPola(0, r, c)];
    };
    // Shallows belong to the island they lie along; they never reach towards another one.
    const auto wyspaPlycizny = [&](int r, int c) {
        std::uint8_t wyspa = 0;
        for (int dr = -kOdstepWysp + 1; dr < kOdstepWysp; ++dr)
            for (int dc = -kOdstepWysp + 1; dc < kOdstepWysp; ++dc) {
                const std::uint8_t o = obszar[IndeksPola(0, r + dr, c + dc)];
                if (o == 0) continue;
                if (wyspa != 0 && o != wyspa) return std::uint8_t{0};
                wyspa = o;
            }
        return wyspa;
    };
    for (int pas = 0; pas < 2; ++pas) {
        std::vector<std::pair<std::pair<int, int>, std::uint8_t>> plytkie;
        for (int r = kMargines + 1; r < 255 - kMargines; ++r) {
            for (int c = kMargines + 1; c < 255 - kMargines; ++c) {
                if (!morze(r, c)) continue;
                const bool brzeg =
                    pas == 0
                        ? WPoblizu(r, c, 1, [&](int rr, int cc) { return Grunt(0, rr, cc) == kGruntPiasek; })
                        : plycizna.At(r / 3.0, c / 3.0) > 0.15 && WPoblizu(r, c, 1, [&](int rr, int cc) {
                              return Grunt(0, rr, cc) == kGruntPlycizna;
                          });
                if (!brzeg) continue;
                const std::uint8_t wyspa = wyspaPlycizny(r, c);
                if (wyspa != 0) plytkie.push_back({{r, c}, wyspa});
            }
        }
        for (const auto& [pole, wyspa] : plytkie) {
            Grunt(0, pole.first, pole.second) = kGruntPlycizna;
            obszar[IndeksPola(0, pole.first, pole.second)] = wyspa;
        }
    }
}

// The ground of a road by region. Gravel is also the natural shore of region 30, so a road there
// is told apart by droga_, not by its ground.
std::uint8_t TBudowa::GruntDrogi(int kraina) const {
    switch (kraina) {
    case 30:
        return kGruntZwir;
    case 32:
        return kGruntPlyty;
    default:
        return kGruntDroga;
    }
}

void TBudowa::Drogi() {
    const kit::ValueNoise koszt(t_.Ziarno + 61u);
    const std::vector<std::uint8_t>& obszar = swiat_->Obszar[0];
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        const TWyspa& wy = t_.Wyspy[i];
        std::vector<TWezelDrogi> wezly = wezly_[i];
        // A few far points so that the roads wander over the whole island.
        for (int k = 0; k < 5; ++k) {
            const double kat = (k * 72.0 + static_cast<double>(t_.Ziarno % 72u)) * 3.14159265358979 / 180.0;
            const int r = static_cast<int>(std::lround(wy.SrodekR + 0.55 * wy.PromienR * std::sin(kat)));
            const int c = static_cast<int>(std::lround(wy.SrodekC + 0.55 * wy.PromienC * std::cos(kat)));
            if (!NaMapie(r, c)) continue;
            const std::size_t ix = IndeksPola(0, r, c);
            if (obszar[ix] == i + 1 && Przechodnie(0, r, c) && !rezerwa_[ix]) wezly.push_back({r, c});
        }
        if (wezly.size() < 2) continue;
        // Prim's tree over the points, from the town outwards.
        std::vector<bool> w_drzewie(wezly.size(), false);
        w_drzewie[0] = true;
        std::vector<std::pair<std::size_t, std::size_t>> krawedzie;
        for (std::size_t n = 1; n < wezly.size(); ++n) {
            long najlepsza = std::numeric_limits<long>::max();
            std::size_t a = 0, b = 0;
            for (std::size_t x = 0; x < wezly.size(); ++x) {
                if (!w_drzewie[x]) continue;
                for (std::size_t y = 0; y < wezly.size(); ++y) {
                    if (w_drzewie[y]) continue;
                    const long dr = wezly[x].R - wezly[y].R, dc = wezly[x].C - wezly[y].C;
                    const long d = dr * dr + dc * dc;
                    if (d < najlepsza) {
                        najlepsza = d;
                        a = x;
                        b = y;
                    }
                }
            }
            w_drzewie[b] = true;
            krawedzie.push_back({a, b});
        }
        const auto cel = [&](int r, int c, const TWezelDrogi& w) { return r == w.R && c == w.C; };
        for (const auto& [a, b] : krawedzie) {
            const TWezelDrogi& s = wezly[a];
            const TWezelDrogi& e = wezly[b];
            // Cheapest way over the island's land (bridging lakes if it must).
            std::vector<int> dist(256u * 256u, std::numeric_limits<int>::max());
            std::vector<int> skad(256u * 256u, -1);
            using TElem = std::pair<int, int>; // cost + estimate, cell
            std::priority_queue<TElem, std::vector<TElem>, std::greater<TElem>> q;
            const auto start = static_cast<int>(IndeksPola(0, s.R, s.C));
            dist[Z(start)] = 0;
            q.push({0, start});
            bool znaleziono = false;
            while (!q.empty()) {
                const auto [f, ix] = q.top();
                q.pop();
                const int r = ix / 256, c = ix % 256;
                if (cel(r, c, e)) {
                    znaleziono = true;
                    break;
                }
                const int d = dist[Z(ix)];
                if (f - (std::abs(r - e.R) + std::abs(c - e.C)) > d) continue;
                for (int k = 0; k < 4; ++k) {
                    const int rr = r + kDr[k], cc = c + kDc[k];
                    if (!NaMapie(rr, cc)) continue;
                    const std::size_t jx = IndeksPola(0, rr, cc);
                    if (obszar[jx] != i + 1) continue;
                    const bool docelowe = cel(rr, cc, e);
                    int krok = 0;
                    if (droga_[jx]) {
                        krok = 1;
                    } else if (jezioro_[jx]) {
                        krok = 30;
                    } else if (Grunt(0, rr, cc) == kGruntWoda || Grunt(0, rr, cc) == kGruntPlycizna) {
                        continue;
                    } else {
                        krok = 3 + static_cast<int>(4.0 * (koszt.At(rr / 5.0, cc / 5.0) + 1.0));
                    }
                    if (!docelowe && (Obiekt(0, rr, cc) != 0 || osoba_[jx])) continue;
                    if (!docelowe && Wyzwalacz(0, rr, cc) != 0 && !bariera_[jx]) continue;
                    const int nd = d + krok;
                    if (nd < dist[jx]) {
                        dist[jx] = nd;
                        skad[jx] = ix;
                        q.push({nd + std::abs(rr - e.R) + std::abs(cc - e.C), static_cast<int>(jx)});
                    }
                }
            }
            if (!znaleziono) {
                Blad("island " + wy.Id + ": no way over land from (row " + std::to_string(s.R) + ", column " +
                     std::to_string(s.C) + ") to (row " + std::to_string(e.R) + ", column " +
                     std::to_string(e.C) + ")");
                continue;
            }
            const std::uint8_t gd = GruntDrogi(wy.Kraina);
            for (int ix = static_cast<int>(IndeksPola(0, e.R, e.C)); ix != -1; ix = skad[Z(ix)]) {
                const int r = ix / 256, c = ix % 256;
                const std::size_t jx = Z(ix);
                if (droga_[jx] || osoba_[jx] || Wyzwalacz(0, r, c) != 0) continue;
                if (jezioro_[jx]) {
                    jezioro_[jx] = 0;
                    Grunt(0, r, c) = kGruntPomost; // a bridge
                } else {
                    const std::uint8_t g = Grunt(0, r, c);
                    const bool szczegolny = g == kGruntSchodyWDol || g == kGruntPomost || g >= kGruntZrodlo;
                    if (!szczegolny) Grunt(0, r, c) = gd;
                }
                droga_[jx] = 1;
            }
        }
    }
}

// Returns false and leaves the map as it was when the object would close a way; otherwise it
// replaces whatever the cell held.
bool TBudowa::PostawBezpiecznie(int m, int r, int c, std::uint8_t obiekt) {
    if (!NieZamyka(m, r, c)) return false;
    Obiekt(m, r, c) = obiekt;
    return true;
}

// A passable cell is narrow when both cells above and below, or both left and right, are closed. A
// person counts as closed, so the gap between someone and a wall is narrow too.
bool TBudowa::Waskie(int m, int r, int c) {
    if (!Przechodnie(m, r, c)) return false;
    const auto zamkniete = [&](int rr, int cc) {
        return !Przechodnie(m, rr, cc) || RolaPola(m, rr, cc) == TRolaPola::Osoba;
    };
    return (zamkniete(r - 1, c) && zamkniete(r + 1, c)) || (zamkniete(r, c - 1) && zamkniete(r, c + 1));
}

bool TBudowa::ZasiegWedrowcaSzeroki(int m, int r, int c) {
    // A wanderer walks up to a cell and a half from its home in each direction.
    return !WPoblizu(r, c, kZasiegWedrowca, [&](int rr, int cc) { return Waskie(m, rr, cc); });
}

// Judges by the eight neighbours alone. It refuses a cell even if a longer way round exists
// further off, and it accepts one with a single open side, so dead ends can be filled.
bool TBudowa::NieZamyka(int m, int r, int c) {
    // Something may stand only where it closes no way: every open side of the cell must still
    // reach every other open side around it.
    if (!Przechodnie(m, r, c)) return false;
    // The ring runs clockwise from the cell above, so even positions are the sides, odd ones the
    // corners, and neighbours on the ring touch.
    static constexpr int kPierscienR[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kPierscienC[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    bool wolne[8];
    for (int k = 0; k < 8; ++k)
        wolne[k] = Przechodnie(m, r + kPierscienR[k], c + kPierscienC[k]);
    // Components along the ring (neighbours on the ring touch by a side).
    int skladowa[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int n = 0;
    // Each run of free cells gets one number. The walk goes both ways because position 0 can lie
    // inside a run: with 7, 0 and 1 free, the forward walk finds 1 and the backward walk finds 7.
    for (int k = 0; k < 8; ++k) {
        if (!wolne[k] || skladowa[k] >= 0) continue;
        skladowa[k] = n;
        int j = (k + 1) % 8;
        while (wolne[j] && skladowa[j] < 0) {
            skladowa[j] = n;
            j = (j + 1) % 8;
        }
        j = (k + 7) % 8;
        while (wolne[j] && skladowa[j] < 0) {
            skladowa[j] = n;
            j = (j + 7) % 8;
        }
        ++n;
    }
    int pierwsza = -1;
    // With the cells above and below free and both sides closed there are two runs, so the answer
    // is false. With above, upper right and right free there is one run, and the cell can be
    // filled. A free corner on its own does not matter.
    for (int k = 0; k < 8; k += 2) { // the four sides
        if (!wolne[k]) continue;
        if (pierwsza < 0)
            pierwsza = skladowa[k];
        else if (skladowa[k] != pierwsza)
            return false;
    }
    return true;
}

void TBudowa::Roslinnosc() {
    const std::vector<std::uint8_t>& obszar = swiat_->Obszar[0];
    std::vector<kit::ValueNoise> gestosc;
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i)
        gestosc.emplace_back(t_.Ziarno + 71u + i * 13u);
    const std::uint64_t ziarno = t_.Ziarno * 7919u + 3u;
    const kit::ValueNoise grzbiety(t_.Ziarno + 83u);
    for (int r = 1; r < 255; ++r) {
        for (int c = 1; c < 255; ++c) {
            const std::size_t ix = IndeksPola(0, r, c);
            if (obszar[ix] == 0 || rezerwa_[ix] || droga_[ix] || osoba_[ix] || Wyzwalacz(0, r, c) != 0)
                continue;
            const std::size_t i = obszar[ix] - 1u;
            const double d = std::max(0.0, gestosc[i].Fractal(r / 11.0, c / 11.0));
            const double u = LosPola(ziarno, 0, r, c);
            const double v = LosPola(ziarno + 1, 0, r, c);
            const std::uint8_t g = Grunt(0, r, c);
            bool przyJeziorze = false;
            for (int k = 0; k < 4; ++k)
                przyJeziorze = przyJeziorze || jezioro_[IndeksPola(0, r + kDr[k], c + kDc[k])];
            // Ridges: thin winding lines of rock across the mountains and the hell.
            const bool grzbiet =
                std::fabs(grzbiety.Fractal(r / 18.0, c / 18.0)) < 0.05 &&
                (g == kGruntSkala || g == kGruntSnieg || g == kGruntPopiol || g == kGruntBazalt);
            double p = 0;
            std::uint8_t o = 0;
            switch (t_.Wyspy[i].Kraina) {
            case 27:
                if (g == kGruntSciolka) {
                    p = 0.72;
                    o = Wybierz(
                        v, {{kObiektDab, 35}, {kObiektSosna, 35}, {kObiektBrzoza, 15}, {kObiektKrzak, 15}});
                } else if (g == kGruntTrawa) {
                    p = 0.08 + d * 0.6;
                    o = Wybierz(v, {{kObiektDab, 30},
                                    {kObiektBrzoza, 25},
                                    {kObiektSosna, 15},
                                    {kObiektKrzak, 25},
                                    {kObiektKamien, 5}});
                } else if (g == kGruntLaka) {
                    p = 0.03;
                    o = Wybierz(v, {{kObiektKrzak, 60}, {kObiektKamien, 40}});
                } else if (g == kGruntPiasek || g == kGruntBloto) {
                    p = przyJeziorze ? 0.35 : 0.03;
                    o = przyJeziorze ? kObiektTrzcina
                                     : Wybierz(v, {{kObiektKamien, 50}, {kObiektMuszle, 50}});
                }
                break;
            case 28:
                if (g == kGruntSawanna) {
                    p = 0.05 + d * 0.12;
                    o = Wybierz(v, {{kObiektAkacja, 40},
                                    {kObiektSuchyKrzak, 40},
                                    {kObiektBaobab, 10},
                                    {kObiektKamien, 10}});
                } else if (g == kGruntCzerwonaZiemia) {
                    p = 0.05;
                    o = Wybierz(v, {{kObiektKamien, 50}, {kObiektSuchyKrzak, 50}});
                } else if (g == kGruntPiasek || g == kGruntBloto) {
                    p = przyJeziorze ? 0.3 : 0.03;
                    o = przyJeziorze ? kObiektTrzcina
                                     : Wybierz(v, {{kObiektMuszle, 50}, {kObiektKamien, 50}});
                }
                break;
            case 29:
                if (g == kGruntPiasek) {
                    p = 0.04 + (d > 0.3 ? 0.25 : 0.0);
                    o = Wybierz(v, {{kObiektPalma, 80}, {kObiektMuszle, 15}, {kObiektKamien, 5}});
                } else {
                    p = 0.06 + d * 0.3;
                    o = Wybierz(v, {{kObiektPalma, 40}, {kObiektKrzak, 40}, {kObiektDab, 20}});
                }
                break;
            case 30:
                if (grzbiet) {
                    p = 0.85;
                    o = Wybierz(v, {{kObiektTurnia, 70}, {kObiektGlaz, 30}});
                } else if (g == kGruntSkala) {
                    p = 0.05 + d * 0.35;
                    o = Wybierz(
                        v,
                        {{kObiektTurnia, 45}, {kObiektGlaz, 35}, {kObiektKamien, 10}, {kObiektSwierk, 10}});
                } else if (g == kGruntSnieg) {
                    p = 0.16;
                    o = Wybierz(v, {{kObiektSwierk, 50}, {kObiektKrysztal, 15}, {kObiektTurnia, 35}});
                } else if (g == kGruntZwir) {
                    p = 0.03;
                    o = kObiektKamien;
                }
                break;
            case 31:
                if (g == kGruntDzungla) {
                    p = 0.22 + d * 0.5;
                    o = Wybierz(v, {{kObiektDrzewoDzungli, 45},
                                    {kObiektPaproc, 25},
                                    {kObiektLiany, 25},
                                    {kObiektGrzyb, 5}});
                } else if (g == kGruntMech) {
                    p = 0.1;
                    o = Wybierz(v, {{kObiektPaproc, 50}, {kObiektGrzyb, 20}, {kObiektDrzewoDzungli, 30}});
                } else if (g == kGruntGestwina) {
                    p = 0.62;
                    o = Wybierz(v, {{kObiektDrzewoDzungli, 50}, {kObiektLiany, 30}, {kObiektPaproc, 20}});
                } else if (g == kGruntBloto) {
                    p = 0.08;
                    o = kObiektTrzcina;
                }
                break;
            case 32:
                if (grzbiet) {
                    p = 0.7;
                    o = Wybierz(v, {{kObiektObsydian, 70}, {kObiektMartweDrzewo, 30}});
                } else if (g == kGruntPopiol) {
                    p = 0.06 + d * 0.15;
                    o = Wybierz(v, {{kObiektMartweDrzewo, 35},
                                    {kObiektObsydian, 35},
                                    {kObiektKosci, 20},
                                    {kObiektKamien, 10}});
                } else if (g == kGruntBazalt) {
                    p = 0.09;
                    o = Wybierz(v, {{kObiektObsydian, 50},
                                    {kObiektMartweDrzewo, 20},
                                    {kObiektKomin, 20},
                                    {kObiektKosci, 10}});
                } else if (g == kGruntSkorupa) {
                    p = 0.04;
                    o = kObiektKomin;
                }
                break;
            default:
                break;
            }
            if (o != 0 && u < p) PostawBezpiecznie(0, r, c, o);
        }
    }
}

std::vector<std::uint8_t> TBudowa::PrzyPrzybyciach() const {
    std::vector<std::uint8_t> nie(256u * 256u, 0);
    const auto zakaz = [&](const TPole& p) {
        if (p.Mapa != 0) return;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (NaMapie(p.R + dr, p.C + dc)) nie[IndeksPola(0, p.R + dr, p.C + dc)] = 1;
    };
    for (const TPortal& p : t_.Portale)
        for (const TPole& wy : p.Wyjscia)
            zakaz(wy);
    for (const TKrypta& k : t_.Krypty)
        for (const TWejscieKrypty& we : k.Wejscia)
            zakaz(we.Pole);
    return nie;
}

void TBudowa::ZgodneNarozniki(const std::vector<std::uint8_t>& gdzie) {
    // Every cell blends into one ground at most, so where three grounds meet at a corner one of
    // the borders shows as a hard square edge. Two kinds of such corners are taken out, changing
    // land to land only (walking stays as it is), never beside an arrival that reads its region
    // from the ground:
    // - a cell of a weak ground between two stronger ones takes the one it cannot blend into;
    // - land that touches shallows blending into sand becomes sand, so that the beach runs on
    //   round the steps of the coast instead of a corner of grass meeting the water.
    const std::vector<std::uint8_t> nie = PrzyPrzybyciach();
    for (int pas = 0; pas < 2; ++pas) {
        przejscia::UlozPrzejscia(*mapa_, 0, 0, 0, 255, 255);
        std::vector<std::pair<std::size_t, std::uint8_t>> zmiany;
        for (int r = 1; r < 255; ++r)
            for (int c = 1; c < 255; ++c) {
                const std::size_t ix = IndeksPola(0, r, c);
                const std::uint8_t g = Grunt(0, r, c);
                const int p = przejscia::Pierwszenstwo(g);
                if (p == 0 || nie[ix] || droga_[ix] || (!gdzie.empty() && !gdzie[ix])) continue;
                const bool przyPlyciznie = WPoblizu(r, c, 1, [&](int rr, int cc) {
                    return Grunt(0, rr, cc) == kGruntPlycizna && (NadGrunt(0, rr, cc) & 15) == kGruntPiasek;
                });
                if (przyPlyciznie && g != kGruntPiasek) {
                    zmiany.push_back({ix, kGruntPiasek});
                    continue;
                }
                const int z = NadGrunt(0, r, c) & 15;
                for (int k = 0; k < 4; ++k) {
                    const std::uint8_t y = Grunt(0, r + kDr[k], c + kDc[k]);
                    if (y == g || przejscia::Pierwszenstwo(y) <= p || z == y) continue;
                    zmiany.push_back({ix, y});
                    break;
                }
            }
        for (const auto& [ix, g] : zmiany)
            Grunt(0, static_cast<int>(ix / 256), static_cast<int>(ix % 256)) = g;
    }
}

void TBudowa::Przejscia() {
    // The start cell is paved as a place of its own, a circle with a waymark in the cobbles of
    // the square; only the picture changes, and nothing after this step reads the ground's kind.
    const TPole& s = t_.Start.Pole;
    if (s.Mapa == 0 && NaMapie(s.R, s.C) && Grunt(0, s.R, s.C) == kGruntBruk)
        Grunt(0, s.R, s.C) = kGruntStart;
    ZgodneNarozniki();
    UlozWszystkiePrzejscia();
}

void TBudowa::UlozWszystkiePrzejscia() {
    for (int m = 0; m < 2; ++m)
        przejscia::UlozPrzejscia(*mapa_, m, 0, 0, 255, 255);
    // A road of a ground that cannot be laid over its neighbours (the mountain gravel) keeps its
    // edges against the land: the land on both sides of it would otherwise cover it whole.
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const int n = NadGrunt(0, r, c) & 15;
            if (droga_[IndeksPola(0, r, c)] && przejscia::Pierwszenstwo(Grunt(0, r, c)) == 0 &&
                n != kNakladkaPlycizny && n != kNakladkaLawy)
                NadGrunt(0, r, c) = 0;
        }
}

} // namespace swiat
