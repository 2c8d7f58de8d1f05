#pragma once
// The game window: the kit's components, the settings read at creation, and the events the
// platform drives — creation, one frame, input between frames, destruction.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/fader.h"
#include "engine/frame_timer.h"
#include "engine/image_list.h"
#include "engine/list_preloader.h"
#include "engine/primitives.h"
#include "engine/screen.h"
#include "engine/window.h"
#include "persistence/foldery.h"
#include "shell/muzyka.h"

// What the window knows for the whole run (the folders and the settings are in common/srodowisko.h).
struct TStanOkna {
    bool WOknie = false;          // the picture is shown in a window (display mode not 0)
    bool PierwszaKlatka = true;   // the one-time loading has not run yet
    bool WlasnaKlawiatura = true; // the game translates key codes itself (else OSKEYBOARD)
    bool Zamknij = false;         // the window closes after this frame

    void reset() { *this = TStanOkna{}; }
};
extern TStanOkna StanOkna;

inline bool& WOknie = StanOkna.WOknie;
inline bool& PierwszaKlatka = StanOkna.PierwszaKlatka;
inline bool& WlasnaKlawiatura = StanOkna.WlasnaKlawiatura;

// The command-line word OSKEYBOARD switches to the system's keyboard translation: in any letter
// case, and only as the first argument after the program's name (argv as main receives it).
bool CzyKlawiaturaSystemowa(int argc, const char* const* argv);

class TOknoGry {
  public:
    // The audio backend may be null (no sound at all). The built-in pictures (font sheets, wait
    // picture, brightness overlay) come as the bytes of an image-list stream.
    TOknoGry(GameWindow& okno, AudioBackend* audio, std::span<const std::uint8_t> wbudowaneObrazy);

    TOmegaScreen OmegaEkran;
    TOmegaTimer OmegaCzas;
    TOmegaBitmapFont OmegaText;
    TOmegaImageList OmegaInitGrafa, OmegaSysGrafa, OmegaMapGrafa, OmegaP1Grafa, OmegaP2Grafa;
    TOmegaMusic OmegaMuza;
    TOmegaSound3D OmegaDzwiek;
    TOmegaFader Fader;
    TOmegaPrimitives OmegaFigury;
    StanAudio Audio;

    // Reads the settings, opens the window in the chosen mode and sets up the screen and the
    // frame timer. False when the window cannot be opened (the platform has said why).
    bool FormCreate(const TFoldery& foldery);
    // Everything in one game folder (the portable layout).
    bool FormCreate(const std::string& folder) { return FormCreate(TFoldery::Jeden(folder)); }
    // One frame of the game (shell/klatka.cpp).
    void OmegaCzasTimer();
    // Input between frames.
    void OnInput(const InputEvent& event);
    // Releases the textures; the hero's save joins it with the save slots.
    void FormDestroy();

    // The one-time start-up loading of the first frame (shell/zasoby.cpp).
    void WczytajZasoby();
    // Character packs: 0 none, 1 the first (PakietP1), 2 the second (PakietP2), 3 both.
    void WczytajPakiety(int rodzaj);
    // The packs of the foes near the hero, read ahead so that a fight's first frame only takes
    // its opponent's pack over (shell/zasoby.cpp).
    void ZamowPakietyBliskich();

    // The game's text operation, the sound player and the song choice.
    void Print(int x, int y, std::string_view tekst);
    void GrajDzwiek(TDzwiek n);
    void WybierzMuzyke(int zadanie);
    // A fade from a colour to the picture, unless one runs; either way the fade counts as
    // running and clicks wait five frames (ZacznijZanikanie).
    void Zanikaj(int r, int g, int b, float szybkosc = kSzybkoscZanikania);

    GameWindow& Okno() { return okno_; }

  private:
    GameWindow& okno_;
    std::span<const std::uint8_t> wbudowaneObrazy_;
    std::unique_ptr<ListPreloader> pakietyZawczasu_;
    void rysujZaslony();
    void rysujJasnosc();
    void przejscia();
};
