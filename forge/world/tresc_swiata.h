#pragma once
// The authored world, as read from content/world/*.json: the class table, the islands with their
// towns, crypts and portals, the monster populations and pick-up spots, and every quest. The
// generator (budowa_swiata.h) turns it into World.map.
//
// Texts are kept in UTF-8 here; they become code page 1250 when the map is written.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swiat {

// A cell of one of the two maps.
struct TPole {
    int Mapa = 0; // 0 surface, 1 crypts
    int R = 0;    // row
    int C = 0;    // column
    bool operator==(const TPole&) const = default;
};

// A rectangle of cells, inclusive on both ends.
struct TProstokat {
    int R0 = 0, C0 = 0, R1 = 0, C1 = 0;
    bool Zawiera(int r, int c) const { return r >= R0 && r <= R1 && c >= C0 && c <= C1; }
    int Wysokosc() const { return R1 - R0 + 1; }
    int Szerokosc() const { return C1 - C0 + 1; }
};

struct TKlasaTresc {
    int Nr = 0;
    std::string Nazwa; // UTF-8, Polish capitals
    int Atak = 0, Obrona = 0, Kondycja = 0, Umysl = 0, Zloto = 0, Efekt = 0;
    std::array<std::uint8_t, 10> Czary{};      // bit 0 ordinary, bit 1 specialised
    std::array<std::uint8_t, 10> Przedmioty{}; // the same
};

// A lock on an entrance: which quest state opens it.
enum class TRodzajZamka { Brak, Wykonane, Cele, Przyjete };
struct TZamek {
    TRodzajZamka Rodzaj = TRodzajZamka::Brak;
    int Zadanie = 0; // quest number 1..255
    int Cele = 0;    // goals needed (1..4) for TRodzajZamka::Cele
};

struct TBudynek {
    int Rodzaj = 0;  // 1 KOWAL .. 6 ALCHEMIK
    int Wariant = 0; // service level / variant
    TZamek Zamek;
};

// People of a town that stand or stroll on its square.
struct TMieszkancy {
    int Klasa = 0;
    int Ile = 0;
    bool Wedruja = false;
    bool Specjalni = false;
};

struct TMiasto {
    std::string Nazwa;
    TProstokat Plac;               // the square (paving)
    std::vector<TBudynek> Budynki; // service buildings, laid out along the square
    int DomyOzdobne = 0;           // plain houses without a service
    TPole Przystan;                // where the pier starts (a land cell at the coast)
    int KierunekMola = 0;          // 0 up, 1 right, 2 down, 3 left
    int Transporter = 0;           // arrivals by ship: exits of this transporter on the pier
    std::vector<TMieszkancy> Ludzie;
};

// Monsters of one kind of place: class weights and a level band. Levels rise with the walking
// distance from where the hero arrives (the island's harbour and the start, the crypt's stairs)
// from the band's low end to its high end. Within the calm steps of the arrival every monster
// has the band's lowest level; only beyond twice as many stand specialised monsters, monsters
// with a bonus package, lairs and hostile heroes (classes 1..4).
struct TPopulacja {
    int Liczba = 0;
    int PoziomOd = 0, PoziomDo = 0;
    int Spokoj = 0;                         // calm steps around the arrival
    std::vector<std::pair<int, int>> Klasy; // class, weight
    int ProcentSpecjalnych = 0;             // specialised monsters, percent
    int ProcentPakietow = 0;                // monsters that get a random bonus package, percent
};

// A lair: a group of one class around a centre.
struct TLegowisko {
    TPole Srodek;
    int Promien = 4;
    int Klasa = 0;
    int Liczba = 0;
    int PoziomOd = 0, PoziomDo = 0;
    int ProcentSpecjalnych = 0;
};

// Pick-up spots spread over an area: selector and how many.
struct TSkarby {
    int Liczba = 0;
    std::vector<std::pair<int, int>> Selektory; // trigger parameter, weight
};

// A line of objects (walls, fences) drawn from one cell to another (straight or diagonal).
struct TLinia {
    TPole Od, Do;
    int Obiekt = 0;
    std::vector<TPole> Przerwy; // cells left open in the line
};

struct TWyspa {
    std::string Id;
    int Kraina = 27;                 // 27..32
    double SrodekR = 0, SrodekC = 0; // centre of the island shape
    double PromienR = 10, PromienC = 10;
    double Szum = 0.2; // coastline raggedness
    // More ellipses (centre row, column, radius rows, columns) joined to the island: capes, bays.
    std::vector<std::array<double, 4>> Placy;
    int Jeziora = 0; // percent chance of small inland lakes
    TMiasto Miasto;
    TPopulacja Potwory;
    std::vector<TLegowisko> Legowiska;
    TSkarby Skarby;
    std::vector<TLinia> Linie;
    std::vector<TPole> Znaczniki; // extra region markers
};

struct TWejscieKrypty {
    TPole Pole; // the stairs on the surface; the way back up stands on the same cell of map 1
    TZamek Zamek;
};

struct TKrypta {
    std::string Id;
    std::string Wyspa; // the island above it (its region)
    std::vector<TWejscieKrypty> Wejscia;
    std::vector<TProstokat> Sale; // halls on map 1, joined in order by corridors
    TPopulacja Potwory;
    TSkarby Skarby;
    std::vector<TLinia> Linie;
};

// A magic portal: an entrance (kinds 84..90) and where it leads (exits, kind 83).
struct TPortal {
    int Transporter = 0;
    int Kraina = 0; // region set on arrival: 27..32, or 0 = from the ground
    TPole Wejscie;
    std::vector<TPole> Wyjscia;
    TZamek Zamek;
};

// --- quests ----------------------------------------------------------------------------------
struct TWymagania {
    int Zadanie = 0;     // 123: this quest must be completed
    int Poziom = 0;      // 125..129: hero level (a multiple of 5)
    int CeleZadanie = 0; // 130..133: this quest must have
    int Cele = 0;        //   at least this many goals fulfilled
    int Przyjete = 0;    // 138: this quest must be taken
};

// A character the quest places: a person (standing or strolling) or a monster.
struct TPostacZadania {
    int Klasa = 0;
    TPole Pole;
    bool Potwor = false;
    int Poziom = 0; // monsters: 0..100 in steps of 4
    bool Specjalny = false;
    bool Wedruje = false;  // people: strolls about its home
    int Kierunek = 0;      // people standing: 0..7 (0 down, 2 left, 4 up, 6 right)
    int Pakiet = 0;        // bonus package (12) before its quest cells; 255 is the quest boss (160)
    bool Ukryty = false;   // 98: hidden until its quest is taken
    bool Znacznik = false; // 161: plain-coloured markers
    TWymagania Wymagania;
};

enum class TRodzajCelu { Rozmowa, Zdobycie, Pokonanie, Zabicia, ZabiciaSpecjalnych };

struct TCelZadania {
    TRodzajCelu Rodzaj = TRodzajCelu::Rozmowa;
    std::string Nazwa;
    // A character goal (talk, obtain from, defeat).
    std::optional<TPostacZadania> Postac;
    bool Wrogi = false; // the character fights when its goal is met in a dialogue (102, 103)
    // A pick-up goal (obtain).
    std::optional<TPole> Skarb;
    int Przedmiot = 14; // the pick-up selector: 14..19 are the quest things
    bool SkarbUkryty = false;
    // Kill goals: class, count, and the monster that carries the goal cells.
    int KlasaZabic = 0;
    int Ile = 0;
    TPole Kotwica; // where that monster lives
    int PoziomKotwicy = 0;
};

struct TBariera {
    bool PoWykonaniu = true; // 9: opens once the quest is completed; 10: once it is taken
    int Obiekt = 45;
    std::vector<TPole> Pola;
};

struct TZadanieTresc {
    int Nr = 0;
    std::string Nazwa;
    bool Glowne = false; // part of the main line
    std::optional<TPostacZadania> Zleceniodawca;
    std::vector<TCelZadania> Cele;
    std::vector<TPostacZadania> Dodatkowe; // characters that only belong to the quest (97)
    int NagrodaDoswiadczenie = 0;          // a multiple of 250
    int NagrodaZloto = 0;                  // a multiple of 25
    std::vector<TBariera> Bariery;
};

struct TStart {
    TPole Pole;
    int Transporter = 0;
    int Kraina = 27;
};

struct TTrescSwiata {
    std::uint64_t Ziarno = 1;
    std::vector<TKlasaTresc> Klasy;
    std::vector<TWyspa> Wyspy;
    std::vector<TKrypta> Krypty;
    std::vector<TPortal> Portale;
    std::vector<TZadanieTresc> Zadania;
    TStart Start;
};

// Reads every *.json of folder (the class table, the world and the quests may be split over any
// number of files: each file adds what it holds). Throws std::runtime_error naming the file and
// the field when something is missing or out of range.
TTrescSwiata WczytajTresc(const std::string& folder);

} // namespace swiat
