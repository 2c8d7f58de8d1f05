#pragma once
// The painted pictures of System.oil: the fight backgrounds of the six regions, the crypt and the
// boss hall; the six town buildings; the title and the menu's side pictures; the casting glow and
// the hit flashes.
#include <string>

#include "engine/image.h"
#include "forge/gfx/pack_fighters.h"

namespace gfx {

Image Background(int region);                      // 27..32 regions, 33 crypt, 34 boss hall: 640 × 342
Image BuildingPicture(int kind);                   // 1..6 smith .. alchemist: 290 × 280
Image TitlePicture(const std::string& fontFolder); // 620 × 128
// 141 × 215: the hero on the left, the lord of hell on the right, each in its frame.
Image MenuSidePicture(bool right, const FighterLook& figure);
Image CastGlow();         // 4 frames of 120 × 232, light (the fight tints it)
Image HitFlash(int kind); // 1 blood, 2 magic, 3 bone dust: 120 × 120

} // namespace gfx
