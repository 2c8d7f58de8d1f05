// The start of a fight on the game's own data: a new game is started and a monster of the world
// is put on open ground 120 pixels from the hero, just inside the distance at which it notices
// him; it walks up, the two meet and the fight opens with its opponent's figure pack. Frames are
// paced as the game paces them, 30 a second, and each frame's work on the frame thread is timed,
// from the monster's placing until the combat screen has faded in. One fight for each of the first
// monster classes of the world, each in a game of its own.
//
// Run: ./bench/bench_fight_start [fights (8)] [game data folder (the configured one)]
// (prints each fight's longest frame, the frame that opened the fight and the memory held after it,
// then the spread)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "scenariusz/folder_danych.h"
#include "scenariusz/scenariusz.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/sciezka.h"

namespace {

constexpr float kOdleglosc = 120.0f;

TPostac& P(int i) {
    return Postacie[static_cast<std::size_t>(i)];
}

bool Potwor(const TPostac& p) {
    return p.Klasa >= 1 && p.Klasa <= kLiczbaKlasBestiariusza && !p.Pozytyw && p.Ruch && p.MapaTyp == 0 &&
           p.Zadanie == 0 && p.Pakiet != Pakiety::Boss;
}

// Nobody else near the point who could step in.
bool Pusto(float x, float y, int potwor) {
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = P(i);
        if (i == potwor || p.Klasa == 0 || p.MapaTyp != 0) continue;
        const float zasieg = p.Pozytyw ? 100.0f : 500.0f;
        if (std::fabs(p.X - x) < zasieg && std::fabs(p.Y - y) < zasieg) return false;
    }
    return true;
}

struct Wynik {
    double najdluzsza = 0, otwarcie = 0; // ms
    int klatek = 0, ktora = 0;           // frames run, the longest one's number
    int klasa = 0;
};

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One fight against the first monster of class `klasa`; false when it could not be set up.
bool Walka(const std::string& folder, int klasa, Wynik& wynik) {
    Scenariusz s(folder, 5);
    if (!s.utworzone || !s.NowyBohaterNaMapie("BOGDAN")) {
        std::fprintf(stderr, "class %d: the game did not start\n", klasa);
        return false;
    }
    int potwor = -1;
    for (int i = 2; i < kLiczbaPostaci && potwor < 0; ++i)
        if (Potwor(P(i)) && P(i).Klasa == klasa) potwor = i;
    if (potwor < 0) return false; // no such monster on the surface

    // Open ground near the hero's home with a free line to the monster's place.
    TPostac& h = P(kBohater);
    const float domX = h.X, domY = h.Y;
    bool znalezione = false;
    float hx = 0, hy = 0;
    for (int dy = -8; dy <= 8 && !znalezione; ++dy)
        for (int dx = -8; dx <= 8 && !znalezione; ++dx) {
            if (std::abs(dx) + std::abs(dy) < 3) continue;
            hx = domX + static_cast<float>(dx * kBokPola);
            hy = domY + static_cast<float>(dy * kBokPola);
            bool wolne = Pusto(hx, hy, potwor);
            for (float k = 0; k <= kOdleglosc && wolne; k += 5)
                wolne = !KolizjaZTerenem(hx + k, hy);
            znalezione = wolne;
        }
    if (!znalezione) {
        std::fprintf(stderr, "class %d: no open ground near the hero's home\n", klasa);
        return false;
    }
    h.X = h.LastX = h.Cel.X = hx;
    h.Y = h.LastY = h.Cel.Y = hy;
    Sciezka.Reset();
    TPostac& m = P(potwor);
    m.X = m.LastX = m.Cel.X = hx + kOdleglosc;
    m.Y = m.LastY = m.Cel.Y = hy;
    m.MacierzX = static_cast<std::uint8_t>(KomorkaPiksela(m.X));
    m.MacierzY = static_cast<std::uint8_t>(KomorkaPiksela(m.Y));
    m.Agresor = kBrak;
    m.AgresorStop = 0;
    m.Alfa = 255;
    m.Zdrowie = 100;

    // Until the fight is on and its fade is over, at most 20 s of game time.
    wynik = Wynik{};
    wynik.klasa = klasa;
    bool walka = false;
    const auto krok = std::chrono::microseconds(1000000 / 30);
    auto nastepna = std::chrono::steady_clock::now();
    for (int i = 0; i < 600; ++i) {
        std::this_thread::sleep_until(nastepna);
        nastepna += krok;
        const auto start = std::chrono::steady_clock::now();
        s.Klatki(1);
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        if (ms > wynik.najdluzsza) {
            wynik.najdluzsza = ms;
            wynik.ktora = wynik.klatek;
        }
        ++wynik.klatek;
        // The fight's screen is on and its packs are loaded: the first such frame is the one
        // that loaded them.
        if (!walka && Ekran == kEkranWalka && Przejscie == 0) {
            walka = true;
            wynik.otwarcie = ms;
        }
        if (walka && !Zanikanie) return true;
    }
    std::fprintf(stderr, "class %d: no fight after %d frames\n", klasa, wynik.klatek);
    return false;
}

// This process's resident set now and at its peak, in MiB (VmRSS, VmHWM).
void Pamiec(double& teraz, double& szczyt) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) teraz = std::atof(line.c_str() + 6) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0) szczyt = std::atof(line.c_str() + 6) / 1024.0;
    }
}

void Rozrzut(const char* nazwa, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    const double mediana = v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
    std::printf("%-40s%7.2f / %7.2f / %7.2f\n", nazwa, v.front(), mediana, v.back());
}

} // namespace

int main(int argc, char** argv) {
    const int walki = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    const std::string dane = argc > 2 ? argv[2] : MORVANE_DATA_DIR;
    if (!std::filesystem::exists(std::filesystem::path(dane) / "World.map")) {
        std::fprintf(stderr, "no game data in %s\n", dane.c_str());
        return 1;
    }
    FolderNaDanych folder(dane, "mv-walka");
    if (!folder.Gotowy()) return 1;
    std::vector<double> najdluzsze, otwarcia;
    for (int klasa = 1; klasa <= kLiczbaKlasBestiariusza && static_cast<int>(najdluzsze.size()) < walki;
         ++klasa) {
        Wynik w;
        if (!Walka(folder.Sciezka(), klasa, w)) continue;
        std::printf(
            "class %2d: %3d frames, longest %6.2f ms (frame %d), the fight's opening frame %6.2f ms\n",
            w.klasa, w.klatek, w.najdluzsza, w.ktora, w.otwarcie);
        double teraz = 0, szczyt = 0;
        Pamiec(teraz, szczyt);
        std::printf("          resident %.1f MiB, peak %.1f MiB\n", teraz, szczyt);
        najdluzsze.push_back(w.najdluzsza);
        otwarcia.push_back(w.otwarcie);
    }
    if (najdluzsze.empty()) {
        std::fprintf(stderr, "no fight could be set up\n");
        return 1;
    }
    std::printf("\n%zu fights, min / median / max (ms):\n", najdluzsze.size());
    Rozrzut("  longest frame of the approach and start", najdluzsze);
    Rozrzut("  the frame that loads the packs", otwarcia);
    return 0;
}
