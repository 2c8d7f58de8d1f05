#pragma once
// The sounds and songs: 17 effects (Sfx/*.wav) and 16 looping songs (Sfx/*.mp3), synthesised from
// the scores in content/.
#include <string>

// Writes gameDir/Sfx/. Returns 0, or 1 with a message.
int ForgeAudio(const std::string& contentDir, const std::string& gameDir);
