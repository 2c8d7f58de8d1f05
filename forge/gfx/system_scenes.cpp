/*
 * Draws fight backgrounds, the title, the menu side pictures and the effect images with cairo.
 * Each public function opens its own canvas, paints from back to front and returns the canvas as
 * an Image, so the order of the calls is the depth order: whatever is painted later covers what
 * came before. The background scenes are put together from small helpers for ridges, plants,
 * stones and walls, and then go through a per-pixel pass that needs to know where the ground
 * starts. Scattered details come from generators with chosen seeds, so an added or removed draw
 * shifts everything taken later from the same generator.
 */
#include "forge/gfx/system_scenes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/system_style.h"
#include "forge/gfx/system_symbols.h"

namespace gfx {
namespace {

// The scenes below also hold plain numbers that assume this size, such as 320 for the middle and
// 600 or 625 for things at the right edge. A new size therefore means going through the scenes
// too.
constexpr int kW = 640;
constexpr int kH = 342;

// A ridge line across the picture from its noise, filled down to the bottom.
void Ridge(cairo_t* cr, std::uint32_t seed, double base, double amp, double freq, Rgb top, Rgb bottom,
           double sharp = 0, double width = kW, double height = kH) {
    // The outline starts and ends at the bottom corners, so closing it gives a solid shape and not
    // just a line.
    cairo_move_to(cr, 0, height);
    for (int x = 0; x <= width; x += 4) {
        // Maps noise around zero to a height around one half, where 0 lies on the base line and 1
        // lies amp pixels above it.
        double n = 0.5 + 0.5 * ValueNoise(seed).Fractal(x * freq, 0.5, 4);
        // Raising to a power flattens the low parts and leaves narrow peaks, and the factor then
        // lifts the peaks again. With sharp 1.6, a height of 0.5 falls to about 0.32 while 1.0
        // grows to 1.96, so a sharp ridge can rise well above base - amp.
        if (sharp > 0) n = std::pow(n, 1 + sharp) * (1 + sharp * 0.6);
        cairo_line_to(cr, x, base - amp * n);
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    // The gradient runs down to the bottom of the picture and not to the base line. For the far
    // peaks in Mountains it spans 40 to 342, so at their base of 190 the colour is only about
    // halfway to the lower one.
    FillWith(cr, Linear(0, base - amp, 0, height, top, bottom));
}

// A trunk and three overlapping triangles, painted from the lowest up so that each upper tier lies
// over the one beneath. The lowest tier is 0.6 h wide and the highest 0.32 h. The tip of the top
// tier ends at about 1.07 h above the ground, so the tree is slightly taller than h.
void Conifer(cairo_t* cr, double x, double ground, double h, Rgb c) {
    cairo_rectangle(cr, x - h * 0.04, ground - h * 0.15, h * 0.08, h * 0.15);
    Fill(cr, Darker(c, 0.5));
    for (int k = 0; k < 3; ++k) {
        const double top = ground - h * (0.45 + k * 0.27), bot = ground - h * (0.1 + k * 0.25),
                     half = h * (0.3 - k * 0.07);
        cairo_move_to(cr, x, top - h * 0.08);
        cairo_line_to(cr, x + half, bot);
        cairo_line_to(cr, x - half, bot);
        cairo_close_path(cr);
        FillWith(cr, Linear(x - half, top, x + half, bot, Lighter(c, 0.12), Darker(c, 0.25)));
    }
}

// The crown is nine shaded balls thrown at random around the top of a tapering trunk. Their
// centres lie between 0.55 h and 0.9 h above the ground, so the lower ones hide the trunk's cut
// top at 0.55 h. The seed alone decides the shape for a given size.
void LeafyTree(cairo_t* cr, double x, double ground, double h, Rgb c, std::uint32_t seed) {
    cairo_move_to(cr, x - h * 0.05, ground);
    cairo_line_to(cr, x - h * 0.03, ground - h * 0.55);
    cairo_line_to(cr, x + h * 0.03, ground - h * 0.55);
    cairo_line_to(cr, x + h * 0.06, ground);
    cairo_close_path(cr);
    FillWith(cr, Linear(x - h * 0.05, 0, x + h * 0.06, 0, Hex(0x6A4A30), Hex(0x2A1A10)));
    Random rng(seed);
    for (int k = 0; k < 9; ++k) {
        const double cx = x + rng.Range(-h * 0.28, h * 0.28), cy = ground - h * rng.Range(0.55, 0.9);
        const double r = h * rng.Range(0.14, 0.22);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // The inner circle is shifted up and to the left of the ball, which puts the highlight on
        // that side and makes the flat disc look round.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
        const Rgb hi = Lighter(c, 0.25), lo = Darker(c, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        FillWith(cr, p);
    }
}

// The trunk bends from x at the ground to x + lean at the top, so a negative lean tips it to the
// left. Its width is fixed at about 13 pixels at the foot and 6 at the crown, whatever h is.
void Palm(cairo_t* cr, double x, double ground, double h, double lean) {
    const double tx = x + lean, ty = ground - h;
    cairo_move_to(cr, x - 6, ground);
    cairo_curve_to(cr, x - 4, ground - h * 0.5, tx - 8, ty + h * 0.3, tx - 3, ty);
    cairo_line_to(cr, tx + 3, ty);
    cairo_curve_to(cr, tx, ty + h * 0.3, x + 6, ground - h * 0.5, x + 7, ground);
    cairo_close_path(cr);
    FillWith(cr, Linear(x - 6, 0, x + 7, 0, Hex(0x9A7A50), Hex(0x4A3620)));
    for (int k = 0; k < 7; ++k) {
        // Seven fronds stand 30 degrees apart, from nearly straight left over the top to nearly
        // straight right; negative angles point up because y grows downwards.
        const double a = -M_PI + k * M_PI / 6 + 0.1;
        const double len = h * 0.55;
        // The added 0.35 len makes the fronds droop. The outermost left one ends about 0.3 len
        // below the crown, while the middle one still ends about 0.2 len above it.
        const double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.55 + len * 0.35;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(a) * len * 0.5, ty - 18, ex, ey - 12, ex, ey);
        cairo_curve_to(cr, ex - 4, ey - 16, tx + std::cos(a) * len * 0.45, ty - 10, tx, ty + 4);
        cairo_close_path(cr);
        FillWith(cr, Linear(tx, ty - 20, ex, ey, Hex(0x5A9A3A), Hex(0x1E4A1A)));
    }
}

// Two bare limbs under one flat crown. Both limbs are separate pieces of a single path, so one
// stroke draws them with the same colour and width.
void Acacia(cairo_t* cr, double x, double ground, double h, Rgb c) {
    cairo_move_to(cr, x - 3, ground);
    cairo_curve_to(cr, x - 2, ground - h * 0.5, x - h * 0.2, ground - h * 0.7, x - h * 0.3, ground - h * 0.8);
    cairo_move_to(cr, x, ground - h * 0.4);
    cairo_curve_to(cr, x + 4, ground - h * 0.6, x + h * 0.2, ground - h * 0.7, x + h * 0.3,
                   ground - h * 0.82);
    SetRgb(cr, Darker(c, 0.4));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    // The circle is built while the scale is in force, which turns it into a flat ellipse; cairo
    // keeps the path already transformed. Restoring before the fill lets the gradient use picture
    // coordinates. Stones and Arena build their ellipses the same way.
    cairo_save(cr);
    cairo_translate(cr, x, ground - h * 0.86);
    cairo_scale(cr, h * 0.55, h * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillWith(cr, Linear(x, ground - h, x, ground - h * 0.75, Lighter(c, 0.1), Darker(c, 0.3)));
}

// The wide glow comes first, so the pale disc keeps a crisp edge on top of it.
void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
    Glow(cr, x, y, r * 4, c, 0.45);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Fill(cr, Lighter(c, 0.6));
}

// Tufts of three blades between the rows y0 and y1, which must differ because their distance is a
// divisor. The tufts are not sorted by depth.
void Grass(cairo_t* cr, std::uint32_t seed, double y0, double y1, Rgb c, int count) {
    Random rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1);
        // Blades grow with nearness: 4 pixels at y0, 8.5 halfway and 13 at y1, before the random
        // shortening of each blade.
        const double h = 4 + (y - y0) / (y1 - y0) * 9;
        for (int b = -1; b <= 1; ++b) {
            // Roots stand 1.5 pixels apart and tips about 3.5, so the tuft fans out. All three
            // blades go into one path and are stroked together below in one shade.
            cairo_move_to(cr, x + b * 1.5, y);
            cairo_line_to(cr, x + b * 3.5 + rng.Range(-1, 1), y - h * rng.Range(0.6, 1.0));
        }
        SetRgb(cr, rng.Range(0, 1) > 0.5 ? Lighter(c, 0.15) : Darker(c, 0.2), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Flattened balls that grow towards the viewer. The radius goes from 2 at y0 to 10 at y1 and is
// then multiplied by 0.6 to 1.3, so it lies between 1.2 and 13. As in Grass, y0 and y1 must
// differ.
void Stones(cairo_t* cr, std::uint32_t seed, double y0, double y1, Rgb c, int count) {
    Random rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1);
        const double s = (2 + (y - y0) / (y1 - y0) * 8) * rng.Range(0.6, 1.3);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillWith(cr, Linear(x - s, y - s, x + s, y + s, Lighter(c, 0.2), Darker(c, 0.45)));
    }
}

// The arena: a lighter oval of trodden ground where the two fighters stand.
void Arena(cairo_t* cr, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, 320, 322);
    // The oval reaches down to 356, past the bottom row of the picture, so its lower edge is cut
    // off and only the upper rim at 288 shows.
    cairo_scale(cr, 300, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 322, 0, 320, 322, 300);
    // The gradient is round with radius 300, while the oval is only 34 high. The ratio 300 / 34
    // fits one to the other, so the colour fades to nothing exactly at the rim and leaves no
    // visible edge.
    StretchPattern(p, 320, 322, 300.0 / 34.0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    FillWith(cr, p);
}

// Film grain and a vignette, and a soft noise over the ground, so no surface is flat.
void Finish(Image& img, std::uint32_t seed, double groundFrom, double grain) {
    const double cx = img.width / 2.0, cy = img.height * 0.45;
    // Distances are measured from a point a little above the middle. At 640 x 342 maxD is about
    // 373.
    const double maxD = std::hypot(cx, cy) * 1.05;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t& p = img.at(x, y);
            // The factor is 1 at the centre and falls outwards. In a bottom corner the distance is
            // about 403, or 1.08 of maxD, which gives a factor of about 0.62; the 1.3 makes the
            // darkening grow faster up and down than sideways.
            double k = 1.0 - 0.32 * std::pow(std::hypot(x - cx, (y - cy) * 1.3) / maxD, 2.2);
            // This works by row alone, so pillars, trees or fighters' ground below that row all
            // get the same mottling. The unequal divisors stretch the patches sideways, as ground
            // seen at a low angle would look.
            if (y > groundFrom)
                k *= 0.88 + 0.24 * (0.5 + 0.5 * ValueNoise(seed).Fractal(x / 22.0, y / 9.0, 3));
            k += (HashUnit(seed + 77, x, y) - 0.5) * grain;
            // One factor serves all three colour channels, which changes the brightness and keeps
            // the hue until a channel hits 255. The bounds are long because lround returns long
            // and clamp needs one common type. Alpha is carried over untouched.
            auto ch = [k](std::uint32_t v) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(v * k), 0L, 255L));
            };
            p = (p & 0xFF000000u) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
        }
    }
}

void Forest(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 240, {{0, Hex(0x6A9AB0)}, {0.7, Hex(0xC8D8C0)}, {1, Hex(0xD8DCB8)}});
    Sun(cr, 90, 40, 22, Hex(0xFFF0C0));
    Ridge(cr, 11, 190, 60, 0.006, Hex(0x7A9AA0), Hex(0x6A8A88));
    Ridge(cr, 12, 210, 40, 0.012, Hex(0x4A7A6A), Hex(0x3A6A50));
    for (int k = 0; k < 34; ++k) {
        // A generator for each tree keeps the trees independent: a change to the draws of one
        // leaves the others as they are. Mountains does the same.
        Random rng(500 + static_cast<std::uint32_t>(k));
        Conifer(cr, k * 20 + rng.Range(-6, 6), 236, rng.Range(50, 80), Hex(0x2E5A3A));
    }
    // The meadow starts at 228 while the conifers stand at 236, so it covers their feet and no gap
    // shows beneath the row.
    VGradient(cr, 0, 228, kW, kH - 228, {{0, Hex(0x5A8A3A)}, {1, Hex(0x2E4A1E)}});
    Arena(cr, Hex(0x9A8A5A), 0.7);
    Grass(cr, 13, 232, kH, Hex(0x4A7A2E), 420);
    // These two stand at the picture's edges and are cut by them, which frames the scene without
    // covering the middle.
    LeafyTree(cr, 20, 300, 260, Hex(0x3A6A2A), 14);
    LeafyTree(cr, 625, 310, 280, Hex(0x2E5A24), 15);
    Stones(cr, 16, 250, kH, Hex(0x7A7A6A), 18);
}

void Savanna(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 230, {{0, Hex(0xD88A48)}, {0.6, Hex(0xF0C070)}, {1, Hex(0xF8DCA0)}});
    Sun(cr, 150, 150, 34, Hex(0xFFD880));
    Ridge(cr, 21, 200, 40, 0.004, Hex(0xB07A68), Hex(0xA07060), 1.4);
    VGradient(cr, 0, 205, kW, kH - 205, {{0, Hex(0xD8B060)}, {1, Hex(0x8A6A30)}});
    // Size and foot line go together here: the largest tree also stands lowest, at 240, and so
    // looks nearest.
    Acacia(cr, 470, 215, 70, Hex(0x5A6A2A));
    Acacia(cr, 90, 222, 50, Hex(0x5A6A2A));
    Acacia(cr, 580, 240, 110, Hex(0x4A5A22));
    Arena(cr, Hex(0xC89A58), 0.6);
    Grass(cr, 22, 210, kH, Hex(0xB89040), 520);
    Stones(cr, 23, 240, kH, Hex(0x9A7A58), 12);
}

void Beach(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 190, {{0, Hex(0x4A8AD0)}, {1, Hex(0xC8E0F0)}});
    Sun(cr, 80, 50, 20, Hex(0xFFFFE0));
    Random clouds(31);
    for (int k = 0; k < 6; ++k) {
        const double x = clouds.Range(60, 600), y = clouds.Range(30, 120);
        for (int b = 0; b < 5; ++b) {
            // Without a new sub-path cairo would join the end of one circle to the start of the
            // next with a line. All five circles are filled as one path, so their overlaps do not
            // become more opaque than the rest.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + b * 14 - 28, y + (b % 2) * 4, 10 + (b % 3) * 4, 0, 2 * M_PI);
        }
        Fill(cr, Hex(0xFFFFFF), 0.7);
    }
    VGradient(cr, 0, 186, kW, 60, {{0, Hex(0x2A6AA0)}, {1, Hex(0x4AA0C0)}});
    // Each wave line is shifted in phase by k and is a little stronger than the one above, from
    // 0.12 to 0.28, so the near water looks livelier.
    for (int k = 0; k < 9; ++k) {
        const double y = 192 + k * 6;
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= kW; x += 20)
            cairo_line_to(cr, x, y + std::sin(x * 0.05 + k) * 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12 + k * 0.02);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The sand's upper edge swings between 241 and 247 and overlaps the sea, which ends at 246.
    cairo_move_to(cr, 0, 246);
    for (int x = 0; x <= kW; x += 10)
        cairo_line_to(cr, x, 244 + std::sin(x * 0.03) * 3);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    FillWith(cr, Linear(0, 240, 0, kH, Hex(0xD8C490), Hex(0xB09868)));
    // The foam must follow the same sine as the edge of the sand above. If one formula changes,
    // the other has to change with it.
    cairo_move_to(cr, 0, 246);
    for (int x = 0; x <= kW; x += 10)
        cairo_line_to(cr, x, 244 + std::sin(x * 0.03) * 3);
    SetRgb(cr, Hex(0xFFFFFF), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Arena(cr, Hex(0xF0E0B0), 0.5);
    Stones(cr, 32, 255, kH, Hex(0xC8B088), 16);
    Palm(cr, 600, 330, 230, -40);
    Palm(cr, 40, 300, 170, 30);
}

void Mountains(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 220, {{0, Hex(0x5A7AA8)}, {1, Hex(0xC8D4E0)}});
    // Far peaks, white at their heads and grey below.
    Ridge(cr, 41, 190, 150, 0.005, Hex(0xF4F6FA), Hex(0x5A6478), 1.6);
    Ridge(cr, 42, 222, 70, 0.01, Hex(0x5A6070), Hex(0x4A4E58), 0.6);
    // Drawn between the near ridge and the ground, whose top at 232 hides the trees' feet at 236.
    for (int k = 0; k < 12; ++k) {
        Random rng(600 + static_cast<std::uint32_t>(k));
        Conifer(cr, rng.Range(0, kW), 236, rng.Range(30, 55), Hex(0x2A4A3A));
    }
    VGradient(cr, 0, 232, kW, kH - 232, {{0, Hex(0x7A766C)}, {1, Hex(0x45423C)}});
    Arena(cr, Hex(0x9A968A), 0.6);
    Stones(cr, 43, 236, kH, Hex(0x8A8A84), 40);
    Conifer(cr, 22, 320, 200, Hex(0x24402E));
    Conifer(cr, 618, 330, 230, Hex(0x20382A));
}

void Jungle(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 260, {{0, Hex(0x2A4A2A)}, {0.5, Hex(0x4A7A3A)}, {1, Hex(0x3A5A2A)}});
    // Light falling through the canopy from the top-left.
    for (int k = 0; k < 4; ++k) {
        // Each shaft widens from 40 pixels at the top to 70 at the bottom. With 110 between them
        // they do not overlap, so the faint light stays even.
        const double x = 60 + k * 110;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 40, 0);
        cairo_line_to(cr, x + 190, kH);
        cairo_line_to(cr, x + 120, kH);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.07);
        cairo_fill(cr);
    }
    // The foliage and the vines draw from this one generator in turn, so a different number of
    // leaves also moves every vine.
    Random rng(51);
    for (int layer = 0; layer < 3; ++layer) {
        // The layers go from far to near, and each is darker, lower and made of larger balls. The
        // ground painted afterwards cuts off the balls that hang below 250.
        const Rgb c = layer == 0 ? Hex(0x3A6A34) : (layer == 1 ? Hex(0x2A5428) : Hex(0x1E401E));
        for (int k = 0; k < 26; ++k) {
            const double x = rng.Range(-20, kW + 20), y = 150 + layer * 30 + rng.Range(-30, 30);
            const double r = 30 + layer * 10 + rng.Range(0, 20);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            FillWith(cr, Radial(x - r * 0.3, y - r * 0.3, r * 0.1, r * 1.2, Lighter(c, 0.2), Darker(c, 0.3)));
        }
    }
    VGradient(cr, 0, 250, kW, kH - 250, {{0, Hex(0x3A4A22)}, {1, Hex(0x1E2812)}});
    Arena(cr, Hex(0x6A6A3A), 0.6);
    // Vines hanging from the canopy.
    for (int k = 0; k < 10; ++k) {
        const double x = rng.Range(0, kW), len = rng.Range(60, 200);
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 10, len * 0.3, x - 10, len * 0.7, x + 4, len);
        SetRgb(cr, Hex(0x2A4A1E));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int l = 1; l < 5; ++l) {
            // Four leaves sit at one to four fifths of the vine's length, on alternating sides and
            // tilted in opposite directions.
            const double ly = len * l / 5;
            cairo_save(cr);
            cairo_translate(cr, x + (l % 2 ? 6 : -6), ly);
            cairo_rotate(cr, l % 2 ? 0.6 : -0.6);
            cairo_scale(cr, 7, 3);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            Fill(cr, Hex(0x4A8A34));
        }
    }
    // Ferns at the sides.
    for (const double base : {30.0, 610.0}) {
        for (int f = 0; f < 7; ++f) {
            // The fronds fan out from 27 degrees above the right to about 157 degrees, so each
            // fern opens upwards to both sides.
            const double a = -M_PI * (0.15 + f * 0.12);
            const double ex = base + std::cos(a) * 110, ey = 330 + std::sin(a) * 90;
            cairo_move_to(cr, base, 335);
            cairo_curve_to(cr, base + std::cos(a) * 40, 335 + std::sin(a) * 70, ex, ey - 10, ex, ey);
            cairo_curve_to(cr, ex - 6, ey + 8, base + std::cos(a) * 40 + 10, 335 + std::sin(a) * 50, base + 8,
                           335);
            cairo_close_path(cr);
            FillWith(cr, Linear(base, 330, ex, ey, Hex(0x2A5A24), Hex(0x5A9A3A)));
        }
    }
    Grass(cr, 52, 256, kH, Hex(0x3A6A2A), 300);
}

void Hell(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, 240, {{0, Hex(0x140406)}, {0.6, Hex(0x5A120A)}, {1, Hex(0xD8501A)}});
    Ridge(cr, 61, 215, 110, 0.008, Hex(0x2A0E0C), Hex(0x3A120A), 1.8);
    Ridge(cr, 62, 236, 60, 0.016, Hex(0x120606), Hex(0x1E0A08), 1.0);
    VGradient(cr, 0, 234, kW, kH - 234, {{0, Hex(0x2A1410)}, {1, Hex(0x100806)}});
    // Lava in the cracks of the ground.
    Random rng(63);
    for (int k = 0; k < 14; ++k) {
        // A crack always runs to the right, 40 to 130 pixels over its five steps, and wanders at
        // most 5 pixels up or down at each step.
        double x = rng.Range(0, kW), y = rng.Range(244, kH);
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 5; ++s) {
            x += rng.Range(8, 26);
            y += rng.Range(-5, 5);
            cairo_line_to(cr, x, y);
        }
        cairo_set_source_rgba(cr, 1.0, 0.45, 0.05, 0.35);
        cairo_set_line_width(cr, 6);
        // Preserving the path lets the thin bright line run along the middle of the wide dim one,
        // which makes it seem to glow.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1.0, 0.75, 0.2);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    Arena(cr, Hex(0x5A2A1A), 0.6);
    // Rising embers.
    for (int k = 0; k < 70; ++k) {
        // The embers continue on the generator used for the cracks, so changing the cracks also
        // rearranges them.
        const double x = rng.Range(0, kW), y = rng.Range(20, 300), r = rng.Range(0.8, 2.2);
        Glow(cr, x, y, r * 3, Hex(0xFF8020), 0.6);
        cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFE0A0));
    }
    Stones(cr, 64, 244, kH, Hex(0x3A2A26), 22);
}

// The point given is the top of the stick. The flame rises 22 pixels above it and dips 2 below, so
// it overlaps the wood without a gap.
void Torch(cairo_t* cr, double x, double y) {
    Glow(cr, x, y - 10, 70, Hex(0xFF9030), 0.45);
    cairo_rectangle(cr, x - 3, y, 6, 22);
    Fill(cr, Hex(0x3A2A1A));
    cairo_move_to(cr, x, y - 22);
    cairo_curve_to(cr, x + 10, y - 10, x + 6, y, x, y + 2);
    cairo_curve_to(cr, x - 6, y, x - 10, y - 10, x, y - 22);
    FillWith(cr, Linear(x, y - 22, x, y, Hex(0xFFF0A0), Hex(0xE04010)));
}

void Bricks(cairo_t* cr, double y0, double y1, Rgb c, std::uint32_t seed) {
    Random rng(seed);
    for (double y = y0; y < y1; y += 18) {
        // Odd courses begin half a brick, 20 pixels, outside the picture, which staggers the
        // joints and still fills the left edge.
        const double off = (static_cast<int>((y - y0) / 18) % 2) * 20;
        for (double x = -off; x < kW; x += 40) {
            // A brick takes 38 x 16 of its 40 x 18 cell, and the wall colour painted before shows
            // through the rest as mortar. The last course may run past y1: from 0 to 250 it starts
            // at 234 and ends near 252, where the floor then covers it.
            RoundedRect(cr, x + 1, y + 1, 38, 16, 2);
            FillWith(cr, Linear(x, y, x + 40, y + 18, Lighter(Mix(c, Hex(0x000000), rng.Range(0, 0.2)), 0.1),
                                Darker(c, 0.35)));
        }
    }
}

void Crypt(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, kH, {{0, Hex(0x0A0A10)}, {1, Hex(0x16161E)}});
    Bricks(cr, 0, 250, Hex(0x26262E), 71);
    // Arched alcoves in the wall.
    for (const double x : {120.0, 320.0, 520.0}) {
        cairo_move_to(cr, x - 40, 250);
        cairo_line_to(cr, x - 40, 130);
        // With y growing downwards, the angles from pi to two pi pass over the top, so the arch
        // peaks at 90, where its gradient starts.
        cairo_arc(cr, x, 130, 40, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 40, 250);
        cairo_close_path(cr);
        FillWith(cr, Linear(0, 90, 0, 250, Hex(0x06060A), Hex(0x121218)));
    }
    Pillar(cr, 210, 40, 262, 34, Hex(0x3A3A44));
    Pillar(cr, 396, 40, 262, 34, Hex(0x3A3A44));
    // Each torch hangs in the middle of its pillar: 210 plus half of 34 is 227, and 396 plus 17 is
    // 413.
    Torch(cr, 227, 120);
    Torch(cr, 413, 120);
    // The floor of flagstones, receding.
    VGradient(cr, 0, 250, kW, kH - 250, {{0, Hex(0x1A1A20)}, {1, Hex(0x2E2E36)}});
    for (int k = 0; k < 6; ++k) {
        // The square term widens the rows towards the viewer: they lie at 250, 257.2, 270.8, 290.8
        // and 317.2, and the sixth at 350 is already outside the picture.
        const double y = 250 + k * k * 3.2 + k * 4;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    for (int k = -8; k <= 8; ++k) {
        // The joints are 40 apart at the wall and 110 at the bottom edge, spreading from the
        // middle. They share one path with the rows, so a single stroke draws the whole grid
        // evenly and crossings do not get darker.
        cairo_move_to(cr, 320 + k * 40, 250);
        cairo_line_to(cr, 320 + k * 110, kH);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Arena(cr, Hex(0x5A5A66), 0.35);
    // Cobwebs in the upper corners.
    for (const double sx : {0.0, static_cast<double>(kW)}) {
        // Mirrors the web for the right corner; threads and rings both multiply their x offset by
        // it.
        const double dir = sx == 0 ? 1 : -1;
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, sx, 0);
            // Six threads fan from level to 1.5 radians, just short of straight down. The rings
            // below use the same 0.3 step so that their corners fall near the threads.
            cairo_line_to(cr, sx + dir * 90 * std::cos(k * 0.3), 90 * std::sin(k * 0.3) + 4);
        }
        for (int r = 1; r < 5; ++r) {
            cairo_move_to(cr, sx + dir * 20.0 * r, 1);
            for (int k = 1; k < 6; ++k)
                cairo_line_to(cr, sx + dir * 20.0 * r * std::cos(k * 0.3), 20.0 * r * std::sin(k * 0.3) + 3);
        }
        cairo_set_source_rgba(cr, 0.8, 0.8, 0.85, 0.25);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    Stones(cr, 72, 260, kH, Hex(0x5A5A60), 10);
}

void BossHall(cairo_t* cr) {
    VGradient(cr, 0, 0, kW, kH, {{0, Hex(0x0E0814)}, {0.7, Hex(0x2A1430)}, {1, Hex(0x1A0C1E)}});
    Bricks(cr, 0, 240, Hex(0x2E1E36), 81);
    // The glow lies behind the throne painted next, so the throne stands out as a dark shape
    // against it.
    Glow(cr, 320, 150, 200, Hex(0x9030C0), 0.35);
    // The throne at the back.
    cairo_move_to(cr, 290, 236);
    cairo_line_to(cr, 290, 120);
    cairo_line_to(cr, 300, 96);
    cairo_line_to(cr, 320, 80);
    cairo_line_to(cr, 340, 96);
    cairo_line_to(cr, 350, 120);
    cairo_line_to(cr, 350, 236);
    cairo_close_path(cr);
    FillWith(cr, Linear(290, 80, 350, 236, Hex(0x4A2A20), Hex(0x120806)));
    RoundedRect(cr, 280, 190, 80, 14, 3);
    FillWith(cr, Linear(280, 190, 360, 204, Hex(0xD8A030), Hex(0x6A4010)));
    // Banners and pillars.
    for (const double x : {150.0, 470.0}) {
        cairo_move_to(cr, x - 24, 20);
        cairo_line_to(cr, x + 24, 20);
        cairo_line_to(cr, x + 24, 180);
        // The middle of the lower edge is 20 pixels higher than its corners, which cuts the
        // swallowtail.
        cairo_line_to(cr, x, 160);
        cairo_line_to(cr, x - 24, 180);
        cairo_close_path(cr);
        FillWith(cr, Linear(x - 24, 20, x + 24, 180, Hex(0xB01828), Hex(0x4A0810)));
        SymbolStar(cr, x, 80, 12, 0.9, 0.7, 0.2);
    }
    for (const double x : {40.0, 240.0, 366.0, 566.0})
        Pillar(cr, x, 0, 250, 34, Hex(0x3A2A44));
    // The floor with a red carpet to the throne.
    VGradient(cr, 0, 240, kW, kH - 240, {{0, Hex(0x1E1420)}, {1, Hex(0x2E2030)}});
    // The carpet widens from 48 pixels at the wall to 240 at the bottom edge, centred on 320 like
    // the throne.
    cairo_move_to(cr, 296, 240);
    cairo_line_to(cr, 344, 240);
    cairo_line_to(cr, 440, kH);
    cairo_line_to(cr, 200, kH);
    cairo_close_path(cr);
    FillWith(cr, Linear(0, 240, 0, kH, Hex(0x6A0A14), Hex(0xA01828)));
    Arena(cr, Hex(0x6A3A7A), 0.3);
    // Braziers.
    for (const double x : {90.0, 550.0}) {
        cairo_move_to(cr, x - 18, 262);
        cairo_line_to(cr, x + 18, 262);
        cairo_line_to(cr, x + 8, 290);
        cairo_line_to(cr, x - 8, 290);
        cairo_close_path(cr);
        FillWith(cr, Linear(x - 18, 262, x + 18, 290, Hex(0xB08A40), Hex(0x3A2810)));
        // The glow goes over the bowl but under the flame, so the metal catches some light and the
        // flame stays sharp.
        Glow(cr, x, 246, 80, Hex(0xFF7020), 0.5);
        cairo_move_to(cr, x - 16, 262);
        cairo_curve_to(cr, x - 20, 240, x - 4, 236, x, 214);
        cairo_curve_to(cr, x + 6, 236, x + 20, 240, x + 16, 262);
        cairo_close_path(cr);
        FillWith(cr, Linear(x, 214, x, 262, Hex(0xFFF0A0), Hex(0xE03010)));
    }
}

} // namespace

// Picks the scene by number; anything outside 27 to 33 gets the boss hall. Each case also sets the
// row below which Finish mottles the picture, so moving a scene's horizon means changing its
// number here as well. Finish runs last, on the finished pixels, so the grain and the darkening
// cover everything in the scene alike.
Image Background(int region) {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    double ground = 230;
    switch (region) {
    case 27:
        Forest(cr);
        break;
    case 28:
        Savanna(cr);
        ground = 205;
        break;
    case 29:
        Beach(cr);
        ground = 246;
        break;
    case 30:
        Mountains(cr);
        ground = 232;
        break;
    case 31:
        Jungle(cr);
        ground = 250;
        break;
    case 32:
        Hell(cr);
        ground = 234;
        break;
    case 33:
        Crypt(cr);
        ground = 250;
        break;
    default:
        BossHall(cr);
        ground = 240;
        break;
    }
    Image img = canvas.ToImage();
    // The seed differs for each region, for example 837 for 27, so the scenes do not share one
    // grain pattern.
    Finish(img, static_cast<std::uint32_t>(region) * 31u, ground, 0.05);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Title and the menu's side pictures

Image TitlePicture(const std::string& fontFolder) {
    constexpr int w = 620, h = 128;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    FontFace font = LoadFontFace(fontFolder + "/DejaVuSerif-Bold.ttf");
    cairo_set_font_face(cr, font.get());
    const char* word = "MORVANE";
    cairo_text_extents_t ext;
    cairo_set_font_size(cr, 62);
    cairo_text_extents(cr, word, &ext);
    // Shrinks the word to at most 262 pixels and does not enlarge a narrower one. If it measured
    // 310 at size 62, the size would become about 52.4. The extents are then taken again, because
    // the placing below needs those of the final size.
    cairo_set_font_size(cr, 62 * std::min(1.0, 262 / ext.width));
    cairo_text_extents(cr, word, &ext);
    // Centres the visible ink on 141. The ink begins x_bearing after the pen position, so that has
    // to be taken off: with a width of 262 and a bearing of 2 the pen starts at 8 and the ink
    // covers 10 to 272.
    const double tx = 141 - ext.width / 2 - ext.x_bearing, ty = 76;
    // A soft shadow, a dark edge, then the gold letters lit from above.
    for (int k = 4; k >= 1; --k) {
        cairo_move_to(cr, tx + k, ty + k);
        cairo_text_path(cr, word);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, word);
    cairo_set_source_rgb(cr, 0.18, 0.09, 0.02);
    cairo_set_line_width(cr, 5);
    // The stroke is centred on the outline. The gold fill of the kept path covers its inner half,
    // leaving 2.5 pixels of dark edge outside the letters.
    cairo_stroke_preserve(cr);
    // y_bearing is negative, so the gradient runs from the top of the letters to the baseline. The
    // quick change between 0.45 and 0.55 gives the look of a polished bevel.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, ty + ext.y_bearing, 0, ty);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.96, 0.72);
    cairo_pattern_add_color_stop_rgb(gold, 0.45, 0.95, 0.76, 0.30);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.78, 0.52, 0.14);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.98, 0.82, 0.40);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this only gives up the one from
    // creating the pattern.
    cairo_pattern_destroy(gold);
    // The fill used up the path, so the outline has to be built again for the thin highlight.
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, word);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Rules under the version line (the menu prints it just below the word) and under the author's
    // line, with diamonds at their ends.
    for (const auto& [x0, x1, y] : {std::tuple{14.0, 268.0, 110.0}, std::tuple{370.0, 570.0, 42.0}}) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, kGold.r, kGold.g, kGold.b, 0.2);
        cairo_pattern_add_color_stop_rgba(p, 0.5, kGoldLight.r, kGoldLight.g, kGoldLight.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, kGold.r, kGold.g, kGold.b, 0.2);
        cairo_set_source(cr, p);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
        GoldDiamond(cr, x0, y, 4);
        GoldDiamond(cr, x1, y, 4);
        GoldDiamond(cr, (x0 + x1) / 2, y, 5);
    }
    // A crest under the author's name: a shield before two crossed swords.
    cairo_save(cr);
    // The crest is laid out in a box of about 100 units. Scaled by 0.78 its middle falls on x 469,
    // under the middle of the rule at 470, and its lower end at 126 stays inside the height of
    // 128.
    cairo_translate(cr, 430, 48);
    cairo_scale(cr, 0.78, 0.78);
    SymbolSword(cr, 6, 96, 96, 6, 12);
    SymbolSword(cr, 94, 96, 4, 6, 12);
    SymbolShield(cr, 50, 50, 30, 0.55, 0.12, 0.14);
    SymbolStar(cr, 50, 46, 12, 1.0, 0.85, 0.35);
    cairo_restore(cr);
    return canvas.ToImage();
}

Image MenuSidePicture(bool right, const FighterLook& figure) {
    constexpr int w = 141, h = 215;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Leaves an arch-shaped path for the caller to fill, stroke or clip. The rounding is always
    // centred on 70.5, 70.5, because inset plus radius is half the width for any inset, so arches
    // with different insets run parallel.
    auto arch = [&](double inset) {
        const double r = (w - 2 * inset) / 2;
        cairo_move_to(cr, inset, h - inset);
        cairo_line_to(cr, inset, inset + r);
        cairo_arc(cr, w / 2.0, inset + r, r, M_PI, 2 * M_PI);
        cairo_line_to(cr, w - inset, h - inset);
        cairo_close_path(cr);
    };
    arch(2);
    FillWith(cr, Linear(0, 0, 0, h, kGoldLight, kGoldDark));
    // Covers all but the outer 3 pixels of the golden arch and so leaves a rim.
    arch(5);
    if (right) {
        FillWith(cr, Linear(0, 0, 0, h, Hex(0x1A0608), Hex(0xC04818)));
    } else {
        FillWith(cr, Linear(0, 0, 0, h, Hex(0x0E1430), Hex(0x5A7AA0)));
    }
    // From here to the restore everything is cut to the inner arch, including the parts of the
    // figure that reach beyond it. The restore also undoes the figure's shift and scale, which the
    // closing frame lines must not have.
    cairo_save(cr);
    arch(5);
    cairo_clip(cr);
    Random rng(right ? 2 : 1);
    for (int k = 0; k < 24; ++k) {
        cairo_arc(cr, rng.Range(8, w - 8), rng.Range(8, h * 0.5), rng.Range(0.5, 1.3), 0, 2 * M_PI);
        if (right) {
            SetRgb(cr, Hex(0xFFA040), 0.8);
        } else {
            SetRgb(cr, Hex(0xFFFFF0), 0.85);
        }
        cairo_fill(cr);
    }
    if (right) {
        // The size is passed because the defaults are those of a fight background. The noise
        // frequency is much higher too, so that several hills fit into this narrow picture.
        Ridge(cr, 5, h - 34, 40, 0.05, Hex(0x200808), Hex(0x100404), 1.2, w, h);
    } else {
        Ridge(cr, 6, h - 30, 26, 0.04, Hex(0x1E2A40), Hex(0x141C2C), 0.4, w, h);
    }
    // The figure: the hero on the left, the lord of hell on the right.
    const double k = right ? 0.84 : 0.72;
    // Places the scaled tile so that its ground row falls on y 207, whatever the scale: the shift
    // takes off kFighterGround * k and the drawing adds it again. Sideways its middle lands at
    // 64.5 on the right picture and 74.5 on the left.
    cairo_translate(cr, w / 2.0 - kFighterTile / 2.0 * k + (right ? -6 : 4), h - 8 - kFighterGround * k);
    cairo_scale(cr, k, k);
    DrawFighter(cr, figure, right ? 3 : 0);
    cairo_restore(cr);
    arch(5);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.02, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    arch(9);
    cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.ToImage();
}

// ---------------------------------------------------------------------------------------------
// Effects

Image CastGlow() {
    Canvas canvas(480, 232);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 4; ++f) {
        const double x = f * 120 + 60, y = 120;
        cairo_save(cr);
        cairo_rectangle(cr, f * 120, 0, 120, 232);
        cairo_clip(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 2.0);
        cairo_arc(cr, 0, 0, 54, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 54);
        // The oval is twice as high as wide, so the gradient is halved vertically: its radius of
        // 54 then reaches 108 up and down and fades out at the rim.
        StretchPattern(p, x, y, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        FillWith(cr, p);
        // Sparks circling the caster, a quarter turn further each frame.
        for (int k = 0; k < 10; ++k) {
            // The sparks stand 36 degrees apart and move 9 degrees a frame, so four frames carry
            // each one to the angle where the next began.
            const double a = k * 2 * M_PI / 10 + f * M_PI / 20;
            // Besides the flat circle, each spark has its own height, from 40 for the first down
            // to 193 for the last, and hops up by 0, 6, 12 or 18 pixels in turn.
            const double sx = x + std::cos(a) * 44,
                         sy = y + std::sin(a) * 12 - 80 + k * 17 + ((f + k) % 4) * -6;
            const double s = 3 + ((k + f) % 3) * 2;
            Glow(cr, sx, sy, s * 2.5, {1, 1, 1}, 0.6);
            Star(cr, sx, sy, s, s * 0.3, 4, f * 0.2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
        }
        // Rings rising.
        for (int k = 0; k < 3; ++k) {
            // Each ring climbs 15 pixels a frame and the rings are 60 apart, so after four frames
            // each reaches the place where the one above started and the strip can repeat. The
            // first ring goes 210, 195, 180, 165. Higher rings are fainter.
            const double ry = 210 - ((k * 60 + f * 15) % 180);
            cairo_save(cr);
            cairo_translate(cr, x, ry);
            cairo_scale(cr, 40, 9);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5 - k * 0.1);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    return canvas.ToImage();
}

// Kind 1 and kind 2 have their own drawings, and any other value gives the dust cloud. The kind
// also seeds the generator, so each one looks the same every time it is drawn.
Image HitFlash(int kind) {
    Canvas canvas(120, 120);
    cairo_t* cr = canvas.cr();
    Random rng(static_cast<std::uint32_t>(kind) * 17u);
    const double c = 60;
    if (kind == 1) {
        // Blood: a splash with drops flung around it.
        cairo_new_path(cr);
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * M_PI / 24;
            // Alternating radii make the jagged rim: inner points lie 16 to 32 from the centre and
            // outer ones 28 to 44.
            const double r = (i % 2 ? 22 : 34) + rng.Range(-6, 10);
            if (i == 0) {
                cairo_move_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
            } else {
                cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
            }
        }
        cairo_close_path(cr);
        FillWith(cr, Radial(c - 8, c - 8, 2, 40, Hex(0xF04030), Hex(0x700808)));
        for (int k = 0; k < 16; ++k) {
            const double a = rng.Range(0, 2 * M_PI), d = rng.Range(36, 56), r = rng.Range(2, 6);
            cairo_arc(cr, c + std::cos(a) * d, c + std::sin(a) * d, r, 0, 2 * M_PI);
            FillWith(cr, Radial(c + std::cos(a) * d - r * 0.3, c + std::sin(a) * d - r * 0.3, 0, r * 1.2,
                                Hex(0xE03020), Hex(0x800A08)));
        }
        cairo_arc(cr, c - 10, c - 10, 7, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.8, 0.7, 0.45);
        cairo_fill(cr);
    } else if (kind == 2) {
        // Magic: a white star burst with a ring.
        Glow(cr, c, c, 56, Hex(0xA0E0FF), 0.8);
        for (int k = 0; k < 16; ++k) {
            // Long and short rays alternate every 22.5 degrees. The jitter of 0.1 radians, under 6
            // degrees, is too small for neighbours to change places.
            const double a = k * M_PI / 8 + rng.Range(-0.1, 0.1), len = k % 2 ? 34 : 54;
            cairo_move_to(cr, c + std::cos(a + 0.08) * 8, c + std::sin(a + 0.08) * 8);
            cairo_line_to(cr, c + std::cos(a) * len, c + std::sin(a) * len);
            cairo_line_to(cr, c + std::cos(a - 0.08) * 8, c + std::sin(a - 0.08) * 8);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.9);
            cairo_fill(cr);
        }
        cairo_arc(cr, c, c, 30, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The bright core has radius 12 and so hides the blunt ends of the rays, which start at
        // radius 8.
        cairo_arc(cr, c, c, 12, 0, 2 * M_PI);
        FillWith(cr, Radial(c, c, 0, 12, Hex(0xFFFFFF), Hex(0xA0E0FF)));
    } else {
        // Bone dust: a grey-green cloud with splinters.
        for (int k = 0; k < 12; ++k) {
            // A puff reaches at most 52 from the centre, so the cloud fades out before the edge of
            // the picture at 60.
            const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, 26), r = rng.Range(14, 26);
            const double x = c + std::cos(a) * d, y = c + std::sin(a) * d;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            FillWith(cr, Radial(x, y, 0, r, Hex(0xB8C0A0), Hex(0x6A7058), 0.55, 0));
        }
        for (int k = 0; k < 12; ++k) {
            const double a = rng.Range(0, 2 * M_PI), d = rng.Range(18, 50), len = rng.Range(6, 14);
            // Half a turn is enough for the direction, since a splinter looks the same from either
            // end.
            const double x = c + std::cos(a) * d, y = c + std::sin(a) * d, t = rng.Range(0, M_PI);
            cairo_move_to(cr, x - std::cos(t) * len / 2, y - std::sin(t) * len / 2);
            cairo_line_to(cr, x + std::cos(t) * len / 2, y + std::sin(t) * len / 2);
            cairo_set_source_rgb(cr, 0.3, 0.28, 0.22);
            cairo_set_line_width(cr, 4.5);
            // The same line is stroked again, narrower and paler, which leaves a dark rim of about
            // 0.85 pixels along each side.
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 0.95, 0.92, 0.82);
            cairo_set_line_width(cr, 2.8);
            cairo_stroke(cr);
        }
    }
    return canvas.ToImage();
}

} // namespace gfx
