#include "forge/gfx/system_pictures.h"

int ForgeSystemPictures(const std::string&, const std::string&) { return 0; }
