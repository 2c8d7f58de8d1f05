/*
 * Draws the item panel and the spell panel with one routine, told apart by a flag that picks the
 * title, the codes and the note for an empty slot. Each of the ten positions is turned into a
 * code, and that code gives the hero's count, the icon frame, the name and the description.
 */
#include "shell/panele.h"

#include <string>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "shell/okno_gry.h"

namespace {

constexpr int kRamka = 4; // system picture of a slot frame
constexpr int kIkony = 5; // icons, frame = code
constexpr int kBokSlotu = 55;

void RysujPanel(TOknoGry& okno, bool czary) {
    const TPostac& bohater = Postacie[kBohater];
    TOmegaBitmapFont& f = okno.OmegaText;
    if (f.OmegaImageIndex() != kBigFontSheet) f.SetOmegaImageIndex(kBigFontSheet);
    f.Red = f.Green = f.Blue = 255;
    f.PositionMode = pmCenter;
    okno.Print(319, 10, czary ? kTytulCzarow.view() : kTytulPrzedmiotow.view());

    TOmegaImageList& sys = okno.OmegaSysGrafa;
    f.PositionMode = pmTopLeft;
    for (int pozycja = 0; pozycja < 10; ++pozycja) {
        const int kod = KodNaPozycji(czary, pozycja);
        const TRogSlotu rog = RogSlotu(pozycja);
        // A picture list that is too short costs only the picture; the texts are still drawn.
        if (sys.Count() > kRamka)
            sys.GetItem(kRamka).Draw(static_cast<float>(rog.X), static_cast<float>(rog.Y), 0, 0);
        const int n = Ilosc(bohater, kod);
        if (n >= 1) {
            if (sys.Count() > kIkony)
                sys.GetItem(kIkony).Draw(static_cast<float>(rog.X + 3), static_cast<float>(rog.Y + 3), kod,
                                         0);
            okno.Print(rog.X + 60, rog.Y, NazwaKodu(kod));
            okno.Print(rog.X + 60, rog.Y + 26, TekstIlosci(n));
            // The right and bottom edges are outside: a slot at x 100 answers to 100 through 154.
            // Only a thing the hero has is described.
            if (MyszX >= rog.X && MyszX < rog.X + kBokSlotu && MyszY >= rog.Y && MyszY < rog.Y + kBokSlotu)
                OpiszKod(kod, false);
        } else {
            okno.Print(rog.X + 60, rog.Y + 14, czary ? kBrakCzaru.view() : kBrakPrzedmiotu.view());
        }
    }
    // The slot labels needed top-left placement; the font is shared, so it is left centred for
    // whatever prints next.
    f.PositionMode = pmCenter;
}

} // namespace

void RysujPanelPrzedmiotow(TOknoGry& okno) {
    RysujPanel(okno, false);
}

void RysujPanelCzarow(TOknoGry& okno) {
    RysujPanel(okno, true);
}
