#pragma once
// A small world for the walking, world-step and drawing tests: a grass surface, a hero, and
// helpers to put characters, walls and triggers on it. Every state the world rules read starts
// from its program-start value.
#include <gtest/gtest.h>

#include <vector>

#include "characters/postac.h"
#include "characters/slady.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "shell/lacza.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

class SwiatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CzystyStan();
        for (auto& wiersz : Mapa.Grunty[0])
            wiersz.fill(1);
        for (auto& wiersz : Mapa.Grunty[1])
            wiersz.fill(1);
        Ekran = kEkranMapa;
        Tryb = kTrybSwiat;
        Klatka = 1;
        KlatkaSwiata = 1;
        RandSeed(7);
        StanRuchu.Lacza.Dzwiek = [this](int n) { dzwieki.push_back(n); };
        StanKroku.Lacza.Dzwiek = [this](int n) { dzwieki.push_back(n); };
        StanKroku.Lacza.Zanikaj = [this](int r, int g, int b) { zaniki.push_back(ColorARGB(r, g, b)); };
        // The other player's hero offline: parked in the corner of the crypts.
        TPostac& g = Postacie[kGracz2];
        g.X = g.Y = g.Cel.X = g.Cel.Y = 1.0f;
        g.MapaTyp = 1;
        UstawBohatera(2000, 2000);
    }
    void TearDown() override { CzystyStan(); }

    static void CzystyStan() {
        ResetujCalyStan(Lacza::Puste);
        PodlaczSiec(); // the packets the world's rules send, as the game joins them
    }

    // The own hero, standing at (x, y) on the surface.
    static TPostac& UstawBohatera(float x, float y) {
        TPostac& h = Postacie[kBohater];
        h.Klasa = h.MacierzK = 1;
        h.Pozytyw = h.RealPozytyw = true;
        h.Ruch = true;
        Stoj(h, x, y);
        Sciezka.Reset();
        return h;
    }

    // Character i of the class at (x, y), standing, at home in its cell.
    static TPostac& Postac(int i, float x, float y, bool pozytyw = false, bool ruch = true) {
        TPostac& p = Postacie[static_cast<std::size_t>(i)];
        p.Klasa = p.MacierzK = 5;
        p.Pozytyw = p.RealPozytyw = pozytyw;
        p.Ruch = ruch;
        p.MacierzX = static_cast<std::uint8_t>(KomorkaPiksela(x));
        p.MacierzY = static_cast<std::uint8_t>(KomorkaPiksela(y));
        p.RandomB = 99;
        Stoj(p, x, y);
        return p;
    }

    static void Stoj(TPostac& p, float x, float y) {
        p.X = p.LastX = p.Cel.X = x;
        p.Y = p.LastY = p.Cel.Y = y;
        p.MapaTyp = 0;
    }

    // A walk of character i towards (x, y) as the world step starts it.
    static void Idz(TPostac& p, float x, float y) {
        p.Cel = TVector2{x, y};
        p.LiczStopnie(false);
    }

    static void Woda(int kolumna, int wiersz) {
        Mapa.Grunty[0][static_cast<std::size_t>(wiersz)][static_cast<std::size_t>(kolumna)] = 16;
    }
    static void Wyzwalacz(int kolumna, int wiersz, int rodzaj, int parametr, int mapa = 0) {
        Mapa.Wyzwalacze[static_cast<std::size_t>(mapa)][static_cast<std::size_t>(wiersz)]
                       [static_cast<std::size_t>(kolumna)] =
            SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(parametr));
    }

    std::vector<int> dzwieki;
    std::vector<TOmegaColor> zaniki;
};
