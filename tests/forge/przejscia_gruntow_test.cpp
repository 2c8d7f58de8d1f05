#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forge/world/budowa_swiata.h"
#include "forge/world/obiekty.h"
#include "forge/world/przejscia_gruntow.h"
#include "forge/world/tresc_swiata.h"
#include "world/mapa.h"

namespace {

using namespace obiekty;

// The picture a cell shows at one of its corners (bit 7 top-left .. bit 4 bottom-left), as the
// game draws it: the overlay where the corner is opaque, else the ground. The overlays kept for
// the water and the lava are those grounds' own pictures; the deep water blinks as one.
int Obraz(const TMapa& m, int r, int c, int bit) {
    const auto zr = static_cast<std::size_t>(r), zc = static_cast<std::size_t>(c);
    const int n = m.NadGrunty[0][zr][zc];
    int p = (n > 15 && (n & 15) != 0 && (n & bit) != 0) ? (n & 15) : m.Grunty[0][zr][zc];
    if (p == kNakladkaPlycizny) p = kGruntPlycizna;
    if (p == kNakladkaLawy) p = kGruntLawa;
    if (p == kGruntWodaKlatka) p = kGruntWoda;
    return p;
}

// The borders (cell and its right or lower neighbour) where the two cells show different pictures
// at a shared corner, among those that `dotyczy` (a pair of grounds).
template <typename F>
std::vector<std::string> Szwy(const TMapa& m, int r0, int c0, int r1, int c1, F dotyczy) {
    std::vector<std::string> w;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int a = m.Grunty[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (c < c1 &&
                dotyczy(a, m.Grunty[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c + 1)]) &&
                (Obraz(m, r, c, 0x40) != Obraz(m, r, c + 1, 0x80) ||
                 Obraz(m, r, c, 0x20) != Obraz(m, r, c + 1, 0x10)))
                w.push_back("(" + std::to_string(r) + ", " + std::to_string(c) + ") | right");
            if (r < r1 &&
                dotyczy(a, m.Grunty[0][static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c)]) &&
                (Obraz(m, r, c, 0x10) != Obraz(m, r + 1, c, 0x80) ||
                 Obraz(m, r, c, 0x20) != Obraz(m, r + 1, c, 0x40)))
                w.push_back("(" + std::to_string(r) + ", " + std::to_string(c) + ") | below");
        }
    return w;
}

std::string Lista(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < 12; ++i)
        s += v[i] + "\n";
    return s + std::to_string(v.size()) + " in all";
}

bool Twarda(int g) {
    return swiat::przejscia::Twardy(static_cast<std::uint8_t>(g));
}

// Hand-drawn places: every border with water or lava on one side shows no seam, and a lava stream
// one cell wide stays lava (no picture is laid over it).
TEST(PrzejsciaGruntow, WaterAndLavaBordersShowNoSeam) {
    struct Miejsce {
        const char* nazwa;
        std::vector<std::string> wiersze;
    };
    // s sand, h shallows, w deep water, g grass, r rock, v gravel, a ash, z basalt, l lava, p pier
    const Miejsce miejsca[] = {
        {"sandy bay",
         {"gggssssss", "gsssshhss", "sshhhhhhs", "shhwwwwhh", "hhwwwwwwh", "hwwwpwwww", "wwwwpwwww"}},
        {"rocky coast", {"rrrrrrrrr", "rvvvvvrrr", "vvwwwvvvr", "vwwwwwwvv", "gwwwwwwwv", "ggwwwwwww"}},
        {"lava stream", {"aaaazaaaa", "aaalzzaaa", "aaalaaaaa", "aaaalaaaa", "zzzzllaaa", "aaaaalaaa"}},
    };
    const auto grunt = [](char z) -> std::uint8_t {
        switch (z) {
        case 's':
            return kGruntPiasek;
        case 'h':
            return kGruntPlycizna;
        case 'w':
            return kGruntWoda;
        case 'g':
            return kGruntTrawa;
        case 'r':
            return kGruntSkala;
        case 'v':
            return kGruntZwir;
        case 'a':
            return kGruntPopiol;
        case 'z':
            return kGruntBazalt;
        case 'l':
            return kGruntLawa;
        default:
            return kGruntPomost;
        }
    };
    const auto mapa = std::make_unique<TMapa>();
    for (const Miejsce& mi : miejsca) {
        SCOPED_TRACE(mi.nazwa);
        mapa->Wyczysc();
        const int wys = static_cast<int>(mi.wiersze.size()), szer = static_cast<int>(mi.wiersze[0].size());
        for (int r = 0; r < wys; ++r)
            for (int c = 0; c < szer; ++c)
                mapa->Grunty[0][static_cast<std::size_t>(10 + r)][static_cast<std::size_t>(10 + c)] =
                    grunt(mi.wiersze[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        swiat::przejscia::UlozPrzejscia(*mapa, 0, 10, 10, 9 + wys, 9 + szer);
        const auto wodaLubLawa = [](int a, int b) {
            const auto w = [](int g) { return g == kGruntWoda || g == kGruntPlycizna || g == kGruntLawa; };
            return (w(a) || w(b)) && !Twarda(a) && !Twarda(b);
        };
        const std::vector<std::string> szwy = Szwy(*mapa, 10, 10, 9 + wys, 9 + szer, wodaLubLawa);
        EXPECT_TRUE(szwy.empty()) << Lista(szwy);
        for (int r = 10; r < 10 + wys; ++r)
            for (int c = 10; c < 10 + szer; ++c) {
                const auto zr = static_cast<std::size_t>(r), zc = static_cast<std::size_t>(c);
                const int g = mapa->Grunty[0][zr][zc];
                if (g == kGruntLawa || Twarda(g)) {
                    EXPECT_EQ(mapa->NadGrunty[0][zr][zc], 0) << r << ", " << c;
                }
            }
    }
}

// The shipped world: the sea meets every coast through shallows without a seam, and no deep water
// cell beside land is left without a transition.
TEST(PrzejsciaGruntow, ShippedWorldCoastsShowNoSeam) {
    const swiat::TTrescSwiata t = swiat::WczytajTresc(std::string(MORVANE_CONTENT) + "/world");
    const auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty());
    const TMapa& m = *s->Mapa;
    const auto morze = [](int a, int b) {
        return (a == kGruntWoda) != (b == kGruntWoda) && !Twarda(a) && !Twarda(b);
    };
    const std::vector<std::string> szwy = Szwy(m, 0, 0, 255, 255, morze);
    EXPECT_TRUE(szwy.empty()) << Lista(szwy);
    int wybrzeze = 0;
    for (int r = 1; r < 255; ++r)
        for (int c = 1; c < 255; ++c) {
            const auto zr = static_cast<std::size_t>(r), zc = static_cast<std::size_t>(c);
            if (m.Grunty[0][zr][zc] != kGruntWoda) continue;
            bool lad = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int g =
                        m.Grunty[0][static_cast<std::size_t>(r + dr)][static_cast<std::size_t>(c + dc)];
                    lad = lad || (g != kGruntWoda && !Twarda(g));
                }
            if (!lad) continue;
            ++wybrzeze;
            EXPECT_EQ(m.NadGrunty[0][zr][zc] & 15, kNakladkaPlycizny) << r << ", " << c;
        }
    EXPECT_GT(wybrzeze, 500);

    // The beach runs round the steps of the coast: sand and shallows, which blend into each other,
    // seldom meet a third ground at a corner (a hard square edge where they do).
    const auto plaza = [](int a, int b) {
        return (a == kGruntPiasek && b == kGruntPlycizna) || (a == kGruntPlycizna && b == kGruntPiasek);
    };
    int granice = 0;
    for (int r = 0; r < 255; ++r)
        for (int c = 0; c < 255; ++c) {
            const int a = m.Grunty[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            granice += plaza(a, m.Grunty[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c + 1)]);
            granice += plaza(a, m.Grunty[0][static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c)]);
        }
    const std::vector<std::string> plazy = Szwy(m, 0, 0, 255, 255, plaza);
    EXPECT_GT(granice, 1000);
    EXPECT_LT(plazy.size() * 20, static_cast<std::size_t>(granice)) << Lista(plazy) << " of " << granice;
}

} // namespace

// The shipped world's inland lakes read as ponds: none of four cells or more fills the rectangle
// round it (a block of water in a square of shore reads as a tank).
TEST(PrzejsciaGruntow, ShippedWorldLakesAreNoRectangles) {
    const swiat::TTrescSwiata t = swiat::WczytajTresc(std::string(MORVANE_CONTENT) + "/world");
    const auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty());
    const TMapa& m = *s->Mapa;
    const auto woda = [&](int r, int c) {
        return r >= 0 && r < 256 && c >= 0 && c < 256 &&
               m.Grunty[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == kGruntWoda;
    };
    // The sea is the deep water that reaches the map's corner; every other body of it is a lake.
    std::vector<int> czyje(256 * 256, -1);
    const auto zalej = [&](int r0, int c0, int id, bool naUkos) {
        std::vector<std::pair<int, int>> pola{{r0, c0}};
        czyje[static_cast<std::size_t>(r0 * 256 + c0)] = id;
        for (std::size_t k = 0; k < pola.size(); ++k)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = pola[k].first + dr, c = pola[k].second + dc;
                    if ((!naUkos && dr != 0 && dc != 0) || !woda(r, c) ||
                        czyje[static_cast<std::size_t>(r * 256 + c)] >= 0)
                        continue;
                    czyje[static_cast<std::size_t>(r * 256 + c)] = id;
                    pola.emplace_back(r, c);
                }
        return pola;
    };
    zalej(0, 0, 0, false);
    std::vector<std::string> prostokaty;
    int jeziora = 0;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            if (!woda(r, c) || czyje[static_cast<std::size_t>(r * 256 + c)] >= 0) continue;
            const auto pola = zalej(r, c, ++jeziora, true);
            int r0 = 255, c0 = 255, r1 = 0, c1 = 0;
            for (const auto& [pr, pc] : pola) {
                r0 = std::min(r0, pr);
                c0 = std::min(c0, pc);
                r1 = std::max(r1, pr);
                c1 = std::max(c1, pc);
            }
            if (pola.size() >= 4 && static_cast<int>(pola.size()) == (r1 - r0 + 1) * (c1 - c0 + 1))
                prostokaty.push_back("(" + std::to_string(r0) + ", " + std::to_string(c0) + ") " +
                                     std::to_string(r1 - r0 + 1) + " by " + std::to_string(c1 - c0 + 1));
        }
    EXPECT_GT(jeziora, 10);
    EXPECT_TRUE(prostokaty.empty()) << Lista(prostokaty);
}
