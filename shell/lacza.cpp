/*
 * Fills the hook tables through which one subsystem calls another without including it, and puts
 * the whole program state back to its start values. The hooks are small functions without captures
 * that read the globals when they are called, so a hook sees the current fight, region or network
 * role and not the one at joining time. ResetujCalyStan first resets the subsystems one by one and
 * then, if asked, runs PodlaczLacza over the fresh tables.
 */
#include "shell/lacza.h"

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "net/czat_wyzwania.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/oczekiwanie.h"
#include "shell/okno_gry.h"
#include "shell/opowiesc.h"
#include "shell/swiat_tik.h"
#include "shell/usluga_ekran.h"
#include "shell/walka_ekran.h"
#include "shell/wejscie.h"
#include "shell/zadania_panel.h"
#include "towns/rozmowa.h"
#include "towns/usluga.h"
#include "towns/zadania_postep.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

void PodlaczLacza() {
    TLaczaPostaci& p = StanPostaci.Lacza;
    p.Przeciwnik = [] { return Przeciwnik; };
    p.NumerPrzygody = [] { return static_cast<int>(NumerPrzygody); };
    p.Kraina = [] { return static_cast<int>(Kraina); };
    p.WyczyscSciezke = [] { Sciezka.Reset(); };
    p.WyslijStanBohatera = [] { WyslijPakiet(kPakietSterowanie, kRodzajStanBohatera, Ustawienia.TrybSieci); };

    TLaczaZapisu& z = StanZapisu.Lacza;
    z.ZapiszZadania = [](TRekordZapisu& rekord) {
        // The counter is an int because an 8-bit one would wrap after 255 and the loop would never
        // end. Goals are numbered from 1 to 4 in the quest and in the record alike.
        for (int q = 0; q <= 255; ++q) {
            rekord.UstawAktywnosc(q, Zadania[q].Aktywnosc);
            for (int g = 1; g <= 4; ++g)
                rekord.UstawZCelI(g, q, Zadania[q].ZCelI[g]);
        }
    };
    z.WczytajZadania = [](const TRekordZapisu& rekord) {
        // Loading starts at 1, while saving starts at 0: a character or pick-up with quest 0
        // belongs to no quest, so entry 0 keeps what it has in memory.
        for (int q = 1; q <= 255; ++q) {
            Zadania[q].Aktywnosc = rekord.Aktywnosc(q);
            for (int g = 1; g <= 4; ++g)
                Zadania[q].ZCelI[g] = rekord.ZCelI(g, q);
        }
    };
    z.ResetSwiata = [] { ResetSwiata(); };
    // Drops what the hero was heading for in the old world; CelBudynek is an index, and -1 means
    // no building.
    z.PrzerwijCele = [] {
        CelBudynek = -1;
        Trzymanie = false;
    };

    PodlaczWalke();
    PodlaczEkranWalki();
    PodlaczUslugi();
    PodlaczEkranUslugi();
    PodlaczZadania();
    PodlaczRozmowy();
    PodlaczSiec();
    PodlaczOczekiwanie();
    PodlaczCzat();

    // The shell's own links to the conversation, the chat and the duel challenges.
    TLaczaRozmowy& r = StanSwiata.Lacza;
    r.SaDalszeStrony = [] { return SaDalszeStronyDialogu(); };
    r.NastepnaStrona = [] { NastepnaStronaDialogu(); };
    r.LinieStrony = [] { return LinieStronyDialogu(); };
    r.WyzwanieTrwa = [] { return WyzwanieTrwa(); };
    TLaczaWejscia& w = StanWejscia.Lacza;
    // The window argument is ignored; the line and the network role are read at the moment the
    // chat ends.
    w.KoniecCzatu = [](TOknoGry&) { ObsluzLinieCzatu(LiniaCzatu, Ustawienia.TrybSieci); };
    w.OdrzucWyzwanie = [] { return OdrzucWyzwanie(Ustawienia.TrybSieci); };
}

void ResetujCalyStan(Lacza lacza) {
    StanOkna.reset();
    Srodowisko.reset();
    StanGry.reset();
    StanPostaci.reset();
    StanMapy.reset();
    StanLosow.reset();
    StanPakietow.reset();
    StanKolejkiZadan.reset();
    StanKatalogu.reset();
    // The class table is a plain value without reset(), so a newly built one is assigned over it.
    Klasy = TKlasy{};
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
    StanKomunikatow.reset();
    StanWejscia.reset();
    StanMenu.reset();
    StanOpowiesci.reset();
    StanUslugi.reset();
    StanRozmowy.reset();
    StanCzatu.reset();
    StanPolaczenia.reset();
    StanProtokolu.reset();
    // Joining has to come last: the hooks live inside the states reset above, and a reset after it
    // would empty them again.
    if (lacza == Lacza::Podlaczone) PodlaczLacza();
}
