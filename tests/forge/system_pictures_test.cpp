#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "characters/klasa.h"
#include "engine/file_io.h"
#include "engine/image_list.h"
#include "engine/oil_stream.h"
#include "forge/builtin_pictures.h"
#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/system_icons.h"
#include "forge/gfx/system_pictures.h"
#include "forge/gfx/system_scenes.h"
#include "forge/gfx/wyglady_klas.h"
#include "scenariusz/folder_tymczasowy.h"
#include "world/mapa.h"

namespace {

using namespace gfx;

// The looks the content gives the classes, read once.
const wyglady::TWyglady& Looks() {
    static const wyglady::TWyglady looks = wyglady::WczytajZTresci(MORVANE_CONTENT);
    return looks;
}
std::vector<OilItem> PackOf(int klasa) {
    return CombatPack(klasa, {}, wyglady::WygladKlasy(Looks(), klasa));
}

// System.oil is built once for the whole suite and read back the way the game reads it.
class SystemPicturesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        list_ = new TImageListCollection;
        ASSERT_EQ(list_->LoadFromMemory(WriteOil(SystemPictureItems(kDejaVuFolder, Looks()))),
                  LoadResult::Ok);
    }
    static void TearDownTestSuite() {
        delete list_;
        list_ = nullptr;
    }
    static TImageListCollection* list_;
};
TImageListCollection* SystemPicturesTest::list_ = nullptr;

// What each screen draws: the item, its tile size (0: the whole picture), the least tile count,
// and for whole pictures the exact size the screen's coordinates need.
struct Drawn {
    int item;
    // The tile count is a minimum, so an item may hold more tiles than a screen uses.
    int tileW, tileH, tiles;
    int width, height; // 0: not fixed
};
constexpr Drawn kDrawn[] = {
    {kSysCursor, 23, 23, 5, 0, 0},
    {kSysCloseButton, 23, 23, 3, 0, 0},
    {kSysDimming, 0, 0, 1, 640, 480},
    {kSysPanels, 640, 138, 3, 640, 414},
    {kSysSlotFrame, 55, 55, 2, 0, 0},
    {kSysIcons, 49, 49, 42, 0, 0},
    {kSysTopBar, 0, 0, 1, 640, 0},
    {kSysBarTrough, 318, 20, 3, 954, 20},
    {kSysBarLife, 318, 20, 3, 954, 20},
    {kSysBarMana, 318, 20, 3, 954, 20},
    {kSysEffectIcons, 24, 24, 13, 0, 0},
    {kSysLargeIcons, 50, 50, 20, 0, 0},
    {kSysShadow, 0, 0, 1, 0, 0},
    {kSysCastGlow, 120, 0, 4, 480, 0},
    {14, 0, 0, 1, 120, 120},
    {15, 0, 0, 1, 120, 120},
    {16, 0, 0, 1, 120, 120},
    {17, 0, 0, 1, 290, 280},
    {18, 0, 0, 1, 290, 280},
    {19, 0, 0, 1, 290, 280},
    {20, 0, 0, 1, 290, 280},
    {21, 0, 0, 1, 290, 280},
    {22, 0, 0, 1, 290, 280},
    {kSysTitle, 0, 0, 1, 0, 0},
    {kSysMenuButton, 288, 44, 1, 288, 44},
    {kSysMenuLeft, 0, 0, 1, 141, 215},
    {kSysMenuRight, 0, 0, 1, 141, 215},
    {27, 640, 342, 1, 640, 342},
    {28, 640, 342, 1, 640, 342},
    {29, 640, 342, 1, 640, 342},
    {30, 640, 342, 1, 640, 342},
    {31, 640, 342, 1, 640, 342},
    {32, 640, 342, 1, 640, 342},
    {kSysCrypt, 640, 342, 1, 640, 342},
    {kSysBossHall, 640, 342, 1, 640, 342},
    {kSysQuestList, 0, 0, 1, 254, 362},
    {kSysQuestText, 0, 0, 1, 356, 243},
    {kSysQuestGoals, 0, 0, 1, 356, 113},
    {kSysScrollButton, 250, 23, 2, 250, 0},
    {kSysBadge, 0, 0, 1, 17, 18},
    {kSysSidePanel, 0, 0, 1, 29, 0},
    {kSysSideButtons, 21, 21, 5, 0, 0},
    {kSysSideButtonsOff, 21, 21, 5, 0, 0},
    {kSysRollBoxes, 74, 34, 4, 0, 0},
    {kSysPanelButtons, 39, 39, 14, 0, 0},
    {kSysMedal, 0, 0, 1, 29, 29},
    {kSysRestPlate, 0, 0, 1, 70, 29},
};

TEST_F(SystemPicturesTest, EveryItemTheScreensDrawExistsWithItsTiles) {
    // A list that is too short ends the test before an item is fetched by number.
    ASSERT_GE(list_->Count(), kSysItemCount);
    for (const Drawn& d : kDrawn) {
        SCOPED_TRACE("item " + std::to_string(d.item));
        const TImageListItem& it = list_->GetItem(d.item);
        // This has to be fatal: where the table gives no tile size, the picture's own width and
        // height become the divisors below, and an empty picture would make them zero.
        ASSERT_FALSE(it.Picture.empty());
        const int tw = d.tileW > 0 ? d.tileW : it.Picture.width;
        const int th = d.tileH > 0 ? d.tileH : it.Picture.height;
        if (d.tileW > 0) {
            EXPECT_EQ(it.TileWidth, d.tileW);
        }
        if (d.tileH > 0) {
            EXPECT_EQ(it.TileHeight, d.tileH);
        }
        // Integer division counts whole tiles only. The panels give (640 / 640) * (414 / 138) = 3;
        // the cast glow has no fixed tile height, so it counts as one row of 480 / 120 = 4.
        EXPECT_GE((it.Picture.width / tw) * (it.Picture.height / th), d.tiles);
        if (d.width > 0) {
            EXPECT_EQ(it.Picture.width, d.width);
        }
        if (d.height > 0) {
            EXPECT_EQ(it.Picture.height, d.height);
        }
    }
}

TEST_F(SystemPicturesTest, TheMessageBandIsSolidBelowTheBottomBar) {
    // The overlays draw rows 85..104 of the panels picture tinted black as the message band.
    const Image& panels = list_->GetItem(kSysPanels).Picture;
    // The left edge, the middle and the right edge are sampled in row 95, halfway down the band.
    // The top byte of a pixel is its opacity, so 255 means solid.
    for (const int x : {0, 320, 639})
        EXPECT_EQ(panels.at(x, 95) >> 24, 255u) << x;
}

// Where a screen prints text over a picture, the picture leaves those rows empty: the version line
// under the title word, and the second line of a conversation beside the more-pages arrow.
struct TextOverPicture {
    const char* what;
    int item;
    int left, top, right, bottom; // in the picture, right and bottom excluded
};
constexpr TextOverPicture kTextOverPicture[] = {
    // "WERSJA 1.03" centred at (151, 110) in the big font, the title drawn at (10, 20)
    {"version line", kSysTitle, 60, 88, 225, 105},
    // the page's second line printed at y 41 in the small font, the arrow (frame 2) at (343, 38)
    {"conversation line", kSysCloseButton, 46, 0, 69, 13},
};

TEST_F(SystemPicturesTest, PicturesLeaveTheRowsOfTextPrintedOverThemEmpty) {
    for (const TextOverPicture& t : kTextOverPicture) {
        SCOPED_TRACE(t.what);
        const Image& picture = list_->GetItem(t.item).Picture;
        int inked = 0;
        for (int y = t.top; y < t.bottom; ++y)
            for (int x = t.left; x < t.right; ++x)
                inked += (picture.at(x, y) >> 24) > 16 ? 1 : 0;
        EXPECT_EQ(inked, 0);
    }
}

TEST_F(SystemPicturesTest, ASlotCardsGoldLineStaysOutsideThePictureDrawnInIt) {
    // The knowledge grid and the shops draw a 49-pixel picture 3 pixels into the 55-pixel card:
    // the card's border of that square, corners included, is its dark inside, not the gold line.
    const Image& cards = list_->GetItem(kSysSlotFrame).Picture;
    for (int frame = 0; frame < 2; ++frame) {
        for (int k = 3; k < 52; ++k) {
            for (const auto& [x, y] :
                 {std::pair{k, 3}, std::pair{k, 51}, std::pair{3, k}, std::pair{51, k}}) {
                const std::uint32_t p = cards.at(frame * 55 + x, y);
                ASSERT_LT((p >> 16) & 0xFF, 120u) << "frame " << frame << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(SystemPicturesTest, ATwoDigitCountLiesOnTheBadgesDarkFace) {
    // The knowledge grid and the combat menu print a count centred 9 pixels right of the badge's
    // corner, 3 lower: two small-font digits ink columns 1..15 and rows 5..12 of the badge.
    const Image& badge = list_->GetItem(kSysBadge).Picture;
    for (int y = 5; y <= 12; ++y) {
        for (int x = 1; x <= 15; ++x) {
            const std::uint32_t p = badge.at(x, y);
            ASSERT_EQ(p >> 24, 255u) << x << "," << y;
            ASSERT_LT((p >> 16) & 0xFF, 120u) << x << "," << y;
        }
    }
}

TEST_F(SystemPicturesTest, TheShadowDarkensOnlyWhereItIsOpaque) {
    // Drawn with the darkening blend, which reads the colour alone: every colour must be
    // premultiplied by its opacity, and the corners must be black.
    const Image& shadow = list_->GetItem(kSysShadow).Picture;
    EXPECT_EQ(shadow.at(0, 0), 0u);
    for (const std::uint32_t p : shadow.pixels) {
        // A premultiplied colour cannot exceed its opacity: at opacity 128, red may be 128 at
        // most. ASSERT stops at the first bad pixel instead of reporting a whole picture of them.
        ASSERT_LE((p >> 16) & 0xFF, p >> 24);
    }
    // A fully transparent picture would pass the loop above, so the centre must also carry some
    // real strength.
    EXPECT_GT((shadow.at(shadow.width / 2, shadow.height / 2) >> 16) & 0xFF, 64u);
}

TEST(SystemPictureExtras, AFlashBeyondTheNamedItemsIsAddedAtItsNumber) {
    const std::vector<OilItem> items = SystemPictureItems(kDejaVuFolder, Looks(), {40});
    ASSERT_EQ(items.size(), 54u); // effect picture 40 flashes item 53
    EXPECT_EQ(items[53].picture.width, 120);
    EXPECT_EQ(items[53].picture.height, 120);
    for (std::size_t i = kSysItemCount; i < 53; ++i)
        EXPECT_FALSE(items[i].picture.empty()) << i;
}

TEST(CombatPacks, NamesBeginWithTheClassNumberAndHoldSevenFrames) {
    struct Case {
        int klasa;
        const char* prefix;
    };
    for (const Case c : {Case{1, "001 "}, Case{16, "016 "}, Case{30, "030 "}, Case{137, "137 "}}) {
        const std::vector<OilItem> pack = PackOf(c.klasa);
        ASSERT_EQ(pack.size(), 2u);
        EXPECT_EQ(pack[0].name.rfind(c.prefix, 0), 0u) << pack[0].name;
        for (const OilItem& it : pack) {
            EXPECT_EQ(it.picture.width, kFighterTile * kFighterFrames);
            EXPECT_EQ(it.picture.height, kFighterTile);
            EXPECT_EQ(it.tileWidth, kFighterTile);
            EXPECT_EQ(it.tileHeight, kFighterTile);
        }
    }
}

TEST(CombatPacks, TheGameAcceptsThePackAsItsClass) {
    // The loader reads the first three characters of the first name as the class number.
    TImageListCollection list;
    ASSERT_EQ(list.LoadFromMemory(WriteOil(PackOf(7))), LoadResult::Ok);
    EXPECT_EQ(std::stoi(list.GetItem(0).Name.substr(0, 3)), 7);
}

TEST(CombatPacks, FileNamesHaveThreeDigits) {
    EXPECT_EQ(PackFileName(7), "P007.oil");
    EXPECT_EQ(PackFileName(30), "P030.oil");
    EXPECT_EQ(PackFileName(255), "P255.oil");
    // A number too long for three digits is held at 999, which keeps the name's length.
    EXPECT_EQ(PackFileName(1234), "P999.oil");
}

TEST(CombatPacks, EveryFrameShowsTheFigureWithinItsTile) {
    // Each of the seven frames has a figure in it, standing on the ground, clear of the edges.
    for (const int klasa : {1, 5, 13, 17, 30}) {
        SCOPED_TRACE(klasa);
        const Image strip =
            FighterStrip(wyglady::Wojownik(wyglady::WygladKlasy(Looks(), klasa), klasa, {}, true));
        for (int f = 0; f < kFighterFrames; ++f) {
            int opaque = 0, edge = 0, lowest = 0;
            for (int y = 0; y < kFighterTile; ++y) {
                for (int x = 0; x < kFighterTile; ++x) {
                    if ((strip.at(f * kFighterTile + x, y) >> 24) < 200) continue;
                    ++opaque;
                    lowest = std::max(lowest, y);
                    if (x == 0 || x == kFighterTile - 1 || y == 0) ++edge;
                }
            }
            EXPECT_GT(opaque, 2000) << "frame " << f;
            EXPECT_EQ(edge, 0) << "frame " << f;
            EXPECT_GT(lowest, 200) << "frame " << f;
        }
    }
}

TEST(Pictures, AreDrawnTheSameEveryTime) {
    EXPECT_EQ(WriteOil(PackOf(30)), WriteOil(PackOf(30)));
    EXPECT_EQ(Background(32).pixels, Background(32).pixels);
    EXPECT_EQ(CodeIcons().pixels, CodeIcons().pixels);
}

class FightingClassesTest : public ::testing::Test {
  protected:
    FolderTymczasowy folder_{"morvane-sysgfx"};
    const std::filesystem::path& dir_ = folder_.Sciezka();
};

TEST_F(FightingClassesTest, WithoutAWorldTheFirstFortyClassesGetPacks) {
    const std::vector<FightingClass> classes = FightingClasses(dir_.string());
    // Fatal, because front() and back() must not be called on an empty vector.
    ASSERT_EQ(classes.size(), 40u);
    EXPECT_EQ(classes.front().klasa, 1);
    EXPECT_EQ(classes.back().klasa, 40);
}

TEST_F(FightingClassesTest, EveryNamedClassOfTheWorldGetsAPack) {
    std::vector<std::uint8_t> world(kRozmiarWorldMap, 0);
    // The class table is the last 256 records of the file, so class k starts k records after this
    // offset.
    const std::size_t start = kRozmiarWorldMap - 256 * TKlasa::kRecordSize;
    auto name = [&](int k, const std::string& n, int effect) {
        TKlasa klasa;
        klasa.Nazwa = n;
        klasa.Efekt = static_cast<std::uint8_t>(effect);
        const auto bytes = klasa.ToBytes();
        std::copy(bytes.begin(), bytes.end(),
                  world.begin() + static_cast<std::ptrdiff_t>(start + k * TKlasa::kRecordSize));
    };
    name(1, "RYCERZ", 1);
    name(5, "WILK", 1);
    name(31, "STRAZNIK", 2);
    name(200, "SMOK", 3);
    // Without the file the forty default classes would be returned, as in the test above, so a
    // failed write must stop here.
    ASSERT_TRUE(WriteFileAtomically((dir_ / "World.map").string(), world));
    // The order is compared as well. Classes 2, 3, 4 and 16 are expected although their records
    // stay zero; 5, 31 and 200 come from the names written above.
    std::vector<int> numbers;
    for (const FightingClass& c : FightingClasses(dir_.string()))
        numbers.push_back(c.klasa);
    // The heroes and the cursed form always fight, named or not.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 16, 31, 200}));
}

} // namespace
