// libFuzzer target: Ustaw.dat, read by the settings program (into its controls) and by the game
// (the window opened in the chosen mode, then frames of the menu drawn with its brightness and
// the waiting cover of its network role and host address).
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/wspolne.h"
#include "persistence/ustawienia.h"
#include "shell/okno_gry.h"
#include "ustaw/okno_ustawien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string plik = fuzz::FolderGry() + "Ustaw.dat";
    fuzz::ZapiszPlik("Ustaw.dat", std::span<const std::uint8_t>(data, size));

    TOknoUstawien dialog;
    dialog.FormCreate(plik);
    dialog.FormActivate();

    {
        Scenariusz okno(fuzz::FolderGry()); // the window as the game opens it with these settings
    }
    Scenariusz& s = fuzz::GraWMenu();
    Ustawienia = CzytajUstawienia(plik, TUstawienia::Program::Gra);
    s.Klatki(1);
    fuzz::PrzywrocPlik("Ustaw.dat");
    return 0;
}
