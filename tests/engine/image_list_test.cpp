/*
 * Exercises image lists from loading to drawing. Init on an item gives its picture a texture with
 * sides rounded up to powers of two, applies the colour key and sets up the grid that Tile and
 * SetTileWidth work on; a null screen is enough where only the item's own fields are checked. The
 * file tests write into a temporary folder, catch message boxes through a global handler, and
 * check which picture is taken and what a list holds after a failed load. Loading alone makes no
 * texture, so Init has to follow it.
 */
#include "engine/image_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/file_io.h"
#include "engine/messages.h"
#include "engine/oil_stream.h"
#include "engine/png_codec.h"
#include "scenariusz/folder_tymczasowy.h"

namespace {

namespace fs = std::filesystem;

Image filled(int width, int height, std::uint32_t color) {
    return Image(width, height, color);
}

// Tile sizes left at 0 make Init take the whole picture as one tile.
TImageListItem itemWith(Image picture, int tileWidth = 0, int tileHeight = 0) {
    TImageListItem item;
    item.Picture = std::move(picture);
    item.TileWidth = tileWidth;
    item.TileHeight = tileHeight;
    return item;
}

// Coordinates are fractions of the texture, padding included, so 1 is the texture's edge and not
// always the picture's.
void expectTile(const TileCoords& t, float u0, float v0, float u1, float v1) {
    EXPECT_FLOAT_EQ(t.u0, u0);
    EXPECT_FLOAT_EQ(t.v0, v0);
    EXPECT_FLOAT_EQ(t.u1, u1);
    EXPECT_FLOAT_EQ(t.v1, v1);
}

// ---- texture size and tiles ----------------------------------------------------------------------

TEST(ImageListTiles, TextureSizeIsThePowerOfTwoAtLeastTwo) {
    // Each pair is a picture side and the texture side expected for it: 64 stays 64, 65 goes up to
    // 128, and 1 is lifted to the minimum of 2.
    const std::vector<std::pair<int, int>> cases = {{1, 2},    {2, 2},     {3, 4},     {64, 64},
                                                    {65, 128}, {100, 128}, {640, 1024}};
    for (const auto& [size, real] : cases) {
        TImageListItem item = itemWith(filled(size, size, 0xFF000000u));
        EXPECT_EQ(item.RealWidth(), real) << "before Init, " << size;
        item.Init(nullptr);
        EXPECT_EQ(item.RealWidth(), real) << "after Init, " << size;
        EXPECT_EQ(item.RealHeight(), real) << size;
    }
    EXPECT_EQ(TImageListItem{}.RealWidth(), 2);
}

TEST(ImageListTiles, TileCoordinatesAreDividedByTheTextureSize) {
    TImageListItem item = itemWith(filled(100, 30, 0xFF000000u), 10, 10);
    item.Init(nullptr);
    EXPECT_EQ(item.RealWidth(), 128);
    EXPECT_EQ(item.RealHeight(), 32);
    EXPECT_EQ(item.NumOfColumns, 10);
    EXPECT_EQ(item.NumOfRows, 3);
    expectTile(item.Tile(0), 0, 0, 10.0f / 128, 10.0f / 32);
    // With 10 columns, tile 13 is column 3 of row 1: x 30 to 40 and y 10 to 20, divided by 128 and
    // 32 rather than by the picture's 100 and 30.
    expectTile(item.Tile(13), 30.0f / 128, 10.0f / 32, 40.0f / 128, 20.0f / 32);
    expectTile(item.Tile(29), 90.0f / 128, 20.0f / 32, 100.0f / 128, 30.0f / 32);
    expectTile(item.Tile(30), 90.0f / 128, 20.0f / 32, 100.0f / 128, 30.0f / 32); // past the end: the last
    // A negative index is not clamped to tile 0: it selects the whole texture, padding included.
    expectTile(item.Tile(-1), 0, 0, 1, 1);
}

TEST(ImageListTiles, IndexPastTheLastTileDrawsTheLastTile) {
    TImageListItem item = itemWith(filled(4, 2, 0xFF000000u), 2, 2);
    item.Init(nullptr);
    EXPECT_EQ(item.TileCount(), 2);
    // The 4×2 picture holds two tiles, so index 3 falls back to index 1, whose left edge is 2 / 4
    // = 0.5.
    expectTile(item.Tile(3), 0.5f, 0, 1, 1);
    expectTile(item.Tile(1), 0.5f, 0, 1, 1);
}

TEST(ImageListTiles, TileSizeBelowOneIsThePicture) {
    TImageListItem item = itemWith(filled(100, 30, 0xFF000000u), 0, -5);
    item.Init(nullptr);
    // Init writes the size it settled on back into the item, so the 0 and −5 given above are gone
    // afterwards.
    EXPECT_EQ(item.TileWidth, 100);
    EXPECT_EQ(item.TileHeight, 30);
    EXPECT_EQ(item.TileCount(), 1);
    expectTile(item.Tile(0), 0, 0, 100.0f / 128, 30.0f / 32);
}

TEST(ImageListTiles, SetTileWidthMakesBarsOfAnyLength) {
    TImageListItem item = itemWith(filled(100, 8, 0xFF000000u), 100, 8);
    item.Init(nullptr);
    // Only full columns count: 100 div 30 = 3, and the last 10 pixels belong to no tile. The
    // height of 8 is already a power of two, so v1 is 1.
    item.SetTileWidth(30);
    EXPECT_EQ(item.NumOfColumns, 3);
    expectTile(item.Tile(0), 0, 0, 30.0f / 128, 1);
    item.SetTileWidth(0);
    EXPECT_EQ(item.TileWidth, 100);
    EXPECT_EQ(item.NumOfColumns, 1);
    // Wider than the picture: still one column, running into the transparent border.
    item.SetTileWidth(120);
    // 100 div 120 would be 0 columns; the count is held at one so that tile 0 still exists.
    EXPECT_EQ(item.NumOfColumns, 1);
    expectTile(item.Tile(0), 0, 0, 120.0f / 128, 1);
}

TEST(ImageListTiles, SetTileWidthBeforeInitUsesThePicture) {
    TImageListItem item = itemWith(filled(50, 10, 0xFF000000u));
    // Init has not run yet, so the fallback width of 50 has to come from the picture itself.
    item.SetTileWidth(-3);
    EXPECT_EQ(item.TileWidth, 50);
    item.SetTileWidth(10);
    EXPECT_EQ(item.NumOfColumns, 5);
}

// ---- the texture --------------------------------------------------------------------------------

TEST(ImageListTexture, PictureSitsTopLeftOnTransparentBlack) {
    Image picture(3, 2);
    // Six different opaque colours, so a shifted or swapped pixel shows up and blending leaves
    // each one unchanged.
    for (int i = 0; i < 6; ++i)
        picture.pixels[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
    TOmegaScreen screen;
    screen.ClearScreen(0, 0, 200, 255);
    TImageListItem item = itemWith(picture);
    item.Init(&screen);
    ASSERT_TRUE(item.HasTexture());
    ASSERT_EQ(item.RealWidth(), 4);
    ASSERT_EQ(item.RealHeight(), 2);
    EXPECT_EQ(item.ImageWidth, 3);
    EXPECT_EQ(item.ImageHeight, 2);
    item.Draw(0, 0, -1); // the whole texture: the fourth column is the transparent padding
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(screen.Frame().at(x, y), picture.at(x, y));
        // The background shows through the padding: blue 200 is 0xC8.
        EXPECT_EQ(screen.Frame().at(3, y), 0xFF0000C8u);
    }
}

TEST(ImageListTexture, ColourKeyClearsExactlyThatColour) {
    // Fuchsia, fuchsia at half alpha, nearly fuchsia, red.
    Image picture(4, 1);
    picture.pixels = {0xFFFF00FFu, 0x80FF00FFu, 0xFFFE00FFu, 0xFFFF0000u};
    struct Case {
        bool transparent;
        std::int64_t key;
        std::vector<std::uint32_t> expected;
    };
    // The key is compared without alpha, so fuchsia at half alpha is cleared too, while 0xFE in
    // place of 0xFF in red is enough to keep a pixel. A match becomes 0 as a whole, not just its
    // alpha.
    const std::vector<Case> cases = {
        {true, kClFuchsia, {0, 0, 0xFFFE00FFu, 0xFFFF0000u}},
        {false, kClFuchsia, picture.pixels},
        {true, 0x0000FF /* red as 0x00BBGGRR */, {0xFFFF00FFu, 0x80FF00FFu, 0xFFFE00FFu, 0}},
    };
    for (const auto& c : cases) {
        // Every case needs a fresh item, because Init applies the key to the item's own Picture.
        TImageListItem item = itemWith(picture);
        item.Transparent = c.transparent;
        item.TransparentColor = c.key;
        item.Init(nullptr);
        EXPECT_EQ(item.Picture.pixels, c.expected);
    }
}

TEST(ImageListTexture, ItemWithoutPictureIsLeftAsItIs) {
    TImageListItem item;
    item.TileWidth = 7;
    item.Init(nullptr);
    EXPECT_FALSE(item.HasTexture());
    EXPECT_EQ(item.TileWidth, 7);
    EXPECT_EQ(item.RealWidth(), 2);
}

TEST(ImageListTexture, UnInitReleasesTheTextureAndKeepsTheItem) {
    TOmegaImageList list;
    list.Items.push_back(itemWith(filled(5, 5, 0xFF0000FFu)));
    list.Items[0].Name = "Kwadrat";
    list.Init(nullptr);
    ASSERT_TRUE(list.GetItem(0).HasTexture());
    // Without an argument UnInit drops only the textures; the pictures stay, which is what lets
    // the next Init build them again. With true it empties the list as well.
    list.UnInit();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.GetItem(0).HasTexture());
    EXPECT_EQ(list.GetItem(0).Name, "Kwadrat");
    list.Init(nullptr);
    EXPECT_TRUE(list.GetItem(0).HasTexture());
    list.UnInit(true);
    EXPECT_EQ(list.Count(), 0);
}

// ---- files ------------------------------------------------------------------------------------------

class ImageListFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game folder is one level below the temporary root, which leaves room for a file that
        // exists but lies outside the game.
        game_ = root_ / "gra";
        fs::create_directories(game_ / "obrazki");
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
            messages_.emplace_back(text, caption);
        });
    }
    // The handler is global and holds this fixture's pointer, so it must be removed before the
    // fixture is destroyed.
    void TearDown() override { SetMessageBoxHandler({}); }
    void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(WriteFileAtomically(path.string(), bytes));
    }

    FolderTymczasowy root_{"morvane-oil"};
    fs::path game_;
    std::vector<std::pair<std::string, std::string>> messages_;
};

TEST_F(ImageListFiles, FilepathIsFollowedOnlyInsideTheGameFolder) {
    // The three sizes tell which picture was used: 2 for the stored one, 3 for a file inside the
    // game folder, 5 for the one outside. No case below expects 5.
    const Image stored = filled(2, 2, 0xFF111111u);
    const Image inside = filled(3, 3, 0xFF222222u);
    const Image outside = filled(5, 5, 0xFF333333u);
    write(game_ / "obrazki" / "kot.png", EncodePng(inside));
    write(game_ / "kot.png", EncodePng(inside));
    write(root_ / "obcy.png", EncodePng(outside));

    // Both kinds of slash count as separators, and a path that climbs out through an inner folder
    // is refused like a direct one. A missing file or a folder also leaves the stored picture in
    // place.
    const std::vector<std::pair<std::string, int>> cases = {
        {"obrazki/kot.png", 3},
        {"obrazki\\kot.png", 3},
        {"./kot.png", 3},
        {"../obcy.png", 2},
        {"obrazki/../../obcy.png", 2},
        {"obrazki\\..\\..\\obcy.png", 2},
        {(root_ / "obcy.png").string(), 2},
        {"C:obcy.png", 2},
        {"C:\\obcy.png", 2},
        {"\\obcy.png", 2},
        {"obrazki/brak.png", 2},
        {"obrazki", 2},
    };
    for (const auto& [path, size] : cases) {
        TImageListItem item = itemWith(stored);
        item.Filepath = path;
        item.Init(nullptr, game_.string());
        EXPECT_EQ(item.ImageWidth, size) << path;
    }
}

TEST_F(ImageListFiles, FilepathMayNameABitmap) {
    // A 1×1 24-bit BMP, blue-green-red 10 20 30.
    const std::vector<std::uint8_t> bmp = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,  1,  0,  24,
        0,   0,   0,  0, 0, 4, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 0};
    write(game_ / "obrazki" / "a.bmp", bmp);
    TImageListItem item;
    item.Filepath = "obrazki/a.bmp";
    item.Init(nullptr, game_.string());
    ASSERT_TRUE(item.HasTexture());
    // The file's bytes 10, 20, 30 are 0x0A blue, 0x14 green and 0x1E red; 24-bit pixels carry no
    // alpha, so the result is opaque. The last 0 in the file pads the row to four bytes.
    EXPECT_EQ(item.Picture.at(0, 0), 0xFF1E140Au);
}

TEST_F(ImageListFiles, LoadingReplacesTheListOrKeepsItOnFailure) {
    std::vector<OilItem> stored(2);
    stored[0].name = "001Pierwszy";
    stored[0].picture = filled(4, 2, 0xFFFF00FFu);
    stored[0].tileWidth = 2;
    stored[0].transparent = true;
    stored[1].name = "Drugi";
    const std::vector<std::uint8_t> file = WriteOil(stored);
    write(game_ / "Lista.oil", file);

    TOmegaImageList list;
    // Three items beforehand, so that a count of 2 proves the old ones were replaced and not added
    // to.
    list.Items.resize(3);
    EXPECT_EQ(list.LoadFromFile((game_ / "Lista.oil").string()), LoadResult::Ok);
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0).Name, "001Pierwszy");
    EXPECT_EQ(list.GetItem(0).TileWidth, 2);
    list.Init(nullptr);
    EXPECT_EQ(list.GetItem(0).NumOfColumns, 2);
    EXPECT_EQ(list.GetItem(0).Picture.at(0, 0), 0x00000000u); // fuchsia keyed out

    // A missing file: the list keeps what it had.
    EXPECT_EQ(list.LoadFromFile((game_ / "Brak.oil").string()), LoadResult::Unreadable);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], (std::pair<std::string, std::string>{
                                "Cannot be loaded - file error or file crypted!", "Error"}));
    EXPECT_EQ(list.Count(), 2);
    // Even the texture survives, so an unreadable file must be turned away before the old items
    // are touched.
    EXPECT_TRUE(list.GetItem(0).HasTexture());

    // A damaged file: the items before the damage.
    std::vector<std::uint8_t> cut(file.begin(), file.end() - 4);
    const auto size = static_cast<std::uint32_t>(cut.size() - 34); // the size fits, the stream ends early
    // Bytes 30 to 33 hold the size, lowest byte first. It is rewritten to match the shortened
    // data, so that the load gets as far as the items and breaks off there.
    for (int i = 0; i < 4; ++i)
        cut[static_cast<std::size_t>(30 + i)] = static_cast<std::uint8_t>(size >> (8 * i));
    write(game_ / "Uszkodzona.oil", cut);
    EXPECT_EQ(list.LoadFromFile((game_ / "Uszkodzona.oil").string()), LoadResult::Damaged);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[1],
              (std::pair<std::string, std::string>{
                  "The stream could not be loaded, either it is corrupt or encrypted!", "Error!"}));
    // Unlike an unreadable file, a damaged one does replace the list: the first item was read
    // whole and stays, the second is dropped. The new item has no texture until Init.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0).Name, "001Pierwszy");
    EXPECT_FALSE(list.GetItem(0).HasTexture());
}

TEST_F(ImageListFiles, AFolderIsNotAReadableFile) {
    TImageListCollection list;
    list.Items.resize(1);
    // The path exists but is a folder, so existence alone must not pass for readable; the list
    // keeps its one item.
    EXPECT_EQ(list.LoadFromFile(game_.string()), LoadResult::Unreadable);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
