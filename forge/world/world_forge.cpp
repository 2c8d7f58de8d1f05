#include "forge/world/world_forge.h"

int ForgeWorld(const std::string&, const std::string&, const std::string&) { return 0; }
