// One busy map frame, drawn through our engine and, for the part SDL can express (plain,
// tinted or faded and turned copies), through SDL2's own software renderer.
//
// The frame: about 150 ground tiles of 49×49, 60 ground transitions with four corner colours,
// 150 map objects each with its shadow (the object drawn dark at +3, −4 with alpha 96), 100
// turned character sprites with alpha, 40 short texts of 8 glyphs (8×17, colour key) and the
// full-picture crypt darkness in blend mode 11.
//
// Run: ./bench/bench_frame_draw --benchmark_repetitions=10
// (prints the per-frame times, best of the repetitions, and the ratio on the common part)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image_list.h"
#include "engine/screen.h"

namespace {

// A small fixed generator, so both renderers get the same frame every run.
class Lcg {
  public:
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint32_t state_ = 12345;
};

Image GroundSheet() { // 8 × 2 opaque tiles of 49×49
    Image img(8 * 49, 2 * 49);
    Lcg rng;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int tile = (y / 49) * 8 + x / 49;
            const int n = rng.Below(24);
            img.at(x, y) = ColorARGB(40 + tile * 9 + n, 90 + n, 30 + tile * 5);
        }
    return img;
}

// 8 tiles of `size`: a soft-edged blob on a transparent background.
Image BlobSheet(int size, int radius, int red, int green, int blue) {
    Image img(8 * size, size, 0);
    for (int t = 0; t < 8; ++t)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - size / 2.0, dy = (y + 0.5 - size / 2.0) * (1.0 + t * 0.05);
                const double d = std::sqrt(dx * dx + dy * dy);
                const double a = std::clamp((radius - d) / 2.0, 0.0, 1.0);
                img.at(t * size + x, y) =
                    ColorARGB(red + t * 10, green + (x + y) % 40, blue, static_cast<int>(a * 255 + 0.5));
            }
    return img;
}

Image FontSheet() { // 16 × 14 glyphs of 8×17 on fuchsia
    Image img(16 * 8, 14 * 17, ColorFromTColor(kClFuchsia));
    for (int g = 0; g < 16 * 14; ++g)
        for (int y = 3; y < 14; ++y)
            for (int x = 1; x < 7; ++x)
                if (((x * 3 + y * 5 + g) % 7) < 3) img.at((g % 16) * 8 + x, (g / 16) * 17 + y) = kOpaqueWhite;
    return img;
}

Image Darkness() {
    Image img(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int v = 60 + (x * 3 + y * 5) % 90;
            img.at(x, y) = ColorARGB(v, v, v + 10);
        }
    return img;
}

enum class Kind { Ground, Transition, Shadow, Object, Character, Glyph, Overlay };

struct Command {
    Kind kind;
    TImageListItem* item;
    float x, y;
    int tile;
    DrawParams params;
    TOmegaColor corners[4];
    int mode;
};

float F(int v) {
    return static_cast<float>(v);
}

bool InCommonPart(Kind k) {
    return k != Kind::Transition && k != Kind::Overlay;
}
bool Smoothed(Kind k) {
    return k != Kind::Ground && k != Kind::Transition && k != Kind::Glyph;
}

struct Scene {
    TOmegaScreen screen;
    TImageListItem ground, objects, characters, font, darkness;
    std::vector<Command> commands;

    Scene() {
        auto init = [&](TImageListItem& item, Image picture, int tileW, int tileH, bool keyed) {
            item.Picture = std::move(picture);
            item.TileWidth = tileW;
            item.TileHeight = tileH;
            item.Transparent = keyed;
            item.Init(&screen);
        };
        init(ground, GroundSheet(), 49, 49, false);
        init(objects, BlobSheet(49, 21, 60, 120, 40), 49, 49, false);
        init(characters, BlobSheet(48, 18, 150, 100, 80), 48, 48, false);
        init(font, FontSheet(), 8, 17, true);
        init(darkness, Darkness(), 0, 0, false);

        Lcg rng;
        // The ground: 15 × 10 cells seen through a camera that is not on the cell grid.
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 15; ++col)
                Add({Kind::Ground, &ground, F(col * 49 - 17), F(row * 49 - 23), rng.Below(16), {}, {}, 0});
        for (int i = 0; i < 60; ++i) {
            Command c{Kind::Transition,
                      &ground,
                      F(rng.Below(14) * 49 - 17),
                      F(rng.Below(9) * 49 - 23),
                      rng.Below(16),
                      {},
                      {},
                      0};
            const TOmegaColor on = ColorARGB(255, 255, 255, 255), off = ColorARGB(255, 255, 255, 0);
            const int pattern = rng.Below(4);
            for (int k = 0; k < 4; ++k)
                c.corners[k] = (k == pattern || k == (pattern + 1) % 4) ? on : off;
            Add(c);
        }
        for (int i = 0; i < 150; ++i) {
            const float x = static_cast<float>(rng.Below(640) - 24),
                        y = static_cast<float>(rng.Below(411) - 24);
            const int tile = rng.Below(8);
            Command shadow{Kind::Shadow, &objects, x + 3, y - 4, tile, {}, {}, 0};
            shadow.params.color = ColorARGB(0, 0, 0, 96);
            Add(shadow);
            Add({Kind::Object, &objects, x, y, tile, {}, {}, 0});
        }
        for (int i = 0; i < 100; ++i) {
            Command c{Kind::Character,
                      &characters,
                      static_cast<float>(rng.Below(640) - 24),
                      static_cast<float>(rng.Below(411) - 24),
                      rng.Below(8),
                      {},
                      {},
                      0};
            c.params.rotation = static_cast<float>(rng.Below(360));
            c.params.color = ColorARGB(255, 255, 255, i % 5 == 0 ? 128 + rng.Below(127) : 255);
            Add(c);
        }
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(rng.Below(560)), y = static_cast<float>(rng.Below(440));
            const TOmegaColor color = i % 3 == 0 ? ColorARGB(255, 255, 0) : kOpaqueWhite;
            for (int g = 0; g < 8; ++g) {
                Command c{Kind::Glyph, &font, x + F(g * 8), y, rng.Below(16 * 14), {}, {}, 0};
                c.params.color = color;
                Add(c);
            }
        }
        Add({Kind::Overlay, &darkness, 0, 0, 0, {}, {}, 11});
    }

    void Add(Command c) {
        if (c.kind != Kind::Transition)
            for (auto& corner : c.corners)
                corner = c.params.color;
        commands.push_back(c);
    }

    // smoothing: the player's anti-aliasing setting. The ground pass and the small font are
    // always drawn without it, as the game does.
    void Draw(bool smoothing, bool commonOnly, int onlyKind = -1) {
        for (const Command& c : commands) {
            if (commonOnly && !InCommonPart(c.kind)) continue;
            if (onlyKind >= 0 && static_cast<int>(c.kind) != onlyKind) continue;
            screen.SetAntiAliasing(smoothing && Smoothed(c.kind));
            if (c.kind == Kind::Transition)
                c.item->Draw4Col(c.x, c.y, c.params, c.corners[0], c.corners[1], c.corners[2], c.corners[3],
                                 c.tile, c.mode);
            else
                c.item->Draw(c.x, c.y, c.params, c.tile, c.mode);
        }
    }
};

// The same commands through SDL's software renderer into a 640×480 ARGB8888 surface.
class SdlScene {
  public:
    SdlScene(Scene& scene, bool smoothing) : scene_(scene) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ == nullptr) return;
        for (TImageListItem* item : {&scene.ground, &scene.objects, &scene.characters, &scene.font}) {
            Image& tex = item->Picture; // tiles are cut by pixel rectangles: no padding needed
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(tex.pixels.data(), tex.width, tex.height, 32,
                                                                tex.width * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            // Opaque ground is copied, everything else blended: what an SDL game would choose.
            SDL_SetTextureBlendMode(t, item == &scene.ground ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const bool smoothed = smoothing && item != &scene.ground && item != &scene.font;
            SDL_SetTextureScaleMode(t, smoothed ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            textures_[item] = t;
        }
    }
    ~SdlScene() {
        for (auto& [item, t] : textures_)
            SDL_DestroyTexture(t);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    SdlScene(const SdlScene&) = delete;
    SdlScene& operator=(const SdlScene&) = delete;

    bool Ok() const { return renderer_ != nullptr; }

    void Draw() {
        for (const Command& c : scene_.commands) {
            if (!InCommonPart(c.kind)) continue;
            SDL_Texture* t = textures_[c.item];
            const TImageListItem& item = *c.item;
            const int col = c.tile % item.NumOfColumns,
                      row = std::min(c.tile / item.NumOfColumns, item.NumOfRows - 1);
            const SDL_Rect src{col * item.TileWidth, row * item.TileHeight, item.TileWidth, item.TileHeight};
            const SDL_FRect dst{c.x, c.y, static_cast<float>(item.TileWidth),
                                static_cast<float>(item.TileHeight)};
            const TOmegaColor color = c.params.color;
            SDL_SetTextureColorMod(t, static_cast<Uint8>(RedOf(color)), static_cast<Uint8>(GreenOf(color)),
                                   static_cast<Uint8>(BlueOf(color)));
            SDL_SetTextureAlphaMod(t, static_cast<Uint8>(AlphaOf(color)));
            if (c.params.rotation != 0)
                SDL_RenderCopyExF(renderer_, t, &src, &dst, c.params.rotation, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer_, t, &src, &dst);
        }
        SDL_RenderFlush(renderer_);
    }

  private:
    Scene& scene_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<const TImageListItem*, SDL_Texture*> textures_;
};

// The best repetition as an aggregate, so that the summary has it when only aggregates are reported.
void WithMin(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// range(0): the player's smoothing setting (on by default).
void BM_OurFullFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.Draw(state.range(0) != 0, false);
        benchmark::DoNotOptimize(scene.screen.Frame().pixels.data());
    }
}
BENCHMARK(BM_OurFullFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(WithMin);

void BM_OurCommonPart(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.Draw(state.range(0) != 0, true);
        benchmark::DoNotOptimize(scene.screen.Frame().pixels.data());
    }
}
BENCHMARK(BM_OurCommonPart)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(WithMin);

// Each kind of draw on its own (smoothing on), to see where a frame's time goes.
void BM_OurKind(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.Draw(true, false, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(scene.screen.Frame().pixels.data());
    }
}
BENCHMARK(BM_OurKind)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond)->Apply(WithMin);

void BM_SdlCommonPart(benchmark::State& state) {
    SdlScene sdl(TheScene(), state.range(0) != 0);
    if (!sdl.Ok()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state)
        sdl.Draw();
}
BENCHMARK(BM_SdlCommonPart)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(WithMin);

// The console report, plus a summary of the per-frame times and the ratio. CPU time is the
// figure for one core; wall time also counts waiting for the core on a busy machine.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Each repetition arrives as an iteration run; with --benchmark_report_aggregates_only
            // only the aggregates arrive, of which "min" (added to every benchmark below) is the
            // same figure. With --benchmark_repetitions the best run counts: on a shared machine
            // the slower ones measure the neighbours.
            const bool repetition = run.run_type == Run::RT_Iteration;
            const bool best = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (!repetition && !best) continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            auto [it, fresh] =
                times_.try_emplace(name, Times{run.GetAdjustedCPUTime(), run.GetAdjustedRealTime()});
            if (!fresh) {
                it->second.cpu = std::min(it->second.cpu, run.GetAdjustedCPUTime());
                it->second.wall = std::min(it->second.wall, run.GetAdjustedRealTime());
            }
        }
    }
    // Nothing when nothing ran (--benchmark_list_tests, or a filter that matched nothing); a
    // figure whose benchmark did not run is shown as "-".
    void Summary() const {
        if (times_.empty()) return;
        static const char* const kKinds[] = {"ground tiles",      "transitions", "shadows",       "objects",
                                             "turned characters", "text glyphs", "crypt darkness"};
        std::printf(
            "\nBest of the repetitions; CPU time is one core's, wall time also counts waiting for it.\n");
        std::printf("Each kind of draw alone (us, CPU / wall), smoothing on:\n");
        for (int k = 0; k < 7; ++k)
            if (const auto t = Get("BM_OurKind/" + std::to_string(k)))
                std::printf("  %-18s %8.1f / %8.1f\n", kKinds[k], t->cpu, t->wall);
        std::printf("Per frame (ms, CPU / wall):\n");
        for (const char* smoothing : {"1", "0"}) {
            const auto full = Get(std::string("BM_OurFullFrame/") + smoothing);
            const auto ours = Get(std::string("BM_OurCommonPart/") + smoothing);
            const auto sdl = Get(std::string("BM_SdlCommonPart/") + smoothing);
            if (!full && !ours && !sdl) continue;
            std::printf("  smoothing %s:\n", smoothing[0] == '1' ? "on (the game's default)" : "off");
            Line("our full frame", full);
            Line("our common part", ours);
            Line("SDL software renderer, common", sdl);
            if (ours && sdl && ours->cpu > 0)
                std::printf("    SDL / ours on the common part   %7.2f x (CPU)\n", sdl->cpu / ours->cpu);
        }
    }

  private:
    struct Times {
        double cpu = 0, wall = 0;
    };
    std::optional<Times> Get(const std::string& name) const {
        const auto it = times_.find(name);
        if (it == times_.end()) return std::nullopt;
        return it->second;
    }
    static void Line(const char* label, const std::optional<Times>& t) {
        if (t)
            std::printf("    %-31s %7.3f / %7.3f\n", label, t->cpu, t->wall);
        else
            std::printf("    %-31s %7s / %7s\n", label, "-", "-");
    }
    std::map<std::string, Times> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
