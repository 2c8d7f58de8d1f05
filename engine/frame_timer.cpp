#include "engine/frame_timer.h"

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(double framesPerSecond, int maxBurst)
    : period_(1.0 / 30), maxBurst_(std::max(maxBurst, 1)) {
    SetFramesPerSecond(framesPerSecond);
}

void FramePacer::SetFramesPerSecond(double framesPerSecond) {
    if (std::isfinite(framesPerSecond) && framesPerSecond > 0) period_ = 1.0 / framesPerSecond;
}

bool FramePacer::FrameDue(double now) {
    if (!std::isfinite(now)) return false;
    if (!started_) {
        started_ = true;
        nextDue_ = now;
    }
    // Behind by more than the allowed burst: drop the missed frames, keep only the burst.
    const double earliest = now - (maxBurst_ - 1) * period_;
    if (nextDue_ < earliest) nextDue_ = earliest;
    // A clock that jumped back far (a suspended machine restored oddly): restart the grid.
    if (nextDue_ > now + 2 * period_) nextDue_ = now;
    if (now < nextDue_) return false;
    nextDue_ += period_;
    return true;
}

double FramePacer::SleepSeconds(double now) const {
    if (!started_ || !std::isfinite(now)) return 0;
    return std::clamp(nextDue_ - now, 0.0, period_);
}

bool TOmegaTimer::Update(double secondsMonotonic) {
    if (!Enabled) return false;
    const int fps = std::clamp(TargetFPS, 1, 1000);
    if (fps != pacerFps_) {
        pacerFps_ = fps;
        pacer_.SetFramesPerSecond(fps);
    }
    if (!pacer_.FrameDue(secondsMonotonic)) return false;
    if (OnTimer) OnTimer();
    FrameDone(secondsMonotonic);
    return true;
}

double TOmegaTimer::SleepSeconds(double secondsMonotonic) const {
    if (!Enabled) return 1.0 / std::clamp(TargetFPS, 1, 1000);
    return pacer_.SleepSeconds(secondsMonotonic);
}

void TOmegaTimer::FrameDone(double secondsMonotonic) {
    if (!std::isfinite(secondsMonotonic)) return;
    // A clock that ran backwards starts the measurement anew.
    if (stampCount_ > 0 && secondsMonotonic < stamps_[static_cast<std::size_t>((stampCount_ - 1) % kHistory)])
        stampCount_ = 0;
    stamps_[static_cast<std::size_t>(stampCount_ % kHistory)] = secondsMonotonic;
    ++stampCount_;
    if (stampCount_ >= 2 * kHistory) stampCount_ -= kHistory; // keeps the index small, same ring slot
    const double fps = MeasuredFPS();
    if (fps > 0 && fps < MinFPS)
        slowFrames_ = std::min(slowFrames_ + 1, 1 << 20);
    else
        slowFrames_ = 0;
}

double TOmegaTimer::MeasuredFPS() const {
    const int available = std::min(stampCount_, kHistory);
    if (available < 2) return 0;
    const double last = stamps_[static_cast<std::size_t>((stampCount_ - 1) % kHistory)];
    // Walk back over about one second of frames.
    int frames = 0;
    double first = last;
    for (int k = 1; k < available; ++k) {
        const double t = stamps_[static_cast<std::size_t>((stampCount_ - 1 - k) % kHistory)];
        first = t;
        frames = k;
        if (last - t >= 1.0) break;
    }
    const double span = last - first;
    if (span <= 0) return 0;
    return frames / span;
}
