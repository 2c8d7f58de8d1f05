#pragma once
// The game window on SDL2: shows the frames, scaled to the client area, and turns SDL's events
// into the program's input events. SDL's own types stay inside the .cpp.
#include <memory>

#include "engine/window.h"

// How finished frames reach the screen: a texture that SDL's renderer scales, or our own scaler
// writing into the window's surface, which SDL then puts on the screen without a renderer. The
// automatic choice keeps the renderer when it runs on a graphics processor and takes the
// surface when the only renderer there is draws in software (SDL's own, or OpenGL on a
// software rasteriser, as in virtual machines and remote desktops).
enum class PresentPath { Automatic, Renderer, WindowSurface };

class SdlGameWindow final : public GameWindow {
  public:
    explicit SdlGameWindow(PresentPath path = PresentPath::Automatic);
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

    // Of the open window: the path in use, and the renderer it was chosen from ("" if none).
    PresentPath PathInUse() const;
    std::string RendererName() const;
    // SDL's number of the open window (0 when closed), for tools that look at what it shows.
    unsigned WindowId() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The virtual-key number of an SDL key code (0 when the game has no use for it).
int VirtualKeyFromSdl(int sdlKeycode);
