#pragma once
// Who looks like what: a class's combat figure from its number and its name in the class table.
// Names are read for well-known words (WILK, SZKIELET, SMOK ...); a class whose name says nothing
// takes the look its number has in the bestiary (heroes 1..4, the cursed form 16, the monsters
// up to the final boss 30, townspeople above).
#include <string>

#include "forge/gfx/pack_figures.h"

namespace gfx {

// `name` in code page 1250, may be empty. The specialised figure is the same creature in finer
// gear: gold trim, a cape or crest, glowing eyes, a little larger.
FighterLook LookForClass(int klasa, const std::string& name, bool specialised);

// A short description of the look chosen (for the review sheets), ASCII.
std::string LookLabel(int klasa, const std::string& name);

} // namespace gfx
