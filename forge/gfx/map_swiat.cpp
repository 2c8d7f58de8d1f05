/*
 * Paints the surface of a world into one square picture, a block of pixels for each cell. Two
 * tables over the whole grid, the distance from land and the share of high ground, are filled
 * first, because the shading of a cell needs its neighbours. Three painting passes follow,
 * grounds, objects and triggers, and their order counts: Put blends over what is already there,
 * and shadows and marks may spill into the next cell.
 */
#include "forge/gfx/map_swiat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"
#include "world/mapa.h"

namespace mapgfx {
using namespace kit;
namespace {

using namespace obiekty;
constexpr int kN = kBokMapy;
constexpr int kPx = kPikseleNaPole;

// Each pixel counts by its alpha, so the clear surroundings of an object do not darken its colour:
// one opaque red pixel beside one clear pixel still gives full red. A picture with no opacity at
// all gives black, which avoids a division by zero.
Rgb Mean(const Image& picture) {
    double r = 0, g = 0, b = 0, w = 0;
    for (std::uint32_t p : picture.pixels) {
        const double a = static_cast<double>(p >> 24) / 255.0;
        r += a * static_cast<double>((p >> 16) & 0xFF);
        g += a * static_cast<double>((p >> 8) & 0xFF);
        b += a * static_cast<double>(p & 0xFF);
        w += a;
    }
    if (w <= 0) return {0, 0, 0};
    return {r / w / 255.0, g / w / 255.0, b / w / 255.0};
}

bool Water(int g) {
    return g == kGruntWoda || g == kGruntWodaKlatka;
}

bool High(int g) {
    return g == kGruntSkala || g == kGruntSnieg || g == kGruntZwir || g == kGruntBazalt;
}

bool Roof(int o) {
    return o == kObiektDachLewy || o == kObiektDachSrodek || o == kObiektDachPrawy ||
           o == kObiektDachPiekla || o == kObiektSciana || o == kObiektDrzwi || o == kObiektScianaPiekla;
}

bool Wall(int o) {
    return o == kObiektMur || o == kObiektMurPiekla || o == kObiektRuiny;
}

// Pixels outside the picture are dropped, which lets the passes below draw shadows and frames past
// a cell at the map's edge without checks of their own.
void Put(Image& out, int x, int y, Rgb c, double alpha = 1.0) {
    if (x < 0 || y < 0 || x >= out.width || y >= out.height) return;
    const std::uint32_t d = out.at(x, y);
    const Rgb under{((d >> 16) & 0xFF) / 255.0, ((d >> 8) & 0xFF) / 255.0, (d & 0xFF) / 255.0};
    out.at(x, y) = Pack(Mix(under, c, alpha));
}

} // namespace

Image WorldMapPicture(const TMapa* world, const std::vector<Image>& grounds,
                      const std::vector<Image>& objects) {
    const int side = kN * kPx;
    std::vector<Rgb> groundColour(256, Hex(kPaletaWoda)), objectColour(256, Hex(0x303030));
    for (std::size_t i = 0; i < grounds.size() && i < 256; ++i)
        groundColour[i] = Mean(grounds[i]);
    // Object 0 means an empty cell, so picture i belongs to object i + 1, and the last picture
    // used is number 254.
    for (std::size_t i = 0; i < objects.size() && i + 1 < 256; ++i)
        objectColour[i + 1] = Mean(objects[i]);
    if (world == nullptr) {
        Image sea(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                sea.at(x, y) = Pack(Darker(groundColour[kGruntWoda], 0.15));
        return sea;
    }
    const auto& G = world->Grunty[0];
    const auto& T = world->NadGrunty[0];
    const auto& O = world->Obiekty[0];
    const auto& W = world->Wyzwalacze[0];

    // Distance of every sea cell from the nearest land (in cells, up to 8).
    std::vector<int> shore(static_cast<std::size_t>(kN * kN), 99);
    std::deque<int> queue;
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c)
            if (!Water(G[r][c])) {
                shore[static_cast<std::size_t>(r * kN + c)] = 0;
                queue.push_back(r * kN + c);
            }
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int d = shore[static_cast<std::size_t>(i)];
        // Cells farther out keep 99. The sea shading below has already reached its darkest at
        // distance 7, so stopping here changes nothing in the picture.
        if (d >= 8) continue;
        const int r = i / kN, c = i % kN;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int rr = r + dr, cc = c + dc;
                if (rr < 0 || cc < 0 || rr >= kN || cc >= kN) continue;
                const auto j = static_cast<std::size_t>(rr * kN + cc);
                // The queue hands out cells in order of distance, so the first value a sea cell
                // gets is its smallest and it is queued once. Diagonal steps cost the same as
                // straight ones.
                if (shore[j] > d + 1) {
                    shore[j] = d + 1;
                    queue.push_back(rr * kN + cc);
                }
            }
    }

    // Height: the share of high ground around a cell, for a little relief.
    std::vector<double> height(static_cast<std::size_t>(kN * kN), 0);
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c) {
            double sum = 0;
            int n = 0;
            for (int dr = -2; dr <= 2; ++dr)
                for (int dc = -2; dc <= 2; ++dc) {
                    // At the border the nearest cell is counted again, so the divisor stays 25:
                    // ten high samples give 0.4.
                    const int rr = std::clamp(r + dr, 0, kN - 1), cc = std::clamp(c + dc, 0, kN - 1);
                    sum += High(G[rr][cc]) ? 1 : 0;
                    ++n;
                }
            height[static_cast<std::size_t>(r * kN + c)] = sum / n;
        }
    auto heightAt = [&](int r, int c) {
        return height[static_cast<std::size_t>(std::clamp(r, 0, kN - 1) * kN + std::clamp(c, 0, kN - 1))];
    };

    Image out(side, side);
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            const int g = G[r][c];
            Rgb base = groundColour[static_cast<std::size_t>(g)];
            if (Water(g)) {
                const int d = shore[static_cast<std::size_t>(r * kN + c)];
                // Distance 1 takes the lighter shade, 4 lies halfway, (4 - 1) / 6 = 0.5, and from
                // 7 on the darker shade holds.
                base = Mix(Lighter(base, 0.25), Darker(base, 0.25), std::clamp((d - 1) / 6.0, 0.0, 1.0));
            } else {
                const double relief = (heightAt(r - 1, c - 1) - heightAt(r + 1, c + 1)) * 0.6;
                base = relief >= 0 ? Lighter(base, relief) : Darker(base, -relief);
            }
            const int n = T[r][c];
            // The low four bits name the ground laid over the cell and the high four the corners
            // it covers. Without a corner, or with ground 0, nothing is blended.
            const bool blend = n > 15 && (n & 15) != 0;
            const Rgb over = groundColour[static_cast<std::size_t>(n & 15)];
            const double tl = (n & 0x80) ? 1 : 0, tr = (n & 0x40) ? 1 : 0, br = (n & 0x20) ? 1 : 0,
                         bl = (n & 0x10) ? 1 : 0;
            for (int y = 0; y < kPx; ++y) {
                for (int x = 0; x < kPx; ++x) {
                    Rgb col = base;
                    if (blend) {
                        const double u = (x + 0.5) / kPx, v = (y + 0.5) / kPx;
                        // Bilinear weight of the four corners. For n = 0x93 the two left corners
                        // are set, so ground 3 fades from 0.875 in the first pixel column to 0.125
                        // in the last.
                        const double a = (tl * (1 - u) + tr * u) * (1 - v) + (bl * (1 - u) + br * u) * v;
                        col = Mix(col, over, a);
                    }
                    // Speckle of at most 0.03 either way, hashed from the pixel's position, so the
                    // same world gives the same picture every time.
                    const double grain =
                        (static_cast<double>(Hash(31, static_cast<std::uint32_t>(c * kPx + x),
                                                  static_cast<std::uint32_t>(r * kPx + y)) &
                                             0xFF) /
                             255.0 -
                         0.5) *
                        0.06;
                    col = grain >= 0 ? Lighter(col, grain) : Darker(col, -grain);
                    out.at(c * kPx + x, r * kPx + y) = Pack(col);
                }
            }
            // the shore: a light line of surf on the sea side
            if (Water(g) && shore[static_cast<std::size_t>(r * kN + c)] == 1) {
                for (int k = 0; k < kPx; ++k) {
                    // A distance of 1 also covers cells that touch land just at a corner; they get
                    // no line, because the four straight sides alone are tested.
                    if (r > 0 && !Water(G[r - 1][c])) Put(out, c * kPx + k, r * kPx, Hex(0xE8F4FF), 0.55);
                    if (r + 1 < kN && !Water(G[r + 1][c]))
                        Put(out, c * kPx + k, r * kPx + kPx - 1, Hex(0xE8F4FF), 0.55);
                    if (c > 0 && !Water(G[r][c - 1])) Put(out, c * kPx, r * kPx + k, Hex(0xE8F4FF), 0.55);
                    if (c + 1 < kN && !Water(G[r][c + 1]))
                        Put(out, c * kPx + kPx - 1, r * kPx + k, Hex(0xE8F4FF), 0.55);
                }
            }
        }
    }

    // Objects: houses and walls as blocks, everything else as a darker dot with a shadow.
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            const int o = O[r][c];
            if (o == 0) continue;
            const int x0 = c * kPx, y0 = r * kPx;
            if (Roof(o)) {
                const Rgb roof =
                    o == kObiektDachPiekla || o == kObiektScianaPiekla ? Hex(0x3A2A30) : Hex(0xA84A30);
                for (int y = 0; y < kPx; ++y)
                    for (int x = 0; x < kPx; ++x)
                        Put(out, x0 + x, y0 + y, y == 0 ? Lighter(roof, 0.25) : roof);
                // This pixel lies in the cell to the right. Objects come after all the grounds, so
                // the ground there cannot wipe it out, while a house or wall in that cell is drawn
                // later and covers it, which keeps rows of roofs unbroken.
                Put(out, x0 + kPx, y0 + 1, Hex(0x000000), 0.3);
            } else if (Wall(o)) {
                for (int y = 0; y < kPx; ++y)
                    for (int x = 0; x < kPx; ++x)
                        Put(out, x0 + x, y0 + y, Hex(0x8A8478));
            } else {
                const Rgb dot = Darker(objectColour[static_cast<std::size_t>(o)], 0.25);
                Put(out, x0 + 2, y0 + 2, Hex(0x000000), 0.3);
                Put(out, x0 + 3, y0 + 2, Hex(0x000000), 0.3);
                Put(out, x0 + 2, y0 + 3, Hex(0x000000), 0.3);
                Put(out, x0 + 1, y0 + 1, dot);
                Put(out, x0 + 2, y0 + 1, dot);
                Put(out, x0 + 1, y0 + 2, dot);
                Put(out, x0 + 2, y0 + 2, Darker(dot, 0.2));
            }
        }
    }

    // Entrances, crypt doors and transporters.
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            if (r == 0 && c == 0) continue; // the start descriptor, not a trigger
            const int kind = RodzajWyzwalacza(W[r][c]);
            const int x0 = c * kPx, y0 = r * kPx;
            if (kind >= 1 && kind <= 6) {
                // The frame lies one pixel outside the cell, six by six in all. Coming in the last
                // pass, it is not covered by objects of the neighbouring cells.
                for (int y = -1; y <= kPx; ++y)
                    for (int x = -1; x <= kPx; ++x) {
                        const bool edge = x < 0 || y < 0 || x == kPx || y == kPx;
                        Put(out, x0 + x, y0 + y, edge ? Hex(0x2A1A10) : Hex(0xF0D060));
                    }
            } else if (kind == 7) {
                for (int y = 0; y < kPx; ++y)
                    for (int x = 0; x < kPx; ++x)
                        Put(out, x0 + x, y0 + y, (x == 0 || y == 0) ? Hex(0x8A8478) : Hex(0x101014));
            } else if (kind >= 84 && kind <= 90) {
                for (int y = -2; y <= kPx + 1; ++y)
                    for (int x = -2; x <= kPx + 1; ++x) {
                        // 1.5 is the middle of pixels 0 to 3. Pixel (0, 0) lies 2.12 away and is
                        // violet; (-1, 1) lies 2.55 away and falls in the white ring.
                        const double d = std::hypot(x - 1.5, y - 1.5);
                        if (d < 3.6)
                            Put(out, x0 + x, y0 + y, d > 2.3 ? Hex(0xFFFFFF) : Hex(0x8A50E0),
                                d > 2.3 ? 0.85 : 1.0);
                    }
            }
        }
    }
    return out;
}

} // namespace mapgfx
