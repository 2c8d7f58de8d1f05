// The six town buildings, each a small framed scene that shows its trade by itself.
#include <cmath>

#include "forge/gfx/system_scenes.h"
#include "forge/gfx/system_style.h"

namespace gfx {

namespace {

// Triangle with its ridge above its eaves (y grows downward), jutting 10 past x0 and x1. The fill
// has to leave the path in place, because the outline stroke after it uses the same triangle.
void Roof(cairo_t* cr, double x0, double x1, double eaves, double ridge, Rgb c) {
    cairo_move_to(cr, x0 - 10, eaves);
    cairo_line_to(cr, (x0 + x1) / 2, ridge);
    cairo_line_to(cr, x1 + 10, eaves);
    cairo_close_path(cr);
    FillWith(cr, Linear(x0, ridge, x1, eaves, Lighter(c, 0.2), Darker(c, 0.35)), true);
    SetRgb(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Tile courses every 9 units. t is the share of the way down from the ridge, so each line ends
    // on the slopes. For the smithy (50..240, ridge 62, eaves 112) the first course is y = 74: t =
    // 12/50 = 0.24 and half = 105 * 0.24 = 25.2. A roof no more than 12 high gets no courses, so
    // equal ridge and eaves never reach the division.
    for (double y = ridge + 12; y < eaves; y += 9) {
        const double t = (y - ridge) / (eaves - ridge);
        const double half = ((x1 - x0) / 2 + 10) * t;
        cairo_move_to(cr, (x0 + x1) / 2 - half, y);
        cairo_line_to(cr, (x0 + x1) / 2 + half, y);
    }
    SetRgb(cr, Darker(c, 0.45), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Fills and outlines the box, then collects the whole joint pattern in one path. cairo_rectangle
// adds to whatever path is current, so callers must have painted or cleared their own path first.
void Wall(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool stone) {
    cairo_rectangle(cr, x, y, w, h);
    FillWith(cr, Linear(x, y, x + w, y + h, Lighter(c, 0.15), Darker(c, 0.3)), true);
    SetRgb(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (stone) {
        for (double yy = y + 10; yy < y + h; yy += 10) {
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + w, yy);
            // Shifts every other course by half a stone. The first line, at y + 10, gives 1 % 2,
            // so its joints start at x; the second gives 2 % 2 = 0 and starts at x + 10. Each
            // joint runs up from its line to the one above.
            const double off = static_cast<int>((yy - y) / 10) % 2 ? 0 : 10;
            for (double xx = x + off; xx < x + w; xx += 20) {
                cairo_move_to(cr, xx, yy);
                cairo_line_to(cr, xx, yy - 10);
            }
        }
    } else {
        for (double xx = x + 8; xx < x + w; xx += 8) {
            cairo_move_to(cr, xx, y);
            cairo_line_to(cr, xx, y + h);
        }
    }
    // One stroke for all the joints: the colour is translucent, and separate strokes would darken
    // the points where lines meet.
    SetRgb(cr, Darker(c, 0.45), 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// lit only switches the glass gradient between warm and dark blue. The crossbars reuse the pen set
// for the frame.
void Window(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    RoundedRect(cr, x, y, w, h, 2);
    FillWith(cr,
             Linear(x, y, x, y + h, lit ? Hex(0xFFE890) : Hex(0x2A3A5A), lit ? Hex(0xE09030) : Hex(0x101828)),
             true);
    SetRgb(cr, Hex(0x3A2414));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

// The arch is a half circle of radius w / 2 whose top touches y, so h should be at least w / 2.
// The library door (128, 168, 34, 52) has its arc centre at (145, 185) and its foot at 220, the
// ground line.
void Door(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    // With y pointing down, the angles from pi to 2 pi pass over the top, from the left jamb to
    // the right one.
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    FillWith(cr, Linear(x, y, x + w, y + h, Hex(0x8A5A30), Hex(0x3A2010)), true);
    SetRgb(cr, Hex(0x2A180A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The outline stroke has emptied the path; otherwise cairo_arc would join the knob to the door
    // with a line.
    cairo_arc(cr, x + w * 0.75, y + h * 0.6, 2, 0, 2 * M_PI);
    Fill(cr, Hex(0xE8C050));
}

// Paints the backdrop, with sky down to groundY and ground below it. The panel is 7 smaller than
// the picture each way, which leaves room at the right and bottom for the shadow.
void SceneFrame(cairo_t* cr, int w, int h, Rgb skyTop, Rgb skyBottom, Rgb ground, double groundY) {
    // Drawn before the clip is set, so the shadow can spread beyond the panel.
    SoftShadow(cr, 4, 4, w - 4, h - 4, 12, 5, 0.5);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    VGradient(cr, 0, 0, w, groundY, {{0, skyTop}, {1, skyBottom}});
    VGradient(cr, 0, groundY, w, h - groundY, {{0, ground}, {1, Darker(ground, 0.4)}});
    // This also drops the clip, so each scene sets the same rounded rectangle again before
    // drawing. Keep those copies, this one and the one in SceneRim in step.
    cairo_restore(cr);
}

// Comes after the scene, so that the border lies over anything drawn up to the panel's edge.
void SceneRim(cairo_t* cr, int w, int h) {
    GoldRim(cr, 2, 2, w - 7, h - 7, 11, 3);
    // The half-unit offset puts a line of width 1 exactly on one row or column of pixels: at 7.5
    // it covers 7 to 8.
    RoundedRect(cr, 7.5, 7.5, w - 17, h - 17, 7);
    cairo_set_source_rgba(cr, 0.85, 0.68, 0.3, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// KOWAL: a stone smithy with its forge aglow
void Smithy(cairo_t* cr, int w, int h, double g) {
    SceneFrame(cr, w, h, Hex(0x6A8AB0), Hex(0xD0D8D8), Hex(0x6A6A58), g);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    // The chimney goes first so that the roof drawn later hides its foot.
    Wall(cr, 200, 40, 26, 70, Hex(0x7A7A80), true);
    // Smoke puffs drift right and up while they grow and fade: radius 9 and alpha 0.6 at k = 0,
    // radius 18 and alpha 0.24 at k = 3. The last is centred at y = -6, so the clip trims it.
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, 214 + k * 6, 30 - k * 12, 9 + k * 3, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.7, 0.7, 0.72, 0.6 - k * 0.12);
        cairo_fill(cr);
    }
    Wall(cr, 50, 110, 190, 110, Hex(0x8A8478), true);
    Roof(cr, 50, 240, 112, 62, Hex(0x5A3A2A));
    // The forge mouth: an arch of radius 40 from x = 95 to 175, its top at 136 and its foot on the
    // ground line.
    cairo_move_to(cr, 95, 220);
    cairo_line_to(cr, 95, 176);
    cairo_arc(cr, 135, 176, 40, M_PI, 2 * M_PI);
    cairo_line_to(cr, 175, 220);
    cairo_close_path(cr);
    FillWith(cr, Linear(0, 136, 0, 220, Hex(0x140A06), Hex(0x3A1C0A)));
    // The wide orange glow comes first, so the small bright core stays visible on top of it.
    Glow(cr, 135, 206, 46, Hex(0xFF7018), 0.8);
    Glow(cr, 135, 212, 20, Hex(0xFFE080), 0.9);
    // An anvil below the ground line, hence in front of the house: a top 40 wide, a waist of 12
    // and a foot of 28.
    cairo_move_to(cr, 58, 232);
    cairo_line_to(cr, 98, 232);
    cairo_curve_to(cr, 96, 238, 90, 240, 86, 240);
    cairo_line_to(cr, 84, 250);
    cairo_line_to(cr, 92, 256);
    cairo_line_to(cr, 64, 256);
    cairo_line_to(cr, 72, 250);
    cairo_line_to(cr, 70, 240);
    cairo_curve_to(cr, 64, 240, 58, 238, 58, 232);
    cairo_close_path(cr);
    FillWith(cr, Linear(58, 232, 98, 256, Hex(0x8A92A0), Hex(0x2A2E34)));
    cairo_restore(cr);
}

// BIBLIOTEKA: a tall library with a round window
void Library(cairo_t* cr, int w, int h, double g) {
    SceneFrame(cr, w, h, Hex(0x3A4A80), Hex(0xC0B8D0), Hex(0x5A6A4A), g);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    Wall(cr, 80, 70, 130, 150, Hex(0xB8A88A), true);
    Roof(cr, 80, 210, 72, 20, Hex(0x3A4A6A));
    cairo_arc(cr, 145, 110, 24, 0, 2 * M_PI);
    FillWith(cr, Radial(140, 104, 2, 26, Hex(0xFFF0B0), Hex(0xB06A20)), true);
    SetRgb(cr, Hex(0x3A2414));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Eight spokes 45 degrees apart, ending on the window's rim because their length equals its
    // radius, 24. They keep the rim's colour and take only a thinner pen.
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, 145, 110);
        cairo_line_to(cr, 145 + std::cos(k * M_PI / 4) * 24, 110 + std::sin(k * M_PI / 4) * 24);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Window(cr, 96, 150, 20, 30, true);
    Window(cr, 174, 150, 20, 30, true);
    Door(cr, 128, 168, 34, 52);
    // The side wing is drawn after the main block, so its roof, which reaches x = 90, overlaps the
    // main wall that begins at 80.
    Wall(cr, 30, 140, 50, 80, Hex(0xA89878), true);
    Roof(cr, 30, 80, 142, 110, Hex(0x3A4A6A));
    // A pile of books at the door.
    for (int k = 0; k < 4; ++k) {
        // Each book is 9 high and sits 9 above the last, so the pile has no gaps; odd ones are
        // pushed 4 to the right.
        RoundedRect(cr, 214 + (k % 2) * 4, 242 - k * 9, 40, 9, 2);
        const Rgb c =
            k == 0 ? Hex(0x8A2020) : (k == 1 ? Hex(0x204A8A) : (k == 2 ? Hex(0x2A6A2A) : Hex(0x6A3A8A)));
        FillWith(cr, Linear(214, 242 - k * 9, 254, 251 - k * 9, Lighter(c, 0.2), Darker(c, 0.3)));
    }
    cairo_restore(cr);
}

// KUPIEC: a market stall under a striped awning
void Market(cairo_t* cr, int w, int h, double g) {
    SceneFrame(cr, w, h, Hex(0x5A9AD0), Hex(0xE8E0C8), Hex(0x9A8A60), g);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    Wall(cr, 40, 70, 210, 150, Hex(0xC8A878), false);
    Roof(cr, 40, 250, 72, 30, Hex(0x8A3A2A));
    // Eight stripes of 26.25 make 210, the width of the wall from 40 to 250, so a change in the
    // number of stripes needs a new width. Even stripes are red, odd ones cream.
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, 40 + k * 26.25, 120);
        cairo_line_to(cr, 66.25 + k * 26.25, 120);
        cairo_line_to(cr, 66.25 + k * 26.25, 146);
        // The curve gives each stripe a rounded hem. Its control points lie at 154, but the curve
        // itself dips only to 152.
        cairo_curve_to(cr, 60 + k * 26.25, 154, 46 + k * 26.25, 154, 40 + k * 26.25, 146);
        cairo_close_path(cr);
        FillWith(cr, Linear(0, 120, 0, 150, k % 2 ? Hex(0xF4F0E4) : Hex(0xD03030),
                            k % 2 ? Hex(0xC8C0B0) : Hex(0x801818)));
    }
    cairo_rectangle(cr, 50, 190, 190, 30);
    FillWith(cr, Linear(50, 190, 50, 220, Hex(0x9A6A3A), Hex(0x4A3018)));
    for (int k = 0; k < 5; ++k) {
        const double x = 66 + k * 36;
        cairo_arc(cr, x, 184, 11, M_PI, 2 * M_PI);
        // Three colours repeat over five heaps: k = 0 and 3 are orange, 1 and 4 green, 2 yellow.
        const Rgb c = k % 3 == 0 ? Hex(0xE05A20) : (k % 3 == 1 ? Hex(0x60A030) : Hex(0xE8C040));
        FillWith(cr, Linear(x - 10, 172, x + 10, 186, Lighter(c, 0.3), Darker(c, 0.3)));
    }
    for (int k = 0; k < 2; ++k) {
        RoundedRect(cr, 14 + k * 240, 200, 26, 36, 6);
        FillWith(cr, Linear(14 + k * 240, 200, 40 + k * 240, 236, Hex(0xA07040), Hex(0x4A2E14)));
    }
    cairo_restore(cr);
}

// CENTRUM: the town hall with columns and a clock
void TownHall(cairo_t* cr, int w, int h, double g) {
    SceneFrame(cr, w, h, Hex(0x4A7AC0), Hex(0xE0E4E8), Hex(0x8A8A78), g);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    Wall(cr, 30, 110, 230, 110, Hex(0xD8D0C0), true);
    // The gable is drawn by hand rather than with Roof, which would rule tile courses across it.
    // It keeps the same overhang of 10 past the wall.
    cairo_move_to(cr, 20, 112);
    cairo_line_to(cr, 145, 56);
    cairo_line_to(cr, 270, 112);
    cairo_close_path(cr);
    FillWith(cr, Linear(20, 56, 270, 112, Hex(0xF0E8D8), Hex(0x9A9080)), true);
    SetRgb(cr, Hex(0x4A4438));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 145, 92, 14, 0, 2 * M_PI);
    FillWith(cr, Linear(131, 78, 159, 106, Hex(0xFFFFF0), Hex(0xC8C0A8)), true);
    SetRgb(cr, Hex(0x3A3428));
    cairo_stroke(cr);
    // Two separate lines from the centre, the longer pointing straight up, painted by a single
    // stroke.
    cairo_move_to(cr, 145, 92);
    cairo_line_to(cr, 145, 82);
    cairo_move_to(cr, 145, 92);
    cairo_line_to(cr, 152, 95);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k)
        Pillar(cr, 44 + k * 48, 122, 220, 14, Hex(0xE8E0D0));
    // Drawn after the pillars, so it stands in front of the middle one.
    Door(cr, 128, 170, 34, 50);
    // A pole at each end of the wall. The test on x turns both flags inward: their tips are at 60
    // and 230.
    for (const double x : {30.0, 260.0}) {
        cairo_move_to(cr, x, 110);
        cairo_line_to(cr, x, 40);
        SetRgb(cr, Hex(0x3A3A3A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x + (x < 100 ? 30 : -30), 50);
        cairo_line_to(cr, x, 60);
        cairo_close_path(cr);
        Fill(cr, Hex(0xC02030));
    }
    cairo_restore(cr);
}

// PORT: a pier, the sea and a ship
void Harbour(cairo_t* cr, int w, int h, double /*g*/) {
    SceneFrame(cr, w, h, Hex(0x4A8AD0), Hex(0xD8E8F0), Hex(0x2A6AA0), 150);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    // Wave rows 14 apart, each a sine of height 2 sampled every 16 units. Adding k shifts the
    // phase so the rows do not line up, and nearer rows are more opaque, from 0.15 up to 0.29.
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, 0, 160 + k * 14);
        for (int x = 0; x <= w; x += 16)
            cairo_line_to(cr, x, 160 + k * 14 + std::sin(x * 0.08 + k) * 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.15 + k * 0.02);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The ship.
    cairo_move_to(cr, 120, 30);
    cairo_line_to(cr, 120, 150);
    SetRgb(cr, Hex(0x3A2414));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 124, 34);
    cairo_curve_to(cr, 160, 60, 170, 100, 168, 132);
    cairo_line_to(cr, 124, 132);
    cairo_close_path(cr);
    FillWith(cr, Linear(124, 34, 168, 132, Hex(0xFFFFF4), Hex(0xC8C0A8)));
    cairo_move_to(cr, 116, 44);
    cairo_curve_to(cr, 90, 70, 80, 100, 78, 132);
    cairo_line_to(cr, 116, 132);
    cairo_close_path(cr);
    FillWith(cr, Linear(78, 44, 116, 132, Hex(0xF4F0E0), Hex(0xB8B098)));
    // The hull comes after the mast, which runs down to 150, and covers its foot.
    cairo_move_to(cr, 50, 136);
    cairo_line_to(cr, 200, 136);
    cairo_line_to(cr, 186, 162);
    cairo_line_to(cr, 66, 162);
    cairo_close_path(cr);
    FillWith(cr, Linear(50, 136, 200, 162, Hex(0x9A6A3A), Hex(0x3A2410)));
    // The pier in front.
    cairo_move_to(cr, 0, 210);
    cairo_line_to(cr, 290, 196);
    cairo_line_to(cr, 290, 280);
    cairo_line_to(cr, 0, 280);
    cairo_close_path(cr);
    FillWith(cr, Linear(0, 196, 0, 280, Hex(0xA07A4A), Hex(0x4A3018)));
    for (int k = 0; k < 12; ++k) {
        // The pier's edge rises 14 over 290 units, about 1.3 for every 26, so the plank lines
        // start on that edge. Change the slope and this step together.
        cairo_move_to(cr, k * 26, 210 - k * 1.3);
        cairo_line_to(cr, k * 26 - 10, 280);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (const double x : {40.0, 250.0}) {
        RoundedRect(cr, x, 180, 12, 30, 3);
        FillWith(cr, Linear(x, 180, x + 12, 210, Hex(0x7A5A3A), Hex(0x2A1A0A)));
    }
    // Lighthouse on the far shore.
    cairo_move_to(cr, 232, 148);
    cairo_line_to(cr, 238, 80);
    cairo_line_to(cr, 252, 80);
    cairo_line_to(cr, 258, 148);
    cairo_close_path(cr);
    FillWith(cr, Linear(232, 80, 258, 148, Hex(0xF0F0F0), Hex(0xB0B0B8)));
    Glow(cr, 245, 74, 20, Hex(0xFFE080), 0.9);
    cairo_restore(cr);
}

// ALCHEMIK: a round hut, a cauldron and green smoke
void AlchemistHut(cairo_t* cr, int w, int h, double g) {
    SceneFrame(cr, w, h, Hex(0x2A2A5A), Hex(0x7A8AA0), Hex(0x4A5A3A), g);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 7, h - 7, 11);
    cairo_clip(cr);
    // The seed is constant, so the stars do not change from call to call. They are painted first,
    // and the smoke, chimney and roof then cover those behind them.
    Random rng(91);
    for (int k = 0; k < 20; ++k) {
        cairo_arc(cr, rng.Range(10, 280), rng.Range(10, 90), rng.Range(0.6, 1.4), 0, 2 * M_PI);
        Fill(cr, Hex(0xFFFFE0), 0.8);
    }
    for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, 200 + k * 8, 40 - k * 8, 10 + k * 4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.4, 0.9, 0.4, 0.45 - k * 0.07);
        cairo_fill(cr);
    }
    Wall(cr, 186, 56, 22, 50, Hex(0x6A6A70), true);
    cairo_move_to(cr, 60, 220);
    cairo_line_to(cr, 60, 120);
    cairo_curve_to(cr, 60, 110, 230, 110, 230, 120);
    cairo_line_to(cr, 230, 220);
    cairo_close_path(cr);
    FillWith(cr, Linear(60, 110, 230, 220, Hex(0xA08A6A), Hex(0x4A3A2A)));
    // The roof reaches down to 124, which hides the curved top of the hut's body and the foot of
    // the chimney.
    cairo_move_to(cr, 40, 124);
    cairo_line_to(cr, 145, 40);
    cairo_line_to(cr, 250, 124);
    cairo_close_path(cr);
    FillWith(cr, Linear(40, 40, 250, 124, Hex(0x5A2A6A), Hex(0x20102A)));
    Window(cr, 80, 140, 26, 30, true);
    Door(cr, 130, 164, 34, 56);
    // Flasks 12 apart, each with a glow, a round body and then a neck that overlaps the body by 1.
    // They end at y = 159, just above the shelf at 160.
    for (int k = 0; k < 3; ++k) {
        const Rgb c = k == 0 ? Hex(0x40E060) : (k == 1 ? Hex(0xE04080) : Hex(0x40A0F0));
        Glow(cr, 195 + k * 12, 150, 10, c, 0.6);
        cairo_arc(cr, 195 + k * 12, 154, 5, 0, 2 * M_PI);
        Fill(cr, c);
        cairo_rectangle(cr, 193 + k * 12, 144, 4, 6);
        Fill(cr, Hex(0xC8D8E0));
    }
    cairo_rectangle(cr, 186, 160, 44, 4);
    Fill(cr, Hex(0x5A3A20));
    // The cauldron.
    Glow(cr, 60, 236, 40, Hex(0xFF8030), 0.5);
    // From 0 to pi the arc runs through the bottom, giving the round belly; the two lines then
    // close it at the mouth, x = 38 to 82.
    cairo_arc(cr, 60, 238, 22, 0, M_PI);
    cairo_line_to(cr, 38, 230);
    cairo_line_to(cr, 82, 230);
    cairo_close_path(cr);
    FillWith(cr, Linear(38, 230, 82, 260, Hex(0x4A4A52), Hex(0x101014)));
    // The liquid's surface is a unit circle scaled to 22 by 5, as wide as the mouth. cairo_restore
    // undoes the scaling but keeps the path, so the fill afterwards still paints the ellipse. This
    // inner pair must stay balanced, or the outer restore would not remove the clip.
    cairo_save(cr);
    cairo_translate(cr, 60, 230);
    cairo_scale(cr, 22, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Fill(cr, Hex(0x60F060));
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, 52 + k * 6, 222 - k * 7, 3 + k, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.5, 1, 0.5, 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The scene of each building kind, 1..5; any other kind is the alchemist.
struct BuildingScene {
    int kind;
    void (*draw)(cairo_t* cr, int w, int h, double g);
};
// AlchemistHut has no row here, because BuildingPicture starts from it and changes the pointer
// only on a match.
const BuildingScene kBuildingScenes[] = {
    {1, Smithy}, {2, Library}, {3, Market}, {4, TownHall}, {5, Harbour},
};

} // namespace

Image BuildingPicture(int kind) {
    // The scenes use fixed coordinates made for this size, so changing it would not rescale them.
    constexpr int w = 290, h = 280;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Ground line handed to the scenes. Their walls and doors end at a literal 220, so changing
    // only this value would move the backdrop away from the buildings.
    const double g = 220;
    void (*draw)(cairo_t*, int, int, double) = AlchemistHut;
    // The search does not stop at a match, so if two rows shared a kind the later one would win.
    for (const BuildingScene& s : kBuildingScenes)
        if (s.kind == kind) draw = s.draw;
    draw(cr, w, h, g);
    SceneRim(cr, w, h);
    return canvas.ToImage();
}

} // namespace gfx
