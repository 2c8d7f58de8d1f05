// Ustaw: the settings program. It edits Ustaw.dat in the current directory and starts the game,
// passing its own first argument on (for instance OSKEYBOARD).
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
