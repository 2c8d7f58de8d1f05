#pragma once
// The world as the game loads it once at start-up: the map and class table from World.map, the
// characters' table, and the shared random table.
#include <cstdint>
#include <string>

#include "persistence/ustawienia.h"

// Reads folder + "World.map" and prepares the world's tables. Returns the start-up error code
// (0 when the world is ready; 1 missing, 2 other version, 10 damaged). The shared random table is
// filled unless the game is a network client, which receives the host's.
std::uint8_t WczytajSwiat(const std::string& folder, TRolaSieci trybSieci);
