#include "forge/builtin_pictures.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/bitmap_font.h"

namespace {

const std::string kBigGlyphFont = "DejaVuSansMono-Bold.ttf";
// At six pixels across the bold face runs its strokes together (M, W, 4); the book face widened
// by one pixel keeps every shape open and reads as bold.
const std::string kSmallGlyphFont = "DejaVuSansMono.ttf";
const std::string kPlateFont = "DejaVuSans-Bold.ttf";

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoFontDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};

// A cairo font face over a FreeType face that lives exactly as long as the cairo face.
struct FtOwner {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FtOwner() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};
cairo_user_data_key_t ftOwnerKey;

std::unique_ptr<cairo_font_face_t, CairoFontDeleter> LoadCairoFont(const std::string& file) {
    auto owner = std::make_unique<FtOwner>();
    if (FT_Init_FreeType(&owner->library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(owner->library, file.c_str(), 0, &owner->face) != 0) {
        throw std::runtime_error("cannot read the font " + file);
    }
    std::unique_ptr<cairo_font_face_t, CairoFontDeleter> font(
        cairo_ft_font_face_create_for_ft_face(owner->face, 0));
    if (cairo_font_face_set_user_data(font.get(), &ftOwnerKey, owner.get(), [](void* p) {
            delete static_cast<FtOwner*>(p);
        }) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cairo cannot keep the font " + file);
    }
    owner.release();
    return font;
}

// Cairo's premultiplied pixels as the kit's straight-alpha ARGB.
Image FromCairo(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                out.at(x, y) = 0;
                continue;
            }
            auto unpremultiply = [a](std::uint32_t c) {
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            out.at(x, y) = (a << 24) | (unpremultiply((p >> 16) & 0xFF) << 16) |
                           (unpremultiply((p >> 8) & 0xFF) << 8) | unpremultiply(p & 0xFF);
        }
    }
    return out;
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

} // namespace

GlyphSheetStyle BigFontStyle(const std::string& fontFolder) {
    GlyphSheetStyle s;
    s.fontFile = fontFolder + "/" + kBigGlyphFont;
    s.tileWidth = kBigFontTileWidth;
    s.tileHeight = kBigFontTileHeight;
    // Capitals 14 pixels tall on rows 5..18, accents above, ogonek below; a dark rim keeps them
    // readable over the bright sands and snows of the map.
    s.emWidth = 21;
    s.emHeight = 19;
    s.baseline = 19;
    s.edge = true;
    return s;
}

GlyphSheetStyle SmallFontStyle(const std::string& fontFolder) {
    GlyphSheetStyle s;
    s.fontFile = fontFolder + "/" + kSmallGlyphFont;
    s.tileWidth = kSmallFontTileWidth;
    s.tileHeight = kSmallFontTileHeight;
    // Capitals 9 pixels tall on rows 5..13; the small sheet is drawn on the dark panels only.
    s.emWidth = 11;
    s.emHeight = 12;
    s.baseline = 14;
    s.widen = true;
    return s;
}

Image DrawWaitPlate(const std::string& fontFolder) {
    const int w = kWaitPlateWidth, h = kWaitPlateHeight;
    std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    std::unique_ptr<cairo_t, CairoDeleter> owner(cairo_create(surface.get()));
    cairo_t* cr = owner.get();

    // The panel: deep blue-grey, lit from the top-left.
    RoundedRectangle(cr, 1, 1, w - 2, h - 2, 9);
    cairo_pattern_t* panel = cairo_pattern_create_linear(0, 0, w * 0.25, h);
    cairo_pattern_add_color_stop_rgb(panel, 0, 0.20, 0.20, 0.27);
    cairo_pattern_add_color_stop_rgb(panel, 1, 0.07, 0.07, 0.10);
    cairo_set_source(cr, panel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(panel);

    // Gold border: a bright outer line and a thin darker inner one.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(gold, 0, 0.98, 0.86, 0.46);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.83, 0.64, 0.22);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.55, 0.38, 0.10);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    RoundedRectangle(cr, 5.5, 5.5, w - 11, h - 11, 6);
    cairo_set_source_rgba(cr, 0.80, 0.62, 0.24, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);

    // Small diamonds at both ends of the plate.
    for (const double cx : {22.0, w - 22.0}) {
        cairo_move_to(cr, cx, h / 2.0 - 6);
        cairo_line_to(cr, cx + 6, h / 2.0);
        cairo_line_to(cr, cx, h / 2.0 + 6);
        cairo_line_to(cr, cx - 6, h / 2.0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.90, 0.72, 0.30);
        cairo_fill(cr);
    }

    // The word, with a soft shadow down and to the right.
    auto font = LoadCairoFont(fontFolder + "/" + kPlateFont);
    cairo_set_font_face(cr, font.get());
    cairo_set_font_size(cr, 26);
    const char* text = "ZACZEKAJ...";
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    const double tx = (w - ext.width) / 2 - ext.x_bearing;
    const double ty = (h - ext.height) / 2 - ext.y_bearing;
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_move_to(cr, tx + 2, ty + 2);
    cairo_show_text(cr, text);
    cairo_pattern_t* ink = cairo_pattern_create_linear(0, ty + ext.y_bearing, 0, ty);
    cairo_pattern_add_color_stop_rgb(ink, 0, 1.0, 0.98, 0.90);
    cairo_pattern_add_color_stop_rgb(ink, 1, 0.88, 0.82, 0.66);
    cairo_set_source(cr, ink);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text);
    cairo_pattern_destroy(ink);

    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr)));
    }
    owner.reset();
    return FromCairo(surface.get());
}

std::vector<OilItem> BuiltinPictures(const std::string& fontFolder) {
    const std::string& glyphs = TOmegaBitmapFont::kDefaultCharacters;
    std::vector<OilItem> items(4);

    items[0].name = "BigFont";
    items[0].picture = RenderGlyphSheet(BigFontStyle(fontFolder), glyphs, kBigFontTiles);
    items[0].tileWidth = kBigFontTileWidth;
    items[0].tileHeight = kBigFontTileHeight;
    items[0].transparent = true;

    items[1].name = "SmallFont";
    items[1].picture = RenderGlyphSheet(SmallFontStyle(fontFolder), glyphs, kSmallFontTiles);
    items[1].tileWidth = kSmallFontTileWidth;
    items[1].tileHeight = kSmallFontTileHeight;
    items[1].transparent = true;

    items[2].name = "Zaczekaj";
    items[2].picture = DrawWaitPlate(fontFolder);

    items[3].name = "Gamma";
    items[3].picture = Image(kGammaWidth, kGammaHeight, 0xFF000000u);
    return items;
}

std::string EmbedBuiltinList(std::span<const std::uint8_t> oil) {
    std::string out;
    out.reserve(oil.size() * 6 + 512);
    out += "// Made by the forge from forge/builtin_pictures.cpp; do not edit.\n";
    out += "#include \"shell/wbudowane_obrazy.h\"\n\n";
    out += "namespace {\nconstexpr std::uint8_t kOil[] = {";
    char buf[8];
    for (std::size_t i = 0; i < oil.size(); ++i) {
        if (i % 16 == 0) out += "\n   ";
        std::snprintf(buf, sizeof buf, " 0x%02X,", oil[i]);
        out += buf;
    }
    if (oil.empty()) out += "0";
    out += "\n};\n}  // namespace\n\n";
    out += "std::span<const std::uint8_t> WbudowaneObrazyOil() { return {kOil, " +
           std::to_string(oil.size()) + "}; }\n";
    return out;
}
