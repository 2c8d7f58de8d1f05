// The review pictures: the real game on the forged data, driven through the scenario driver, each
// view written as a PNG. The main menu; the hero in the first town, beside the start place, at its
// harbour, on the shore of a pond in the woods north-west of it and in the first crypt; the hero
// among the monsters of every region of the surface; the smith's screen; a fight as it opens.
//
//   review DATA OUT    DATA: a game folder with forged data; OUT: the folder for the pictures
#include <cstdio>
#include <filesystem>
#include <string>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "scenariusz/folder_danych.h"
#include "scenariusz/scenariusz.h"
#include "towns/usluga.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/sciezka.h"

namespace {

struct TPole {
    int kolumna, wiersz;
};

// The hero standing in the middle of a cell of a map; the camera follows in the next frame.
void Postaw(std::uint8_t mapa, TPole pole) {
    TPostac& h = Postacie[kBohater];
    AktywnaMapa = mapa;
    h.MapaTyp = mapa;
    h.X = h.LastX = h.Cel.X = static_cast<float>(pole.kolumna * kBokPola + kSrodekPostaci);
    h.Y = h.LastY = h.Cel.Y = static_cast<float>(pole.wiersz * kBokPola + kSrodekPostaci);
    h.Agresor = kBrak;
    h.WybranyPrzedmiot = kBrak;
    Sciezka.Reset();
}

// The home cell of the first hostile monster of the surface in a region, on open ground.
bool LegowiskoWKrainie(std::uint8_t kraina, TPole& pole) {
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = Postacie[static_cast<std::size_t>(i)];
        if (p.Klasa == 0 || p.Pozytyw || p.MapaTyp != 0) continue;
        if (Mapa.KrainaPola(0, p.MacierzY, p.MacierzX) != kraina) continue;
        pole = {p.MacierzX, p.MacierzY};
        return true;
    }
    return false;
}

class TPrzeglad {
  public:
    TPrzeglad(Scenariusz& s, std::filesystem::path out) : s_(s), out_(std::move(out)) {}

    // Runs frames until the condition holds or `maks` frames have run.
    template <typename W> bool Czekaj(W warunek, int maks) {
        for (int i = 0; i < maks && !warunek(); ++i)
            s_.Klatki(1);
        return warunek();
    }

    bool Zapisz(const std::string& nazwa) {
        const std::string plik = (out_ / ("gra-" + nazwa + ".png")).string();
        if (!s_.ZapiszPng(plik)) {
            std::fprintf(stderr, "review: cannot write %s\n", plik.c_str());
            return false;
        }
        return true;
    }

    // The hero on a cell of a map, the mouse out of the way, a few frames for the camera.
    bool Widok(const std::string& nazwa, std::uint8_t mapa, TPole pole) {
        Postaw(mapa, pole);
        s_.Mysz(630, 20);
        s_.Klatki(3);
        return Zapisz(nazwa);
    }

  private:
    Scenariusz& s_;
    std::filesystem::path out_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: review DATA OUT\n");
        return 2;
    }
    const FolderNaDanych dane(argv[1], "mv-review");
    if (!dane.Gotowy()) {
        std::fprintf(stderr, "review: no game data in %s\n", argv[1]);
        return 1;
    }
    std::error_code blad;
    std::filesystem::create_directories(argv[2], blad);
    Scenariusz s(dane.Sciezka());
    if (!s.utworzone) {
        std::fprintf(stderr, "review: the game did not start on %s\n", argv[1]);
        return 1;
    }
    TPrzeglad p(s, argv[2]);
    bool dobrze = true;
    s.Mysz(320, 220);
    s.Klatki(40);
    dobrze &= p.Zapisz("menu");
    if (!s.NowyBohaterNaMapie()) {
        std::fprintf(stderr, "review: a new hero never reached the map\n");
        return 1;
    }
    dobrze &= p.Widok("miasto", 0, {58, 72});
    dobrze &= p.Widok("przystan", 0, {79, 78});
    dobrze &= p.Widok("start", 0, {57, 77});
    dobrze &= p.Widok("staw", 0, {33, 49});
    dobrze &= p.Widok("krypta", 1, {50, 42});
    static const char* const kKrainy[] = {"las", "sawanna", "plaza", "gory", "dzungla", "pieklo"};
    TPole legowisko{};
    for (std::uint8_t k = 0; k < 6; ++k) {
        if (!LegowiskoWKrainie(static_cast<std::uint8_t>(kKrainaLas + k), legowisko)) continue;
        dobrze &= p.Widok(std::string("kraina-") + kKrainy[k], 0, {legowisko.kolumna, legowisko.wiersz + 2});
    }
    // The smith of the first town, the mouse over his first offer.
    Postaw(0, {58, 72});
    s.Klatki(2);
    const TPostac& h = Postacie[kBohater];
    WejdzDoUslugi(PolePunktu(h.X, h.Y - kBokPola), SlowoWyzwalacza(Usluga::Kowal, 4));
    s.Mysz(350, 170);
    s.Klatki(10);
    if (Ekran == kEkranUsluga) {
        dobrze &= p.Zapisz("kowal");
    } else {
        std::fprintf(stderr, "review: the smith's screen did not open\n");
    }
    Ekran = kEkranMapa;
    // A fight: the hero beside the forest's monster until it notices him and the screen turns.
    if (LegowiskoWKrainie(kKrainaLas, legowisko)) {
        Postaw(0, {legowisko.kolumna, legowisko.wiersz});
        if (p.Czekaj([] { return Tryb == kTrybWalka; }, 300)) {
            s.Klatki(60); // past the cover and the fade
            dobrze &= p.Zapisz("walka");
        } else {
            std::fprintf(stderr, "review: no fight began beside the forest's monster\n");
        }
    }
    return dobrze ? 0 : 1;
}
