#pragma once
// The forge's one drawing surface: a cairo canvas that hands back our own straight-alpha Image,
// the conversions between cairo's premultiplied pixels and ours, and the paths and paints every
// picture is made of.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "engine/image.h"
#include "forge/kit/colour.h"
#include "forge/kit/random.h"

namespace kit {

// Cairo's premultiplied ARGB32 pixels as our straight-alpha picture, or with the colours left
// multiplied by their alpha (for the additive and darkening blends, which read the colour alone).
Image ImageOfSurface(cairo_surface_t* surface, bool premultiplied = false);
// Writes a picture into a cairo image surface of at least its size.
void PutIntoSurface(cairo_surface_t* surface, const Image& picture);

// A cairo ARGB32 surface with its context; round joins and caps.
class Canvas {
  public:
    Canvas(int width, int height); // throws when cairo cannot make it
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces the whole canvas with a picture of the same size.
    void Load(const Image& picture);
    // The canvas as a straight-alpha picture. Throws on a cairo error.
    Image ToImage() const;
    // The canvas with its colours left multiplied by their alpha (a transparent pixel is black).
    Image ToPremultipliedImage() const;

    void Source(Rgb c, double alpha = 1.0) const;
    void Circle(double cx, double cy, double r) const;
    void Ellipse(double cx, double cy, double rx, double ry) const;
    void RoundedRect(double x, double y, double w, double h, double r) const;
    // A closed irregular blob around (cx, cy): radii r·(1 ± wobble), smooth curves.
    void Blob(double cx, double cy, double rx, double ry, double wobble, int points, Random& random) const;
    // Fills the current path as a body lit from the top-left: light, base and dark tones across
    // a radial gradient centred up-left of (cx, cy).
    void FillLit(double cx, double cy, double r, Rgb base, double alpha = 1.0, double light = 0.35,
                 double dark = 0.45) const;
    // Strokes a line with round caps.
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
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
// Fills the current path in one colour.
void Fill(cairo_t* cr, Rgb c, double alpha = 1);
// A rectangle filled with a vertical gradient through colour stops.
void VGradient(cairo_t* cr, double x, double y, double w, double h,
               std::initializer_list<std::pair<double, Rgb>> stops);

} // namespace kit
