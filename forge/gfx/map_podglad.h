#pragma once
// Review pictures of the map list: contact sheets of every item, and map views drawn with the
// game's own screen and image-list drawing (a town, a forest with monsters, a crypt under its
// darkness, a coast).
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "engine/oil_stream.h"

class TMapa;

namespace mapgfx {

// Writes reviewDir/mapa-*.png; false when a file cannot be written.
bool WriteMapReview(const std::vector<OilItem>& items, const TMapa* world, const TKlasy* classes,
                    const std::string& reviewDir);

} // namespace mapgfx
