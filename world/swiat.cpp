/*
 * Empties the world's state before reading the map, then rebuilds the character table; a read that
 * returns an error code does not skip the later steps.
 */
#include "world/swiat.h"

#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/losowanie.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/zadanie.h"

std::uint8_t WczytajSwiat(const std::string& folder, TRolaSieci trybSieci) {
    StanMapy.reset();
    Mapa.Reset();
    StanZadan.reset();
    StanPopulacji.reset();
    StanSladow.reset();
    // Only the Smugi member is emptied here; the rest of StanWalki keeps its values.
    StanWalki.Smugi = {};
    const TWynikMapy wynik = CzytajWorldMap(folder + "World.map");
    for (int i = 0; i < kLiczbaPostaci; ++i) {
        Postacie[i] = TPostac{};
        // Set after the assignment above, which would overwrite it; slot 5 gets MyID 5.
        Postacie[i].MyID = i;
    }
    if (trybSieci != TRolaSieci::Klient) WypelnijTabliceLosow();
    return wynik.Kod;
}
