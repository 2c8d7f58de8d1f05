// Entrances, the fight mark, pick-ups, markers and the crypt darkness.
#include "forge/gfx/map_znaki.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/gfx/map_obiekty.h"
#include "forge/gfx/map_obiekty_czesci.h"
#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"

namespace mapgfx {
using namespace kit;
namespace {

using namespace obiekty;
using czesci::Glow;
// Paints the map's small pictures with cairo: entrances, the fight mark, pick-ups and markers, and
// computes the crypt's light mask pixel by pixel. The public functions at the end take an index
// and choose a private drawer, which makes its own canvas, paints from back to front and returns
// an image. No mutable state is kept here between calls, and the random seeds are fixed numbers.
// Inside a drawing the helpers communicate through cairo's current path and source: a shape is
// laid down first, then Lit, a fill or a stroke uses it up, so the order of calls matters.
constexpr double kPi = std::numbers::pi;
// The middle of a tile. Pick-ups and markers are placed relative to it, while Entrance and
// FightMark use absolute coordinates, so a change of kTile would move the first group and leave
// the second where it is.
constexpr double kM = kTile / 2.0;

// Strokes whatever path is current and, as cairo_stroke does, leaves the path empty afterwards.
// The caller must have built the outline already.
void Rim(Canvas& c, double width = 0.9, double alpha = 0.6) {
    c.Source({0.06, 0.04, 0.03}, alpha);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

// Fills the current path lit from the top-left, then rims it dark.
void Lit(Canvas& c, double cx, double cy, double r, Rgb colour) {
    // The outline is needed twice, for the fill and for the rim, so it is copied before the fill
    // can consume it. The copy is in user-space coordinates: the transform must not change before
    // it is appended again. It belongs to this function and has to be destroyed here.
    cairo_path_t* path = cairo_copy_path(c.cr());
    c.FillLit(cx, cy, r, colour, 1.0, 0.45, 0.45);
    cairo_append_path(c.cr(), path);
    // The rim comes after the fill so that the inner half of the stroke is not painted over. It
    // also leaves the path empty, so the caller can start its next shape straight after Lit.
    Rim(c);
    cairo_path_destroy(path);
}

// A soft contact shadow under a lying thing.
void Contact(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_save(c.cr());
    // The shadow is pushed right and down, away from the light that Lit puts at the top-left.
    cairo_translate(c.cr(), cx + 1.5, cy + 2);
    // The gradient and the arc are both made for a unit circle, and this scale stretches them
    // together into an rx by ry ellipse. Neither radius may be zero, since cairo cannot work with
    // a transform that has no inverse.
    cairo_scale(c.cr(), rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c.cr(), p);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * kPi);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern, so ours must be dropped here or each
    // shadow would leak one.
    cairo_pattern_destroy(p);
    cairo_restore(c.cr());
}

// --- signs of the six services ---------------------------------------------------------------------
// Each icon is drawn on a grid of about 12 by 12 units around (0, 0); the sign scales it up.
void SignIcon(Canvas& c, int kind) {
    // Draws in the caller's coordinate system, so line widths grow with the caller's scale as
    // well: at 1.45 a stroke of 1.6 comes out about 2.3 wide. A kind without a case draws nothing
    // and leaves the board blank.
    cairo_t* cr = c.cr();
    switch (kind) {
    case kWejscieKowal: // an anvil on its block, a hammer resting on it
        cairo_move_to(cr, -6, -2.5);
        cairo_line_to(cr, 4.5, -2.5);
        cairo_line_to(cr, 6, -1.5);
        cairo_line_to(cr, 3, 0.5);
        cairo_line_to(cr, 2, 2.5);
        cairo_line_to(cr, -2.5, 2.5);
        cairo_line_to(cr, -3, 0.5);
        cairo_line_to(cr, -5.5, -0.5);
        cairo_close_path(cr);
        Lit(c, -1, -2, 6, Hex(0x5A5E66));
        cairo_rectangle(cr, -3.5, 2.5, 6.5, 3);
        c.Source(Hex(0x5A3A22));
        cairo_fill(cr);
        c.Line(-4.5, -6, 1.5, -3.2, 1.1, Hex(0x6A4A2A));
        cairo_rectangle(cr, -6, -6.5, 3, 2);
        c.Source(Hex(0x3A3C42));
        cairo_fill(cr);
        break;
    case kWejscieBiblioteka: // an open book with lines of writing
        // One page is described and mirrored by the sign of sd, so both halves meet exactly at x =
        // 0. The spine is drawn after the loop to cover that seam.
        for (double sd : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, -3);
            cairo_curve_to(cr, sd * 2, -5, sd * 5, -5, sd * 6.5, -4);
            cairo_line_to(cr, sd * 6.5, 3.5);
            cairo_curve_to(cr, sd * 5, 2.5, sd * 2, 2.5, 0, 4.5);
            cairo_close_path(cr);
            Lit(c, 0, -1, 7, Hex(0xF4ECD4));
            for (double y : {-2.0, -0.2, 1.6})
                c.Line(sd * 1.4, y, sd * 5.2, y - 0.5, 0.6, Hex(0x3A3024), 0.7);
        }
        cairo_rectangle(cr, -7, 3.5, 14, 1.4);
        c.Source(Hex(0x7A1E1E));
        cairo_fill(cr);
        c.Line(0, -3, 0, 4.5, 0.9, Hex(0x6A1A1A));
        break;
    case kWejscieKupiec: // a balance with a gold coin in each pan
        c.Line(0, -5.5, 0, 4.5, 1.2, Hex(0x6A4A20));
        c.Line(-5.5, -4, 5.5, -4, 1.2, Hex(0x8A6A30));
        cairo_rectangle(cr, -3, 4, 6, 1.6);
        c.Source(Hex(0x6A4A20));
        cairo_fill(cr);
        for (double sd : {-1.0, 1.0}) {
            c.Line(sd * 5.5, -4, sd * 3.2, 0.5, 0.5, Hex(0x3A2A14));
            c.Line(sd * 5.5, -4, sd * 7.8, 0.5, 0.5, Hex(0x3A2A14));
            // cairo_arc joins itself to any current point with a straight line, so the path is
            // cleared first. With y growing downwards, the angles 0 to pi run through the lower
            // half, which gives a bowl that hangs open side up.
            cairo_new_path(cr);
            cairo_arc(cr, sd * 5.5, 0.5, 2.6, 0, kPi);
            cairo_close_path(cr);
            c.Source(Hex(0xA07A38));
            cairo_fill(cr);
            c.Circle(sd * 5.5, -0.3, 1.5);
            Lit(c, sd * 5.5, -0.3, 1.6, Hex(0xF0C830));
        }
        c.Circle(0, -5.8, 1.1);
        c.Source(Hex(0xD0A840));
        cairo_fill(cr);
        break;
    case kWejscieCentrum: // a red cross of healing on white
        // The two bars share one path and one fill. Both rectangles run in the same direction, so
        // the default winding rule fills the square where they cross instead of cutting it out.
        cairo_rectangle(cr, -1.8, -5, 3.6, 10);
        cairo_rectangle(cr, -5, -1.8, 10, 3.6);
        c.Source(Hex(0xD02A2A));
        cairo_fill(cr);
        break;
    case kWejsciePort: // an anchor
        c.Line(0, -4, 0, 4, 1.6, Hex(0x2A3A5A));
        c.Line(-3, -2, 3, -2, 1.4, Hex(0x2A3A5A));
        cairo_new_path(cr);
        // Angles between 0 and pi lie below the centre, so this is the curved foot of the anchor:
        // radius 4 around y = 1 puts its lowest point at y = 5. The ring stroked further down
        // reuses the colour set here.
        cairo_arc(cr, 0, 1, 4, 0.1 * kPi, 0.9 * kPi);
        c.Source(Hex(0x2A3A5A));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        c.Circle(0, -5, 1.3);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        break;
    case kWejscieAlchemik: // a round flask, bubbling
        c.Circle(0, 1.5, 4.2);
        Lit(c, 0, 1.5, 4.2, Hex(0x40B060));
        cairo_rectangle(cr, -1.2, -5, 2.4, 3.5);
        c.Source(Hex(0xD0D8E0));
        cairo_fill(cr);
        c.Circle(-1.3, 0.5, 1);
        c.Source({1, 1, 1}, 0.8);
        cairo_fill(cr);
        c.Circle(1.2, -6.2, 0.8);
        c.Circle(-0.6, -7.4, 0.6);
        c.Source(Hex(0x80E0A0), 0.9);
        cairo_fill(cr);
        break;
    default:
        break;
    }
}

// The kind must be 0 to 5, because it indexes the awning table without a check; EntrancePicture
// makes sure of that. The house front goes down first, and the awning, board and icon are painted
// over it.
Image Entrance(int kind) {
    Canvas c(kTile, kTile);
    HouseFront(c, 2, false);
    cairo_t* cr = c.cr();
    // a coloured awning over the door tells the trades apart from afar
    static constexpr std::uint32_t kAwning[] = {0x5A5A62, 0x3A4A9A, 0xC09028, 0xE8E8E8, 0x2A6AA0, 0x7A3A9A};
    // The table is read by the raw number while SignIcon switches on the named constants, so the
    // order of the colours has to follow the values of those constants.
    const Rgb awning = Hex(kAwning[kind]);
    // Four stripes 7 wide start at x = 20, 27, 34 and 41 and end at 48. Odd ones are lightened,
    // which gives the striped cloth.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 20 + k * 7, 3, 7, 6);
        c.Source(k % 2 ? Lighter(awning, 0.35) : awning);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 20, 8, 28, 1.5);
    c.Source({0, 0, 0}, 0.35);
    cairo_fill(cr);
    // a big board beside the door, hung from a bracket, framed in the awning's colour
    constexpr double kX = 0.5, kY = 9, kW = 22, kH = 25;
    c.Line(0, 5, 20, 5, 1.6, Hex(0x2A2A2E));
    c.Line(4, 5, 4, kY, 0.8, Hex(0x2A2A2E));
    c.Line(18, 5, 18, kY, 0.8, Hex(0x2A2A2E));
    c.RoundedRect(kX, kY, kW, kH, 2.5);
    // The healing cross gets a near-white board instead of the wooden one, so the red stands out.
    Lit(c, kX + kW / 2, kY + kH / 2, kH * 0.7, kind == kWejscieCentrum ? Hex(0xF0ECE4) : Hex(0xD8B47A));
    // The frame is inset by half its own width: a 1.6 stroke centred 0.8 inside the edge covers
    // exactly the outer 1.6 of the board. The thin dark outline follows, so that it lies on top of
    // the frame.
    c.RoundedRect(kX + 0.8, kY + 0.8, kW - 1.6, kH - 1.6, 2);
    c.Source(awning, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    c.RoundedRect(kX, kY, kW, kH, 2.5);
    c.Source(Hex(0x3A2410), 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_save(cr);
    // Moves the origin to the middle of the board, (11.5, 21.5), because the icons are drawn
    // around (0, 0). The save and restore keep this shift and the scale away from later drawing.
    cairo_translate(cr, kX + kW / 2, kY + kH / 2);
    cairo_scale(cr, 1.45, 1.45);
    SignIcon(c, kind);
    cairo_restore(cr);
    return c.ToImage();
}

// Draws from the point (x0, y0) to the end of the grip (x1, y1). The two ends must differ, since
// the direction is divided by the length. The wide dark line under the narrower bright one leaves
// an edge of 0.6 on each side of the blade.
void Sword(Canvas& c, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    c.Line(x0, y0, x1, y1, 3.4, Hex(0x202024));
    c.Line(x0, y0, x1, y1, 2.2, Hex(0xF0F4FF));
    // The guard sits 78% of the way along and reaches 5 units to each side along the unit normal;
    // the grip then covers the blade from there on. For the sword from (9, 9) to (40, 40) the
    // guard is centred near (33.2, 33.2).
    const double gx = x0 + dx * 0.78, gy = y0 + dy * 0.78;
    c.Line(gx - nx * 5, gy - ny * 5, gx + nx * 5, gy + ny * 5, 2.6, Hex(0xE0B030));
    c.Line(gx, gy, x1, y1, 2.6, Hex(0x6A4020));
}

// The glow has to come first to stay behind the blades. Both swords point up and cross at (24.5,
// 24.5), the second lying over the first.
Image FightMark() {
    Canvas c(kTile, kTile);
    Glow(c, kM, kM, 22, Hex(0xFF3010), 0.65);
    Sword(c, 9, 9, 40, 40);
    Sword(c, 40, 9, 9, 40);
    return c.ToImage();
}

// --- pick-ups ------------------------------------------------------------------------------------
void Coins(Canvas& c, Rgb gold, std::uint32_t seed) {
    // A fixed seed makes the pile come out the same at each call. The coin shades and the sparkles
    // draw from this one sequence, so adding or removing a coin also moves the sparkles.
    Random los(seed);
    Contact(c, kM, kM + 4, 13, 7);
    const double pts[][2] = {{-6, 4}, {5, 5}, {-1, 6}, {-4, -1}, {4, 0}, {0, 1}, {1, -4}, {-2, -5}};
    for (const auto& p : pts) {
        const double x = kM + p[0], y = kM + 2 + p[1];
        c.Ellipse(x, y, 4.2, 3);
        Lit(c, x, y, 4.2, Mix(gold, Lighter(gold, 0.2), los.Unit()));
        c.Ellipse(x, y, 2.6, 1.8);
        c.Source(Darker(gold, 0.3), 0.6);
        cairo_set_line_width(c.cr(), 0.6);
        cairo_stroke(c.cr());
    }
    for (int k = 0; k < 3; ++k) {
        const double x = kM + los.Range(-6, 6), y = kM + los.Range(-4, 4);
        c.Line(x - 2, y, x + 2, y, 0.8, Hex(0xFFFFF0), 0.9);
        c.Line(x, y - 2, x, y + 2, 0.8, Hex(0xFFFFF0), 0.9);
    }
}

void Book(Canvas& c, Rgb cover, Rgb emblem) {
    cairo_t* cr = c.cr();
    Contact(c, kM, kM + 3, 12, 9);
    cairo_save(cr);
    cairo_translate(cr, kM, kM);
    cairo_rotate(cr, -0.25);
    // The pages use the same rectangle as the cover, shifted by one unit right and down. The cover
    // hides the rest, so only a thin strip of paper shows along two edges.
    c.RoundedRect(-9, -11, 18, 22, 1.5);
    c.Source(Hex(0xF0E8D0));
    cairo_fill(cr);
    c.RoundedRect(-10, -12, 18, 22, 1.5);
    Lit(c, -1, -1, 12, cover);
    c.Line(-8, -12, -8, 10, 1.6, Darker(cover, 0.4));
    c.Circle(0, -1, 3.6);
    Lit(c, 0, -1, 3.6, emblem);
    for (int k = 0; k < 4; ++k) {
        // Four rays on the diagonals, starting at 4.5 from the emblem's centre so that a gap
        // remains outside its radius of 3.6.
        const double a = k * kPi / 2 + kPi / 4;
        c.Line(std::cos(a) * 4.5, -1 + std::sin(a) * 4.5, std::cos(a) * 6.5, -1 + std::sin(a) * 6.5, 1.0,
               emblem);
    }
    cairo_restore(cr);
}

// An index without a case returns the canvas with nothing drawn on it. Cases that rotate the
// context restore it before they end, and those that declare variables need their own braces,
// because C++ forbids jumping past an initialisation into a later case.
Image Pickup(int index) {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    switch (index) {
    case 0:
        Coins(c, Hex(0xE8B828), 11);
        break;
    case 1:
        // gold of the crypts: old coins in an open casket
        Contact(c, kM, kM + 4, 14, 8);
        c.RoundedRect(kM - 11, kM - 4, 22, 14, 2);
        Lit(c, kM, kM + 3, 12, Hex(0x6A4028));
        c.RoundedRect(kM - 11, kM - 12, 22, 8, 2);
        Lit(c, kM, kM - 8, 11, Hex(0x7A4A2E));
        for (double x : {-7.0, 7.0})
            c.Line(kM + x, kM - 4, kM + x, kM + 10, 1.6, Hex(0xB09040));
        // The coins come after the box, lid and bands, so they lie over the seam between them. The
        // term k % 2 lowers the second and fourth by one unit to break the straight row.
        for (int k = 0; k < 5; ++k) {
            c.Ellipse(kM - 6 + k * 3, kM - 3 + (k % 2), 3, 2);
            Lit(c, kM - 6 + k * 3, kM - 3, 3, Hex(0xD8A828));
        }
        break;
    case 2: {
        // a healing herb: leaves and red berries
        Contact(c, kM, kM + 4, 11, 6);
        Random los(5);
        for (int k = 0; k < 7; ++k) {
            // Seven leaves fan out around straight up, 0.42 radians apart: k = 0 leans about 72
            // degrees left, k = 3 stands upright and k = 6 leans 72 degrees right. Each ellipse
            // spans x = 0 to 18 after the rotation, so the leaves share one root.
            const double a = -kPi / 2 + (k - 3) * 0.42;
            cairo_save(cr);
            cairo_translate(cr, kM, kM + 8);
            cairo_rotate(cr, a);
            c.Ellipse(9, 0, 9, 3.2);
            Lit(c, 9, 0, 9, Mix(Hex(0x2E8A30), Hex(0x5AB040), los.Unit()));
            c.Line(1, 0, 16, 0, 0.6, Hex(0x1A5A1A), 0.8);
            cairo_restore(cr);
        }
        for (auto [x, y] :
             {std::pair{kM - 3, kM - 2.0}, std::pair{kM + 3, kM - 4.0}, std::pair{kM, kM - 7.0}}) {
            c.Circle(x, y, 2.4);
            Lit(c, x, y, 2.4, Hex(0xD02030));
        }
        break;
    }
    case 3: {
        // a letter with a red seal
        Contact(c, kM, kM + 3, 13, 8);
        cairo_save(cr);
        cairo_translate(cr, kM, kM);
        cairo_rotate(cr, 0.15);
        c.RoundedRect(-12, -8, 24, 16, 1);
        Lit(c, 0, 0, 14, Hex(0xF0E6C8));
        cairo_move_to(cr, -12, -8);
        cairo_line_to(cr, 0, 1);
        cairo_line_to(cr, 12, -8);
        c.Source(Hex(0xA89A78));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        c.Circle(0, 1, 3.4);
        Lit(c, 0, 1, 3.4, Hex(0xB01A1A));
        cairo_restore(cr);
        break;
    }
    case 4: {
        // a key
        Contact(c, kM, kM + 3, 13, 5);
        cairo_save(cr);
        cairo_translate(cr, kM, kM);
        cairo_rotate(cr, -0.6);
        c.Circle(-9, 0, 5);
        c.Circle(-9, 0, 2.4);
        // With both circles in one path, the even-odd rule leaves the inner one empty and makes
        // the bow a ring. The rule stays set in the context until changed, so it is put back
        // before the shank is drawn.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Lit(c, -9, 0, 5, Hex(0xD8B040));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_rectangle(cr, -4, -1.3, 17, 2.6);
        Lit(c, 4, 0, 8, Hex(0xD8B040));
        // The teeth start at y = 1, a little inside the shank, whose lower edge is at 1.3, so no
        // gap shows between them.
        cairo_rectangle(cr, 8, 1, 2.4, 4);
        cairo_rectangle(cr, 11.5, 1, 2.4, 3);
        Lit(c, 10, 3, 4, Hex(0xC8A030));
        cairo_restore(cr);
        break;
    }
    case 5:
        // an amulet on its chain
        Contact(c, kM, kM + 5, 10, 6);
        cairo_new_path(cr);
        cairo_arc(cr, kM, kM - 3, 10, kPi * 1.05, kPi * 1.95);
        c.Source(Hex(0xD8C060));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        c.Circle(kM, kM + 5, 7);
        Lit(c, kM, kM + 5, 7, Hex(0xD8A828));
        c.Circle(kM, kM + 5, 4);
        Lit(c, kM, kM + 5, 4, Hex(0x30A0E0));
        Glow(c, kM - 1, kM + 4, 6, Hex(0xB0E8FF), 0.5);
        break;
    case 6: {
        // a crown
        Contact(c, kM, kM + 5, 14, 6);
        cairo_move_to(cr, kM - 12, kM + 7);
        cairo_line_to(cr, kM - 13, kM - 5);
        cairo_line_to(cr, kM - 6, kM + 1);
        cairo_line_to(cr, kM, kM - 8);
        cairo_line_to(cr, kM + 6, kM + 1);
        cairo_line_to(cr, kM + 13, kM - 5);
        cairo_line_to(cr, kM + 12, kM + 7);
        cairo_close_path(cr);
        Lit(c, kM, kM, 13, Hex(0xE8B828));
        for (double x : {-13.0, 0.0, 13.0}) {
            // The pearls repeat the tips of the crown's outline, (-13, -5), (0, -8) and (13, -5),
            // so a change to one must be made in the other. Comparing x with 0 is exact here
            // because it comes straight from the literal list.
            c.Circle(kM + x, kM + (x == 0 ? -8 : -5), 1.8);
            Lit(c, kM + x, kM - 6, 1.8, Hex(0xF0E8D8));
        }
        c.Circle(kM, kM + 3, 2.4);
        Lit(c, kM, kM + 3, 2.4, Hex(0xD02040));
        break;
    }
    case 7:
        // a relic: a golden chalice with a glow
        Glow(c, kM, kM - 2, 18, Hex(0xFFF0A0), 0.45);
        Contact(c, kM, kM + 9, 9, 4);
        cairo_move_to(cr, kM - 9, kM - 10);
        cairo_curve_to(cr, kM - 9, kM, kM - 4, kM + 2, kM, kM + 2);
        cairo_curve_to(cr, kM + 4, kM + 2, kM + 9, kM, kM + 9, kM - 10);
        cairo_close_path(cr);
        Lit(c, kM, kM - 4, 10, Hex(0xE8B828));
        c.Ellipse(kM, kM - 10, 9, 2.5);
        c.Source(Hex(0x8A1A2A));
        cairo_fill(cr);
        c.Line(kM, kM + 2, kM, kM + 8, 2.4, Hex(0xC89820));
        c.Ellipse(kM, kM + 9, 6, 2);
        Lit(c, kM, kM + 9, 6, Hex(0xE0B020));
        break;
    case 8:
        // a hunting horn
        Contact(c, kM, kM + 4, 14, 6);
        cairo_move_to(cr, kM - 13, kM + 4);
        cairo_curve_to(cr, kM - 6, kM - 10, kM + 6, kM - 10, kM + 12, kM - 4);
        cairo_line_to(cr, kM + 14, kM - 10);
        cairo_line_to(cr, kM + 15, kM + 3);
        cairo_line_to(cr, kM + 9, kM);
        cairo_curve_to(cr, kM + 3, kM - 4, kM - 6, kM - 3, kM - 11, kM + 6);
        cairo_close_path(cr);
        Lit(c, kM, kM - 3, 14, Hex(0xE8DCC0));
        c.Line(kM - 2, kM - 7, kM, kM - 2, 1.6, Hex(0xB09040));
        break;
    case 9: {
        // a repair kit: a hammer and tongs on a leather roll
        Contact(c, kM, kM + 4, 14, 7);
        c.RoundedRect(kM - 14, kM - 6, 28, 15, 3);
        Lit(c, kM, kM + 1, 15, Hex(0x8A5A30));
        c.Line(kM - 10, kM + 6, kM + 5, kM - 6, 2.4, Hex(0x6A4020));
        c.RoundedRect(kM + 1, kM - 11, 10, 5, 1);
        Lit(c, kM + 6, kM - 8, 5, Hex(0x8A8E96));
        c.Line(kM - 9, kM - 6, kM + 9, kM + 8, 1.6, Hex(0x5A5E66));
        c.Line(kM - 7, kM - 8, kM + 11, kM + 6, 1.6, Hex(0x6A6E76));
        break;
    }
    case 10:
        // the blood tear: a red drop of glass with an evil glow
        Glow(c, kM, kM, 18, Hex(0xFF1030), 0.55);
        cairo_move_to(cr, kM, kM - 13);
        cairo_curve_to(cr, kM + 3, kM - 6, kM + 9, kM, kM + 8, kM + 5);
        cairo_curve_to(cr, kM + 7, kM + 12, kM - 7, kM + 12, kM - 8, kM + 5);
        cairo_curve_to(cr, kM - 9, kM, kM - 3, kM - 6, kM, kM - 13);
        cairo_close_path(cr);
        Lit(c, kM, kM + 3, 10, Hex(0xB00818));
        c.Ellipse(kM - 3, kM + 1, 1.6, 3);
        c.Source({1, 1, 1}, 0.8);
        cairo_fill(cr);
        break;
    case 11:
    case 12: {
        // a cut gem (and, for the next kind, a green one)
        const Rgb gem = index == 11 ? Hex(0x2A80E0) : Hex(0x30B060);
        Glow(c, kM, kM, 16, Lighter(gem, 0.4), 0.45);
        Contact(c, kM, kM + 4, 10, 5);
        const double pts[][2] = {{-9, -2}, {-5, -8}, {5, -8}, {9, -2}, {0, 10}};
        cairo_move_to(cr, kM + pts[0][0], kM + pts[0][1]);
        for (const auto& p : pts)
            cairo_line_to(cr, kM + p[0], kM + p[1]);
        cairo_close_path(cr);
        Lit(c, kM, kM, 10, gem);
        // Facet lines over the filled stone: the first is the widest level, the other two run from
        // it to the lower point. They use the same corner numbers as the table above and must move
        // with it.
        cairo_move_to(cr, kM - 9, kM - 2);
        cairo_line_to(cr, kM + 9, kM - 2);
        cairo_move_to(cr, kM - 4, kM - 2);
        cairo_line_to(cr, kM, kM + 10);
        cairo_line_to(cr, kM + 4, kM - 2);
        c.Source(Lighter(gem, 0.5), 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_move_to(cr, kM - 5, kM - 8);
        cairo_line_to(cr, kM - 9, kM - 2);
        cairo_line_to(cr, kM - 4, kM - 2);
        cairo_close_path(cr);
        c.Source({1, 1, 1}, 0.5);
        cairo_fill(cr);
        break;
    }
    case 13: {
        // a sealed scroll
        Contact(c, kM, kM + 4, 13, 5);
        cairo_save(cr);
        cairo_translate(cr, kM, kM);
        cairo_rotate(cr, -0.35);
        // The corner radius is half the height of 9, so the ends are full half circles, which the
        // two rolled ends then cover.
        c.RoundedRect(-11, -4.5, 22, 9, 4.5);
        Lit(c, 0, 0, 12, Hex(0xE8DCB8));
        for (double x : {-11.0, 11.0}) {
            c.Ellipse(x, 0, 2, 5);
            Lit(c, x, 0, 3, Hex(0xC8B890));
        }
        c.Line(-2, -4.5, -2, 4.5, 1.6, Hex(0xB01A1A));
        cairo_restore(cr);
        break;
    }
    case 14:
        Book(c, Hex(0x2A4A9A), Hex(0xE8E0C0));
        break;
    case 15:
        Book(c, Hex(0x9A2A1A), Hex(0xF0C830));
        Glow(c, kM, kM - 1, 14, Hex(0xFFE080), 0.35);
        break;
    case 49: {
        // the not-yet-met figure: a grey shadow of someone, with a question mark on it
        c.Ellipse(kM, kM + 15, 15, 8);
        c.Source(Hex(0x2A2A30), 0.9);
        cairo_fill(cr);
        c.Circle(kM, kM - 3, 11);
        c.Source(Hex(0x2A2A30), 0.9);
        cairo_fill(cr);
        cairo_new_path(cr);
        // The hook of the question mark starts at the left, goes over the top and stops at 2.35
        // pi, about 63 degrees past the right-hand side. The next line joins that end to the stem,
        // and the dot below is filled with the same colour still set as the source.
        cairo_arc(cr, kM, kM - 7, 4.5, kPi, 2.35 * kPi);
        cairo_line_to(cr, kM, kM + 1);
        c.Source(Hex(0xA8A8B8));
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        c.Circle(kM, kM + 5.5, 1.6);
        cairo_fill(cr);
        break;
    }
    default:
        break;
    }
    return c.ToImage();
}

// --- markers -------------------------------------------------------------------------------------
// The hover ring: a thin bright ring with a soft halo, white (the game tints it).
Image HoverRing() {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    // Strokes of width 5, 3.5 and 2 lie on the same circle, so the faint layers add up towards its
    // middle: opacity is 0.18 at the outside and about 0.45 where all three overlap. The bright
    // thin ring is laid on top last.
    for (int k = 0; k < 3; ++k) {
        c.Circle(kM, kM, 20);
        c.Source({1, 1, 1}, 0.18);
        cairo_set_line_width(cr, 5.0 - k * 1.5);
        cairo_stroke(cr);
    }
    c.Circle(kM, kM, 20);
    c.Source({1, 1, 1}, 0.95);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return c.ToPremultipliedImage();
}

// A soft round shadow (subtracted by the game), also the glow under pick-ups.
Image RoundShadow() {
    Canvas c(kTile, kTile);
    // The gradient fades to nothing at radius 17, the same radius as the circle filled with it, so
    // no hard edge shows. It is white because subtracting black would change nothing.
    cairo_pattern_t* p = cairo_pattern_create_radial(kM, kM, 0, kM, kM, 17);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(c.cr(), p);
    c.Circle(kM, kM, 17);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    return c.ToPremultipliedImage();
}

// The blinking target marker: four arrowheads pointing in; the second picture closer in.
Image TargetMarker(bool near) {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    // The distance of the tips from the centre. The rear corners are 6 further out, so in the wide
    // picture they reach about 23.4 from the middle, which leaves little room to enlarge it in the
    // tile.
    const double d = near ? 13 : 17;
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, kM, kM);
        cairo_rotate(cr, k * kPi / 2 + kPi / 4);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 6, -4.5);
        cairo_line_to(cr, d + 4.5, 0);
        cairo_line_to(cr, d + 6, 4.5);
        cairo_close_path(cr);
        c.Source({1, 1, 1}, 1.0);
        // The fill keeps the path so the same arrowhead can be outlined afterwards.
        cairo_fill_preserve(cr);
        c.Source({0, 0, 0}, 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    c.Circle(kM, kM, near ? 9 : 12);
    c.Source({1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c.ToImage();
}

// The transporter: sparks turning on a ring, a quarter turn over the four pictures.
Image Portal(int frame) {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    // The gradient runs from radius 4 to radius 22, and inside radius 4 cairo extends the first,
    // fully clear colour. The brightest stop, 0.85, falls at 4 + 0.85 * 18 = 19.3, which makes a
    // ring and not a disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(kM, kM, 4, kM, kM, 22);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.6, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.55, 0.65, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.85, 0.75, 0.85, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.6, 1, 0);
    cairo_set_source(cr, p);
    c.Circle(kM, kM, 22);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int arm = 0; arm < 3; ++arm) {
        for (int k = 0; k < 9; ++k) {
            const double t = k / 9.0;
            // Each frame turns the arms by 30 degrees, and the three arms are 120 degrees apart. A
            // fifth frame would therefore match the first, so frames 0 to 3 repeat without a jump;
            // changing the number of arms or frames needs a new step.
            const double a = frame * kPi / 6 + arm * 2 * kPi / 3 + t * 1.6;
            // Along an arm t goes from 0 to 8/9, so the sparks move out from radius 6 to about
            // 17.6 while they shrink and fade.
            const double r = 6 + t * 13;
            const double size = 2.6 - t * 1.6;
            Glow(c, kM + std::cos(a) * r, kM + std::sin(a) * r, size * 2.2, {0.85, 0.9, 1}, 0.9 - t * 0.4);
        }
    }
    Glow(c, kM, kM, 6, {1, 1, 1}, 0.8);
    return c.ToPremultipliedImage();
}

} // namespace

// The range check protects the awning table in Entrance. An index that is neither a service nor
// the fight mark gets a tile filled with 0.
Image EntrancePicture(int index) {
    if (index >= 0 && index <= 5) return Entrance(index);
    if (index == kZnakWalki) return FightMark();
    return Image(kTile, kTile, 0);
}

Image PickupPicture(int index) {
    return Pickup(index);
}

Image MarkerPicture(int index) {
    switch (index) {
    case 0:
        return HoverRing();
    case 1:
        return RoundShadow();
    case 2:
        return TargetMarker(false);
    case 3:
        return TargetMarker(true);
    case 4:
    case 5:
    case 6:
    case 7:
        // Indices 4 to 7 become frames 0 to 3.
        return Portal(index - 4);
    default:
        return Image(kTile, kTile, 0);
    }
}

// Builds the mask for a 640 by 480 screen. As it is applied doubled, 0.5 would leave a channel
// unchanged; the middle values 0.46, 0.40 and 0.32 become 0.92, 0.80 and 0.64, a slight dimming
// that takes most from blue and so looks warm.
Image CryptDarkness() {
    // The screen is multiplied by (this + itself): a torch-warm middle near half grey keeps the
    // picture around the hero, black at the edges leaves only the brightest things faintly.
    Image out(640, 480);
    const double cx = 320, cy = 215;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Distance from the light's centre to the centre of the pixel. Dividing the horizontal
            // part by 1.15 stretches the circle of light into a wider ellipse, so the fully lit
            // core reaches 70 pixels up and down but about 80 to each side.
            const double d = std::hypot((x + 0.5 - cx) / 1.15, y + 0.5 - cy);
            const double t = std::clamp((d - 70) / 250, 0.0, 1.0);
            // A smooth step turned upside down: full light up to d = 70, none from d = 320, with
            // no visible crease at either end. Halfway, d = 195 gives t = 0.5 and k = 0.5, so the
            // colour is (0.23, 0.20, 0.16).
            const double k = 1 - t * t * (3 - 2 * t);
            // a faint dither breaks up the bands of the smooth falloff
            const double n =
                (static_cast<double>(Hash(77, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)) &
                                     0xFF) /
                     255.0 -
                 0.5) /
                255.0;
            const Rgb c{0.46 * k + n, 0.40 * k + n, 0.32 * k + n};
            out.at(x, y) = Pack(c);
        }
    }
    return out;
}

} // namespace mapgfx
