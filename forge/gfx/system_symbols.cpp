/*
 * Draws icons by building a cairo path for each part and painting it, mostly through Lit, which
 * fills and outlines the path and leaves none behind. Later parts cover earlier ones, so the order
 * of calls decides what is visible. DrawSymbol finds a code's drawing function in the CodeSymbols
 * table, while DrawPanelSymbol picks by enumerator and hands three of its pictures back to
 * DrawSymbol. Both wrap their work in save and restore, so caps, joins, dashes, colours and widths
 * set on the way do not leak to the caller.
 */
#include "forge/gfx/system_symbols.h"

#include <cmath>

#include "forge/gfx/system_style.h"
#include "forge/gfx/system_symbols_parts.h"

namespace gfx {
namespace symbol_parts {

// Fills the current path with a top-left lit gradient of the colour and outlines it dark.
void Lit(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double outline) {
    // The two points set the gradient's axis, not the limits of the shape; callers usually pass
    // the corners of its bounding box. Parts beyond the axis take the nearest end colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = Lighter(c, 0.35), lo = Darker(c, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    // The path must survive this fill, because the outline below strokes the same one. That stroke
    // then clears it, so the next shape starts fresh.
    FillWith(cr, p, true);
    SetRgb(cr, Darker(c, 0.75));
    // The line is centred on the edge, so half of it falls outside the shape. A width of 0 paints
    // no outline but still clears the path; Flask relies on that for its liquid.
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    // Only the path is built under the scale. Restore does not touch the path, so the ellipse
    // survives it, while the colour is set afterwards because restore would bring back the old
    // one. Neither rx nor ry may be 0: cairo rejects such a scale and puts the context in an error
    // state that stops further drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // With the inner radius at 0.92 of the outer one, the eight points flatten into the facets of
    // a nearly round stone. The 1.8 outline does not scale with r, so it looks heavier on small
    // gems.
    Star(cr, cx, cy, r, r * 0.92, 8, M_PI / 8);
    Lit(cr, c, cx - r, cy - r, cx + r, cy + r, 1.8);
    Diamond(cr, cx, cy, r * 0.5, r * 0.5);
    SetRgb(cr, Lighter(c, 0.3), 0.8);
    cairo_fill(cr);
    Shine(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.16, 0.85);
}

void Heart(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    // Starts at the bottom tip, climbs the left side to the notch at cy - 0.45 s and mirrors back
    // down the right. The control points lie up to 1.3 s out, but the curve itself reaches only
    // about 0.87 s, inside the gradient's box.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
    Lit(cr, c, cx - s, cy - s, cx + s, cy + s);
    Shine(cr, cx - s * 0.45, cy - s * 0.35, s * 0.2, s * 0.13);
}

void Drop(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    cairo_move_to(cr, cx, cy - s * 1.3);
    cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.5, cx + s, cy - s * 0.1, cx + s, cy + s * 0.35);
    // Angles grow clockwise on screen because y points down, so 0 to pi runs through the bottom.
    // The arc starts exactly where the curve above ended, at cx + s, and no joining line appears.
    // The whole drop reaches from cy - 1.3 s to cy + 1.35 s.
    cairo_arc(cr, cx, cy + s * 0.35, s, 0, M_PI);
    cairo_curve_to(cr, cx - s, cy - s * 0.1, cx - s * 0.4, cy - s * 0.5, cx, cy - s * 1.3);
    cairo_close_path(cr);
    Lit(cr, c, cx - s, cy - s, cx + s, cy + s);
    Shine(cr, cx - s * 0.4, cy + s * 0.1, s * 0.18, s * 0.3);
}

void Flask(cairo_t* cr, Rgb liquid, int emblem) {
    // Neck and stopper.
    RoundedRect(cr, 42, 14, 16, 22, 3);
    Lit(cr, Hex(0xB8D0D8), 42, 14, 58, 36, 2);
    RoundedRect(cr, 40, 8, 20, 10, 3);
    Lit(cr, Hex(0x8A5A30), 40, 8, 60, 18, 2);
    // Round body: glass over liquid.
    cairo_arc(cr, 50, 62, 28, 0, 2 * M_PI);
    Lit(cr, Hex(0xC8DCE4), 22, 34, 78, 90, 2.4);
    // The clip cuts the liquid's rectangle to a circle 3 units smaller than the glass, leaving a
    // glass rim. Clips can only shrink within one state, so the save and restore pair is what
    // removes it before the emblem is drawn.
    cairo_save(cr);
    cairo_arc(cr, 50, 62, 25, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_rectangle(cr, 20, 52, 60, 40);
    Lit(cr, liquid, 25, 52, 75, 90, 0);
    cairo_restore(cr);
    // The surface line sits on the top edge of the liquid. At y 52 the inner circle spans about
    // 27.1 to 72.9 and the glass about 23.9 to 76.1, so ends at 26 and 74 land in the rim.
    cairo_move_to(cr, 26, 52);
    cairo_line_to(cr, 74, 52);
    SetRgb(cr, Lighter(liquid, 0.5), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Emblems 1 to 4 pick a sword, shield, heart or star over the liquid; any other number leaves
    // the flask plain. AmuletShape numbers its emblems differently, so values cannot be swapped
    // between the two.
    switch (emblem) {
    case 1:
        SymbolSword(cr, 40, 80, 62, 50, 5);
        break;
    case 2:
        SymbolShield(cr, 50, 68, 13, 0.75, 0.78, 0.85);
        break;
    case 3:
        Heart(cr, 50, 68, 11, Hex(0xF04040));
        break;
    case 4:
        SymbolStar(cr, 50, 68, 12, 1.0, 0.95, 0.6);
        break;
    default:
        break;
    }
    // Drawn last so the highlight lies over liquid and emblem alike, as if on the glass.
    Shine(cr, 38, 50, 6, 10, 0.6);
}

void RingShape(cairo_t* cr, Rgb metal, Rgb gem) {
    // The 0.8 scale turns the radii 30 and 20 into ellipses 24 and 16 high. It is undone before
    // painting, so the outline keeps an even thickness and the gradient box 20, 38 to 80, 86 is in
    // plain box units.
    cairo_save(cr);
    cairo_translate(cr, 50, 62);
    cairo_scale(cr, 1, 0.8);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 20, 2 * M_PI, 0);
    cairo_restore(cr);
    // A point in the hole lies inside both loops, and even-odd leaves an area counted twice
    // unpainted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Lit(cr, metal, 20, 38, 80, 86);
    // The fill rule belongs to the context state and would otherwise carry over to the setting and
    // the stone.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The setting and its stone.
    RoundedRect(cr, 36, 20, 28, 16, 4);
    Lit(cr, metal, 36, 20, 64, 36);
    Gem(cr, 50, 22, 13, gem);
}

void AmuletShape(cairo_t* cr, Rgb gem, int emblem) {
    cairo_move_to(cr, 22, 8);
    cairo_curve_to(cr, 24, 30, 38, 40, 50, 42);
    cairo_curve_to(cr, 62, 40, 76, 30, 78, 8);
    SetRgb(cr, Hex(0x6A5020));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetRgb(cr, Hex(0xE8C860));
    cairo_set_line_width(cr, 2.5);
    cairo_set_dash(cr, kChainDash, 2, 0);
    cairo_stroke(cr);
    // Dashes stay in force until changed; without this reset the outlines of the disc and emblem
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, 50, 66, 25, 0, 2 * M_PI);
    Lit(cr, Hex(0xD8A838), 25, 41, 75, 91);
    cairo_arc(cr, 50, 66, 18, 0, 2 * M_PI);
    Lit(cr, Darker(gem, 0.2), 32, 48, 68, 84, 1.5);
    // Emblems 1 to 3 replace the stone, so the gem colour then shows only in the darkened inner
    // disc. Any other number, such as 0, sets the stone itself.
    switch (emblem) {
    case 1: // crossed blades: counter-attack
        SymbolSword(cr, 38, 78, 62, 54, 4);
        SymbolSword(cr, 62, 78, 38, 54, 4);
        break;
    case 2: // a feather: dodging
        cairo_move_to(cr, 40, 80);
        cairo_curve_to(cr, 44, 64, 52, 54, 62, 50);
        cairo_curve_to(cr, 62, 62, 54, 74, 40, 80);
        Lit(cr, Hex(0xF0F0E8), 40, 50, 62, 80, 1.5);
        break;
    case 3: // a skull: the flaw
        cairo_arc(cr, 50, 63, 10, 0, 2 * M_PI);
        Lit(cr, Hex(0xE8E0C8), 40, 53, 60, 73, 1.5);
        RoundedRect(cr, 44, 70, 12, 8, 2);
        Lit(cr, Hex(0xE8E0C8), 44, 70, 56, 78, 1.5);
        // cairo joins the second arc to the first with a line from (49, 63) to (57, 63). Closing
        // the path for the fill runs back along that line, so it adds no area and two separate
        // sockets remain.
        cairo_arc(cr, 46, 63, 3, 0, 2 * M_PI);
        cairo_arc(cr, 54, 63, 3, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.08);
        cairo_fill(cr);
        break;
    default:
        Gem(cr, 50, 66, 12, gem);
        break;
    }
}

void Book(cairo_t* cr, Rgb cover, bool open, Rgb glow) {
    if (open) {
        // The glow goes down first so the book covers its middle and only the light around it
        // shows.
        Glow(cr, 50, 40, 40, glow, 0.6);
        cairo_move_to(cr, 50, 38);
        cairo_curve_to(cr, 38, 30, 22, 30, 10, 36);
        cairo_line_to(cr, 10, 80);
        cairo_curve_to(cr, 22, 74, 38, 74, 50, 82);
        cairo_curve_to(cr, 62, 74, 78, 74, 90, 80);
        cairo_line_to(cr, 90, 36);
        cairo_curve_to(cr, 78, 30, 62, 30, 50, 38);
        cairo_close_path(cr);
        Lit(cr, cover, 10, 30, 90, 82);
        // The pages repeat the cover's outline pulled in by 5 at the sides, which leaves a border
        // of cover colour around them.
        cairo_move_to(cr, 50, 36);
        cairo_curve_to(cr, 40, 28, 26, 28, 15, 32);
        cairo_line_to(cr, 15, 74);
        cairo_curve_to(cr, 26, 70, 40, 70, 50, 78);
        cairo_curve_to(cr, 60, 70, 74, 70, 85, 74);
        cairo_line_to(cr, 85, 32);
        cairo_curve_to(cr, 74, 28, 60, 28, 50, 36);
        cairo_close_path(cr);
        Lit(cr, Hex(0xF2E8CC), 15, 28, 85, 78, 1.6);
        // Four rows at y 42, 49, 56 and 63 on both pages go into one path for a single stroke.
        // Each row drops by 2 towards the spine to follow the sag of the pages.
        for (int k = 0; k < 4; ++k) {
            const double y = 42 + k * 7;
            cairo_move_to(cr, 21, y);
            cairo_line_to(cr, 44, y + 2);
            cairo_move_to(cr, 56, y + 2);
            cairo_line_to(cr, 79, y);
        }
        SetRgb(cr, Hex(0x8A7A60));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, 50, 36);
        cairo_line_to(cr, 50, 78);
        SetRgb(cr, Hex(0x6A5A40));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        SymbolStar(cr, 50, 20, 10, glow.r, glow.g, glow.b);
    } else {
        // The page block is the cover's rectangle shifted by 6 right and 4 down. Drawn first, it
        // stays visible only as a strip along the right and bottom edges.
        RoundedRect(cr, 26, 16, 52, 70, 5);
        Lit(cr, Hex(0xEDE2C6), 26, 16, 78, 86);
        RoundedRect(cr, 20, 12, 52, 70, 5);
        Lit(cr, cover, 20, 12, 72, 82);
        RoundedRect(cr, 28, 22, 36, 50, 3);
        SetRgb(cr, Hex(0xE8C050));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Glow(cr, 46, 46, 18, glow, 0.8);
        SymbolStar(cr, 46, 46, 10, Lighter(glow, 0.4).r, Lighter(glow, 0.4).g, Lighter(glow, 0.4).b);
    }
}

void Bag(cairo_t* cr, Rgb c, bool straps) {
    cairo_move_to(cr, 36, 30);
    cairo_curve_to(cr, 14, 44, 12, 88, 50, 88);
    cairo_curve_to(cr, 88, 88, 86, 44, 64, 30);
    cairo_close_path(cr);
    Lit(cr, c, 14, 30, 86, 88);
    cairo_move_to(cr, 36, 30);
    cairo_curve_to(cr, 30, 18, 40, 14, 50, 22);
    cairo_curve_to(cr, 60, 14, 70, 18, 64, 30);
    cairo_close_path(cr);
    Lit(cr, Lighter(c, 0.1), 30, 14, 70, 30);
    // The cord is 4 wide around y 32, so it covers y 30 to 34 and hides the joint where the body
    // and the gathered top meet at y 30.
    cairo_move_to(cr, 34, 32);
    cairo_line_to(cr, 66, 32);
    SetRgb(cr, Hex(0xD8B050));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Adds a darker pocket with a gold buckle over the finished body.
    if (straps) {
        RoundedRect(cr, 30, 48, 40, 26, 5);
        Lit(cr, Darker(c, 0.15), 30, 48, 70, 74, 1.8);
        RoundedRect(cr, 45, 56, 10, 8, 2);
        SetRgb(cr, Hex(0xE8C050));
        cairo_fill(cr);
    }
}

void CurvedArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Rgb c, double width) {
    // The arc is stroked twice, first darker and 3 wider, which leaves a rim of 1.5 on either
    // side. It is built again for the second pass because cairo_stroke clears the path.
    cairo_arc(cr, cx, cy, r, a0, a1);
    SetRgb(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    SetRgb(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The head is placed from the arc's end, its tangent t and its outward normal n. For centre
    // (50, 52), r 36, a1 5.6 and width 7, the end is about (77.9, 29.3) and the tip lies 11.2
    // further along t, near (85, 38). The base corners sit 9.1 to each side and 1.4 behind the
    // end, overlapping the stroke. The tangent holds because cairo_arc runs towards growing
    // angles.
    const double ex = cx + std::cos(a1) * r, ey = cy + std::sin(a1) * r;
    const double tx = -std::sin(a1), ty = std::cos(a1); // tangent in the drawing direction
    const double nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, ex + tx * width * 1.6, ey + ty * width * 1.6);
    cairo_line_to(cr, ex + nx * width * 1.3 - tx * width * 0.2, ey + ny * width * 1.3 - ty * width * 0.2);
    cairo_line_to(cr, ex - nx * width * 1.3 - tx * width * 0.2, ey - ny * width * 1.3 - ty * width * 0.2);
    cairo_close_path(cr);
    Lit(cr, c, ex - width, ey - width, ex + width, ey + width, 1.5);
}

void Flames(cairo_t* cr, double cx, double cy, double s) {
    // One outline is painted three times at scales 1, 0.72 and 0.44 around (cx, cy), from red
    // through orange to yellow. The largest must come first or it would cover the others.
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - layer * 0.28;
        cairo_move_to(cr, cx, cy + s * 0.9 * k);
        cairo_curve_to(cr, cx - s * 1.0 * k, cy + s * 0.8 * k, cx - s * 0.9 * k, cy - s * 0.1 * k,
                       cx - s * 0.3 * k, cy - s * 0.6 * k);
        cairo_curve_to(cr, cx - s * 0.35 * k, cy - s * 0.2 * k, cx - s * 0.1 * k, cy - s * 0.15 * k, cx,
                       cy - s * 1.2 * k);
        cairo_curve_to(cr, cx + s * 0.3 * k, cy - s * 0.5 * k, cx + s * 0.5 * k, cy - s * 0.4 * k,
                       cx + s * 0.45 * k, cy - s * 0.9 * k);
        cairo_curve_to(cr, cx + s * 1.0 * k, cy - s * 0.2 * k, cx + s * 1.0 * k, cy + s * 0.8 * k, cx,
                       cy + s * 0.9 * k);
        cairo_close_path(cr);
        const Rgb c = layer == 0 ? Hex(0xD83A10) : (layer == 1 ? Hex(0xF89020) : Hex(0xFFE070));
        // Only the outer flame gets a real outline; 0.01 is practically invisible, so the inner
        // colours meet without dark borders.
        Lit(cr, c, cx - s, cy - s, cx + s, cy + s, layer == 0 ? 2 : 0.01);
    }
}

void Spiral(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    for (int arm = 0; arm < 3; ++arm) {
        // Starts each arm from an empty path, so nothing left by the caller joins its first point.
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            // Each arm starts a third of a turn from the last, then turns 4.2 radians while its
            // radius falls from r to a tenth of it. With r 38 it ends 3.8 from the centre, so the
            // dark disc of radius 6 painted last covers the point where the arms meet. Dividing by
            // 40.0 keeps t fractional.
            const double t = i / 40.0;
            const double a = arm * 2 * M_PI / 3 + t * 4.2;
            const double rr = r * (1 - t * 0.9);
            const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        SetRgb(cr, Darker(c, 0.5));
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Lighter(c, 0.2));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
    SetRgb(cr, Hex(0x100818));
    cairo_fill(cr);
}

void Claws(cairo_t* cr, Rgb c) {
    for (int k = 0; k < 3; ++k) {
        // Slashes repeat 16 apart. Both curves of a slash bulge to the right, the second further,
        // so they are about 5 apart halfway down and meet in sharp points at both ends. Positions
        // are fixed, so callers transform the context to move or resize the mark.
        const double o = k * 16.0;
        cairo_move_to(cr, 24 + o, 14);
        cairo_curve_to(cr, 38 + o, 36, 40 + o, 60, 30 + o, 86);
        cairo_curve_to(cr, 46 + o, 62, 46 + o, 36, 24 + o, 14);
        cairo_close_path(cr);
        Lit(cr, c, 24 + o, 14, 46 + o, 86, 1.8);
    }
}

void Eye(cairo_t* cr, double cx, double cy, double s, Rgb iris) {
    // The lids' control points lie 0.65 s from the centre line, which lets the curves reach about
    // 0.49 s. The iris radius of 0.36 s therefore fits without a clip; a radius above 0.49 s would
    // spill over the lids.
    cairo_move_to(cr, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.5, cy - s * 0.65, cx + s * 0.5, cy - s * 0.65, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.65, cx - s * 0.5, cy + s * 0.65, cx - s, cy);
    cairo_close_path(cr);
    Lit(cr, Hex(0xF4F0E8), cx - s, cy - s, cx + s, cy + s);
    cairo_arc(cr, cx, cy, s * 0.36, 0, 2 * M_PI);
    Lit(cr, iris, cx - s * 0.4, cy - s * 0.4, cx + s * 0.4, cy + s * 0.4, 1.4);
    cairo_arc(cr, cx, cy, s * 0.15, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill(cr);
    Shine(cr, cx - s * 0.12, cy - s * 0.14, s * 0.07, s * 0.06, 0.9);
}

void Boot(cairo_t* cr, Rgb c, bool wing) {
    if (wing) {
        // Feathers are stacked downwards, with roots at y 40 to 50, 48 to 56 and 56 to 62, so each
        // meets or overlaps the one before. Their tips move in from x 4 to 7 to 10, shortening the
        // lower ones.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 30, 40 + k * 8);
            cairo_curve_to(cr, 18 - k * 2, 30 + k * 6, 8, 26 + k * 10, 4 + k * 3, 30 + k * 12);
            cairo_curve_to(cr, 14, 40 + k * 8, 20, 46 + k * 6, 30, 50 + k * 6);
            cairo_close_path(cr);
            Lit(cr, Hex(0xF2EEE2), 4, 26, 30, 60, 1.4);
        }
    }
    cairo_move_to(cr, 36, 14);
    cairo_line_to(cr, 62, 14);
    cairo_line_to(cr, 62, 58);
    cairo_curve_to(cr, 74, 60, 90, 66, 90, 78);
    cairo_line_to(cr, 90, 86);
    cairo_line_to(cr, 34, 86);
    cairo_close_path(cr);
    Lit(cr, c, 34, 14, 90, 86);
    // The cuff spans y 10 to 20 and so hides the straight top edge of the shaft at y 14.
    RoundedRect(cr, 32, 10, 34, 10, 3);
    Lit(cr, Lighter(c, 0.15), 32, 10, 66, 20, 1.8);
    cairo_move_to(cr, 34, 80);
    cairo_line_to(cr, 90, 80);
    SetRgb(cr, Darker(c, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace symbol_parts

using namespace symbol_parts;

void SymbolSword(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    // Builds a local frame in which a runs from the pommel at (x0, y0) to the tip at (x1, y1) and
    // b runs sideways, so the sword can point anywhere. The two ends must differ, since a length
    // of 0 makes the unit vector NaN. For (18, 82) to (84, 16) with w 12, the length is about 93.3
    // and the guard's ends land near (47, 76.7) and (23.3, 53).
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len, px = -uy, py = ux;
    auto P = [&](double a, double b) {
        return std::pair<double, double>{x0 + ux * a + px * b, y0 + uy * a + py * b};
    };
    // Blade from the guard to the tip.
    auto [ax, ay] = P(len * 0.28, w * 0.5);
    auto [bx, by] = P(len * 0.88, w * 0.4);
    auto [tx, ty] = P(len, 0);
    auto [cx, cy] = P(len * 0.88, -w * 0.4);
    auto [dx2, dy2] = P(len * 0.28, -w * 0.5);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, dx2, dy2);
    cairo_close_path(cr);
    // The gradient runs along the blade from guard to tip, and the outline never gets thinner than
    // 1, which keeps small emblem swords readable.
    Lit(cr, Hex(0xD8DEE8), ax, ay, tx, ty, std::max(1.0, w * 0.25));
    auto [g1x, g1y] = P(len * 0.26, w * 1.4);
    auto [g2x, g2y] = P(len * 0.26, -w * 1.4);
    cairo_move_to(cr, g1x, g1y);
    cairo_line_to(cr, g2x, g2y);
    SetRgb(cr, Hex(0x6A4A14));
    // A dark pass 0.9 w wide under a gold one 0.55 w wide gives the guard its own outline; a bare
    // line has no area for Lit to fill.
    cairo_set_line_width(cr, w * 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, g1x, g1y);
    cairo_line_to(cr, g2x, g2y);
    SetRgb(cr, Hex(0xE8C050));
    cairo_set_line_width(cr, w * 0.55);
    cairo_stroke(cr);
    auto [h0x, h0y] = P(len * 0.04, 0);
    auto [h1x, h1y] = P(len * 0.24, 0);
    cairo_move_to(cr, h0x, h0y);
    cairo_line_to(cr, h1x, h1y);
    SetRgb(cr, Hex(0x4A2E18));
    cairo_set_line_width(cr, w * 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, h0x, h0y, w * 0.5, 0, 2 * M_PI);
    SetRgb(cr, Hex(0xE8C050));
    cairo_fill(cr);
}

void SymbolShield(cairo_t* cr, double cx, double cy, double s, double r, double g, double b) {
    // Starts at the upper left corner, crosses the slightly arched top and runs through the bottom
    // point at cy + 1.15 s back to the corner. Colour channels are fractions from 0 to 1.
    cairo_move_to(cr, cx - s, cy - s * 0.9);
    cairo_curve_to(cr, cx - s * 0.4, cy - s * 1.05, cx + s * 0.4, cy - s * 1.05, cx + s, cy - s * 0.9);
    cairo_curve_to(cr, cx + s, cy + s * 0.3, cx + s * 0.6, cy + s * 0.8, cx, cy + s * 1.15);
    cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.8, cx - s, cy + s * 0.3, cx - s, cy - s * 0.9);
    cairo_close_path(cr);
    Lit(cr, {r, g, b}, cx - s, cy - s, cx + s, cy + s, std::max(1.2, s * 0.1));
    // Both bands stop short of the outline, and their width scales with s but not below 1: s 36
    // gives 5.76.
    cairo_move_to(cr, cx, cy - s * 0.85);
    cairo_line_to(cr, cx, cy + s * 0.95);
    cairo_move_to(cr, cx - s * 0.8, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.8, cy - s * 0.2);
    SetRgb(cr, Hex(0xE8C050), 0.9);
    cairo_set_line_width(cr, std::max(1.0, s * 0.16));
    cairo_stroke(cr);
}

void SymbolCoin(cairo_t* cr, double cx, double cy, double r) {
    // Flattens only the path: the scale is gone before painting, so the outline stays equally
    // thick all round. With r 22 the coin is 22 by about 9.2 in half-axes.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    Lit(cr, Hex(0xE8B830), cx - r, cy - r * 0.4, cx + r, cy + r * 0.4, 1.6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, Hex(0xFFE890), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void SymbolStar(cairo_t* cr, double cx, double cy, double r, double red, double green, double blue) {
    // The inner radius of 0.45 r gives sharp points. The outline grows with the star, 4.8 for r
    // 40, but stays at 1 for small ones such as r 7.
    Star(cr, cx, cy, r, r * 0.45, 5);
    Lit(cr, {red, green, blue}, cx - r, cy - r, cx + r, cy + r, std::max(1.0, r * 0.12));
}

bool CodeWorksOnSelf(int code) {
    // These numbers must stay in step with the code table. Spells 4 to 9 and items 16, 18 and 19
    // give false, as do negative codes and everything from 20 up; 17 is the one gap-filler among
    // the later items.
    return (code >= 0 && code <= 3) || (code >= 10 && code <= 15) || code == 17;
}
void DrawSymbol(cairo_t* cr, int code) {
    // Round caps and joins are set once here, and the shapes depend on them without setting their
    // own. Restore hands the caller's line settings back.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool drawn = false;
    // Matches by the stored code, not by position, so the table's order is free. The loop does not
    // stop at a match: a code listed twice would have both pictures drawn over each other.
    for (const CodeSymbol& s : CodeSymbols()) {
        if (s.code != code) continue;
        s.draw(cr);
        drawn = true;
    }
    // a code without a symbol of its own: a plain grey gem
    if (!drawn) symbol_parts::Gem(cr, 50, 50, 24, Hex(0x808890));
    cairo_restore(cr);
}

void DrawPanelSymbol(cairo_t* cr, PanelSymbol s) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each enumerator has its own case, and there is no default, so a new one would draw nothing
    // until it is added here.
    switch (s) {
    case PanelSymbol::Hero: // a knight's helmet
        cairo_move_to(cr, 18, 86);
        cairo_curve_to(cr, 10, 40, 26, 12, 50, 12);
        cairo_curve_to(cr, 74, 12, 90, 40, 82, 86);
        cairo_close_path(cr);
        Lit(cr, Hex(0xA8B0BC), 10, 12, 90, 86);
        RoundedRect(cr, 26, 42, 48, 10, 4);
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
        cairo_fill(cr);
        cairo_move_to(cr, 50, 56);
        cairo_line_to(cr, 50, 84);
        SetRgb(cr, Hex(0x30343A));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The plume is a single stroke 8 wide, painted last so it lies over the helmet's crown.
        cairo_move_to(cr, 50, 12);
        cairo_curve_to(cr, 60, 0, 80, 4, 86, 18);
        SetRgb(cr, Hex(0xC02828));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        break;
    case PanelSymbol::Quests: // a scroll and a quill
        RoundedRect(cr, 20, 16, 56, 70, 4);
        Lit(cr, Hex(0xEEDFB4), 20, 16, 76, 86);
        for (const double y : {16.0, 86.0}) {
            RoundedRect(cr, 14, y - 6, 68, 12, 6);
            Lit(cr, Hex(0xD8C08A), 14, y - 6, 82, y + 6, 1.8);
        }
        // The lines sit at y 30 to 70; the fifth stops at x 50 instead of 66, like the end of a
        // paragraph.
        for (int k = 0; k < 5; ++k) {
            cairo_move_to(cr, 28, 30 + k * 10);
            cairo_line_to(cr, k == 4 ? 50 : 66, 30 + k * 10);
        }
        SetRgb(cr, Hex(0x7A6040));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        cairo_move_to(cr, 54, 76);
        cairo_curve_to(cr, 70, 50, 84, 24, 94, 6);
        cairo_curve_to(cr, 90, 28, 80, 54, 58, 78);
        cairo_close_path(cr);
        Lit(cr, Hex(0xF4F0E8), 54, 6, 94, 78, 1.6);
        break;
    case PanelSymbol::Bestiary: // a book with a claw mark
        Book(cr, Hex(0x3A5A2A), false, Hex(0xF0D060));
        // Maps the fixed claw shape onto the cover: y 14 to 86 becomes 31 to 67, and the left edge
        // at x 24 moves to about 46. The inner restore ends this transform before the outer one
        // runs.
        cairo_save(cr);
        cairo_translate(cr, 36, 24);
        cairo_scale(cr, 0.42, 0.5);
        Claws(cr, Hex(0xE8E0C8));
        cairo_restore(cr);
        break;
    case PanelSymbol::Items:
        // Items, Spells and Map reuse the pictures of codes 22, 23 and 29, so changing those
        // drawings changes these buttons as well.
        DrawSymbol(cr, 22);
        break;
    case PanelSymbol::Spells:
        DrawSymbol(cr, 23);
        break;
    case PanelSymbol::Map:
        DrawSymbol(cr, 29);
        break;
    case PanelSymbol::Gem:
        Gem(cr, 50, 50, 26, Hex(0x60A0D0));
        break;
    }
    cairo_restore(cr);
}

} // namespace gfx
