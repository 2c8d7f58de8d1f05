/*
 * One gain, kept between calls, first recovers towards 1 on each frame and is then cut if the
 * louder channel would still pass the ceiling.
 */
#include "engine/limiter.h"

#include <algorithm>
#include <cmath>

// After releaseSeconds about 63% of the gap to 1 is closed; the lower bounds keep the divisor
// above zero.
PeakLimiter::PeakLimiter(float ceiling, int sampleRate, float releaseSeconds)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)),
      release_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) *
                                        static_cast<float>(std::max(sampleRate, 1))))) {}

void PeakLimiter::ProcessStereo(float* samples, std::size_t frames) {
    for (std::size_t f = 0; f < frames; ++f) {
        float& left = samples[2 * f];
        float& right = samples[2 * f + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        gain_ += (1.0f - gain_) * release_;
        // Turned down at once, so that no sample ever passes the ceiling.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        // The clamp catches rounding: ceiling_ / peak times peak can land just above the ceiling.
        left = std::clamp(left * gain_, -ceiling_, ceiling_);
        right = std::clamp(right * gain_, -ceiling_, ceiling_);
    }
}
