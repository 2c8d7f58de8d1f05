// One frame of the game: everything the game does happens here, in a fixed order, about 30
// times a second. Input events between frames only change the shared state; the next frame acts.
#include "characters/postac.h"
#include "net/pakiet.h"
#include "shell/bledy.h"
#include "shell/okno_gry.h"
#include "shell/stan_gry.h"
#include "world/mapa.h"

namespace {
constexpr int kZaczekajX = 153;
constexpr int kZaczekajY = 215;
constexpr int kOkresOdnowienia = 9000;  // frames between two renewals of the shared table
constexpr int kObrazCiemnosciKrypt = 8;  // in the map pictures
constexpr int kObrazPrzyciemnienia = 2;  // in the system pictures
}  // namespace

void TOknoGry::OmegaCzasTimer() {
    // 1. The first frame loads everything.
    WczytajZasoby();

    // 3. A start-up error is written down and closes the window; the frame goes on.
    if (KodBledu != 0) {
        ZapiszBlad(Folder, TekstBledu(KodBledu, PakietP1, PakietP2, NaglowekMapy[3]));
        StanOkna.Zamknij = true;
    }

    // 4. Nothing moves while the window cannot draw.
    if (!OmegaEkran.CanDraw()) return;

    // 5. Frame start.
    OmegaMuza.Loop();
    OmegaEkran.BeginRender();
    ++Klatka;
    if (BlokadaKlatki > 0) --BlokadaKlatki;
    StanGry.WskazanaPostac = -1;
    StanGry.WskazanyObiekt = -1;
    StanGry.WskazanePole = -1;
    StanGry.PasekBoczny = 0;
    StanGry.WskazanyOpis = 0;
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
        GrajDzwiek(9);
    }
    // A conversation blocks a fight.
    if (Przeciwnik >= 0 && StanGry.RozmowaCzas > 0) Przeciwnik = -1;

    // 8. The world's clock and the periodic renewal of the shared table (host and alone).
    ++KlatkaSwiata;
    if (Ustawienia.TrybSieci != 1 && GraTrwa && KlatkaSwiata % kOkresOdnowienia == 0)
        WyslijPakiet(7, kRodzajOdnowienie, Ustawienia.TrybSieci);

    // 10. The crypts lie in darkness.
    if (Ekran != kEkranMenu && Ekran != kEkranWalka && AktywnaMapa == 1 &&
        OmegaMapGrafa.Count() > kObrazCiemnosciKrypt)
        OmegaMapGrafa.GetItem(kObrazCiemnosciKrypt).Draw(0, 0, -1, 11);
    if (AwansKlatki > 0) --AwansKlatki;

    // 11.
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

    // 13. The fade, the covers of the transitions, the story screen and the brightness.
    if (Zanikanie) {
        Fader.Draw();
        if (Fader.Finished()) Zanikanie = false;
    }
    rysujZaslony();
    rysujJasnosc();
    OmegaEkran.EndRender();

    // 14. The transition asked for in this frame.
    przejscia();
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
    case 2:
    case 3:
    case 4:
    case 5:
        Zanikaj(255, 255, 255);
        WczytajPakiety(Przejscie - 2);
        Przejscie = 0;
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
