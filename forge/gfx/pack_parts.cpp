/*
 * Draws the lit shapes that combat figures are assembled from, straight onto the caller's cairo
 * context. Strokes, balls and shaded paths share one scheme: a dark rim around a body that is
 * lighter towards the light. Wings, tails and horns are built on top of these, and a tail sends
 * its control points through Spline before TaperedTube paints the samples. Glows go through
 * FxGlow, which reads the only shared state, g_effects.
 */
#include "forge/gfx/pack_parts.h"

#include <algorithm>

namespace gfx::parts {

// One flag per thread, so measuring a figure on one thread does not switch off the glows drawn on
// another. It outlives the call that changes it and has to be set back on the same thread.
thread_local bool g_effects = true;

void FxGlow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    if (g_effects) Glow(cr, cx, cy, radius, c, alpha);
}

// A limb: a lit tube from a to b.
void Tube(cairo_t* cr, V a, V b, double w, Rgb c, double shade) {
    const Rgb base = Darker(c, shade);
    MoveTo(cr, a);
    LineTo(cr, b);
    SetRgb(cr, Outline(base));
    // The rim is 2.4 wider than the tube, so 1.2 shows on each side, as around a Ball. Each stroke
    // clears the path, which is why the line is laid down again before every pass.
    cairo_set_line_width(cr, w + 2.4);
    cairo_stroke(cr);
    MoveTo(cr, a);
    LineTo(cr, b);
    SetRgb(cr, base);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    // The highlight stays inside the tube: for w 10 it is shifted by 1.7 on both axes, at most 2.4
    // from the axis, and reaches 1.7 further, which is 4.1 of the 5 available.
    const V off{-w * 0.17, -w * 0.17};
    MoveTo(cr, a + off);
    LineTo(cr, b + off);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_set_line_width(cr, w * 0.34);
    cairo_stroke(cr);
}

// A lit ball.
void Ball(cairo_t* cr, V c, double r, Rgb col, double shade) {
    const Rgb base = Darker(col, shade);
    cairo_arc(cr, c.x, c.y, r + 1.2, 0, 2 * M_PI);
    SetRgb(cr, Outline(base));
    cairo_fill(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(c.x - r * 0.35, c.y - r * 0.4, r * 0.1, c.x, c.y, r * 1.05);
    const Rgb hi = Lighter(base, 0.35), lo = Darker(base, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    FillWith(cr, p);
}

// Fills the current path lit from the top-left between the two points, then outlines it.
void ShadePath(cairo_t* cr, Rgb col, V lightAt, V darkAt, double shade, double outline) {
    const Rgb base = Darker(col, shade);
    cairo_pattern_t* p = cairo_pattern_create_linear(lightAt.x, lightAt.y, darkAt.x, darkAt.y);
    const Rgb hi = Lighter(base, 0.28), lo = Darker(base, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    // The path has to survive this fill, because the stroke below outlines the same path. That
    // stroke then clears it for the caller.
    FillWith(cr, p, true);
    SetRgb(cr, Outline(base));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// Points along a Catmull-Rom spline through the control points.
std::vector<V> Spline(const std::vector<V>& pts, int perSegment) {
    // Needs at least one point. n points give (n - 1) * perSegment + 1 samples, so 4 points at 8
    // per segment give 25.
    std::vector<V> out;
    const int n = static_cast<int>(pts.size());
    for (int i = 0; i + 1 < n; ++i) {
        // At both ends the missing neighbour is replaced by the end point itself, so the curve
        // starts and stops exactly on the outer control points.
        const V p0 = pts[static_cast<std::size_t>(std::max(0, i - 1))];
        const V p1 = pts[static_cast<std::size_t>(i)];
        const V p2 = pts[static_cast<std::size_t>(i + 1)];
        const V p3 = pts[static_cast<std::size_t>(std::min(n - 1, i + 2))];
        for (int k = 0; k < perSegment; ++k) {
            // t stays below 1, since the next segment starts with that same point; only the last
            // control point has to be added after the loop.
            const double t = static_cast<double>(k) / perSegment, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5);
        }
    }
    out.push_back(pts.back());
    return out;
}

// A tapered, lit body along a path (tails, serpents, long necks): radius from r0 to r1.
void TaperedTube(cairo_t* cr, const std::vector<V>& path, double r0, double r1, Rgb col, double shade,
                 bool bands) {
    const Rgb base = Darker(col, shade);
    const std::size_t n = path.size();
    // Divides by n - 1, so the path needs at least two points.
    auto radius = [&](std::size_t i) {
        return r0 + (r1 - r0) * static_cast<double>(i) / static_cast<double>(n - 1);
    };
    // All rims go down before any body disc. In a single pass the rim of each disc would cut a
    // dark ring across the one before it.
    for (std::size_t i = 0; i < n; ++i) {
        cairo_arc(cr, path[i].x, path[i].y, radius(i) + 1.3, 0, 2 * M_PI);
        SetRgb(cr, Outline(base));
        cairo_fill(cr);
    }
    const Rgb hi = Lighter(base, 0.3), lo = Darker(base, 0.28);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = radius(i);
        const V c = path[i];
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(c.x - r * 0.3, c.y - r * 0.45, r * 0.1, c.x, c.y, r);
        // Bands count samples, not length: samples 0 to 4 are plain, 5 to 9 darker, 10 to 14 plain
        // again. A denser spline gives narrower bands.
        const Rgb mid = (bands && (i / 5) % 2 == 1) ? Darker(base, 0.18) : base;
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        FillWith(cr, p);
    }
}

// dir must have length 1 for len and w to be pixels; w is half the width at the base. The colour
// fades to fully clear at the tip, so no outline is drawn.
void Flame(cairo_t* cr, V base, V dir, double len, double w) {
    const V p = Perp(dir);
    MoveTo(cr, base + p * w);
    CurveTo(cr, base + p * w + dir * (len * 0.5), base + dir * (len * 0.7) + p * (w * 0.6), base + dir * len);
    CurveTo(cr, base + dir * (len * 0.7) - p * (w * 0.6), base - p * w + dir * (len * 0.5), base - p * w);
    cairo_close_path(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_linear(base.x, base.y, base.x + dir.x * len, base.y + dir.y * len);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1.0, 0.55, 0.10, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.15, 0.05, 0.0);
    FillWith(cr, g);
}

// batWings decides the type: set, it gives a membrane on three fingers; clear, it gives feathers,
// whatever featherWings says.
void Wing(cairo_t* cr, const FighterLook& L, V root, double flap, double size, double shade) {
    const Rgb membrane = Darker(L.batWings ? Mix(L.skin, L.cloth, 0.4) : Hex(0xE8E2D4), shade);
    // A flap of 0 holds the arm at 38 degrees, 1 lifts it to 76 and -1 lays it level. Fingers and
    // feathers take their angles from this one, so the whole wing turns together.
    const double base = 38 + flap * 38; // degrees above the backward horizontal
    auto dirAt = [](double deg) { return V{-std::cos(deg * kDeg), -std::sin(deg * kDeg)}; };
    const V wrist = root + dirAt(base) * (48 * size);
    if (L.batWings) {
        const V t1 = wrist + dirAt(base - 58) * (44 * size);
        const V t2 = wrist + dirAt(base - 92) * (52 * size);
        const V t3 = wrist + dirAt(base - 130) * (44 * size);
        const V body = root + V{-4, 34 * size};
        MoveTo(cr, root);
        LineTo(cr, wrist);
        LineTo(cr, t1);
        CurveTo(cr, t1 * 0.6 + t2 * 0.4 + V{6, 6}, t1 * 0.4 + t2 * 0.6 + V{6, 6}, t2);
        CurveTo(cr, t2 * 0.6 + t3 * 0.4 + V{6, 6}, t2 * 0.4 + t3 * 0.6 + V{6, 6}, t3);
        CurveTo(cr, t3 * 0.6 + body * 0.4 + V{8, 4}, t3 * 0.4 + body * 0.6 + V{8, 4}, body);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(wrist.x, wrist.y, body.x, body.y);
        cairo_pattern_add_color_stop_rgba(g, 0, Lighter(membrane, 0.15).r, Lighter(membrane, 0.15).g,
                                          Lighter(membrane, 0.15).b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, Darker(membrane, 0.3).r, Darker(membrane, 0.3).g,
                                          Darker(membrane, 0.3).b, 0.95);
        FillWith(cr, g, true);
        SetRgb(cr, Outline(membrane));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const Rgb boneC = Darker(membrane, 0.35);
        Tube(cr, root, wrist, 4.2 * size, boneC);
        for (const V t : {t1, t2, t3})
            Tube(cr, wrist, t, 2.2 * size, boneC);
    } else {
        // Feathers: rows of long lit ovals fanning from the wing's arm.
        for (int row = 0; row < 2; ++row) {
            const int count = 7;
            // Drawn from the wrist inwards, so each feather overlaps its outer neighbour. The
            // shorter second row then covers the roots of the first, and the arm goes on last.
            for (int i = count - 1; i >= 0; --i) {
                const double t = static_cast<double>(i) / (count - 1);
                const V at = root * (1 - t) + wrist * t + (wrist - root) * (row == 0 ? 0.15 * t : 0);
                const double ang = base - 80 - t * 40 - row * 8;
                const double len = (row == 0 ? 54 : 34) * size * (0.6 + 0.5 * t);
                const V d = dirAt(ang);
                const V tip = at + d * len;
                const V pp = Perp(d) * (5.5 * size);
                MoveTo(cr, at + pp);
                CurveTo(cr, at + pp + d * (len * 0.5), tip + pp * 0.6, tip);
                CurveTo(cr, tip - pp * 0.6, at - pp + d * (len * 0.5), at - pp);
                cairo_close_path(cr);
                ShadePath(cr, row == 0 ? membrane : Lighter(membrane, 0.1), at, tip, 0.05 * row, 1.1);
            }
        }
        Tube(cr, root, wrist, 7 * size, membrane);
    }
}

void DemonTail(cairo_t* cr, const FighterLook& L, V hip, double swing, double shade) {
    const std::vector<V> pts = {hip, hip + V{-22, 14}, hip + V{-44, 4 + swing * 0.4},
                                hip + V{-56, -18 - swing * 0.6}};
    const auto path = Spline(pts, 8);
    // Scales select a thick tail that tapers from 10 to 2 and ends plain; any other covering gives
    // a thin one with a barbed tip.
    const bool thick = L.covering == Covering::Scales;
    TaperedTube(cr, path, thick ? 10 : 4.5, thick ? 2 : 2.5, L.skin, shade);
    if (!thick) {
        const V tip = path.back();
        // Taken over the last two steps of the path, so the barb points the way the tail is
        // heading.
        const V d = Norm(path.back() - path[path.size() - 3]);
        const V p = Perp(d);
        MoveTo(cr, tip - d * 2);
        LineTo(cr, tip + p * 7 - d * 4);
        LineTo(cr, tip + d * 10);
        LineTo(cr, tip - p * 7 - d * 4);
        cairo_close_path(cr);
        ShadePath(cr, L.skin, tip - V{6, 6}, tip + V{6, 6}, shade);
    }
}

// With effects off a glowing eye loses only its halo; the disc is still drawn.
void Eye(cairo_t* cr, const FighterLook& L, V at, double r) {
    if (L.glowEyes) {
        FxGlow(cr, at.x, at.y, r * 3.2, L.eyes, 0.7);
        cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
        SetRgb(cr, Lighter(L.eyes, 0.6));
        cairo_fill(cr);
    } else {
        cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
        SetRgb(cr, L.eyes);
        cairo_fill(cr);
        cairo_arc(cr, at.x - r * 0.3, at.y - r * 0.3, r * 0.35, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
}

// The tip is pushed sideways by 0.35 of the length along Perp(dir). For a horn pointing straight
// up that is forward: 20 long, it ends 7 ahead of its base.
void Horn(cairo_t* cr, V base, V dir, double len, double w, Rgb col) {
    const V p = Perp(dir);
    const V tip = base + dir * len + p * (len * 0.35);
    MoveTo(cr, base + p * w);
    CurveTo(cr, base + dir * (len * 0.5) + p * (w * 0.8), tip - dir * (len * 0.2) + p * 2, tip);
    CurveTo(cr, tip - dir * (len * 0.3), base + dir * (len * 0.4) - p * (w * 0.6), base - p * w);
    cairo_close_path(cr);
    ShadePath(cr, col, base - p * w, tip, 0, 1.2);
}

// The head in its own frame: centre at the origin, face towards +x.

} // namespace gfx::parts
