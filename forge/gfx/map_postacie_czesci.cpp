// The parts of the map figures.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/gfx/map_pictures.h"
#include "forge/gfx/map_postacie_czesci.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx::postacie {
namespace {
// Angles here are in radians and y grows downward, as in Cairo's default space, so an arc from 0
// to kPi sweeps the lower half, which is the front of a figure, and kPi to 2 * kPi sweeps the
// upper half, its back.
constexpr double kPi = std::numbers::pi;
}

// Paints a soft glow whose alpha falls to zero exactly at r, so the circle that is filled leaves
// no visible edge. It works on the current Cairo path, so a shape left unfilled by the caller
// would be painted with the glow as well.
void Aura(Canvas& c, double cx, double cy, double r, Rgb moc) {
    // The gradient starts at 0.35 r; inside that radius Cairo's default padding holds the first
    // colour, giving a solid core. The stop at 0.6 therefore lies at 0.35 r + 0.6 * 0.65 r = 0.74
    // r.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.35, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, moc.r, moc.g, moc.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, moc.r, moc.g, moc.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, moc.r, moc.g, moc.b, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(cx, cy, r);
    cairo_fill(c.cr());
    // The context holds its own reference to the source pattern, so this gives up just the one
    // taken at creation. Without it each glow would leak a pattern.
    cairo_pattern_destroy(p);
}

// Strokes the current path in near-black and uses it up, so the shape must be built just before
// the call and built again for further use. The stroke is centred on the path, so half of the
// width falls outside the shape.
void Outline(Canvas& c, double width, double alpha) {
    c.Source({0.05, 0.04, 0.03}, alpha);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

// Fill with lit shading and a dark rim that keeps the figure readable on any ground.
void Body(Canvas& c, double cx, double cy, double r, Rgb colour) {
    // Taken before FillLit so that the same shape can be stroked afterwards, on top of the fill.
    // Cairo hands the copy over in user-space coordinates, so the transform must stay the same
    // until it is appended again. The copy belongs to this function and is destroyed at the end.
    cairo_path_t* path = cairo_copy_path(c.cr());
    c.FillLit(cx, cy, r, colour, 1.0, 0.35, 0.45);
    cairo_append_path(c.cr(), path);
    Outline(c);
    cairo_path_destroy(path);
}

// Draws what the hand at (hx, hy) holds. Positive y offsets point to the front of the figure, so a
// blade grows down the picture and a shaft's butt, at negative offsets, lies behind the hand.
// Nearly every length is multiplied by s; the bare numbers, such as corner radii, keep their size
// when the figure is scaled. Later shapes cover earlier ones, so the order within a case matters.
// special changes colours, not shapes.
void Weapon(Canvas& c, Bron bron, double hx, double hy, double s, bool special, const Wyglad& w) {
    const Rgb steel = special ? Hex(0xE8E0B0) : Hex(0xC8CCD4);
    const Rgb wood = Hex(0x7A5430);
    cairo_t* cr = c.cr();
    switch (bron) {
    case Bron::Brak:
        break;
    case Bron::Miecz:
        // The blade is drawn twice on the same line, first dark and 2.4 s wide, then in steel at
        // 1.4 s, which leaves a dark rim of 0.5 s along both sides. Plain lines do not pass
        // through Body, so they need this rim of their own.
        c.Line(hx, hy, hx - 1.5 * s, hy + 15 * s, 2.4 * s, Darker(steel, 0.5));
        c.Line(hx, hy, hx - 1.5 * s, hy + 15 * s, 1.4 * s, steel);
        c.Line(hx - 3 * s, hy + 1 * s, hx + 3 * s, hy + 0.5 * s, 1.6 * s,
               special ? Hex(0xE0B030) : Hex(0x6A4A2A));
        break;
    case Bron::Sztylet:
        c.Line(hx, hy, hx - 0.5 * s, hy + 8 * s, 1.8 * s, Darker(steel, 0.5));
        c.Line(hx, hy, hx - 0.5 * s, hy + 8 * s, 1.0 * s, steel);
        break;
    case Bron::Topor:
    case Bron::Kilof:
        // Both tools share this handle, which starts 3 s behind the hand so that the fist seems to
        // grip it partway along.
        c.Line(hx, hy - 3 * s, hx - 1 * s, hy + 13 * s, 1.8 * s, wood);
        if (bron == Bron::Topor) {
            cairo_move_to(cr, hx - 1 * s, hy + 9 * s);
            // The curve bulges to the left and comes back to the handle 5 s further on, from hy +
            // 9 s to hy + 14 s; closing the path lays the straight back of the blade along the
            // wood.
            cairo_curve_to(cr, hx - 8 * s, hy + 7 * s, hx - 8 * s, hy + 15 * s, hx - 1 * s, hy + 14 * s);
            cairo_close_path(cr);
            c.FillLit(hx - 4 * s, hy + 11 * s, 5 * s, steel);
        } else {
            c.Line(hx - 6 * s, hy + 10 * s, hx + 5 * s, hy + 13 * s, 1.8 * s, steel);
        }
        break;
    // The braces give gem a scope of its own; without them the later case labels would jump past
    // its initialisation, which C++ rejects. The other braced cases need them for the same reason.
    case Bron::Kostur: {
        c.Line(hx, hy - 9 * s, hx - 1 * s, hy + 14 * s, 1.8 * s, wood);
        const Rgb gem = special ? w.moc : Lighter(w.moc, 0.2);
        // The glow comes before the gem, so that the gem sits on top of it with a clear edge.
        Aura(c, hx - 1 * s, hy + 14 * s, 5 * s, gem);
        c.Circle(hx - 1 * s, hy + 14 * s, 2.2 * s);
        c.FillLit(hx - 1 * s, hy + 14 * s, 2.2 * s, gem);
        break;
    }
    case Bron::Luk:
        cairo_new_path(cr);
        // The arc runs through kPi, so the bow bulges to the left of its centre. cairo_arc joins
        // itself to an existing current point with a straight line, which is why the path is
        // emptied first.
        cairo_arc(cr, hx + 3 * s, hy + 7 * s, 9 * s, kPi * 0.55, kPi * 1.45);
        c.Source(Hex(0x6A4424));
        cairo_set_line_width(cr, 1.8 * s);
        cairo_stroke(cr);
        // The string's ends are computed from the same centre, radius and angles as the arc, so a
        // change to one must be made in the other. With cos(0.55 kPi) about -0.16 and sin about
        // 0.99, it runs at hx + 1.6 s from hy + 15.9 s back to hy - 1.9 s.
        c.Line(hx + 3 * s + std::cos(kPi * 0.55) * 9 * s, hy + 7 * s + std::sin(kPi * 0.55) * 9 * s,
               hx + 3 * s + std::cos(kPi * 1.45) * 9 * s, hy + 7 * s + std::sin(kPi * 1.45) * 9 * s, 0.6,
               Hex(0xE8E0D0));
        break;
    case Bron::Bulawa:
    case Bron::Maczuga:
    case Bron::Mlot:
        // The three heads below are drawn after this handle and hide its far end.
        c.Line(hx, hy, hx - 1 * s, hy + 11 * s, 1.8 * s, wood);
        if (bron == Bron::Bulawa) {
            c.Circle(hx - 1 * s, hy + 12 * s, 3 * s);
            c.FillLit(hx - 1 * s, hy + 12 * s, 3 * s, special ? Hex(0xE0B030) : steel);
        } else if (bron == Bron::Maczuga) {
            c.Ellipse(hx - 1 * s, hy + 11 * s, 3.2 * s, 5 * s);
            c.FillLit(hx - 1 * s, hy + 11 * s, 4 * s, Hex(0x8A6A40));
        } else {
            c.RoundedRect(hx - 5 * s, hy + 9 * s, 8 * s, 5 * s, 1);
            c.FillLit(hx - 1 * s, hy + 11 * s, 4 * s, Hex(0x6A6A70));
        }
        break;
    case Bron::Wlocznia:
    case Bron::Trojzab:
    case Bron::Widly:
        // The shaft reaches 10 s behind the hand and 16 s in front; the heads begin at hy + 15 s,
        // overlapping it by 1 s so that no gap shows.
        c.Line(hx + 1 * s, hy - 10 * s, hx - 1 * s, hy + 16 * s, 1.5 * s, wood);
        if (bron == Bron::Wlocznia) {
            cairo_move_to(cr, hx - 1 * s, hy + 21 * s);
            cairo_line_to(cr, hx - 3 * s, hy + 15 * s);
            cairo_line_to(cr, hx + 1 * s, hy + 15 * s);
            cairo_close_path(cr);
            c.Source(steel);
            cairo_fill(cr);
        } else {
            // The underlay must be finished before the light metal is drawn. Its lines are 1 s
            // wider, and its tines end at 20.5 s against 20 s, so a dark edge stays visible round
            // the sides and at the tips.
            if (bron == Bron::Widly) {
                // dark under the tines, so that they show against any ground
                c.Line(hx - 4 * s, hy + 15 * s, hx + 2 * s, hy + 15 * s, 2.2 * s, Hex(0x2A2A2A));
                for (double d : {-4.0, -1.0, 2.0})
                    c.Line(hx + d * s, hy + 15 * s, hx + d * s, hy + 20.5 * s, 2.1 * s, Hex(0x2A2A2A));
            }
            const Rgb metal = bron == Bron::Trojzab ? Hex(0x3A3A40) : Hex(0xB8BCC4);
            c.Line(hx - 4 * s, hy + 15 * s, hx + 2 * s, hy + 15 * s, 1.2 * s, metal);
            for (double d : {-4.0, -1.0, 2.0})
                c.Line(hx + d * s, hy + 15 * s, hx + d * s, hy + 20 * s, 1.1 * s, metal);
        }
        break;
    case Bron::Kosa:
        c.Line(hx + 1 * s, hy - 10 * s, hx - 1 * s, hy + 14 * s, 1.5 * s, Hex(0x3A2A1A));
        cairo_new_path(cr);
        // The arc starts near the end of the shaft, at about (hx - 0.7 s, hy + 16.2 s), and turns
        // back toward the hand, ending near (hx + 8.2 s, hy + 7.3 s).
        cairo_arc(cr, hx + 6 * s, hy + 14 * s, 7 * s, kPi * 0.9, kPi * 1.6);
        c.Source(Hex(0xB8BCC4));
        cairo_set_line_width(cr, 1.8 * s);
        cairo_stroke(cr);
        break;
    case Bron::Ksiega:
        c.RoundedRect(hx - 4 * s, hy + 1 * s, 8 * s, 9 * s, 1);
        c.FillLit(hx, hy + 5 * s, 6 * s, Hex(0x6A1A1A));
        c.Line(hx - 3 * s, hy + 2 * s, hx - 3 * s, hy + 9 * s, 1.0, Hex(0xE8E0C8));
        break;
    case Bron::Kolba:
        c.Circle(hx, hy + 5 * s, 3.2 * s);
        c.FillLit(hx, hy + 5 * s, 3.2 * s, Hex(0x40C060));
        c.Line(hx, hy + 1 * s, hx, hy + 2.5 * s, 1.6 * s, Hex(0xC8C8C8));
        break;
    case Bron::Sakwa:
        c.Ellipse(hx, hy + 5 * s, 3.6 * s, 4 * s);
        c.FillLit(hx, hy + 5 * s, 4 * s, Hex(0x9A7A48));
        c.Circle(hx + 1.5 * s, hy + 6 * s, 1.2 * s);
        c.Source(Hex(0xE8C040));
        cairo_fill(cr);
        break;
    case Bron::Lutnia:
        c.Ellipse(hx + 2 * s, hy + 6 * s, 4.5 * s, 5.5 * s);
        c.FillLit(hx + 2 * s, hy + 6 * s, 5 * s, Hex(0xB07A40));
        c.Line(hx + 2 * s, hy + 1 * s, hx + 3 * s, hy - 8 * s, 1.6 * s, Hex(0x5A3A20));
        c.Circle(hx + 2 * s, hy + 6 * s, 1.2 * s);
        c.Source(Hex(0x2A1A10));
        cairo_fill(cr);
        break;
    case Bron::Kosz:
    case Bron::Ziola: {
        // a wicker basket on the arm, its handle over the wrist
        const Rgb wicker = Hex(0xB08A50);
        // The centre of the basket, on which the handle, weave, cloth and herbs are all placed;
        // moving it moves the whole picture.
        const double bx = hx + 1 * s, by = hy + 5.5 * s;
        cairo_new_path(cr);
        // This is the upper half of a circle, drawn before the basket so that the basket covers
        // its two ends and the handle seems to rise from inside.
        cairo_arc(cr, bx, by, 4.6 * s, kPi * 1.05, kPi * 1.95);
        c.Source(Darker(wicker, 0.35));
        cairo_set_line_width(cr, 1.2 * s);
        cairo_stroke(cr);
        c.Ellipse(bx, by, 5.4 * s, 4.2 * s);
        Body(c, bx, by, 5.4 * s, wicker);
        for (double d : {-2.6, 0.0, 2.6})
            c.Line(bx + d * s, by - 3.6 * s, bx + d * s, by + 3.6 * s, 0.6 * s, Darker(wicker, 0.4), 0.7);
        if (bron == Bron::Kosz) {
            // a white cloth over the bread
            c.Ellipse(bx - 0.5 * s, by - 0.3 * s, 3.6 * s, 2.6 * s);
            c.FillLit(bx - 0.5 * s, by - 0.3 * s, 3.6 * s, Hex(0xF4F0E6));
            c.Line(bx - 3 * s, by - 0.3 * s, bx + 2 * s, by - 0.3 * s, 0.7 * s, Hex(0xC03030), 0.8);
        } else {
            // sprigs of herbs standing out of the basket, a few flowers among them
            const Rgb leaf = Hex(0x4EA03A);
            for (int k = 0; k < 5; ++k) {
                // The angles go from 0.6 kPi to 1.4 kPi in steps of 0.2 kPi. The reach of 6 s by 5
                // s is a little more than the basket's 5.4 s by 4.2 s, so the tips show beyond the
                // rim.
                const double a = kPi * (0.6 + 0.2 * k);
                c.Line(bx, by, bx + std::cos(a) * 6 * s, by - std::sin(a) * 5 * s, 1.3 * s, leaf);
            }
            for (double d : {-2.5, 1.0, 3.2}) {
                c.Circle(bx + d * s, by - 2.5 * s, 1.0 * s);
                c.Source(d > 0 ? Hex(0xE8E060) : Hex(0xB070D0));
                cairo_fill(cr);
            }
        }
        break;
    }
    case Bron::Latarnia: {
        // a lit lantern held out in front, its light spilling round it
        const double lx = hx, ly = hy + 6 * s;
        // The glow reaches 9 s, far past the frame, and is drawn first so that the lantern stays
        // sharp against it.
        Aura(c, lx, ly, 9 * s, Hex(0xFFD860));
        c.Line(hx, hy, lx, ly - 3.5 * s, 0.8 * s, Hex(0x2A2A2A));
        c.RoundedRect(lx - 2.6 * s, ly - 3.2 * s, 5.2 * s, 6.4 * s, 1);
        c.Source(Hex(0x2A2A2E));
        cairo_fill(cr);
        // The pane is inset by 0.9 s on all four sides of the dark box, and what remains of the
        // box forms the frame.
        c.RoundedRect(lx - 1.7 * s, ly - 2.3 * s, 3.4 * s, 4.6 * s, 0.8);
        c.FillLit(lx, ly, 3 * s, Hex(0xFFE890), 1.0, 0.5, 0.1);
        c.Circle(lx, ly + 0.3 * s, 0.9 * s);
        c.Source(Hex(0xFFFFF0));
        cairo_fill(cr);
        break;
    }
    case Bron::Kufel:
        c.RoundedRect(hx - 2.5 * s, hy + 2 * s, 5 * s, 6 * s, 1);
        c.FillLit(hx, hy + 5 * s, 4 * s, Hex(0x9A7040));
        // The pale ellipse lies across the near end of the mug, over the body already filled, and
        // reads as its open top.
        c.Ellipse(hx, hy + 2.5 * s, 2.3 * s, 1.2 * s);
        c.Source(Hex(0xF8F0E0));
        cairo_fill(cr);
        break;
    }
}

// Builds the head from the back layer to the front: long hair, skin, headgear, ears, beard, tusks,
// then eyes. Each layer may cover the ones before it, so moving a block changes what is hidden.
// The face looks down the picture, so larger y is the front. The ears, beard and tusks hang on
// their own flags and combine with any w.glowa.
void Head(Canvas& c, const Wyglad& w, double cx, double cy, double s, bool special) {
    cairo_t* cr = c.cr();
    // MarkOnHead works out the same radius for itself; the two must agree, or plumes, beards and
    // crests no longer sit on the head.
    const double r = 5.4 * s;
    const Rgb hair = w.dodatek;
    // This has to come before the skin, which then covers the lower middle of the hair. The
    // matching case in the switch adds the part that lies on top of the head.
    if (w.glowa == Glowa::DlugieWlosy) {
        // long hair falls from the crown back over the shoulders, swinging a little
        cairo_move_to(cr, cx - r * 0.95, cy);
        cairo_curve_to(cr, cx - r * 1.25, cy - r * 1.2, cx - r * 0.8, cy - r * 2.1, cx, cy - r * 2.2);
        cairo_curve_to(cr, cx + r * 0.8, cy - r * 2.1, cx + r * 1.25, cy - r * 1.2, cx + r * 0.95, cy);
        cairo_close_path(cr);
        Body(c, cx, cy - r, r * 1.4, hair);
        for (double sd : {-1.0, 0.0, 1.0})
            c.Line(cx + sd * r * 0.35, cy - r * 0.6, cx + sd * r * 0.5, cy - r * 1.9, 0.6 * s,
                   Darker(hair, 0.3), 0.7);
    }
    // skin first: the face shows at the front (the lower side)
    c.Circle(cx, cy, r);
    Body(c, cx, cy, r, w.skora);
    // Meant for a head whose skin is already painted. The ellipse's far edge stays 1.2 r behind
    // the centre for every front, while the near edge falls at 1.2 * front * r: front 0.5 gives
    // 0.6 r, front 0.35 gives 0.42 r. The clip trims what would stick out past the head.
    auto cap = [&](Rgb colour, double front) {
        // covers the head from behind down to `front` of the radius
        cairo_save(cr);
        c.Circle(cx, cy, r + 0.3);
        cairo_clip(cr);
        c.Ellipse(cx, cy - r * (1 - front) * 0.6, r * 1.2, r * (0.6 + front * 0.6));
        c.FillLit(cx, cy - 1, r, colour, 1.0, 0.4, 0.4);
        // A Cairo clip can only shrink, so restoring the saved state is what ends it; otherwise
        // everything drawn later would be cut to the head circle.
        cairo_restore(cr);
    };
    switch (w.glowa) {
    case Glowa::Wlosy:
        cap(hair, 0.55);
        break;
    case Glowa::Lysa:
        break;
    case Glowa::Grzywa:
        break;
    // The tusks do not depend on this value; they are drawn further down when w.kly is set.
    case Glowa::Kly:
        break;
    case Glowa::DlugieWlosy:
        cap(hair, 0.4);
        break;
    case Glowa::Helm:
    case Glowa::RogatyHelm: {
        if (w.glowa == Glowa::RogatyHelm) {
            // two horns curving out and forward from the sides of the helm
            for (double sd : {-1.0, 1.0}) {
                // sd mirrors the horn to either side. The outer curve runs to a tip at 1.75 r
                // sideways and 0.45 r forward, the inner one returns to the head. The helm is
                // drawn afterwards and hides the roots.
                cairo_move_to(cr, cx + sd * r * 0.7, cy - r * 0.55);
                cairo_curve_to(cr, cx + sd * r * 1.6, cy - r * 0.9, cx + sd * r * 2.0, cy - r * 0.2,
                               cx + sd * r * 1.75, cy + r * 0.45);
                cairo_curve_to(cr, cx + sd * r * 1.5, cy - r * 0.1, cx + sd * r * 1.2, cy - r * 0.2,
                               cx + sd * r * 0.8, cy + r * 0.05);
                cairo_close_path(cr);
                Body(c, cx + sd * r * 1.4, cy - r * 0.3, r * 0.8, Hex(0xE0D6BC));
            }
        }
        const Rgb metal = special ? Hex(0xE0C060) : Hex(0xA8ACB4);
        c.Circle(cx, cy - 0.5 * s, r + 0.6);
        Body(c, cx, cy - 0.5 * s, r, metal);
        // One ridge runs from back to front and the next line crosses it near the front, forming
        // the face guard; the eyes are added later, on top of both.
        c.Line(cx, cy - r + 1, cx, cy + r + 0.5, 1.4 * s, Darker(metal, 0.35));
        c.Line(cx - r * 0.7, cy + r * 0.55, cx + r * 0.7, cy + r * 0.55, 1.2 * s, Darker(metal, 0.45));
        if (special) {
            c.Line(cx, cy - r - 1, cx, cy - r + 3, 2.2 * s, Hex(0xC02020));
        }
        break;
    }
    case Glowa::Kaptur: {
        // The hood matches the cloak's colour when there is one, and otherwise is a slightly
        // darker shade of the body's clothing.
        const Rgb hood = w.peleryna ? w.dodatek : Darker(w.cialo, 0.15);
        c.Ellipse(cx, cy - 1.5 * s, r + 1.5, r + 2.2);
        Body(c, cx, cy - 1.5 * s, r + 1.5, hood);
        // The opening is filled with a much darkened skin tone, so the face looks shadowed; for
        // the same reason the eyes at the end are left out for this head.
        c.Ellipse(cx, cy + r * 0.55, r * 0.6, r * 0.4);
        c.Source(Darker(w.skora, 0.55));
        cairo_fill(cr);
        break;
    }
    case Glowa::Kapelusz: {
        // A figure with w.szata wears a hat in a darker shade of its robe; the others take it from
        // w.dodatek.
        const Rgb hat = w.glowa == Glowa::Kapelusz && w.szata ? Darker(w.cialo, 0.1) : w.dodatek;
        c.Circle(cx, cy - 0.5, r + 3.2 * s);
        Body(c, cx, cy - 0.5, r + 3 * s, hat);
        // the crown of the hat, its point leaning toward the light for a mage
        c.Circle(cx - 0.6, cy - 1.2, r * 0.65);
        c.FillLit(cx - 0.6, cy - 1.2, r * 0.65, Lighter(hat, 0.1));
        if (w.szata) {
            // A smaller and lighter disc, shifted further up and to the left than the crown, makes
            // the flat circles look like a cone seen from above.
            c.Circle(cx - 1.4, cy - 2, r * 0.3);
            c.FillLit(cx - 1.4, cy - 2, r * 0.3, Lighter(hat, 0.3));
            // The band lies between the crown and the brim: at r + 1.5 s it falls about halfway
            // along a brim that ends at r + 3.2 s.
            c.Circle(cx, cy - 0.5, r + 1.5 * s);
            c.Source(special ? Hex(0xF0D050) : Lighter(w.moc, 0.2), 0.8);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
        break;
    }
    case Glowa::Slomkowy:
        c.Circle(cx, cy - 0.5, r + 3.2 * s);
        Body(c, cx, cy - 0.5, r + 3 * s, Hex(0xD8C070));
        c.Circle(cx, cy - 0.5, r * 0.7);
        c.FillLit(cx, cy - 0.5, r * 0.7, Hex(0xE8D488));
        // The ribbon's circle is slightly larger than the crown's 0.7 r, so it runs round the
        // crown's foot and covers its edge.
        c.Circle(cx, cy - 0.5, r * 0.75);
        c.Source(Hex(0x8A3A2A), 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        break;
    case Glowa::Czapka:
        cap(w.dodatek, 0.35);
        c.Circle(cx - 1, cy - r * 0.6, 1.4 * s);
        c.FillLit(cx - 1, cy - r * 0.6, 1.4 * s, Lighter(w.dodatek, 0.4));
        break;
    case Glowa::Chusta:
        cap(w.dodatek, 0.5);
        // The knot's loose end starts on the scarf and runs out past the head, to the right and
        // back. It lies outside the cap's clip, which has been undone by now.
        c.Line(cx + r * 0.7, cy - r * 0.4, cx + r * 1.3, cy - r * 1.1, 1.6 * s, Darker(w.dodatek, 0.2));
        break;
    case Glowa::Korona:
        cap(hair, 0.5);
        c.Circle(cx, cy - 0.5, r * 0.8);
        c.Source(Hex(0xE8C030));
        cairo_set_line_width(cr, 2.0 * s);
        cairo_stroke(cr);
        for (int k = 0; k < 5; ++k) {
            // Five points span kPi to 2 * kPi in quarter-kPi steps, along the back half of the
            // band. Even k gives a pale point and odd k a red one, so three pale ones alternate
            // with two red.
            const double a = kPi + k * kPi / 4;
            c.Circle(cx + std::cos(a) * r * 0.8, cy - 0.5 + std::sin(a) * r * 0.8, 1.0 * s);
            c.Source(k % 2 ? Hex(0xE02040) : Hex(0xFFF0A0));
            cairo_fill(cr);
        }
        break;
    case Glowa::Rogi:
        for (double sd : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + sd * r * 0.5, cy - r * 0.3);
            cairo_curve_to(cr, cx + sd * r * 1.5, cy - r * 0.6, cx + sd * r * 1.7, cy - r * 1.4,
                           cx + sd * r * 1.3, cy - r * 2.0);
            cairo_curve_to(cr, cx + sd * r * 1.2, cy - r * 1.2, cx + sd * r * 0.9, cy - r * 0.9,
                           cx + sd * r * 0.3, cy - r * 0.8);
            cairo_close_path(cr);
            c.FillLit(cx + sd * r, cy - r, r, special ? Hex(0x1A1A1A) : Hex(0xD8D0B8));
        }
        break;
    case Glowa::Trojrog: {
        // a wide hat with three corners, one forward over the face and two back, its brim edged
        // in gold, a white feather sweeping back from the crown
        const Rgb felt = Hex(0x1E1A1C);
        // Kept as a lambda because the shape is needed twice: Body uses up the path for the fill
        // and the dark rim, and the second call rebuilds it for the coloured edging drawn over
        // that rim.
        auto brim = [&] {
            cairo_move_to(cr, cx, cy + r * 0.7);
            cairo_curve_to(cr, cx - r * 0.8, cy + r * 0.3, cx - r * 1.5, cy - r * 0.1, cx - r * 1.8,
                           cy - r * 1.0);
            cairo_curve_to(cr, cx - r * 0.8, cy - r * 1.4, cx + r * 0.8, cy - r * 1.4, cx + r * 1.8,
                           cy - r * 1.0);
            cairo_curve_to(cr, cx + r * 1.5, cy - r * 0.1, cx + r * 0.8, cy + r * 0.3, cx, cy + r * 0.7);
            cairo_close_path(cr);
        };
        brim();
        Body(c, cx, cy - r * 0.3, r * 1.3, felt);
        brim();
        c.Source(special ? Hex(0xF0D050) : w.dodatek);
        cairo_set_line_width(cr, 1.1 * s);
        cairo_stroke(cr);
        c.Circle(cx, cy - r * 0.35, r * 0.7);
        c.FillLit(cx, cy - r * 0.35, r * 0.7, Lighter(felt, 0.15));
        // The feather is rooted on the crown, so it has to follow the crown's disc or its lower
        // end would be hidden. Both curves meet at the root, one going out and one coming back.
        cairo_move_to(cr, cx + r * 0.2, cy - r * 0.4);
        cairo_curve_to(cr, cx + r * 1.2, cy - r * 0.7, cx + r * 1.5, cy - r * 1.5, cx + r * 1.1,
                       cy - r * 2.3);
        cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.4, cx + r * 0.5, cy - r * 1.0, cx + r * 0.2,
                       cy - r * 0.4);
        cairo_close_path(cr);
        Body(c, cx + r * 0.8, cy - r, r * 0.8, Hex(0xF0ECE4));
        break;
    }
    case Glowa::Czaszka:
        // The bone-coloured disc has the same radius as the skin and covers it completely. The
        // sockets below stand in for the ordinary eyes, which are skipped for this head.
        c.Circle(cx, cy, r);
        Body(c, cx, cy, r, Hex(0xE8E4D0));
        for (double sd : {-1.0, 1.0}) {
            c.Circle(cx + sd * r * 0.4, cy + r * 0.45, r * 0.25);
            c.Source(special ? w.moc : Hex(0x201810));
            cairo_fill(cr);
        }
        break;
    }
    if (w.uszy) {
        // pointed ears stand out through the hair
        for (double sd : {-1.0, 1.0}) {
            // Each ear is a triangle with its tip at 1.95 r, well outside the head. Drawn after
            // the headgear, the ears also show over hats and hoods.
            cairo_move_to(cr, cx + sd * r * 0.75, cy + r * 0.5);
            cairo_line_to(cr, cx + sd * r * 1.95, cy - r * 0.45);
            cairo_line_to(cr, cx + sd * r * 0.8, cy - r * 0.25);
            cairo_close_path(cr);
            Body(c, cx + sd * r, cy, r * 0.6, w.skora);
        }
    }
    // w.dodatek serves as the hat or scarf colour for several other heads, so it is taken as the
    // beard's colour for just these two; the rest get a fixed pale grey.
    if (w.broda) {
        c.Ellipse(cx, cy + r * 0.95, r * 0.65, r * 0.55);
        Body(c, cx, cy + r * 0.95, r * 0.6,
             w.glowa == Glowa::Wlosy || w.glowa == Glowa::Lysa ? Lighter(hair, 0.05) : Hex(0xD8D8D0));
    }
    if (w.kly) {
        // Drawn after the beard so that the tusks stay visible over it.
        for (double sd : {-1.0, 1.0})
            c.Line(cx + sd * r * 0.35, cy + r * 0.7, cx + sd * r * 0.45, cy + r * 1.15, 1.1 * s,
                   Hex(0xF4F0E0));
    }
    // eyes at the front edge, so a figure's facing reads at a glance
    if (w.glowa != Glowa::Czaszka && w.glowa != Glowa::Kaptur) {
        for (double sd : {-1.0, 1.0}) {
            c.Circle(cx + sd * r * 0.38, cy + r * 0.62, 0.75 * s);
            // The eyes take the power colour when the figure is special and the green part of its
            // skin is below 0.5. A special figure with pale skin, say green 0.8, keeps the dark
            // eyes.
            c.Source(special && w.skora.g < 0.5 ? w.moc : Hex(0x1A1010));
            cairo_fill(cr);
        }
    }
}

// Reuses Weapon unchanged under a transform, so a new weapon needs no second drawing for this
// pose. For the sword the tip, at (-1.5 s, 15 s) from the hand, lands at about (5.2 s, -14.2 s):
// behind the figure and a little to the right.
void WeaponOverShoulder(Canvas& c, Bron bron, double hx, double hy, double s, bool special, const Wyglad& w) {
    // turned about the hand so that its far end rests behind the shoulder
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The hand is moved to the origin, the picture turned, and the hand moved back, so (hx, hy)
    // itself stays where it was. Leaving out either translation would swing the weapon about the
    // wrong point.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, kPi + 0.25);
    cairo_translate(cr, -hx, -hy);
    Weapon(c, bron, hx, hy, s, special, w);
    // Needed so that the turn does not carry over to whatever the caller draws next.
    cairo_restore(cr);
}

// (sx, sy) is the middle of the shield, which measures 10.4 s by 15.2 s. The layers go from the
// plate through the rim to the cross.
void TowerShield(Canvas& c, const Wyglad& w, double sx, double sy, double s, bool special) {
    // a tall shield in the colours of the wearer, an iron rim and a pale cross
    cairo_t* cr = c.cr();
    const double hw = 5.2 * s, hh = 7.6 * s;
    c.RoundedRect(sx - hw, sy - hh, 2 * hw, 2 * hh, 2.2 * s);
    Body(c, sx, sy, hh, special ? Hex(0xC8A030) : w.cialo);
    // The rim's path is inset by 0.9 s and its stroke is 1.3 s wide, so it covers 0.25 s to 1.55 s
    // from the edge and leaves the dark outline from Body showing outside it.
    c.RoundedRect(sx - hw + 0.9 * s, sy - hh + 0.9 * s, 2 * hw - 1.8 * s, 2 * hh - 1.8 * s, 1.6 * s);
    c.Source(special ? Hex(0xF0E0A0) : Hex(0xA8ACB4), 0.95);
    cairo_set_line_width(cr, 1.3 * s);
    cairo_stroke(cr);
    const Rgb cross = Lighter(w.dodatek, 0.45);
    c.Line(sx, sy - hh + 2 * s, sx, sy + hh - 2 * s, 1.8 * s, cross);
    // The crossbar sits 1.5 s above the middle. Both bars stop 2 s short of the plate's edge, so
    // they stay clear of the rim's path.
    c.Line(sx - hw + 2 * s, sy - 1.5 * s, sx + hw - 2 * s, sy - 1.5 * s, 1.8 * s, cross);
}

// Draws the part of w.znak that belongs to the torso around (cx, cy), while MarkOnHead draws the
// part on the head. Dowodca and Szaman have a piece in each, so a figure needs both calls for the
// full mark; for marks without a torso part this one does nothing.
void MarkOnBody(Canvas& c, const Wyglad& w, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    switch (w.znak) {
    case Znak::Brak:
    case Znak::Pioropusz:
    case Znak::DlugaBroda:
        break;
    case Znak::Dowodca:
        // gold plates laid over the shoulders, fringed at their outer edge
        for (double sd : {-1.0, 1.0}) {
            const double px = cx + sd * 7 * s, py = cy - 0.5 * s;
            c.Ellipse(px, py, 4.4 * s, 4.7 * s);
            Body(c, px, py, 4.7 * s, Hex(0xE0B840));
            for (double k : {-1.0, 0.0, 1.0})
                c.Line(px + sd * 2.6 * s, py + k * 2.2 * s, px + sd * 4.6 * s, py + k * 2.6 * s, 0.8 * s,
                       Hex(0xF4DC78), 0.9);
        }
        break;
    case Znak::Surdut: {
        // the long coat's gold edging round the shoulders and down the front, with its buttons
        const Rgb gold = w.dodatek;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 8.6 * s, kPi * 0.08, kPi * 0.92);
        c.Source(gold, 0.95);
        cairo_set_line_width(cr, 1.3 * s);
        cairo_stroke(cr);
        for (double sd : {-1.0, 1.0}) {
            c.Line(cx + sd * 2.2 * s, cy + 2 * s, cx + sd * 3.2 * s, cy + 6 * s, 1.1 * s, gold);
            for (double k : {0.0, 1.0}) {
                // Two buttons on each side, at cy + 3 s and cy + 5.2 s, mirrored at 4.4 s from the
                // middle.
                const double bx = cx + sd * 4.4 * s, by = cy + (3 + k * 2.2) * s;
                c.Circle(bx, by, 0.8 * s);
                c.FillLit(bx, by, 0.8 * s, Lighter(gold, 0.2));
            }
        }
        break;
    }
    case Znak::Kolczan: {
        // a leather quiver across the back from the left shoulder, the arrows' feathers out at the top
        cairo_save(cr);
        // From here the coordinates are local: the origin is the quiver's middle and x runs along
        // it. The turn of -0.75 tips that axis up and to the right, which is the left shoulder of
        // a figure facing down the picture.
        cairo_translate(cr, cx + 3.5 * s, cy - 5 * s);
        cairo_rotate(cr, -0.75);
        const Rgb leather = Hex(0x7A4A26);
        for (double k : {-1.0, 0.0, 1.0}) {
            // The feathers start at x = 6.5 s, exactly where the quiver's rectangle ends, and
            // widen outward. k sets them side by side, the middle one red.
            cairo_move_to(cr, 6.5 * s, k * 1.2 * s);
            cairo_line_to(cr, 10.5 * s, k * 1.8 * s - 0.8 * s);
            cairo_line_to(cr, 10.5 * s, k * 1.8 * s + 0.8 * s);
            cairo_close_path(cr);
            c.Source(k == 0.0 ? Hex(0xC83020) : Hex(0xF0ECE0));
            cairo_fill(cr);
        }
        c.RoundedRect(-6.5 * s, -2 * s, 13 * s, 4 * s, 1.6 * s);
        Body(c, 0, 0, 6 * s, leather);
        c.Line(4 * s, -2 * s, 4 * s, 2 * s, 0.8 * s, Lighter(leather, 0.3), 0.8);
        cairo_restore(cr);
        break;
    }
    case Znak::Szaman: {
        // a string of bones and fangs hangs round the neck over the chest
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + 1.8 * s, 7.4 * s, kPi * 0.05, kPi * 0.95);
        c.Source(Hex(0x3A2A1A));
        cairo_set_line_width(cr, 1.0 * s);
        cairo_stroke(cr);
        for (int k = 0; k < 7; ++k) {
            // Seven beads go from 0.12 kPi to 0.88 kPi, evenly spaced, with k = 3 at the lowest
            // point. They use the cord's centre and radius, so all of these must change together,
            // and the cord runs on a little past the end beads.
            const double a = kPi * (0.12 + k * 0.76 / 6);
            const double bx = cx + std::cos(a) * 7.4 * s, by = cy + 1.8 * s + std::sin(a) * 7.4 * s;
            // Odd beads are taller than wide and even ones wider than tall, so the two shapes
            // alternate along the string.
            c.Ellipse(bx, by, (k % 2 ? 1.0 : 1.3) * s, (k % 2 ? 1.6 : 1.0) * s);
            Body(c, bx, by, 1.4 * s, Hex(0xEEE8D4));
        }
        break;
    }
    case Znak::Weteran:
        break;
    case Znak::Runy: {
        // three runes hang glowing in the air round the figure: behind and at either side
        const Rgb glow = w.moc;
        // Offsets from the body's centre, in units of s; the negative y values place the signs
        // level with the shoulders or behind the figure.
        const double at[3][2] = {{-13, -6}, {13, -6}, {0, -15}};
        for (const auto& [dx, dy] : at) {
            const double rx = cx + dx * s, ry = cy + dy * s;
            Aura(c, rx, ry, 5 * s, glow);
            // The strokes are lightened toward white so that they stand out from the glow of the
            // same colour beneath them.
            c.Line(rx, ry - 2.6 * s, rx, ry + 2.6 * s, 1.1 * s, Lighter(glow, 0.5));
            c.Line(rx, ry - 1.2 * s, rx + 1.8 * s, ry - 2.6 * s, 1.0 * s, Lighter(glow, 0.5));
            c.Line(rx, ry + 0.2 * s, rx - 1.8 * s, ry - 1.2 * s, 1.0 * s, Lighter(glow, 0.5));
        }
        break;
    }
    case Znak::Fartuch: {
        // a leather apron hangs from the neck down over the belly, tied behind the back
        const Rgb leather = Hex(0x6A4426);
        for (double sd : {-1.0, 1.0})
            c.Line(cx + sd * 2.5 * s, cy + 1 * s, cx + sd * 7 * s, cy - 4.5 * s, 1.3 * s,
                   Darker(leather, 0.2));
        cairo_move_to(cr, cx - 5 * s, cy + 2 * s);
        cairo_line_to(cr, cx + 5 * s, cy + 2 * s);
        cairo_line_to(cr, cx + 6.5 * s, cy + 11 * s);
        // The hem sags: with ends at 11 s and control points at 12.5 s, the curve's lowest point
        // is 11 s + 0.75 * 1.5 s, about 12.1 s.
        cairo_curve_to(cr, cx + 3 * s, cy + 12.5 * s, cx - 3 * s, cy + 12.5 * s, cx - 6.5 * s, cy + 11 * s);
        cairo_close_path(cr);
        Body(c, cx, cy + 6 * s, 7 * s, leather);
        c.Line(cx - 4 * s, cy + 9.5 * s, cx + 4 * s, cy + 9.5 * s, 0.7 * s, Lighter(leather, 0.25), 0.6);
        break;
    }
    case Znak::Lancuch: {
        // a gold chain over the shoulders, its medallion on the chest
        const Rgb gold = Hex(0xE8C040);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + 1.8 * s, 7.2 * s, -kPi * 0.05, kPi * 1.05);
        c.Source(Darker(gold, 0.45));
        cairo_set_line_width(cr, 2.0 * s);
        // Keeps the path so that the narrower gold stroke follows the same arc. The dark 2.0 s
        // beneath the gold 1.1 s leaves an edge of 0.45 s on both sides.
        cairo_stroke_preserve(cr);
        c.Source(gold);
        cairo_set_line_width(cr, 1.1 * s);
        cairo_stroke(cr);
        // The chain's lowest point is at cy + 1.8 s + 7.2 s = cy + 9 s, so the medallion, centred
        // at 9.2 s, hangs right on it.
        c.Circle(cx, cy + 9.2 * s, 2.0 * s);
        Body(c, cx, cy + 9.2 * s, 2.0 * s, gold);
        break;
    }
    }
}

// Adds the part of w.znak that belongs on the head, with (cx, cy) and s meaning the same as in
// Head. It is meant to go over a finished head, since it covers what lies under it. frame selects
// the step of the walk and moves the loose parts.
void MarkOnHead(Canvas& c, const Wyglad& w, double cx, double cy, double s, int frame) {
    cairo_t* cr = c.cr();
    const double r = 5.4 * s;
    // Frame 0 is at rest, 1 leans right, and any other value leans left. The amount is not
    // multiplied by s, so the swing is the same at every scale.
    const double sway = frame == 0 ? 0 : (frame == 1 ? 1.2 : -1.2);
    switch (w.znak) {
    case Znak::Pioropusz: {
        // a plume rising from the crown of the helm and flowing back over the shoulders
        const Rgb plume = w.dodatek;
        cairo_move_to(cr, cx - 1.6 * s, cy - r * 0.2);
        // The root stays fixed while the control points move by sway and the tip by 1.5 times as
        // much, 1.8 units at most, so the plume bends instead of sliding off the helm.
        cairo_curve_to(cr, cx - 3.5 * s + sway, cy - r - 3 * s, cx - 2 * s + sway, cy - r - 7 * s,
                       cx + sway * 1.5, cy - r - 9.5 * s);
        cairo_curve_to(cr, cx + 2 * s + sway, cy - r - 7 * s, cx + 3.5 * s + sway, cy - r - 3 * s,
                       cx + 1.6 * s, cy - r * 0.2);
        cairo_close_path(cr);
        Body(c, cx, cy - r - 3 * s, 6 * s, plume);
        c.Line(cx, cy - r * 0.4, cx + sway, cy - r - 7 * s, 0.6 * s, Darker(plume, 0.35), 0.7);
        break;
    }
    case Znak::DlugaBroda: {
        // a long beard spreading from the chin down over the chest
        const Rgb beard = w.dodatek;
        cairo_move_to(cr, cx - r * 0.75, cy + r * 0.55);
        // Only the tip takes part in the sway, and at 0.4 of it, about half a unit, so the heavy
        // beard barely moves.
        cairo_curve_to(cr, cx - r * 0.9, cy + r * 1.5, cx - r * 0.4, cy + r * 2.1, cx + sway * 0.4,
                       cy + r * 2.5);
        cairo_curve_to(cr, cx + r * 0.4, cy + r * 2.1, cx + r * 0.9, cy + r * 1.5, cx + r * 0.75,
                       cy + r * 0.55);
        cairo_close_path(cr);
        Body(c, cx, cy + r * 1.3, r * 1.2, beard);
        for (double sd : {-1.0, 0.0, 1.0})
            c.Line(cx + sd * r * 0.3, cy + r * 0.9, cx + sd * r * 0.2, cy + r * 2.0, 0.6 * s,
                   Darker(beard, 0.25), 0.7);
        break;
    }
    case Znak::Dowodca: {
        // a stiff crest along the top of the helm, from the brow back over the neck
        const Rgb crest = Hex(0xB82424);
        // The crest reaches from 0.5 r in front of the centre to 1.6 r behind it. It is stiff, so
        // sway is not used here.
        c.Ellipse(cx, cy - r * 0.55, 1.7 * s, r * 1.05);
        Body(c, cx, cy - r * 0.55, r, crest);
        c.Line(cx, cy + r * 0.3, cx, cy - r * 1.45, 0.6 * s, Lighter(crest, 0.35), 0.7);
        break;
    }
    case Znak::Szaman: {
        // a crown of feathers standing up behind the head, power colour and white by turns
        for (int k = 0; k < 5; ++k) {
            // The feathers fan from 1.15 kPi to 1.85 kPi, evenly about 1.5 kPi, which points
            // straight back. Sway turns the whole fan by 1.2 * 0.03 = 0.036 radians.
            const double a = kPi * (1.15 + k * 0.175) + sway * 0.03;
            const double ux = std::cos(a), uy = std::sin(a);
            const double bx = cx + ux * r * 0.75, by = cy + uy * r * 0.75;
            const double tx = cx + ux * r * 2.3, ty = cy + uy * r * 2.3;
            cairo_new_path(cr);
            // (ux, uy) points along the feather and (-uy, ux) across it, so stepping 1.5 s either
            // way from the base gives a triangle 3 s wide at the root, whatever its direction.
            cairo_move_to(cr, bx - uy * 1.5 * s, by + ux * 1.5 * s);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, bx + uy * 1.5 * s, by - ux * 1.5 * s);
            cairo_close_path(cr);
            Body(c, (bx + tx) / 2, (by + ty) / 2, r * 0.6, k % 2 ? Hex(0xF0ECE4) : w.moc);
        }
        break;
    }
    case Znak::Weteran: {
        // a white topknot tied on the crown of the bald head, its tail swinging behind
        const Rgb hair = w.dodatek;
        // The tail goes first so that the knot covers its root; its far end moves with sway while
        // the root stays in place.
        c.Line(cx, cy - r * 0.45, cx + sway * 0.8, cy - r * 1.6, 1.8 * s, Darker(hair, 0.2));
        c.Circle(cx, cy - r * 0.4, 2.1 * s);
        Body(c, cx, cy - r * 0.4, 2.1 * s, hair);
        break;
    }
    // Reached by Znak::Brak and by the marks that MarkOnBody draws in full on the torso. A new
    // mark with a head part needs its own case above, or it is silently left out here.
    default:
        break;
    }
}

} // namespace mapgfx::postacie
