#pragma once
// The own hero's route planner. A click on the map asks for a walk to that point: the planner
// looks at a 17 × 17 window of cells around the hero, floods it from the target towards the hero
// (at most 30 steps), walks the flood back from the hero cell by cell, keeps only the corners of
// that walk and finally skips every corner the hero can already see in a straight line.
//
// Only the own hero (Postacie[kBohater]) uses it, always on the current map (AktywnaMapa); every
// other character walks straight at its target and is stopped by collisions.
#include <array>
#include <cstdint>

#include "characters/postac.h"

// People stand on trigger kinds 66..73 and 75..82; buildings and crypts are entered at 1..7,
// transporters at 84..90. All of them stop the route search, except when clicked as the target.
bool WyzwalaczBlokujeDroge(std::uint8_t rodzaj);

// A list of route points in map pixels.
struct TCele {
    static constexpr int kMaksPunktow = 31;

    std::uint8_t Dlugosc = 0;                    // index of the last point (the route has Dlugosc + 1 points)
    std::uint8_t Teraz = 0;                      // index of the point being walked to
    std::array<TVector2, kMaksPunktow> VecTab{}; // point 0: the hero's position when planned
};

// Values of a search cell.
inline constexpr std::uint8_t kPoleZablokowane = 0; // impassable ground or an object
inline constexpr std::uint8_t kPoleWolne = 1;       // free, not reached by the flood
inline constexpr std::uint8_t kPoleCel = 2;         // the target; 2 + d: d steps from it
inline constexpr std::uint8_t kPoleWejscie = 255;   // entrance or a standing person's cell

class TSciezka {
  public:
    static constexpr int kBokOkna = 17;            // the search window is 17 × 17 cells
    static constexpr int kPromienOkna = 8;         // the hero's column/row minus 8 is its first one
    static constexpr std::uint8_t kGlebokosc = 30; // the flood goes at most 30 steps

    std::uint8_t MapX = 0; // map column of the window's left column
    std::uint8_t MapY = 0; // map row of the window's top row
    // The hero's cell, window-relative once the window is chosen; while the route is walked back
    // it is the cursor that moves along it.
    std::uint8_t StartX = 0;
    std::uint8_t StartY = 0;
    std::uint8_t FinalX = 0; // the target cell, window-relative once the window is chosen
    std::uint8_t FinalY = 0;
    TCele Cele;     // the route the hero follows (corners only)
    TCele OptyCele; // the raw route, one point per cell
    std::array<std::array<std::uint8_t, kBokOkna>, kBokOkna> Pola{}; // [row][column]

    // Forgets the route: a one-point route on the hero, and the hero stops where it stands.
    void Reset();
    // Plans a route from the hero to its Cel. A target outside the window leaves everything as it
    // was; an unreachable one leaves a two-point route on the hero (the hero stays).
    void Ustaw();
    // One flood step: cell (X, Y) of the window with Life steps of depth left.
    void Szukaj(std::uint8_t X, std::uint8_t Y, std::uint8_t Life);
    // Writes point OptyCele.Teraz and moves the cursor (StartX, StartY) one cell down the flood.
    void UstawTenCel();
    // Builds Cele from OptyCele, keeping the points where the walk turns.
    void Optymalizuj();
    // True when the point after the current one is reachable from the hero in a straight line.
    bool CzystaDroga() const;

    TVector2 CelTeraz() const;
    // Moves on to the next point when there is one, then gives the current point.
    TVector2 CelNastepny();
    TVector2 CelFinal() const;

  private:
    // The window's value of map cell (kolumna, wiersz); false when it lies outside the window.
    bool WartoscPola(int kolumna, int wiersz, std::uint8_t& wartosc) const;
};

// The pathfinder of the own hero, living for the whole run; reset returns it to its
// program-start state (all zero), without touching the hero.
struct TStanSciezki {
    TSciezka Sciezka;
    void reset() { Sciezka = TSciezka{}; }
};
extern TStanSciezki StanSciezki;

inline TSciezka& Sciezka = StanSciezki.Sciezka;
