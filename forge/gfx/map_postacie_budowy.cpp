// The builds of map figure: people, four-legged beasts, spiders, scorpions, snakes, winged things
// and dragons, slimes, crabs, elementals and ghosts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/gfx/map_pictures.h"
#include "forge/gfx/map_postacie_czesci.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx::postacie {
namespace {
// Draws one walking frame of a figure onto a tile canvas, with one function for each build. The
// figures face down the screen, so larger y is forward, and tails and wisps trail towards smaller
// y. Painting runs from back to front: a glow, then limbs, body and head, each covering the inner
// ends of what came before, so moving a step changes what is hidden. Most measures are multiples
// of the look's size `s`, while plain numbers are pixels that stay the same at any size. Frame 0
// is usually the resting pose and frames 1 and 2 are opposite swings.
constexpr double kPi = std::numbers::pi;
}

// Works out one signed `step` and moves everything by it: feet, arms, tail and cape. The hands'
// heights are kept, so that weapon and shield move with the arms.
void DrawHuman(Canvas& c, const Wyglad& w, int frame, bool special) {
    const double s = w.rozmiar;
    const double cx = kTile / 2.0, cy = kTile / 2.0 - 1;
    // a runner's feet and arms swing further than a walker's
    const double stride = w.bieg ? 1.5 : 1.0;
    // Frame 1 gives +1 and frame 2 gives -1, or 1.5 either way for a runner; 0 stands still
    // whatever the stride.
    const double step = (frame == 0 ? 0 : (frame == 1 ? 1 : -1)) * stride;
    cairo_t* cr = c.cr();
    // The size is capped at 1.1, so the glow's radius is at most 23.1 and fits the 24.5 pixels
    // from the middle to the edge of the tile.
    if (special) Aura(c, cx, cy + 1, 21 * std::min(s, 1.1), w.moc);
    // tail and cape behind
    if (w.ogon) {
        cairo_move_to(cr, cx, cy - 4 * s);
        // The first bend and the tip take `step` with opposite signs, which makes the tail whip
        // instead of shifting as a whole.
        cairo_curve_to(cr, cx + 6 * s * step, cy - 12 * s, cx - 6 * s, cy - 14 * s, cx + 2 * s - 3 * step,
                       cy - 19 * s);
        c.Source(Darker(w.skora, 0.2));
        cairo_set_line_width(cr, 2.2 * s);
        cairo_stroke(cr);
    }
    if (w.peleryna) {
        // the cape hangs from the shoulders behind the figure and sways with the step
        auto capePath = [&] {
            // Kept as a lambda because the outline is needed twice: painting uses up the current
            // cairo path, and the gold edge of the special variant has to trace the same shape
            // again.
            cairo_move_to(cr, cx - 8 * s, cy);
            cairo_curve_to(cr, cx - 11 * s, cy - 5 * s, cx - 12 * s - step, cy - 9 * s, cx - 10 * s - step,
                           cy - 12 * s);
            cairo_curve_to(cr, cx - 4 * s, cy - 14.5 * s + step, cx + 4 * s, cy - 14.5 * s - step,
                           cx + 10 * s - step, cy - 12 * s);
            cairo_curve_to(cr, cx + 12 * s - step, cy - 9 * s, cx + 11 * s, cy - 5 * s, cx + 8 * s, cy);
            cairo_close_path(cr);
        };
        capePath();
        Body(c, cx, cy - 6 * s, 12 * s, special ? Darker(w.dodatek, 0.15) : w.dodatek);
        for (double sd : {-1.0, 1.0})
            c.Line(cx + sd * 3 * s, cy - 3 * s, cx + sd * 4.5 * s, cy - 12.5 * s, 0.8, Darker(w.dodatek, 0.4),
                   0.6);
        if (special) {
            capePath();
            c.Source(Hex(0xE8C040));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    }
    // feet, one forward and one back while walking
    const Rgb boots = w.szata ? Darker(w.cialo, 0.3) : Hex(0x3A2A1E);
    for (double sd : {-1.0, 1.0}) {
        // `sd` is -1 on the left of the picture and 1 on the right, so the feet move in opposite
        // ways. With size 1, step 1 and cy 23.5, the left foot is at 21.5 and the right one at
        // 32.5; frame 2 swaps them.
        const double fy = cy + 3.5 * s + sd * step * 5.5 * s;
        c.Ellipse(cx + sd * 4 * s, fy, 2.6 * s, 3.8 * s);
        Body(c, cx + sd * 4 * s, fy, 3 * s, w.szata ? Darker(w.cialo, 0.2) : boots);
    }
    // arms swing against the legs
    // bare arms under a smith's apron
    const Rgb sleeve = w.zbroja                  ? (special ? Hex(0xD8B850) : Hex(0xA8ACB4))
                       : w.znak == Znak::Fartuch ? w.skora
                                                 : Darker(w.cialo, 0.08);
    // Index 0 is the hand on the left of the picture, which holds the weapon; index 1 is the
    // shield's side.
    double handY[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const double sd = i == 0 ? -1.0 : 1.0;
        // The minus sign sets each arm against the foot on its own side: in the same example the
        // left arm is at 27.5 while the left foot is back at 21.5.
        const double ay = cy + 1 * s - sd * step * 3 * s;
        c.Ellipse(cx + sd * 10 * s, ay, 3.1 * s, 4.2 * s);
        Body(c, cx + sd * 10 * s, ay, 3.5 * s, sleeve);
        handY[i] = ay + 4 * s;
        c.Circle(cx + sd * 10.3 * s, handY[i], 1.9 * s);
        Body(c, cx + sd * 10.3 * s, handY[i], 1.9 * s, w.skora);
    }
    // body: shoulders, or a robe reaching down
    if (w.szata) {
        // a long robe spreads round the legs like a bell, its hem trimmed, two folds down it; the
        // feet of a walker still show under the hem
        c.Ellipse(cx, cy + 2.5 * s, 11 * s, 8.3 * s);
        Body(c, cx, cy + 2.5 * s, 11 * s, Darker(w.cialo, 0.08));
        // The trim runs 0.8 inside the robe's edge and is 1.3 wide, so its outer half, 0.65, still
        // stays on the cloth.
        c.Ellipse(cx, cy + 2.5 * s, 10.2 * s, 7.5 * s);
        c.Source(w.dodatek, 0.85);
        cairo_set_line_width(cr, 1.3 * s);
        cairo_stroke(cr);
        for (double sd : {-1.0, 1.0})
            c.Line(cx + sd * 3.5 * s, cy + 2 * s, cx + sd * 5.5 * s, cy + 10.5 * s, 0.9 * s,
                   Darker(w.cialo, 0.4), 0.7);
        // The shoulders go on after the folds and cover their upper ends.
        c.Ellipse(cx, cy, 9.5 * s, 6.3 * s);
        Body(c, cx, cy, 9.5 * s, w.cialo);
    } else {
        c.Ellipse(cx, cy, 9.8 * s, 6.3 * s);
        Body(c, cx, cy, 9.8 * s, w.cialo);
    }
    if (w.wariant == 1) {
        // a striped shirt
        cairo_save(cr);
        // The stripes are drawn wider than the body and cut to its outline by the clip. The save
        // and restore around them are needed, since a clip would otherwise cut all later drawing
        // too.
        c.Ellipse(cx, cy, 9.8 * s, 6.3 * s);
        cairo_clip(cr);
        for (double y = cy - 6 * s; y < cy + 7 * s; y += 2.6 * s)
            c.Line(cx - 11 * s, y, cx + 11 * s, y, 1.0 * s, w.dodatek, 0.9);
        cairo_restore(cr);
    }
    if (w.zbroja) {
        for (double sd : {-1.0, 1.0}) {
            c.Ellipse(cx + sd * 7 * s, cy - 0.5 * s, 4.2 * s, 4.5 * s);
            Body(c, cx + sd * 7 * s, cy - 0.5 * s, 4.5 * s, special ? Hex(0xE0C050) : Hex(0xB8BCC4));
        }
    }
    // Armour already turns gold through the sleeves and shoulder plates, so the gold outline is
    // for those without it.
    if (special && !w.zbroja) {
        c.Ellipse(cx, cy, 9.8 * s, 6.3 * s);
        c.Source(Hex(0xE8C040), 0.95);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Comes after clothes and armour, so that it shows on top of them, and before the weapon,
    // shield and head, which may cover it.
    MarkOnBody(c, w, cx, cy, s);
    // belongings: the weapon in the right hand (the left of the picture), a shield on the other
    if (w.przezRamie)
        WeaponOverShoulder(c, w.bron, cx - 10.3 * s, handY[0], s, special, w);
    else
        Weapon(c, w.bron, cx - 10.3 * s, handY[0], s, special, w);
    // The great shield has its own drawing; every other value except Brak gets the small shield
    // below. Both hang from handY[1] and so swing with that arm.
    if (w.tarcza == Tarcza::Wielka) {
        TowerShield(c, w, cx + 11 * s, handY[1] - 1 * s, s, special);
    } else if (w.tarcza != Tarcza::Brak) {
        const double sx = cx + 11 * s, sy = handY[1] - 1 * s;
        c.Ellipse(sx, sy, 5 * s, 6 * s);
        Body(c, sx, sy, 6 * s, special ? Hex(0xC8A030) : Hex(0x7A4A2A));
        c.Ellipse(sx, sy, 3.4 * s, 4.2 * s);
        c.Source(special ? Hex(0xF0E0A0) : Hex(0xA8ACB4), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The boss is moved up and left, towards the light.
        c.Circle(sx - 0.6, sy - 0.8, 1.3 * s);
        c.Source(Hex(0xE8E8F0));
        cairo_fill(cr);
        // These scores belong to the small shield; TowerShield is handed the whole look instead.
        if (w.znak == Znak::Weteran) {
            // the pale scores of old blows across the face of the shield
            c.Line(sx - 3.6 * s, sy - 3 * s, sx + 1.5 * s, sy + 4.5 * s, 0.8 * s, Hex(0xE8D8B8), 0.9);
            c.Line(sx + 3.4 * s, sy - 3.8 * s, sx + 0.5 * s, sy - 0.5 * s, 0.8 * s, Hex(0xE8D8B8), 0.9);
        }
    }
    // The mane must come before the head, which covers its middle and leaves a ring of hair.
    if (w.glowa == Glowa::Grzywa) {
        c.Circle(cx, cy + 2, 8 * s);
        Body(c, cx, cy + 2, 8 * s, w.dodatek);
    }
    // The head is painted over the weapon and shield where they meet, and its mark goes on last.
    Head(c, w, cx, cy + 1.8 * s, s, special);
    MarkOnHead(c, w, cx, cy + 1.8 * s, s, frame);
}

// Lays tail, legs, body, coat, ridge and head from back to front. A furred beast of size 1 reaches
// from a tail tip at y 3.5 to the end of its nose at 40.8.
void DrawBeast(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar;
    const double cx = kTile / 2.0, cy = kTile / 2.0 - 2;
    const double step = frame == 0 ? 0 : (frame == 1 ? 1 : -1);
    // `wariant` picks details here: 1 a thin tail, 2 short ears, 3 spots, 4 stripes, 5 a lizard
    // with a thick tail, a slimmer body and no ears.
    const bool lizard = w.wariant == 5;
    if (special) Aura(c, cx, cy + 2, 22 * std::min(s, 1.1), w.moc);
    const Rgb fur = special ? Darker(w.cialo, 0.15) : w.cialo;
    // tail
    cairo_move_to(cr, cx, cy - 9 * s);
    // The path was started before the branch; each side adds its curve and sets colour and width
    // for the one shared stroke after it.
    if (lizard) {
        cairo_curve_to(cr, cx + 5 * step * s, cy - 15 * s, cx - 5 * step * s, cy - 18 * s, cx + 2 * step * s,
                       cy - 22 * s);
        c.Source(fur);
        cairo_set_line_width(cr, 3.5 * s);
    } else {
        cairo_curve_to(cr, cx + 4 * step * s, cy - 13 * s, cx + 6 * s, cy - 15 * s, cx + 4 * s + 2 * step,
                       cy - 19 * s);
        c.Source(Darker(fur, 0.15));
        cairo_set_line_width(cr, (w.wariant == 1 ? 1.5 : 2.8) * s);
    }
    cairo_stroke(cr);
    // legs: diagonal pairs move together
    for (int leg = 0; leg < 4; ++leg) {
        const double sd = leg % 2 == 0 ? -1.0 : 1.0;
        const bool front = leg < 2;
        // Legs 0 and 1 are the front pair, 2 and 3 the back pair, with even numbers on the left.
        // Legs 0 and 3 share a sign: at size 1 and step 1 the front left is at 31.5 and the back
        // right at 18.5, both 3 pixels forward, while the other two go 3 back.
        const double phase = ((leg == 0 || leg == 3) ? 1 : -1) * step;
        const double lx = cx + sd * (lizard ? 8 : 6) * s, ly = cy + (front ? 6 : -7) * s + phase * 3 * s;
        c.Ellipse(lx, ly, 2.4 * s, 3.4 * s);
        Body(c, lx, ly, 3 * s, Darker(fur, 0.2));
    }
    // body
    c.Ellipse(cx, cy, (lizard ? 6 : 7.2) * s, 11.5 * s);
    Body(c, cx, cy, 11 * s, fur);
    if (w.wariant == 3 || w.wariant == 4) {
        // spots or stripes
        Random los(static_cast<std::uint64_t>(w.wariant));
        // The spots come from a generator seeded with the variant number, so they stay put from
        // frame to frame; a seed that changed with the frame would make the coat flicker. The clip
        // keeps the markings on the body and must be undone before the head is drawn.
        cairo_save(cr);
        c.Ellipse(cx, cy, 7.2 * s, 11.5 * s);
        cairo_clip(cr);
        for (int k = 0; k < 8; ++k) {
            if (w.wariant == 3) {
                c.Circle(cx + los.Range(-5, 5) * s, cy + los.Range(-9, 9) * s, 1.2 * s);
                c.Source(Hex(0x2A1A10), 0.8);
                cairo_fill(cr);
            } else {
                const double y = cy - 9 * s + k * 2.4 * s;
                // Each stripe stops 2 * s short of the middle line, leaving the spine bare.
                c.Line(cx - 7 * s, y, cx - 2 * s, y + 1, 1.2 * s, Hex(0x1A1010), 0.9);
                c.Line(cx + 7 * s, y, cx + 2 * s, y + 1, 1.2 * s, Hex(0x1A1010), 0.9);
            }
        }
        cairo_restore(cr);
    }
    // spine ridge for the specialised
    if (special) {
        for (int k = 0; k < 5; ++k) {
            const double y = cy - 8 * s + k * 3.5 * s;
            // Each spike has its point towards the tail. The ridge is painted after the coat, so
            // spots and stripes do not cross it.
            cairo_move_to(cr, cx - 1.5 * s, y);
            cairo_line_to(cr, cx, y - 2.8 * s);
            cairo_line_to(cr, cx + 1.5 * s, y);
            cairo_close_path(cr);
            c.Source(Lighter(w.moc, 0.2));
            cairo_fill(cr);
        }
    }
    // the mane of a lion, then the head with muzzle and ears
    const double hy = cy + 11 * s;
    if (w.glowa == Glowa::Grzywa) {
        c.Circle(cx, hy - 1 * s, 7.5 * s);
        Body(c, cx, hy - 1 * s, 7.5 * s, w.dodatek);
    }
    for (double sd : {-1.0, 1.0}) {
        // Lizards leave on the first pass and get no ears. For the others the head, painted next,
        // hides the ears' inner corners.
        if (lizard) break;
        cairo_move_to(cr, cx + sd * 2 * s, hy - 3 * s);
        cairo_line_to(cr, cx + sd * (w.wariant == 2 ? 4.5 : 5.5) * s, hy - (w.wariant == 2 ? 5 : 7) * s);
        cairo_line_to(cr, cx + sd * 5 * s, hy - 1 * s);
        cairo_close_path(cr);
        Body(c, cx + sd * 4 * s, hy - 4 * s, 3 * s, Darker(fur, 0.1));
    }
    c.Ellipse(cx, hy, (lizard ? 4 : 4.8) * s, (lizard ? 5 : 4.6) * s);
    Body(c, cx, hy, 5 * s, fur);
    c.Ellipse(cx, hy + 3.8 * s, (lizard ? 3 : 2.6) * s, (lizard ? 4.2 : 3) * s);
    Body(c, cx, hy + 3.8 * s, 3 * s, w.skora);
    c.Circle(cx, hy + 6.2 * s, 1.1 * s);
    c.Source(Hex(0x1A1010));
    cairo_fill(cr);
    for (double sd : {-1.0, 1.0}) {
        c.Circle(cx + sd * 2.3 * s, hy + 1.2 * s, 0.9 * s);
        // The special variant's eyes take the power colour, matching its glow.
        c.Source(special ? w.moc : Hex(0x1A1010));
        cairo_fill(cr);
        if (w.kly) c.Line(cx + sd * 2 * s, hy + 5 * s, cx + sd * 3 * s, hy + 7.5 * s, 1.2 * s, Hex(0xF4F0E0));
    }
}

// Legs come first, then abdomen and head over their roots. The abdomen lies up the tile and the
// head down it, so the spider faces down like the rest.
void DrawSpider(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0;
    const double step = frame == 0 ? 0 : (frame == 1 ? 1 : -1);
    if (special) Aura(c, cx, cy, 22, w.moc);
    // The special body has a fixed colour, so special spiders of different classes are told apart
    // by `moc`, in the glow and in the mark on the back.
    const Rgb body = special ? Hex(0x3A1A3A) : w.cialo;
    for (int k = 0; k < 4; ++k) {
        for (double sd : {-1.0, 1.0}) {
            // Gives neighbouring legs, and the two legs of a pair, opposite signs, so that half of
            // them swing forward while the others swing back, by 0.18 radians.
            const double swing = ((k % 2 == 0) == (sd > 0) ? 1 : -1) * step * 0.18;
            // The right side starts from angle 0 and the left from pi, with the offset mirrored by
            // `sd`. At rest the right legs lie at -0.9, -0.3, 0.3 and 0.9 radians, from the back
            // of the body to the front.
            const double a = (sd > 0 ? 0 : kPi) + sd * (-0.9 + k * 0.6 + swing);
            const double kx = cx + std::cos(a) * 10 * s, ky = cy + 1 + std::sin(a) * 9 * s;
            const double fx = cx + std::cos(a + sd * 0.25) * 20 * s,
                         fy = cy + 1 + std::sin(a + sd * 0.25) * 18 * s + 2;
            cairo_move_to(cr, cx, cy + 1);
            // Lifting the knee 4 pixels bends the leg into an arch.
            cairo_line_to(cr, kx, ky - 4);
            cairo_line_to(cr, fx, fy);
            c.Source(Darker(body, 0.3));
            cairo_set_line_width(cr, 2.0 * s);
            cairo_stroke(cr);
            // The stroke above cleared the path, so it is laid again for the thin light line along
            // the dark leg.
            cairo_move_to(cr, cx, cy + 1);
            cairo_line_to(cr, kx, ky - 4);
            cairo_line_to(cr, fx, fy);
            c.Source(Lighter(body, 0.2), 0.6);
            cairo_set_line_width(cr, 0.7 * s);
            cairo_stroke(cr);
        }
    }
    c.Ellipse(cx, cy - 6 * s, 8 * s, 9 * s);
    Body(c, cx, cy - 6 * s, 9 * s, body);
    // the mark on the back
    cairo_move_to(cr, cx, cy - 11 * s);
    cairo_line_to(cr, cx + 2.5 * s, cy - 7 * s);
    cairo_line_to(cr, cx, cy - 3 * s);
    cairo_line_to(cr, cx - 2.5 * s, cy - 7 * s);
    cairo_close_path(cr);
    c.Source(special ? w.moc : w.dodatek);
    cairo_fill(cr);
    c.Circle(cx, cy + 4 * s, 5 * s);
    Body(c, cx, cy + 4 * s, 5 * s, Darker(body, 0.1));
    for (double sd : {-1.0, 1.0}) {
        c.Circle(cx + sd * 1.6 * s, cy + 7 * s, 1.0 * s);
        c.Source(Hex(0xFF3020));
        cairo_fill(cr);
        c.Line(cx + sd * 1.5 * s, cy + 8 * s, cx + sd * 2.2 * s, cy + 11 * s, 1.3 * s, Darker(body, 0.4));
    }
}

// Legs and claws are laid down before the segments, and the tail after them, since it arches over
// the back.
void DrawScorpion(Canvas& c, const Wyglad& w, int frame, bool special) {
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0;
    const double step = frame == 0 ? 0 : (frame == 1 ? 1 : -1);
    if (special) Aura(c, cx, cy, 22, w.moc);
    const Rgb shell = special ? Hex(0x2A1A2A) : w.cialo;
    for (int k = 0; k < 4; ++k) {
        for (double sd : {-1.0, 1.0}) {
            // Neighbouring legs and opposite sides move in turn, as the spider's do, but here by
            // shifting the whole leg 1.5 pixels.
            const double y = cy - 2 + k * 3 * s + ((k % 2 == 0) == (sd > 0) ? 1 : -1) * step * 1.5;
            c.Line(cx + sd * 4 * s, y, cx + sd * 11 * s, y + 2, 1.5 * s, Darker(shell, 0.3));
        }
    }
    // claws forward
    for (double sd : {-1.0, 1.0}) {
        c.Line(cx + sd * 4 * s, cy + 5 * s, cx + sd * 9 * s, cy + 12 * s, 2.2 * s, shell);
        c.Ellipse(cx + sd * 9 * s, cy + 15 * s, 3.2 * s, 4 * s);
        Body(c, cx + sd * 9 * s, cy + 15 * s, 4 * s, shell);
        c.Line(cx + sd * 9 * s, cy + 17 * s, cx + sd * 8 * s, cy + 20 * s, 1.2 * s, Darker(shell, 0.5));
    }
    // segmented body
    for (int k = 0; k < 4; ++k) {
        // The segments run from the front, at cy + 5 * s, back to cy - 4.6 * s. Each one overlaps
        // the one before and is slightly narrower and lighter.
        c.Ellipse(cx, cy + 5 * s - k * 3.2 * s, 5.2 * s - k * 0.4, 2.6 * s);
        Body(c, cx, cy + 5 * s - k * 3.2 * s, 5 * s, Lighter(shell, k * 0.04));
    }
    // the tail curls up over the back
    double tx = cx, ty = cy - 7 * s;
    for (int k = 0; k < 5; ++k) {
        // Every link starts where the last one ended and turns 0.5 radians further. -pi/2 points
        // up the tile: link 0 leans left of it, link 1 goes straight up and link 4 points almost
        // due right. `step` turns all the links together and sways the tail.
        const double a = -kPi / 2 + (k - 1) * 0.5 + step * 0.15;
        tx += std::cos(a) * 3.2 * s;
        ty += std::sin(a) * 3.2 * s;
        c.Circle(tx, ty, (2.6 - k * 0.25) * s);
        Body(c, tx, ty, 2.6 * s, shell);
    }
    // Relies on tx and ty still holding the last link's place, so it has to follow the loop; the
    // sting goes to the right because that link points right.
    c.Circle(tx + 2 * s, ty + 1, 1.6 * s);
    c.FillLit(tx + 2 * s, ty + 1, 1.6 * s, special ? w.moc : w.dodatek);
    c.Circle(cx, cy + 7.5 * s, 3 * s);
    Body(c, cx, cy + 7.5 * s, 3 * s, Darker(shell, 0.1));
}

// Samples a wave into points, paints the body along them and sets the head on the last one, so the
// head sways with the body.
void DrawSnake(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0;
    // 2.1 radians is about a third of a full turn, so the three frames are evenly spaced moments
    // of one wave. No frame is a resting pose.
    const double phase = frame * 2.1;
    if (special) Aura(c, cx, cy, 22, w.moc);
    const Rgb scales = special ? Darker(w.cialo, 0.25) : w.cialo;
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k <= 24; ++k) {
        const double t = k / 24.0;
        // The tail swings 2.8 * s to each side and the head 7 * s, over 1.3 waves from tail to
        // head.
        pts.emplace_back(cx + std::sin(t * 2.6 * kPi + phase) * 7 * s * (0.4 + t * 0.6),
                         cy - 18 * s + t * 30 * s);
    }
    // Outline, scales and highlight each run the whole length before the next starts. Done segment
    // by segment, the dark outline of one piece would cut across the scales of the piece before
    // it.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(pts.size());
            // This is half the body's width: the scales go from 4 * s thick at the tail to about
            // 10.4 * s at the neck.
            const double width = (2 + t * 3.5) * s;
            const Rgb col = pass == 0 ? Darker(scales, 0.5) : (pass == 1 ? scales : Lighter(scales, 0.3));
            c.Line(pts[k].first - (pass == 2 ? 0.8 : 0), pts[k].second,
                   pts[k + 1].first - (pass == 2 ? 0.8 : 0), pts[k + 1].second,
                   pass == 0 ? width * 2 + 1 : (pass == 1 ? width * 2 : width * 0.6), col,
                   pass == 2 ? 0.6 : 1.0);
        }
    }
    // markings
    for (std::size_t k = 3; k + 1 < pts.size(); k += 3) {
        // Every third point is marked, from 3 to 21, which leaves the thin end of the tail and the
        // head plain.
        c.Circle(pts[k].first, pts[k].second, 1.5 * s);
        c.Source(w.dodatek, 0.9);
        cairo_fill(cr);
    }
    const auto [hx, hy] = pts.back();
    c.Ellipse(hx, hy + 2 * s, 4.5 * s, 5.2 * s);
    Body(c, hx, hy + 2 * s, 5 * s, scales);
    for (double sd : {-1.0, 1.0}) {
        c.Circle(hx + sd * 2.2 * s, hy + 3 * s, 0.9 * s);
        c.Source(special ? w.moc : Hex(0xE8D020));
        cairo_fill(cr);
    }
    // At size 1 the fork ends at y 48, the last row of the tile, which CharacterFrame clears; a
    // longer tongue would be cut off.
    c.Line(hx, hy + 7 * s, hx, hy + 10 * s, 0.8, Hex(0xD02030));
    c.Line(hx, hy + 10 * s, hx - 1, hy + 11.5 * s, 0.6, Hex(0xD02030));
    c.Line(hx, hy + 10 * s, hx + 1, hy + 11.5 * s, 0.6, Hex(0xD02030));
}

// Serves both birds and dragons: `dragon` adds the tail, neck and horns, lengthens body and head,
// and swaps the beak out.
void DrawWinged(Canvas& c, const Wyglad& w, int frame, bool special, bool dragon) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0 - 1;
    // The wingbeat: level in frame 0, spread in frame 1, drawn in for frame 2.
    const double span = frame == 0 ? 1.0 : (frame == 1 ? 1.12 : 0.8);
    if (special) Aura(c, cx, cy, 23, w.moc);
    const Rgb body = special ? Darker(w.cialo, 0.2) : w.cialo;
    if (dragon) {
        // tail behind
        cairo_move_to(cr, cx, cy - 4 * s);
        // The tail's tip moves by -2, 0 and 2 pixels over the three frames, so its middle position
        // falls on frame 1, not on frame 0.
        cairo_curve_to(cr, cx + 4, cy - 12 * s, cx - 5, cy - 15 * s, cx + 1 + (frame - 1) * 2, cy - 21 * s);
        c.Source(Darker(body, 0.1));
        cairo_set_line_width(cr, 3.2 * s);
        cairo_stroke(cr);
    }
    for (double sd : {-1.0, 1.0}) {
        // Size counts only up to 1.05 here, because the tips already come close to the tile's
        // edge: at size 1 they are 22 pixels out in frame 0, 24.64 in frame 1 and 17.6 in frame 2.
        const double wx = cx + sd * 22 * span * std::min(s, 1.05);
        cairo_move_to(cr, cx + sd * 3 * s, cy - 3 * s);
        cairo_line_to(cr, wx, cy - 8 * s * span);
        cairo_line_to(cr, wx - sd * 2, cy + 2 * s);
        cairo_line_to(cr, cx + sd * 14 * span * s, cy + 0 * s);
        cairo_line_to(cr, cx + sd * 10 * span * s, cy + 5 * s);
        cairo_line_to(cr, cx + sd * 3 * s, cy + 3 * s);
        cairo_close_path(cr);
        // A dragon's wings are a darker tone of its body, while other fliers have theirs in the
        // `dodatek` colour.
        Body(c, cx + sd * 10 * s, cy - 2, 12, dragon ? Darker(body, 0.15) : w.dodatek);
        c.Line(cx + sd * 3 * s, cy - 3 * s, wx, cy - 8 * s * span, 1.2, Darker(body, 0.4), 0.9);
    }
    c.Ellipse(cx, cy, 5 * s, (dragon ? 9 : 7) * s);
    Body(c, cx, cy, 7 * s, body);
    const double hy = cy + (dragon ? 11 : 7) * s;
    // The neck bridges the body and the head set further forward; both ends are hidden, one on the
    // body and one under the head.
    if (dragon) c.Line(cx, cy + 5 * s, cx, hy, 4 * s, body);
    c.Ellipse(cx, hy, (dragon ? 4 : 3.8) * s, (dragon ? 5 : 3.8) * s);
    Body(c, cx, hy, 4.5 * s, body);
    if (dragon) {
        for (double sd : {-1.0, 1.0})
            c.Line(cx + sd * 2 * s, hy - 2 * s, cx + sd * 4 * s, hy - 6 * s, 1.4 * s, Hex(0xE8E0C8));
    } else {
        // a beak or snout
        cairo_move_to(cr, cx - 1.6 * s, hy + 2.5 * s);
        cairo_line_to(cr, cx, hy + 6 * s);
        cairo_line_to(cr, cx + 1.6 * s, hy + 2.5 * s);
        cairo_close_path(cr);
        c.Source(Hex(0xD8A030));
        cairo_fill(cr);
    }
    for (double sd : {-1.0, 1.0}) {
        c.Circle(cx + sd * 1.8 * s, hy + 1 * s, 0.8 * s);
        c.Source(special ? w.moc : Hex(0xFFD040));
        cairo_fill(cr);
    }
}

void DrawSlime(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double cx = kTile / 2.0, cy = kTile / 2.0 + 1;
    // The width is multiplied and the height divided by this, so the blob keeps its area while it
    // wobbles: 14 by 13 at rest, 15.4 by about 11.8 in frame 1.
    const double squash = frame == 0 ? 1.0 : (frame == 1 ? 1.1 : 0.92);
    if (special) Aura(c, cx, cy, 22, w.moc);
    const Rgb gel = special ? Mix(w.cialo, w.moc, 0.3) : w.cialo;
    c.Ellipse(cx, cy, 14 * squash * w.rozmiar, 13 / squash * w.rozmiar);
    // The outline is copied before the fill uses it up, then put back for the dark rim. The copy
    // belongs to this function and must be freed with cairo_path_destroy.
    cairo_path_t* path = cairo_copy_path(cr);
    c.FillLit(cx, cy, 14, gel, 0.85, 0.5, 0.35);
    cairo_append_path(cr, path);
    c.Source(Darker(gel, 0.5), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    // From here on the core, shine and eyes are in plain pixels: `rozmiar` changes the blob's
    // outline but not these.
    c.Circle(cx - 1, cy - 2, 3.5);
    c.Source(w.dodatek, 0.6);
    cairo_fill(cr);
    c.Ellipse(cx - 6, cy - 6, 3.5, 2.2);
    c.Source({1, 1, 1}, 0.6);
    cairo_fill(cr);
    for (double sd : {-1.0, 1.0}) {
        c.Circle(cx + sd * 4, cy + 6, 1.6);
        c.Source(Hex(0x101810));
        cairo_fill(cr);
    }
}

// Legs and claws go down first and the shell over them, which hides the roots of the claw arms.
void DrawCrab(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0 - 2;
    const double step = frame == 0 ? 0 : (frame == 1 ? 1 : -1);
    if (special) Aura(c, cx, cy, 22, w.moc);
    const Rgb shell = special ? Hex(0x8A2A6A) : w.cialo;
    for (int k = 0; k < 4; ++k) {
        for (double sd : {-1.0, 1.0}) {
            // The legs are a fixed 3.5 pixels apart whatever the size; neighbours and opposite
            // sides shift in turn by 1.5 pixels.
            const double y = cy - 6 + k * 3.5 + ((k % 2 == 0) == (sd > 0) ? 1 : -1) * step * 1.5;
            cairo_move_to(cr, cx + sd * 8 * s, y);
            // The knee is 3 pixels above the hip and the foot 2 below it, so the leg bends
            // outwards.
            cairo_line_to(cr, cx + sd * 15 * s, y - 3);
            cairo_line_to(cr, cx + sd * 19 * s, y + 2);
            c.Source(Darker(shell, 0.25));
            cairo_set_line_width(cr, 1.8 * s);
            cairo_stroke(cr);
        }
    }
    for (double sd : {-1.0, 1.0}) {
        c.Line(cx + sd * 6 * s, cy + 6 * s, cx + sd * 11 * s, cy + 13 * s, 2.4 * s, shell);
        c.Ellipse(cx + sd * 11 * s, cy + 16 * s, 4.5 * s, 4 * s);
        Body(c, cx + sd * 11 * s, cy + 16 * s, 4.5 * s, shell);
        c.Line(cx + sd * 11 * s, cy + 17 * s, cx + sd * 9 * s, cy + 20 * s, 1.4, Darker(shell, 0.5));
    }
    c.Ellipse(cx, cy, 11 * s, 8.5 * s);
    Body(c, cx, cy, 11 * s, shell);
    for (double sd : {-1.0, 1.0}) {
        // The eye stalks come after the shell, since they start on it and reach out past its front
        // edge.
        c.Line(cx + sd * 3 * s, cy + 6 * s, cx + sd * 4 * s, cy + 10 * s, 1.2, Darker(shell, 0.3));
        c.Circle(cx + sd * 4 * s, cy + 10 * s, 1.3 * s);
        c.Source(Hex(0x101010));
        cairo_fill(cr);
    }
}

// Flame tongues are set in a ring and a round core is painted over their bases.
void DrawElemental(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0;
    // The glow is part of the figure and is drawn for both variants; its colour is all that sets
    // the special one apart here.
    Aura(c, cx, cy, 22 * s, special ? w.moc : w.cialo);
    // The seed depends on the frame alone, so each frame gets its own tongue lengths, and drawing
    // it again gives the same picture.
    Random los(static_cast<std::uint64_t>(frame) + 11);
    for (int k = 0; k < 9; ++k) {
        // Nine tongues stand about 0.70 radians apart, and each frame turns them by 0.35, half
        // that gap. Frame 1 therefore fills the gaps of frame 0, while frame 2 lands back on
        // nearly the same angles and differs by its lengths.
        const double a = k * 2 * kPi / 9 + frame * 0.35;
        const double r = 11 * s + los.Range(-2, 3);
        // The bases lie 6 * s from the middle, under the core of radius 8 * s, so the tongues seem
        // to grow out of it.
        cairo_move_to(cr, cx + std::cos(a - 0.3) * 6 * s, cy + std::sin(a - 0.3) * 6 * s);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(a + 0.3) * 6 * s, cy + std::sin(a + 0.3) * 6 * s);
        cairo_close_path(cr);
        c.Source(w.cialo, 0.9);
        cairo_fill(cr);
    }
    c.Circle(cx, cy, 8 * s);
    c.FillLit(cx, cy, 8 * s, w.dodatek, 1.0, 0.6, 0.2);
    for (double sd : {-1.0, 1.0}) {
        c.Circle(cx + sd * 2.5 * s, cy + 3 * s, 1.2 * s);
        c.Source(Darker(w.cialo, 0.6));
        cairo_fill(cr);
    }
}

void DrawGhost(Canvas& c, const Wyglad& w, int frame, bool special) {
    cairo_t* cr = c.cr();
    const double s = w.rozmiar, cx = kTile / 2.0, cy = kTile / 2.0 + 2;
    if (special) Aura(c, cx, cy, 22, w.moc);
    // A drift in pixels, not scaled by size; the ghost has no limbs, so this is its whole
    // movement.
    const double sway = (frame == 0 ? 0 : (frame == 1 ? 1.5 : -1.5));
    // One closed outline: round the front, up the right side to a wisp, back into a notch, out to
    // a second wisp and down the left side. The last curve has to end at this starting point, or
    // closing the path would add a straight edge.
    cairo_move_to(cr, cx - 10 * s, cy + 2 * s);
    cairo_curve_to(cr, cx - 10 * s, cy + 14 * s, cx + 10 * s, cy + 14 * s, cx + 10 * s, cy + 2 * s);
    // The two wisps take `sway` with opposite signs, so they part in frame 1 and draw together in
    // frame 2.
    cairo_curve_to(cr, cx + 9 * s, cy - 8 * s, cx + 6 * s + sway, cy - 16 * s, cx + 2 * s + sway,
                   cy - 20 * s);
    cairo_curve_to(cr, cx - 1 * s + sway, cy - 14 * s, cx - 6 * s, cy - 12 * s, cx - 4 * s - sway,
                   cy - 18 * s);
    cairo_curve_to(cr, cx - 9 * s, cy - 8 * s, cx - 10 * s, cy - 4 * s, cx - 10 * s, cy + 2 * s);
    cairo_close_path(cr);
    c.FillLit(cx, cy, 14 * s, w.cialo, 0.75, 0.4, 0.35);
    for (double sd : {-1.0, 1.0}) {
        c.Ellipse(cx + sd * 3.5 * s, cy + 7 * s, 1.8 * s, 2.4 * s);
        // The special variant lights up the eyes; the mouth keeps the `dodatek` colour in both.
        c.Source(special ? w.moc : w.dodatek);
        cairo_fill(cr);
    }
    c.Ellipse(cx, cy + 11 * s, 2 * s, 1.3 * s);
    c.Source(w.dodatek, 0.8);
    cairo_fill(cr);
}

} // namespace mapgfx::postacie
