#pragma once
// The ground tiles of the map (item 0 of Gfx/Mapa.oil): one seamless 49×49 picture per ground
// number, the second frame of the deep water (0) and the pulsing overlays of the animated grounds.
#include <vector>

#include "engine/image.h"

namespace mapgfx {

// Ground picture n (0 <= n < 256). Numbers the world does not name get a quiet variant of one of
// the natural grounds, so that every number has a tileable picture.
Image GroundPicture(int number);

// Pictures 0 .. count - 1.
std::vector<Image> GroundPictures(int count);

} // namespace mapgfx
