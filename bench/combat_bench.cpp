// One frame of a fight: the rules' step (KrokWalki) and the combat screen (RysujWalke), on the
// headless window with glyph sheets and pictures of the sizes the game's lists have — a
// region background, the bottom and top panels, the bars, button icons, effect icons, the spell
// picture and two figure packs of 239 × 240 frames. The hero keeps attacking a monster that cannot
// die, so every phase of an exchange is drawn in turn, with after-images and flying numbers.
//
// Run: ./bench/bench_combat --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/null/null_window.h"
#include "shell/lacza.h"
#include "shell/okno_gry.h"
#include "shell/walka_ekran.h"
#include "world/mapa.h"

namespace {

// A picture with soft vertical bands, half transparent at its edges, of w × h.
Image Obraz(int w, int h, std::uint32_t kolor) {
    Image img(w, h, kolor);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int krawedz = std::min({x, y, w - 1 - x, h - 1 - y});
            const std::uint32_t a = krawedz < 4 ? 0x80u : 0xFFu;
            img.at(x, y) = ((kolor & 0x00FFFFFFu) ^ static_cast<std::uint32_t>((x / 7) & 0x0F)) | (a << 24);
        }
    return img;
}

TImageListItem Kafle(int w, int h, int kolumny, int wiersze, std::uint32_t kolor) {
    TImageListItem item;
    item.Picture = Obraz(w * kolumny, h * wiersze, kolor);
    item.TileWidth = w;
    item.TileHeight = h;
    return item;
}

struct Walka {
    NullGameWindow okno;
    std::unique_ptr<TOknoGry> gra;
    std::unique_ptr<TWalkaOkna> w;

    Walka() {
        ResetujCalyStan();
        RandSeed(7);
        gra = std::make_unique<TOknoGry>(okno, nullptr, std::span<const std::uint8_t>{});
        gra->OmegaEkran.Init();
        // The two glyph sheets of the game font, one column of glyphs each, as the game has them.
        gra->OmegaInitGrafa.Items.push_back(Kafle(15, 24, 1, 56, 0xFFFFFFFF));
        gra->OmegaInitGrafa.Items.push_back(Kafle(8, 17, 1, 57, 0xFFFFFFFF));
        gra->OmegaInitGrafa.Init(&gra->OmegaEkran);
        gra->OmegaText.Init();

        auto& sys = gra->OmegaSysGrafa.Items;
        sys.resize(45);
        sys[3] = Kafle(640, 69, 1, 2, 0xFF303848); // bottom panel
        sys[5] = Kafle(48, 48, 8, 4, 0xFFC08040);  // button icons
        sys[6] = Kafle(640, 75, 1, 1, 0xFF202020); // top bar
        sys[7] = Kafle(318, 16, 3, 1, 0xFF404040); // bars
        sys[8] = Kafle(318, 16, 3, 1, 0xFFC02020);
        sys[9] = Kafle(318, 16, 3, 1, 0xFF2020C0);
        sys[10] = Kafle(24, 24, 13, 1, 0xFF60A060);  // effect icons
        sys[11] = Kafle(64, 64, 20, 1, 0xFFFFC060);  // spell pictures
        sys[12] = Kafle(180, 30, 1, 1, 0xFF000000);  // shadow
        sys[13] = Kafle(120, 120, 4, 1, 0xFF80FFFF); // casting glow
        sys[18] = Kafle(90, 90, 1, 1, 0xFFFF4040);   // a class's hit flash
        sys[27] = Kafle(640, 342, 1, 1, 0xFF407030); // the forest background
        sys[39] = Kafle(20, 20, 1, 1, 0xFF202020);   // count badge
        sys[43] = Kafle(74, 26, 4, 1, 0xFF505050);   // dice boxes
        gra->OmegaSysGrafa.Init(&gra->OmegaEkran);
        for (TOmegaImageList* paczka : {&gra->OmegaP1Grafa, &gra->OmegaP2Grafa}) {
            paczka->Items.push_back(Kafle(239, 240, 7, 1, 0xFF8090A0));
            paczka->Items.push_back(Kafle(239, 240, 7, 1, 0xFFA09080));
            paczka->Init(&gra->OmegaEkran);
        }

        Klasy[1].Nazwa = "RYCERZ";
        Klasy[1].Ofensywa = Klasy[1].Defensywa = Klasy[1].Kondycja = Klasy[1].Umysl = 3;
        Klasy[2].Nazwa = "TROLL";
        Klasy[2].Kondycja = 50;
        Klasy[2].Efekt = 5;
        PakietP1 = 1;
        PakietP2 = 2;
        Kraina = 27;
        TPostac& h = Postacie[kBohater];
        h.Klasa = h.MacierzK = 1;
        h.Imie = "BOHATER";
        h.Poziom = 10;
        h.Bron = 6;
        h.Zdrowie = 100;
        h.Szybkosc = 5;
        h.Statusy = 0;
        TPostac& m = Postacie[2];
        m.Klasa = m.MacierzK = 2;
        m.Imie = "TROLL";
        m.Poziom = 100;
        m.Zdrowie = 100;
        m.Przedmioty = {};
        w = std::make_unique<TWalkaOkna>(*gra);
        Rozpocznij();
    }

    void Rozpocznij() {
        Tryb = kTrybSwiat;
        Przeciwnik = 2;
        RozpocznijWalke(*w);
        Przejscie = 0;
        Postacie[kBohater].Statusy = Status::Regeneracja | Status::AmuletUniku | Status::PierscienAtaku;
        Postacie[2].Statusy = Status::TrupiJad | Status::SilaSmoka;
    }

    void Klatka() {
        if (Przeciwnik < 0) Rozpocznij();
        UstalWalczacych();
        TStanWalki& s = StanWalki;
        if (s.FazaWalki == Faza::Czekanie && s.Tura == 1 && s.CzasFazy == 0) {
            s.WybranaAkcja = Kod::Atak;
            WykonajAkcje(*w);
        }
        // The troll never falls and the hero never tires.
        Postacie[2].Zycie = std::max(Postacie[2].Zycie, 100);
        Postacie[kBohater].Zycie = std::max(Postacie[kBohater].Zycie, 20);
        gra->OmegaEkran.BeginRender();
        KrokWalki(*w);
        RysujWalke(*gra);
        ZakonczWalke(*w);
    }
};

void BM_KlatkaWalki(benchmark::State& state) {
    Walka walka;
    MyszX = 450;
    MyszY = 200;
    for (int i = 0; i < 100; ++i)
        walka.Klatka(); // into the rhythm of the exchanges
    for (auto _ : state) {
        walka.Klatka();
        benchmark::DoNotOptimize(walka.gra->OmegaEkran.Frame().pixels.data());
    }
}
BENCHMARK(BM_KlatkaWalki)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
