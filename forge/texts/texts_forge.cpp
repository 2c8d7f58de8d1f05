#include "forge/texts/texts_forge.h"

int ForgeTexts(const std::string&, const std::string&) { return 0; }
