#pragma once
// The population of the world. Monsters, people and pick-ups are not stored anywhere: every new
// game, loaded game and new adventure rebuilds them from the trigger layer of the map
// (ResetSwiata). The reset also wires the quests (givers, goals, requirements, rewards), counts
// the transporter exits and puts the quest barriers back on the map.
//
// All its draws that decide what the world holds (levels, weapons, specialisations, pick-up
// contents) come from the shared random table, so two linked machines that start from the same
// table and position build the same world.
#include <array>
#include <cstdint>

class TPostac;

inline constexpr int kLiczbaSkarbow = 1051;     // Skarby[0..1050]
inline constexpr int kOstatniSlotSwiata = 1050; // the last character and pick-up slot

// What lies on a pick-up spot (TSkarb::Zawartosc); 1..25 is that much gold.
namespace ZawartoscSkarbu {
inline constexpr std::uint8_t Brak = 0; // empty or taken
inline constexpr std::uint8_t MaksZloto = 25;
inline constexpr std::uint8_t Ziele = 26;               // healing herb
inline constexpr std::uint8_t Naprawa = 33;             // repairs weapon and armour
inline constexpr std::uint8_t KrwawaLza = 34;           // heals and brings the curse closer
inline constexpr std::uint8_t Klejnot = 35;             // gold by region
inline constexpr std::uint8_t KsiegaWiedzy = 38;        // knowledge of a random class
inline constexpr std::uint8_t KsiegaDoswiadczenia = 39; // experience by region
} // namespace ZawartoscSkarbu

// A pick-up spot.
struct TSkarb {
    std::uint8_t Zawartosc = ZawartoscSkarbu::Brak;
    std::uint8_t NrMapy = 0; // 0 surface, 1 crypts
    std::int32_t X = 0;      // pixel position: the centre (+24) of its cell
    std::int32_t Y = 0;
    std::uint8_t Zadanie = 0; // the quest it is a goal of, 0 none
    std::uint8_t ZCel = 0;    // the goal number 1..4 within that quest
    bool ZUkryj = false;      // hidden until its quest is taken
};

struct TStanPopulacji {
    std::array<TSkarb, kLiczbaSkarbow> Skarby{};
    std::uint8_t LiczbaZadan = 0; // the highest quest number that has a giver on the map
    // The object the next barrier cells get. It carries over from cell to cell and from one reset
    // to the next: a barrier with no object named before it reuses the last one.
    std::uint8_t ObiektBariery = 0;

    // Empty spots, no quests, no barrier object (the program-start state).
    void reset();
};
extern TStanPopulacji StanPopulacji;

inline std::array<TSkarb, kLiczbaSkarbow>& Skarby = StanPopulacji.Skarby;
inline std::uint8_t& LiczbaZadan = StanPopulacji.LiczbaZadan;

// Rebuilds the world from the trigger layer of Mapa: characters into Postacie[2..1050], pick-ups
// into Skarby, exits into Wyjscia, goals and rewards into Zadania, barrier objects into Mapa.
// The caller has set the own hero to slot 0, the partner to slot 1 and the shared random
// position (0 for a new or loaded game; a new adventure keeps it) and places the hero afterwards.
void ResetSwiata();

// The content of a new pick-up spot for the selector p of its trigger, 0 for none. Gold, gems and
// books (p below 13), the herb (13) and the repair (20) are drawn from the shared table; any other
// selector names its content directly (p + 13, wrapping, so 243 means none).
std::uint8_t LosujZawartoscSkarbu(std::uint8_t p);

// --- respawn --------------------------------------------------------------------------------
// Frames a beaten character stays dead when the game runs alone: 9,000 while the own hero is on
// the surface, 18,000 while he is in the crypts.
int CzasOdrodzenia(std::uint8_t aktywnaMapa);
// A dead world character (not one of the two heroes) without a quest may come back. A quest
// character comes back only with the next world reset.
bool MozeOdrodzicSie(const TPostac& p);
// One frame of a game that runs alone: a dead world character counts its time and comes back
// home once it has waited long enough. True when it came back.
bool OdliczOdrodzenie(TPostac& p, std::uint8_t aktywnaMapa);
// The frame of the respawn signal in a linked game: every dead world character without a quest
// comes back at once. True when it came back.
bool OdrodzNaSygnal(TPostac& p);
