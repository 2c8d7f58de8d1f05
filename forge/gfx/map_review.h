#pragma once
// Review pictures of the map list: contact sheets of every item. The views of the map itself are
// drawn by the game (the review program).
#include <string>
#include <vector>

#include "engine/oil_stream.h"

namespace mapgfx {

// Writes reviewDir/mapa-*.png; false when a file cannot be written.
bool WriteMapReview(const std::vector<OilItem>& items, const std::string& reviewDir);

} // namespace mapgfx
