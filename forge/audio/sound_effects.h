#pragma once
// The game's 17 short sound effects, each synthesised from its own recipe.
// Effect n is the game's sound n and is written to Sfx/ under kPlikiDzwiekow[n] (common/dzwieki.h).
#include "common/dzwieki.h"
#include "forge/audio/audio_synth.h"

namespace sfx {

// Effect n (0..16), levels set, silent at both ends. Throws std::out_of_range for another n.
Stereo MakeEffect(int n);

} // namespace sfx
