// The frame loop with a hero on the map, driven as a player drives it: the side buttons, the
// periodic renewal of the shared table, a conversation that stops a fight, the right click that
// stops the hero, the clicks a fade holds back, and the fades asked for while one runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "folder_gry.h"
#include "scenariusz/scenariusz.h"
#include "shell/muzyka.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "shell/usluga_ekran.h"
#include "towns/usluga.h"
#include "world/mapa.h"
#include "world/sciezka.h"

namespace {

constexpr float kDomX = FolderGry::kDomX * 49 + 25;
constexpr float kDomY = FolderGry::kDomY * 49 + 25;

class PetlaGry : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every sound file is there, so that what the game plays reaches the audio device.
        std::filesystem::create_directories(folder_.sciezka() + "Sfx");
        for (const char* plik : kPlikiDzwiekow)
            folder_.zapiszTekst(std::string("Sfx/") + plik, "");
        s_ = std::make_unique<Scenariusz>(folder_.sciezka());
        ASSERT_TRUE(s_->utworzone);
        ASSERT_TRUE(s_->NowyBohaterNaMapie());
        s_->audio.Clear();
    }

    static TPostac& H() { return Postacie[kBohater]; }

    std::vector<int> Dzwieki() const {
        std::vector<int> id;
        for (const auto& e : s_->audio.EventsOf(NullAudioBackend::Kind::PlaySound))
            id.push_back(e.id);
        return id;
    }

    // A click on the map, in screen coordinates relative to the hero's place on the screen.
    void KlikObokBohatera(int dx, int dy, MouseButton przycisk = MouseButton::Left) {
        s_->Klik(static_cast<int>(H().X) - Mapa.X + dx, static_cast<int>(H().Y) - Mapa.Y + dy, przycisk);
    }

    FolderGry folder_;
    std::unique_ptr<Scenariusz> s_;
};

// --- the side buttons ----------------------------------------------------------------------------

TEST_F(PetlaGry, AHealingSideButtonSpendsOneAndHealsUpTo100WithItsSound) {
    struct Przypadek {
        const char* nazwa;
        int przycisk; // 0..4 from the top
        bool czar;
        std::size_t slot;
        int zdrowie, potem;
    };
    const Przypadek przypadki[] = {
        {"MIKSTURA ŻYCIA", 0, false, 0, 20, 80}, {"MIKSTURA MANY", 1, false, 5, 90, 100},
        {"ZIOŁA ELFÓW", 2, false, 4, 50, 100},   {"AMULET UKOJENIA", 3, false, 2, 10, 80},
        {"REGENERACJA", 4, true, 0, 40, 55},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TPostac& h = H();
        h.Przedmioty.fill(0);
        h.Czary.fill(0);
        (p.czar ? h.Czary : h.Przedmioty)[p.slot] = 3;
        h.Zdrowie = p.zdrowie;
        const int x = 625, y = 57 + 22 * p.przycisk;
        s_->Mysz(x, y);
        s_->Klatki(2); // the hurt hero rests at once: the column shows, the button is under the mouse
        ASSERT_EQ(StanGry.WskazanyOpis, Kod::SzybkaMiksturaZycia + p.przycisk);
        h.Zdrowie = p.zdrowie;
        KlatkaSwiata = 1; // no slow healing in the next frame
        s_->audio.Clear();
        s_->Klik(x, y);
        s_->Klatki(1);
        EXPECT_EQ(h.Zdrowie, p.potem);
        EXPECT_EQ((p.czar ? h.Czary : h.Przedmioty)[p.slot], 2);
        EXPECT_EQ(Dzwieki(), std::vector<int>{16});
    }
}

TEST_F(PetlaGry, TheReturnButtonTakesARestedHeroHomeWithABlueFade) {
    KlikObokBohatera(200, 100);
    s_->Klatki(60);
    ASSERT_GT(H().X, kDomX + 100);
    AktywnaMapa = 1;
    H().MapaTyp = 1;
    H().Zdrowie = 100;
    s_->Mysz(600, 14);
    s_->Klatki(35); // more than 30 frames of standing
    ASSERT_EQ(StanGry.WskazanyOpis, Kod::Teleportacja);
    H().Agresor = 7;
    s_->audio.Clear();
    s_->Klik(600, 14);
    s_->Klatki(1);
    EXPECT_FLOAT_EQ(H().X, kDomX);
    EXPECT_FLOAT_EQ(H().Y, kDomY);
    EXPECT_EQ(H().Cel, (TVector2{kDomX, kDomY}));
    EXPECT_EQ(H().MapaTyp, 0);
    EXPECT_EQ(AktywnaMapa, 0);
    EXPECT_EQ(H().Agresor, kBrak);
    EXPECT_TRUE(Zanikanie);
    EXPECT_EQ(BlokadaKlatki, 4); // set to 5 by the fade, one frame gone
    EXPECT_EQ(Dzwieki(), std::vector<int>{1});
}

// --- the periodic renewal ------------------------------------------------------------------------

TEST_F(PetlaGry, TheSharedTableIsRenewedEvery9000WorldFramesAndAfterTheWrap) {
    struct Przypadek {
        const char* nazwa;
        TRolaSieci trybSieci;
        bool graTrwa;
        int od; // KlatkaSwiata before the first frame
        int klatek;
        std::vector<int> odnowienia; // frames (from 1) after which the table was new
    };
    const Przypadek przypadki[] = {
        {"host at 9000", TRolaSieci::Gospodarz, true, 8997, 5, {3}},
        {"alone at 63000", TRolaSieci::Sam, true, 62998, 4, {2}},
        {"alone across the wrap: 65535, then 0", TRolaSieci::Sam, true, 65533, 5, {3}},
        {"the gap across the wrap is 2536 frames", TRolaSieci::Sam, true, 62999, 2540, {1, 2537}},
        {"a client waits for the host's table", TRolaSieci::Klient, true, 8997, 5, {}},
        {"no hero in play", TRolaSieci::Sam, false, 8997, 5, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Ustawienia.TrybSieci = p.trybSieci;
        GraTrwa = p.graTrwa;
        KlatkaSwiata = static_cast<std::uint16_t>(p.od);
        std::vector<int> odnowienia;
        for (int k = 1; k <= p.klatek; ++k) {
            const auto przed = TablicaLosow;
            s_->Klatki(1);
            if (TablicaLosow != przed) odnowienia.push_back(k);
        }
        EXPECT_EQ(odnowienia, p.odnowienia);
    }
    Ustawienia.TrybSieci = TRolaSieci::Sam;
}

// --- clicks and the chosen opponent --------------------------------------------------------------

TEST_F(PetlaGry, AnOpenConversationDropsAChosenOpponentAndNoFightStarts) {
    struct Przypadek {
        const char* nazwa;
        int rozmowa;
        bool walka;
    };
    const Przypadek przypadki[] = {{"conversation open: no fight", 300, false},
                                   {"no conversation: the fight starts", 0, true}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TPostac& m = Postacie[5];
        m.Klasa = m.MacierzK = 2;
        m.Zycie = 10;
        m.X = m.Cel.X = H().X + 300; // too far to meet the hero in this frame
        m.Y = m.Cel.Y = H().Y;
        m.MapaTyp = H().MapaTyp;
        StanGry.RozmowaCzas = p.rozmowa;
        Przeciwnik = 5;
        s_->Klatki(1);
        EXPECT_EQ(Tryb == kTrybWalka, p.walka);
        EXPECT_EQ(Ekran == kEkranWalka, p.walka);
        if (!p.walka) {
            EXPECT_EQ(Przeciwnik, -1);
        }
        // Back to the map for the next case.
        Przeciwnik = -1;
        StanGry.RozmowaCzas = 0;
        s_->Klatki(3);
        Tryb = kTrybSwiat;
        Ekran = kEkranMapa;
        Przejscie = 0;
        m.Klasa = 0;
    }
}

TEST_F(PetlaGry, ARightClickOnTheMapStopsTheWalkingHero) {
    KlikObokBohatera(250, 0);
    s_->Klatki(5);
    const float start = H().X;
    s_->Klatki(2);
    ASSERT_GT(H().X, start) << "the hero does not walk";
    KlikObokBohatera(-100, 50, MouseButton::Right);
    s_->Klatki(1);
    const float stoi = H().X;
    s_->Klatki(20);
    EXPECT_FLOAT_EQ(H().X, stoi);
    EXPECT_LT(H().X, start + 240.0f);
    EXPECT_EQ(H().Agresor, kBrak);
}

TEST_F(PetlaGry, AClickInTheFiveFramesAfterAFadeOnlySkipsAConversationPage) {
    struct Przypadek {
        const char* nazwa;
        int klatekPoZanikaniu;
        bool idzie;
    };
    const Przypadek przypadki[] = {
        {"at once", 0, false}, {"four frames on", 4, false}, {"five frames on", 5, true}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        s_->Klatki(30); // the earlier fade is over
        s_->gra.Zanikaj(0, 0, 0);
        s_->Klatki(p.klatekPoZanikaniu);
        const float x = H().X;
        KlikObokBohatera(150, 0);
        s_->Klatki(10);
        EXPECT_EQ(H().X > x + 20.0f, p.idzie);
        Sciezka.Reset();
        H().Cel = {H().X, H().Y};
    }

    // While the clicks wait, a click still ends the page of an open conversation.
    s_->Klatki(30);
    s_->gra.Zanikaj(0, 0, 0);
    StanGry.RozmowaCzas = 300;
    const float x = H().X;
    KlikObokBohatera(150, 0);
    s_->Klatki(1);
    EXPECT_EQ(StanGry.RozmowaCzas, 0) << "the conversation page did not end";
    s_->Klatki(10);
    EXPECT_FLOAT_EQ(H().X, x);
}

// --- fades asked for while one runs --------------------------------------------------------------

TEST_F(PetlaGry, LodgingAndASeaPassageDuringAFadeLockClicksAndLeaveTheRunningFade) {
    struct Przypadek {
        const char* nazwa;
        std::uint8_t rodzaj, wariant; // the building; its first offer is bought
    };
    const Przypadek przypadki[] = {{"CENTRUM: NOCLEG", 4, 0}, {"PORT: WYSPA ZMORIANÓW", 5, 1}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        s_->Klatki(30);
        s_->gra.Zanikaj(255, 0, 0);
        s_->Klatki(5);
        ASSERT_TRUE(Zanikanie);
        ASSERT_EQ(BlokadaKlatki, 0);
        const float poziom = s_->gra.Fader.Level();
        H().Poziom = 100;
        H().Zloto = 999999;
        WejdzDoUslugi(SpakujPole(FolderGry::kDomY, FolderGry::kDomX), SlowoWyzwalacza(p.rodzaj, p.wariant));
        Ekran = kEkranUsluga;
        UstalCeny();
        WybranaOferta = 1;
        KupOferte(s_->gra);
        EXPECT_EQ(Ekran, kEkranMapa) << "nothing was bought";
        EXPECT_TRUE(Zanikanie);
        EXPECT_EQ(BlokadaKlatki, 5);
        EXPECT_FLOAT_EQ(s_->gra.Fader.Level(), poziom) << "the running fade started again";
    }
}

} // namespace
