#pragma once
// Randomness of the game. Everything that draws goes through one ordinary generator (Random) or
// through the shared table TablicaLosow (LosWspolny). The shared table is what keeps re-created
// monsters identical on two linked machines; fight rolls and everything else use Random.
#include <array>
#include <cstdint>

// 0..n-1 from the ordinary generator; 0 when n <= 0.
int Random(int n);
// Seeds the ordinary generator from the clock (once at program start).
void Randomize();
// Seeds the ordinary generator with a fixed value: the same seed gives the same sequence.
void RandSeed(std::uint32_t seed);

inline constexpr int kRozmiarTablicyLosow = 240;

// The shared random table and the position of its last draw. Not part of a save.
struct TStanLosow {
    std::array<std::uint8_t, kRozmiarTablicyLosow> TablicaLosow{};
    std::uint8_t PozycjaLosu = 0;
    // The table of the next adventure, sent to the partner before it replaces TablicaLosow.
    std::array<std::uint8_t, kRozmiarTablicyLosow> TablicaLosowNastepna{};

    // Empty tables, position 0 (the program-start state).
    void reset();
};
extern TStanLosow StanLosow;

// The shared names the rest of the game uses.
inline std::array<std::uint8_t, kRozmiarTablicyLosow>& TablicaLosow = StanLosow.TablicaLosow;
inline std::uint8_t& PozycjaLosu = StanLosow.PozycjaLosu;
inline std::array<std::uint8_t, kRozmiarTablicyLosow>& TablicaLosowNastepna = StanLosow.TablicaLosowNastepna;

// Fills the shared table with 240 values Random(256) (start-up and the periodic renewal).
void WypelnijTabliceLosow();

// Shared draw 0..a-1 from TablicaLosow: advances PozycjaLosu first (239 wraps to 0), then
// Round((a - 1) * entry / 255). Not uniform on purpose: both machines must agree, not be fair.
int LosWspolny(int a);
