#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/kit/random.h"

// The world, the pictures and the sounds are all made from these streams: a change to them
// changes every forged file, so a stream is pinned to its definition here.
TEST(KitRandom, OneSeedGivesOneStreamAndItsRangesHold) {
    kit::Random a(7), b(7), c(8);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 4; ++i) {
        first.push_back(a.Next());
        EXPECT_EQ(first.back(), b.Next());
    }
    EXPECT_NE(first.front(), c.Next());
    EXPECT_EQ(kit::Random(0).Next(), kit::Mix64(kit::Mix64(0)));

    kit::Random r(3);
    for (int i = 0; i < 2000; ++i) {
        const int below = r.Below(5);
        EXPECT_TRUE(below >= 0 && below < 5);
        const int between = r.Between(-2, 2);
        EXPECT_TRUE(between >= -2 && between <= 2);
        const double unit = r.Unit();
        EXPECT_TRUE(unit >= 0 && unit < 1);
        const double s = r.Signed();
        EXPECT_TRUE(s >= -1 && s < 1);
    }
    EXPECT_EQ(r.Below(0), 0);
    EXPECT_EQ(r.Between(4, 4), 4);
    EXPECT_EQ(r.Between(5, 1), 5);
}

// A tile's texture must meet itself at the edges, or the ground shows a seam at every cell.
TEST(KitValueNoise, AWrappedNoiseRepeatsAndStaysInRange) {
    struct Case {
        int wrap;
        int octaves;
    };
    for (const Case& k : {Case{3, 1}, Case{4, 3}, Case{7, 2}}) {
        const kit::ValueNoise noise(11, k.wrap);
        for (double x = -2.3; x < 9; x += 0.77) {
            for (double y = -1.1; y < 9; y += 1.31) {
                const double v = noise.Fractal(x, y, k.octaves);
                EXPECT_GE(v, -1.0);
                EXPECT_LE(v, 1.0);
                EXPECT_NEAR(v, noise.Fractal(x + k.wrap, y, k.octaves), 1e-9)
                    << k.wrap << " at " << x << "," << y;
                EXPECT_NEAR(v, noise.Fractal(x, y - k.wrap, k.octaves), 1e-9)
                    << k.wrap << " at " << x << "," << y;
            }
        }
    }
    // Unwrapped noise is smooth: neighbours a hundredth of a cell apart are close.
    const kit::ValueNoise free(5);
    EXPECT_NEAR(free.At(2.50, 3.25), free.At(2.51, 3.25), 0.05);
    EXPECT_NE(free.At(0.5, 0.5), free.At(100.5, 0.5));
}

// Cairo keeps premultiplied colours; our pictures keep straight alpha. A half-transparent pixel
// must come back with its colour, not darkened by its alpha.
TEST(KitCanvas, PicturesGoThroughCairoAndBackUnchanged) {
    Image picture(3, 2, 0);
    picture.at(0, 0) = 0xFFFF8000u;
    picture.at(1, 0) = 0x80FF8000u;
    picture.at(2, 1) = 0x40204060u;
    kit::Canvas canvas(3, 2);
    canvas.Load(picture);
    const Image back = canvas.ToImage();
    EXPECT_EQ(back.at(0, 0), 0xFFFF8000u);
    EXPECT_EQ(back.at(1, 0), 0x80FF8000u);
    EXPECT_EQ(back.at(2, 1) >> 24, 0x40u);
    EXPECT_NEAR(static_cast<int>((back.at(2, 1) >> 8) & 0xFF), 0x40, 2);
    EXPECT_EQ(back.at(1, 1), 0u);
    EXPECT_EQ(canvas.ToPremultipliedImage().at(1, 0), 0x80804000u);
}

TEST(KitPictures, SheetsHoldTheirTilesInRows) {
    std::vector<Image> tiles;
    for (std::uint32_t i = 0; i < 5; ++i)
        tiles.emplace_back(2, 2, 0xFF000000u | i);
    const Image sheet = kit::Sheet(tiles, 3);
    ASSERT_EQ(sheet.width, 6);
    ASSERT_EQ(sheet.height, 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kit::GetTile(sheet, 2, 2, i).at(1, 1), 0xFF000000u | static_cast<std::uint32_t>(i)) << i;
    EXPECT_EQ(kit::GetTile(sheet, 2, 2, 5).at(0, 0), 0u);
}
