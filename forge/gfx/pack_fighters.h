#pragma once
// The fighters of the combat screen: one generator that builds every class's figure from parts
// (body, head, limbs, weapon, armour, wings, tails) and poses it in the seven combat frames:
// standing, guarding, hurt, swing, strike, casting or using an item, running. Figures face right;
// the game mirrors the opponent.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "engine/image.h"
#include "forge/gfx/system_style.h"

namespace gfx {

// One frame of a combat figure; the figure stands on the tile's bottom with its middle at x 120.
inline constexpr int kFighterTile = 240;
inline constexpr int kFighterFrames = 7;
inline constexpr double kFighterGround = 232;

enum class Rig {
    Humanoid, // people, heroes, orcs, skeletons, ghosts, demons, brutes
    Beast,    // four legs: wolves, boars, cats, hounds, the dragon
    Crawler,  // many legs: spiders, scorpions, crabs
    Serpent,  // snakes and sea serpents
};

enum class Weapon { None, Sword, Axe, Mace, Staff, Dagger, Spear, Club, Scythe, Claws, Trident, Bow };
enum class Shield { None, Round, Kite, Tower };
enum class Headgear { None, Hair, LongHair, Hood, Helm, HornedHelm, Crown, WizardHat, Bandana, Skull };
enum class Covering { Cloth, Leather, Plate, Robe, Fur, Bone, Stone, Scales, Rags };

struct FighterLook {
    Rig rig = Rig::Humanoid;
    std::uint32_t seed = 1;
    double scale = 1.0;   // 1: a man about 155 pixels tall
    double offsetX = 0.0; // tile pixels, set by FitFighter

    // Colours.
    Rgb skin = Hex(0xE0B08A);
    Rgb cloth = Hex(0x5A3A22);
    Rgb armour = Hex(0x8A8F99);
    Rgb trim = Hex(0xC89B3C);
    Rgb hair = Hex(0x4A2E1A);
    Rgb eyes = Hex(0x202020);
    Rgb magic = Hex(0x66CCFF); // glow of casting and of enchanted things
    Rgb metal = Hex(0xC8CCD4); // blades

    // Humanoid parts.
    Covering covering = Covering::Cloth;
    Weapon weapon = Weapon::Sword;
    Shield shield = Shield::None;
    Headgear headgear = Headgear::Hair;
    bool beard = false;
    bool cape = false;
    bool robe = false; // a long skirt over the legs
    bool pointedEars = false;
    bool tusks = false;
    bool horns = false;
    bool tail = false;
    bool batWings = false;
    bool featherWings = false;
    bool glowEyes = false;
    bool skeleton = false; // bones instead of flesh
    bool ghost = false;    // no legs, a fading wisp, see-through
    bool aura = false;     // a faint glow around the figure
    double bulk = 1.0;     // limb and body thickness
    double legLength = 1.0;
    double armLength = 1.0;
    double hunch = 0.0; // extra forward lean, degrees
    double headSize = 1.0;

    // Beast parts.
    double snout = 1.0; // muzzle length
    bool mane = false;
    bool stripes = false;
    bool spots = false;
    bool fire = false;     // flames along the back (hellhounds) or breath (the dragon)
    bool longNeck = false; // the dragon
    bool spikes = false;
    bool bushyTail = true;
    bool ears = true;
    Rgb belly = Hex(0xBFA58A);

    // Crawler parts.
    bool pincers = false;
    bool stinger = false;
    bool shell = false; // a crab's wide shell
    int legPairs = 4;

    // Serpent parts.
    bool hood = false;
};

// The figure in one frame (0..6), drawn into a kFighterTile square whose top-left corner is the
// current origin of `cr`. Glows and breath are left out when `effects` is false.
void DrawFighter(cairo_t* cr, const FighterLook& look, int frame, bool effects = true);

// The look scaled down (never up) and shifted so that all seven frames fit the tile with their
// feet on the ground and the figures centred.
FighterLook FitFighter(FighterLook look);

// The seven frames side by side: 1680 × 240, straight alpha.
Image FighterStrip(const FighterLook& look);

} // namespace gfx
