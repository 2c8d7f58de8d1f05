#pragma once
// What the map objects are drawn from: trunks, crowns, rocks, fronds, walls, roofs, fences, barrels,
// bones, flames and glows, and the table that gives each object number its drawing.
#include <cstdint>
#include <span>

#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"

namespace mapgfx {
namespace czesci {
using namespace kit;

inline constexpr double kM = kTile / 2.0; // the middle of a cell

void Trunk(Canvas& c, double x, double top, double bottom, double width, Rgb bark);
// A leafy crown: a dark underlayer and lumps lit from the top-left.
void Crown(Canvas& c, double cx, double cy, double r, Rgb leaf, std::uint32_t seed, int lumps = 9);
// A conifer from above: layered star-shaped tiers, smaller and lighter toward the top.
void Conifer(Canvas& c, double cx, double cy, double r, Rgb needles, bool snow, std::uint32_t seed);
void Rock(Canvas& c, double cx, double cy, double rx, double ry, Rgb stone, std::uint32_t seed,
          int cracks = 2);
void Frond(Canvas& c, double x0, double y0, double angle, double length, double width, Rgb leaf);
// A front-facing wall of blocks in courses with a lit top face: town and crypt walls.
void BlockWall(Canvas& c, Rgb stone, Rgb top, double topHeight, std::uint32_t seed);
// A roof with its ridge running left-right: the upper slope faces the light, the lower one away.
// end: -1 left gable, 0 middle, 1 right gable.
void Roof(Canvas& c, Rgb tile, int end, bool hell);
void Fence(Canvas& c, bool horizontal);
void Barrel(Canvas& c, double x, double y, double r);
void Crate(Canvas& c, double x, double y, double s);
void Skull(Canvas& c, double x, double y, double r);
void Bone(Canvas& c, double x0, double y0, double x1, double y1);
void Flame(Canvas& c, double x, double y, double size);
void Glow(Canvas& c, double x, double y, double r, Rgb colour, double alpha);
void Shard(Canvas& c, double x, double y, double w, double h, double lean, Rgb body, Rgb shine);
void Tree(Canvas& c, Rgb leaf, Rgb bark, double r, double trunkW, std::uint32_t seed);

} // namespace czesci

// One object number and how it is drawn into its 49×49 cell; `seed` is the number's own.
struct TRysunekObiektu {
    int numer;
    void (*rysuj)(kit::Canvas& c, std::uint32_t seed);
};
// The drawings of the plants, rocks and bones; of the town; of the crypts, the camps and hell.
std::span<const TRysunekObiektu> RysunkiNatury();
std::span<const TRysunekObiektu> RysunkiMiasta();
std::span<const TRysunekObiektu> RysunkiKrypt();

} // namespace mapgfx
