// libFuzzer target: a character's name file and dialogue file (Txt/<column>v<row>m<map>.tpp and
// ...q<state>.tpp), read when the hero meets a townsman, then every page of the dialogue shown.
// The first byte says where the input is cut into the two files.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "characters/postac.h"
#include "fuzz/wspolne.h"
#include "towns/rozmowa.h"
#include "world/ruch.h"

namespace {

// The first character of the world that can talk (a townsman), 0 when there is none.
int rozmowca() {
    for (int i = 2; i < kLiczbaPostaci; ++i)
        if (Postacie[static_cast<std::size_t>(i)].Klasa > 30) return i;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraNaMapie();
    static const int i = rozmowca();
    if (i == 0) return 0;
    fuzz::TCzytnik wejscie(std::span<const std::uint8_t>(data, size));
    const std::size_t ciecie = wejscie.Bajt();
    TPostac& c = Postacie[static_cast<std::size_t>(i)];
    const std::string nazwa = "Txt/" + XYNazwa(c, false) + ".tpp";
    const std::string dialog = "Txt/" + XYNazwa(c, true) + ".tpp";
    fuzz::ZapiszPlik(nazwa, wejscie.Bajty(ciecie));
    fuzz::ZapiszPlik(dialog, wejscie.Reszta());
    WczytajNazwe(c);
    OtworzRozmowe(i);
    s.Klatki(1);
    for (int strona = 0; strona < 6; ++strona) {
        NastepnaStronaDialogu();
        s.Klatki(1);
    }
    fuzz::PrzywrocPlik(nazwa);
    fuzz::PrzywrocPlik(dialog);
    return 0;
}
