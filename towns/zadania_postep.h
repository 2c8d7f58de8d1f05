#pragma once
// How the quests move on: the names read at start-up, the goals counted, the quest chosen for the
// panel with its description, the changes queued for the other player, and what beating a
// character does to the quests.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "common/dzwieki.h"
#include "world/zadanie.h"

inline constexpr int kLinieOpisuZadania = 10;
inline constexpr int kZadanNaStronie = 17;          // rows of the quest list
inline constexpr std::uint8_t kMiganieZadania = 75; // frames the quest button blinks

// What the quest rules need of the window: sounds and the closing story.
struct TLaczaZadan {
    std::function<void(TDzwiek dzwiek)> Dzwiek;
    std::function<void()> Zakonczenie; // the closing story after a quest boss falls
};

struct TStanPaneluZadan {
    std::array<std::string, kLinieOpisuZadania> OpisZadania; // the selected quest's description
    int ZadaniePodKursorem = 0; // quest row under the mouse in the last frame, 0 none
    int PrzyciskListy = 0;      // lit scroll button under the mouse: 1 up, 2 down, 0 none
    TLaczaZadan Lacza;

    void reset() { *this = TStanPaneluZadan{}; }
};
extern TStanPaneluZadan StanPaneluZadan;

inline std::array<std::string, kLinieOpisuZadania>& OpisZadania = StanPaneluZadan.OpisZadania;
inline int& ZadaniePodKursorem = StanPaneluZadan.ZadaniePodKursorem;
inline int& PrzyciskListy = StanPaneluZadan.PrzyciskListy;

// The quest changes queued for the other player, five records of 12 bytes: the quest, its state,
// the four goal classes and counts, the reward flag and the choice flag. The net layer sends them
// at the end of the frame and empties the queue.
struct TStanKolejkiZadan {
    std::array<std::array<std::uint8_t, 12>, 5> ZadaniaDoWyslania{};

    void reset() { *this = TStanKolejkiZadan{}; }
};
extern TStanKolejkiZadan StanKolejkiZadan;

// Every quest named "ZADANIE: nnn" without goal names, then the names of a QuestNames.tpp text:
// an "@" line makes the next line the name of the next quest (25 characters kept), a "$1".."$4"
// line the next line the name of that goal of the current quest (20 characters kept).
void UstawNazwyZadan(std::span<const std::uint8_t> plik);
// The same from folder/Txt/QuestNames.tpp; returns the start-up error code 7 when the file is
// missing, else 0.
std::uint8_t WczytajNazwyZadan(const std::string& folder);

// Queues quest q for the other player: the record already holding q, else the first free one;
// with all five records holding other quests the change is not sent.
void ZglosZadanie(int q, bool nagroda, bool wybor);

// Selects quest q in the panel (0 none) with its page of the list and its description. A quest
// the player knows, chosen outside the panel during play, blinks the quest button with a sound.
// Unless bezSieci the choice is also queued for the other player.
void WybierzZadanie(int q, bool bezSieci);

// The quest records of a packet from the other player (type 4, five records of 12 bytes from
// offset 1): each quest's state, goal classes and counts are taken over; a record may ask for the
// quest to be selected, and a reward record pays the own hero the quest's reward as well. Records
// with a quest number outside 1..255 are skipped.
void PrzyjmijZadania(std::span<const std::uint8_t, 61> pakiet);

// The quest side of a character beaten by the hero: a quest character's goal is reached (a quest
// boss completes its quest and the closing story starts); anyone else counts for the first kill
// goal of a taken quest that wants its class.
void PokonanyWZadaniu(int indeks);
