// What the fighters hold: every weapon in the hand at its angle, and the shields.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/pack_parts.h"

namespace gfx::parts {

namespace {

// The handle colour shared by the axe, mace, staff, polearms and bow. The club and the scythe use
// wood colours of their own.
constexpr Rgb kWood = Hex(0x6B4526);

// Where a weapon is held: the hand, the weapon's direction d (angleDeg from straight down) and p
// across it; `casting` lights what the weapon carries.
struct Grip {
    // Both d and p are unit vectors, so hand + d * 50 + p * 3 is 50 along the weapon and 3 to its
    // side at any angle. At 0 degrees d is (0, 1), down, and p is (-1, 0), backwards; at 90
    // degrees d is (1, 0), forward, and p is (0, 1), down. Negative multiples of d lie behind the
    // hand.
    V hand, d, p;
    double angleDeg;
    // Staff alone reads this. The angle is kept beside d because Mace turns its star by it.
    bool casting;
};

// Works outwards from the hand: grip, pommel at -8, blade from 7 to its point at 59, then a thin
// dark groove. The guard is painted after the blade so that it covers the blade's blunt lower end.
void Sword(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    Tube(cr, hand - d * 6, hand + d * 5, 4, Hex(0x3B2A1A));
    Ball(cr, hand - d * 8, 3.2, L.trim);
    MoveTo(cr, hand + d * 7 + p * 3.4);
    LineTo(cr, hand + d * 50 + p * 2.6);
    LineTo(cr, hand + d * 59);
    LineTo(cr, hand + d * 50 - p * 2.6);
    LineTo(cr, hand + d * 7 - p * 3.4);
    cairo_close_path(cr);
    ShadePath(cr, L.metal, hand + p * 3, hand + d * 52 - p * 3, 0, 1.2);
    MoveTo(cr, hand + d * 9);
    LineTo(cr, hand + d * 47);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    Tube(cr, hand + d * 6 + p * 10, hand + d * 6 - p * 10, 3.6, L.trim);
    // The sheen goes on last, over the finished blade. It depends on L.aura, not on casting; the
    // roster's Specialise sets that flag for every humanoid, so their swords shine.
    if (L.aura) {
        MoveTo(cr, hand + d * 8);
        LineTo(cr, hand + d * 57);
        SetRgb(cr, L.magic, 0.35);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
}

void Dagger(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    Tube(cr, hand - d * 4, hand + d * 4, 3.5, Hex(0x3B2A1A));
    MoveTo(cr, hand + d * 5 + p * 2.8);
    LineTo(cr, hand + d * 26);
    LineTo(cr, hand + d * 5 - p * 2.8);
    cairo_close_path(cr);
    ShadePath(cr, L.metal, hand + p * 3, hand + d * 26, 0, 1.1);
    Tube(cr, hand + d * 4 + p * 6, hand + d * 4 - p * 6, 2.8, L.trim);
}

void Axe(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    const Rgb wood = kWood;
    Tube(cr, hand - d * 12, hand + d * 52, 4.6, wood);
    // The middle of the head, 44 from the hand. The bit spreads on the +p side and a small spike
    // backs it on the -p side, so the direction of p matters: at 90 degrees the edge faces the
    // ground, at 180 it faces forward.
    const V h = hand + d * 44;
    MoveTo(cr, h - d * 7);
    CurveTo(cr, h - d * 9 + p * 10, h - d * 16 + p * 20, h - d * 14 + p * 24);
    CurveTo(cr, h + p * 28, h + d * 4 + p * 28, h + d * 14 + p * 24);
    CurveTo(cr, h + d * 16 + p * 20, h + d * 9 + p * 10, h + d * 7);
    cairo_close_path(cr);
    ShadePath(cr, L.metal, h + p * 12 - d * 12, h + p * 24 + d * 12);
    MoveTo(cr, h - d * 6 - p * 2);
    LineTo(cr, h - d * 2 - p * 9);
    LineTo(cr, h + d * 2 - p * 9);
    LineTo(cr, h + d * 6 - p * 2);
    cairo_close_path(cr);
    ShadePath(cr, L.metal, h - p * 9, h, 0.2);
}

void Mace(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const double angleDeg = g.angleDeg;
    const Rgb wood = kWood;
    Tube(cr, hand - d * 8, hand + d * 40, 4.4, wood);
    const V h = hand + d * 45;
    Star(cr, h.x, h.y, 13, 8, 8, angleDeg * kDeg);
    // The star turns with the weapon, but the light runs between fixed offsets instead of
    // multiples of d and p, so the top-left stays lit through a swing.
    ShadePath(cr, L.metal, h + V{-10, -10}, h + V{10, 10}, 0.1);
    Ball(cr, h, 8, L.metal);
}

void Club(cairo_t* cr, const FighterLook&, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    MoveTo(cr, hand - d * 6 + p * 2.5);
    LineTo(cr, hand + d * 44 + p * 7.5);
    CurveTo(cr, hand + d * 54 + p * 8, hand + d * 54 - p * 8, hand + d * 44 - p * 7.5);
    LineTo(cr, hand - d * 6 - p * 2.5);
    cairo_close_path(cr);
    ShadePath(cr, Hex(0x7A5230), hand + p * 6, hand + d * 50 - p * 6);
    for (int k = 0; k < 3; ++k) {
        // The studs sit at 22, 31 and 40 along the club, on alternating sides. Their centres are
        // 6.5 from the axis, while the wood is about 5.3 wide on each side at 22 and 7.1 at 40, so
        // they straddle the edge.
        const V s = hand + d * (22.0 + k * 9) + p * ((k % 2 == 0) ? 6.5 : -6.5);
        Diamond(cr, s.x, s.y, 2.4, 2.4);
        SetRgb(cr, Hex(0xD8D0C0));
        cairo_fill(cr);
    }
}

void Staff(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    const bool casting = g.casting;
    const Rgb wood = kWood;
    Tube(cr, hand - d * 58, hand + d * 46, 4.2, wood);
    const V top = hand + d * 50;
    Tube(cr, top - d * 6 + p * 5, top + d * 6 + p * 6, 2.4, L.trim);
    Tube(cr, top - d * 6 - p * 5, top + d * 6 - p * 6, 2.4, L.trim);
    // Painted before the orb so that the orb stays solid on top of it. It goes through FxGlow so
    // that it can be left out while the figure is measured.
    FxGlow(cr, top.x, top.y, casting ? 26 : 14, L.magic, casting ? 0.8 : 0.55);
    Ball(cr, top, 6.5, Lighter(L.magic, 0.3));
}

void Polearm(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    const Rgb wood = kWood;
    Tube(cr, hand - d * 42, hand + d * 62, 3.8, wood);
    const V t = hand + d * 62;
    // Anything but a spear gets the three prongs; the table below sends only Spear and Trident
    // here. Both heads end 22 past the shaft, 84 from the hand, so the two weapons reach equally
    // far.
    if (L.weapon == Weapon::Spear) {
        MoveTo(cr, t);
        LineTo(cr, t + d * 6 + p * 5);
        LineTo(cr, t + d * 22);
        LineTo(cr, t + d * 6 - p * 5);
        cairo_close_path(cr);
        ShadePath(cr, L.metal, t + p * 4, t + d * 20);
    } else {
        Tube(cr, t - p * 9, t + p * 9, 3, L.metal);
        for (int k = -1; k <= 1; ++k) {
            const V b = t + p * (9.0 * k);
            Tube(cr, b, b + d * 16, 2.8, L.metal);
            MoveTo(cr, b + d * 14 + p * 3);
            LineTo(cr, b + d * 22);
            LineTo(cr, b + d * 14 - p * 3);
            cairo_close_path(cr);
            ShadePath(cr, L.metal, b, b + d * 22, 0, 1);
        }
    }
}

void Scythe(cairo_t* cr, const FighterLook& L, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    Tube(cr, hand - d * 34, hand + d * 56, 4, Hex(0x3A2E2A));
    const V t = hand + d * 54;
    MoveTo(cr, t);
    // The blade leaves on the -p side, opposite to the axe's bit, and its point falls back 22
    // towards the hand. The second curve returns nearer the hand, which leaves a crescent thick at
    // the shaft and sharp at the far end.
    CurveTo(cr, t - p * 18 + d * 8, t - p * 40 - d * 4, t - p * 52 - d * 22);
    CurveTo(cr, t - p * 36 - d * 6, t - p * 18 - d * 2, t - d * 7);
    cairo_close_path(cr);
    ShadePath(cr, L.metal, t - p * 20 + d * 6, t - p * 40 - d * 16);
}

void Claws(cairo_t* cr, const FighterLook&, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    for (int k = -1; k <= 1; ++k) {
        const V b = hand + p * (3.0 * k);
        MoveTo(cr, b);
        CurveTo(cr, b + d * 6, b + d * 12 + p * 3, b + d * 16 + p * 5);
        SetRgb(cr, Hex(0xEDE6D6));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

void Bow(cairo_t* cr, const FighterLook&, const Grip& g) {
    const V hand = g.hand;
    const V d = g.d;
    const V p = g.p;
    const Rgb wood = kWood;
    const V a = hand - p * 42, b = hand + p * 42;
    MoveTo(cr, a);
    // The stave lies across the grip, along p. With both control points at 22 the curve's middle
    // stands 0.75 * 22 = 16.5 ahead of the hand, while the straight string passes through the hand
    // itself.
    CurveTo(cr, hand - p * 30 + d * 22, hand + p * 30 + d * 22, b);
    SetRgb(cr, Outline(wood));
    cairo_set_line_width(cr, 5.5);
    // Keeps the path so that the same curve is stroked again, narrower: 5.5 under 3.5 leaves a
    // dark rim of 1 on each side.
    cairo_stroke_preserve(cr);
    SetRgb(cr, wood);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    MoveTo(cr, a);
    LineTo(cr, b);
    cairo_set_source_rgba(cr, 0.9, 0.9, 0.85, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

struct WeaponDrawing {
    Weapon weapon;
    void (*draw)(cairo_t* cr, const FighterLook& L, const Grip& g);
};
// One row for each weapon that can be seen. Weapon::None has no row, so it draws nothing, and so
// would a new weapon until it is added here.
constexpr WeaponDrawing kWeaponDrawings[] = {
    {Weapon::Sword, Sword},   {Weapon::Dagger, Dagger}, {Weapon::Axe, Axe},       {Weapon::Mace, Mace},
    {Weapon::Club, Club},     {Weapon::Staff, Staff},   {Weapon::Spear, Polearm}, {Weapon::Trident, Polearm},
    {Weapon::Scythe, Scythe}, {Weapon::Claws, Claws},   {Weapon::Bow, Bow},
};

} // namespace

void DrawWeapon(cairo_t* cr, const FighterLook& L, V hand, double angleDeg, bool casting) {
    const V d = Down(angleDeg);
    const Grip g{hand, d, Perp(d), angleDeg, casting};
    // The loop does not stop at a match, so a weapon listed twice would be painted twice.
    for (const WeaponDrawing& w : kWeaponDrawings)
        if (w.weapon == L.weapon) w.draw(cr, L, g);
}

void DrawShield(cairo_t* cr, const FighterLook& L, V at, double shade) {
    switch (L.shield) {
    case Shield::None:
        return;
    case Shield::Round:
        cairo_arc(cr, at.x, at.y, 19, 0, 2 * M_PI);
        ShadePath(cr, Hex(0x7A5028), at + V{-14, -14}, at + V{14, 14}, shade);
        // The circle is built afresh for the rim, as ShadePath has already used the first one. The
        // rim is stroked directly, so its colour must be darkened by shade here.
        cairo_arc(cr, at.x, at.y, 19, 0, 2 * M_PI);
        SetRgb(cr, Darker(L.trim, shade));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Ball(cr, at, 5, L.metal, shade);
        return;
    case Shield::Kite:
    case Shield::Tower: {
        // The kite is narrower and longer, 17 to each side and 34 below the centre, and ends in a
        // point; the tower has 19 and 28 and a flat foot. Both rise 24 above it.
        const double w = L.shield == Shield::Kite ? 17 : 19, top = 24,
                     bottom = L.shield == Shield::Kite ? 34 : 28;
        MoveTo(cr, at + V{-w, -top + 4});
        CurveTo(cr, at + V{-w * 0.3, -top - 2}, at + V{w * 0.3, -top - 2}, at + V{w, -top + 4});
        if (L.shield == Shield::Kite) {
            CurveTo(cr, at + V{w, 6}, at + V{w * 0.6, bottom * 0.6}, at + V{0, bottom});
            CurveTo(cr, at + V{-w * 0.6, bottom * 0.6}, at + V{-w, 6}, at + V{-w, -top + 4});
        } else {
            LineTo(cr, at + V{w, bottom});
            LineTo(cr, at + V{-w, bottom});
        }
        cairo_close_path(cr);
        ShadePath(cr, L.cloth, at + V{-w, -top}, at + V{w, bottom}, shade);
        // The upright and the crossbar form one path and one stroke. Their ends stop short of the
        // outline so that the wide line does not spill over the edge.
        MoveTo(cr, at + V{0, -top + 2});
        LineTo(cr, at + V{0, bottom - 4});
        MoveTo(cr, at + V{-w + 3, -4});
        LineTo(cr, at + V{w - 3, -4});
        SetRgb(cr, Darker(L.trim, shade));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        return;
    }
    }
}

} // namespace gfx::parts
