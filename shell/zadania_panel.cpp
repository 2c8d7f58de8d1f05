/*
 * Draws the quest panel and answers clicks on it. RysujZadania works out anew at each drawing
 * which row or scroll button lies under the mouse and leaves it in ZadaniePodKursorem and
 * PrzyciskListy; KlikZadan acts on those values, so a click depends on the last drawing. Selecting
 * a quest goes through WybierzZadanie, from a click as well as from the rules. The two Podlacz
 * functions fill the hooks by which movement, combat, the world, input and the quest state reach
 * this code.
 */
#include "shell/zadania_panel.h"

#include "characters/klasa.h"
#include "characters/walka.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "shell/okno_gry.h"
#include "shell/opowiesc.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"
#include "towns/zadania_postep.h"
#include "world/populacja.h"
#include "world/ruch.h"

namespace {

// System pictures of the panel.
constexpr int kRamkaListy = 35;
constexpr int kRamkaOpisu = 36;
constexpr int kRamkaCelow = 37;
constexpr int kPrzewijanie = 38;

// The list: its rows, the scroll buttons above and below it.
constexpr int kSrodekListy = 138;
// Row i is drawn at 103 + 16 * i, so the third row (i = 2) stands at 135.
constexpr int kPierwszyWiersz = 103;
constexpr int kWysokoscWiersza = 16;
constexpr int kPrzyciskX = 13;
constexpr int kPrzyciskGoraY = 76;
constexpr int kPrzyciskDolY = 377;
constexpr int kPrzyciskSzerokosc = 250;
constexpr int kPrzyciskWysokosc = 23;

// The description and the goals.
constexpr int kSrodekOpisu = 450;
constexpr int kNazwaY = 83;
constexpr int kOpisY = 115;
constexpr int kCeleY = 332;

bool Znane(const TZadanie& z) {
    return z.Aktywnosc != StanZadania::Nieznane;
}

// The far edges are excluded: the upper button covers x 13 to 262 and y 76 to 98.
bool NadPrzyciskiem(int y) {
    return MyszX >= kPrzyciskX && MyszX < kPrzyciskX + kPrzyciskSzerokosc && MyszY >= y &&
           MyszY < y + kPrzyciskWysokosc;
}

// The colour stays in the shared font until changed, so code that prints in green has to set white
// again afterwards.
void kolor(TOmegaBitmapFont& f, bool zielony) {
    f.Red = zielony ? 128 : 255;
    f.Green = 255;
    f.Blue = zielony ? 128 : 255;
}

void rysujObraz(TOknoGry& gra, int obraz, int x, int y, const DrawParams* p = nullptr, int klatka = 0) {
    // A picture missing from the system list is skipped, and the texts of the panel are still
    // drawn.
    if (gra.OmegaSysGrafa.Count() <= obraz) return;
    const TImageListItem& item = gra.OmegaSysGrafa.GetItem(obraz);
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    if (p)
        item.Draw(fx, fy, *p, klatka, 0);
    else
        item.Draw(fx, fy, klatka, 0);
}

} // namespace

// Quests and goals count from 1; a number out of range gives an empty text, the same answer as a
// goal of no known kind.
std::string TekstCelu(int q, int g) {
    if (q < 1 || q >= kLiczbaZadan || g < 1 || g > kLiczbaCelow) return {};
    const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    const std::string licznik = " (" + std::to_string(z.ZCelI[g]) + "/" + std::to_string(z.ZCelL[g]) + ")";
    // Looked up before the kind of goal is known, so ZCelK must hold a valid class index even for
    // goals that name no class.
    const std::string& klasa = Klasy[z.ZCelK[g]].Nazwa;
    switch (z.ZCelW[g]) {
    case RodzajCelu::Rozmowa:
        return "ROZMOWA: " + z.ZCelX[g];
    case RodzajCelu::Zdobycie:
        return "ZDOBYĆ: "_cp1250.str() + z.ZCelX[g];
    case RodzajCelu::Pokonanie:
        return "ZGŁADZIĆ: "_cp1250.str() + z.ZCelX[g];
    case RodzajCelu::Zabicia:
        return "ZGŁADZIĆ: "_cp1250.str() + klasa + licznik;
    case RodzajCelu::ZabiciaSpecjalnych:
        return "ZGŁADZIĆ: "_cp1250.str() + klasa + " (S)" + licznik;
    default:
        return {};
    }
}

void RysujZadania(TOknoGry& gra) {
    // Cleared before each drawing, or a click could still act on a row the mouse has left.
    ZadaniePodKursorem = 0;
    PrzyciskListy = 0;
    TOmegaBitmapFont& f = gra.OmegaText;

    // 1. The heading and the three frames with theirs.
    f.SetOmegaImageIndex(kBigFontSheet);
    f.PositionMode = pmCenter;
    kolor(f, false);
    gra.Print(319, 10, "ZADANIA");
    rysujObraz(gra, kRamkaListy, 11, 42);
    gra.Print(kSrodekListy, 52, "LISTA");
    rysujObraz(gra, kRamkaOpisu, 273, 42);
    gra.Print(kSrodekOpisu, 52, "OPIS");
    rysujObraz(gra, kRamkaCelow, 273, 291);
    gra.Print(kSrodekOpisu, 301, "CELE");

    // 2. The scroll buttons light up only when there is a page to go to.
    const bool wGore = PierwszeZadanie > kZadanNaStronie && NadPrzyciskiem(kPrzyciskGoraY);
    if (wGore) {
        StanGry.Opis2 = "LISTA W GÓRĘ"_cp1250.str();
        PrzyciskListy = 1;
    }
    rysujObraz(gra, kPrzewijanie, kPrzyciskX, kPrzyciskGoraY, nullptr, wGore ? 1 : 0);
    // True only if the next page has at least one quest: from a start of 1, N quests give no next
    // page and N + 1 give one.
    const bool wDol = LiczbaZadan >= PierwszeZadanie + kZadanNaStronie && NadPrzyciskiem(kPrzyciskDolY);
    if (wDol) {
        StanGry.Opis2 = "LISTA W DÓŁ"_cp1250.str();
        PrzyciskListy = 2;
    }
    DrawParams odbity;
    // The lower button is the upper one's picture turned upside down.
    odbity.mirror = kMirrorVertical;
    rysujObraz(gra, kPrzewijanie, kPrzyciskX, kPrzyciskDolY, &odbity, wDol ? 1 : 0);

    // 3. The list page.
    f.SetOmegaImageIndex(kSmallFontSheet);
    for (int i = 0; i < kZadanNaStronie; ++i) {
        const int q = PierwszeZadanie + i;
        // The first test ends a page that isn't full, the second keeps the index inside Zadania.
        if (q > LiczbaZadan || q >= kLiczbaZadan) break;
        const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
        const int y = kPierwszyWiersz + kWysokoscWiersza * i;
        kolor(f, z.Aktywnosc == StanZadania::Wykonane);
        if (q == WybraneZadanie) gra.OmegaEkran.DrawRectangle(16, y - 1, 259, y + 12, false, 2, 255, 255, 0);
        gra.Print(kSrodekListy, y, Znane(z) ? z.Nazwa : std::string("?????"));
        // The limits are strict, so a row takes y - 2 to y + 13. That is 16 pixels, the row
        // height: the first row has 101 to 116 and the second starts at 117, with no gap or
        // overlap.
        if (MyszX >= 15 && MyszX <= 260 && MyszY > y - 3 && MyszY < y + 14) {
            // Set for unknown quests too; only the hint lines are held back for them.
            ZadaniePodKursorem = q;
            if (Znane(z)) {
                StanGry.Opis2 = z.Nazwa;
                StanGry.Opis3 = z.Aktywnosc == StanZadania::Wykonane
                                    ? "ZADANIE WYKONANE!"
                                    : "CELE: " + std::to_string(SpCele(z)) + "/" + std::to_string(WsCele(z));
            }
        }
    }
    kolor(f, false);

    // 4.-5. The selected quest: its name, its description and its goals.
    const TZadanie& w = Zadania[WybraneZadanie];
    if (WybraneZadanie != 0 && Znane(w)) {
        gra.Print(kSrodekOpisu, kNazwaY, w.Nazwa);
        // OpisZadania holds the lines of one quest at a time, so it has to be filled for
        // WybraneZadanie before the panel is drawn.
        for (int k = 0; k < kLinieOpisuZadania; ++k)
            gra.Print(kSrodekOpisu, kOpisY + kWysokoscWiersza * k, OpisZadania[static_cast<std::size_t>(k)]);
        if (w.Aktywnosc == StanZadania::Wykonane) {
            kolor(f, true);
            gra.Print(kSrodekOpisu, kCeleY, "ZADANIE WYKONANE!");
        } else {
            for (int g = 1; g <= kLiczbaCelow; ++g) {
                // A goal turns green when its count equals the required number. A goal without
                // text prints nothing but keeps its row, so the third one is at 332 + 32 = 364 in
                // any case.
                kolor(f, w.ZCelI[g] == w.ZCelL[g]);
                const std::string tekst = TekstCelu(WybraneZadanie, g);
                if (!tekst.empty()) gra.Print(kSrodekOpisu, kCeleY + kWysokoscWiersza * (g - 1), tekst);
            }
        }
        kolor(f, false);
    }
    // Together with the white set above, this leaves the shared font on the big sheet for whatever
    // prints next.
    f.SetOmegaImageIndex(kBigFontSheet);
}

void KlikZadan(TOknoGry& gra) {
    if (ZadaniePodKursorem != 0) {
        gra.GrajDzwiek(kDzwiekCpyk);
        // The click passes true here, while the hooks in PodlaczZadania select with false.
        WybierzZadanie(ZadaniePodKursorem, true);
    } else if (PrzyciskListy == 1) {
        gra.GrajDzwiek(kDzwiekCpyk);
        // No limit is checked here or below: RysujZadania sets PrzyciskListy only when there is a
        // page in that direction.
        PierwszeZadanie -= kZadanNaStronie;
    } else if (PrzyciskListy == 2) {
        gra.GrajDzwiek(kDzwiekCpyk);
        PierwszeZadanie += kZadanNaStronie;
    }
}

// Each assignment replaces the hook set before. These lambdas capture nothing, so they don't
// depend on a window's lifetime.
void PodlaczZadania() {
    StanRuchu.Lacza.OcenZadanie = [](int q) { WybierzZadanie(q, false); };
    StanWejscia.Lacza.KlikZadan = [](TOknoGry& gra) { KlikZadan(gra); };
    StanWalki.Lacza.PokonanyWZadaniu = [](int indeks) { PokonanyWZadaniu(indeks); };
    StanSwiata.Lacza.KomunikatZadania = [](int q) { WybierzZadanie(q, false); };
    // The hook carries plain numbers; anything but 0 becomes true for ZglosZadanie.
    StanSwiata.Lacza.ZglosZadanie = [](int q, int nagroda, int wybor) {
        ZglosZadanie(q, nagroda != 0, wybor != 0);
    };
}

// Both hooks keep a bare pointer to the window, so it must outlive them or they must be linked
// again.
void PodlaczOknoZadan(TOknoGry& gra) {
    TOknoGry* okno = &gra;
    StanPaneluZadan.Lacza.Dzwiek = [okno](TDzwiek n) { okno->GrajDzwiek(n); };
    StanPaneluZadan.Lacza.Zakonczenie = [okno] { PokazOpowiesc(*okno, false); };
}
