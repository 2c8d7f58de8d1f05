/*
 * Each pass drains all waiting input, then hands the timer the current time, and the thread sleeps
 * only when that update reports nothing was done.
 */
#include "engine/game_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

void RunGameLoop(GameWindow& window, TOmegaTimer& timer, const GameLoopHandlers& handlers) {
    // Sleeps stay short so that the window keeps answering the system between frames.
    constexpr double kLongestSleep = 0.005;
    while (window.IsOpen() && handlers.keepRunning()) {
        InputEvent event;
        while (window.PollEvent(event))
            handlers.onInput(event);
        // Input handled just above may have asked to stop, so no further frame runs after it.
        if (!handlers.keepRunning()) break;
        const double now = monotonicSeconds();
        if (!timer.Update(now)) {
            // A wait of 0.012 s is cut to 0.005 s, so input is polled again before the rest.
            const double sleep = std::min(timer.SleepSeconds(now), kLongestSleep);
            if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
        }
    }
}
