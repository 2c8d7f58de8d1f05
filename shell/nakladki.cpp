/*
 * Draws the layer above the game picture in each frame: chat and timed messages, the close button
 * and bottom bar, the big message, diagnostics, the information lines, the fade and the cursor.
 * RysujNakladki runs the passes in a fixed order, because the button and pointing passes fill the
 * Opis texts and Kursor that later ones draw. Hit tests compare fixed rectangles with MyszX and
 * MyszY, and the square tests for panels also leave their result in the shared Najechano. Message
 * timers count down here, so they run in drawn frames. Font colour, sheet and alignment carry over
 * from pass to pass.
 */
#include "shell/nakladki.h"

#include <algorithm>

#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/pakiet.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

// Its hook Lacza.LiczbyWalki may be empty; RysujNakladki tests it before the call and then draws
// no numbers.
TStanNakladek StanNakladek;

namespace {

// Pictures of the system list.
constexpr int kObrazKursora = 0;
constexpr int kObrazZamknij = 1;
constexpr int kObrazPaska = 3;
constexpr int kObrazPrzyciskowPaska = 44;
// Pictures of the map list.
constexpr int kObrazZnacznika = 6;

constexpr int kZamknijX = 610;
constexpr int kZamknijY = 6;
constexpr int kZamknijBok = 23;
// The bar buttons are 39 pixels high, so they cover rows 426..464.
constexpr int kPrzyciskPaskaY = 426;
constexpr int kCzatY = 310;
constexpr int kKomunikatY = 103;
constexpr int kNapisY = 185;
// The part of the bottom-bar picture that serves as the band behind single text lines.
constexpr PixelRect kPasmo{0, 85, 640, 105};

// Null when the list has no picture n. Callers then skip only the drawing; the hover tests and
// texts around it still work.
const TImageListItem* Obraz(const TOmegaImageList& lista, int n) {
    return n < lista.Count() ? &lista.GetItem(n) : nullptr;
}

void KolorCzcionki(TOknoGry& gra, int r, int g, int b) {
    gra.OmegaText.Red = r;
    gra.OmegaText.Green = g;
    gra.OmegaText.Blue = b;
}

// Unpacks 0xRRGGBB: 0xFF8000 becomes 255, 128, 0. Bits above the red byte are ignored.
void KolorCzcionki(TOknoGry& gra, std::uint32_t rgb) {
    KolorCzcionki(gra, static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

bool Wewnatrz(int x, int y, int w, int h) {
    // The right and bottom edges are outside: a 39-pixel square at x = 6 takes 6..44, so squares
    // that touch never both match.
    return x <= MyszX && MyszX < x + w && y <= MyszY && MyszY < y + h;
}

// Entrances of buildings, crypts and portals in the trigger layer.
bool JestWejsciem(std::uint8_t rodzaj) {
    // Kinds 1..7 have names of their own in NazwaWejscia; 84..90 fall to its default, the portal.
    // A new kind has to be added in both places.
    return (rodzaj >= 1 && rodzaj <= 7) || (rodzaj >= 84 && rodzaj <= 90);
}

std::string NazwaWejscia(std::uint8_t rodzaj) {
    switch (rodzaj) {
    case 1:
        return "KOWAL"_cp1250.str();
    case 2:
        return "BIBLIOTEKA"_cp1250.str();
    case 3:
        return "KUPIEC"_cp1250.str();
    case 4:
        return "CENTRUM"_cp1250.str();
    case 5:
        return "PORT"_cp1250.str();
    case 6:
        return "ALCHEMIK"_cp1250.str();
    case 7:
        // The same trigger kind works both ways: on the surface it leads into a crypt, on map 1 it
        // leads out.
        return AktywnaMapa == 1 ? "WYJŚCIE"_cp1250.str() : "KRYPTA"_cp1250.str();
    default:
        return "PORTAL"_cp1250.str();
    }
}

std::string OpisSkarbu(const TSkarb& s) {
    namespace Z = ZawartoscSkarbu;
    // The content number itself is the amount of gold from 1 up to MaksZloto; the special contents
    // are looked at only after that range.
    if (s.Zawartosc >= 1 && s.Zawartosc <= Z::MaksZloto)
        return "ZŁOTO: +"_cp1250.str() + std::to_string(s.Zawartosc);
    switch (s.Zawartosc) {
    case Z::Ziele:
        return "ZIELE UZDRAWIAJĄCE"_cp1250.str();
    case Z::Naprawa:
        return "NAPRAWA EKWIPUNKU"_cp1250.str();
    case Z::KrwawaLza:
        return "KRWAWA ŁZA"_cp1250.str();
    case Z::Klejnot:
        return "KLEJNOT"_cp1250.str();
    case Z::KsiegaWiedzy:
        return "KSIĘGA WIEDZY"_cp1250.str();
    case Z::KsiegaDoswiadczenia:
        return "KSIĘGA DOŚWIADCZENIA"_cp1250.str();
    default:
        break;
    }
    // Anything else is named by its quest goal. The goal number is checked against 1..kLiczbaCelow
    // before it serves as an index, and a treasure with no quest has an empty description.
    if (s.Zadanie != 0 && s.ZCel >= 1 && s.ZCel <= kLiczbaCelow) return Zadania[s.Zadanie].ZCelX[s.ZCel];
    return {};
}

bool WyzwanieTrwa() {
    // An unset hook counts as no challenge, and the first test keeps the empty function from being
    // called.
    return StanSwiata.Lacza.WyzwanieTrwa && StanSwiata.Lacza.WyzwanieTrwa();
}

// 1.–3. The chat line and the timed messages.
void RysujKomunikaty(TOknoGry& gra) {
    gra.OmegaText.PositionMode = pmCenter;
    gra.OmegaText.SetOmegaImageIndex(kSmallFontSheet);
    if (Ekran == kEkranMenu) {
        // Entering the menu closes the chat and drops the unfinished line, so it does not reappear
        // on return to the game.
        CzatOtwarty = false;
        LiniaCzatu.clear();
    }
    if (CzatOtwarty) {
        RysujPasmo(gra, 0, kCzatY);
        gra.Print(320, kCzatY + 5, LiniaCzatu);
    }
    if (Ekran != kEkranMenu) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (KomunikatCzas[i] == 0) continue;
            // Counted in drawn frames and only outside the menu, so messages wait while the menu
            // is open. A message with 1 left is still drawn this once.
            --KomunikatCzas[i];
            const int y = kKomunikatY + 20 * static_cast<int>(i);
            RysujPasmo(gra, 0, y);
            KolorCzcionki(gra, KomunikatKolor[i]);
            gra.Print(320, y + 5, TekstKomunikatu(KomunikatTekst[i], KomunikatMowca[i]));
        }
    }
    // The queued message moves up once the current one has run out, in every panel.
    if (KomunikatCzas[0] == 0 && KomunikatCzas[1] != 0) {
        // The moved message keeps the time it has left: with times 1 and 80 this frame counts them
        // to 0 and 79, and the second then continues as the first with 79. Clearing the second
        // time frees that line.
        KomunikatCzas[0] = KomunikatCzas[1];
        KomunikatTekst[0] = KomunikatTekst[1];
        KomunikatMowca[0] = KomunikatMowca[1];
        KomunikatKolor[0] = KomunikatKolor[1];
        KomunikatCzas[1] = 0;
    }
}

// 4.–6. The close button, the entrance marker and the bottom bar.
void RysujPrzyciski(TOknoGry& gra) {
    // Undoes the colour of the last message, which would otherwise tint the texts that follow.
    KolorCzcionki(gra, 255, 255, 255);
    gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
    // Relies on the numbering of the panels: those numbered above the fight have a close button.
    if (Ekran > kEkranWalka) {
        const bool nad = NadKwadratem(kZamknijX, kZamknijY, kZamknijBok);
        if (nad) StanGry.Opis2 = "ZAMKNIJ";
        if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazZamknij))
            o->Draw(kZamknijX, kZamknijY, nad ? 1 : 0, 0);
    }

    const int cel = CelBudynek;
    // The marker shows the building the hero is heading for, on the map only and not during a
    // conversation. A negative CelBudynek means no target, so the sign is tested before the cast
    // to a packed cell.
    if (cel >= 0 && Ekran == kEkranMapa && StanGry.RozmowaCzas == 0) {
        if (const auto* o = Obraz(gra.OmegaMapGrafa, kObrazZnacznika)) {
            DrawParams p;
            p.color = ColorARGB(0, 255, 255);
            const auto pole = static_cast<std::uint16_t>(cel);
            o->Draw(static_cast<float>(KolumnaPola(pole) * kBokPola - Mapa.X),
                    static_cast<float>(WierszPola(pole) * kBokPola - Mapa.Y - 1), p, 0, 1);
        }
    }

    if (Ekran == kEkranMenu) return;
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazPaska)) o->Draw(0, kPasekY, 0, 0);
    // Cleared before the loop so that no panel stays marked once the mouse leaves the bar.
    WskazanyPanel = -1;
    for (const TPrzyciskPaska& b : PrzyciskiPaska()) {
        // The call returns the frame, 10 or 11 for WIEDZA, and also sets Najechano. That flag must
        // be read before the next hit test overwrites it.
        const int klatka = NadKwadratem39(b.x, kPrzyciskPaskaY, b.klatka);
        if (Najechano) {
            StanGry.Opis2 = b.etykieta;
            WskazanyPanel = b.panel;
        }
        if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazPrzyciskowPaska))
            o->Draw(static_cast<float>(b.x), kPrzyciskPaskaY, klatka, 0);
    }
    // The quest button blinks while something new happened to a quest.
    if (ZadanieMiganie != 0 && ZadanieMiganie % 11 > 4)
        gra.OmegaEkran.DrawRectangle(47, kPrzyciskPaskaY, 85, 464, false, 2, 255, 255, 0);
}

// 7.–8. The big message and the diagnostics.
void RysujNapisy(TOknoGry& gra) {
    if (NapisKlatki > 0) {
        // The time runs down in every panel, but the text is printed only on the map, so a message
        // can expire unseen behind another panel.
        --NapisKlatki;
        gra.OmegaText.SetOmegaImageIndex(kSmallFontSheet);
        if (Klatka % 6 > 2)
            KolorCzcionki(gra, NapisKolor);
        else
            KolorCzcionki(gra, 255, 255, 255);
        if (Ekran == kEkranMapa) gra.Print(320, kNapisY, Napis);
        KolorCzcionki(gra, 255, 255, 255);
        gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
    }

    if (Diagnostyka) {
        gra.OmegaText.PositionMode = pmTopLeft;
        // Only red changes, so the text flickers between white and cyan; that is why resetting red
        // alone is enough at the end.
        KolorCzcionki(gra, Klatka % 6 > 2 ? 0 : 255, 255, 255);
        gra.Print(10, 4, "FPS: " + std::to_string(static_cast<int>(gra.OmegaCzas.MeasuredFPS())));
        if (Ustawienia.TrybSieci < TRolaSieci::Sam) {
            gra.Print(10, 26, "KB:  " + TekstKilobajtow(StanPakietow.WyslaneBajty));
            gra.Print(10, 44, "PAK: " + std::to_string(StanKroku.LiczbaPozycji));
            gra.Print(10, 62, "PNG: " + std::to_string(StanProtokolu.Opoznienie));
        }
        gra.OmegaText.Red = 255;
        gra.OmegaText.PositionMode = pmCenter;
    }
}

// 9.–12. What lies under the mouse: its description and the cursor.
void OpiszWskazane() {
    // Later finds override earlier ones: a character, then an entrance, then a treasure. The
    // conditions after them can take the pointed cell away again, and only a cell that is left
    // gets its name.
    auto& g = StanGry;
    const int w = g.WskazanaPostac;
    Kursor = kKursorStrzalka;
    if (w >= 0 && w < kLiczbaPostaci) {
        const TPostac& p = Postacie[static_cast<std::size_t>(w)];
        g.Opis2 = p.Imie;
        g.Opis3 = p.WWalce ? "(WALKA)" : "ZDROWIE: " + std::to_string(p.Zdrowie) + "%";
        if (!p.Pozytyw) {
            // Without the hook no extras count as bought, and an enemy's level is then shown as a
            // question mark.
            const std::uint8_t dodatki =
                StanZapisu.Lacza.KupioneDodatki ? StanZapisu.Lacza.KupioneDodatki() : 0;
            g.Opis2 +=
                (dodatki & FlagiZapisu::BystreOko) != 0 ? " (" + std::to_string(p.Poziom) + ")" : " (?)";
            Kursor = kKursorAtak;
        } else if (w != Bohater && w != Gracz2) {
            // The hero and the other player's hero keep the plain arrow; other friendly characters
            // offer a conversation.
            Kursor = kKursorRozmowa;
        }
    }
    if (Ekran == kEkranMapa && MyszY < kPasekY && MyszX >= 0 && MyszY >= 0) {
        const int kolumna = (Mapa.X + MyszX) / kBokPola;
        const int wiersz = (Mapa.Y + MyszY) / kBokPola;
        // Checked before the casts to 8 bits, which would otherwise wrap a cell beyond the edge
        // round to the other side of the map.
        if (kolumna < kBokMapy && wiersz < kBokMapy) {
            const std::uint16_t slowo = Mapa.Wyzwalacz(AktywnaMapa & 1, static_cast<std::uint8_t>(wiersz),
                                                       static_cast<std::uint8_t>(kolumna));
            if (JestWejsciem(RodzajWyzwalacza(slowo))) {
                Kursor = kKursorWejscie;
                g.WskazanePole = SpakujPole(wiersz, kolumna);
            }
        }
    }
    const int o = g.WskazanyObiekt;
    if (o >= 0 && o < kLiczbaSkarbow) {
        g.Opis2 = OpisSkarbu(Skarby[static_cast<std::size_t>(o)]);
        Kursor = kKursorWez;
    }

    if (WyzwanieTrwa()) {
        // While a challenge is pending no entrance can be pointed at and the path already found is
        // dropped.
        g.WskazanePole = -1;
        Sciezka.Reset();
    }
    // The top 70 rows during a conversation, and the whole screen while PasekBoczny is 2, do not
    // point at the map: the arrow returns and no cell is chosen.
    if ((g.RozmowaCzas > 0 && MyszY < 70) || g.PasekBoczny == 2) {
        Kursor = kKursorStrzalka;
        g.WskazanePole = -1;
    }

    if (g.WskazanePole >= 0) {
        const auto pole = static_cast<std::uint16_t>(g.WskazanePole);
        const int wiersz = WierszPola(pole);
        const int kolumna = KolumnaPola(pole);
        const std::uint8_t rodzaj = RodzajWyzwalacza(Mapa.Wyzwalacz(
            AktywnaMapa & 1, static_cast<std::uint8_t>(wiersz), static_cast<std::uint8_t>(kolumna)));
        g.Opis2 = NazwaWejscia(rodzaj);
        if (g.PasekBoczny != 2 && WejscieZamkniete(wiersz, kolumna)) g.Opis3 = "(ZAMKNIĘTE)"_cp1250.str();
    }
}

// 13. The four information lines.
void RysujOpisy(TOknoGry& gra) {
    gra.OmegaText.PositionMode = pmCenter;
    if (Ekran == kEkranMenu) {
        gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
        KolorCzcionki(gra, 255, 192, 192);
    } else {
        gra.OmegaText.SetOmegaImageIndex(kSmallFontSheet);
    }
    const std::array<const std::string*, 4> opisy{&StanGry.Opis1, &StanGry.Opis2, &StanGry.Opis3,
                                                  &StanGry.Opis4};
    for (std::size_t i = 0; i < opisy.size(); ++i)
        gra.Print(kOpisX, kOpisY[i], *opisy[i]);
}

} // namespace

std::string TekstKomunikatu(const std::string& tekst, int mowca) {
    // A negative speaker gives no text at all, while a number past the last character gives the
    // bare text without a name, as for a message nobody speaks.
    if (mowca < 0) return {};
    if (mowca >= kLiczbaPostaci) return tekst;
    return Postacie[static_cast<std::size_t>(mowca)].Imie + ": " + tekst;
}

std::string LiczbaNaTekst(long long wartosc, int szerokosc) {
    std::string t = std::to_string(wartosc);
    // Pads on the left to align numbers: 42 in width 5 gets three spaces. A longer number is never
    // cut, and a minus sign counts towards the width.
    if (szerokosc > 0 && t.size() < static_cast<std::size_t>(szerokosc))
        t.insert(0, static_cast<std::size_t>(szerokosc) - t.size(), ' ');
    return t;
}

std::string TekstKilobajtow(long long bajty) {
    // Dividing the remainder by 103 keeps the decimal to one digit, as 1023 / 103 is 9, where 102
    // would already give 10. It rounds down: 1536 bytes read "1.4".
    return std::to_string(bajty / 1024) + "." + std::to_string((bajty % 1024) / 103);
}

// Sheets hold the normal picture at c and the hovered one at c + 1. The result also goes into
// Najechano, valid until the next test that sets it.
int NadKwadratem55(int x, int y, int c) {
    Najechano = Wewnatrz(x, y, 55, 55);
    return Najechano ? c + 1 : c;
}

int NadKwadratem39(int x, int y, int c) {
    Najechano = Wewnatrz(x, y, 39, 39);
    return Najechano ? c + 1 : c;
}

bool NadKwadratem(int x, int y, int n) {
    Najechano = Wewnatrz(x, y, n, n);
    return Najechano;
}

// Unlike the square tests above, this one and the next three leave Najechano alone, so they can be
// called without disturbing a hover result still in use.
bool NadPrzyciskiemWalki(int x) {
    return Wewnatrz(x, 355, 48, 48);
}
bool NadIkonaWalki(int x) {
    return Wewnatrz(x, 77, 24, 24);
}
bool NadPrzyciskiemMenu(int x, int y) {
    return Wewnatrz(x - 144, y, 288, 44);
}
bool NadKlasa(int x, int y) {
    return Wewnatrz(x, y, 49, 49);
}

const std::array<TPrzyciskPaska, 6>& PrzyciskiPaska() {
    // The table keeps only a pointer to this text, so the string must be static and built before
    // the table.
    static const std::string postac = "POSTAĆ"_cp1250.str();
    static const std::array<TPrzyciskPaska, 6> przyciski{{
        {6, 2, postac.c_str(), kEkranPostac},
        {47, 4, "ZADANIA", kEkranZadania},
        {88, 10, "WIEDZA", kEkranWiedza},
        {513, 6, "PRZEDMIOTY", kEkranPrzedmioty},
        {554, 8, "CZARY", kEkranCzary},
        {595, 12, "MAPA", kEkranMapaSwiata},
    }};
    return przyciski;
}

void RysujPasmo(TOknoGry& gra, int x, int y) {
    // The band is a strip 20 rows high cut from the bar picture and tinted black, the same 20
    // pixels that separate the two message lines.
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazPaska))
        o->DrawRect(kPasmo, static_cast<float>(x), static_cast<float>(y), ColorARGB(0, 0, 0, 150), 0);
}

void RysujNakladki(TOknoGry& gra) {
    RysujKomunikaty(gra);
    RysujPrzyciski(gra);
    RysujNapisy(gra);
    OpiszWskazane();
    RysujOpisy(gra);
    // 14. The numbers over the fighters.
    if (Ekran == kEkranWalka && StanNakladek.Lacza.LiczbyWalki) StanNakladek.Lacza.LiczbyWalki(gra);
    gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
    // RysujOpisy leaves the menu's light red behind; white is put back for whatever prints next.
    if (Ekran == kEkranMenu) KolorCzcionki(gra, 255, 255, 255);
    // 16. The fade runs over everything but the cursor.
    if (Zanikanie) {
        gra.Fader.Draw();
        if (gra.Fader.Finished()) Zanikanie = false;
    }
    // 17. The cursor: the arrow and the sword point with their tip, the others are centred.
    if (const auto* o = Obraz(gra.OmegaSysGrafa, kObrazKursora)) {
        // Relies on the order of the cursor kinds: from kKursorRozmowa up the picture moves 11
        // pixels left and up, so that its middle lies on the mouse position.
        const int przesuniecie = Kursor >= kKursorRozmowa ? 11 : 0;
        o->Draw(static_cast<float>(MyszX - przesuniecie), static_cast<float>(MyszY - przesuniecie), Kursor,
                0);
    }
    UstawWpisywanie(gra);
}
