/*
 * Paints the map view from back to front, so each layer covers the ones before it: ground,
 * shadows, objects, marks, markers, pick-ups, characters. World positions become screen positions
 * by subtracting the scroll offset in Mapa. The hover results go to StanGry, where OmegaCzasTimer
 * has put -1 before this runs, and the pick-up pass must come before the character pass, which
 * gives way to it. The pass also changes the world: it empties the cells of quest barriers that
 * have been lifted.
 */
#include "shell/mapa_rysuj.h"

#include <algorithm>
#include <cmath>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/slady.h"
#include "common/stan_gry.h"
#include "engine/image_list.h"
#include "engine/rounding.h"
#include "shell/okno_gry.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

namespace {

constexpr int kWierszeWidoku = 10; // cells drawn: rows ScY..ScY + 9, columns ScX..ScX + 14
constexpr int kKolumnyWidoku = 15;

constexpr TOmegaColor kBialy = kOpaqueWhite;
constexpr TOmegaColor kZielony = ColorARGB(0, 255, 0);
constexpr TOmegaColor kCzerwony = ColorARGB(255, 0, 0);
constexpr TOmegaColor kZolty = ColorARGB(255, 255, 0);
constexpr TOmegaColor kPurpurowy = ColorARGB(255, 0, 255);
constexpr TOmegaColor kZielonyCelu = ColorARGB(0, 150, 0);

// Markers of the map pictures.
constexpr int kZnacznikPierscien = 0; // the hover ring
constexpr int kZnacznikCien = 1;      // round shadow, pick-up glow
constexpr int kZnacznikCelu = 2;      // 2 and 3 blink
constexpr int kZnacznikPortalu = 4;   // 4..7, the transporter animation
constexpr int kObrazWalki = 12;       // of the entrance pictures: the crossed swords over a fighter

// Blend modes of the kit.
constexpr int kZwykle = 0;
constexpr int kRozjasnij = 1;
constexpr int kZnacznik = 2;
constexpr int kAnimacja = 4;
constexpr int kPoswiata = 7;

// Gives null for a number outside the list, so a caller can skip a layer whose picture is not
// loaded instead of indexing past the end.
const TImageListItem* obraz(const TOmegaImageList& lista, int n) {
    return n >= 0 && n < lista.Count() ? &lista.GetItem(n) : nullptr;
}

DrawParams kolor(TOmegaColor c) {
    DrawParams d;
    d.color = c;
    return d;
}

TOmegaColor bialy(int alfa) {
    return ColorARGB(255, 255, 255, alfa);
}

// The ground overlay pulses with a period of 60 frames.
int pulsNakladki(int t) {
    // The second half of the period rises: frame 30 gives 15 and frame 59 gives 29 * 8 + 15 = 247.
    if (t % 60 > 29) return (t % 30) * 8 + 15;
    // The first half falls. The value is negative and the mask wraps it into 0..255: frame 0 gives
    // -1, which becomes 255, and frame 29 gives -233, which becomes 23.
    return (-8 * (t % 60) - 1) & 255;
}

// These three groups of ground pictures get a pulsing overlay, found three pictures earlier in the
// same list. A new animated ground needs its overlay at that distance.
bool animowanyGrunt(int g) {
    return (g >= 45 && g <= 47) || (g >= 51 && g <= 53) || (g >= 57 && g <= 59);
}

// The blinking marker picture of the hero's destination and targets.
int migajacyZnacznik() {
    // Of every 16 frames, 9 show the second picture (low bits 0..8) and 7 the first (9..15).
    return (Klatka & 15) <= 8 ? kZnacznikCelu + 1 : kZnacznikCelu;
}

// Quest characters are marked yellow (friendly) or magenta (hostile), the others green or red;
// a quest character may ask for the plain colours.
bool znacznikZadania(const TPostac& p) {
    return p.Zadanie != 0 && !p.ZUkryjZnacznik;
}
TOmegaColor kolorPostaci(const TPostac& p) {
    if (znacznikZadania(p)) return p.Pozytyw ? kZolty : kPurpurowy;
    return p.Pozytyw ? kZielony : kCzerwony;
}
TOmegaColor kolorSkarbu(const TSkarb& s) {
    // Tested before the quest, so this content stays magenta even when the pick-up belongs to a
    // quest.
    if (s.Zawartosc == ZawartoscSkarbu::KrwawaLza) return kPurpurowy;
    return s.Zadanie != 0 ? kZolty : kZielony;
}

bool ukrytaNaMapie(bool ukryj, std::uint8_t zadanie) {
    // The hide flag counts only while the quest is still unknown; any later state of the quest
    // brings the character or pick-up into view.
    return ukryj && Zadania[zadanie].Aktywnosc == StanZadania::Nieznane;
}

// Hover is only looked for on the map panel, over the map view, outside the conversation box
// and off the quick-use buttons.
bool myszNadMapa() {
    if (Ekran != kEkranMapa || MyszY >= kWysokoscWidoku) return false;
    if (StanGry.RozmowaCzas > 0 && MyszY < 70) return false;
    return StanGry.PasekBoczny != 2;
}

// What the drawing steps share during one call of RysujMape. It owns nothing: the window is a
// reference, and the marker pictures are a borrowed pointer that is null when they are not loaded.
struct TRysowanie {
    TOknoGry& gra;
    const TImageListItem* znaczniki = nullptr;

    void znacznik(int x, int y, int n, TOmegaColor c, int tryb) const {
        if (znaczniki != nullptr)
            znaczniki->Draw(static_cast<float>(x), static_cast<float>(y), kolor(c), n, tryb);
    }

    // A character's body, turned to its facing, with its top-left 24 pixels from its point.
    void cialo(TPostac& p, TOmegaColor c) const {
        // Class 0 is an empty place in the character table. It must not get further, since the
        // picture number below would start at -3.
        if (p.Klasa == 0) return;
        const TImageListItem* lista =
            obraz(gra.OmegaMapGrafa, p.Specjalizacja ? kMapaPostacieSpecjalne : kMapaPostacie);
        if (lista == nullptr) return;
        const int x = static_cast<int>(RoundHalfEven(p.X)) - Mapa.X;
        const int y = static_cast<int>(RoundHalfEven(p.Y)) - Mapa.Y;
        DrawParams d = kolor(c);
        d.rotation = static_cast<float>(p.Stopien);
        // Each class starts three pictures after the previous one, so class 1 begins at 0 and
        // class 4 at 9; KlatkaRuch() adds the step of the walk.
        lista->Draw(static_cast<float>(x - 24), static_cast<float>(y - 24), d,
                    p.KlatkaRuch() + (p.Klasa - 1) * 3, kZwykle);
    }
};

bool wWidoku(float x, float y) {
    // The point (320, 210) is the middle of the view. The limits 350 and 240 reach 30 pixels past
    // each edge, so a body drawn 24 pixels around its point does not vanish while part of it still
    // shows.
    return std::fabs(static_cast<float>(Mapa.X) + 320.0f - x) < 350.0f &&
           std::fabs(static_cast<float>(Mapa.Y) + 210.0f - y) < 240.0f;
}

} // namespace

// --- the map view -----------------------------------------------------------------------------

void RysujMape(TOknoGry& gra) {
    TOmegaScreen& ekran = gra.OmegaEkran;
    const TOmegaImageList& lista = gra.OmegaMapGrafa;
    // Any map number other than 0 selects the second layer of the tables.
    const int m = AktywnaMapa != 0 ? 1 : 0;
    const int scX = Mapa.ScX(), scY = Mapa.ScY();
    // How many pixels of the first column and row are already scrolled out. With resztaX = 10,
    // column scX is drawn at -10 and the next one at kBokPola - 10.
    const int resztaX = Mapa.X % kBokPola, resztaY = Mapa.Y % kBokPola;
    const auto ekranX = [&](int k) { return static_cast<float>((k - scX) * kBokPola - resztaX); };
    const auto ekranY = [&](int w) { return static_cast<float>((w - scY) * kBokPola - resztaY); };
    // These two clamp the loops to cells 0..kBokMapy - 1. Near the map's edge the view, and the
    // shadow pass with its extra cell, would otherwise index outside the tables.
    const auto od = [](int v) { return std::max(v, 0); };
    const auto doo = [](int v) { return std::min(v, kBokMapy - 1); };
    TRysowanie r{gra, obraz(lista, kMapaZnaczniki)};
    TPostac& h = Postacie[kBohater];

    // 1. Ground, its pulsing overlays and the soft transitions, unsmoothed so tiles meet exactly.
    ekran.SetAntiAliasing(false);
    if (const TImageListItem* grunty = obraz(lista, kMapaGrunty)) {
        // Worked out once for the frame, so the overlays of all cells pulse together.
        const DrawParams puls = kolor(bialy(pulsNakladki(Klatka)));
        for (int w = od(scY); w <= doo(scY + kWierszeWidoku - 1); ++w)
            for (int k = od(scX); k <= doo(scX + kKolumnyWidoku - 1); ++k) {
                const auto uw = static_cast<std::size_t>(w), uk = static_cast<std::size_t>(k);
                const int g = Mapa.Grunty[m][uw][uk];
                const float x = ekranX(k), y = ekranY(w);
                // Water blinks: picture 0 for 15 frames of every 32.
                if (g == kGruntNieprzechodni && (Klatka & 31) > 16)
                    grunty->Draw(x, y, 0, kZwykle);
                else if (g != 0)
                    grunty->Draw(x, y, g, kZwykle);
                else // no ground (the rock around the crypts): black, not what a past frame left
                    ekran.DrawRectangle(static_cast<int>(x), static_cast<int>(y),
                                        static_cast<int>(x) + kBokPola - 1,
                                        static_cast<int>(y) + kBokPola - 1, true, 0, 0, 0, 0);
                // Laid over the ground picture just drawn; ground 45 takes overlay 42 and ground
                // 59 takes 56.
                if (animowanyGrunt(g)) grunty->Draw(x, y, puls, g - 3, kZwykle);
                const int n = Mapa.NadGrunty[m][uw][uk];
                // The low four bits choose the transition picture, bits 4..7 say which corners are
                // opaque. For example 147 (binary 1001 0011) is picture 3 with the corners of bits
                // 7 and 4 at alpha 255 and the other two at 0, so the picture fades between them.
                // Without a corner or without a picture there is nothing to draw.
                if (n > 15 && (n & 15) != 0) {
                    const auto rog = [n](int bit) { return bialy((n >> bit) & 1 ? 255 : 0); };
                    grunty->Draw4Col(x, y, DrawParams{}, rog(7), rog(6), rog(5), rog(4), n & 15, kZwykle);
                }
            }
    }

    // 2. Shadows, one cell beyond the view on every side (a shadow falls across the edge).
    ekran.SetAntiAliasing(Ustawienia.Wygladzanie());
    if (const TImageListItem* cienie = obraz(lista, kMapaCienie)) {
        const DrawParams cien = kolor(bialy(96));
        for (int w = od(scY - 1); w <= doo(scY + kWierszeWidoku); ++w)
            for (int k = od(scX - 1); k <= doo(scX + kKolumnyWidoku); ++k) {
                const int o = Mapa.Obiekty[m][static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
                // Object numbers start at 1 because 0 means an empty cell. The shadow list runs
                // parallel to the object list, so object 1 has picture 0 in both.
                if (o != 0) cienie->Draw(ekranX(k) + 3.0f, ekranY(w) - 4.0f, cien, o - 1, kZwykle);
            }
    }

    // 3. Objects, then what the triggers show; barriers of quests that moved on disappear.
    {
        const TImageListItem* obiekty = obraz(lista, kMapaObiekty);
        const TImageListItem* wejscia = obraz(lista, kMapaWejscia);
        for (int w = od(scY); w <= doo(scY + kWierszeWidoku - 1); ++w)
            for (int k = od(scX); k <= doo(scX + kKolumnyWidoku - 1); ++k) {
                const auto uw = static_cast<std::size_t>(w), uk = static_cast<std::size_t>(k);
                const float x = ekranX(k), y = ekranY(w);
                const int o = Mapa.Obiekty[m][uw][uk];
                // Drawn before the trigger is looked at, so a barrier lifted in this pass is still
                // seen for this one frame and is gone in the next.
                if (o != 0 && obiekty != nullptr) obiekty->Draw(x, y, o - 1, kZwykle);
                const std::uint16_t slowo = Mapa.Wyzwalacze[m][uw][uk];
                if (slowo == 0) continue;
                const int rodzaj = RodzajWyzwalacza(slowo);
                // The parameter counts quests from 0 and the quest table from 1: parameter 0 means
                // quest 1. The result can run past the table, hence the checks against
                // kLiczbaZadan below.
                const int zadanie = ParametrWyzwalacza(slowo) + 1;
                if (rodzaj >= 1 && rodzaj <= 6) {
                    if (wejscia != nullptr) wejscia->Draw(x, y, rodzaj - 1, kZwykle);
                } else if (rodzaj >= 84 && rodzaj <= 90) {
                    // Four pictures, each held for two frames: when Klatka % 8 is 5, the picture
                    // is 4 + 5 / 2 = 6.
                    r.znacznik(static_cast<int>(x), static_cast<int>(y) - 1,
                               kZnacznikPortalu + (Klatka % 8) / 2, kBialy, kAnimacja);
                } else if (rodzaj == 9 && zadanie < kLiczbaZadan) {
                    // A barrier of kind 9 goes when its quest is done. The cell is emptied in the
                    // map itself, so its shadow goes too from the next frame; a barrier outside
                    // the view stays in the table until it is scrolled into sight.
                    if (Zadania[static_cast<std::size_t>(zadanie)].Aktywnosc == StanZadania::Wykonane)
                        Mapa.Obiekty[m][uw][uk] = 0;
                } else if (rodzaj == 10 && zadanie < kLiczbaZadan) {
                    // Kind 10 goes earlier, as soon as the quest is known in any state.
                    if (Zadania[static_cast<std::size_t>(zadanie)].Aktywnosc != StanZadania::Nieznane)
                        Mapa.Obiekty[m][uw][uk] = 0;
                }
            }
    }

    // 4. Where characters fell.
    for (const TSlad& s : Slady) {
        // A mark with no opacity left is an unused entry.
        if (s.Krycie == 0 || s.NrMapy != AktywnaMapa) continue;
        if (std::abs(Mapa.X - s.X + 320) >= 350 || std::abs(Mapa.Y - s.Y + 210) >= 240) continue;
        const TImageListItem* efekt = obraz(gra.OmegaSysGrafa, s.Obraz);
        if (efekt == nullptr) continue;
        DrawParams d = kolor(bialy(s.Krycie));
        // The mark is larger the lower its count: 4 gives scale 0.1, 0 gives 0.5. The added 1
        // keeps the division away from zero.
        d.scaleX = d.scaleY = 0.5f / static_cast<float>(s.Odliczanie + 1);
        efekt->Draw(static_cast<float>(s.X - Mapa.X - 60), static_cast<float>(s.Y - Mapa.Y - 60), d, 0,
                    kZwykle);
    }

    // Taken once, so the markers of steps 5 to 7 blink in step.
    const int miga = migajacyZnacznik();
    // 5. The hero's destination, while he walks to a plain point.
    const TVector2 koniec = Sciezka.CelFinal();
    // Shown only when nothing else explains the walk: no building, no held button, no character
    // and no pick-up as the target. The exact comparison hides the marker once the hero stands on
    // the route's last point.
    if (CelBudynek < 0 && !Trzymanie && h.Agresor == kBrak && h.WybranyPrzedmiot == kBrak &&
        !(h.X == koniec.X && h.Y == koniec.Y)) {
        r.znacznik(static_cast<int>(RoundHalfEven(koniec.X - static_cast<float>(Mapa.X))) - 24,
                   static_cast<int>(RoundHalfEven(koniec.Y - static_cast<float>(Mapa.Y))) - 25, miga,
                   kZielonyCelu, kZnacznik);
    }
    // 6. The character the hero goes for; a plain enemy blinks on both pictures at once.
    if (h.Agresor >= 0 && h.Agresor < kLiczbaPostaci) {
        const TPostac& a = Postacie[static_cast<std::size_t>(h.Agresor)];
        const int x = static_cast<int>(RoundHalfEven(a.X - static_cast<float>(Mapa.X))) - 24;
        const int y = static_cast<int>(RoundHalfEven(a.Y - static_cast<float>(Mapa.Y))) - 25;
        r.znacznik(x, y, miga, kolorPostaci(a), kZnacznik);
        // The expression gives the other picture of the pair: 5 - 3 = 2 and 5 - 2 = 3. Both
        // pictures are therefore on screen in every frame, swapping colours between them.
        if (!znacznikZadania(a) && !a.Pozytyw)
            r.znacznik(x, y, 2 * kZnacznikCelu + 1 - miga, kCzerwony, kZnacznik);
    }
    // 7. The pick-up the hero goes for.
    if (h.WybranyPrzedmiot >= 0 && h.WybranyPrzedmiot < kLiczbaSkarbow) {
        const TSkarb& s = Skarby[static_cast<std::size_t>(h.WybranyPrzedmiot)];
        r.znacznik(s.X - Mapa.X - 24, s.Y - Mapa.Y - 25, miga, kolorSkarbu(s), kZnacznik);
    }

    const bool hover = myszNadMapa();
    // The mouse in world coordinates, so it can be compared directly with the positions of
    // pick-ups and characters.
    const int myszMapaX = Mapa.X + MyszX, myszMapaY = Mapa.Y + MyszY;

    // 8. Pick-ups, glowing; the last one under the mouse is the one pointed at.
    {
        const TImageListItem* skarby = obraz(lista, kMapaSkarby);
        DrawParams poswiata;
        poswiata.scaleX = poswiata.scaleY = 0.9f;
        for (int i = 0; i < kLiczbaSkarbow; ++i) {
            const TSkarb& s = Skarby[static_cast<std::size_t>(i)];
            if (s.Zawartosc == ZawartoscSkarbu::Brak || s.NrMapy != AktywnaMapa ||
                ukrytaNaMapie(s.ZUkryj, s.Zadanie))
                continue;
            if (std::abs(Mapa.X - s.X + 320) >= 350 || std::abs(Mapa.Y - s.Y + 210) >= 240) continue;
            const int x = s.X - Mapa.X, y = s.Y - Mapa.Y;
            // Up to 24 pixels to each side count as a hit. The loop does not stop at the first
            // one: overlapping pick-ups each get a ring, and the index keeps the last.
            if (hover && std::abs(myszMapaX - s.X) < 25 && std::abs(myszMapaY - s.Y) < 25) {
                StanGry.WskazanyObiekt = i;
                r.znacznik(x - 24, y - 25, kZnacznikPierscien, kolorSkarbu(s), kRozjasnij);
            }
            // At scale 0.9 the half width of 24 shrinks to about 21, hence the smaller shift that
            // keeps the glow centred.
            if (r.znaczniki != nullptr)
                r.znaczniki->Draw(static_cast<float>(x - 21), static_cast<float>(y - 21), poswiata,
                                  kZnacznikCien, kPoswiata);
            // Contents up to MaksZloto are gold and share one picture for each map, whatever the
            // amount; higher values have a picture of their own.
            if (skarby != nullptr)
                skarby->Draw(static_cast<float>(x - 24), static_cast<float>(y - 24),
                             s.Zawartosc <= ZawartoscSkarbu::MaksZloto ? AktywnaMapa : s.Zawartosc - 24,
                             kZwykle);
        }
    }

    // 9. Characters; the first one under the mouse is pointed at, unless a pick-up is.
    const TImageListItem* walka = obraz(lista, kMapaWejscia);
    for (int l = 0; l < kLiczbaPostaci; ++l) {
        TPostac& p = Postacie[static_cast<std::size_t>(l)];
        if (p.Klasa == 0 || p.MapaTyp != AktywnaMapa || ukrytaNaMapie(p.ZUkryj, p.Zadanie) ||
            !wWidoku(p.X, p.Y))
            continue;
        const int x = static_cast<int>(RoundHalfEven(p.X)) - Mapa.X;
        const int y = static_cast<int>(RoundHalfEven(p.Y)) - Mapa.Y;
        // AwansKlatki starts at 30 and falls by one a frame. Its remainder by 5 drives the blue
        // part through 252, 189, 126, 63 and 0, so the glow runs from nearly white to yellow six
        // times.
        const bool wyroznienie = l == kBohater && AwansKlatki > 0;
        if (!wyroznienie)
            r.znacznik(x - 24, y - 25, kZnacznikCien, kBialy, kPoswiata);
        else
            r.znacznik(x - 24, y - 25, kZnacznikCien, ColorARGB(255, 255, (AwansKlatki % 5) * 63),
                       kRozjasnij);
        // Both indices must still be unset: a pick-up found in step 8 wins, and among characters
        // the lowest index does.
        if (hover && StanGry.WskazanaPostac < 0 && StanGry.WskazanyObiekt < 0 &&
            std::trunc(std::fabs(static_cast<float>(myszMapaX) - p.X)) < 25.0f &&
            std::trunc(std::fabs(static_cast<float>(myszMapaY) - p.Y)) < 25.0f) {
            StanGry.WskazanaPostac = l;
            r.znacznik(x - 24, y - 25, kZnacznikPierscien, kolorPostaci(p), kRozjasnij);
        }
        r.cialo(p, bialy(p.Alfa));
        // The swords show for 15 frames and are hidden for 15, about half a second each.
        if (p.WWalce && Klatka % 30 < 15 && walka != nullptr) {
            DrawParams d = kolor(bialy(144));
            d.scaleX = d.scaleY = 0.8f;
            walka->Draw(static_cast<float>(x - 24), static_cast<float>(y - 24), d, kObrazWalki, kZwykle);
        }
    }

    // 10..12. Both heroes once more over everyone, half seen through; a level-up flashes yellow.
    TPostac& g = Postacie[kGracz2];
    // The partner is shown only on the hero's own map. An absent partner with class 0 is skipped
    // inside cialo.
    if (g.MapaTyp == h.MapaTyp) r.cialo(g, bialy(128));
    r.cialo(h, bialy(128));
    // Bit 1 of the counter makes the flash two frames on and two off: 30 is off, 29 and 28 are on,
    // 27 and 26 are off.
    if (AwansKlatki != 0 && (AwansKlatki & 2) == 0) r.cialo(h, kZolty);
}
