// The play-through log's sense of movement: a hero pressed against someone in his way twitches a
// few pixels out and back for as long as he is sent that way; that is standing, and only a step
// into another cell counts as moving (the stuck check of a run rests on it).
#include <gtest/gtest.h>

#include "autoplay/dziennik.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "shell/lacza.h"
#include "world/mapa.h"

namespace {

class DziennikRuchuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        GraTrwa = true;
    }
    void TearDown() override { ResetujCalyStan(); }

    static void Stan(float x, float y) {
        Postacie[kBohater].X = x;
        Postacie[kBohater].Y = y;
    }
};

TEST_F(DziennikRuchuTest, TwitchingInOneCellIsStandingAndANewCellIsMoving) {
    const float srodek = 10 * kBokPola + kBokPola / 2.0f;
    TDziennik d;
    Stan(srodek, srodek);
    d.Obserwuj(100);
    EXPECT_EQ(d.OstatniRuch(), 100);

    // Out and back within the cell, frame after frame.
    for (long k = 101; k <= 400; ++k) {
        Stan(srodek + static_cast<float>(k % 2) * 3.0f, srodek);
        d.Obserwuj(k);
    }
    EXPECT_EQ(d.OstatniRuch(), 100);

    Stan(srodek + kBokPola, srodek);
    d.Obserwuj(401);
    EXPECT_EQ(d.OstatniRuch(), 401);
}

} // namespace
