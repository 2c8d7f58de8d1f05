// MV, the game: one copy per user, one window, one frame loop.
#include <filesystem>

#include "engine/game_loop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/single_instance.h"
#include "shell/okno_gry.h"
#include "shell/wbudowane_obrazy.h"

int main(int argc, char** argv) {
    SingleInstanceLock lock("QUILLON-MV");
    if (CzyKlawiaturaSystemowa(argc, argv)) WlasnaKlawiatura = false;
    if (lock.HeldElsewhere()) return 0;  // another copy runs: leave without a word

    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();

    SdlGameWindow window;
    SdlAudioBackend audio;
    TOknoGry okno(window, &audio, WbudowaneObrazyOil());
    if (!okno.FormCreate(folder)) return 1;
    RunGameLoop(window, okno.OmegaCzas,
                {[&](const InputEvent& e) { okno.OnInput(e); }, [] { return !StanOkna.Zamknij; }});
    okno.FormDestroy();
    window.Close();
    return 0;
}
