/*
 * Draws one icon with cairo and writes it as a PNG for each size in kIconSizes, then once as an
 * SVG. DrawIcon paints back to front (tile, island, sword) in fixed 256-unit coordinates; the PNG
 * path scales the context before calling it, and the SVG surface has that size already. ForgeIcons
 * stops at the first file that fails and leaves the earlier ones in place.
 */
#include "forge/app_icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The four arcs run clockwise from the top right, and cairo joins the end of one to the start of
// the next, which makes the straight sides. The new sub-path keeps an earlier current point from
// being joined on as well.
void RoundedSquare(cairo_t* cr, double x, double y, double size, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + size - radius, y + size - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + size - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// The icon on a 256×256 canvas; callers scale it. Small sizes leave out the fine details.
void DrawIcon(cairo_t* cr, int size) {
    // Decides about the sword's shadow: the 16 and 32 pixel icons go without it.
    const bool detailed = size >= 48;
    // The tile: night sea, light from the top left.
    RoundedSquare(cr, 8, 8, 240, 44);
    cairo_pattern_t* sea = cairo_pattern_create_linear(8, 8, 248, 248);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.16, 0.36, 0.55);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.04, 0.10, 0.22);
    cairo_set_source(cr, sea);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up just ours; the fill has
    // already been made.
    cairo_pattern_destroy(sea);
    cairo_set_source_rgb(cr, 0.02, 0.05, 0.10);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    // The island: a beach ring round a green hill.
    cairo_save(cr);
    cairo_translate(cr, 128, 176);
    // The squashed scale is in force only while the arc is added, which makes an ellipse with
    // radii 100 and 42. Path points are kept already transformed, so restoring before the fill
    // does not undo the shape.
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, 100, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.90, 0.80, 0.52);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 128, 170);
    cairo_scale(cr, 1.0, 0.40);
    cairo_arc(cr, 0, 0, 84, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* grass = cairo_pattern_create_linear(60, 140, 200, 200);
    cairo_pattern_add_color_stop_rgb(grass, 0, 0.45, 0.75, 0.30);
    cairo_pattern_add_color_stop_rgb(grass, 1, 0.16, 0.42, 0.14);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);

    // The sword, point down into the island, tilted a little.
    cairo_save(cr);
    cairo_translate(cr, 128, 124);
    // 18 degrees, clockwise because y points down: the blade's tip at (0, 62) lands near (109,
    // 183) on the canvas, inside the hill.
    cairo_rotate(cr, kPi / 10);
    if (detailed) { // its shadow on the grass
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_rectangle(cr, 4, -96, 22, 150);
        cairo_fill(cr);
    }
    // Blade.
    cairo_move_to(cr, -11, -72);
    cairo_line_to(cr, 11, -72);
    cairo_line_to(cr, 11, 40);
    cairo_line_to(cr, 0, 62);
    cairo_line_to(cr, -11, 40);
    cairo_close_path(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(-11, 0, 11, 0);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.55, 0.60, 0.68);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    cairo_set_source_rgb(cr, 0.15, 0.17, 0.22);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Guard, grip and pommel in gold.
    cairo_set_source_rgb(cr, 0.93, 0.72, 0.18);
    cairo_rectangle(cr, -38, -84, 76, 14);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.30, 0.05);
    // The line width of 3 set for the blade still holds here and for the pommel.
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.42, 0.24, 0.12);
    cairo_rectangle(cr, -7, -116, 14, 32);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.93, 0.72, 0.18);
    cairo_arc(cr, 0, -122, 12, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.30, 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
}

bool Report(cairo_status_t status, const std::string& file) {
    if (status == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "forge icons: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
    return false;
}

} // namespace

bool ForgeIcons(const std::string& outFolder) {
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    for (const int size : kIconSizes) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        // At size 16 the factor is 0.0625, so the tile's 6-unit outline becomes 0.375 of a pixel.
        cairo_scale(cr, size / 256.0, size / 256.0);
        DrawIcon(cr, size);
        cairo_destroy(cr);
        const std::string file = outFolder + "/morvane-" + std::to_string(size) + ".png";
        const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        if (!Report(status, file)) return false;
    }
    const std::string svg = outFolder + "/morvane.svg";
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), 256, 256);
    // The version has to be chosen before anything is drawn on the surface.
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, 256);
    cairo_destroy(cr);
    // Finishing writes out the rest of the SVG, so a write error may show only now; the status is
    // read after this and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return Report(status, svg);
}
