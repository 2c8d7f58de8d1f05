// What the power-of-two texture size means for drawing, shown large enough that a reference
// picture catches any change: a tile's coordinates are fractions of the padded size, index −1
// draws the whole padded area (the padding transparent), and smoothing blends the transparent
// texels beyond the picture's right and bottom edges into the picture's border.
#include <gtest/gtest.h>

#include "engine/image_list.h"
#include "engine/screen.h"
#include "support/wzorzec.h"

namespace {

// Opaque texels, each of its own colour; the picture is 6 × 5 (padded to 8 × 8), two tiles
// of 3 × 5 side by side.
Image Squares() {
    Image img(6, 5);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.at(x, y) = ColorARGB(40 * x + 20, 50 * y + 10, 255 - 30 * (x + y));
    return img;
}

// 5 × 3 with a colour key: fuchsia texels become transparent (padded to 8 × 4).
Image Keyed() {
    Image img(5, 3, ColorARGB(230, 200, 40));
    img.at(1, 1) = ColorARGB(255, 0, 255);
    img.at(4, 0) = ColorARGB(255, 0, 255);
    img.at(0, 2) = ColorARGB(30, 90, 220);
    return img;
}

TEST(TexturePadding, TilesWholeTextureAndSmoothedBordersMatchTheReference) {
    TOmegaScreen screen;
    screen.ClearScreen(90, 110, 100, 255);
    TImageListItem squares;
    squares.Picture = Squares();
    squares.TileWidth = 3;
    squares.TileHeight = 5;
    squares.Init(&screen);
    TImageListItem keyed;
    keyed.Picture = Keyed();
    keyed.Transparent = true;
    keyed.Init(&screen);
    ASSERT_EQ(squares.RealWidth(), 8);
    ASSERT_EQ(squares.RealHeight(), 8);

    auto scaled = [](float sx, float sy, float rotation = 0) {
        DrawParams p;
        p.scaleX = sx;
        p.scaleY = sy;
        p.rotation = rotation;
        p.centerX = p.centerY = 0;
        return p;
    };
    for (const bool smoothing : {true, false}) {
        screen.SetAntiAliasing(smoothing);
        const float top = smoothing ? 4.0f : 244.0f;
        // Tile 1 (texels 3..5): its right edge meets the padding.
        squares.Draw(4, top, scaled(20, 20), 1);
        // Tile 0, whose right edge meets tile 1.
        squares.Draw(70, top, scaled(20, 20), 0);
        // The whole padded texture: 8 × 8 texels, the right two columns and bottom three rows
        // transparent.
        squares.Draw(136, top, scaled(14, 14), -1);
        // The keyed picture whole, then turned, so that the slanted rows meet the padding.
        keyed.Draw(256, top, scaled(24, 24), -1);
        squares.Draw(520, top + 10, scaled(16, 16, 30), 1);
        // A tile drawn past its end by the mirror: the other side of the same edges.
        DrawParams mirrored = scaled(12, 12);
        mirrored.mirror = kMirrorHorizontal | kMirrorVertical;
        squares.Draw(456, top + 130, mirrored, 1);
        // The padded texture as a pixel rectangle, at its own size.
        keyed.DrawRect(PixelRect{0, 0, 8, 4}, 600, top + 200);
    }
    EXPECT_TRUE(ZgodnyZWzorcem(screen.Frame(), "tekstura-dopelnienie"));
}

} // namespace
