/*
 * Works on whole pictures in memory, pixel by pixel. Shadows are made by copying a shifted alpha
 * channel, blurring it with repeated box averages and scaling the result. Tile sheets number their
 * tiles row by row from the top left, and the functions that write, read or assemble them share
 * that index arithmetic. Blending and copying clip to the target, so offsets may be negative or
 * reach past its edges.
 */
#include "forge/kit/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kit {

namespace {

// Averages along one axis with a running sum, so the cost does not grow with the radius. Values
// outside the picture count as 0 while the divisor stays the full span, so opaque areas fade at
// the border: with radius 1, the first of a row of 255s becomes (510 + 1) / 3 = 170.
void BoxPass(std::vector<int>& a, int w, int h, int radius, bool horizontal) {
    // A separate output is needed because the running sum later subtracts values that have already
    // been passed.
    std::vector<int> out(a.size());
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
        auto idx = [&](int i) {
            return horizontal ? static_cast<std::size_t>(line) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(i)
                              : static_cast<std::size_t>(i) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(line);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < n) sum += a[idx(i)];
        const int span = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            out[idx(i)] = (sum + span / 2) / span;
            // Moves the window on by one: the value at its left end leaves and the next one on the
            // right enters.
            const int leave = i - radius, enter = i + radius + 1;
            if (leave >= 0) sum -= a[idx(leave)];
            if (enter < n) sum += a[idx(enter)];
        }
    }
    a.swap(out);
}

} // namespace

void BlurAlpha(Image& picture, int radius) {
    if (radius <= 0 || picture.empty()) return;
    std::vector<int> a(picture.pixels.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<int>(picture.pixels[i] >> 24);
    // Each pass spreads alpha by `radius` pixels, so the three together reach up to 3 * radius
    // from an edge.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(a, picture.width, picture.height, radius, true);
        BoxPass(a, picture.width, picture.height, radius, false);
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        picture.pixels[i] =
            (static_cast<std::uint32_t>(std::clamp(a[i], 0, 255)) << 24) | (picture.pixels[i] & 0xFFFFFFu);
}

Image ShadowOf(const Image& picture, int dx, int dy, int blur, double strength) {
    Image out(picture.width, picture.height, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = x - dx, sy = y - dy;
            // What the shift moves out of the picture is lost before the blur, so it cannot bleed
            // back in; a picture needs a margin for its whole shadow to show.
            if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
            out.at(x, y) = picture.at(sx, sy) & 0xFF000000u;
        }
    }
    BlurAlpha(out, blur);
    for (std::uint32_t& p : out.pixels) {
        // Strength may exceed 1 to deepen a faint blur; the clamp keeps the alpha within its eight
        // bits.
        const double a = static_cast<double>(p >> 24) * strength;
        p = static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0, 255.0))) << 24;
    }
    return out;
}

void Blend(Image& under, const Image& over, int ox, int oy) {
    for (int y = 0; y < over.height; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= under.height) continue;
        for (int x = 0; x < over.width; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= under.width) continue;
            const std::uint32_t s = over.at(x, y);
            const std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            std::uint32_t& d = under.at(tx, ty);
            if (sa == 255) {
                d = s;
                continue;
            }
            const std::uint32_t da = d >> 24;
            // The alpha is kept 255 times too large so that the colour division below loses no
            // precision. Half-transparent white (128) over opaque black gives 128 * 255 + 255 *
            // 127 = 65025, that is alpha 255, and each channel comes out as 128.
            const std::uint32_t oa = sa * 255 + da * (255 - sa); // out alpha × 255
            if (oa == 0) {
                d = 0;
                continue;
            }
            auto ch = [&](int shift) {
                const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                // Each colour is weighted by its own alpha and divided by the resulting one, so
                // the hidden colour of a transparent pixel below adds nothing. The sums fit in 32
                // bits.
                return ((sc * sa * 255 + dc * da * (255 - sa)) + oa / 2) / oa;
            };
            d = (((oa + 127) / 255) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
}

void Blit(Image& dst, const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            dst.at(tx, ty) = src.at(col, row);
        }
    }
}

Image Sheet(int tileWidth, int tileHeight, int count, int columns) {
    // Rounds up so that a part-filled last row gets its space: 10 tiles in 4 columns need 3 rows.
    // `columns` must be positive.
    const int rows = (count + columns - 1) / columns;
    return Image(tileWidth * columns, tileHeight * std::max(rows, 1), 0);
}

Image Sheet(const std::vector<Image>& tiles, int columns) {
    if (tiles.empty()) return {};
    const int w = tiles.front().width, h = tiles.front().height;
    const int count = static_cast<int>(tiles.size());
    // Fewer tiles than columns make a narrower sheet rather than empty cells, and the lower limit
    // keeps the divisions below valid. The first tile sets the cell size.
    columns = std::max(1, std::min(columns, count));
    Image out = Sheet(w, h, count, columns);
    for (int i = 0; i < count; ++i)
        Blit(out, tiles[static_cast<std::size_t>(i)], (i % columns) * w, (i / columns) * h);
    return out;
}

void PutTile(Image& sheet, int tileWidth, int tileHeight, int index, const Image& tile) {
    // The column count comes from the sheet's width: 128 wide with 32-pixel tiles has 4, so index
    // 6 lands in column 2, row 1. The sheet must be at least one tile wide and contain the indexed
    // cell.
    const int columns = sheet.width / tileWidth;
    const int ox = (index % columns) * tileWidth, oy = (index / columns) * tileHeight;
    for (int y = 0; y < tileHeight && y < tile.height; ++y)
        for (int x = 0; x < tileWidth && x < tile.width; ++x)
            sheet.at(ox + x, oy + y) = tile.at(x, y);
}

Image GetTile(const Image& sheet, int tileWidth, int tileHeight, int index) {
    const int columns = std::max(1, sheet.width / tileWidth);
    const int ox = (index % columns) * tileWidth, oy = (index / columns) * tileHeight;
    // The result has the full tile size even where the sheet ends early; the part beyond the sheet
    // stays transparent.
    Image tile(tileWidth, tileHeight, 0);
    for (int y = 0; y < tileHeight && oy + y < sheet.height; ++y)
        for (int x = 0; x < tileWidth && ox + x < sheet.width; ++x)
            tile.at(x, y) = sheet.at(ox + x, oy + y);
    return tile;
}

} // namespace kit
