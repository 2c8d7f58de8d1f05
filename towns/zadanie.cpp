/*
 * Clears one quest's progress while keeping its names, or resets the whole quest table and
 * selection.
 */
#include "towns/zadanie.h"

TStanZadan StanZadan;

void TZadanie::WyczyscPostep() {
    Aktywnosc = StanZadania::Nieznane;
    BonusZloto = 0;
    BonusExp = 0;
    ZCelW.fill(0);
    ZCelK.fill(0);
    ZCelI.fill(0);
    ZCelL.fill(0);
}

void TStanZadan::reset() {
    Zadania.fill(TZadanie{});
    WybraneZadanie = 0;
    PierwszeZadanie = 1;
}
