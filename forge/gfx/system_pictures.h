#pragma once
// The screens and the fighters: Gfx/System.oil and a combat pack Gfx/P<nnn>.oil for every class
// that can be met in a fight.
#include <string>

// Reads gameDir/World.map (which classes exist) and writes gameDir/Gfx/System.oil and the packs,
// and review pictures into reviewDir. Returns 0, or 1 with a message.
int ForgeSystemPictures(const std::string& gameDir, const std::string& reviewDir);
