#pragma once
// A proof sheet of the built-in pictures, drawn with the game's own screen, image lists and
// font: both glyph sheets, sample texts in the game's colours over dark, middle and bright
// grounds, and every form of picture drawing the kit offers.
#include <string>

#include "engine/image.h"

// Two 640×480 frames, one above the other.
Image RenderFontReview(const std::string& fontFolder);
