#pragma once
// The game's 17 short sound effects, each synthesised from its own recipe.
// Effect n is the game's sound n and is written to Sfx/ under kPlikiDzwiekow[n] (common/dzwieki.h).
#include "common/dzwieki.h"
#include "forge/audio/audio_synth.h"

namespace sfx {

// Effects are levelled by loudness within their kind, so that the sounds of one kind sit together
// whatever their shape: the fight's sounds over the fight music, the rewards a little under them,
// the interface's quietly.
enum class EffectKind { Combat, Reward, Interface, World };
EffectKind KindOf(int n);
const char* KindName(EffectKind kind);
double KindLoudness(EffectKind kind);           // LUFS
inline constexpr double kEffectTruePeak = -1.0; // dBFS

// Effect n (0..16), levels set, silent at both ends. Throws std::out_of_range for another n.
Stereo MakeEffect(int n);

} // namespace sfx
