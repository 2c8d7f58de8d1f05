// Keys and characters: both keyboard paths into the hero's name and the chat line, and the keys
// the game answers on its own (screenshots, diagnostics).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "folder_gry.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/wejscie.h"

namespace {

// Wlasna builds characters from key codes, Systemowa takes them from Text events; Otworz turns the
// choice into WlasnaKlawiatura.
enum class Sciezka { Wlasna, Systemowa };
enum class Pole { Imie, Czat };

// Builds the press alone; whoever needs the release sends it separately. Letters and digits have
// key codes equal to their ASCII capitals and digits, so 'A' can be passed directly.
InputEvent Wcisnij(int vk, bool shift = false, bool alt = false) {
    InputEvent e;
    e.kind = InputKind::KeyDown;
    e.key = vk;
    e.shift = shift;
    e.alt = alt;
    return e;
}

// One event may carry several characters, for instance a whole word, and the game has to split the
// UTF-8 itself.
InputEvent Tekst(const std::string& utf8) {
    InputEvent e;
    e.kind = InputKind::Text;
    e.text = utf8;
    return e;
}

// Every letter of an ASCII word as a key press.
std::vector<InputEvent> Slowo(const std::string& litery) {
    std::vector<InputEvent> e;
    // The word must be in capitals: a lower-case 'a' is 97, which as a key code is the 1 of the
    // numeric pad.
    for (const char c : litery)
        e.push_back(Wcisnij(c));
    return e;
}

// The left side is taken by value, so it can be extended and returned without changing the
// caller's list.
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the typing table: the field to open, the events to send and the text expected once
// all of them are handled.
struct Przypadek {
    const char* nazwa;
    Sciezka sciezka;
    Pole pole;
    std::vector<InputEvent> zdarzenia;
    const char* wynik; // UTF-8
};

class Wejscie : public ::testing::Test {
  protected:
    // Must stay above s: members are built in the order of declaration and s takes its path from
    // here. Destruction runs in reverse, so the game goes before its folder.
    FolderGry folder;
    Scenariusz s{folder.sciezka()};

    // One frame is run so that loading is over before a test sets the screen or sends keys.
    void SetUp() override {
        ASSERT_TRUE(s.utworzone);
        s.Klatki(1);
    }

    // The state in which the field takes keys, as the menu or the Enter key would leave it.
    void Otworz(Sciezka sciezka, Pole pole) {
        WlasnaKlawiatura = sciezka == Sciezka::Wlasna;
        // Both fields are emptied, whichever is opened, so no text passes from one table row to
        // the next.
        Zapis.UstawImie("");
        LiniaCzatu.clear();
        if (pole == Pole::Imie) {
            Ekran = kEkranMenu;
            // The name takes keys with the menu screen, its new-hero page and the WpisImienia flag
            // set together.
            StanGry.MenuStan = kMenuNowyBohater;
            StanGry.WpisImienia = true;
            CzatOtwarty = false;
        } else {
            Ekran = kEkranMapa;
            Tryb = kTrybSwiat;
            StanGry.WpisImienia = false;
            CzatOtwarty = true;
        }
        // Comes last because it switches the window's text input according to the path and the
        // field chosen above.
        UstawWpisywanie(s.gra);
    }
};

TEST_F(Wejscie, KeysBecomeTheCharactersOfTheNameAndTheChatLine) {
    const Sciezka W = Sciezka::Wlasna, S = Sciezka::Systemowa;
    const Pole I = Pole::Imie, C = Pole::Czat;
    // Alt with Z gives Ż, so Ź sits on X. Codes 96 to 105 are the numeric pad digits, 107 and 109
    // its plus and minus, and 186 to 191 the punctuation keys. The limits are tested one past the
    // end: the sixteenth letter P and the sixtieth X are dropped. A leading space empties the
    // name, so " AB" ends as "AB", while in the chat a space is kept.
    const std::vector<Przypadek> przypadki = {
        {"alt letters give the nine polish capitals",
         W,
         I,
         {Wcisnij('A', false, true), Wcisnij('C', false, true), Wcisnij('E', false, true),
          Wcisnij('L', false, true), Wcisnij('N', false, true), Wcisnij('O', false, true),
          Wcisnij('S', false, true), Wcisnij('X', false, true), Wcisnij('Z', false, true)},
         "ĄĆĘŁŃÓŚŹŻ"},
        {"alt with another letter keeps it",
         W,
         I,
         {Wcisnij('B', false, true), Wcisnij('W', false, true)},
         "BW"},
        {"alt with shift still gives the capital",
         W,
         I,
         {Wcisnij('Z', true, true), Wcisnij('O', true, true)},
         "ŻÓ"},
        {"digits from both rows and the numeric pad",
         W,
         I,
         {Wcisnij('1'), Wcisnij(96), Wcisnij(105), Wcisnij(107), Wcisnij(109), Wcisnij(190), Wcisnij(189)},
         "109+-.-"},
        {"shifted signs are chat characters only",
         W,
         I,
         {Wcisnij('1', true), Wcisnij('9', true), Wcisnij('0', true), Wcisnij('5', true), Wcisnij(191, true),
          Wcisnij(186, true), Wcisnij(188), Wcisnij(191), Wcisnij(111), Wcisnij('A')},
         "A"},
        {"shifted signs in the chat",
         W,
         C,
         {Wcisnij('1', true), Wcisnij('9', true), Wcisnij('0', true), Wcisnij('5', true), Wcisnij(191, true),
          Wcisnij(186, true), Wcisnij(188), Wcisnij(191), Wcisnij(111), Wcisnij(187, true)},
         "!()%?:,//+"},
        {"keys without a character",
         W,
         C,
         {Wcisnij('2', true), Wcisnij('7', true), Wcisnij(188, true), Wcisnij(186), Wcisnij(187),
          Wcisnij(112), Wcisnij(kKlawiszF4), Wcisnij(220), Wcisnij(' '), Wcisnij('K')},
         " K"},
        {"backspace removes the last character", W, I, Slowo("ABC") + std::vector{Wcisnij(8), Wcisnij('D')},
         "ABD"},
        {"a sixteenth letter is not taken", W, I, Slowo("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNO"},
        {"a name that starts with a space is cleared", W, I, Slowo(" AB"), "AB"},
        {"a space inside the name stays", W, I, Slowo("A B"), "A B"},
        {"the chat takes 59 characters", W, C, Slowo(std::string(60, 'X')),
         "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {"the built-in path ignores typed text", W, I, {Tekst("xyz"), Wcisnij('Q')}, "Q"},
        {"system text: lower case and polish letters become capitals",
         S,
         I,
         {Tekst("żółw"), Tekst(" ąćęńśź")},
         "ŻÓŁW ĄĆĘŃŚŹ"},
        {"system text: capitals pass", S, I, {Tekst("ĄĆĘŁŃÓŚŹŻ")}, "ĄĆĘŁŃÓŚŹŻ"},
        {"system text: the key and its text type once",
         S,
         I,
         {Wcisnij('A'), Tekst("a"), Wcisnij('B'), Tekst("b")},
         "AB"},
        {"system text: signs the font lacks are dropped", S, C, {Tekst("a@b#c_d;e\"f")}, "ABCDEF"},
        {"system text: chat signs", S, C, {Tekst("hej! (10%) a/b, c: d?")}, "HEJ! (10%) A/B, C: D?"},
        {"system text: chat signs stay out of the name", S, I, {Tekst("a!b?c")}, "ABC"},
        {"system path: backspace comes as a key", S, I, {Tekst("abc"), Wcisnij(8)}, "AB"},
        {"system path: fifteen at most", S, I, {Tekst("abcdefghijklmnopqrs")}, "ABCDEFGHIJKLMNO"},
        {"system path: a leading space clears", S, I, {Tekst(" "), Tekst("ola")}, "OLA"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Otworz(p.sciezka, p.pole);
        // Taken by copy, because the same event is turned into its own release below.
        for (InputEvent e : p.zdarzenia) {
            s.gra.OnInput(e);
            // Text events have no release. Sending one for each key also proves that releasing it
            // does not type a second character.
            if (e.kind == InputKind::KeyDown) {
                e.kind = InputKind::KeyUp;
                s.gra.OnInput(e);
            }
        }
        const std::string wpisane = p.pole == Pole::Imie ? Zapis.Imie() : LiniaCzatu;
        // Both fields hold code page 1250, one byte per character, while the table is in UTF-8.
        EXPECT_EQ(Cp1250ToUtf8(wpisane), p.wynik);
    }
}

TEST_F(Wejscie, TextInputIsOnOnlyWhileAFieldTakesKeysOnTheSystemPath) {
    Otworz(Sciezka::Systemowa, Pole::Imie);
    EXPECT_TRUE(s.okno.TextInput());
    s.gra.OnInput(Wcisnij(kZnakEnter)); // Enter ends the name
    // Ending the name must clear the flag and switch off the window's text input in the same call;
    // no frame is run in between.
    EXPECT_FALSE(StanGry.WpisImienia);
    EXPECT_FALSE(s.okno.TextInput());

    Otworz(Sciezka::Wlasna, Pole::Imie);
    // The built-in path reads key codes, so text input stays off even with the name field open.
    EXPECT_FALSE(s.okno.TextInput());
}

TEST_F(Wejscie, EnterOpensAndClosesTheChatOutsideTheMenu) {
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;
    s.gra.OnInput(Wcisnij(kZnakEnter));
    EXPECT_TRUE(CzatOtwarty);
    s.gra.OnInput(Wcisnij('H'));
    s.gra.OnInput(Wcisnij(kZnakEnter));
    EXPECT_FALSE(CzatOtwarty);
    // The menu closes an open chat line.
    s.gra.OnInput(Wcisnij(kZnakEnter));
    s.gra.OnInput(Wcisnij('X'));
    Ekran = kEkranMenu;
    // The open line is closed by the frame that finds the menu on the screen, not by the change of
    // Ekran itself, so one frame has to run.
    s.Klatki(1);
    EXPECT_FALSE(CzatOtwarty);
    // The unfinished X is thrown away with the line and will not reappear when the chat is next
    // opened.
    EXPECT_TRUE(LiniaCzatu.empty());
}

TEST_F(Wejscie, EscapeOpensTheMenuAndGoesBack) {
    // With a game running Escape walks one step at a time: panel to map, map to menu, menu back to
    // map.
    Ekran = kEkranPostac;
    Tryb = kTrybSwiat;
    s.gra.OnInput(Wcisnij(kZnakEscape));
    EXPECT_EQ(Ekran, kEkranMapa); // a panel closes first
    s.gra.OnInput(Wcisnij(kZnakEscape));
    EXPECT_EQ(Ekran, kEkranMenu);
    s.gra.OnInput(Wcisnij(kZnakEscape));
    EXPECT_EQ(Ekran, kEkranMapa); // back to the running game

    // kTrybBrak means no game is running. Escape then steps from the slot page to the main page
    // and stays there.
    Tryb = kTrybBrak;
    Ekran = kEkranMenu;
    StanGry.MenuStan = kMenuSloty;
    s.gra.OnInput(Wcisnij(kZnakEscape));
    EXPECT_EQ(StanGry.MenuStan, kMenuGlowne);
    s.gra.OnInput(Wcisnij(kZnakEscape));
    EXPECT_EQ(Ekran, kEkranMenu); // no game runs: nothing to go back to
}

TEST_F(Wejscie, AnyKeyOrClickSkipsTheStory) {
    Opowiesc = 2;
    s.gra.OnInput(Wcisnij('Q'));
    EXPECT_EQ(Opowiesc, 1);
    Opowiesc = 2;
    // The same key is tried on the system path, where letters normally arrive as text; the press
    // alone must be enough.
    WlasnaKlawiatura = false;
    s.gra.OnInput(Wcisnij('Q'));
    EXPECT_EQ(Opowiesc, 1);
    Opowiesc = 2;
    s.Klik(100, 100);
    s.Klatki(1);
    // A click is handled inside a frame, which may carry the story further than 1, so the test
    // checks just that it has left 2.
    EXPECT_NE(Opowiesc, 2);
}

TEST_F(Wejscie, AltF4ClosesTheWindowOnBothPaths) {
    s.gra.OnInput(Wcisnij(kKlawiszF4, false, true));
    EXPECT_TRUE(StanOkna.Zamknij);
    // Cleared in between, so the second check cannot pass on the flag left by the first.
    StanOkna.Zamknij = false;
    WlasnaKlawiatura = false;
    s.gra.OnInput(Wcisnij(kKlawiszF4, false, true));
    EXPECT_TRUE(StanOkna.Zamknij);
}

TEST_F(Wejscie, F5WritesTheNextFreeScreenshot) {
    std::filesystem::create_directories(folder.sciezka() + "Zrzuty");
    // Number 000 is taken by a file that is not even a picture: existence alone counts, and the
    // next free number is 001.
    folder.zapiszTekst("Zrzuty/MV-000.bmp", "x");
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;
    s.Klawisz(kKlawiszF5);
    s.Klatki(1);
    EXPECT_TRUE(folder.jest("Zrzuty/MV-001.bmp"));
    // The message shows the name in capitals although the file on disk ends in lower-case .bmp.
    EXPECT_EQ(KomunikatTekst[0], "ZRZUT EKRANU! (MV-001.BMP)");
    EXPECT_EQ(KomunikatKolor[0], kKolorZolty);
}

TEST_F(Wejscie, WithEveryScreenshotTakenTheLastOneIsOverwritten) {
    std::filesystem::create_directories(folder.sciezka() + "Zrzuty");
    // Fills all thousand numbers, 000 to 999, so the search finds no gap.
    for (int n = 0; n <= 999; ++n) {
        char nazwa[32];
        std::snprintf(nazwa, sizeof nazwa, "Zrzuty/MV-%03d.bmp", n);
        std::ofstream(folder.sciezka() + nazwa).put('x');
    }
    int numer = 0;
    // Asks for the path directly, without taking a picture. With nothing free it returns number
    // 999, and numer must agree with the file name.
    EXPECT_EQ(PlikZrzutu(folder.sciezka(), numer), folder.sciezka() + "Zrzuty/MV-999.bmp");
    EXPECT_EQ(numer, 999);
}

TEST_F(Wejscie, F11TogglesFullScreenWithoutTouchingTheSettingsFile) {
    ASSERT_FALSE(s.okno.FullScreen());
    const bool ramki = s.okno.Geometry().keepAspect;
    ASSERT_FALSE(folder.jest("Ustaw.dat"));
    // Starts from a window, so the three presses give full screen, window, full screen. Ending in
    // the state that differs from the start means a toggle wrongly stored in the settings would
    // show in the checks below.
    for (const bool pelny : {true, false, true}) {
        s.Klawisz(kKlawiszF11);
        s.Klatki(1);
        // The window and the game's own screen object each hold this state and must stay in step.
        EXPECT_EQ(s.okno.FullScreen(), pelny);
        EXPECT_EQ(s.gra.OmegaEkran.FullScreen, pelny);
    }
    EXPECT_EQ(s.okno.Geometry().keepAspect, ramki);
    // The setting still describes the mode chosen in the options; F11 changes the running window
    // alone.
    EXPECT_EQ(Ustawienia.TrybEkranu, 3);
    EXPECT_FALSE(folder.jest("Ustaw.dat"));
}

TEST_F(Wejscie, F1TogglesTheDiagnostics) {
    // Each press gets its own frame, since the key is acted on when the frame runs.
    s.Klawisz(kKlawiszF1);
    s.Klatki(1);
    EXPECT_TRUE(Diagnostyka);
    s.Klawisz(kKlawiszF1);
    s.Klatki(1);
    EXPECT_FALSE(Diagnostyka);
}

} // namespace
