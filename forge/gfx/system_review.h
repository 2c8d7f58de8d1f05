#pragma once
// Checks and review pictures of the screens and the fighters.
#include <string>
#include <vector>

#include "engine/oil_stream.h"
#include "forge/gfx/system_pictures.h"

namespace gfx {

// Reads the written files back: every item number the game draws is in System.oil with the tile
// size it is drawn with, and every class's pack loads as its own class. Empty when all is well.
std::string ValidateSystemPictures(const std::string& gameDir, const std::vector<FightingClass>& classes);

// reviewDir/system-sheet.png (every item), packs-sheet.png (a sample of the bestiary) and
// packs-sheet-people.png (the townspeople).
void WriteSystemReview(const std::string& gameDir, const std::string& reviewDir,
                       const std::vector<OilItem>& systemItems, const std::vector<FightingClass>& classes,
                       const wyglady::TWyglady& looks);

} // namespace gfx
