// The menu's screens: the line that tells what a button does, and every screen drawn with the
// game's own data compared with its reference picture.
#include <gtest/gtest.h>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "folder_gry.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "support/wzorzec.h"

namespace {

// One hover case. The loop sets the screen, the mode and the opponent from the row, puts the mouse
// at x, y and compares the third line with opis3; nazwa serves only to name the row in a failure
// message.
struct Podpowiedz {
    const char* nazwa;
    std::uint8_t menu;
    std::uint16_t tryb;
    int przeciwnik;
    int x, y;
    const char* opis3; // UTF-8
};

TEST(MenuEkran, TheThirdLineTellsWhatTheHoveredButtonDoes) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    ASSERT_TRUE(s.utworzone);
    s.Klatki(2);
    // The same leave button gives four texts, chosen by mode and opponent: in a fight, opponent 1
    // gives the duel text and 40 the warning about lost experience. The last two rows pin the
    // sides of a button: x = 176 still hits it, x = 464 does not.
    const Podpowiedz przypadki[] = {
        {"start", kMenuGlowne, kTrybBrak, -1, 320, 210, "ROZPOCZĘCIE LUB KONTYNUACJA GRY"},
        {"back to the game", kMenuGlowne, kTrybSwiat, -1, 320, 210, "KONTYNUACJA BIEŻĄCEJ GRY"},
        {"information", kMenuGlowne, kTrybBrak, -1, 320, 280, "INFORMACJE O GRZE"},
        {"leave", kMenuGlowne, kTrybBrak, -1, 320, 360, "ZAKOŃCZENIE PRACY PROGRAMU"},
        {"leave a running game", kMenuGlowne, kTrybSwiat, -1, 320, 360,
         "ZAPIS GRY I ZAKOŃCZENIE PRACY PROGRAMU"},
        {"leave a duel", kMenuGlowne, kTrybWalka, 1, 320, 360, "CZY ŁADNIE TAK UCIEKAĆ?"},
        {"leave a fight", kMenuGlowne, kTrybWalka, 40, 320, 360, "WYCHODZĄC TERAZ STRACISZ DOŚWIADCZENIE!"},
        {"empty slot", kMenuSloty, kTrybBrak, -1, 160, 200, "WYBIERZ ABY ZACZĄĆ NOWĄ GRĘ"},
        {"back from the slots", kMenuSloty, kTrybBrak, -1, 320, 380, "POWRÓT DO POPRZEDNIEGO MENU"},
        {"name field", kMenuNowyBohater, kTrybBrak, -1, 320, 200, "KLIKNIJ ABY PODAĆ IMIĘ"},
        {"back from a new hero", kMenuNowyBohater, kTrybBrak, -1, 320, 380, "POWRÓT DO POPRZEDNIEGO MENU"},
        {"button edge is outside", kMenuGlowne, kTrybBrak, -1, 464, 210, ""},
        {"left edge is inside", kMenuGlowne, kTrybBrak, -1, 176, 210, "ROZPOCZĘCIE LUB KONTYNUACJA GRY"},
    };
    // All rows run in one game, so each row sets all three globals; a value left over from the row
    // before could choose another text.
    for (const Podpowiedz& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        StanGry.MenuStan = p.menu;
        Tryb = p.tryb;
        Przeciwnik = p.przeciwnik;
        s.Mysz(p.x, p.y);
        // The line is filled in while the menu is drawn, so a frame has to pass between the mouse
        // move and the check.
        s.Klatki(1);
        EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis3), p.opis3);
    }
    // Przeciwnik is a global and outlives this test, so it is left at -1 whatever the last row
    // was.
    Przeciwnik = -1;
}

// Every screen of the menu, drawn with the generated game data, against its reference picture;
// then the opening story and the world it leads to. Skipped until the data is there.
TEST(MenuEkran, EveryScreenMatchesItsReferencePicture) {
    const FolderDanychGry dane;
    if (!dane.Gotowy()) GTEST_SKIP() << "no generated game data in " << FolderDanychGry::Dane();

    Scenariusz s(dane.Sciezka());
    ASSERT_TRUE(s.utworzone);
    s.Klatki(40);
    ASSERT_EQ(KodBledu, 0);
    // The slots are filled in memory, after the game has loaded. Sloty counts from 0, so the first
    // and the fourth slot are taken and the others keep what loading gave them.
    Sloty[0].UstawImie("ŻÓŁW"_cp1250);
    Sloty[0].UstawBajt(UkladZapisu::MacierzK, 4);
    Sloty[0].UstawBajt(UkladZapisu::Poziom, 17);
    Sloty[3].UstawImie("ALA"_cp1250);
    Sloty[3].UstawBajt(UkladZapisu::MacierzK, 2);
    Sloty[3].UstawBajt(UkladZapisu::Specjalizacja, 1);

    struct Ekran {
        const char* wzorzec;
        std::uint8_t menu;
        int x, y; // the mouse
    };
    const Ekran ekrany[] = {
        {"menu-glowne", kMenuGlowne, 320, 220},
        {"menu-sloty", kMenuSloty, 160, 210},
        {"menu-nowy-bohater", kMenuNowyBohater, 260, 320},
        {"menu-informacje", kMenuInformacje, 320, 400},
        {"menu-kasowanie", kMenuKasowanie, 320, 320},
    };
    for (const Ekran& e : ekrany) {
        SCOPED_TRACE(e.wzorzec);
        StanGry.MenuStan = e.menu;
        WybranySlot = 1;
        // The mouse of the new-hero screen rests among the class pictures, which do not react
        // until the hero has a name; that is why this screen gets one.
        Zapis.UstawImie(e.menu == kMenuNowyBohater ? "BOHATER"_cp1250.view() : "");
        s.Mysz(e.x, e.y);
        s.Klatki(2);
        EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), e.wzorzec));
    }
    StanGry.MenuStan = kMenuNowyBohater;
    StanGry.WpisImienia = true;
    Zapis.UstawImie("ŻÓŁW"_cp1250);
    // Stops when the frame counter leaves 13 to 24 as the remainder of 25, so the picture is
    // compared in a known part of that cycle. From remainder 5 the loop runs 8 frames; the limit
    // of 25 covers a whole cycle.
    for (int i = 0; i < 25 && Klatka % 25 <= 12; ++i)
        s.Klatki(1);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "menu-wpisywanie"));

    // A new hero: the opening story, then the world with its bottom bar and a message.
    StanGry.WpisImienia = false;
    // These three values stand in for the clicks on a slot and a class picture: slot 6, class 1, a
    // new hero and not a saved one. They have to be set before RozpocznijGre.
    WybranySlot = 6;
    WybranaKlasa = 1;
    WczytajSlot = false;
    RozpocznijGre(s.gra);
    // The story scrolls, so the reference picture fits only this number of frames.
    s.Klatki(400);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "menu-opowiesc"));
    // The click skips the rest of the story; the frames after it bring up the world.
    s.Klik(320, 240);
    s.Klatki(40);
    Komunikat("WITAJ NA WYSPACH!"_cp1250, kBohater, kKolorZolty);
    s.Mysz(57, 440);
    s.Klawisz(112);
    s.Klatki(3);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "menu-swiat"));
}

} // namespace
