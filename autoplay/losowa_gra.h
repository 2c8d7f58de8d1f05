#pragma once
// The soak player: random input that a player could give — clicks on the map, the bottom bar, the
// side buttons, the combat buttons, the shop offers and the menu, and the keys the game listens
// to — never the window's close or the menu's exit, so that a long run keeps playing.
#include <cstdint>
#include <random>

class Scenariusz;

class TLosowaGra {
  public:
    TLosowaGra(Scenariusz& scenariusz, std::uint32_t ziarno);
    void Krok();

  private:
    Scenariusz& s_;
    std::mt19937 los_;
    long wMenuOd_ = -1;
    int losuj(int n) { return std::uniform_int_distribution<int>(0, n - 1)(los_); }
};
