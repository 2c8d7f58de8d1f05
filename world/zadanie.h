#pragma once
// The quests of the world. Everything about a quest except its texts is authored in the trigger
// layer of the map: the world reset gives each quest its goals and rewards, the quest-giver's
// dialogue takes it and completes it, and its goals are fulfilled by talking, picking things up
// and beating characters. Quests are numbered 1..255 (trigger parameter + 1); entry 0 is unused.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kLiczbaZadan = 256; // Zadania[0..255]
inline constexpr int kLiczbaCelow = 4;   // goals 1..4 of every quest
inline constexpr std::size_t kMaksNazwaZadania = 25;
inline constexpr std::size_t kMaksNazwaCelu = 20;

// Aktywnosc: how far the player has got with a quest.
namespace StanZadania {
inline constexpr std::uint8_t Nieznane = 0; // not taken (unknown to the player)
inline constexpr std::uint8_t Przyjete = 1; // taken
inline constexpr std::uint8_t Wykonane = 2; // completed
} // namespace StanZadania

// ZCelW: the kind of a goal.
namespace RodzajCelu {
inline constexpr std::uint8_t Brak = 0;               // no goal
inline constexpr std::uint8_t Rozmowa = 1;            // talk to a character
inline constexpr std::uint8_t Zdobycie = 2;           // obtain a pick-up, or something from a character
inline constexpr std::uint8_t Pokonanie = 3;          // defeat a character
inline constexpr std::uint8_t Zabicia = 4;            // beat a number of monsters of a class
inline constexpr std::uint8_t ZabiciaSpecjalnych = 5; // the same, specialised monsters only
} // namespace RodzajCelu

// Per-goal tables are indexed by the goal number 1..4 itself; entry 0 belongs to no goal and no
// rule reads it.
template <typename T> using TCeleZadania = std::array<T, kLiczbaCelow + 1>;

class TZadanie {
  public:
    std::uint8_t Aktywnosc = StanZadania::Nieznane;
    TCeleZadania<std::uint8_t> ZCelW{}; // goal kind (RodzajCelu)
    TCeleZadania<std::uint8_t> ZCelK{}; // class of a kind 4 or 5 goal
    TCeleZadania<std::uint8_t> ZCelI{}; // how much of the goal is done
    TCeleZadania<std::uint8_t> ZCelL{}; // how much is needed: 0 for no goal, 1 for kinds 1..3
    TCeleZadania<std::string> ZCelX;    // goal names (code page 1250, at most 20 characters)
    std::int32_t BonusZloto = 0;        // gold reward
    std::int32_t BonusExp = 0;          // experience reward
    std::string Nazwa;                  // quest name (code page 1250, at most 25 characters)

    // Back to "not taken, no goals, no reward", as every world reset leaves a quest. The names
    // come from the quest texts, read once at start-up, and stay.
    void WyczyscPostep();
};

// Goals the quest has (ZCelL not 0), and how many of those are fulfilled (ZCelI = ZCelL).
std::uint8_t WsCele(const TZadanie& z);
std::uint8_t SpCele(const TZadanie& z);
// Every goal done (ZCelI ≥ ZCelL for goals 1..4; a quest without goals is always done).
bool CeleWykonane(const TZadanie& z);

// The quests and the quest panel's place in them.
struct TStanZadan {
    std::array<TZadanie, kLiczbaZadan> Zadania;
    std::uint8_t WybraneZadanie = 0; // quest selected in the panel, 0 none
    int PierwszeZadanie = 1;         // first quest of the list page shown: 1, 18, 35, ...

    // Fresh quests with no names, nothing selected, the list at its top.
    void reset();
};
extern TStanZadan StanZadan;

inline std::array<TZadanie, kLiczbaZadan>& Zadania = StanZadan.Zadania;
inline std::uint8_t& WybraneZadanie = StanZadan.WybraneZadanie;
inline int& PierwszeZadanie = StanZadan.PierwszeZadanie;
