#pragma once
// Colours of the forge's drawing: channels in 0..1, mixing, lightening and darkening, and the
// packed 0xAARRGGBB form of our pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kit {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}

// a at t = 0, b at t = 1.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb Lighter(Rgb c, double amount) {
    return Mix(c, {1, 1, 1}, amount);
}
constexpr Rgb Darker(Rgb c, double amount) {
    return Mix(c, {0, 0, 0}, amount);
}

// 0xAARRGGBB of a colour, channels rounded and clamped.
inline std::uint32_t Pack(Rgb c, double alpha = 1.0) {
    auto ch = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return (ch(alpha) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

} // namespace kit
