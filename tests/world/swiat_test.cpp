// Loading the world at start-up on its own: every character numbered by its place, the marks
// and the fight's after-images of an earlier game gone, and the shared table drawn anew except
// by a network client, which waits for the host's.
#include "shell/lacza.h"
#include "world/swiat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"
#include "world/mapa.h"

namespace {

// Fixture that writes a small World.map into a temporary folder before the test body and resets
// the global state on both sides, so nothing leaks into or out of a test.
class WczytajSwiatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan();
        static TMapa mapa; // large: keep it off the stack
        // The static object outlives the test, so it is emptied again for the next one.
        mapa = TMapa{};
        mapa.Wyzwalacze[0][0][0] = SlowoWyzwalacza(84, 1);
        ASSERT_TRUE(WriteFileAtomically((folder_ / "World.map").string(), WorldMapBajty(mapa, TKlasy{})));
    }
    void TearDown() override { ResetujCalyStan(); }

    // What an earlier game left behind.
    static void ZostawPoGrze() {
        // The leftovers differ from what the tests expect after loading. MyID 7 is right for
        // character 7 alone, so a skipped renumbering shows on the others.
        for (int i = 0; i < kLiczbaPostaci; ++i) {
            Postacie[i].MyID = 7;
            Postacie[i].Klasa = 3;
            Postacie[i].Zycie = 12;
        }
        for (auto& s : Slady) {
            s.X = 100;
            s.Krycie = 128;
        }
        for (auto& s : StanWalki.Smugi) {
            s.X = 50;
            s.Alfa = 128;
        }
        // A recognisable filler: the test looks for this byte to tell an untouched table from a
        // redrawn one.
        TablicaLosow.fill(0xAB);
    }

    FolderTymczasowy folder_{"mv-swiat"};
};

TEST_F(WczytajSwiatTest, EveryCharacterIsNumberedAndTheEarlierGameIsGone) {
    struct Przypadek {
        const char* nazwa;
        TRolaSieci trybSieci;
        bool nowaTablica;
    };
    const Przypadek przypadki[] = {
        {"host", TRolaSieci::Gospodarz, true},
        {"client", TRolaSieci::Klient, false},
        {"alone", TRolaSieci::Sam, true},
    };
    // SetUp runs once for the three roles, so the loop puts the leftovers back before each load.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ZostawPoGrze();
        // The folder is passed with its closing slash; 0 means the world was loaded.
        ASSERT_EQ(WczytajSwiat(folder_.Sciezka().string() + "/", p.trybSieci), 0);
        for (int i = 0; i < kLiczbaPostaci; ++i) {
            ASSERT_EQ(Postacie[i].MyID, i) << "character " << i;
            ASSERT_EQ(Postacie[i].Klasa, 0) << "character " << i;
            ASSERT_EQ(Postacie[i].Zycie, 0) << "character " << i;
        }
        EXPECT_TRUE(std::all_of(Slady.begin(), Slady.end(), [](const TSlad& s) { return s.Krycie == 0; }));
        EXPECT_TRUE(std::all_of(StanWalki.Smugi.begin(), StanWalki.Smugi.end(),
                                [](const TSmuga& s) { return s.Alfa == 0; }));
        // True only while the whole table still holds the filler; one changed byte counts as a new
        // table.
        const bool stara =
            std::all_of(TablicaLosow.begin(), TablicaLosow.end(), [](std::uint8_t b) { return b == 0xAB; });
        EXPECT_EQ(stara, !p.nowaTablica);
    }
}

TEST_F(WczytajSwiatTest, AMissingWorldIsErrorOneAndTheTablesAreStillReady) {
    ZostawPoGrze();
    FolderTymczasowy pusty{"mv-swiat-pusty"};
    EXPECT_EQ(WczytajSwiat(pusty.Sciezka().string() + "/", TRolaSieci::Sam), 1);
    // The last index shows that the numbering reached the end although the load failed.
    EXPECT_EQ(Postacie[kLiczbaPostaci - 1].MyID, kLiczbaPostaci - 1);
    EXPECT_EQ(Slady[1].Krycie, 0);
}

} // namespace
