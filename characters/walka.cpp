// The fight's course: its start, the phase machine that animates every action frame by frame,
// the decision, and the way back to the world. The actions themselves are in walka_akcje.cpp.
#include "characters/walka.h"

#include <algorithm>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka_wewn.h"
#include "common/dzwieki.h"
#include "common/komunikaty.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"

// Runs a fight from its opening to the return to the map, all on the shared record StanWalki.
// RozpocznijWalke clears the per-fight fields, picks who moves first and leaves the machine in
// Czekanie. KrokWalki then takes one step per call, counting CzasFazy down and leaving a timed
// phase when it reaches 0. The amounts of an action are settled when it is announced;
// ZastosujAkcje books them in the later phase where the blow or spell lands. A death leads through
// Rozstrzygnieta to Zamykanie, and ZakonczWalke waits there for the count to run out before it
// clears Przeciwnik, without which the other steps do nothing.
TStanWalki StanWalki;

using namespace walka;

namespace {

// The top of std::uint16_t. A class that has reached it is no longer counted, and it earns no
// further knowledge either, because both are stepped in the same branch.
constexpr std::uint16_t kMaksPokonanych = 65535;
constexpr int kPokonaniNaWiedze = 20; // one knowledge point for every 20 beaten of a class
constexpr float kSzybkoscZanikaniaPorazki = 4.0f;

// The count is tested as it stands at the call, so a phase that sets CzasFazy to 12 or 6 first and
// then calls this leaves an image in that very frame.
void DodajSmugeAktywnego() {
    // After-images are left only in frames with an even count, so a run leaves every second one.
    if (StanWalki.CzasFazy % 2 == 0 && JestWalka(StanWalki.Aktywny)) {
        DodajSmuge(P(StanWalki.Aktywny));
    }
}

// A running figure moves towards the other side (sign +1) or back (-1); the hero stands on the
// left, so his runs go right.
void Biegnij(TPostac& a, int kierunek) {
    // Tura gives the side, so the same sign works for both: with +1 the hero gains 22 pixels a
    // frame and the opponent loses 22.
    const int krok = StanWalki.Tura == 1 ? kKrokBiegu : -kKrokBiegu;
    a.WalkaX += kierunek * krok;
}

// Phase 18 has run out: the fight is decided.
void RozstrzygnijWalke() {
    TPostac& bohater = P(kBohater);
    TPostac& przeciwnik = P(Przeciwnik);
    // The last blow's number, both poses and all lasting effects go before the closing phase, so
    // none of them is carried out of the fight.
    WyczyscLiczby();
    bohater.WalkaKlatka = 0;
    przeciwnik.WalkaKlatka = 0;
    bohater.Statusy = 0;
    przeciwnik.Statusy = 0;
    Przejdz(Faza::Zamykanie);
    // Set after the phase change. A win keeps these 48 frames of closing; a defeat replaces both
    // the phase and the count further down.
    StanWalki.CzasFazy = 48;

    // Experience depends on the opponent's life, not on Zwyciezca, and is added before PoWalka
    // runs.
    if (przeciwnik.Zycie == 0) {
        StanWalki.DoswiadczenieZaWalke = przeciwnik.ParaSuma();
        bohater.Doswiadczenie += StanWalki.DoswiadczenieZaWalke;
    }
    if (StanWalki.Zwyciezca == kBohater) {
        StanWalki.ZlotoZaWalke = bohater.PoWalka();
    }
    // Compared after the experience and PoWalka, so a level that changed in either step is
    // announced here.
    if (bohater.Poziom != StanWalki.PoziomPrzedWalka) {
        StanWalki.NapisWalki = bohater.Imie + ": POZIOM " + std::to_string(bohater.Poziom) + "!";
    }
    // A beaten hero gets 24 frames of Pokonany first; that phase starts the red fade and then
    // moves on to Zamykanie itself.
    if (StanWalki.Zwyciezca == Przeciwnik) {
        Przejdz(Faza::Pokonany);
        StanWalki.CzasFazy = 24;
    }
    StanWalki.PokazRzuty = -1;
}

} // namespace

// The fresh record also has empty links, so everything in Lacza must be set again after a reset.
void TStanWalki::reset() {
    *this = TStanWalki{};
}

void PodlaczWalke() {
    // The link reads Zwyciezca at the moment it is called, so it follows the running fight and
    // needs no renewal when a new one starts.
    StanPostaci.Lacza.Zwyciezca = [] { return StanWalki.Zwyciezca; };
}

void UstalWalczacych() {
    if (!JestWalka(Przeciwnik)) {
        StanWalki.Aktywny = -1;
        StanWalki.Bierny = -1;
        return;
    }
    // Any Tura other than 2 counts as the hero's. Both indices are derived afresh from Tura, so
    // whoever changes Tura must call this before using them.
    StanWalki.Aktywny = StanWalki.Tura == 2 ? Przeciwnik : kBohater;
    StanWalki.Bierny = StanWalki.Tura == 2 ? kBohater : Przeciwnik;
}

void DodajSmuge(const TPostac& postac) {
    for (TSmuga& s : StanWalki.Smugi) {
        // Takes the first record that has faded out. With all seven still visible the loop ends
        // and the figure leaves no image this time.
        if (s.Alfa != 0) {
            continue;
        }
        s.X = postac.WalkaX;
        // A critical hit leaves red after-images, everything else blue.
        const bool krytyk = StanWalki.Efekt == -2;
        s.R = krytyk ? 255 : 0;
        s.G = 0;
        s.B = krytyk ? 0 : 255;
        s.Alfa = kAlfaSmugi;
        // Pose, facing and class are copied, so the image stays as it was while the figure itself
        // moves on.
        s.Klatka = postac.WalkaKlatka;
        s.Odbicie = postac.Kierunek;
        s.Klasa = postac.Klasa;
        s.Element = postac.Specjalizacja ? 1 : 0;
        return;
    }
}

void RozpocznijWalke(TWyjscieWalki& w) {
    // Also keeps a second request from restarting a running fight, since Tryb has by then left
    // kTrybSwiat.
    if (!JestWalka(Przeciwnik) || Tryb != kTrybSwiat) {
        return;
    }
    StanWalki.PokazRzuty = -1;
    StanWalki.Musniecie = 0;
    Ekran = kEkranWalka;
    Tryb = kTrybWalka;
    StanWalki.FazaWalki = Faza::Czekanie;
    // With the count at 0 the first step already acts: a computer opponent who has the first turn
    // chooses at once.
    StanWalki.CzasFazy = 0;
    StanWalki.SmiercOdCzaru = false;
    StanWalki.Obrazenia = 0;
    StanWalki.Efekt = 0;
    // The winner of the previous fight is still stored here. Left in place, it would make the
    // first end check declare this fight decided.
    StanWalki.Zwyciezca = -1;
    StanGry.RozmowaCzas = 0;

    TPostac& bohater = P(kBohater);
    TPostac& przeciwnik = P(Przeciwnik);
    bohater.PrzedWalka();
    bohater.WalkaX = kWalkaXBohatera;
    bohater.Agresor = kBrak;
    przeciwnik.PrzedWalka();
    przeciwnik.WalkaX = kWalkaXPrzeciwnika;
    przeciwnik.Agresor = kBrak;

    const bool pojedynek = Przeciwnik == Gracz2;
    // In a duel speed plays no part: PierwszyRuch settles the order, so that the two games can
    // agree on it.
    if (pojedynek) {
        StanWalki.Tura = StanWalki.PierwszyRuch ? 1 : 2;
    } else if (bohater.Szybkosc > przeciwnik.Szybkosc) {
        StanWalki.Tura = 1;
    } else if (bohater.Szybkosc < przeciwnik.Szybkosc) {
        StanWalki.Tura = 2;
    } else {
        // Equal speeds are drawn by lot: Random(2) gives 0 or 1, hence turn 1 or 2.
        StanWalki.Tura = Bajt(Random(2) + 1);
    }
    UstalWalczacych();

    StanGry.WalkaZBossem = przeciwnik.Pakiet == Pakiety::Boss;
    StanGry.PrzeciwnikSpecjalny = przeciwnik.Specjalizacja;

    // Kept so that RozstrzygnijWalke can tell whether the fight changed the level.
    StanWalki.PoziomPrzedWalka = bohater.Poziom;
    StanWalki.ZlotoZaWalke = 0;
    StanWalki.DoswiadczenieZaWalke = 0;
    UstawMenuWalki(0);

    // The figure packs the fight needs; the end of the frame loads what changed.
    int h = 0;
    int o = 0;
    if (bohater.Klasa != PakietP1) {
        PakietP1 = bohater.Klasa;
        h = 1;
    }
    if (przeciwnik.Klasa != PakietP2) {
        PakietP2 = przeciwnik.Klasa;
        o = 1;
    }
    // 2 when both packs are already right, 3 for a new hero pack, 4 for a new opponent pack, 5 for
    // both.
    Przejscie = Bajt(2 + h + 2 * o);

    if (StanWalki.Lacza.WalkaRozpoczeta) StanWalki.Lacza.WalkaRozpoczeta(Przeciwnik);
    w.Muzyka(kMuzykaWalka);

    if (pojedynek) {
        Komunikat(bohater.Imie + "(" + std::to_string(bohater.Poziom) + ")  VS  " + przeciwnik.Imie + "(" +
                      std::to_string(przeciwnik.Poziom) + ")",
                  kBezMowcy, kKolorZolty);
    }
}

void KrokWalki(TWyjscieWalki& w) {
    if (!JestWalka(Przeciwnik)) {
        return;
    }
    UstalWalczacych();
    TStanWalki& s = StanWalki;
    // Counting comes before the switch, so a phase given 12 frames sees 11 in its first step and 0
    // in its twelfth. At 0 the count stays there.
    if (s.CzasFazy > 0) {
        --s.CzasFazy;
    }
    TPostac& bohater = P(kBohater);
    TPostac& przeciwnik = P(Przeciwnik);
    // Facing is restored each frame because the run back and the flight flip it with a negation;
    // without this the figure would turn round on alternate frames.
    bohater.Kierunek = false;
    przeciwnik.Kierunek = true;

    TPostac& a = P(s.Aktywny);
    TPostac& b = P(s.Bierny);
    // Taken once, before the switch, so a branch that sets a new CzasFazy still acts on the count
    // this frame began with.
    const bool zero = s.CzasFazy == 0;

    switch (s.FazaWalki) {
    case Faza::Czekanie:
        bohater.WalkaKlatka = Ma(bohater, Status::Obrona) ? 1 : 0;
        bohater.WalkaX = kWalkaXBohatera;
        przeciwnik.WalkaKlatka = Ma(przeciwnik, Status::Obrona) ? 1 : 0;
        przeciwnik.WalkaX = kWalkaXPrzeciwnika;
        // On the hero's turn the machine stays here with the count at 0 until an action changes
        // the phase. In a duel the other player's move is asked for again in each such frame.
        if (zero) {
            WyczyscLiczby();
            s.NapisWalki.clear();
            // The computer chooses for its monsters; the other player's moves arrive by network.
            if (s.Tura == 2 && Przeciwnik != Gracz2) {
                s.WybranaAkcja = Bajt(WybierzAkcje());
                WykonajAkcje(w);
            } else if (s.Tura == 2 && s.Lacza.RuchCzeka && s.Lacza.RuchCzeka()) {
                AkcjaZSieci(w);
            }
        }
        break;
    case Faza::AtakZapowiedziany:
        w.Dzwiek(kDzwiekLeci);
        s.NapisWalki = a.Imie + " ATAKUJE!";
        a.WalkaKlatka = 6;
        // Twelve steps of 22 pixels make 264: the hero runs from 3 to 267, the opponent from 398
        // to 134. The run back in Odbieg needs the same 12 frames to end where it began.
        s.CzasFazy = 12;
        Przejdz(Faza::Nabieg);
        break;
    case Faza::Nabieg:
        Biegnij(a, 1);
        DodajSmugeAktywnego();
        if (zero) {
            Przejdz(Faza::Zamach);
        }
        break;
    case Faza::Zamach:
        a.WalkaKlatka = 3;
        s.CzasFazy = 6;
        Przejdz(Faza::Cios);
        break;
    case Faza::Cios:
        if (zero) {
            // The phase changes before the blow is applied, because a fatal blow sets
            // Rozstrzygnieta and that must be the last word.
            Przejdz(Faza::PoCiosie);
            DodajSmugeAktywnego();
            ZastosujAkcje(w, Kod::Atak);
            a.WalkaKlatka = 4;
        }
        break;
    case Faza::PoCiosie:
        s.CzasFazy = 6;
        // Kontra is at least 1 only when a counter-attack was rolled and the defender survived.
        // The 6 frames just set serve as the pause before either phase.
        Przejdz(s.Kontra >= 1 ? Faza::KontraZapowiedziana : Faza::Powrot);
        break;
    case Faza::Powrot:
        if (zero) {
            w.Dzwiek(kDzwiekLeci);
            Przejdz(Faza::Odbieg);
            s.CzasFazy = 12;
            DodajSmugeAktywnego();
        }
        break;
    case Faza::Odbieg:
        a.WalkaKlatka = 6;
        a.Kierunek = !a.Kierunek; // runs back facing home
        Biegnij(a, -1);
        DodajSmugeAktywnego();
        if (zero) {
            // The 18 frames of rest and the phase are set before the turn passes, since a lasting
            // effect or a death in NastepnaTura replaces both.
            s.CzasFazy = 18;
            Przejdz(Faza::Czekanie);
            NastepnaTura(w);
        }
        break;
    case Faza::Obrona:
        a.WalkaKlatka = 1;
        s.NapisWalki = a.Imie + " BRONI SIĘ!"_cp1250.str();
        if (zero) {
            Przejdz(Faza::Czekanie);
            NastepnaTura(w);
        }
        break;
    case Faza::CzarZapowiedziany:
        a.WalkaKlatka = 5;
        s.NapisWalki = a.Imie + " WYWOŁUJE CZAR!"_cp1250.str();
        if (zero) {
            s.CzasFazy = 24;
            // A failed spell skips ZastosujAkcje altogether, so it costs the turn but neither mana
            // nor a charge.
            if (s.Efekt == -4) {
                w.Dzwiek(kDzwiekNieEfekt);
                Przejdz(Faza::Nieudana);
                s.NapisWalki = "NIEUDANE WYWOŁANIE CZARU!"_cp1250.str();
            } else {
                w.Dzwiek(kDzwiekEfekt);
                Przejdz(Faza::Czar);
                ZastosujAkcje(w, s.Obrazenia);
            }
        }
        break;
    case Faza::Czar:
    case Faza::Przedmiot:
        // For spells and items Obrazenia holds the code, and applying them leaves it alone, so the
        // name can still be looked up here.
        s.NapisWalki = std::string(NazwaKodu(s.Obrazenia)) + "!";
        if (zero) {
            Przejdz(Faza::Czekanie);
            NastepnaTura(w);
        }
        break;
    case Faza::PrzedmiotZapowiedziany:
        a.WalkaKlatka = 5;
        s.NapisWalki = a.Imie + " UŻYWA PRZEDMIOT!"_cp1250.str();
        if (zero) {
            w.Dzwiek(kDzwiekEfekt);
            Przejdz(Faza::Przedmiot);
            s.CzasFazy = 24;
            ZastosujAkcje(w, s.Obrazenia);
        }
        break;
    case Faza::EfektTury:
        if (zero) {
            WyczyscLiczby();
            Przejdz(Faza::Czekanie); // the turn stays
        }
        break;
    // Shared by a paralysed attack, a failed flight and a failed spell; in all three the turn is
    // lost.
    case Faza::Nieudana:
        if (zero) {
            Przejdz(Faza::Czekanie);
            NastepnaTura(w);
        }
        break;
    case Faza::KontraZapowiedziana:
        if (zero) {
            s.NapisWalki = b.Imie + " KONTRATAKUJE!";
            b.WalkaKlatka = 3;
            a.WalkaKlatka = 0;
            s.CzasFazy = 6;
            Przejdz(Faza::KontraCios);
        }
        break;
    case Faza::KontraCios:
        if (zero) {
            Przejdz(Faza::PoKontrze);
            // The attacker is still Aktywny during the counter-hit, so ZastosujAkcje takes Kontra
            // from the life of a, not of b.
            ZastosujAkcje(w, Kod::Obrona); // 21: the counter-hit
            b.WalkaKlatka = 4;
            a.WalkaKlatka = 2;
        }
        break;
    case Faza::PoKontrze:
        s.CzasFazy = 6;
        Przejdz(Faza::Powrot);
        DodajSmugeAktywnego();
        break;
    case Faza::Rozstrzygnieta:
        if (zero) {
            RozstrzygnijWalke();
        }
        break;
    case Faza::Zamykanie:
        s.SmiercOdCzaru = false;
        break;
    case Faza::Ucieczka:
        a.Kierunek = !a.Kierunek; // runs away facing off the screen
        Biegnij(a, -1);
        DodajSmugeAktywnego();
        if (zero) {
            Przejdz(Faza::Zamykanie);
            s.CzasFazy = 36;
            // Flight goes straight to closing and bypasses RozstrzygnijWalke, so it brings neither
            // experience nor gold.
            s.Zwyciezca = -1;
        }
        break;
    case Faza::Pokonany:
        s.SmiercOdCzaru = false;
        if (zero) {
            Przejdz(Faza::Zamykanie);
            // One frame is enough, as the defeat was already shown. While the red fade runs, the
            // black one requested by ZakonczWalke does not start.
            s.CzasFazy = 1;
            ZacznijZanikanie([&w] { w.Zanikaj(255, 0, 0, kSzybkoscZanikaniaPorazki); });
        }
        break;
    default:
        break;
    }
}

void ZapiszPokonanego(int indeks) {
    if (!JestWalka(indeks)) {
        return;
    }
    const TPostac& pokonany = P(indeks);
    const int klasa = pokonany.Klasa;
    if (klasa >= 1 && klasa <= kLiczbaKlasBestiariusza) {
        const auto k = static_cast<std::size_t>(klasa);
        if (Pokonani[k] < kMaksPokonanych) {
            ++Pokonani[k];
            // The 20th, 40th and 60th beaten of a class each add a point; the cap below then holds
            // Wiedza at kMaksWiedza.
            if (Pokonani[k] % kPokonaniNaWiedze == 0) {
                ++Wiedza[k];
            }
        }
        Wiedza[k] = std::min<std::uint16_t>(Wiedza[k], kMaksWiedza);
    }
    // The quests hear of the opponent even when his class lies outside the bestiary.
    if (StanWalki.Lacza.PokonanyWZadaniu) {
        StanWalki.Lacza.PokonanyWZadaniu(indeks);
    }
}

void ZakonczWalke(TWyjscieWalki& w) {
    if (StanWalki.FazaWalki != Faza::Zamykanie || StanWalki.CzasFazy != 0 || !JestWalka(Przeciwnik)) {
        return;
    }
    ZacznijZanikanie([&w] { w.Zanikaj(0, 0, 0, kSzybkoscZanikania); });
    Ekran = kEkranMapa;
    Tryb = kTrybSwiat;

    TPostac& bohater = P(kBohater);
    TPostac& przeciwnik = P(Przeciwnik);
    const bool pojedynek = Przeciwnik == Gracz2;

    if (przeciwnik.Zycie == 0) {
        // Has to come before Klasa is set to 0, because the bestiary entry is chosen by class.
        ZapiszPokonanego(Przeciwnik);
        if (!pojedynek) {
            ZostawSlad(przeciwnik);
            przeciwnik.Klasa = 0; // dead until re-created
        }
    }
    przeciwnik.LiczZdrowie();
    if (pojedynek) {
        // The other player's figure is not removed like a monster, so it leaves a lost duel with
        // at least 1 health.
        przeciwnik.Zdrowie = std::max(przeciwnik.Zdrowie, 1);
    }

    if (bohater.Zycie == 0 && bohater.Poziom < kMaksPoziom) {
        if (pojedynek) {
            Komunikat("ZOSTAŁEŚ POKONANY PRZEZ GRACZA "_cp1250.str() + przeciwnik.Imie + "!", kBezMowcy,
                      kKolorZolty);
        } else {
            // A tenth of Awans, rounded down: 250 costs 25. Experience stops at 0, and neither a
            // duel nor a hero at kMaksPoziom pays.
            const int kara = bohater.Awans / 10;
            Komunikat("ZOSTAŁEŚ POKONANY! DOŚWIADCZENIE: -"_cp1250.str() + std::to_string(kara) + "!",
                      kBezMowcy, kKolorZolty);
            bohater.Doswiadczenie = std::max(0, bohater.Doswiadczenie - kara);
        }
    }

    bohater.LiczZdrowie();
    if (Opowiesc == 0) {
        w.Muzyka(kMuzykaMapa);
    }

    StanWalki.FazaWalki = Faza::Czekanie;
    StanWalki.PokazRzuty = -1;
    StanWalki.Musniecie = 0;
    // Called while Przeciwnik is still set and before a beaten hero is moved home and given 1
    // health, so the link receives him as the fight left him.
    if (StanWalki.Lacza.WalkaZakonczona) StanWalki.Lacza.WalkaZakonczona(bohater, przeciwnik);

    // A beaten hero wakes up at home with the least of health.
    if (bohater.Zdrowie < 1) {
        // The mark is taken from the hero's position, so it must be left before he is sent home.
        ZostawSlad(bohater);
        PowrotDoDomu(bohater);
        bohater.Zdrowie = 1;
        w.Muzyka(kMuzykaMapa);
    }

    // Whatever challenge was pending is over, and no move of a duel is left waiting.
    if (StanWalki.Lacza.PojedynekZakonczony) StanWalki.Lacza.PojedynekZakonczony();
    Przeciwnik = kBrak;
    StanGry.WalkaZBossem = false;
    StanGry.PrzeciwnikSpecjalny = false;
    UstalWalczacych();
}
