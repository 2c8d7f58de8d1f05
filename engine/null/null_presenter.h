#pragma once
// The headless stand-in for the window: keeps the last presented frame so that tests,
// benchmarks and scenario runs can look at it.
#include "engine/image.h"
#include "engine/screen.h"

class NullPresenter : public Presenter {
  public:
    bool CanDraw() const override { return canDraw_; }
    void SetCanDraw(bool canDraw) { canDraw_ = canDraw; }

    void Present(const Image& frame) override;

    // A copy of the frame as it was presented; empty before the first present.
    const Image& LastFrame() const { return lastFrame_; }
    int PresentCount() const { return presentCount_; }

  private:
    bool canDraw_ = true;
    Image lastFrame_;
    int presentCount_ = 0;
};
