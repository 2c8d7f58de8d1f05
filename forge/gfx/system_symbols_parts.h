#pragma once
// The shapes the symbols are drawn from (lit fills, shine, gems, hearts, drops, flasks, rings,
// amulets, books, bags, arrows, flames, spirals, claws, eyes, boots), and the table of the code
// symbols.
#include <cairo.h>

#include <span>

#include "forge/gfx/system_style.h"

namespace gfx {
namespace symbol_parts {

inline constexpr double kChainDash[] = {4, 3};
inline constexpr double kRouteDash[] = {5, 4};

// Fills the current path with a top-left lit gradient of the colour and outlines it dark.
void Lit(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double outline = 2.4);
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c);
void Heart(cairo_t* cr, double cx, double cy, double s, Rgb c);
void Drop(cairo_t* cr, double cx, double cy, double s, Rgb c);
void Flask(cairo_t* cr, Rgb liquid, int emblem);
void RingShape(cairo_t* cr, Rgb metal, Rgb gem);
void AmuletShape(cairo_t* cr, Rgb gem, int emblem);
void Book(cairo_t* cr, Rgb cover, bool open, Rgb glow);
void Bag(cairo_t* cr, Rgb c, bool straps);
void CurvedArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Rgb c, double width);
void Flames(cairo_t* cr, double cx, double cy, double s);
void Spiral(cairo_t* cr, double cx, double cy, double r, Rgb c);
void Claws(cairo_t* cr, Rgb c);
void Eye(cairo_t* cr, double cx, double cy, double s, Rgb iris);
void Boot(cairo_t* cr, Rgb c, bool wing);

} // namespace symbol_parts

// One code and how its symbol is drawn into the 100 × 100 box.
struct CodeSymbol {
    int code;
    void (*draw)(cairo_t* cr);
};
std::span<const CodeSymbol> CodeSymbols();

} // namespace gfx
