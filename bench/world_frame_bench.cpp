// One frame of the busiest view of the generated world: the game started on the forged data as a
// player starts it, the hero put where the view holds the most to draw, the mouse over the view.
//
// The busiest view is found by weighing every cell of both maps by what the map drawing does
// there beyond the ground tile (an object with its shadow 2, a transition, a pulsing overlay, an
// entrance or a portal 1 each, a character or a pick-up at home 3) and adding the darkness of the
// crypts (a full-screen blend, as much as 128 tiles); the view of 15 × 10 cells with the largest
// sum wins, one on the surface (argument 0) and one in the crypts (argument 1).
//
// Two timings of each: the whole frame (world step of all 1,051 characters, the map, the darkness, the
// overlays and the presenting of the picture), and its drawing alone (the map, the darkness and
// the overlays with the cursor). Fights are kept from starting, so every frame is a map frame.
//
// The data is that of the folder named by the environment variable MORVANE_DATA_DIR, else the
// data folder the build was configured with.
//
// Run: ./bench/bench_world_frame --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/null/null_audio.h"
#include "engine/null/null_window.h"
#include "persistence/zapis.h"
#include "shell/lacza.h"
#include "shell/mapa_rysuj.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/wbudowane_obrazy.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/sciezka.h"

namespace fs = std::filesystem;

namespace {

constexpr int kObrazCiemnosciKrypt = 8; // of the map pictures
constexpr int kWagaCiemnosci = 128;

fs::path FolderDanych() {
    const char* env = std::getenv("MORVANE_DATA_DIR");
    return fs::path(env != nullptr && *env != '\0' ? env : MORVANE_DATA_DIR);
}

// A scratch game folder with the data linked in, so settings and saves stay out of the data.
class FolderGry {
  public:
    FolderGry() {
        std::string wzor = (fs::temp_directory_path() / "mv-bench-XXXXXX").string();
        if (::mkdtemp(wzor.data()) == nullptr) return;
        sciezka_ = wzor;
        std::error_code blad;
        for (const char* nazwa : {"World.map", "Gfx", "Txt", "Sfx", "CZYTAJTO.TXT"})
            if (fs::exists(FolderDanych() / nazwa))
                fs::create_symlink(FolderDanych() / nazwa, sciezka_ / nazwa, blad);
    }
    ~FolderGry() {
        std::error_code blad;
        if (!sciezka_.empty()) fs::remove_all(sciezka_, blad);
    }
    FolderGry(const FolderGry&) = delete;
    FolderGry& operator=(const FolderGry&) = delete;
    std::string Sciezka() const { return sciezka_.string() + "/"; }

  private:
    fs::path sciezka_;
};

struct TWidok {
    int mapa = 0, kolumna = 0, wiersz = 0;
    long waga = -1;
};

// The hero cell of map `mapa` whose view has the most to draw (see the top of the file).
TWidok NajbardziejZajetyWidok(int mapa) {
    constexpr int n = kBokMapy;
    std::vector<long> waga(static_cast<std::size_t>(2 * n * n), 0);
    const auto pole = [&](int m, int w, int k) -> long& {
        return waga[static_cast<std::size_t>((m * n + w) * n + k)];
    };
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < n; ++w)
            for (int k = 0; k < n; ++k) {
                const auto uw = static_cast<std::size_t>(w), uk = static_cast<std::size_t>(k);
                const int g = Mapa.Grunty[m][uw][uk], ng = Mapa.NadGrunty[m][uw][uk];
                const int rodzaj = RodzajWyzwalacza(Mapa.Wyzwalacze[m][uw][uk]);
                long& v = pole(m, w, k);
                v += Mapa.Obiekty[m][uw][uk] != 0 ? 2 : 0;
                v += ng > 15 && (ng & 15) != 0 ? 1 : 0;
                v += (g >= 45 && g <= 47) || (g >= 51 && g <= 53) || (g >= 57 && g <= 59) ? 1 : 0;
                v += (rodzaj >= 1 && rodzaj <= 6) || (rodzaj >= 84 && rodzaj <= 90) ? 1 : 0;
            }
    for (const TPostac& p : Postacie)
        if (p.Klasa != 0) pole(p.MapaTyp != 0 ? 1 : 0, p.MacierzY, p.MacierzX) += 3;
    for (const TSkarb& s : Skarby)
        if (s.Zawartosc != 0) pole(s.NrMapy != 0 ? 1 : 0, s.Y / kBokPola, s.X / kBokPola) += 3;

    // Sums over rectangles from a table of prefix sums.
    std::vector<long> suma(static_cast<std::size_t>(2 * (n + 1) * (n + 1)), 0);
    const auto s = [&](int m, int w, int k) -> long& {
        return suma[static_cast<std::size_t>((m * (n + 1) + w) * (n + 1) + k)];
    };
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < n; ++w)
            for (int k = 0; k < n; ++k)
                s(m, w + 1, k + 1) = pole(m, w, k) + s(m, w, k + 1) + s(m, w + 1, k) - s(m, w, k);
    TWidok najlepszy;
    for (int m = mapa; m == mapa; ++m)
        for (int w = 0; w < n; ++w)
            for (int k = 0; k < n; ++k) {
                const int x = std::clamp(k * kBokPola + kSrodekPostaci - 320, 0, kMaxKameraX);
                const int y = std::clamp(w * kBokPola + kSrodekPostaci - 215, 0, kMaxKameraY);
                const int k0 = x / kBokPola, w0 = y / kBokPola;
                const int k1 = std::min(k0 + 15, n), w1 = std::min(w0 + 10, n);
                const long v =
                    s(m, w1, k1) - s(m, w0, k1) - s(m, w1, k0) + s(m, w0, k0) + (m == 1 ? kWagaCiemnosci : 0);
                if (v > najlepszy.waga) najlepszy = TWidok{m, k, w, v};
            }
    return najlepszy;
}

// The game, started and standing in the busiest view.
struct TUklad {
    FolderGry folder; // destroyed last: the game may write its save on the way out
    NullGameWindow okno;
    NullAudioBackend audio;
    TOknoGry gra{okno, &audio, WbudowaneObrazyOil()};
    TWidok widok;
    std::string blad;

    void Klatki(int ile) {
        for (int i = 0; i < ile && !StanOkna.Zamknij; ++i) {
            InputEvent e;
            while (okno.PollEvent(e))
                gra.OnInput(e);
            gra.OmegaCzasTimer();
        }
    }
    void Mysz(int x, int y, InputKind rodzaj) {
        InputEvent e;
        e.kind = rodzaj;
        e.x = x;
        e.y = y;
        e.button = rodzaj == InputKind::MouseMove ? MouseButton::None : MouseButton::Left;
        okno.Push(e);
    }

    TUklad() {
        if (!fs::exists(FolderDanych() / "World.map") || !fs::exists(FolderDanych() / "Gfx" / "Mapa.oil")) {
            blad = "no generated game data in " + FolderDanych().string() +
                   " (forge it or set MORVANE_DATA_DIR)";
            return;
        }
        ResetujCalyStan();
        if (!gra.FormCreate(folder.Sciezka())) {
            blad = "the game window cannot be made";
            return;
        }
        RandSeed(1);
        Klatki(2);
        if (KodBledu != 0) {
            blad = "the game data does not load (error " + std::to_string(KodBledu) + ")";
            return;
        }
        Zapis.UstawImie("ALDO"_cp1250);
        WybranySlot = 6;
        WybranaKlasa = 1;
        WczytajSlot = false;
        RozpocznijGre(gra);
        Klatki(3);
        Mysz(320, 240, InputKind::MouseDown); // past the opening story
        Mysz(320, 240, InputKind::MouseUp);
        Klatki(40);
        Mysz(400, 180, InputKind::MouseMove);
        if (Ekran != kEkranMapa) blad = "the game did not reach the map";
    }

    // The hero (and with him the camera) into the busiest view of a map.
    void Postaw(int mapa) {
        widok = NajbardziejZajetyWidok(mapa);
        TPostac& h = Postacie[kBohater];
        AktywnaMapa = static_cast<std::uint8_t>(widok.mapa);
        h.MapaTyp = static_cast<std::uint8_t>(widok.mapa);
        h.X = h.LastX = static_cast<float>(widok.kolumna * kBokPola + kSrodekPostaci);
        h.Y = h.LastY = static_cast<float>(widok.wiersz * kBokPola + kSrodekPostaci);
        h.Agresor = kBrak;
        Sciezka.Reset();
        BezWalki();
        Klatki(2);
    }

    // Every frame stays a map frame: the characters that reach the hero do not start a fight.
    void BezWalki() {
        Przeciwnik = kBrak;
        Ekran = kEkranMapa;
        Tryb = kTrybSwiat;
    }
};

TUklad& Uklad() {
    static const std::unique_ptr<TUklad> uklad = std::make_unique<TUklad>();
    return *uklad;
}

std::string Etykieta(const TWidok& w) {
    return "map " + std::to_string(w.mapa) + " cell " + std::to_string(w.kolumna) + "," +
           std::to_string(w.wiersz) + " weight " + std::to_string(w.waga);
}

void BM_KlatkaSwiata(benchmark::State& state) {
    TUklad& u = Uklad();
    if (!u.blad.empty()) {
        state.SkipWithError(u.blad.c_str());
        return;
    }
    u.Postaw(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        u.BezWalki();
        u.gra.OmegaCzasTimer();
        benchmark::ClobberMemory();
    }
    state.SetLabel(Etykieta(u.widok));
}
BENCHMARK(BM_KlatkaSwiata)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RysunekKlatki(benchmark::State& state) {
    TUklad& u = Uklad();
    if (!u.blad.empty()) {
        state.SkipWithError(u.blad.c_str());
        return;
    }
    u.Postaw(static_cast<int>(state.range(0)));
    TOknoGry& gra = u.gra;
    for (auto _ : state) {
        u.BezWalki();
        ++Klatka;
        StanGry.WskazanaPostac = StanGry.WskazanyObiekt = StanGry.WskazanePole = -1;
        RysujMape(gra);
        if (AktywnaMapa == 1 && gra.OmegaMapGrafa.Count() > kObrazCiemnosciKrypt)
            gra.OmegaMapGrafa.GetItem(kObrazCiemnosciKrypt).Draw(0, 0, -1, 11);
        RysujNakladki(gra);
        benchmark::ClobberMemory();
    }
    state.SetLabel(Etykieta(u.widok));
}
BENCHMARK(BM_RysunekKlatki)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
