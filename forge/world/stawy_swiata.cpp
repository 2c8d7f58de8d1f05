// The last step of the land: the inland lakes grow round, uneven shores on the free cells around
// them once everyone and everything stands.
//
// A lake is a few cells of deep water in a band of shore ground two cells deep (mud in the forest
// and the savanna), and both follow the grid: the water a block, the band a square round it. Here
// the shores are drawn anew. The water grows into a soft blot of itself (each cell weighs the water
// around it, nearer cells more), bent by a noise of its own, so that its steps fill in and its edge
// runs out in lobes; the band follows the new water, and fills its own inner corners so that its
// edge runs round. A lake too hemmed in to grow that is still a filled rectangle gives a corner to
// its shore. The band stays two cells deep all round: a cell at the water blends into the
// shallows, so it can blend into no other ground, and only the cells behind it soften the band's
// edge.
//
// Only free ground changes: no one stands there, nothing lies or is built there, no road, no
// trigger, nothing kept. Water is only laid where the cells around still reach each other without
// it, so no way is closed and nobody placed before moves; water given to the shore only opens a
// way.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "forge/world/budowa_wewn.h"
#include "forge/world/obiekty.h"
#include "forge/world/przejscia_gruntow.h"

namespace swiat {

using namespace obiekty;

namespace {

constexpr int kPromien = 2;         // of the blot
constexpr int kPas = 2;             // how deep the shore band is
constexpr int kZasieg = 5;          // how far from the water anything changes
constexpr int kKrokiWzrostu = 3;    // how many cells a lake may reach out
constexpr double kSilaSzumu = 0.35; // how far the noise pushes the blot's edge
constexpr double kProg = 0.22;      // the blot's edge

constexpr int kDr[4] = {-1, 0, 1, 0};
constexpr int kDc[4] = {0, 1, 0, -1};

// Plain land a shore may take: not water, nothing built or paved, no pool of its own.
bool ZwyklyLad(std::uint8_t g) {
    return g != kGruntWoda && !przejscia::Twardy(g) && g < kGruntPlycizna;
}

// The grounds of roads and of a town's paving.
bool Drozny(std::uint8_t g) {
    return g == kGruntDroga || g == kGruntZwir || g == kGruntPlyty || g == kGruntBruk;
}

// How much a cell of water weighs in the blot of a cell (dr, dc) away.
double Waga(int dr, int dc) {
    return std::max(0.0, kPromien + 0.5 - std::sqrt(static_cast<double>(dr * dr + dc * dc)));
}

} // namespace

// What the steps of the ponds share. The masks are of map 0, indexed by IndeksPola.
struct TBudowa::TStawy {
    TStawy(std::uint64_t ziarno, std::vector<std::uint8_t> nie) : Szum(ziarno), Nie(std::move(nie)) {}
    // The noise that bends the blot and picks the corner a hemmed-in lake gives up.
    double SzumBrzegu(int r, int c) const { return Szum.Fractal(r / 1.6, c / 1.6, 3); }

    kit::ValueNoise Szum;
    // Beside an arrival (the ground there tells the region): never changes.
    std::vector<std::uint8_t> Nie;
    // The deep water as it lay before, and which lake each cell of it belongs to.
    std::vector<std::uint8_t> Stara = std::vector<std::uint8_t>(256u * 256u, 0);
    std::vector<int> Ktore = std::vector<int>(256u * 256u, -1);
    // Per lake: the ground of its shore band.
    std::vector<std::uint8_t> Brzegi;
    // The deep water once it has grown.
    std::vector<std::uint8_t> Nowa = std::vector<std::uint8_t>(256u * 256u, 0);
    // Every cell whose ground the ponds changed.
    std::vector<std::uint8_t> Zmienione = std::vector<std::uint8_t>(256u * 256u, 0);
};

void TBudowa::Stawy() {
    TStawy s(t_.Ziarno + 1201u, PrzyPrzybyciach());
    GruntyBrzegow(s); // the lakes as they lie, each with the ground of its shore
    if (s.Brzegi.empty()) return;
    RozlejWode(s);      // the water grows into a blot of itself
    RogiProstokatow(s); // a lake that could not grow gives up a corner
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c)
            s.Nowa[IndeksPola(0, r, c)] = Glebia(r, c);
    PolozPasBrzegu(s);      // the shore band follows the new water
    PrzejsciaWokolZmian(s); // and the borders round it are laid again
}

bool TBudowa::WolneNaStaw(const TStawy& s, int r, int c) {
    const std::size_t ix = IndeksPola(0, r, c);
    return r > kZasieg && r < 255 - kZasieg && c > kZasieg && c < 255 - kZasieg &&
           swiat_->Obszar[0][ix] != 0 && !s.Nie[ix] && !rezerwa_[ix] && !droga_[ix] && !osoba_[ix] &&
           !bariera_[ix] && Obiekt(0, r, c) == 0 && Wyzwalacz(0, r, c) == 0 &&
           RolaPola(0, r, c) == TRolaPola::Nic;
}

bool TBudowa::Glebia(int r, int c) {
    return NaMapie(r, c) && jezioro_[IndeksPola(0, r, c)] && Grunt(0, r, c) == kGruntWoda;
}

int TBudowa::Kroki(const std::vector<std::uint8_t>& maska, int r, int c, int d) {
    const std::optional<TPole> p =
        Najblizsze(r, c, d, [&](int rr, int cc) { return maska[IndeksPola(0, rr, cc)]; });
    return p ? std::max(std::abs(p->R - r), std::abs(p->C - c)) : d + 1;
}

bool TBudowa::LadNaBrzeg(int r, int c) {
    const std::uint8_t g = Grunt(0, r, c);
    return ZwyklyLad(g) && !Drozny(g) && !droga_[IndeksPola(0, r, c)];
}

std::vector<std::vector<TPole>> TBudowa::Jeziora() {
    std::vector<std::vector<TPole>> w;
    std::vector<std::uint8_t> byl(256u * 256u, 0);
    for (int r0 = 0; r0 < 256; ++r0)
        for (int c0 = 0; c0 < 256; ++c0) {
            if (!Glebia(r0, c0) || byl[IndeksPola(0, r0, c0)]) continue;
            std::vector<TPole> pola{{0, r0, c0}};
            byl[IndeksPola(0, r0, c0)] = 1;
            for (std::size_t k = 0; k < pola.size(); ++k)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int rr = pola[k].R + dr, cc = pola[k].C + dc;
                        if (!Glebia(rr, cc) || byl[IndeksPola(0, rr, cc)]) continue;
                        byl[IndeksPola(0, rr, cc)] = 1;
                        pola.push_back({0, rr, cc});
                    }
            w.push_back(std::move(pola));
        }
    return w;
}

void TBudowa::GruntyBrzegow(TStawy& s) {
    // Each lake's shore ground is the most common plain land at its water, so that the whole band
    // of a lake is of one ground (never a road's, which would read as a paved square).
    for (const std::vector<TPole>& jezioro : Jeziora()) {
        std::array<int, 256> ile{};
        for (const TPole& p : jezioro) {
            s.Stara[IndeksPola(0, p.R, p.C)] = 1;
            s.Ktore[IndeksPola(0, p.R, p.C)] = static_cast<int>(s.Brzegi.size());
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = p.R + dr, cc = p.C + dc;
                    if (NaMapie(rr, cc) && LadNaBrzeg(rr, cc)) ++ile[Grunt(0, rr, cc)];
                }
        }
        s.Brzegi.push_back(static_cast<std::uint8_t>(std::max_element(ile.begin(), ile.end()) - ile.begin()));
    }
}

std::uint8_t TBudowa::GruntBrzegu(const TStawy& s, int r, int c) const {
    const std::optional<TPole> p =
        Najblizsze(r, c, kZasieg, [&](int rr, int cc) { return s.Ktore[IndeksPola(0, rr, cc)] >= 0; });
    return p ? s.Brzegi[static_cast<std::size_t>(s.Ktore[IndeksPola(0, p->R, p->C)])] : 0;
}

void TBudowa::ZmienPodStaw(TStawy& s, int r, int c, std::uint8_t g) {
    Grunt(0, r, c) = g;
    jezioro_[IndeksPola(0, r, c)] = g == kGruntWoda;
    s.Zmienione[IndeksPola(0, r, c)] = 1;
}

void TBudowa::RozlejWode(TStawy& s) {
    // The lake grows a cell at a time: its steps fill in first (the blot is strongest there), and
    // where the noise is high it reaches out in lobes.
    double razem = 0;
    for (int dr = -kPromien; dr <= kPromien; ++dr)
        for (int dc = -kPromien; dc <= kPromien; ++dc)
            razem += Waga(dr, dc);
    std::vector<double> plama(256u * 256u, -1.0);
    for (int krok = 0; krok < kKrokiWzrostu; ++krok) {
        // The blot of the water as it lies now.
        for (int r = kZasieg + 1; r < 255 - kZasieg; ++r)
            for (int c = kZasieg + 1; c < 255 - kZasieg; ++c) {
                double suma = 0;
                for (int dr = -kPromien; dr <= kPromien; ++dr)
                    for (int dc = -kPromien; dc <= kPromien; ++dc)
                        if (Glebia(r + dr, c + dc)) suma += Waga(dr, dc);
                plama[IndeksPola(0, r, c)] = suma > 0 ? suma / razem + kSilaSzumu * s.SzumBrzegu(r, c) : -1.0;
            }
        // Water where the blot reaches, the strongest first: each only while the way round stays
        // open and while the band round it can be laid.
        std::vector<std::pair<double, int>> wody;
        for (int r = kZasieg + 1; r < 255 - kZasieg; ++r)
            for (int c = kZasieg + 1; c < 255 - kZasieg; ++c) {
                const std::size_t ix = IndeksPola(0, r, c);
                if (plama[ix] > kProg && !Glebia(r, c) && !s.Zmienione[ix] && ZwyklyLad(Grunt(0, r, c)) &&
                    WolneNaStaw(s, r, c) && odlegloscMorza_[ix] > kZasieg + kPas)
                    wody.push_back({-plama[ix], static_cast<int>(ix)});
            }
        std::sort(wody.begin(), wody.end());
        for (const auto& [p, ix] : wody) {
            const int r = ix / 256, c = ix % 256;
            if (PasZmiesciSie(s, r, c) && NieZamyka(0, r, c)) ZmienPodStaw(s, r, c, kGruntWoda);
        }
    }
}

bool TBudowa::PasZmiesciSie(const TStawy& s, int r, int c) {
    // Every cell of the band round new water must be water, the lake's shore ground or free land.
    const std::uint8_t b = GruntBrzegu(s, r, c);
    if (b == 0) return false;
    for (int dr = -kPas; dr <= kPas; ++dr)
        for (int dc = -kPas; dc <= kPas; ++dc) {
            const std::uint8_t g = Grunt(0, r + dr, c + dc);
            if (!Glebia(r + dr, c + dc) && g != b && !(ZwyklyLad(g) && WolneNaStaw(s, r + dr, c + dc)))
                return false;
        }
    return true;
}

void TBudowa::RogiProstokatow(TStawy& s) {
    // A lake that is still a filled rectangle, hemmed in by what stands round it, gives one corner
    // to its shore (the one where the noise is lowest): a square pond reads as a tank.
    for (const std::vector<TPole>& jezioro : Jeziora()) {
        int r0 = 255, c0 = 255, r1 = 0, c1 = 0;
        for (const TPole& p : jezioro) {
            r0 = std::min(r0, p.R);
            c0 = std::min(c0, p.C);
            r1 = std::max(r1, p.R);
            c1 = std::max(c1, p.C);
        }
        if (jezioro.size() < 4 || jezioro.size() != Z((r1 - r0 + 1) * (c1 - c0 + 1))) continue;
        TPole rog{0, r0, c0};
        for (const TPole& p : {TPole{0, r0, c1}, TPole{0, r1, c0}, TPole{0, r1, c1}})
            if (s.SzumBrzegu(p.R, p.C) < s.SzumBrzegu(rog.R, rog.C)) rog = p;
        const std::uint8_t b = GruntBrzegu(s, rog.R, rog.C);
        if (b != 0 && WolneNaStaw(s, rog.R, rog.C)) ZmienPodStaw(s, rog.R, rog.C, b);
    }
}

bool TBudowa::WKaciePasa(const TStawy& s, int r, int c) {
    // A cell just beyond the band with band on two of its sides.
    int boki = 0;
    for (int k = 0; k < 4; ++k)
        boki += Kroki(s.Nowa, r + kDr[k], c + kDc[k], kPas) <= kPas;
    return boki >= 2;
}

bool TBudowa::PrzyStalym(const TStawy& s, int r, int c) {
    // Land beside a cell of the same ground that may not change stays with it where that cell
    // lies at the water (and so blends into nothing else), and land at the water stays with a
    // road beside it (a road is laid over nothing at the water): the fixed cell would otherwise
    // stand as a hard square or edge against the band.
    const bool mokre = Kroki(s.Nowa, r, c, 1) <= 1;
    return WPoblizu(r, c, 1, [&](int rr, int cc) {
        return Grunt(0, rr, cc) == Grunt(0, r, c) && !WolneNaStaw(s, rr, cc) &&
               (Kroki(s.Nowa, rr, cc, 1) <= 1 || (mokre && droga_[IndeksPola(0, rr, cc)]));
    });
}

std::uint8_t TBudowa::NajczestszyLad(int r, int c, std::uint8_t bez) {
    int ile[256] = {};
    std::uint8_t w = 0;
    for (int dr = -kZasieg; dr <= kZasieg; ++dr)
        for (int dc = -kZasieg; dc <= kZasieg; ++dc) {
            if (!NaMapie(r + dr, c + dc) || Grunt(0, r + dr, c + dc) == bez || !LadNaBrzeg(r + dr, c + dc))
                continue;
            const std::uint8_t o = Grunt(0, r + dr, c + dc);
            if (++ile[o] > ile[w]) w = o;
        }
    return w;
}

void TBudowa::PolozPasBrzegu(TStawy& s) {
    // The band along the new water, and the land back where the old band is no longer needed.
    // Beyond the band the shore ground fills the band's inner corners, so its edge runs round
    // instead of in steps, but only into land that is laid softly over it (a stronger ground).
    // All is decided on the ground as it lies, then laid at once.
    std::vector<std::pair<std::size_t, std::uint8_t>> nowe;
    for (int r = kZasieg + 1; r < 255 - kZasieg; ++r)
        for (int c = kZasieg + 1; c < 255 - kZasieg; ++c) {
            const std::uint8_t g = Grunt(0, r, c);
            if (!ZwyklyLad(g) || !WolneNaStaw(s, r, c)) continue;
            const int d = Kroki(s.Nowa, r, c, kZasieg);
            const int dawniej = Kroki(s.Stara, r, c, kPas);
            if (d > kZasieg && dawniej > kPas) continue;
            const std::uint8_t b = GruntBrzegu(s, r, c);
            if (b == 0) continue;
            const bool wKacie = d == kPas + 1 && WKaciePasa(s, r, c);
            if (d <= kPas) {
                if (g != b && !PrzyStalym(s, r, c)) nowe.push_back({IndeksPola(0, r, c), b});
            } else if (g == b) {
                if (dawniej > kPas || wKacie) continue;
                const std::uint8_t o = NajczestszyLad(r, c, b);
                if (o != 0) nowe.push_back({IndeksPola(0, r, c), o});
            } else if (wKacie && przejscia::Pierwszenstwo(b) > 0 &&
                       przejscia::Pierwszenstwo(g) > przejscia::Pierwszenstwo(b)) {
                nowe.push_back({IndeksPola(0, r, c), b});
            }
        }
    for (const auto& [ix, g] : nowe)
        ZmienPodStaw(s, static_cast<int>(ix / 256), static_cast<int>(ix % 256), g);
}

void TBudowa::PrzejsciaWokolZmian(const TStawy& s) {
    // The borders of what changed are laid again: the corners round it first, on free cells
    // beyond the band only (the band is laid as it must lie).
    std::vector<std::uint8_t> okolica(256u * 256u, 0);
    for (int r = 2; r < 254; ++r)
        for (int c = 2; c < 254; ++c) {
            if (!s.Zmienione[IndeksPola(0, r, c)]) continue;
            for (int dr = -2; dr <= 2; ++dr)
                for (int dc = -2; dc <= 2; ++dc)
                    if (WolneNaStaw(s, r + dr, c + dc) && !PrzyStalym(s, r + dr, c + dc) &&
                        Kroki(s.Nowa, r + dr, c + dc, kPas) > kPas)
                        okolica[IndeksPola(0, r + dr, c + dc)] = 1;
        }
    ZgodneNarozniki(okolica);
    UlozWszystkiePrzejscia();
}

} // namespace swiat
