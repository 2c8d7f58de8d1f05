#pragma once
// The program's window as the platform offers it: opened once with a fixed geometry, it shows
// the finished frames and delivers the input events.
#include <string>

#include "engine/input.h"
#include "engine/screen.h"

struct DesktopSize {
    int width = 0, height = 0;
};

struct WindowGeometry {
    int x = 0, y = 0;          // outer position on the desktop
    int width = 0, height = 0; // client area
    bool border = false;       // a caption bar and frame, not resizable
    bool fullScreen = false;
    bool keepAspect = true; // 4:3 with black bars; false stretches the picture over the client area
};

class GameWindow : public Presenter {
  public:
    virtual DesktopSize Desktop() const = 0;
    // False when the window cannot be made; the platform has then told the user why.
    virtual bool Open(const std::string& caption, const WindowGeometry& geometry, bool vsync,
                      bool smoothing) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Takes one pending event; false when there is none.
    virtual bool PollEvent(InputEvent& event) = 0;
    // Typed text arrives as Text events only while this is on.
    virtual void SetTextInput(bool on) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Full screen over the desktop (the picture keeps its 4:3 shape with black bars) and back to
    // the geometry the window was opened with.
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
};
