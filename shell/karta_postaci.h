#pragma once
// The character panel POSTAĆ: the own hero's record and derived statistics as two columns of
// fixed-width lines, his figure and the badge of finished adventures. It only reads the hero; in
// a fight it shows the fight's life, mana and health.
#include <string>
#include <string_view>
#include <vector>

class TOknoGry;
class TPostac;

inline constexpr std::size_t kSzerokoscLiniiKarty = 21;

// A label filled with spaces to 21 characters, cut so that the value ends at the 21st (a value
// of 21 characters or more replaces the label). Code page 1250 throughout.
std::string LiniaKarty(std::string_view etykieta, std::string_view wartosc);

struct TLiniaKarty {
    int X = 0;
    int Y = 0;
    std::string Tekst;
};
// The 19 lines of the panel, left column first, for the hero as he is now (wWalce: during a
// fight).
std::vector<TLiniaKarty> LinieKarty(const TPostac& bohater, bool wWalce);

// Draws the panel (Ekran 3).
void RysujKartePostaci(TOknoGry& okno);
