// Map objects. Seen from above with a little of their front showing (trunks below crowns, house
// fronts below roofs), lit from the top-left. Each object fills at most its own 49×49 cell.
#include "forge/gfx/map_obiekty.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"

namespace mapgfx {
using namespace kit;
namespace {

using namespace obiekty;
constexpr double kPi = std::numbers::pi;
constexpr double kM = kTile / 2.0; // the middle of a cell

// --- parts ---------------------------------------------------------------------------------------
void Trunk(Canvas& c, double x, double top, double bottom, double width, Rgb bark) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - width / 2, top);
    cairo_line_to(cr, x + width / 2, top);
    cairo_line_to(cr, x + width * 0.7, bottom);
    cairo_line_to(cr, x - width * 0.7, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - width, 0, x + width, 0);
    const Rgb hi = Lighter(bark, 0.25), lo = Darker(bark, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A leafy crown: a dark underlayer and lumps lit from the top-left.
void Crown(Canvas& c, double cx, double cy, double r, Rgb leaf, std::uint32_t seed, int lumps = 9) {
    Random los(seed);
    c.Blob(cx + 1, cy + 1.5, r, r * 0.92, 0.12, 10, los);
    c.Source(Darker(leaf, 0.55));
    cairo_fill(c.cr());
    for (int i = 0; i < lumps; ++i) {
        const double a = los.Unit() * 2 * kPi, d = r * 0.55 * std::sqrt(los.Unit());
        const double lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d;
        const double lr = r * los.Range(0.35, 0.5);
        // lumps toward the light are brighter
        const double toLight = -((lx - cx) + (ly - cy)) / (2 * r);
        c.Blob(lx, ly, lr, lr * 0.95, 0.15, 7, los);
        c.FillLit(lx, ly, lr, Lighter(leaf, std::max(0.0, toLight * 0.3)), 1.0, 0.35, 0.35);
    }
    // small glints
    for (int i = 0; i < 10; ++i) {
        const double a = los.Range(kPi, 1.5 * kPi), d = r * los.Range(0.2, 0.8);
        c.Circle(cx + std::cos(a) * d, cy + std::sin(a) * d, 0.9);
        c.Source(Lighter(leaf, 0.45), 0.6);
        cairo_fill(c.cr());
    }
}

// A conifer from above: layered star-shaped tiers, smaller and lighter toward the top.
void Conifer(Canvas& c, double cx, double cy, double r, Rgb needles, bool snow, std::uint32_t seed) {
    Random los(seed);
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        const double rr = r * (1.0 - t * 0.22);
        const double ox = -t * 0.8, oy = -t * 0.8; // tiers lean toward the light
        const int spikes = 9 + t;
        cairo_new_path(c.cr());
        for (int k = 0; k <= spikes * 2; ++k) {
            const double a = k * kPi / spikes + t * 0.3;
            const double d = (k % 2 == 0 ? rr : rr * 0.68) * (1 + los.Range(-0.06, 0.06));
            const double x = cx + ox + std::cos(a) * d, y = cy + oy + std::sin(a) * d;
            if (k == 0)
                cairo_move_to(c.cr(), x, y);
            else
                cairo_line_to(c.cr(), x, y);
        }
        cairo_close_path(c.cr());
        const Rgb tone = Lighter(Darker(needles, 0.3), t * 0.12);
        c.FillLit(cx + ox, cy + oy, rr, tone, 1.0, 0.25, 0.35);
        if (snow) {
            for (int k = 0; k < 5; ++k) {
                const double a = los.Range(0.9 * kPi, 1.6 * kPi), d = rr * los.Range(0.3, 0.8);
                c.Ellipse(cx + ox + std::cos(a) * d, cy + oy + std::sin(a) * d, 2.2, 1.4);
                c.Source(Hex(0xF4F8FF), 0.9);
                cairo_fill(c.cr());
            }
        }
    }
    c.Circle(cx - 2.4, cy - 2.4, 1.5);
    c.Source(Lighter(needles, snow ? 0.8 : 0.3));
    cairo_fill(c.cr());
}

void Rock(Canvas& c, double cx, double cy, double rx, double ry, Rgb stone, std::uint32_t seed,
          int cracks = 2) {
    Random los(seed);
    c.Blob(cx, cy, rx, ry, 0.14, 9, los);
    cairo_path_t* outline = cairo_copy_path(c.cr());
    c.FillLit(cx, cy, std::max(rx, ry), stone, 1.0, 0.45, 0.55);
    // facets: a lighter plane toward the top-left
    cairo_save(c.cr());
    cairo_append_path(c.cr(), outline);
    cairo_clip(c.cr());
    c.Blob(cx - rx * 0.3, cy - ry * 0.35, rx * 0.55, ry * 0.45, 0.2, 6, los);
    c.Source(Lighter(stone, 0.25), 0.55);
    cairo_fill(c.cr());
    for (int k = 0; k < cracks; ++k) {
        const double a = los.Unit() * 2 * kPi;
        const double x0 = cx + std::cos(a) * rx * 0.2, y0 = cy + std::sin(a) * ry * 0.2;
        c.Line(x0, y0, x0 + std::cos(a) * rx * 0.8, y0 + std::sin(a) * ry * 0.8, 0.8, Darker(stone, 0.6),
               0.7);
    }
    cairo_restore(c.cr());
    cairo_append_path(c.cr(), outline);
    c.Source(Darker(stone, 0.7), 0.6);
    cairo_set_line_width(c.cr(), 0.8);
    cairo_stroke(c.cr());
    cairo_path_destroy(outline);
}

void Frond(Canvas& c, double x0, double y0, double angle, double length, double width, Rgb leaf) {
    cairo_t* cr = c.cr();
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double nx = -dy, ny = dx;
    // leaflets along a curved rib
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 9.0;
        const double px = x0 + dx * length * t, py = y0 + dy * length * t;
        const double w = width * std::sin(t * kPi) * 1.1;
        for (int side : {-1, 1}) {
            c.Line(px, py, px + (nx * side + dx * 0.6) * w, py + (ny * side + dy * 0.6) * w, 1.3,
                   side < 0 ? Lighter(leaf, 0.15) : Darker(leaf, 0.15), 1.0);
        }
    }
    cairo_set_line_width(cr, 1.0);
    c.Line(x0, y0, x0 + dx * length, y0 + dy * length, 1.0, Darker(leaf, 0.35), 1.0);
}

// A front-facing wall of blocks in courses with a lit top face: town and crypt walls.
void BlockWall(Canvas& c, Rgb stone, Rgb top, double topHeight, std::uint32_t seed) {
    Random los(seed);
    // top face
    cairo_rectangle(c.cr(), 0, 0, kTile, topHeight);
    c.Source(top);
    cairo_fill(c.cr());
    for (double x = 0; x < kTile; x += 12.25)
        c.Line(x, 0, x, topHeight, 0.6, Darker(top, 0.25), 0.7);
    // front face
    const double rowH = (kTile - topHeight) / 4.0;
    for (int row = 0; row < 4; ++row) {
        const double y = topHeight + row * rowH;
        const double offset = (row % 2) * 8.0;
        for (double x = -16 + offset; x < kTile; x += 16) {
            const Rgb b = Mix(stone, Lighter(stone, 0.2), los.Unit());
            const Rgb shaded = Darker(b, row * 0.05);
            c.RoundedRect(x + 0.6, y + 0.6, 15, rowH - 1.2, 1.2);
            c.Source(shaded);
            cairo_fill(c.cr());
            c.Line(x + 1, y + 1, x + 15, y + 1, 0.8, Lighter(shaded, 0.25), 0.8);
        }
    }
    // the shadow of the top edge over the front
    cairo_pattern_t* p = cairo_pattern_create_linear(0, topHeight, 0, topHeight + 4);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_rectangle(c.cr(), 0, topHeight, kTile, 4);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

// A roof with its ridge running left-right: the upper slope faces the light, the lower one away.
// end: -1 left gable, 0 middle, 1 right gable.
void Roof(Canvas& c, Rgb tile, int end, bool hell) {
    cairo_t* cr = c.cr();
    const double ridge = 17;
    const double left = end < 0 ? 3 : 0, right = end > 0 ? kTile - 3 : kTile;
    const Rgb upper = Lighter(tile, 0.12), lower = Darker(tile, 0.22);
    cairo_rectangle(cr, left, 2, right - left, ridge - 2);
    c.Source(upper);
    cairo_fill(cr);
    cairo_rectangle(cr, left, ridge, right - left, kTile - ridge);
    c.Source(lower);
    cairo_fill(cr);
    // rows of tiles: scalloped lines
    for (double y = 6; y < kTile; y += 5.5) {
        if (std::fabs(y - ridge) < 2) continue;
        const Rgb line = Darker(y < ridge ? upper : lower, 0.3);
        for (double x = left + ((static_cast<int>(y) / 5) % 2) * 3; x < right; x += 6) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 3, y, 3, 0, kPi);
        }
        c.Source(line, 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // ridge beam
    cairo_rectangle(cr, left, ridge - 1.5, right - left, 3);
    c.Source(Darker(tile, 0.45));
    cairo_fill(cr);
    c.Line(left, ridge - 1.2, right, ridge - 1.2, 0.8, Lighter(tile, 0.3), 0.8);
    // eave shadow at the bottom, and the gables
    cairo_rectangle(cr, left, kTile - 3, right - left, 3);
    c.Source(Darker(tile, 0.55));
    cairo_fill(cr);
    if (end != 0) {
        const double x = end < 0 ? left : right - 3;
        cairo_rectangle(cr, x, 2, 3, kTile - 2);
        c.Source(hell ? Hex(0x2A1010) : Hex(0x5A3A22));
        cairo_fill(cr);
        c.Line(x + 0.5, 2, x + 0.5, kTile, 0.8, hell ? Hex(0x6A2A20) : Hex(0x8A6040), 0.9);
    }
    if (hell) {
        // glowing seams between the obsidian tiles
        Random los(0x5EA11);
        for (int k = 0; k < 6; ++k) {
            const double x = los.Range(left + 3, right - 3), y = los.Range(4, kTile - 6);
            c.Line(x, y, x + los.Range(-4, 4), y + 3, 0.8, Hex(0xE04010), 0.8);
        }
    }
}

void Fence(Canvas& c, bool horizontal) {
    const Rgb wood = Hex(0x8A6038);
    auto post = [&](double x, double y) {
        c.RoundedRect(x - 2.5, y - 2.5, 5, 5, 1);
        c.FillLit(x, y, 3, wood);
    };
    if (horizontal) {
        for (double y : {kM - 3, kM + 3}) {
            cairo_rectangle(c.cr(), 0, y - 1.2, kTile, 2.4);
            c.Source(Hex(0x9A7048));
            cairo_fill(c.cr());
            c.Line(0, y - 1, kTile, y - 1, 0.6, Hex(0xC8A070), 0.8);
        }
        for (double x : {6.0, kM, kTile - 6.0})
            post(x, kM);
    } else {
        for (double x : {kM - 3, kM + 3}) {
            cairo_rectangle(c.cr(), x - 1.2, 0, 2.4, kTile);
            c.Source(Hex(0x9A7048));
            cairo_fill(c.cr());
            c.Line(x - 1, 0, x - 1, kTile, 0.6, Hex(0xC8A070), 0.8);
        }
        for (double y : {6.0, kM, kTile - 6.0})
            post(kM, y);
    }
}

void Barrel(Canvas& c, double x, double y, double r) {
    c.Circle(x, y, r);
    c.FillLit(x, y, r, Hex(0x8A5A30));
    for (double k : {0.7, 0.35}) {
        c.Circle(x, y, r * k);
        c.Source(Hex(0x3A2A1A), 0.7);
        cairo_set_line_width(c.cr(), 1);
        cairo_stroke(c.cr());
    }
    c.Circle(x, y, r);
    c.Source(Hex(0x4A4A50));
    cairo_set_line_width(c.cr(), 1.4);
    cairo_stroke(c.cr());
}

void Crate(Canvas& c, double x, double y, double s) {
    cairo_rectangle(c.cr(), x, y, s, s);
    c.FillLit(x + s / 2, y + s / 2, s * 0.7, Hex(0xA07A48));
    cairo_rectangle(c.cr(), x + 1, y + 1, s - 2, s - 2);
    c.Source(Hex(0x5A3A1E));
    cairo_set_line_width(c.cr(), 1.2);
    cairo_stroke(c.cr());
    c.Line(x + 1, y + 1, x + s - 1, y + s - 1, 1.2, Hex(0x5A3A1E));
}

void Skull(Canvas& c, double x, double y, double r) {
    c.Ellipse(x, y, r, r * 1.1);
    c.FillLit(x, y, r, Hex(0xE8E0C8));
    c.Ellipse(x, y + r * 0.9, r * 0.6, r * 0.4);
    c.Source(Hex(0xD8D0B8));
    cairo_fill(c.cr());
    for (double s : {-1.0, 1.0}) {
        c.Circle(x + s * r * 0.4, y + r * 0.15, r * 0.28);
        c.Source(Hex(0x201810));
        cairo_fill(c.cr());
    }
}

void Bone(Canvas& c, double x0, double y0, double x1, double y1) {
    c.Line(x0, y0, x1, y1, 2.2, Hex(0xD8D0B8));
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
        c.Circle(x, y, 1.8);
        c.FillLit(x, y, 1.8, Hex(0xE8E0C8));
    }
}

void Flame(Canvas& c, double x, double y, double size) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, size * 1.8);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.6, 0.1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.9, 0.2, 0.05, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.1, 0, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(x, y, size * 1.8);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void Glow(Canvas& c, double x, double y, double r, Rgb colour, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(x, y, r);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void Shard(Canvas& c, double x, double y, double w, double h, double lean, Rgb body, Rgb shine) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x + lean, y - h);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x - w / 2, y);
    cairo_close_path(cr);
    c.Source(body);
    cairo_fill(cr);
    cairo_move_to(cr, x + lean, y - h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x - w / 2, y);
    cairo_close_path(cr);
    c.Source(shine, 0.8);
    cairo_fill(cr);
}

void Tree(Canvas& c, Rgb leaf, Rgb bark, double r, double trunkW, std::uint32_t seed) {
    Trunk(c, kM, kM, kTile - 3, trunkW, bark);
    Crown(c, kM - 1, kM - 4, r, leaf, seed);
}

// --- the objects ---------------------------------------------------------------------------------
void Draw(Canvas& c, int number) {
    cairo_t* cr = c.cr();
    const auto seed = static_cast<std::uint32_t>(5000 + number * 17);
    switch (number) {
    case kObiektDab:
        Tree(c, Hex(0x3E7A2A), Hex(0x5A4028), 21, 7, seed);
        break;
    case kObiektSosna:
        Trunk(c, kM, kM, kTile - 3, 5, Hex(0x5A3A24));
        Conifer(c, kM, kM - 3, 20.5, Hex(0x2A5A32), false, seed);
        break;
    case kObiektBrzoza: {
        Trunk(c, kM, kM, kTile - 3, 4, Hex(0xE8E4DA));
        for (double y = kM + 4; y < kTile - 4; y += 5)
            c.Line(kM - 1.5, y, kM + 0.5, y, 1, Hex(0x2A2A2A), 0.8);
        Crown(c, kM, kM - 6, 17, Hex(0x7AAE44), seed, 8);
        break;
    }
    case kObiektKrzak:
        Crown(c, kM, kM + 2, 14, Hex(0x3C7A30), seed, 7);
        break;
    case kObiektAkacja: {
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
        break;
    }
    case kObiektSuchyKrzak: {
        Random los(seed);
        for (int i = 0; i < 22; ++i) {
            const double a = los.Unit() * 2 * kPi, l = los.Range(8, 17);
            c.Line(kM, kM + 3, kM + std::cos(a) * l, kM + 3 + std::sin(a) * l * 0.8, 1.0,
                   Mix(Hex(0x5A4028), Hex(0x8A6A40), los.Unit()));
        }
        for (int i = 0; i < 10; ++i) {
            c.Circle(kM + los.Range(-12, 12), kM + 3 + los.Range(-10, 10), 1.4);
            c.Source(Hex(0x8A8A30));
            cairo_fill(cr);
        }
        break;
    }
    case kObiektBaobab:
        Trunk(c, kM, kM - 4, kTile - 3, 14, Hex(0x8A7460));
        Crown(c, kM, kM - 9, 15, Hex(0x5E7A2A), seed, 6);
        break;
    case kObiektPalma: {
        // a curved trunk, then fronds radiating from the top
        cairo_move_to(cr, kM + 3, kTile - 3);
        cairo_curve_to(cr, kM + 6, kM + 6, kM, kM + 2, kM - 1, kM - 3);
        cairo_set_line_width(cr, 4.5);
        c.Source(Hex(0x8A6A44));
        cairo_stroke(cr);
        for (double y = kM; y < kTile - 4; y += 3.5)
            c.Line(kM - 1 + (y - kM) * 0.15, y, kM + 3 + (y - kM) * 0.15, y, 0.8, Hex(0x5A4028), 0.8);
        Random los(seed);
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * kPi / 9 + los.Range(-0.2, 0.2);
            Frond(c, kM - 1, kM - 4, a, los.Range(15, 19), 5, Mix(Hex(0x2E7A2A), Hex(0x5AA03A), los.Unit()));
        }
        for (double dx : {-2.0, 1.5}) {
            c.Circle(kM - 1 + dx, kM - 3, 2.2);
            c.FillLit(kM - 1 + dx, kM - 3, 2.2, Hex(0x6A4A20));
        }
        break;
    }
    case kObiektMuszle: {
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
            cairo_move_to(cr, x, y + 3);
            cairo_arc(cr, x, y, 3.5, kPi, 2 * kPi);
            cairo_close_path(cr);
            c.FillLit(x, y, 3.5, Hex(col));
            for (int k = -1; k <= 1; ++k)
                c.Line(x, y + 3, x + k * 2.5, y - 2.5, 0.5, Hex(0x9A7A60), 0.8);
        }
        break;
    }
    case kObiektTrzcina: {
        Random los(seed);
        for (int i = 0; i < 26; ++i) {
            const double x = los.Range(8, 41), y = los.Range(14, 44), l = los.Range(8, 14),
                         lean = los.Range(-3, 3);
            c.Line(x, y, x + lean, y - l, 1.0, Mix(Hex(0x5A7A30), Hex(0x8AA04A), los.Unit()));
            if (i % 3 == 0) {
                c.Ellipse(x + lean, y - l, 1.3, 2.6);
                c.Source(Hex(0x6A4024));
                cairo_fill(cr);
            }
        }
        break;
    }
    case kObiektKamien:
        Rock(c, kM, kM + 3, 13, 10, Hex(0x8A8A88), seed);
        break;
    case kObiektGlaz:
        Rock(c, kM, kM + 1, 21, 18, Hex(0x7C7E82), seed, 3);
        break;
    case kObiektTurnia: {
        Random los(seed);
        const double pts[][2] = {{4, 40}, {8, 14}, {20, 5}, {36, 7}, {45, 22}, {44, 44}, {24, 47}};
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (const auto& p : pts)
            cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        c.Source(Hex(0x4A4C50));
        cairo_fill(cr);
        // faces toward the light are brighter
        const double peak[2] = {22, 22};
        for (std::size_t i = 0; i < std::size(pts); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % std::size(pts)];
            cairo_move_to(cr, peak[0], peak[1]);
            cairo_line_to(cr, a[0], a[1]);
            cairo_line_to(cr, b[0], b[1]);
            cairo_close_path(cr);
            const double mx = (a[0] + b[0]) / 2 - peak[0], my = (a[1] + b[1]) / 2 - peak[1];
            const double lit = -(mx + my) / std::hypot(mx, my);
            c.Source(Mix(Hex(0x505256), Hex(0xB8BAC0), 0.5 + lit * 0.4 + los.Range(-0.05, 0.05)));
            cairo_fill(cr);
        }
        c.Circle(peak[0], peak[1], 2);
        c.Source(Hex(0xC8CACE));
        cairo_fill(cr);
        break;
    }
    case kObiektSwierk:
        Trunk(c, kM, kM, kTile - 3, 5, Hex(0x4A3424));
        Conifer(c, kM, kM - 3, 20.5, Hex(0x24503A), true, seed);
        break;
    case kObiektDrzewoDzungli:
        Trunk(c, kM, kM, kTile - 2, 8, Hex(0x4A3A26));
        Crown(c, kM, kM - 3, 22, Hex(0x1E6A2E), seed, 11);
        break;
    case kObiektPaproc: {
        Random los(seed);
        for (int i = 0; i < 8; ++i)
            Frond(c, kM, kM + 2, i * kPi / 4 + 0.3, los.Range(13, 18), 4.2,
                  Mix(Hex(0x2A7A30), Hex(0x4EA040), los.Unit()));
        break;
    }
    case kObiektLiany: {
        Tree(c, Hex(0x2A6A2A), Hex(0x4A3A26), 20, 7, seed);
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
        break;
    }
    case kObiektMartweDrzewo: {
        Random los(seed);
        struct B {
            double x, y, a, l, w;
        };
        std::vector<B> stack{{kM, kTile - 4, -kPi / 2, 17, 6.0}};
        while (!stack.empty()) {
            const B b = stack.back();
            stack.pop_back();
            const double x1 = b.x + std::cos(b.a) * b.l, y1 = b.y + std::sin(b.a) * b.l * 0.8;
            c.Line(b.x, b.y, x1, y1, b.w + 1.2, Hex(0x8A807C), 0.8);
            c.Line(b.x, b.y, x1, y1, b.w, Hex(0x1A1414));
            c.Line(b.x - b.w * 0.2, b.y, x1 - b.w * 0.2, y1, b.w * 0.3, Hex(0x6A5A58), 0.8);
            if (b.w > 1.2) {
                for (int k = 0; k < 2; ++k)
                    stack.push_back(
                        {x1, y1, b.a + (k == 0 ? -1 : 1) * los.Range(0.4, 0.9), b.l * 0.68, b.w * 0.6});
            }
        }
        break;
    }
    case kObiektObsydian:
        Shard(c, 30, 44, 12, 30, -4, Hex(0x1A1420), Hex(0x4A3A5A));
        Shard(c, 19, 46, 14, 38, 2, Hex(0x201828), Hex(0x6A5080));
        Shard(c, 12, 45, 8, 18, -3, Hex(0x181218), Hex(0x3A2E48));
        Glow(c, 20, 30, 4, Hex(0xB080FF), 0.35);
        break;
    case kObiektKosci:
        Bone(c, 10, 36, 26, 30);
        Bone(c, 28, 40, 40, 32);
        Bone(c, 14, 16, 22, 26);
        Skull(c, 30, 18, 6);
        Skull(c, 14, 38, 4.5);
        break;
    case kObiektKomin: {
        c.Ellipse(kM, kM + 4, 19, 16);
        c.FillLit(kM, kM + 4, 19, Hex(0x3A2A26));
        c.Ellipse(kM, kM + 2, 9, 7);
        cairo_pattern_t* p = cairo_pattern_create_radial(kM, kM + 2, 0, kM, kM + 2, 9);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.9, 0.4);
        cairo_pattern_add_color_stop_rgb(p, 0.6, 0.95, 0.35, 0.05);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.08, 0.02);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int k = 0; k < 3; ++k) {
            c.Circle(kM - 4 + k * 3, kM - 8 - k * 4, 4 + k);
            c.Source(Hex(0x5A5050), 0.35);
            cairo_fill(cr);
        }
        break;
    }
    case kObiektMur:
        BlockWall(c, Hex(0x8A8478), Hex(0xA8A294), 12, seed);
        break;
    case kObiektPlotPoziomy:
        Fence(c, true);
        break;
    case kObiektPlotPionowy:
        Fence(c, false);
        break;
    case kObiektDachLewy:
        Roof(c, Hex(0xA8442C), -1, false);
        break;
    case kObiektDachSrodek:
        Roof(c, Hex(0xA8442C), 0, false);
        break;
    case kObiektDachPrawy:
        Roof(c, Hex(0xA8442C), 1, false);
        break;
    case kObiektSciana:
        HouseFront(c, 0, false);
        break;
    case kObiektDrzwi:
        HouseFront(c, 1, false);
        break;
    case kObiektStudnia: {
        c.Circle(kM, kM, 17);
        c.FillLit(kM, kM, 17, Hex(0x8A8680));
        for (int k = 0; k < 10; ++k) {
            const double a = k * kPi / 5;
            c.Line(kM + std::cos(a) * 11, kM + std::sin(a) * 11, kM + std::cos(a) * 17, kM + std::sin(a) * 17,
                   0.8, Hex(0x4A4640), 0.8);
        }
        c.Circle(kM, kM, 11);
        cairo_pattern_t* p = cairo_pattern_create_radial(kM + 3, kM + 3, 0, kM, kM, 11);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.3, 0.45);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.04, 0.08);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        c.Line(kM - 17, kM, kM + 17, kM, 3, Hex(0x6A4A2A));
        c.RoundedRect(kM - 3, kM - 3, 6, 6, 1);
        c.FillLit(kM, kM, 4, Hex(0x8A6038));
        break;
    }
    case kObiektStragan: {
        // goods showing below an awning of red and white stripes
        for (int k = 0; k < 4; ++k) {
            c.Circle(10 + k * 10, 41, 3.5);
            c.FillLit(10 + k * 10, 41, 3.5, k % 2 ? Hex(0xE0A020) : Hex(0x9A2A20));
        }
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
            cairo_arc(cr, 6.6 + k * 7.2, 35, 3.6, 0, kPi);
            c.Source(k % 2 ? Hex(0xE0DAD0) : Hex(0xA82820));
            cairo_fill(cr);
        }
        break;
    }
    case kObiektBeczki:
        Crate(c, 26, 24, 17);
        Barrel(c, 16, 17, 9);
        Barrel(c, 15, 36, 8);
        break;
    case kObiektPomnik: {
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
        break;
    }
    case kObiektLatarnia:
        Glow(c, kM, kM - 6, 16, Hex(0xFFD070), 0.45);
        c.Line(kM, kM - 2, kM, kTile - 4, 3, Hex(0x2A2A30));
        c.Circle(kM, kTile - 4, 3.5);
        c.FillLit(kM, kTile - 4, 3.5, Hex(0x3A3A40));
        c.RoundedRect(kM - 5, kM - 12, 10, 11, 2);
        c.Source(Hex(0x2A2A30));
        cairo_fill(cr);
        c.RoundedRect(kM - 3.5, kM - 10.5, 7, 8, 1.5);
        c.Source(Hex(0xFFE8A0));
        cairo_fill(cr);
        break;
    case kObiektKwiaty: {
        c.RoundedRect(5, 9, 39, 31, 8);
        c.Source(Hex(0x4A3A26));
        cairo_fill(cr);
        c.RoundedRect(5, 9, 39, 31, 8);
        c.Source(Hex(0x9A968E));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Random los(seed);
        for (int i = 0; i < 16; ++i) {
            const double x = los.Range(11, 38), y = los.Range(14, 35);
            c.Circle(x + 0.6, y + 0.8, 2.3);
            c.Source(Hex(0x1A3A12));
            cairo_fill(cr);
            const Rgb cols[] = {Hex(0xE83A4A), Hex(0xF4D030), Hex(0xF4F0F0), Hex(0xC060E0)};
            c.Circle(x, y, 2.1);
            c.FillLit(x, y, 2.1, cols[los.Below(4)]);
        }
        break;
    }
    case kObiektLodz: {
        cairo_move_to(cr, kM, 3);
        cairo_curve_to(cr, kM + 15, 12, kM + 14, 34, kM + 8, 45);
        cairo_line_to(cr, kM - 8, 45);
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
        for (double y : {18.0, 30.0}) {
            cairo_rectangle(cr, kM - 10, y, 20, 3.5);
            c.Source(Hex(0xA07040));
            cairo_fill(cr);
        }
        c.Line(kM + 6, 24, kM + 18, 34, 1.6, Hex(0xC8A070));
        break;
    }
    case kObiektPal:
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
        c.Circle(kM, kM, 8.5);
        c.Source(Hex(0xC8B080));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    case kObiektScianaKrypty:
        BlockWall(c, Hex(0x3E3A46), Hex(0x5A5662), 14, seed);
        break;
    case kObiektKolumna: {
        c.RoundedRect(6, 6, 37, 37, 3);
        c.FillLit(kM, kM, 24, Hex(0x5A5664));
        c.Circle(kM, kM, 14);
        c.FillLit(kM, kM, 14, Hex(0x7A7684), 1.0, 0.45, 0.6);
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6;
            c.Line(kM + std::cos(a) * 6, kM + std::sin(a) * 6, kM + std::cos(a) * 13, kM + std::sin(a) * 13,
                   0.7, Hex(0x3A3644), 0.6);
        }
        break;
    }
    case kObiektSarkofag: {
        c.RoundedRect(10, 4, 29, 42, 4);
        c.FillLit(kM, 25, 26, Hex(0x6A6672));
        c.RoundedRect(13, 7, 23, 36, 3);
        c.FillLit(kM, 25, 22, Hex(0x858190));
        c.Circle(kM, 14, 4);
        c.FillLit(kM, 14, 4, Hex(0x9A96A4));
        c.Ellipse(kM, 27, 6, 10);
        c.FillLit(kM, 27, 8, Hex(0x9A96A4));
        c.Line(kM, 20, kM, 36, 1.2, Hex(0x5A5664), 0.8);
        break;
    }
    case kObiektOltarz: {
        c.RoundedRect(5, 14, 39, 26, 2);
        c.FillLit(kM, 27, 26, Hex(0x4A4450));
        cairo_rectangle(cr, 5, 14, 39, 6);
        c.Source(Hex(0x6A6470));
        cairo_fill(cr);
        Skull(c, kM, 26, 5.5);
        Skull(c, 13, 30, 4);
        Skull(c, 36, 30, 4);
        for (double x : {9.0, 40.0}) {
            cairo_rectangle(cr, x - 1.5, 9, 3, 7);
            c.Source(Hex(0xE8E0C8));
            cairo_fill(cr);
            Flame(c, x, 7.5, 2.2);
        }
        c.Line(12, 34, 20, 40, 1.4, Hex(0x7A1010), 0.8);
        break;
    }
    case kObiektPochodnia:
        Glow(c, kM, kM - 3, 20, Hex(0xFF9030), 0.4);
        c.Line(kM - 8, kTile - 4, kM, kM + 4, 2, Hex(0x2A2A2E));
        c.Line(kM + 8, kTile - 4, kM, kM + 4, 2, Hex(0x2A2A2E));
        c.Line(kM, kTile - 3, kM, kM + 4, 2, Hex(0x3A3A40));
        c.Ellipse(kM, kM, 11, 6);
        c.FillLit(kM, kM, 11, Hex(0x4A4A52));
        c.Ellipse(kM, kM - 1, 8, 4);
        c.Source(Hex(0x8A2A08));
        cairo_fill(cr);
        Flame(c, kM - 2, kM - 5, 5);
        Flame(c, kM + 3, kM - 3, 4);
        Flame(c, kM, kM - 9, 3);
        break;
    case kObiektRuiny: {
        Random los(seed);
        for (int row = 0; row < 3; ++row) {
            const int blocks = 4 - row - (row == 2 ? 1 : 0);
            for (int k = 0; k < blocks; ++k) {
                const double x = 4 + k * 11 + row * 4, y = 30 - row * 8;
                c.RoundedRect(x, y, 10.5, 7.5, 1.2);
                c.FillLit(x + 5, y + 4, 8, Mix(Hex(0x8A8478), Hex(0xA8A294), los.Unit()));
            }
        }
        for (int i = 0; i < 6; ++i) {
            const double x = los.Range(8, 44), y = los.Range(38, 45), r = los.Range(1.5, 3);
            c.Circle(x, y, r);
            c.FillLit(x, y, r, Hex(0x8A8478));
        }
        c.Line(10, 30, 18, 26, 1.2, Hex(0x4A6A2A), 0.9);
        break;
    }
    case kObiektNagrobek: {
        c.Ellipse(kM + 2, 41, 12, 4);
        c.Source(Hex(0x3A2E20), 0.6);
        cairo_fill(cr);
        cairo_move_to(cr, kM - 9, 42);
        cairo_line_to(cr, kM - 9, 16);
        cairo_arc(cr, kM, 16, 9, kPi, 2 * kPi);
        cairo_line_to(cr, kM + 9, 42);
        cairo_close_path(cr);
        c.FillLit(kM, 26, 16, Hex(0x8A8890));
        c.Line(kM, 15, kM, 31, 2, Hex(0x4A4850));
        c.Line(kM - 5, 20, kM + 5, 20, 2, Hex(0x4A4850));
        break;
    }
    case kObiektGruz: {
        Random los(seed);
        for (int i = 0; i < 14; ++i) {
            const double x = kM + los.Range(-15, 15), y = kM + 4 + los.Range(-12, 12),
                         r = los.Range(3, 7) * (1 - i / 20.0);
            Rock(c, x, y, r, r * 0.8, Mix(Hex(0x7A746A), Hex(0xA09A8E), los.Unit()),
                 seed + static_cast<std::uint32_t>(i), 0);
        }
        break;
    }
    case kObiektPieczec: {
        Glow(c, kM, kM, 24, Hex(0x6080FF), 0.5);
        for (double r : {19.0, 13.0}) {
            c.Circle(kM, kM, r);
            c.Source(Hex(0xC8E0FF));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        for (int k = 0; k <= 5; ++k) {
            const double a = -kPi / 2 + k * 4 * kPi / 5;
            const double x = kM + std::cos(a) * 13, y = kM + std::sin(a) * 13;
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        c.Source(Hex(0xE8F4FF));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        break;
    }
    case kObiektKrata: {
        cairo_rectangle(cr, 0, 0, kTile, 6);
        c.Source(Hex(0x4A4652));
        cairo_fill(cr);
        for (double x = 4; x < kTile; x += 6.5)
            c.Line(x, 4, x, kTile - 1, 2.2, Hex(0x3A3A42));
        for (double y = 12; y < kTile; y += 9)
            c.Line(1, y, kTile - 1, y, 2.0, Hex(0x2E2E36));
        for (double x = 4; x < kTile; x += 6.5)
            c.Line(x - 0.6, 4, x - 0.6, kTile - 1, 0.6, Hex(0x8A8A96), 0.8);
        break;
    }
    case kObiektNamiot: {
        c.Circle(kM, kM + 1, 20);
        c.FillLit(kM, kM + 1, 20, Hex(0xB08858), 1.0, 0.3, 0.45);
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            c.Line(kM, kM + 1, kM + std::cos(a) * 20, kM + 1 + std::sin(a) * 20, 0.9, Hex(0x6A4A2A), 0.8);
        }
        cairo_move_to(cr, kM, kM + 1);
        cairo_line_to(cr, kM - 6, kM + 20);
        cairo_line_to(cr, kM + 6, kM + 20);
        cairo_close_path(cr);
        c.Source(Hex(0x3A2616));
        cairo_fill(cr);
        c.Circle(kM, kM + 1, 2.5);
        c.Source(Hex(0x4A3018));
        cairo_fill(cr);
        break;
    }
    case kObiektTotem: {
        c.RoundedRect(kM - 7, 3, 14, 43, 3);
        c.FillLit(kM, 24, 20, Hex(0x8A5A34));
        const Rgb paint[] = {Hex(0xC83A28), Hex(0x2A8A9A), Hex(0xE8C040)};
        for (int k = 0; k < 3; ++k) {
            const double y = 8 + k * 13;
            c.Circle(kM - 3, y + 2, 1.8);
            c.Circle(kM + 3, y + 2, 1.8);
            c.Source(paint[k]);
            cairo_fill(cr);
            c.Line(kM - 3, y + 7, kM + 3, y + 7, 1.5, Hex(0x2A1A10));
        }
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, kM + s * 7, 8);
            cairo_line_to(cr, kM + s * 18, 5);
            cairo_line_to(cr, kM + s * 7, 14);
            cairo_close_path(cr);
            c.Source(Hex(0x6A4426));
            cairo_fill(cr);
        }
        break;
    }
    case kObiektGrzyb: {
        c.Line(kM + 2, kM + 6, kM + 3, kTile - 4, 7, Hex(0xE0D8C0));
        c.Ellipse(kM, kM - 3, 20, 16);
        c.FillLit(kM, kM - 3, 20, Hex(0xB02A3A));
        Random los(seed);
        for (int i = 0; i < 8; ++i) {
            const double a = los.Unit() * 2 * kPi, d = los.Range(3, 14);
            c.Ellipse(kM + std::cos(a) * d, kM - 3 + std::sin(a) * d * 0.8, 2.6, 2.1);
            c.Source(Hex(0xF4ECE0), 0.95);
            cairo_fill(cr);
        }
        break;
    }
    case kObiektKrysztal:
        Glow(c, kM, kM, 22, Hex(0x9AE0FF), 0.35);
        Shard(c, 32, 44, 11, 26, 3, Hex(0x6AB8E8), Hex(0xD8F4FF));
        Shard(c, 22, 46, 14, 38, -2, Hex(0x5AA8E0), Hex(0xE8F8FF));
        Shard(c, 13, 44, 9, 20, -4, Hex(0x4A98D0), Hex(0xC8ECFF));
        break;
    case kObiektSkalaKrypty:
        Rock(c, kM, kM, 23, 22, Hex(0x4A4440), seed, 3);
        break;
    case kObiektMurPiekla: {
        BlockWall(c, Hex(0x2A2224), Hex(0x3E3436), 12, seed);
        for (double x = 4; x < kTile; x += 10) {
            cairo_move_to(cr, x - 3, 11);
            cairo_line_to(cr, x, 0.5);
            cairo_line_to(cr, x + 3, 11);
            cairo_close_path(cr);
            c.Source(Hex(0x18141A));
            cairo_fill(cr);
            c.Line(x - 0.7, 2, x - 2, 10, 0.7, Hex(0x8A6A7A), 0.7);
        }
        Random los(seed);
        for (int k = 0; k < 4; ++k) {
            const double x = los.Range(4, 44), y = los.Range(16, 44);
            c.Line(x, y, x + 3, y + 2, 0.8, Hex(0xE04010), 0.8);
        }
        break;
    }
    case kObiektDachPiekla:
        Roof(c, Hex(0x2A2030), 0, true);
        break;
    case kObiektScianaPiekla:
        HouseFront(c, 0, true);
        break;
    default: {
        // a number the world has not named yet: a plain boulder
        Rock(c, kM, kM + 2, 16, 13, Hex(0x8A8680), seed);
        break;
    }
    }
}

} // namespace

void HouseFront(Canvas& c, int what, bool hell) {
    cairo_t* cr = c.cr();
    const Rgb plaster = hell ? Hex(0x5A2220) : Hex(0xD8C8A0);
    const Rgb timber = hell ? Hex(0x1E1416) : Hex(0x5A3A22);
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kTile, kTile);
    cairo_pattern_add_color_stop_rgb(p, 0, Lighter(plaster, 0.1).r, Lighter(plaster, 0.1).g,
                                     Lighter(plaster, 0.1).b);
    cairo_pattern_add_color_stop_rgb(p, 1, Darker(plaster, 0.12).r, Darker(plaster, 0.12).g,
                                     Darker(plaster, 0.12).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // footing
    Random los(hell ? 77u : 7u);
    for (double x = -4; x < kTile; x += 9) {
        c.RoundedRect(x + 0.5, kTile - 8, 8, 7.5, 1.5);
        c.Source(Mix(Hex(0x7A7670), Hex(0x9A968E), los.Unit()));
        cairo_fill(cr);
    }
    // frame
    cairo_rectangle(cr, 0, 0, kTile, 3);
    cairo_rectangle(cr, 0, kTile - 10, kTile, 2.5);
    cairo_rectangle(cr, 0, 0, 3, kTile - 8);
    cairo_rectangle(cr, kTile - 3, 0, 3, kTile - 8);
    c.Source(timber);
    cairo_fill(cr);
    if (what == 0) {
        // a window with shutters and a warm light inside
        cairo_rectangle(cr, 14, 11, 21, 19);
        c.Source(timber);
        cairo_fill(cr);
        cairo_rectangle(cr, 16, 13, 17, 15);
        cairo_pattern_t* g = cairo_pattern_create_linear(16, 13, 33, 28);
        cairo_pattern_add_color_stop_rgb(g, 0, hell ? 1.0 : 0.95, hell ? 0.45 : 0.85, hell ? 0.1 : 0.5);
        cairo_pattern_add_color_stop_rgb(g, 1, hell ? 0.6 : 0.55, hell ? 0.1 : 0.4, hell ? 0.05 : 0.15);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        c.Line(24.5, 13, 24.5, 28, 1.4, timber);
        c.Line(16, 20.5, 33, 20.5, 1.4, timber);
        for (double x : {8.0, 35.0}) {
            cairo_rectangle(cr, x, 11, 6, 19);
            c.Source(hell ? Hex(0x3A1A18) : Hex(0x4A6A3A));
            cairo_fill(cr);
            c.Line(x + 1, 15, x + 5, 15, 0.7, Hex(0x000000), 0.3);
            c.Line(x + 1, 25, x + 5, 25, 0.7, Hex(0x000000), 0.3);
        }
    } else if (what == 2) {
        // an open door: a warm lit doorway under a lintel
        cairo_rectangle(cr, 22, 9, 22, kTile - 17);
        c.Source(timber);
        cairo_fill(cr);
        cairo_rectangle(cr, 24, 12, 18, kTile - 20);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 12, 0, kTile - 8);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.12, 0.05);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.55, 0.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // the door leaf stands open against the wall
        cairo_rectangle(cr, 42, 12, 4, kTile - 20);
        c.Source(Hex(0x7A5030));
        cairo_fill(cr);
        // a step in front
        cairo_rectangle(cr, 20, kTile - 8, 26, 4);
        c.Source(Hex(0xA8A49C));
        cairo_fill(cr);
    } else {
        // a closed door under a small lintel
        cairo_rectangle(cr, 14, 9, 21, kTile - 17);
        c.Source(timber);
        cairo_fill(cr);
        cairo_rectangle(cr, 16, 11, 17, kTile - 19);
        c.Source(hell ? Hex(0x3A1410) : Hex(0x7A5030));
        cairo_fill(cr);
        for (double x = 20; x < 33; x += 4.3)
            c.Line(x, 11, x, kTile - 8, 0.7, Hex(0x000000), 0.35);
        c.Circle(29.5, 26, 1.3);
        c.Source(Hex(0xD8B040));
        cairo_fill(cr);
    }
}

Image ObjectPicture(int number) {
    Canvas c(kTile, kTile);
    Draw(c, number);
    return c.ToImage();
}

Image ObjectShadow(const Image& picture) {
    return ShadowOf(picture, 3, 9, 2, 1.0);
}

} // namespace mapgfx
