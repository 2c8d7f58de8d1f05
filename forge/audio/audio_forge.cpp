#include "forge/audio/audio_forge.h"

int ForgeAudio(const std::string&, const std::string&) { return 0; }
