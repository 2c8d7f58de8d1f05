#pragma once
// The main menu (panel 0): continuing or starting a game, the six hero slots, the creation of a
// hero (a name and one of four classes), deleting a hero, the information screen and leaving;
// and the start of play that follows a load or a creation, and the new adventure that begins
// when a hero steps into the last portal.
#include <cstdint>
#include <functional>

class TOknoGry;
class TPostac;

// MenuStan: the screen of the menu.
enum : std::uint8_t {
    kMenuGlowne = 0,
    kMenuSloty = 1,
    kMenuNowyBohater = 2,
    kMenuInformacje = 3,
    kMenuKasowanie = 69,
};

// Ids of the menu buttons (WskazanyPrzycisk).
enum : std::uint8_t {
    kPrzyciskRozpocznij = 1,
    kPrzyciskInformacje = 2,
    kPrzyciskWyjscie = 3,
    kPrzyciskSlot1 = 4, // 4..9: slots 1..6
    kPrzyciskSlot6 = 9,
    kPrzyciskImie = 10,
    kPrzyciskKlasa = 15, // a class picture was clicked
    kPrzyciskKasuj = 69,
    kPrzyciskWsteczSlot = 251, // back on the new-hero and delete screens
    kPrzyciskWroc = 254,
    kPrzyciskWstecz = 255, // back on the slot and information screens
};

// What the menu hands to parts of the game it does not own.
struct TLaczaMenu {
    // The start of a network game (host or client): the waiting cover, the connection, and the
    // load or creation once the partners have met. Empty: every game is played alone.
    std::function<void(TOknoGry&)> RozpocznijGreSieciowa;
};

struct TStanMenu {
    std::uint8_t WskazanyPrzycisk = 0; // menu button under the mouse, recomputed every menu frame
    std::uint8_t WskazanaKlasa = 0;    // class picture under the mouse (0 none)
    std::uint8_t WybranySlot = 0;      // slot 1..6 chosen in the menu
    std::uint8_t WybranaKlasa = 0;     // class 1..4 of a new hero
    bool WczytajSlot = false;          // the game started loads the slot (else a new hero)
    bool BezWstepu = false;            // the start of play skips the opening story
    TLaczaMenu Lacza;

    void reset() { *this = TStanMenu{}; }
};
extern TStanMenu StanMenu;

inline std::uint8_t& WskazanyPrzycisk = StanMenu.WskazanyPrzycisk;
inline std::uint8_t& WskazanaKlasa = StanMenu.WskazanaKlasa;
inline std::uint8_t& WybranySlot = StanMenu.WybranySlot;
inline std::uint8_t& WybranaKlasa = StanMenu.WybranaKlasa;
inline bool& WczytajSlot = StanMenu.WczytajSlot;
inline bool& BezWstepu = StanMenu.BezWstepu;

// Draws the menu of MenuStan and finds the button and class under the mouse (menu_ekran.cpp).
void RysujMenu(TOknoGry& gra);
// The walking figure of class klasa (1..) at (x, y), 49 × 49 pixels; true when the mouse is over
// it. Once a hero's name is entered (and not being typed) it is drawn opaque, the hovered one over
// a magenta ring and kept in WskazanaKlasa; otherwise it is drawn faint. The font's red becomes
// 255 when hovered, 0 otherwise.
bool RysujKlase(TOknoGry& gra, int x, int y, int klasa);

// A left click on menu button id (WskazanyPrzycisk), after the click sound.
void WykonajPrzyciskMenu(TOknoGry& gra, std::uint8_t id);

// Starts the game with the chosen slot (WczytajSlot) or with a new hero.
void RozpocznijGre(TOknoGry& gra);
// The new hero in memory: class WybranaKlasa, the name typed into Zapis, slot WybranySlot.
void NowaGra();
// The starting kit of a new hero of class klasa (1..4): items, spell charges, gold.
void WyposazBohatera(TPostac& bohater, int klasa);
// The start of play after a load or a creation.
void StartGry(TOknoGry& gra);
// The next adventure with the same hero.
void NowaPrzygoda(TOknoGry& gra);
