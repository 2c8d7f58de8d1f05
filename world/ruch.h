#pragma once
// Walking. Every character walks straight at its own target point Cel, 6 pixels a frame split
// between the two axes, and is stopped by impassable ground, objects and other characters. When
// the own hero touches a character of the other side a fight is asked for; when he reaches the
// friendly character he clicked, a conversation opens. The own hero also picks things up, and
// follows either his planned route or, while the button is held, the mouse.
#include <array>
#include <cstdint>
#include <functional>

#include "common/dzwieki.h"

class TPostac;

inline constexpr float kKrokRuchu = 6.0f;               // pixels a character walks in one frame
inline constexpr float kPolBokuCiala = 15.0f;           // the 30 × 30 box tested against the ground
inline constexpr float kZasiegSpotkania = 33.0f;        // two bodies closer than this on both axes touch
inline constexpr int kCzasStronyRozmowy = 600;          // frames one conversation page stays
inline constexpr std::uint8_t kKlatkiNapisuSkarbu = 35; // the pick-up message stays 35 frames

// What walking asks of other parts of the game. An empty link does nothing.
struct TLaczaRuchu {
    std::function<void(TDzwiek n)> Dzwiek;
    // Reads the conversation texts of a character whose conversation has just been opened.
    std::function<void(int postac)> WczytajRozmowe;
    // The quest's progress is looked at again after a quest pick-up was taken.
    std::function<void(int zadanie)> OcenZadanie;
    // The other game hears that the pick-up (its index) was taken.
    std::function<void(int skarb)> SkarbWziety;
};

// The spatial index the meeting test uses while the whole world steps in one frame: characters
// by their map and a 128-pixel square. Only a speed-up: the meetings are still tried in index
// order, exactly as a scan of all characters would.
class TSiatkaPostaci {
  public:
    static constexpr int kBokKratki = 128;
    static constexpr int kKratek = 98; // 98 × 128 covers the 12,544-pixel map side

    // Puts every character into its square.
    void Zbuduj();
    // Moves character i into the square of its present position.
    void Przesun(int i);
    void Wylacz() { aktywna_ = false; }
    bool Aktywna() const { return aktywna_; }
    // Every character that may lie within the box [x0, x1] × [y0, y1] on map m, in index order.
    // Returns the count written to wynik.
    int Kandydaci(int m, float x0, float y0, float x1, float y1, std::array<std::int16_t, 1051>& wynik) const;

  private:
    static int Kratka(float p);
    static int Klucz(int m, float x, float y);
    void Dolacz(int i, int klucz);
    void Odlacz(int i);

    bool aktywna_ = false;
    std::array<std::int16_t, 2 * kKratek * kKratek> glowa_{};
    std::array<std::int16_t, 1051> nastepny_{};
    std::array<std::int16_t, 1051> poprzedni_{};
    std::array<std::int32_t, 1051> klucz_{};
};

struct TStanRuchu {
    bool Trzymanie = false;           // the left button is held on the map: the hero walks at the mouse
    bool NowaSciezka = false;         // a map click asked for a route, planned in the next frame
    std::uint8_t Klatwa = 0;          // the curse counter; every blood tear raises it
    std::uint8_t BezczynnyGracz2 = 0; // frames the other player's hero has stood on its target
    TSiatkaPostaci Siatka;
    TLaczaRuchu Lacza;

    void reset();
};
extern TStanRuchu StanRuchu;

inline bool& Trzymanie = StanRuchu.Trzymanie;
inline bool& NowaSciezka = StanRuchu.NowaSciezka;
inline std::uint8_t& Klatwa = StanRuchu.Klatwa;

// Whether character i is hidden: a quest character that waits unseen and still until its quest
// is taken.
bool UkrytaPostac(const TPostac& p);

// True when the 30 × 30 box around (x, y) touches impassable ground or an object of the current
// map. Cells off the map count as blocked.
bool KolizjaZTerenem(float x, float y);

// One movement step of character i (Postacie[i]).
void WykonajRuch(int i);

// Opens the conversation with character i on the map panel: sound 0, the first page for 600
// frames, then its texts are read.
void OtworzRozmowe(int i);

// The own hero takes pick-up spot s: its effect, sound and message, the quest goal it may be,
// the notice to the other player; the spot is gone until the next world reset.
void PodniesSkarb(int s);

// The hero heads for the map point under the mouse when it is more than a step away.
void IdzDoKursora(int myszX, int myszY);
// The own hero's steering before the world steps: walking at the mouse while the button is held,
// then the route asked for by a map click (with the entrance check on its destination).
void SterujBohaterem(int myszX, int myszY);
// The own hero's route after the world steps: skips the corners he can already see and moves on
// to the next point once he stands on the current one.
void PodazajTrasa();
