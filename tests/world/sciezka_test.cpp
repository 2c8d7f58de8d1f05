/*
 * Exercises the hero's route planning by painting the global Mapa, placing the hero and his target
 * in the global Postacie, calling Sciezka.Ustaw and comparing what it leaves in Sciezka. A 17 by
 * 17 window of the map is classified into Pola, its cells are numbered by their steps from the
 * target, the raw cell-by-cell route goes to OptyCele and its turning points go to Cele, where
 * Teraz marks the point being walked to. Some tests fill Pola, OptyCele or Cele by hand to try one
 * step alone. The state is global, so painting and placing must come before planning, and
 * leftovers must be cleared between cases.
 */
#include "world/sciezka.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "shell/lacza.h"
#include "world/mapa.h"

// GoogleTest looks PrintTo up through the namespace of its argument, so this stands at global
// scope, outside the unnamed namespace below. With it a failed comparison shows coordinates.
static void PrintTo(const TVector2& v, std::ostream* os) {
    *os << "(" << v.X << ", " << v.Y << ")";
}

namespace {

using Komorka = std::pair<int, int>; // (column, row) on the map

// A cell is 49 pixels wide and high and its centre lies 25 pixels in, so cell (1, 1) gives (74,
// 74). Up to column 255 these are whole numbers that a float holds exactly, so no rounding enters
// the comparisons.
TVector2 Srodek(int kolumna, int wiersz) {
    return TVector2{static_cast<float>(kolumna * 49 + 25), static_cast<float>(wiersz * 49 + 25)};
}
// The offsets run from 0 to 48, since 49 would already be the first pixel of the next cell. It
// serves the cases where the place inside the cell matters, such as the choice between equally
// short routes.
TVector2 Piksel(int kolumna, int wiersz, int dx, int dy) {
    return TVector2{static_cast<float>(kolumna * 49 + dx), static_cast<float>(wiersz * 49 + dy)};
}

// Cells from a to b along one row or one column, both ends included.
std::vector<Komorka> Linia(Komorka a, Komorka b) {
    std::vector<Komorka> wynik;
    // The two comparisons give the sign of the difference: -1, 0 or 1. From (15, 4) to (3, 4) the
    // step is (-1, 0). The loop below ends only by landing on b, so the ends must share a row or a
    // column; equal ends give one cell.
    const int dk = (b.first > a.first) - (b.first < a.first);
    const int dw = (b.second > a.second) - (b.second < a.second);
    for (Komorka k = a;; k = {k.first + dk, k.second + dw}) {
        wynik.push_back(k);
        if (k == b) break;
    }
    return wynik;
}
// The left operand is taken by value and extended, so neither argument changes. A cell shared by
// both pieces would appear twice, which is why a joined line starts one cell further on: the piece
// ending at (16, 2) is followed by one from (16, 3).
std::vector<Komorka> operator+(std::vector<Komorka> a, const std::vector<Komorka>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SciezkaTest : public ::testing::Test {
  protected:
    // Map, characters and route live in globals that outlast a test, so they are reset on both
    // sides: before, to start from a known state, and after, to leave nothing for other tests in
    // the same program.
    void SetUp() override { ResetujCalyStan(Lacza::Puste); }
    void TearDown() override { ResetujCalyStan(Lacza::Puste); }

    // Draws a small plan on the current map with its top-left corner at (kolumna0, wiersz0):
    // '.' free, '#' water (ground 16), 'o' an object, 'E' a building entrance, 'P' a standing
    // person, 'T' a transporter entrance, 'B' a building entrance drawn over an object.
    static void Rysuj(const std::vector<std::string>& plan, int kolumna0 = 0, int wiersz0 = 0) {
        // Rows may be shorter than the map or empty, and an empty string just skips a row. A '.'
        // writes nothing, so a plan can add marks to a map but not clear old ones.
        for (std::size_t w = 0; w < plan.size(); ++w) {
            for (std::size_t k = 0; k < plan[w].size(); ++k) {
                // The map layers are indexed by row first and column second, the reverse of the
                // (column, row) order of Komorka.
                const auto wiersz = static_cast<std::size_t>(wiersz0) + w;
                const auto kolumna = static_cast<std::size_t>(kolumna0) + k;
                switch (plan[w][k]) {
                case '#':
                    Mapa.Grunty[AktywnaMapa][wiersz][kolumna] = kGruntNieprzechodni;
                    break;
                case 'o':
                    Mapa.Obiekty[AktywnaMapa][wiersz][kolumna] = 5;
                    break;
                case 'E':
                    // The letters E, P, T and B write different trigger kinds, yet the grid gives
                    // all of them the same value, kPoleWejscie: an obstacle on the way, but
                    // allowed as a target.
                    Mapa.Wyzwalacze[AktywnaMapa][wiersz][kolumna] = SlowoWyzwalacza(1, 0);
                    break;
                case 'P':
                    Mapa.Wyzwalacze[AktywnaMapa][wiersz][kolumna] = SlowoWyzwalacza(70, 3);
                    break;
                case 'T':
                    Mapa.Wyzwalacze[AktywnaMapa][wiersz][kolumna] = SlowoWyzwalacza(84, 2);
                    break;
                case 'B':
                    // Both layers are written on purpose. An object alone blocks the cell even as
                    // a target, and the trigger has to win over it.
                    Mapa.Obiekty[AktywnaMapa][wiersz][kolumna] = 5;
                    Mapa.Wyzwalacze[AktywnaMapa][wiersz][kolumna] = SlowoWyzwalacza(3, 0);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Only sets the position and the wish to go somewhere. Nothing is planned until the test calls
    // Ustaw, which reads both.
    static void Bohater(TVector2 pozycja, TVector2 cel) {
        Postacie[kBohater].X = pozycja.X;
        Postacie[kBohater].Y = pozycja.Y;
        Postacie[kBohater].Cel = cel;
    }

    static std::vector<TVector2> Punkty(const TCele& c) {
        // Dlugosc counts steps, not points: the valid entries run from 0 to Dlugosc inclusive, so
        // a route of length 0 still has one point. Entries beyond that are left out of
        // comparisons.
        return {c.VecTab.begin(), c.VecTab.begin() + c.Dlugosc + 1};
    }
    // The cells of the raw route between its first and its last point (the cell centres).
    static std::vector<Komorka> KomorkiSrodka(const TCele& c) {
        std::vector<Komorka> wynik;
        // Both ends are skipped because they hold exact pixels, the hero's place and the clicked
        // point, which the test compares separately. A route of one step gives an empty list.
        for (int t = 1; t < c.Dlugosc; ++t) {
            const TVector2& p = c.VecTab[static_cast<std::size_t>(t)];
            wynik.emplace_back(KomorkaPiksela(p.X), KomorkaPiksela(p.Y));
        }
        return wynik;
    }
};

// --- planning a route ---------------------------------------------------------------------------

struct PrzypadekTrasy {
    const char* nazwa;
    std::vector<std::string> plan;
    TVector2 bohater;
    TVector2 cel;
    int optyDlugosc;              // steps of the raw route; -1: none was built
    std::vector<Komorka> komorki; // its cells between the hero and the target
    std::vector<TVector2> cele;   // the route to follow
    int teraz;                    // the point walked to first
};

// Runs whole plans through Ustaw and checks the raw route, the shortened route and the point
// chosen first. When there is no way, the expected result is a two-point route from the hero to
// himself, so following it leaves him where he stands.
TEST_F(SciezkaTest, PlansTheRoutesOfSmallGrids) {
    const TVector2 h11 = Srodek(1, 1);
    // The wall cases pin the limit of 30 steps. From (2, 2) the only gap is column 16: 14 steps
    // right, 2 down and 14 left reach (2, 4) in exactly 30, while (1, 4) would need 31 and gets no
    // route. The cases with equal routes pin the order of choice. From the middle of a cell, right
    // goes before down, left before up and right before left; a hero standing near an edge of his
    // cell takes his first step towards that edge, if that way is equally short.
    const std::vector<PrzypadekTrasy> przypadki = {
        {"the hero's own cell: straight to the clicked point",
         {"..."},
         Piksel(4, 4, 10, 10),
         Piksel(4, 4, 40, 30),
         -1,
         {},
         {Piksel(4, 4, 10, 10), Piksel(4, 4, 40, 30)},
         1},
        {"water as the target: the hero stays", {"", "...#"}, h11, Srodek(3, 1), -1, {}, {h11, h11}, 1},
        {"an object as the target: the hero stays", {"", "...o"}, h11, Srodek(3, 1), -1, {}, {h11, h11}, 1},
        {"a person as the target is reached from its neighbour",
         {"", "...P"},
         h11,
         Srodek(3, 1),
         2,
         {{2, 1}},
         {h11, Srodek(3, 1)},
         1},
        {"an entrance as the target; a person on the way stays an obstacle",
         {"", "...P.E"},
         h11,
         Piksel(5, 1, 24, 24),
         6,
         {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
         // The corner at (2, 2) is in plain sight of the hero, the one after it is not (the person).
         {h11, Srodek(2, 1), Srodek(2, 2), Srodek(5, 2), Piksel(5, 1, 24, 24)},
         2},
        {"a transporter as the target; another transporter on the way stays an obstacle",
         {"", "..TT"},
         h11,
         Srodek(3, 1),
         4,
         {{1, 2}, {2, 2}, {3, 2}},
         {h11, Srodek(1, 2), Srodek(3, 2), Srodek(3, 1)},
         1},
        {"an entrance drawn over an object is still a target",
         {"", "...B"},
         h11,
         Srodek(3, 1),
         2,
         {{2, 1}},
         {h11, Srodek(3, 1)},
         1},
        {"a target exactly 30 steps away around a wall",
         {"", "", "", "################."},
         Srodek(2, 2),
         Piksel(2, 4, 10, 30),
         30,
         Linia({3, 2}, {16, 2}) + Linia({16, 3}, {16, 4}) + Linia({15, 4}, {3, 4}),
         {Srodek(2, 2), Srodek(16, 2), Srodek(16, 4), Piksel(2, 4, 10, 30)},
         1},
        {"a target 31 steps away around a wall: no route",
         {"", "", "", "################."},
         Srodek(2, 2),
         Srodek(1, 4),
         -1,
         {},
         {Srodek(2, 2), Srodek(2, 2)},
         1},
        {"equal routes, hero in the middle of his cell: right before down",
         {},
         Srodek(4, 4),
         Srodek(6, 6),
         4,
         {{5, 4}, {6, 4}, {6, 5}},
         {Srodek(4, 4), Srodek(6, 4), Srodek(6, 6)},
         2},
        {"equal routes, hero low in his cell: the first step goes down, then right before down",
         {},
         Piksel(4, 4, 25, 45),
         Srodek(6, 6),
         4,
         {{4, 5}, {5, 5}, {6, 5}},
         {Piksel(4, 4, 25, 45), Srodek(4, 5), Srodek(6, 5), Srodek(6, 6)},
         3},
        {"equal routes, hero right in his cell: the first step goes right",
         {},
         Piksel(4, 4, 45, 25),
         Srodek(6, 6),
         4,
         {{5, 4}, {6, 4}, {6, 5}},
         {Piksel(4, 4, 45, 25), Srodek(6, 4), Srodek(6, 6)},
         2},
        {"equal routes up and left: left before up",
         {},
         Srodek(6, 6),
         Srodek(4, 4),
         4,
         {{5, 6}, {4, 6}, {4, 5}},
         {Srodek(6, 6), Srodek(4, 6), Srodek(4, 4)},
         2},
        {"equal routes round a wall: right before left",
         {"", "", "", "....#"},
         Srodek(4, 4),
         Srodek(4, 2),
         4,
         {{5, 4}, {5, 3}, {5, 2}},
         {Srodek(4, 4), Srodek(5, 4), Srodek(5, 2), Srodek(4, 2)},
         1},
        {"equal routes round a wall, hero left in his cell: the first step goes left",
         {"", "", "", "....#"},
         Piksel(4, 4, 10, 25),
         Srodek(4, 2),
         4,
         {{3, 4}, {3, 3}, {3, 2}},
         {Piksel(4, 4, 10, 25), Srodek(3, 4), Srodek(3, 2), Srodek(4, 2)},
         1},
        {"a straight corridor collapses to two points",
         {"", "", "", "", "#################", "", "#################"},
         Srodek(2, 5),
         Piksel(12, 5, 30, 20),
         10,
         Linia({3, 5}, {11, 5}),
         {Srodek(2, 5), Piksel(12, 5, 30, 20)},
         1},
        {"the hero standing on a person's cell is never reached",
         {"", ".P"},
         h11,
         Srodek(4, 1),
         -1,
         {},
         {h11, h11},
         1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // SetUp runs once for the whole test, not for each row of the table, so the loop has to
        // remove the previous plan itself.
        ResetujCalyStan(Lacza::Puste);
        Rysuj(p.plan);
        Bohater(p.bohater, p.cel);

        Sciezka.Ustaw();

        // With -1 the raw route is not looked at, as no promise is made about OptyCele when none
        // was built. Cele is checked in either case.
        if (p.optyDlugosc >= 0) {
            EXPECT_EQ(Sciezka.OptyCele.Dlugosc, p.optyDlugosc);
            EXPECT_EQ(Sciezka.OptyCele.VecTab[0], p.bohater);
            EXPECT_EQ(KomorkiSrodka(Sciezka.OptyCele), p.komorki);
            EXPECT_EQ(Sciezka.OptyCele.VecTab[Sciezka.OptyCele.Dlugosc], p.cel);
        }
        EXPECT_EQ(Punkty(Sciezka.Cele), p.cele);
        // Teraz can start beyond 1, because corners are skipped while the one after them is in
        // plain sight. With a free way from (4, 4) to (6, 6) the corner at (6, 4) is passed over
        // and Teraz is 2.
        EXPECT_EQ(Sciezka.Cele.Teraz, p.teraz);
        EXPECT_EQ(Sciezka.CelFinal(), p.cele.back());
        // Planning never moves the hero or his target: the caller does.
        EXPECT_EQ(Postacie[kBohater].Cel, p.cel);
    }
}

// A blocked target must not start the flood. Were it numbered like an ordinary target, the hero
// would be led into the water.
TEST_F(SciezkaTest, BlockedTargetKeepsZeroAndNothingIsReached) {
    Rysuj({"", "", "...#"});
    Bohater(Srodek(1, 1), Srodek(3, 2));
    Sciezka.Ustaw();
    EXPECT_EQ(Sciezka.Pola[2][3], kPoleZablokowane);
    // The plan has no entrance or person, so cells can only be blocked or free unless the flood
    // has numbered them. A value above kPoleWolne would show that it ran.
    for (const auto& wiersz : Sciezka.Pola) {
        for (std::uint8_t v : wiersz)
            EXPECT_LE(v, kPoleWolne);
    }
}

// --- the grid -----------------------------------------------------------------------------------

TEST_F(SciezkaTest, GridMarksWaterObjectsEntrancesAndPeople) {
    struct Pole {
        std::uint8_t grunt, obiekt;
        std::uint8_t rodzaj;
        std::uint8_t oczekiwane;
    };
    // The kinds sit on both sides of each range limit: 1 and 7 count as entrances but 8 does not,
    // and likewise 66 to 73, 75 to 82 and 84 to 90, with 65, 74, 83 and 91 free. The rows with
    // kind 70 over an object and kind 1 over water show that the trigger takes precedence over
    // both.
    const std::vector<Pole> pola = {
        {0, 0, 0, kPoleWolne},   {16, 0, 0, kPoleZablokowane}, {0, 9, 0, kPoleZablokowane},
        {0, 0, 1, kPoleWejscie}, {0, 0, 7, kPoleWejscie},      {0, 0, 8, kPoleWolne},
        {0, 0, 65, kPoleWolne},  {0, 0, 66, kPoleWejscie},     {0, 0, 73, kPoleWejscie},
        {0, 0, 74, kPoleWolne},  {0, 0, 75, kPoleWejscie},     {0, 0, 82, kPoleWejscie},
        {0, 0, 83, kPoleWolne},  {0, 0, 84, kPoleWejscie},     {0, 0, 90, kPoleWejscie},
        {0, 0, 91, kPoleWolne},  {0, 9, 70, kPoleWejscie},     {16, 0, 1, kPoleWejscie},
        {0, 0, 11, kPoleWolne},
    };
    for (std::uint8_t mapa : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(mapa));
        ResetujCalyStan(Lacza::Puste);
        AktywnaMapa = mapa;
        for (std::size_t i = 0; i < pola.size(); ++i) {
            // The samples are laid out ten to a row from row 3, so sample 12 lands at row 4,
            // column 2. They stay clear of the hero's cell at (1, 1), whose value planning
            // changes.
            const std::size_t w = 3 + i / 10, k = i % 10;
            Mapa.Grunty[mapa][w][k] = pola[i].grunt;
            Mapa.Obiekty[mapa][w][k] = pola[i].obiekt;
            Mapa.Wyzwalacze[mapa][w][k] = SlowoWyzwalacza(pola[i].rodzaj, 1);
        }
        // The other map's layer is never read: water everywhere there.
        for (auto& wiersz : Mapa.Grunty[1 - mapa])
            wiersz.fill(kGruntNieprzechodni);
        // Clicking the hero's own cell fills the grid without any flood.
        Bohater(Srodek(1, 1), Srodek(1, 1));
        // With the hero at (1, 1) the window starts at (0, 0), so a cell has the same indices in
        // Pola as on the map.
        Sciezka.Ustaw();
        for (std::size_t i = 0; i < pola.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Sciezka.Pola[3 + i / 10][i % 10], pola[i].oczekiwane);
        }
    }
}

// A plain breadth-first count of steps, the rule the flood must give.
std::vector<std::vector<int>> Odleglosci(const TSciezka& s, int startX, int startY, int celX, int celY) {
    // Here -1 means not reached. The count runs from the target towards the hero, the same
    // direction as the numbers in Pola.
    std::vector<std::vector<int>> d(17, std::vector<int>(17, -1));
    std::deque<Komorka> kolejka;
    // Only a blocked target stops the count. An entrance is accepted as the start, although the
    // loop below never steps onto one.
    if (s.Pola[static_cast<std::size_t>(celY)][static_cast<std::size_t>(celX)] != kPoleZablokowane) {
        d[static_cast<std::size_t>(celY)][static_cast<std::size_t>(celX)] = 0;
        kolejka.emplace_back(celX, celY);
    }
    while (!kolejka.empty()) {
        // Cells leave the queue in order of distance, so the first number a cell gets is its
        // shortest, and the d >= 0 check below keeps it from being replaced.
        const auto [x, y] = kolejka.front();
        kolejka.pop_front();
        const int dx = d[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // In this function dx is the step count of the cell taken from the queue, not an offset.
        // The hero's cell gets a number but is not expanded, so no way is counted through it; nor
        // is a cell at 30, so 31 never appears.
        if ((x == startX && y == startY) || dx == 30) continue;
        for (const Komorka& n :
             {Komorka{x - 1, y}, Komorka{x + 1, y}, Komorka{x, y - 1}, Komorka{x, y + 1}}) {
            if (n.first < 0 || n.second < 0 || n.first > 16 || n.second > 16) continue;
            const auto nx = static_cast<std::size_t>(n.first), ny = static_cast<std::size_t>(n.second);
            const std::uint8_t v = s.Pola[ny][nx];
            // The finished grid can be read here because only the blocked and entrance values
            // matter. Cells already numbered by the planner count as open ground.
            if (v == kPoleZablokowane || v == kPoleWejscie || d[ny][nx] >= 0) continue;
            d[ny][nx] = dx + 1;
            kolejka.push_back(n);
        }
    }
    return d;
}

// Compares the numbers in Pola with the independent count above on 300 generated maps, then walks
// the raw route to see that it is unbroken.
TEST_F(SciezkaTest, FloodGivesShortestStepsWithinThirtyOnRandomGrids) {
    std::mt19937 los(2024);
    for (int proba = 0; proba < 300; ++proba) {
        SCOPED_TRACE(proba);
        ResetujCalyStan(Lacza::Puste);
        // The share of water varies from 0 to 44 percent between trials, giving both open maps and
        // ones without a way. A further 3 percent of the cells get a trigger of a kind that the
        // grid marks as an entrance.
        const auto gestosc = static_cast<int>(los() % 45);
        for (std::size_t w = 0; w < 17; ++w) {
            for (std::size_t k = 0; k < 17; ++k) {
                const auto r = static_cast<int>(los() % 100);
                if (r < gestosc)
                    Mapa.Grunty[0][w][k] = kGruntNieprzechodni;
                else if (r < gestosc + 3)
                    Mapa.Wyzwalacze[0][w][k] = SlowoWyzwalacza(75, 0);
            }
        }
        // Keeping the hero within columns and rows 0 to 8 holds the window at (0, 0). Map and grid
        // indices then agree, and a target anywhere from 0 to 16 lies inside the window.
        const auto hx = static_cast<int>(los() % 9), hy = static_cast<int>(los() % 9);
        const auto cx = static_cast<int>(los() % 17), cy = static_cast<int>(los() % 17);
        // The hero's cell is cleared because the flood could not enter it otherwise. The target's
        // cell is left as drawn, so blocked targets and entrances are tried as well.
        Mapa.Grunty[0][static_cast<std::size_t>(hy)][static_cast<std::size_t>(hx)] = 0;
        Mapa.Wyzwalacze[0][static_cast<std::size_t>(hy)][static_cast<std::size_t>(hx)] = 0;
        Bohater(Piksel(hx, hy, static_cast<int>(los() % 49), static_cast<int>(los() % 49)), Srodek(cx, cy));

        Sciezka.Ustaw();

        const auto d = Odleglosci(Sciezka, hx, hy, cx, cy);
        for (std::size_t w = 0; w < 17; ++w) {
            for (std::size_t k = 0; k < 17; ++k) {
                const std::uint8_t v = Sciezka.Pola[w][k];
                // Blocked cells carry no distance, and an entrance that was not reached keeps its
                // mark. An entrance chosen as the target has distance 0 and is still checked.
                if (v == kPoleZablokowane || (v == kPoleWejscie && d[w][k] < 0)) continue;
                // The target holds 2 and each step adds 1, so a cell 5 steps away must hold 7.
                // Open cells the count did not reach must still be kPoleWolne.
                EXPECT_EQ(v, d[w][k] < 0 ? kPoleWolne : d[w][k] + 2) << "cell " << k << "," << w;
            }
        }
        // A found route walks one cell at a time and ends on the clicked point.
        const TCele& o = Sciezka.OptyCele;
        const std::uint8_t v = Sciezka.Pola[static_cast<std::size_t>(hy)][static_cast<std::size_t>(hx)];
        // This holds only if the flood arrived at the hero from another cell. If he stands on the
        // target, his cell holds the target's own value and there is no raw route to check.
        if (v > kPoleCel && v != kPoleWejscie) {
            ASSERT_EQ(o.Dlugosc, v - 2);
            Komorka poprzednia{hx, hy};
            for (int t = 1; t <= o.Dlugosc; ++t) {
                const TVector2& p = o.VecTab[static_cast<std::size_t>(t)];
                const Komorka k{KomorkaPiksela(p.X), KomorkaPiksela(p.Y)};
                // The sum of the column and row differences is 1 only for a side neighbour: a
                // diagonal step gives 2 and a repeated cell gives 0. The first comparison starts
                // from the hero's own cell.
                EXPECT_EQ(std::abs(k.first - poprzednia.first) + std::abs(k.second - poprzednia.second), 1);
                poprzednia = k;
            }
            EXPECT_EQ(poprzednia, Komorka(cx, cy));
        }
    }
}

// --- the window ---------------------------------------------------------------------------------

TEST_F(SciezkaTest, WindowStaysOnTheMapAtEveryEdge) {
    struct Okno {
        int komorka, poczatek, wzgledna;
    };
    // The window starts 8 cells before the hero, held between 0 and 239, the last start at which
    // 17 cells fit into 256. At 100 that gives 92 and a relative place of 8; at 248 the start
    // would be 240, so it is held at 239 and the relative place grows to 9.
    const std::vector<Okno> okna = {
        {0, 0, 0},     {7, 0, 7},     {8, 0, 8},     {9, 1, 8},      {100, 92, 8},
        {246, 238, 8}, {247, 239, 8}, {248, 239, 9}, {255, 239, 16},
    };
    for (const Okno& kol : okna) {
        for (const Okno& wie : okna) {
            SCOPED_TRACE(testing::Message() << kol.komorka << "," << wie.komorka);
            StanSciezki.reset();
            // The relative cell (5, 3) is never the hero's, since his relative places in the table
            // are 0, 7, 8, 9 and 16.
            const auto kw = static_cast<std::size_t>(wie.poczatek + 3),
                       kk = static_cast<std::size_t>(kol.poczatek + 5);
            Mapa.Grunty[0][kw][kk] = kGruntNieprzechodni;
            Bohater(Piksel(kol.komorka, wie.komorka, 3, 40), Piksel(kol.komorka, wie.komorka, 30, 4));
            Sciezka.Ustaw();
            EXPECT_EQ(Sciezka.MapX, kol.poczatek);
            EXPECT_EQ(Sciezka.MapY, wie.poczatek);
            EXPECT_EQ(Sciezka.StartX, kol.wzgledna);
            EXPECT_EQ(Sciezka.StartY, wie.wzgledna);
            EXPECT_EQ(Sciezka.FinalX, kol.wzgledna);
            EXPECT_EQ(Sciezka.FinalY, wie.wzgledna);
            // The grid reads the map through the window.
            EXPECT_EQ(Sciezka.Pola[3][5], kPoleZablokowane);
            // The loop does not reset the whole state, so the water has to be taken back or it
            // would show up in later windows.
            Mapa.Grunty[0][kw][kk] = 0;
        }
    }
}

TEST_F(SciezkaTest, RouteAtTheBottomRightCornerOfTheMap) {
    // The hero in the corner cell's neighbour, an object between him and the target: the two
    // equally short ways go round above or below, and his place in the cell picks one.
    Mapa.Obiekty[0][254][253] = 1;
    struct Przypadek {
        TVector2 bohater;
        std::vector<Komorka> komorki;
    };
    // The first hero stands 5 pixels below the top of his cell, so his first step goes up. The
    // second stands in the middle, where down is taken before up.
    const std::vector<Przypadek> przypadki = {
        {Piksel(254, 254, 25, 5), {{254, 253}, {253, 253}, {252, 253}}},
        {Srodek(254, 254), {{254, 255}, {253, 255}, {252, 255}}},
    };
    for (const auto& p : przypadki) {
        Bohater(p.bohater, Srodek(252, 254));
        Sciezka.Ustaw();
        EXPECT_EQ(Sciezka.MapX, 239);
        EXPECT_EQ(Sciezka.MapY, 239);
        ASSERT_EQ(Sciezka.OptyCele.Dlugosc, 4);
        EXPECT_EQ(KomorkiSrodka(Sciezka.OptyCele), p.komorki);
        EXPECT_EQ(Sciezka.CelFinal(), Srodek(252, 254));
    }
}

TEST_F(SciezkaTest, TargetOutsideTheWindowChangesNothing) {
    struct Przypadek {
        const char* nazwa;
        Komorka cel;
        bool planuje;
    };
    // Around a hero at (100, 100) the window covers 92 to 108 on both axes. The rows test the last
    // cell inside and the first outside: 92 and 91, 108 and 109.
    const std::vector<Przypadek> przypadki = {
        {"left of the window", {91, 100}, false},
        {"first column", {92, 100}, true},
        {"last column", {108, 100}, true},
        {"right of the window", {109, 100}, false},
        {"above the window", {100, 91}, false},
        {"below the window", {100, 109}, false},
        {"far away", {3, 250}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ResetujCalyStan(Lacza::Puste);
        // An earlier route in another part of the world.
        Bohater(Srodek(20, 30), Srodek(24, 30));
        Sciezka.Ustaw();
        Mapa.Grunty[0][101][101] = kGruntNieprzechodni; // would show in a rebuilt grid
        // A full copy, so every compared field can be held against its state before the second
        // call. The earlier route must exist, as otherwise an unwanted reset to an empty route
        // could pass unnoticed.
        const TSciezka przed = Sciezka;

        Bohater(Srodek(100, 100), Srodek(p.cel.first, p.cel.second));
        Sciezka.Ustaw();

        // Punkty yields Dlugosc + 1 points, so comparing the lists compares the lengths too. When
        // the target is inside, at least the window start must differ, because it moves from
        // column 12 to 92.
        const bool bezZmian = Sciezka.MapX == przed.MapX && Sciezka.MapY == przed.MapY &&
                              Sciezka.StartX == przed.StartX && Sciezka.StartY == przed.StartY &&
                              Sciezka.FinalX == przed.FinalX && Sciezka.FinalY == przed.FinalY &&
                              Sciezka.Pola == przed.Pola && Punkty(Sciezka.Cele) == Punkty(przed.Cele) &&
                              Sciezka.Cele.Teraz == przed.Cele.Teraz &&
                              Punkty(Sciezka.OptyCele) == Punkty(przed.OptyCele);
        EXPECT_EQ(bezZmian, !p.planuje);
        if (p.planuje) {
            EXPECT_EQ(Sciezka.CelFinal(), Srodek(p.cel.first, p.cel.second));
        }
    }
}

// --- corners and line of sight ------------------------------------------------------------------

TEST_F(SciezkaTest, OptymalizujKeepsTurningPoints) {
    struct Przypadek {
        const char* nazwa;
        std::vector<TVector2> trasa;
        std::vector<TVector2> wynik;
    };
    // The end points lie off the centre to show that direction is judged by cells, not pixels. In
    // the straight case the height goes from 89 to 50 pixels, yet it all lies in row 1 and
    // collapses to two points.
    const TVector2 a = Piksel(1, 1, 3, 40);
    const TVector2 z = Piksel(5, 3, 10, 10);
    const std::vector<Przypadek> przypadki = {
        {"one step", {a, Piksel(2, 1, 5, 5)}, {a, Piksel(2, 1, 5, 5)}},
        {"straight",
         {a, Srodek(2, 1), Srodek(3, 1), Srodek(4, 1), Piksel(5, 1, 1, 1)},
         {a, Piksel(5, 1, 1, 1)}},
        {"one turn",
         {a, Srodek(2, 1), Srodek(3, 1), Srodek(3, 2), Srodek(3, 3), Srodek(4, 3), z},
         {a, Srodek(3, 1), Srodek(3, 3), z}},
        {"turn on the last step",
         {a, Srodek(1, 2), Piksel(2, 2, 0, 0)},
         {a, Srodek(1, 2), Piksel(2, 2, 0, 0)}},
        {"up and left", {a, Srodek(1, 0), Piksel(0, 0, 9, 9)}, {a, Srodek(1, 0), Piksel(0, 0, 9, 9)}},
        {"a step inside one cell ends the list",
         {a, Srodek(2, 1), Srodek(3, 1), Piksel(3, 1, 1, 1), Srodek(4, 1)},
         {a, Srodek(3, 1)}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        StanSciezki.reset();
        // A false length that Optymalizuj has to overwrite; if it merely added to the old list,
        // the comparison would fail.
        Sciezka.Cele.Dlugosc = 9;
        Sciezka.OptyCele.Dlugosc = static_cast<std::uint8_t>(p.trasa.size() - 1);
        std::copy(p.trasa.begin(), p.trasa.end(), Sciezka.OptyCele.VecTab.begin());
        Sciezka.Optymalizuj();
        EXPECT_EQ(Punkty(Sciezka.Cele), p.wynik);
        // Optymalizuj leaves Teraz on the last point, whereas after a full Ustaw it can stand on
        // an earlier one.
        EXPECT_EQ(Sciezka.Cele.Teraz, Sciezka.Cele.Dlugosc);
    }
}

TEST_F(SciezkaTest, CzystaDrogaChecksTheHerosBoxAlongTheLine) {
    struct Przypadek {
        const char* nazwa;
        std::uint8_t mapX;
        TVector2 bohater;
        TVector2 nastepny;
        Komorka zablokowane; // window-relative, (-1, -1) none
        std::uint8_t wartosc;
        std::uint8_t teraz;
        bool wynik;
    };
    const Komorka brak{-1, -1};
    const TVector2 h = Srodek(4, 4);
    // Column 5 begins at pixel 245. Walking down at x 221 the hero's box must miss it, and at x
    // 231 it must touch it, so the box reaches at least 14 but less than 24 pixels to the right.
    // The distance rule is inclusive: offsets 25 to 34 are 9 pixels and refused, 25 to 35 are 10
    // and accepted.
    const std::vector<Przypadek> przypadki = {
        {"open ground", 0, h, Srodek(9, 7), brak, 0, 1, true},
        {"no current point", 0, h, Srodek(9, 7), brak, 0, 0, false},
        {"the current point is the last", 0, h, Srodek(9, 7), brak, 0, 2, false},
        {"less than 10 pixels away", 0, h, Piksel(4, 4, 34, 25), brak, 0, 1, false},
        {"exactly 10 pixels away", 0, h, Piksel(4, 4, 35, 25), brak, 0, 1, true},
        {"water on the line", 0, h, Srodek(9, 4), {7, 4}, kPoleZablokowane, 1, false},
        {"a person on the line", 0, h, Srodek(9, 4), {7, 4}, kPoleWejscie, 1, false},
        {"reached cells on the line", 0, h, Srodek(9, 4), {7, 4}, 9, 1, true},
        {"the box misses a cell beside the line", 0, h, Srodek(4, 8), {5, 6}, kPoleZablokowane, 1, true},
        {"the box touches a cell beside the line",
         0,
         Piksel(4, 4, 35, 25),
         Piksel(4, 8, 35, 25),
         {5, 6},
         kPoleZablokowane,
         1,
         false},
        {"the box touches a cell on the other side",
         0,
         Piksel(4, 4, 15, 25),
         Piksel(4, 8, 15, 25),
         {3, 6},
         kPoleZablokowane,
         1,
         false},
        // At the last sample only one corner reaches the blocked cell.
        {"the top-left corner alone, walking up",
         0,
         Piksel(4, 8, 15, 25),
         Piksel(4, 4, 15, 4),
         {3, 3},
         kPoleZablokowane,
         1,
         false},
        {"the bottom-right corner alone, walking down",
         0,
         Piksel(4, 4, 35, 27),
         Piksel(4, 7, 35, 32),
         {5, 8},
         kPoleZablokowane,
         1,
         false},
        {"the box leaves the window on the left", 1, Piksel(1, 4, 17, 25), Piksel(1, 8, 17, 25), brak, 0, 1,
         false},
        {"the box leaves the window on the right", 0, Piksel(16, 4, 35, 25), Piksel(16, 8, 35, 25), brak, 0,
         1, false},
        {"the box stays in the window at the map's left edge", 0, Piksel(0, 4, 10, 25), Piksel(0, 8, 10, 25),
         brak, 0, 1, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        StanSciezki.reset();
        // CzystaDroga is tried against the grid, not the map, so the grid is written directly. It
        // starts all free and at most one cell is changed.
        for (auto& wiersz : Sciezka.Pola)
            wiersz.fill(kPoleWolne);
        if (p.zablokowane != brak) {
            Sciezka.Pola[static_cast<std::size_t>(p.zablokowane.second)]
                        [static_cast<std::size_t>(p.zablokowane.first)] = p.wartosc;
        }
        // Points are in map pixels while Pola is relative to the window, so the window start
        // decides which cell a pixel falls in and where the window ends.
        Sciezka.MapX = p.mapX;
        Sciezka.MapY = 0;
        Bohater(p.bohater, p.bohater);
        Sciezka.Cele.Dlugosc = 2;
        Sciezka.Cele.Teraz = p.teraz;
        Sciezka.Cele.VecTab[0] = p.bohater;
        Sciezka.Cele.VecTab[1] = p.nastepny;
        // Points 1 and 2 are the same place, so the answer does not depend on which of them the
        // line is drawn to. Teraz alone then decides the cases without a current point or with the
        // last one.
        Sciezka.Cele.VecTab[2] = p.nastepny;
        EXPECT_EQ(Sciezka.CzystaDroga(), p.wynik);
    }
}

// --- following and cancelling -------------------------------------------------------------------

TEST_F(SciezkaTest, FollowingTheRouteStopsAtItsLastPoint) {
    Rysuj({"", "...P.E"});
    Bohater(Srodek(1, 1), Piksel(5, 1, 24, 24));
    Sciezka.Ustaw();
    ASSERT_EQ(Sciezka.Cele.Dlugosc, 4);
    ASSERT_EQ(Sciezka.Cele.Teraz, 2);
    EXPECT_EQ(Sciezka.CelTeraz(), Srodek(2, 2));
    // CelNastepny first moves Teraz on and then returns that point: from 2 to 3, then to 4. At the
    // last point it stays and keeps returning it, so extra calls do no harm.
    EXPECT_EQ(Sciezka.CelNastepny(), Srodek(5, 2));
    EXPECT_EQ(Sciezka.CelNastepny(), Piksel(5, 1, 24, 24));
    EXPECT_EQ(Sciezka.CelNastepny(), Piksel(5, 1, 24, 24));
    EXPECT_EQ(Sciezka.Cele.Teraz, 4);
    EXPECT_EQ(Sciezka.CelFinal(), Piksel(5, 1, 24, 24));
}

TEST_F(SciezkaTest, ResetStopsTheHeroWhereHeStands) {
    Bohater(Srodek(4, 4), Srodek(9, 9));
    Sciezka.Ustaw();
    // Without a real route the checks after Reset would prove nothing.
    ASSERT_GT(Sciezka.Cele.Dlugosc, 0);
    // Moves the hero away from the planned start, so the test can tell his present position from
    // the old first point. Both fractions are exact in a float.
    Bohater(TVector2{300.5f, 250.25f}, Srodek(9, 9));

    Sciezka.Reset();

    EXPECT_EQ(Sciezka.Cele.Dlugosc, 0);
    EXPECT_EQ(Sciezka.Cele.Teraz, 0);
    EXPECT_EQ(Sciezka.CelTeraz(), (TVector2{300.5f, 250.25f}));
    EXPECT_EQ(Sciezka.CelFinal(), (TVector2{300.5f, 250.25f}));
    // Besides the route, the hero's own target is replaced by his position; the old one at (9, 9)
    // would otherwise still be there to walk to.
    EXPECT_EQ(Postacie[kBohater].Cel, (TVector2{300.5f, 250.25f}));
    EXPECT_FALSE(Sciezka.CzystaDroga());
    // Even with an empty route the call stays on point 0, the place where he stopped.
    EXPECT_EQ(Sciezka.CelNastepny(), (TVector2{300.5f, 250.25f}));
}

} // namespace
