#pragma once
// The world-map picture (item 7 of Gfx/Mapa.oil): the surface at 4 pixels a cell.
#include <vector>

#include "engine/image.h"

class TMapa;

namespace mapgfx {

inline constexpr int kPikseleNaPole = 4;

// 1,024×1,024: each cell in the mean colour of its ground picture, blended across the cell by
// its transition the way the map draws it; the sea shaded by its distance from the shore, the
// mountains lit from the top-left, objects as darker dots, roofs as blocks, and the entrances,
// crypt doors and transporters marked. Without a world, open sea.
Image WorldMapPicture(const TMapa* world, const std::vector<Image>& grounds,
                      const std::vector<Image>& objects);

} // namespace mapgfx
