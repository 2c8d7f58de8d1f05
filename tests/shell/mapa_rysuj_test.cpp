// Drawing the map view on a tiny picture list: which cells are drawn where, blinking water, who is
// under the mouse, quest barriers, the heroes on top; and the marks where characters fell.
#include "characters/slady.h"
#include "shell/mapa_rysuj.h"

#include <gtest/gtest.h>

#include "engine/null/null_window.h"
#include "world/swiat_fixture.h"

namespace {

constexpr int kPotwor = 2;

// Tile n of a fixture list: a solid colour that names the list and the tile.
constexpr std::uint32_t KolorKafla(int lista, int n) {
    return ColorARGB(n, lista * 20, 200);
}

class RysowanieTest : public SwiatTest {
  protected:
    void SetUp() override {
        SwiatTest::SetUp();
        // Items 0..9 of the map list: 20 tiles of 49 × 49 each; the markers are fully transparent so
        // that they change no pixel.
        for (int lista = 0; lista <= 9; ++lista) {
            TImageListItem item;
            item.TileWidth = item.TileHeight = 49;
            item.Picture = Image(49 * 20, 49, 0);
            for (int n = 0; n < 20; ++n)
                for (int y = 0; y < 49; ++y)
                    for (int x = 0; x < 49; ++x)
                        item.Picture.at(n * 49 + x, y) = lista == kMapaZnaczniki ? 0u : KolorKafla(lista, n);
            gra.OmegaMapGrafa.Items.push_back(std::move(item));
        }
        gra.OmegaMapGrafa.Init(&gra.OmegaEkran);
        MyszX = MyszY = 600; // nowhere in particular
        StanGry.WskazanaPostac = StanGry.WskazanyObiekt = -1;
    }

    std::uint32_t Piksel(int x, int y) const { return gra.OmegaEkran.Frame().at(x, y); }
    void Rysuj() {
        StanGry.WskazanaPostac = StanGry.WskazanyObiekt = -1;
        RysujMape(gra);
    }

    NullGameWindow okno;
    TOknoGry gra{okno, nullptr, {}};
};

TEST_F(RysowanieTest, CellsAreDrawnFromTheCameraWithNoPartialColumnAtZero) {
    Mapa.Grunty[0][0][0] = 3;
    Mapa.Grunty[0][0][1] = 4;
    Mapa.Obiekty[0][0][0] = 6; // its shadow one cell left/up would be off the map
    Mapa.X = Mapa.Y = 0;
    Rysuj();
    EXPECT_EQ(Piksel(0, 0), KolorKafla(kMapaObiekty, 5));
    EXPECT_EQ(Piksel(48, 48), KolorKafla(kMapaObiekty, 5));
    EXPECT_EQ(Piksel(52, 0), KolorKafla(kMapaGrunty, 4)); // right of the object's shadow

    Mapa.Obiekty[0][0][0] = 0;
    Mapa.X = 30;
    Rysuj();
    EXPECT_EQ(Piksel(0, 0), KolorKafla(kMapaGrunty, 3));
    EXPECT_EQ(Piksel(18, 0), KolorKafla(kMapaGrunty, 3));
    EXPECT_EQ(Piksel(19, 0), KolorKafla(kMapaGrunty, 4));
}

TEST_F(RysowanieTest, WaterShowsPictureSixteenFor17FramesAndPictureZeroFor15) {
    Mapa.Grunty[0][0][0] = 16;
    int szesnascie = 0;
    for (int t = 0; t < 32; ++t) {
        Klatka = static_cast<std::uint16_t>(t + 64);
        Rysuj();
        if (Piksel(10, 10) == KolorKafla(kMapaGrunty, 16))
            ++szesnascie;
        else
            EXPECT_EQ(Piksel(10, 10), KolorKafla(kMapaGrunty, 0));
    }
    EXPECT_EQ(szesnascie, 17);
}

TEST_F(RysowanieTest, ATransitionIsOpaqueAtTheCornersItsMaskNames) {
    Mapa.Grunty[0][0][0] = 1;
    Mapa.NadGrunty[0][0][0] = 0x9F; // picture 15, top-left and bottom-left opaque
    Rysuj();
    // The red channel names the picture: 15 where the overlay is opaque, 1 (the ground) where not.
    EXPECT_NEAR(RedOf(Piksel(0, 0)), 15, 1);
    EXPECT_NEAR(RedOf(Piksel(0, 48)), 15, 1);
    EXPECT_NEAR(RedOf(Piksel(48, 0)), 1, 1);
    EXPECT_NEAR(RedOf(Piksel(48, 48)), 1, 1);
    EXPECT_NEAR(RedOf(Piksel(24, 24)), 8, 1); // half way
}

TEST_F(RysowanieTest, TheFirstCharacterUnderTheMouseIsPointedAtUnlessAPickUpIs) {
    Postac(kPotwor, 300, 200);
    Postac(kPotwor + 1, 310, 200);
    MyszX = 305;
    MyszY = 200;
    Rysuj();
    EXPECT_EQ(StanGry.WskazanaPostac, kPotwor);

    Skarby[7] = TSkarb{5, 0, 320, 210, 0, 0, false};
    Skarby[8] = TSkarb{5, 0, 300, 190, 0, 0, false};
    Rysuj();
    EXPECT_EQ(StanGry.WskazanaPostac, -1);
    EXPECT_EQ(StanGry.WskazanyObiekt, 8); // the last pick-up under the mouse

    struct Przypadek {
        const char* nazwa;
        int myszY, rozmowa;
        std::uint16_t ekran;
        std::uint8_t pasek;
        bool wskazany;
    };
    Skarby[7] = Skarby[8] = TSkarb{};
    Postac(kPotwor, 300, 50);
    const Przypadek przypadki[] = {
        {"map", 50, 0, kEkranMapa, 0, true},
        {"top 70 pixels during a conversation", 50, 100, kEkranMapa, 0, false},
        {"below the box during a conversation", 70, 100, kEkranMapa, 0, true},
        {"another panel", 50, 0, kEkranPostac, 0, false},
        {"over the side buttons", 50, 0, kEkranMapa, 2, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Postacie[kPotwor].Y = static_cast<float>(c.myszY);
        MyszX = 300;
        MyszY = c.myszY;
        StanGry.RozmowaCzas = c.rozmowa;
        Ekran = c.ekran;
        StanGry.PasekBoczny = c.pasek;
        Rysuj();
        EXPECT_EQ(StanGry.WskazanaPostac, c.wskazany ? kPotwor : -1);
    }
}

TEST_F(RysowanieTest, ABarrierIsClearedOnceDrawnAfterItsQuestMovedOn) {
    Mapa.Obiekty[0][2][2] = 5;
    Wyzwalacz(2, 2, 10, 4); // gone once quest 5 is taken
    Mapa.Obiekty[0][3][3] = 5;
    Wyzwalacz(3, 3, 9, 4); // gone once it is completed
    Rysuj();
    EXPECT_EQ(Mapa.Obiekty[0][2][2], 5);
    Zadania[5].Aktywnosc = StanZadania::Przyjete;
    Rysuj();
    EXPECT_EQ(Mapa.Obiekty[0][2][2], 0);
    EXPECT_EQ(Mapa.Obiekty[0][3][3], 5);
    Zadania[5].Aktywnosc = StanZadania::Nieznane;
    Rysuj();
    EXPECT_EQ(Mapa.Obiekty[0][2][2], 0); // not restored
}

TEST_F(RysowanieTest, TheOwnHeroShowsThroughEveryoneDrawnOverHim) {
    UstawBohatera(200, 200);   // class 1: body picture 0
    Postac(kPotwor, 200, 200); // class 5: picture 12, drawn after the hero
    Rysuj();
    const std::uint32_t p = Piksel(200, 200);
    EXPECT_NEAR(RedOf(p), 128 * 0 / 255 + (255 - 128) * 12 / 255, 1);
    EXPECT_NEAR(GreenOf(p), kMapaPostacie * 20, 1);
    // A hidden quest character and a character of the other map are not drawn at all.
    Postacie[kPotwor].MapaTyp = 1;
    Rysuj();
    EXPECT_EQ(Piksel(200, 200), KolorKafla(kMapaPostacie, 0));
}

TEST_F(RysowanieTest, AFallenCharacterLeavesAMarkThatGrowsInThenFades) {
    TPostac p;
    p.Klasa = 3;
    p.X = 100.5f;
    p.Y = 201.5f;
    p.MapaTyp = 1;
    const TKlasa stara = Klasy[3];
    Klasy[3].Efekt = 4;
    for (int n = 0; n < 21; ++n)
        ZostawSlad(p);
    EXPECT_EQ(Slady[0].Krycie, 0); // entry 0 is never used
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Slady[static_cast<std::size_t>(i)].Krycie, 128);
    const TSlad& s = Slady[1];
    EXPECT_EQ(s.X, 100);
    EXPECT_EQ(s.Y, 202);
    EXPECT_EQ(s.Obraz, 17);
    EXPECT_EQ(s.NrMapy, 1);
    EXPECT_EQ(s.Odliczanie, 5);

    Slady = {};
    ZostawSlad(p);
    Klatka = 1;
    for (int n = 0; n < 5; ++n) {
        PostarzSlady();
        ++Klatka;
    }
    EXPECT_EQ(Slady[1].Odliczanie, 0);
    EXPECT_EQ(Slady[1].Krycie, 128);
    for (int n = 0; n < 40; ++n) {
        PostarzSlady();
        ++Klatka;
    }
    EXPECT_EQ(Slady[1].Krycie, 126);

    p.Klasa = 0;
    Slady = {};
    ZostawSlad(p);
    EXPECT_EQ(Slady[1].Krycie, 0);
    Klasy[3] = stara;
}

} // namespace
