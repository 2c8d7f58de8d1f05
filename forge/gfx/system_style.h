#pragma once
// The house style of the screen pictures and the fighters: dark blue-grey panels with gold trim,
// light from the top-left, soft shadows, glows and pillars, drawn with the forge's kit.
#include <cairo.h>

#include "forge/kit/canvas.h"
#include "forge/kit/font.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace gfx {
using namespace kit;

// The house palette.
inline constexpr Rgb kPanelTop = {0.20, 0.20, 0.27};
inline constexpr Rgb kPanelBottom = {0.07, 0.07, 0.10};
inline constexpr Rgb kGoldLight = {0.98, 0.86, 0.46};
inline constexpr Rgb kGold = {0.83, 0.64, 0.22};
inline constexpr Rgb kGoldDark = {0.55, 0.38, 0.10};

// The house panel: a rounded dark plate lit from the top-left with a gold rim, a thin inner gold
// line and a soft shadow below-right. `shadow` leaves room for it inside the rectangle.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool shadow = true,
           double innerAlpha = 0.55);
// Only the gold rim of a panel (an outline), for frames over pictures.
void GoldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width = 2.5);
// A small gold diamond ornament.
void GoldDiamond(cairo_t* cr, double cx, double cy, double size);
// A soft shadow under a rounded rectangle, blurred by stacking widening fills.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha);
// A glowing round light (additive look on the normal blend).
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// A lit pillar with its base and capital.
void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb c);

} // namespace gfx
