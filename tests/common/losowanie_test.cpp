/*
 * Checks two sources of chance: Random, restarted by RandSeed, and LosWspolny, which walks the
 * global byte table TablicaLosow with the index PozycjaLosu. Both rest on shared state, so each
 * fixture resets it before a test; the tests then reseed, or overwrite table entries by hand, to
 * know the outcome in advance.
 */
#include "common/losowanie.h"
#include "shell/lacza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class LosowanieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan(Lacza::Puste);
        RandSeed(1234);
    }
};

TEST_F(LosowanieTest, RandomStaysInRangeAndGivesZeroForNoChoice) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
    std::vector<int> widziane(7, 0);
    for (int i = 0; i < 2000; ++i) {
        const int r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++widziane[static_cast<std::size_t>(r)];
    }
    // With 2000 draws over 7 values each is expected about 286 times, so an empty counter means
    // part of the range cannot be reached. The fixed seed keeps the result the same on every run.
    EXPECT_TRUE(std::all_of(widziane.begin(), widziane.end(), [](int n) { return n > 0; }));
}

TEST_F(LosowanieTest, SameSeedGivesSameSequence) {
    std::vector<int> a;
    for (int i = 0; i < 50; ++i)
        a.push_back(Random(1000));
    RandSeed(1234);
    std::vector<int> b;
    for (int i = 0; i < 50; ++i)
        b.push_back(Random(1000));
    EXPECT_EQ(a, b);
    RandSeed(99);
    std::vector<int> c;
    for (int i = 0; i < 50; ++i)
        c.push_back(Random(1000));
    EXPECT_NE(a, c);
}

TEST_F(LosowanieTest, TableFillIsSeededAndUsesTheWholeByteRange) {
    WypelnijTabliceLosow();
    // This must be a copy, because the second fill overwrites the global table it is compared
    // with.
    const auto pierwsza = TablicaLosow;
    RandSeed(1234);
    WypelnijTabliceLosow();
    EXPECT_EQ(TablicaLosow, pierwsza);
    const auto [mn, mx] = std::minmax_element(pierwsza.begin(), pierwsza.end());
    EXPECT_LT(*mn, 20);
    EXPECT_GT(*mx, 235);
}

TEST_F(LosowanieTest, SharedDrawAdvancesBeforeReadingAndWrapsAfter239) {
    TablicaLosow[0] = 255;
    TablicaLosow[1] = 0;
    TablicaLosow[239] = 255;
    // After a reset to 0 the first draw reads entry 1, not entry 0.
    EXPECT_EQ(LosWspolny(4), 0);
    EXPECT_EQ(PozycjaLosu, 1);

    PozycjaLosu = 238;
    EXPECT_EQ(LosWspolny(4), 3); // entry 239
    EXPECT_EQ(PozycjaLosu, 239);
    EXPECT_EQ(LosWspolny(4), 3); // wrapped to entry 0
    EXPECT_EQ(PozycjaLosu, 0);
}

struct PrzypadekLosu {
    int a;
    std::uint8_t bajt;
    int wynik;
};

class LosWspolnyWzor : public ::testing::TestWithParam<PrzypadekLosu> {
  protected:
    void SetUp() override { ResetujCalyStan(Lacza::Puste); }
};

TEST_P(LosWspolnyWzor, RoundsTheScaledTableByte) {
    // The draw steps to entry 1 before reading. The result is byte × (a − 1) / 255, rounded to
    // nearest: for a = 100 and byte 20, 99 × 20 / 255 = 7.76 gives 8.
    TablicaLosow[1] = GetParam().bajt;
    EXPECT_EQ(LosWspolny(GetParam().a), GetParam().wynik);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LosWspolnyWzor,
                         ::testing::Values(PrzypadekLosu{4, 0, 0}, PrzypadekLosu{4, 85, 1},
                                           PrzypadekLosu{4, 128, 2}, // 1.506 rounds up
                                           PrzypadekLosu{4, 255, 3}, PrzypadekLosu{2, 127, 0},
                                           PrzypadekLosu{2, 128, 1},
                                           // a = 100: only bytes 0..19 give values below 8
                                           PrzypadekLosu{100, 19, 7}, PrzypadekLosu{100, 20, 8},
                                           PrzypadekLosu{100, 255, 99}, PrzypadekLosu{1, 255, 0},
                                           // a - 1 is unsigned 16-bit: a = 0 reaches 65535
                                           PrzypadekLosu{0, 255, 65535}, PrzypadekLosu{0, 1, 257}));

} // namespace
