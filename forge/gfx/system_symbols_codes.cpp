// The symbols of the codes: 0..9 spells, 10..19 items, 20..25 combat actions, 26..41 the rewards,
// services and extras.
#include <cmath>

#include "forge/gfx/system_symbols.h"
#include "forge/gfx/system_symbols_parts.h"

namespace gfx {
namespace {

using namespace symbol_parts;

// REGENERACJA: a heart inside a turning arrow
void Regeneration(cairo_t* cr) {
    // The arc covers 5.2 radians and leaves a gap of about 62 degrees on the right, where the
    // arrowhead points. The heart stays well inside the ring.
    CurvedArrow(cr, 50, 52, 36, 0.4, 5.6, Hex(0x50D060), 7);
    Heart(cr, 50, 52, 20, Hex(0xE83A40));
}

// SIŁA SMOKA: dragon claws in fire
void DragonStrength(cairo_t* cr) {
    // Fire goes first as the backdrop; the claws would vanish under it in the other order.
    Flames(cr, 50, 58, 40);
    Claws(cr, Hex(0xF0E8D0));
}

// KAMIENNA SKÓRA: a shield of stone
void StoneSkin(cairo_t* cr) {
    SymbolShield(cr, 50, 48, 34, 0.55, 0.55, 0.52);
    // Two separate cracks share one path and one stroke, laid over the shield's gold bands.
    cairo_move_to(cr, 34, 30);
    cairo_line_to(cr, 44, 44);
    cairo_line_to(cr, 40, 58);
    cairo_move_to(cr, 62, 24);
    cairo_line_to(cr, 58, 40);
    cairo_line_to(cr, 68, 52);
    SetRgb(cr, Hex(0x2A2A28));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// CZYSTOŚĆ DUSZY: a radiant white star
void PureSoul(cairo_t* cr) {
    Glow(cr, 50, 50, 46, Hex(0xFFF4C0), 0.9);
    // Rays stand 30 degrees apart and run from radius 20 to 44 for even k and 36 for odd k. They
    // stay inside the glow's radius of 46, and the star comes last so that its points, reaching
    // 22, cover inner ends they meet.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, 50 + std::cos(a) * 20, 50 + std::sin(a) * 20);
        cairo_line_to(cr, 50 + std::cos(a) * (k % 2 ? 36 : 44), 50 + std::sin(a) * (k % 2 ? 36 : 44));
    }
    SetRgb(cr, Hex(0xFFE070));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    SymbolStar(cr, 50, 50, 22, 1.0, 0.98, 0.9);
}

// BŁYSK OGNIA: a fireball
void FireFlash(cairo_t* cr) {
    // With s 42 the highest tip is at y 1.6 and the base at 89.8, so the flames nearly fill the
    // box.
    Flames(cr, 50, 52, 42);
}

// TRUPI JAD: a poison drop with a skull
void CorpsePoison(cairo_t* cr) {
    // The drop spans y 19.6 to 93.8. The skull sits in its round lower part, with the jaw drawn
    // after the cranium to cover its lower edge and the sockets last.
    Drop(cr, 50, 56, 28, Hex(0x58C030));
    cairo_arc(cr, 50, 58, 11, 0, 2 * M_PI);
    Lit(cr, Hex(0xEDE6D0), 39, 47, 61, 69, 1.4);
    RoundedRect(cr, 44, 65, 12, 8, 2);
    Lit(cr, Hex(0xEDE6D0), 44, 65, 56, 73, 1.4);
    cairo_arc(cr, 46, 57, 3, 0, 2 * M_PI);
    cairo_arc(cr, 54, 57, 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.1, 0.15, 0.05);
    cairo_fill(cr);
}

// POCHŁANIACZ SIŁ: a draining vortex
void PowerDrain(cairo_t* cr) {
    // The spiral's arms reach 38 plus half their 8 wide stroke, 42 in all, so they stay within the
    // glow's radius of 44.
    Glow(cr, 50, 50, 44, Hex(0xA040E0), 0.6);
    Spiral(cr, 50, 50, 38, Hex(0xA050E8));
}

// DELIKATNOŚĆ: a shattered shield
void Frailty(cairo_t* cr) {
    // Placed left of centre, so its right edge at x 74 leaves room for the two shards.
    SymbolShield(cr, 44, 50, 30, 0.75, 0.55, 0.6);
    // The crack starts just above the shield's top edge, so it appears to break in from outside.
    cairo_move_to(cr, 58, 16);
    cairo_line_to(cr, 48, 38);
    cairo_line_to(cr, 60, 50);
    cairo_line_to(cr, 46, 80);
    SetRgb(cr, Hex(0x1A1010));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Shards use a tint close to the shield's own; the gradient corners are each centre plus and
    // minus its half-sizes, such as 80 - 6 and 30 - 9.
    Diamond(cr, 80, 30, 6, 9);
    Lit(cr, Hex(0xC08890), 74, 21, 86, 39, 1.4);
    Diamond(cr, 84, 60, 5, 7);
    Lit(cr, Hex(0xC08890), 79, 53, 89, 67, 1.4);
}

// SPUSTOSZENIE: a black lightning on a red burst
void Devastation(cairo_t* cr) {
    Star(cr, 50, 50, 46, 22, 10, 0.2);
    Lit(cr, Hex(0xB02018), 4, 4, 96, 96, 2);
    // The sideways steps at y 54 and y 42 give the bolt its zigzag. One closed path keeps the
    // outline unbroken around it.
    cairo_move_to(cr, 58, 8);
    cairo_line_to(cr, 32, 54);
    cairo_line_to(cr, 50, 54);
    cairo_line_to(cr, 40, 92);
    cairo_line_to(cr, 70, 42);
    cairo_line_to(cr, 52, 42);
    cairo_close_path(cr);
    Lit(cr, Hex(0x2A2030), 32, 8, 70, 92, 2);
}

// WAMPIRZE KŁY: two fangs and a drop of blood
void VampireFangs(cairo_t* cr) {
    for (int k = 0; k < 2; ++k) {
        // The fangs are centred on x 30 and 70 and are 26 wide at the top, covering 17 to 43 and
        // 57 to 83. That leaves the middle free for the drop, which spans y 65 to 91.5.
        const double x = 30 + k * 40;
        cairo_move_to(cr, x - 13, 14);
        cairo_curve_to(cr, x - 12, 44, x - 4, 66, x + 2, 76);
        cairo_curve_to(cr, x + 6, 56, x + 12, 36, x + 13, 14);
        cairo_close_path(cr);
        Lit(cr, Hex(0xF4EEDC), x - 13, 14, x + 13, 76);
    }
    Drop(cr, 50, 78, 10, Hex(0xD01828));
}

// MIKSTURA ŻYCIA
void LifePotion(cairo_t* cr) {
    // Emblem 3 is the heart, which BodyElixir also uses, so only the liquid's colour tells the two
    // flasks apart.
    Flask(cr, Hex(0xE02830), 3);
}

// PIERŚCIEŃ ATAKU
void AttackRing(cairo_t* cr) {
    // The first colour is the metal for hoop and setting, the second the stone.
    RingShape(cr, Hex(0xE0B030), Hex(0xE02020));
}

// AMULET UKOJENIA
void SoothingAmulet(cairo_t* cr) {
    // Emblem 0 has no case of its own in AmuletShape and therefore shows the blue stone.
    AmuletShape(cr, Hex(0x3080F0), 0);
}

// AMULET KONTRY
void CounterAmulet(cairo_t* cr) {
    // Emblem 1 puts crossed swords where the stone would be; the orange remains as the disc behind
    // them.
    AmuletShape(cr, Hex(0xE07020), 1);
}

// ZIOŁA ELFÓW: a bundle of herbs
void ElvenHerbs(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        // Angles run from -60 to 60 degrees in steps of 30, measured from straight up, which is
        // why sine gives x and cosine gives y. The middle leaf ends at (50, 12), the first near
        // (15.4, 34).
        const double a = (-60 + k * 30) * M_PI / 180;
        const double tx = 50 + std::sin(a) * 40, ty = 56 - std::cos(a) * 44;
        cairo_move_to(cr, 50, 80);
        cairo_curve_to(cr, 50 + std::sin(a) * 10 - 10, 50, tx - 8, ty + 8, tx, ty);
        cairo_curve_to(cr, tx + 8, ty + 10, 50 + std::sin(a) * 10 + 10, 50, 50, 80);
        cairo_close_path(cr);
        Lit(cr, k % 2 ? Hex(0x48B040) : Hex(0x70D050), tx - 10, ty, 50, 80, 1.6);
    }
    // All leaves start at (50, 80), and the band drawn last hides that shared root.
    RoundedRect(cr, 40, 72, 20, 10, 3);
    Lit(cr, Hex(0xC89040), 40, 72, 60, 82, 1.6);
}

// MIKSTURA MANY
void ManaPotion(cairo_t* cr) {
    // Emblem 0 leaves the flask without a picture, so the blue liquid alone marks it.
    Flask(cr, Hex(0x2860E8), 0);
}

// PIERŚCIEŃ CHAOSU
void ChaosRing(cairo_t* cr) {
    RingShape(cr, Hex(0xB8C0C8), Hex(0xA030E0));
}

// AMULET UNIKU
void DodgeAmulet(cairo_t* cr) {
    AmuletShape(cr, Hex(0x30B060), 2);
}

// PIERŚCIEŃ MROKU
void DarkRing(cairo_t* cr) {
    // The dark halo is centred near the stone rather than the hoop, and it must be painted before
    // the ring to stay behind it.
    Glow(cr, 50, 30, 36, Hex(0x301040), 0.8);
    RingShape(cr, Hex(0x4A4450), Hex(0x302040));
}

// AMULET SKAZY
void FlawAmulet(cairo_t* cr) {
    AmuletShape(cr, Hex(0x708020), 3);
}

// ATAK
void Attack(cairo_t* cr) {
    // Runs from the lower left to the upper right, so the pommel is at (18, 82) and the tip at
    // (84, 16).
    SymbolSword(cr, 18, 82, 84, 16, 12);
}

// OBRONA
void Defence(cairo_t* cr) {
    // With s 36 the bottom point lands at y 89.4, which keeps the shield inside the box.
    SymbolShield(cr, 50, 48, 36, 0.55, 0.16, 0.14);
}

// PRZEDMIOTY
void Items(cairo_t* cr) {
    // The Items panel button shows this same bag through code 22.
    Bag(cr, Hex(0x9A6A38), false);
}

// CZARY
void Spells(cairo_t* cr) {
    Book(cr, Hex(0x5A2A8A), true, Hex(0x80C0FF));
}

// UCIECZKA: a boot running off, with dust
void Flight(cairo_t* cr) {
    // Speed lines start further right on each lower row, at x 60, 64 and 68. They are drawn first,
    // so the boot covers their left ends.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 60 + k * 4, 28 + k * 18);
        cairo_line_to(cr, 90, 28 + k * 18);
    }
    SetRgb(cr, Hex(0xE8E0D0), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    // Mirrors the boot by mapping x to 100 - x: the toe moves from 90 to 10 and points left, away
    // from the speed lines. The restore ends the mirroring.
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
    Boot(cr, Hex(0x8A5A30), false);
    cairo_restore(cr);
}

// WSTECZ
void Back(cairo_t* cr) {
    // Head and curved tail form one closed path, so no outline crosses the place where they join
    // at x 44.
    cairo_move_to(cr, 10, 50);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 44, 38);
    cairo_curve_to(cr, 74, 38, 90, 52, 90, 80);
    cairo_curve_to(cr, 80, 66, 66, 62, 44, 62);
    cairo_line_to(cr, 44, 80);
    cairo_close_path(cr);
    Lit(cr, Hex(0xE8C050), 10, 20, 90, 80);
}

// experience: a star with sparkles
void Experience(cairo_t* cr) {
    SymbolStar(cr, 50, 52, 40, 1.0, 0.84, 0.25);
    SymbolStar(cr, 80, 18, 10, 1.0, 1.0, 0.8);
    SymbolStar(cr, 18, 22, 7, 1.0, 1.0, 0.8);
}

// gold: a stack of coins
void Gold(cairo_t* cr) {
    // Coins are painted from the bottom up, 9 apart. A coin of radius 22 is about 9.2 in
    // half-height, so each covers the back of the one below and leaves its front edge showing.
    for (int k = 0; k < 5; ++k)
        SymbolCoin(cr, 40, 80 - k * 9, 22);
    // The shorter stack overlaps the first in x 46 to 62 and is painted later, so it stands in
    // front.
    for (int k = 0; k < 3; ++k)
        SymbolCoin(cr, 66, 82 - k * 9, 20);
}

// NOCLEG: a bed under the moon
void Lodging(cairo_t* cr) {
    RoundedRect(cr, 10, 54, 80, 20, 4);
    Lit(cr, Hex(0x8A5A30), 10, 54, 90, 74);
    RoundedRect(cr, 10, 40, 10, 44, 3);
    Lit(cr, Hex(0x6A4020), 10, 40, 20, 84);
    RoundedRect(cr, 80, 50, 10, 34, 3);
    Lit(cr, Hex(0x6A4020), 80, 50, 90, 84);
    RoundedRect(cr, 22, 46, 20, 11, 5);
    Lit(cr, Hex(0xF2EEE4), 22, 46, 42, 57, 1.6);
    // The blanket starts at x 38 and covers the last 4 units of the pillow, which must therefore
    // come first.
    RoundedRect(cr, 38, 48, 42, 10, 4);
    Lit(cr, Hex(0x3A60B0), 38, 48, 80, 58, 1.6);
    cairo_arc(cr, 70, 22, 14, 0, 2 * M_PI);
    cairo_arc_negative(cr, 78, 16, 12, 2 * M_PI, 0);
    // The overlap of the two discs counts twice and stays unpainted under this rule. Winding is
    // set again right after, since the rule stays in the context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Lit(cr, Hex(0xF8E890), 56, 8, 84, 36, 1.4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// MAPA ŚWIATA: a parchment with a route and a cross
void WorldMap(cairo_t* cr) {
    // Top and bottom edges bend at x 36 and 64, and each of the four corners pairs is 66 high, so
    // the sheet looks folded while keeping a constant height.
    cairo_move_to(cr, 10, 20);
    cairo_line_to(cr, 36, 12);
    cairo_line_to(cr, 64, 22);
    cairo_line_to(cr, 90, 14);
    cairo_line_to(cr, 90, 80);
    cairo_line_to(cr, 64, 88);
    cairo_line_to(cr, 36, 78);
    cairo_line_to(cr, 10, 86);
    cairo_close_path(cr);
    Lit(cr, Hex(0xE8D8A8), 10, 12, 90, 88);
    cairo_move_to(cr, 20, 70);
    cairo_curve_to(cr, 34, 50, 46, 70, 56, 50);
    cairo_curve_to(cr, 62, 40, 70, 44, 74, 34);
    SetRgb(cr, Hex(0x7A5A30));
    cairo_set_line_width(cr, 2.4);
    // Only the route is dashed. The reset must come before the cross, whose two bars would
    // otherwise be broken up as well.
    cairo_set_dash(cr, kRouteDash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, 68, 26);
    cairo_line_to(cr, 82, 40);
    cairo_move_to(cr, 82, 26);
    cairo_line_to(cr, 68, 40);
    SetRgb(cr, Hex(0xC02020));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
}

// PRZYŚPIESZENIE: a winged boot
void Speed(cairo_t* cr) {
    // The wings lie to the left of the boot, behind the toe that points right, so this one is not
    // mirrored.
    Boot(cr, Hex(0x3A7AB0), true);
}

// SPECJALIZACJA: a crown
void Specialisation(cairo_t* cr) {
    cairo_move_to(cr, 14, 76);
    cairo_line_to(cr, 10, 30);
    cairo_line_to(cr, 32, 50);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 90, 30);
    cairo_line_to(cr, 86, 76);
    cairo_close_path(cr);
    Lit(cr, Hex(0xE8B830), 10, 18, 90, 76);
    // The band spans y 72 to 84 and covers the crown's lower edge at y 76. The stones follow
    // because they lie on the finished metal.
    RoundedRect(cr, 12, 72, 76, 12, 3);
    Lit(cr, Hex(0xD8A020), 12, 72, 88, 84);
    Gem(cr, 50, 56, 8, Hex(0xD02040));
    Gem(cr, 28, 62, 5, Hex(0x2060D0));
    Gem(cr, 72, 62, 5, Hex(0x20A040));
}

// smith: an anvil and a hammer
void Smithing(cairo_t* cr) {
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 88, 50);
    cairo_curve_to(cr, 86, 60, 76, 64, 66, 64);
    cairo_line_to(cr, 62, 76);
    cairo_line_to(cr, 74, 86);
    cairo_line_to(cr, 26, 86);
    cairo_line_to(cr, 38, 76);
    cairo_line_to(cr, 34, 64);
    cairo_curve_to(cr, 22, 64, 12, 60, 8, 50);
    cairo_close_path(cr);
    Lit(cr, Hex(0x5A6068), 8, 50, 88, 86);
    // The handle is stroked twice on the same line, 9 wide in dark and 5.5 in wood colour, leaving
    // a rim of 1.75 on each side.
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 74, 10);
    SetRgb(cr, Hex(0x3A2414));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 74, 10);
    SetRgb(cr, Hex(0x8A5A30));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 40);
    // Matches the slope of the handle, whose angle from (30, 40) to (74, 10) is about -0.598
    // radians, so the head sits square to it. The path keeps its rotation after restore, while
    // Lit's gradient is given in unrotated box units.
    cairo_rotate(cr, -0.6);
    RoundedRect(cr, -14, -9, 28, 18, 3);
    cairo_restore(cr);
    Lit(cr, Hex(0x9098A4), 16, 30, 44, 50);
    // Sparks start 3 apart at y 44 but end 8 apart and ever higher, from (56, 30) to (80, 24), so
    // they fan out to the right.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 52 + k * 3, 44);
        cairo_line_to(cr, 56 + k * 8, 30 - k * 2);
    }
    SetRgb(cr, Hex(0xFFC040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// passage: a sailing ship on waves
void Passage(cairo_t* cr) {
    // The mast comes first: it ends at y 64, and the hull painted later from y 62 hides its foot.
    cairo_move_to(cr, 48, 14);
    cairo_line_to(cr, 48, 64);
    SetRgb(cr, Hex(0x4A2E18));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 52, 16);
    cairo_curve_to(cr, 70, 26, 78, 42, 80, 58);
    cairo_line_to(cr, 52, 58);
    cairo_close_path(cr);
    Lit(cr, Hex(0xF4EEDC), 52, 16, 80, 58);
    cairo_move_to(cr, 44, 20);
    cairo_curve_to(cr, 32, 30, 26, 44, 24, 58);
    cairo_line_to(cr, 44, 58);
    cairo_close_path(cr);
    Lit(cr, Hex(0xE8DEC4), 24, 20, 44, 58);
    cairo_move_to(cr, 12, 62);
    cairo_line_to(cr, 88, 62);
    cairo_line_to(cr, 76, 78);
    cairo_line_to(cr, 22, 78);
    cairo_close_path(cr);
    Lit(cr, Hex(0x8A5A30), 12, 62, 88, 78);
    cairo_move_to(cr, 4, 86);
    // Each wave starts where the last one ended and is 24 wide, with ends at x 28, 52, 76 and 100.
    // Control points at y 80 and 92 make it rise and then dip around y 86.
    for (int k = 0; k < 4; ++k)
        cairo_curve_to(cr, 10 + k * 24, 80, 18 + k * 24, 92, 28 + k * 24, 86);
    SetRgb(cr, Hex(0x3A8AD0));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// BYSTRE OKO
void KeenEye(cairo_t* cr) {
    // With s 42 the corners lie at x 8 and 92, and the iris has a radius of about 15.
    Eye(cr, 50, 50, 42, Hex(0x2A8AD0));
}

// MAGICZNY PLECAK
void MagicBackpack(cairo_t* cr) {
    // The glow is laid down first so that it shines around the bag instead of tinting it; true
    // adds the pocket and buckle.
    Glow(cr, 50, 56, 46, Hex(0x80E0FF), 0.55);
    Bag(cr, Hex(0x6A7A3A), true);
}

// MAGICZNA KSIĘGA
void MagicBook(cairo_t* cr) {
    // Uses the same closed book as the Bestiary button, in red and without the claw mark.
    Book(cr, Hex(0x8A2020), false, Hex(0xFFD060));
}

// ELIKSIR ATAKU
void AttackElixir(cairo_t* cr) {
    Flask(cr, Hex(0xE05020), 1);
}

// ELIKSIR OBRONY
void DefenceElixir(cairo_t* cr) {
    Flask(cr, Hex(0x5070A0), 2);
}

// ELIKSIR CIAŁA
void BodyElixir(cairo_t* cr) {
    Flask(cr, Hex(0x40B040), 3);
}

// ELIKSIR DUCHA
void SpiritElixir(cairo_t* cr) {
    Flask(cr, Hex(0x9040D0), 4);
}

// SZÓSTY ZMYSŁ: an eye in a radiant triangle
void SixthSense(cairo_t* cr) {
    Glow(cr, 50, 56, 46, Hex(0xFF60C0), 0.5);
    cairo_move_to(cr, 50, 8);
    cairo_line_to(cr, 92, 84);
    cairo_line_to(cr, 8, 84);
    cairo_close_path(cr);
    Lit(cr, Hex(0xB040A0), 8, 8, 92, 84);
    // At y 60 the triangle spans about x 21 to 79, so the eye's corners at 26 and 74 stay inside
    // it.
    Eye(cr, 50, 60, 24, Hex(0xE03060));
}

// Pairs each code with its drawing function, one entry for every code from 0 to 41. Codes must
// stay unique, because DrawSymbol runs each entry that matches, and they must agree with the
// ranges tested in CodeWorksOnSelf.
const CodeSymbol kCodeSymbols[] = {
    {0, Regeneration},   {1, DragonStrength},  {2, StoneSkin},       {3, PureSoul},       {4, FireFlash},
    {5, CorpsePoison},   {6, PowerDrain},      {7, Frailty},         {8, Devastation},    {9, VampireFangs},
    {10, LifePotion},    {11, AttackRing},     {12, SoothingAmulet}, {13, CounterAmulet}, {14, ElvenHerbs},
    {15, ManaPotion},    {16, ChaosRing},      {17, DodgeAmulet},    {18, DarkRing},      {19, FlawAmulet},
    {20, Attack},        {21, Defence},        {22, Items},          {23, Spells},        {24, Flight},
    {25, Back},          {26, Experience},     {27, Gold},           {28, Lodging},       {29, WorldMap},
    {30, Speed},         {31, Specialisation}, {32, Smithing},       {33, Passage},       {34, KeenEye},
    {35, MagicBackpack}, {36, MagicBook},      {37, AttackElixir},   {38, DefenceElixir}, {39, BodyElixir},
    {40, SpiritElixir},  {41, SixthSense},
};

} // namespace

std::span<const CodeSymbol> CodeSymbols() {
    // Returns a view of the static table without copying it, so the span stays valid while the
    // program runs.
    return kCodeSymbols;
}

} // namespace gfx
