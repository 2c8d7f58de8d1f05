#pragma once
// TOmegaFader: a full-screen colour that fades away over the picture, one step a frame.
#include "engine/image.h"
#include "engine/screen.h"

class TOmegaFader {
  public:
    explicit TOmegaFader(TOmegaScreen* screen = nullptr);
    void SetScreen(TOmegaScreen* screen) { screen_ = screen; }

    // Multiplies the speed of every fade; 1 draws a fade exactly at the speed it was prepared with.
    float FadeSpeed = 1;

    // Starts a fade from the opaque colour (r, g, b) to the clear picture, losing `speed` percent
    // of opacity with every Draw.
    void PrepareFadeIn(int red, int green, int blue, float speed);
    // Once a frame, after everything the fade covers: covers the screen at the current opacity,
    // then takes one step. The first Draw after PrepareFadeIn covers fully.
    void Draw();

    // True while a fade runs; false again after the Draw whose step brought the opacity to 0.
    bool Active() const { return active_; }
    bool Finished() const { return !active_; }
    // Opacity of the next Draw, in percent.
    float Level() const { return level_; }

  private:
    TOmegaScreen* screen_ = nullptr;
    Image white_; // one white texel, tinted by the fade colour
    bool active_ = false;
    float level_ = 0;
    float step_ = 0;
    int red_ = 0, green_ = 0, blue_ = 0;
};
