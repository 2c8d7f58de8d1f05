#pragma once
// The built-in image list of the game window (OmegaInitGrafa), compiled into the program as the
// bytes of an .oil stream: 0 "BigFont", 1 "SmallFont", 2 "Zaczekaj", 3 "Gamma".
#include <cstdint>
#include <span>

std::span<const std::uint8_t> WbudowaneObrazyOil();
