// The combat screen, drawn every frame of a fight after the rules' step.
#include "shell/walka_ekran.h"

#include <algorithm>
#include <string>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/wejscie.h"
#include "world/mapa.h"

namespace {

// System pictures of the combat screen.
constexpr int kPanel = 3;
constexpr int kIkony = 5;
constexpr int kPasekGorny = 6;
constexpr int kPasek7 = 7;
constexpr int kPasek8 = 8;
constexpr int kPasek9 = 9;
constexpr int kIkonyEfektow = 10;
constexpr int kObrazCzaru = 11;
constexpr int kCien = 12;
constexpr int kPoswiata = 13;
constexpr int kTloKrypty = 33;
constexpr int kTloBossa = 34;
constexpr int kPanelCech = 36;
constexpr int kLicznik = 39;
constexpr int kRzuty = 43;
// On the surface, Kraina itself is the number of the background picture if it lies in this range;
// see RysujTlo.
constexpr int kPierwszeTlo = 27;
constexpr int kOstatnieTlo = 34;
// These two are tiles inside the kIkony picture, not system pictures, so the 27 here has nothing
// to do with kPierwszeTlo.
constexpr int kIkonaDoswiadczenia = 26;
constexpr int kIkonaZlota = 27;
constexpr int kPierwszyEfektKlasy = 13; // a class's hit flash is system picture Efekt + 13

// A share is measured over 306 pixels, and 6 more make the longest movable part, 312. The
// background underneath is drawn 318 wide.
constexpr int kSzerokoscPaska = 306;
constexpr int kPelnyPasek = 318;
constexpr int kMaksPasek = 312;
constexpr int kSzerokoscFigury = 239;

constexpr TOmegaColor kBialy = 0xFFFFFFFF;

// Gives null for a number outside the list, and the callers then skip the drawing.
TImageListItem* Obraz(TOmegaImageList& lista, int i) {
    return i >= 0 && i < lista.Count() ? &lista.GetItem(i) : nullptr;
}

// Drawn in the ordinary blend mode unless told otherwise (the screen keeps the last mode used).
void Rysuj(TOmegaImageList& lista, int i, float x, float y, int klatka, const DrawParams& p = {},
           int tryb = 0) {
    if (const TImageListItem* o = Obraz(lista, i)) {
        o->Draw(x, y, p, klatka, tryb);
    }
}

DrawParams Barwa(int r, int g, int b, int a = 255) {
    DrawParams p;
    p.color = ColorARGB(r, g, b, a);
    return p;
}

// There is no range check: a negative index would turn into a huge unsigned one. Callers test for
// −1 first, or rely on the check of Przeciwnik at the top of RysujWalke.
TPostac& P(int i) {
    return Postacie[static_cast<std::size_t>(i)];
}

// The pack that holds a class's figures; none while the transition is still loading them.
TOmegaImageList* Paczka(TOknoGry& okno, std::uint8_t klasa) {
    // PakietP1 is tried first, so two fighters of the same class are both drawn from the first
    // pack.
    if (klasa == PakietP1) return &okno.OmegaP1Grafa;
    if (klasa == PakietP2) return &okno.OmegaP2Grafa;
    return nullptr;
}

void Czcionka(TOknoGry& okno, int arkusz) {
    if (okno.OmegaText.OmegaImageIndex() != arkusz) okno.OmegaText.SetOmegaImageIndex(arkusz);
}

std::string L(int n) {
    return std::to_string(n);
}

// On the surface the region number picks the picture, and a region without one gets a plain dark
// field down to the panel. On other maps the choice is between the crypt and the boss background.
// Smoothing is off just for this layer.
void RysujTlo(TOknoGry& okno) {
    okno.OmegaEkran.SetAntiAliasing(false);
    if (AktywnaMapa == 0) {
        if (Kraina >= kPierwszeTlo && Kraina <= kOstatnieTlo) {
            Rysuj(okno.OmegaSysGrafa, Kraina, 0, 0, -1);
        } else {
            okno.OmegaEkran.DrawRectangle(0, 0, 639, kYPanelu, true, 0, 20, 20, 20);
        }
    } else {
        Rysuj(okno.OmegaSysGrafa, StanGry.WalkaZBossem ? kTloBossa : kTloKrypty, 0, 0, -1);
    }
    // Back to the player's setting, which the figures and everything after them are drawn with.
    okno.OmegaEkran.SetAntiAliasing(Ustawienia.Wygladzanie());
}

// Draws the picture of the spell or item being used, on its user or on the target. In this
// function Obrazenia is read as an action code, not as an amount: it picks both the side and the
// tile, and codes from Kod::PierwszaAkcja up are not drawn. SmiercOdCzaru keeps the picture going
// when the phase is no longer one of the two.
void RysujCzar(TOknoGry& okno) {
    const TStanWalki& s = StanWalki;
    const bool czas = s.FazaWalki == Faza::Czar || s.FazaWalki == Faza::Przedmiot || s.SmiercOdCzaru;
    if (!czas || s.CzasFazy == 0 || s.Obrazenia < 0 || s.Obrazenia >= Kod::PierwszaAkcja) return;
    if (s.Aktywny < 0 || s.Bierny < 0) return;
    const bool naSiebie = !NaPrzeciwnika(s.Obrazenia);
    const int x = naSiebie ? P(s.Aktywny).WalkaX : P(s.Bierny).WalkaX;
    DrawParams p = naSiebie ? Barwa(0, 240, 255) : Barwa(255, 0, 0);
    // Grows from a quarter to six times its size over the phase.
    p.scaleX = p.scaleY = static_cast<float>(25 - s.CzasFazy) / 4.0f;
    Rysuj(okno.OmegaSysGrafa, kObrazCzaru, static_cast<float>(x + 95), 180, s.Obrazenia, p);
}

// The glow cycles through four tiles by CzasFazy. It marks a fighter whose spell (blue) or item
// (green) is announced, and in gold the hero who has won.
void RysujPoswiate(TOknoGry& okno) {
    const TStanWalki& s = StanWalki;
    const int klatka = s.CzasFazy % 4;
    if ((s.FazaWalki == Faza::CzarZapowiedziany || s.FazaWalki == Faza::PrzedmiotZapowiedziany) &&
        s.Aktywny >= 0) {
        const DrawParams p = s.FazaWalki == Faza::CzarZapowiedziany ? Barwa(0, 0, 255) : Barwa(64, 128, 96);
        Rysuj(okno.OmegaSysGrafa, kPoswiata, static_cast<float>(P(s.Aktywny).WalkaX + 60), 99, klatka, p);
    }
    const TPostac& bohater = P(kBohater);
    // The gold glow needs a change of level: Poziom is compared with the value kept from before
    // the fight.
    if (s.FazaWalki == Faza::Zamykanie && s.Zwyciezca == kBohater && bohater.Poziom != s.PoziomPrzedWalka) {
        Rysuj(okno.OmegaSysGrafa, kPoswiata, static_cast<float>(bohater.WalkaX + 60), 99, klatka,
              Barwa(225, 185, 42));
    }
}

// Finds the fighter under the mouse and fills the description lines with his numbers. RysujCechy
// and WcisnijNaWalce depend on WskazanyWalczacy, so this has to run before the details are drawn.
void WskazWalczacych() {
    TStanWalki& s = StanWalki;
    s.WskazanyWalczacy = -1;
    // The active fighter is tested last, so he wins if the two areas overlap.
    for (const int i : {s.Bierny, s.Aktywny}) {
        if (i < 0) continue;
        const TPostac& p = P(i);
        if (p.Zycie <= 0) continue;
        if (MyszX > p.WalkaX && MyszX < p.WalkaX + kSzerokoscFigury && MyszY > 115 && MyszY < 335) {
            StanGry.Opis1 = p.Imie;
            StanGry.Opis2 = "POZIOM: " + L(p.Poziom);
            StanGry.Opis3 = "OBRAŻENIA: "_cp1250.str() + L(p.ObrazeniaMin()) + "-" + L(p.ObrazeniaMax());
            StanGry.Opis4 = "ODPORNOŚĆ: "_cp1250.str() + L(p.OdpornoscMin()) + "-" + L(p.OdpornoscMax());
            s.WskazanyWalczacy = i;
        }
    }
}

// Draws the action buttons and is also their hit test: the button under the mouse becomes
// WybranaAkcja, which KliknijWalke later carries out. The condition matches the one there, so
// buttons show just when they can be pressed.
void RysujPrzyciski(TOknoGry& okno) {
    TStanWalki& s = StanWalki;
    if (s.FazaWalki != Faza::Czekanie || s.Tura != 1 || s.CzasFazy != 0) return;
    const TPostac& bohater = P(kBohater);
    // This is the last index, not the count. For an empty menu it is −1 and the loop does not run.
    const int n = static_cast<int>(s.MenuWalki.size()) - 1;
    for (int t = 0; t <= n; ++t) {
        const int kod = s.MenuWalki[static_cast<std::size_t>(t)];
        const int x = XPrzyciskuWalki(t, n);
        Rysuj(okno.OmegaSysGrafa, kIkony, static_cast<float>(x), kYPrzyciskow, kod);
        if (JestCzarem(kod) || JestPrzedmiotem(kod)) {
            Rysuj(okno.OmegaSysGrafa, kLicznik, static_cast<float>(x + 36), 392, 0);
            okno.Print(x + 45, 395, L(Ilosc(bohater, kod)));
        }
        // WybranaAkcja is not cleared here when no button is hit; the mouse-move link set in
        // PodlaczEkranWalki does that.
        if (MyszX >= x && MyszX < x + 48 && MyszY > 354 && MyszY < 403)
            s.WybranaAkcja = static_cast<std::uint8_t>(kod);
    }
    OpiszKod(s.WybranaAkcja, false);
}

// Prints the floating numbers over both fighters at double size. An empty text means there is no
// number to show.
void RysujLiczby(TOknoGry& okno) {
    const TStanWalki& s = StanWalki;
    const bool kolor = (s.CzasFazy & 2) != 0; // the numbers blink every two frames
    TOmegaBitmapFont& f = okno.OmegaText;
    f.Spacing = -1;
    const auto liczba = [&](const std::string& tekst, int walkaX, TOmegaColor barwa) {
        if (tekst.empty()) return;
        // The text moves right by one pixel per character: with walkaX 100, a text of three
        // characters is printed at 100 + 3 + 116 = 219.
        const int x = walkaX + static_cast<int>(tekst.size()) + 116;
        f.Print(x, 200, 0.0f, 2.0f, 2.0f, kolor ? barwa : kBialy, tekst, 0);
    };
    liczba(s.LiczbaBohatera, P(kBohater).WalkaX, s.KolorBohatera);
    liczba(s.LiczbaPrzeciwnika, P(Przeciwnik).WalkaX, s.KolorPrzeciwnika);
}

// A bar of the status display: the background at full width, then the part that shows the share.
void Pasek(TOknoGry& okno, int tlo, int kafelTla, int pasek, int szerokosc, int x, int y) {
    // The tile width stays with the shared picture, and kPasek7 serves as background for one side
    // and as the movable part for the other. The width is therefore set before each draw.
    if (TImageListItem* o = Obraz(okno.OmegaSysGrafa, tlo)) {
        o->SetTileWidth(kPelnyPasek);
        o->Draw(static_cast<float>(x), static_cast<float>(y), kafelTla, 0);
    }
    if (TImageListItem* o = Obraz(okno.OmegaSysGrafa, pasek)) {
        // The clamp keeps at least one pixel and stops a value above its limit from running past
        // the end of the bar.
        o->SetTileWidth(std::clamp(szerokosc, 1, kMaksPasek));
        o->Draw(static_cast<float>(x), static_cast<float>(y), 0, 0);
    }
}

// The share of the limit over 306 pixels; `pusty` when there is no limit.
int Udzial(int wartosc, int limit, int pusty, bool zero) {
    // This has to come before the division, since the limit may be 0. Otherwise 50 of 200 gives 50
    // * 306 / 200 = 76 pixels.
    if (zero) return pusty;
    return wartosc * kSzerokoscPaska / limit;
}

void RysujGore(TOknoGry& okno) {
    const TStanWalki& s = StanWalki;
    const TPostac& bohater = P(kBohater);
    const TPostac& przeciwnik = P(Przeciwnik);
    // After a won fight the names and bars give way to the reward, shown on the bottom panel's
    // picture turned upside down.
    if (s.FazaWalki == Faza::Zamykanie && s.Zwyciezca == kBohater) {
        DrawParams odwrocony;
        odwrocony.mirror = kMirrorVertical;
        Rysuj(okno.OmegaSysGrafa, kPanel, 0, -1, 1, odwrocony);
        Rysuj(okno.OmegaSysGrafa, kIkony, 10, 10, kIkonaDoswiadczenia);
        Rysuj(okno.OmegaSysGrafa, kIkony, 580, 10, kIkonaZlota);
        okno.Print(319, 10, "DOŚWIADCZENIE: +"_cp1250.str() + L(s.DoswiadczenieZaWalke));
        okno.Print(319, 40,
                   s.ZlotoZaWalke < 1 ? "ZŁOTO: BRAK"_cp1250.str()
                                      : "ZŁOTO: +"_cp1250.str() + L(s.ZlotoZaWalke));
        return;
    }
    Rysuj(okno.OmegaSysGrafa, kPasekGorny, 0, 3, -1);
    okno.Print(159, 10, bohater.Imie);
    okno.Print(478, 10, przeciwnik.Imie);

    // Both sides' bars shrink towards the middle of the screen.
    const int zmB = bohater.ZycieMax(), mmB = bohater.ManaMax();
    const int zmP = przeciwnik.ZycieMax(), mmP = przeciwnik.ManaMax();
    // For the hero the coloured bar is the background and the lost part is covered from the left:
    // at 50 of 200 the cover is 312 − 76 = 236 pixels wide, and the rest shows at the right end.
    // With no limit the cover is 1 pixel, so the bar looks full.
    Pasek(okno, kPasek8, 1, kPasek7, kMaksPasek - Udzial(bohater.Zycie, zmB, kMaksPasek - 1, zmB == 0), 1,
          34);
    Pasek(okno, kPasek9, 2, kPasek7, kMaksPasek - Udzial(bohater.Mana, mmB, kMaksPasek - 1, mmB < 1), 1, 54);
    // For the opponent the coloured part itself is drawn from the left over the empty bar: 50 of
    // 200 gives 76 + 6 = 82 pixels. An empty bar keeps 6 pixels, and one with no limit gets the
    // full 312.
    Pasek(okno, kPasek7, 1, kPasek8, Udzial(przeciwnik.Zycie, zmP, kMaksPasek - 6, zmP == 0) + 6, 321, 34);
    Pasek(okno, kPasek7, 2, kPasek9, Udzial(przeciwnik.Mana, mmP, kMaksPasek - 6, mmP < 1) + 6, 321, 54);

    Czcionka(okno, kSmallFontSheet);
    okno.Print(159, 39, "ŻYCIE: "_cp1250.str() + L(bohater.Zycie) + "/" + L(zmB));
    okno.Print(478, 39, "ŻYCIE: "_cp1250.str() + L(przeciwnik.Zycie) + "/" + L(zmP));
    okno.Print(159, 59, "MANA: " + L(bohater.Mana) + "/" + L(mmB));
    okno.Print(478, 59, "MANA: " + L(przeciwnik.Mana) + "/" + L(mmP));
}

// Shows an icon for each set bit of Statusy, the hero's from the left edge inwards and the
// opponent's from the right. k counts the icons drawn, not the bits, so they stand without gaps:
// the hero's at 10, 35, 60 and the opponent's at 606, 581, 556.
void RysujEfekty(TOknoGry& okno) {
    for (const bool lewy : {true, false}) {
        const TPostac& p = P(lewy ? kBohater : Przeciwnik);
        int k = 0;
        for (int bit = 0; bit < Status::Liczba; ++bit) {
            if ((p.Statusy & (1u << bit)) == 0) continue;
            const int x = lewy ? 10 + 25 * k : 606 - 25 * k;
            Rysuj(okno.OmegaSysGrafa, kIkonyEfektow, static_cast<float>(x), 77, bit);
            if (MyszX >= x && MyszX < x + 24 && MyszY > 76 && MyszY <= 100) {
                OpiszKod(Status::KodOpisu[static_cast<std::size_t>(bit)], true);
                // Written after OpiszKod so that this label is what stays in the second line. It
                // relies on the bit order: bits 0 to 6 are the positive effects, and a new status
                // must be placed accordingly.
                StanGry.Opis2 = bit <= 6 ? "EFEKT POZYTYWNY" : "EFEKT NEGATYWNY";
            }
            ++k;
        }
    }
}

void RysujCechy(TOknoGry& okno) {
    TStanWalki& s = StanWalki;
    // Once the mouse leaves the fighter the flag is dropped, so coming back does not reopen the
    // details; that takes a new press.
    if (!s.PokazSzczegoly || s.WskazanyWalczacy < 0) {
        s.PokazSzczegoly = false;
        return;
    }
    const TPostac& p = P(s.WskazanyWalczacy);
    Czcionka(okno, kSmallFontSheet);
    if (const TImageListItem* o = Obraz(okno.OmegaSysGrafa, kPanelCech))
        o->DrawRect({5, 5, 274, 155}, 186, 145, kBialy, 0);
    // "DEFENDYWA" and "UYSŁ" are how these lines have always read in the game; they stay so on
    // purpose (players know them), do not "correct" them.
    okno.Print(320, 157, "OFENSYWA:    " + L(p.RealOfensywa()));
    okno.Print(320, 179, "DEFENDYWA:   " + L(p.RealDefensywa()));
    okno.Print(320, 201, "KONDYCJA:    " + L(p.RealKondycja()));
    okno.Print(320, 223, "UYSŁ:       "_cp1250.str() + L(p.RealUmysl()));
    okno.Print(320, 245, "PRZEDMIOTY: " + L(p.AllPrzedmiot()));
    okno.Print(320, 267, "CZARY:      " + L(p.AllCzar()));
}

} // namespace

// KliknijWalke hands this object to WykonajAkcje, and these methods pass the requests for sound,
// fades and music on to the window.
void TWalkaOkna::Dzwiek(TDzwiek n) {
    okno_.GrajDzwiek(n);
}

void TWalkaOkna::Zanikaj(int r, int g, int b, float szybkosc) {
    okno_.Fader.PrepareFadeIn(r, g, b, szybkosc);
}

void TWalkaOkna::Muzyka(int zadanie) {
    okno_.WybierzMuzyke(zadanie);
}

// Draws one fighter: shadow, figure, then hit flash. It also advances the flash counter, so it
// must be called once per frame for each fighter; a second call would make the flash run twice as
// fast.
void Wyswietl(TOknoGry& okno, TPostac& postac, bool sca) {
    const std::uint8_t faza = StanWalki.FazaWalki;
    int a = 255;
    // A fallen figure fades out while the fight is decided, then is gone.
    if (postac.Zycie == 0) {
        if (faza == Faza::Rozstrzygnieta) a = StanWalki.CzasFazy * 10;
        if (faza == Faza::Zamykanie || faza == Faza::Pokonany) a = 0;
    }
    if (a > 0) {
        // The shadow needs no class pack, so it is there even while the figure is still loading.
        // It alone uses blend mode 7.
        Rysuj(okno.OmegaSysGrafa, kCien, static_cast<float>(postac.WalkaX + 30), 324, 0, {}, 7);
        if (TOmegaImageList* paczka = Paczka(okno, postac.Klasa)) {
            DrawParams p = Barwa(255, 255, 255, a);
            p.mirror = postac.Kierunek ? kMirrorHorizontal : 0;
            Rysuj(*paczka, sca ? 1 : 0, static_cast<float>(postac.WalkaX), kYFigury, postac.WalkaKlatka, p);
        }
    }
    // The hit flash grows over the six frames after a hit.
    if (postac.Splash < 6) {
        // Counted up before drawing, so the scale goes from 1/5 to 6/5. At 6 the flash is over
        // until Splash is set back; the counter also runs for classes without an effect picture.
        ++postac.Splash;
        const int efekt = Klasy[postac.Klasa].Efekt;
        if (efekt > 0) {
            DrawParams p = Barwa(255, 255, 255, 208);
            p.scaleX = p.scaleY = static_cast<float>(postac.Splash) / 5.0f;
            Rysuj(okno.OmegaSysGrafa, efekt + kPierwszyEfektKlasy, static_cast<float>(postac.WalkaX + 65),
                  155, -1, p);
        }
    }
}

// Draws the afterimages from the packs of their own classes. Alpha 0 marks a free entry, and one
// whose pack is not loaded is skipped.
void RysujSmugi(TOknoGry& okno) {
    for (const TSmuga& s : StanWalki.Smugi) {
        if (s.Alfa == 0) continue;
        TOmegaImageList* paczka = Paczka(okno, s.Klasa);
        if (paczka == nullptr) continue;
        DrawParams p = Barwa(s.R, s.G, s.B, s.Alfa);
        p.mirror = s.Odbicie ? kMirrorHorizontal : 0;
        Rysuj(*paczka, s.Element, static_cast<float>(s.X), kYFigury, s.Klatka, p);
    }
}

// Draws the whole frame from back to front. The order matters beyond the picture: the hover tests
// inside set the state that later steps and the next click use.
void RysujWalke(TOknoGry& okno) {
    // The helpers below index Postacie with Przeciwnik unchecked and rely on this test.
    if (Przeciwnik < 0 || Przeciwnik >= kLiczbaPostaci) return;
    TStanWalki& s = StanWalki;
    TOmegaBitmapFont& f = okno.OmegaText;
    f.Red = f.Green = f.Blue = 255;
    f.PositionMode = pmCenter;

    RysujTlo(okno);

    for (TSmuga& smuga : s.Smugi) {
        if (smuga.Alfa == 0) continue;
        // An afterimage at 24 is drawn at 16, then at 8, and is then free. An alpha that is not a
        // multiple of 8 drops to 0 at once, before it is drawn.
        smuga.Alfa = smuga.Alfa % 8 != 0 ? 0 : static_cast<std::uint8_t>(smuga.Alfa - 8);
    }
    RysujSmugi(okno);

    // The one whose turn it is stands in front.
    TPostac& bohater = P(kBohater);
    TPostac& przeciwnik = P(Przeciwnik);
    if (s.Tura == 2) {
        Wyswietl(okno, bohater, bohater.Specjalizacja);
        Wyswietl(okno, przeciwnik, przeciwnik.Specjalizacja);
    } else {
        Wyswietl(okno, przeciwnik, przeciwnik.Specjalizacja);
        Wyswietl(okno, bohater, bohater.Specjalizacja);
    }

    RysujCzar(okno);
    RysujPoswiate(okno);
    WskazWalczacych();

    Czcionka(okno, kSmallFontSheet);
    Rysuj(okno.OmegaSysGrafa, kPanel, 0, kYPanelu, 1);
    RysujPrzyciski(okno);

    // Fills in the text just when it is empty, so a message already set is kept.
    if (Przeciwnik == Gracz2 && s.Tura == 2 && s.NapisWalki.empty()) s.NapisWalki = "TURA PRZECIWNIKA!";

    Czcionka(okno, kBigFontSheet);
    RysujLiczby(okno);
    okno.Print(319, 372, s.NapisWalki);
    RysujGore(okno);
    RysujEfekty(okno);
    RysujCechy(okno);
    // RysujGore and RysujCechy can leave the small font selected; what is drawn after this screen
    // gets the big one.
    Czcionka(okno, kBigFontSheet);
}

// PokazRzuty is the index of the attacker whose rolls are shown, negative for none. The boxes stay
// on their sides of the screen, and the attacker decides which roll goes into which.
void RysujRzuty(TOknoGry& okno) {
    const TStanWalki& s = StanWalki;
    if (Ekran != kEkranWalka || s.PokazRzuty < 0) return;
    const bool bohater = s.PokazRzuty == kBohater;
    const std::string baza = "+" + L(s.ObrazeniaBazowe);
    // The hero's rolls: attack on the left, the defender's resistance on the right; the
    // opponent's the other way round. A minimum hit shows its damage on the attacker's box.
    Rysuj(okno.OmegaSysGrafa, kRzuty, 0, 333, bohater ? 0 : 1);
    okno.Print(40, 338, L(bohater ? s.RzutAtaku : s.RzutObrony));
    Rysuj(okno.OmegaSysGrafa, kRzuty, 566, 333, bohater ? 3 : 2);
    okno.Print(599, 338, L(bohater ? s.RzutObrony : s.RzutAtaku));
    // The attacker's box is drawn a second time to cover the roll already printed there, then the
    // base damage goes on top.
    if (s.Musniecie == 2) {
        if (bohater) {
            Rysuj(okno.OmegaSysGrafa, kRzuty, 0, 333, 0);
            okno.Print(40, 338, baza);
        } else {
            Rysuj(okno.OmegaSysGrafa, kRzuty, 566, 333, 2);
            okno.Print(599, 338, baza);
        }
    }
}

void KliknijWalke(TOknoGry& okno) {
    TStanWalki& s = StanWalki;
    // Only the buttons on offer can be pressed: the hero's turn, the fight waiting for him.
    if (Ekran != kEkranWalka || s.FazaWalki != Faza::Czekanie || s.Tura != 1 || s.CzasFazy != 0 ||
        Przeciwnik < 0)
        return;
    // This is the button found by RysujPrzyciski in the last drawn frame.
    const int kod = s.WybranaAkcja;
    TWalkaOkna w(okno);
    switch (kod) {
    case Kod::Przedmioty:
    case Kod::Czary:
    case Kod::Wstecz:
        okno.GrajDzwiek(kDzwiekCpyk);
        // Menu 1 holds the items, 2 the spells and 0 is the main one. Changing the menu returns
        // here without performing an action.
        UstawMenuWalki(kod == Kod::Przedmioty ? 1 : kod == Kod::Czary ? 2 : 0);
        return;
    case Kod::Obrona:
        okno.GrajDzwiek(kDzwiekObrona);
        break;
    default:
        // Codes above Kod::Wstecz that have no case of their own start nothing.
        if (kod > Kod::Wstecz) return;
        break;
    }
    UstalWalczacych();
    WykonajAkcje(w);
}

// Goes back from the items or spells to the main menu; in the main menu it does nothing, not even
// a sound.
void PrawyKlikWalki(TOknoGry& okno) {
    if (Ekran != kEkranWalka || StanWalki.RodzajMenu == 0) return;
    UstawMenuWalki(0);
    okno.GrajDzwiek(kDzwiekCpyk);
}

void WcisnijNaWalce() {
    if (Ekran == kEkranWalka && StanWalki.WskazanyWalczacy >= 0) StanWalki.PokazSzczegoly = true;
}

// There is no screen check here, so letting go clears the flag even if the fight has ended
// meanwhile.
void PuscNaWalce() {
    StanWalki.PokazSzczegoly = false;
}

void PodlaczEkranWalki() {
    // Moving the mouse forgets the chosen action, and the next RysujPrzyciski sets it again if a
    // button is still under the mouse. Without this, a click beside the buttons would repeat the
    // last one hovered.
    StanWejscia.Lacza.RuchMyszy = [] { StanWalki.WybranaAkcja = kBrakAkcji; };
    StanWejscia.Lacza.KlikWalki = [](TOknoGry& okno) { KliknijWalke(okno); };
    StanWejscia.Lacza.PrawyKlikWalki = [](TOknoGry& okno) { PrawyKlikWalki(okno); };
    StanNakladek.Lacza.LiczbyWalki = [](TOknoGry& okno) { RysujRzuty(okno); };
}
