// TOmegaScreen: the software framebuffer and its one textured-quad rasteriser.
//
// A quad is a bilinear patch over its four corners: the point at parameters (s, t) in 0..1 is
// bilerp(P0, P1, P2, P3) and its texture coordinates and colour are the same bilerp of the corner
// values. Every pixel whose centre (x + 0.5, y + 0.5) lies inside the quad takes the values of the
// patch at that centre. Edges follow the top-left rule (a centre exactly on a left or top edge is
// inside, on a right or bottom edge outside), so quads sharing an edge neither overlap nor leave
// a gap.
//
// A quad is drawn row by row: each row is first turned into source pixels (sampled texels, times
// the corner colours where they differ) in a small buffer, then blended into the frame, a constant
// tint applied on the way. The common cases take short paths: an upright quad reads texels through
// a column table, and an unscaled, unmirrored copy reads the texture row directly (with smoothing
// on, a copy that lands on whole pixels samples exactly the texels, so it is the same copy). The
// pixel loops themselves are in draw_kernels.cpp.
#include "engine/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/draw_kernels.h"
#include "engine/file_io.h"

namespace {

using namespace draw_kernels;

constexpr int kW = TOmegaScreen::kWidth;
constexpr int kH = TOmegaScreen::kHeight;

// The blend modes the game uses; any other number draws as ordinary alpha blending.
int NormaliseMode(int mode) {
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 11:
        return mode;
    default:
        return 0;
    }
}

// Floor of a value limited to far inside the 64-bit range, without a library call.
inline std::int64_t FloorToInt(double v) {
    const auto t = static_cast<std::int64_t>(v);
    return t - static_cast<std::int64_t>(static_cast<double>(t) > v);
}

// v limited to [lo, hi]; not-a-number becomes lo.
inline double Limit(double v, double lo, double hi) {
    return v > lo ? (v < hi ? v : hi) : lo;
}

// The first pixel whose centre is at or after the edge v, limited to 0..hi.
inline int PixelBound(double v, int hi) {
    const double e = Limit(v - 0.5, -1.0, static_cast<double>(hi));
    return static_cast<int>(std::clamp<std::int64_t>(-FloorToInt(-e), 0, hi)); // ceil
}

// 16.16 fixed point, rounded to the nearest step.
inline std::int64_t ToFixed(double v) {
    constexpr double kLimit = 1099511627776.0; // 2^40: far beyond any texture, safe to step
    return FloorToInt(Limit(v * 65536.0, -kLimit, kLimit) + 0.5);
}
inline std::int64_t ToFixedStep(double v) {
    constexpr double kLimit = 1073741824.0; // 2^30 per pixel, so a row of steps cannot overflow
    return FloorToInt(Limit(v * 65536.0, -kLimit, kLimit) + 0.5);
}

// ---------------------------------------------------------------------------------------------
// Coverage: the quad's outline crossed with each pixel row.

struct Edge {
    double x0, y0, y1, slope; // y0 < y1
};

struct Outline {
    std::array<Edge, 4> edges{};
    int count = 0;
    int rowBegin = 0, rowEnd = 0; // rows with pixels, clipped to the frame

    explicit Outline(const std::array<double, 8>& p) {
        double yMin = p[1], yMax = p[1];
        for (int i = 0; i < 4; ++i) {
            double ax = p[2 * i], ay = p[2 * i + 1];
            double bx = p[(2 * i + 2) % 8], by = p[(2 * i + 3) % 8];
            yMin = std::min(yMin, ay);
            yMax = std::max(yMax, ay);
            if (ay == by) continue; // horizontal edges bound rows, never spans
            // The same edge of two neighbouring quads is stored the same way round, so both
            // compute bit-identical crossings.
            if (ay > by) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            edges[static_cast<std::size_t>(count++)] = {ax, ay, by, (bx - ax) / (by - ay)};
        }
        rowBegin = PixelBound(yMin, kH);
        rowEnd = PixelBound(yMax, kH);
    }

    // Pixels [x0, x1) of row y whose centres are inside; false when none.
    bool Span(int y, int& x0, int& x1) const {
        const double yc = y + 0.5;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int i = 0; i < count; ++i) {
            const Edge& e = edges[static_cast<std::size_t>(i)];
            if (yc < e.y0 || yc >= e.y1) continue;
            const double x = e.x0 + (yc - e.y0) * e.slope;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (!(lo <= hi)) return false;
        x0 = PixelBound(lo, kW);
        x1 = PixelBound(hi, kW);
        return x0 < x1;
    }
};

// ---------------------------------------------------------------------------------------------
// The rasteriser proper.

enum class ColorKind { White, Constant, Varying };

struct Mapping {
    // Quad parameters as affine functions of the screen point (parallelograms only):
    // s = s0 + sx·x + sy·y, t likewise.
    double s0 = 0, sx = 0, sy = 0, t0 = 0, tx = 0, ty = 0;
    // Texel coordinates (in texels, not 0..1) as affine functions of the screen point.
    double X0 = 0, Xx = 0, Xy = 0, Y0 = 0, Yx = 0, Yy = 0;
};

// 16.16 fixed point in 32 bits for colour channels, clamped far outside 0..255.
inline std::int32_t ToFixed32(double v) {
    return static_cast<std::int32_t>(FloorToInt(Limit(v, -16384.0, 16384.0) * 65536.0 + 0.5));
}

class QuadRaster {
  public:
    // A single texel (the fader's colour) looks the same however it is sampled. zeroRow: at least
    // tex.w transparent texels, the rows below the stored ones.
    QuadRaster(Image& frame, const Texture& tex, const std::uint32_t* zeroRow, const QuadVertex (&q)[4],
               int mode, bool bilinear)
        : frame_(frame), q_(q), mode_(mode), bilinear_(bilinear && (tex.w > 1 || tex.h > 1)), tex_(tex),
          zeroRow_(zeroRow) {
        for (std::size_t i = 0; i < 4; ++i) {
            p_[2 * i] = q[i].x;
            p_[2 * i + 1] = q[i].y;
        }
        color_ = q[0].color;
        if (color_ == q[1].color && color_ == q[2].color && color_ == q[3].color) {
            colorKind_ = color_ == kOpaqueWhite ? ColorKind::White : ColorKind::Constant;
        } else {
            colorKind_ = ColorKind::Varying;
            colors_.Set(q);
        }
    }

    void Run() {
        for (double v : p_)
            if (!std::isfinite(v)) return;
        for (const QuadVertex& v : q_)
            if (!std::isfinite(v.u) || !std::isfinite(v.v)) return;

        // A parallelogram (what every rotated, scaled or mirrored tile is) has an affine
        // parameterisation; anything else is solved pixel by pixel.
        const double gapX = p_[0] + p_[4] - p_[2] - p_[6];
        const double gapY = p_[1] + p_[5] - p_[3] - p_[7];
        const bool parallelogram = std::fabs(gapX) < 0.01 && std::fabs(gapY) < 0.01;
        const bool affineUv = std::fabs(double(q_[0].u) - q_[1].u + q_[2].u - q_[3].u) < 1e-6 &&
                              std::fabs(double(q_[0].v) - q_[1].v + q_[2].v - q_[3].v) < 1e-6;
        if (!parallelogram || !affineUv) {
            RunGeneral(Outline(p_));
            return;
        }
        Mapping m;
        if (!AffineMapping(m)) return;
        // An upright rectangle whose texture runs along the screen axes (no turn other than a
        // half turn): texel columns come from a table.
        const bool upright = p_[1] == p_[3] && p_[5] == p_[7] && p_[0] == p_[6] && p_[2] == p_[4];
        if (upright && std::fabs(m.Xy) * kH < 1e-4 && std::fabs(m.Yx) * kW < 1e-4)
            RunUpright(m);
        else
            RunAffine(Outline(p_), m);
    }

  private:
    // Four corner colours spread over the quad: bilinear in the quad parameters (s, t).
    struct CornerColors {
        // Channel values per corner in pixel byte order: blue, green, red, alpha.
        std::array<std::array<double, 4>, 4> c{};
        void Set(const QuadVertex (&q)[4]) {
            for (std::size_t k = 0; k < 4; ++k) {
                const TOmegaColor col = q[k].color;
                c[k] = {static_cast<double>(col & 0xFF), static_cast<double>((col >> 8) & 0xFF),
                        static_cast<double>((col >> 16) & 0xFF), static_cast<double>(col >> 24)};
            }
        }
        std::uint32_t At(double s, double t) const {
            std::uint32_t ch[4];
            for (std::size_t k = 0; k < 4; ++k) {
                const double top = c[0][k] + (c[1][k] - c[0][k]) * s;
                const double bottom = c[3][k] + (c[2][k] - c[3][k]) * s;
                ch[k] = static_cast<std::uint32_t>(std::clamp(top + (bottom - top) * t + 0.5, 0.0, 255.0));
            }
            return Pack(ch[3], ch[2], ch[1], ch[0]);
        }
    };

    Image& frame_;
    const QuadVertex (&q_)[4];
    int mode_;
    bool bilinear_;
    Texture tex_;
    const std::uint32_t* zeroRow_;
    std::array<double, 8> p_{};
    TOmegaColor color_ = kOpaqueWhite;
    ColorKind colorKind_ = ColorKind::White;
    CornerColors colors_;
    std::uint32_t buf_[kW];

    std::uint32_t* FrameRow(int y) {
        return frame_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(kW);
    }
    // Row y (0 <= y < tex_.h); only its first tex_.storedW texels are the picture's.
    const std::uint32_t* TexRow(int y) const {
        if (y >= tex_.storedH) return zeroRow_;
        return tex_.px + static_cast<std::size_t>(y) * static_cast<std::size_t>(tex_.storedW);
    }
    std::uint32_t TexelOf(const std::uint32_t* row, int x) const { return x < tex_.storedW ? row[x] : 0u; }

    bool AffineMapping(Mapping& m) const {
        const double e1x = p_[2] - p_[0], e1y = p_[3] - p_[1];
        const double e2x = p_[6] - p_[0], e2y = p_[7] - p_[1];
        const double det = e1x * e2y - e1y * e2x;
        if (std::fabs(det) < 1e-9) return false;
        m.sx = e2y / det;
        m.sy = -e2x / det;
        m.s0 = -(m.sx * p_[0] + m.sy * p_[1]);
        m.tx = -e1y / det;
        m.ty = e1x / det;
        m.t0 = -(m.tx * p_[0] + m.ty * p_[1]);
        const double W = tex_.w, Ht = tex_.h;
        const double us = (double(q_[1].u) - q_[0].u) * W, ut = (double(q_[3].u) - q_[0].u) * W;
        const double vs = (double(q_[1].v) - q_[0].v) * Ht, vt = (double(q_[3].v) - q_[0].v) * Ht;
        m.X0 = q_[0].u * W + us * m.s0 + ut * m.t0;
        m.Xx = us * m.sx + ut * m.tx;
        m.Xy = us * m.sy + ut * m.ty;
        m.Y0 = q_[0].v * Ht + vs * m.s0 + vt * m.t0;
        m.Yx = vs * m.sx + vt * m.tx;
        m.Yy = vs * m.sy + vt * m.ty;
        return true;
    }

    // Blends buf_ (or the given texels) into row y from column x0, tinted as the corners say.
    void Finish(int y, int x0, int n, const std::uint32_t* src) {
        std::uint32_t* dst = FrameRow(y) + x0;
        if (colorKind_ == ColorKind::Constant)
            BlendRowTinted(mode_, dst, src, n, color_);
        else
            BlendRow(mode_, dst, src, n);
    }

    // Corner colours over an upright quad: each row runs linearly from its left to its right
    // colour, and both ends move linearly from row to row.
    struct RowRamp {
        // 16.16 fixed point: each channel's value at the row's first pixel, its step per pixel,
        // and how both change from one row to the next.
        std::array<std::int64_t, 4> acc{}, dAcc{}, step{}, dStep{};
        void Init(const CornerColors& colors, const Mapping& m, int x0, int y0) {
            const double t = m.t0 + m.ty * (y0 + 0.5);
            const double s0 = m.s0 + m.sx * (x0 + 0.5);
            for (std::size_t k = 0; k < 4; ++k) {
                const auto& c = colors.c;
                const double left = c[0][k] + (c[3][k] - c[0][k]) * t;
                const double right = c[1][k] + (c[2][k] - c[1][k]) * t;
                const double leftPerT = c[3][k] - c[0][k], rightPerT = c[2][k] - c[1][k];
                acc[k] = ToFixed32(left + (right - left) * s0 + 0.5);
                dAcc[k] = ToFixed32((leftPerT + (rightPerT - leftPerT) * s0) * m.ty);
                step[k] = ToFixed32((right - left) * m.sx);
                dStep[k] = ToFixed32((rightPerT - leftPerT) * m.sx * m.ty);
            }
        }
        // Multiplies one row and moves on to the next.
        void Apply(std::uint32_t* px, int n) {
            // Far beyond 0..255 either way; inside a quad the values never get near.
            constexpr std::int64_t kValue = std::int64_t{1} << 30, kStep = std::int64_t{1} << 24;
            std::array<std::int32_t, 4> a{}, d{};
            for (std::size_t k = 0; k < 4; ++k) {
                a[k] = static_cast<std::int32_t>(std::clamp(acc[k], -kValue, kValue));
                d[k] = static_cast<std::int32_t>(std::clamp(step[k], -kStep, kStep));
                acc[k] += dAcc[k];
                step[k] += dStep[k];
            }
            ModulateRamp(px, n, a, d);
        }
    };

    // Upright quads: texel columns from a table, one texel row (or pair of rows) per screen row.
    // Copies that are neither scaled nor mirrored read straight from the texture rows.
    void RunUpright(const Mapping& m) {
        const int x0 = PixelBound(std::min(p_[0], p_[2]), kW), x1 = PixelBound(std::max(p_[0], p_[2]), kW);
        const int y0 = PixelBound(std::min(p_[1], p_[5]), kH), y1 = PixelBound(std::max(p_[1], p_[5]), kH);
        if (x0 >= x1 || y0 >= y1) return;
        const int n = x1 - x0;
        const double half = bilinear_ ? 0.5 : 0.0;
        std::int64_t X = ToFixed(m.X0 + m.Xx * (x0 + 0.5) - half);
        std::int64_t Y = ToFixed(m.Y0 + m.Yy * (y0 + 0.5) - half);
        const std::int64_t dX = ToFixedStep(m.Xx), dY = ToFixedStep(m.Yy);
        bool bilinear = bilinear_;
        if (bilinear && (dX & 0xFFFF) == 0 && (dY & 0xFFFF) == 0 && ((X >> 8) & 0xFF) == 0 &&
            ((Y >> 8) & 0xFF) == 0) {
            // Every pixel centre falls on a texel centre (a whole-pixel copy): blending the
            // neighbours gives the texel itself.
            bilinear = false;
            X += 32768;
            Y += 32768;
        }
        RowRamp ramp;
        if (colorKind_ == ColorKind::Varying) ramp.Init(colors_, m, x0, y0);
        if (bilinear) {
            RunUprightBilinear(ramp, x0, y0, y1, n, X, Y, dX, dY);
            return;
        }
        int texCol[kW];
        bool consecutive = true, stored = true;
        for (int i = 0; i < n; ++i, X += dX) {
            texCol[i] = ClampInt(X >> 16, tex_.w - 1);
            if (i > 0 && texCol[i] != texCol[i - 1] + 1) consecutive = false;
            if (texCol[i] >= tex_.storedW) stored = false;
        }
        // Columns over the padding are read one by one.
        consecutive = consecutive && stored;
        for (int y = y0; y < y1; ++y, Y += dY) {
            const std::uint32_t* row = TexRow(ClampInt(Y >> 16, tex_.h - 1));
            const std::uint32_t* src = row + texCol[0];
            if (!consecutive || colorKind_ == ColorKind::Varying) {
                if (consecutive)
                    std::memcpy(buf_, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
                else if (stored)
                    for (int i = 0; i < n; ++i)
                        buf_[i] = row[texCol[i]];
                else
                    for (int i = 0; i < n; ++i)
                        buf_[i] = TexelOf(row, texCol[i]);
                src = buf_;
                if (colorKind_ == ColorKind::Varying) ramp.Apply(buf_, n);
            }
            Finish(y, x0, n, src);
        }
    }

    void RunUprightBilinear(RowRamp& ramp, int x0, int y0, int y1, int n, std::int64_t X, std::int64_t Y,
                            std::int64_t dX, std::int64_t dY) {
        // An unscaled, unmirrored row blends every pixel with the same weights.
        const bool run = dX == 65536 && (X >> 16) >= 0 && (X >> 16) + n < tex_.storedW;
        const auto fxRun = static_cast<std::uint32_t>((X >> 8) & 0xFF);
        const int first = ClampInt(X >> 16, tex_.w - 1);
        int col0[kW], col1[kW];
        std::uint32_t fx[kW];
        if (!run) {
            for (int i = 0; i < n; ++i, X += dX) {
                col0[i] = ClampInt(X >> 16, tex_.w - 1);
                col1[i] = ClampInt((X >> 16) + 1, tex_.w - 1);
                fx[i] = static_cast<std::uint32_t>((X >> 8) & 0xFF);
            }
        }
        for (int y = y0; y < y1; ++y, Y += dY) {
            const std::uint32_t* r0 = TexRow(ClampInt(Y >> 16, tex_.h - 1));
            const std::uint32_t* r1 = TexRow(ClampInt((Y >> 16) + 1, tex_.h - 1));
            const auto fy = static_cast<std::uint32_t>((Y >> 8) & 0xFF);
            if (run) {
                BilinearRun(buf_, r0 + first, r1 + first, n, fxRun, fy);
            } else {
                for (int i = 0; i < n; ++i)
                    buf_[i] = Lerp2(Lerp2(TexelOf(r0, col0[i]), TexelOf(r0, col1[i]), fx[i]),
                                    Lerp2(TexelOf(r1, col0[i]), TexelOf(r1, col1[i]), fx[i]), fy);
            }
            if (colorKind_ == ColorKind::Varying) ramp.Apply(buf_, n);
            Finish(y, x0, n, buf_);
        }
    }

    // Any parallelogram: texel coordinates stepped in fixed point along and down the rows.
    void RunAffine(const Outline& o, const Mapping& m) {
        const double half = bilinear_ ? 0.5 : 0.0;
        const RowStep step(ToFixedStep(m.Xx), ToFixedStep(m.Yx));
        const std::int64_t dX = step.dX, dY = step.dY;
        // Where each row starts, in 32.32 fixed point: the texel coordinates at the centre of the
        // frame's pixel (0, 0) plus whole steps across and down, fine enough to round to exactly
        // what the coordinates of the row's first pixel round to.
        auto fine = [](double v, double limit) {
            return FloorToInt(Limit(v, -limit, limit) * 4294967296.0 + 0.5);
        };
        const std::int64_t originX = fine(m.X0 + m.Xx * 0.5 + m.Xy * 0.5 - half, 1073741824.0);
        const std::int64_t originY = fine(m.Y0 + m.Yx * 0.5 + m.Yy * 0.5 - half, 1073741824.0);
        const std::int64_t acrossX = fine(m.Xx, 16384.0), acrossY = fine(m.Yx, 16384.0);
        const std::int64_t downX = fine(m.Xy, 16384.0), downY = fine(m.Yy, 16384.0);
        const std::int64_t limX = static_cast<std::int64_t>(tex_.storedW) << 16;
        const std::int64_t limY = static_cast<std::int64_t>(tex_.storedH) << 16;
        const auto w = static_cast<std::size_t>(tex_.storedW);
        for (int y = o.rowBegin; y < o.rowEnd; ++y) {
            int a, b;
            if (!o.Span(y, a, b)) continue;
            const double xc = a + 0.5, yc = y + 0.5;
            std::int64_t X = (originX + a * acrossX + y * downX + 32768) >> 16;
            std::int64_t Y = (originY + a * acrossY + y * downY + 32768) >> 16;
            const int n = b - a;
            const std::int64_t Xe = X + dX * (n - 1), Ye = Y + dY * (n - 1);
            const bool inside = std::min(X, Xe) >= 0 && std::max(X, Xe) < limX && std::min(Y, Ye) >= 0 &&
                                std::max(Y, Ye) < limY;
            if (!bilinear_ && inside) { // the texels of the whole row are stored ones
                for (int i = 0; i < n; ++i, X += dX, Y += dY)
                    buf_[i] =
                        tex_.px[static_cast<std::size_t>(Y >> 16) * w + static_cast<std::size_t>(X >> 16)];
            } else if (!bilinear_) {
                for (int i = 0; i < n; ++i, X += dX, Y += dY)
                    buf_[i] = SampleNearest(tex_, X, Y);
            } else {
                BilinearSpan(tex_, buf_, n, X, Y, step, mode_ == 0 || mode_ == 2);
            }
            if (colorKind_ == ColorKind::Varying) {
                const double s = m.s0 + m.sx * xc + m.sy * yc, t = m.t0 + m.tx * xc + m.ty * yc;
                for (int i = 0; i < n; ++i)
                    buf_[i] = Modulate(buf_[i], colors_.At(std::clamp(s + m.sx * i, 0.0, 1.0),
                                                           std::clamp(t + m.tx * i, 0.0, 1.0)));
            }
            Finish(y, a, n, buf_);
        }
    }

    // The parameters (s, t) of a point inside a general quad: the inverse of the bilinear patch.
    bool InverseBilinear(double px, double py, double& s, double& t) const {
        const double ax = p_[0], ay = p_[1];
        const double ex = p_[2] - ax, ey = p_[3] - ay; // P1 - P0
        const double fx = p_[6] - ax, fy = p_[7] - ay; // P3 - P0
        const double gx = ax - p_[2] + p_[4] - p_[6], gy = ay - p_[3] + p_[5] - p_[7];
        const double hx = px - ax, hy = py - ay;
        auto cross = [](double x1, double y1, double x2, double y2) { return x1 * y2 - y1 * x2; };
        const double k2 = cross(gx, gy, fx, fy);
        const double k1 = cross(ex, ey, fx, fy) + cross(hx, hy, gx, gy);
        const double k0 = cross(hx, hy, ex, ey);
        auto sFromT = [&](double tt) {
            const double dx = ex + gx * tt, dy = ey + gy * tt;
            return std::fabs(dx) > std::fabs(dy) ? (hx - fx * tt) / dx : (hy - fy * tt) / dy;
        };
        if (std::fabs(k2) < 1e-9 * (std::fabs(k1) + 1e-12)) {
            if (k1 == 0) return false;
            t = -k0 / k1;
            s = sFromT(t);
        } else {
            const double disc = k1 * k1 - 4 * k0 * k2;
            if (disc < 0) return false;
            const double root = std::sqrt(disc);
            t = (-k1 - root) / (2 * k2);
            s = sFromT(t);
            if (!(s >= -0.01 && s <= 1.01 && t >= -0.01 && t <= 1.01)) {
                t = (-k1 + root) / (2 * k2);
                s = sFromT(t);
            }
        }
        if (!std::isfinite(s) || !std::isfinite(t)) return false;
        s = std::clamp(s, 0.0, 1.0);
        t = std::clamp(t, 0.0, 1.0);
        return true;
    }

    // Quads that are not parallelograms, or whose texture corners are not: pixel by pixel.
    void RunGeneral(const Outline& o) {
        const double half = bilinear_ ? 0.5 : 0.0;
        for (int y = o.rowBegin; y < o.rowEnd; ++y) {
            int a, b;
            if (!o.Span(y, a, b)) continue;
            const int n = b - a;
            for (int i = 0; i < n; ++i) {
                double s = 0, t = 0;
                if (!InverseBilinear(a + i + 0.5, y + 0.5, s, t)) {
                    buf_[i] = 0; // transparent black: a degenerate spot draws nothing in mode 0
                    continue;
                }
                auto bilerp = [&](float QuadVertex::*f) {
                    const double top = double(q_[0].*f) + (double(q_[1].*f) - q_[0].*f) * s;
                    const double bottom = double(q_[3].*f) + (double(q_[2].*f) - q_[3].*f) * s;
                    return top + (bottom - top) * t;
                };
                const std::int64_t X = ToFixed(bilerp(&QuadVertex::u) * tex_.w - half);
                const std::int64_t Y = ToFixed(bilerp(&QuadVertex::v) * tex_.h - half);
                std::uint32_t texel = bilinear_ ? SampleBilinear(tex_, X, Y) : SampleNearest(tex_, X, Y);
                if (colorKind_ == ColorKind::Varying) texel = Modulate(texel, colors_.At(s, t));
                buf_[i] = texel;
            }
            Finish(y, a, n, buf_);
        }
    }
};

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

} // namespace

TOmegaScreen::TOmegaScreen() : frame_(kWidth, kHeight, 0xFF000000u) {}

bool TOmegaScreen::Init() {
    if (frame_.width != kWidth || frame_.height != kHeight) frame_ = Image(kWidth, kHeight, 0xFF000000u);
    return true;
}

bool TOmegaScreen::CanDraw() const {
    return presenter_ == nullptr || presenter_->CanDraw();
}

void TOmegaScreen::BeginRender() {}

void TOmegaScreen::EndRender() {
    if (!pendingScreenShot_.empty()) {
        // A screenshot that cannot be written is dropped without a word, as the game wants.
        SaveBmp(frame_, pendingScreenShot_);
        pendingScreenShot_.clear();
    }
    if (presenter_ != nullptr) presenter_->Present(frame_);
}

void TOmegaScreen::ClearScreen(int red, int green, int blue, int /*alpha*/) {
    // The picture is always opaque: the alpha of a clear has nothing to show through.
    std::fill(frame_.pixels.begin(), frame_.pixels.end(), ColorARGB(red, green, blue, 255));
}

void TOmegaScreen::DrawRectangle(int x1, int y1, int x2, int y2, bool solid, int borderWidth, int red,
                                 int green, int blue) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const TOmegaColor color = ColorARGB(red, green, blue, 255);
    // Fills columns [left, right] of rows [top, bottom], all inclusive, clipped to the frame.
    auto fill = [&](long left, long top, long right, long bottom) {
        left = std::max(left, 0L);
        top = std::max(top, 0L);
        right = std::min(right, static_cast<long>(kWidth - 1));
        bottom = std::min(bottom, static_cast<long>(kHeight - 1));
        for (long y = top; y <= bottom && left <= right; ++y) {
            std::uint32_t* row = &frame_.at(0, static_cast<int>(y));
            std::fill(row + left, row + right + 1, color);
        }
    };
    const long l = x1, t = y1, r = x2, b = y2;
    const long bw = std::max(borderWidth, 1);
    if (solid || 2 * bw >= r - l + 1 || 2 * bw >= b - t + 1) {
        fill(l, t, r, b);
        return;
    }
    // The border lies inside the rectangle: top and bottom bands, then the two sides between.
    fill(l, t, r, t + bw - 1);
    fill(l, b - bw + 1, r, b);
    fill(l, t + bw, l + bw - 1, b - bw);
    fill(r - bw + 1, t + bw, r, b - bw);
}

void TOmegaScreen::DrawQuad(const Image& texture, const QuadVertex (&corners)[4], int blendMode) {
    DrawQuad(texture, texture.width, texture.height, corners, blendMode);
}

void TOmegaScreen::DrawQuad(const Image& picture, int textureWidth, int textureHeight,
                            const QuadVertex (&corners)[4], int blendMode) {
    if (picture.empty() || picture.pixels.size() < static_cast<std::size_t>(picture.width) *
                                                       static_cast<std::size_t>(picture.height))
        return;
    if (textureWidth < picture.width || textureHeight < picture.height) return;
    if (zeroRow_.size() < static_cast<std::size_t>(textureWidth))
        zeroRow_.assign(static_cast<std::size_t>(textureWidth), 0u);
    const int mode = NormaliseMode(blendMode < 0 ? blendMode_ : blendMode);
    const Texture texture(picture.pixels.data(), textureWidth, textureHeight, picture.width, picture.height);
    QuadRaster raster(frame_, texture, zeroRow_.data(), corners, mode, antiAliasing_);
    raster.Run();
}

bool SaveBmp(const Image& picture, const std::string& file) {
    if (picture.empty() || picture.pixels.size() < static_cast<std::size_t>(picture.width) *
                                                       static_cast<std::size_t>(picture.height))
        return false;
    const auto w = static_cast<std::uint32_t>(picture.width);
    const auto h = static_cast<std::uint32_t>(picture.height);
    const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * h;
    std::vector<std::uint8_t> out;
    out.reserve(54 + dataBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, 54 + dataBytes); // file size
    PutLe32(out, 0);              // reserved
    PutLe32(out, 54);             // offset of the pixels
    PutLe32(out, 40);             // info header size
    PutLe32(out, w);
    PutLe32(out, h); // positive: rows stored bottom-up
    PutLe16(out, 1); // planes
    PutLe16(out, 24);
    PutLe32(out, 0); // no compression
    PutLe32(out, dataBytes);
    PutLe32(out, 2835); // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.at(x, y);
            out.push_back(static_cast<std::uint8_t>(p & 0xFF));
            out.push_back(static_cast<std::uint8_t>((p >> 8) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((p >> 16) & 0xFF));
        }
        for (std::uint32_t pad = w * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return WriteFileAtomically(file, out);
}
