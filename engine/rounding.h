#pragma once
// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
#include <cmath>
#include <cstdint>

inline std::int64_t RoundHalfEven(double v) {
    const double r = std::round(v); // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        const double t = std::trunc(v);
        return static_cast<std::int64_t>(std::fmod(t, 2.0) == 0.0 ? t : r);
    }
    return static_cast<std::int64_t>(r);
}
