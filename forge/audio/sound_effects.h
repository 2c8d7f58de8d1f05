#pragma once
// The game's 17 short sound effects, each synthesised from its own recipe.
#include <array>
#include <string_view>

#include "forge/audio/audio_synth.h"

namespace sfx {

inline constexpr int kEffectCount = 17;

// File names in the game's order (sound n of the game is effect n here).
inline constexpr std::array<std::string_view, kEffectCount> kEffectFiles = {
    "Cpyk.wav",  "Leci.wav",     "Ciach.wav",  "Unik.wav",  "Blok.wav",   "Wybor.wav",
    "Efekt.wav", "NieEfekt.wav", "Obrona.wav", "LvUp.wav",  "Drzwi.wav",  "Monety.wav",
    "Kowal.wav", "Sen.wav",      "Error.wav",  "QHint.wav", "ZEfekt.wav",
};

// Effect n (0..16), levels set, silent at both ends. Throws std::out_of_range for another n.
Stereo MakeEffect(int n);

} // namespace sfx
