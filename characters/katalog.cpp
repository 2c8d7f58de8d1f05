/*
 * Turns a one-byte code into text for the information lines in StanGry, and carries out the quick
 * healing and the return home offered by the map buttons. OpiszKod sorts a code by its range and
 * hands it to a describer for spells, items, actions, services or map buttons, which builds code
 * page 1250 strings from shared constants, the hero's current values and the price table. The map
 * buttons go through one small table, read both for their description and by UzyjNaMapie when it
 * spends a charge, so the text and the effect agree. The remaining functions answer questions of
 * counts, prices and panel layout.
 */
#include "characters/katalog.h"

#include <algorithm>
#include <utility>

#include "characters/postac.h"
#include "common/geometria_mapy.h"
#include "common/stan_gry.h"

// The single object behind the extern declaration. Ceny is a reference to its array, so a price a
// shop writes through Ceny is what CenaOferty returns next.
TStanKatalogu StanKatalogu;

namespace {

// Percentages and ranges the descriptions quote; the fight rules use the same numbers.
constexpr int kProcentNaTure = 3; // REGENERACJA and TRUPI JAD, of the life limit
// These constants are private to this source file, so rules elsewhere cannot read them. Changing
// one here alters the wording alone; the matching rule has to be changed with it.
constexpr int kLeczenieMin = 40;  // MIKSTURA ŻYCIA and MIKSTURA MANY restore 40..80%
constexpr int kLeczenieMax = 80;
constexpr int kSzansaNieudanegoCzaru = 65; // PIERŚCIEŃ CHAOSU
constexpr int kDoswiadczenieZaZloto = 5;   // TRENING gives 5 experience for each gold piece
// Limit for the quick uses in UzyjNaMapie; the descriptions do not quote it.
constexpr int kMaksZdrowie = 100;

// What a map button spends and how much health it brings back.
struct TSzybkieUzycie {
    int Kod;     // the spell or item spent
    int Zdrowie; // percent added to Zdrowie
};
// The order must follow the codes 251..255, because SzybkieUzycie finds an entry by its distance
// from the first code. Inserting or swapping a row shifts what the buttons spend.
constexpr std::array<TSzybkieUzycie, 5> kSzybkieUzycia{{
    {Kod::MiksturaZycia, 60},
    {Kod::MiksturaMany, 30},
    {Kod::ZiolaElfow, 100},
    {Kod::AmuletUkojenia, 70},
    {Kod::Regeneracja, 15},
}};

// The label of the counts on the inventory panels.
constexpr auto kIlosc = "ILOŚĆ: "_cp1250;

// Code 253 gives index 253 - 251 = 2, the ZIOŁA ELFÓW row with 100. The range test comes first
// because the cast to an unsigned index would turn a smaller code into a huge one. Callers must
// check for nullptr.
const TSzybkieUzycie* SzybkieUzycie(int kod) {
    if (kod < Kod::PierwszeSzybkieUzycie || kod > Kod::OstatnieSzybkieUzycie) return nullptr;
    return &kSzybkieUzycia[static_cast<std::size_t>(kod - Kod::PierwszeSzybkieUzycie)];
}

// Returns a pointer into the character's own arrays so that the caller can change the count in
// place; Ilosc is the read-only counterpart and must use the same mapping. Spell codes are slots
// already, while item codes lose 10, so 14 points at Przedmioty[4]. Any other code gives nullptr.
std::uint8_t* Licznik(TPostac& postac, int kod) {
    if (JestCzarem(kod)) return &postac.Czary[static_cast<std::size_t>(kod)];
    if (JestPrzedmiotem(kod))
        return &postac.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)];
    return nullptr;
}

// Digits and a minus sign are ASCII, which code page 1250 shares, so the result joins the
// converted texts without a conversion of its own.
std::string Liczba(int n) {
    return std::to_string(n);
}

// Opis4 is left alone here, so a longer description shown earlier keeps its second line unless the
// caller clears it first.
void Opis3(std::string tekst) {
    StanGry.Opis3 = std::move(tekst);
}

void Opis34(std::string linia3, std::string linia4) {
    StanGry.Opis3 = std::move(linia3);
    StanGry.Opis4 = std::move(linia4);
}

// The range a BŁYSK OGNIA or WAMPIRZE KŁY of the own hero takes: half his mind up to one and a
// half of it.
std::string ZakresObrazen() {
    // Integer division rounds the half down both times: a mind of 15 gives 15 / 2 = 7 and 15 + 7 =
    // 22, shown as "7-22".
    const int u = Postacie[kBohater].RealUmysl();
    return "ODBIERA PRZECIWNIKOWI "_cp1250.str() + Liczba(u / 2) + "-" + Liczba(u + u / 2) +
           " PUNKTÓW ŻYCIA"_cp1250.str();
}

// With efekt the text tells only what the lasting effect does. Without it, a spell that has an
// opposite also names the effect it can remove, which usually takes the second line. Spells that
// leave no separate effect wording ignore the flag.
void OpiszCzar(int kod, bool efekt) {
    switch (kod) {
    case Kod::Regeneracja:
        if (efekt) {
            Opis3("NA POCZĄTKU TURY ODNAWIA "_cp1250.str() + Liczba(kProcentNaTure) + "% ŻYCIA"_cp1250.str());
        } else {
            Opis34("CO TURĘ ODNAWIA TOBIE "_cp1250.str() + Liczba(kProcentNaTure) + "% ŻYCIA"_cp1250.str(),
                   "LUB ZRZUCA TRUPI JAD"_cp1250.str());
        }
        break;
    // The 40% here, and in the three other strength and resistance spells below, is part of the
    // text and not taken from a constant, so a new value has to be written into each string.
    case Kod::SilaSmoka:
        if (efekt) {
            Opis3("ZWIĘKSZA OBRAŻENIA O 40%"_cp1250.str());
        } else {
            Opis34("ZWIĘKSZA TWOJE OBRAŻENIA O 40%"_cp1250.str(), "LUB ZRZUCA POCHŁANIACZ SIŁ"_cp1250.str());
        }
        break;
    case Kod::KamiennaSkora:
        if (efekt) {
            Opis3("ZWIĘKSZA ODPORNOŚĆ O 40%"_cp1250.str());
        } else {
            Opis34("ZWIĘKSZA TWOJĄ ODPORNOŚĆ O 40%"_cp1250.str(), "LUB ZRZUCA DELIKATNOŚĆ"_cp1250.str());
        }
        break;
    case Kod::CzystoscDuszy:
        Opis3("ZRZUCA Z CIEBIE WSZYSTKIE NEGATYWNE EFEKTY"_cp1250.str());
        break;
    case Kod::BlyskOgnia:
        Opis3(ZakresObrazen());
        break;
    case Kod::TrupiJad:
        if (efekt) {
            Opis3("NA POCZĄTKU TURY ODBIERA "_cp1250.str() + Liczba(kProcentNaTure) + "% ŻYCIA"_cp1250.str());
        } else {
            Opis34("CO TURĘ ODBIERA PRZECIWNIKOWI "_cp1250.str() + Liczba(kProcentNaTure) +
                       "% ŻYCIA"_cp1250.str(),
                   "LUB ZRZUCA REGENERACJĘ"_cp1250.str());
        }
        break;
    case Kod::PochlaniaczSil:
        if (efekt) {
            Opis3("ZMNIEJSZA OBRAŻENIA O 40%"_cp1250.str());
        } else {
            Opis34("ZMNIEJSZA OBRAŻENIA PRZECIWNIKA O 40%"_cp1250.str(),
                   "LUB ZRZUCA SIŁĘ SMOKA"_cp1250.str());
        }
        break;
    case Kod::Delikatnosc:
        if (efekt) {
            Opis3("ZMNIEJSZA ODPORNOŚĆ O 40%"_cp1250.str());
        } else {
            Opis34("ZMNIEJSZA ODPORNOŚĆ PRZECIWNIKA O 40%"_cp1250.str(),
                   "LUB ZRZUCA KAMIENNĄ SKÓRĘ"_cp1250.str());
        }
        break;
    case Kod::Spustoszenie:
        Opis34("ZRZUCA Z PRZECIWNIKA WSZYSTKIE POZYTYWNE"_cp1250.str(), "EFEKTY"_cp1250.str());
        break;
    case Kod::WampirzeKly:
        Opis34(ZakresObrazen(), "I ODNAWIA NIMI TWOJE ŻYCIE"_cp1250.str());
        break;
    default:
        break;
    }
}

// Same split as in OpiszCzar: the flag chooses between a worn or active effect and an offer. The
// chances come from the constants in the header, so these texts follow them when they change.
void OpiszPrzedmiot(int kod, bool efekt) {
    switch (kod) {
    // This range is for the potion's ordinary use; the quick use on the map adds the fixed amount
    // from kSzybkieUzycia instead.
    case Kod::MiksturaZycia:
        Opis3("ODNAWIA TOBIE "_cp1250.str() + Liczba(kLeczenieMin) + "-" + Liczba(kLeczenieMax) +
              "% ŻYCIA"_cp1250.str());
        break;
    case Kod::PierscienAtaku:
        if (efekt) {
            Opis3(Liczba(kSzansaKrytyka) + "% SZANS NA ZADANIE KRYTYCZNEGO CIOSU"_cp1250.str());
        } else {
            Opis34("DAJE TOBIE "_cp1250.str() + Liczba(kSzansaKrytyka) + "% SZANS NA ZADANIE"_cp1250.str(),
                   "KRYTYCZNEGO CIOSU"_cp1250.str());
        }
        break;
    case Kod::AmuletUkojenia:
        Opis3("ODNAWIA TOBIE 100% MANY"_cp1250.str());
        break;
    case Kod::AmuletKontry:
        if (efekt) {
            Opis3(Liczba(kSzansaKontry) + "% SZANS NA KONTRATAK"_cp1250.str());
        } else {
            Opis3("DAJE TOBIE "_cp1250.str() + Liczba(kSzansaKontry) + "% SZANS NA KONTRATAK"_cp1250.str());
        }
        break;
    case Kod::ZiolaElfow:
        Opis3("ODNAWIA TOBIE 100% ŻYCIA"_cp1250.str());
        break;
    case Kod::MiksturaMany:
        Opis3("ODNAWIA TOBIE "_cp1250.str() + Liczba(kLeczenieMin) + "-" + Liczba(kLeczenieMax) +
              "% MANY"_cp1250.str());
        break;
    case Kod::PierscienChaosu:
        if (efekt) {
            Opis3(Liczba(kSzansaNieudanegoCzaru) + "% SZANS NA NIEUDANE WYWOŁANIE CZARU"_cp1250.str());
        } else {
            Opis34("ZMNIEJSZA SZANSE PRZECIWNIKA NA"_cp1250.str(),
                   "WYWOŁANIE CZARU O "_cp1250.str() + Liczba(kSzansaNieudanegoCzaru) + "%");
        }
        break;
    case Kod::AmuletUniku:
        if (efekt) {
            Opis3(Liczba(kSzansaUniku) + "% SZANS NA UNIKNIĘCIE CIOSU"_cp1250.str());
        } else {
            Opis3("DAJE TOBIE "_cp1250.str() + Liczba(kSzansaUniku) +
                  "% SZANS NA UNIKNIĘCIE CIOSU"_cp1250.str());
        }
        break;
    case Kod::PierscienMroku:
        if (efekt) {
            Opis3(Liczba(kSzansaParalizu) + "% SZANS NA PARALIŻ PODCZAS ATAKU"_cp1250.str());
        } else {
            Opis34("GDY PRZECIWNIK SPRÓBUJE CIĘ ZAATAKOWAĆ"_cp1250.str(),
                   "TO NA "_cp1250.str() + Liczba(kSzansaParalizu) +
                       "% ZOSTANIE ON SPARALIŻOWANY"_cp1250.str());
        }
        break;
    case Kod::AmuletSkazy:
        if (efekt) {
            Opis3("ZMNIEJSZA MAKSYMALNE ŻYCIE I MANE O "_cp1250.str() + Liczba(kOslabienieSkazy) + "%");
        } else {
            Opis34("ZMNIEJSZA MAKSYMALNE ŻYCIE I MANE"_cp1250.str(),
                   "TWOJEGO PRZECIWNIKA O "_cp1250.str() + Liczba(kOslabienieSkazy) + "%");
        }
        break;
    default:
        break;
    }
}

void OpiszAkcje(int kod, bool efekt) {
    // WSTECZ puts its name on the second line and leaves the moment's Opis1 and description
    // standing, so it must return before the first line is overwritten below.
    if (kod == Kod::Wstecz) {
        StanGry.Opis2 = NazwaKodu(kod);
        return;
    }
    StanGry.Opis1 = NazwaKodu(kod);
    switch (kod) {
    case Kod::Atak:
        Opis3("ATAKUJESZ SWOJEGO PRZECIWNIKA"_cp1250.str());
        break;
    case Kod::Obrona:
        Opis3(efekt ? "2 X MNIEJSZA UTRATA ŻYCIA"_cp1250.str()
                    : "2 X MNIEJSZA UTRATA ŻYCIA (MANA +1)"_cp1250.str());
        break;
    case Kod::Przedmioty:
        Opis3("UŻYWASZ JAKIŚ PRZEDMIOT..."_cp1250.str());
        break;
    case Kod::Czary:
        Opis3("WYWOŁUJESZ JAKIŚ CZAR..."_cp1250.str());
        break;
    // The braces give szansa its own scope; without them the jump to default would cross its
    // initialisation, which C++ rejects. The chance is worked out anew at each call, from the hero
    // and the current opponent.
    case Kod::Ucieczka: {
        const int szansa = Postacie[kBohater].SzansaUcieczka(LaczaPostaci::Przeciwnik());
        Opis3("MASZ "_cp1250.str() + Liczba(szansa) + "% SZANS NA UCIECZKĘ Z POLA WALKI"_cp1250.str());
        break;
    }
    default:
        break;
    }
}

void OpiszUsluge(int kod) {
    StanGry.Opis1 = NazwaKodu(kod);
    // The six islands share one wording, so they are handled before the switch and have no case in
    // it. Code 38 reads entry 38 - 36 = 2 and shows level 12; code 36 reads 0 and shows "BRAK".
    if (JestTransportem(kod)) {
        const int poziom = WymaganyPoziom(kod);
        Opis34("TRANSPORT POSTACI W WYBRANE MIEJSCE"_cp1250.str(),
               "WYMAGANY POZIOM: "_cp1250.str() + (poziom == 0 ? "BRAK"_cp1250.str() : Liczba(poziom)));
        return;
    }
    switch (kod) {
    case Kod::Nocleg:
        Opis34("USŁUGA USTAWIA PUNKT STARTOWY W GRZE"_cp1250.str(),
               "ZDROWIE POSTACI POWRÓCI DO STANU 100%"_cp1250.str());
        break;
    // The price is looked up by offer code, 29 + 1 = 30, and is kCenaLiczona until a shop fills it
    // in, so the shop has to set it before asking for this text. A price of 20 is shown as 100
    // experience.
    case Kod::Trening:
        Opis3("DOŚWIADCZENIE +"_cp1250.str() +
              Liczba(kDoswiadczenieZaZloto * CenaOferty(KodOferty(Kod::Trening))));
        break;
    case Kod::Przyspieszenie:
        Opis3("SZYBKOŚĆ +1"_cp1250.str());
        break;
    case Kod::Specjalizacja:
        Opis3("WZROST PARAMETRÓW I NOWY WYGLĄD"_cp1250.str());
        break;
    case Kod::NaprawaBroni:
        Opis3("PEŁNA NAPRAWA BRONI"_cp1250.str());
        break;
    case Kod::NaprawaZbroi:
        Opis3("PEŁNA NAPRAWA ZBROI"_cp1250.str());
        break;
    case Kod::UlepszenieBroni:
        Opis3("POZIOM BRONI +1"_cp1250.str());
        break;
    case Kod::UlepszenieZbroi:
        Opis3("POZIOM ZBROI +1"_cp1250.str());
        break;
    case Kod::MapaSwiata:
        Opis3("ZAKUP POZWALA NA KORZYSTANIE Z MAPY"_cp1250.str());
        break;
    case Kod::BystreOko:
        // "ZAKUPIĘ" is how the game has always spelled it.
        Opis34("PO ZAKUPIĘ BĘDZIESZ MÓGŁ SPRAWDZIĆ POZIOM"_cp1250.str(),
               "PRZECIWNIKA PO NAJECHANIU NA NIEGO KURSOREM"_cp1250.str());
        break;
    case Kod::MagicznyPlecak:
        Opis34("ZAKUP POZWALA NA POSIADANIE 2 X WIĘKSZEJ"_cp1250.str(), "ILOŚCI PRZEDMIOTÓW"_cp1250.str());
        break;
    case Kod::MagicznaKsiega:
        Opis34("ZAKUP POZWALA NA POSIADANIE 2 X WIĘKSZEJ"_cp1250.str(), "ILOŚCI CZARÓW"_cp1250.str());
        break;
    case Kod::EliksirAtaku:
        Opis3("OFENSYWA +1"_cp1250.str());
        break;
    case Kod::EliksirObrony:
        Opis3("DEFENSYWA +1"_cp1250.str());
        break;
    case Kod::EliksirCiala:
        Opis3("KONDYCJA +1"_cp1250.str());
        break;
    case Kod::EliksirDucha:
        // The mind elixir's line has always read "UYSŁ"; players know it so. Kept on purpose: do
        // not "correct" it.
        Opis3("UYSŁ +1"_cp1250.str());
        break;
    case Kod::SzostyZmysl:
        Opis34("PO ZAKUPIE WIDAĆ NA MAPIE WSZYSTKICH WROGÓW"_cp1250.str(),
               "SILNIEJSI SĄ WYŚWIETLANI W INNYM KOLORZE"_cp1250.str());
        break;
    default:
        break;
    }
}

void OpiszPrzyciskMapy(int kod) {
    // TELEPORTACJA spends nothing and has no entry in either the quick-use table or the name
    // table, so its name is written out here.
    if (kod == Kod::Teleportacja) {
        StanGry.Opis2 = "TELEPORTACJA"_cp1250.str();
        Opis3("POWRÓT DO PUNKTU STARTOWEGO"_cp1250.str());
        return;
    }
    const TSzybkieUzycie* u = SzybkieUzycie(kod);
    // OpiszKod sends every code outside its four ranges here, 26 and 27 included; those without a
    // map button leave the lines untouched.
    if (u == nullptr) return;
    // The name and count belong to the spell or item spent, since 251..255 lie beyond the name
    // table. With three held, code 252 shows "MIKSTURA MANY (3)" and then "ZDROWIE +30%".
    StanGry.Opis2 = std::string(NazwaKodu(u->Kod)) + " (" + Liczba(Ilosc(Postacie[kBohater], u->Kod)) + ")";
    Opis3("ZDROWIE +"_cp1250.str() + Liczba(u->Zdrowie) + "%");
}

} // namespace

int Ilosc(const TPostac& postac, int kod) {
    if (JestCzarem(kod)) return postac.Czary[static_cast<std::size_t>(kod)];
    if (JestPrzedmiotem(kod))
        return postac.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)];
    return 0;
}

// Takes an offer code, which is the catalogue code plus 1, so a plain code would read its
// neighbour's price. The result can be negative: kCenaBrak or a price still to be worked out.
int CenaOferty(int oferta) {
    if (oferta < 0 || oferta >= kLiczbaCen) return kCenaBrak;
    return Ceny[static_cast<std::size_t>(oferta)];
}

// The ranges do not overlap, so the order of the tests does not affect the result. Only spells
// fill Opis2 with their mana cost; for items the second line stays as it was.
void OpiszKod(int kod, bool efekt) {
    if (JestCzarem(kod)) {
        StanGry.Opis1 = NazwaKodu(kod);
        StanGry.Opis2 = "MANA: " + Liczba(KosztMany[static_cast<std::size_t>(kod)]);
        OpiszCzar(kod, efekt);
    } else if (JestPrzedmiotem(kod)) {
        StanGry.Opis1 = NazwaKodu(kod);
        OpiszPrzedmiot(kod, efekt);
    } else if (JestAkcja(kod)) {
        OpiszAkcje(kod, efekt);
    } else if (JestUsluga(kod)) {
        OpiszUsluge(kod);
    } else {
        OpiszPrzyciskMapy(kod);
    }
}

// The panel position is looked up in the display order before the base code is added: spell
// position 2 holds slot 1, giving code 1, and item position 4 holds slot 8, giving code 18. The -1
// matches no range in OpiszKod.
int KodNaPozycji(bool czary, int pozycja) {
    if (pozycja < 0 || pozycja >= 10) return -1;
    const auto p = static_cast<std::size_t>(pozycja);
    return czary ? Kod::PierwszyCzar + KolejnoscCzarow[p] : Kod::PierwszyPrzedmiot + KolejnoscPrzedmiotow[p];
}

// Positions run down a column of five before moving right. Position 7 is column 1, row 2, so its
// corner is 10 + 319 = 329 and 55 + 140 = 195. The position is not checked, so callers pass 0..9.
TRogSlotu RogSlotu(int pozycja) {
    const int kolumna = pozycja / 5;
    const int wiersz = pozycja % 5;
    return {10 + 319 * kolumna, 55 + 70 * wiersz};
}

// The zero is added below 10 only: 7 becomes "07" and 12 stays "12".
std::string TekstIlosci(int n) {
    return kIlosc.str() + (n < 10 ? "0" : "") + Liczba(n);
}

// The steps run from lookup to check to change, so a false result leaves the hero as he was.
bool UzyjNaMapie(TPostac& bohater, int kod) {
    const TSzybkieUzycie* u = SzybkieUzycie(kod);
    if (u == nullptr) return false;
    std::uint8_t* licznik = Licznik(bohater, u->Kod);
    // The zero test must precede the subtraction: the count is an unsigned byte, and 0 - 1 would
    // wrap to 255 charges.
    if (licznik == nullptr || *licznik == 0) return false;
    *licznik = static_cast<std::uint8_t>(*licznik - 1);
    // 70 health plus 60 makes 130, cut to 100. The charge is spent even if he was already at the
    // limit.
    bohater.Zdrowie = std::min(bohater.Zdrowie + u->Zdrowie, kMaksZdrowie);
    return true;
}

void PowrotDoDomu(TPostac& bohater) {
    const auto x = static_cast<float>(bohater.MacierzX * kBokPola + kSrodekPostaci);
    const auto y = static_cast<float>(bohater.MacierzY * kBokPola + kSrodekPostaci);
    // The goal is set to the same point as the position; an old goal would set him walking away
    // from home again.
    bohater.X = bohater.Cel.X = x;
    bohater.Y = bohater.Cel.Y = y;
    bohater.Stopien = 0;
    bohater.StopienR = 0;
    bohater.Agresor = kBrak;
    // The hero's own map and the map being shown are separate values and have to change together,
    // both to the surface, 0.
    bohater.MapaTyp = 0;
    AktywnaMapa = 0;
}
