#pragma once
// The one-line chat of a network game and the commands it carries: "/POJEDYNEK" challenges the
// other player to a duel, "/TAK" and "/NIE" answer a challenge, "/DAJ " with a number hands over
// gold. Also what the other game's chat, challenge, answer and gold packets do here, and Escape
// while a challenge waits. The duel itself is an ordinary fight against the other hero.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/dzwieki.h"
#include "net/pakiet.h"

inline constexpr int kBliskoGraczy = 150;              // heroes nearer than this on both axes are "near"
inline constexpr std::uint32_t kKolorCzatu = 0x00FF00; // the own chat line as shown here
inline constexpr std::int32_t kMaksZlota = 999999;     // nobody can hold more, so nobody can give more

// What the chat needs of parts of the game that are not here. An empty link does nothing.
struct TLaczaCzatu {
    std::function<void(TDzwiek n)> Dzwiek;
};

struct TStanCzatu {
    TLaczaCzatu Lacza;
    void reset() { *this = TStanCzatu{}; }
};
extern TStanCzatu StanCzatu;

// The text with every character the font lacks left out (a chat line from the other game).
std::string TylkoZnakiCzcionki(std::string_view tekst);

// Both heroes on the same kind of map and less than 150 pixels apart on each axis.
bool GraczeBlisko();

// The amount of a "/DAJ " line: the rest of the line as a decimal integer with an optional sign,
// 0 when it is not one.
std::int32_t KwotaDaru(std::string_view reszta);

// Enter closed the chat line: obeys a command or sends the line as chat.
void ObsluzLinieCzatu(const std::string& linia, TRolaSieci trybSieci);

// Escape while a challenge waits refuses or withdraws it; false when none waits (Escape then does
// its ordinary work).
bool OdrzucWyzwanie(TRolaSieci trybSieci);

// A challenge (type 13, the other hero already taken over), a refusal (7/5), a challenge that
// cannot be taken (7/6), a withdrawn challenge (7/111) or gold (7/8) from the other game.
void ObsluzWyzwanie(const TPakietSieci& p, TRolaSieci trybSieci);

// Either challenge flag is set.
bool WyzwanieTrwa();

// Wires the packets and the chat's sounds to the code above (the chat line, Escape and the
// standing-still rule reach it through the links the shell fills, shell/lacza.cpp).
void PodlaczCzat();
