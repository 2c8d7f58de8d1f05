/*
 * Turns drawing calls into pixels through cairo and moves those pixels between cairo's
 * premultiplied form and straight alpha. A Canvas owns a surface and the context drawing on it;
 * its shape methods only add to the context's current path, and a fill or stroke then uses that
 * path up. Paints built as patterns go to FillWith, which also ends their life. Cairo keeps the
 * first error in the context instead of reporting it at each call, so failures surface when the
 * canvas is read back as an Image.
 */
#include "forge/kit/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace kit {

namespace {
constexpr double kPi = std::numbers::pi;
}

// Flushing first makes cairo finish pending drawing, so that the bytes read below are current.
Image ImageOfSurface(cairo_surface_t* surface, bool premultiplied) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // Rows are copied one at a time because cairo's stride may be wider than the w * 4 bytes
        // of ours.
        if (premultiplied) {
            std::memcpy(dst, row, static_cast<std::size_t>(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, row + x * 4, 4);
            const std::uint32_t a = p >> 24;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                dst[x] = 0;
            } else if (a == 255) {
                dst[x] = p;
            } else {
                // Undoes the multiplication, rounding to nearest: a stored 64 at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128. The cap stops a channel larger than its alpha from
                // spilling into the neighbouring channel's bits.
                auto un = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                };
                dst[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
        }
    }
    return out;
}

// Only the area both share is written; surface pixels beyond the picture keep what they had. The
// pixels are replaced, not blended.
void PutIntoSurface(cairo_surface_t* surface, const Image& picture) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = std::min(picture.width, cairo_image_surface_get_width(surface));
    const int h = std::min(picture.height, cairo_image_surface_get_height(surface));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = picture.at(x, y);
            const std::uint32_t a = p >> 24;
            // Rounded product of channel and alpha: 128 at alpha 128 gives (16384 + 127) / 255 =
            // 64, which ImageOfSurface turns back into 128. At low alpha several colours share one
            // stored value, so a round trip is not exact there.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            const std::uint32_t q =
                (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &q, 4);
        }
    }
    // Cairo has to be told that the pixels changed behind its back, or it may go on using cached
    // contents.
    cairo_surface_mark_dirty(surface);
}

// --- canvas --------------------------------------------------------------------------------------
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // Cairo returns an object in an error state rather than null, and a context made on a failed
    // surface takes over its error, so this one check covers both calls. Both are released by hand
    // because the destructor does not run when a constructor throws.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cairo cannot make a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " canvas");
    }
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Load(const Image& picture) {
    PutIntoSurface(surface_, picture);
}

namespace {
// The error state of a context is permanent, so one check after the drawing catches a failure in
// any earlier call on it.
void ThrowOnError(cairo_t* cr) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr)));
    }
}
} // namespace

Image Canvas::ToImage() const {
    ThrowOnError(cr_);
    return ImageOfSurface(surface_, false);
}

Image Canvas::ToPremultipliedImage() const {
    ThrowOnError(cr_);
    return ImageOfSurface(surface_, true);
}

void Canvas::Source(Rgb c, double alpha) const {
    SetRgb(cr_, c, alpha);
}

void Canvas::Circle(double cx, double cy, double r) const {
    // Without a new sub-path cairo would draw a straight line from the current point to the start
    // of the arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr_);
}

// Draws a unit circle under a scaled matrix. The path is stored already transformed, so restoring
// the matrix keeps the ellipse but gives a later stroke an even pen width. Both radii must be
// non-zero, since a matrix that cannot be inverted puts the context into its error state.
void Canvas::Ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) const {
    // The qualifier picks the free function; the bare name would find this member.
    kit::RoundedRect(cr_, x, y, w, h, r);
}

// Needs at least one point, as the path starts at px[0]. It takes exactly one number per point
// from the generator, so changing `points` also shifts whatever is drawn from the same generator
// afterwards.
void Canvas::Blob(double cx, double cy, double rx, double ry, double wobble, int points,
                  Random& random) const {
    std::vector<double> px(static_cast<std::size_t>(points)), py(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * kPi * i / points;
        // One factor serves both axes, so a point moves in or out along its own ray and the points
        // keep their order around the centre while wobble stays below 1.
        const double k = 1 + wobble * random.Signed();
        px[static_cast<std::size_t>(i)] = cx + std::cos(angle) * rx * k;
        py[static_cast<std::size_t>(i)] = cy + std::sin(angle) * ry * k;
    }
    auto at = [&](int i) {
        // Wraps the index both ways so that the curve closes smoothly: with 8 points, -1 becomes 7
        // and 9 becomes 1.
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
        // The tangent at a point is half the chord between its neighbours, and a cubic's handle is
        // a third of the tangent, hence the sixth.
        cairo_curve_to(cr_, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6,
                       x2, y2);
    }
    cairo_close_path(cr_);
}

void Canvas::FillLit(double cx, double cy, double r, Rgb base, double alpha, double light,
                     double dark) const {
    // The small inner circle is the highlight and the large one is centred on the body. For r =
    // 100 the light starts 40 left of and 45 above the centre and the dark tone is reached at
    // radius 115, just outside a body of that radius, so its rim is not quite at the full dark
    // tone.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05, cx, cy, r * 1.15);
    const Rgb hi = Lighter(base, light), lo = Darker(base, dark);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
    FillWith(cr_, p);
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) const {
    // The cap is set again because callers can change it through cr(). The stroke takes in the
    // whole current path, so an unfinished path would be drawn along with the line.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, width);
    Source(c, alpha);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
}

// --- paths ---------------------------------------------------------------------------------------
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corners cannot overlap: a 10 x 4 box
    // asked for 5 gets 2. A negative radius becomes 0, a plain rectangle.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at equal steps, 36 degrees apart for five points. The quarter
        // turn back puts the first tip straight up, as y grows downwards.
        const double a = turn - kPi / 2 + kPi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
}

// --- sources -------------------------------------------------------------------------------------
void SetRgb(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The caller owns the returned pattern, as with Radial; passing it to FillWith hands it over.
cairo_pattern_t* Linear(double x0, double y0, double x1, double y1, Rgb a, Rgb b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    return p;
}

cairo_pattern_t* Radial(double cx, double cy, double r0, double r1, Rgb a, Rgb b, double alphaA,
                        double alphaB) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alphaA);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alphaB);
    return p;
}

void StretchPattern(cairo_pattern_t* pattern, double cx, double cy, double k) {
    cairo_matrix_t m;
    // A pattern matrix maps the drawing to the pattern, so scaling by k shrinks what is seen: with
    // k = 2, a point 10 below the centre takes the colour from 20 below. The steps apply in
    // reverse order: centre to the origin, scale, and back.
    cairo_matrix_init_translate(&m, cx, cy);
    cairo_matrix_scale(&m, 1, k);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(pattern, &m);
}

void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // The context holds its own reference to its source, so this drops only the caller's. The
    // caller must not use the pattern again.
    cairo_pattern_destroy(pattern);
}

void Fill(cairo_t* cr, Rgb c, double alpha) {
    SetRgb(cr, c, alpha);
    cairo_fill(cr);
}

void VGradient(cairo_t* cr, double x, double y, double w, double h,
               std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_rectangle(cr, x, y, w, h);
    // Only y matters to a vertical gradient, so both ends can sit at x = 0. Stops run from 0 at
    // the top edge to 1 at the bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& [t, c] : stops)
        cairo_pattern_add_color_stop_rgb(p, t, c.r, c.g, c.b);
    FillWith(cr, p);
}

} // namespace kit
