#pragma once
// The texts of the game, Txt/*.tpp in code page 1250, from the UTF-8 sources in content/.
#include <string>

// Writes gameDir/Txt/. Returns 0, or 1 with a message.
int ForgeTexts(const std::string& contentDir, const std::string& gameDir);
