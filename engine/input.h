#pragma once
// Input events as the platform delivers them to the program, between frames.
#include <string>

enum class InputKind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text, Quit };

enum class MouseButton { None, Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    // Mouse: position already mapped into the 640×480 picture.
    int x = 0, y = 0;
    MouseButton button = MouseButton::None;
    // Keys: the Windows-style virtual-key number (65 'A', 112 F1, 46 Delete ...), 0 when unmapped.
    int key = 0;
    bool shift = false, ctrl = false, alt = false;
    // Text: the characters typed, in UTF-8.
    std::string text;
};
