#pragma once
// Start-up errors: a code that a loader sets, and the line that Error.log gets for it.
#include <cstdint>
#include <string>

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

// The pictures the game draws from its two lists: the system pictures up to the return-home
// plate (46), the map pictures up to the shadows (9). A list with fewer is damaged.
inline constexpr int kObrazySystemu = 47;
inline constexpr int kObrazyMapy = 10;

// The Error.log line (UTF-8) of an error code; the pack numbers and the world file's version
// byte complete the texts that name them.
std::string TekstBledu(std::uint8_t kod, int pakietP1, int pakietP2, std::uint8_t wersjaMapy);

// Replaces Error.log in the folder with the text (no line end) and repeats it on standard error.
// A log that cannot be written is skipped.
void ZapiszBlad(const std::string& folder, const std::string& tekst);
