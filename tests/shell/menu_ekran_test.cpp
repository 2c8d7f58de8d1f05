// The menu's screens: the line that tells what a button does, and pictures of every screen drawn
// with the game's own data for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/postac.h"
#include "engine/cp1250.h"
#include "folder_gry.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/stan_gry.h"
#include "scenariusz/scenariusz.h"
#include "support/wzorzec.h"

namespace {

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
    for (const Podpowiedz& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        StanGry.MenuStan = p.menu;
        Tryb = p.tryb;
        Przeciwnik = p.przeciwnik;
        s.Mysz(p.x, p.y);
        s.Klatki(1);
        EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis3), p.opis3);
    }
    Przeciwnik = -1;
}

// Pictures of every screen of the menu, drawn with the generated game data, into the build's
// review folder. Skipped until the data is there.
TEST(MenuEkran, PicturesOfEveryScreenForReview) {
    namespace fs = std::filesystem;
    const FolderDanychGry dane;
    if (!dane.Gotowy()) GTEST_SKIP() << "no generated game data in " << FolderDanychGry::Dane();
    const fs::path wyniki = fs::path(MORVANE_GAME_DIR).parent_path() / "review" / "menu";
    fs::create_directories(wyniki);

    ResetujInterfejs();
    Scenariusz s(dane.Sciezka());
    ASSERT_TRUE(s.utworzone);
    s.Klatki(40);
    ASSERT_EQ(KodBledu, 0);
    Sloty[0].UstawImie("ŻÓŁW"_cp1250);
    Sloty[0].UstawBajt(UkladZapisu::MacierzK, 4);
    Sloty[0].UstawBajt(UkladZapisu::Poziom, 17);
    Sloty[3].UstawImie("ALA"_cp1250);
    Sloty[3].UstawBajt(UkladZapisu::MacierzK, 2);
    Sloty[3].UstawBajt(UkladZapisu::Specjalizacja, 1);

    struct Ekran {
        const char* plik;
        std::uint8_t menu;
        int x, y;
    };
    const Ekran ekrany[] = {
        {"0-glowne.png", kMenuGlowne, 320, 220},
        {"1-sloty.png", kMenuSloty, 160, 210},
        {"2-nowy-bohater.png", kMenuNowyBohater, 260, 320},
        {"3-informacje.png", kMenuInformacje, 320, 400},
        {"69-kasowanie.png", kMenuKasowanie, 320, 320},
    };
    for (const Ekran& e : ekrany) {
        StanGry.MenuStan = e.menu;
        WybranySlot = 1;
        Zapis.UstawImie(e.menu == kMenuNowyBohater ? "BOHATER"_cp1250.view() : "");
        s.Mysz(e.x, e.y);
        s.Klatki(2);
        EXPECT_TRUE(s.ZapiszPng((wyniki / e.plik).string()));
    }
    StanGry.MenuStan = kMenuNowyBohater;
    StanGry.WpisImienia = true;
    Zapis.UstawImie("ŻÓŁW"_cp1250);
    for (int i = 0; i < 25 && Klatka % 25 <= 12; ++i)
        s.Klatki(1);
    EXPECT_TRUE(s.ZapiszPng((wyniki / "2-wpisywanie.png").string()));

    // A new hero: the opening story, then the world with its bottom bar and a message.
    StanGry.WpisImienia = false;
    WybranySlot = 6;
    WybranaKlasa = 1;
    WczytajSlot = false;
    RozpocznijGre(s.gra);
    s.Klatki(400);
    EXPECT_TRUE(s.ZapiszPng((wyniki / "opowiesc.png").string()));
    s.Klik(320, 240);
    s.Klatki(40);
    Komunikat("WITAJ NA WYSPACH!"_cp1250, kBohater, kKolorZolty);
    s.Mysz(57, 440);
    s.Klawisz(112);
    s.Klatki(3);
    EXPECT_TRUE(s.ZapiszPng((wyniki / "swiat.png").string()));
}

} // namespace
