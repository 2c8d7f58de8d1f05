// Levels, re-creation and the hooks around a fight.
#include <algorithm>
#include <cmath>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/losowanie.h"
#include "engine/rounding.h"

namespace {

constexpr int kWielkoscPola = 49;
constexpr int kSrodekPola = 25;
constexpr int kMaksSprzet = 50;      // weapon and armour of a world character
constexpr int kNagrodaBossa = 1000;  // doubled in later adventures
constexpr int kZlotoSpecjalne = 100; // gold of a specialised character or a boss

// The weapon and armour of a re-created character: half its level, Round-ed the game's way, so
// that level 5 gives 2 (2.5 goes to the even neighbour).
int PolowaPoziomu(int poziom) {
    return static_cast<int>(RoundHalfEven(poziom / 4.0 * 2.0));
}

std::uint8_t Bajt(int v) {
    return static_cast<std::uint8_t>(v);
}

} // namespace

void TPostac::LiczAwans() {
    Awans = 50 * (1 + Poziom * (Poziom + 1) / 2);
}

bool TPostac::PLevelUpTest() {
    bool sygnal = false;
    while (Doswiadczenie >= Awans && Poziom < kMaksPoziom) {
        Poziom = Bajt(Poziom + 1);
        Doswiadczenie -= Awans; // the surplus stays
        if (!WWalce || MyID == LaczaPostaci::Zwyciezca()) {
            Zycie = ZycieMax();
            Mana = ManaMax();
            Zdrowie = 100;
            StanPostaci.AwansSygnal = true;
            sygnal = true;
            LaczaPostaci::WyslijStanBohatera();
        }
        LiczAwans();
    }
    return sygnal;
}

void TPostac::LiczZdrowie() {
    Statusy = 0;
    const int max = ZycieMax();
    if (max == 0) {
        Zdrowie = 0;
        return;
    }
    Zdrowie = std::max(0, Zycie * 100 / max);
}

void TPostac::TworzDodatki() {
    const TKlasa& klasa = Klasy[Klasa];
    const int czarGora = static_cast<int>(std::trunc(Poziom / 7.142)) + 1;
    const int przedmiotGora = static_cast<int>(std::trunc(Poziom / 11.1)) + 1;
    for (std::size_t i = 0; i < 10; ++i) {
        Czary[i] = 0;
        Przedmioty[i] = 0;
        if (klasa.MaCzar(static_cast<int>(i), Specjalizacja)) {
            int n = Random(czarGora) + 1;
            if (Zadanie != 0) {
                n = czarGora;
            }
            n = std::min(n, 15);
            if (Pakiet == Pakiety::Boss) {
                n = 15;
            }
            Czary[i] = Bajt(n);
        }
        if (klasa.MaPrzedmiot(static_cast<int>(i), Specjalizacja)) {
            int n = Random(przedmiotGora) + 1;
            if (Zadanie != 0) {
                n = przedmiotGora;
            }
            n = std::min(n, 10);
            if (Pakiet == Pakiety::Boss) {
                n = 10;
            }
            Przedmioty[i] = Bajt(n);
        }
        if (Pakiet == Pakiety::PlusPrzedmioty) {
            Przedmioty[i] = Bajt(Przedmioty[i] + 1);
        }
        if (Pakiet == Pakiety::PlusCzary) {
            Czary[i] = Bajt(Czary[i] + 1);
        }
        // The one-slot packages add inside this loop on purpose: the slot is cleared again on its
        // own turn, so it ends with 10 - slot extra (at least one), as the world data expects.
        if (Pakiet >= Pakiety::PierwszyPrzedmiot && Pakiet < Pakiety::PierwszyPrzedmiot + 10) {
            auto& p = Przedmioty[static_cast<std::size_t>(Pakiet - Pakiety::PierwszyPrzedmiot)];
            p = Bajt(p + 1);
        }
        if (Pakiet >= Pakiety::PierwszyCzar && Pakiet < Pakiety::PierwszyCzar + 10) {
            auto& c = Czary[static_cast<std::size_t>(Pakiet - Pakiety::PierwszyCzar)];
            c = Bajt(c + 1);
        }
    }
    // A world character never carries a spell it could not cast with full mana.
    const int mana = ManaMax();
    for (std::size_t s = 0; s < 10; ++s) {
        if (KosztMany[s] > mana) {
            Czary[s] = 0;
        }
    }
}

// The shared draws happen in a fixed order (level, weapon, armour, specialisation, then the
// equipment) so that both linked machines re-create a character the same way.
void TPostac::Regeneracja(bool Zero) {
    MartwyCzas = 0;
    if (!Zero) {
        PozycjaLosu = Bajt(MyID % kRozmiarTablicyLosow);
    }
    Alfa = Zero ? 255 : 0;
    if (Pakiet == Pakiety::Nieruchomy || Pakiet == Pakiety::Boss) {
        Ruch = false;
    }

    Czary.fill(0);
    Przedmioty.fill(0);
    Zadanie = 0;
    WZadanie = 0;
    WAktywnosc = 0;
    WCele = 0;
    WCeleZ = 0;
    WPoziom = 0;
    ZCel = 0;
    ZStarter = false;
    ZUkryj = false;
    ZUkryjZnacznik = false;

    const int przygoda = LaczaPostaci::NumerPrzygody();
    const bool boss = Pakiet == Pakiety::Boss;
    const bool staly = Pakiet == Pakiety::Staly;

    int poziom = OldPoziom + LosWspolny(4);
    if (staly) {
        poziom = OldPoziom;
    }
    if (boss) {
        poziom = OldPoziom + 2;
    }
    if (przygoda > 0) {
        poziom += 30;
    }
    Poziom = Bajt(std::min(poziom, kMaksPoziom));

    const float srodekX = static_cast<float>(MacierzX * kWielkoscPola + kSrodekPola);
    const float srodekY = static_cast<float>(MacierzY * kWielkoscPola + kSrodekPola);
    X = LastX = Cel.X = srodekX;
    Y = LastY = Cel.Y = srodekY;
    Zdrowie = 100;

    // Weapon, then armour, each with its own shared draw (a boss draws neither).
    const auto sprzet = [&](bool dodatek) {
        int max = PolowaPoziomu(Poziom);
        max += boss ? 5 : LosWspolny(2);
        if (staly) {
            max = PolowaPoziomu(Poziom);
        }
        if (dodatek) {
            max += 5;
        }
        return Bajt(std::min(max, kMaksSprzet));
    };
    BronMax = sprzet(Pakiet == Pakiety::Wszystko || Pakiet == Pakiety::Bron);
    Bron = BronMax;
    ZbrojaMax = sprzet(Pakiet == Pakiety::Wszystko || Pakiet == Pakiety::Zbroja);
    Zbroja = ZbrojaMax;

    if (boss) {
        OldSpecjalizacja = przygoda > 0;
    }
    if (!Pozytyw) {
        Specjalizacja = OldSpecjalizacja;
        if (LosWspolny(100) < 8) {
            Specjalizacja = true;
        }
    }
    if (Pakiet == Pakiety::BezSpecjalizacji) {
        Specjalizacja = false;
    }

    Klasa = MacierzK;
    Zloto = (Specjalizacja || boss) ? kZlotoSpecjalne : Klasy[Klasa].Zloto;

    TworzDodatki();

    Imie = Klasy[Klasa].Nazwa.substr(0, kMaksImie);

    const bool wszystko = Pakiet == Pakiety::Wszystko;
    Ofensywa = (wszystko || Pakiet == Pakiety::Ofensywa) ? 5 : 0;
    Defensywa = (wszystko || Pakiet == Pakiety::Defensywa) ? 5 : 0;
    Kondycja = (wszystko || Pakiet == Pakiety::Kondycja) ? 5 : 0;
    Umysl = (wszystko || Pakiet == Pakiety::Umysl) ? 5 : 0;

    if (Ruch) {
        Stopien = MacierzS;
    }
    StopienR = Stopien;

    Agresor = kBrak;
    WybranyPrzedmiot = kBrak;
    AgresorStop = 0;
    WWalce = false;
    Statusy = 0;
    Splash = 6;
    Doswiadczenie = 0;
    RKlatka = 0;

    LiczAwans();
}

void TPostac::PrzedWalka() {
    WalkaKlatka = 0;
    Zycie = ZycieStart();
    Mana = ManaStart();
    Statusy = 0;
    WWalce = true;

    if (MyID != kBohater && MyID != kGracz2) {
        // Monsters fight faster the farther the region lies from the starting forest.
        switch (LaczaPostaci::Kraina()) {
        case 27:
            Szybkosc = 0;
            break;
        case 28:
            Szybkosc = 1;
            break;
        case 29:
            Szybkosc = 3;
            break;
        case 30:
            Szybkosc = 5;
            break;
        case 31:
            Szybkosc = 7;
            break;
        case 32:
            Szybkosc = 9;
            break;
        default:
            break;
        }
        if (LaczaPostaci::NumerPrzygody() > 0) {
            Szybkosc = 9;
        }
        if (Specjalizacja) {
            Szybkosc = Bajt(Szybkosc + 1);
        }
        if (Pakiet == Pakiety::Boss) {
            Szybkosc = 11;
        }
        if (Zadanie != 0) {
            TworzDodatki();
        }
    }

    Cel.X = X;
    Cel.Y = Y;
    if (MyID == kBohater) {
        LaczaPostaci::WyczyscSciezke();
    }
}

int TPostac::PoWalka() {
    if (MyID != kBohater) {
        return 0;
    }
    Statusy = 0;

    // Wear: each roll is made whether or not there is anything left to wear down.
    if (Random(100) < BronMax / 5 + 10 && Bron > 0) {
        Bron = Bajt(Bron - 1);
    }
    if (Random(100) < ZbrojaMax / 5 + 10 && Zbroja > 0) {
        Zbroja = Bajt(Zbroja - 1);
    }

    // No experience is collected at the top level.
    if (Poziom >= kMaksPoziom) {
        Doswiadczenie = 0;
    }
    PLevelUpTest();

    int zloto = 0;
    const int przeciwnik = LaczaPostaci::Przeciwnik();
    if (przeciwnik >= 0 && przeciwnik < kLiczbaPostaci && przeciwnik != kGracz2) {
        const TPostac& pokonany = Postacie[static_cast<std::size_t>(przeciwnik)];
        const int zlotoKlasy = Klasy[pokonany.MacierzK].Zloto;
        // Specialised and quest opponents always pay; the others nine times out of ten.
        const bool pewne = pokonany.Specjalizacja || pokonany.Zadanie != 0;
        if (pewne || Random(100) < 90) {
            if (pokonany.Pakiet == Pakiety::Boss) {
                zloto = LaczaPostaci::NumerPrzygody() > 0 ? 2 * kNagrodaBossa : kNagrodaBossa;
            } else if (pewne) {
                zloto = pokonany.Poziom + zlotoKlasy;
            } else {
                zloto = Random(pokonany.Poziom / 2 + zlotoKlasy) + 1;
            }
        }
    }
    Zloto += zloto;
    LaczaPostaci::WyczyscSciezke();
    return zloto;
}
