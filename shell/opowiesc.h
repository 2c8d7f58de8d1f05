#pragma once
// The story screen: the opening text when a game or an adventure begins and the closing text when
// a quest boss falls, red lines rising slowly over black until the last one has left the screen.
// The texts are Txt/Intro.tpp and Txt/Outro.tpp (code page 1250, one line per line).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TOknoGry;

inline constexpr int kLinieOpowiesci = 25;
inline constexpr std::size_t kDlugoscLiniiOpowiesci = 43;

struct TStanOpowiesci {
    std::array<std::string, kLinieOpowiesci> LinieOpowiesci;
    std::array<int, kLinieOpowiesci> PozycjeOpowiesci{}; // screen Y of every line
    int LiczbaLiniiOpowiesci = 0;                        // lines read, at most 24

    void reset() { *this = TStanOpowiesci{}; }
};
extern TStanOpowiesci StanOpowiesci;

// Starts the story screen with the opening (intro) or the closing text. When the start of play
// asked to skip the opening story (a loaded game), the hero is put at his home point instead.
// A missing text shows no story.
void PokazOpowiesc(TOknoGry& gra, bool intro);

// The story screen of one frame while the text scrolls (Opowiesc 2).
void RysujOpowiesc(TOknoGry& gra);
