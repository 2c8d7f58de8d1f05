#include "shell/stan_gry.h"

#include "characters/katalog.h"
#include "characters/postac.h"
#include "net/pakiet.h"
#include "persistence/zapis.h"
#include "towns/zadanie.h"
#include "world/populacja.h"
#include "world/sciezka.h"
#include "shell/lacza.h"
#include "shell/losowanie.h"
#include "shell/okno_gry.h"
#include "world/mapa.h"

TStanGry StanGry;

void ResetujCalyStan() {
    StanOkna.reset();
    StanGry.reset();
    StanPostaci.reset();
    StanMapy.reset();
    StanLosow.reset();
    StanPakietow.reset();
    StanKatalogu.reset();
    StanZapisu.reset();
    StanZadan.reset();
    StanPopulacji.reset();
    StanSciezki.reset();
    PodlaczLacza();
}
