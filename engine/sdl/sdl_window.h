#pragma once
// The game window on SDL2: shows the frames, scaled to the client area, and turns SDL's events
// into the program's input events. SDL's own types stay inside the .cpp.
#include <memory>

#include "engine/window.h"

class SdlGameWindow final : public GameWindow {
  public:
    SdlGameWindow();
    ~SdlGameWindow() override;

    DesktopSize Desktop() const override;
    bool Open(const std::string& caption, const WindowGeometry& geometry, bool vsync,
              bool smoothing) override;
    void SetCaption(const std::string& caption) override;
    bool PollEvent(InputEvent& event) override;
    void SetTextInput(bool on) override;
    void Close() override;
    bool IsOpen() const override;
    void SetFullScreen(bool on) override;
    bool FullScreen() const override;

    bool CanDraw() const override;
    void Present(const Image& frame) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The virtual-key number of an SDL key code (0 when the game has no use for it).
int VirtualKeyFromSdl(int sdlKeycode);
