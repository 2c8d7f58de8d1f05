#pragma once
// Drawing helpers shared by the screen pictures and the fighters: a cairo canvas that turns into
// the kit's straight-alpha picture, the house style (dark blue-grey panels with gold trim, light
// from the top-left, soft shadows), seeded noise and tile sheets.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/image.h"

namespace gfx {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double amount); // towards white
Rgb Darker(Rgb c, double amount);  // towards black

// The house palette.
inline constexpr Rgb kPanelTop = {0.20, 0.20, 0.27};
inline constexpr Rgb kPanelBottom = {0.07, 0.07, 0.10};
inline constexpr Rgb kGoldLight = {0.98, 0.86, 0.46};
inline constexpr Rgb kGold = {0.83, 0.64, 0.22};
inline constexpr Rgb kGoldDark = {0.55, 0.38, 0.10};

// A cairo ARGB32 surface with its context; Take() gives the kit's picture.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight alpha (what pictures drawn with the normal blend need). Throws on a cairo error.
    Image Take() const;
    // Colour channels kept premultiplied (for the additive and darkening blends, which ignore
    // the alpha channel).
    Image TakePremultiplied() const;

  private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Paths.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry);

// Sources.
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
cairo_pattern_t* Linear(double x0, double y0, double x1, double y1, Rgb a, Rgb b);
cairo_pattern_t* Radial(double cx, double cy, double r0, double r1, Rgb a, Rgb b, double alphaA = 1,
                        double alphaB = 1);
// Stretches a pattern about (cx, cy): a radial gradient becomes an ellipse whose vertical radius
// is 1/k of its horizontal one.
void StretchPattern(cairo_pattern_t* pattern, double cx, double cy, double k);
// Fills the current path with the pattern and destroys the pattern; keeps the path when asked.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);

// The house panel: a rounded dark plate lit from the top-left with a gold rim, a thin inner gold
// line and a soft shadow below-right. `shadow` leaves room for it inside the rectangle.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool shadow = true,
           double innerAlpha = 0.55);
// Only the gold rim of a panel (an outline), for frames over pictures.
void GoldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width = 2.5);
// A small gold diamond ornament.
void GoldDiamond(cairo_t* cr, double cx, double cy, double size);
// A soft shadow under a shape: the path given by `shape` blurred by stacking widening strokes.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha);
// A glowing round light (additive look on the normal blend).
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

// Painting: a filled path in one colour; a vertical gradient through colour stops; a lit pillar
// with its base and capital.
void Fill(cairo_t* cr, Rgb c, double alpha = 1);
void VGradient(cairo_t* cr, double x, double y, double w, double h,
               std::initializer_list<std::pair<double, Rgb>> stops);
void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb c);

// Seeded, order-free noise: the same (seed, x, y) always gives the same value in 0..1.
double Hash01(std::uint32_t seed, int x, int y);
double ValueNoise(std::uint32_t seed, double x, double y);       // smooth, 0..1
double Fbm(std::uint32_t seed, double x, double y, int octaves); // fractal, about 0..1

// A small deterministic generator for scattering things (stars, grass, stones).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t Next();
    double Uniform(double lo, double hi);
    int Int(int lo, int hi); // lo..hi inclusive

  private:
    std::uint32_t state_;
};

// Pictures of equal size side by side, `columns` to a row, into one sheet.
Image Sheet(const std::vector<Image>& tiles, int columns);
// Copies `src` into `dst` at (x, y) (no blending; clipped).
void Blit(Image& dst, const Image& src, int x, int y);

// A cairo font face of a TrueType file, kept alive as long as cairo needs it.
struct FontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;
FontFace LoadFontFace(const std::string& file);

} // namespace gfx
