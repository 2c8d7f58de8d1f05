/*
 * Drawing and pixel tools for map pictures: repeatable noise, a cairo canvas for vector shapes,
 * and integer operations on finished images. The noise depends on nothing but its arguments, so
 * equal seeds give equal pictures. On a canvas the shape methods add to the current path, and a
 * later fill or stroke uses that path up. Pixels are premultiplied inside cairo but straight-alpha
 * in the image functions, so Load and ToImage convert between the two. Shadows, blending and tile
 * sheets then work on those images without cairo.
 */
#include "forge/gfx/map_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace mapgfx {

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate past them.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The result is straight-alpha ARGB, with colours not multiplied by alpha. Each channel is clamped
// before scaling, so out-of-range colours from extrapolation cannot spill into a neighbouring
// byte; 0.5 becomes 128.
std::uint32_t Pack(Rgb c, double alpha) {
    auto ch = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return (ch(alpha) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Unsigned wrap-around is part of the mixing. The offsets added to b and c keep a zero coordinate
// from cancelling its whole term. Changing any constant changes every picture built on the noise.
std::uint32_t Hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

std::uint32_t Losy::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The upper half of the mixed 64-bit value is returned. The sequence follows from the starting
    // state alone, so adding or removing one call shifts all later draws.
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

namespace {

// Coordinates wrap modulo cells, negatives included: with 4 cells, x = -1 gives (-1 + 4) % 4 = 3.
// Dropping 8 of the 32 hash bits leaves 24, so the division yields 0 to 1 inclusive.
double Lattice(std::uint32_t seed, int x, int y, int cells) {
    const auto wx = static_cast<std::uint32_t>(((x % cells) + cells) % cells);
    const auto wy = static_cast<std::uint32_t>(((y % cells) + cells) % cells);
    return static_cast<double>(Hash3(seed, wx, wy) >> 8) / 16777215.0;
}

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells meet without a visible crease.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

// Blends the four surrounding lattice values. The result repeats every period units on both axes,
// because x = period lands on lattice column cells, which wraps to column 0. That is what makes
// textures tile without a seam.
double TileNoise(std::uint32_t seed, double x, double y, int cells, double period) {
    const double fx = x / period * cells;
    const double fy = y / period * cells;
    const double x0 = std::floor(fx), y0 = std::floor(fy);
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    const double tx = Smooth(fx - x0), ty = Smooth(fy - y0);
    const double a = Lattice(seed, ix, iy, cells), b = Lattice(seed, ix + 1, iy, cells);
    const double c = Lattice(seed, ix, iy + 1, cells), d = Lattice(seed, ix + 1, iy + 1, cells);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Each octave doubles the cell count and halves the weight; whole cell counts keep every octave
// seamless over the same period. Dividing by the total weight (1 + 0.5 + 0.25 = 1.75 for three
// octaves) keeps the result within 0 to 1. octaves must be at least 1.
double TileFbm(std::uint32_t seed, double x, double y, int cells, int octaves, double period) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * TileNoise(seed + static_cast<std::uint32_t>(o) * 101u, x, y, cells << o, period);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

// --- canvas --------------------------------------------------------------------------------------
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    // The context goes first because it draws on the surface.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Overwrites pixels rather than blending them, and only where picture and canvas overlap from the
// top-left corner; the rest of the canvas keeps its content.
void Canvas::Load(const Image& picture) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_ && y < picture.height; ++y) {
        for (int x = 0; x < width_ && x < picture.width; ++x) {
            const std::uint32_t p = picture.at(x, y);
            const std::uint32_t a = p >> 24;
            // Rounds to nearest. Low alpha loses colour precision: 200 at alpha 128 is stored as
            // 100 and comes back from ToImage as 199.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            const std::uint32_t q =
                (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &q, 4);
        }
    }
    // Cairo must be told that its pixels were changed directly, or later drawing may work from
    // stale data.
    cairo_surface_mark_dirty(surface_);
}

Image Canvas::ToImage() const {
    cairo_surface_flush(surface_);
    Image out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = p >> 24;
            auto un = [a](std::uint32_t c) {
                // Zero alpha holds no recoverable colour and would divide by zero, so it becomes
                // transparent black.
                return a == 0 ? 0u : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            out.at(x, y) =
                (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    return out;
}

// Keeps cairo's own pixel values, so the result must not go to Blend, which expects straight
// alpha. Rows are copied one at a time because the surface stride may be wider than the picture.
Image Canvas::ToPremultipliedImage() const {
    cairo_surface_flush(surface_);
    Image out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&out.at(0, y), data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(width_) * 4);
    return out;
}

void Canvas::Source(Rgb c, double alpha) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

// The new sub-path stops cairo from drawing a line from the previous point to the start of the
// arc.
void Canvas::Circle(double cx, double cy, double r) const {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr_);
}

// The scale applies only while the path is built. Restoring before any stroke keeps the outline
// equally thick all round. Both radii must be non-zero, since cairo cannot use a matrix that is
// not invertible.
void Canvas::Ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

// Cairo joins consecutive arcs with straight lines, which form the four sides. r should not exceed
// half the shorter side, or the corners overlap.
void Canvas::RoundedRect(double x, double y, double w, double h, double r) const {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr_, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr_);
}

void Canvas::Blob(double cx, double cy, double rx, double ry, double wobble, int points, Losy& los) const {
    std::vector<double> px(static_cast<std::size_t>(points)), py(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        // One draw per point moves it along its own ray from the centre. The draw is mapped from
        // 0..1 to -1..1, so a wobble of 0.2 gives factors from 0.8 to 1.2.
        const double k = 1 + wobble * (los.Unit() * 2 - 1);
        px[static_cast<std::size_t>(i)] = cx + std::cos(angle) * rx * k;
        py[static_cast<std::size_t>(i)] = cy + std::sin(angle) * ry * k;
    }
    // Wraps the index so the curve closes smoothly: with 8 points, -1 is point 7 and 9 is point 1.
    auto at = [&](int i) {
        const auto k = static_cast<std::size_t>(((i % points) + points) % points);
        return std::pair<double, double>{px[k], py[k]};
    };
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, px[0], py[0]);
    for (int i = 0; i < points; ++i) {
        // Catmull-Rom through the points, as cubic curves.
        const auto [x0, y0] = at(i - 1);
        const auto [x1, y1] = at(i);
        const auto [x2, y2] = at(i + 1);
        const auto [x3, y3] = at(i + 2);
        cairo_curve_to(cr_, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6,
                       x2, y2);
    }
    cairo_close_path(cr_);
}

// Fills the current path; cx, cy and r only place the gradient. For r = 10 the highlight sits 4
// left of and 4.5 above the centre, and the darkest colour is reached at radius 11.5.
void Canvas::FillLit(double cx, double cy, double r, Rgb base, double alpha, double light,
                     double dark) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05, cx, cy, r * 1.15);
    const Rgb hi = Lighter(base, light), lo = Darker(base, dark);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// Strokes whatever path is still pending along with the line, so fill or clear earlier shapes
// first. The round cap and width stay set on the context.
void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) const {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, width);
    Source(c, alpha);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
}

// --- pictures ------------------------------------------------------------------------------------
namespace {

// A running sum makes the cost independent of radius. Positions outside the picture count as zero
// but the divisor stays the full span, so alpha fades at the borders. With radius 1, 0 0 255 0 0
// becomes 0 85 85 85 0. Results go to a separate buffer because the sum still needs the original
// values that leave the window.
void BoxPass(std::vector<int>& a, int w, int h, int radius, bool horizontal) {
    std::vector<int> out(a.size());
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
        auto idx = [&](int i) {
            return horizontal ? static_cast<std::size_t>(line) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(i)
                              : static_cast<std::size_t>(i) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(line);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < n) sum += a[idx(i)];
        const int span = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            out[idx(i)] = (sum + span / 2) / span;
            const int leave = i - radius, enter = i + radius + 1;
            if (leave >= 0) sum -= a[idx(leave)];
            if (enter < n) sum += a[idx(enter)];
        }
    }
    a.swap(out);
}

} // namespace

// Three rounds of box blur approximate a Gaussian and spread alpha up to three radii each way.
// Colours are left alone.
void BlurAlpha(Image& picture, int radius) {
    if (radius <= 0 || picture.empty()) return;
    std::vector<int> a(picture.pixels.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<int>(picture.pixels[i] >> 24);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(a, picture.width, picture.height, radius, true);
        BoxPass(a, picture.width, picture.height, radius, false);
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        picture.pixels[i] =
            (static_cast<std::uint32_t>(std::clamp(a[i], 0, 255)) << 24) | (picture.pixels[i] & 0xFFFFFFu);
}

// The shadow is black and has the picture's own size, so whatever the offset or blur pushes past
// the edge is cut off; leave a margin around the shape.
Image ShadowOf(const Image& picture, int dx, int dy, int blur, double strength) {
    Image out(picture.width, picture.height, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = x - dx, sy = y - dy;
            if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
            out.at(x, y) = picture.at(sx, sy) & 0xFF000000u;
        }
    }
    BlurAlpha(out, blur);
    for (std::uint32_t& p : out.pixels) {
        const double a = static_cast<double>(p >> 24) * strength;
        p = static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0, 255.0))) << 24;
    }
    return out;
}

// Straight-alpha "over", clipped to the target. Colours are weighted by their alphas and divided
// by the combined one: 200 at alpha 128 over opaque 100 gives 150, still opaque.
void Blend(Image& under, const Image& over, int ox, int oy) {
    for (int y = 0; y < over.height; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= under.height) continue;
        for (int x = 0; x < over.width; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= under.width) continue;
            const std::uint32_t s = over.at(x, y);
            const std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            std::uint32_t& d = under.at(tx, ty);
            if (sa == 255) {
                d = s;
                continue;
            }
            const std::uint32_t da = d >> 24;
            const std::uint32_t oa = sa * 255 + da * (255 - sa); // out alpha × 255
            if (oa == 0) {
                d = 0;
                continue;
            }
            auto ch = [&](int shift) {
                const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return ((sc * sa * 255 + dc * da * (255 - sa)) + oa / 2) / oa;
            };
            // All channels are computed from the old d before it is assigned.
            d = (((oa + 127) / 255) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
}

// Rounds the rows up, so 5 tiles in 4 columns take 2 rows; a count of 0 still gives one
// transparent row.
Image Sheet(int tileWidth, int tileHeight, int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    return Image(tileWidth * columns, tileHeight * std::max(rows, 1), 0);
}

// Replaces pixels, alpha included, without blending. Larger tiles are cropped, and smaller ones
// leave the rest of the cell as it was. The column count comes from the sheet's width, so index 5
// on a 4-column sheet is column 1, row 1.
void PutTile(Image& sheet, int tileWidth, int tileHeight, int index, const Image& tile) {
    const int columns = sheet.width / tileWidth;
    const int ox = (index % columns) * tileWidth, oy = (index / columns) * tileHeight;
    for (int y = 0; y < tileHeight && y < tile.height; ++y)
        for (int x = 0; x < tileWidth && x < tile.width; ++x)
            sheet.at(ox + x, oy + y) = tile.at(x, y);
}

// The whole cell is read, so index must lie within the sheet.
Image GetTile(const Image& sheet, int tileWidth, int tileHeight, int index) {
    const int columns = sheet.width / tileWidth;
    const int ox = (index % columns) * tileWidth, oy = (index / columns) * tileHeight;
    Image tile(tileWidth, tileHeight);
    for (int y = 0; y < tileHeight; ++y)
        for (int x = 0; x < tileWidth; ++x)
            tile.at(x, y) = sheet.at(ox + x, oy + y);
    return tile;
}

} // namespace mapgfx
