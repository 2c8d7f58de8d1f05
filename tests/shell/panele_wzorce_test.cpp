// The hero's own panels in the running game, each drawn over the backing that dims the map: the
// character sheet, the items and the spells, opened from the bottom bar of a new hero.
#include <gtest/gtest.h>

#include <string>

#include "common/stan_gry.h"
#include "scenariusz/scenariusz.h"
#include "support/wzorzec.h"

namespace {

struct PanelBohatera {
    const char* wzorzec;
    int przyciskX; // the panel's button on the bottom bar, at y 440
    int ekran;
};

class PaneleBohatera : public ::testing::TestWithParam<PanelBohatera> {};

TEST_P(PaneleBohatera, MatchesItsReferencePicture) {
    const PanelBohatera& p = GetParam();
    FolderDanychGry folder;
    if (!folder.Gotowy()) GTEST_SKIP() << "no generated game data";
    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie("ALA"));
    ASSERT_EQ(Ekran, kEkranMapa);
    s.NajedzIKliknij(p.przyciskX, 440);
    s.Klatki(1);
    ASSERT_EQ(Ekran, p.ekran);
    s.Mysz(320, 240);
    s.Klatki(6);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), p.wzorzec));
}

INSTANTIATE_TEST_SUITE_P(Panele, PaneleBohatera,
                         ::testing::Values(PanelBohatera{"panel-postac", 25, kEkranPostac},
                                           PanelBohatera{"panel-przedmioty", 532, kEkranPrzedmioty},
                                           PanelBohatera{"panel-czary", 573, kEkranCzary}),
                         [](const ::testing::TestParamInfo<PanelBohatera>& i) {
                             return std::string(i.param.wzorzec).substr(6);
                         });

} // namespace
