#pragma once
// Glyph sheets for font tests: every tile is filled with its own colour, so a pixel of the
// frame tells which glyph was drawn there. The top row of every tile is the fuchsia colour key.
#include <cstdint>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/image_list.h"
#include "engine/screen.h"

namespace glyph_fixture {

constexpr std::uint32_t kBackground = 0xFF000000u;

inline TOmegaColor TileColour(int n) {
    return ColorARGB(20 + n * 4, 250 - n * 4, 60 + n, 255);
}

inline TImageListItem Sheet(const std::string& name, int tileWidth, int tileHeight, int tiles) {
    TImageListItem item;
    item.Name = name;
    item.Picture = Image(tileWidth, tileHeight * tiles);
    for (int n = 0; n < tiles; ++n) {
        for (int y = 0; y < tileHeight; ++y) {
            for (int x = 0; x < tileWidth; ++x) {
                item.Picture.at(x, n * tileHeight + y) = y == 0 ? 0xFFFF00FFu : TileColour(n);
            }
        }
    }
    item.TileWidth = tileWidth;
    item.TileHeight = tileHeight;
    item.Transparent = true;
    return item;
}

// Which glyph colours the pixel, −1 for the untouched background, −2 for anything else.
inline int GlyphAt(const TOmegaScreen& screen, int x, int y) {
    const std::uint32_t p = screen.Frame().at(x, y);
    if (p == kBackground) return -1;
    for (int n = 0; n < 64; ++n)
        if (p == TileColour(n)) return n;
    return -2;
}

// A screen and a list with the two sheets of the game font's sizes: 0 "BigFont" with 56 tiles
// of 15×24, 1 "SmallFont" with 57 tiles of 8×17.
struct FontSetup {
    TOmegaScreen screen;
    TOmegaImageList list;
    TOmegaBitmapFont font;

    FontSetup() {
        screen.Init();
        screen.ClearScreen(0, 0, 0, 255);
        list.Items.push_back(Sheet("BigFont", 15, 24, 56));
        list.Items.push_back(Sheet("SmallFont", 8, 17, 57));
        list.Init(&screen);
        font.SetOmegaImageList(&list);
        font.Init();
    }
};

} // namespace glyph_fixture
