// The tools of the ground tiles.
#include "forge/gfx/map_grunty_narzedzia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx::grunty {
namespace {
// Builds tile pictures in two ways: colour functions evaluated pixel by pixel, and vector details
// painted over them on a canvas. Details cross the tile's edges through Wrapped, which runs one
// callback nine times, so each routine takes its random values before that call; a draw inside the
// callback would make the copies differ and open a seam. The detail routines share the caller's
// Random, so changing the number or order of draws in one alters whatever is drawn after it.
constexpr double kPi = std::numbers::pi;
}

// The sign of k picks the direction and its size the strength, capped at 1: -0.2 darkens by 0.2,
// while 1.5 lightens by 1.
Rgb Shade(Rgb c, double k) {
    return k >= 0 ? Lighter(c, std::min(k, 1.0)) : Darker(c, std::min(-k, 1.0));
}

// Subtracting a half centres the value on zero, so that grain darkens as often as it lightens and
// leaves the average tone alone.
double Grain(std::uint32_t seed, int x, int y) {
    return HashUnit(seed, x, y) - 0.5;
}

// The picture of a colour function evaluated at every pixel centre.
Image PerPixel(const std::function<Rgb(int, int)>& f) {
    Image out(kTile, kTile);
    // f receives whole pixel indices; a function that samples a continuous field adds the 0.5
    // itself, as Field does.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            out.at(x, y) = Pack(f(x, y));
    return out;
}

// Draws something nine times, shifted by a whole tile in every direction, so that whatever
// crosses an edge comes back in on the other side.
void Wrapped(const std::function<void(double, double)>& draw) {
    // The callback must add both offsets to its coordinates. With a 49-pixel tile, a line from x =
    // 47 to 51 is also drawn from -2 to 2, which fills the left edge. Only one tile of shift is
    // covered, so a detail must not reach further than that.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            draw(dx * kP, dy * kP);
}

// Nearest and second-nearest feature points of a jittered g × g grid repeating every tile.

Komorka Voronoi(std::uint32_t seed, double x, double y, int g, double jitter) {
    const double s = kP / g;
    const int ix = static_cast<int>(std::floor(x / s)), iy = static_cast<int>(std::floor(y / s));
    Komorka k;
    // Two cells each way, not one: with strong jitter a point can sit anywhere in its cell, so the
    // second-nearest may lie two cells off.
    for (int oy = -2; oy <= 2; ++oy) {
        for (int ox = -2; ox <= 2; ++ox) {
            const int cx = ix + ox, cy = iy + oy;
            // The remainder of a negative number is negative in C++, hence the second step: with g
            // = 7, cell -1 becomes (-1 + 7) % 7 = 6. Hashing the wrapped index gives opposite
            // edges the same jitter.
            const auto wx = static_cast<std::uint32_t>(((cx % g) + g) % g);
            const auto wy = static_cast<std::uint32_t>(((cy % g) + g) % g);
            const std::uint64_t h = Hash(seed, wx, wy);
            // Two separate 16-bit pieces of one hash give the two offsets, each within half of
            // jitter, measured in cells.
            const double jx = (static_cast<double>(h & 0xFFFF) / 65535.0 - 0.5) * jitter;
            const double jy = (static_cast<double>((h >> 16) & 0xFFFF) / 65535.0 - 0.5) * jitter;
            // The position uses the unwrapped cell, so distances stay continuous across the tile's
            // edge.
            const double px = (cx + 0.5 + jx) * s, py = (cy + 0.5 + jy) * s;
            const double d = std::hypot(x - px, y - py);
            if (d < k.d1) {
                // The old nearest point moves down to second place before it is overwritten. On
                // the border between two cells d1 equals d2, so d2 - d1 falls to zero there.
                k.d2 = k.d1;
                k.d1 = d;
                // Wrapped indices give a cell cut by the edge one id on both sides, from 0 to g *
                // g - 1. The centre stored next to it is unwrapped and may lie outside the tile.
                k.id = static_cast<int>(wy * static_cast<std::uint32_t>(g) + wx);
                k.cx = px;
                k.cy = py;
            } else if (d < k.d2) {
                k.d2 = d;
            }
        }
    }
    return k;
}

// A noisy two-tone field: the usual base of a natural ground.
Image Field(std::uint32_t seed, Rgb dark, Rgb light, int cells, double grain) {
    return PerPixel([=](int x, int y) {
        const double n = TileNoise(seed, x + 0.5, y + 0.5, cells, kP, 3);
        // Stretches the contrast around the middle: 0.7 becomes 0.86, and noise below about 0.22
        // or above 0.78 becomes pure dark or pure light.
        const double t = std::clamp((n - 0.5) * 1.8 + 0.5, 0.0, 1.0);
        // The shifted seed keeps the grain from following the noise underneath.
        return Shade(Mix(dark, light, t), Grain(seed + 7, x, y) * grain);
    });
}

// --- details -------------------------------------------------------------------------------------
void Blades(Canvas& c, Random& los, int count, Rgb base, double length, double spread) {
    for (int i = 0; i < count; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP;
        // The blade grows upward from its root, and tilt is a share of its length: at tilt 0.5 a
        // 6-pixel blade ends 3 pixels to the side.
        const double tilt = los.Range(-0.5, 0.5), len = length * los.Range(0.6, 1.2);
        const double tone = los.Range(-spread, spread);
        const Rgb col = Shade(base, tone);
        Wrapped([&](double dx, double dy) {
            c.Line(x + dx, y + dy, x + dx + tilt * len, y + dy - len, 1.0, col, 0.9);
        });
        // a lit tip on the side of the light
        const Rgb tip = Lighter(col, 0.3);
        Wrapped([&](double dx, double dy) {
            cairo_rectangle(c.cr(), x + dx + tilt * len - 0.5, y + dy - len - 0.5, 1, 1);
            c.Source(tip, 0.7);
            cairo_fill(c.cr());
        });
    }
}

void Pebbles(Canvas& c, Random& los, int count, Rgb base, double rmin, double rmax, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP;
        const double rx = los.Range(rmin, rmax), ry = rx * los.Range(0.6, 0.95);
        const Rgb col = Shade(base, los.Range(-0.2, 0.2));
        Wrapped([&](double dx, double dy) {
            // The shadow goes down first, slightly right and below, so the pebble hides all but a
            // thin edge of it. Its strength follows alpha, so faint pebbles do not keep dark
            // shadows.
            c.Ellipse(x + dx + 0.6, y + dy + 0.8, rx, ry);
            c.Source({0, 0, 0}, 0.25 * alpha);
            cairo_fill(c.cr());
            c.Ellipse(x + dx, y + dy, rx, ry);
            c.FillLit(x + dx, y + dy, rx, col, alpha, 0.45, 0.35);
        });
    }
}

void Leaves(Canvas& c, Random& los, int count, std::initializer_list<Rgb> colours, double size,
            double alpha) {
    const std::vector<Rgb> cols(colours);
    for (int i = 0; i < count; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP;
        const double angle = los.Unit() * 2 * kPi, len = size * los.Range(0.7, 1.2);
        // The list must hold at least one colour, since its size is the bound of the random index.
        const Rgb col = Shade(cols[static_cast<std::size_t>(los.Below(static_cast<int>(cols.size())))],
                              los.Range(-0.15, 0.15));
        Wrapped([&](double dx, double dy) {
            // Each copy moves and turns the canvas, so the state must be restored before the next
            // one or the transforms would add up.
            cairo_save(c.cr());
            cairo_translate(c.cr(), x + dx, y + dy);
            cairo_rotate(c.cr(), angle);
            c.Ellipse(0.5, 0.7, len, len * 0.45);
            c.Source({0, 0, 0}, 0.25 * alpha);
            cairo_fill(c.cr());
            c.Ellipse(0, 0, len, len * 0.45);
            c.Source(col, alpha);
            cairo_fill(c.cr());
            c.Line(-len * 0.8, 0, len * 0.8, 0, 0.5, Darker(col, 0.3), 0.6 * alpha);
            cairo_restore(c.cr());
        });
    }
}

void Cracks(Canvas& c, Random& los, int count, Rgb col, double width, double alpha, double length) {
    for (int i = 0; i < count; ++i) {
        double x = los.Unit() * kP, y = los.Unit() * kP;
        double angle = los.Unit() * 2 * kPi;
        std::vector<std::pair<double, double>> pts{{x, y}};
        // Three to six segments share the length, so more steps give a finer wander and not a
        // longer crack: 12 pixels in 4 steps makes segments of 2.1 to 3.9.
        const int steps = 3 + los.Below(4);
        for (int s = 0; s < steps; ++s) {
            angle += los.Range(-0.8, 0.8);
            const double step = length / steps * los.Range(0.7, 1.3);
            x += std::cos(angle) * step;
            y += std::sin(angle) * step;
            pts.emplace_back(x, y);
        }
        Wrapped([&](double dx, double dy) {
            cairo_set_line_width(c.cr(), width);
            cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
            cairo_move_to(c.cr(), pts[0].first + dx, pts[0].second + dy);
            for (std::size_t k = 1; k < pts.size(); ++k)
                cairo_line_to(c.cr(), pts[k].first + dx, pts[k].second + dy);
            c.Source(col, alpha);
            // Stroking clears the path, so the lip below has to trace the points again.
            cairo_stroke(c.cr());
            // the lower lip of a crack catches the light
            cairo_move_to(c.cr(), pts[0].first + dx + 0.7, pts[0].second + dy + 0.7);
            for (std::size_t k = 1; k < pts.size(); ++k)
                cairo_line_to(c.cr(), pts[k].first + dx + 0.7, pts[k].second + dy + 0.7);
            c.Source({1, 1, 1}, alpha * 0.12);
            cairo_set_line_width(c.cr(), width * 0.6);
            cairo_stroke(c.cr());
        });
    }
}

void Dots(Canvas& c, Random& los, int count, std::initializer_list<Rgb> colours, double r, double alpha) {
    const std::vector<Rgb> cols(colours);
    for (int i = 0; i < count; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP;
        // As in Leaves, an empty colour list is not allowed.
        const Rgb col = cols[static_cast<std::size_t>(los.Below(static_cast<int>(cols.size())))];
        const double rr = r * los.Range(0.7, 1.2);
        Wrapped([&](double dx, double dy) {
            c.Circle(x + dx, y + dy, rr);
            c.Source(col, alpha);
            cairo_fill(c.cr());
        });
    }
}

Image Finish(Canvas& c) {
    return c.ToImage();
}

} // namespace mapgfx::grunty
