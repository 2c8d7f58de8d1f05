// The main menu on screen: the title, the screens of MenuStan with their buttons, the new-hero
// name field and class pictures, and the line that tells what the hovered button does.
#include <algorithm>
#include <array>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"

namespace {

// Pictures of the system list.
constexpr int kObrazTytulu = 23;
constexpr int kObrazPrzycisku = 24;
constexpr int kObrazLewejOzdoby = 25;
constexpr int kObrazPrawejOzdoby = 26;
// Pictures of the map list.
constexpr int kObrazPostaci = 2;
constexpr int kObrazPostaciSpecjalnej = 3;
constexpr int kObrazZnacznika = 6;

constexpr int kSrodekX = 320;

// Null when the list holds no picture n, so a caller can skip the drawing. Only the upper bound is
// tested; n must not be negative.
const TImageListItem* Obraz(const TOmegaImageList& lista, int n) {
    return n < lista.Count() ? &lista.GetItem(n) : nullptr;
}

// The font colour is shared state: it holds for every later Print until something sets it again,
// so the order of headings and buttons decides the colour of plain text.
void Kolor(TOknoGry& gra, int r, int g, int b) {
    gra.OmegaText.Red = r;
    gra.OmegaText.Green = g;
    gra.OmegaText.Blue = b;
}

// A 2-pixel red outline around a heading.
void Ramka(TOknoGry& gra, int x1, int y1, int x2, int y2) {
    gra.OmegaEkran.DrawRectangle(x1, y1, x2, y2, false, 2, 255, 0, 0);
}

// Centred on x = 320 only because RysujMenu sets pmCenter beforehand; the colour is whatever the
// last Kolor or button left.
void Napis(TOknoGry& gra, int y, std::string_view tekst) {
    gra.Print(kSrodekX, y, tekst);
}

// A menu button: the 288 × 44 picture with x its centre, the text bright red under the mouse.
void RysujPrzycisk(TOknoGry& gra, int x, int y, std::uint8_t id, std::string_view tekst) {
    // With x = 320 the picture starts at 176 and covers 176..463, the same rectangle
    // NadPrzyciskiemMenu tests. A missing picture leaves the text and the hover test working.
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazPrzycisku))
        o->Draw(static_cast<float>(x - 144), static_cast<float>(y), 0, 0);
    const bool nad = NadPrzyciskiemMenu(x, y);
    // This red stays set after the button, so a screen prints its headings before its first button
    // to keep the light colour from RysujMenu.
    Kolor(gra, nad ? 255 : 96, 0, 0);
    gra.Print(x, y + 15, tekst);
    if (nad) WskazanyPrzycisk = id;
}

// The walking frame of the class pictures: stand, step, stand, the other step.
int KlatkaChodu() {
    // A cycle of 40 ticks: 0..9 stand, 10..19 frame 1, 20..29 stand, 30..39 frame 2. Tick 75 gives
    // 35 and so frame 2.
    const int f = Klatka % 40;
    if (f >= 10 && f < 20) return 1;
    if (f >= 30) return 2;
    return 0;
}

} // namespace

// A class picture (the new-hero screen, the knowledge panel); it can be chosen only once a name
// is entered. The font's red tells the caller's text whether it is hovered.
bool RysujKlase(TOknoGry& gra, int x, int y, int klasa) {
    const bool nad = NadKlasa(x, y);
    // Only red is touched; green and blue stay as the caller set them.
    gra.OmegaText.Red = nad ? 255 : 0;
    const auto* o = Obraz(gra.OmegaMapGrafa, kObrazPostaci);
    // The sheet holds three walking frames per class in a row: class 3 uses frames 6..8.
    const int klatka = (klasa - 1) * 3 + KlatkaChodu();
    // This branch returns before WskazanaKlasa is set, so without a finished name no class is
    // reported as hovered there, though the result still tells the caller that the mouse is over
    // the figure.
    if (Zapis.Imie().empty() || StanGry.WpisImienia) {
        DrawParams p;
        p.color = ColorARGB(255, 255, 255, 128);
        if (o) o->Draw(static_cast<float>(x), static_cast<float>(y), p, klatka, 0);
        return nad;
    }
    if (nad) {
        if (const auto* ring = Obraz(gra.OmegaMapGrafa, kObrazZnacznika)) {
            DrawParams p;
            p.color = ColorARGB(255, 0, 255);
            // The ring goes under the figure, so it is drawn first. It runs through frames 4..7,
            // two ticks each: Klatka % 8 = 5 gives 4 + 2 = 6.
            ring->Draw(static_cast<float>(x), static_cast<float>(y), p, 4 + (Klatka % 8) / 2, 1);
        }
        WskazanaKlasa = static_cast<std::uint8_t>(klasa);
    }
    if (o) o->Draw(static_cast<float>(x), static_cast<float>(y), klatka, 0);
    return nad;
}

namespace {

void RysujPortret(TOknoGry& gra, int x, int y, int klasa, bool specjalizacja) {
    // A class below 1 has no portrait, and its frame number would come out negative: class 0 would
    // start at −3.
    if (klasa < 1) return;
    if (const auto* o = Obraz(gra.OmegaMapGrafa, specjalizacja ? kObrazPostaciSpecjalnej : kObrazPostaci))
        o->Draw(static_cast<float>(x), static_cast<float>(y), (klasa - 1) * 3 + KlatkaChodu(), 0);
}

// n counts from 1. A 0 would turn into a huge index in the cast, so callers must pass 1..6.
const TRekordZapisu& Slot(int n) {
    return Sloty[static_cast<std::size_t>(n - 1)];
}

void EkranInformacji(TOknoGry& gra) {
    Ramka(gra, 9, 152, 630, 180);
    Napis(gra, 160, "INFORMACJE:");
    Napis(gra, 192, "SPIS AUTORÓW W PLIKU CZYTAJTO.TXT"_cp1250);
    Napis(gra, 214, "POZDRAWIAM WSZYSTKICH KTÓRZY MI POMOGLI"_cp1250);
    Napis(gra, 236, "DOPROWADZIĆ TĘ PRODUKCJĘ DO KOŃCA :)"_cp1250);
    Ramka(gra, 9, 270, 630, 298);
    Napis(gra, 278, "DODATKOWE DANE:");
    Napis(gra, 310, "WYGENEROWANO: 08.01.2024");
    Napis(gra, 332, "JĘZYK PROGRAMOWANIA: C++"_cp1250);
    Napis(gra, 354, "GRAFIKA: WŁASNY SILNIK NA SDL2"_cp1250);
    RysujPrzycisk(gra, kSrodekX, 383, kPrzyciskWstecz, "WSTECZ");
}

void EkranGlowny(TOknoGry& gra) {
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazLewejOzdoby)) o->Draw(14, 185, 0, 0);
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazPrawejOzdoby)) o->Draw(485, 185, 0, 0);
    // While a game is running the top button returns to it instead of starting one; the two ids
    // share one place and are never drawn together.
    if (Tryb != kTrybBrak)
        RysujPrzycisk(gra, kSrodekX, 200, kPrzyciskWroc, "WRÓĆ DO GRY!"_cp1250);
    else
        RysujPrzycisk(gra, kSrodekX, 200, kPrzyciskRozpocznij, "ROZPOCZNIJ GRĘ!"_cp1250);
    RysujPrzycisk(gra, kSrodekX, 275, kPrzyciskInformacje, "INFORMACJE");
    RysujPrzycisk(gra, kSrodekX, 350, kPrzyciskWyjscie,
                  Przeciwnik < 0 ? "WYJŚCIE"_cp1250.view() : "WYJŚCIE W WALCE"_cp1250.view());
}

void EkranSlotow(TOknoGry& gra) {
    Ramka(gra, 9, 152, 630, 180);
    Napis(gra, 160, "WYBIERZ SLOT GRY:");
    static constexpr std::array<std::array<int, 2>, 6> kMiejsca{
        {{160, 194}, {480, 194}, {160, 254}, {480, 254}, {160, 314}, {480, 314}}};
    // Slot n gets id kPrzyciskSlot1 + n − 1, so slot 3 is button 6 at (160, 254). OpisPrzycisku
    // turns the id back the same way, and both must change together.
    for (int n = 1; n <= 6; ++n) {
        const auto& m = kMiejsca[static_cast<std::size_t>(n - 1)];
        RysujPrzycisk(gra, m[0], m[1], static_cast<std::uint8_t>(kPrzyciskSlot1 + n - 1), Slot(n).Imie());
    }
    RysujPrzycisk(gra, kSrodekX, 375, kPrzyciskWstecz, "WSTECZ");
}

void EkranNowegoBohatera(TOknoGry& gra) {
    Ramka(gra, 9, 152, 630, 180);
    Ramka(gra, 9, 260, 630, 288);
    Napis(gra, 160, "PODAJ IMIĘ BOHATERA:"_cp1250);
    Napis(gra, 268, "WYBIERZ KLASĘ BOHATERA:"_cp1250);
    const std::string imie = Zapis.Imie();
    RysujPrzycisk(gra, kSrodekX, 194, kPrzyciskImie, imie.empty() ? "KLIKNIJ TU!" : imie);
    // The button is drawn first even while typing, so its hover id still registers; the black box
    // then covers its red text and the name is printed again in white.
    if (StanGry.WpisImienia) {
        gra.OmegaEkran.DrawRectangle(180, 198, 458, 233, true, 1, 0, 0, 0);
        Kolor(gra, 255, 255, 255);
        Napis(gra, 209, imie);
        // The caret shows for 12 of every 25 ticks, at remainders 13..24.
        if (Klatka % 25 > 12) {
            // The name is centred, so each character moves its right end by only 7 pixels: six
            // characters put the caret at 322 + 42 = 364. size() counts bytes, which fits text of
            // one byte per character.
            const int x = 322 + 7 * static_cast<int>(imie.size());
            gra.OmegaEkran.DrawRectangle(x, 201, x + 2, 230, true, 1, 255, 255, 255);
        }
    }
    // The figures stand at x = 180, 257, 334 and 411. The result is not needed, since RysujKlase
    // leaves the hovered class in WskazanaKlasa.
    for (int k = 1; k <= 4; ++k)
        RysujKlase(gra, 180 + 77 * (k - 1), 302, k);
    RysujPrzycisk(gra, kSrodekX, 375, kPrzyciskWsteczSlot, "WSTECZ");
}

void EkranKasowania(TOknoGry& gra) {
    Ramka(gra, 9, 152, 630, 180);
    Napis(gra, 160, "CZY CHCESZ SKASOWAĆ BOHATERA?"_cp1250);
    // WybranySlot is 0 until a slot is chosen; the clamp keeps the index valid by falling back to
    // slot 1.
    const TRekordZapisu& slot = Slot(std::clamp<int>(WybranySlot, 1, 6));
    Napis(gra, 268, slot.Imie() + " / POZIOM:" + std::to_string(slot.Poziom()));
    RysujPortret(gra, 295, 210, slot.Klasa(), slot.Specjalizacja());
    RysujPrzycisk(gra, kSrodekX, 302, kPrzyciskKasuj, "KASOWANIE!");
    RysujPrzycisk(gra, kSrodekX, 375, kPrzyciskWsteczSlot, "WSTECZ");
}

std::string NazwaKlasy(int klasa) {
    return Klasy[static_cast<std::size_t>(klasa & 0xFF)].Nazwa;
}

// What the hovered button does, in the third information line.
std::string OpisPrzycisku(std::uint8_t id) {
    switch (id) {
    case kPrzyciskRozpocznij:
        return "ROZPOCZĘCIE LUB KONTYNUACJA GRY"_cp1250.str();
    case kPrzyciskInformacje:
        return "INFORMACJE O GRZE";
    case kPrzyciskWyjscie:
        // The order of the tests matters: first no game at all, then a game without a fight, then
        // a duel with the other player; what remains is a fight with some other opponent.
        if (Tryb == kTrybBrak) return "ZAKOŃCZENIE PRACY PROGRAMU"_cp1250.str();
        if (Przeciwnik < 0) return "ZAPIS GRY I ZAKOŃCZENIE PRACY PROGRAMU"_cp1250.str();
        if (Przeciwnik == Gracz2) return "CZY ŁADNIE TAK UCIEKAĆ?"_cp1250.str();
        return "WYCHODZĄC TERAZ STRACISZ DOŚWIADCZENIE!"_cp1250.str();
    case kPrzyciskImie:
        return StanGry.WpisImienia ? "WPISZ IMIĘ I NACIŚNIJ ENTER"_cp1250.str()
                                   : "KLIKNIJ ABY PODAĆ IMIĘ"_cp1250.str();
    case kPrzyciskKasuj:
        return "KASOWANIE BOHATERA!";
    case kPrzyciskWsteczSlot:
    case kPrzyciskWstecz:
        return "POWRÓT DO POPRZEDNIEGO MENU"_cp1250.str();
    case kPrzyciskWroc:
        return "KONTYNUACJA BIEŻĄCEJ GRY"_cp1250.str();
    default:
        break;
    }
    if (id >= kPrzyciskSlot1 && id <= kPrzyciskSlot6) {
        // The inverse of the numbering in EkranSlotow: id 6 gives 6 − 4 + 1 = slot 3.
        const TRekordZapisu& slot = Slot(id - kPrzyciskSlot1 + 1);
        if (slot.Pusty()) return "WYBIERZ ABY ZACZĄĆ NOWĄ GRĘ"_cp1250.str();
        return "GRAJ JAKO " + NazwaKlasy(slot.Klasa()) + " (POZIOM:" + std::to_string(slot.Poziom()) + ")";
    }
    // Id 0, no button under the mouse, ends here, and the empty text makes RysujMenu leave Opis3
    // as it is.
    return {};
}

} // namespace

void RysujMenu(TOknoGry& gra) {
    gra.OmegaEkran.ClearScreen(0, 0, 0, 255);
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazTytulu)) o->Draw(10, 20, 0, 0);
    gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
    gra.OmegaText.PositionMode = pmCenter;
    Kolor(gra, 255, 192, 192);
    gra.Print(151, 110, "WERSJA 1.03");
    gra.Print(480, 32, "ZESPÓŁ MORVANE"_cp1250);
    // Drawing the buttons and figures is what finds the hovered one, so both values are cleared
    // first; otherwise the hit of an earlier frame would remain after the mouse had left.
    WskazanyPrzycisk = 0;
    WskazanaKlasa = 0;

    switch (StanGry.MenuStan) {
    case kMenuInformacje:
        EkranInformacji(gra);
        break;
    case kMenuGlowne:
        EkranGlowny(gra);
        break;
    case kMenuSloty:
        EkranSlotow(gra);
        break;
    case kMenuNowyBohater:
        EkranNowegoBohatera(gra);
        break;
    case kMenuKasowanie:
        EkranKasowania(gra);
        break;
    default:
        break;
    }

    Kolor(gra, 255, 255, 255);
    const std::string opis = OpisPrzycisku(WskazanyPrzycisk);
    if (!opis.empty()) StanGry.Opis3 = opis;
    // Runs after the button's text so that a hovered class has the last word in Opis3.
    if (WskazanaKlasa != 0) StanGry.Opis3 = "KLIKNIJ ABY WYBRAĆ: "_cp1250.str() + NazwaKlasy(WskazanaKlasa);
}
