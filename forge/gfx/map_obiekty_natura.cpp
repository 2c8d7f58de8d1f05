// The plants, rocks and bones of the map: trees of every region, bushes, palms, shells, reeds,
// rocks, the dead tree, obsidian, bones.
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
// Draws the plants, stones and bones, mostly by combining the shared Trunk, Crown, Conifer, Frond,
// Rock and Bone painters, with trunks laid down before the foliage that hides their tops. Palma,
// Muszle, Turnia and MartweDrzewo build more of their shapes themselves. Random variation comes
// from the seed argument alone, and the functions keep nothing between calls. RysunkiNatury gives
// callers the table that ties each object number to its function.
constexpr double kPi = std::numbers::pi;

void Dab(Canvas& c, std::uint32_t seed) {
    Tree(c, Hex(0x3E7A2A), Hex(0x5A4028), 21, 7, seed);
}

// The conifer, radius 20.5 around y 21.5, ends near 42 while the trunk goes on to 46, so a short
// stump shows. Swierk repeats this geometry with other colours and snow.
void Sosna(Canvas& c, std::uint32_t seed) {
    Trunk(c, kM, kM, kTile - 3, 5, Hex(0x5A3A24));
    Conifer(c, kM, kM - 3, 20.5, Hex(0x2A5A32), false, seed);
}

void Brzoza(Canvas& c, std::uint32_t seed) {
    Trunk(c, kM, kM, kTile - 3, 4, Hex(0xE8E4DA));
    // The marks fall at y 28.5, 33.5, 38.5 and 43.5; the crown, painted next, reaches down to
    // about 35.5, so mainly the lower two remain visible.
    for (double y = kM + 4; y < kTile - 4; y += 5)
        c.Line(kM - 1.5, y, kM + 0.5, y, 1, Hex(0x2A2A2A), 0.8);
    Crown(c, kM, kM - 6, 17, Hex(0x7AAE44), seed, 8);
}

void Krzak(Canvas& c, std::uint32_t seed) {
    Crown(c, kM, kM + 2, 14, Hex(0x3C7A30), seed, 7);
}

void Akacja(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    Trunk(c, kM, kM - 2, kTile - 3, 4, Hex(0x6A4A2C));
    Random los(seed);
    c.Ellipse(kM + 1, kM - 8, 22, 11);
    c.Source(Hex(0x3A4A18));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double x = kM + los.Range(-17, 17), y = kM - 9 + los.Range(-6, 5);
        c.Ellipse(x, y, los.Range(4, 7), los.Range(2.5, 4));
        c.FillLit(x, y, 6, Hex(0x7A8A30), 1.0, 0.35, 0.3);
    }
}

void SuchyKrzak(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    Random los(seed);
    for (int i = 0; i < 22; ++i) {
        const double a = los.Unit() * 2 * kPi, l = los.Range(8, 17);
        // The factor 0.8 flattens the bush for the tilted view: a twig of length 17 pointing
        // straight down drops only 13.6.
        c.Line(kM, kM + 3, kM + std::cos(a) * l, kM + 3 + std::sin(a) * l * 0.8, 1.0,
               Mix(Hex(0x5A4028), Hex(0x8A6A40), los.Unit()));
    }
    for (int i = 0; i < 10; ++i) {
        c.Circle(kM + los.Range(-12, 12), kM + 3 + los.Range(-10, 10), 1.4);
        c.Source(Hex(0x8A8A30));
        cairo_fill(cr);
    }
}

void Baobab(Canvas& c, std::uint32_t seed) {
    Trunk(c, kM, kM - 4, kTile - 3, 14, Hex(0x8A7460));
    Crown(c, kM, kM - 9, 15, Hex(0x5E7A2A), seed, 6);
}

void Palma(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    // a curved trunk, then fronds radiating from the top
    cairo_move_to(cr, kM + 3, kTile - 3);
    cairo_curve_to(cr, kM + 6, kM + 6, kM, kM + 2, kM - 1, kM - 3);
    cairo_set_line_width(cr, 4.5);
    c.Source(Hex(0x8A6A44));
    cairo_stroke(cr);
    // The 0.15 shift per pixel makes the rings follow the trunk's lean; the last one, at y 42,
    // sits about 2.6 further right than the first.
    for (double y = kM; y < kTile - 4; y += 3.5)
        c.Line(kM - 1 + (y - kM) * 0.15, y, kM + 3 + (y - kM) * 0.15, y, 0.8, Hex(0x5A4028), 0.8);
    Random los(seed);
    for (int i = 0; i < 9; ++i) {
        // Nine fronds stand 40 degrees apart. The jitter of 0.2 radians, about 11 degrees, is less
        // than half that step, so neighbours cannot swap places.
        const double a = i * 2 * kPi / 9 + los.Range(-0.2, 0.2);
        Frond(c, kM - 1, kM - 4, a, los.Range(15, 19), 5, Mix(Hex(0x2E7A2A), Hex(0x5AA03A), los.Unit()));
    }
    for (double dx : {-2.0, 1.5}) {
        c.Circle(kM - 1 + dx, kM - 3, 2.2);
        c.FillLit(kM - 1 + dx, kM - 3, 2.2, Hex(0x6A4A20));
    }
}

void Muszle(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    // The log is drawn around the origin of a moved and turned system. The matching restore must
    // come before the shells, whose coordinates are those of the cell.
    cairo_save(cr);
    cairo_translate(cr, kM, kM);
    cairo_rotate(cr, -0.4);
    c.RoundedRect(-17, -3.5, 34, 7, 3);
    c.FillLit(0, 0, 17, Hex(0xA89478));
    for (double x = -14; x < 14; x += 5)
        c.Line(x, -2, x + 4, -1.5, 0.6, Hex(0x6A5A48), 0.8);
    cairo_restore(cr);
    struct Muszla {
        double x, y;
        std::uint32_t col;
    };
    for (const auto& [x, y, col] :
         {Muszla{14.0, 34.0, 0xF0D0C0u}, Muszla{34.0, 36.0, 0xF8F0E0u}, Muszla{36.0, 12.0, 0xE8B8A0u}}) {
        // Starting at the hinge below the centre makes cairo add a line to the arc's left end, and
        // closing the path adds the right one, which gives a fan. The outer ribs end about 3.54
        // from the centre, practically on the 3.5 rim.
        cairo_move_to(cr, x, y + 3);
        cairo_arc(cr, x, y, 3.5, kPi, 2 * kPi);
        cairo_close_path(cr);
        c.FillLit(x, y, 3.5, Hex(col));
        for (int k = -1; k <= 1; ++k)
            c.Line(x, y + 3, x + k * 2.5, y - 2.5, 0.5, Hex(0x9A7A60), 0.8);
    }
}

void Trzcina(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    Random los(seed);
    for (int i = 0; i < 26; ++i) {
        const double x = los.Range(8, 41), y = los.Range(14, 44), l = los.Range(8, 14),
                     lean = los.Range(-3, 3);
        c.Line(x, y, x + lean, y - l, 1.0, Mix(Hex(0x5A7A30), Hex(0x8AA04A), los.Unit()));
        // Every third reed carries a seed head, 9 of the 26, centred on the reed's tip.
        if (i % 3 == 0) {
            c.Ellipse(x + lean, y - l, 1.3, 2.6);
            c.Source(Hex(0x6A4024));
            cairo_fill(cr);
        }
    }
}

void Kamien(Canvas& c, std::uint32_t seed) {
    Rock(c, kM, kM + 3, 13, 10, Hex(0x8A8A88), seed);
}

void Glaz(Canvas& c, std::uint32_t seed) {
    Rock(c, kM, kM + 1, 21, 18, Hex(0x7C7E82), seed, 3);
}

void Turnia(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    Random los(seed);
    const double pts[][2] = {{4, 40}, {8, 14}, {20, 5}, {36, 7}, {45, 22}, {44, 44}, {24, 47}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts)
        cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    // The dark silhouette goes under the facets so that no background shows through the thin seams
    // between their smoothed edges.
    c.Source(Hex(0x4A4C50));
    cairo_fill(cr);
    // faces toward the light are brighter
    const double peak[2] = {22, 22};
    for (std::size_t i = 0; i < std::size(pts); ++i) {
        const auto& a = pts[i];
        // The remainder wraps the last corner round to the first, so the final facet closes the
        // ring.
        const auto& b = pts[(i + 1) % std::size(pts)];
        cairo_move_to(cr, peak[0], peak[1]);
        cairo_line_to(cr, a[0], a[1]);
        cairo_line_to(cr, b[0], b[1]);
        cairo_close_path(cr);
        // The vector runs from the peak to the middle of the facet's outer edge; lit grows as it
        // points up and left. For the edge (4, 40) to (8, 14) it is (-16, 5), so lit is about 0.66
        // and the mix about 0.76 before the jitter. An edge midpoint must not fall on the peak, or
        // the length would be zero.
        const double mx = (a[0] + b[0]) / 2 - peak[0], my = (a[1] + b[1]) / 2 - peak[1];
        const double lit = -(mx + my) / std::hypot(mx, my);
        c.Source(Mix(Hex(0x505256), Hex(0xB8BAC0), 0.5 + lit * 0.4 + los.Range(-0.05, 0.05)));
        cairo_fill(cr);
    }
    c.Circle(peak[0], peak[1], 2);
    c.Source(Hex(0xC8CACE));
    cairo_fill(cr);
}

void Swierk(Canvas& c, std::uint32_t seed) {
    Trunk(c, kM, kM, kTile - 3, 5, Hex(0x4A3424));
    Conifer(c, kM, kM - 3, 20.5, Hex(0x24503A), true, seed);
}

void DrzewoDzungli(Canvas& c, std::uint32_t seed) {
    Trunk(c, kM, kM, kTile - 2, 8, Hex(0x4A3A26));
    Crown(c, kM, kM - 3, 22, Hex(0x1E6A2E), seed, 11);
}

void Paproc(Canvas& c, std::uint32_t seed) {
    Random los(seed);
    for (int i = 0; i < 8; ++i)
        Frond(c, kM, kM + 2, i * kPi / 4 + 0.3, los.Range(13, 18), 4.2,
              Mix(Hex(0x2A7A30), Hex(0x4EA040), los.Unit()));
}

void Liany(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    Tree(c, Hex(0x2A6A2A), Hex(0x4A3A26), 20, 7, seed);
    // The tree already uses seed, so the vines take the next one and do not start from the same
    // sequence.
    Random los(seed + 1);
    for (int i = 0; i < 6; ++i) {
        const double x = los.Range(10, 40), y = los.Range(10, 26), l = los.Range(10, 20);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 3, y + l / 3, x - 3, y + 2 * l / 3, x + 1, y + l);
        cairo_set_line_width(cr, 1.2);
        c.Source(Hex(0x5A8A2A));
        cairo_stroke(cr);
        c.Circle(x + 1, y + l, 1.5);
        c.Source(Hex(0xC83A6A));
        cairo_fill(cr);
    }
}

void MartweDrzewo(Canvas& c, std::uint32_t seed) {
    Random los(seed);
    struct B {
        double x, y, a, l, w;
    };
    // Branches still to be drawn wait on this stack in place of recursion. The first is the trunk,
    // pointing up because y grows downward.
    std::vector<B> stack{{kM, kTile - 4, -kPi / 2, 17, 6.0}};
    while (!stack.empty()) {
        // This must be a copy: pop_back destroys the element, and the later push_back calls may
        // move the storage.
        const B b = stack.back();
        stack.pop_back();
        const double x1 = b.x + std::cos(b.a) * b.l, y1 = b.y + std::sin(b.a) * b.l * 0.8;
        c.Line(b.x, b.y, x1, y1, b.w + 1.2, Hex(0x8A807C), 0.8);
        c.Line(b.x, b.y, x1, y1, b.w, Hex(0x1A1414));
        c.Line(b.x - b.w * 0.2, b.y, x1 - b.w * 0.2, y1, b.w * 0.3, Hex(0x6A5A58), 0.8);
        // Widths shrink by 0.6 per level: 6, 3.6, 2.16, 1.296, 0.78. The last is under 1.2 and
        // does not fork, so there are five levels and 1 + 2 + 4 + 8 + 16 = 31 branches. The factor
        // must stay below 1 or the loop would not end.
        if (b.w > 1.2) {
            for (int k = 0; k < 2; ++k)
                stack.push_back(
                    {x1, y1, b.a + (k == 0 ? -1 : 1) * los.Range(0.4, 0.9), b.l * 0.68, b.w * 0.6});
        }
    }
}

void Obsydian(Canvas& c, std::uint32_t) {
    Shard(c, 30, 44, 12, 30, -4, Hex(0x1A1420), Hex(0x4A3A5A));
    Shard(c, 19, 46, 14, 38, 2, Hex(0x201828), Hex(0x6A5080));
    Shard(c, 12, 45, 8, 18, -3, Hex(0x181218), Hex(0x3A2E48));
    // Here the glow comes last, as a small glint on top of the shards.
    Glow(c, 20, 30, 4, Hex(0xB080FF), 0.35);
}

void Kosci(Canvas& c, std::uint32_t) {
    Bone(c, 10, 36, 26, 30);
    Bone(c, 28, 40, 40, 32);
    Bone(c, 14, 16, 22, 26);
    Skull(c, 30, 18, 6);
    Skull(c, 14, 38, 4.5);
}

// A number needs its row here for its drawing to be found through the table.
const TRysunekObiektu kRysunki[] = {
    {kObiektDab, Dab},           {kObiektSosna, Sosna},   {kObiektBrzoza, Brzoza},
    {kObiektKrzak, Krzak},       {kObiektAkacja, Akacja}, {kObiektSuchyKrzak, SuchyKrzak},
    {kObiektBaobab, Baobab},     {kObiektPalma, Palma},   {kObiektMuszle, Muszle},
    {kObiektTrzcina, Trzcina},   {kObiektKamien, Kamien}, {kObiektGlaz, Glaz},
    {kObiektTurnia, Turnia},     {kObiektSwierk, Swierk}, {kObiektDrzewoDzungli, DrzewoDzungli},
    {kObiektPaproc, Paproc},     {kObiektLiany, Liany},   {kObiektMartweDrzewo, MartweDrzewo},
    {kObiektObsydian, Obsydian}, {kObiektKosci, Kosci},
};

} // namespace

// Converting the array sets the span's length, so adding rows needs no change here.
std::span<const TRysunekObiektu> RysunkiNatury() {
    return kRysunki;
}

} // namespace mapgfx
