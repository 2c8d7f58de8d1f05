#pragma once
// Scales a finished frame into a rectangle of a bigger pixel buffer (a window's own surface), for
// machines whose only renderer is a slow software one. Nearest scaling picks the same source pixel
// as SDL's nearest stretch; bilinear scaling blends the four neighbours of each pixel's centre,
// clamped at the edges. The row loops run at the SIMD level of engine/draw_kernels; every level
// gives the same pixels.
#include <cstdint>
#include <vector>

#include "engine/image.h"

enum class ScaleFilter { Nearest, Bilinear };

// A buffer of 32-bit pixels (0x??RRGGBB) with its row length in pixels.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0; // pixels from one row's start to the next
};

class FrameScaler {
  public:
    // Writes `frame` scaled to width × height at (x, y) of `target`; the rest of the target is
    // not touched. A rectangle outside the target is cut to it.
    void Scale(const Image& frame, const PixelTarget& target, int x, int y, int width, int height,
               ScaleFilter filter);

  private:
    struct Axis {
        std::vector<std::int32_t> index;  // first source pixel of each destination pixel
        std::vector<std::int32_t> next;   // the second one (bilinear; the first again at an edge)
        std::vector<std::int32_t> weight; // of the second source pixel, 0..256 (bilinear)
    };
    void prepare(int sourceWidth, int sourceHeight, int width, int height, ScaleFilter filter);

    int sw_ = 0, sh_ = 0, dw_ = 0, dh_ = 0;
    ScaleFilter filter_ = ScaleFilter::Nearest;
    bool ready_ = false;
    Axis ax_, ay_;
    // Two source rows scaled across (bilinear), and the source row each holds.
    std::vector<std::uint32_t> rows_[2];
    int rowOf_[2] = {-1, -1};
};
