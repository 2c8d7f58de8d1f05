#pragma once
// The forge's one source of chance: a seeded generator (splitmix64) and an order-free hash of
// lattice points. Both are written out here, with no standard distributions, so that the same
// seed gives the same world, pictures and sounds with any compiler and library.
#include <cstdint>

namespace kit {

// The splitmix64 step: a well-mixed 64-bit value of any 64-bit value.
constexpr std::uint64_t Mix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A deterministic stream of numbers.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(Mix64(seed)) {}
    std::uint64_t Next() { return Mix64(state_++); }
    // 0..n-1 (0 when n <= 0).
    int Below(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    // lo..hi inclusive.
    int Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }
    // 0 <= x < 1
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // lo <= x < hi
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // -1 <= x < 1
    double Signed() { return Unit() * 2.0 - 1.0; }
    bool Percent(int p) { return Below(100) < p; }

  private:
    std::uint64_t state_;
};

// The same (seed, x, y) always gives the same well-mixed value, in any order of asking.
constexpr std::uint64_t Hash(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    return Mix64(seed ^
                 Mix64(static_cast<std::uint64_t>(x) * 0x100000001B3ull ^ static_cast<std::uint64_t>(y)));
}
// The hash as a number in 0 <= x < 1.
constexpr double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    return static_cast<double>(Hash(seed, x, y) >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace kit
