/*
 * Draws through cairo into an in-memory ARGB32 surface and turns the result into an Image. Callers
 * make a Canvas, draw on its context with the path, pattern and ornament helpers, then take the
 * pixels with straight or premultiplied alpha. The path helpers add to the current path, which a
 * fill or stroke uses up unless told to keep it, so the order of calls matters. A pattern from
 * Linear or Radial belongs to the caller until FillWith destroys it. The noise functions keep no
 * state, while Rng moves on with its draws.
 */
#include "forge/gfx/system_canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace gfx {

// Works channel by channel and does not clamp t: 0 gives a, 1 gives b, and values outside 0..1 run
// past the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double amount) {
    return Mix(c, {1, 1, 1}, amount);
}
Rgb Darker(Rgb c, double amount) {
    return Mix(c, {0, 0, 0}, amount);
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // Cairo reports a failed surface or context through its status, not a null pointer. The
    // destructor does not run when a constructor throws, so both handles are released by hand
    // here.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cairo cannot make a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " canvas");
    }
    // Round joins and caps become the default for everything drawn on this canvas, so open strokes
    // end in half circles unless a caller changes it.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// Copies the surface into an Image row by row. An error in any earlier drawing call stays in the
// context's status, so this one check catches it before pixels are read.
Image Convert(cairo_t* cr, cairo_surface_t* surface, bool premultiplied) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr)));
    }
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        // Cairo may pad its rows, so the source steps by stride bytes while the packed output
        // steps by w pixels.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, row + x * 4, 4);
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                dst[x] = 0;
            } else if (a == 255 || premultiplied) {
                dst[x] = p;
            } else {
                // Cairo stores colours multiplied by alpha; this divides it out again, rounding to
                // nearest. With a = 128 and c = 64 it gives (64 * 255 + 64) / 128 = 128. The cap
                // at 255 keeps a channel from spilling into its neighbour when the parts are
                // packed.
                auto un = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                };
                dst[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
        }
    }
    return out;
}

} // namespace

Image Canvas::Take() const {
    return Convert(cr_, surface_, false);
}
Image Canvas::TakePremultiplied() const {
    return Convert(cr_, surface_, true);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is limited to half the shorter side so that the corner arcs cannot overlap, and a
    // negative one becomes 0, which gives square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Starting a new sub-path stops cairo from drawing a line from the previous current point to
    // the first arc. The straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Places points * 2 corners at equal angles, outer and inner radius in turn, starting straight up
// when turn is 0. With 12 points the corners are 15 degrees apart.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn - M_PI / 2 + M_PI * i / points;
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

void SetRgb(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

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

// The matrix maps drawing space to pattern space, so scaling y by k squeezes the picture. With k =
// 5.5 a pixel 16 below cy is looked up 88 below it, where a gradient of radius 88 ends.
void StretchPattern(cairo_pattern_t* pattern, double cx, double cy, double k) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, cx, cy);
    cairo_matrix_scale(&m, 1, k);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(pattern, &m);
}

// The context holds its own reference to the source, so the caller's can be dropped at once; the
// caller must not use the pattern afterwards. With preserve the same outline can be stroked next.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(pattern);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    // Layers go from the widest to the narrowest and darken where they overlap. A spread of 5 and
    // alpha of 0.45 give five layers of 0.144 each, so the middle reaches about 0.54 while the
    // outermost ring has one layer.
    const int steps = std::max(2, static_cast<int>(spread));
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        RoundedRect(cr, x - grow / 2, y - grow / 2, w + grow, h + grow, radius + grow / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps * 1.6);
        cairo_fill(cr);
    }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool shadow,
           double innerAlpha) {
    if (shadow) {
        SoftShadow(cr, x + 3, y + 3, w - 3, h - 3, radius, 5, 0.45);
        // The shadow was placed 3 pixels right and down, so the plate gives up 3 pixels of width
        // and height to let it show. All later measures use the reduced size.
        w -= 3;
        h -= 3;
    }
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
    FillWith(cr, Linear(x, y, x + w * 0.25, y + h, kPanelTop, kPanelBottom), true);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gold, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // The inner line is inset by 5.5 on each side, so small panels go without it, as do callers
    // that pass an alpha of 0.
    if (innerAlpha > 0 && w > 14 && h > 14) {
        RoundedRect(cr, x + 5.5, y + 5.5, w - 11, h - 11, std::max(1.0, radius - 3));
        cairo_set_source_rgba(cr, 0.80, 0.62, 0.24, innerAlpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void GoldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width) {
    RoundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gold, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

void GoldDiamond(cairo_t* cr, double cx, double cy, double size) {
    Diamond(cr, cx + 1, cy + 1, size, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    Diamond(cr, cx, cy, size, size);
    FillWith(cr, Linear(cx - size, cy - size, cx + size, cy + size, kGoldLight, kGoldDark));
}

// Both stops share one colour and only alpha falls to 0 at the rim, so the edge blends out without
// a tint. The path should be empty on entry, or the circle is joined to what is already there.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    FillWith(cr, Radial(cx, cy, 0, radius, c, c, alpha, 0));
}

void Fill(cairo_t* cr, Rgb c, double alpha) {
    SetRgb(cr, c, alpha);
    cairo_fill(cr);
}

void VGradient(cairo_t* cr, double x, double y, double w, double h,
               std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& [t, c] : stops)
        cairo_pattern_add_color_stop_rgb(p, t, c.r, c.g, c.b);
    FillWith(cr, p);
}

void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb c) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    FillWith(cr, Linear(x, 0, x + w, 0, Lighter(c, 0.25), Darker(c, 0.5)));
    // The two end blocks are 12 high and stand out 5 on each side. They lie inside top..bottom and
    // are painted over the shaft.
    for (const double y : {top, bottom - 12}) {
        cairo_rectangle(cr, x - 5, y, w + 10, 12);
        FillWith(cr, Linear(x - 5, y, x + w + 5, y + 12, Lighter(c, 0.3), Darker(c, 0.4)));
    }
}

// Unsigned arithmetic wraps by definition, so negative coordinates hash as well as positive ones.
// The low 24 bits are divided by their largest value, so both 0 and 1 can come out.
double Hash01(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x27d4eb2dU;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double ValueNoise(std::uint32_t seed, double x, double y) {
    // Floor rather than a cast keeps cells even across zero: x = -0.25 falls in cell -1 with tx =
    // 0.75, not in cell 0.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // The easing curve is flat at 0 and 1, so the slope does not jump at cell borders. Here 0.75
    // becomes 0.84375.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = Hash01(seed, ix, iy), b = Hash01(seed, ix + 1, iy);
    const double c = Hash01(seed, ix, iy + 1), d = Hash01(seed, ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds octaves of halved strength and divides by the total weight, 0.875 for three, to stay in
// 0..1. It needs at least one octave, since the sum is divided by that weight.
double Fbm(std::uint32_t seed, double x, double y, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(seed + static_cast<std::uint32_t>(i) * 101u, x, y) * amp;
        norm += amp;
        // A factor slightly off 2 keeps the grid lines of the octaves from falling on top of each
        // other; the changed seed gives each octave its own values.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// An xorshift step: a state of 0 would stay 0, and the constant added in the constructor lets seed
// 0 start elsewhere. Results depend on the order of calls.
std::uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Rng::Uniform(double lo, double hi) {
    // Dividing by 2^24 keeps the fraction below 1, unlike Hash01, whose range includes 1.
    return lo + (hi - lo) * static_cast<double>(Next() & 0xFFFFFF) / static_cast<double>(0x1000000);
}

int Rng::Int(int lo, int hi) {
    // An empty or one-value range returns without a draw, so the sequence does not advance.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

void Blit(Image& dst, const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            dst.at(tx, ty) = src.at(col, row);
        }
    }
}

// The first tile sets the cell size for all of them. Columns are held to 1..count, and rows round
// up: 14 tiles in 5 columns take (14 + 4) / 5 = 3 rows.
Image Sheet(const std::vector<Image>& tiles, int columns) {
    if (tiles.empty()) return {};
    const int w = tiles.front().width, h = tiles.front().height;
    const int count = static_cast<int>(tiles.size());
    columns = std::max(1, std::min(columns, count));
    const int rows = (count + columns - 1) / columns;
    Image out(w * columns, h * rows);
    for (int i = 0; i < count; ++i)
        Blit(out, tiles[static_cast<std::size_t>(i)], (i % columns) * w, (i / columns) * h);
    return out;
}

namespace {

struct FtOwner {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FtOwner() {
        // A face belongs to its library, so it must be closed first. The null checks cover a load
        // that stopped halfway.
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};
// Cairo identifies user data by the address of this key; its contents are never used.
cairo_user_data_key_t ftOwnerKey;

} // namespace

FontFace LoadFontFace(const std::string& file) {
    auto owner = std::make_unique<FtOwner>();
    if (FT_Init_FreeType(&owner->library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(owner->library, file.c_str(), 0, &owner->face) != 0) {
        throw std::runtime_error("cannot read the font " + file);
    }
    // Cairo does not take over the FreeType face, which must outlive the cairo one. The owner is
    // therefore attached as user data and deleted when cairo drops the font face.
    FontFace font(cairo_ft_font_face_create_for_ft_face(owner->face, 0));
    if (cairo_font_face_set_user_data(font.get(), &ftOwnerKey, owner.get(), [](void* p) {
            delete static_cast<FtOwner*>(p);
        }) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cairo cannot keep the font " + file);
    }
    // Ownership passes to cairo only once attaching has succeeded. A throw before this point
    // leaves the unique_ptr to close the FreeType handles.
    owner.release();
    return font;
}

} // namespace gfx
