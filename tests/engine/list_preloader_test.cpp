// Lists read ahead: what is taken is what reading the file on the spot gives, a failure is left
// to the caller (without a message), and only the lists asked for last are held.
#include "engine/list_preloader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/messages.h"
#include "engine/oil_stream.h"

namespace {

namespace fs = std::filesystem;

class ListPreloaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "preload-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        SetMessageBoxHandler([this](const std::string&, const std::string&) { ++messages_; });
    }
    void TearDown() override {
        SetMessageBoxHandler({});
        fs::remove_all(folder_);
    }

    // A list of two pictures, the second colour-keyed, told apart by `shade`.
    std::string List(const std::string& name, std::uint32_t shade) {
        OilItem plain;
        plain.name = "plain";
        plain.picture = Image(3, 2, 0xFF000000u | shade);
        OilItem keyed;
        keyed.name = "keyed";
        keyed.picture = Image(5, 4, 0xFFFF00FFu);
        keyed.tileWidth = keyed.tileHeight = 2;
        keyed.transparent = true;
        keyed.picture.at(1, 1) = 0xFF000000u | shade;
        const std::string path = (folder_ / name).string();
        const auto bytes = WriteOil({plain, keyed});
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        return path;
    }

    fs::path folder_;
    TOmegaScreen screen_;
    int messages_ = 0;
};

void ExpectSame(const TOmegaImageList& a, const TOmegaImageList& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        const TImageListItem& x = a.GetItem(i);
        const TImageListItem& y = b.GetItem(i);
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.Picture.pixels, y.Picture.pixels) << x.Name;
        EXPECT_EQ(x.TileCount(), y.TileCount()) << x.Name;
        EXPECT_EQ(x.HasTexture(), y.HasTexture()) << x.Name;
    }
}

TEST_F(ListPreloaderTest, ATakenListIsTheOneReadOnTheSpot) {
    const std::string path = List("a.oil", 0x123456);
    TOmegaImageList onTheSpot;
    onTheSpot.LoadFromFile(path);
    onTheSpot.Init(&screen_);

    ListPreloader preloader(4, &screen_, folder_.string());
    preloader.Request(path);
    TOmegaImageList taken;
    ASSERT_TRUE(preloader.Take(path, taken));
    ExpectSame(taken, onTheSpot);
    EXPECT_EQ(taken.GetItem(1).Picture.at(0, 0), 0u) << "the colour key is applied";
    // Taken once: the next frame that wants it reads it itself.
    EXPECT_FALSE(preloader.Take(path, taken));
}

TEST_F(ListPreloaderTest, WhatCannotBeReadWholeIsLeftToTheCallerWithoutAMessage) {
    const std::string good = List("good.oil", 1);
    auto cut = ReadFileBytes(good).value();
    cut.resize(cut.size() - 10);
    const std::string damaged = (folder_ / "damaged.oil").string();
    ASSERT_TRUE(WriteFileAtomically(damaged, cut));
    const std::string missing = (folder_ / "missing.oil").string();

    ListPreloader preloader(4, &screen_, folder_.string());
    for (const std::string& path : {damaged, missing}) {
        preloader.Request(path);
        TOmegaImageList list;
        EXPECT_FALSE(preloader.Take(path, list)) << path;
        EXPECT_EQ(list.Count(), 0) << path;
    }
    TOmegaImageList list;
    EXPECT_FALSE(preloader.Take(good, list)) << "never asked for";
    EXPECT_EQ(messages_, 0);
}

TEST_F(ListPreloaderTest, OnlyTheListsAskedForLastAreHeld) {
    const std::string a = List("a.oil", 1), b = List("b.oil", 2), c = List("c.oil", 3);
    ListPreloader preloader(2, &screen_, folder_.string());
    preloader.Request(a);
    preloader.Request(b);
    preloader.Request(a); // a again: b is now the one asked for longest ago
    preloader.Request(c);
    EXPECT_LE(preloader.Held(), 2u);
    TOmegaImageList list;
    EXPECT_TRUE(preloader.Take(a, list));
    EXPECT_EQ(list.GetItem(0).Picture.at(0, 0), 0xFF000001u);
    EXPECT_TRUE(preloader.Take(c, list));
    EXPECT_EQ(list.GetItem(0).Picture.at(0, 0), 0xFF000003u);
    EXPECT_FALSE(preloader.Take(b, list)) << "let go of";
}

// Many requests and takes in a row, the takes right after the requests: whether the thread got
// to a list first or not, every take gives the right list.
TEST_F(ListPreloaderTest, TakingRightAfterAskingGivesTheRightList) {
    std::vector<std::string> paths;
    for (std::uint32_t i = 0; i < 6; ++i)
        paths.push_back(List("l" + std::to_string(i) + ".oil", i));
    ListPreloader preloader(3, &screen_, folder_.string());
    for (int round = 0; round < 50; ++round) {
        const auto i = static_cast<std::size_t>(round) % paths.size();
        preloader.Request(paths[i]);
        preloader.Request(paths[(i + 1) % paths.size()]);
        TOmegaImageList list;
        ASSERT_TRUE(preloader.Take(paths[i], list)) << round;
        EXPECT_EQ(list.GetItem(0).Picture.at(0, 0), 0xFF000000u | static_cast<std::uint32_t>(i)) << round;
    }
}

} // namespace
