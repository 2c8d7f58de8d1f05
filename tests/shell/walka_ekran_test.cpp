// The combat screen and the inventory panels on a headless window: bar lengths, a fading figure,
// what the mouse points at, and the clicks on the buttons.
#include "shell/walka_ekran.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/katalog.h"
#include "characters/walka_fixture.h"
#include "engine/cp1250.h"
#include "engine/null/null_window.h"
#include "shell/panele.h"

namespace {

// Sets the fight's global state by hand, has the real drawing code paint one frame into memory,
// and then reads back single pixels, description texts or the choice the mouse made.
// EkranWalkiTest builds on the fight prepared by WalkaFixture and adds a game window with small
// flat pictures, so that an expected colour can be worked out on paper. Drawing also decides what
// lies under the mouse, so the hover tests place the mouse first and call Rysuj before they look.
// The click tests skip that step, write the chosen action straight into StanWalki and call the
// click handlers.
constexpr std::uint32_t kSzary = 0xFF404040;
constexpr std::uint32_t kCzerwony = 0xFFFF0000;
constexpr std::uint32_t kNiebieski = 0xFF0000FF;

TImageListItem Jednolity(int w, int h, std::uint32_t kolor) {
    TImageListItem item;
    item.Picture = Image(w, h, kolor);
    return item;
}

class EkranWalkiTest : public WalkaFixture {
  protected:
    // The order matters: the base fixture prepares the fight, the screen is initialised next, and
    // only then are the image lists initialised with a pointer to that screen.
    void SetUp() override {
        WalkaFixture::SetUp();
        gra = std::make_unique<TOknoGry>(okno, nullptr, std::span<const std::uint8_t>{});
        gra->OmegaEkran.Init();
        // System pictures: the three bar pictures (7 grey, 8 red, 9 blue), each three bar tiles
        // wide, and the figures' shadow (12), which darkens in its own blend mode.
        auto& sys = gra->OmegaSysGrafa.Items;
        // The resize calls fix the indexes: after resize(7) the three bar pictures land at 7, 8
        // and 9, and resize(12) adds blank entries 10 and 11 so that the shadow lands at 12.
        sys.resize(7);
        sys.push_back(Jednolity(954, 2, kSzary));
        sys.push_back(Jednolity(954, 2, kCzerwony));
        sys.push_back(Jednolity(954, 2, kNiebieski));
        sys.resize(12);
        sys.push_back(Jednolity(20, 4, 0xFFFFFFFF));
        gra->OmegaSysGrafa.Init(&gra->OmegaEkran);
        // The monster's pack: a white square as its ordinary figure.
        gra->OmegaP2Grafa.Items.push_back(Jednolity(20, 20, 0xFFFFFFFF));
        gra->OmegaP2Grafa.Init(&gra->OmegaEkran);
        // The recorded pack numbers must match the fighters' classes, because a figure whose pack
        // is not the loaded one is not drawn.
        PakietP1 = kKlasaBohatera;
        PakietP2 = kKlasaPotwora;
        // Both sides get damage 2-4, resistance 1-3, a life limit of 30 and a mana limit of 20;
        // the expected texts and bar lengths below rest on these numbers.
        Statystyki(H(), 2, 4, 1, 3, 30, 20);
        Statystyki(M(), 2, 4, 1, 3, 30, 20);
        // Turn 1 is the hero's and turn 2 the opponent's; buttons and clicks work only in the
        // former.
        Trwa(1);
    }

    std::uint32_t Piksel(int x, int y) const { return gra->OmegaEkran.Frame().at(x, y); }
    // How many pixels of the colour follow one another from x in row y.
    int Ciag(int x, int y, std::uint32_t kolor) const {
        // The bounds test comes before the pixel is read, so a run that reaches the right edge
        // ends at column 639. The result is 0 when the first pixel already has another colour.
        int n = 0;
        while (x + n < 640 && Piksel(x + n, y) == kolor)
            ++n;
        return n;
    }
    void Mysz(int x, int y) {
        MyszX = x;
        MyszY = y;
    }
    // Clears the four description lines as well as the picture, so a text found afterwards was
    // written by this very draw. WybranaAkcja is left alone, and a test that needs it empty must
    // reset it.
    void Rysuj() {
        gra->OmegaEkran.ClearScreen(0, 0, 0, 255);
        StanGry.Opis1.clear();
        StanGry.Opis2.clear();
        StanGry.Opis3.clear();
        StanGry.Opis4.clear();
        RysujWalke(*gra);
    }

    // Declared before gra because the game is built on this window; members are destroyed in
    // reverse order, so the window outlives the game.
    NullGameWindow okno;
    std::unique_ptr<TOknoGry> gra;
};

// Each bar is 318 pixels wide, and 306 of them show the share. The hero's grey cover is 312 - 306
// × share, the opponent's red part 6 + 306 × share: at 15 of 30 both give 159. With a limit of 0
// there is no share, and the table fixes the widths at 1 and 312.
struct PrzypadekPaska {
    const char* nazwa;
    int zycie, zycieMax; // the hero's
    int szary;           // grey cover from the left of his bar
    int zycieP, zycieMaxP;
    int czerwonyP; // red from the left of the opponent's bar
};

class PasekTest : public EkranWalkiTest, public ::testing::WithParamInterface<PrzypadekPaska> {};

TEST_P(PasekTest, LifeBarsShowTheShareOver306Pixels) {
    const auto& c = GetParam();
    // The life limit is set through Kondycja at three life a point, so 30 needs 10. A limit in the
    // table has to be a multiple of 3, or the division would lower it.
    H().Kondycja = static_cast<std::uint8_t>(c.zycieMax / 3);
    H().Zycie = c.zycie;
    M().Kondycja = static_cast<std::uint8_t>(c.zycieMaxP / 3);
    M().Zycie = c.zycieP;
    Rysuj();
    // Row 34 crosses both life bars: the hero's starts at x = 1, the opponent's at x = 321.
    // Checking the second colour for exactly the rest of the 318 pixels also proves where each bar
    // ends.
    EXPECT_EQ(Ciag(1, 34, kSzary), c.szary) << c.nazwa;
    EXPECT_EQ(Ciag(1 + c.szary, 34, kCzerwony), 318 - c.szary) << c.nazwa;
    EXPECT_EQ(Ciag(321, 34, kCzerwony), c.czerwonyP) << c.nazwa;
    EXPECT_EQ(Ciag(321 + c.czerwonyP, 34, kSzary), 318 - c.czerwonyP) << c.nazwa;
}

INSTANTIATE_TEST_SUITE_P(Tabela, PasekTest,
                         ::testing::Values(PrzypadekPaska{"full", 30, 30, 6, 30, 30, 312},
                                           PrzypadekPaska{"half", 15, 30, 159, 15, 30, 159},
                                           PrzypadekPaska{"none left", 0, 30, 312, 0, 30, 6},
                                           PrzypadekPaska{"no limit", 0, 0, 1, 0, 0, 312}));

TEST_F(EkranWalkiTest, ManaBarsUseTheirOwnPictures) {
    H().Mana = 10; // of 20
    M().Mana = 0;
    Rysuj();
    // Half of the mana is 153 of the 306 pixels, which leaves 312 - 153 = 159 grey and 159 blue.
    // The opponent, with none, still shows the 6 blue pixels that a bar keeps at zero.
    EXPECT_EQ(Ciag(1, 54, kSzary), 312 - 153);
    EXPECT_EQ(Ciag(1 + 159, 54, kNiebieski), 318 - 159);
    EXPECT_EQ(Ciag(321, 54, kNiebieski), 6);
}

TEST_F(EkranWalkiTest, AFallenFigureFadesWhileTheFightIsDecided) {
    M().Zycie = 0;
    StanWalki.FazaWalki = Faza::Rozstrzygnieta;
    StanWalki.CzasFazy = 12;
    Rysuj();
    const std::uint32_t p = Piksel(kWalkaXPrzeciwnika + 5, kYFigury + 5);
    // A white figure at alpha 120 over the background grey of 20 gives 20 + 235 × 120 / 255, about
    // 130; the tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 20 + (255 - 20) * 120 / 255, 2);
    StanWalki.FazaWalki = Faza::Zamykanie;
    Rysuj();
    EXPECT_EQ(Piksel(kWalkaXPrzeciwnika + 5, kYFigury + 5), 0xFF141414u); // the background only
    // The phase stays the same and only the life changes, which shows that a fighter still alive
    // is drawn at full strength even while the fight closes.
    M().Zycie = 5;
    Rysuj();
    EXPECT_EQ(Piksel(kWalkaXPrzeciwnika + 5, kYFigury + 5), 0xFFFFFFFFu);
}

TEST_F(EkranWalkiTest, AFigureWithoutALoadedPackIsNotDrawn) {
    // The pictures stay in OmegaP2Grafa; only the recorded class changes, and that alone must stop
    // the drawing.
    PakietP2 = 9;
    Rysuj();
    EXPECT_EQ(Piksel(kWalkaXPrzeciwnika + 5, kYFigury + 5), 0xFF141414u);
}

TEST_F(EkranWalkiTest, TheButtonUnderTheMouseIsTheActionAndIsDescribed) {
    Mysz(240 + 5, 370);
    Rysuj();
    EXPECT_EQ(StanWalki.WybranaAkcja, Kod::Obrona);
    EXPECT_EQ(StanGry.Opis1, "OBRONA");

    // Reset by hand, since the previous draw chose Obrona and the check below must show that this
    // draw chooses nothing.
    StanWalki.WybranaAkcja = kBrakAkcji;
    Mysz(240 + 5, 354); // the top edge is outside
    Rysuj();
    EXPECT_EQ(StanWalki.WybranaAkcja, kBrakAkcji);

    // No buttons while the opponent moves.
    Trwa(2);
    Mysz(240 + 5, 370);
    Rysuj();
    EXPECT_EQ(StanWalki.WybranaAkcja, kBrakAkcji);
    EXPECT_TRUE(StanGry.Opis1.empty());
}

TEST_F(EkranWalkiTest, OfTwoOverlappingFiguresTheActingOneIsDescribed) {
    // Moves the hero to the right until both figures cover the point (420, 200).
    H().WalkaX = 267;
    Mysz(420, 200);
    Rysuj();
    EXPECT_EQ(StanWalki.WskazanyWalczacy, kBohater);
    EXPECT_EQ(StanGry.Opis1, "HERO");
    EXPECT_EQ(StanGry.Opis2, "POZIOM: 0");
    // Game texts are kept in CP1250, so an expected text with Polish letters is converted first;
    // plain ASCII has the same bytes in both encodings.
    EXPECT_EQ(StanGry.Opis3, Utf8ToCp1250("OBRAŻENIA: 2-4"));
    EXPECT_EQ(StanGry.Opis4, Utf8ToCp1250("ODPORNOŚĆ: 1-3"));
    Trwa(2);
    // The overlap is set up again after the turn changes, so that whose turn it is decides the
    // result.
    H().WalkaX = 267;
    Rysuj();
    EXPECT_EQ(StanWalki.WskazanyWalczacy, kPotwor);
    EXPECT_EQ(StanGry.Opis1, "SZCZUR");
}

TEST_F(EkranWalkiTest, MovingOffTheFigureHidesTheAttributePanelAtOnce) {
    Mysz(450, 200);
    Rysuj();
    WcisnijNaWalce();
    EXPECT_TRUE(StanWalki.PokazSzczegoly);
    Mysz(450, 50);
    Rysuj();
    // Checked before the button is released: the draw itself closes the panel, and the release
    // that follows must not open it again.
    EXPECT_FALSE(StanWalki.PokazSzczegoly);
    PuscNaWalce();
    EXPECT_FALSE(StanWalki.PokazSzczegoly);
}

TEST_F(EkranWalkiTest, AnEffectIconDescribesItsEffect) {
    H().Statusy = Status::Obrona | Status::TrupiJad;
    // Obrona takes the first place in the row, so the icon of TrupiJad starts at x = 35. The
    // opponent's only icon is looked for near the right edge, at x = 606.
    Mysz(35 + 3, 80); // the second icon
    Rysuj();
    EXPECT_EQ(StanGry.Opis1, Utf8ToCp1250("TRUPI JAD"));
    EXPECT_EQ(StanGry.Opis2, "EFEKT NEGATYWNY");
    EXPECT_EQ(StanGry.Opis3, Utf8ToCp1250("NA POCZĄTKU TURY ODBIERA 3% ŻYCIA"));
    M().Statusy = Status::AmuletUniku;
    Mysz(606 + 3, 100);
    Rysuj();
    EXPECT_EQ(StanGry.Opis2, "EFEKT POZYTYWNY");
}

TEST_F(EkranWalkiTest, AfterImagesFadeEightAStepAndOddOnesVanish) {
    // 128 is a multiple of 8 and goes down evenly, while 13 is not and must drop to 0 at once
    // instead of passing through 5.
    StanWalki.Smugi[0].Alfa = 128;
    StanWalki.Smugi[1].Alfa = 13;
    Rysuj();
    EXPECT_EQ(StanWalki.Smugi[0].Alfa, 120);
    EXPECT_EQ(StanWalki.Smugi[1].Alfa, 0);
    // 120 / 8 = 15 further draws bring the image to exactly 0.
    for (int i = 0; i < 15; ++i)
        Rysuj();
    EXPECT_EQ(StanWalki.Smugi[0].Alfa, 0);
}

// --- the clicks ---------------------------------------------------------------------------------

TEST_F(EkranWalkiTest, ClickingAButtonActsOrOpensItsRow) {
    // Only what the hero holds is listed, so a single kind of item gives a row of two entries,
    // with the way back at the end.
    H().Przedmioty[4] = 2;
    StanWalki.WybranaAkcja = Kod::Przedmioty;
    KliknijWalke(*gra);
    EXPECT_EQ(StanWalki.RodzajMenu, 1);
    EXPECT_EQ(StanWalki.MenuWalki, (std::vector<std::uint8_t>{Kod::ZiolaElfow, Kod::Wstecz}));
    PrawyKlikWalki(*gra);
    EXPECT_EQ(StanWalki.RodzajMenu, 0);

    StanWalki.WybranaAkcja = 30; // not an action
    KliknijWalke(*gra);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Czekanie);

    StanWalki.WybranaAkcja = Kod::Atak;
    KliknijWalke(*gra);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::AtakZapowiedziany);
    // An accepted click uses up the choice, so a second click without a new draw has nothing to
    // repeat.
    EXPECT_EQ(StanWalki.WybranaAkcja, kBrakAkcji);
}

TEST_F(EkranWalkiTest, ClicksWaitForTheHerosTurn) {
    Trwa(2);
    StanWalki.WybranaAkcja = Kod::Przedmioty;
    KliknijWalke(*gra);
    EXPECT_EQ(StanWalki.RodzajMenu, 0);
    StanWalki.WybranaAkcja = Kod::Atak;
    KliknijWalke(*gra);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Czekanie);
}

// --- the inventory panels -----------------------------------------------------------------------

TEST_F(EkranWalkiTest, APanelSlotDescribesWhatTheHeroHolds) {
    H().Przedmioty[1] = 3; // PIERŚCIEŃ ATAKU: position 1, left column, second row
    // The slot covers 55 pixels from x = 10: offset 54 is its last pixel and offset 55, tried
    // below, the first one outside.
    Mysz(10 + 54, 125 + 54);
    RysujPanelPrzedmiotow(*gra);
    EXPECT_EQ(StanGry.Opis1, Utf8ToCp1250("PIERŚCIEŃ ATAKU"));
    StanGry.Opis1.clear();
    Mysz(10 + 55, 125);
    RysujPanelPrzedmiotow(*gra);
    EXPECT_TRUE(StanGry.Opis1.empty());
    // An empty slot describes nothing.
    Mysz(329 + 5, 55 + 5);
    RysujPanelCzarow(*gra);
    EXPECT_TRUE(StanGry.Opis1.empty());
}

} // namespace
