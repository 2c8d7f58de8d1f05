// The objects of the crypts, the camps and hell: crypt walls and pillars, sarcophagus, altar,
// torch, ruins, graves, rubble, the seal, grates, tents, totems, mushrooms, crystals, hell's walls.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "forge/gfx/map_obiekty.h"
#include "forge/gfx/map_obiekty_czesci.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"

namespace mapgfx {
namespace {

using namespace czesci;
using namespace obiekty;
// Paints the objects into a 49 by 49 cell with cairo, one function per object number. The
// functions share no state: each gets a canvas and a seed, and those that vary start a Random from
// the seed or pass it on to BlockWall or Rock, while the rest ignore it. Later shapes cover
// earlier ones, so the calls in a function run from back to front. Outside code reaches them
// through RysunkiKrypt, which hands out the table of numbers and function pointers.
constexpr double kPi = std::numbers::pi;

void ScianaKrypty(Canvas& c, std::uint32_t seed) {
    BlockWall(c, Hex(0x3E3A46), Hex(0x5A5662), 14, seed);
}

void Kolumna(Canvas& c, std::uint32_t) {
    c.RoundedRect(6, 6, 37, 37, 3);
    c.FillLit(kM, kM, 24, Hex(0x5A5664));
    c.Circle(kM, kM, 14);
    c.FillLit(kM, kM, 14, Hex(0x7A7684), 1.0, 0.45, 0.6);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        c.Line(kM + std::cos(a) * 6, kM + std::sin(a) * 6, kM + std::cos(a) * 13, kM + std::sin(a) * 13, 0.7,
               Hex(0x3A3644), 0.6);
    }
}

void Sarkofag(Canvas& c, std::uint32_t) {
    c.RoundedRect(10, 4, 29, 42, 4);
    c.FillLit(kM, 25, 26, Hex(0x6A6672));
    c.RoundedRect(13, 7, 23, 36, 3);
    c.FillLit(kM, 25, 22, Hex(0x858190));
    c.Circle(kM, 14, 4);
    c.FillLit(kM, 14, 4, Hex(0x9A96A4));
    c.Ellipse(kM, 27, 6, 10);
    c.FillLit(kM, 27, 8, Hex(0x9A96A4));
    c.Line(kM, 20, kM, 36, 1.2, Hex(0x5A5664), 0.8);
}

void Oltarz(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.RoundedRect(5, 14, 39, 26, 2);
    c.FillLit(kM, 27, 26, Hex(0x4A4450));
    cairo_rectangle(cr, 5, 14, 39, 6);
    c.Source(Hex(0x6A6470));
    cairo_fill(cr);
    Skull(c, kM, 26, 5.5);
    Skull(c, 13, 30, 4);
    Skull(c, 36, 30, 4);
    // Each candle runs from y 9 to 16, two pixels past the slab's top edge at 14, so it stands on
    // the altar without a gap.
    for (double x : {9.0, 40.0}) {
        cairo_rectangle(cr, x - 1.5, 9, 3, 7);
        c.Source(Hex(0xE8E0C8));
        cairo_fill(cr);
        Flame(c, x, 7.5, 2.2);
    }
    c.Line(12, 34, 20, 40, 1.4, Hex(0x7A1010), 0.8);
}

void Pochodnia(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    // The glow goes down first so that it lies behind the stand and the bowl; painted last it
    // would tint them.
    Glow(c, kM, kM - 3, 20, Hex(0xFF9030), 0.4);
    c.Line(kM - 8, kTile - 4, kM, kM + 4, 2, Hex(0x2A2A2E));
    c.Line(kM + 8, kTile - 4, kM, kM + 4, 2, Hex(0x2A2A2E));
    c.Line(kM, kTile - 3, kM, kM + 4, 2, Hex(0x3A3A40));
    c.Ellipse(kM, kM, 11, 6);
    c.FillLit(kM, kM, 11, Hex(0x4A4A52));
    c.Ellipse(kM, kM - 1, 8, 4);
    c.Source(Hex(0x8A2A08));
    cairo_fill(cr);
    Flame(c, kM - 2, kM - 5, 5);
    Flame(c, kM + 3, kM - 3, 4);
    Flame(c, kM, kM - 9, 3);
}

void Ruiny(Canvas& c, std::uint32_t seed) {
    Random los(seed);
    for (int row = 0; row < 3; ++row) {
        // The rows hold 4, 3 and 1 blocks; the top one loses an extra block, which breaks the
        // outline. Each block takes one value from los, so changing these counts also moves the
        // loose stones drawn afterwards from the same sequence.
        const int blocks = 4 - row - (row == 2 ? 1 : 0);
        for (int k = 0; k < blocks; ++k) {
            const double x = 4 + k * 11 + row * 4, y = 30 - row * 8;
            c.RoundedRect(x, y, 10.5, 7.5, 1.2);
            c.FillLit(x + 5, y + 4, 8, Mix(Hex(0x8A8478), Hex(0xA8A294), los.Unit()));
        }
    }
    for (int i = 0; i < 6; ++i) {
        const double x = los.Range(8, 44), y = los.Range(38, 45), r = los.Range(1.5, 3);
        c.Circle(x, y, r);
        c.FillLit(x, y, r, Hex(0x8A8478));
    }
    c.Line(10, 30, 18, 26, 1.2, Hex(0x4A6A2A), 0.9);
}

void Nagrobek(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.Ellipse(kM + 2, 41, 12, 4);
    c.Source(Hex(0x3A2E20), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, kM - 9, 42);
    cairo_line_to(cr, kM - 9, 16);
    // Cairo's y axis points down, so the angles from pi to 2 pi pass over the top. The arc starts
    // at (kM - 9, 16), where the left edge ended, so no stray segment appears.
    cairo_arc(cr, kM, 16, 9, kPi, 2 * kPi);
    cairo_line_to(cr, kM + 9, 42);
    cairo_close_path(cr);
    c.FillLit(kM, 26, 16, Hex(0x8A8890));
    c.Line(kM, 15, kM, 31, 2, Hex(0x4A4850));
    c.Line(kM - 5, 20, kM + 5, 20, 2, Hex(0x4A4850));
}

void Gruz(Canvas& c, std::uint32_t seed) {
    Random los(seed);
    for (int i = 0; i < 14; ++i) {
        // The size factor falls from 1 to 0.35 at i = 13, so large stones go down first and small
        // ones land on top: a draw of 6 gives radius 6 at the start and 2.1 at the end.
        const double x = kM + los.Range(-15, 15), y = kM + 4 + los.Range(-12, 12),
                     r = los.Range(3, 7) * (1 - i / 20.0);
        Rock(c, x, y, r, r * 0.8, Mix(Hex(0x7A746A), Hex(0xA09A8E), los.Unit()),
             seed + static_cast<std::uint32_t>(i), 0);
    }
}

void Pieczec(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    Glow(c, kM, kM, 24, Hex(0x6080FF), 0.5);
    for (double r : {19.0, 13.0}) {
        c.Circle(kM, kM, r);
        c.Source(Hex(0xC8E0FF));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Steps of 4 pi / 5, or 144 degrees, skip every other corner of a pentagon and trace a
    // five-pointed star. At k = 5 the angle has turned 720 degrees, back to the first point, which
    // closes the outline. Radius 13 puts the tips on the inner ring.
    for (int k = 0; k <= 5; ++k) {
        const double a = -kPi / 2 + k * 4 * kPi / 5;
        const double x = kM + std::cos(a) * 13, y = kM + std::sin(a) * 13;
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    c.Source(Hex(0xE8F4FF));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void Krata(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, 6);
    c.Source(Hex(0x4A4652));
    cairo_fill(cr);
    for (double x = 4; x < kTile; x += 6.5)
        c.Line(x, 4, x, kTile - 1, 2.2, Hex(0x3A3A42));
    for (double y = 12; y < kTile; y += 9)
        c.Line(1, y, kTile - 1, y, 2.0, Hex(0x2E2E36));
    // The highlights follow the crossbars so that the uprights seem to pass in front. Start and
    // step must match the first loop: seven bars, from x 4 to 43.
    for (double x = 4; x < kTile; x += 6.5)
        c.Line(x - 0.6, 4, x - 0.6, kTile - 1, 0.6, Hex(0x8A8A96), 0.8);
}

void Namiot(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.Circle(kM, kM + 1, 20);
    c.FillLit(kM, kM + 1, 20, Hex(0xB08858), 1.0, 0.3, 0.45);
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        c.Line(kM, kM + 1, kM + std::cos(a) * 20, kM + 1 + std::sin(a) * 20, 0.9, Hex(0x6A4A2A), 0.8);
    }
    // The base corners lie 6 across and 19 down from the centre, about 19.9 away, so the doorway
    // just stays inside the tent's circle of radius 20.
    cairo_move_to(cr, kM, kM + 1);
    cairo_line_to(cr, kM - 6, kM + 20);
    cairo_line_to(cr, kM + 6, kM + 20);
    cairo_close_path(cr);
    c.Source(Hex(0x3A2616));
    cairo_fill(cr);
    c.Circle(kM, kM + 1, 2.5);
    c.Source(Hex(0x4A3018));
    cairo_fill(cr);
}

void Totem(Canvas& c, std::uint32_t) {
    cairo_t* cr = c.cr();
    c.RoundedRect(kM - 7, 3, 14, 43, 3);
    c.FillLit(kM, 24, 20, Hex(0x8A5A34));
    const Rgb paint[] = {Hex(0xC83A28), Hex(0x2A8A9A), Hex(0xE8C040)};
    // The bound must match the number of colours in paint. The faces start at y 8, 21 and 34,
    // which keeps the last mouth, at 41, on the post.
    for (int k = 0; k < 3; ++k) {
        const double y = 8 + k * 13;
        c.Circle(kM - 3, y + 2, 1.8);
        c.Circle(kM + 3, y + 2, 1.8);
        c.Source(paint[k]);
        cairo_fill(cr);
        c.Line(kM - 3, y + 7, kM + 3, y + 7, 1.5, Hex(0x2A1A10));
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kM + s * 7, 8);
        cairo_line_to(cr, kM + s * 18, 5);
        cairo_line_to(cr, kM + s * 7, 14);
        cairo_close_path(cr);
        c.Source(Hex(0x6A4426));
        cairo_fill(cr);
    }
}

void Grzyb(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    c.Line(kM + 2, kM + 6, kM + 3, kTile - 4, 7, Hex(0xE0D8C0));
    c.Ellipse(kM, kM - 3, 20, 16);
    c.FillLit(kM, kM - 3, 20, Hex(0xB02A3A));
    Random los(seed);
    for (int i = 0; i < 8; ++i) {
        // The factor 0.8 is the cap's own ratio, 16 to 20, so the spots spread in the same oval.
        // The farthest centre is 14 out, which leaves room for a spot 2.6 wide inside the rim.
        const double a = los.Unit() * 2 * kPi, d = los.Range(3, 14);
        c.Ellipse(kM + std::cos(a) * d, kM - 3 + std::sin(a) * d * 0.8, 2.6, 2.1);
        c.Source(Hex(0xF4ECE0), 0.95);
        cairo_fill(cr);
    }
}

void Krysztal(Canvas& c, std::uint32_t) {
    Glow(c, kM, kM, 22, Hex(0x9AE0FF), 0.35);
    Shard(c, 32, 44, 11, 26, 3, Hex(0x6AB8E8), Hex(0xD8F4FF));
    Shard(c, 22, 46, 14, 38, -2, Hex(0x5AA8E0), Hex(0xE8F8FF));
    Shard(c, 13, 44, 9, 20, -4, Hex(0x4A98D0), Hex(0xC8ECFF));
}

void SkalaKrypty(Canvas& c, std::uint32_t seed) {
    Rock(c, kM, kM, 23, 22, Hex(0x4A4440), seed, 3);
}

void MurPiekla(Canvas& c, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    BlockWall(c, Hex(0x2A2224), Hex(0x3E3436), 12, seed);
    // Five spikes, at x 4 to 44, have their bases at y 11, inside the wall's 12-pixel top band, so
    // no gap opens beneath them.
    for (double x = 4; x < kTile; x += 10) {
        cairo_move_to(cr, x - 3, 11);
        cairo_line_to(cr, x, 0.5);
        cairo_line_to(cr, x + 3, 11);
        cairo_close_path(cr);
        c.Source(Hex(0x18141A));
        cairo_fill(cr);
        c.Line(x - 0.7, 2, x - 2, 10, 0.7, Hex(0x8A6A7A), 0.7);
    }
    // This sequence starts afresh from the seed, so the embers do not depend on how many values
    // BlockWall draws. Starting at y 16 keeps them below the top band.
    Random los(seed);
    for (int k = 0; k < 4; ++k) {
        const double x = los.Range(4, 44), y = los.Range(16, 44);
        c.Line(x, y, x + 3, y + 2, 0.8, Hex(0xE04010), 0.8);
    }
}

void DachPiekla(Canvas& c, std::uint32_t) {
    Roof(c, Hex(0x2A2030), 0, true);
}

void ScianaPiekla(Canvas& c, std::uint32_t) {
    HouseFront(c, 0, true);
}

// The functions above have internal linkage, so a new drawing needs a row here to be used. The
// number is stored in the row, not implied by its position.
const TRysunekObiektu kRysunki[] = {
    {kObiektScianaKrypty, ScianaKrypty},
    {kObiektKolumna, Kolumna},
    {kObiektSarkofag, Sarkofag},
    {kObiektOltarz, Oltarz},
    {kObiektPochodnia, Pochodnia},
    {kObiektRuiny, Ruiny},
    {kObiektNagrobek, Nagrobek},
    {kObiektGruz, Gruz},
    {kObiektPieczec, Pieczec},
    {kObiektKrata, Krata},
    {kObiektNamiot, Namiot},
    {kObiektTotem, Totem},
    {kObiektGrzyb, Grzyb},
    {kObiektKrysztal, Krysztal},
    {kObiektSkalaKrypty, SkalaKrypty},
    {kObiektMurPiekla, MurPiekla},
    {kObiektDachPiekla, DachPiekla},
    {kObiektScianaPiekla, ScianaPiekla},
};

} // namespace

// The span owns nothing; it views a namespace-scope array that lives as long as the program, and
// takes its length from it.
std::span<const TRysunekObiektu> RysunkiKrypt() {
    return kRysunki;
}

} // namespace mapgfx
