#include "forge/gfx/map_pictures.h"

int ForgeMapPictures(const std::string&, const std::string&) { return 0; }
