#include "forge/builtin_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/bitmap_font.h"
#include "forge/kit/canvas.h"
#include "forge/kit/font.h"

namespace {

const std::string kBigGlyphFont = "DejaVuSansMono-Bold.ttf";
// At six pixels across the bold face runs its strokes together (M, W, 4); the book face widened
// by one pixel keeps every shape open and reads as bold.
const std::string kSmallGlyphFont = "DejaVuSansMono.ttf";
const std::string kPlateFont = "DejaVuSans-Bold.ttf";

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
    // Capitals 8 pixels tall on rows 7..14, accented ones 7 tall under an accent on row 6, the
    // ogonek on row 15: all inside the outline drawn round a chosen quest name, whose bands
    // cover rows 4..5 and 16 of the tiles. The small sheet is drawn on the dark panels only.
    s.emWidth = 11;
    s.emHeight = 11;
    s.baseline = 15;
    s.widen = true;
    s.ceiling = 6;
    s.lowestRow = 15;
    return s;
}

Image DrawWaitPlate(const std::string& fontFolder) {
    const int w = kWaitPlateWidth, h = kWaitPlateHeight;
    const kit::Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();

    // The panel: deep blue-grey, lit from the top-left.
    kit::RoundedRect(cr, 1, 1, w - 2, h - 2, 9);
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
    kit::RoundedRect(cr, 5.5, 5.5, w - 11, h - 11, 6);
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
    const kit::FontFace font = kit::LoadFontFace(fontFolder + "/" + kPlateFont);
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

    return canvas.ToImage();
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
