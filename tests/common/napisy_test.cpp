#include "common/napisy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/cp1250.h"
#include "engine/glyph_sheet_fixture.h"
#include "shell/wbudowane_obrazy.h"

namespace {

using glyph_fixture::FontSetup;
using glyph_fixture::GlyphAt;

// White text, so that every drawn pixel keeps its tile's colour.
class NapisyTest : public ::testing::Test, protected FontSetup {
  protected:
    NapisyTest() { font.Red = font.Green = font.Blue = 255; }
};

TEST_F(NapisyTest, ThreeBigLettersCentredOn320) {
    Print(font, screen, true, 320, 100, "ABC");
    // L = 3, round(22.5) = 22; one pixel back for the overlap: 321 − 22 = 299.
    EXPECT_EQ(GlyphAt(screen, 298, 105), -1);
    EXPECT_EQ(GlyphAt(screen, 299, 105), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 313, 105), font.GlyphOf('B'));
    EXPECT_EQ(GlyphAt(screen, 327, 105), font.GlyphOf('C'));
    EXPECT_EQ(GlyphAt(screen, 341, 105), font.GlyphOf('C'));
    EXPECT_EQ(GlyphAt(screen, 342, 105), -1);
    // The tile's top is 6 pixels above Y (its first row is the colour key), its bottom 18 below.
    EXPECT_EQ(GlyphAt(screen, 305, 94), -1);
    EXPECT_EQ(GlyphAt(screen, 305, 95), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 305, 117), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 305, 118), -1);
    EXPECT_EQ(font.Spacing, -1);
}

TEST_F(NapisyTest, SmallLettersAreCentredWithoutCorrectionAndDrawnOneHigher) {
    font.SetOmegaImageIndex(kSmallFontSheet);
    font.Spacing = -1; // whatever it was: the small sheet prints without overlap
    Print(font, screen, true, 320, 100, "ABC");
    EXPECT_EQ(font.Spacing, 0);
    EXPECT_EQ(GlyphAt(screen, 307, 100), -1);
    EXPECT_EQ(GlyphAt(screen, 308, 100), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 316, 100), font.GlyphOf('B'));
    EXPECT_EQ(GlyphAt(screen, 324, 100), font.GlyphOf('C'));
    EXPECT_EQ(GlyphAt(screen, 332, 100), -1);
    // Top 5 pixels above Y (first row keyed), 17 rows.
    EXPECT_EQ(GlyphAt(screen, 310, 95), -1);
    EXPECT_EQ(GlyphAt(screen, 310, 96), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 310, 111), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 310, 112), -1);
}

TEST_F(NapisyTest, SmoothingFollowsTheSettingAfterEveryCall) {
    for (const bool setting : {true, false}) {
        for (const int sheet : {kBigFontSheet, kSmallFontSheet}) {
            SCOPED_TRACE(sheet);
            font.SetOmegaImageIndex(sheet);
            screen.SetAntiAliasing(!setting);
            Print(font, screen, setting, 100, 100, "A");
            EXPECT_EQ(screen.AntiAliasing(), setting);
        }
    }
}

TEST_F(NapisyTest, SkippedLettersLeaveNoGapAndTheReturnGoesBackToX) {
    // "AbC\rD": L = 5 → 100 − round(37.5) + 5 div 2 = 64; b has no glyph.
    Print(font, screen, true, 100, 100, "AbC\rD");
    EXPECT_EQ(GlyphAt(screen, 64, 105), font.GlyphOf('A'));
    EXPECT_EQ(GlyphAt(screen, 78, 105), font.GlyphOf('C'));
    EXPECT_EQ(GlyphAt(screen, 92, 105), font.GlyphOf('C'));
    EXPECT_EQ(GlyphAt(screen, 93, 105), -1);
    // The next line starts at the corrected X itself, 24 pixels lower.
    EXPECT_EQ(GlyphAt(screen, 102, 129), font.GlyphOf('D'));
    EXPECT_EQ(GlyphAt(screen, 101, 129), -1);
}

TEST_F(NapisyTest, TopLeftTextsGetNoCorrection) {
    font.PositionMode = pmTopLeft;
    Print(font, screen, true, 50, 60, "AB");
    EXPECT_EQ(GlyphAt(screen, 49, 65), -1);
    EXPECT_EQ(GlyphAt(screen, 50, 61), font.GlyphOf('A')); // Y + 1 − 1, first row keyed
    EXPECT_EQ(GlyphAt(screen, 64, 61), font.GlyphOf('B'));
}

TEST_F(NapisyTest, DrawsOpaqueInTheFontColourWithNormalBlending) {
    list.Items.clear();
    list.Items.push_back(glyph_fixture::Sheet("BigFont", 15, 24, 56));
    for (auto& p : list.Items[0].Picture.pixels)
        if (p != 0xFFFF00FFu) p = 0xFFFFFFFFu;
    list.Init(&screen);
    font.SetOmegaImageIndex(kBigFontSheet);
    font.Red = 255;
    font.Green = 192;
    font.Blue = 64;
    font.Alpha = 0; // not used: the game's text is always opaque
    screen.SetBlendMode(1);
    screen.ClearScreen(10, 10, 10, 255);
    Print(font, screen, false, 320, 100, "A");
    EXPECT_EQ(screen.Frame().at(320, 100), ColorARGB(255, 192, 64));
    EXPECT_EQ(screen.BlendMode(), 0);
}

TEST_F(NapisyTest, EmptyTextDrawsNothing) {
    const std::vector<std::uint32_t> before = screen.Frame().pixels;
    Print(font, screen, true, 320, 100, "");
    EXPECT_EQ(screen.Frame().pixels, before);
}

// The real sheets built into the game: a centred text stays within its glyph cells.
TEST(NapisyBuiltin, TheBuiltInSheetsDrawTextInsideItsCells) {
    const auto oil = WbudowaneObrazyOil();
    TOmegaScreen screen;
    screen.Init();
    TOmegaImageList list;
    ASSERT_EQ(list.LoadFromMemory(std::vector<std::uint8_t>(oil.begin(), oil.end())), LoadResult::Ok);
    ASSERT_EQ(list.Count(), 4);
    list.Init(&screen);
    TOmegaBitmapFont font;
    font.SetOmegaImageList(&list);
    font.Init();
    struct Case {
        int sheet, left, top, right, bottom; // cells of "ŻÓŁW" centred on (320, 200), inclusive
    };
    // Big: 320 + 4 div 2 − round(30) = 292, four cells advancing 14; small: 320 − 16 = 304,
    // advancing 8.
    for (const Case c : {Case{kBigFontSheet, 292, 194, 292 + 3 * 14 + 14, 217},
                         Case{kSmallFontSheet, 304, 195, 304 + 31, 211}}) {
        SCOPED_TRACE(c.sheet);
        screen.ClearScreen(0, 0, 0, 255);
        font.SetOmegaImageIndex(c.sheet);
        font.Red = font.Green = font.Blue = 255;
        Print(font, screen, true, 320, 200, "ŻÓŁW"_cp1250);
        int inside = 0, outside = 0;
        for (int y = 0; y < TOmegaScreen::kHeight; ++y) {
            for (int x = 0; x < TOmegaScreen::kWidth; ++x) {
                if (screen.Frame().at(x, y) == 0xFF000000u) continue;
                const bool in = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                (in ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 40);
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
