#pragma once
// The parts the fighters are built from, shared by the humanoid and the beast generators:
// vectors in figure space, lit tubes and balls, tapered bodies along splines, flames, wings,
// eyes and horns. Internal to the figure generator.
#include <cairo.h>

#include <cmath>
#include <vector>

#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/system_style.h"

namespace gfx::parts {

inline constexpr double kDeg = M_PI / 180.0;

// Off while a figure is measured: glows spread far beyond the body and would shrink it.
extern thread_local bool g_effects;
void FxGlow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

struct V {
    double x = 0, y = 0;
};
inline V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
inline V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
inline V operator*(V a, double k) {
    return {a.x * k, a.y * k};
}
inline double Len(V a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
inline V Norm(V a) {
    const double l = Len(a);
    return l > 1e-9 ? a * (1 / l) : V{1, 0};
}
inline V Perp(V a) {
    return {-a.y, a.x};
}
// A direction by its angle from straight down; positive angles turn forward (to the right).
inline V Down(double deg) {
    return {std::sin(deg * kDeg), std::cos(deg * kDeg)};
}
// A direction by its angle from straight up; positive angles lean forward.
inline V Up(double deg) {
    return {std::sin(deg * kDeg), -std::cos(deg * kDeg)};
}
// A direction by its angle above the forward horizontal.
inline V Ahead(double deg) {
    return {std::cos(deg * kDeg), -std::sin(deg * kDeg)};
}

inline void MoveTo(cairo_t* cr, V p) {
    cairo_move_to(cr, p.x, p.y);
}
inline void LineTo(cairo_t* cr, V p) {
    cairo_line_to(cr, p.x, p.y);
}
inline void CurveTo(cairo_t* cr, V a, V b, V c) {
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
}

inline Rgb Outline(Rgb c) {
    return Darker(c, 0.72);
}

// A limb: a lit tube from a to b.
void Tube(cairo_t* cr, V a, V b, double w, Rgb c, double shade = 0);
// A lit ball.
void Ball(cairo_t* cr, V c, double r, Rgb col, double shade = 0);
// Fills the current path lit from the top-left between the two points, then outlines it.
void ShadePath(cairo_t* cr, Rgb col, V lightAt, V darkAt, double shade = 0, double outline = 1.6);
// Points along a Catmull-Rom spline through the control points.
std::vector<V> Spline(const std::vector<V>& pts, int perSegment);
// A tapered, lit body along a path (tails, serpents, long necks): radius from r0 to r1.
void TaperedTube(cairo_t* cr, const std::vector<V>& path, double r0, double r1, Rgb col, double shade = 0,
                 bool bands = false);
void Flame(cairo_t* cr, V base, V dir, double len, double w);
void Wing(cairo_t* cr, const FighterLook& L, V root, double flap, double size, double shade);
void DemonTail(cairo_t* cr, const FighterLook& L, V hip, double swing, double shade);
void Eye(cairo_t* cr, const FighterLook& L, V at, double r);
void Horn(cairo_t* cr, V base, V dir, double len, double w, Rgb col);

// What a fighter holds: the weapon in the hand (pointing along angleDeg), the shield at `at`.
void DrawWeapon(cairo_t* cr, const FighterLook& L, V hand, double angleDeg, bool casting);
void DrawShield(cairo_t* cr, const FighterLook& L, V at, double shade);

// The four body plans, each in figure space: feet on the ground at y 0, facing +x.
void DrawHumanoid(cairo_t* cr, const FighterLook& L, int frame);
void DrawBeast(cairo_t* cr, const FighterLook& L, int frame);
void DrawCrawler(cairo_t* cr, const FighterLook& L, int frame);
void DrawSerpent(cairo_t* cr, const FighterLook& L, int frame);

} // namespace gfx::parts
