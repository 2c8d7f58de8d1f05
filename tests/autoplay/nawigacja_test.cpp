// The autoplayer's way-finding through a quest's barrier: the barrier's object stays on the map
// until the barrier is first in sight, so the way must count as open as soon as the quest allows
// it, or the hero never walks close enough to see it go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autoplay/nawigacja.h"
#include "characters/postac.h"
#include "shell/lacza.h"
#include "world/mapa.h"
#include "world/zadanie.h"

namespace {

constexpr int kZadanie = 12;
constexpr std::uint8_t kMur = 10;  // the wall's row
constexpr std::uint8_t kBrama = 5; // the barrier's column

struct PrzypadekBariery {
    std::string Nazwa;
    std::uint8_t Rodzaj; // 9 opens once the quest is done, 10 once it is taken
    std::uint8_t Aktywnosc;
    bool Otwarta;
};

class BarieraTest : public ::testing::TestWithParam<PrzypadekBariery> {
  protected:
    void SetUp() override {
        ResetujCalyStan(Lacza::Puste);
        for (int k = 0; k < kBokMapy; ++k)
            Mapa.Grunty[0][kMur][static_cast<std::size_t>(k)] = kGruntNieprzechodni;
        Mapa.Grunty[0][kMur][kBrama] = 0;
        Mapa.Obiekty[0][kMur][kBrama] = 47;
        Mapa.Wyzwalacze[0][kMur][kBrama] = SlowoWyzwalacza(GetParam().Rodzaj, kZadanie - 1);
    }
    void TearDown() override { ResetujCalyStan(Lacza::Puste); }
};

TEST_P(BarieraTest, TheWayThroughOpensWithItsQuest) {
    Zadania[kZadanie].Aktywnosc = GetParam().Aktywnosc;
    TNawigacja n;
    n.Przygotuj({}, [](int, TMiejsce) { return true; });
    const std::vector<TKrokTrasy> trasa = n.Trasa({0, 5, kBrama}, {0, 15, kBrama});
    const bool przezBrame = std::any_of(trasa.begin(), trasa.end(), [](const TKrokTrasy& k) {
        return k.Miejsce == TMiejsce{0, kMur, kBrama};
    });
    EXPECT_EQ(!trasa.empty(), GetParam().Otwarta);
    EXPECT_EQ(przezBrame, GetParam().Otwarta);
}

INSTANTIATE_TEST_SUITE_P(
    Bariery, BarieraTest,
    ::testing::Values(PrzypadekBariery{"taken_opens_kind_10", 10, StanZadania::Przyjete, true},
                      PrzypadekBariery{"unknown_keeps_kind_10", 10, StanZadania::Nieznane, false},
                      PrzypadekBariery{"taken_keeps_kind_9", 9, StanZadania::Przyjete, false},
                      PrzypadekBariery{"done_opens_kind_9", 9, StanZadania::Wykonane, true}),
    [](const auto& p) { return p.param.Nazwa; });

// The cost of the way to every cell is what the targets are weighed by: a cell just across a wall
// is as far as the walk round it, and a closed-in cell cannot be reached at all.
TEST(KosztyDrogiTest, TheyCountTheWalkRoundAWallAndNothingForAClosedCell) {
    StanMapy.reset();
    StanZadan.reset();
    StanPostaci.reset();
    // A wall along row 10 from column 0 to 30, open beyond it.
    for (int k = 0; k <= 30; ++k)
        Mapa.Grunty[0][kMur][static_cast<std::size_t>(k)] = kGruntNieprzechodni;
    // A cell at row 40, column 40 closed in on all four sides.
    for (const auto& [w, k] : {std::pair{39, 40}, {41, 40}, {40, 39}, {40, 41}})
        Mapa.Grunty[0][static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = kGruntNieprzechodni;
    TNawigacja n;
    n.Przygotuj({}, [](int, TMiejsce) { return true; });
    const TMiejsce start{0, 9, 5}, zaMurem{0, 11, 5}, zamkniete{0, 40, 40};
    const std::vector<std::int32_t> koszty = n.Koszty(start);
    ASSERT_EQ(koszty.size(), static_cast<std::size_t>(2 * 65536));
    const auto koszt = [&](TMiejsce m) { return koszty[static_cast<std::size_t>(Wezel(m))]; };
    EXPECT_EQ(koszt(start), 0);
    EXPECT_EQ(koszt(zaMurem), static_cast<std::int32_t>(n.Trasa(start, zaMurem).size()));
    EXPECT_EQ(koszt(zaMurem), (31 - 5) * 2 + 2);
    EXPECT_EQ(koszt(zamkniete), -1);
    EXPECT_EQ(koszt({1, 9, 5}), -1); // the crypts, with no stairs down
    StanMapy.reset();
}

} // namespace
