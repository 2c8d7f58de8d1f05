#pragma once
// How a fight against a character would likely end, worked out the way a player sizes up a
// monster: a few hundred imagined duels of blows and fire with the two records' derived numbers,
// the monster's rings, amulets, potions, herbs and spells counted in, on a generator of its own
// (the game's random draws are never touched).
#include <cstdint>

class TPostac;

struct TOcenaWalki {
    double SzansaWygranej = 0.0; // 0..1
    double ZyciePoWalce = 0.0;   // the hero's expected share of his life limit left after a win
};

// The own hero `bohater` (at his present health, with his spells and healing items) against `wrog`
// (at its present health); `wWalce` takes the life and mana of a running fight instead of what
// the two would bring into one. `ziarno` makes the estimate repeatable.
TOcenaWalki OcenWalke(const TPostac& bohater, const TPostac& wrog, bool wWalce = false,
                      std::uint32_t ziarno = 1);
