// The one-time loading of the first frame, and the character packs that fights and the start of
// play load again.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "characters/postac.h"
#include "common/liczby.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "shell/bledy.h"
#include "shell/okno_gry.h"
#include "towns/zadania_postep.h"
#include "world/swiat.h"

namespace {

// Foes within this many pixels of the hero on both axes have their packs read ahead; at most
// this many packs are held.
constexpr float kZasiegZawczasu = 320.0f;
constexpr std::size_t kPakietyZawczasu = 4;

constexpr int kZaczekajX = 153;
constexpr int kZaczekajY = 215;

// A pack is the class's when the first picture's name begins with the class number in three
// digits.
bool PakietKlasy(const TImageListCollection& lista, int klasa) {
    if (lista.Count() == 0 || lista.GetItem(0).Name.size() < 3) return false;
    const std::string& nazwa = lista.GetItem(0).Name;
    int numer = -1;
    const auto [koniec, blad] = std::from_chars(nazwa.data(), nazwa.data() + 3, numer);
    return blad == std::errc{} && koniec == nazwa.data() + 3 && numer == klasa;
}

} // namespace

void TOknoGry::WczytajPakiety(int rodzaj) {
    struct Pakiet {
        TOmegaImageList& lista;
        int klasa;
        std::uint8_t brakPliku, zlaWersja;
    };
    const Pakiet pakiety[2] = {{OmegaP1Grafa, PakietP1, kBladPakietu1, kBladWersjiPakietu1},
                               {OmegaP2Grafa, PakietP2, kBladPakietu2, kBladWersjiPakietu2}};
    for (int i = 0; i < 2; ++i) {
        if ((rodzaj & (1 << i)) == 0) continue;
        const Pakiet& p = pakiety[i];
        const std::string plik = Folder + "Gfx/P" + TrzyCyfry(p.klasa) + ".oil";
        if (!FileExists(plik)) {
            KodBledu = p.brakPliku;
            continue;
        }
        if (pakietyZawczasu_ == nullptr || !pakietyZawczasu_->Take(plik, p.lista)) {
            p.lista.LoadFromFile(plik);
            p.lista.Init(&OmegaEkran, Folder);
        }
        if (!PakietKlasy(p.lista, p.klasa)) KodBledu = p.zlaWersja;
    }
}

void TOknoGry::ZamowPakietyBliskich() {
    if (Ekran != kEkranMapa) return;
    const TPostac& bohater = Postacie[kBohater];
    struct Bliski {
        float odleglosc;
        std::uint8_t klasa;
    };
    std::vector<Bliski> bliscy;
    for (int i = 1; i < kLiczbaPostaci; ++i) {
        const TPostac& p = Postacie[static_cast<std::size_t>(i)];
        // A foe, or the other player's hero (a duel).
        const bool mozeWalczyc = p.Pozytyw != bohater.Pozytyw || i == kGracz2;
        if (p.Klasa == 0 || p.Klasa == PakietP2 || !mozeWalczyc || p.MapaTyp != bohater.MapaTyp) continue;
        const float dx = std::fabs(p.X - bohater.X), dy = std::fabs(p.Y - bohater.Y);
        if (dx < kZasiegZawczasu && dy < kZasiegZawczasu) bliscy.push_back({std::max(dx, dy), p.Klasa});
    }
    if (bliscy.empty()) return;
    // The classes of the nearest foes, as many as are held; ties by class, so that the choice
    // depends on the world alone.
    std::sort(bliscy.begin(), bliscy.end(), [](const Bliski& a, const Bliski& b) {
        return a.odleglosc != b.odleglosc ? a.odleglosc < b.odleglosc : a.klasa < b.klasa;
    });
    std::vector<std::uint8_t> klasy;
    for (const Bliski& b : bliscy)
        if (klasy.size() < kPakietyZawczasu && std::find(klasy.begin(), klasy.end(), b.klasa) == klasy.end())
            klasy.push_back(b.klasa);
    if (pakietyZawczasu_ == nullptr)
        pakietyZawczasu_ = std::make_unique<ListPreloader>(kPakietyZawczasu, &OmegaEkran, Folder);
    // The nearest is asked for last: it is read first and let go of last.
    for (auto k = klasy.rbegin(); k != klasy.rend(); ++k)
        pakietyZawczasu_->Request(Folder + "Gfx/P" + TrzyCyfry(*k) + ".oil");
}

void TOknoGry::WczytajZasoby() {
    if (!PierwszaKlatka) return;

    // 1. The built-in pictures: the font sheets, the wait picture and the brightness overlay.
    OmegaInitGrafa.LoadFromMemory(
        std::vector<std::uint8_t>(wbudowaneObrazy_.begin(), wbudowaneObrazy_.end()));
    OmegaInitGrafa.Init(&OmegaEkran, Folder);
    OmegaEkran.ReInit();

    // 2. A black frame, then one with the wait picture that stays while the rest loads.
    for (int klatka = 0; klatka < 2; ++klatka) {
        OmegaEkran.BeginRender();
        OmegaEkran.ClearScreen(0, 0, 0, 255);
        if (klatka == 1 && OmegaInitGrafa.Count() > 2)
            OmegaInitGrafa.GetItem(2).Draw(kZaczekajX, kZaczekajY, -1, 0);
        rysujJasnosc();
        OmegaEkran.EndRender();
    }

    // 3. The packs of classes 1 and 2.
    PakietP1 = 1;
    PakietP2 = 2;
    WczytajPakiety(3);

    // 4. The system and map pictures, then the font.
    // A list that is there but holds too few pictures (damaged, cut short, unreadable) would
    // bring a menu without pictures: it is a start-up error of its own.
    if (!FileExists(Folder + "Gfx/System.oil"))
        KodBledu = kBladSystemOil;
    else if (OmegaSysGrafa.LoadFromFile(Folder + "Gfx/System.oil"); OmegaSysGrafa.Count() < kObrazySystemu)
        KodBledu = kBladUszkodzonySystemOil;
    if (!FileExists(Folder + "Gfx/Mapa.oil"))
        KodBledu = kBladMapaOil;
    else if (OmegaMapGrafa.LoadFromFile(Folder + "Gfx/Mapa.oil"); OmegaMapGrafa.Count() < kObrazyMapy)
        KodBledu = kBladUszkodzonyMapaOil;
    OmegaSysGrafa.Init(&OmegaEkran, Folder);
    OmegaMapGrafa.Init(&OmegaEkran, Folder);
    OmegaText.Init();

    // 5.–7. Sounds and songs, only those whose volume is not 0.
    ZaladujDzwiekiIMuzyke(Folder, Ustawienia.GlosnoscDzwiekow, Ustawienia.GlosnoscMuzyki, OmegaDzwiek,
                          OmegaMuza, Audio);

    // 8. The world, then the quest names.
    if (const std::uint8_t kod = WczytajSwiat(Folder, Ustawienia.TrybSieci); kod != 0) KodBledu = kod;
    if (const std::uint8_t kod = WczytajNazwyZadan(Folder); kod != 0) KodBledu = kod;

    // 9. The main menu.
    Bohater = 0;
    Gracz2 = 1;
    Przeciwnik = -1;
    Ekran = kEkranMenu;
    Tryb = kTrybBrak;
    StanGry.MenuStan = 0;
    Przejscie = 0;
    StanGry.WpisImienia = false;
    StanGry.OdswiezSwiat = false;
    StanGry.WalkaZBossem = false;
    StanGry.PrzeciwnikSpecjalny = false;
    WybierzMuzyke(kMuzykaMenu);

    // 10. The menu appears out of black.
    Zanikaj(0, 0, 0);

    PierwszaKlatka = false;
}
