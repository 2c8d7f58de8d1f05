// The menu's buttons and the start of a game: loading or creating the hero, rebuilding the world
// around the quest progress, and the new adventure behind the last portal.
#include "shell/menu.h"

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/pakiet.h"
#include "persistence/zapis.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/wejscie.h"
#include "towns/rozmowa.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

// Besides the menu's state it holds the hook for a network start, which RozpocznijGre tests before
// use.
TStanMenu StanMenu;

namespace {

// The first word of the map names the transporter whose exits are the start cells; the hero's
// region comes from its kind (84..89 a fixed region, 90 the ground he arrives on).
void UstawKraineStartu(const TPostac& h) {
    const std::uint16_t opis = Mapa.OpisStartu();
    // The hero's point must already be on his start cell, because the ground under it can decide
    // the region.
    const auto pole = PolePunktu(h.X, h.Y);
    const std::uint8_t grunt = Mapa.Grunty[AktywnaMapa & 1][static_cast<std::size_t>(WierszPola(pole))]
                                          [static_cast<std::size_t>(KolumnaPola(pole))];
    // If no region follows from the kind and the ground, Kraina keeps its previous value.
    if (const auto kraina = KrainaWejscia(RodzajWyzwalacza(opis), grunt)) Kraina = *kraina;
}

} // namespace

void WykonajPrzyciskMenu(TOknoGry& gra, std::uint8_t id) {
    auto& g = StanGry;
    if (id >= kPrzyciskSlot1 && id <= kPrzyciskSlot6) {
        // The six slot buttons have consecutive numbers. The slot is counted from 1 but the table
        // from 0, so the third button gives slot 3 and reads Sloty[2].
        WybranySlot = static_cast<std::uint8_t>(id - kPrzyciskSlot1 + 1);
        if (!Sloty[static_cast<std::size_t>(WybranySlot - 1)].Pusty()) {
            // Has to be set before the call, since RozpocznijGre uses it to choose between loading
            // the slot and creating a hero.
            WczytajSlot = true;
            RozpocznijGre(gra);
        } else {
            g.MenuStan = kMenuNowyBohater;
            // Clears the name left by an earlier visit, so a new hero does not start with it.
            Zapis.UstawImie("");
            g.WpisImienia = false;
        }
        return;
    }
    switch (id) {
    case kPrzyciskRozpocznij:
        // The slots are read from disk each time the list is opened, so it shows the files as they
        // are now.
        CzytajSloty(FolderGracza);
        g.MenuStan = kMenuSloty;
        break;
    case kPrzyciskInformacje:
        g.MenuStan = kMenuInformacje;
        break;
    case kPrzyciskWyjscie:
        // The window's destruction saves a running game (and takes the price of leaving a fight).
        gra.OmegaCzas.Enabled = false;
        StanOkna.Zamknij = true;
        break;
    case kPrzyciskImie:
        g.WpisImienia = !g.WpisImienia;
        break;
    case kPrzyciskKlasa:
        WczytajSlot = false;
        RozpocznijGre(gra);
        break;
    case kPrzyciskKasuj:
        UsunSlot(FolderGracza, WybranySlot);
        // Read again after the deletion, otherwise the list would still show the removed hero.
        CzytajSloty(FolderGracza);
        g.MenuStan = kMenuSloty;
        break;
    case kPrzyciskWsteczSlot:
        g.MenuStan = kMenuSloty;
        break;
    case kPrzyciskWroc:
        // The values of Tryb double as screen numbers, so this returns to the map, the fight or
        // the menu, whichever was running, and the music follows the same choice.
        Ekran = Tryb;
        gra.WybierzMuzyke(Tryb == kTrybSwiat   ? kMuzykaMapa
                          : Tryb == kTrybWalka ? kMuzykaWalka
                                               : kMuzykaCisza);
        break;
    case kPrzyciskWstecz:
        g.WpisImienia = false;
        g.MenuStan = kMenuGlowne;
        break;
    default:
        break;
    }
}

void RozpocznijGre(TOknoGry& gra) {
    // The portal at the end of the world reaches the game through the packet of the next adventure.
    StanPakietow.NowaPrzygoda = [&gra] { NowaPrzygoda(gra); };
    // With a partner the network hook takes over the whole start, and nothing below runs. If the
    // hook is empty, the game starts alone even when a network role is set.
    if (Ustawienia.TrybSieci != TRolaSieci::Sam && StanMenu.Lacza.RozpocznijGreSieciowa) {
        StanMenu.Lacza.RozpocznijGreSieciowa(gra);
        return;
    }
    if (WczytajSlot)
        ZaladujSlot(WybranySlot, TRolaSieci::Sam);
    else
        NowaGra();
    // Nobody plays the second hero here, so he is parked in the corner cell of map 1.
    TPostac& drugi = Postacie[kGracz2];
    drugi.X = 1.0f;
    drugi.Y = 1.0f;
    drugi.MapaTyp = 1;
    BezWstepu = WczytajSlot;
    StartGry(gra);
}

// Writes only the entries a class starts with and leaves the rest alone, so the caller must have
// emptied both tables. Class 3, for example, gets 100 gold, 10 of item 0, 3 of item 1 and the
// value 15 in spell 5; an unknown class gets just the gold and item 0.
void WyposazBohatera(TPostac& h, int klasa) {
    h.Zloto = 100;
    h.Przedmioty[0] = 10;
    switch (klasa) {
    case 1:
        h.Przedmioty[1] = 6;
        break;
    case 2:
        h.Czary[4] = 15;
        break;
    case 3:
        h.Przedmioty[1] = 3;
        h.Czary[5] = 15;
        break;
    case 4:
        h.Czary[0] = 10;
        h.Czary[4] = 10;
        break;
    default:
        break;
    }
}

void NowaGra() {
    WyczyscPostepGry();
    ZacznijStartGry();
    AktualnySlot = WybranySlot;
    // The hook may be empty, for instance when the links were left unjoined, and calling an empty
    // one would throw.
    if (StanZapisu.Lacza.UstawKupioneDodatki) StanZapisu.Lacza.UstawKupioneDodatki(0);

    TPostac& h = Postacie[kBohater];
    // The start word's parameter is the number of a transporter, and that transporter's packed
    // cell is where the hero appears.
    const std::uint16_t t = Mapa.Transporter(ParametrWyzwalacza(Mapa.OpisStartu()));
    h.MacierzK = WybranaKlasa;
    h.MapaTyp = AktywnaMapa;
    h.Pozytyw = true;
    h.Ruch = true;
    h.MacierzX = static_cast<std::uint8_t>(KolumnaPola(t));
    h.MacierzY = static_cast<std::uint8_t>(WierszPola(t));
    Zapis.UstawDom(h.MacierzX, h.MacierzY);

    const std::string imie = Zapis.Imie();
    h.Regeneracja(false);
    Sciezka.Reset();
    h.Alfa = 255;
    h.Poziom = 0;
    h.LiczAwans();
    h.Specjalizacja = false;
    h.Imie = imie.substr(0, kMaksImieBohatera);
    h.Bron = h.BronMax = h.Zbroja = h.ZbrojaMax = h.Szybkosc = 0;
    // Both tables are emptied before WyposazBohatera, which would otherwise leave the previous
    // hero's things in the entries it does not write.
    h.Przedmioty.fill(0);
    h.Czary.fill(0);
    h.Ofensywa = h.Defensywa = h.Kondycja = h.Umysl = 0;
    WyposazBohatera(h, WybranaKlasa);

    UstawKraineStartu(h);
    DokonczStartGry(Ustawienia.TrybSieci);
}

void StartGry(TOknoGry&) {
    auto& g = StanGry;
    // Kept because the loop below moves AktywnaMapa to each quest character's own map before
    // loading its name; it is put back afterwards.
    const std::uint8_t mapa = AktywnaMapa;
    for (TPostac& p : Postacie) {
        if (p.Zadanie == 0) continue;
        AktywnaMapa = p.MapaTyp;
        WczytajNazwe(p);
        TZadanie& z = Zadania[p.Zadanie];
        if (p.ZCel >= 1 && p.ZCel <= kLiczbaCelow) {
            std::string& nazwaCelu = z.ZCelX[p.ZCel];
            // The first character found for a goal without a name lends it his own, cut to the
            // permitted length. A name already there stays.
            if (nazwaCelu.empty()) nazwaCelu = p.Imie.substr(0, kMaksNazwaCelu);
            // A hostile goal already beaten stays dead in the rebuilt world.
            if (!p.RealPozytyw && z.ZCelI[p.ZCel] != 0) p.Klasa = 0;
        }
        if (p.OldSpecjalizacja != p.Specjalizacja) {
            p.Specjalizacja = p.OldSpecjalizacja;
            p.TworzDodatki();
        }
    }
    // Runs after the loop above, which may have just restored the specialisation; in the other
    // order that restoration would win.
    for (TPostac& p : Postacie)
        if (p.Pakiet == Pakiety::BezSpecjalizacji) p.Specjalizacja = false;
    // Pick-ups of goals already reached are gone.
    for (TSkarb& s : Skarby)
        if (s.Zadanie != 0 && s.ZCel >= 1 && s.ZCel <= kLiczbaCelow && Zadania[s.Zadanie].ZCelI[s.ZCel] != 0)
            s.Zawartosc = ZawartoscSkarbu::Brak;

    AktywnaMapa = mapa;
    // The frame calls StartGry for as long as this request stands, so it must be cleared here.
    g.OdswiezSwiat = false;
    GraTrwa = true;
    Klatka = 1;
    // Starting from 1 also restarts the renewal interval: the next renewal falls due when the
    // counter reaches 9000.
    KlatkaSwiata = 1;
    // Leaves the rest to the frame: przejscia() fades out of black, opens the map and starts the
    // opening story.
    Przejscie = 1;
    WyslijPakiet(kPakietBohater, 0, Ustawienia.TrybSieci);
}

void NowaPrzygoda(TOknoGry& gra) {
    TablicaLosow = TablicaLosowNastepna;
    // The number stops at its maximum instead of wrapping round.
    if (NumerPrzygody < kMaksNumerPrzygody) ++NumerPrzygody;
    ResetSwiata();
    for (TPostac& p : Postacie) {
        AktywnaMapa = p.MapaTyp;
        if (p.Zadanie != 0) WczytajNazwe(p);
    }

    TPostac& h = Postacie[kBohater];
    PakietP1 = h.Klasa;
    // Both heroes leave whatever fight they were in. Together with the cleared Przeciwnik this
    // keeps an old opponent's index from pointing into the new world.
    for (TPostac* p : {&h, &Postacie[kGracz2]}) {
        p->Agresor = kBrak;
        p->WWalce = false;
    }
    Przeciwnik = kBrak;

    const std::uint16_t t = Mapa.Transporter(ParametrWyzwalacza(Mapa.OpisStartu()));
    h.MapaTyp = AktywnaMapa;
    h.MacierzX = static_cast<std::uint8_t>(KolumnaPola(t));
    h.MacierzY = static_cast<std::uint8_t>(WierszPola(t));
    // Turns the cell into a world point inside it. This must come before UstawKraineStartu, which
    // reads the ground under X and Y.
    h.X = static_cast<float>(h.MacierzX * kBokPola + kSrodekSkarbu);
    h.Y = static_cast<float>(h.MacierzY * kBokPola + kSrodekSkarbu);
    // The old route ends at a point of the previous world, so it is dropped once the hero has been
    // moved.
    Sciezka.Reset();
    UstawKraineStartu(h);

    gra.GrajDzwiek(kDzwiekSen);
    gra.Zanikaj(0, 0, 0);
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;
    // Restored before the packet goes out, so the state sent to the partner already has full
    // health.
    h.Zdrowie = 100;
    WyslijPakiet(kPakietSterowanie, kRodzajStanBohatera, Ustawienia.TrybSieci);
    gra.WybierzMuzyke(kMuzykaMapa);
    Komunikat("POCZĄTEK NOWEJ PRZYGODY!"_cp1250, kBezMowcy, kKolorZolty);
}
