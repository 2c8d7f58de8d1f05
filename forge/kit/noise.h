#pragma once
// The forge's one value noise: smooth random hills over an integer lattice, optionally repeating
// so that a tile's texture meets itself at the edges.
#include <cmath>
#include <cstdint>

#include "forge/kit/random.h"

namespace kit {

// Value noise in -1..1. With `wrap` > 0 it repeats every `wrap` lattice cells in both directions.
class ValueNoise {
  public:
    explicit ValueNoise(std::uint64_t seed, int wrap = 0) : seed_(Mix64(seed ^ 0x5A17ull)), wrap_(wrap) {}

    double At(double x, double y) const { return At(x, y, wrap_); }

    // Octaves of doubling frequency and halving weight, each shifted a little, scaled back into
    // -1..1. A repeating noise stays repeating.
    double Fractal(double x, double y, int octaves = 4) const {
        double sum = 0, amp = 1, norm = 0, f = 1;
        int wrap = wrap_;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * At(x * f + o * 17.31, y * f - o * 9.77, wrap);
            norm += amp;
            amp *= 0.5;
            f *= 2.0;
            wrap *= 2;
        }
        return sum / norm;
    }

  private:
    static double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

    double At(double x, double y, int wrap) const {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx);
        const auto iy = static_cast<std::int64_t>(fy);
        const double tx = Smooth(x - fx);
        const double ty = Smooth(y - fy);
        const double a = Node(ix, iy, wrap), b = Node(ix + 1, iy, wrap);
        const double c = Node(ix, iy + 1, wrap), d = Node(ix + 1, iy + 1, wrap);
        const double g = a + (b - a) * tx;
        const double h = c + (d - c) * tx;
        return g + (h - g) * ty;
    }
    double Node(std::int64_t x, std::int64_t y, int wrap) const {
        if (wrap > 0) {
            x = ((x % wrap) + wrap) % wrap;
            y = ((y % wrap) + wrap) % wrap;
        }
        return static_cast<double>(Hash(seed_, x, y) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

    std::uint64_t seed_;
    int wrap_;
};

// Noise in 0..1 for a square texture of side `period` pixels that repeats across tiles: `cells`
// lattice cells across one period, `octaves` layers.
inline double TileNoise(std::uint64_t seed, double x, double y, int cells, double period, int octaves = 1) {
    const ValueNoise noise(seed, cells);
    const double k = cells / period;
    return 0.5 + 0.5 * noise.Fractal(x * k, y * k, octaves);
}

} // namespace kit
