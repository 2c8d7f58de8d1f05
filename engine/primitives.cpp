/*
 * Draws a filled disc by turning each pixel row the circle crosses into a span of columns, clipped
 * to the frame, and blending the colour over it.
 */
#include "engine/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The result is always opaque; the alpha of dst is ignored.
std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xFF;
        const std::uint32_t d = (dst >> shift) & 0xFF;
        // With s = 255, d = 0, a = 128: v = 32768, then (32768 + 128) >> 8 = 128.
        std::uint32_t v = s * a + d * (255 - a) + 128; // round(v / 255) without dividing
        v = (v + (v >> 8)) >> 8;
        out |= v << shift;
    }
    return out;
}

} // namespace

void TOmegaPrimitives::Circle(float x, float y, float radius, TOmegaColor color) {
    // NaN must stop here: std::clamp would pass it on to the int casts below.
    if (screen_ == nullptr || !(radius > 0) || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(radius))
        return;
    if ((color >> 24) == 0) return;
    Image& frame = screen_->Frame();
    const double cx = x, cy = y, r = radius, r2 = r * r;
    const double maxY = static_cast<double>(frame.height), maxX = static_cast<double>(frame.width);
    // Clamping before the cast keeps huge values within int. With cy = 10 and r = 2, rows 8 to 11
    // are visited.
    const int rowBegin = static_cast<int>(std::clamp(std::ceil(cy - r - 0.5), 0.0, maxY));
    const int rowEnd = static_cast<int>(std::clamp(std::ceil(cy + r - 0.5), 0.0, maxY));
    for (int py = rowBegin; py < rowEnd; ++py) {
        const double dy = py + 0.5 - cy;
        const double rest = r2 - dy * dy;
        // Rounding can put an edge row just outside the circle, where sqrt would give NaN.
        if (rest < 0) continue;
        const double half = std::sqrt(rest);
        // Pixel centres with |dx| < half, the left end included.
        const int begin = static_cast<int>(std::clamp(std::ceil(cx - half - 0.5), 0.0, maxX));
        const int end = static_cast<int>(std::clamp(std::ceil(cx + half - 0.5), 0.0, maxX));
        for (int px = begin; px < end; ++px)
            frame.at(px, py) = BlendOver(frame.at(px, py), color);
    }
}
