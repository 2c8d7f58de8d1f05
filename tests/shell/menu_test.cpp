// The main menu through the real window: a hero created, saved on quitting, found again, loaded
// and deleted; the starting kits; the new adventure; the story screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "folder_gry.h"
#include "net/pakiet.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/lacza.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/opowiesc.h"
#include "shell/wejscie.h"
#include "world/mapa.h"
#include "world/ruch.h"

namespace {

// Points inside the menu buttons and pictures.
constexpr int kRozpocznijX = 320, kRozpocznijY = 220;
constexpr int kWyjscieX = 320, kWyjscieY = 370;
constexpr int kSlot2X = 480, kSlot2Y = 215;
constexpr int kImieX = 320, kImieY = 215;
constexpr int kKlasa4X = 430, kKlasa4Y = 320;
constexpr int kKasujX = 320, kKasujY = 320;

// The hover of a menu button is found while the menu is drawn: point, draw, then click.
void Kliknij(Scenariusz& s, int x, int y, MouseButton przycisk = MouseButton::Left) {
    s.Mysz(x, y);
    s.Klatki(1);
    s.Klik(x, y, przycisk);
    // Gives the click a frame to take effect, so that callers can check the new screen at once.
    s.Klatki(1);
}

// The first frames load the game and fade the menu in; clicks wait for the fade's block.
void DoMenu(Scenariusz& s) {
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its body still
    // runs on from the call.
    ASSERT_TRUE(s.utworzone);
    s.Klatki(8);
    ASSERT_EQ(KodBledu, 0);
    ASSERT_EQ(Ekran, kEkranMenu);
}

// The game numbers its slots from 1, the array from 0: slot 2, also the 2 in Slot2.sav, is
// Sloty[1].
const TRekordZapisu& Slot2() {
    return Sloty[1];
}

// Three runs of the game share one folder: the first creates a hero and saves him on leaving, the
// second loads him, the third deletes him. Each run sits in its own block, so its window is gone
// before the next one starts. The order matters, as each run needs the file state left by the one
// before.
TEST(Menu, AHeroIsCreatedSavedFoundLoadedAndDeleted) {
    FolderGry folder;
    // Two lines ending in CR LF; the checks below expect a count of 2 and a second line without
    // its line end.
    folder.zapiszTekst("Txt/Intro.tpp", "DAWNO TEMU\r\nNA WYSPACH\r\n");
    {
        Scenariusz s(folder.sciezka());
        DoMenu(s);
        Kliknij(s, kRozpocznijX, kRozpocznijY);
        ASSERT_EQ(StanGry.MenuStan, kMenuSloty);
        Kliknij(s, kSlot2X, kSlot2Y);
        ASSERT_EQ(StanGry.MenuStan, kMenuNowyBohater);

        // The class pictures wait for a name.
        s.Mysz(kKlasa4X, kKlasa4Y);
        s.Klatki(1);
        // 0 means that no class is pointed at, although the mouse is already over the fourth
        // picture.
        EXPECT_EQ(WskazanaKlasa, 0);

        Kliknij(s, kImieX, kImieY);
        ASSERT_TRUE(StanGry.WpisImienia);
        // With the last argument true, Z, O and L are typed as Ż, Ó and Ł; W goes in plain, so the
        // name reads ŻÓŁW.
        s.Klawisz('Z', false, true);
        s.Klawisz('O', false, true);
        s.Klawisz('L', false, true);
        s.Klawisz('W');
        s.Klawisz(kZnakEnter);
        s.Klatki(1);
        EXPECT_FALSE(StanGry.WpisImienia);
        EXPECT_EQ(Cp1250ToUtf8(Zapis.Imie()), "ŻÓŁW");

        s.Mysz(kKlasa4X, kKlasa4Y);
        s.Klatki(1);
        EXPECT_EQ(WskazanaKlasa, 4);
        EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis3), "KLIKNIJ ABY WYBRAĆ: MAG");
        // The frame above has already found the hovered class, so a bare click is enough here.
        s.Klik(kKlasa4X, kKlasa4Y);
        s.Klatki(2);
        EXPECT_EQ(Ekran, kEkranMapa);
        EXPECT_EQ(Tryb, kTrybSwiat);
        EXPECT_TRUE(GraTrwa);
        EXPECT_EQ(AktualnySlot, 2);
        EXPECT_EQ(Opowiesc, 2); // the opening story scrolls
        EXPECT_EQ(StanOpowiesci.LiczbaLiniiOpowiesci, 2);
        EXPECT_EQ(StanOpowiesci.LinieOpowiesci[1], "NA WYSPACH");

        const TPostac& h = Postacie[kBohater];
        EXPECT_EQ(h.Klasa, 4);
        EXPECT_EQ(h.MacierzX, FolderGry::kDomX);
        EXPECT_EQ(h.MacierzY, FolderGry::kDomY);
        EXPECT_EQ(Kraina, kKrainaLas);

        s.Klik(100, 100); // skips the story
        s.Klatki(10);
        EXPECT_EQ(Opowiesc, 0);
        // A few steps on the map: the button held for a frame sets the goal, its release the route.
        s.Mysz(400, 150);
        // On the open map the camera keeps the hero near 320, 215 of the screen, so 400, 150 lies
        // to his right and above him. That is why X must grow and Y must fall below.
        s.Klatki(1);
        InputEvent e;
        e.kind = InputKind::MouseDown;
        e.button = MouseButton::Left;
        e.x = 400;
        e.y = 150;
        // The press and the release are pushed as separate events with a frame between them;
        // otherwise Trzymanie could not be seen while the button is down.
        s.okno.Push(e);
        s.Klatki(1);
        EXPECT_TRUE(Trzymanie);
        e.kind = InputKind::MouseUp;
        s.okno.Push(e);
        s.Klatki(20);
        EXPECT_FALSE(Trzymanie);
        // Only the direction of the walk is checked, not its length, so a change of walking speed
        // need not break the test.
        EXPECT_GT(h.X, FolderGry::kDomX * kBokPola + kSrodekPostaci);
        EXPECT_LT(h.Y, FolderGry::kDomY * kBokPola + kSrodekPostaci);

        s.Klawisz(kZnakEscape);
        // The menu fades in again, and clicks have no effect until that is over.
        s.Klatki(8);
        ASSERT_EQ(Ekran, kEkranMenu);
        Kliknij(s, kWyjscieX, kWyjscieY);
        EXPECT_TRUE(s.Zamkniete());
        s.gra.FormDestroy();
    }
    // The file is looked for only after FormDestroy and the end of the first run, so it does not
    // matter which step of closing writes it.
    ASSERT_TRUE(folder.jest("ZapisGry/Slot2.sav"));
    {
        Scenariusz s(folder.sciezka());
        DoMenu(s);
        Kliknij(s, kRozpocznijX, kRozpocznijY);
        EXPECT_EQ(Cp1250ToUtf8(Slot2().Imie()), "ŻÓŁW");
        EXPECT_EQ(Slot2().Klasa(), 4);
        EXPECT_TRUE(Sloty[0].Pusty());
        s.Mysz(kSlot2X, kSlot2Y);
        s.Klatki(1);
        EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis3), "GRAJ JAKO MAG (POZIOM:0)");

        // A taken slot leads straight into the game, with no screen for name and class between.
        s.Klik(kSlot2X, kSlot2Y);
        s.Klatki(2);
        EXPECT_EQ(Ekran, kEkranMapa);
        EXPECT_EQ(Opowiesc, 0); // a loaded game skips the story
        const TPostac& h = Postacie[kBohater];
        EXPECT_EQ(Cp1250ToUtf8(h.Imie), "ŻÓŁW");
        EXPECT_EQ(h.Klasa, 4);
        EXPECT_EQ(h.MapaTyp, 0);
        // The first run left him away from this spot, yet after loading he stands in the middle of
        // his home cell again.
        EXPECT_FLOAT_EQ(h.X, FolderGry::kDomX * kBokPola + kSrodekPostaci);
        EXPECT_FLOAT_EQ(h.Y, FolderGry::kDomY * kBokPola + kSrodekPostaci);
        // The first spell of the class 4 kit, the same 10 that the kit test below expects.
        EXPECT_EQ(h.Czary[0], 10);
    }
    {
        Scenariusz s(folder.sciezka());
        DoMenu(s);
        Kliknij(s, kRozpocznijX, kRozpocznijY);
        // Delete over an empty slot asks nothing.
        s.Mysz(160, 215);
        s.Klatki(1);
        s.Klawisz(kKlawiszDelete);
        s.Klatki(1);
        EXPECT_EQ(StanGry.MenuStan, kMenuSloty);

        s.Mysz(kSlot2X, kSlot2Y);
        s.Klatki(1);
        s.Klawisz(kKlawiszDelete);
        s.Klatki(1);
        // Over a taken slot the key only opens the question; the file goes after the click that
        // confirms it.
        ASSERT_EQ(StanGry.MenuStan, kMenuKasowanie);
        Kliknij(s, kKasujX, kKasujY);
        EXPECT_EQ(StanGry.MenuStan, kMenuSloty);
        EXPECT_FALSE(folder.jest("ZapisGry/Slot2.sav"));
        EXPECT_TRUE(Slot2().Pusty());
        EXPECT_EQ(Slot2().Imie(), kPustySlot);
    }
}

TEST(Menu, ARightClickLeavesASubScreen) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    DoMenu(s);
    Kliknij(s, 320, 295); // INFORMACJE
    ASSERT_EQ(StanGry.MenuStan, kMenuInformacje);
    Kliknij(s, 320, 295, MouseButton::Right);
    EXPECT_EQ(StanGry.MenuStan, kMenuGlowne);
}

TEST(Menu, EveryClassStartsWithItsKit) {
    // Short lists are filled up with zeros, so {10, 6} stands for 10, 6 and eight zeros. Comparing
    // whole arrays therefore also checks that the remaining places are empty.
    struct Zestaw {
        int klasa;
        std::array<std::uint8_t, 10> przedmioty;
        std::array<std::uint8_t, 10> czary;
    };
    const Zestaw zestawy[] = {
        {1, {10, 6}, {}},
        {2, {10}, {0, 0, 0, 0, 15}},
        {3, {10, 3}, {0, 0, 0, 0, 0, 15}},
        {4, {10}, {10, 0, 0, 0, 10}},
    };
    for (const Zestaw& z : zestawy) {
        SCOPED_TRACE(z.klasa);
        // No window is needed, as NowaGra works on the globals. The reset keeps the kit of the
        // class before from showing up in the next one.
        ResetujCalyStan();
        WybranaKlasa = static_cast<std::uint8_t>(z.klasa);
        WybranySlot = 3;
        Zapis.UstawImie("OLA");
        NowaGra();
        const TPostac& h = Postacie[kBohater];
        EXPECT_EQ(h.Klasa, z.klasa);
        EXPECT_EQ(h.Imie, "OLA");
        EXPECT_EQ(h.Poziom, 0);
        EXPECT_EQ(h.Zloto, 100);
        EXPECT_EQ(h.Przedmioty, z.przedmioty);
        EXPECT_EQ(h.Czary, z.czary);
        EXPECT_EQ(h.Bron, 0);
        EXPECT_EQ(AktualnySlot, 3);
    }
}

TEST(Menu, TheAdventureNumberStopsAt9999) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    DoMenu(s);
    Kliknij(s, kRozpocznijX, kRozpocznijY);
    Kliknij(s, kSlot2X, kSlot2Y);
    // The name is set directly instead of being typed; without one the class picture would ignore
    // the click.
    Zapis.UstawImie("OLA");
    Kliknij(s, kKlasa4X, kKlasa4Y);
    s.Klatki(2);
    ASSERT_EQ(Ekran, kEkranMapa);

    NumerPrzygody = 9998;
    // No frame runs between this call and the checks: in the Sam role the packet takes effect
    // within the call. The first one moves the number from 9998 to 9999, the second leaves it
    // there.
    WyslijPakiet(7, kRodzajNowaPrzygoda, TRolaSieci::Sam);
    EXPECT_EQ(NumerPrzygody, 9999);
    EXPECT_EQ(Cp1250ToUtf8(KomunikatTekst[0]), "POCZĄTEK NOWEJ PRZYGODY!");
    EXPECT_EQ(Postacie[kBohater].Zdrowie, 100);
    // A new adventure places the hero by kSrodekSkarbu, not by kSrodekPostaci as loading does.
    EXPECT_FLOAT_EQ(Postacie[kBohater].X, FolderGry::kDomX * kBokPola + kSrodekSkarbu);
    WyslijPakiet(7, kRodzajNowaPrzygoda, TRolaSieci::Sam);
    EXPECT_EQ(NumerPrzygody, 9999);
}

TEST(Opowiesc, TheStoryKeepsTwentyFourLinesOfFortyThreeCharacters) {
    FolderGry folder;
    std::string tekst;
    for (int i = 1; i <= 30; ++i)
        tekst += "LINIA " + std::to_string(i) + (i == 2 ? std::string(50, 'X') : "") + "\n";
    folder.zapiszTekst("Txt/Outro.tpp", tekst);
    Scenariusz s(folder.sciezka());
    DoMenu(s);
    PokazOpowiesc(s.gra, false);
    const auto& o = StanOpowiesci;
    ASSERT_EQ(Opowiesc, 2);
    EXPECT_EQ(o.LiczbaLiniiOpowiesci, 24);
    EXPECT_EQ(o.LinieOpowiesci[1].size(), 43u);
    EXPECT_EQ(o.LinieOpowiesci[23], "LINIA 24");
    EXPECT_EQ(o.LinieOpowiesci[24], "LINIA 30"); // later lines land on the last place
    EXPECT_EQ(o.PozycjeOpowiesci[24], 24 * 30 + 485);

    // It ends once its last line has risen above -20.
    StanOpowiesci.PozycjeOpowiesci[24] = -18;
    // Starting from -18, two frames must not carry the line past -20, while the next four must.
    s.Klatki(2);
    EXPECT_EQ(Opowiesc, 2);
    s.Klatki(4);
    EXPECT_EQ(Opowiesc, 0);
}

TEST(Opowiesc, AMissingTextShowsNoStory) {
    FolderGry folder;
    Scenariusz s(folder.sciezka());
    DoMenu(s);
    // The argument true asks for the opening text and false for the closing one. This folder was
    // given no opening text, so the game has to count as started without a story.
    PokazOpowiesc(s.gra, true);
    EXPECT_EQ(Opowiesc, 0);
    EXPECT_TRUE(GraRozpoczeta);
}

} // namespace
