// One frame of the game: everything the game does happens here, in a fixed order, about 30
// times a second. Input events between frames only change the shared state; the next frame acts.
#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "shell/bledy.h"
#include "shell/karta_postaci.h"
#include "shell/mapa_rysuj.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/oczekiwanie.h"
#include "shell/okno_gry.h"
#include "shell/opowiesc.h"
#include "shell/panele.h"
#include "shell/panele_informacji.h"
#include "shell/swiat_tik.h"
#include "shell/usluga_ekran.h"
#include "shell/walka_ekran.h"
#include "shell/zadania_panel.h"
#include "towns/usluga.h"
#include "world/mapa.h"

namespace {
constexpr int kZaczekajX = 153;
constexpr int kZaczekajY = 215;
constexpr int kOkresOdnowienia = 9000;  // frames between two renewals of the shared table
constexpr int kObrazCiemnosciKrypt = 8; // in the map pictures
constexpr int kObrazPrzyciemnienia = 2; // in the system pictures
} // namespace

void TOknoGry::OmegaCzasTimer() {
    // 1. The first frame loads everything.
    WczytajZasoby();

    // What the partner sent since the last frame; a lost link leaves the game running alone.
    ObsluzSiec();
    // 2. The link was lost.
    if (Rozlaczono) Rozlacz();

    // 3. A start-up error is written down and closes the window; the frame goes on.
    if (KodBledu != 0) {
        ZapiszBlad(FolderDziennika, TekstBledu(KodBledu, PakietP1, PakietP2, NaglowekMapy[3]));
        StanOkna.Zamknij = true;
    }

    // 4. Nothing moves while the window cannot draw.
    if (!OmegaEkran.CanDraw()) return;

    // 5. Frame start.
    OmegaMuza.Loop();
    OmegaEkran.BeginRender();
    ++Klatka;
    if (BlokadaKlatki > 0) --BlokadaKlatki;
    UstalWalczacych();
    StanGry.WskazanaPostac = -1;
    StanGry.WskazanyObiekt = -1;
    StanGry.WskazanePole = -1;
    StanGry.PasekBoczny = 0;
    StanGry.WskazanyOpis = 0;
    WskazanaKlasa = 0;
    TPostac& bohater = Postacie[kBohater];
    bohater.Zloto = std::min(bohater.Zloto, 999999);
    bohater.Poziom = std::min<std::uint8_t>(bohater.Poziom, kMaksPoziom);
    if (ZadanieMiganie > 0) --ZadanieMiganie;
    StanGry.Opis1.clear();
    StanGry.Opis2.clear();
    StanGry.Opis3.clear();
    StanGry.Opis4.clear();
    if (StanPostaci.AwansSygnal) {
        AwansKlatki = 30;
        StanPostaci.AwansSygnal = false;
        GrajDzwiek(kDzwiekLvUp);
    }
    // A conversation blocks a fight.
    if (Przeciwnik >= 0 && StanGry.RozmowaCzas > 0) Przeciwnik = -1;

    // 6.-7. The start and the end of a fight, each only when its time has come (a beaten quest
    // boss starts the closing story).
    PodlaczOknoZadan(*this);
    TWalkaOkna walka(*this);
    RozpocznijWalke(walka);
    ZakonczWalke(walka);

    // 8. The world's clock and the periodic renewal of the shared table (host and alone).
    ++KlatkaSwiata;
    if (Ustawienia.TrybSieci != TRolaSieci::Klient && GraTrwa && KlatkaSwiata % kOkresOdnowienia == 0)
        WyslijPakiet(kPakietSterowanie, kRodzajOdnowienie, Ustawienia.TrybSieci);

    // 9. The world steps: the hero's route, every character, the camera.
    KrokSwiata(*this);
    ZamowPakietyBliskich();

    // 10. The map, and the crypts lie in darkness.
    if (Ekran != kEkranMenu && Ekran != kEkranWalka) RysujMape(*this);
    if (Ekran != kEkranMenu && Ekran != kEkranWalka && AktywnaMapa == 1 &&
        OmegaMapGrafa.Count() > kObrazCiemnosciKrypt)
        OmegaMapGrafa.GetItem(kObrazCiemnosciKrypt).Draw(0, 0, -1, 11);
    PostarzSlady();
    if (AwansKlatki > 0) --AwansKlatki;

    // 11. The conversation box and the side buttons.
    RozmowaIPrzyciski(*this);
    OdrodzenieSygnal = false;

    // 12. Panels 3..9 dim the world behind them.
    if (Ekran > kEkranWalka && OmegaSysGrafa.Count() > kObrazPrzyciemnienia) {
        DrawParams dim;
        dim.color = ColorARGB(255, 255, 255, 160);
        OmegaSysGrafa.GetItem(kObrazPrzyciemnienia).Draw(0, 0, dim, -1, 0);
    }
    if (Tryb == kTrybWalka && Przeciwnik < 0) {
        Tryb = kTrybSwiat;
        Ekran = kEkranMapa;
    }
    if (Ekran == kEkranMenu) RysujMenu(*this);
    if (Ekran == kEkranWalka) {
        KrokWalki(walka);
        RysujWalke(*this);
    }
    if (Ekran == kEkranPostac) RysujKartePostaci(*this);
    if (Ekran == kEkranZadania) RysujZadania(*this);
    if (Ekran == kEkranPrzedmioty) RysujPanelPrzedmiotow(*this);
    if (Ekran == kEkranCzary) RysujPanelCzarow(*this);
    if (Ekran == kEkranUsluga) RysujUsluge(*this);
    if (Ekran == kEkranMapaSwiata) RysujMapeSwiata(*this);
    if (Ekran == kEkranWiedza) RysujWiedze(*this);

    // 13. The overlays with the fade and the cursor, the covers of the transitions, the story
    // screen and the brightness.
    RysujNakladki(*this);
    WejsciaIKraina();
    rysujZaslony();
    RysujOpowiesc(*this);
    rysujJasnosc();
    OmegaEkran.EndRender();

    // 14. The transition asked for in this frame.
    przejscia();

    // 15. The partner asked for the world to be prepared again.
    if (StanGry.OdswiezSwiat) StartGry(*this);

    // 16. The positions and the quest changes for the partner.
    WyslijKolejke(Ustawienia.TrybSieci);
}

void TOknoGry::rysujZaslony() {
    if (Przejscie != 0) {
        if (Przejscie == 2) {
            OmegaEkran.ClearScreen(255, 255, 255, 255);
        } else if (Przejscie == 7) {
            OmegaEkran.ClearScreen(255, 0, 0, 255);
        } else {
            OmegaEkran.ClearScreen(0, 0, 0, 255);
            if (OmegaInitGrafa.Count() > 2) OmegaInitGrafa.GetItem(2).Draw(kZaczekajX, kZaczekajY, -1, 0);
            if (Przejscie == 6) {
                // Waiting for the network partner: the role, the status and the countdown.
                OdliczOczekiwanie();
                RysujStatusSieci(*this);
            }
        }
    }
    if (Opowiesc == 1) {
        OmegaEkran.ClearScreen(0, 0, 0, 255);
        Zanikaj(0, 0, 0);
        Opowiesc = 0;
        WybierzMuzyke(Przeciwnik >= 0 ? kMuzykaWalka : kMuzykaMapa);
    }
}

void TOknoGry::rysujJasnosc() {
    if (Ustawienia.Jasnosc >= 100 || OmegaInitGrafa.Count() <= 3) return;
    DrawParams p;
    p.color = ColorARGB(255, 255, 255, 100 - Ustawienia.Jasnosc);
    OmegaInitGrafa.GetItem(3).Draw(0, 0, p, -1, 0);
}

void TOknoGry::przejscia() {
    switch (Przejscie) {
    case 1:
        // The start of play: out of black into the world, then the opening story.
        Zanikaj(0, 0, 0);
        Ekran = kEkranMapa;
        Tryb = kTrybSwiat;
        WybierzMuzyke(kMuzykaMapa);
        WczytajPakiety(1);
        Przejscie = 0;
        PokazOpowiesc(*this, true);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        Zanikaj(255, 255, 255);
        WczytajPakiety(Przejscie - 2);
        Przejscie = 0;
        break;
    case 6:
        // Nobody came (or Escape): back to the main menu.
        KoniecOczekiwania(*this);
        break;
    case 7:
        Zanikaj(255, 0, 0);
        WczytajPakiety(1);
        Przejscie = 0;
        break;
    default:
        break;
    }
}
