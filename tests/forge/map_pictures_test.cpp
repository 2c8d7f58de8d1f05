/*
 * Checks the pictures of the map screen: grounds, objects, figures, markers, shadows, the world
 * map and the crypt darkness. Most tests share one list, made without a world or classes, and look
 * at its tile counts, its bytes after a write and read, and single pixels. Others build a small
 * world in memory to see that its contents raise the tile counts and show on the world map, or
 * draw single figures to see that a look changes them. The last one runs the whole forge into a
 * temporary folder and reads its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/image_list.h"
#include "engine/oil_stream.h"
#include "forge/gfx/map_grunty.h"
#include "forge/gfx/map_pictures.h"
#include "forge/gfx/map_postacie.h"
#include "forge/gfx/map_swiat.h"
#include "forge/gfx/wyglady_klas.h"
#include "forge/world/obiekty.h"
#include "scenariusz/folder_tymczasowy.h"
#include "world/mapa.h"

namespace {

using namespace mapgfx;

// Counts the whole tiles in a sheet; an item without a tile size counts as one picture. A sheet of
// 490 by 98 with tiles of 49 holds 10 * 2 = 20.
int Tiles(const OilItem& item) {
    if (item.tileWidth <= 0 || item.tileHeight <= 0) return 1;
    return (item.picture.width / item.tileWidth) * (item.picture.height / item.tileHeight);
}

// Takes one byte out of a pixel: shift 24 is alpha, 16 red, 8 green and 0 blue.
int Channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// The mean change of the three colours, from 0 to 255, with alpha left out. Changes of 10, 20 and
// 0 give 10. Dividing by 3.0 keeps the fraction, which the seam test adds up.
double Difference(std::uint32_t a, std::uint32_t b) {
    return (std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
            std::abs(Channel(a, 0) - Channel(b, 0))) /
           3.0;
}

// The looks the content gives the classes, read once.
const wyglady::TWyglady& Looks() {
    static const wyglady::TWyglady looks = wyglady::WczytajZTresci(MORVANE_CONTENT);
    return looks;
}

// The list without a world is made once; every test reads it.
class MapPicturesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        items_ = new std::vector<OilItem>(MapPictures(nullptr, nullptr, Looks()));
    }
    static void TearDownTestSuite() {
        delete items_;
        items_ = nullptr;
    }
    static const OilItem& Item(int n) { return (*items_)[static_cast<std::size_t>(n)]; }
    static std::vector<OilItem>* items_;
};
std::vector<OilItem>* MapPicturesTest::items_ = nullptr;

TEST_F(MapPicturesTest, EveryItemHasItsTileSizeAndEnoughPictures) {
    // Stops the test here if the list is short, because the checks below index it by item number.
    ASSERT_EQ(items_->size(), static_cast<std::size_t>(kLiczbaItemow));
    struct Expected {
        int item;
        int minimumTiles;
    };
    // These are lower bounds, since a sheet filled row by row may end in spare tiles. Figures need
    // three tiles a class, and the entrances need one more than their highest number because tiles
    // count from 0.
    const Expected tiled[] = {
        {kItemGrunty, obiekty::kLiczbaGruntow},
        {kItemObiekty, obiekty::kLiczbaObiektow},
        {kItemPostacie, kMinKlas * 3},
        {kItemPostacieSpecjalne, kMinKlas * 3},
        {kItemWejscia, obiekty::kZnakWalki + 1},
        {kItemSkarby, 50},
        {kItemZnaczniki, 8},
        {kItemCienie, obiekty::kLiczbaObiektow},
    };
    for (const Expected& e : tiled) {
        SCOPED_TRACE(Item(e.item).name);
        EXPECT_EQ(Item(e.item).tileWidth, 49);
        EXPECT_EQ(Item(e.item).tileHeight, 49);
        EXPECT_EQ(Item(e.item).picture.width % 49, 0);
        EXPECT_EQ(Item(e.item).picture.height % 49, 0);
        EXPECT_GE(Tiles(Item(e.item)), e.minimumTiles);
        EXPECT_FALSE(Item(e.item).transparent);
    }
    // The shadow sheet must keep the same number of tiles as the object sheet, spare ones
    // included.
    EXPECT_EQ(Tiles(Item(kItemCienie)), Tiles(Item(kItemObiekty)));
    EXPECT_EQ(Item(kItemMapaSwiata).picture.width, 1024);
    EXPECT_EQ(Item(kItemMapaSwiata).picture.height, 1024);
    EXPECT_EQ(Item(kItemCiemnosc).picture.width, 640);
    EXPECT_EQ(Item(kItemCiemnosc).picture.height, 480);
}

TEST_F(MapPicturesTest, TheFileReadsBackAsTheGameLoadsIt) {
    TImageListCollection list;
    ASSERT_EQ(list.LoadFromMemory(WriteOil(*items_)), LoadResult::Ok);
    ASSERT_EQ(list.Count(), kLiczbaItemow);
    for (int i = 0; i < kLiczbaItemow; ++i) {
        SCOPED_TRACE(Item(i).name);
        EXPECT_EQ(list.GetItem(i).Picture.pixels, Item(i).picture.pixels);
        EXPECT_EQ(list.GetItem(i).TileWidth, Item(i).tileWidth);
    }
}

TEST_F(MapPicturesTest, TheSameInputsGiveTheSameBytes) {
    EXPECT_EQ(WriteOil(MapPictures(nullptr, nullptr, Looks())), WriteOil(*items_));
}

// Grounds are repeated cell after cell, and 1..15 are also blended over their neighbours: across
// the tile's own edge they must change no more than between the most different neighbouring
// columns (rows) inside.
TEST_F(MapPicturesTest, NaturalGroundsAreOpaqueAndJoinWithoutSeams) {
    const Image& sheet = Item(kItemGrunty).picture;
    std::vector<int> grounds{0, obiekty::kGruntWoda, obiekty::kGruntPomost, obiekty::kGruntKrypta};
    for (int g = 1; g <= 15; ++g)
        grounds.push_back(g);
    for (int g : grounds) {
        SCOPED_TRACE(g);
        // Sheets have ten tiles a row, so ground 13 starts at x = 3 * 49 = 147 and y = 49.
        const int ox = (g % 10) * 49, oy = (g / 10) * 49;
        auto at = [&](int x, int y) { return sheet.at(ox + x, oy + y); };
        // the mean change between column k and k + 1 (row k and k + 1), k = 48 meaning 48 and 0
        auto columnStep = [&](int k) {
            double sum = 0;
            for (int i = 0; i < 49; ++i)
                sum += Difference(at(k, i), at((k + 1) % 49, i));
            return sum / 49;
        };
        auto rowStep = [&](int k) {
            double sum = 0;
            for (int i = 0; i < 49; ++i)
                sum += Difference(at(i, k), at(i, (k + 1) % 49));
            return sum / 49;
        };
        double columns = 0, rows = 0;
        // Stops at 47 so that the maximum comes from steps inside the tile only. Step 48 is the
        // seam itself, and counting it here would let any seam pass.
        for (int k = 0; k < 48; ++k) {
            columns = std::max(columns, columnStep(k));
            rows = std::max(rows, rowStep(k));
            for (int i = 0; i < 49; ++i)
                EXPECT_EQ(at(k, i) >> 24, 0xFFu);
        }
        // The seam may be a tenth steeper than the steepest inner step, plus 2: if that step is
        // 10, the limit is 13. The fixed 2 leaves room on nearly flat tiles, where a tenth is
        // almost nothing.
        EXPECT_LE(columnStep(48), columns * 1.1 + 2);
        EXPECT_LE(rowStep(48), rows * 1.1 + 2);
    }
}

TEST_F(MapPicturesTest, TheBlinkingWaterFramesDifferButKeepTheirColour) {
    const Image& sheet = Item(kItemGrunty).picture;
    double mean0 = 0, mean16 = 0;
    int differing = 0;
    for (int y = 0; y < 49; ++y) {
        for (int x = 0; x < 49; ++x) {
            // Compares tile 0 with tile 16, which lies in column 6 of the second row.
            const std::uint32_t a = sheet.at(x, y), b = sheet.at(6 * 49 + x, 49 + y);
            mean0 += Channel(a, 0);
            mean16 += Channel(b, 0);
            differing += a != b ? 1 : 0;
        }
    }
    // Over 600 of the 2401 pixels must differ, so the blink is visible, while the mean blue may
    // move by 12 at most, so the water does not change colour as it blinks.
    EXPECT_GT(differing, 49 * 49 / 4);
    EXPECT_NEAR(mean0 / (49 * 49), mean16 / (49 * 49), 12);
}

// Pictures the game adds or multiplies onto the screen read their colour alone: a transparent
// pixel must be black there, or it would light up its whole square.
TEST_F(MapPicturesTest, AddedMarkersAreBlackWhereTheyAreClear) {
    const Image& sheet = Item(kItemZnaczniki).picture;
    // Only the markers listed here are held to this rule; 2 and 3 are not checked.
    for (int marker : {0, 1, 4, 5, 6, 7}) {
        SCOPED_TRACE(marker);
        const int ox = (marker % 10) * 49;
        int lit = 0;
        for (int y = 0; y < 49; ++y) {
            for (int x = 0; x < 49; ++x) {
                const std::uint32_t p = sheet.at(ox + x, y);
                const int a = Channel(p, 24);
                // No colour may exceed the alpha, as in premultiplied pictures: at alpha 0 the
                // pixel must be black, and at alpha 128 no channel may pass 128.
                EXPECT_LE(std::max({Channel(p, 16), Channel(p, 8), Channel(p, 0)}), a);
                lit += a > 0 ? 1 : 0;
            }
        }
        // An empty tile would meet the rule above, so the marker must also cover more than 100
        // pixels.
        EXPECT_GT(lit, 100);
    }
}

TEST_F(MapPicturesTest, TheCryptDarknessKeepsTheMiddleAndDarkensTheEdges) {
    const Image& dark = Item(kItemCiemnosc).picture;
    // The brightest spot is expected around the middle column, a little above the middle row of
    // 240. Only red is read, as a measure of brightness.
    const std::uint32_t middle = dark.at(320, 215);
    EXPECT_GE(Channel(middle, 16), 90);
    EXPECT_LE(Channel(middle, 16), 150);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 0}, std::pair{0, 479}, std::pair{639, 479}})
        EXPECT_LE(Channel(dark.at(x, y), 16), 2);
}

TEST_F(MapPicturesTest, FiguresWalkDifferAndKeepAClearBorder) {
    const Image& sheet = Item(kItemPostacie).picture;
    const Image& special = Item(kItemPostacieSpecjalne).picture;
    // Copies one tile row by row, so pixel x, y lands at y * 49 + x and whole tiles can be
    // compared as vectors.
    auto tile = [](const Image& s, int n) {
        std::vector<std::uint32_t> out;
        const int ox = (n % 10) * 49, oy = (n / 10) * 49;
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < 49; ++x)
                out.push_back(s.at(ox + x, oy + y));
        return out;
    };
    for (int klasa = 1; klasa <= kMinKlas; ++klasa) {
        SCOPED_TRACE(klasa);
        // Classes count from 1 and take three tiles each: class 4 has tiles 9, 10 and 11.
        const int first = (klasa - 1) * 3;
        const auto standing = tile(sheet, first);
        EXPECT_NE(standing, tile(sheet, first + 1));
        EXPECT_NE(tile(sheet, first + 1), tile(sheet, first + 2));
        EXPECT_NE(standing, tile(special, first));
        // Checks the top and bottom rows of the standing figure; index 48 * 49 + i is the bottom
        // one.
        for (int i = 0; i < 49; ++i) {
            EXPECT_EQ(standing[static_cast<std::size_t>(i)] >> 24, 0u);
            EXPECT_EQ(standing[static_cast<std::size_t>(48 * 49 + i)] >> 24, 0u);
        }
    }
    // The four heroes are four different figures.
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            EXPECT_NE(tile(sheet, (a - 1) * 3), tile(sheet, (b - 1) * 3));
}

TEST(MapPicturesWorld, TheWorldDecidesHowManyPicturesThereAre) {
    auto world = std::make_unique<TMapa>();
    auto classes = std::make_unique<TKlasy>();
    // Ground numbers count from 0, so ground 71 needs 72 tiles, while object 64 is content with
    // 64. The named class 60 lies above the monster's class 55, so it sets the bound for figures:
    // 60 * 3 = 180 tiles.
    world->Grunty[1][5][5] = 71;
    world->Obiekty[0][3][4] = 64;
    world->Wyzwalacze[0][9][9] = SlowoWyzwalacza(20, 55); // a monster of class 55
    (*classes)[60].Nazwa = "WILK";
    const std::vector<OilItem> items = MapPictures(world.get(), classes.get(), Looks());
    EXPECT_GE(Tiles(items[kItemGrunty]), 72);
    EXPECT_GE(Tiles(items[kItemObiekty]), 64);
    EXPECT_GE(Tiles(items[kItemCienie]), 64);
    EXPECT_GE(Tiles(items[kItemPostacie]), 60 * 3);
    EXPECT_GE(Tiles(items[kItemPostacieSpecjalne]), 60 * 3);
}

TEST(MapPicturesWorld, TheWorldMapShowsLandWaterAndEntrances) {
    auto world = std::make_unique<TMapa>();
    // Open sea everywhere, then a square island over rows and columns 100 to 139, with one
    // entrance near its middle.
    for (auto& row : world->Grunty[0])
        row.fill(obiekty::kGruntWoda);
    for (int r = 100; r < 140; ++r)
        for (int c = 100; c < 140; ++c)
            world->Grunty[0][r][c] = obiekty::kGruntTrawa;
    world->Wyzwalacze[0][120][120] = SlowoWyzwalacza(1, 0);
    const Image map =
        WorldMapPicture(world.get(), GroundPictures(obiekty::kLiczbaGruntow), std::vector<Image>{});
    ASSERT_EQ(map.width, 1024);
    // A map cell is 4 by 4 pixels on the picture, and the + 2 samples near its middle, away from
    // its neighbours: cell 110, 110 is read at pixel 442, 442.
    auto cell = [&](int r, int c) { return map.at(c * 4 + 2, r * 4 + 2); };
    const std::uint32_t sea = cell(20, 20), land = cell(110, 110), door = cell(120, 120);
    EXPECT_GT(Channel(sea, 0), Channel(sea, 8));   // blue
    EXPECT_GT(Channel(land, 8), Channel(land, 0)); // green
    EXPECT_GT(Difference(door, land), 60);
    // Row 99 is still water but touches the island's first row.
    EXPECT_GT(Difference(cell(99, 110), sea), 5); // the shore is lighter than the open sea
}

// A class's look decides its figure: the spider and the wolf of the content are not one picture.
TEST(MapPicturesWorld, TheLookDecidesTheFigure) {
    const auto spider = CharacterFrame(wyglady::WygladKlasy(Looks(), 8).mapa, 0, false).pixels;
    // Drawing the same look again must give the same pixels; otherwise the differences checked
    // below could come from chance and prove nothing.
    EXPECT_EQ(spider, CharacterFrame(wyglady::WygladKlasy(Looks(), 8).mapa, 0, false).pixels);
    EXPECT_NE(spider, CharacterFrame(wyglady::WygladKlasy(Looks(), 5).mapa, 0, false).pixels);
    EXPECT_NE(spider, CharacterFrame(wyglady::WygladKlasy(Looks(), 8).mapa, 0, true).pixels);
}

// Every mark of a trade and every head shows on a plain person: none is read from the looks and
// then forgotten by the drawing.
TEST(MapPicturesWorld, EveryMarkAndHeadShowsOnTheFigure) {
    Wyglad plain;
    plain.bron = Bron::Miecz;
    plain.tarcza = Tarcza::Okragla; // the veteran's scars are on his shield
    const auto without = CharacterFrame(plain, 0, false).pixels;
    for (Znak znak : {Znak::Fartuch, Znak::Pioropusz, Znak::Lancuch, Znak::DlugaBroda, Znak::Runy,
                      Znak::Dowodca, Znak::Surdut, Znak::Kolczan, Znak::Szaman, Znak::Weteran}) {
        // Starts again from the plain person each time, so a difference can come only from this
        // one mark and not from one tried earlier.
        Wyglad w = plain;
        w.znak = znak;
        EXPECT_NE(CharacterFrame(w, 0, false).pixels, without) << "mark " << static_cast<int>(znak);
    }
    for (Glowa glowa : {Glowa::Helm, Glowa::Kaptur, Glowa::Kapelusz, Glowa::Rogi, Glowa::Korona,
                        Glowa::Czapka, Glowa::Chusta, Glowa::Czaszka, Glowa::Lysa, Glowa::Slomkowy,
                        Glowa::DlugieWlosy, Glowa::RogatyHelm, Glowa::Trojrog}) {
        Wyglad w = plain;
        w.glowa = glowa;
        EXPECT_NE(CharacterFrame(w, 0, false).pixels, without) << "head " << static_cast<int>(glowa);
    }
}

TEST(MapPicturesForge, WritesTheListWithoutAWorldFile) {
    const FolderTymczasowy folder{"map-pictures"};
    const std::filesystem::path& dir = folder.Sciezka();
    // The folder for the list is made beforehand, so the test does not depend on the forge
    // creating it.
    std::filesystem::create_directories(dir / "Gfx");
    // The empty last argument stands for no world file, and the forge must still report success
    // with 0.
    ASSERT_EQ(ForgeMapPictures(MORVANE_CONTENT, dir.string(), ""), 0);
    const auto bytes = ReadFileBytes((dir / "Gfx" / "Mapa.oil").string());
    ASSERT_TRUE(bytes.has_value());
    // Parses the written file rather than only finding it, so a truncated or empty list fails too.
    EXPECT_EQ(ReadOil(*bytes).items.size(), static_cast<std::size_t>(kLiczbaItemow));
}

} // namespace
