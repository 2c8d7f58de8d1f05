#pragma once
// Seeded randomness for the world forge: a small generator and smooth value noise. Both are
// written out here (no standard distributions) so that the same seed gives the same world with
// any compiler and library.
#include <cmath>
#include <cstdint>

namespace swiat {

inline std::uint64_t Mieszaj(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A deterministic stream of numbers (splitmix64).
class TLos {
  public:
    explicit TLos(std::uint64_t ziarno) : stan_(Mieszaj(ziarno)) {}
    std::uint64_t Nastepna() { return Mieszaj(stan_++); }
    // 0..n-1 (0 when n <= 0).
    int Do(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(Nastepna() % static_cast<std::uint64_t>(n));
    }
    // lo..hi inclusive.
    int Miedzy(int lo, int hi) { return hi <= lo ? lo : lo + Do(hi - lo + 1); }
    // 0 <= x < 1
    double Ulamek() { return static_cast<double>(Nastepna() >> 11) * (1.0 / 9007199254740992.0); }
    bool Procent(int p) { return Do(100) < p; }

  private:
    std::uint64_t stan_;
};

// Value noise in -1..1 on an integer lattice, smoothly interpolated.
class TSzum {
  public:
    explicit TSzum(std::uint64_t ziarno) : ziarno_(Mieszaj(ziarno ^ 0x5A17ull)) {}

    double Wartosc(double x, double y) const {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx);
        const auto iy = static_cast<std::int64_t>(fy);
        const double tx = Gladko(x - fx);
        const double ty = Gladko(y - fy);
        const double a = Wezel(ix, iy), b = Wezel(ix + 1, iy);
        const double c = Wezel(ix, iy + 1), d = Wezel(ix + 1, iy + 1);
        const double g = a + (b - a) * tx;
        const double h = c + (d - c) * tx;
        return g + (h - g) * ty;
    }

    // Four octaves, scaled back into -1..1.
    double Fraktal(double x, double y) const {
        double suma = 0, amp = 1, norma = 0, f = 1;
        for (int o = 0; o < 4; ++o) {
            suma += amp * Wartosc(x * f + o * 17.31, y * f - o * 9.77);
            norma += amp;
            amp *= 0.5;
            f *= 2.0;
        }
        return suma / norma;
    }

  private:
    static double Gladko(double t) { return t * t * (3.0 - 2.0 * t); }
    double Wezel(std::int64_t x, std::int64_t y) const {
        const std::uint64_t h = Mieszaj(ziarno_ ^ Mieszaj(static_cast<std::uint64_t>(x) * 0x100000001B3ull ^
                                                          static_cast<std::uint64_t>(y)));
        return static_cast<double>(h >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    std::uint64_t ziarno_;
};

} // namespace swiat
