#pragma once
// Colours of the kit: 32-bit 0xAARRGGBB, as every drawing call takes them.
#include <cstdint>

using TOmegaColor = std::uint32_t;

constexpr TOmegaColor ColorARGB(int red, int green, int blue, int alpha = 255) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (c(alpha) << 24) | (c(red) << 16) | (c(green) << 8) | c(blue);
}

// A Windows-style colour 0x00BBGGRR becomes opaque 0xFFRRGGBB; values from 0x1000000 up
// (system colours, -1) pass unchanged, so -1 is opaque white.
constexpr TOmegaColor ColorFromTColor(std::int64_t c) {
    if (c < 0 || c >= 0x1000000) return static_cast<TOmegaColor>(c);
    const auto v = static_cast<std::uint32_t>(c);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

constexpr TOmegaColor ColorFromTColorAlpha(std::int64_t c, int alpha) {
    return (ColorFromTColor(c) & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha & 0xFF) << 24);
}

constexpr int AlphaOf(TOmegaColor c) {
    return static_cast<int>(c >> 24);
}
constexpr int RedOf(TOmegaColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(TOmegaColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TOmegaColor c) {
    return static_cast<int>(c & 0xFF);
}

constexpr TOmegaColor kOpaqueWhite = 0xFFFFFFFFu;
