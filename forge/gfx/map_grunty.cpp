// Ground tiles. Each ground is a per-pixel field of tileable noise in its region's palette, with
// small details (blades, pebbles, leaves, cracks, stones) drawn over it and repeated across the
// tile's edges, so that any two neighbouring cells of the same ground join without a seam.
#include "forge/gfx/map_grunty.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "forge/gfx/map_grunty_narzedzia.h"
#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"

namespace mapgfx {
using namespace kit;
namespace {

using namespace obiekty;
using namespace grunty;
// Paints a square ground tile for a given ground number and gathers the tiles of a whole range
// into a list. GroundPicture picks a painter and palette by number and derives a seed from it;
// GroundPictures calls it for each number from 0 up. A painter either computes its picture pixel
// by pixel, or draws details from a seeded Random stream on a Canvas, usually over such a computed
// picture, and ends with Finish. The painters share no mutable state: two pictures line up through
// equal seeds and arguments, which the animation frames and several overlays rely on.
constexpr double kPi = std::numbers::pi;
// --- the grounds ---------------------------------------------------------------------------------
Image Grass(std::uint32_t seed, Rgb dark, Rgb light, Rgb blade, int blades, double bladeLength) {
    Canvas c(kTile, kTile);
    // Load replaces the whole canvas, so it has to come before any detail is drawn.
    c.Load(Field(seed, dark, light, 3, 0.08));
    // The details take their places from this stream in the order of the calls. An extra draw or a
    // swapped call here moves whatever is drawn after it, though the tile stays the same from run
    // to run.
    Random los(seed);
    Blades(c, los, blades, blade, bladeLength, 0.3);
    return Finish(c);
}

Image Meadow(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x3F7A2C), Hex(0x68A444), 3, 0.08));
    Random los(seed);
    Blades(c, los, 70, Hex(0x4E8E36), 4.5, 0.3);
    for (int i = 0; i < 9; ++i) {
        // Position and colour are drawn outside Wrapped, so that each shifted copy is the same
        // flower. Drawn inside, the part that crosses one edge would not match the part that comes
        // in at the opposite edge.
        const double x = los.Unit() * kP, y = los.Unit() * kP;
        const Rgb petals[] = {Hex(0xF4F0E0), Hex(0xF2D23C), Hex(0xE080B0), Hex(0x8CA8F0)};
        const Rgb col = petals[los.Below(4)];
        Wrapped([&](double dx, double dy) {
            for (int p = 0; p < 5; ++p) {
                // Five petals 72 degrees apart. Their centres lie 1.3 from the middle, about 1.53
                // from each other, so circles of radius 1.0 overlap into one flower reaching 2.3
                // pixels out.
                const double a = p * 2 * kPi / 5;
                c.Circle(x + dx + std::cos(a) * 1.3, y + dy + std::sin(a) * 1.3, 1.0);
            }
            c.Source(col, 0.95);
            cairo_fill(c.cr());
            // The yellow heart goes on after the petals are filled, otherwise they would cover it.
            c.Circle(x + dx, y + dy, 0.7);
            c.Source(Hex(0xE8B020));
            cairo_fill(c.cr());
        });
    }
    return Finish(c);
}

Image Road(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x7A5A38), Hex(0x9E7C52), 3, 0.12));
    Random los(seed);
    Pebbles(c, los, 14, Hex(0x8E8270), 0.8, 1.8);
    // Specks come after the pebbles and may lie on top of them; both calls draw from the one
    // stream.
    Dots(c, los, 40, {Hex(0x5E442A), Hex(0xB09066)}, 0.45, 0.7);
    return Finish(c);
}

Image Gravel(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x6E6A62), Hex(0x8E8A80), 4, 0.12));
    Random los(seed);
    Pebbles(c, los, 70, Hex(0x9A968C), 0.8, 1.9);
    return Finish(c);
}

Image Scorched(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x3E1812), Hex(0x7A3020), 3, 0.14));
    Random los(seed);
    Cracks(c, los, 6, Hex(0x1A0806), 1.0, 0.8);
    Pebbles(c, los, 8, Hex(0x5A2A1E), 0.8, 1.6);
    // The glowing specks come last, so that neither the cracks nor the pebbles hide them.
    Dots(c, los, 5, {Hex(0xFF7A20), Hex(0xFFB040)}, 0.55, 0.9);
    return Finish(c);
}

// Plates of rock: a cellular field, each plate lit as a low dome from the top-left.
Image Rock(std::uint32_t seed, Rgb dark, Rgb light, int plates, double edge) {
    Image base = PerPixel([=](int x, int y) {
        const Komorka k = Voronoi(seed, x + 0.5, y + 0.5, plates, 0.9);
        const double n = TileNoise(seed + 3, x + 0.5, y + 0.5, 4, kP, 3);
        // The hash of the cell's id gives the whole plate one tone from 0 to 0.99, while the noise
        // varies inside it. A tone of 0.6 with noise 0.7 mixes at 0.25 + 0.3 + 0.2 = 0.75; the
        // clamp catches the extremes.
        const double tone =
            static_cast<double>(Hash(seed, static_cast<std::uint32_t>(k.id), 5) % 100) / 100.0;
        Rgb col = Mix(dark, light, std::clamp(0.25 + tone * 0.5 + (n - 0.5), 0.0, 1.0));
        const double dx = x + 0.5 - k.cx, dy = y + 0.5 - k.cy;
        // The offset from the plate's centre is measured in cell widths, so the dome looks alike
        // for any plate count. A pixel a quarter cell up and a quarter cell left gets -(-0.5) *
        // 0.25 = +0.125, its mirror image down and right -0.125.
        const double lit = -(dx + dy) / (kP / plates) * 0.25;
        col = Shade(col, lit);
        // The gap between the second nearest and the nearest centre falls to 0 on the border of
        // two plates. With an edge of 1.6, a gap of 0.8 darkens by 0.225 and a gap of 0 by the
        // full 0.45, so the joint has no hard rim.
        const double gap = k.d2 - k.d1;
        if (gap < edge) col = Darker(col, 0.45 * (1 - gap / edge));
        return Shade(col, Grain(seed + 9, x, y) * 0.1);
    });
    Canvas c(kTile, kTile);
    c.Load(base);
    Random los(seed);
    Cracks(c, los, 3, Darker(dark, 0.5), 0.7, 0.6, 9);
    return Finish(c);
}

// Cobbles: a jittered grid of rounded stones in mortar.
Image Cobbles(std::uint32_t seed, Rgb stone, Rgb mortar, int grid, double jitter) {
    return PerPixel([=](int x, int y) {
        const Komorka k = Voronoi(seed, x + 0.5, y + 0.5, grid, jitter);
        const double gap = k.d2 - k.d1;
        // One tone per stone, centred on zero (-0.5 to 0.49), so that stones turn out both lighter
        // and darker than the base colour.
        const double tone =
            static_cast<double>(Hash(seed, static_cast<std::uint32_t>(k.id), 1) % 100) / 100.0 - 0.5;
        // Half a grid cell serves as the stone's radius, which keeps the roundness of the shading
        // the same when the grid changes.
        const double r = kP / grid * 0.5;
        const double dx = (x + 0.5 - k.cx) / r, dy = (y + 0.5 - k.cy) / r;
        Rgb col = Shade(stone, tone * 0.3 - (dx + dy) * 0.16);
        col = Shade(col, Grain(seed, x, y) * 0.12);
        // Pure mortar up to a gap of 0.6, pure stone from 2.2 on, and a ramp between: a gap of 1.4
        // mixes them half and half. The ramp reaches 1 exactly at the limit of the test, so no
        // step shows there.
        if (gap < 2.2) col = Mix(mortar, col, std::clamp((gap - 0.6) / 1.6, 0.0, 1.0));
        return col;
    });
}

// Square flagstones (n × n to a tile), worn and cracked, with a lit top-left bevel.
Image Flags(std::uint32_t seed, Rgb stone, Rgb grout, int n, double wear, int cracks) {
    Image base = PerPixel([=](int x, int y) {
        // A whole number of slabs fits the period, so n must be at least 1. The hash of the slab's
        // column and row then gives each slab its own tone.
        const double s = kP / n;
        const int cx = static_cast<int>(x / s), cy = static_cast<int>(y / s);
        const double fx = x + 0.5 - cx * s, fy = y + 0.5 - cy * s;
        const double tone =
            static_cast<double>(Hash(seed, static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy)) %
                                100) /
                100.0 -
            0.5;
        const double noise = TileNoise(seed + 1, x + 0.5, y + 0.5, 4, kP, 3) - 0.5;
        Rgb col = Shade(stone, tone * 0.25 + noise * wear);
        col = Shade(col, Grain(seed, x, y) * 0.1);
        // The order matters: light on the two pixels at the top and left, dark on the two at the
        // bottom and right, then grout over the outermost one. A pixel centre 0.5 from the left
        // edge ends as grout, one at 1.5 keeps the bevel.
        const double edge = std::min({fx, fy, s - fx, s - fy});
        if (fx < 2 || fy < 2) col = Lighter(col, 0.12);
        if (s - fx < 2 || s - fy < 2) col = Darker(col, 0.2);
        if (edge < 1.0) col = grout;
        return col;
    });
    Canvas c(kTile, kTile);
    c.Load(base);
    Random los(seed);
    // Cracks are drawn after the slabs and may run across the grout; a count of 0 is used where
    // the floor must stay plain under other drawing.
    Cracks(c, los, cracks, Darker(grout, 0.3), 0.6, 0.6, 8);
    return Finish(c);
}

Image Savanna(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0xA88432), Hex(0xD4B45C), 3, 0.1));
    Random los(seed);
    Blades(c, los, 55, Hex(0xC8A448), 6.0, 0.25);
    Blades(c, los, 25, Hex(0x9A7A30), 4.0, 0.2);
    return Finish(c);
}

Image ForestFloor(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x2E2618), Hex(0x4A3E26), 3, 0.12));
    Random los(seed);
    Leaves(c, los, 28, {Hex(0x7A5426), Hex(0x94662C), Hex(0x5E6A2A), Hex(0xA0722E)}, 2.2);
    for (int i = 0; i < 20; ++i) {
        // Half a turn of angles is enough, because a twig looks the same from either end. Place
        // and angle are fixed before Wrapped so that its copies agree.
        const double x = los.Unit() * kP, y = los.Unit() * kP, a = los.Unit() * kPi;
        Wrapped([&](double dx, double dy) {
            c.Line(x + dx, y + dy, x + dx + std::cos(a) * 3, y + dy + std::sin(a) * 3, 0.6, Hex(0x8A6A3A),
                   0.8);
        });
    }
    return Finish(c);
}

Image RedEarth(std::uint32_t seed) {
    Image base = PerPixel([=](int x, int y) {
        const Komorka k = Voronoi(seed, x + 0.5, y + 0.5, 4, 0.8);
        const double n = TileNoise(seed, x + 0.5, y + 0.5, 3, kP, 3);
        Rgb col = Mix(Hex(0x9C4E2A), Hex(0xC2703E), n);
        const double dx = x + 0.5 - k.cx, dy = y + 0.5 - k.cy;
        col = Shade(col, -(dx + dy) * 0.008 + Grain(seed, x, y) * 0.1);
        const double gap = k.d2 - k.d1;
        // Darkening grows evenly toward the border of the clod: nothing at a gap of 1.3, 0.5 at
        // 0.3 and 0.65 at 0.
        if (gap < 1.3) col = Darker(col, 0.5 * (1.3 - gap));
        return col;
    });
    Canvas c(kTile, kTile);
    c.Load(base);
    Random los(seed);
    Blades(c, los, 10, Hex(0xB89440), 4.0, 0.2);
    return Finish(c);
}

Image JungleFloor(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x1E2414), Hex(0x34402A), 3, 0.12));
    Random los(seed);
    Leaves(c, los, 18, {Hex(0x2A5A26), Hex(0x3C6E2C), Hex(0x5A5020)}, 3.5);
    Leaves(c, los, 10, {Hex(0x1E4A22), Hex(0x2E6A30)}, 2.0);
    return Finish(c);
}

Image Sand(std::uint32_t seed, Rgb dark, Rgb light) {
    Image base = PerPixel([=](int x, int y) {
        const double n = TileNoise(seed, x + 0.5, y + 0.5, 3, kP, 3);
        const double warp = TileNoise(seed + 4, x + 0.5, y + 0.5, 3, kP) * 2.5;
        // The ripple makes three whole turns down the tile and one across. Moving by kP in either
        // direction adds whole turns, so it meets itself at the edges; a fraction in place of the
        // 3 or the 1 would leave a seam. The warp bends the lines and repeats with the same
        // period.
        const double ripple = std::sin(2 * kPi * (3 * (y + 0.5) + 1 * (x + 0.5)) / kP + warp * 2) * 0.5 + 0.5;
        // The sum can run from -0.1 to 1.05 when noise and ripple are both in 0..1, hence the
        // clamp before mixing.
        Rgb col = Mix(dark, light, std::clamp(n * 0.8 + ripple * 0.35 - 0.1, 0.0, 1.0));
        return Shade(col, Grain(seed, x, y) * 0.14);
    });
    Canvas c(kTile, kTile);
    c.Load(base);
    Random los(seed);
    Dots(c, los, 6, {Hex(0xF8F0E0), Hex(0xE0B8A0), Hex(0xC8B8A0)}, 0.7, 0.9);
    return Finish(c);
}

Image Moss(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x23702E), Hex(0x4AA446), 4, 0.1));
    Random los(seed);
    for (int i = 0; i < 16; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP, r = los.Range(2.5, 5);
        Wrapped([&](double dx, double dy) {
            c.Circle(x + dx, y + dy, r);
            // FillLit fills the current path, so the circle must be laid down just before it, with
            // the same centre and radius for the light to sit right. At 0.55 alpha, overlapping
            // cushions build up instead of hiding each other.
            c.FillLit(x + dx, y + dy, r, Hex(0x3C923C), 0.55, 0.3, 0.4);
        });
    }
    Dots(c, los, 20, {Hex(0x78C860)}, 0.5, 0.8);
    return Finish(c);
}

Image Snow(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0xC8D4E4), Hex(0xF6FAFF), 3, 0.04));
    Random los(seed);
    for (int i = 0; i < 6; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP, r = los.Range(3, 6);
        Wrapped([&](double dx, double dy) {
            // The bluish shadow, one pixel down and right, goes first; the white drift then covers
            // it except for a thin lower right rim.
            c.Ellipse(x + dx + 1, y + dy + 1, r, r * 0.6);
            c.Source(Hex(0x9AAAC8), 0.25);
            cairo_fill(c.cr());
            c.Ellipse(x + dx, y + dy, r, r * 0.6);
            c.Source(Hex(0xFFFFFF), 0.7);
            cairo_fill(c.cr());
        });
    }
    Dots(c, los, 10, {Hex(0xFFFFFF)}, 0.45, 1.0);
    return Finish(c);
}

Image Basalt(std::uint32_t seed) {
    Image base = PerPixel([=](int x, int y) {
        const Komorka k = Voronoi(seed, x + 0.5, y + 0.5, 3, 0.9);
        const double n = TileNoise(seed, x + 0.5, y + 0.5, 4, kP, 3);
        Rgb col = Mix(Hex(0x181416), Hex(0x3A3234), n);
        const double dx = x + 0.5 - k.cx, dy = y + 0.5 - k.cy;
        col = Shade(col, -(dx + dy) * 0.01 + Grain(seed, x, y) * 0.12);
        // The gap to the next plate drives the glow of the seam: pure orange at 0, half orange and
        // half rock at 0.8.
        const double gap = k.d2 - k.d1;
        if (gap < 1.6)
            col = Mix(Hex(0xE04010), col, std::clamp(gap / 1.6, 0.0, 1.0));
        else if (gap < 3.0)
            col = Mix(Hex(0x6A1A0A), col, std::clamp((gap - 1.6) / 1.4, 0.0, 1.0));
        return col;
    });
    // Nothing is drawn over the field, so the computed picture is returned without passing through
    // a canvas.
    return base;
}

Image Mud(std::uint32_t seed) {
    Image base = PerPixel([=](int x, int y) {
        const double n = TileNoise(seed, x + 0.5, y + 0.5, 3, kP, 3);
        // A second noise with its own seed decides where puddles lie, independent of the mottling
        // of the mud.
        const double p = TileNoise(seed + 11, x + 0.5, y + 0.5, 2, kP, 2);
        Rgb col = Mix(Hex(0x3E3020), Hex(0x5E4A30), n);
        if (p > 0.58) {
            // The puddle fades in from nothing at 0.58 and is full from about 0.663; at 0.62 the
            // mix is 0.48. Starting at 0 on the threshold avoids a hard outline.
            const double t = std::clamp((p - 0.58) * 12, 0.0, 1.0);
            const double gloss = TileNoise(seed + 5, x + 0.5, y + 0.5, 6, kP);
            col = Mix(col, Shade(Hex(0x3A3A30), gloss * 0.3), t);
        }
        return Shade(col, Grain(seed, x, y) * 0.08);
    });
    return base;
}

// Water: a few waves with whole numbers of crests across the tile, so it repeats; phase moves the
// crests for the second frame.
Image Water(std::uint32_t seed, Rgb deep, Rgb crest, double phase) {
    return PerPixel([=](int x, int y) {
        const double fx = x + 0.5, fy = y + 0.5;
        const double warp = TileNoise(seed, fx, fy, 2, kP, 2) * 3;
        // The weights 0.5, 0.35 and 0.15 add up to 1, so the sum stays within -1..1 and the next
        // step brings it to 0..1. The phase enters with different signs and factors, so the waves
        // shift against each other between frames instead of sliding as one sheet.
        double w = std::sin(2 * kPi * (2 * fx + 3 * fy) / kP + warp + phase) * 0.5 +
                   std::sin(2 * kPi * (-3 * fx + 2 * fy) / kP + warp * 1.3 - phase) * 0.35 +
                   std::sin(2 * kPi * (1 * fx + 5 * fy) / kP + warp * 0.7 + phase * 2) * 0.15;
        w = w * 0.5 + 0.5;
        Rgb col = Mix(deep, Lighter(deep, 0.15), TileNoise(seed + 2, fx, fy, 3, kP, 2));
        // The fourth power leaves the crest colour to the peaks: a height of 1 mixes in 0.55 of
        // it, a height of 0.5 just 0.034.
        col = Mix(col, crest, std::pow(std::clamp(w, 0.0, 1.0), 4) * 0.55);
        return Shade(col, Grain(seed, x, y) * 0.03);
    });
}

// Shallow water over sand: the sand shows through, with bright caustic lines.
Image Shallows(std::uint32_t seed, double phase) {
    // The sand depends on the seed alone and not on the phase. Two frames made with one seed share
    // the same bottom, and only the light moves over it.
    const Image sand = Sand(seed, Hex(0xC8B27C), Hex(0xE2D29A));
    // The sand picture is captured by reference to save a copy, the other values by value; it must
    // outlive the call that computes the pixels.
    return PerPixel([=, &sand](int x, int y) {
        const double fx = x + 0.5, fy = y + 0.5;
        const double warp = TileNoise(seed + 3, fx, fy, 2, kP, 2) * 4;
        const double a = std::sin(2 * kPi * (2 * fx + 1 * fy) / kP + warp + phase);
        const double b = std::sin(2 * kPi * (-1 * fx + 3 * fy) / kP + warp * 1.2 - phase);
        // Light gathers where the two waves cancel: a sum of 0 gives 1, a sum of 0.5 gives 0.55
        // cubed, about 0.17, and from about 1.11 on it is 0. The max keeps the base of the power
        // from going negative.
        const double caustic = std::pow(std::max(0.0, 1 - std::fabs(a + b) * 0.9), 3);
        const std::uint32_t s = sand.at(x, y);
        // Pixels are packed as 0xAARRGGBB; the channels are unpacked to 0..1 so that Mix can tint
        // them.
        const Rgb under{((s >> 16) & 0xFF) / 255.0, ((s >> 8) & 0xFF) / 255.0, (s & 0xFF) / 255.0};
        Rgb col = Mix(under, Hex(0x2A86B0), 0.66);
        return Mix(col, Hex(0xDFF8FF), caustic * 0.5);
    });
}

Image Swamp(std::uint32_t seed, bool bubbles) {
    Canvas c(kTile, kTile);
    c.Load(Water(seed, Hex(0x24381E), Hex(0x6A8A40), bubbles ? 1.6 : 0));
    Random los(seed);
    for (int i = 0; i < 4; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP, r = los.Range(3, 4.5),
                     a = los.Unit() * 2 * kPi;
        Wrapped([&](double dx, double dy) {
            // Starting at the centre and leaving 0.9 radians out of the arc gives a round leaf
            // with a notch of about 52 degrees, turned by the random angle a.
            cairo_move_to(c.cr(), x + dx, y + dy);
            cairo_arc(c.cr(), x + dx, y + dy, r, a, a + 2 * kPi - 0.9);
            cairo_close_path(c.cr());
            c.FillLit(x + dx, y + dy, r, Hex(0x4E8A30), 1.0, 0.3, 0.3);
        });
    }
    // The bubbles need a seed other than that of the leaves. Restarted from the same one, the
    // stream would repeat its first numbers and put the first bubble right on the centre of the
    // first leaf.
    Random bl(seed + (bubbles ? 77 : 0));
    if (bubbles) {
        for (int i = 0; i < 7; ++i) {
            const double x = bl.Unit() * kP, y = bl.Unit() * kP, r = bl.Range(0.8, 1.8);
            Wrapped([&](double dx, double dy) {
                c.Circle(x + dx, y + dy, r);
                c.Source(Hex(0xB8D890), 0.6);
                cairo_set_line_width(c.cr(), 0.6);
                cairo_stroke(c.cr());
            });
        }
    }
    return Finish(c);
}

// Sparks on a transparent tile: the pulsing overlay of glowing grounds.
Image Sparks(std::uint32_t seed, Rgb colour, int count, double r) {
    Canvas c(kTile, kTile);
    Random los(seed);
    for (int i = 0; i < count; ++i) {
        // The size varies from 0.6 to 1.3 times r, and the halo reaches 2.5 times that: for r = 1,
        // between 1.5 and 3.25 pixels.
        const double x = los.Unit() * kP, y = los.Unit() * kP, rr = r * los.Range(0.6, 1.3);
        Wrapped([&](double dx, double dy) {
            // A gradient holds absolute coordinates, so each shifted copy needs its own. It fades
            // to zero alpha exactly at the radius of the circle filled below, which leaves no
            // visible rim.
            cairo_pattern_t* p = cairo_pattern_create_radial(x + dx, y + dy, 0, x + dx, y + dy, rr * 2.5);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.3, colour.r, colour.g, colour.b, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
            cairo_set_source(c.cr(), p);
            c.Circle(x + dx, y + dy, rr * 2.5);
            cairo_fill(c.cr());
            // The cairo context keeps its own reference to the source, so this releases just the
            // one taken at creation; without it each copy would leak a pattern.
            cairo_pattern_destroy(p);
        });
    }
    return Finish(c);
}

Image GlowMoss(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x163A26), Hex(0x2A6A3E), 4, 0.1));
    Random los(seed);
    for (int i = 0; i < 12; ++i) {
        const double x = los.Unit() * kP, y = los.Unit() * kP, r = los.Range(2, 4);
        Wrapped([&](double dx, double dy) {
            c.Circle(x + dx, y + dy, r);
            // The cushion is translucent and lit on its own, so the field shows through where
            // cushions overlap.
            c.FillLit(x + dx, y + dy, r, Hex(0x3A9A5A), 0.6, 0.4, 0.3);
        });
    }
    Dots(c, los, 14, {Hex(0xA8F0B0), Hex(0xE8F8A0)}, 0.6, 0.8);
    return Finish(c);
}

// Lava: a bright molten flow with dark floating crust.
Image Lava(std::uint32_t seed, double phase, double heat) {
    return PerPixel([=](int x, int y) {
        const double fx = x + 0.5, fy = y + 0.5;
        // The warp, like the crust further down, depends on the seed and not on the phase. Between
        // two frames of one seed the crust stays in place while the flow moves around it.
        const double warp = TileNoise(seed, fx, fy, 2, kP, 3);
        const double flow = std::sin(2 * kPi * (fx + 2 * fy) / kP + warp * 7 + phase) * 0.5 + 0.5;
        const double ripple = std::sin(2 * kPi * (3 * fx - fy) / kP + warp * 5 - phase) * 0.5 + 0.5;
        const double crust = TileNoise(seed + 9, fx, fy, 3, kP, 3);
        // Heat caps the result: at 0.8 the hottest pixel takes 0.8 to the fifth times 0.7, about
        // 0.23, of the pale yellow, at 1.0 the full 0.7. This makes a frame with more heat look
        // brighter as well as shifted.
        const double hot = std::clamp(flow * 0.7 + ripple * 0.3, 0.0, 1.0) * heat;
        Rgb col = Mix(Hex(0xA82006), Hex(0xFF9A18), hot);
        col = Mix(col, Hex(0xFFF0A0), std::pow(hot, 5) * 0.7);
        // The crust begins softly at 0.66 and stops at a mix of 0.7, reached near 0.777, so some
        // of the glow still shows through it.
        if (crust > 0.66) col = Mix(col, Hex(0x3A1A10), std::clamp((crust - 0.66) * 6, 0.0, 0.7));
        return col;
    });
}

// Lava crust: black plates with glowing seams; `glowOnly` gives the transparent overlay of the
// seams alone.
Image Crust(std::uint32_t seed, bool glowOnly) {
    Image out(kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const Komorka k = Voronoi(seed, x + 0.5, y + 0.5, 3, 0.9);
            const double gap = k.d2 - k.d1;
            // Both modes work out the plates and the glow in the same way, so an overlay made with
            // the seed of its base lies exactly on the base's seams. A gap of 1.6 gives a glow of
            // 0.5: alpha 0.35 in the overlay, a mix of 0.25 in the base.
            const double glow = std::clamp(1 - gap / 3.2, 0.0, 1.0);
            if (glowOnly) {
                out.at(x, y) = Pack(Mix(Hex(0xFF5010), Hex(0xFFD060), glow), std::pow(glow, 1.5));
            } else {
                const double n = TileNoise(seed, x + 0.5, y + 0.5, 4, kP, 3);
                Rgb col = Mix(Hex(0x1A1212), Hex(0x3A2A24), n);
                col = Shade(col, -((x + 0.5 - k.cx) + (y + 0.5 - k.cy)) * 0.012 + Grain(seed, x, y) * 0.1);
                col = Mix(col, Hex(0xC03008), std::pow(glow, 2));
                out.at(x, y) = Pack(col);
            }
        }
    }
    return out;
}

Image Embers(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x2A2220), Hex(0x4E4440), 4, 0.14));
    Random los(seed);
    Pebbles(c, los, 14, Hex(0x3A2420), 0.8, 1.8);
    Dots(c, los, 14, {Hex(0xE04A10), Hex(0xFF8A20)}, 0.7, 0.9);
    return Finish(c);
}

Image MagicPool(std::uint32_t seed, double phase) {
    return PerPixel([=](int x, int y) {
        const double fx = x + 0.5, fy = y + 0.5;
        const double warp = TileNoise(seed, fx, fy, 2, kP, 3) * 5;
        // Two diagonal turns here and a 1 by -2 wave below, whole numbers again for the sake of
        // the edges. The opposite signs of the phase move the two waves against each other.
        const double w = std::sin(2 * kPi * (fx + fy) / kP * 2 + warp + phase) * 0.5 + 0.5;
        const double v = std::sin(2 * kPi * (fx - 2 * fy) / kP + warp * 0.8 - phase) * 0.5 + 0.5;
        Rgb col = Mix(Hex(0x102C6A), Hex(0x2A7AD0), w * 0.7 + v * 0.3);
        // The product is high only where both crests meet: two heights of 1 give 0.9 of the pale
        // colour, two of 0.8 about 0.24.
        return Mix(col, Hex(0xB8F4FF), std::pow(w * v, 3) * 0.9);
    });
}

// A rune floor: flagstones with glowing engraved signs; the overlay is the signs alone.
void Runes(Canvas& c, std::uint32_t seed, Rgb colour, double width, double alpha) {
    // The stream restarts from the seed at each call, so repeated calls with one seed draw the
    // same signs. RuneFloor depends on this to lay a thin bright line inside a wide one.
    Random los(seed);
    const double s = kP / 2;
    for (int cy = 0; cy < 2; ++cy) {
        for (int cx = 0; cx < 2; ++cx) {
            // Centres of a 2 by 2 grid, the same division as the flagstones under the base floor,
            // so that each sign sits in the middle of a slab.
            const double ox = cx * s + s / 2, oy = cy * s + s / 2;
            cairo_set_line_width(c.cr(), width);
            cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
            c.Source(colour, alpha);
            // Three or four strokes a sign, with ends taken from eight directions 45 degrees apart
            // and at most 6 pixels from the centre.
            const int strokes = 3 + los.Below(2);
            for (int k = 0; k < strokes; ++k) {
                const double a0 = los.Below(8) * kPi / 4, a1 = los.Below(8) * kPi / 4;
                cairo_move_to(c.cr(), ox + std::cos(a0) * 6, oy + std::sin(a0) * 6);
                cairo_line_to(c.cr(), ox + std::cos(a1) * 6 * los.Range(0, 1),
                              oy + std::sin(a1) * 6 * los.Range(0, 1));
            }
            // The strokes of one sign are painted together, so crossings do not get darker or
            // brighter where alpha is below 1.
            cairo_stroke(c.cr());
        }
    }
}

Image RuneFloor(std::uint32_t seed, bool overlay) {
    Canvas c(kTile, kTile);
    if (!overlay) {
        c.Load(Flags(seed, Hex(0x4A4652), Hex(0x242028), 2, 0.25, 1));
        // A wide dark groove first, then the thin coloured line inside it; the other way round the
        // groove would cover the colour.
        Runes(c, seed, Hex(0x1C1820), 2.2, 0.9);
        Runes(c, seed, Hex(0x3A7AB0), 1.0, 0.7);
    } else {
        // A faint wide halo under a thin bright core. The canvas is otherwise left unpainted, so
        // that the base shows between the signs.
        Runes(c, seed, Hex(0x50C0FF), 3.0, 0.35);
        Runes(c, seed, Hex(0xC8F0FF), 1.2, 1.0);
    }
    return Finish(c);
}

Image PortalCircle(std::uint32_t seed, bool overlay) {
    Canvas c(kTile, kTile);
    const double m = kP / 2;
    if (!overlay) {
        c.Load(Flags(seed, Hex(0x55505C), Hex(0x2A2630), 2, 0.2, 0));
        c.Circle(m, m, 20);
        c.Source(Hex(0x1A1620), 0.9);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
        // Stroking used up the path, so the circle is laid down again for the thinner violet line
        // over the dark one.
        c.Circle(m, m, 20);
        c.Source(Hex(0x8A50C8), 0.9);
        cairo_set_line_width(c.cr(), 1.2);
        cairo_stroke(c.cr());
        for (int k = 0; k < 6; ++k) {
            // Six studs 60 degrees apart, centred on the ring itself and drawn after it so that
            // they cover it.
            const double a = k * kPi / 3;
            c.Circle(m + std::cos(a) * 20, m + std::sin(a) * 20, 2.2);
            c.FillLit(m + std::cos(a) * 20, m + std::sin(a) * 20, 2.2, Hex(0xA070E0));
        }
        c.Circle(m, m, 13);
        c.Source(Hex(0x2A1A40), 0.6);
        cairo_fill(c.cr());
    } else {
        // The overlay does not use the seed. Stops are spread between radius 4 and 23: the one at
        // 0.85 falls at 4 + 0.85 * 19, about 20.2, which puts the brighter band over the base's
        // ring of radius 20, and the last one fades out at the rim.
        cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 4, m, m, 23);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.7, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 0.55, 0.25, 0.95, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0.85, 0.75, 0.45, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.2, 0.9, 0);
        cairo_set_source(c.cr(), p);
        c.Circle(m, m, 23);
        cairo_fill(c.cr());
        cairo_pattern_destroy(p);
    }
    return Finish(c);
}

// Stone stairs: steps across the tile, darker as they go down (toward the top of the tile for a
// way down, lit from the top for a way up).
// The start: the town's cobbles (the very tile, so that it joins the square without a seam) with
// a paved circle set into them, a ring of kerb stones round a pale disc, and on it a waymark, an
// eight-pointed star of slate and brass pointing the ways out.
Image StartPlace() {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    // Seed, colours, grid and jitter repeat the kGruntBruk case of GroundPicture. Change them in
    // both places together, or the border of this tile stops matching the square around it.
    c.Load(Cobbles(1000 + kGruntBruk * 31, Hex(0x9A9284), Hex(0x4A4640), 5, 0.35));
    const double m = kP / 2;
    // A shadow slightly larger than the kerb and shifted down and right; what the stones leave
    // uncovered also shows between them.
    c.Circle(m + 0.8, m + 1.2, 22.5);
    c.Source({0, 0, 0}, 0.3);
    cairo_fill(cr);
    // the kerb: sixteen curved stones with mortar between them
    for (int k = 0; k < 16; ++k) {
        // The 0.03 radians taken off each end leave joints of 0.06, about 1.3 pixels wide at the
        // outer radius of 22 and 1 pixel at the inner 16.5.
        const double a0 = k * kPi / 8 + 0.03, a1 = (k + 1) * kPi / 8 - 0.03;
        cairo_new_path(cr);
        cairo_arc(cr, m, m, 22, a0, a1);
        // The inner edge has to run backwards to close a ring segment. A plain cairo_arc from a1
        // to a0 would go forward almost the whole way round.
        cairo_arc_negative(cr, m, m, 16.5, a1, a0);
        cairo_close_path(cr);
        // The sixteen stones share one light centre, so the ring reads as a single lit body. The k
        // * 7 % 5 term varies the tone in the order 0, 0.5, 1, 0.25, 0.75 and then repeats.
        c.FillLit(m - 8, m - 8, 26, Mix(Hex(0xB8B0A0), Hex(0xD0C8B6), (k * 7 % 5) / 4.0), 1.0, 0.35, 0.3);
    }
    c.Circle(m, m, 16.5);
    c.FillLit(m - 5, m - 6, 20, Hex(0xCEC6B2), 1.0, 0.3, 0.25);
    c.Circle(m, m, 16.5);
    c.Source(Hex(0x4A4640), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // the waymark: the four long points in slate, the four short ones in brass
    for (int k = 0; k < 8; ++k) {
        // Points are 45 degrees apart, starting straight up because y grows downward: k = 0 is the
        // top, k = 2 the right. Even ones reach 14.5 pixels and so stay inside the disc of 16.5.
        const double a = k * kPi / 4 - kPi / 2;
        const double len = k % 2 == 0 ? 14.5 : 8.5, half = k % 2 == 0 ? 3.4 : 2.6;
        cairo_new_path(cr);
        cairo_move_to(cr, m + std::cos(a) * len, m + std::sin(a) * len);
        cairo_line_to(cr, m + std::cos(a + kPi / 2) * half, m + std::sin(a + kPi / 2) * half);
        cairo_line_to(cr, m, m);
        cairo_line_to(cr, m + std::cos(a - kPi / 2) * half, m + std::sin(a - kPi / 2) * half);
        cairo_close_path(cr);
        c.Source(k % 2 == 0 ? Hex(0x3A4250) : Hex(0xC89A3A));
        // The path is kept for the outline stroked right after it; a plain fill would clear it.
        cairo_fill_preserve(cr);
        c.Source(Hex(0x1E1E22), 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // the north point is brass-tipped, the way a waymark is read
    cairo_new_path(cr);
    // Painted after the loop, since it lies on the slate of the top point: it shares that point's
    // tip and ends 8 pixels above the centre.
    cairo_move_to(cr, m, m - 14.5);
    cairo_line_to(cr, m + 1.6, m - 8);
    cairo_line_to(cr, m - 1.6, m - 8);
    cairo_close_path(cr);
    c.Source(Hex(0xE0B850));
    cairo_fill(cr);
    // The hub comes last and covers the spot where the eight points meet.
    c.Circle(m, m, 2.6);
    c.FillLit(m - 1, m - 1, 3, Hex(0xD8AC48), 1.0, 0.5, 0.4);
    return Finish(c);
}

Image Stairs(std::uint32_t seed, bool down) {
    Canvas c(kTile, kTile);
    c.Load(Flags(seed, down ? Hex(0x7A7670) : Hex(0x4A4652), Hex(0x2A2830), 2, 0.2, 0));
    const double x0 = 6, x1 = kP - 6;
    // The dark well goes in before the steps, and what they leave free of it becomes the gaps
    // between them.
    cairo_rectangle(c.cr(), x0 - 2, 2, x1 - x0 + 4, kP - 4);
    c.Source(Hex(0x18161A), 0.9);
    cairo_fill(c.cr());
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / (steps - 1); // 0 at the top
        const double y = 4 + i * (kP - 8) / steps;
        const double h = (kP - 8) / steps - 1.5;
        // Going down, light rises from 0.15 at the top to 0.85 at the bottom; going up, it falls
        // from 0.85 to 0.35. For the third step t is 0.4, which gives 0.43 and 0.65.
        const double light = down ? 0.15 + 0.7 * t : 0.85 - 0.5 * t;
        const Rgb stone = Mix(Hex(0x101014), Hex(0xA8A49C), light);
        cairo_rectangle(c.cr(), x0, y, x1 - x0, h);
        c.Source(stone);
        cairo_fill(c.cr());
        cairo_rectangle(c.cr(), x0, y, x1 - x0, 1.2);
        c.Source(Lighter(stone, 0.3));
        cairo_fill(c.cr());
    }
    // side walls
    for (double x : {x0 - 3, x1}) {
        cairo_rectangle(c.cr(), x, 2, 3, kP - 4);
        c.Source(Hex(0x5A5650));
        cairo_fill(c.cr());
    }
    return Finish(c);
}

Image Planks(std::uint32_t seed) {
    return PerPixel([=](int x, int y) {
        // Seven rows make a plank, so the 49 rows of a tile hold seven whole planks and the
        // pattern repeats downward.
        const int plank = y / 7;
        const double fy = y - plank * 7;
        const double tone =
            static_cast<double>(Hash(seed, static_cast<std::uint32_t>(plank), 0) % 100) / 100.0 - 0.5;
        // Stretching the row by 6 makes the noise change fast across the plank and slowly along
        // it, which gives lengthwise grain. Adding the plank number to the seed keeps neighbours
        // from sharing it.
        const double grain = TileNoise(seed + static_cast<std::uint32_t>(plank), x + 0.5, fy * 6, 7, kP);
        Rgb col = Shade(Hex(0x8A6238), tone * 0.3 + (grain - 0.5) * 0.25);
        if (fy < 1) col = Lighter(col, 0.15);
        if (fy >= 6) col = Hex(0x20140C);
        // a butt joint once per plank, staggered; nails beside it
        const int joint = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(plank), 1) % 49);
        if (x == joint) col = Hex(0x2A1A10);
        // Nails sit two columns either side of the joint, in two rows. Adding 47 stands for
        // subtracting 2 without going negative: a joint at column 1 has nails at 3 and, round the
        // edge, at 48.
        if ((x == (joint + 2) % 49 || x == (joint + 47) % 49) && (fy == 2 || fy == 4)) col = Hex(0x3A3A3E);
        return col;
    });
}

Image CaveFloor(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x2A2622), Hex(0x4A4238), 3, 0.14));
    Random los(seed);
    Pebbles(c, los, 20, Hex(0x5A524A), 0.8, 2.2);
    Cracks(c, los, 3, Hex(0x141210), 0.7, 0.6, 10);
    return Finish(c);
}

Image DenseJungle(std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.Load(Field(seed, Hex(0x12301A), Hex(0x245A2C), 3, 0.1));
    Random los(seed);
    Leaves(c, los, 36, {Hex(0x1E5A26), Hex(0x2C7232), Hex(0x3A8A3A), Hex(0x185020)}, 4.0);
    return Finish(c);
}

// The remainder by 6 picks the kind of ground, so consecutive numbers give different kinds, and
// the number also makes the seed. Number 100 gives remainder 4, a road with seed 791913.
Image CliffOrQuiet(int number) {
    // Numbers no one asked for: a calm variant of one of the natural grounds.
    const auto seed = static_cast<std::uint32_t>(number * 7919 + 13);
    switch (number % 6) {
    case 0:
        return Grass(seed, Hex(0x2F5E24), Hex(0x4E8A34), Hex(0x3E7A2C), 80, 4.5);
    case 1:
        return Sand(seed, Hex(0xD4C28A), Hex(0xECDEB0));
    case 2:
        return Rock(seed, Hex(0x5E6064), Hex(0x9A9CA0), 3, 1.6);
    case 3:
        return Savanna(seed);
    case 4:
        return Road(seed);
    default:
        return Flags(seed, Hex(0x4A4550), Hex(0x26222A), 2, 0.25, 2);
    }
}

} // namespace

Image GroundPicture(int number) {
    // Seeds lie 31 apart, so number 2 gets 1062. A picture that must match another cannot use this
    // value and works out the other number's seed instead.
    const auto seed = static_cast<std::uint32_t>(1000 + number * 31);
    switch (number) {
    case kGruntWodaKlatka:
        // The second water frame takes the seed and colours of kGruntWoda and differs in phase
        // alone, so the waves move while the water keeps its look.
        return Water(1000 + kGruntWoda * 31, Hex(0x1A4A86), Hex(0x8CC4F0), 2.4);
    case kGruntWoda:
        return Water(seed, Hex(0x1A4A86), Hex(0x8CC4F0), 0);
    case kGruntTrawa:
        return Grass(seed, Hex(0x2C5A22), Hex(0x4C8834), Hex(0x3E7A2C), 90, 4.5);
    case kGruntDroga:
        return Road(seed);
    case kGruntPopiol:
        return Scorched(seed);
    case kGruntSkala:
        return Rock(seed, Hex(0x606266), Hex(0x9A9CA0), 3, 1.6);
    case kGruntBruk:
        return Cobbles(seed, Hex(0x9A9284), Hex(0x4A4640), 5, 0.35);
    case kGruntSawanna:
        return Savanna(seed);
    case kGruntSciolka:
        return ForestFloor(seed);
    case kGruntCzerwonaZiemia:
        return RedEarth(seed);
    case kGruntStart:
        return StartPlace();
    // overlays only: the very pictures of the shallows and of the lava, so that the shallows run
    // on into a deep water cell and a lava stream glows on into its banks without a seam
    case kNakladkaPlycizny:
        // Seed, phase and heat in these two cases must stay equal to those of the kGruntPlycizna
        // and kGruntLawa cases below.
        return Shallows(1000 + kGruntPlycizna * 31, 0);
    case kNakladkaLawy:
        return Lava(1000 + kGruntLawa * 31, 0, 0.8);
    case kGruntLaka:
        return Meadow(seed);
    case kGruntDzungla:
        return JungleFloor(seed);
    case kGruntPiasek:
        return Sand(seed, Hex(0xD8C48A), Hex(0xF2E4B4));
    case kGruntMech:
        return Moss(seed);
    case kGruntSnieg:
        return Snow(seed);
    case kGruntBazalt:
        return Basalt(seed);
    case kGruntBloto:
        return Mud(seed);
    case kGruntKrypta:
        return Flags(seed, Hex(0x4E4856), Hex(0x24202A), 2, 0.3, 2);
    case kGruntGestwina:
        return DenseJungle(seed);
    case kGruntSchodyWDol:
        return Stairs(seed, true);
    case kGruntSchodyWGore:
        return Stairs(seed, false);
    case kGruntPomost:
        return Planks(seed);
    case kGruntJaskinia:
        return CaveFloor(seed);
    case kGruntPlyty:
        return Flags(seed, Hex(0x2E2628), Hex(0x6A1A0C), 2, 0.3, 1);
    case kGruntZwir:
        return Gravel(seed);
    // animated grounds and their pulsing overlays
    case kGruntPlycizna:
        return Shallows(seed, 0);
    case kGruntPlycizna - 3:
        // The partner picture of an animated ground has a number 3 lower. Its own seed would be 93
        // less and would move the sand, leaves or seams, so the pictures that have to lie on their
        // base use the base's seed. If a number less 3 met another case label, the switch would
        // not compile.
        return Shallows(1000 + kGruntPlycizna * 31, 2.2);
    case kGruntBagno:
        return Swamp(seed, false);
    case kGruntBagno - 3:
        return Swamp(1000 + kGruntBagno * 31, true);
    case kGruntSwietlik:
        return GlowMoss(seed);
    case kGruntSwietlik - 3:
        return Sparks(seed, Hex(0xD8FF70), 7, 1.0);
    case kGruntSkorupa:
        return Crust(seed, false);
    case kGruntSkorupa - 3:
        return Crust(1000 + kGruntSkorupa * 31, true);
    case kGruntLawa:
        return Lava(seed, 0, 0.8);
    case kGruntLawa - 3:
        return Lava(1000 + kGruntLawa * 31, 2.0, 1.0);
    case kGruntZar:
        return Embers(seed);
    case kGruntZar - 3:
        return Sparks(seed, Hex(0xFF7020), 9, 0.9);
    case kGruntZrodlo:
        return MagicPool(seed, 0);
    case kGruntZrodlo - 3:
        return MagicPool(1000 + kGruntZrodlo * 31, 2.5);
    case kGruntRuny:
        return RuneFloor(seed, false);
    case kGruntRuny - 3:
        return RuneFloor(1000 + kGruntRuny * 31, true);
    case kGruntKrag:
        return PortalCircle(seed, false);
    case kGruntKrag - 3:
        return PortalCircle(seed, true);
    default:
        return CliffOrQuiet(number);
    }
}

// The place in the list equals the ground number. A count of 0 gives an empty list; a negative one
// must not be passed, as the cast would turn it into a huge size that reserve refuses by throwing.
std::vector<Image> GroundPictures(int count) {
    std::vector<Image> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        out.push_back(GroundPicture(n));
    return out;
}

} // namespace mapgfx
