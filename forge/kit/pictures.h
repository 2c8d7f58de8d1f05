#pragma once
// Operations on finished pictures: blur and soft shadows, copying and blending one picture over
// another, and tile sheets.
#include <vector>

#include "engine/image.h"

namespace kit {

// Box blur of the alpha channel (three passes approximate a gaussian); colours are left alone.
void BlurAlpha(Image& picture, int radius);
// The soft dark silhouette of a picture: black, alpha = the picture's alpha moved by (dx, dy),
// blurred and scaled by strength; the picture keeps its size.
Image ShadowOf(const Image& picture, int dx, int dy, int blur, double strength);
// Copies a picture over another at (x, y) with ordinary alpha blending (straight alpha).
void Blend(Image& under, const Image& over, int x = 0, int y = 0);
// Copies `src` into `dst` at (x, y) (no blending; clipped).
void Blit(Image& dst, const Image& src, int x, int y);

// An empty sheet of `count` tiles in rows of `columns`, transparent.
Image Sheet(int tileWidth, int tileHeight, int count, int columns);
// Pictures of equal size side by side, `columns` to a row, into one sheet.
Image Sheet(const std::vector<Image>& tiles, int columns);
void PutTile(Image& sheet, int tileWidth, int tileHeight, int index, const Image& tile);
Image GetTile(const Image& sheet, int tileWidth, int tileHeight, int index);

} // namespace kit
