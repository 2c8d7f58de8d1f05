// The present step: one finished 640×480 frame handed to the game's SDL window, in the window
// modes a player can choose. The renderer is whatever SDL picks on this machine; run it under
// a display with software OpenGL to see what a machine without a GPU pays, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1
//       ./bench/bench_present
// With SDL's dummy video driver it measures SDL's own software renderer.
//
// Args: window width, height, 4:3 with black bars (1) or stretched (0), smoothing (1) or not (0).
// The game's default mode is a borderless desktop-sized window, stretched, smoothing on.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/sdl/sdl_window.h"

namespace {

// A frame that changes every time, as a frame of play does.
void Paint(Image& frame, std::uint32_t n) {
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.at(x, y) = 0xFF000000u | ((static_cast<std::uint32_t>(x) + n) & 0xFF) << 16 |
                             ((static_cast<std::uint32_t>(y) * 3 + n) & 0xFF) << 8 |
                             ((static_cast<std::uint32_t>(x + y)) & 0xFF);
}

void BM_Present(benchmark::State& state) {
    // One window object for all runs: SDL's video is started once, each run opens its window.
    static SdlGameWindow window;
    WindowGeometry geometry;
    geometry.width = static_cast<int>(state.range(0));
    geometry.height = static_cast<int>(state.range(1));
    geometry.keepAspect = state.range(2) != 0;
    if (!window.Open("bench", geometry, false, state.range(3) != 0)) {
        state.SkipWithError("no window");
        return;
    }
    Image frame(TOmegaScreen::kWidth, TOmegaScreen::kHeight);
    std::uint32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Paint(frame, ++n);
        state.ResumeTiming();
        window.Present(frame);
    }
    window.Close();
}
BENCHMARK(BM_Present)
    ->ArgNames({"w", "h", "aspect", "smooth"})
    ->Args({1920, 1080, 0, 1}) // the default mode
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 1})
    ->Args({1920, 1080, 1, 0})
    ->Args({640, 480, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
