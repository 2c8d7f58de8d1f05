#pragma once
// Character sprites (items 2 and 3 of Gfx/Mapa.oil): three 49×49 walking frames per class, seen
// from above and facing down the screen (the game turns them to face their way).
#include <array>
#include <string>
#include <string_view>

#include "engine/image.h"
#include "forge/gfx/map_wyglad.h"

namespace mapgfx {

// Frame 0 (standing), 1 or 2 (a step with either foot) of a class of look `look`; `special`
// draws the stronger, specialised variant.
Image CharacterFrame(const Wyglad& look, int frame, bool special);

// The class whose name holds `word` (folded to plain capitals, e.g. "WILK"), from class 5 up;
// `fallback` when no name holds it. Review pictures use it to show the figures they mean.
int KlasaWedlugSlowa(const std::array<std::string, 256>& names, std::string_view word, int fallback);

} // namespace mapgfx
