#pragma once
// The program's main loop: input events between frames, the frame timer's event whenever a frame
// is due, sleeping in between, until the program asks to stop or the window closes.
#include <functional>

#include "engine/frame_timer.h"
#include "engine/window.h"

struct GameLoopHandlers {
    std::function<void(const InputEvent&)> onInput;
    std::function<bool()> keepRunning;
};

void RunGameLoop(GameWindow& window, TOmegaTimer& timer, const GameLoopHandlers& handlers);
