// The parts the map objects are drawn from.
#include "forge/gfx/map_obiekty_czesci.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "forge/kit/noise.h"

namespace mapgfx::czesci {
namespace {
// Paints map props straight onto the caller's canvas, back to front, so the order of the calls
// inside each part is its depth order. Most parts are placed by coordinates, while BlockWall, Roof
// and Fence are laid out over the whole tile and run to its edges to meet their neighbours.
// Highlights lean to the top-left throughout. Parts that take a seed create their own Random from
// it, so the same arguments repeat the same shape, and an added or removed draw changes everything
// drawn later in that part.
constexpr double kPi = std::numbers::pi;
}

// The trunk widens toward the ground: at width 6 it spans 3 pixels each side of x at the top and
// 4.2 at the bottom.
void Trunk(Canvas& c, double x, double top, double bottom, double width, Rgb bark) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - width / 2, top);
    cairo_line_to(cr, x + width / 2, top);
    cairo_line_to(cr, x + width * 0.7, bottom);
    cairo_line_to(cr, x - width * 0.7, bottom);
    cairo_close_path(cr);
    // The gradient is wider than the trunk, so even the foot, at 0.7 of width from the centre,
    // stops short of the full end tones.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - width, 0, x + width, 0);
    const Rgb hi = Lighter(bark, 0.25), lo = Darker(bark, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo keeps its own reference to the pattern while it is the source, so ours is released
    // here to avoid a leak.
    cairo_pattern_destroy(p);
}

void Crown(Canvas& c, double cx, double cy, double r, Rgb leaf, std::uint32_t seed, int lumps) {
    Random los(seed);
    // A dark mass shifted right and down goes first; where the lumps leave it uncovered, it reads
    // as the shaded side and the gaps between leaves.
    c.Blob(cx + 1, cy + 1.5, r, r * 0.92, 0.12, 10, los);
    c.Source(Darker(leaf, 0.55));
    cairo_fill(c.cr());
    for (int i = 0; i < lumps; ++i) {
        // The square root spreads the lumps evenly over the disc; a plain random radius would
        // crowd them in the middle.
        const double a = los.Unit() * 2 * kPi, d = r * 0.55 * std::sqrt(los.Unit());
        const double lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d;
        // With centres up to 0.55 r out and radii up to 0.5 r, lumps stay close to the crown's
        // outline.
        const double lr = r * los.Range(0.35, 0.5);
        // lumps toward the light are brighter
        const double toLight = -((lx - cx) + (ly - cy)) / (2 * r);
        c.Blob(lx, ly, lr, lr * 0.95, 0.15, 7, los);
        // Lumps on the shaded side have a negative toLight, which is cut to 0 so they keep the
        // plain leaf colour. With r = 20, a lump 8 left and 4 up gets 12 / 40 = 0.3, and so is
        // lightened by 0.09.
        c.FillLit(lx, ly, lr, Lighter(leaf, std::max(0.0, toLight * 0.3)), 1.0, 0.35, 0.35);
    }
    // small glints
    for (int i = 0; i < 10; ++i) {
        // With y pointing down, angles from pi to 1.5 pi cover the upper-left quarter, the side
        // facing the light.
        const double a = los.Range(kPi, 1.5 * kPi), d = r * los.Range(0.2, 0.8);
        c.Circle(cx + std::cos(a) * d, cy + std::sin(a) * d, 0.9);
        c.Source(Lighter(leaf, 0.45), 0.6);
        cairo_fill(c.cr());
    }
}

// Stacks four shrinking stars from the widest at the bottom to the smallest on top. Snow takes
// draws from the same Random, so a snowy tree and a bare one with equal seeds differ in outline
// from the second tier on.
void Conifer(Canvas& c, double cx, double cy, double r, Rgb needles, bool snow, std::uint32_t seed) {
    Random los(seed);
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        // Radii fall to 1, 0.78, 0.56 and 0.34 of r: for r = 20 that is 20, 15.6, 11.2 and 6.8,
        // which leaves a ring of each lower tier in view.
        const double rr = r * (1.0 - t * 0.22);
        const double ox = -t * 0.8, oy = -t * 0.8; // tiers lean toward the light
        const int spikes = 9 + t;
        cairo_new_path(c.cr());
        for (int k = 0; k <= spikes * 2; ++k) {
            // The t * 0.3 term turns each tier a little so that the spikes do not line up.
            const double a = k * kPi / spikes + t * 0.3;
            // Even steps are spike tips and odd ones the notches between them, at 0.68 of the
            // radius; each is jittered by up to 6 percent.
            const double d = (k % 2 == 0 ? rr : rr * 0.68) * (1 + los.Range(-0.06, 0.06));
            const double x = cx + ox + std::cos(a) * d, y = cy + oy + std::sin(a) * d;
            if (k == 0)
                cairo_move_to(c.cr(), x, y);
            else
                cairo_line_to(c.cr(), x, y);
        }
        cairo_close_path(c.cr());
        // Higher tiers are lighter: the needles are first darkened by 0.3, then lightened by 0,
        // 0.12, 0.24 and 0.36.
        const Rgb tone = Lighter(Darker(needles, 0.3), t * 0.12);
        c.FillLit(cx + ox, cy + oy, rr, tone, 1.0, 0.25, 0.35);
        if (snow) {
            // Snow belongs to its own tier, so the next tier up covers part of it, and the patches
            // keep mostly to the upper left.
            for (int k = 0; k < 5; ++k) {
                const double a = los.Range(0.9 * kPi, 1.6 * kPi), d = rr * los.Range(0.3, 0.8);
                c.Ellipse(cx + ox + std::cos(a) * d, cy + oy + std::sin(a) * d, 2.2, 1.4);
                c.Source(Hex(0xF4F8FF), 0.9);
                cairo_fill(c.cr());
            }
        }
    }
    // The tip sits at the centre of the top tier, whose offset is -3 * 0.8 = -2.4.
    c.Circle(cx - 2.4, cy - 2.4, 1.5);
    c.Source(Lighter(needles, snow ? 0.8 : 0.3));
    cairo_fill(c.cr());
}

void Rock(Canvas& c, double cx, double cy, double rx, double ry, Rgb stone, std::uint32_t seed, int cracks) {
    Random los(seed);
    c.Blob(cx, cy, rx, ry, 0.14, 9, los);
    // The outline is random and is needed twice more, for the clip and for the edge line, so a
    // copy is kept. This function owns it and must destroy it at the end.
    cairo_path_t* outline = cairo_copy_path(c.cr());
    c.FillLit(cx, cy, std::max(rx, ry), stone, 1.0, 0.45, 0.55);
    // facets: a lighter plane toward the top-left
    cairo_save(c.cr());
    cairo_append_path(c.cr(), outline);
    // The clip keeps the facet and the cracks inside the irregular outline, which they could
    // otherwise cross.
    cairo_clip(c.cr());
    c.Blob(cx - rx * 0.3, cy - ry * 0.35, rx * 0.55, ry * 0.45, 0.2, 6, los);
    c.Source(Lighter(stone, 0.25), 0.55);
    cairo_fill(c.cr());
    for (int k = 0; k < cracks; ++k) {
        const double a = los.Unit() * 2 * kPi;
        // Cracks start at a fifth of the radius and run outward to the full ellipse, so they never
        // meet in one point at the centre.
        const double x0 = cx + std::cos(a) * rx * 0.2, y0 = cy + std::sin(a) * ry * 0.2;
        c.Line(x0, y0, x0 + std::cos(a) * rx * 0.8, y0 + std::sin(a) * ry * 0.8, 0.8, Darker(stone, 0.6),
               0.7);
    }
    // The clip has to go before the edge is stroked, or the outer half of the line would be cut
    // off. Restoring does not bring a path back, so the outline is appended again.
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
    // The normal is the direction turned by a quarter, used to set leaflets on both sides of the
    // rib.
    const double nx = -dy, ny = dx;
    // leaflets along a curved rib
    for (int i = 1; i <= 8; ++i) {
        // Dividing by 9 keeps the eight leaflet pairs off both the root and the tip. The sine
        // makes them longest near the middle and short at the ends.
        const double t = i / 9.0;
        const double px = x0 + dx * length * t, py = y0 + dy * length * t;
        const double w = width * std::sin(t * kPi) * 1.1;
        for (int side : {-1, 1}) {
            // The 0.6 share of the rib's direction sweeps the leaflets toward the tip.
            c.Line(px, py, px + (nx * side + dx * 0.6) * w, py + (ny * side + dy * 0.6) * w, 1.3,
                   side < 0 ? Lighter(leaf, 0.15) : Darker(leaf, 0.15), 1.0);
        }
    }
    cairo_set_line_width(cr, 1.0);
    // Drawn last, the rib covers the roots of the leaflets.
    c.Line(x0, y0, x0 + dx * length, y0 + dy * length, 1.0, Darker(leaf, 0.35), 1.0);
}

void BlockWall(Canvas& c, Rgb stone, Rgb top, double topHeight, std::uint32_t seed) {
    Random los(seed);
    // top face
    cairo_rectangle(c.cr(), 0, 0, kTile, topHeight);
    c.Source(top);
    cairo_fill(c.cr());
    // A joint every quarter of the 49-pixel tile, starting at 0, keeps the spacing even from one
    // wall cell to the next.
    for (double x = 0; x < kTile; x += 12.25)
        c.Line(x, 0, x, topHeight, 0.6, Darker(top, 0.25), 0.7);
    // front face
    const double rowH = (kTile - topHeight) / 4.0;
    for (int row = 0; row < 4; ++row) {
        const double y = topHeight + row * rowH;
        // Odd rows shift by half of the 16-pixel block, so the upright joints do not line up.
        const double offset = (row % 2) * 8.0;
        // Starting a block before the edge fills the left side of the shifted rows with a cut
        // block.
        for (double x = -16 + offset; x < kTile; x += 16) {
            const Rgb b = Mix(stone, Lighter(stone, 0.2), los.Unit());
            // Each row down is 0.05 darker, reaching 0.15 at the foot of the wall.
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

// A negative end closes the roof on the left, a positive one on the right, and 0 is a middle piece
// that runs through both sides.
void Roof(Canvas& c, Rgb tile, int end, bool hell) {
    cairo_t* cr = c.cr();
    const double ridge = 17;
    // A closed end is pulled in by 3 pixels on its side; the open side reaches the tile's edge to
    // join the next piece.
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
        // Rows fall at 6, 11.5, 17 and so on; the one at 17 is skipped because the ridge beam lies
        // there.
        if (std::fabs(y - ridge) < 2) continue;
        const Rgb line = Darker(y < ridge ? upper : lower, 0.3);
        // The integer division shifts some rows by half a tile: y = 6 gives 1 and a shift of 3, y
        // = 11.5 gives 2 and no shift.
        for (double x = left + ((static_cast<int>(y) / 5) % 2) * 3; x < right; x += 6) {
            // Without a new sub-path cairo would join each arc to the previous one with a straight
            // line.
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
        // The gable board lies inside the shortened roof: from x = 3 on a left end, from 43 on a
        // right end of a 49-pixel tile.
        const double x = end < 0 ? left : right - 3;
        cairo_rectangle(cr, x, 2, 3, kTile - 2);
        c.Source(hell ? Hex(0x2A1010) : Hex(0x5A3A22));
        cairo_fill(cr);
        c.Line(x + 0.5, 2, x + 0.5, kTile, 0.8, hell ? Hex(0x6A2A20) : Hex(0x8A6040), 0.9);
    }
    if (hell) {
        // glowing seams between the obsidian tiles
        Random los(0x5EA11);
        // The seed is fixed, so hell roofs with the same end show the same seams.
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
            // Rails span the whole tile so that fences in neighbouring cells connect.
            cairo_rectangle(c.cr(), 0, y - 1.2, kTile, 2.4);
            c.Source(Hex(0x9A7048));
            cairo_fill(c.cr());
            c.Line(0, y - 1, kTile, y - 1, 0.6, Hex(0xC8A070), 0.8);
        }
        // Posts come after the rails to stand in front of them.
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
    // The rim is drawn last, and being centred on r it reaches 0.7 pixels beyond it.
    c.Circle(x, y, r);
    c.Source(Hex(0x4A4A50));
    cairo_set_line_width(c.cr(), 1.4);
    cairo_stroke(c.cr());
}

// Here x and y are the top-left corner, unlike Barrel, which takes its centre.
void Crate(Canvas& c, double x, double y, double s) {
    cairo_rectangle(c.cr(), x, y, s, s);
    // The light is centred on the box, and 0.7 s is about half its diagonal, so the shading
    // reaches the corners.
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
    // The lower ellipse reaches 1.3 r below the centre while the head ends at 1.1 r, so it shows
    // as a jaw.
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
        // Knobs of radius 1.8 stand out from a shaft only 1.1 to each side and hide its ends.
        c.Circle(x, y, 1.8);
        c.FillLit(x, y, 1.8, Hex(0xE8E0C8));
    }
}

void Flame(Canvas& c, double x, double y, double size) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, size * 1.8);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.6, 0.1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.9, 0.2, 0.05, 0.5);
    // Full transparency at the rim lets the flame fade out; for size 5 that is at 9 pixels.
    cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.1, 0, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(x, y, size * 1.8);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void Glow(Canvas& c, double x, double y, double r, Rgb colour, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    // The colour stays the same and only alpha falls to 0 at r, so the disc shows no edge.
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(x, y, r);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void Shard(Canvas& c, double x, double y, double w, double h, double lean, Rgb body, Rgb shine) {
    cairo_t* cr = c.cr();
    // The base is centred on x at height y, and lean moves only the tip sideways.
    cairo_move_to(cr, x + lean, y - h);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x - w / 2, y);
    cairo_close_path(cr);
    c.Source(body);
    cairo_fill(cr);
    // The second triangle shares the tip and the left edge but stops at the middle of the base,
    // giving a lit left facet.
    cairo_move_to(cr, x + lean, y - h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x - w / 2, y);
    cairo_close_path(cr);
    c.Source(shine, 0.8);
    cairo_fill(cr);
}

void Tree(Canvas& c, Rgb leaf, Rgb bark, double r, double trunkW, std::uint32_t seed) {
    // The trunk is painted first and starts inside the crown's area, so the crown hides its flat
    // top.
    Trunk(c, kM, kM, kTile - 3, trunkW, bark);
    Crown(c, kM - 1, kM - 4, r, leaf, seed);
}

} // namespace mapgfx::czesci
