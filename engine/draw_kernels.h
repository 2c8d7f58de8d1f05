#pragma once
// The pixel loops of the screen's rasteriser: blending rows into the frame, multiplying by vertex
// colours and bilinear sampling. Each exists for plain C++, SSE2 and AVX2; the best one the
// processor has is used, and every level gives exactly the same pixels.
#include <array>
#include <cstdint>

namespace draw_kernels {

enum class SimdLevel { Scalar, Sse2, Avx2 };

// The best level this processor runs.
SimdLevel BestSimdLevel();
// The level in use; tests switch it to compare the levels with each other. Levels the
// processor lacks fall back to the best one it has.
void SetSimdLevel(SimdLevel level);
SimdLevel CurrentSimdLevel();

constexpr std::uint32_t kAlphaMask = 0xFF000000u;

// Round(x / 255) for 0 <= x <= 65535, without a division.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    return Div255(a * b);
}

inline std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A texel times a vertex colour, channel by channel (alpha included).
inline std::uint32_t Modulate(std::uint32_t texel, std::uint32_t color) {
    return Pack(Mul255(texel >> 24, color >> 24), Mul255((texel >> 16) & 0xFF, (color >> 16) & 0xFF),
                Mul255((texel >> 8) & 0xFF, (color >> 8) & 0xFF), Mul255(texel & 0xFF, color & 0xFF));
}

// Linear blend of two pixels, weight f of b in 0..256.
inline std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb =
        (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag =
        (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f + 0x00800080u) & 0xFF00FF00u;
    return rb | ag;
}

// A texture as the rasteriser samples it: w × h texels, the size texture coordinates are
// fractions of and sampling clamps to. Only the top-left stored width × stored height texels
// are kept, row after row; every texel beyond them (the padding of a picture to a power-of-two
// size) is transparent black.
struct Texture {
    const std::uint32_t* px = nullptr;
    int w = 0, h = 0;
    int storedW = 0, storedH = 0;

    Texture() = default;
    Texture(const std::uint32_t* pixels, int width, int height)
        : px(pixels), w(width), h(height), storedW(width), storedH(height) {}
    Texture(const std::uint32_t* pixels, int width, int height, int stored_width, int stored_height)
        : px(pixels), w(width), h(height), storedW(stored_width), storedH(stored_height) {}

    std::uint32_t At(int x, int y) const {
        return x < storedW && y < storedH
                   ? px[static_cast<std::size_t>(y) * static_cast<std::size_t>(storedW) +
                        static_cast<std::size_t>(x)]
                   : 0u;
    }
};

inline int ClampInt(std::int64_t v, int hi) {
    return static_cast<int>(v < 0 ? 0 : (v > hi ? hi : v));
}

// Texel coordinates in 16.16 fixed point, in texels (nearest: floor, clamped to the edge).
inline std::uint32_t SampleNearest(const Texture& t, std::int64_t X, std::int64_t Y) {
    return t.At(ClampInt(X >> 16, t.w - 1), ClampInt(Y >> 16, t.h - 1));
}

// Coordinates already shifted by half a texel, so that texel centres sit on whole numbers;
// neighbours beyond the edge are clamped.
inline std::uint32_t SampleBilinear(const Texture& t, std::int64_t X, std::int64_t Y) {
    const std::int64_t xi = X >> 16;
    const std::int64_t yi = Y >> 16;
    const auto fx = static_cast<std::uint32_t>((X >> 8) & 0xFF);
    const auto fy = static_cast<std::uint32_t>((Y >> 8) & 0xFF);
    const int x0 = ClampInt(xi, t.w - 1), x1 = ClampInt(xi + 1, t.w - 1);
    const int y0 = ClampInt(yi, t.h - 1), y1 = ClampInt(yi + 1, t.h - 1);
    return Lerp2(Lerp2(t.At(x0, y0), t.At(x1, y0), fx), Lerp2(t.At(x0, y1), t.At(x1, y1), fx), fy);
}

// Blends n source pixels into the frame row in one of the game's blend modes (0, 1, 2, 4, 7, 11;
// the caller has mapped every other number to 0). The frame stays opaque.
void BlendRow(int mode, std::uint32_t* dst, const std::uint32_t* src, int n);
// The same, each source pixel first multiplied by the colour.
void BlendRowTinted(int mode, std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color);

// Multiplies n pixels by colours that run linearly along the row: channel values in 16.16 fixed
// point, lanes in pixel byte order (blue, green, red, alpha), starting at `acc` and growing by
// `step` per pixel.
void ModulateRamp(std::uint32_t* px, int n, std::array<std::int32_t, 4> acc,
                  std::array<std::int32_t, 4> step);

// out[i] = the bilinear blend of r0[i], r0[i + 1], r1[i], r1[i + 1] with the same weights for
// every pixel (fx across, fy down, 0..255 of 256).
void BilinearRun(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int n,
                 std::uint32_t fx, std::uint32_t fy);

// How texel coordinates (16.16) move from one pixel of a row to the next, with the
// reciprocals the bilinear rows use to find where they stay inside the texture.
struct RowStep {
    std::int64_t dX = 0, dY = 0;
    double invX = 0, invY = 0; // 1 / dX and 1 / dY, 0 for a zero step
    RowStep(std::int64_t x, std::int64_t y)
        : dX(x), dY(y), invX(x != 0 ? 1.0 / static_cast<double>(x) : 0.0),
          invY(y != 0 ? 1.0 / static_cast<double>(y) : 0.0) {}
};

// Bilinear samples along a row: texel coordinates (16.16, shifted by half a texel) start at X, Y
// and move by step per pixel. clearIsNothing: the blend mode weighs colours by their alpha, so a
// fully transparent sample may be given as 0 whatever its colour.
void BilinearSpan(const Texture& tex, std::uint32_t* out, int n, std::int64_t X, std::int64_t Y,
                  const RowStep& step, bool clearIsNothing);

} // namespace draw_kernels
