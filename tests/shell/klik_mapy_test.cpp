// A click on the map sends the hero there, however short the click is.
#include <gtest/gtest.h>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "folder_gry.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "world/mapa.h"

namespace {

TEST(KlikMapy, ATapWithinOneFrameSendsTheHeroToThePointUnderTheMouse) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie());
    const TPostac& h = Postacie[kBohater];
    const float startX = h.X;
    const float celX = static_cast<float>(Mapa.X) + 320.0f + 98.0f;
    const float celY = static_cast<float>(Mapa.Y) + 200.0f;

    // Press and release reach the game before the next frame, as a touchpad tap does.
    s.Klik(static_cast<int>(celX - static_cast<float>(Mapa.X)),
           static_cast<int>(celY - static_cast<float>(Mapa.Y)));
    s.Klatki(60);
    EXPECT_NE(h.X, startX);
    EXPECT_NEAR(h.X, celX, 49.0f);
    EXPECT_NEAR(h.Y, celY, 49.0f);
}

} // namespace
