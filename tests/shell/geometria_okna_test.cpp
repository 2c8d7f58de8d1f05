/*
 * Checks the arithmetic that places the game window on the desktop, names it, and turns mouse
 * points into pixels of the 640×480 picture. The tests are tables of plain numbers passed to
 * GeometriaOkna, TytulOkna, WindowToPicture and PresentRect, so no window is opened.
 */
#include "shell/geometria_okna.h"

#include <gtest/gtest.h>

#include "engine/viewport.h"

namespace {

TEST(GeometriaOkna, ModesOnCommonDesktops) {
    struct Case {
        std::uint8_t tryb;
        DesktopSize pulpit;
        WindowGeometry expected;
    };
    // Mode 2 takes 90% of the desktop height, makes the width 4:3 and centres the result: 1080
    // gives 972, then 1296, with margins 312 and 54. Half pixels round up, as 222.5 to 223 and
    // 62.5 to 63. Modes 0 and 3 cover the same area and differ in their flags; 7 acts like 3.
    const Case cases[] = {
        {0, {1920, 1080}, {0, 0, 1920, 1080, false, true, true}},
        {1, {1920, 1080}, {640, 300, 640, 480, true, false, true}},
        {2, {1920, 1080}, {312, 54, 1296, 972, false, false, true}},
        // 768 × 0.9 = 691.2 → 691; 691 + 230 = 921
        {2, {1366, 768}, {223, 39, 921, 691, false, false, true}},
        // 1250 × 0.9 = 1125 exactly
        {2, {2000, 1250}, {250, 63, 1500, 1125, false, false, true}},
        {3, {1920, 1080}, {0, 0, 1920, 1080, false, false, false}},
        {7, {2560, 1440}, {0, 0, 2560, 1440, false, false, false}},
    };
    for (const auto& c : cases) {
        TUstawienia u;
        u.TrybEkranu = c.tryb;
        const auto g = GeometriaOkna(u, c.pulpit);
        // The cast to int prints the mode as a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message()
                     << "mode " << int(c.tryb) << " on " << c.pulpit.width << "x" << c.pulpit.height);
        EXPECT_EQ(g.x, c.expected.x);
        EXPECT_EQ(g.y, c.expected.y);
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.height, c.expected.height);
        EXPECT_EQ(g.border, c.expected.border);
        EXPECT_EQ(g.fullScreen, c.expected.fullScreen);
        EXPECT_EQ(g.keepAspect, c.expected.keepAspect);
    }
}

TEST(GeometriaOkna, CaptionByNetworkRole) {
    // Only 0 and 1 add a role to the title; other values, such as 9, fall back to the plain one.
    const std::pair<std::uint8_t, const char*> cases[] = {{0, "Morvane 1.03 (Gospodarz)"},
                                                          {1, "Morvane 1.03 (Klient)"},
                                                          {2, "Morvane 1.03"},
                                                          {9, "Morvane 1.03"}};
    for (const auto& [tryb, tytul] : cases) {
        TUstawienia u;
        u.TrybSieci = static_cast<TRolaSieci>(tryb); // as read from the file
        EXPECT_EQ(TytulOkna(u), tytul);
    }
}

TEST(MouseMapping, WindowPointsToPicturePixels) {
    struct Case {
        const char* name;
        double mx, my;
        int ww, wh, dw, dh;
        bool keepAspect;
        int px, py;
    };
    // With bars, the 1440-wide picture starts at 240: (1679 - 240) × 640 / 1440 = 639.5, cut to
    // 639, while x = 100 falls left of it and clamps to 0. Fractions are dropped only at the end:
    // 2.99 / 3 gives 0, where rounding to 3 first would give 1. The HiDPI rows have a drawable
    // larger than the window, yet the same relative point gives the same pixel.
    const Case cases[] = {
        {"plain 640x480 window", 320, 240, 640, 480, 640, 480, true, 320, 240},
        {"fitted 1296x972 corner", 1295, 971, 1296, 972, 1296, 972, true, 639, 479},
        {"fitted 1296x972 middle", 648, 486, 1296, 972, 1296, 972, true, 320, 240},
        {"stretched 1920x1080", 960, 540, 1920, 1080, 1920, 1080, false, 320, 240},
        {"stretched trunc", 2.99, 2.24, 1920, 1080, 1920, 1080, false, 0, 0},
        {"full screen 16:9 with bars: left bar clamps", 100, 540, 1920, 1080, 1920, 1080, true, 0, 240},
        {"full screen 16:9 with bars: picture left edge", 240, 0, 1920, 1080, 1920, 1080, true, 0, 0},
        {"full screen 16:9 with bars: right edge", 1679, 1079, 1920, 1080, 1920, 1080, true, 639, 479},
        {"HiDPI 1.5", 320, 240, 640, 480, 960, 720, true, 320, 240},
        {"HiDPI 2 fitted", 648, 486, 1296, 972, 2592, 1944, true, 320, 240},
        {"HiDPI 2 stretched", 1919, 1079, 1920, 1080, 3840, 2160, false, 639, 479},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = WindowToPicture(c.mx, c.my, c.ww, c.wh, c.dw, c.dh, c.keepAspect);
        EXPECT_EQ(p.x, c.px);
        EXPECT_EQ(p.y, c.py);
    }
}

TEST(MouseMapping, PresentRectKeepsFourByThree) {
    const auto r = PresentRect(1920, 1080, true);
    EXPECT_EQ(r.x, 240);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 1440);
    EXPECT_EQ(r.height, 1080);
    // Narrower than 4:3, so the bars go above and below: 800 × 3 / 4 = 600, leaving (1000 - 600) /
    // 2 = 200.
    const auto tall = PresentRect(800, 1000, true);
    EXPECT_EQ(tall.width, 800);
    EXPECT_EQ(tall.height, 600);
    EXPECT_EQ(tall.y, 200);
}

} // namespace
