#pragma once
// Drawing helpers of the map pictures: colours, a seeded random stream, tileable noise, a cairo
// canvas that hands back our own straight-alpha Image, and the few picture operations (soft
// shadows, tile sheets) every part of Gfx/Mapa.oil needs. Everything here is deterministic.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "engine/image.h"

namespace mapgfx {

inline constexpr int kTile = 49; // a map cell, and every map tile

// --- colours -------------------------------------------------------------------------------------
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
inline Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}
// 0xAARRGGBB of a colour, channels rounded and clamped.
std::uint32_t Pack(Rgb c, double alpha = 1.0);

// --- randomness and noise ------------------------------------------------------------------------
std::uint32_t Hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c);

// A small seeded generator (splitmix64): the same seed gives the same stream everywhere.
class Losy {
  public:
    explicit Losy(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t Next();
    double Unit() { return static_cast<double>(Next() >> 8) / 16777216.0; } // 0 .. <1
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint64_t state_;
};

// Smooth value noise in 0..1 that repeats every `period` pixels in both directions, with
// `cells` lattice cells across one period.
double TileNoise(std::uint32_t seed, double x, double y, int cells, double period);
// Several octaves of it (cells doubling), in 0..1.
double TileFbm(std::uint32_t seed, double x, double y, int cells, int octaves, double period);

// --- the canvas ----------------------------------------------------------------------------------
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces the whole canvas with a picture of the same size.
    void Load(const Image& picture);
    // The canvas as a straight-alpha picture (cairo keeps premultiplied alpha).
    Image ToImage() const;
    // The canvas with its colours left multiplied by their alpha: for pictures the game adds or
    // multiplies onto the screen (blend modes that read the colour alone), where a transparent
    // pixel must also be black.
    Image ToPremultipliedImage() const;

    void Source(Rgb c, double alpha = 1.0) const;
    void Circle(double cx, double cy, double r) const;
    void Ellipse(double cx, double cy, double rx, double ry) const;
    void RoundedRect(double x, double y, double w, double h, double r) const;
    // A closed irregular blob around (cx, cy): radii r·(1 ± wobble), smooth curves.
    void Blob(double cx, double cy, double rx, double ry, double wobble, int points, Losy& los) const;
    // Fills the current path as a body lit from the top-left: light, base and dark tones across
    // a radial gradient centred up-left of (cx, cy).
    void FillLit(double cx, double cy, double r, Rgb base, double alpha = 1.0, double light = 0.35,
                 double dark = 0.45) const;
    // Strokes a line with round caps.
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// --- pictures ------------------------------------------------------------------------------------
// Box blur of the alpha channel (three passes approximate a gaussian); colours are left alone.
void BlurAlpha(Image& picture, int radius);
// The soft dark silhouette of a picture: black, alpha = the picture's alpha moved by (dx, dy),
// blurred and scaled by strength; the picture keeps its size.
Image ShadowOf(const Image& picture, int dx, int dy, int blur, double strength);
// Copies a picture over another at (x, y) with ordinary alpha blending (straight alpha).
void Blend(Image& under, const Image& over, int x = 0, int y = 0);

// A sheet of `count` tiles in rows of `columns`, transparent.
Image Sheet(int tileWidth, int tileHeight, int count, int columns);
void PutTile(Image& sheet, int tileWidth, int tileHeight, int index, const Image& tile);
Image GetTile(const Image& sheet, int tileWidth, int tileHeight, int index);

} // namespace mapgfx
