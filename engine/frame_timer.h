#pragma once
// TOmegaTimer: the frame event's settings and its measured rate; FramePacer: when the next frame
// is due. Both take the time from the platform as seconds of a monotonic clock, so the game's
// pacing can be tested without waiting.
#include <array>
#include <functional>

// Decides from a monotonic clock whether a frame is due and how long to sleep until the next.
// Frames are due on a fixed grid of 1/fps seconds. After a stall (a slow frame, a dragged window)
// at most `maxBurst` frames run back to back; the grid then restarts from the present.
class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond = 30, int maxBurst = 2);

    void SetFramesPerSecond(double framesPerSecond);
    double Period() const { return period_; }

    // Is a frame due at `now`? When it is, the frame counts as run and the next one is scheduled.
    bool FrameDue(double now);
    // Seconds until the next frame is due (0 when one is due now).
    double SleepSeconds(double now) const;
    // Forgets the grid: the next call of FrameDue starts it anew at that time.
    void Reset() { started_ = false; }

  private:
    double period_;
    int maxBurst_;
    bool started_ = false;
    double nextDue_ = 0;
};

class TOmegaTimer {
  public:
    int TargetFPS = 30;
    int MaxFPS = 60;
    int MinFPS = 15;
    int FPSWarningFrames = 10;
    bool Enabled = false;
    // The frame event.
    std::function<void()> OnTimer;

    // Called by the platform's loop with the monotonic time: runs OnTimer when enabled and a frame
    // is due, and records the frame. True when a frame ran.
    bool Update(double secondsMonotonic);
    // Seconds the platform may sleep before calling Update again.
    double SleepSeconds(double secondsMonotonic) const;

    // Records that a frame finished at this time (Update does it itself).
    void FrameDone(double secondsMonotonic);
    // Frames per second over about the last second; 0 until two frames have been seen.
    double MeasuredFPS() const;
    // True once the measured rate has stayed below MinFPS for FPSWarningFrames frames in a row.
    bool LowFPSWarning() const { return slowFrames_ >= FPSWarningFrames && FPSWarningFrames > 0; }

  private:
    static constexpr int kHistory = 64;
    FramePacer pacer_;
    int pacerFps_ = 0;
    std::array<double, kHistory> stamps_{};
    int stampCount_ = 0; // total recorded, the ring keeps the last kHistory
    int slowFrames_ = 0;
};
