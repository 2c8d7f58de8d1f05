#pragma once
// TOmegaScreen: the 640×480 picture the game draws into, and the frame it presents.
// Drawing is done in software on a 32-bit ARGB framebuffer; a Presenter (the SDL window,
// or the headless stand-in) shows the finished frame.
#include <string>

#include "engine/color.h"
#include "engine/image.h"

// Where finished frames go. engine/sdl shows them in the window, engine/null keeps them.
class Presenter {
  public:
    virtual ~Presenter() = default;
    // False while the window is minimised or hidden: the game skips the frame.
    virtual bool CanDraw() const = 0;
    virtual void Present(const Image& frame) = 0;
};

// One corner of a textured quad: position in picture pixels, texture coordinates in 0..1 of
// the texture's full (power-of-two) size, and the colour that multiplies the texels there.
struct QuadVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    TOmegaColor color = kOpaqueWhite;
};

class TOmegaScreen {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // Device settings, stored before Init as the game sets them.
    bool FullScreen = false;
    int bpp = 32;
    bool VSYNC = false;

    TOmegaScreen();

    void SetPresenter(Presenter* presenter) { presenter_ = presenter; }
    bool Init();
    void ReInit() {}

    bool CanDraw() const;
    void BeginRender();
    void EndRender(); // presents the frame and writes a requested screenshot

    void ClearScreen(int red, int green, int blue, int alpha);
    // A rectangle from (x1, y1) to (x2, y2), corners included; outlined with the border width
    // when not solid.
    void DrawRectangle(int x1, int y1, int x2, int y2, bool solid, int borderWidth, int red, int green,
                       int blue);

    void SetAntiAliasing(bool on) { antiAliasing_ = on; }
    bool AntiAliasing() const { return antiAliasing_; }

    // Saves the picture of this frame, as it stands at EndRender, as a BMP file.
    void ScreenShot(const std::string& file) { pendingScreenShot_ = file; }

    // Blend modes: 0 src·a + dst·(1−a); 1 src + dst; 2 src·a + dst; 4 src·src + dst;
    // 7 dst·(1−src); 11 src·dst + dst·dst. −1 keeps the current mode.
    void SetBlendMode(int mode) {
        if (mode >= 0) blendMode_ = mode;
    }
    int BlendMode() const { return blendMode_; }

    // The one textured-quad operation every picture and glyph is drawn with. Corners in the
    // order top-left, top-right, bottom-right, bottom-left of the texture; the colours are
    // interpolated across the quad; sampling is bilinear when anti-aliasing is on.
    void DrawQuad(const Image& texture, const QuadVertex (&corners)[4], int blendMode);
    // The same for a picture that stands in the top-left corner of a larger texture whose other
    // texels are transparent black: the corners' texture coordinates are fractions of the
    // texture's size (at least the picture's).
    void DrawQuad(const Image& picture, int textureWidth, int textureHeight, const QuadVertex (&corners)[4],
                  int blendMode);

    Image& Frame() { return frame_; }
    const Image& Frame() const { return frame_; }

  private:
    Image frame_;
    Presenter* presenter_ = nullptr;
    bool antiAliasing_ = false;
    int blendMode_ = 0;
    std::string pendingScreenShot_;
    std::vector<std::uint32_t> zeroRow_; // transparent texels: the rows below a stored picture
};

// Writes a picture as an uncompressed 24-bit BMP file; false when the file cannot be written.
bool SaveBmp(const Image& picture, const std::string& file);
