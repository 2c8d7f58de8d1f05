#include "forge/glyph_sheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/cp1250.h"
#include "forge/kit/font.h"

namespace {

// A glyph's ink, row by row; `top` is the number of rows it rises above the baseline.
struct GlyphMask {
    int width = 0;
    int rows = 0;
    int top = 0;
    std::vector<bool> ink;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < rows && ink[y * width + x]; }
    bool rowEmpty(int y) const {
        for (int x = 0; x < width; ++x)
            if (at(x, y)) return false;
        return true;
    }
    // The first empty row, between an accent and its letter; `rows` when the ink is one piece.
    int accentGap() const {
        int y = 0;
        while (y < rows && !rowEmpty(y))
            ++y;
        return y;
    }
};

std::string CharacterName(char32_t cp) {
    return "character " + std::to_string(static_cast<unsigned>(cp));
}

GlyphMask Render(const kit::FreeTypeFace& face, char32_t cp, int emWidth, int emHeight,
                 const std::string& fontFile) {
    if (emWidth < 1 || emHeight < 1 ||
        FT_Set_Pixel_Sizes(face.get(), static_cast<FT_UInt>(emWidth), static_cast<FT_UInt>(emHeight)) != 0) {
        throw std::runtime_error("the font " + fontFile + " has no size " + std::to_string(emWidth) + "x" +
                                 std::to_string(emHeight));
    }
    if (FT_Load_Char(face.get(), cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        throw std::runtime_error("the font " + fontFile + " cannot draw " + CharacterName(cp));
    const FT_Bitmap& bmp = face->glyph->bitmap;
    GlyphMask m;
    m.width = static_cast<int>(bmp.width);
    m.rows = static_cast<int>(bmp.rows);
    m.top = face->glyph->bitmap_top;
    m.ink.resize(static_cast<std::size_t>(m.width * m.rows));
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.width; ++x) {
            const unsigned char byte = bmp.buffer[y * bmp.pitch + (x >> 3)];
            m.ink[static_cast<std::size_t>(y * m.width + x)] = ((byte >> (7 - (x & 7))) & 1u) != 0;
        }
    return m;
}

// The glyph at the sheet's size, drawn narrower until it fits across its tile (W, M).
GlyphMask RenderToFit(const kit::FreeTypeFace& face, char32_t cp, const GlyphSheetStyle& style, int room,
                      int& emWidth) {
    for (emWidth = style.emWidth;; --emWidth) {
        GlyphMask m = Render(face, cp, emWidth, style.emHeight, style.fontFile);
        if (m.width <= room) return m;
    }
}

// A capital whose accent rises above the ceiling: the accent's top row is set on the ceiling
// row, one empty row below it, and under that the letter drawn from a smaller size of the font,
// standing on the baseline like every other letter.
GlyphMask LowerAccent(const kit::FreeTypeFace& face, char32_t cp, const GlyphSheetStyle& style, int emWidth,
                      const GlyphMask& full) {
    const int roomForBody = style.baseline - style.ceiling - 2;
    for (int emHeight = style.emHeight - 1; emHeight >= 1; --emHeight) {
        const GlyphMask small = Render(face, cp, emWidth, emHeight, style.fontFile);
        const int gap = small.accentGap();
        if (gap == small.rows) continue; // the accent touches the letter at this size
        const int bodyRows = small.rows - gap - 1;
        const int bodyTop = small.top - gap - 1; // rows the letter rises above the baseline
        if (bodyRows < 1 || bodyTop > roomForBody) continue;
        GlyphMask m;
        m.width = std::max(full.width, small.width);
        m.top = style.baseline - style.ceiling;
        m.rows = m.top - bodyTop + bodyRows;
        m.ink.resize(static_cast<std::size_t>(m.width * m.rows));
        const int accentLeft = (m.width - full.width) / 2;
        for (int x = 0; x < full.width; ++x)
            m.ink[static_cast<std::size_t>(accentLeft + x)] = full.at(x, 0);
        const int bodyLeft = (m.width - small.width) / 2;
        const int bodyFirstRow = m.top - bodyTop;
        for (int y = 0; y < bodyRows; ++y)
            for (int x = 0; x < small.width; ++x)
                m.ink[static_cast<std::size_t>((bodyFirstRow + y) * m.width + bodyLeft + x)] =
                    small.at(x, gap + 1 + y);
        return m;
    }
    throw std::runtime_error(CharacterName(cp) + " does not fit under row " + std::to_string(style.ceiling) +
                             " of its tile");
}

// The rows of a tail below the lowest row folded onto it: every column the tail touched
// keeps its ink there.
GlyphMask FoldTail(const GlyphMask& glyph, const GlyphSheetStyle& style) {
    const int last = style.lowestRow - (style.baseline - glyph.top); // that row in the mask
    if (last < 0 || last >= glyph.rows - 1) return glyph;
    GlyphMask m = glyph;
    m.rows = last + 1;
    m.ink.resize(static_cast<std::size_t>(m.width * m.rows));
    for (int y = last + 1; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.at(x, y)) m.ink[static_cast<std::size_t>(last * m.width + x)] = true;
    return m;
}

void PlaceGlyph(const GlyphMask& glyph, char32_t cp, const GlyphSheetStyle& style, int tileTop,
                Image& sheet) {
    const int w = glyph.width + (style.widen ? 1 : 0);
    const int h = glyph.rows;
    if (glyph.width == 0 || h == 0) return; // the space
    const int margin = style.edge ? 1 : 0;
    // Centred across the tile by its ink, standing on the common baseline.
    const int left = (style.tileWidth - w) / 2;
    const int top = style.baseline - glyph.top;
    if (left < margin || left + w > style.tileWidth - margin || top < margin ||
        top + h > style.tileHeight - margin) {
        throw std::runtime_error(CharacterName(cp) + " does not fit its " + std::to_string(style.tileWidth) +
                                 "x" + std::to_string(style.tileHeight) + " tile");
    }
    auto ink = [&](int x, int y) { return glyph.at(x, y) || (style.widen && glyph.at(x - 1, y)); };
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
        int emWidth = 0;
        GlyphMask glyph = RenderToFit(face, cp, style, room, emWidth);
        // Only accents are lowered: a bracket or a slash taller than the capitals stays whole.
        if (style.ceiling > 0 && style.baseline - glyph.top < style.ceiling && glyph.accentGap() < glyph.rows)
            glyph = LowerAccent(face, cp, style, emWidth, glyph);
        if (style.lowestRow > 0) glyph = FoldTail(glyph, style);
        PlaceGlyph(glyph, cp, style, n * style.tileHeight, sheet);
    }
    return sheet;
}
