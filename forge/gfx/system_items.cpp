// The small pieces of the screens (cursor, buttons, bars, frames, plates) and the assembly of
// Gfx/System.oil in the order the game numbers its items.
#include <algorithm>
#include <cmath>
#include <functional>

#include "forge/gfx/system_icons.h"
#include "forge/gfx/system_pictures.h"
#include "forge/gfx/system_scenes.h"
#include "forge/gfx/system_style.h"
#include "forge/gfx/system_symbols.h"

namespace gfx {
namespace {

// Taking away the two 6-pixel caps leaves 306 pixels of bar between them.
constexpr int kBarStrip = 318;
constexpr int kBarHeight = 20;
// Serves both as the tile height of the panel sheet and as the step between its frames, so frame 1
// starts at row 138 and frame 2 at row 276.
constexpr int kPanelHeight = 138;

// Draws the shape once into an off-screen group and uses the result twice: its alpha masks a black
// copy moved by (dx, dy), then the picture itself goes on top. The shadow therefore follows the
// exact outline whatever colours the shape uses. The callback must draw on this same context and
// balance its own saves and restores, because popping the group restores the state saved when it
// was pushed. It runs before this function returns, so captured references stay valid.
void DropShadowed(cairo_t* cr, const std::function<void()>& shape, double dx, double dy, double alpha) {
    cairo_push_group(cr);
    shape();
    cairo_pattern_t* p = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask(cr, p);
    cairo_restore(cr);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// 0: arrow, attack, talk, enter, take. Frames 0 and 1 point with their top-left corner; the
// others are centred on the mouse (pixel 11, 11).
Image Cursors() {
    // Five frames of 23 pixels lie side by side. After the arrow, each shape is drawn in its own
    // frame's coordinates and moved into place by a translate of 23, 46, 69 or 92, which shifts
    // its gradients along with its outline.
    Canvas canvas(23 * 5, 23);
    cairo_t* cr = canvas.cr();
    // Arrow.
    DropShadowed(
        cr,
        [cr] {
            // The 0.8 inset leaves room for half of the 1.1-pixel outline, so the arrow's left
            // side starts 0.25 pixels inside the canvas while the tip stays at the hot corner.
            cairo_move_to(cr, 0.8, 0.8);
            cairo_line_to(cr, 0.8, 17);
            cairo_line_to(cr, 5, 13);
            cairo_line_to(cr, 8.2, 20);
            cairo_line_to(cr, 11.2, 18.6);
            cairo_line_to(cr, 8.2, 11.8);
            cairo_line_to(cr, 14, 11.8);
            cairo_close_path(cr);
            FillWith(cr, Linear(0, 0, 12, 18, Hex(0xFFF2B0), Hex(0xC08A20)), true);
            cairo_set_source_rgb(cr, 0.15, 0.1, 0.02);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        },
        1.5, 1.5, 0.45);
    // Attack: a sword with its point at the corner.
    cairo_save(cr);
    // The save and restore around each later cursor undo its translate; without them the offsets
    // would add up and push the following shapes off the sheet.
    cairo_translate(cr, 23, 0);
    DropShadowed(
        cr, [cr] { SymbolSword(cr, 21, 21, 0.6, 0.6, 4.2); }, 1.5, 1.5, 0.45);
    cairo_restore(cr);
    // Talk: a speech bubble.
    cairo_save(cr);
    cairo_translate(cr, 46, 0);
    DropShadowed(
        cr,
        [cr] {
            // The scale turns a unit circle into an ellipse 20.4 wide and 15.2 high. It is undone
            // before the stroke, since the path keeps its shape but a scaled pen would draw an
            // outline of uneven thickness.
            cairo_save(cr);
            cairo_translate(cr, 11.5, 9.5);
            cairo_scale(cr, 10.2, 7.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_move_to(cr, 6, 14);
            cairo_line_to(cr, 3, 21.5);
            cairo_line_to(cr, 11, 16);
            cairo_close_path(cr);
            FillWith(cr, Linear(0, 0, 18, 20, Hex(0xFFFFF4), Hex(0xC8C0A8)), true);
            cairo_set_source_rgb(cr, 0.2, 0.16, 0.08);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            for (int k = 0; k < 3; ++k) {
                // Centres at 7.5, 11.5 and 15.5 put the middle dot on the bubble's centre line.
                // Filling inside the loop clears the path, so the next arc isn't joined to the
                // last one by a line.
                cairo_arc(cr, 7.5 + k * 4, 9.5, 1.3, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, 0.25, 0.2, 0.1);
                cairo_fill(cr);
            }
        },
        1.2, 1.2, 0.45);
    cairo_restore(cr);
    // Enter: an arched doorway with a lit inside.
    cairo_save(cr);
    cairo_translate(cr, 69, 0);
    DropShadowed(
        cr,
        [cr] {
            cairo_move_to(cr, 4, 21.5);
            cairo_line_to(cr, 4, 9);
            // With y growing downwards, going from pi to 2 pi passes over the top: the arc leaves
            // (4, 9), peaks at (11.5, 1.5) and meets the right post at (19, 9).
            cairo_arc(cr, 11.5, 9, 7.5, M_PI, 2 * M_PI);
            cairo_line_to(cr, 19, 21.5);
            cairo_close_path(cr);
            FillWith(cr, Linear(0, 0, 20, 22, Hex(0xF0D070), Hex(0x8A5A10)), true);
            cairo_set_source_rgb(cr, 0.15, 0.1, 0.02);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_move_to(cr, 7, 21);
            cairo_line_to(cr, 7, 10);
            cairo_arc(cr, 11.5, 10, 4.5, M_PI, 2 * M_PI);
            cairo_line_to(cr, 16, 21);
            cairo_close_path(cr);
            FillWith(cr, Linear(0, 8, 0, 21, Hex(0xFFFFE0), Hex(0x60C0FF)));
            // An arrow pointing up into the doorway: the shaft and the head are two separate
            // subpaths drawn by a single stroke.
            cairo_move_to(cr, 11.5, 19);
            cairo_line_to(cr, 11.5, 12);
            cairo_move_to(cr, 9, 14.5);
            cairo_line_to(cr, 11.5, 12);
            cairo_line_to(cr, 14, 14.5);
            cairo_set_source_rgb(cr, 0.1, 0.3, 0.6);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        },
        1.2, 1.2, 0.45);
    cairo_restore(cr);
    // Take: an open hand.
    cairo_save(cr);
    cairo_translate(cr, 92, 0);
    DropShadowed(
        cr,
        [cr] {
            const Rgb skin = Hex(0xF2C8A0);
            // Draws a finger as two strokes along the same line, a dark one 4.6 wide and then a
            // skin-coloured one 2.8 wide, which leaves 0.9 pixels of outline on both sides. The
            // dark stroke has to come first or it would hide the skin.
            auto finger = [&](double x0, double y0, double x1, double y1) {
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);
                cairo_set_line_width(cr, 4.6);
                cairo_stroke(cr);
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                SetRgb(cr, skin);
                cairo_set_line_width(cr, 2.8);
                cairo_stroke(cr);
            };
            finger(7, 12, 6.5, 4);
            finger(10.5, 11, 10.5, 2.5);
            finger(14, 11, 14.2, 3.2);
            finger(17, 12, 17.5, 5.5);
            finger(6, 16, 2.5, 12);
            // The palm goes on after the fingers because it covers their lower ends, which lie
            // between rows 11 and 16 while the palm starts at row 10.
            RoundedRect(cr, 5, 10, 14, 11, 4);
            FillWith(cr, Linear(5, 10, 19, 21, Hex(0xFFE0C0), Hex(0xC89060)), true);
            cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        },
        1.2, 1.2, 0.45);
    cairo_restore(cr);
    return canvas.ToImage();
}

// 1: the close button, lit, and the more-pages arrow of a conversation.
Image CloseButton() {
    // Frames 0 and 1 are the button in its two states and come from the loop; frame 2, starting at
    // x = 46, holds the arrow drawn after it.
    Canvas canvas(23 * 3, 23);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 2; ++f) {
        const double x = f * 23;
        cairo_arc(cr, x + 11.5, 11.5, 10.5, 0, 2 * M_PI);
        FillWith(
            cr,
            Linear(x, 0, x + 23, 23, f ? Hex(0xFF6050) : Hex(0xB83028), f ? Hex(0x801810) : Hex(0x4A0C08)),
            true);
        FillWith(cr, Linear(0, 0, 0, 23, kGoldLight, kGoldDark));
        // The red face of radius 8.6 covers the middle of the gold disc of 10.5 and leaves a rim
        // 1.9 pixels wide.
        cairo_arc(cr, x + 11.5, 11.5, 8.6, 0, 2 * M_PI);
        FillWith(cr, Linear(x, 0, x + 23, 23, f ? Hex(0xFF7060) : Hex(0xB83028),
                            f ? Hex(0x901A12) : Hex(0x4A0C08)));
        cairo_move_to(cr, x + 7.5, 7.5);
        cairo_line_to(cr, x + 15.5, 15.5);
        cairo_move_to(cr, x + 15.5, 7.5);
        cairo_line_to(cr, x + 7.5, 15.5);
        // The cross is stroked twice from one path, first dark at 3.6 and then light at 2.2, so a
        // soft edge of 0.7 pixels remains on either side. The first stroke must preserve the path
        // for the second.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, f ? 1 : 0.95, f ? 1 : 0.88);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // The arrow: a gold chevron pointing down, in the frame's lower part: the box's second line of
    // text runs through the upper half.
    DropShadowed(
        cr,
        [cr] {
            // There is no translate here, so the points and the gradient carry the frame's offset
            // of 46 themselves; 46 + 11.5 is the middle of the frame.
            cairo_move_to(cr, 46 + 6, 14);
            cairo_line_to(cr, 46 + 17, 14);
            cairo_line_to(cr, 46 + 11.5, 21.5);
            cairo_close_path(cr);
            FillWith(cr, Linear(46, 14, 46 + 23, 21.5, kGoldLight, kGoldDark), true);
            cairo_set_source_rgb(cr, 0.2, 0.12, 0.02);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        },
        1.2, 1.2, 0.5);
    return canvas.ToImage();
}

// 2: the backing behind the panels, drawn two-thirds opaque over the map: a near-black cloth with
// a faint weave and mottling, darker at the edges, so that white text reads on it while the map
// still shows through faintly.
Image Dimming() {
    constexpr int w = 640, h = 480;
    Image img(w, h);
    const ValueNoise mottle(0xD1A3);
    // The darkening is centred a little above the middle, at row 220.8. maxD, about 389, is the
    // distance from there to a top corner and scales the falloff below.
    const double cx = w / 2.0, cy = h * 0.46, maxD = std::hypot(cx, cy);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Two sets of diagonals, one pixel in four in both directions, make the weave; where
            // they cross, as at (0, 0), they add up to 0.38. The 4096 keeps x - y from going
            // negative and, being a multiple of 4, doesn't shift the pattern.
            const double weave = ((x + y) % 4 == 0 ? 0.22 : 0) + ((x - y + 4096) % 4 == 0 ? 0.16 : 0);
            double k = 0.85 + 0.3 * mottle.Fractal(x / 48.0, y / 48.0, 4) + weave;
            // Taking off 0.5 lets the per-pixel grain darken as well as lighten, instead of
            // raising the overall brightness.
            k += (HashUnit(0xD1A4, x, y) - 0.5) * 0.2;
            // The factor is 1 at the centre and falls with the square of the distance, to about
            // 0.37 at the top left corner and 0.28 at the bottom left. It stays above zero over
            // the whole picture. The 1.2 makes the falloff quicker vertically than horizontally.
            k *= 1.0 - 0.55 * std::pow(std::hypot(x - cx, (y - cy) * 1.2) / maxD, 2.0);
            auto ch = [k](double base) {
                // The bounds are written as long because lround returns long and std::clamp needs
                // one type for its three arguments. Clamping keeps a channel from spilling into
                // its neighbour when the bytes are packed.
                return static_cast<std::uint32_t>(std::clamp(std::lround(base * k), 0L, 255L));
            };
            // The bases 14, 13 and 20 share one k, so the cloth keeps its bluish tone while its
            // brightness varies.
            img.at(x, y) = 0xFF000000u | (ch(14) << 16) | (ch(13) << 8) | ch(20);
        }
    }
    return img;
}

// A recess is lit the opposite way to a raised plate: darkest at the top, lighter at the bottom,
// with a gold glint under the lower edge. That glint lies in the pixel row just below y + h, so a
// caller must leave a row free beneath the rectangle if it is to show.
void Socket(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x, y, w, h, r);
    FillWith(cr, Linear(x, y, x, y + h, Hex(0x06060A), Hex(0x1A1A24)), true);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The glint stops short by r at both ends so that it doesn't stick out past the rounded
    // corners.
    cairo_move_to(cr, x + r, y + h + 0.5);
    cairo_line_to(cr, x + w - r, y + h + 0.5);
    cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, 0.35);
    cairo_stroke(cr);
}

// Lays down the full-width background, so it has to be drawn before the gold line and the sockets
// of the same frame.
void PanelBody(cairo_t* cr, double y, double h) {
    cairo_rectangle(cr, 0, y, 640, h);
    FillWith(cr, Linear(0, y, 120, y + h, kPanelTop, kPanelBottom));
    // A faint woven texture.
    for (int k = 0; k < 640; k += 4) {
        cairo_move_to(cr, k + 0.5, y + 4);
        cairo_line_to(cr, k + 0.5, y + h);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.018);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Takes thick + 1 rows: with y = 0 and thick = 3, rows 0 to 2 are gold and row 3 is the dark line
// that sets it off from the panel.
void GoldLine(cairo_t* cr, double y, double thick) {
    cairo_rectangle(cr, 0, y, 640, thick);
    FillWith(cr, Linear(0, y, 0, y + thick, kGoldLight, kGoldDark));
    cairo_rectangle(cr, 0, y + thick, 640, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
}

// 3: three 640 × 138 frames: the bottom bar (its rows 85..104 are the message band), the combat
// panel (also drawn upside down as the victory banner) and the conversation box.
Image Panels() {
    // The frames are stacked and nothing clips them, so whatever a frame draws must stay within
    // its own 138 rows or it will show up in the next one.
    Canvas canvas(640, kPanelHeight * 3);
    cairo_t* cr = canvas.cr();
    // Frame 0: the bottom bar, 69 rows of it on the screen.
    PanelBody(cr, 0, 69);
    GoldLine(cr, 0, 3);
    // A socket of 43 is the 39-pixel panel button with 2 pixels around it, hence the x - 2. The
    // positions are 41 apart, so neighbouring sockets share 2 columns.
    for (const int x : {6, 47, 88, 513, 554, 595})
        Socket(cr, x - 2, 13, 43, 43, 7);
    Socket(cr, 134, 7, 372, 58, 6);
    for (const double x : {126.0, 514.0})
        GoldDiamond(cr, x, 36, 4);
    // The message band, hidden below the bar's visible rows: solid with soft edges.
    for (int row = 0; row < 20; ++row) {
        // Counts rows from the nearer edge, starting at 1. Rows 0 and 19 get an alpha of 1/3, rows
        // 1 and 18 get 2/3, and the rows between are solid.
        const double edge = std::min(row + 1, 20 - row);
        const double a = std::min(1.0, edge / 3.0);
        cairo_rectangle(cr, 0, 85 + row, 640, 1);
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, a);
        cairo_fill(cr);
    }

    // Frame 1: the combat panel at the bottom of the fight.
    const double y1 = kPanelHeight;
    PanelBody(cr, y1, kPanelHeight);
    GoldLine(cr, y1, 4);
    Socket(cr, 12, y1 + 9, 616, 56, 8);
    cairo_move_to(cr, 40, y1 + 72.5);
    cairo_line_to(cr, 600, y1 + 72.5);
    // Built by hand because Linear takes two opaque colours, while this rule needs three stops
    // with alpha: it fades in from the left, is full at the middle and fades out again.
    cairo_pattern_t* rule = cairo_pattern_create_linear(40, 0, 600, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, kGold.r, kGold.g, kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, kGoldLight.r, kGoldLight.g, kGoldLight.b, 1);
    cairo_pattern_add_color_stop_rgba(rule, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(cr, rule);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(rule);
    GoldDiamond(cr, 320, y1 + 72.5, 4);
    // The closing strip runs from dark to gold, the reverse of the top line, and fills the last 3
    // rows of the frame.
    cairo_rectangle(cr, 0, y1 + kPanelHeight - 3, 640, 3);
    FillWith(cr, Linear(0, y1 + kPanelHeight - 3, 0, y1 + kPanelHeight, kGoldDark, kGold));

    // Frame 2: the conversation box across the top of the map.
    const double y2 = kPanelHeight * 2;
    // The shadow is drawn separately, so Panel is told not to add its own and reserve space for
    // it.
    SoftShadow(cr, 3, y2 + 3, 634, 66, 8, 5, 0.5);
    Panel(cr, 1, y2 + 1, 638, 70, 9, false);
    Socket(cr, 8, y2 + 6, 57, 57, 6);
    GoldRim(cr, 8.5, y2 + 6.5, 56, 56, 6, 1.5);
    return canvas.ToImage();
}

// 4: the 55 × 55 slot frame, and its lit form. The 49-pixel picture drawn 3 pixels in must lie
// wholly within the gold line, so the line stays in the outer 3 pixels, a dark seam inside it, and
// its corners are only slightly rounded.
Image SlotFrames() {
    Canvas canvas(110, 55);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 2; ++f) {
        const double x = f * 55;
        RoundedRect(cr, x + 1, 1, 53, 53, 3);
        FillWith(cr,
                 Linear(x, 0, x, 55, f ? Hex(0x2A2A3A) : Hex(0x0C0C14), f ? Hex(0x3A3A50) : Hex(0x1C1C28)));
        if (f) Glow(cr, x + 27.5, 27.5, 30, Hex(0xFFE090), 0.35);
        // The line is centred 1.3 pixels in: at width 2 it covers 0.3 to 2.3, and in the lit frame
        // at 2.4 it covers 0.1 to 2.5. Both stay clear of the picture that starts at pixel 3, so a
        // wider line or a larger inset would run under it.
        RoundedRect(cr, x + 1.3, 1.3, 52.4, 52.4, 2.5);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, 55);
        const Rgb a = f ? Hex(0xFFF4B0) : kGoldLight, b = f ? kGold : kGoldDark;
        cairo_pattern_add_color_stop_rgb(gold, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(gold, 1, b.r, b.g, b.b);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, f ? 2.4 : 2);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
    }
    return canvas.ToImage();
}

// 6: behind the names and the bars of a fight.
Image TopBar() {
    Canvas canvas(640, 74);
    cairo_t* cr = canvas.cr();
    SoftShadow(cr, 2, 2, 636, 70, 10, 4, 0.4);
    // Starting at row -12 with a radius of 10 puts the upper rounded corners off the canvas, so
    // the bar meets the top of the screen square and just its lower corners, ending at row 72, are
    // round.
    RoundedRect(cr, 0.5, -12, 639, 84, 10);
    FillWith(cr, Linear(0, 0, 60, 74, kPanelTop, kPanelBottom), true);
    FillWith(cr, Linear(0, 0, 0, 74, kGoldLight, kGoldDark));
    RoundedRect(cr, 3, -12, 634, 81, 8);
    FillWith(cr, Linear(0, 0, 60, 74, kPanelTop, kPanelBottom));
    // The bar grooves and the middle.
    Socket(cr, 0, 30, 320, 42, 4);
    Socket(cr, 320, 30, 320, 42, 4);
    // Drawn after the two grooves, so that the gold divider covers the edges where they meet at x
    // = 320.
    cairo_rectangle(cr, 319, 2, 2, 70);
    FillWith(cr, Linear(0, 0, 0, 74, kGoldLight, kGoldDark));
    cairo_arc(cr, 320, 15, 12, 0, 2 * M_PI);
    FillWith(cr, Linear(308, 3, 332, 27, kGoldLight, kGoldDark), true);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 320, 15, 9.5, 0, 2 * M_PI);
    FillWith(cr, Linear(310, 5, 330, 25, Hex(0x3A3A50), Hex(0x101018)));
    cairo_save(cr);
    // At a scale of 0.19 the 100-unit square becomes 19 pixels, and starting it at (310.5, 5.5)
    // centres the crossed swords on the medallion at (320, 15).
    cairo_translate(cr, 310.5, 5.5);
    cairo_scale(cr, 0.19, 0.19);
    SymbolSword(cr, 10, 90, 90, 10, 14);
    SymbolSword(cr, 90, 90, 10, 10, 14);
    cairo_restore(cr);
    return canvas.ToImage();
}

// 7, 8, 9: the bar trough, the life bar and the mana bar: three 318-pixel strips each, with a
// six-pixel cap at both ends.
Image Bar(int kind) {
    // The strip number s affects x alone, so the three strips of a sheet look the same. Kind 0 is
    // the trough, 1 the red bar, and any other value gives the blue one.
    Canvas canvas(kBarStrip * 3, kBarHeight);
    cairo_t* cr = canvas.cr();
    for (int s = 0; s < 3; ++s) {
        const double x = s * kBarStrip;
        cairo_rectangle(cr, x + 6, 1, kBarStrip - 12, kBarHeight - 2);
        if (kind == 0) {
            FillWith(cr, Linear(0, 1, 0, kBarHeight - 1, Hex(0x050508), Hex(0x22222C)));
            cairo_rectangle(cr, x + 6, 1, kBarStrip - 12, 3);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
            cairo_fill(cr);
        } else {
            const Rgb c = kind == 1 ? Hex(0xC8281E) : Hex(0x2850D8);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, kBarHeight - 1);
            const Rgb hi = Lighter(c, 0.45), lo = Darker(c, 0.45);
            cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
            // The pure colour sits about a third of the way down, which gives a short highlight
            // above and a longer shade below, like a round tube lit from above.
            cairo_pattern_add_color_stop_rgb(p, 0.35, c.r, c.g, c.b);
            cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
            // FillWith destroys the pattern, so p must not be used or destroyed again after this.
            FillWith(cr, p);
            cairo_rectangle(cr, x + 6, 3, kBarStrip - 12, 2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
            cairo_fill(cr);
            // Marks every 17 pixels divide the 306-pixel bar into 18 equal parts. They are
            // collected in one path and filled together after the loop.
            for (int k = 0; k < kBarStrip - 12; k += 17) {
                cairo_rectangle(cr, x + 6 + k, 1, 1, kBarHeight - 2);
            }
            cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x + 6, 0, kBarStrip - 12, 1);
        cairo_rectangle(cr, x + 6, kBarHeight - 1, kBarStrip - 12, 1);
        cairo_set_source_rgb(cr, 0.02, 0.02, 0.03);
        cairo_fill(cr);
        for (const double cx : {x, x + kBarStrip - 6}) {
            // A 5-pixel rectangle set in by 0.5 plus half of the 1-pixel outline on both sides
            // comes to exactly the 6 columns of the cap.
            RoundedRect(cr, cx + 0.5, 0.5, 5, kBarHeight - 1, 1.5);
            FillWith(cr, Linear(cx, 0, cx + 6, kBarHeight, kGoldLight, kGoldDark), true);
            cairo_set_source_rgba(cr, 0.15, 0.08, 0, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    return canvas.ToImage();
}

// 12: the shadow under a fighter, drawn with the darkening blend (colour = how much darker).
Image FigureShadow() {
    Canvas canvas(180, 34);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 90, 17);
    cairo_scale(cr, 88, 16);
    // The scaled unit circle becomes an ellipse from 2 to 178 across and 1 to 33 down, just inside
    // the canvas. The scale is undone before the gradient is made, because pattern coordinates are
    // read in the space in force when the source is set.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(90, 17, 0, 90, 17, 88);
    // The ratio is 5.5, so the gradient's radius of 88 becomes 16 vertically and its fade ends
    // right on the edge of the ellipse.
    StretchPattern(p, 90, 17, 88.0 / 16.0);
    // Cairo multiplies colour by alpha when it draws, so the centre ends up as 0.62 × 0.62, about
    // 0.38, in the colour channels. Changing either number changes how dark the shadow gets.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.62, 0.62, 0.62, 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.42, 0.42, 0.42, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    FillWith(cr, p);
    return canvas.ToPremultipliedImage();
}

// 24: the menu button: a light plate, so that its dark and bright red words both read.
Image MenuButton() {
    Canvas canvas(288, 44);
    cairo_t* cr = canvas.cr();
    SoftShadow(cr, 4, 4, 282, 38, 10, 4, 0.5);
    // The plate ends at x = 284 and y = 40, which leaves 4 pixels at the right and the bottom of
    // the 288 × 44 tile for the shadow.
    RoundedRect(cr, 1, 1, 283, 39, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 40);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.94, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.90, 0.83, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.62, 0.44);
    // The path is kept for the gold outline. This pattern is released by FillWith, while the gold
    // one is used for a stroke and so is destroyed by hand.
    FillWith(cr, p, true);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, 40);
    cairo_pattern_add_color_stop_rgb(gold, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    RoundedRect(cr, 5.5, 5.5, 274, 30, 7);
    cairo_set_source_rgba(cr, 0.55, 0.40, 0.15, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The ornaments are placed evenly about 142.5, the middle of the plate rather than of the
    // tile, which also holds the shadow.
    for (const double cx : {19.0, 266.0})
        GoldDiamond(cr, cx, 20.5, 5.5);
    return canvas.ToImage();
}

// 35, 36, 37: the frames of the quest panel, each with a header band for its word.
Image QuestFrame(int w, int h, bool header) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // An inner alpha of 0 makes the thin inner gold line invisible, leaving the header band as the
    // one accent inside the rim.
    Panel(cr, 0, 0, w, h, 9, true, 0);
    if (header) {
        // The band runs from 8 to w - 11, with the wider margin on the right, where the panel
        // gives up room to its shadow. For w = 254 it is 235 wide and ends at 243.
        RoundedRect(cr, 8, 7, w - 19, 24, 5);
        FillWith(cr, Linear(0, 7, 0, 31, Hex(0x3A3A52), Hex(0x1E1E2C)), true);
        cairo_set_source_rgba(cr, 0.85, 0.68, 0.3, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return canvas.ToImage();
}

// 38: the scroll button of the quest list: an upward chevron (the down button is drawn upside
// down), normal and lit, one above the other.
Image ScrollButton() {
    // The two states are stacked 23 rows apart, matching the 250 × 23 tile size given when the
    // sheet is added.
    Canvas canvas(250, 46);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 2; ++f) {
        const double y = f * 23;
        RoundedRect(cr, 1, y + 1, 248, 21, 6);
        FillWith(
            cr, Linear(0, y, 0, y + 23, f ? Hex(0x50506E) : Hex(0x2C2C3E), f ? Hex(0x24243A) : Hex(0x101018)),
            true);
        cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, f ? 1.0 : 0.6);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        for (const double cx : {125.0, 60.0, 190.0}) {
            // The middle chevron is larger than its two neighbours. Comparing doubles for equality
            // works here because cx comes straight from the same literal.
            const double s = cx == 125.0 ? 7 : 4.5;
            cairo_move_to(cr, cx - s * 1.3, y + 11.5 + s * 0.55);
            cairo_line_to(cr, cx, y + 11.5 - s * 0.65);
            cairo_line_to(cr, cx + s * 1.3, y + 11.5 + s * 0.55);
            cairo_close_path(cr);
            const Rgb c = f ? Hex(0xFFE890) : Hex(0x9A8050);
            FillWith(cr, Linear(cx, y, cx, y + 20, Lighter(c, 0.3), Darker(c, 0.3)));
        }
    }
    return canvas.ToImage();
}

// 39: the badge under counts. The screens print a count 9 pixels right of the badge's corner:
// two small-font digits take columns 1..15 and rows 5..12, so the badge is a rounded plate
// whose dark face holds them, inside a thin gold rim.
Image Badge() {
    Canvas canvas(17, 18);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 0, 1, 17, 16, 5);
    FillWith(cr, Linear(0, 1, 17, 17, kGoldLight, kGoldDark));
    // One pixel in from the gold plate on every side, the face covers columns 1 to 15 and rows 2
    // to 15, which holds both digits.
    RoundedRect(cr, 1, 2, 15, 14, 4);
    FillWith(cr, Linear(0, 2, 0, 16, Hex(0x3A3A50), Hex(0x08080C)));
    return canvas.ToImage();
}

// 40: the quick-use strip at the right edge of the map, with five sockets under a heart.
Image SidePanel() {
    Canvas canvas(29, 142);
    cairo_t* cr = canvas.cr();
    // The plate is 36 wide on a canvas of 29, so its right side and right-hand corners are cut off
    // and the strip sits flush with the screen edge.
    RoundedRect(cr, 1, 1, 36, 140, 8);
    FillWith(cr, Linear(0, 0, 29, 142, kPanelTop, kPanelBottom), true);
    FillWith(cr, Linear(0, 0, 0, 142, kGoldLight, kGoldDark));
    RoundedRect(cr, 3, 3, 36, 136, 6);
    FillWith(cr, Linear(0, 0, 29, 142, kPanelTop, kPanelBottom));
    cairo_save(cr);
    cairo_translate(cr, 6, 5);
    cairo_scale(cr, 0.19, 0.19);
    cairo_move_to(cr, 50, 90);
    cairo_curve_to(cr, -15, 55, 0, -5, 50, 25);
    cairo_curve_to(cr, 100, -5, 115, 55, 50, 90);
    cairo_close_path(cr);
    // The heart's points were scaled as they were added, so the path survives the restore, and the
    // gradient can be given in plain sheet pixels.
    cairo_restore(cr);
    FillWith(cr, Linear(6, 5, 25, 23, Hex(0xFF7070), Hex(0x901010)));
    // Sockets of 23 hold a 21-pixel button with a pixel around it. They step by 22 and so share a
    // border row; the last one starts at 114 and ends at 137, inside the inner plate.
    for (int k = 0; k < 5; ++k)
        Socket(cr, 3, 26 + 22 * k, 23, 23, 4);
    return canvas.ToImage();
}

// 43: the roll boxes: attack and defence with the picture on the left (the hero's side), then
// attack and defence with the picture on the right.
Image RollBoxes() {
    Canvas canvas(74 * 4, 34);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 4; ++f) {
        const double x = f * 74;
        Panel(cr, x, 0, 74, 34, 7, true, 0.4);
        // Frames 0 and 1 have the picture on the left and 2 and 3 on the right, with attack on the
        // even ones. Frame 3 is therefore the right-hand shield, drawn from x = 222 + 46 = 268.
        const bool left = f < 2, attack = f == 0 || f == 2;
        const double ix = left ? x + 5 : x + 46;
        cairo_save(cr);
        cairo_translate(cr, ix, 4);
        cairo_scale(cr, 0.24, 0.24);
        if (attack) {
            SymbolSword(cr, 12, 88, 88, 12, 14);
        } else {
            SymbolShield(cr, 50, 48, 38, 0.55, 0.16, 0.14);
        }
        cairo_restore(cr);
    }
    return canvas.ToImage();
}

// 45: the medal of finished adventures.
Image Medal() {
    Canvas canvas(29, 29);
    cairo_t* cr = canvas.cr();
    // The two ribbons lean towards each other and go on first, so that the medal drawn next hides
    // their lower ends at row 14.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 9 + k * 6, 0);
        cairo_line_to(cr, 14 + k * 6, 0);
        cairo_line_to(cr, 12 + k * 2, 14);
        cairo_line_to(cr, 8 + k * 2, 14);
        cairo_close_path(cr);
        SetRgb(cr, k ? Hex(0x2050B0) : Hex(0xB02030));
        cairo_fill(cr);
    }
    // With 12 points and an inner radius close to the outer one, the star reads as a disc with a
    // toothed edge. From its centre at row 18 it reaches down to 28.5, just inside the 29-pixel
    // tile.
    Star(cr, 14.5, 18, 10.5, 8.5, 12);
    FillWith(cr, Linear(4, 8, 25, 29, kGoldLight, kGoldDark), true);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    SymbolStar(cr, 14.5, 18, 5.5, 1.0, 0.95, 0.7);
    return canvas.ToImage();
}

// 46: the plate at the top right of the map with the way home in its socket (21 × 21 at 28, 4).
Image RestPlate() {
    Canvas canvas(70, 29);
    cairo_t* cr = canvas.cr();
    // Beginning at row -10 with a radius of 8 hides the top corners, so the plate seems to hang
    // from the screen edge.
    RoundedRect(cr, 1, -10, 68, 38, 8);
    FillWith(cr, Linear(0, 0, 30, 29, kPanelTop, kPanelBottom), true);
    FillWith(cr, Linear(0, 0, 0, 29, kGoldLight, kGoldDark));
    RoundedRect(cr, 3, -10, 64, 36, 6);
    FillWith(cr, Linear(0, 0, 30, 29, kPanelTop, kPanelBottom));
    for (const double cx : {14.0, 58.0})
        GoldDiamond(cr, cx, 14, 4);
    Socket(cr, 27, 3, 23, 23, 5);
    // The portal home: a blue swirl.
    const double cx = 38.5, cy = 14.5;
    Glow(cr, cx, cy, 11, Hex(0x60C0FF), 0.9);
    for (int arm = 0; arm < 3; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            // The arms start 2.1 radians apart, close to a third of a turn, and each winds through
            // 3.6 radians while its radius shrinks from 9 to 1.35. Twenty short segments are
            // enough for the curve to look smooth.
            const double t = i / 20.0, a = arm * 2.1 + t * 3.6, r = 9 * (1 - t * 0.85);
            if (i == 0) {
                cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            } else {
                cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
        }
        cairo_set_source_rgb(cr, 0.85, 0.95, 1);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    return canvas.ToImage();
}

// A tiny valid picture that fills an otherwise unused position, so that the items after it keep
// their numbers.
Image Placeholder() {
    Canvas canvas(8, 8);
    Diamond(canvas.cr(), 4, 4, 3.5, 3.5);
    FillWith(canvas.cr(), Linear(0, 0, 8, 8, kGoldLight, kGoldDark));
    return canvas.ToImage();
}

// Takes the picture by value and moves it in, so a freshly drawn sheet passes through without its
// pixels being copied. Tile sizes stay 0 unless the caller gives them.
OilItem Item(const char* name, Image picture, int tileW = 0, int tileH = 0) {
    OilItem it;
    it.name = name;
    it.picture = std::move(picture);
    it.tileWidth = tileW;
    it.tileHeight = tileH;
    return it;
}

} // namespace

// An item's position in the returned list is its number, so the order of the calls below matters
// more than the names, which may repeat. Inserting or removing one shifts everything after it and
// breaks the fixed numbers, such as the regions at 27 to 32.
std::vector<OilItem> SystemPictureItems(const std::string& fontFolder, const wyglady::TWyglady& looks,
                                        const std::vector<int>& extraFlashes) {
    std::vector<OilItem> items;
    // This sets just the capacity; the extra flashes at the end may take the list past it.
    items.reserve(kSysItemCount);
    items.push_back(Item("Kursor", Cursors(), 23, 23));
    items.push_back(Item("Zamknij", CloseButton(), 23, 23));
    items.push_back(Item("Przyciemnienie", Dimming()));
    items.push_back(Item("Panele", Panels(), 640, kPanelHeight));
    items.push_back(Item("Ramka", SlotFrames(), 55, 55));
    items.push_back(Item("Ikony", CodeIcons(), kIconSize, kIconSize));
    items.push_back(Item("PasekGorny", TopBar()));
    items.push_back(Item("PasekTlo", Bar(0), kBarStrip, kBarHeight));
    items.push_back(Item("PasekZycia", Bar(1), kBarStrip, kBarHeight));
    items.push_back(Item("PasekMany", Bar(2), kBarStrip, kBarHeight));
    items.push_back(Item("Efekty", EffectIcons(), kEffectSize, kEffectSize));
    items.push_back(Item("DuzeObrazy", LargePictures(), kLargeSize, kLargeSize));
    items.push_back(Item("Cien", FigureShadow()));
    items.push_back(Item("Czarowanie", CastGlow(), 120, 0));
    for (int e = 1; e <= kSysHitFlashes; ++e)
        items.push_back(Item("Trafienie", HitFlash(e)));
    static constexpr const char* kBuildingNames[6] = {"Kowal",   "Biblioteka", "Kupiec",
                                                      "Centrum", "Port",       "Alchemik"};
    // Kinds count from 1 while the name table counts from 0, hence the kind - 1.
    for (int kind = 1; kind <= 6; ++kind)
        items.push_back(Item(kBuildingNames[kind - 1], BuildingPicture(kind)));
    items.push_back(Item("Tytul", TitlePicture(fontFolder)));
    items.push_back(Item("Przycisk", MenuButton(), 288, 44));
    items.push_back(Item(
        "MenuLewy", MenuSidePicture(false, wyglady::Wojownik(wyglady::WygladKlasy(looks, 1), 1, "", true))));
    items.push_back(Item("MenuPrawy", MenuSidePicture(true, wyglady::Wojownik(wyglady::WygladKlasy(looks, 30),
                                                                              30, "", true))));
    static constexpr const char* kRegionNames[6] = {"Las", "Sawanna", "Plaza", "Gory", "Dzungla", "Pieklo"};
    // Here r is both the argument for the background and the item's own number, so the loop is
    // right as long as exactly 27 items come before it.
    for (int r = 27; r <= 32; ++r)
        items.push_back(Item(kRegionNames[r - 27], Background(r), 640, 342));
    items.push_back(Item("Krypta", Background(33), 640, 342));
    items.push_back(Item("SalaBossa", Background(34), 640, 342));
    items.push_back(Item("ZadaniaLista", QuestFrame(254, 362, true)));
    items.push_back(Item("ZadaniaOpis", QuestFrame(356, 243, true)));
    items.push_back(Item("ZadaniaCele", QuestFrame(356, 113, true)));
    items.push_back(Item("Przewijanie", ScrollButton(), 250, 23));
    items.push_back(Item("Licznik", Badge()));
    items.push_back(Item("PasekBoczny", SidePanel()));
    // The two sheets share one layout, so the same tile index finds a button in full colour here
    // and its dulled form in the next item.
    items.push_back(Item("Szybkie", SideButtons(true), kSideButtonSize, kSideButtonSize));
    items.push_back(Item("SzybkieBrak", SideButtons(false), kSideButtonSize, kSideButtonSize));
    items.push_back(Item("Rzuty", RollBoxes(), 74, 34));
    items.push_back(Item("PrzyciskiPaneli", PanelButtons(), kPanelButtonSize, kPanelButtonSize));
    items.push_back(Item("Odznaka", Medal(), 29, 29));
    items.push_back(Item("Odpoczynek", RestPlate(), 70, 29));

    // Hit flashes of effect pictures beyond the named items, with placeholders between.
    for (const int e : extraFlashes) {
        // Flash e belongs at number e + 13, which puts flash 1 at 14, right after the casting
        // glow. Numbers already in the list are skipped, so duplicates and flashes that land on
        // the named items add nothing.
        const int at = e + 13;
        if (at < static_cast<int>(items.size())) continue;
        // Fills the gap up to the wanted number: with 47 items and e = 36, two placeholders take
        // 47 and 48 and the flash lands on 49. The numbers must come in ascending order, since a
        // smaller e arriving later finds its place already taken by a placeholder and is skipped.
        while (static_cast<int>(items.size()) < at)
            items.push_back(Item("Wolne", Placeholder()));
        // Wraps larger numbers back onto the flashes that can be drawn: kSysHitFlashes + 1 gives
        // picture 1 again.
        items.push_back(Item("Trafienie", HitFlash(1 + (e - 1) % kSysHitFlashes)));
    }
    return items;
}

} // namespace gfx
