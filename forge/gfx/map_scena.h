#pragma once
// Map views drawn with the game's own screen and image-list drawing, in the order the map drawing
// of the game lays them out: grounds, animated overlays, transitions, shadows, objects, entrances
// and transporters, pick-ups, characters with their markers and, in the crypts, the darkness.
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "engine/image.h"
#include "engine/oil_stream.h"

class TMapa;

namespace mapgfx {

struct Scena {
    std::string nazwa;
    Image obraz; // 640×480
};

// The views of small hand-built places (a town, a forest with monsters, a crypt, a coast), and,
// when a world is given, of the same kinds of places found in it.
std::vector<Scena> Sceny(const std::vector<OilItem>& items, const TMapa* world, const TKlasy* classes);

} // namespace mapgfx
