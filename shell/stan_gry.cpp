/*
 * Puts the state objects of the game back to their starting values in one call, then has
 * PodlaczLacza run on the fresh state.
 */
#include "shell/stan_gry.h"

#include "characters/katalog.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "shell/lacza.h"
#include "shell/losowanie.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/opowiesc.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"
#include "towns/rozmowa.h"
#include "towns/usluga.h"
#include "towns/zadania_postep.h"
#include "towns/zadanie.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/mapa_rysuj.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"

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
    StanPaneluZadan.reset();
    StanPopulacji.reset();
    StanSciezki.reset();
    StanWalki.reset();
    StanRuchu.reset();
    StanKroku.reset();
    StanSwiata.reset();
    StanSladow.reset();
    StanNakladek.reset();
    StanWejscia.reset();
    StanMenu.reset();
    StanOpowiesci.reset();
    StanUslugi.reset();
    StanRozmowy.reset();
    StanPolaczenia.reset();
    StanProtokolu.reset();
    // This must stay last: a reset such as that of StanSwiata also empties its Lacza callbacks, so
    // links filled in earlier would be lost. References to single fields, such as Bezruch, stay
    // valid, because reset assigns into the same object.
    PodlaczLacza();
}
