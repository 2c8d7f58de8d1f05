#pragma once
// The symbols of the game's codes and buttons, drawn into a 100 × 100 box at the origin (the
// caller scales): spells, items, combat actions, services, the panel buttons and the cursors.
#include <cairo.h>

namespace gfx {

// Codes 0..41 as the icon list numbers them: 0..9 spells, 10..19 items, 20..25 combat actions,
// 26 experience, 27 gold, 28 lodging, 29 world map, 30 speed, 31 specialisation, 32 smithing,
// 33 passage by ship, 34 keen eye, 35 magic backpack, 36 magic book, 37..40 the four elixirs,
// 41 sixth sense.
inline constexpr int kSymbolCount = 42;
void DrawSymbol(cairo_t* cr, int code);

// Symbols of the panel buttons that are not codes.
enum class PanelSymbol { Hero, Quests, Bestiary, Items, Spells, Map, Gem };
void DrawPanelSymbol(cairo_t* cr, PanelSymbol s);

// Individual shapes the other pictures reuse.
void SymbolSword(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void SymbolShield(cairo_t* cr, double cx, double cy, double size, double r, double g, double b);
void SymbolCoin(cairo_t* cr, double cx, double cy, double r);
void SymbolStar(cairo_t* cr, double cx, double cy, double r, double red, double green, double blue);

// Which spells and items work on the one who uses them (their pictures fly over the user).
bool CodeWorksOnSelf(int code);

} // namespace gfx
