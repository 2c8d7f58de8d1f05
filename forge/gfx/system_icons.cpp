/*
 * Paints small pictures side by side onto one cairo canvas per sheet and hands each finished sheet
 * back as an Image. The sheet functions walk a code, bit or frame number, turn it into the corner
 * of a tile, and lay the backing down before the symbol. Symbols are drawn in a 100-unit square
 * and scaled into the tile, so the same drawing serves several sizes. Some sheets then get a pass
 * over their finished pixels, which lifts them towards white for tinting or dims them.
 */
#include "forge/gfx/system_icons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forge/gfx/system_style.h"
#include "forge/gfx/system_symbols.h"

namespace gfx {
namespace {

// The plate colour says what kind of thing a code is.
Rgb PlateColour(int code) {
    // The tests run in rising order, so each needs just its upper bound: code 12 fails the first
    // two and stops at 19, the item plate. Codes from 26 up fall through to the last colour.
    if (code <= 3) return Hex(0x1E3A6A);  // spells on oneself
    if (code <= 9) return Hex(0x5A1A2A);  // spells on the opponent
    if (code <= 19) return Hex(0x4A3620); // items
    if (code <= 25) return Hex(0x2E3A4A); // combat actions
    return Hex(0x1E4A3A);                 // services
}

// The half-pixel inset centres the 1-pixel outline on pixel centres, so at whole x and y its
// straight sides fill one row or column instead of blurring over two. The path is kept after the
// fill so that the outline follows the same shape.
void Plate(cairo_t* cr, double x, double y, double size, Rgb c, double radius) {
    RoundedRect(cr, x + 0.5, y + 0.5, size - 1, size - 1, radius);
    FillWith(cr, Linear(x, y, x + size, y + size, Lighter(c, 0.18), Darker(c, 0.45)), true);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Bevel: light on the top-left edges, dark on the bottom-right.
    cairo_move_to(cr, x + 2, y + size - radius);
    cairo_line_to(cr, x + 2, y + 2 + radius * 0.3);
    cairo_line_to(cr, x + size - radius, y + 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + size - 2, y + radius);
    cairo_line_to(cr, x + size - 2, y + size - 2);
    cairo_line_to(cr, x + radius, y + size - 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke(cr);
}

// With size 39 the scale is 0.39, so the point (50, 50) lands 19.5 pixels into the box. Line
// widths shrink by the same factor, and the save and restore keep the scale from reaching the next
// tile.
void SymbolAt(cairo_t* cr, double x, double y, double size, int code) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 100.0, size / 100.0);
    DrawSymbol(cr, code);
    cairo_restore(cr);
}

void PanelSymbolAt(cairo_t* cr, double x, double y, double size, PanelSymbol s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 100.0, size / 100.0);
    DrawPanelSymbol(cr, s);
    cairo_restore(cr);
}

// Greys a picture and lifts it towards white, keeping its shading: what a tint colours well.
Image Whiten(Image img, double floor) {
    for (auto& p : img.pixels) {
        const double a = (p >> 24) & 0xFF;
        // Fully transparent pixels stay untouched; otherwise empty ones would be given the floor
        // grey.
        if (a == 0) continue;
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const double lum = (0.3 * r + 0.59 * g + 0.11 * b) / 255.0;
        // With a floor of 0.45, black becomes 115 and white stays 255, so the shading survives in
        // the upper part of the range.
        const auto v = static_cast<std::uint32_t>(std::lround(255.0 * (floor + (1 - floor) * lum)));
        p = (static_cast<std::uint32_t>(a) << 24) | (v << 16) | (v << 8) | v;
    }
    return img;
}

Image Dull(Image img) {
    for (auto& p : img.pixels) {
        const std::uint32_t a = (p >> 24) & 0xFF;
        if (a == 0) continue;
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // White drops to 140 here, and the next line cuts a full alpha of 255 to 191 in
        // whole-number arithmetic.
        const auto v = static_cast<std::uint32_t>(std::lround((0.3 * r + 0.59 * g + 0.11 * b) * 0.55));
        p = (((a * 3) / 4) << 24) | (v << 16) | (v << 8) | v;
    }
    return img;
}

} // namespace

int EffectCode(int bit) {
    static constexpr std::array<int, 13> kCodes = {21, 0, 1, 2, 11, 17, 13, 5, 6, 7, 16, 18, 19};
    // The clamp keeps the index inside the table: bit 4 gives code 11, while an out-of-range 20 is
    // read as 12 and gives 19.
    return kCodes[static_cast<std::size_t>(std::clamp(bit, 0, 12))];
}

Image CodeIcons() {
    // Adding the column count less one rounds up, so a partly filled last row still gets its
    // space: 42 symbols give 48 / 7 = 6 rows.
    const int rows = (kSymbolCount + kIconColumns - 1) / kIconColumns;
    Canvas canvas(kIconSize * kIconColumns, kIconSize * rows);
    cairo_t* cr = canvas.cr();
    for (int code = 0; code < kSymbolCount; ++code) {
        const double x = (code % kIconColumns) * kIconSize, y = (code / kIconColumns) * kIconSize;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, kIconSize, kIconSize);
        // The glow below is centred about 20 pixels in with a radius of 26, so it reaches past the
        // left and top edges; the clip keeps it off the neighbouring icons.
        cairo_clip(cr);
        Plate(cr, x, y, kIconSize, PlateColour(code), 6);
        Glow(cr, x + 20, y + 18, 26, {1, 1, 1}, 0.10);
        // A soft shadow under the symbol, then the symbol.
        cairo_push_group(cr);
        SymbolAt(cr, x + 6, y + 6, kIconSize - 10, code);
        // The group is used twice: its alpha alone masks the shifted black shadow, then it is
        // painted whole on top. The popped pattern belongs to this code and must be destroyed.
        cairo_pattern_t* symbol = cairo_pop_group(cr);
        cairo_save(cr);
        cairo_translate(cr, 1.5, 1.5);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_mask(cr, symbol);
        cairo_restore(cr);
        cairo_set_source(cr, symbol);
        cairo_paint(cr);
        cairo_pattern_destroy(symbol);
        cairo_restore(cr);
    }
    return canvas.ToImage();
}

Image EffectIcons() {
    Canvas canvas(kEffectSize * 13, kEffectSize);
    cairo_t* cr = canvas.cr();
    for (int bit = 0; bit < 13; ++bit) {
        const double x = bit * kEffectSize, c = kEffectSize / 2.0;
        // This split follows the order of the table in EffectCode; moving an entry across position
        // 6 would change its ring colour.
        const bool good = bit <= 6;
        const Rgb ring = good ? Hex(0x40C050) : Hex(0xD83030);
        cairo_arc(cr, x + c, c, c - 1, 0, 2 * M_PI);
        FillWith(cr, Linear(x, 0, x + kEffectSize, kEffectSize, Lighter(ring, 0.35), Darker(ring, 0.4)),
                 true);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // A radius of 8.5 over the disc of 11 leaves a coloured ring 2.5 pixels wide.
        cairo_arc(cr, x + c, c, c - 3.5, 0, 2 * M_PI);
        FillWith(cr, Linear(x, 0, x + kEffectSize, kEffectSize, Hex(0x2A2A36), Hex(0x0A0A10)));
        SymbolAt(cr, x + 4, 4, kEffectSize - 8, EffectCode(bit));
    }
    return canvas.ToImage();
}

Image LargePictures() {
    Canvas canvas(kLargeSize * 10, kLargeSize * 2);
    cairo_t* cr = canvas.cr();
    for (int code = 0; code < 20; ++code) {
        const double x = (code % 10) * kLargeSize, y = (code / 10) * kLargeSize;
        Glow(cr, x + kLargeSize / 2.0, y + kLargeSize / 2.0, kLargeSize / 2.0, {1, 1, 1}, 0.55);
        SymbolAt(cr, x + 5, y + 5, kLargeSize - 10, code);
    }
    return Whiten(canvas.ToImage(), 0.45);
}

Image SideButtons(bool held) {
    static constexpr int kCodes[5] = {10, 15, 14, 12, 0};
    Canvas canvas(kSideButtonSize * 5, kSideButtonSize);
    cairo_t* cr = canvas.cr();
    for (int k = 0; k < 5; ++k) {
        const double x = k * kSideButtonSize;
        Plate(cr, x, 0, kSideButtonSize, PlateColour(kCodes[k]), 4);
        SymbolAt(cr, x + 2, 2, kSideButtonSize - 4, kCodes[k]);
    }
    Image img = canvas.ToImage();
    return held ? img : Dull(img);
}

Image PanelButtons() {
    static constexpr PanelSymbol kSymbols[7] = {
        PanelSymbol::Gem,    PanelSymbol::Hero,     PanelSymbol::Quests, PanelSymbol::Items,
        PanelSymbol::Spells, PanelSymbol::Bestiary, PanelSymbol::Map};
    const int s = kPanelButtonSize;
    Canvas canvas(s * kPanelButtonFrames, s);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < kPanelButtonFrames; ++f) {
        // Frames come in pairs, so f / 2 picks the symbol and the odd frame is the lit one: frame
        // 5 is Quests, lit.
        const bool lit = f % 2 == 1;
        const double x = f * s;
        RoundedRect(cr, x + 1, 1, s - 2, s - 2, 6);
        const Rgb top = lit ? Hex(0x4A4A66) : Hex(0x33334A), bottom = lit ? Hex(0x1E1E2E) : Hex(0x101018);
        FillWith(cr, Linear(x, 0, x + s * 0.3, s, top, bottom), true);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, s);
        const Rgb g0 = lit ? Hex(0xFFF0A0) : kGoldLight, g1 = lit ? kGold : kGoldDark;
        cairo_pattern_add_color_stop_rgb(gold, 0, g0.r, g0.g, g0.b);
        cairo_pattern_add_color_stop_rgb(gold, 1, g1.r, g1.g, g1.b);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, lit ? 2.4 : 1.8);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
        if (lit) Glow(cr, x + s / 2.0, s / 2.0, s * 0.5, Hex(0xFFE080), 0.35);
        PanelSymbolAt(cr, x + 5, 5, s - 10, kSymbols[f / 2]);
        if (!lit) {
            RoundedRect(cr, x + 3, 3, s - 6, s - 6, 5);
            cairo_set_source_rgba(cr, 0, 0, 0.05, 0.22);
            cairo_fill(cr);
        }
    }
    return canvas.ToImage();
}

} // namespace gfx
