/*
 * Turns the window's mouse and keyboard events into changes of the shared game state.
 * TOknoGry::OnInput hands each event to a Form handler; characters from either keyboard path meet
 * in Klawisz, which serves Escape and Enter before the open text field. A mouse press only starts
 * the walk, while the release carries out the click, using the hover results (WskazanyPrzycisk,
 * WskazanaPostac and the like) already in the state. Work owned by other panels goes through the
 * optional hooks of StanWejscia.Lacza. After the event, UstawWpisywanie matches the platform's
 * text input to the fields now open.
 */
#include "shell/wejscie.h"

#include <algorithm>
#include <filesystem>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/liczby.h"
#include "common/stan_gry.h"
#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "net/pakiet.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

// The header binds CzatOtwarty and LiniaCzatu as references to members of this object. reset()
// assigns into it, so both names stay valid.
TStanWejscia StanWejscia;

namespace {

// The Polish letters in code page 1250: capitals and their lower-case forms.
constexpr auto kWielkie = "ĄĆĘŁŃÓŚŹŻ"_cp1250;
// Index i must match in kWielkie, kMale and kLiteryAlt: place 7 pairs X with Ź, place 8 pairs Z
// with Ż. A letter added to one list alone would shift the later pairs.
constexpr auto kMale = "ąćęłńóśźż"_cp1250;
// Alt with these letters gives the Polish capital at the same place of kWielkie.
constexpr std::string_view kLiteryAlt = "ACELNOSXZ";

// Where char is signed, a Polish letter would come out negative and fail both the comparison in
// Wielka and the 0 to 255 range in ZnakCzatu.
int Bajt(char c) {
    return static_cast<unsigned char>(c);
}

// Lower-case letters, Latin and Polish, become capitals; everything else stays.
int Wielka(int c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    for (std::size_t i = 0; i < kMale.size(); ++i)
        if (Bajt(kMale.view()[i]) == c) return Bajt(kWielkie.view()[i]);
    return c;
}

// Characters a chat line takes: every one the font has.
bool ZnakCzatu(int c) {
    // The range is tested before the cast, since a code above 255 would otherwise be cut down to
    // some other character's byte.
    return c >= 0 && c <= 255 && TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(c));
}

// Characters a name takes: those of the chat line but the signs ! % ( ) , / : ?
bool ZnakImienia(int c) {
    return ZnakCzatu(c) && std::string_view("!%(),/:?").find(static_cast<char>(c)) == std::string_view::npos;
}

bool RozmowaOtwarta() {
    return StanGry.RozmowaCzas > 0;
}

bool WyzwanieTrwa() {
    // Calling an empty std::function throws, so the hook is tested first; with no hook linked, no
    // challenge counts as running.
    return StanSwiata.Lacza.WyzwanieTrwa && StanSwiata.Lacza.WyzwanieTrwa();
}

void Zamknij(TOknoGry& gra) {
    gra.OmegaCzas.Enabled = false;
    StanOkna.Zamknij = true;
}

// Escape: a duel challenge, then a conversation, then the panels and the menu.
void Ucieczka(TOknoGry& gra) {
    // A true result means the hook has used up this Escape; false lets it go on to the
    // conversation and the panels.
    if (StanWejscia.Lacza.OdrzucWyzwanie && StanWejscia.Lacza.OdrzucWyzwanie()) return;
    if (RozmowaOtwarta()) {
        StanGry.RozmowaCzas = 1;
        return;
    }
    // Screen numbers above kEkranWalka are panels over the running game. Tryb is assigned straight
    // to Ekran, so a mode must keep the same number as its screen.
    if (Ekran > kEkranWalka) {
        gra.GrajDzwiek(kDzwiekCpyk);
        Ekran = Tryb;
    } else if (Ekran == kEkranMapa || Ekran == kEkranWalka || StanGry.MenuStan != kMenuGlowne) {
        // The song changes only when coming from the game; going back from a menu page to the main
        // one keeps the menu song playing.
        if (Ekran != kEkranMenu) gra.WybierzMuzyke(kMuzykaMenu);
        gra.GrajDzwiek(kDzwiekCpyk);
        Ekran = kEkranMenu;
        StanGry.MenuStan = kMenuGlowne;
        StanGry.WpisImienia = false;
    } else {
        // The main screen of the menu: back to the game, if one runs.
        Ekran = Tryb;
        if (Tryb != kTrybBrak) {
            gra.GrajDzwiek(kDzwiekCpyk);
            gra.WybierzMuzyke(Tryb == kTrybWalka ? kMuzykaWalka : kMuzykaMapa);
        }
    }
}

// The typed character into the name (kept in the record being prepared) or the chat line.
void Pisz(int c) {
    // Capitals are made before the character is judged, so both fields store upper case only.
    // Control codes such as Backspace pass Wielka unchanged.
    c = Wielka(c);
    if (StanGry.WpisImienia) {
        std::string imie = Zapis.Imie();
        if (c == kZnakBackspace) {
            if (!imie.empty()) imie.pop_back();
        } else if (ZnakImienia(c) && imie.size() < kMaksImieBohatera) {
            imie.push_back(static_cast<char>(c));
        }
        // A name can't begin with a space: one typed first is dropped at once, and spaces later in
        // the name stay.
        if (!imie.empty() && imie.front() == ' ') imie.clear();
        Zapis.UstawImie(imie);
    }
    if (CzatOtwarty) {
        if (c == kZnakBackspace) {
            if (!LiniaCzatu.empty()) LiniaCzatu.pop_back();
        } else if (ZnakCzatu(c) && LiniaCzatu.size() < kMaksLiniaCzatu) {
            LiniaCzatu.push_back(static_cast<char>(c));
        }
    }
}

// The side buttons of a resting hero: going home and the quick use of what heals (the catalogue
// knows what each button spends and heals).
void PrzyciskBoczny(TOknoGry& gra, std::uint8_t przycisk) {
    TPostac& h = Postacie[kBohater];
    if (przycisk == Kod::Teleportacja) {
        Bezruch = 0;
        PowrotDoDomu(h);
        gra.Zanikaj(0, 0, 255);
        gra.WybierzMuzyke(kMuzykaMapa);
        gra.GrajDzwiek(kDzwiekLeci);
    } else {
        // When nothing could be used, the click ends here without a sound and without a packet.
        if (!UzyjNaMapie(h, przycisk)) return;
        gra.GrajDzwiek(kDzwiekZEfekt);
    }
    // Sent after either branch has changed the hero, so the packet follows the new state.
    WyslijPakiet(kPakietSterowanie, kRodzajStanBohatera, Ustawienia.TrybSieci);
}

// Step 4 of a left button release: the panels of a running game.
void LewyKlikWGrze(TOknoGry& gra) {
    auto& g = StanGry;
    TPostac& h = Postacie[kBohater];
    if (Ekran == kEkranMapa && MyszY < kPasekY) {
        NowaSciezka = true;
        if (g.PasekBoczny < 2) Bezruch = 0;
    }
    if (WskazanyPanel >= 0) {
        gra.GrajDzwiek(kDzwiekCpyk);
        // The button of the panel already open closes it by returning to Tryb; another panel's
        // button switches straight over.
        Ekran = Ekran == WskazanyPanel ? Tryb : static_cast<std::uint16_t>(WskazanyPanel);
    }
    if (Ekran > kEkranWalka && NadKwadratem(610, 6, 23)) {
        gra.GrajDzwiek(kDzwiekCpyk);
        Ekran = Tryb;
    }
    if (!WyzwanieTrwa() && Ekran == kEkranMapa) {
        const int w = g.WskazanaPostac;
        // The range check guards the index into Postacie below, and Bohater and Gracz2 can't be
        // taken as targets.
        if (w >= 0 && w < kLiczbaPostaci && w != Bohater && w != Gracz2) {
            h.Agresor = w;
            h.Cel = {Postacie[static_cast<std::size_t>(w)].X, Postacie[static_cast<std::size_t>(w)].Y};
        }
        const int o = g.WskazanyObiekt;
        if (o >= 0 && o < kLiczbaSkarbow) {
            // If a character and a thing are both under the cursor, Cel ends at the thing because
            // it is written last, while Agresor still holds the character.
            h.WybranyPrzedmiot = o;
            const TSkarb& s = Skarby[static_cast<std::size_t>(o)];
            h.Cel = {static_cast<float>(s.X), static_cast<float>(s.Y)};
        }
    }
    if (Ekran == kEkranZadania && StanWejscia.Lacza.KlikZadan) StanWejscia.Lacza.KlikZadan(gra);
    if (Ekran == kEkranWalka && StanWejscia.Lacza.KlikWalki) StanWejscia.Lacza.KlikWalki(gra);
}

} // namespace

// Works in stages: the key number becomes a base code, Alt and then Shift change it, and the last
// switch turns the remaining punctuation keys into signs. Keys 186 to 191 keep their key numbers
// until then; none of the Polish capitals has a code in that range, so they pass the later
// switches unchanged.
int ZnakKlawisza(int k, bool shift, bool alt) {
    int c = 0;
    // Keypad digits fold into the digit row: key 101 gives '0' + 5, so '5', and Shift then treats
    // it like the upper 5. Key 111 is kept for the last switch, since as a character code it would
    // be a small o.
    if (k == 8 || k == 13 || k == 27 || k == 32 || (k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z') ||
        k == 111 || (k >= 186 && k <= 191))
        c = k;
    else if (k >= 96 && k <= 105)
        c = '0' + (k - 96);
    else if (k == 107)
        c = '+';
    else if (k == 109)
        c = '-';
    // F4 only ever matters with Alt, which closes the window; alone it types nothing.
    if (c == 0) return 0;

    if (alt) {
        const std::size_t i = kLiteryAlt.find(static_cast<char>(c));
        if (i != std::string_view::npos) c = Bajt(kWielkie.view()[i]);
    }
    if (shift) {
        switch (c) {
        case '0':
            c = ')';
            break;
        case '1':
            c = '!';
            break;
        case '5':
            c = '%';
            break;
        case '9':
            c = '(';
            break;
        case 186:
            c = ':';
            break;
        case 187:
            c = '+';
            break;
        case 191:
            c = '?';
            break;
        case '2':
        case '3':
        case '4':
        case '6':
        case '7':
        case '8':
        case 188:
        case 189:
        case 190:
            // These shifted keys type nothing: the 0 passes through the last switch and
            // FormKeyDown drops it.
            c = 0;
            break;
        default:
            break;
        }
    }
    // 186 and 187 arrive here only without Shift, because Shift has already made them ':' and '+'.
    // Unshifted they type nothing.
    switch (c) {
    case 186:
    case 187:
        return 0;
    case 189:
        return '-';
    case 111:
    case 191:
        return '/';
    case 188:
        return ',';
    case 190:
        return '.';
    default:
        return c;
    }
}

void Klawisz(TOknoGry& gra, int c) {
    if (Opowiesc == 2) {
        Opowiesc = 1; // any key skips the story
        return;
    }
    if (Przejscie == 6 && c == kZnakEscape && StanWejscia.Lacza.PrzerwijOczekiwanie)
        StanWejscia.Lacza.PrzerwijOczekiwanie();
    // Przejscie is read again after the hook, so if the hook has ended the transition, the same
    // Escape goes on to Ucieczka.
    if (Przejscie != 0) return;

    auto& g = StanGry;
    if (c == kZnakEscape) Ucieczka(gra);
    if (c == kZnakEnter && Ekran == kEkranMenu && g.MenuStan == kMenuNowyBohater && g.WpisImienia) {
        // Enter only ends the typing; the name is already in Zapis, because Pisz stores it after
        // each character.
        g.WpisImienia = false;
        gra.GrajDzwiek(kDzwiekCpyk);
    }
    if (c == kZnakEnter && Ekran != kEkranMenu) {
        g.WpisImienia = false;
        if (CzatOtwarty) {
            CzatOtwarty = false;
            // The chat is closed before the hook runs, but LiniaCzatu still holds the text for it;
            // the line is emptied only when the chat is next opened.
            if (StanWejscia.Lacza.KoniecCzatu) StanWejscia.Lacza.KoniecCzatu(gra);
        } else {
            CzatOtwarty = true;
            LiniaCzatu.clear();
        }
    }
    if (g.WpisImienia || CzatOtwarty) Pisz(c);
}

void FormMouseMove(TOknoGry&, int x, int y) {
    MyszX = x;
    MyszY = y;
    if (StanWejscia.Lacza.RuchMyszy) StanWejscia.Lacza.RuchMyszy();
}

void FormMouseDown(TOknoGry&, MouseButton przycisk, int x, int y) {
    MyszX = x;
    MyszY = y;
    // The position is stored before this return, so the hit tests have the right point even if the
    // press itself is ignored.
    if (Przejscie != 0 || Opowiesc != 0) return;
    const auto& g = StanGry;
    if (przycisk == MouseButton::Left && Ekran == kEkranMapa && MyszY < kPasekY && !WyzwanieTrwa() &&
        BlokadaKlatki == 0 && !RozmowaOtwarta() && g.PasekBoczny <= 1) {
        // A new walk drops the earlier building, opponent and thing. The release may set the
        // opponent or thing again from what lies under the cursor, in LewyKlikWGrze.
        CelBudynek = -1;
        Postacie[kBohater].Agresor = kBrak;
        Postacie[kBohater].WybranyPrzedmiot = kBrak;
        Trzymanie = true;
    }
}

void FormMouseUp(TOknoGry& gra, MouseButton przycisk, int x, int y) {
    MyszX = x;
    MyszY = y;
    if (Opowiesc == 2) {
        Opowiesc = 1; // a click skips the story
        return;
    }
    if (Przejscie != 0) return;

    auto& g = StanGry;
    // A blocked frame ignores the click itself, but the two lines after this block still end the
    // holding and the conversation.
    if (BlokadaKlatki == 0) {
        if (przycisk == MouseButton::Right) {
            g.WpisImienia = false;
            if (Ekran == kEkranMenu) {
                if (g.MenuStan != kMenuGlowne) {
                    g.MenuStan = kMenuGlowne;
                    gra.GrajDzwiek(kDzwiekCpyk);
                }
            } else if (Ekran == kEkranMapa) {
                Sciezka.Reset();
                Postacie[kBohater].Agresor = kBrak;
                Postacie[kBohater].WybranyPrzedmiot = kBrak;
            } else if (Ekran > kEkranWalka) {
                Ekran = Tryb;
                gra.GrajDzwiek(kDzwiekCpyk);
            } else if (StanWejscia.Lacza.PrawyKlikWalki) {
                StanWejscia.Lacza.PrawyKlikWalki(gra);
            }
            CelBudynek = -1;
            WybraneZadanie = 0;
        } else if (przycisk == MouseButton::Left) {
            // A tap pressed and released within one frame still names its point, as a held
            // button would have in the frames between.
            if (Trzymanie) IdzDoKursora(MyszX, MyszY);
            // During a conversation the click doesn't reach the game's panels; the last line of
            // this method spends it on ending the conversation.
            if (Ekran != kEkranMenu && !RozmowaOtwarta()) LewyKlikWGrze(gra);
            if (WskazanaKlasa != 0) {
                WybranaKlasa = WskazanaKlasa;
                // Cleared once taken, so a later release doesn't choose the class again. Setting
                // WskazanyPrzycisk below makes the next test run the class button's action within
                // this same release.
                WskazanaKlasa = 0;
                g.WpisImienia = false;
                WskazanyPrzycisk = kPrzyciskKlasa;
            }
            if (Ekran == kEkranMenu && WskazanyPrzycisk != 0) {
                gra.GrajDzwiek(kDzwiekCpyk);
                WykonajPrzyciskMenu(gra, WskazanyPrzycisk);
            }
            if (g.WskazanyOpis != 0) PrzyciskBoczny(gra, g.WskazanyOpis);
            if (Ekran == kEkranUsluga && StanWejscia.Lacza.KlikUslugi) StanWejscia.Lacza.KlikUslugi(gra);
        }
    }
    Trzymanie = false;
    if (RozmowaOtwarta()) g.RozmowaCzas = 1;
}

void FormKeyDown(TOknoGry& gra, int klawisz, bool shift, bool alt) {
    // Tested before the keyboard paths part, so Alt+F4 closes the window on both.
    if (alt && klawisz == kKlawiszF4) {
        Zamknij(gra);
        return;
    }
    if (!WlasnaKlawiatura) {
        // The system path takes its characters from the text input; the control keys and, while
        // no field takes text, the plain keys (any key skips the story) come as keys.
        const bool sterujacy = klawisz == kZnakBackspace || klawisz == kZnakEnter || klawisz == kZnakEscape;
        const bool zwykly =
            klawisz == ' ' || (klawisz >= '0' && klawisz <= '9') || (klawisz >= 'A' && klawisz <= 'Z');
        // While text input is on, typed characters arrive as Text events, so passing the plain
        // keys as well would enter each letter twice.
        if (sterujacy || (zwykly && !StanWejscia.WpisywanieTekstu)) FormKeyPress(gra, klawisz);
        return;
    }
    const int c = ZnakKlawisza(klawisz, shift, alt);
    if (c != 0) Klawisz(gra, c);
}

void FormKeyPress(TOknoGry& gra, int c) {
    // With the game's own keyboard, characters come from ZnakKlawisza and go to Klawisz directly;
    // this stops a second copy from the system path.
    if (WlasnaKlawiatura) return;
    Klawisz(gra, c);
}

// Tries 000 to 999 and takes the first gap: with 000 and 002 present the result is 001. The folder
// is joined without a separator, so it must end in one.
std::string PlikZrzutu(const std::string& folder, int& numer) {
    const std::string katalog = folder + "Zrzuty/";
    numer = 999;
    for (int n = 0; n <= 999; ++n) {
        if (!FileExists(katalog + "MV-" + TrzyCyfry(n) + ".bmp")) {
            numer = n;
            break;
        }
    }
    return katalog + "MV-" + TrzyCyfry(numer) + ".bmp";
}

void FormKeyUp(TOknoGry& gra, int klawisz) {
    if (klawisz == kKlawiszF1) Diagnostyka = !Diagnostyka;
    // Full screen and back for this run only: the settings file keeps the chosen mode.
    if (klawisz == kKlawiszF11) {
        gra.Okno().SetFullScreen(!gra.Okno().FullScreen());
        // Read back from the window rather than assumed, so the flag shows the mode actually
        // reached.
        gra.OmegaEkran.FullScreen = gra.Okno().FullScreen();
    }
    if (klawisz == kKlawiszF5) {
        std::error_code blad;
        // The error_code form reports failure without throwing, and a folder that already exists
        // is not an error.
        std::filesystem::create_directories(FolderGracza + "Zrzuty", blad);
        int numer = 0;
        gra.OmegaEkran.ScreenShot(PlikZrzutu(FolderGracza, numer));
        if (Ekran != kEkranMenu)
            Komunikat("ZRZUT EKRANU! (MV-" + TrzyCyfry(numer) + ".BMP)", kBezMowcy, kKolorZolty);
    }
    if (klawisz == kKlawiszDelete && Ekran == kEkranMenu && WskazanyPrzycisk >= kPrzyciskSlot1 &&
        WskazanyPrzycisk <= kPrzyciskSlot6) {
        gra.GrajDzwiek(kDzwiekCpyk);
        // WybranySlot counts from 1 but Sloty from 0: the third slot button gives 3 and looks at
        // Sloty[2]. An empty slot is selected without opening the deletion page.
        WybranySlot = static_cast<std::uint8_t>(WskazanyPrzycisk - kPrzyciskSlot1 + 1);
        if (!Sloty[static_cast<std::size_t>(WybranySlot - 1)].Pusty()) StanGry.MenuStan = kMenuKasowanie;
    }
}

void UstawWpisywanie(TOknoGry& gra) {
    const bool wlacz = !WlasnaKlawiatura && (StanGry.WpisImienia || CzatOtwarty);
    // The platform is called only on a change, although this runs after each event.
    if (wlacz == StanWejscia.WpisywanieTekstu) return;
    StanWejscia.WpisywanieTekstu = wlacz;
    gra.Okno().SetTextInput(wlacz);
}

void TOknoGry::OnInput(const InputEvent& e) {
    switch (e.kind) {
    case InputKind::Quit:
        StanOkna.Zamknij = true;
        break;
    case InputKind::MouseMove:
        FormMouseMove(*this, e.x, e.y);
        break;
    case InputKind::MouseDown:
        FormMouseDown(*this, e.button, e.x, e.y);
        break;
    case InputKind::MouseUp:
        FormMouseUp(*this, e.button, e.x, e.y);
        break;
    case InputKind::KeyDown:
        FormKeyDown(*this, e.key, e.shift, e.alt);
        break;
    case InputKind::KeyUp:
        FormKeyUp(*this, e.key);
        break;
    // One event may carry several characters, so the UTF-8 text becomes single code page 1250
    // bytes, passed on one by one.
    case InputKind::Text:
        // The game's own translation reads keys only; typed text matters on the system path.
        if (!WlasnaKlawiatura)
            for (const char z : Utf8ToCp1250(e.text))
                FormKeyPress(*this, Bajt(z));
        break;
    }
    // Any handler above may have opened or closed a field, so the switch is made here, before the
    // next event.
    UstawWpisywanie(*this);
}
