// The present step: one finished 640×480 frame handed to the game's SDL window, in the window
// modes a player can choose, through each way of presenting: what the game picks on this machine,
// SDL's software renderer, SDL's OpenGL renderer (both scaling a 640×480 streaming texture) and
// our own scaler into the window's surface. Run it under a display with software OpenGL to see
// what a machine without a GPU pays, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1
//       ./bench/bench_present
// CPU time is the whole process's (a software rasteriser draws on threads of its own). The
// label names the renderer chosen from and the path in use.
//
// Args: window width, height, 4:3 with black bars (1) or stretched (0), smoothing (1) or not (0),
// the way: 0 the game's own choice, 1 SDL's software renderer, 2 SDL's OpenGL renderer, 3 our
// scaler into the window surface.
// The game's default mode is a borderless desktop-sized window, stretched, smoothing on.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <string>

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
    // SDL's video stays on between the runs: each window's own start and stop of it would open
    // and close the display connection every time.
    static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const int way = static_cast<int>(state.range(4));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, way == 1 ? "software" : way == 2 ? "opengl" : "");
    SdlGameWindow window(way == 0   ? PresentPath::Automatic
                         : way == 3 ? PresentPath::WindowSurface
                                    : PresentPath::Renderer);
    WindowGeometry geometry;
    geometry.width = static_cast<int>(state.range(0));
    geometry.height = static_cast<int>(state.range(1));
    geometry.keepAspect = state.range(2) != 0;
    if (!window.Open("bench", geometry, false, state.range(3) != 0)) {
        state.SkipWithError("no window");
        return;
    }
    if ((way == 1 && window.RendererName() != "software") ||
        (way == 2 && window.RendererName().rfind("opengl", 0) != 0)) {
        state.SkipWithError("that renderer is not on this machine");
        window.Close();
        return;
    }
    state.SetLabel((window.RendererName().empty() ? std::string("no renderer") : window.RendererName()) +
                   (window.PathInUse() == PresentPath::WindowSurface ? ", window surface" : ", renderer"));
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

void Candidates(benchmark::internal::Benchmark* b) {
    const int modes[][4] = {{1920, 1080, 0, 1}, // the default mode
                            {1920, 1080, 0, 0}, {1920, 1080, 1, 1}, {1920, 1080, 1, 0},
                            {640, 480, 1, 1},   {640, 480, 1, 0}};
    for (const auto& m : modes)
        for (int way = 0; way < 4; ++way)
            b->Args({m[0], m[1], m[2], m[3], way});
}
BENCHMARK(BM_Present)
    ->ArgNames({"w", "h", "aspect", "smooth", "way"})
    ->Apply(Candidates)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
