// The world step of all 1,051 characters in one frame, and one full map frame, on a world the
// size of the generated one: 256 × 256 cells with a wall of water around the edge, woods of
// objects, about 700 monsters and 200 people spread over the surface, the hero in the middle of a
// busy area.
//
// Run: ./bench/bench_world_step --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "characters/postac.h"
#include "characters/slady.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/image_list.h"
#include "engine/null/null_window.h"
#include "shell/lacza.h"
#include "shell/mapa_rysuj.h"
#include "shell/okno_gry.h"
#include "shell/swiat_tik.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"

namespace {

// A small fixed generator, so every run builds the same world.
class Lcg {
  public:
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint32_t state_ = 2024;
};

constexpr int kPotwory = 700;
constexpr int kLudzie = 200;

void ZbudujSwiat() {
    ResetujCalyStan();
    StanRuchu.reset();
    StanKroku.reset();
    StanSwiata.reset();
    StanSladow.reset();
    RandSeed(5);
    Lcg los;
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < kBokMapy; ++w)
            for (int k = 0; k < kBokMapy; ++k) {
                const bool brzeg = w < 2 || k < 2 || w > 253 || k > 253;
                Mapa.Grunty[m][w][k] = static_cast<std::uint8_t>(brzeg ? 16 : 1 + los.Below(12));
                Mapa.NadGrunty[m][w][k] =
                    static_cast<std::uint8_t>(los.Below(4) == 0 ? 0x90 | (1 + los.Below(14)) : 0);
                Mapa.Obiekty[m][w][k] =
                    static_cast<std::uint8_t>(!brzeg && los.Below(10) == 0 ? 1 + los.Below(20) : 0);
            }
    // The characters: the busiest quarter around the hero gets a third of them.
    const auto wolnePole = [&](int od, int zakres, int& k, int& w) {
        do {
            k = od + los.Below(zakres);
            w = od + los.Below(zakres);
        } while (Mapa.Zablokowane(0, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)));
    };
    for (int i = 2; i < 2 + kPotwory + kLudzie; ++i) {
        TPostac& p = Postacie[static_cast<std::size_t>(i)];
        int k = 0, w = 0;
        if (i % 3 == 0)
            wolnePole(110, 36, k, w);
        else
            wolnePole(4, 248, k, w);
        const bool potwor = i < 2 + kPotwory;
        p.Klasa = p.MacierzK = static_cast<std::uint8_t>(potwor ? 5 + los.Below(20) : 31 + los.Below(10));
        p.Pozytyw = p.RealPozytyw = !potwor;
        p.Ruch = potwor || los.Below(2) == 0;
        p.MacierzX = static_cast<std::uint8_t>(k);
        p.MacierzY = static_cast<std::uint8_t>(w);
        p.RandomB = static_cast<std::uint8_t>(los.Below(100));
        p.X = p.LastX = p.Cel.X = static_cast<float>(k * 49 + 25);
        p.Y = p.LastY = p.Cel.Y = static_cast<float>(w * 49 + 25);
        p.Zdrowie = 100;
    }
    TPostac& h = Postacie[kBohater];
    h.Klasa = h.MacierzK = 1;
    h.Pozytyw = h.Ruch = true;
    h.X = h.LastX = h.Cel.X = 128 * 49 + 25;
    h.Y = h.LastY = h.Cel.Y = 128 * 49 + 25;
    for (int w = 126; w <= 130; ++w)
        for (int k = 126; k <= 130; ++k)
            Mapa.Obiekty[0][static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = 0;
    TPostac& g = Postacie[kGracz2];
    g.X = g.Y = g.Cel.X = g.Cel.Y = 1.0f;
    g.MapaTyp = 1;
    Sciezka.Reset();
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;
    Ustawienia.TrybSieci = TRolaSieci::Sam;
}

// The world as it walks: the hero wanders between two points so the route planner works too,
// fights are never started (the monsters that reach him keep asking).
void BM_KrokSwiata(benchmark::State& state) {
    ZbudujSwiat();
    TPostac& h = Postacie[kBohater];
    for (auto _ : state) {
        ++Klatka;
        ++KlatkaSwiata;
        if (KlatkaSwiata % 120 == 0) {
            h.Cel = TVector2{h.X + static_cast<float>(KlatkaSwiata % 240 == 0 ? 150 : -150), h.Y};
            NowaSciezka = true;
        }
        Przeciwnik = -1;
        KrokSwiata(0, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLiczbaPostaci);
}
BENCHMARK(BM_KrokSwiata)->Unit(benchmark::kMicrosecond);

Image Kafle(int bok, int ile, std::uint32_t ziarno, bool przezroczyste) {
    Image img(bok * ile, bok, 0);
    Lcg los;
    for (std::uint32_t n = 0; n < ziarno; ++n)
        los.Next();
    for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok * ile; ++x) {
            const int dx = x % bok - bok / 2, dy = y - bok / 2;
            const bool wnetrze = dx * dx + dy * dy < bok * bok / 5;
            const auto c = static_cast<std::uint8_t>(los.Below(256));
            img.at(x, y) = przezroczyste && !wnetrze
                               ? 0u
                               : ColorARGB(c, 255 - c, (x / bok) * 9, przezroczyste ? 220 : 255);
        }
    return img;
}

void BM_RysujMape(benchmark::State& state) {
    ZbudujSwiat();
    NullGameWindow okno;
    TOknoGry gra(okno, nullptr, {});
    const int bok[] = {49, 49, 49, 49, 49, 49, 49, 49, 640, 49};
    const int ile[] = {60, 20, 90, 90, 13, 20, 8, 1, 1, 20};
    for (int n = 0; n < 10; ++n) {
        TImageListItem item;
        item.TileWidth = bok[n];
        item.TileHeight = n == 8 ? 480 : bok[n];
        item.Picture = n == 8 ? Image(640, 480, 0xFF808080u)
                              : Kafle(bok[n], ile[n], static_cast<std::uint32_t>(n), n != 0);
        gra.OmegaMapGrafa.Items.push_back(std::move(item));
    }
    gra.OmegaMapGrafa.Init(&gra.OmegaEkran);
    KrokSwiata(0, 0); // camera on the hero
    MyszX = 320;
    MyszY = 200;
    for (auto _ : state) {
        ++Klatka;
        StanGry.WskazanaPostac = StanGry.WskazanyObiekt = -1;
        RysujMape(gra);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RysujMape)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
