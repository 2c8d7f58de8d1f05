/*
 * Clears quests and measures their progress by comparing done with needed amounts, goal by goal.
 */
#include "world/zadanie.h"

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

std::uint8_t WsCele(const TZadanie& z) {
    std::uint8_t n = 0;
    for (int g = 1; g <= kLiczbaCelow; ++g)
        if (z.ZCelL[g] != 0) ++n;
    return n;
}

// Needs exact equality: a goal at 6 of 5 is not counted here, yet CeleWykonane accepts it.
std::uint8_t SpCele(const TZadanie& z) {
    std::uint8_t n = 0;
    for (int g = 1; g <= kLiczbaCelow; ++g)
        if (z.ZCelL[g] != 0 && z.ZCelI[g] == z.ZCelL[g]) ++n;
    return n;
}

bool CeleWykonane(const TZadanie& z) {
    // A slot needing 0 cannot fail, as the unsigned count is never below 0.
    for (int g = 1; g <= kLiczbaCelow; ++g)
        if (z.ZCelI[g] < z.ZCelL[g]) return false;
    return true;
}

void TStanZadan::reset() {
    Zadania.fill(TZadanie{});
    WybraneZadanie = 0;
    PierwszeZadanie = 1;
}
