// Map objects. Seen from above with a little of their front showing (trunks below crowns, house
// fronts below roofs), lit from the top-left. Each object fills at most its own 49×49 cell; the
// drawing of each number is in the tables of the natural, town and crypt objects.
#include "forge/gfx/map_obiekty.h"

#include "forge/gfx/map_obiekty_czesci.h"
#include "forge/kit/pictures.h"

namespace mapgfx {
using namespace czesci;

namespace {

// A number the world has not named yet: a plain boulder.
void Nieznany(Canvas& c, std::uint32_t seed) {
    Rock(c, kM, kM + 2, 16, 13, Hex(0x8A8680), seed);
}

void Draw(Canvas& c, int number) {
    const auto seed = static_cast<std::uint32_t>(5000 + number * 17);
    for (const auto tabela : {RysunkiNatury(), RysunkiMiasta(), RysunkiKrypt()}) {
        for (const TRysunekObiektu& r : tabela) {
            if (r.numer != number) continue;
            r.rysuj(c, seed);
            return;
        }
    }
    Nieznany(c, seed);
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

// Drawing takes place on a canvas of exactly one cell, so whatever reaches past its edge is cut
// off and cannot spill into a neighbour. Every number yields a picture, because Draw falls back to
// a boulder.
Image ObjectPicture(int number) {
    Canvas c(kTile, kTile);
    Draw(c, number);
    return c.ToImage();
}

// The shadow is made from the finished picture, not from the object's number, so ObjectPicture has
// to come first. The settings are fixed here, which gives all objects shadows made in the same
// way.
Image ObjectShadow(const Image& picture) {
    return ShadowOf(picture, 3, 9, 2, 1.0);
}

} // namespace mapgfx
