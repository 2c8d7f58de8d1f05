#pragma once
// The game's text operation: every label, message and number of the game window is drawn here
// with the game font in its current sheet, colour and alignment.
#include <string_view>

#include "engine/bitmap_font.h"
#include "engine/screen.h"

// The font's sheets in the built-in picture list.
constexpr int kBigFontSheet = 0;
constexpr int kSmallFontSheet = 1;

// Draws S (code page 1250) at (X, Y). The big sheet is drawn with glyphs overlapping by one
// pixel, the small one unsmoothed and without overlap; smoothing is then set back to the
// player's setting (wygladzanie, bit 0 of Grafika).
void Print(TOmegaBitmapFont& font, TOmegaScreen& screen, bool wygladzanie, int X, int Y, std::string_view S);
