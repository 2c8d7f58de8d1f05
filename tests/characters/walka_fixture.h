#pragma once
// A fight between the hero (entry 0) and a monster (entry 2) whose classes have no base values,
// so that every range is set by the bonus fields alone: damage Bron..Bron + Ofensywa, resistance
// Zbroja..Zbroja + Defensywa, life 3 x Kondycja, mana 2 x Umysl. The window's sounds, fades and
// songs are recorded.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "characters/postac_fixture.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "towns/zadania_postep.h"
#include "world/mapa.h"

struct NagranieWalki final : TWyjscieWalki {
    std::vector<int> dzwieki;
    std::vector<std::array<int, 4>> zanikania; // r, g, b, speed
    std::vector<int> muzyka;

    void Dzwiek(TDzwiek n) override { dzwieki.push_back(n); }
    void Zanikaj(int r, int g, int b, float s) override {
        zanikania.push_back({r, g, b, static_cast<int>(s)});
    }
    void Muzyka(int z) override { muzyka.push_back(z); }
};

class WalkaFixture : public PostacFixture {
  protected:
    static constexpr int kPotwor = 2;
    static constexpr std::uint8_t kKlasaBohatera = 1;
    static constexpr std::uint8_t kKlasaPotwora = 5;

    void SetUp() override {
        PostacFixture::SetUp();
        StanPostaci.Lacza.Przeciwnik = [] { return Przeciwnik; };
        PodlaczWalke();
        PodlaczSiec(); // the packets the fight sends, as the game joins them
        UstawKlase(kKlasaBohatera, "RYCERZ", 0, 0, 0, 0, 0);
        UstawKlase(kKlasaPotwora, "SZCZUR", 0, 0, 0, 0, 3);

        TPostac& h = Postac(kBohater, kKlasaBohatera);
        h.Imie = "HERO";
        h.Zdrowie = 100;
        h.LiczAwans();
        TPostac& m = Postac(kPotwor, kKlasaPotwora);
        m.Imie = "SZCZUR";
        m.Zdrowie = 100;
        m.Pozytyw = false;
    }

    static TPostac& H() { return Postacie[kBohater]; }
    static TPostac& M() { return Postacie[kPotwor]; }

    // Damage lo..hi and resistance lo..hi, life and mana limits.
    static void Statystyki(TPostac& p, int obrMin, int obrMax, int odpMin, int odpMax, int zycieMax = 30,
                           int manaMax = 20) {
        p.Bron = static_cast<std::uint8_t>(obrMin);
        p.Ofensywa = static_cast<std::uint8_t>(obrMax - obrMin);
        p.Zbroja = static_cast<std::uint8_t>(odpMin);
        p.Defensywa = static_cast<std::uint8_t>(odpMax - odpMin);
        p.Kondycja = static_cast<std::uint8_t>(zycieMax / 3);
        p.Umysl = static_cast<std::uint8_t>(manaMax / 2);
    }

    // A fight already under way: full life and mana, the given side to move, phase 0.
    static void Trwa(int tura) {
        Przeciwnik = kPotwor;
        Tryb = kTrybWalka;
        Ekran = kEkranWalka;
        StanWalki.Tura = static_cast<std::uint8_t>(tura);
        for (TPostac* p : {&H(), &M()}) {
            p->Zycie = p->ZycieMax();
            p->Mana = p->ManaMax();
            p->WWalce = true;
        }
        H().WalkaX = kWalkaXBohatera;
        M().WalkaX = kWalkaXPrzeciwnika;
        UstalWalczacych();
        UstawMenuWalki(0);
    }

    // The first seed 1..2000 for which `akcja` leaves `warunek` true; the state is put back after
    // every try, and once more before the seed is returned.
    int Ziarno(const std::function<void()>& akcja, const std::function<bool()>& warunek) {
        const TPostac h = H();
        const TPostac m = M();
        const TStanWalki s = StanWalki;
        const auto przywroc = [&] {
            H() = h;
            M() = m;
            StanWalki = s;
        };
        for (int z = 1; z <= 2000; ++z) {
            RandSeed(static_cast<std::uint32_t>(z));
            akcja();
            const bool ok = warunek();
            przywroc();
            if (ok) return z;
        }
        ADD_FAILURE() << "no seed gives the wanted outcome";
        return 1;
    }

    // The acting side carries out an action.
    void Wykonaj(int kod) {
        UstalWalczacych();
        StanWalki.WybranaAkcja = static_cast<std::uint8_t>(kod);
        WykonajAkcje(w);
    }

    // Frames until the phase machine is back in phase 0, shows a turn effect (13) or has a
    // decision (18); returns the phases passed through, each listed once per change.
    std::vector<int> DoKonca(int maks = 400) {
        std::vector<int> fazy{StanWalki.FazaWalki};
        for (int i = 0; i < maks; ++i) {
            KrokWalki(w);
            const int f = StanWalki.FazaWalki;
            if (f == fazy.back()) continue;
            fazy.push_back(f);
            if (f == Faza::Czekanie || f == Faza::EfektTury || f == Faza::Rozstrzygnieta) break;
        }
        return fazy;
    }

    // The marks left on the map, as (x, y) of the fallen.
    static std::vector<std::pair<int, int>> MiejscaSladow() {
        std::vector<std::pair<int, int>> wynik;
        for (const TSlad& s : Slady) {
            if (s.Krycie != 0) wynik.emplace_back(s.X, s.Y);
        }
        return wynik;
    }

    NagranieWalki w;
};
