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

} // namespace
