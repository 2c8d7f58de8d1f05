/*
 * Builds the hero's character sheet as positioned text lines and draws it over the game picture.
 * RysujKartePostaci takes the hero and the current mode from the global state, LinieKarty turns
 * them into lines, and LiniaKarty sets each label and value to a common width. Building the lines
 * draws nothing and changes no state.
 */
#include "shell/karta_postaci.h"

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "shell/okno_gry.h"

namespace {

constexpr int kOdznaka = 45; // system picture of the adventures badge
constexpr int kLewaKolumna = 11;
constexpr int kPrawaKolumna = 330;

std::string L(int n) {
    return std::to_string(n);
}

} // namespace

// Pads the label to the full width, cuts it back to make room, then appends the value, so values
// end in one column. At a width of 20, "MANA:" with "5/12" gets 11 spaces between them. A long
// label loses its end, never the value; a value as wide as the line or wider drops the label
// entirely. Width counts bytes, which match characters in CP1250 but would not in UTF-8.
std::string LiniaKarty(std::string_view etykieta, std::string_view wartosc) {
    std::string linia(etykieta);
    linia.resize(kSzerokoscLiniiKarty, ' ');
    const std::size_t miejsce =
        wartosc.size() >= kSzerokoscLiniiKarty ? 0 : kSzerokoscLiniiKarty - wartosc.size();
    linia.resize(miejsce);
    linia += wartosc;
    return linia;
}

// The hero's Klasa indexes the class table directly, so it must be a valid class.
std::vector<TLiniaKarty> LinieKarty(const TPostac& h, bool wWalce) {
    const bool szczyt = h.Poziom >= kMaksPoziom; // nothing more to collect at the top level
    const int zycieMax = h.ZycieMax();
    std::string zdrowie;
    if (!wWalce) {
        zdrowie = L(h.Zdrowie);
    } else {
        // In a fight the percentage comes from current life, rounded down: 37 of 80 gives 46.
        // Multiplying first keeps the integer division from yielding 0 below full life, and a
        // maximum of zero shows "0".
        zdrowie = zycieMax > 0 ? L(h.Zycie * 100 / zycieMax) : "0";
    }
    const auto lewa = [](int y, std::string_view e, const std::string& w) {
        return TLiniaKarty{kLewaKolumna, y, LiniaKarty(e, w)};
    };
    const auto prawa = [](int y, std::string_view e, const std::string& w) {
        return TLiniaKarty{kPrawaKolumna, y, LiniaKarty(e, w)};
    };
    return {
        lewa(45, "IMIĘ:"_cp1250, h.Imie),
        lewa(66, "KLASA:", Klasy[h.Klasa].Nazwa),
        lewa(97, "POZIOM:", L(h.Poziom)),
        lewa(118, "DOŚWIADCZENIE:"_cp1250, szczyt ? "-" : L(h.Doswiadczenie)),
        lewa(139, "AWANS:", szczyt ? "-" : L(h.Awans)),
        lewa(170, "OFENSYWA:", L(h.RealOfensywa())),
        lewa(191, "DEFENSYWA:", L(h.RealDefensywa())),
        lewa(212, "KONDYCJA:", L(h.RealKondycja())),
        // "UYSŁ" is the sheet's old spelling of the mind line, kept on purpose: do not "correct" it.
        lewa(233, "UYSŁ:"_cp1250, L(h.RealUmysl())),
        lewa(264, "ŻYCIE:"_cp1250, (wWalce ? L(h.Zycie) : L(h.ZycieStart())) + "/" + L(zycieMax)),
        lewa(285, "MANA:", (wWalce ? L(h.Mana) : L(h.ManaStart())) + "/" + L(h.ManaMax())),
        lewa(316, "BROŃ:"_cp1250, L(h.Bron) + "/" + L(h.BronMax)),
        lewa(337, "ZBROJA:", L(h.Zbroja) + "/" + L(h.ZbrojaMax)),
        lewa(368, "ZŁOTO:"_cp1250, L(h.Zloto)),
        prawa(254, "SPECJALIZACJA:", h.Specjalizacja ? "TAK" : "NIE"),
        prawa(285, "SZYBKOŚĆ:"_cp1250, L(h.Szybkosc)),
        prawa(316, "OBRAŻENIA:"_cp1250, L(h.ObrazeniaMin()) + "-" + L(h.ObrazeniaMax())),
        prawa(337, "ODPORNOŚĆ:"_cp1250, L(h.OdpornoscMin()) + "-" + L(h.OdpornoscMax())),
        prawa(368, "ZDROWIE:", zdrowie + "%"),
    };
}

void RysujKartePostaci(TOknoGry& okno) {
    const TPostac& bohater = Postacie[kBohater];
    TOmegaBitmapFont& f = okno.OmegaText;
    if (f.OmegaImageIndex() != kBigFontSheet) f.SetOmegaImageIndex(kBigFontSheet);
    f.Red = f.Green = f.Blue = 255;
    // The print position mode is shared font state: centred for the title, top left for the lines,
    // and centred again on return.
    f.PositionMode = pmCenter;

    if (NumerPrzygody > 0) {
        // The count is checked first because a shorter picture list has no item 45.
        if (okno.OmegaSysGrafa.Count() > kOdznaka) okno.OmegaSysGrafa.GetItem(kOdznaka).Draw(10, 2, -1, 0);
        if (MyszX >= 10 && MyszX <= 38 && MyszY >= 2 && MyszY <= 30) {
            StanGry.Opis2 = "ODZNACZENIE";
            StanGry.Opis3 = "UKOŃCZONYCH GIER: "_cp1250.str() + L(NumerPrzygody);
        }
    }
    okno.Print(319, 10, "POSTAĆ"_cp1250);
    // Specialisation selects picture 1 instead of 0, and is skipped when the list lacks it.
    const int element = bohater.Specjalizacja ? 1 : 0;
    if (okno.OmegaP1Grafa.Count() > element) okno.OmegaP1Grafa.GetItem(element).Draw(360, 1, 0, 0);

    f.PositionMode = pmTopLeft;
    for (const TLiniaKarty& l : LinieKarty(bohater, Tryb == kTrybWalka))
        okno.Print(l.X, l.Y, l.Tekst);
    f.PositionMode = pmCenter;
}
