#include "forge/glyph_sheet.h"

#include <stdexcept>

#include "engine/cp1250.h"
#include "forge/kit/font.h"

namespace {

// One glyph as a mask of ink pixels, in tile coordinates.
void PlaceGlyph(const FT_GlyphSlot slot, char32_t cp, const GlyphSheetStyle& style, int tileTop,
                Image& sheet) {
    const FT_Bitmap& bmp = slot->bitmap;
    const int inkWidth = static_cast<int>(bmp.width);
    const int w = inkWidth + (style.widen ? 1 : 0);
    const int h = static_cast<int>(bmp.rows);
    if (inkWidth == 0 || h == 0) return; // the space
    const int margin = style.edge ? 1 : 0;
    // Centred across the tile by its ink, standing on the common baseline.
    const int left = (style.tileWidth - w) / 2;
    const int top = style.baseline - slot->bitmap_top;
    if (left < margin || left + w > style.tileWidth - margin || top < margin ||
        top + h > style.tileHeight - margin) {
        throw std::runtime_error("character " + std::to_string(static_cast<unsigned>(cp)) +
                                 " does not fit its " + std::to_string(style.tileWidth) + "x" +
                                 std::to_string(style.tileHeight) + " tile");
    }
    auto rendered = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= inkWidth || y >= h) return false;
        const unsigned char byte = bmp.buffer[y * bmp.pitch + (x >> 3)];
        return ((byte >> (7 - (x & 7))) & 1u) != 0;
    };
    auto ink = [&](int x, int y) { return rendered(x, y) || (style.widen && rendered(x - 1, y)); };
    for (int y = -margin; y < h + margin; ++y) {
        for (int x = -margin; x < w + margin; ++x) {
            std::uint32_t colour = 0;
            if (ink(x, y)) {
                colour = kSheetInk;
            } else if (style.edge && (ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1))) {
                colour = kSheetEdge;
            } else {
                continue;
            }
            sheet.at(left + x, tileTop + top + y) = colour;
        }
    }
}

} // namespace

Image RenderGlyphSheet(const GlyphSheetStyle& style, std::string_view characters, int tiles) {
    if (tiles < 0 || static_cast<std::size_t>(tiles) > characters.size()) {
        throw std::runtime_error("the glyph sheet asks for more tiles than characters");
    }
    const kit::FreeTypeFace face(style.fontFile);

    Image sheet(style.tileWidth, style.tileHeight * tiles, kSheetKey);
    // Glyphs of neighbouring tiles never touch: a rimmed glyph keeps its rim inside the tile,
    // any other keeps one empty column.
    const int room = style.tileWidth - (style.edge ? 2 : 1) - (style.widen ? 1 : 0);
    for (int n = 0; n < tiles; ++n) {
        const char32_t cp =
            cp1250::ToUnicode(static_cast<unsigned char>(characters[static_cast<std::size_t>(n)]));
        // A glyph too wide for its tile (W, M) is drawn narrower until it fits.
        for (int emWidth = style.emWidth;; --emWidth) {
            if (emWidth < 1 || FT_Set_Pixel_Sizes(face.get(), static_cast<FT_UInt>(emWidth),
                                                  static_cast<FT_UInt>(style.emHeight)) != 0) {
                throw std::runtime_error("the font " + style.fontFile + " has no size " +
                                         std::to_string(emWidth) + "x" + std::to_string(style.emHeight));
            }
            if (FT_Load_Char(face.get(), cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
                throw std::runtime_error("the font " + style.fontFile + " cannot draw character " +
                                         std::to_string(static_cast<unsigned>(cp)));
            }
            if (static_cast<int>(face->glyph->bitmap.width) <= room) break;
        }
        PlaceGlyph(face->glyph, cp, style, n * style.tileHeight, sheet);
    }
    return sheet;
}
