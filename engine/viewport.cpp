/*
 * Fits the 4:3 picture into a drawable and runs the same fit backwards for the mouse, so both
 * directions agree on where the picture lies.
 */
#include "engine/viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"

ViewRect PresentRect(int drawableWidth, int drawableHeight, bool keepAspect) {
    if (!keepAspect || drawableWidth <= 0 || drawableHeight <= 0)
        return {0, 0, drawableWidth, drawableHeight};
    // Widest 4:3 rectangle that fits.
    int w = drawableWidth;
    // For 1920×1080 the height comes out as 1440, which is too tall, so h becomes 1080 and w 1440,
    // centred with 240 pixels left over on either side.
    int h = static_cast<int>(static_cast<long long>(w) * 3 / 4);
    if (h > drawableHeight) {
        h = drawableHeight;
        w = static_cast<int>(static_cast<long long>(h) * 4 / 3);
    }
    return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
}

PicturePoint WindowToPicture(double mouseX, double mouseY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight, bool keepAspect) {
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return {};
    const double px = mouseX * drawableWidth / windowWidth;
    const double py = mouseY * drawableHeight / windowHeight;
    const ViewRect r = PresentRect(drawableWidth, drawableHeight, keepAspect);
    const double x = std::trunc((px - r.x) * TOmegaScreen::kWidth / r.width);
    const double y = std::trunc((py - r.y) * TOmegaScreen::kHeight / r.height);
    // Clamped while still double, because casting a value outside the range of int is undefined.
    return {static_cast<int>(std::clamp(x, 0.0, TOmegaScreen::kWidth - 1.0)),
            static_cast<int>(std::clamp(y, 0.0, TOmegaScreen::kHeight - 1.0))};
}
