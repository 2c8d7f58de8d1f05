// Reference pictures of the map view on the generated world: the first town with its buildings and
// people, the harbour coast on both pictures of the blinking water, the first crypt in its
// darkness, the camera in the top-left corner of the map, and what the mouse points at (a person,
// a pick-up lying on a person, nothing inside the conversation box).
//
// A new game is started as the player would (the opening story clicked away); then the hero is
// put on chosen cells of the world and the camera follows him. The mouse stays at fixed places,
// so the hover texts are the same on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/color.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "support/wzorzec.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/sciezka.h"

namespace {

// Cells of the generated world (column, row).
struct TPole {
    int kolumna, wiersz;
};
// The first town: the street between its two rows of buildings.
constexpr TPole kUlicaMiasta{58, 72};
// A townsman who stands still just above the hero.
constexpr TPole kMieszczanin{58, 71};
// The harbour of the first town, the sea to the east and south.
constexpr TPole kPrzystan{79, 78};
// The corridor below the first crypt's entrance, the hall full of monsters further down.
constexpr TPole kKorytarzKrypty{50, 42};
// Deep sea by the top-left corner of the surface: the camera cannot go further left or up.
constexpr TPole kNaroznik{2, 2};

// Frames whose number decides which picture the water shows (it blinks in a 32-frame cycle).
constexpr int kKlatkaWody = 8;       // picture 16
constexpr int kKlatkaMigniecia = 24; // picture 0

// The centre of a cell, as characters stand in it.
float SrodekX(TPole p) {
    return static_cast<float>(p.kolumna * kBokPola + kSrodekPostaci);
}
float SrodekY(TPole p) {
    return static_cast<float>(p.wiersz * kBokPola + kSrodekPostaci);
}

class MapaWzorce : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!folder_.Gotowy()) GTEST_SKIP() << "no generated game data in " << FolderDanychGry::Dane();
        s_ = std::make_unique<Scenariusz>(folder_.Sciezka());
        ASSERT_TRUE(s_->utworzone);
        ASSERT_TRUE(s_->NowyBohaterNaMapie());
    }

    // The hero standing in the middle of a cell of the given map; the camera follows next frame.
    static void Postaw(std::uint8_t mapa, TPole pole) {
        TPostac& h = Postacie[kBohater];
        AktywnaMapa = mapa;
        h.MapaTyp = mapa;
        h.X = h.LastX = SrodekX(pole);
        h.Y = h.LastY = SrodekY(pole);
        h.Agresor = kBrak;
        h.WybranyPrzedmiot = kBrak;
        Sciezka.Reset();
    }

    // The world character whose home is the cell, -1 when there is none.
    static int Mieszkaniec(TPole pole) {
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            const TPostac& p = Postacie[static_cast<std::size_t>(i)];
            if (p.Klasa != 0 && p.MapaTyp == 0 && p.MacierzX == pole.kolumna && p.MacierzY == pole.wiersz)
                return i;
        }
        return -1;
    }

    // Another townsman who stands still, moved up into the top stripe of the view, under the
    // conversation's frame.
    static int MieszkaniecPrzyGornejKrawedzi(int pominiety) {
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            TPostac& p = Postacie[static_cast<std::size_t>(i)];
            if (i == pominiety || p.Klasa == 0 || p.MapaTyp != 0 || !p.Pozytyw || p.Ruch || p.Zadanie != 0)
                continue;
            p.X = p.Cel.X = static_cast<float>(Mapa.X + 420);
            p.Y = p.Cel.Y = static_cast<float>(Mapa.Y + 40);
            return i;
        }
        return -1;
    }

    // Where a character stands on the screen (the camera of the last frame).
    static int EkranX(int i) { return static_cast<int>(Postacie[static_cast<std::size_t>(i)].X) - Mapa.X; }
    static int EkranY(int i) { return static_cast<int>(Postacie[static_cast<std::size_t>(i)].Y) - Mapa.Y; }

    // At least one frame, then on until the frame counter leaves the remainder r of 32.
    void DoKlatki(int r) {
        s_->Klatki(1);
        while (Klatka % 32 != r)
            s_->Klatki(1);
    }

    const Image& Obraz() const { return s_->okno.LastFrame(); }

    FolderDanychGry folder_;
    std::unique_ptr<Scenariusz> s_;
};

TEST_F(MapaWzorce, TheFirstTownWithItsBuildingsAndPeople) {
    Postaw(0, kUlicaMiasta);
    s_->Mysz(600, 330); // over an empty stretch of the street
    DoKlatki(kKlatkaWody);
    EXPECT_EQ(Mapa.X, static_cast<int>(SrodekX(kUlicaMiasta)) - 320);
    EXPECT_EQ(Mapa.Y, static_cast<int>(SrodekY(kUlicaMiasta)) - 215);
    EXPECT_EQ(StanGry.WskazanaPostac, -1);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-miasto"));
}

TEST_F(MapaWzorce, APersonUnderTheMouseIsNamedAndRingedWhileTheHeroWalks) {
    Postaw(0, kUlicaMiasta);
    s_->Klatki(1);
    const int mieszczanin = Mieszkaniec(kMieszczanin);
    ASSERT_GE(mieszczanin, 2);
    // A click on the street to the left sends the hero off and marks where he goes; the mouse
    // then moves onto the person (the camera follows the hero by a few pixels a frame).
    DoKlatki(kKlatkaWody - 3);
    s_->Klik(EkranX(kBohater) - 4 * kBokPola, EkranY(kBohater));
    s_->Klatki(2);
    s_->Mysz(EkranX(mieszczanin) - 6, EkranY(mieszczanin) + 4);
    s_->Klatki(1);
    ASSERT_EQ(Klatka % 32, kKlatkaWody);
    EXPECT_NE(Mapa.X, static_cast<int>(SrodekX(kUlicaMiasta)) - 320); // on his way
    const TPostac& p = Postacie[static_cast<std::size_t>(mieszczanin)];
    EXPECT_EQ(StanGry.WskazanaPostac, mieszczanin);
    EXPECT_EQ(StanGry.Opis2, p.Imie);
    EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis3), "ZDROWIE: 100%");
    EXPECT_EQ(Kursor, kKursorRozmowa);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-miasto-wskazanie"));
}

TEST_F(MapaWzorce, APickUpUnderTheMouseWinsOverThePersonBeneathIt) {
    Postaw(0, kUlicaMiasta);
    s_->Klatki(1);
    const int mieszczanin = Mieszkaniec(kMieszczanin);
    ASSERT_GE(mieszczanin, 2);
    // A spot of gold laid where the person stands (the spot's slot is the last one).
    TSkarb& zloto = Skarby[kOstatniSlotSwiata];
    zloto = TSkarb{};
    zloto.Zawartosc = 7;
    zloto.X = static_cast<std::int32_t>(SrodekX(kMieszczanin)) - 1;
    zloto.Y = static_cast<std::int32_t>(SrodekY(kMieszczanin)) - 1;
    // The hand is drawn centred on the mouse: point at the spot's lower right to leave it seen.
    s_->Mysz(EkranX(mieszczanin) + 14, EkranY(mieszczanin) + 14);
    DoKlatki(kKlatkaWody);
    EXPECT_EQ(StanGry.WskazanyObiekt, kOstatniSlotSwiata);
    EXPECT_EQ(StanGry.WskazanaPostac, -1);
    EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis2), "ZŁOTO: +7");
    EXPECT_EQ(Kursor, kKursorWez);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-miasto-skarb-na-postaci"));
}

TEST_F(MapaWzorce, TheTopOfTheViewPointsAtNothingDuringAConversation) {
    Postaw(0, kUlicaMiasta);
    s_->Klatki(1);
    const int rozmowca = Mieszkaniec(kMieszczanin);
    const int przyKrawedzi = MieszkaniecPrzyGornejKrawedzi(rozmowca);
    ASSERT_GE(rozmowca, 2);
    ASSERT_GE(przyKrawedzi, 2);
    ASSERT_LT(EkranY(przyKrawedzi), 70 - 10);
    s_->Mysz(EkranX(przyKrawedzi), EkranY(przyKrawedzi));
    s_->Klatki(1);
    ASSERT_EQ(StanGry.WskazanaPostac, przyKrawedzi); // pointed at while nobody talks

    Rozmowca = rozmowca;
    StanGry.RozmowaCzas = 200;
    DoKlatki(kKlatkaWody);
    EXPECT_EQ(StanGry.WskazanaPostac, -1);
    EXPECT_TRUE(StanGry.Opis2.empty());
    EXPECT_EQ(Kursor, kKursorStrzalka);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-rozmowa"));
}

TEST_F(MapaWzorce, TheHarbourWaterOnBothPicturesOfItsBlinking) {
    Postaw(0, kPrzystan);
    s_->Mysz(630, 20);
    DoKlatki(kKlatkaWody);
    const Image woda = Obraz();
    EXPECT_TRUE(ZgodnyZWzorcem(woda, "mapa-wybrzeze-woda"));
    DoKlatki(kKlatkaMigniecia);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-wybrzeze-mignienie"));
    // The open sea in the lower right is all water: most of it changes with the blink.
    int rozne = 0, wszystkie = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 450; x < 630; ++x, ++wszystkie)
            if (woda.at(x, y) != Obraz().at(x, y)) ++rozne;
    EXPECT_GT(rozne, wszystkie / 2);
}

TEST_F(MapaWzorce, TheCryptLiesInDarknessAroundTheHero) {
    Postaw(1, kKorytarzKrypty);
    s_->Mysz(630, 20);
    DoKlatki(kKlatkaWody);
    EXPECT_EQ(Mapa.X, static_cast<int>(SrodekX(kKorytarzKrypty)) - 320);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-krypta"));
    // Beside the corridor the crypt has no ground: black, with nothing of the town drawn before.
    ASSERT_EQ(Mapa.Grunty[1][41][48], 0);
    const int x = 48 * kBokPola - Mapa.X, y = 41 * kBokPola - Mapa.Y;
    for (int dy = 0; dy < kBokPola; dy += 8)
        for (int dx = 0; dx < kBokPola; dx += 8)
            EXPECT_EQ(Obraz().at(x + dx, y + dy), ColorARGB(0, 0, 0)) << dx << "," << dy;
}

TEST_F(MapaWzorce, TheCameraStopsAtTheTopLeftCornerOfTheMap) {
    Postaw(0, kNaroznik);
    s_->Mysz(630, 20);
    DoKlatki(kKlatkaWody);
    EXPECT_EQ(Mapa.X, 0);
    EXPECT_EQ(Mapa.Y, 0);
    EXPECT_TRUE(ZgodnyZWzorcem(Obraz(), "mapa-naroznik"));
}

} // namespace
