// Whole fights on the game's own data, through the real frame loop: a new game is started, a
// monster of the world is put beside the hero, the two meet as the monster closes in, and the
// fight is played with the mouse on the combat buttons only. Also reference pictures of the
// combat screen at a few moments of a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "support/wzorzec.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/sciezka.h"

namespace {

constexpr std::uint32_t kZiarno = 11;

// The main button row has five buttons 48 pixels wide, at x 184, 240, 296, 352 and 408, from
// y 355; the mouse goes to their middle.
constexpr int kYPrzycisku = 378;
constexpr int kXAtaku = 184 + 24;
constexpr int kXUcieczki = 408 + 24;

class WalkaNaSwiecieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!folder_.Gotowy()) GTEST_SKIP() << "no game data in " << FolderDanychGry::Dane();
        s_ = std::make_unique<Scenariusz>(folder_.Sciezka(), kZiarno);
        ASSERT_TRUE(s_->utworzone);
        ASSERT_TRUE(s_->NowyBohaterNaMapie("BOGDAN"));
        dom_ = {H().X, H().Y};
    }

    static TPostac& H() { return Postacie[kBohater]; }
    static TPostac& P(int i) { return Postacie[static_cast<std::size_t>(i)]; }

    // Runs frames until the condition holds (looked at before every frame); false when it still
    // does not after `maks` frames.
    bool Czekaj(const std::function<bool()>& warunek, int maks) {
        for (int i = 0; i < maks; ++i) {
            if (warunek()) return true;
            s_->Klatki(1);
        }
        return warunek();
    }

    // A hostile monster of the surface that walks and belongs to no quest.
    static int Potwor() {
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            const TPostac& p = P(i);
            if (p.Klasa >= 1 && p.Klasa <= kLiczbaKlasBestiariusza && !p.Pozytyw && p.Ruch &&
                p.MapaTyp == 0 && p.Zadanie == 0 && p.Pakiet != Pakiety::Boss)
                return i;
        }
        return kBrak;
    }

    // Nobody near the point, and no other monster that could notice the hero there.
    static bool Pusto(float x, float y, int potwor) {
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            const TPostac& p = P(i);
            if (i == potwor || p.Klasa == 0 || p.MapaTyp != 0) continue;
            const float zasieg = p.Pozytyw ? 100.0f : 400.0f;
            if (std::fabs(p.X - x) < zasieg && std::fabs(p.Y - y) < zasieg) return false;
        }
        return true;
    }

    // The hero goes to open ground away from his home cell and the monster stands 45 pixels to
    // his right; it notices him at once, walks up and the two touch. Frames run until the fight
    // begins.
    void Spotkanie(int potwor) {
        ASSERT_GE(potwor, 2);
        bool znalezione = false;
        float hx = 0, hy = 0;
        for (int dy = -6; dy <= 6 && !znalezione; ++dy)
            for (int dx = -6; dx <= 6 && !znalezione; ++dx) {
                if (std::abs(dx) + std::abs(dy) < 3) continue; // not at home
                hx = dom_.X + static_cast<float>(dx * kBokPola);
                hy = dom_.Y + static_cast<float>(dy * kBokPola);
                bool wolne = Pusto(hx, hy, potwor);
                for (int k = 0; k <= 45 && wolne; k += 5)
                    wolne = !KolizjaZTerenem(hx + static_cast<float>(k), hy);
                znalezione = wolne;
            }
        ASSERT_TRUE(znalezione) << "no open ground near the hero's home";

        TPostac& h = H();
        h.X = h.LastX = h.Cel.X = hx;
        h.Y = h.LastY = h.Cel.Y = hy;
        Sciezka.Reset();
        TPostac& m = P(potwor);
        m.X = m.LastX = m.Cel.X = hx + 45;
        m.Y = m.LastY = m.Cel.Y = hy;
        m.MacierzX = static_cast<std::uint8_t>(KomorkaPiksela(m.X)); // its leash holds here
        m.MacierzY = static_cast<std::uint8_t>(KomorkaPiksela(m.Y));
        m.Agresor = kBrak;
        m.AgresorStop = 0;
        m.Alfa = 255;
        m.Zdrowie = 100;

        ASSERT_TRUE(Czekaj([] { return Przeciwnik >= 0; }, 10)) << "the two never met";
        EXPECT_EQ(Przeciwnik, potwor);
        miejscePotwora_ = {m.X, m.Y};
        miejsceBohatera_ = {h.X, h.Y};
        // The next frame opens the fight behind a cover, then fades in from white.
        s_->Klatki(1);
        ASSERT_EQ(Ekran, kEkranWalka);
        ASSERT_EQ(Tryb, kTrybWalka);
        EXPECT_TRUE(Zanikanie);
        s_->Klatki(1);
        EXPECT_EQ(s_->okno.LastFrame().at(320, 200), 0xFFFFFFFFu) << "the fight begins with a white flash";
    }

    // The combat buttons are on offer and a click reaches them.
    static bool Przyciski() {
        const TStanWalki& w = StanWalki;
        return Ekran == kEkranWalka && w.FazaWalki == Faza::Czekanie && w.Tura == 1 && w.CzasFazy == 0 &&
               Przejscie == 0 && BlokadaKlatki == 0;
    }

    // The mouse rests over the button for a frame: the screen notes which action it points at.
    void Wskaz(int x) {
        s_->Mysz(x, kYPrzycisku);
        Klatka();
    }
    // The button is pressed and let go where the mouse is, and a frame runs. (A click that moves
    // the mouse first would clear the action the screen noted, as every move does.)
    void Wcisnij(int x) {
        InputEvent e;
        e.x = x;
        e.y = kYPrzycisku;
        e.button = MouseButton::Left;
        e.kind = InputKind::MouseDown;
        s_->okno.Push(e);
        e.kind = InputKind::MouseUp;
        s_->okno.Push(e);
        Klatka();
    }

    // One frame; the observer, if any, looks at it.
    void Klatka() {
        s_->Klatki(1);
        if (obserwator_) obserwator_();
    }

    // Plays the fight to its end with the button at x at every turn of the hero. Returns the
    // number of presses.
    int Walcz(int x) {
        int klikniecia = 0;
        for (int klatka = 0; klatka < 3000 && Przeciwnik >= 0; ++klatka) {
            if (!Przyciski()) {
                Klatka();
                continue;
            }
            Wskaz(x);
            Wcisnij(x);
            ++klikniecia;
            EXPECT_NE(StanWalki.FazaWalki, Faza::Czekanie) << "the click did nothing";
        }
        EXPECT_EQ(Przeciwnik, kBrak) << "the fight did not end";
        return klikniecia;
    }

    // Marks left on the map, as whole pixels.
    static bool SladW(TVector2 miejsce) {
        for (const TSlad& s : Slady)
            if (s.Krycie != 0 && s.X == static_cast<int>(miejsce.X) && s.Y == static_cast<int>(miejsce.Y))
                return true;
        return false;
    }

    // A weak monster: no bonuses, level 0, no items or spells.
    static void Slaby(TPostac& m) {
        m.Poziom = 0;
        m.Ofensywa = m.Defensywa = m.Kondycja = m.Umysl = 0;
        m.Bron = m.Zbroja = 0;
        m.Specjalizacja = false;
        m.Przedmioty.fill(0);
        m.Czary.fill(0);
    }

    FolderDanychGry folder_;
    std::unique_ptr<Scenariusz> s_;
    TVector2 dom_;
    TVector2 miejscePotwora_;
    TVector2 miejsceBohatera_;
    std::function<void()> obserwator_;
};

// The bag button opens the row of the hero's items, each with its count on a badge; the mouse
// rests on the first.
TEST_F(WalkaNaSwiecieTest, TheItemRowShowsTheCountsOnTheirBadges) {
    ASSERT_NO_FATAL_FAILURE(Spotkanie(Potwor()));
    ASSERT_TRUE(Czekaj([] { return Przyciski() && !Zanikanie; }, 200));
    constexpr int kXTorby = 296 + 24;
    Wskaz(kXTorby);
    Wcisnij(kXTorby);
    ASSERT_TRUE(Czekaj([] { return Przyciski(); }, 30));
    const auto n = static_cast<int>(StanWalki.MenuWalki.size()) - 1;
    ASSERT_GE(n, 2) << "a new hero carries two kinds of items and the way back";
    Wskaz(296 - 28 * n + 24);
    EXPECT_TRUE(ZgodnyZWzorcem(s_->okno.LastFrame(), "walka-przedmioty"));
}

TEST_F(WalkaNaSwiecieTest, TheHeroBeatsAWeakMonsterAndItIsGone) {
    const int potwor = Potwor();
    ASSERT_GE(potwor, 2);
    TPostac& m = P(potwor);
    Slaby(m);
    const std::uint8_t klasa = m.Klasa;
    const int nagroda = m.ParaSuma();
    ASSERT_LT(nagroda, H().Awans) << "the reward would raise the hero's level";
    const int zloto = H().Zloto;

    ASSERT_NO_FATAL_FAILURE(Spotkanie(potwor));
    int doswiadczenie = -1;
    int zlotoZaWalke = -1;
    int klatkiZwyciestwa = 0;
    obserwator_ = [&] {
        if (Przeciwnik < 0 || StanWalki.FazaWalki != Faza::Zamykanie) return;
        // The rewards on show until the way back to the world.
        doswiadczenie = StanWalki.DoswiadczenieZaWalke;
        zlotoZaWalke = StanWalki.ZlotoZaWalke;
        if (++klatkiZwyciestwa == 12) {
            EXPECT_TRUE(ZgodnyZWzorcem(s_->okno.LastFrame(), "walka-zwyciestwo"));
        }
    };

    // The hero's first turn, the mouse over ATAK: the information lines describe it.
    ASSERT_TRUE(Czekaj([] { return Przyciski() && !Zanikanie; }, 200));
    Wskaz(kXAtaku);
    EXPECT_EQ(StanWalki.WybranaAkcja, Kod::Atak);
    EXPECT_FALSE(StanGry.Opis1.empty());
    EXPECT_TRUE(ZgodnyZWzorcem(s_->okno.LastFrame(), "walka-tura-bohatera"));
    Wcisnij(kXAtaku);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Nabieg);

    // The blow lands: a number flies over the monster.
    ASSERT_TRUE(Czekaj([] { return !StanWalki.LiczbaPrzeciwnika.empty(); }, 60));
    s_->Klatki(2);
    EXPECT_TRUE(ZgodnyZWzorcem(s_->okno.LastFrame(), "walka-cios"));

    Walcz(kXAtaku);
    EXPECT_GT(klatkiZwyciestwa, 40);
    EXPECT_EQ(StanWalki.Zwyciezca, kBohater);
    EXPECT_EQ(StanWalki.NapisWalki, "BOGDAN WYGRYWA!");

    // Back in the world with the rewards booked.
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    EXPECT_EQ(doswiadczenie, nagroda);
    EXPECT_EQ(H().Doswiadczenie, nagroda);
    EXPECT_GE(zlotoZaWalke, 0); // an ordinary monster pays nine times out of ten
    EXPECT_EQ(H().Zloto, zloto + zlotoZaWalke);
    EXPECT_GE(H().Zdrowie, 1);
    EXPECT_FALSE(H().WWalce);
    EXPECT_EQ(Pokonani[klasa], 1);

    // The monster is gone and its mark lies where it fell; the world goes on without it.
    EXPECT_EQ(m.Klasa, 0);
    EXPECT_TRUE(SladW(miejscePotwora_));
    s_->Klatki(30);
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(m.Klasa, 0);
}

TEST_F(WalkaNaSwiecieTest, AStrongMonsterSendsTheHeroHomeWithATenthOfHisNextLevelLost) {
    const int potwor = Potwor();
    ASSERT_GE(potwor, 2);
    TPostac& m = P(potwor);
    Slaby(m); // no items or spells of its own: only its strength decides
    m.Poziom = 60;
    m.Bron = m.Zbroja = 40;
    H().Poziom = 3;
    H().LiczAwans();
    H().Doswiadczenie = 250;
    const int kara = H().Awans / 10;
    ASSERT_EQ(kara, 35);

    ASSERT_NO_FATAL_FAILURE(Spotkanie(potwor));
    Walcz(kXAtaku);
    EXPECT_EQ(StanWalki.Zwyciezca, potwor);
    EXPECT_EQ(StanWalki.NapisWalki, m.Imie + " WYGRYWA!");

    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    EXPECT_EQ(H().Zdrowie, 1);
    EXPECT_EQ(H().Doswiadczenie, 250 - kara);
    EXPECT_EQ(KomunikatTekst[0], "ZOSTAŁEŚ POKONANY! DOŚWIADCZENIE: -35!"_cp1250.str());
    EXPECT_GT(KomunikatCzas[0], 0);
    // At home, standing still, with a mark where he fell; the monster lives on where it was.
    EXPECT_EQ(H().X, dom_.X);
    EXPECT_EQ(H().Y, dom_.Y);
    EXPECT_EQ(H().Cel, dom_);
    EXPECT_EQ(H().MapaTyp, 0);
    EXPECT_TRUE(SladW(miejsceBohatera_));
    EXPECT_NE(m.Klasa, 0);
    EXPECT_FALSE(SladW(miejscePotwora_));
    s_->Klatki(30);
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(H().X, dom_.X);
}

TEST_F(WalkaNaSwiecieTest, TheHeroFleesAndTheMonsterStays) {
    const int potwor = Potwor();
    ASSERT_GE(potwor, 2);
    TPostac& m = P(potwor);
    H().Szybkosc = 40; // far faster than any monster: he moves first and always gets away
    const int doswiadczenie = H().Doswiadczenie;

    ASSERT_NO_FATAL_FAILURE(Spotkanie(potwor));
    ASSERT_TRUE(Czekaj(Przyciski, 60));
    Wskaz(kXUcieczki);
    Wcisnij(kXUcieczki);
    EXPECT_EQ(StanWalki.FazaWalki, Faza::Ucieczka);
    EXPECT_EQ(StanWalki.NapisWalki, "BOGDAN UCIEKA Z WALKI!");
    ASSERT_TRUE(Czekaj([] { return Przeciwnik < 0; }, 60));

    EXPECT_EQ(StanWalki.Zwyciezca, -1);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(Tryb, kTrybSwiat);
    EXPECT_EQ(H().Doswiadczenie, doswiadczenie);
    EXPECT_EQ(H().Zdrowie, 100);
    EXPECT_NE(m.Klasa, 0);
    EXPECT_EQ(m.Zdrowie, 100);
    EXPECT_FALSE(SladW(miejscePotwora_));
    // The monster lets him be for a while, though the two still stand together.
    EXPECT_GT(m.AgresorStop, 0);
    s_->Klatki(30);
    EXPECT_EQ(Przeciwnik, kBrak);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_NE(m.Klasa, 0);
}

} // namespace
