// Our frame scaler against SDL's own stretching, and the window that presents through it.
#include "engine/draw_kernels.h"
#include "engine/frame_scaler.h"
#include "engine/sdl/sdl_window.h"
#include "engine/viewport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A picture with every kind of edge: noise, so that any wrong source pixel or weight shows.
Image Noise(int w, int h) {
    Image picture(w, h);
    // The fixed seed gives the same picture in every run, so a failing pixel can be reproduced.
    // The arithmetic is unsigned and wraps at 32 bits.
    std::uint32_t state = 12345;
    for (std::uint32_t& p : picture.pixels) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so they are shifted out.
        // That also empties the top byte, which then becomes an alpha of 0xFF.
        p = 0xFF000000u | (state >> 8);
    }
    return picture;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The deleter travels with the pointer, so the surface is freed with its holder.
SurfacePtr Surface(int w, int h) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
}

PixelTarget Target(SDL_Surface* s) {
    // SDL gives the pitch in bytes and the target wants its row step in pixels, 4 bytes each. The
    // step can be larger than the width when SDL pads its rows.
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

std::uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    // The row is widened before the multiplication so that the offset is not computed in int.
    return static_cast<const std::uint32_t*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
}

// The largest difference in the three low bytes; alpha is left out. 0xFF102030 against 0xFF122031
// gives 2. The bytes are cast to int because an unsigned subtraction would wrap below zero.
int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// SDL's stretch of `picture` to w × h, and ours into a surface of the same size.
struct Pair {
    // A unique_ptr whose deleter is a function pointer cannot be default-constructed, hence the
    // explicit null and deleter.
    SurfacePtr theirs{nullptr, &SDL_FreeSurface};
    SurfacePtr ours{nullptr, &SDL_FreeSurface};
};

Pair Stretch(Image& picture, int w, int h, ScaleFilter filter) {
    // This surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. Freeing it leaves the pixels alone.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                                         32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888),
                      &SDL_FreeSurface);
    Pair pair{Surface(w, h), Surface(w, h)};
    SDL_Rect all{0, 0, w, h};
    const int done = filter == ScaleFilter::Nearest
                         ? SDL_SoftStretch(source.get(), nullptr, pair.theirs.get(), &all)
                         : SDL_SoftStretchLinear(source.get(), nullptr, pair.theirs.get(), &all);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a Pair.
    EXPECT_EQ(done, 0) << SDL_GetError();
    FrameScaler scaler;
    // The rectangle is exactly the target, so no clipping takes part in the comparison.
    scaler.Scale(picture, Target(pair.ours.get()), 0, 0, w, h, filter);
    return pair;
}

struct Size {
    int w, h;
};
// The window sizes that matter: full HD stretched and with bars, the 4:3 sizes, odd ones and a
// smaller window.
const Size kSizes[] = {{1920, 1080}, {1440, 1080}, {1280, 960}, {800, 600}, {1366, 768},
                       {641, 479},   {640, 480},   {1001, 997}, {320, 240}};

TEST(FrameScaler, NearestPicksTheSamePixelsAsSdl) {
    Image picture = Noise(640, 480);
    for (const Size& s : kSizes) {
        const Pair p = Stretch(picture, s.w, s.h, ScaleFilter::Nearest);
        // Mismatches are counted and checked once per size; a check per pixel could print two
        // million failures at 1920 × 1080.
        int wrong = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                wrong += Pixel(p.ours.get(), x, y) != Pixel(p.theirs.get(), x, y);
        EXPECT_EQ(wrong, 0) << s.w << "x" << s.h;
    }
}

TEST(FrameScaler, BilinearIsWithinTwoLevelsOfSdl) {
    Image picture = Noise(640, 480);
    for (const Size& s : kSizes) {
        const Pair p = Stretch(picture, s.w, s.h, ScaleFilter::Bilinear);
        int most = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                most =
                    std::max(most, ChannelDifference(Pixel(p.ours.get(), x, y), Pixel(p.theirs.get(), x, y)));
        // The two filters may round differently, so each colour channel may be off by up to 2 of
        // its 255 levels.
        EXPECT_LE(most, 2) << s.w << "x" << s.h;
    }
}

TEST(FrameScaler, EverySimdLevelGivesTheSamePixels) {
    Image picture = Noise(640, 480);
    for (const ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Bilinear}) {
        // The first size scales by 3 and 2.25. The second has no simple ratio, and its width of
        // 1001 leaves one pixel over after groups of 4 or 8.
        for (const Size& s : {Size{1920, 1080}, Size{1001, 997}}) {
            std::vector<std::vector<std::uint32_t>> results;
            for (const auto level : {draw_kernels::SimdLevel::Scalar, draw_kernels::SimdLevel::Sse2,
                                     draw_kernels::SimdLevel::Avx2}) {
                // The level is set outside the scaler and stays in force after the loop, so the
                // best one is put back before the comparisons.
                draw_kernels::SetSimdLevel(level);
                std::vector<std::uint32_t> out(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h));
                // A new scaler for each level, so that nothing kept in the object can pass from
                // one level's run to the next.
                FrameScaler scaler;
                scaler.Scale(picture, {out.data(), s.w, s.h, s.w}, 0, 0, s.w, s.h, filter);
                results.push_back(std::move(out));
            }
            draw_kernels::SetSimdLevel(draw_kernels::BestSimdLevel());
            // The results stand in the order of the level list: 0 is scalar, the reference, then
            // SSE2 and AVX2.
            EXPECT_EQ(results[0], results[1]) << s.w << "x" << s.h;
            EXPECT_EQ(results[0], results[2]) << s.w << "x" << s.h;
        }
    }
}

// A rectangle reaching over the target's edges writes only the part inside, the same pixels as
// the whole scaled picture has there, and leaves the rest of the target as it was.
TEST(FrameScaler, ARectangleOverTheEdgeIsCutToTheTarget) {
    Image picture = Noise(640, 480);
    for (const ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Bilinear}) {
        std::vector<std::uint32_t> whole(1000 * 800);
        FrameScaler().Scale(picture, {whole.data(), 1000, 800, 1000}, 0, 0, 1000, 800, filter);
        // Every noise pixel has alpha 0xFF, so this value cannot be mistaken for one copied from
        // the picture.
        const std::uint32_t untouched = 0x12345678u;
        std::vector<std::uint32_t> cut(600 * 500, untouched);
        // The picture spans columns -300 to 699 and rows 200 to 999 of a 600 × 500 target, so it
        // is cut on the left, right and bottom. Target rows 0 to 199 must stay untouched.
        const int ox = -300, oy = 200; // the picture's corner in the target
        FrameScaler().Scale(picture, {cut.data(), 600, 500, 600}, ox, oy, 1000, 800, filter);
        int wrong = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 600; ++x) {
                // Back from target to picture coordinates: target pixel (0, 200) must equal pixel
                // (300, 0) of the whole picture.
                const int px = x - ox, py = y - oy;
                const bool inside = px >= 0 && px < 1000 && py >= 0 && py < 800;
                const std::uint32_t want =
                    inside ? whole[static_cast<std::size_t>(py) * 1000 + px] : untouched;
                wrong += cut[static_cast<std::size_t>(y) * 600 + x] != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The window presenting through its surface: the picture in the 4:3 rectangle or over all of
// the window, black bars beside it, the scaling the smoothing setting asks for.
TEST(SdlWindowSurface, PresentsTheScaledPictureWithItsBars) {
    struct Case {
        int w, h;
        bool keepAspect, smoothing;
    };
    const Case cases[] = {
        {960, 540, true, true}, {960, 540, false, true}, {500, 700, true, false}, {800, 600, false, false}};
    Image picture = Noise(TOmegaScreen::kWidth, TOmegaScreen::kHeight);
    for (const Case& c : cases) {
        SdlGameWindow window(PresentPath::WindowSurface);
        WindowGeometry geometry;
        geometry.width = c.w;
        geometry.height = c.h;
        geometry.keepAspect = c.keepAspect;
        ASSERT_TRUE(window.Open("test", geometry, false, c.smoothing));
        // On another path the window surface read below would not be what the window presented.
        ASSERT_EQ(window.PathInUse(), PresentPath::WindowSurface);
        window.Present(picture);
        // The surface belongs to the window: it must not be freed here, and it has to be read
        // before Close.
        SDL_Surface* shown = SDL_GetWindowSurface(SDL_GetWindowFromID(window.WindowId()));
        ASSERT_NE(shown, nullptr);

        const ViewRect r = PresentRect(c.w, c.h, c.keepAspect);
        // Zero is black, and Scale writes only inside the rectangle, so whatever it leaves is the
        // expected bars. At 960 × 540 a 4:3 picture is 720 wide, which leaves 240 columns of bars.
        std::vector<std::uint32_t> want(static_cast<std::size_t>(c.w) * static_cast<std::size_t>(c.h), 0);
        FrameScaler().Scale(picture, {want.data(), c.w, c.h, c.w}, r.x, r.y, r.width, r.height,
                            c.smoothing ? ScaleFilter::Bilinear : ScaleFilter::Nearest);
        // Only the colour bytes are compared: the expected bars have alpha 0, and the window's top
        // byte need not hold any alpha.
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                wrong += (Pixel(shown, x, y) & 0xFFFFFFu) !=
                         (want[static_cast<std::size_t>(y) * c.w + x] & 0xFFFFFFu);
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " aspect " << c.keepAspect;
        window.Close();
    }
}

// Into full screen and back: each present fills the surface of the window's size at that time
// (SDL makes the surface again when the size changes).
TEST(SdlWindowSurface, FollowsTheWindowIntoFullScreenAndBack) {
    Image picture = Noise(TOmegaScreen::kWidth, TOmegaScreen::kHeight);
    SdlGameWindow window(PresentPath::WindowSurface);
    WindowGeometry geometry;
    geometry.width = 700;
    geometry.height = 400;
    geometry.keepAspect = false;
    ASSERT_TRUE(window.Open("test", geometry, false, true));
    // Full screen comes first, so the second pass checks the way back to the smaller surface.
    for (const bool full : {true, false}) {
        window.SetFullScreen(full);
        window.Present(picture);
        SDL_Window* sdl = SDL_GetWindowFromID(window.WindowId());
        // Asked for again in each pass, because a size change makes the earlier surface pointer
        // invalid.
        SDL_Surface* shown = SDL_GetWindowSurface(sdl);
        ASSERT_NE(shown, nullptr);
        int w = 0, h = 0;
        // The full-screen size depends on the display, so it is read from SDL instead of being
        // assumed.
        SDL_GetWindowSize(sdl, &w, &h);
        // The loops below index the surface by the window's size, so a mismatch has to stop the
        // test here.
        ASSERT_EQ(shown->w, w);
        ASSERT_EQ(shown->h, h);
        // Full screen is expected to keep the aspect although the geometry turned it off; the
        // window itself is filled from edge to edge.
        const ViewRect r = PresentRect(w, h, full);
        std::vector<std::uint32_t> want(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        FrameScaler().Scale(picture, {want.data(), w, h, w}, r.x, r.y, r.width, r.height,
                            ScaleFilter::Bilinear);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                wrong += (Pixel(shown, x, y) & 0xFFFFFFu) !=
                         (want[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu);
        EXPECT_EQ(wrong, 0) << (full ? "full screen " : "window ") << w << "x" << h;
    }
}

} // namespace
