#pragma once
// Map objects (item 1 of Gfx/Mapa.oil) and their shadows (item 9): trees of every region, rocks,
// bushes, walls, house parts, fences, town furniture, crypt walls and pillars, hell's rocks.
#include "engine/image.h"

namespace kit {
class Canvas;
}

namespace mapgfx {

using kit::Canvas;

// A house front filling a cell (plaster, timber frame, stone footing): `what` 0 a window,
// 1 a closed door, 2 an open door with warm light inside (the building entrances).
void HouseFront(Canvas& c, int what, bool hell);

// The picture of object value n (n >= 1; the list holds it as picture n - 1), 49×49.
Image ObjectPicture(int number);

// Its shadow: a soft black silhouette, cast down and to the right of the object once the game
// has drawn it at (+3, -4) with alpha 96.
Image ObjectShadow(const Image& picture);

} // namespace mapgfx
