/*
 * Checks the picture list that is built into the program, and the C++ source that embeds it. A
 * shared fixture makes the pictures and their serialised bytes a single time, and the tests then
 * only read them: one loads the bytes back and compares them with the pictures, one makes the list
 * again and compares bytes, and the others look at pixels. Two tests without the fixture cover the
 * generated source text and the error for a font folder that does not exist.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/image_list.h"
#include "engine/oil_stream.h"
#include "forge/builtin_pictures.h"
#include "forge/glyph_sheet.h"

namespace {

class BuiltinPicturesTest : public ::testing::Test {
  protected:
    // Runs once before the fixture's first test. The pictures have to come first, since the bytes
    // are written from them. Tests share both objects, so a test that changed one would disturb
    // those after it.
    static void SetUpTestSuite() {
        items_ = new std::vector<OilItem>(BuiltinPictures());
        oil_ = new std::vector<std::uint8_t>(WriteOil(*items_));
    }
    static void TearDownTestSuite() {
        delete items_;
        delete oil_;
    }
    static std::vector<OilItem>* items_;
    static std::vector<std::uint8_t>* oil_;
};
std::vector<OilItem>* BuiltinPicturesTest::items_ = nullptr;
std::vector<std::uint8_t>* BuiltinPicturesTest::oil_ = nullptr;

TEST_F(BuiltinPicturesTest, TheListReadsBackWithItsFourPictures) {
    TImageListCollection list;
    ASSERT_EQ(list.LoadFromMemory(*oil_), LoadResult::Ok);
    ASSERT_EQ(list.Count(), 4);
    struct Expected {
        const char* name;
        int width, height, tileWidth, tileHeight;
        bool transparent;
    };
    // Glyph tiles stand in a single column, so the height is tile height times glyph count: 24 *
    // 56 = 1344 rows for the big font and 17 * 57 = 969 for the small one. A tile size of 0 marks
    // a picture that is not cut into tiles.
    const Expected expected[] = {
        {"BigFont", 15, 24 * 56, 15, 24, true},
        {"SmallFont", 8, 17 * 57, 8, 17, true},
        {"Zaczekaj", 334, 56, 0, 0, false},
        {"Gamma", 640, 480, 0, 0, false},
    };
    for (int i = 0; i < 4; ++i) {
        const TImageListItem& item = list.GetItem(i);
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(item.Name, e.name);
        EXPECT_EQ(item.Picture.width, e.width);
        EXPECT_EQ(item.Picture.height, e.height);
        EXPECT_EQ(item.TileWidth, e.tileWidth);
        EXPECT_EQ(item.TileHeight, e.tileHeight);
        EXPECT_EQ(item.Transparent, e.transparent);
        EXPECT_EQ(item.TransparentColor, kClFuchsia);
        EXPECT_EQ(item.Picture.pixels, (*items_)[static_cast<std::size_t>(i)].picture.pixels);
    }
}

TEST_F(BuiltinPicturesTest, MakingTheListTwiceGivesTheSameBytes) {
    // The list is built afresh and compared with the fixture's bytes, so anything that varies
    // between two runs, such as unseeded randomness, fails here.
    EXPECT_EQ(WriteOil(BuiltinPictures()), *oil_);
}

TEST_F(BuiltinPicturesTest, GlyphSheetsAreWhiteInkOnThePureColourKey) {
    struct Sheet {
        std::size_t item;
        int tileWidth, tileHeight, tiles;
        bool rim;
    };
    // The first number is the position in the list. Only the big font may use the edge colour; in
    // the small one a pixel is either key or ink.
    for (const Sheet s : {Sheet{0, 15, 24, 56, true}, Sheet{1, 8, 17, 57, false}}) {
        SCOPED_TRACE(s.item);
        const Image& pic = (*items_)[s.item].picture;
        for (int n = 0; n < s.tiles; ++n) {
            int ink = 0;
            for (int y = 0; y < s.tileHeight; ++y) {
                for (int x = 0; x < s.tileWidth; ++x) {
                    const std::uint32_t p = pic.at(x, n * s.tileHeight + y);
                    if (p == kSheetKey) continue;
                    // A blended pixel, halfway between ink and key, fails here: the sheets may
                    // hold no smoothed edges.
                    ASSERT_TRUE(p == kSheetInk || (s.rim && p == kSheetEdge))
                        << "tile " << n << " pixel " << x << "," << y;
                    if (p == kSheetInk) ++ink;
                    // No ink on the tile's last column, which the next glyph may cover: letters
                    // never run together.
                    if (p == kSheetInk) {
                        ASSERT_LT(x, s.tileWidth - 1) << "tile " << n;
                    }
                }
            }
            // Only the small sheet gets as far as tile 56, its last, which must be blank. Any
            // other tile without ink means that a glyph was not drawn.
            const bool space = n == 56;
            EXPECT_EQ(ink == 0, space) << "tile " << n;
        }
    }
}

// The outline round a chosen quest name covers rows 4..5 and 16 of the small glyphs' tiles: no
// glyph reaches row 16, an accented capital keeps its accent below row 5, apart from the letter,
// and stands on the baseline of its plain letter; an ogonek stays on row 15.
TEST_F(BuiltinPicturesTest, SmallGlyphsFitInsideTheOutline) {
    const Image& sheet = (*items_)[1].picture;
    const std::string& glyphs = TOmegaBitmapFont::kDefaultCharacters;
    // Counts the ink pixels in one row of a glyph. The glyph's position in the character list is
    // its tile number, so c must be in that list: position 2, row 5 reads sheet row 2 * 17 + 5 =
    // 39.
    auto rowInk = [&](char c, int row) {
        const auto n = static_cast<int>(glyphs.find(c));
        int ink = 0;
        for (int x = 0; x < 8; ++x)
            ink += sheet.at(x, n * 17 + row) == kSheetInk ? 1 : 0;
        return ink;
    };
    // Gives the lowest row with ink, which is the baseline for a letter without a tail, or -1 for
    // a blank glyph.
    auto lastRow = [&](char c) {
        int last = -1;
        for (int row = 0; row < 17; ++row)
            if (rowInk(c, row) > 0) last = row;
        return last;
    };
    for (const char c : glyphs)
        EXPECT_EQ(rowInk(c, 16), 0) << "glyph " << static_cast<int>(static_cast<unsigned char>(c));

    // The loop pairs the two strings by index, which works because code page 1250 takes one byte a
    // letter.
    const std::string accented = "ĆŃÓŚŹŻ"_cp1250.str();
    const std::string plain = "CNOSZZ";
    for (std::size_t i = 0; i < accented.size(); ++i) {
        SCOPED_TRACE(plain.substr(i, 1) + " with its accent");
        const char c = accented[i];
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(rowInk(c, row), 0) << "row " << row;
        EXPECT_GT(rowInk(c, 6), 0);
        EXPECT_EQ(rowInk(c, 7), 0);
        EXPECT_EQ(lastRow(c), lastRow(plain[i]));
    }
    for (const char c : "ĄĘ"_cp1250.str()) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
        EXPECT_GT(rowInk(c, 15), 0);
    }
}

TEST_F(BuiltinPicturesTest, TheOverlayIsOpaqueBlackAndThePlateIsSolidInTheMiddle) {
    const Image& gamma = (*items_)[3].picture;
    EXPECT_TRUE(std::all_of(gamma.pixels.begin(), gamma.pixels.end(),
                            [](std::uint32_t p) { return p == 0xFF000000u; }));
    const Image& plate = (*items_)[2].picture;
    // The exact centre of the 334 by 56 plate.
    EXPECT_EQ(plate.at(167, 28) >> 24, 255u);
    EXPECT_EQ(plate.at(0, 0) >> 24, 0u); // rounded corner
}

TEST(BuiltinEmbedding, TheSourceDefinesTheAccessorOverTheBytes) {
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x10};
    const std::string source = EmbedBuiltinList(bytes);
    EXPECT_NE(source.find("#include \"shell/wbudowane_obrazy.h\""), std::string::npos);
    EXPECT_NE(source.find("0x00, 0xFF, 0x10,"), std::string::npos);
    EXPECT_NE(source.find("WbudowaneObrazyOil() { return {kOil, 3}; }"), std::string::npos);
    // An empty list must still give a complete accessor, with a length of 0.
    EXPECT_NE(EmbedBuiltinList({}).find("return {kOil, 0};"), std::string::npos);
}

TEST(GlyphSheet, AMissingFontIsAClearError) {
    GlyphSheetStyle style = BigFontStyle("/nonexistent");
    try {
        // Reaching the next line means nothing was thrown. The slash after the folder in the
        // expected text shows that the message names a path inside it, not just the folder.
        RenderGlyphSheet(style, TOmegaBitmapFont::kDefaultCharacters, 56);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/"), std::string::npos);
    }
}

} // namespace
