/*
 * Ties the engine's components to the game: builds them, opens the window from the saved settings,
 * and passes text, effects and songs on to free functions with the current state. The constructor
 * only wires components and lists sound files; FormCreate must succeed before frames run, and the
 * timer then calls OmegaCzasTimer. FormDestroy saves a running game and waits for pending saves
 * before it releases the textures.
 */
#include "shell/okno_gry.h"

#include <algorithm>
#include <cctype>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"
#include "shell/geometria_okna.h"
#include "shell/lacza.h"
#include "world/mapa.h"

TStanOkna StanOkna;

bool CzyKlawiaturaSystemowa(int argc, const char* const* argv) {
    if (argc < 2 || argv[1] == nullptr) return false;
    std::string upper = argv[1];
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which plain char can hold for accented letters.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "OSKEYBOARD";
}

TOknoGry::TOknoGry(GameWindow& okno, AudioBackend* audio, std::span<const std::uint8_t> wbudowaneObrazy)
    : OmegaMuza(audio), OmegaDzwiek(audio), Fader(&OmegaEkran), OmegaFigury(&OmegaEkran), okno_(okno),
      wbudowaneObrazy_(wbudowaneObrazy) {
    OmegaText.SetOmegaImageList(&OmegaInitGrafa);
    Fader.FadeSpeed = 1;
    // Files are added in table order, so the position in the table is the number by which an
    // effect or song is later played.
    for (const char* plik : kPlikiDzwiekow)
        OmegaDzwiek.Add(plik);
    for (const char* plik : kPlikiMuzyk)
        OmegaMuza.Add(plik);
}

bool TOknoGry::FormCreate(const TFoldery& foldery) {
    Randomize();
    PodlaczLacza();
    // The folders come first because reading the settings needs FolderUstawien.
    Folder = foldery.Dane;
    FolderUstawien = foldery.Ustawienia;
    FolderGracza = foldery.Gracz;
    FolderDziennika = foldery.Dziennik;
    Ustawienia = CzytajUstawienia(FolderUstawien + "Ustaw.dat", TUstawienia::Program::Gra);

    WOknie = Ustawienia.TrybEkranu >= 1;
    // The geometry depends on the desktop size, so it is worked out before the window opens. If
    // opening fails, the folders and settings read so far stay set.
    const WindowGeometry geometria = GeometriaOkna(Ustawienia, okno_.Desktop());
    if (!okno_.Open(TytulOkna(Ustawienia), geometria, Ustawienia.SynchronizacjaPionowa(),
                    Ustawienia.Wygladzanie()))
        return false;

    OmegaEkran.FullScreen = Ustawienia.TrybEkranu == 0;
    OmegaEkran.bpp = Ustawienia.BityKoloru();
    OmegaEkran.VSYNC = Ustawienia.SynchronizacjaPionowa();
    OmegaEkran.SetPresenter(&okno_);
    OmegaEkran.Init();
    OmegaEkran.SetAntiAliasing(Ustawienia.Wygladzanie());

    OmegaCzas.MaxFPS = 60;
    OmegaCzas.MinFPS = 15;
    OmegaCzas.FPSWarningFrames = 10;
    OmegaCzas.TargetFPS = 30;
    // The callback keeps this, so the window object must not be moved or destroyed while the timer
    // can still fire. The timer is enabled last, once everything a frame needs is set.
    OmegaCzas.OnTimer = [this] { OmegaCzasTimer(); };
    OmegaCzas.Enabled = true;
    return true;
}

void TOknoGry::FormDestroy() {
    // Before the first frame nothing has been loaded, so there is no hero to save and no texture
    // to release.
    if (PierwszaKlatka) return;
    // Leaving during a fight against a monster costs experience; a running game is saved.
    KaraZaWyjscie(Postacie[Bohater], Przeciwnik, Gracz2);
    // Comes after the penalty, so the lowered experience is what gets saved.
    if (GraTrwa) HDDWrite(Postacie[Bohater], AktualnySlot, FolderGracza);
    CzekajNaZapisy(); // the saves of play still on their way
    OmegaCzas.Enabled = false;
    OmegaInitGrafa.UnInit();
    OmegaSysGrafa.UnInit();
    OmegaMapGrafa.UnInit();
    OmegaP1Grafa.UnInit();
    OmegaP2Grafa.UnInit();
    OmegaText.UnInit();
}

void TOknoGry::Print(int x, int y, std::string_view tekst) {
    ::Print(OmegaText, OmegaEkran, Ustawienia.Wygladzanie(), x, y, tekst);
}

void TOknoGry::GrajDzwiek(TDzwiek n) {
    ::GrajDzwiek(n, Ustawienia.GlosnoscDzwiekow, Audio, OmegaDzwiek);
}

void TOknoGry::WybierzMuzyke(int zadanie) {
    SytuacjaMuzyki s;
    s.glosnoscMuzyki = Ustawienia.GlosnoscMuzyki;
    s.aktualnaMuzyka = Audio.AktualnaMuzyka;
    s.aktywnaMapa = AktywnaMapa;
    const TPostac& bohater = Postacie[kBohater];
    // Cells are read from map 0 even when the hero is in the crypts; a cell outside the map leaves
    // the trigger at 0.
    if (const auto pole = PolePodBohaterem(bohater.X, bohater.Y))
        s.wyzwalaczPodBohaterem = Mapa.Wyzwalacz(0, static_cast<std::uint8_t>(WierszPola(*pole)),
                                                 static_cast<std::uint8_t>(KolumnaPola(*pole)));
    s.kraina = Kraina;
    // Checked before Postacie is indexed; with no opponent the fight fields keep their defaults.
    if (Przeciwnik >= 0 && Przeciwnik < kLiczbaPostaci) {
        s.walkaZGraczem2 = Przeciwnik == Gracz2;
        s.zadaniePrzeciwnika = Postacie[Przeciwnik].Zadanie;
        s.pakietPrzeciwnika = Postacie[Przeciwnik].Pakiet;
    }
    s.przeciwnikSpecjalny = StanGry.PrzeciwnikSpecjalny;
    s.muzykaJest = Audio.MuzykaJest;
    // The leading :: picks the free function, which only decides. The new region and song number
    // are stored first, then the music component is told to stop and play.
    const WyborMuzyki wybor = ::WybierzMuzyke(zadanie, s);
    Kraina = static_cast<std::uint8_t>(wybor.kraina);
    Audio.AktualnaMuzyka = wybor.aktualnaMuzyka;
    WykonajWyborMuzyki(wybor, OmegaMuza);
}

void TOknoGry::Zanikaj(int r, int g, int b, float szybkosc) {
    // The lambda refers to this call's parameters, so it must run before Zanikaj returns and must
    // not be stored.
    ZacznijZanikanie([&] { Fader.PrepareFadeIn(r, g, b, szybkosc); });
}
