#pragma once
// TOmegaPrimitives: filled shapes drawn straight into the screen's picture.
#include "engine/color.h"
#include "engine/screen.h"

class TOmegaPrimitives {
  public:
    explicit TOmegaPrimitives(TOmegaScreen* screen = nullptr) : screen_(screen) {}
    void SetScreen(TOmegaScreen* screen) { screen_ = screen; }

    // A filled disc centred at (x, y): every pixel whose centre lies within the radius, blended
    // with the colour's alpha (src·a + dst·(1−a)).
    void Circle(float x, float y, float radius, TOmegaColor color);

  private:
    TOmegaScreen* screen_ = nullptr;
};
