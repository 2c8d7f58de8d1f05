#pragma once
// The map pictures, Gfx/Mapa.oil: ground and transition tiles, objects and their shadows,
// character sprites, entrances, pick-ups, markers, the world-map picture and the crypt darkness.
#include <string>

// Reads gameDir/World.map (for the world-map picture and the numbers the world uses) and writes
// gameDir/Gfx/Mapa.oil, and review pictures into reviewDir. Returns 0, or 1 with a message.
int ForgeMapPictures(const std::string& gameDir, const std::string& reviewDir);
