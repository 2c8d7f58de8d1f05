// Drawing image-list items: tiles, placement, turning, scaling, mirroring, corner colours and
// picture rectangles, checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/image_list.h"
#include "engine/screen.h"

namespace {

// Every texel different and opaque: red = 10 × column + 1, green = 10 × row + 1, blue 200.
Image Numbered(int w, int h) {
    // Blue 200 keeps the texels apart from the opaque black that Touched takes for background.
    // Texel (1, 0), for example, is (11, 1, 200).
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = ColorARGB(10 * x + 1, 10 * y + 1, 200);
    return img;
}

// Gives each test its own screen, which starts out opaque black, and helpers to bind a picture to
// it and read pixels back. Tests that draw several times clear the screen in between, because
// Touched counts what has gathered since the last clear.
class DrawTest : public ::testing::Test {
  protected:
    TOmegaScreen screen;

    // A tile size left at 0 makes the whole picture a single tile. Init comes last because it
    // works on the picture and sizes set before it.
    TImageListItem Item(Image picture, int tileWidth = 0, int tileHeight = 0) {
        TImageListItem item;
        item.Picture = std::move(picture);
        item.TileWidth = tileWidth;
        item.TileHeight = tileHeight;
        item.Init(&screen);
        return item;
    }
    std::uint32_t At(int x, int y) const { return screen.Frame().at(x, y); }
    // Counts pixels that are not opaque black. Something drawn in black goes unnoticed, and the
    // count means little after clearing to another colour.
    int Touched() const {
        int n = 0;
        for (std::uint32_t p : screen.Frame().pixels)
            n += p == 0xFF000000u ? 0 : 1;
        return n;
    }
};

TEST_F(DrawTest, PlainDrawCopiesTheTileExactly) {
    const Image pic = Numbered(4, 2);
    const TImageListItem item = Item(pic, 2, 2); // two tiles side by side
    item.Draw(10, 20, 0);
    item.Draw(30, 20, 1);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(At(10 + x, 20 + y), pic.at(x, y));
            EXPECT_EQ(At(30 + x, 20 + y), pic.at(2 + x, y));
        }
    }
    // Two tiles of 2×2 pixels: the total shows that nothing was drawn outside them, which the
    // comparisons above cannot tell.
    EXPECT_EQ(Touched(), 8);
}

TEST_F(DrawTest, IndexBeyondTheLastTileDrawsTheLastOne) {
    const Image pic = Numbered(4, 2);
    const TImageListItem item = Item(pic, 2, 2);
    // The picture holds tiles 0 and 1 only, so index 3 is brought down to 1, whose texels begin at
    // column 2.
    item.Draw(0, 0, 3);
    EXPECT_EQ(At(0, 0), pic.at(2, 0));
    EXPECT_EQ(At(1, 1), pic.at(3, 1));
    EXPECT_EQ(Touched(), 4);
}

TEST_F(DrawTest, PictureIsSampledFromItsPowerOfTwoTexture) {
    const Image pic = Numbered(100, 30);
    const TImageListItem item = Item(pic);
    // 100 and 30 are rounded up to the next powers of two. Sampling must allow for this:
    // coordinates divided by the picture's size instead of the texture's would stretch the image.
    ASSERT_EQ(item.RealWidth(), 128);
    ASSERT_EQ(item.RealHeight(), 32);
    item.Draw(0, 0, 0); // the one tile: the picture, 100×30
    EXPECT_EQ(At(0, 0), pic.at(0, 0));
    EXPECT_EQ(At(99, 29), pic.at(99, 29));
    EXPECT_EQ(At(57, 13), pic.at(57, 13));
    EXPECT_EQ(Touched(), 100 * 30);
    // −1: the whole 128×32 texture; the part beyond the picture is transparent.
    screen.ClearScreen(0, 0, 0, 255);
    item.Draw(200, 100, -1);
    EXPECT_EQ(At(200 + 99, 100 + 29), pic.at(99, 29));
    EXPECT_EQ(Touched(), 100 * 30);
    screen.ClearScreen(0, 0, 0, 255);
    item.Draw(200, 100, DrawParams{.color = ColorARGB(255, 255, 255, 255)}, -1, 1); // additive
    // This is the last texel of the 128×32 texture, well outside the picture. The padding must add
    // no light in additive mode either.
    EXPECT_EQ(At(200 + 127, 100 + 31), 0xFF000000u);
}

TEST_F(DrawTest, QuarterTurnsAboutTheCentre) {
    const Image pic = Numbered(4, 2);
    const TImageListItem item = Item(pic);
    DrawParams turn;
    turn.rotation = 90; // clockwise: the top edge becomes the right edge
    // Turning is about the middle of the tile unless the centre is changed. The middle of texel
    // (0, 0) lies at (-1.5, -0.5) from it; a clockwise quarter turn takes that to (0.5, -1.5),
    // which is pixel (12, 9).
    item.Draw(10, 10, turn, 0);
    // Centre (12, 11); texel (i, j) lands on pixel (12 − j, 9 + i).
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(12 - j, 9 + i), pic.at(i, j)) << i << "," << j;
    EXPECT_EQ(Touched(), 8);

    screen.ClearScreen(0, 0, 0, 255);
    turn.rotation = 180;
    item.Draw(10, 10, turn, 0);
    // Half a turn negates both offsets, so texel (0, 0) ends at the opposite corner, pixel (13,
    // 11).
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(13 - i, 11 - j), pic.at(i, j)) << i << "," << j;
    EXPECT_EQ(Touched(), 8);

    screen.ClearScreen(0, 0, 0, 255);
    turn.rotation = -90; // the same as 270
    item.Draw(10, 10, turn, 0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(11 + j, 12 - i), pic.at(i, j)) << i << "," << j;
}

TEST_F(DrawTest, RotationKeepsTheCentrePixel) {
    // A 5×5 picture with one white middle texel stays centred however it is turned.
    Image pic(5, 5, ColorARGB(0, 0, 80));
    pic.at(2, 2) = ColorARGB(255, 255, 255);
    const TImageListItem item = Item(pic);
    // An odd size puts the turning point at 52.5, the middle of pixel 52, so the white texel
    // covers that pixel's centre at any angle. The corners reach only about 3.5 from there, so
    // pixel (52, 47), 5 above, must stay black.
    for (float angle : {0.f, 30.f, 45.f, 137.f, 300.f}) {
        screen.ClearScreen(0, 0, 0, 255);
        DrawParams p;
        p.rotation = angle;
        item.Draw(50, 50, p, 0);
        EXPECT_EQ(At(52, 52), ColorARGB(255, 255, 255)) << angle;
        EXPECT_EQ(At(52, 47), 0xFF000000u) << angle;
    }
}

TEST_F(DrawTest, ScaleAboutTheCentreAndZeroMeansOne) {
    const Image pic = Numbered(2, 2);
    const TImageListItem item = Item(pic);
    DrawParams p;
    p.scaleX = 2;
    p.scaleY = 2;
    // The centre is a fraction of the tile's size, not a pixel offset: 0 is the left or top edge,
    // 0.5 the middle.
    p.centerX = 0;
    p.centerY = 0;
    item.Draw(10, 10, p, 0); // about the top-left: each texel becomes a 2×2 block at (10, 10)
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(10 + x, 10 + y), pic.at(x / 2, y / 2));
    EXPECT_EQ(Touched(), 16);

    screen.ClearScreen(0, 0, 0, 255);
    p.centerX = p.centerY = 0.5f; // about the middle (11, 11): from 9 to 13
    item.Draw(10, 10, p, 0);
    EXPECT_EQ(At(9, 9), pic.at(0, 0));
    EXPECT_EQ(At(12, 12), pic.at(1, 1));
    EXPECT_EQ(Touched(), 16);

    screen.ClearScreen(0, 0, 0, 255);
    // A scale of 0 stands for 1, so the tile appears at its natural 2×2 size and does not vanish.
    p.scaleX = 0;
    p.scaleY = 0;
    item.Draw(10, 10, p, 0);
    EXPECT_EQ(At(10, 10), pic.at(0, 0));
    EXPECT_EQ(At(11, 11), pic.at(1, 1));
    EXPECT_EQ(Touched(), 4);
}

TEST_F(DrawTest, MirrorFlagsFlipThePicture) {
    const Image pic = Numbered(3, 2);
    const TImageListItem item = Item(pic);
    DrawParams p;
    p.mirror = kMirrorHorizontal;
    item.Draw(0, 0, p, 0);
    p.mirror = kMirrorVertical;
    item.Draw(10, 0, p, 0);
    // The flags are bits and can be combined; both together equal half a turn. Mirroring swaps the
    // texels but leaves the covered area where it was.
    p.mirror = kMirrorHorizontal | kMirrorVertical;
    item.Draw(20, 0, p, 0);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(At(x, y), pic.at(2 - x, y));
            EXPECT_EQ(At(10 + x, y), pic.at(x, 1 - y));
            EXPECT_EQ(At(20 + x, y), pic.at(2 - x, 1 - y));
        }
    }
}

TEST_F(DrawTest, FourCornerColours) {
    const TImageListItem item = Item(Image(5, 5, kOpaqueWhite));
    const TOmegaColor tl = ColorARGB(200, 0, 0), tr = ColorARGB(0, 200, 0), br = ColorARGB(0, 0, 200),
                      bl = ColorARGB(100, 100, 100);
    // The middle pixel's centre is the middle of the quad: the mean of the four corners.
    // Pixel (0, 0) sits at s = t = 0.1: red 0.9·(0.9·200) + 0.1·(0.9·100) = 171,
    // green 0.9·20 + 0.1·90 = 27, blue 0.1·(0.9·100... bottom edge 90 + 20) = 11.
    for (float angle : {0.f, 90.f}) {
        screen.ClearScreen(0, 0, 0, 255);
        DrawParams p;
        p.rotation = angle;
        item.Draw4Col(10, 10, p, tl, tr, br, bl, 0);
        // Each channel is a plain mean here, red being (200 + 0 + 0 + 100) / 4 = 75. A quarter
        // turn must not change it.
        EXPECT_EQ(At(12, 12), ColorARGB(75, 75, 75)) << angle;
    }
    screen.ClearScreen(0, 0, 0, 255);
    item.Draw4Col(10, 10, DrawParams{}, tl, tr, br, bl, 0);
    const std::uint32_t corner = At(10, 10);
    // One step of tolerance leaves room for rounding in the interpolation.
    EXPECT_NEAR(RedOf(corner), 171, 1);
    EXPECT_NEAR(GreenOf(corner), 27, 1);
    EXPECT_NEAR(BlueOf(corner), 11, 1);
    // Alphas interpolate too: fully opaque on the left, clear on the right.
    screen.ClearScreen(0, 0, 0, 255);
    const TOmegaColor opaque = ColorARGB(255, 255, 255, 255), clear = ColorARGB(255, 255, 255, 0);
    // The corners run clockwise from the top left, so the first and last colours form the left
    // edge.
    item.Draw4Col(10, 10, DrawParams{}, opaque, clear, clear, opaque, 0, 0);
    EXPECT_EQ(RedOf(At(12, 11)), 128); // alpha 127.5 → 128
    EXPECT_GT(RedOf(At(10, 11)), RedOf(At(11, 11)));
}

TEST_F(DrawTest, ColourAndAlphaOfTheFullForm) {
    const TImageListItem item = Item(Image(2, 2, ColorARGB(200, 100, 50)));
    screen.ClearScreen(0, 0, 100, 255);
    DrawParams p;
    p.color = ColorARGB(255, 128, 0, 128);
    item.Draw(0, 0, p, 0, 0);
    // src (200, 50.2, 0) at alpha 128 over (0, 0, 100)
    EXPECT_EQ(At(1, 1), ColorARGB(100, 25, 50));
}

TEST_F(DrawTest, DrawRectCopiesAPartOfThePicture) {
    const Image pic = Numbered(8, 8);
    const TImageListItem item = Item(pic, 4, 4);
    // The rectangle's right and bottom edges are exclusive, so this is 3×3 pixels. It runs across
    // the borders of the 4×4 tiles, which DrawRect ignores.
    item.DrawRect(PixelRect{2, 1, 5, 4}, 20, 30);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(20 + x, 30 + y), pic.at(2 + x, 1 + y));
    EXPECT_EQ(Touched(), 9);
    // Tinted, and clipped to the texture; an empty rectangle draws nothing.
    screen.ClearScreen(0, 0, 0, 255);
    // The texture ends at 8, so only columns and rows 6 and 7 are left, 4 pixels. The tint keeps
    // green, 71 at texel (7, 7), and removes the constant blue.
    item.DrawRect(PixelRect{6, 6, 20, 20}, 0, 0, ColorARGB(0, 255, 0));
    EXPECT_EQ(At(1, 1), ColorARGB(0, GreenOf(pic.at(7, 7)), 0));
    EXPECT_EQ(Touched(), 4);
    item.DrawRect(PixelRect{5, 5, 5, 9}, 100, 100);
    EXPECT_EQ(Touched(), 4);
}

TEST_F(DrawTest, ColourKeyedPixelsAreNotDrawn) {
    Image glyph(2, 1);
    glyph.at(0, 0) = ColorFromTColor(kClFuchsia);
    glyph.at(1, 0) = ColorARGB(255, 255, 255);
    TImageListItem item;
    item.Picture = glyph;
    // The Item helper does not set this flag, so the item is filled in by hand, with the flag in
    // place before Init.
    item.Transparent = true;
    item.Init(&screen);
    item.Draw(0, 0, 0);
    EXPECT_EQ(At(0, 0), 0xFF000000u);
    EXPECT_EQ(At(1, 0), ColorARGB(255, 255, 255));
}

TEST_F(DrawTest, DrawModeBecomesTheCurrentMode) {
    const TImageListItem item = Item(Image(1, 1, ColorARGB(10, 10, 10)));
    item.Draw(0, 0, 0, 1);
    // The second 10 is added to the first and gives 20; had the mode gone back to ordinary
    // blending, the pixel would still be 10.
    item.Draw(0, 0, 0); // −1: still additive
    EXPECT_EQ(At(0, 0), ColorARGB(20, 20, 20));
    EXPECT_EQ(screen.BlendMode(), 1);
}

TEST_F(DrawTest, ItemsWithoutTextureOrScreenDrawNothing) {
    // The two items lack different things: this one has a screen but no picture, the other a
    // picture but no Init and hence no screen. Either must be enough to make drawing do nothing.
    TImageListItem empty;
    empty.Init(&screen);
    empty.Draw(0, 0, 0);
    empty.DrawRect(PixelRect{0, 0, 4, 4}, 0, 0);
    TImageListItem unbound;
    unbound.Picture = Image(4, 4, kOpaqueWhite);
    unbound.Draw(0, 0, 0);
    unbound.Draw4Col(0, 0, DrawParams{}, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, 0);
    EXPECT_EQ(Touched(), 0);
}

TEST_F(DrawTest, TurnedAndScaledSpritesOffTheFrameAreClipped) {
    const TImageListItem item = Item(Numbered(49, 49));
    DrawParams p;
    p.rotation = 33;
    p.scaleX = 3;
    p.scaleY = 2.5f;
    screen.SetAntiAliasing(true);
    // Enlarged to 147×122.5 and turned, the sprite reaches about 95 pixels sideways from its
    // middle. At -200 it misses the frame entirely; the other positions cross an edge, together
    // covering all four sides and the corners.
    for (float x : {-200.f, -60.f, 600.f, 630.f})
        for (float y : {-200.f, -40.f, 450.f, 470.f})
            item.Draw(x, y, p, 0);
    EXPECT_GT(Touched(), 0);
}

} // namespace
