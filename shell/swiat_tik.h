#pragma once
// The world's part of a frame around the characters' steps: the hero's steering and route, the
// idle counter, the position list, the curse, the camera, the side buttons, the conversation box
// and what a finished conversation does to quests, the entrances and the region.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TOknoGry;

// What the conversation and the side buttons need of parts of the game that are not here. An
// empty link reads as "one page, no text, nothing pending" or does nothing.
struct TLaczaRozmowy {
    std::function<bool()> SaDalszeStrony;                    // the page shown is not the last one
    std::function<void()> NastepnaStrona;                    // go on to the next page
    std::function<std::array<std::string, 2>()> LinieStrony; // the two lines of the page shown
    std::function<void(int zadanie)> KomunikatZadania;       // the quest's news for the player
    // Queues a quest's state for the other player (reward and announcement flags).
    std::function<void(int zadanie, int nagroda, int ogloszenie)> ZglosZadanie;
    std::function<bool()> WyzwanieTrwa; // a duel challenge waits for an answer
};

struct TStanSwiata {
    std::uint8_t Bezruch = 0;        // frames the hero has stood at his route's end (at most 255)
    std::uint8_t KlatwaWidziana = 0; // the curse counter as last acted upon
    bool Nagroda = false;            // the conversation box shows a quest reward
    TLaczaRozmowy Lacza;

    void reset() { *this = TStanSwiata{}; }
};
extern TStanSwiata StanSwiata;

inline std::uint8_t& Bezruch = StanSwiata.Bezruch;
inline std::uint8_t& KlatwaWidziana = StanSwiata.KlatwaWidziana;
inline bool& Nagroda = StanSwiata.Nagroda;

// Fills the links of walking and the entrances that are still empty with the window's sound,
// fades and music.
void PodlaczSwiat(TOknoGry& gra);

// The world step of the frame: steering and route, the idle counter, the position list, every
// character's step, the curse, the route's next corner, the camera and the side-button state.
void KrokSwiata(TOknoGry& gra);
void KrokSwiata(int myszX, int myszY);

// The conversation's clock: returns the speaker whose page ran out this frame (−1 none) and tells
// whether the box is drawn.
int OdliczRozmowe(bool& pokazRamke);
// What a finished conversation with speaker s does to its quest.
void SkutkiRozmowy(int s);
// The conversation box and the side buttons (after the map is drawn).
void RozmowaIPrzyciski(TOknoGry& gra);

// After the overlays: the hero at his chosen entrance, the end of his route, the region marker.
void WejsciaIKraina();
