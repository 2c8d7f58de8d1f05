#pragma once
// Finding the way across the whole world, as a player who knows the map would: cells of both
// maps, crypt doors between them, portals with one exit, and the ships of each harbour (with the
// level each passage asks for). Walking cells cost one step; cells a dangerous monster watches
// cost more. The game's own route planner only sees a small window around the hero, so the
// autoplayer leads it from one visible point of this route to the next.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A cell of one of the two maps.
struct TMiejsce {
    std::uint8_t Mapa = 0;
    std::uint8_t Wiersz = 0;
    std::uint8_t Kolumna = 0;
    friend bool operator==(const TMiejsce&, const TMiejsce&) = default;
};

// How one step of a route is taken.
enum class TPrzejscie : std::uint8_t {
    Krok,    // walk into the next cell
    Wejscie, // walk into the entrance at the step's cell (crypt door or portal)
    Rejs,    // enter the harbour at the step's cell and buy the passage to island `Wyspa`
};

struct TKrokTrasy {
    TMiejsce Miejsce; // the cell reached (for an entrance or a harbour: the entrance)
    TPrzejscie Jak = TPrzejscie::Krok;
    std::uint8_t Wyspa = 0; // 1..6 for a passage
};

class TNawigacja {
  public:
    // Reads the world as it is now (map layers, locks, the hero's level for the passages) and
    // which cells hostile characters that the hero should not meet are watching. `wolnoPlynac`
    // says whether the hero may sail to an island (1..6) that a ship leaves at `przystan`.
    void Przygotuj(const std::vector<TMiejsce>& niebezpieczne,
                   const std::function<bool(int wyspa, TMiejsce przystan)>& wolnoPlynac);

    // The route from `start` to `cel` (the goal cell itself may be an entrance or a person's
    // cell). Empty when there is none; otherwise its last step reaches `cel` or a cell next to it.
    std::vector<TKrokTrasy> Trasa(TMiejsce start, TMiejsce cel) const;

    // The cost of the way from `start` to every cell of both maps, counted as `Trasa` counts it
    // (index `Wezel(cell)`; -1 where there is no way). Empty before `Przygotuj`.
    std::vector<std::int32_t> Koszty(TMiejsce start) const;

    // Whether a cell can be walked on (no water, object, entrance or standing person, and no
    // character found in the way).
    bool Wolne(TMiejsce m) const;

    // Characters that stood in the hero's way: their cells are walked around until forgotten.
    void DodajPrzeszkode(TMiejsce m);
    void ZapomnijPrzeszkody() { przeszkody_.clear(); }

  private:
    struct TLacze {
        std::int32_t Z = 0;  // node entered (the entrance cell)
        std::int32_t Do = 0; // node of arrival
        TPrzejscie Jak = TPrzejscie::Wejscie;
        std::uint8_t Wyspa = 0;
        int Koszt = 0;
    };
    // One search from a start cell: the cost of every node reached, and how it was reached.
    struct TPrzeszukanie {
        std::vector<std::int32_t> Koszt, Skad, Przez; // Przez: the entrance a node was reached through
        std::vector<std::uint8_t> Jak, Wyspa;
        std::int32_t Koniec = -1; // the node that ended the search, if any
    };
    // Cheapest first from `start` until `koniec` accepts a node, or over everything reachable.
    TPrzeszukanie Szukaj(TMiejsce start, const std::function<bool(std::int32_t)>& koniec) const;

    std::vector<std::int32_t> przeszkody_;
    std::vector<std::uint8_t> kara_;         // extra cost per node
    std::vector<std::vector<TLacze>> lacza_; // per node: where its entrance leads
};

inline std::int32_t Wezel(TMiejsce m) {
    return m.Mapa * 65536 + m.Wiersz * 256 + m.Kolumna;
}
inline TMiejsce Miejsce(std::int32_t w) {
    return TMiejsce{static_cast<std::uint8_t>(w / 65536), static_cast<std::uint8_t>((w / 256) % 256),
                    static_cast<std::uint8_t>(w % 256)};
}
