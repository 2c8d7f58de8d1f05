#pragma once
// Start-up errors: the line that Error.log gets for the code a loader set (common/kody_bledow.h).
#include <cstdint>
#include <string>

#include "common/kody_bledow.h"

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
