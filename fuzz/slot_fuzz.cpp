// libFuzzer target: a save slot. Bit 0 of the first byte chooses what the rest is: a slot file
// as it lies in ZapisGry (decoded, its check word and tag checked), or the record itself, which
// the target encodes into a valid slot file so that the loader behind the check word is reached
// with any record. The slot menu reads and shows the six slots; a slot that holds a hero is then
// loaded as the player loads it, and the map and the hero's panels are drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/stan_gry.h"
#include "fuzz/wspolne.h"
#include "persistence/zapis.h"
#include "shell/menu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraWMenu();
    fuzz::TCzytnik wejscie(std::span<const std::uint8_t>(data, size));
    const std::uint8_t tryb = wejscie.Bajt();
    const auto reszta = wejscie.Reszta();
    if ((tryb & 1) == 0) {
        fuzz::ZapiszPlik("ZapisGry/Slot1.sav", reszta);
    } else {
        TRekordZapisu rekord;
        std::copy_n(reszta.begin(), std::min(reszta.size(), rekord.Bajty.size()), rekord.Bajty.begin());
        TWypelniacz wypelniacz(1);
        fuzz::ZapiszPlik("ZapisGry/Slot1.sav", ZakodujSlot(rekord, wypelniacz));
    }
    CzytajSloty(fuzz::FolderGry());
    StanGry.MenuStan = kMenuSloty;
    s.Klatki(1);
    if (Sloty[0].Pusty()) return 0;
    WybranySlot = 1;
    WczytajSlot = true;
    RozpocznijGre(s.gra);
    s.Klatki(2);
    for (const std::uint16_t ekran :
         {kEkranPostac, kEkranPrzedmioty, kEkranCzary, kEkranWiedza, kEkranZadania}) {
        Ekran = ekran;
        s.Klatki(1);
    }
    return 0;
}
