/*
 * Pins down how the font turns Windows-1250 text into placed glyphs and then into pixels. Layout
 * results are compared as numbers, covering the centred start, spacing, line breaks and the tile
 * limit; PrintFast and Print are checked by asking GlyphAt which glyph covers a screen pixel.
 * Font, list and screen come from the fixture, which googletest builds anew for each test, so one
 * test can append sheets or change PositionMode and Spacing without affecting the next. The
 * expected positions rest on the fixture's sheets: 15×24 tiles at index 0 and 8×17 at index 1.
 */
#include "engine/bitmap_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cp1250.h"
#include "engine/glyph_sheet_fixture.h"

namespace {

using glyph_fixture::FontSetup;
using glyph_fixture::GlyphAt;

class BitmapFontTest : public ::testing::Test, protected FontSetup {
  protected:
    int Glyph(char c) const { return font.GlyphOf(c); }
};

// A glyph number is the character's position in the set, so inserting or moving a character
// renumbers those after it and the sheets' tiles no longer match. Ą comes second and has number 1;
// the space, last of 57, has 56.
TEST(BitmapFontCharacters, TheGameSetHas57GlyphsEndingWithTheSpace) {
    const std::string& set = TOmegaBitmapFont::kDefaultCharacters;
    ASSERT_EQ(set.size(), 57u);
    EXPECT_EQ(set, Utf8ToCp1250("AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWXYZŹŻVQ1234567890?.,!-+/%(): "));
    TOmegaBitmapFont font;
    EXPECT_EQ(font.GlyphOf('A'), 0);
    EXPECT_EQ(font.GlyphOf(static_cast<char>(0xA5)), 1); // Ą
    EXPECT_EQ(font.GlyphOf('Q'), 34);
    EXPECT_EQ(font.GlyphOf('1'), 35);
    EXPECT_EQ(font.GlyphOf(' '), 56);
    EXPECT_EQ(font.GlyphOf('a'), -1);
    EXPECT_EQ(font.GlyphOf('\r'), -1);
    // Exactly the bytes of the set have a glyph, the zero byte included among those that have none.
    int withGlyph = 0;
    // The counter is an int because a char could not hold 256 and the loop would never end.
    for (int b = 0; b < 256; ++b)
        if (TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(b))) ++withGlyph;
    EXPECT_EQ(withGlyph, 57);
    EXPECT_TRUE(TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(0xAF)));  // Ż
    EXPECT_FALSE(TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(0xBF))); // ż
    EXPECT_FALSE(TOmegaBitmapFont::HasDefaultGlyph('\0'));
}

TEST_F(BitmapFontTest, SwitchingSheetsTakesTheSheetsTileSize) {
    EXPECT_EQ(font.CharWidth(), 15);
    EXPECT_EQ(font.CharHeight(), 24);
    font.SetOmegaImageIndex(1);
    EXPECT_EQ(font.CharWidth(), 8);
    EXPECT_EQ(font.CharHeight(), 17);
    font.SetOmegaImageIndex(0);
    EXPECT_EQ(font.CharWidth(), 15);
    EXPECT_EQ(font.CharHeight(), 24);
}

// The list is never given a screen here: the size queries must work from the picture alone. With a
// zero tile size the 10×12 picture counts as one tile.
TEST(BitmapFontSheets, ASheetWithoutTileSizeUsesThePictureAndWorksBeforeInit) {
    TOmegaImageList list;
    list.Items.push_back(glyph_fixture::Sheet("Whole", 10, 12, 1));
    list.Items[0].TileWidth = 0;
    list.Items[0].TileHeight = 0;
    TOmegaBitmapFont font;
    font.SetOmegaImageList(&list);
    EXPECT_EQ(font.CharWidth(), 10);
    EXPECT_EQ(font.CharHeight(), 12);
    font.SetOmegaImageIndex(5); // no such sheet: nothing to draw with
    EXPECT_EQ(font.CharWidth(), 0);
    // There is nothing to compare: the call passes by returning although the font has neither a
    // valid sheet nor a screen.
    font.PrintFast(0, 0, kOpaqueWhite, "A", 0);
}

struct CentreCase {
    int length;
    int sheet;
    int expectedX0; // for X = 100
    int expectedY0; // for Y = 100
};

// x0 = X − round(L × CharWidth / 2), y0 = Y − round(CharHeight / 4), halves to the even side.
TEST_F(BitmapFontTest, CentredStartRoundsHalvesToEven) {
    // The odd lengths tell the rounding rules apart: three characters give 22.5, which rounding
    // halves upwards would turn into 23, while one and five characters give 7.5 and 37.5, which
    // truncation would turn into 7 and 37.
    const CentreCase cases[] = {
        {1, 0, 100 - 8, 100 - 6},                             // 7.5 → 8
        {3, 0, 100 - 22, 100 - 6},                            // 22.5 → 22
        {5, 0, 100 - 38, 100 - 6},                            // 37.5 → 38
        {2, 0, 100 - 15, 100 - 6}, {3, 1, 100 - 12, 100 - 4}, // 17 / 4 = 4.25 → 4
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.length);
        font.SetOmegaImageIndex(c.sheet);
        const auto glyphs = font.Layout(100, 100, std::string(static_cast<std::size_t>(c.length), 'A'));
        ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(c.length));
        EXPECT_EQ(glyphs[0].x, c.expectedX0);
        EXPECT_EQ(glyphs[0].y, c.expectedY0);
    }
}

// Both heights are needed: rounding halves upwards would make 4.5 into 5 and fail the first,
// truncation would make 5.5 into 5 and fail the second. The added sheets get the indices 2 and 3,
// after the fixture's own two.
TEST_F(BitmapFontTest, HalfAQuarterOfTheHeightRoundsToEven) {
    list.Items.push_back(glyph_fixture::Sheet("Tall", 8, 18, 57));   // 18 / 4 = 4.5 → 4
    list.Items.push_back(glyph_fixture::Sheet("Taller", 8, 22, 57)); // 22 / 4 = 5.5 → 6
    font.SetOmegaImageIndex(2);
    EXPECT_EQ(font.Layout(0, 100, "A")[0].y, 96);
    font.SetOmegaImageIndex(3);
    EXPECT_EQ(font.Layout(0, 100, "A")[0].y, 94);
}

TEST_F(BitmapFontTest, GlyphsAdvanceByWidthPlusSpacing) {
    font.PositionMode = pmTopLeft;
    // A negative spacing makes neighbours overlap by a column: the step is 15 - 1 = 14, so the
    // glyphs start at 10, 24 and 38.
    font.Spacing = -1;
    auto glyphs = font.Layout(10, 20, "ABC");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].x, 10);
    EXPECT_EQ(glyphs[1].x, 24);
    EXPECT_EQ(glyphs[2].x, 38);
    EXPECT_EQ(glyphs[2].y, 20);
    EXPECT_EQ(glyphs[1].glyph, Glyph('B'));
    font.Spacing = 3;
    EXPECT_EQ(font.Layout(10, 20, "ABC")[2].x, 10 + 2 * 18);
}

TEST_F(BitmapFontTest, CharactersWithoutAGlyphCountForCentringButLeaveNoGap) {
    font.Spacing = 0;
    // L = 3 (the small b counts), so x0 = 100 − 22; the C follows the A directly.
    const auto glyphs = font.Layout(100, 100, "AbC");
    // Layout returns an entry only for characters that have a glyph, so an index into the result
    // is not an index into the text: entry 1 is the C, the third character.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].x, 78);
    EXPECT_EQ(glyphs[1].x, 93);
    EXPECT_EQ(glyphs[1].glyph, Glyph('C'));
}

TEST_F(BitmapFontTest, CarriageReturnStartsTheNextLineAtTheUnshiftedX) {
    font.Spacing = 0;
    font.LineSpace = 2;
    const auto glyphs = font.Layout(100, 100, "AB\rC");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].x, 100 - 30); // L = 4: the return counts too
    EXPECT_EQ(glyphs[0].y, 94);
    // Only the first line gets the centring shift of 30. After the return the pen goes back to the
    // X that was passed in, 100, and down by the tile height plus LineSpace.
    EXPECT_EQ(glyphs[2].x, 100);
    EXPECT_EQ(glyphs[2].y, 94 + 24 + 2);
}

TEST_F(BitmapFontTest, GlyphNumbersStopAtTheSheetsTileCount) {
    list.Items.push_back(glyph_fixture::Sheet("Short", 15, 24, 10));
    font.SetOmegaImageIndex(2);
    font.PositionMode = pmTopLeft;
    const auto glyphs = font.Layout(0, 0, "A1"); // '1' is glyph 35
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].glyph, 0);
    // The sheet's tiles are 0 to 9, so the limit of 10 is one past the last tile. A character the
    // sheet lacks thus keeps its place in the layout without borrowing another character's tile.
    EXPECT_EQ(glyphs[1].glyph, 10);
}

TEST_F(BitmapFontTest, PrintFastDrawsEachGlyphTileAtItsPlace) {
    font.PositionMode = pmTopLeft;
    font.Spacing = -1;
    // The step is 14, so A covers x 10..24 and B 24..38, both on rows 20..43. The checks sit on
    // these edges and one pixel outside them.
    font.PrintFast(10, 20, kOpaqueWhite, "AB", 0);
    // The top row of each tile is the colour key: transparent.
    EXPECT_EQ(GlyphAt(screen, 10, 20), -1);
    EXPECT_EQ(GlyphAt(screen, 10, 21), Glyph('A'));
    EXPECT_EQ(GlyphAt(screen, 9, 21), -1);
    EXPECT_EQ(GlyphAt(screen, 23, 21), Glyph('A'));
    EXPECT_EQ(GlyphAt(screen, 24, 21), Glyph('B')); // B covers A's last column
    EXPECT_EQ(GlyphAt(screen, 38, 43), Glyph('B'));
    EXPECT_EQ(GlyphAt(screen, 39, 43), -1);
    EXPECT_EQ(GlyphAt(screen, 38, 44), -1);
}

TEST_F(BitmapFontTest, TheColourMultipliesTheGlyphAndItsAlphaIsOpacity) {
    list.Items.clear();
    list.Items.push_back(glyph_fixture::Sheet("White", 4, 4, 57));
    // Everything but the key colour becomes white, so a drawn pixel shows the tint itself: 255 ×
    // 128 / 255 = 128 in green. The changed list has to go through Init again before it can be
    // drawn.
    for (auto& p : list.Items[0].Picture.pixels)
        if (p != 0xFFFF00FFu) p = 0xFFFFFFFFu;
    list.Init(&screen);
    font.SetOmegaImageIndex(0);
    font.PositionMode = pmTopLeft;
    screen.ClearScreen(0, 0, 200, 255);
    font.PrintFast(0, 0, ColorARGB(255, 128, 0, 255), "A", 0);
    EXPECT_EQ(screen.Frame().at(1, 1), ColorARGB(255, 128, 0));
    EXPECT_EQ(screen.Frame().at(1, 0), ColorARGB(0, 0, 200)); // key: the ground shows
    font.PrintFast(10, 0, ColorARGB(255, 255, 255, 0), "A", 0);
    EXPECT_EQ(screen.Frame().at(11, 1), ColorARGB(0, 0, 200)); // alpha 0: nothing
}

TEST_F(BitmapFontTest, TheSpaceOfASheetWithoutItsTileDrawsNothingButAdvances) {
    font.PositionMode = pmTopLeft;
    font.Spacing = 0;
    font.PrintFast(0, 0, kOpaqueWhite, "A B", 0);
    EXPECT_EQ(GlyphAt(screen, 1, 5), Glyph('A'));
    // The space still takes its 15 columns, 15..29, which is why B starts at 30.
    EXPECT_EQ(GlyphAt(screen, 16, 5), -1); // the space: glyph 56, beyond the 56 tiles
    EXPECT_EQ(GlyphAt(screen, 31, 5), Glyph('B'));
    // The small sheet has a tile for the space.
    font.SetOmegaImageIndex(1);
    font.PrintFast(0, 100, kOpaqueWhite, " ", 0);
    EXPECT_EQ(GlyphAt(screen, 1, 105), 56);
}

TEST_F(BitmapFontTest, EmptyTextDrawsNothing) {
    const Image before = screen.Frame();
    font.PrintFast(320, 240, kOpaqueWhite, "", 0);
    // Turn and scale are set to values that would show at once if even one glyph were drawn.
    font.Print(320, 240, 30, 2, 2, kOpaqueWhite, "", 0);
    EXPECT_TRUE(font.Layout(320, 240, "").empty());
    EXPECT_EQ(screen.Frame().pixels, before.pixels);
}

TEST_F(BitmapFontTest, PrintFastDrawsAtMost1023Characters) {
    font.PositionMode = pmTopLeft;
    font.Spacing = -15; // every glyph on the same spot: the last one drawn shows
    // The text is as long as the limit, so the appended B is one character too many and would
    // cover the A if it were drawn. Changing the last permitted character to C then shows that the
    // limit does not cut in earlier.
    std::string text(TOmegaBitmapFont::kMaxFastText, 'A');
    font.PrintFast(0, 0, kOpaqueWhite, text + "B", 0);
    EXPECT_EQ(GlyphAt(screen, 5, 5), Glyph('A'));
    text.back() = 'C';
    font.PrintFast(0, 0, kOpaqueWhite, text + "B", 0);
    EXPECT_EQ(GlyphAt(screen, 5, 5), Glyph('C'));
}

TEST_F(BitmapFontTest, PrintScalesTheWholeTextAboutItsPoint) {
    font.PositionMode = pmTopLeft;
    font.Spacing = 0;
    // Positions are scaled along with the tiles: B lies 15 to the right of the point unscaled,
    // hence 30 when doubled.
    font.Print(100, 100, 0, 2, 2, kOpaqueWhite, "AB", 0);
    // A covers 100..129 × 100..147 (its keyed top row 100..101), B follows at 130.
    EXPECT_EQ(GlyphAt(screen, 100, 102), Glyph('A'));
    EXPECT_EQ(GlyphAt(screen, 129, 147), Glyph('A'));
    EXPECT_EQ(GlyphAt(screen, 130, 147), Glyph('B'));
    EXPECT_EQ(GlyphAt(screen, 159, 147), Glyph('B'));
    EXPECT_EQ(GlyphAt(screen, 160, 147), -1);
    EXPECT_EQ(GlyphAt(screen, 129, 148), -1);
    EXPECT_EQ(GlyphAt(screen, 100, 101), -1);
}

TEST_F(BitmapFontTest, PrintTurnsTheWholeTextAboutItsPoint) {
    font.PositionMode = pmTopLeft;
    font.Spacing = 0;
    // A quarter turn clockwise: the line runs down from (100, 100), glyphs lying to the left.
    font.Print(100, 100, 90, 1, 1, kOpaqueWhite, "AB", 0);
    // A pixel at offset (dx, dy) from the point lands at (99 - dy, 100 + dx). A therefore fills y
    // 100..114 and B 115..129; x 90 is row 9 of the tiles.
    EXPECT_EQ(GlyphAt(screen, 90, 107), Glyph('A'));
    EXPECT_EQ(GlyphAt(screen, 90, 122), Glyph('B'));
    EXPECT_EQ(GlyphAt(screen, 90, 131), -1);
    EXPECT_EQ(GlyphAt(screen, 101, 107), -1);
    EXPECT_EQ(GlyphAt(screen, 99, 107), -1); // the keyed top row of the glyph lies along x 99
    EXPECT_EQ(GlyphAt(screen, 98, 107), Glyph('A'));
}

TEST_F(BitmapFontTest, CentredScaledNumbersStayCentred) {
    font.Spacing = 0;
    // "12" centred on 200: unscaled 185..214; doubled about x 200: 170..229.
    font.Print(200, 100, 0, 2, 2, kOpaqueWhite, "12", 0);
    // Row 100 lies inside the doubled text: the line starts at 100 - 6 = 94 unscaled, which
    // becomes 100 - 12 = 88.
    EXPECT_EQ(GlyphAt(screen, 170, 100), Glyph('1'));
    EXPECT_EQ(GlyphAt(screen, 169, 100), -1);
    EXPECT_EQ(GlyphAt(screen, 229, 100), Glyph('2'));
    EXPECT_EQ(GlyphAt(screen, 230, 100), -1);
}

} // namespace
