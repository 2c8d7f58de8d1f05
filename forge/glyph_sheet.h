#pragma once
// Glyph sheets of the game font: one column of equal tiles, white glyphs on the fuchsia colour
// key, glyph n in tile n from the top. Rendered from an outline font through FreeType, hinted
// and in one bit per pixel so that no in-between colour can touch the key.
#include <string>
#include <string_view>

#include "engine/image.h"

constexpr std::uint32_t kSheetKey = 0xFFFF00FFu;  // fuchsia, the colour key of the sheets
constexpr std::uint32_t kSheetInk = 0xFFFFFFFFu;  // the glyph itself; the text colour tints it
constexpr std::uint32_t kSheetEdge = 0xFF000000u; // the optional dark rim around the ink

struct GlyphSheetStyle {
    std::string fontFile;
    int tileWidth = 0;
    int tileHeight = 0;
    int emWidth = 0;    // pixel size of the font's em square across
    int emHeight = 0;   // and down
    int baseline = 0;   // tile row just below the capitals
    bool edge = false;  // a one-pixel dark rim around every glyph
    bool widen = false; // every stroke one pixel wider to the right: a bold face from a light one
    // The top tile row an accent may use (0: any). A capital whose accent rises above it keeps
    // the accent on this row and is drawn shorter below it, on the same baseline.
    int ceiling = 0;
    // The lowest tile row ink may use (0: any); a tail hanging below it (an ogonek) is folded up
    // onto it.
    int lowestRow = 0;
};

// The sheet of the first `tiles` characters of `characters` (code page 1250). Throws
// std::runtime_error when the font cannot be read or a glyph does not fit its tile.
Image RenderGlyphSheet(const GlyphSheetStyle& style, std::string_view characters, int tiles);
