/*
 * Draws the world map with its character dots and the grid of met classes with their knowledge and
 * kill counts. For the map, the hero's position becomes a cell, the cell a clamped picture window,
 * and the same window then places both the picture and the dots, so the two stay aligned. The grid
 * reads Wiedza and Pokonani through range-checked helpers, and a hovered class writes its name and
 * kills to the shared information lines.
 */
#include "shell/panele_informacji.h"

#include <algorithm>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/image_list.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"
#include "towns/usluga.h"
#include "world/mapa.h"

namespace {

constexpr int kSrodekX = 319;
constexpr int kNaglowekY = 10;
constexpr int kKomunikatY = 220;

// The map window: 634 × 376 picture pixels shown at (3, 35).
constexpr int kSzerokoscOkna = 634;
constexpr int kWysokoscOkna = 376;
constexpr int kOknoX = 3;
constexpr int kOknoY = 35;
// The hero's cell sits this many cells from the window's left and top edges until the clamp in
// OknoMapy stops the window at a border of the map.
constexpr int kPolaWLewo = 79;
constexpr int kPolaWGore = 44;
constexpr int kMaksLewo = 97;  // columns: 97 + 634 / 4 stays inside the 256 columns
constexpr int kMaksGora = 162; // rows:    162 + 376 / 4 = 256
constexpr std::uint8_t kPrzezroczystoscMapy = 224;
constexpr int kPromienKropki = 4;

// Pictures.
constexpr int kObrazMapySwiata = 7; // map list: the whole surface, 4 pixels per cell
constexpr int kObrazNieznanej = 5;  // map list, picture 49: a class not yet met
constexpr int kKlatkaNieznanej = 49;
constexpr int kObrazRamki = 4;    // system list: the 55 × 55 slot frame
constexpr int kObrazOdznaki = 39; // system list: the badge under counts

// Gives null when the list is too short, so callers skip the picture and draw the rest. Only the
// upper bound is checked; n must not be negative.
const TImageListItem* Obraz(const TOmegaImageList& lista, int n) {
    return n < lista.Count() ? &lista.GetItem(n) : nullptr;
}

void Naglowek(TOknoGry& gra, std::string_view tekst) {
    TOmegaBitmapFont& f = gra.OmegaText;
    if (f.OmegaImageIndex() != kBigFontSheet) f.SetOmegaImageIndex(kBigFontSheet);
    f.Red = f.Green = f.Blue = 255;
    f.PositionMode = pmCenter;
    gra.Print(kSrodekX, kNaglowekY, tekst);
}

// The colour of character n's dot, none for a character the map does not show.
std::optional<TOmegaColor> KolorKropki(int n, const TPostac& p, std::uint8_t dodatki, std::uint16_t klatka) {
    // Runs from 160 to 175 and starts over every 16 frames.
    const int pulsujacy = 160 + klatka % 16;
    if (n == kBohater || n == kGracz2) {
        // Climbs by 20 a frame and wraps: frame 12 gives 240, frame 13 gives 4.
        const int cyjan = (klatka * 20) % 256;
        return ColorARGB(0, cyjan, cyjan);
    }
    // Tested after the two players, so their dots show even when these conditions hold for them.
    if (p.ZUkryj || p.Klasa == 0) return std::nullopt;
    if (p.Pozytyw) return ColorARGB(0, pulsujacy, 0);
    // Friendly characters have returned by now; everyone else needs the SzostyZmysl flag to
    // appear.
    if ((dodatki & FlagiZapisu::SzostyZmysl) == 0) return std::nullopt;
    if (p.Specjalizacja) return ColorARGB(pulsujacy, 0, pulsujacy);
    return ColorARGB(pulsujacy, 0, 0);
}

// Guards the indexing of Wiedza and Pokonani; class 0 and numbers past the last class count as
// unknown.
bool WBestiariuszu(int klasa) {
    return klasa >= 1 && klasa <= kLiczbaKlasBestiariusza;
}

int Wiedzy(int klasa) {
    return WBestiariuszu(klasa) ? std::min<int>(Wiedza[static_cast<std::size_t>(klasa)], kMaksWiedza) : 0;
}

int Pokonanych(int klasa) {
    return WBestiariuszu(klasa) ? Pokonani[static_cast<std::size_t>(klasa)] : 0;
}

} // namespace

// --- MAPA ---------------------------------------------------------------------------------------

int PoleMapy(float wspolrzedna) {
    // The cast cuts off the fraction: 97.9 falls in cell 1 and 98.0 in cell 2.
    return static_cast<int>(static_cast<double>(wspolrzedna) / 49.0);
}

TOknoMapy OknoMapy(int kolumna, int wiersz) {
    // Cell (128, 128) gives 49 and 84, so the window starts at picture pixel (196, 336). Column
    // 200 would give 121, is held at 97 and starts at 388, which keeps the right edge at 1022.
    return {std::clamp(kolumna - kPolaWLewo, 0, kMaksLewo) * kPikseleNaPole,
            std::clamp(wiersz - kPolaWGore, 0, kMaksGora) * kPikseleNaPole};
}

std::vector<TKropkaMapy> KropkiMapy(const TOknoMapy& okno, std::uint8_t dodatki, std::uint16_t klatka) {
    std::vector<TKropkaMapy> kropki;
    // Counts down so that lower-numbered characters come later in the list and are drawn over the
    // others.
    for (int n = kLiczbaPostaci - 1; n >= 0; --n) {
        const TPostac& p = Postacie[static_cast<std::size_t>(n)];
        if (p.MapaTyp != 0) continue;
        // With the 1 added when the dot is stored, the point lies 2 pixels into its 4-pixel cell
        // as shown on screen. Column 128 in a window starting at 196 gives 320, and the dot goes
        // to 321.
        const int x = kPikseleNaPole * PoleMapy(p.X) - okno.Lewo + 4;
        const int y = kPikseleNaPole * PoleMapy(p.Y) - okno.Gora + 36;
        // Keeps x in 4 to 635 and y in 36 to 409, the bounds of the outermost frame rectangle.
        if (x <= 3 || x >= 636 || y <= 35 || y >= 410) continue;
        if (const auto kolor = KolorKropki(n, p, dodatki, klatka))
            kropki.push_back({n, x + 1, y + 1, *kolor});
    }
    return kropki;
}

std::optional<std::string> KomunikatMapy(int aktywnaMapa, std::uint8_t dodatki) {
    // Comes before the ownership test, so on map 1 this message appears whether or not the hero
    // has the map.
    if (aktywnaMapa == 1) return "MAPA NIEDOSTĘPNA W KRYPTACH!"_cp1250.str();
    if ((dodatki & FlagiZapisu::MapaSwiata) == 0) return "NIE POSIADASZ MAPY!"_cp1250.str();
    return std::nullopt;
}

void RysujMapeSwiata(TOknoGry& gra) {
    Naglowek(gra, "MAPA");
    if (const auto komunikat = KomunikatMapy(AktywnaMapa, KupioneDodatki)) {
        gra.Print(kSrodekX, kKomunikatY, *komunikat);
        return;
    }
    const TPostac& h = Postacie[kBohater];
    const TOknoMapy okno = OknoMapy(PoleMapy(h.X), PoleMapy(h.Y));
    if (const auto* mapa = Obraz(gra.OmegaMapGrafa, kObrazMapySwiata))
        mapa->DrawRect({okno.Lewo, okno.Gora, okno.Lewo + kSzerokoscOkna, okno.Gora + kWysokoscOkna}, kOknoX,
                       kOknoY, ColorARGB(255, 255, 255, kPrzezroczystoscMapy), 0);
    for (const TKropkaMapy& k : KropkiMapy(okno, KupioneDodatki, Klatka))
        gra.OmegaFigury.Circle(static_cast<float>(k.X), static_cast<float>(k.Y), kPromienKropki, k.Kolor);
    // The frame comes after the dots so that it covers the parts of them reaching over the edge;
    // each rectangle is one pixel further in and darker.
    gra.OmegaEkran.DrawRectangle(4, 36, 635, 409, false, 1, 96, 96, 96);
    gra.OmegaEkran.DrawRectangle(5, 37, 634, 408, false, 1, 64, 64, 64);
    gra.OmegaEkran.DrawRectangle(6, 38, 633, 407, false, 1, 32, 32, 32);
}

// --- WIEDZA -------------------------------------------------------------------------------------

bool KlasaPoznana(int klasa) {
    // The range test must stay first, since it stops the evaluation before either array is
    // indexed.
    return WBestiariuszu(klasa) &&
           (Pokonani[static_cast<std::size_t>(klasa)] != 0 || Wiedza[static_cast<std::size_t>(klasa)] != 0);
}

std::string TekstWiedzy(int klasa) {
    return std::to_string(Wiedzy(klasa));
}

std::string TekstPokonanych(int klasa) {
    const int pokonani = Pokonanych(klasa);
    std::string tekst = "POKONANYCH: " + std::to_string(pokonani);
    // The goal is the next multiple of 20 above the count: 0 and 19 both show /20, while 20
    // already shows /40. At full knowledge the goal gives way to MAKS.
    if (Wiedzy(klasa) < kMaksWiedza) return tekst + "/" + std::to_string(pokonani / 20 * 20 + 20);
    return tekst + "/MAKS";
}

void RysujWiedze(TOknoGry& gra) {
    Naglowek(gra, "WIEDZA");
    // Naglowek has just selected the big sheet; its centred placement is kept for the numbers on
    // the badges.
    gra.OmegaText.SetOmegaImageIndex(kSmallFontSheet);
    const auto* ramka = Obraz(gra.OmegaSysGrafa, kObrazRamki);
    const auto* odznaka = Obraz(gra.OmegaSysGrafa, kObrazOdznaki);
    const auto* nieznana = Obraz(gra.OmegaMapGrafa, kObrazNieznanej);
    for (int i = 0; i < kWierszeWiedzy; ++i) {
        for (int j = 0; j < kKolumnyWiedzy; ++j) {
            const int c = KlasaWKomorce(i, j);
            const int x = 100 * j + 42;
            const int y = 72 * i + 47;
            if (ramka) ramka->Draw(static_cast<float>(x), static_cast<float>(y), 0, 0);
            // A cell whose class number is out of range also ends here, which protects the Klasy
            // lookup below.
            if (!KlasaPoznana(c)) {
                if (nieznana)
                    nieznana->Draw(static_cast<float>(x + 3), static_cast<float>(y + 3), kKlatkaNieznanej, 0);
                continue;
            }
            if (RysujKlase(gra, x + 3, y + 3, c)) {
                StanGry.Opis2 = Klasy[static_cast<std::size_t>(c)].Nazwa;
                StanGry.Opis3 = TekstPokonanych(c);
            }
            // Drawn after the class picture, whose lower right corner it overlaps, and before the
            // number that goes on it.
            if (odznaka) odznaka->Draw(static_cast<float>(x + 42), static_cast<float>(y + 42), 0, 0);
            gra.Print(x + 51, y + 45, TekstWiedzy(c));
        }
    }
}
