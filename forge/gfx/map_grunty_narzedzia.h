#pragma once
// The tools of the ground tiles: shading and grain, per-pixel fields, drawing across the tile's
// edges, a repeating cell pattern, two-tone noise fields and the small details drawn over them
// (blades, pebbles, cracks, dots).
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"

namespace mapgfx::grunty {
using namespace kit;

inline constexpr double kP = kTile; // the side of a tile, in pixels

Rgb Shade(Rgb c, double k);
double Grain(std::uint32_t seed, int x, int y);
// The picture of a colour function evaluated at every pixel centre.
Image PerPixel(const std::function<Rgb(int, int)>& f);
// Draws something nine times, shifted by a whole tile in every direction, so that whatever
// crosses an edge comes back in on the other side.
void Wrapped(const std::function<void(double, double)>& draw);
// Nearest and second-nearest feature points of a jittered g × g grid repeating every tile.
struct Komorka {
    double d1 = 1e9, d2 = 1e9;
    int id = 0;
    double cx = 0, cy = 0;
};

Komorka Voronoi(std::uint32_t seed, double x, double y, int g, double jitter);
// A noisy two-tone field: the usual base of a natural ground.
Image Field(std::uint32_t seed, Rgb dark, Rgb light, int cells, double grain);
// --- details -------------------------------------------------------------------------------------
void Blades(Canvas& c, Random& los, int count, Rgb base, double length, double spread);
void Pebbles(Canvas& c, Random& los, int count, Rgb base, double rmin, double rmax, double alpha = 1.0);
void Leaves(Canvas& c, Random& los, int count, std::initializer_list<Rgb> colours, double size,
            double alpha = 1.0);
void Cracks(Canvas& c, Random& los, int count, Rgb col, double width, double alpha, double length = 12);
void Dots(Canvas& c, Random& los, int count, std::initializer_list<Rgb> colours, double r,
          double alpha = 1.0);
Image Finish(Canvas& c);

} // namespace mapgfx::grunty
