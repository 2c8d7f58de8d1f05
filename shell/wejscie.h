#pragma once
// Input between frames: the mouse and the keyboard only change the shared state, and the next
// frame acts on it. Two keyboard paths end in one routine, Klawisz: the game's own translation of
// key numbers (Alt + letter gives the Polish letters), or the system's text input (OSKEYBOARD).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/input.h"

class TOknoGry;

// Character codes Klawisz knows besides the printable ones (code page 1250 bytes).
inline constexpr int kZnakBackspace = 8;
inline constexpr int kZnakEnter = 13;
inline constexpr int kZnakEscape = 27;

// Key numbers of the keys the game looks at.
inline constexpr int kKlawiszDelete = 46;
inline constexpr int kKlawiszF1 = 112;
inline constexpr int kKlawiszF4 = 115;
inline constexpr int kKlawiszF5 = 116;
inline constexpr int kKlawiszF11 = 122;

inline constexpr std::size_t kMaksImieBohatera = 15;
inline constexpr std::size_t kMaksLiniaCzatu = 59;

// What a click or key hands to the panels and rules that other parts of the game own. An empty
// entry does nothing.
struct TLaczaWejscia {
    std::function<void()> RuchMyszy;               // every mouse move (the combat action under it is reset)
    std::function<void(TOknoGry&)> KlikWalki;      // left click on the combat panel
    std::function<void(TOknoGry&)> PrawyKlikWalki; // right click on the combat panel (closes a list)
    std::function<void(TOknoGry&)> KlikZadan;      // left click on the quest panel
    std::function<void(TOknoGry&)> KlikUslugi;     // left click on a town-service offer
    std::function<void(TOknoGry&)> KoniecCzatu;    // Enter ended the chat line: send it or obey it
    std::function<bool()> OdrzucWyzwanie;          // Escape: refuse or withdraw a duel; false when none
    std::function<void()> PrzerwijOczekiwanie;     // Escape on the network waiting cover
};

struct TStanWejscia {
    bool CzatOtwarty = false;      // the chat line takes keys
    std::string LiniaCzatu;        // code page 1250, at most 59 characters
    bool WpisywanieTekstu = false; // the platform's text input is switched on
    TLaczaWejscia Lacza;

    void reset() { *this = TStanWejscia{}; }
};
extern TStanWejscia StanWejscia;

inline bool& CzatOtwarty = StanWejscia.CzatOtwarty;
inline std::string& LiniaCzatu = StanWejscia.LiniaCzatu;

// The game's own translation of a key number with its modifiers into a character code (0: the
// key types nothing). Alt+F4 is not a character; the caller closes the window for it.
int ZnakKlawisza(int klawisz, bool shift, bool alt);

// One character code from either keyboard path.
void Klawisz(TOknoGry& gra, int c);

void FormMouseMove(TOknoGry& gra, int x, int y);
void FormMouseDown(TOknoGry& gra, MouseButton przycisk, int x, int y);
void FormMouseUp(TOknoGry& gra, MouseButton przycisk, int x, int y);
void FormKeyDown(TOknoGry& gra, int klawisz, bool shift, bool alt);
void FormKeyPress(TOknoGry& gra, int c);
void FormKeyUp(TOknoGry& gra, int klawisz);

// The screenshot file for F5: the first free Zrzuty/MV-<nnn>.bmp under folder (999 when all are
// taken), and its number.
std::string PlikZrzutu(const std::string& folder, int& numer);

// Switches the platform's text input on exactly while a text field takes keys on the system path.
void UstawWpisywanie(TOknoGry& gra);
