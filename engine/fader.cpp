/*
 * PrepareFadeIn stores a clamped colour and full opacity, and each Draw then paints one tinted
 * quad over the screen and lowers the opacity until the fade switches itself off.
 */
#include "engine/fader.h"

#include <algorithm>
#include <cmath>

#include "engine/color.h"

TOmegaFader::TOmegaFader(TOmegaScreen* screen) : screen_(screen), white_(1, 1, kOpaqueWhite) {}

void TOmegaFader::PrepareFadeIn(int red, int green, int blue, float speed) {
    red_ = std::clamp(red, 0, 255);
    green_ = std::clamp(green, 0, 255);
    blue_ = std::clamp(blue, 0, 255);
    // A NaN, infinite or negative speed becomes 0, leaving Draw's minimum step to end the fade.
    step_ = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
    level_ = 100;
    active_ = true;
}

void TOmegaFader::Draw() {
    if (!active_) return;
    if (screen_ != nullptr) {
        const int alpha = static_cast<int>(std::lround(std::clamp(level_, 0.0f, 100.0f) * 255.0f / 100.0f));
        const TOmegaColor color = ColorARGB(red_, green_, blue_, alpha);
        constexpr auto w = static_cast<float>(TOmegaScreen::kWidth);
        constexpr auto h = static_cast<float>(TOmegaScreen::kHeight);
        const QuadVertex corners[4] = {
            {0, 0, 0, 0, color}, {w, 0, 1, 0, color}, {w, h, 1, 1, color}, {0, h, 0, 1, color}};
        screen_->DrawQuad(white_, corners, 0);
    }
    // A fade that would never end (speed 0) still ends: at least a hundredth of a percent a frame.
    const float fadeSpeed = std::isfinite(FadeSpeed) && FadeSpeed > 0 ? FadeSpeed : 1.0f;
    // The level drops even without a screen, so the fade still finishes. At speed 2.5 and
    // FadeSpeed 1 it takes 40 Draws.
    level_ -= std::max(step_ * fadeSpeed, 0.01f);
    if (level_ <= 0) {
        level_ = 0;
        active_ = false;
    }
}
