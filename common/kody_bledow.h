#pragma once
// The codes of the start-up errors, which a loader sets in KodBledu; the frame loop ends the run
// on one and writes its line to Error.log (shell/bledy.h).
#include <cstdint>

enum : std::uint8_t {
    kBladPakietu1 = 3,
    kBladPakietu2 = 4,
    kBladSystemOil = 5,
    kBladMapaOil = 6,
    kBladQuestNames = 7,
    kBladWersjiPakietu1 = 8,
    kBladWersjiPakietu2 = 9,
    // 10 is the damaged world file (world/mapa.h).
    kBladUszkodzonySystemOil = 11, // Gfx/System.oil holds fewer pictures than the game draws
    kBladUszkodzonyMapaOil = 12,   // Gfx/Mapa.oil holds fewer pictures than the game draws
};
