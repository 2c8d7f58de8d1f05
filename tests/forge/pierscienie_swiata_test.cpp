#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forge/world/budowa_swiata.h"
#include "forge/world/pierscienie_swiata.h"
#include "forge/world/tresc_swiata.h"
#include "forge/world/walidacja_swiata.h"
#include "world/mapa.h"

namespace {

using swiat::TPierscienie;
using swiat::TRodzajPrzybycia;

std::size_t Z(int v) {
    return static_cast<std::size_t>(v);
}

// A map of rock with a U of walkable floor: along row 10 from column 10 to 60, down column 60 to
// row 40 and back along row 40 to column 10. The start stands at its top-left end, so the far
// end of the U lies 30 cells from the start as the crow flies but 130 steps on foot.
class UMapa : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto& wiersz : m_->Grunty[0])
            wiersz.fill(kGruntNieprzechodni);
        for (auto& wiersz : m_->Grunty[1])
            wiersz.fill(kGruntNieprzechodni);
        for (int c = 10; c <= 60; ++c) {
            Podloga(0, 10, c);
            Podloga(0, 40, c);
        }
        for (int r = 10; r <= 40; ++r)
            Podloga(0, r, 60);
        m_->Wyzwalacze[0][0][0] = SlowoWyzwalacza(84, 8); // the start's transporter is 8
        Wyzwalacz(0, 10, 10, kWyzwalaczWyjscie, 8);
    }
    void Podloga(int mapa, int r, int c) { m_->Grunty[Z(mapa)][Z(r)][Z(c)] = 1; }
    void Wyzwalacz(int mapa, int r, int c, int rodzaj, int parametr) {
        m_->Wyzwalacze[Z(mapa)][Z(r)][Z(c)] =
            SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(parametr));
    }
    // A monster of class 5 at a base level (a multiple of 4), specialised or not.
    void Potwor(int r, int c, int poziom, bool specjalny = false) {
        Wyzwalacz(0, r, c, (specjalny ? 39 : 13) + poziom / 4, 5);
    }
    const TPierscienie& Przybycie(const std::vector<TPierscienie>& v, TRodzajPrzybycia rodzaj) {
        for (const TPierscienie& p : v)
            if (p.Przybycie.Rodzaj == rodzaj) return p;
        ADD_FAILURE() << "no arrival of that kind";
        return v.front();
    }

    std::unique_ptr<TMapa> m_ = std::make_unique<TMapa>();
};

TEST_F(UMapa, StepsAreCountedOnFootAroundTheRock) {
    const std::vector<int> d = swiat::OdlegloscPieszo(*m_, 0, {{0, 10, 10}});
    EXPECT_EQ(d[10 * 256 + 10], 0);
    EXPECT_EQ(d[10 * 256 + 40], 30);
    EXPECT_EQ(d[40 * 256 + 10], 130);
    EXPECT_EQ(d[20 * 256 + 10], -1); // rock
    // An object, an entrance or a standing person closes the way; a wandering person does not.
    struct TPrzypadek {
        const char* nazwa;
        void (*stawiaj)(TMapa&);
        bool zamyka;
    };
    const TPrzypadek przypadki[] = {
        {"a tree", [](TMapa& m) { m.Obiekty[0][10][30] = 3; }, true},
        {"a building entrance", [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(3, 0); }, true},
        {"a portal", [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(86, 11); }, true},
        {"a standing person", [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(66, 31); }, true},
        {"a wandering person", [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(65, 31); }, false},
        {"a monster", [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(20, 5); }, false},
        {"a quest barrier (open once its quest allows)",
         [](TMapa& m) { m.Wyzwalacze[0][10][30] = SlowoWyzwalacza(9, 0); }, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto m = std::make_unique<TMapa>(*m_);
        p.stawiaj(*m);
        const std::vector<int> dd = swiat::OdlegloscPieszo(*m, 0, {{0, 10, 10}});
        EXPECT_EQ(dd[10 * 256 + 40], p.zamyka ? -1 : 30);
    }
}

TEST_F(UMapa, RingsSortMonstersByWalkingDistanceFromEachArrival) {
    Potwor(10, 20, 0);       // 10 steps
    Potwor(10, 40, 0);       // 30 steps: still the first ring
    Potwor(10, 41, 4);       // 31 steps: the second
    Potwor(25, 60, 8, true); // 65 steps: the third
    Potwor(40, 12, 16);      // 128 steps, though 30 rows below the start: the last
    // A harbour on an islet of its own, with one monster next to it.
    for (int c = 100; c <= 110; ++c)
        Podloga(0, 100, c);
    Wyzwalacz(0, 100, 100, kWyzwalaczWyjscie, 3);
    Potwor(100, 105, 12);
    // Crypt stairs in the rock lead to map 1, one cell lower.
    Wyzwalacz(0, 50, 30, 7, 0);
    Podloga(1, 51, 30);

    const std::vector<TPierscienie> v = swiat::PierscienieTrudnosci(*m_);
    ASSERT_EQ(v.size(), 3u);
    const TPierscienie& start = Przybycie(v, TRodzajPrzybycia::Start);
    EXPECT_EQ(start.Przybycie.Pole, (swiat::TPole{0, 10, 10}));
    const int ile[] = {2, 1, 1, 1}, od[] = {0, 4, 8, 16}, do_[] = {0, 4, 8, 16};
    for (int i = 0; i < swiat::kLiczbaPierscieni; ++i) {
        SCOPED_TRACE("ring " + std::to_string(i));
        EXPECT_EQ(start.Pierscienie[Z(i)].Ile, ile[i]);
        EXPECT_EQ(start.Pierscienie[Z(i)].Od, od[i]);
        EXPECT_EQ(start.Pierscienie[Z(i)].Do, do_[i]);
    }
    ASSERT_EQ(start.Potwory.size(), 5u);
    EXPECT_EQ(start.Potwory.front().Kroki, 10);
    EXPECT_EQ(start.Potwory.back().Kroki, 128);
    EXPECT_EQ(swiat::OpisPierscieni(start),
              "0-30: 2 at 0..0 | 31-60: 1 at 4..4 | 61-100: 1 at 8..8 | 101+: 1 at 16..16");

    const TPierscienie& przystan = Przybycie(v, TRodzajPrzybycia::Przystan);
    EXPECT_EQ(przystan.Przybycie.Numer, 3);
    EXPECT_EQ(przystan.Pierscienie[0].Ile, 1); // only its own islet's monster
    EXPECT_EQ(przystan.Pierscienie[0].Do, 12);

    const TPierscienie& krypta = Przybycie(v, TRodzajPrzybycia::Krypta);
    EXPECT_EQ(krypta.Przybycie.Pole, (swiat::TPole{1, 51, 30}));
    EXPECT_TRUE(krypta.Potwory.empty());
}

} // namespace
