// Ustaw: the settings program. It finds the game (in the current folder, beside itself, then on
// the PATH), edits the Ustaw.dat that game reads and starts it, passing its own first argument on
// (for instance OSKEYBOARD).
//
//     Ustaw [--zrzut picture.png] [argument for the game]
//
// --zrzut only shows the dialog, writes its picture as a PNG and ends.
#include <string>
#include <string_view>

#include "ustaw/okno_ustawien.h"

int main(int argc, char** argv) {
    std::string zrzut;
    int pierwszy = 1;
    if (argc >= 3 && std::string_view(argv[1]) == "--zrzut") {
        zrzut = argv[2];
        pierwszy = 3;
    }
    const std::string argument = pierwszy < argc ? argv[pierwszy] : "";
    return PokazOknoUstawien(argument, zrzut);
}
