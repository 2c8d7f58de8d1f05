// libFuzzer target: the story texts Txt/Intro.tpp and Txt/Outro.tpp (the first byte picks one),
// read when the story screen starts and drawn as it scrolls.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/wspolne.h"
#include "shell/menu.h"
#include "shell/opowiesc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraNaMapie();
    fuzz::TCzytnik wejscie(std::span<const std::uint8_t>(data, size));
    const bool intro = (wejscie.Bajt() & 1) == 0;
    fuzz::ZapiszPlik(intro ? "Txt/Intro.tpp" : "Txt/Outro.tpp", wejscie.Reszta());
    BezWstepu = false;
    PokazOpowiesc(s.gra, intro);
    s.Klatki(3);
    return 0;
}
