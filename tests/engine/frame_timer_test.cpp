// Frame pacing and the measured frame rate, driven by a made-up clock.
#include "engine/frame_timer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacerTest, FramesFallOnAFixedGrid) {
    FramePacer pacer(30);
    EXPECT_TRUE(pacer.FrameDue(100.0)); // the first call starts the grid
    EXPECT_FALSE(pacer.FrameDue(100.01));
    EXPECT_NEAR(pacer.SleepSeconds(100.01), 1.0 / 30 - 0.01, 1e-9);
    EXPECT_TRUE(pacer.FrameDue(100.0 + 1.0 / 30));
    // A frame that runs a little late does not shift the grid.
    EXPECT_TRUE(pacer.FrameDue(100.0 + 2.0 / 30 + 0.005));
    EXPECT_NEAR(pacer.SleepSeconds(100.0 + 2.0 / 30 + 0.005), 1.0 / 30 - 0.005, 1e-9);
}

TEST(FramePacerTest, AStallCatchesUpWithAtMostTwoFrames) {
    FramePacer pacer(30);
    ASSERT_TRUE(pacer.FrameDue(0));
    EXPECT_TRUE(pacer.FrameDue(5.0)); // five seconds without a frame
    EXPECT_TRUE(pacer.FrameDue(5.0));
    EXPECT_FALSE(pacer.FrameDue(5.0));
    EXPECT_NEAR(pacer.SleepSeconds(5.0), 1.0 / 30, 1e-9);
}

TEST(FramePacerTest, ASteadyClockGivesTheTargetRate) {
    FramePacer pacer(30);
    int frames = 0;
    for (int ms = 0; ms < 10000; ++ms)
        frames += pacer.FrameDue(ms / 1000.0) ? 1 : 0; // polled every ms
    EXPECT_NEAR(frames, 300, 1);
}

TEST(OmegaTimerTest, RunsTheFrameEventOnlyWhenEnabledAndDue) {
    TOmegaTimer timer;
    int frames = 0;
    timer.OnTimer = [&] { ++frames; };
    EXPECT_FALSE(timer.Update(0));
    timer.Enabled = true;
    EXPECT_TRUE(timer.Update(0));
    EXPECT_FALSE(timer.Update(0.001));
    EXPECT_TRUE(timer.Update(1.0 / 30));
    EXPECT_EQ(frames, 2);
    EXPECT_GT(timer.SleepSeconds(1.0 / 30), 0.0);
}

TEST(OmegaTimerTest, MeasuresFramesPerSecond) {
    TOmegaTimer timer;
    EXPECT_EQ(timer.MeasuredFPS(), 0.0);
    for (int i = 0; i <= 60; ++i)
        timer.FrameDone(10.0 + i / 30.0);
    EXPECT_NEAR(timer.MeasuredFPS(), 30.0, 0.01);
    EXPECT_FALSE(timer.LowFPSWarning());
    // Slow frames: ten of them in a row below MinFPS raise the warning.
    double t = 12.0;
    for (int i = 0; i < 40; ++i)
        timer.FrameDone(t += 0.1);
    EXPECT_NEAR(timer.MeasuredFPS(), 10.0, 0.01);
    EXPECT_TRUE(timer.LowFPSWarning());
    // A clock that jumps back starts over instead of giving nonsense.
    timer.FrameDone(1.0);
    EXPECT_EQ(timer.MeasuredFPS(), 0.0);
}

} // namespace
