#pragma once
// The catalogue: one byte names every spell, item, combat action, town service and map button
// of the game. The names, mana costs, prices, transport requirements and display orders live
// here, and OpiszKod writes the name and description of any code into the four information lines.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cp1250.h"

class TPostac;

// --- the code space ----------------------------------------------------------------------------
namespace Kod {
// Spells: the code is the slot of TPostac::Czary.
inline constexpr int Regeneracja = 0;
inline constexpr int SilaSmoka = 1;
inline constexpr int KamiennaSkora = 2;
inline constexpr int CzystoscDuszy = 3;
inline constexpr int BlyskOgnia = 4;
inline constexpr int TrupiJad = 5;
inline constexpr int PochlaniaczSil = 6;
inline constexpr int Delikatnosc = 7;
inline constexpr int Spustoszenie = 8;
inline constexpr int WampirzeKly = 9;
// Items: the code minus 10 is the slot of TPostac::Przedmioty.
inline constexpr int MiksturaZycia = 10;
inline constexpr int PierscienAtaku = 11;
inline constexpr int AmuletUkojenia = 12;
inline constexpr int AmuletKontry = 13;
inline constexpr int ZiolaElfow = 14;
inline constexpr int MiksturaMany = 15;
inline constexpr int PierscienChaosu = 16;
inline constexpr int AmuletUniku = 17;
inline constexpr int PierscienMroku = 18;
inline constexpr int AmuletSkazy = 19;
// Combat actions.
inline constexpr int Atak = 20;
inline constexpr int Obrona = 21;
inline constexpr int Przedmioty = 22;
inline constexpr int Czary = 23;
inline constexpr int Ucieczka = 24;
inline constexpr int Wstecz = 25;
// Town services (26 and 27 are unused).
inline constexpr int Nocleg = 28;
inline constexpr int Trening = 29;
inline constexpr int Przyspieszenie = 30;
inline constexpr int Specjalizacja = 31;
inline constexpr int NaprawaBroni = 32;
inline constexpr int NaprawaZbroi = 33;
inline constexpr int UlepszenieBroni = 34;
inline constexpr int UlepszenieZbroi = 35;
inline constexpr int WyspaZmorianow = 36;
inline constexpr int WyspaOrkow = 37;
inline constexpr int WyspaPiratow = 38;
inline constexpr int WyspaKupcow = 39;
inline constexpr int WyspaElfow = 40;
inline constexpr int WyspaDemonow = 41;
inline constexpr int MapaSwiata = 42;
inline constexpr int BystreOko = 43;
inline constexpr int MagicznyPlecak = 44;
inline constexpr int MagicznaKsiega = 45;
inline constexpr int EliksirAtaku = 46;
inline constexpr int EliksirObrony = 47;
inline constexpr int EliksirCiala = 48;
inline constexpr int EliksirDucha = 49;
inline constexpr int SzostyZmysl = 50;
// Map buttons: going home, and the quick use of what heals outside a fight.
inline constexpr int Teleportacja = 166;
inline constexpr int SzybkaMiksturaZycia = 251;
inline constexpr int SzybkaMiksturaMany = 252;
inline constexpr int SzybkieZiolaElfow = 253;
inline constexpr int SzybkiAmuletUkojenia = 254;
inline constexpr int SzybkaRegeneracja = 255;

// Ranges.
inline constexpr int PierwszyCzar = 0;
inline constexpr int PierwszyPrzedmiot = 10;
inline constexpr int PierwszaAkcja = 20;
inline constexpr int PierwszaUsluga = 28;
inline constexpr int OstatniaUsluga = 50;
inline constexpr int PierwszyTransport = WyspaZmorianow;
inline constexpr int OstatniTransport = WyspaDemonow;
inline constexpr int PierwszeSzybkieUzycie = SzybkaMiksturaZycia;
inline constexpr int OstatnieSzybkieUzycie = SzybkaRegeneracja;
} // namespace Kod

constexpr bool JestCzarem(int kod) {
    return kod >= Kod::PierwszyCzar && kod < Kod::PierwszyCzar + 10;
}
constexpr bool JestPrzedmiotem(int kod) {
    return kod >= Kod::PierwszyPrzedmiot && kod < Kod::PierwszyPrzedmiot + 10;
}
constexpr bool JestAkcja(int kod) {
    return kod >= Kod::Atak && kod <= Kod::Wstecz;
}
constexpr bool JestUsluga(int kod) {
    return kod >= Kod::PierwszaUsluga && kod <= Kod::OstatniaUsluga;
}
constexpr bool JestTransportem(int kod) {
    return kod >= Kod::PierwszyTransport && kod <= Kod::OstatniTransport;
}
// Spells and items aimed at the opponent; the others work on their user. The fight draws the
// picture of a code over the figure it works on.
constexpr bool NaPrzeciwnika(int kod) {
    return (kod >= Kod::BlyskOgnia && kod <= Kod::WampirzeKly) || kod == Kod::PierscienChaosu ||
           kod == Kod::PierscienMroku || kod == Kod::AmuletSkazy;
}

// How many of a spell (charges) or an item the character holds; 0 for any other code.
int Ilosc(const TPostac& postac, int kod);

// --- names ---------------------------------------------------------------------------------------
inline constexpr std::size_t kDlugoscNazwy = 17; // characters of a name at most
inline constexpr int kLiczbaNazw = 51;           // codes 0..50

// A name from the fixed table, in code page 1250.
struct TNazwa {
    std::array<char, kDlugoscNazwy> Znaki{};
    std::size_t Dlugosc = 0;

    constexpr std::string_view view() const { return {Znaki.data(), Dlugosc}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return Dlugosc == 0; }
};

// A UTF-8 name converted at compile time; too long a name or a character outside the code page
// does not compile.
consteval TNazwa NazwaZUtf8(std::string_view utf8) {
    TNazwa n;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = cp1250::DecodeUtf8(utf8, pos, cp);
        unsigned char bajt = 0;
        if (len == 0 || !cp1250::FromUnicode(cp, bajt)) throw "a name outside code page 1250";
        if (n.Dlugosc == kDlugoscNazwy) throw "a name longer than 17 characters";
        n.Znaki[n.Dlugosc++] = static_cast<char>(bajt);
        pos += len;
    }
    return n;
}

// Names of the codes 0..50: spells, items, the words of the combat actions and the services;
// 26 and 27 have none.
inline constexpr std::array<TNazwa, kLiczbaNazw> Nazwy{
    NazwaZUtf8("REGENERACJA"),
    NazwaZUtf8("SIŁA SMOKA"),
    NazwaZUtf8("KAMIENNA SKÓRA"),
    NazwaZUtf8("CZYSTOŚĆ DUSZY"),
    NazwaZUtf8("BŁYSK OGNIA"),
    NazwaZUtf8("TRUPI JAD"),
    NazwaZUtf8("POCHŁANIACZ SIŁ"),
    NazwaZUtf8("DELIKATNOŚĆ"),
    NazwaZUtf8("SPUSTOSZENIE"),
    NazwaZUtf8("WAMPIRZE KŁY"),
    NazwaZUtf8("MIKSTURA ŻYCIA"),
    NazwaZUtf8("PIERŚCIEŃ ATAKU"),
    NazwaZUtf8("AMULET UKOJENIA"),
    NazwaZUtf8("AMULET KONTRY"),
    NazwaZUtf8("ZIOŁA ELFÓW"),
    NazwaZUtf8("MIKSTURA MANY"),
    NazwaZUtf8("PIERŚCIEŃ CHAOSU"),
    NazwaZUtf8("AMULET UNIKU"),
    NazwaZUtf8("PIERŚCIEŃ MROKU"),
    NazwaZUtf8("AMULET SKAZY"),
    NazwaZUtf8("ATAK"),
    NazwaZUtf8("OBRONA"),
    NazwaZUtf8("PRZEDMIOTY"),
    NazwaZUtf8("CZARY"),
    NazwaZUtf8("UCIECZKA"),
    NazwaZUtf8("WSTECZ"),
    TNazwa{},
    TNazwa{},
    NazwaZUtf8("NOCLEG"),
    NazwaZUtf8("TRENING"),
    NazwaZUtf8("PRZYŚPIESZENIE"),
    NazwaZUtf8("SPECJALIZACJA"),
    NazwaZUtf8("NAPRAWA BRONI"),
    NazwaZUtf8("NAPRAWA ZBROI"),
    NazwaZUtf8("ULEPSZENIE BRONI"),
    NazwaZUtf8("ULEPSZENIE ZBROI"),
    NazwaZUtf8("WYSPA ZMORIANÓW"),
    NazwaZUtf8("WYSPA ORKÓW"),
    NazwaZUtf8("WYSPA PIRATÓW"),
    NazwaZUtf8("WYSPA KUPCÓW"),
    NazwaZUtf8("WYSPA ELFÓW"),
    NazwaZUtf8("WYSPA DEMONÓW"),
    NazwaZUtf8("MAPA ŚWIATA"),
    NazwaZUtf8("BYSTRE OKO"),
    NazwaZUtf8("MAGICZNY PLECAK"),
    NazwaZUtf8("MAGICZNA KSIĘGA"),
    NazwaZUtf8("ELIKSIR ATAKU"),
    NazwaZUtf8("ELIKSIR OBRONY"),
    NazwaZUtf8("ELIKSIR CIAŁA"),
    NazwaZUtf8("ELIKSIR DUCHA"),
    NazwaZUtf8("SZÓSTY ZMYSŁ"),
};

// The name of any code; empty for a code without one.
constexpr std::string_view NazwaKodu(int kod) {
    return kod >= 0 && kod < kLiczbaNazw ? Nazwy[static_cast<std::size_t>(kod)].view() : std::string_view{};
}

// --- mana, prices, transports, display orders ----------------------------------------------------

// Mana one casting of spell 0..9 costs.
inline constexpr std::array<int, 10> KosztMany{10, 20, 15, 30, 10, 10, 20, 15, 30, 40};

// How often, in percent, a blow that does no damage still grazes, and the worn rings and amulets
// act in a fight.
inline constexpr int kSzansaMusniecia = 50;
inline constexpr int kSzansaKrytyka = 50;   // PIERŚCIEŃ ATAKU: a blow at full strength
inline constexpr int kSzansaKontry = 70;    // AMULET KONTRY: a blow taken is answered
inline constexpr int kSzansaUniku = 30;     // AMULET UNIKU: a blow taken misses
inline constexpr int kSzansaParalizu = 35;  // PIERŚCIEŃ MROKU on the opponent: its attack is lost
inline constexpr int kOslabienieSkazy = 25; // AMULET SKAZY: percent off the opponent's life and mana limits

// Shops keep their offers as offer codes: the code + 1, 0 being an empty offer.
constexpr int KodOferty(int kod) {
    return kod + 1;
}
constexpr int KodZOferty(int oferta) {
    return oferta - 1;
}

inline constexpr int kLiczbaCen = 52;   // offer codes 0..51
inline constexpr int kCenaLiczona = -1; // the shop works the price out when it opens
inline constexpr int kCenaBrak = -2;    // not something a shop offers

// Prices in gold by offer code at the start of the program. A negative price cannot be paid;
// the -1 entries are filled in by the shops while they are shown. An empty offer (0) is not an
// offer either.
// clang-format off
inline constexpr std::array<int, kLiczbaCen> kCenyPoczatkowe{
    kCenaBrak,                                                  // 0: empty offer
    1, 1, 1, 2, 2, 1, 1, 1, 2, 4,                               // spells 0..9
    2, 5, 7, 6, 7, 2, 4, 6, 7, 8,                               // items 10..19
    kCenaBrak, kCenaBrak, kCenaBrak, kCenaBrak, kCenaBrak,      // actions 20..24
    kCenaBrak, kCenaBrak, kCenaBrak,                            // 25..27
    kCenaLiczona, kCenaLiczona, kCenaLiczona,                   // NOCLEG, TRENING, PRZYŚPIESZENIE
    2000,                                                       // SPECJALIZACJA
    kCenaLiczona, kCenaLiczona, kCenaLiczona, kCenaLiczona,     // repairs and upgrades
    0, 10, 20, 30, 40, 0,                                       // the six islands
    100, 50, 1000, 500,                                         // map, eye, backpack, book
    kCenaLiczona, kCenaLiczona, kCenaLiczona, kCenaLiczona,     // the four elixirs
    500,                                                        // SZÓSTY ZMYSŁ
};
// clang-format on

// The catalogue's run-time state: the price table, which the shops rewrite while shown.
struct TStanKatalogu {
    std::array<int, kLiczbaCen> Ceny = kCenyPoczatkowe;

    void reset() { Ceny = kCenyPoczatkowe; }
};
extern TStanKatalogu StanKatalogu;

inline std::array<int, kLiczbaCen>& Ceny = StanKatalogu.Ceny;

// The price of an offer code; kCenaBrak outside the table.
int CenaOferty(int oferta);

// Hero level a harbour asks for each island 36..41; 0 = none.
inline constexpr std::array<std::uint8_t, 6> WymaganyPoziomTransportu{0, 6, 12, 18, 24, 0};

// The level asked for a transport code; 0 for any code that is not a transport.
constexpr int WymaganyPoziom(int kod) {
    return JestTransportem(kod)
               ? WymaganyPoziomTransportu[static_cast<std::size_t>(kod - Kod::PierwszyTransport)]
               : 0;
}

// The slot shown at each position 0..9 of the inventory panels and the combat button rows.
inline constexpr std::array<std::uint8_t, 10> KolejnoscPrzedmiotow{0, 1, 3, 4, 8, 5, 6, 7, 2, 9};
inline constexpr std::array<std::uint8_t, 10> KolejnoscCzarow{0, 2, 1, 3, 4, 5, 7, 6, 8, 9};

// --- descriptions --------------------------------------------------------------------------------

// Writes the name and description of a code into the information lines StanGry.Opis1..Opis4.
// With efekt the wording of an active effect (the effect icons of a fight), without it the
// wording of something offered (buttons, panels, shop offers, map buttons). Lines the code does
// not describe keep what they had; a code without an entry changes nothing. Reads the own hero
// (his mind for the damaging spells, his flight chance against the fight's opponent, his counts
// for the map buttons) and the TRENING price.
void OpiszKod(int kod, bool efekt);

// --- the inventory panels (texts and layout; the drawing belongs to the screen) -----------------
inline constexpr auto kTytulPrzedmiotow = "PRZEDMIOTY"_cp1250;
inline constexpr auto kTytulCzarow = "CZARY"_cp1250;
inline constexpr auto kBrakPrzedmiotu = "BRAK PRZEDMIOTU!"_cp1250;
inline constexpr auto kBrakCzaru = "BRAK CZARU!"_cp1250;

// The code shown at panel position 0..9 (column = position div 5, row = position mod 5), taken
// through the display order; -1 for a position outside 0..9.
int KodNaPozycji(bool czary, int pozycja);

// The top-left corner of the slot frame at panel position 0..9.
struct TRogSlotu {
    int X = 0;
    int Y = 0;
};
TRogSlotu RogSlotu(int pozycja);

// "ILOŚĆ: " and the count, with at least two digits.
std::string TekstIlosci(int n);

// --- quick use on the map ------------------------------------------------------------------------

// Heals the own hero from a map button 251..255: spends one MIKSTURA ŻYCIA, MIKSTURA MANY, ZIOŁA
// ELFÓW, AMULET UKOJENIA or REGENERACJA charge (no mana) and adds 60, 30, 100, 70 or 15 to
// Zdrowie, at most 100. Returns false, changing nothing, for another code or when the hero holds
// none. The caller then plays sound 16 and sends the hero-state message.
bool UzyjNaMapie(TPostac& bohater, int kod);

// TELEPORTACJA (166): the hero stands again in the middle of his home cell on the surface, with
// no route goal elsewhere, facing down, chased by nobody; AktywnaMapa becomes the surface. The
// caller then zeroes the idle counter, starts the blue fade at speed 7 unless a fade runs
// (Zanikanie := true, BlokadaKlatki := 5), selects the region music again, plays sound 1 and
// sends the hero-state message.
void PowrotDoDomu(TPostac& bohater);
