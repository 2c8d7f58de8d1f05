// The town objects of the map: chimney, walls, fences, roofs, house fronts, the well, the stall,
// barrels, the statue, the lantern, flowers, the boat and the mooring post.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "forge/gfx/map_obiekty.h"
#include "forge/gfx/map_obiekty_czesci.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"

namespace mapgfx {
namespace {

using namespace czesci;
using namespace obiekty;
// Draws the town's cells in the same way throughout: a function receives a canvas and a seed,
// builds cairo paths and fills them from back to front. Walls, fences, roofs and house fronts only
// choose arguments for shared part painters, so that neighbouring cells match, while the other
// objects are composed here from fixed coordinates. The seed matters only to Mur and Kwiaty.
// RysunkiMiasta exposes the table through which the functions are called.
constexpr double kPi = std::numbers::pi;

void Komin(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.Ellipse(kM, kM + 4, 19, 16);
    c.FillLit(kM, kM + 4, 19, Hex(0x3A2A26));
    c.Ellipse(kM, kM + 2, 9, 7);
    // Creating the pattern leaves the current path alone, so the ellipse is still there for the
    // fill below. The gradient ends at 9, the ellipse's wider half-axis, so the darkest stop shows
    // only at the left and right edges.
    cairo_pattern_t* p = cairo_pattern_create_radial(kM, kM + 2, 0, kM, kM + 2, 9);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.9, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.95, 0.35, 0.05);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.08, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo keeps its own reference to a pattern set as the source; this releases ours, and
    // without it each drawing would leak one.
    cairo_pattern_destroy(p);
    // The puffs rise and widen, from radius 4 at y 16.5 to radius 6 at y 8.5. Each is filled
    // separately, so the translucent smoke thickens where they overlap.
    for (int k = 0; k < 3; ++k) {
        c.Circle(kM - 4 + k * 3, kM - 8 - k * 4, 4 + k);
        c.Source(Hex(0x5A5050), 0.35);
        cairo_fill(cr);
    }
}

void Mur(Canvas& c, std::uint32_t seed) {
    BlockWall(c, Hex(0x8A8478), Hex(0xA8A294), 12, seed);
}

void PlotPoziomy(Canvas& c, std::uint32_t) {
    Fence(c, true);
}

void PlotPionowy(Canvas& c, std::uint32_t) {
    Fence(c, false);
}

void DachLewy(Canvas& c, std::uint32_t) {
    // The three roof pieces must keep the same colour, or a seam would show where their cells
    // meet; they differ only in the end argument.
    Roof(c, Hex(0xA8442C), -1, false);
}

void DachSrodek(Canvas& c, std::uint32_t) {
    Roof(c, Hex(0xA8442C), 0, false);
}

void DachPrawy(Canvas& c, std::uint32_t) {
    Roof(c, Hex(0xA8442C), 1, false);
}

void Sciana(Canvas& c, std::uint32_t) {
    HouseFront(c, 0, false);
}

void Drzwi(Canvas& c, std::uint32_t) {
    HouseFront(c, 1, false);
}

void Studnia(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.Circle(kM, kM, 17);
    c.FillLit(kM, kM, 17, Hex(0x8A8680));
    for (int k = 0; k < 10; ++k) {
        const double a = k * kPi / 5;
        c.Line(kM + std::cos(a) * 11, kM + std::sin(a) * 11, kM + std::cos(a) * 17, kM + std::sin(a) * 17,
               0.8, Hex(0x4A4640), 0.8);
    }
    // The water comes after the ring's joints and before the beam: it meets their inner ends at
    // radius 11, and the beam then crosses over it.
    c.Circle(kM, kM, 11);
    // The gradient's start point is shifted 3 right and 3 down, about 4.2 from the centre and so
    // inside the outer circle, which puts the lighter water off centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(kM + 3, kM + 3, 0, kM, kM, 11);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.04, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    c.Line(kM - 17, kM, kM + 17, kM, 3, Hex(0x6A4A2A));
    c.RoundedRect(kM - 3, kM - 3, 6, 6, 1);
    c.FillLit(kM, kM, 4, Hex(0x8A6038));
}

void Stragan(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    // goods showing below an awning of red and white stripes
    for (int k = 0; k < 4; ++k) {
        c.Circle(10 + k * 10, 41, 3.5);
        c.FillLit(10 + k * 10, 41, 3.5, k % 2 ? Hex(0xE0A020) : Hex(0x9A2A20));
    }
    // Six stripes of 7.2 span x 3 to 46.2. The scallops below reuse this step, with radius 3.6,
    // half a stripe, and first centre 3 + 3.6 = 6.6, so a change here must be carried there.
    for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, 3 + k * 7.2, 5, 7.2, 30);
        c.Source(k % 2 ? Hex(0xF0EAE0) : Hex(0xC03028));
        cairo_fill(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 35);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.25);
    cairo_rectangle(cr, 3, 5, 43, 30);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 6; ++k) {
        cairo_new_sub_path(cr);
        // With y pointing down, 0 to pi is the lower half of the circle. It hangs to y 38.6 and
        // covers the tops of the goods, which start at 37.5.
        cairo_arc(cr, 6.6 + k * 7.2, 35, 3.6, 0, kPi);
        c.Source(k % 2 ? Hex(0xE0DAD0) : Hex(0xA82820));
        cairo_fill(cr);
    }
}

void Beczki(Canvas& c, std::uint32_t) {
    Crate(c, 26, 24, 17);
    Barrel(c, 16, 17, 9);
    Barrel(c, 15, 36, 8);
}

void Pomnik(Canvas& c, std::uint32_t) {
    c.RoundedRect(7, 9, 35, 35, 2);
    c.FillLit(24.5, 26.5, 25, Hex(0x9A968E));
    c.RoundedRect(11, 13, 27, 27, 2);
    c.FillLit(24.5, 26.5, 20, Hex(0xB0ACA4));
    // a knight from above: shoulders, head, a raised sword
    c.Ellipse(kM, kM + 2, 10, 6);
    c.FillLit(kM, kM + 2, 10, Hex(0x7A8A8E));
    c.Circle(kM, kM + 1, 4.5);
    c.FillLit(kM, kM + 1, 4.5, Hex(0x8A9A9E));
    c.Line(kM + 8, kM + 2, kM + 10, kM - 14, 2, Hex(0x9AAAAE));
}

void Latarnia(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    Glow(c, kM, kM - 6, 16, Hex(0xFFD070), 0.45);
    // The post starts at kM - 2, one pixel above the bottom of the housing drawn later, so the two
    // join without a gap.
    c.Line(kM, kM - 2, kM, kTile - 4, 3, Hex(0x2A2A30));
    c.Circle(kM, kTile - 4, 3.5);
    c.FillLit(kM, kTile - 4, 3.5, Hex(0x3A3A40));
    c.RoundedRect(kM - 5, kM - 12, 10, 11, 2);
    c.Source(Hex(0x2A2A30));
    cairo_fill(cr);
    c.RoundedRect(kM - 3.5, kM - 10.5, 7, 8, 1.5);
    c.Source(Hex(0xFFE8A0));
    cairo_fill(cr);
}

void Kwiaty(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    c.RoundedRect(5, 9, 39, 31, 8);
    c.Source(Hex(0x4A3A26));
    cairo_fill(cr);
    // The fill consumed the path, so the outline has to be built again for the border.
    c.RoundedRect(5, 9, 39, 31, 8);
    c.Source(Hex(0x9A968E));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Random los(seed);
    for (int i = 0; i < 16; ++i) {
        const double x = los.Range(11, 38), y = los.Range(14, 35);
        // Each flower lays its own shadow just before its petals, so a later flower also shades an
        // earlier one it overlaps.
        c.Circle(x + 0.6, y + 0.8, 2.3);
        c.Source(Hex(0x1A3A12));
        cairo_fill(cr);
        const Rgb cols[] = {Hex(0xE83A4A), Hex(0xF4D030), Hex(0xF4F0F0), Hex(0xC060E0)};
        c.Circle(x, y, 2.1);
        c.FillLit(x, y, 2.1, cols[los.Below(4)]);
    }
}

void Lodz(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, kM, 3);
    cairo_curve_to(cr, kM + 15, 12, kM + 14, 34, kM + 8, 45);
    cairo_line_to(cr, kM - 8, 45);
    // This side runs back from stern to bow, so the first side's control points appear mirrored
    // and in reverse order.
    cairo_curve_to(cr, kM - 14, 34, kM - 15, 12, kM, 3);
    cairo_close_path(cr);
    c.FillLit(kM, kM, 20, Hex(0x8A5A30));
    cairo_move_to(cr, kM, 7);
    cairo_curve_to(cr, kM + 11, 14, kM + 10, 33, kM + 6, 42);
    cairo_line_to(cr, kM - 6, 42);
    cairo_curve_to(cr, kM - 10, 33, kM - 11, 14, kM, 7);
    cairo_close_path(cr);
    c.Source(Hex(0x5A3A1E));
    cairo_fill(cr);
    // The benches reach 10 either side of the middle, wider than the dark interior, whose curve
    // bulges to about 8.8, so their ends rest on the rim.
    for (double y : {18.0, 30.0}) {
        cairo_rectangle(cr, kM - 10, y, 20, 3.5);
        c.Source(Hex(0xA07040));
        cairo_fill(cr);
    }
    c.Line(kM + 6, 24, kM + 18, 34, 1.6, Hex(0xC8A070));
}

void Pal(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.Circle(kM + 1, kM + 2, 8);
    c.Source(Hex(0x000000), 0.3);
    cairo_fill(cr);
    c.Circle(kM, kM, 7.5);
    c.FillLit(kM, kM, 7.5, Hex(0x7A5432));
    for (double r : {5.0, 2.5}) {
        c.Circle(kM, kM, r);
        c.Source(Hex(0x4A301A), 0.6);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // With a width of 1.6 the rope covers radii 7.7 to 9.3, just outside the post's 7.5.
    c.Circle(kM, kM, 8.5);
    c.Source(Hex(0xC8B080));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The signature must match the rysuj pointer, which is why functions that need no seed still take
// one.
const TRysunekObiektu kRysunki[] = {
    {kObiektKomin, Komin},
    {kObiektMur, Mur},
    {kObiektPlotPoziomy, PlotPoziomy},
    {kObiektPlotPionowy, PlotPionowy},
    {kObiektDachLewy, DachLewy},
    {kObiektDachSrodek, DachSrodek},
    {kObiektDachPrawy, DachPrawy},
    {kObiektSciana, Sciana},
    {kObiektDrzwi, Drzwi},
    {kObiektStudnia, Studnia},
    {kObiektStragan, Stragan},
    {kObiektBeczki, Beczki},
    {kObiektPomnik, Pomnik},
    {kObiektLatarnia, Latarnia},
    {kObiektKwiaty, Kwiaty},
    {kObiektLodz, Lodz},
    {kObiektPal, Pal},
};

} // namespace

// The view stays valid for the whole run, since the array is never destroyed before exit.
std::span<const TRysunekObiektu> RysunkiMiasta() {
    return kRysunki;
}

} // namespace mapgfx
