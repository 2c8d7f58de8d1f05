// MV, the game: one copy per user, one window, one frame loop.
#include "engine/file_io.h"
#include "engine/game_loop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/single_instance.h"
#include "persistence/foldery.h"
#include "shell/okno_gry.h"
#include "shell/wbudowane_obrazy.h"

int main(int argc, char** argv) {
    SingleInstanceLock lock("QUILLON-MV");
    if (CzyKlawiaturaSystemowa(argc, argv)) WlasnaKlawiatura = false;
    if (lock.HeldElsewhere()) return 0; // another copy runs: leave without a word

    // Installed: data from the install, the player's files per user; else one game folder.
    const TFoldery foldery = UstalFoldery(SrodowiskoProcesu(FolderTegoProgramu()));
    // What an earlier run left half-written when it was killed.
    UsunStarePlikiTymczasowe(foldery, ProcessStartTime());

    SdlGameWindow window;
    SdlAudioBackend audio;
    TOknoGry okno(window, &audio, WbudowaneObrazyOil());
    if (!okno.FormCreate(foldery)) return 1;
    RunGameLoop(window, okno.OmegaCzas,
                {[&](const InputEvent& e) { okno.OnInput(e); }, [] { return !StanOkna.Zamknij; }});
    okno.FormDestroy();
    window.Close();
    return 0;
}
