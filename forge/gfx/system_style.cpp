/*
 * Paints shared decorations as layers of cairo fills and strokes, with shadows first, then
 * gradient bodies, then gold lines. Panel calls SoftShadow for its backdrop; the other shapes
 * stand alone. Shapes should start with an empty current path, because cairo adds new outlines to
 * whatever path is already there.
 */
#include "forge/gfx/system_style.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace gfx {

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    // At least two layers are drawn, widest first. Spread 5 gives growths of 5, 4, 3, 2 and 1;
    // with alpha 0.45 each layer is 0.144 opaque, and all five together reach about 0.54 in the
    // middle.
    const int steps = std::max(2, static_cast<int>(spread));
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        RoundedRect(cr, x - grow / 2, y - grow / 2, w + grow, h + grow, radius + grow / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps * 1.6);
        cairo_fill(cr);
    }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool shadow,
           double innerAlpha) {
    if (shadow) {
        // Takes the full w and h, so it must run before the plate shrinks by 3 and uncovers the
        // shadow's right and bottom edges.
        SoftShadow(cr, x + 3, y + 3, w - 3, h - 3, radius, 5, 0.45);
        w -= 3;
        h -= 3;
    }
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
    // The final true keeps the path, which the gold stroke below reuses.
    FillWith(cr, Linear(x, y, x + w * 0.25, y + h, kPanelTop, kPanelBottom), true);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gold, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // w and h are already reduced for the shadow here; above 14, the inner line's box stays more
    // than 3 wide and high.
    if (innerAlpha > 0 && w > 14 && h > 14) {
        RoundedRect(cr, x + 5.5, y + 5.5, w - 11, h - 11, std::max(1.0, radius - 3));
        cairo_set_source_rgba(cr, 0.80, 0.62, 0.24, innerAlpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void GoldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width) {
    RoundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gold, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

void GoldDiamond(cairo_t* cr, double cx, double cy, double size) {
    Diamond(cr, cx + 1, cy + 1, size, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    Diamond(cr, cx, cy, size, size);
    FillWith(cr, Linear(cx - size, cy - size, cx + size, cy + size, kGoldLight, kGoldDark));
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    // Both stops share one colour, so only the opacity changes, reaching 0 at the radius.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    FillWith(cr, Radial(cx, cy, 0, radius, c, c, alpha, 0));
}

void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb c) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    FillWith(cr, Linear(x, 0, x + w, 0, Lighter(c, 0.25), Darker(c, 0.5)));
    // The two bands are 12 high and overlap if the pillar is shorter than 24.
    for (const double y : {top, bottom - 12}) {
        cairo_rectangle(cr, x - 5, y, w + 10, 12);
        FillWith(cr, Linear(x - 5, y, x + w + 5, y + 12, Lighter(c, 0.3), Darker(c, 0.4)));
    }
}

} // namespace gfx
