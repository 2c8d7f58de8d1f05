// The screen's own drawing: blending, sampling, coverage, clipping, rectangles, presenting and
// screenshots. Expected pixels are worked out by hand from the blend formulas.
#include "engine/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/fader.h"
#include "engine/file_io.h"
#include "engine/null/null_presenter.h"
#include "engine/primitives.h"
#include "scenariusz/folder_tymczasowy.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb RgbOf(std::uint32_t p) {
    return {RedOf(p), GreenOf(p), BlueOf(p)};
}

// A texture whose every texel is different: red = column, green = row, blue 7, opaque.
Image Numbered(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = ColorARGB(x * 10, y * 10, 7);
    return img;
}

// An axis-aligned quad over the whole texture.
void Rect(QuadVertex (&q)[4], float x0, float y0, float x1, float y1, TOmegaColor c = kOpaqueWhite) {
    q[0] = {x0, y0, 0, 0, c};
    q[1] = {x1, y0, 1, 0, c};
    q[2] = {x1, y1, 1, 1, c};
    q[3] = {x0, y1, 0, 1, c};
}

class ScreenTest : public ::testing::Test {
  protected:
    TOmegaScreen screen;
    Rgb At(int x, int y) const { return RgbOf(screen.Frame().at(x, y)); }
    void Quad(const Image& tex, float x0, float y0, float x1, float y1, int mode = 0,
              TOmegaColor c = kOpaqueWhite) {
        QuadVertex q[4];
        Rect(q, x0, y0, x1, y1, c);
        screen.DrawQuad(tex, q, mode);
    }
    // Counts pixels that differ from the cleared colour.
    int Touched(Rgb clear) const {
        int n = 0;
        for (std::uint32_t p : screen.Frame().pixels)
            n += RgbOf(p) == clear ? 0 : 1;
        return n;
    }
};

TEST_F(ScreenTest, StartsAsAnOpaqueBlackFrame) {
    ASSERT_EQ(screen.Frame().width, 640);
    ASSERT_EQ(screen.Frame().height, 480);
    EXPECT_EQ(screen.Frame().at(0, 0), 0xFF000000u);
    EXPECT_EQ(screen.Frame().at(639, 479), 0xFF000000u);
    EXPECT_TRUE(screen.Init());
}

// dst (100, 200, 40); texel (120, 60, 250) opaque; vertex colour white with alpha 128.
struct BlendCase {
    int mode;
    Rgb expected;
};

class BlendModeTest : public ScreenTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModeTest, MatchesTheFormula) {
    const BlendCase& c = GetParam();
    screen.ClearScreen(100, 200, 40, 255);
    const Image texel(1, 1, ColorARGB(120, 60, 250));
    // Seven pixels wide: four go through the wide path, three through the single-pixel one.
    Quad(texel, 10, 10, 17, 12, c.mode, ColorARGB(255, 255, 255, 128));
    for (int x = 10; x < 17; ++x) {
        EXPECT_EQ(At(x, 10), c.expected) << "mode " << c.mode << " x " << x;
        EXPECT_EQ(screen.Frame().at(x, 11) >> 24, 0xFFu) << "the frame stays opaque";
    }
    EXPECT_EQ(At(9, 10), (Rgb{100, 200, 40}));
    EXPECT_EQ(At(17, 10), (Rgb{100, 200, 40}));
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, BlendModeTest,
    ::testing::Values(
        // src·a + dst·(1−a): (120·128 + 100·127)/255 = 110.04; (60·128 + 200·127)/255 = 129.73;
        // (250·128 + 40·127)/255 = 145.41
        BlendCase{0, {110, 130, 145}},
        // src + dst, clamped
        BlendCase{1, {220, 255, 255}},
        // dst + src·a: 100 + 60.24; 200 + 30.12; 40 + 125.49
        BlendCase{2, {160, 230, 165}},
        // dst + src·src/255: 100 + 56.47; 200 + 14.12; 40 + 245.1 clamped
        BlendCase{4, {156, 214, 255}},
        // dst·(255 − src)/255: 100·135/255 = 52.94; 200·195/255 = 152.94; 40·5/255 = 0.78
        BlendCase{7, {53, 153, 1}},
        // src·dst/255 + dst·dst/255: 47.06 + 39.22; 47.06 + 156.86; 39.22 + 6.27
        BlendCase{11, {86, 204, 45}},
        // a mode the game never uses blends like mode 0
        BlendCase{5, {110, 130, 145}}));

TEST_F(ScreenTest, VertexColourMultipliesTexelsAndAlphas) {
    screen.ClearScreen(0, 0, 0, 255);
    // (200, 100, 50) × (128, 255, 0) = (100.39, 100, 0)
    Quad(Image(1, 1, ColorARGB(200, 100, 50)), 0, 0, 5, 1, 0, ColorARGB(128, 255, 0));
    EXPECT_EQ(At(4, 0), (Rgb{100, 100, 0}));
    // texel alpha 128 × vertex alpha 128 = 64.25 → 64: 255·64/255 = 64 over black
    Quad(Image(1, 1, ColorARGB(255, 255, 255, 128)), 0, 2, 5, 3, 0, ColorARGB(255, 255, 255, 128));
    EXPECT_EQ(At(4, 2), (Rgb{64, 64, 64}));
}

TEST_F(ScreenTest, MinusOneDrawsInTheCurrentMode) {
    screen.ClearScreen(100, 100, 100, 255);
    screen.SetBlendMode(1);
    screen.SetBlendMode(-1);
    EXPECT_EQ(screen.BlendMode(), 1);
    Quad(Image(1, 1, ColorARGB(10, 20, 30)), 0, 0, 1, 1, -1);
    EXPECT_EQ(At(0, 0), (Rgb{110, 120, 130}));
}

TEST_F(ScreenTest, TransparentTexelsLeaveTheFrameAlone) {
    screen.ClearScreen(1, 2, 3, 255);
    Quad(Image(1, 1, 0x00FF00FFu), 0, 0, 9, 9, 0);
    EXPECT_EQ(Touched({1, 2, 3}), 0);
}

TEST_F(ScreenTest, UnscaledTileCopyIsExact) {
    const Image tex = Numbered(8, 8);
    // The 4×4 tile at column 2, row 1 of the texture, drawn at (10, 20).
    QuadVertex q[4] = {{10, 20, 2 / 8.f, 1 / 8.f, kOpaqueWhite},
                       {14, 20, 6 / 8.f, 1 / 8.f, kOpaqueWhite},
                       {14, 24, 6 / 8.f, 5 / 8.f, kOpaqueWhite},
                       {10, 24, 2 / 8.f, 5 / 8.f, kOpaqueWhite}};
    screen.DrawQuad(tex, q, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(screen.Frame().at(10 + x, 20 + y), tex.at(2 + x, 1 + y));
    EXPECT_EQ(Touched({0, 0, 0}), 16);
}

TEST_F(ScreenTest, PixelCentresDecideCoverage) {
    const Image tex = Numbered(4, 1);
    // Left edge 10.5: pixel 10's centre lies on it (inside); right edge 14.5: pixel 14's centre
    // lies on it (outside).
    Quad(tex, 10.5f, 0, 14.5f, 1);
    EXPECT_EQ(At(10, 0), RgbOf(tex.at(0, 0)));
    EXPECT_EQ(At(13, 0), RgbOf(tex.at(3, 0)));
    EXPECT_EQ(At(14, 0), (Rgb{0, 0, 0}));
    // A quad smaller than a pixel that covers no centre draws nothing.
    Quad(tex, 20.6f, 5.6f, 21.4f, 6.4f);
    EXPECT_EQ(Touched({0, 0, 0}), 4);
}

TEST_F(ScreenTest, NeighbouringQuadsNeitherOverlapNorLeaveGaps) {
    const Image add(1, 1, ColorARGB(60, 0, 0));
    // Fractional shared edges, added up in mode 1: every pixel must be hit exactly once. The
    // three together cover pixel columns 10..29 and rows 11..24.
    Quad(add, 10.3f, 10.7f, 20.6f, 20.2f, 1);
    Quad(add, 20.6f, 10.7f, 30.1f, 20.2f, 1);
    Quad(add, 10.3f, 20.2f, 30.1f, 25.5f, 1);
    // Two quads sharing a slanted edge.
    QuadVertex a[4] = {{40, 10, 0, 0, kOpaqueWhite},
                       {50, 10, 1, 0, kOpaqueWhite},
                       {54.3f, 25, 1, 1, kOpaqueWhite},
                       {40, 25, 0, 1, kOpaqueWhite}};
    QuadVertex b[4] = {{50, 10, 0, 0, kOpaqueWhite},
                       {60, 10, 1, 0, kOpaqueWhite},
                       {60, 25, 1, 1, kOpaqueWhite},
                       {54.3f, 25, 0, 1, kOpaqueWhite}};
    screen.DrawQuad(add, a, 1);
    screen.DrawQuad(add, b, 1);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 70; ++x) {
            const bool inFirst = x >= 10 && x < 30 && y >= 11 && y < 25;
            const bool inSecond = x >= 40 && x < 60 && y >= 10 && y < 25;
            EXPECT_EQ(At(x, y).r, inFirst || inSecond ? 60 : 0) << x << "," << y;
        }
    }
}

TEST_F(ScreenTest, NearestSamplingTakesTheTexelUnderTheCentre) {
    Image tex(2, 1);
    tex.at(0, 0) = ColorARGB(0, 0, 0);
    tex.at(1, 0) = ColorARGB(255, 255, 255);
    Quad(tex, 0, 0, 8, 1);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(At(x, 0).r, x < 4 ? 0 : 255) << x;
}

TEST_F(ScreenTest, BilinearSamplingBlendsNeighbouringTexels) {
    Image tex(2, 1);
    tex.at(0, 0) = ColorARGB(0, 0, 0);
    tex.at(1, 0) = ColorARGB(255, 255, 255);
    screen.SetAntiAliasing(true);
    Quad(tex, 0, 0, 8, 1);
    // Pixel x samples texel position (x + 0.5)/4 − 0.5; texel centres at 0 and 1, clamped at the
    // edges: −0.375, −0.125 → black; 0.125 → 31.9; 0.375 → 95.6; 0.625 → 159.4; 0.875 → 223.1.
    const int expected[8] = {0, 0, 32, 96, 159, 223, 255, 255};
    for (int x = 0; x < 8; ++x)
        EXPECT_NEAR(At(x, 0).r, expected[x], 1) << x;
    // Turned a quarter, through the general path, the same ramp runs downwards.
    QuadVertex q[4] = {{20, 0, 0, 0, kOpaqueWhite},
                       {20, 8, 1, 0, kOpaqueWhite},
                       {19, 8, 1, 1, kOpaqueWhite},
                       {19, 0, 0, 1, kOpaqueWhite}};
    screen.DrawQuad(tex, q, 0);
    for (int y = 0; y < 8; ++y)
        EXPECT_NEAR(At(19, y).r, expected[y], 1) << y;
}

TEST_F(ScreenTest, CornerColoursAreInterpolatedBilinearly) {
    const Image white(1, 1, kOpaqueWhite);
    // Red grows to the right, green downwards, blue only towards the bottom-right corner.
    QuadVertex q[4] = {{0, 0, 0, 0, ColorARGB(0, 0, 0)},
                       {4, 0, 1, 0, ColorARGB(255, 0, 0)},
                       {4, 4, 1, 1, ColorARGB(255, 255, 255)},
                       {0, 4, 0, 1, ColorARGB(0, 255, 0)}};
    screen.DrawQuad(white, q, 0);
    // Pixel centres at s, t = 0.125, 0.375, 0.625, 0.875.
    const int ramp[4] = {32, 96, 159, 223};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const double s = (x + 0.5) / 4, t = (y + 0.5) / 4;
            EXPECT_NEAR(At(x, y).r, ramp[x], 1);
            EXPECT_NEAR(At(x, y).g, ramp[y], 1);
            EXPECT_NEAR(At(x, y).b, 255 * s * t, 1);
        }
    }
}

TEST_F(ScreenTest, GeneralQuadIsFilledWithoutLeavingItsOutline) {
    // A trapezoid (not a parallelogram): every pixel inside gets the texture, nothing outside.
    const Image red(1, 1, ColorARGB(255, 0, 0));
    QuadVertex q[4] = {{100, 100, 0, 0, kOpaqueWhite},
                       {120, 100, 1, 0, kOpaqueWhite},
                       {130, 110, 1, 1, kOpaqueWhite},
                       {90, 110, 0, 1, kOpaqueWhite}};
    screen.DrawQuad(red, q, 0);
    EXPECT_EQ(At(110, 105), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(91, 109), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(95, 101), (Rgb{0, 0, 0}));
    // Row 100 + y runs from pixel 99 − y to pixel 119 + y.
    int expected = 0;
    for (int y = 0; y < 10; ++y)
        expected += 21 + 2 * y;
    EXPECT_EQ(Touched({0, 0, 0}), expected);
}

TEST_F(ScreenTest, QuadsAreClippedAtTheFrameEdges) {
    const Image tex = Numbered(10, 10);
    Quad(tex, -5, -5, 5, 5); // top-left corner
    EXPECT_EQ(At(0, 0), RgbOf(tex.at(5, 5)));
    EXPECT_EQ(At(4, 4), RgbOf(tex.at(9, 9)));
    Quad(tex, 635, 475, 645, 485); // bottom-right corner
    EXPECT_EQ(At(639, 479), RgbOf(tex.at(4, 4)));
    EXPECT_EQ(Touched({0, 0, 0}), 50);

    // Entirely outside, enormous, degenerate or not numbers at all: nothing drawn, no crash.
    screen.ClearScreen(0, 0, 0, 255);
    Quad(tex, -100, -100, -1, -1);
    Quad(tex, 640, 0, 700, 480);
    Quad(tex, 0, 480, 640, 900);
    Quad(tex, 10, 10, 10, 50);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Quad(tex, nan, 0, 10, 10);
    Quad(tex, 0, 0, inf, 10);
    EXPECT_EQ(Touched({0, 0, 0}), 0);
    // Far larger than the frame: covers it all, turned or not.
    Quad(tex, -1e30f, -1e30f, 1e30f, 1e30f);
    QuadVertex q[4] = {{320, -1e7f, 0, 0, kOpaqueWhite},
                       {1e7f, 240, 1, 0, kOpaqueWhite},
                       {320, 1e7f, 1, 1, kOpaqueWhite},
                       {-1e7f, 240, 0, 1, kOpaqueWhite}};
    screen.SetAntiAliasing(true);
    screen.DrawQuad(tex, q, 0);
    EXPECT_NE(At(0, 0), (Rgb{0, 0, 0}));
}

TEST_F(ScreenTest, EmptyOrInconsistentTextureDrawsNothing) {
    Quad(Image{}, 0, 0, 10, 10);
    Image broken(4, 4);
    broken.pixels.resize(3);
    Quad(broken, 0, 0, 10, 10);
    EXPECT_EQ(Touched({0, 0, 0}), 0);
}

TEST_F(ScreenTest, ClearScreenFillsOpaque) {
    screen.ClearScreen(10, 20, 30, 0);
    EXPECT_EQ(screen.Frame().at(123, 45), ColorARGB(10, 20, 30));
    EXPECT_EQ(screen.Frame().at(639, 479), ColorARGB(10, 20, 30));
}

TEST_F(ScreenTest, SolidRectangleIncludesItsCorners) {
    screen.DrawRectangle(15, 8, 10, 5, true, 1, 255, 0, 0); // corners given the other way round
    EXPECT_EQ(At(10, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(15, 8), (Rgb{255, 0, 0}));
    EXPECT_EQ(Touched({0, 0, 0}), 6 * 4);
}

TEST_F(ScreenTest, OutlinedRectangleDrawsItsBorderInside) {
    screen.DrawRectangle(10, 10, 19, 17, false, 2, 0, 255, 0); // 10×8, border 2
    EXPECT_EQ(At(10, 10), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(19, 17), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(11, 14), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(12, 12), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(17, 15), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(18, 15), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(20, 17), (Rgb{0, 0, 0}));
    EXPECT_EQ(Touched({0, 0, 0}), 10 * 8 - 6 * 4);
    // A border of 0 is a border of 1; a border that meets itself fills the rectangle.
    screen.ClearScreen(0, 0, 0, 255);
    screen.DrawRectangle(0, 0, 4, 4, false, 0, 1, 1, 1);
    EXPECT_EQ(Touched({0, 0, 0}), 25 - 9);
    screen.DrawRectangle(0, 0, 4, 4, false, 3, 1, 1, 1);
    EXPECT_EQ(Touched({0, 0, 0}), 25);
}

TEST_F(ScreenTest, RectanglesAreClipped) {
    screen.DrawRectangle(-10, -10, 2, 2, false, 1, 9, 9, 9);
    screen.DrawRectangle(630, 470, 700, 900, true, 1, 9, 9, 9);
    screen.DrawRectangle(-100, 500, 900, 600, true, 1, 9, 9, 9);
    EXPECT_EQ(At(2, 0), (Rgb{9, 9, 9}));
    EXPECT_EQ(At(0, 2), (Rgb{9, 9, 9}));
    EXPECT_EQ(At(1, 1), (Rgb{0, 0, 0}));
    EXPECT_EQ(Touched({0, 0, 0}), 3 + 2 + 10 * 10);
}

TEST_F(ScreenTest, EndRenderPresentsAndCanDrawFollowsThePresenter) {
    EXPECT_TRUE(screen.CanDraw());
    NullPresenter presenter;
    screen.SetPresenter(&presenter);
    presenter.SetCanDraw(false);
    EXPECT_FALSE(screen.CanDraw());
    presenter.SetCanDraw(true);
    EXPECT_TRUE(screen.CanDraw());
    screen.BeginRender();
    screen.ClearScreen(1, 2, 3, 255);
    screen.EndRender();
    EXPECT_EQ(presenter.PresentCount(), 1);
    EXPECT_EQ(presenter.LastFrame().at(7, 7), ColorARGB(1, 2, 3));
    screen.ClearScreen(0, 0, 0, 255);
    EXPECT_EQ(presenter.LastFrame().at(7, 7), ColorARGB(1, 2, 3)) << "the presented frame is a copy";
}

TEST_F(ScreenTest, ScreenShotSavesTheFrameAsItStandsAtEndRender) {
    const FolderTymczasowy folder{"morvane-shot"};
    const std::string file = (folder / "morvane_shot.bmp").string();
    screen.BeginRender();
    screen.ClearScreen(0, 0, 0, 255);
    screen.ScreenShot(file);
    screen.DrawRectangle(0, 0, 0, 0, true, 1, 10, 20, 30);         // top-left, after the request
    screen.DrawRectangle(639, 479, 639, 479, true, 1, 40, 50, 60); // bottom-right
    EXPECT_FALSE(FileExists(file)) << "written at the end of the frame";
    screen.EndRender();
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes.has_value());
    const std::vector<std::uint8_t>& b = *bytes;
    auto le32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
    };
    ASSERT_EQ(b.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(2), b.size());
    EXPECT_EQ(le32(10), 54u);
    EXPECT_EQ(le32(18), 640u);
    EXPECT_EQ(le32(22), 480u);
    EXPECT_EQ(b[28], 24);
    // Rows bottom-up, pixels blue, green, red.
    const std::size_t lastRow = 54 + 479u * 640u * 3u;
    EXPECT_EQ(b[lastRow + 0], 30);
    EXPECT_EQ(b[lastRow + 1], 20);
    EXPECT_EQ(b[lastRow + 2], 10);
    const std::size_t firstRowEnd = 54 + 639u * 3u;
    EXPECT_EQ(b[firstRowEnd + 0], 60);
    EXPECT_EQ(b[firstRowEnd + 2], 40);
    // Only once.
    std::filesystem::remove(file);
    screen.EndRender();
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ScreenTest, ScreenShotIntoAMissingFolderIsDropped) {
    const FolderTymczasowy folder{"morvane-shot"};
    screen.ScreenShot((folder / "no-such-folder" / "x.bmp").string());
    screen.EndRender(); // no crash, nothing to see
    EXPECT_FALSE(SaveBmp(Image{}, "unused.bmp"));
}

TEST_F(ScreenTest, CircleFillsPixelsWhoseCentresAreWithinTheRadius) {
    TOmegaPrimitives primitives(&screen);
    primitives.Circle(10, 10, 2, ColorARGB(255, 0, 0));
    // Centres at ±0.5 and ±1.5: all but the four corners of the 4×4 block (distance² 4.5).
    EXPECT_EQ(Touched({0, 0, 0}), 12);
    EXPECT_EQ(At(8, 9), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(8, 8), (Rgb{0, 0, 0}));
    // Half transparent over black: 255·128/255.
    primitives.Circle(100, 100, 3, ColorARGB(255, 255, 255, 128));
    EXPECT_EQ(At(100, 100), (Rgb{128, 128, 128}));
    // Off the frame and nonsense radii: no crash.
    primitives.Circle(-1, -1, 3, ColorARGB(0, 0, 255));
    primitives.Circle(639, 479, 1e9f, ColorARGB(0, 0, 255, 10));
    primitives.Circle(5, 5, -1, ColorARGB(0, 0, 255));
    EXPECT_EQ(At(0, 0).b, 255);
}

TEST_F(ScreenTest, FaderGoesFromOpaqueToClearBySpeedPercent) {
    TOmegaFader fader(&screen);
    EXPECT_TRUE(fader.Finished());
    fader.Draw(); // nothing prepared: nothing drawn
    EXPECT_EQ(Touched({0, 0, 0}), 0);

    screen.SetAntiAliasing(true); // as the game usually leaves it
    fader.PrepareFadeIn(255, 0, 0, 50);
    EXPECT_FALSE(fader.Finished());
    fader.Draw();
    EXPECT_EQ(At(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(639, 479), (Rgb{255, 0, 0}));
    screen.ClearScreen(0, 0, 0, 255);
    fader.Draw(); // 50 %: alpha 128
    EXPECT_EQ(At(320, 240), (Rgb{128, 0, 0}));
    EXPECT_TRUE(fader.Finished());

    // The game's speed 7: 15 frames (100, 93, ..., 2).
    fader.PrepareFadeIn(0, 0, 0, 7.0f);
    int frames = 0;
    while (!fader.Finished() && frames < 100) {
        fader.Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 15);
}

} // namespace
