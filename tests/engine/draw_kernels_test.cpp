// The pixel loops exist in plain C++, SSE2 and AVX2: every level must draw exactly the same
// frame, whatever the blend mode, sampling, tint, turn or clipping.
#include "engine/draw_kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/screen.h"

namespace {

using draw_kernels::SimdLevel;

Image NoisyTexture(int w, int h, std::uint32_t seed) {
    Image img(w, h);
    for (std::uint32_t& p : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = seed;
        // Plenty of fully clear and fully opaque texels, as in real sprites.
        const std::uint32_t kind = (seed >> 5) % 4;
        if (kind == 0) p &= 0x00FFFFFFu;
        if (kind == 1) p |= 0xFF000000u;
    }
    return img;
}

// A busy frame: every blend mode, plain, tinted and four-colour quads, upright, scaled,
// mirrored, turned and bent, inside and across the frame's edges, both samplings.
Image DrawScene(SimdLevel level) {
    draw_kernels::SetSimdLevel(level);
    TOmegaScreen screen;
    const Image tex = NoisyTexture(64, 32, 7);
    const Image background = NoisyTexture(640, 480, 99);
    screen.Frame().pixels = background.pixels;
    for (std::uint32_t& p : screen.Frame().pixels)
        p |= 0xFF000000u;

    std::uint32_t seed = 12345;
    auto rnd = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const int modes[] = {0, 1, 2, 4, 7, 11};
    for (int i = 0; i < 240; ++i) {
        screen.SetAntiAliasing(i % 2 == 0);
        const float x = static_cast<float>(rnd(760) - 60) + static_cast<float>(rnd(4)) * 0.25f;
        const float y = static_cast<float>(rnd(600) - 60) + static_cast<float>(rnd(4)) * 0.25f;
        const float w = static_cast<float>(1 + rnd(90)), h = static_cast<float>(1 + rnd(70));
        const float u0 = static_cast<float>(rnd(32)) / 64.f, u1 = u0 + static_cast<float>(1 + rnd(32)) / 64.f;
        const float v0 = static_cast<float>(rnd(16)) / 32.f, v1 = v0 + static_cast<float>(1 + rnd(16)) / 32.f;
        QuadVertex q[4] = {{x, y, u0, v0, kOpaqueWhite},
                           {x + w, y, u1, v0, kOpaqueWhite},
                           {x + w, y + h, u1, v1, kOpaqueWhite},
                           {x, y + h, u0, v1, kOpaqueWhite}};
        const int shape = rnd(5);
        if (shape == 1) { // turned about the middle
            const float c = 0.6f, s = 0.8f, cx = x + w / 2, cy = y + h / 2;
            for (QuadVertex& v : q) {
                const float dx = v.x - cx, dy = v.y - cy;
                v.x = cx + dx * c - dy * s;
                v.y = cy + dx * s + dy * c;
            }
        } else if (shape == 2) { // mirrored
            std::swap(q[0].u, q[1].u);
            std::swap(q[3].u, q[2].u);
        } else if (shape == 3) { // bent: not a parallelogram
            q[2].x += 9;
            q[2].y += 5;
        }
        const int tint = rnd(3);
        for (int k = 0; k < 4; ++k) {
            if (tint == 1) q[k].color = 0x80C0FF40u;
            if (tint == 2)
                q[k].color =
                    static_cast<std::uint32_t>(rnd(1 << 30)) * 4u + static_cast<std::uint32_t>(rnd(4));
        }
        screen.DrawQuad(tex, q, modes[i % 6]);
    }
    return screen.Frame();
}

TEST(DrawKernelsTest, EveryLevelDrawsTheSameFrame) {
    const SimdLevel saved = draw_kernels::CurrentSimdLevel();
    const Image reference = DrawScene(SimdLevel::Scalar);
    for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
        if (level > draw_kernels::BestSimdLevel()) continue; // not on this processor
        const Image frame = DrawScene(level);
        int differing = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); ++i)
            differing += frame.pixels[i] != reference.pixels[i];
        EXPECT_EQ(differing, 0) << "level " << static_cast<int>(level);
    }
    draw_kernels::SetSimdLevel(saved);
}

} // namespace
