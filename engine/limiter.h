#pragma once
// A peak limiter for the final mix of interleaved stereo floats (full scale is ±1). Effects start at
// random over a song, and the sum of a loud effect and a loud passage can go over full scale: the
// limiter turns the whole mix down the moment a sample would pass its ceiling and lets it come back
// up over a fraction of a second, so that peaks are rounded off instead of clipped.
#include <cstddef>

class PeakLimiter {
  public:
    // ceiling: the largest magnitude let through (0 < ceiling ≤ 1); releaseSeconds: how long the gain
    // takes to come most of the way back to 1 after a peak.
    explicit PeakLimiter(float ceiling = 0.89f, int sampleRate = 44100, float releaseSeconds = 0.25f);

    // Limits frames of two interleaved channels in place; both channels share one gain so that the
    // stereo picture does not move.
    void ProcessStereo(float* samples, std::size_t frames);

    float Ceiling() const { return ceiling_; }
    // The gain applied to the last frame (1 when nothing was limited).
    float Gain() const { return gain_; }

  private:
    float ceiling_;
    float release_; // per frame: how much of the distance to 1 the gain recovers
    float gain_ = 1.0f;
};
