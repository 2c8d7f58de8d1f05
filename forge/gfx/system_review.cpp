/*
 * Checks the written picture files and draws contact sheets for a person to look at. The check
 * loads System.oil and the packs from disk and holds them against a table of tile sizes and
 * counts, stopping at the first mismatch. The sheets do not use those files: the system sheet
 * shows the items still in memory, and the pack sheets draw the fighters afresh from their looks.
 * A failed check is returned as text to the caller, while a sheet that cannot be written is only
 * reported on stderr.
 */
#include "forge/gfx/system_review.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/file_io.h"
#include "engine/image_list.h"
#include "engine/png_codec.h"
#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/system_style.h"

namespace gfx {
namespace {

// The tile size each item is drawn with (0: the whole picture), and the least number of tiles.
struct Need {
    int item, tileW, tileH, tiles;
};
// Has one row for each item from 0 to 46. An item added to System.oil is not checked until it gets
// a row here. A size of 0 counts the whole picture as one tile in that direction, so {318, 0, 3}
// asks for a picture at least 954 wide.
constexpr Need kNeeds[] = {
    {kSysCursor, 23, 23, 5},
    {kSysCloseButton, 23, 23, 3},
    {kSysDimming, 0, 0, 1},
    {kSysPanels, 640, 138, 3},
    {kSysSlotFrame, 55, 55, 2},
    {kSysIcons, 49, 49, 42},
    {kSysTopBar, 0, 0, 1},
    {kSysBarTrough, 318, 0, 3},
    {kSysBarLife, 318, 0, 3},
    {kSysBarMana, 318, 0, 3},
    {kSysEffectIcons, 24, 24, 13},
    {kSysLargeIcons, 50, 50, 20},
    {kSysShadow, 0, 0, 1},
    {kSysCastGlow, 120, 0, 4},
    {14, 0, 0, 1},
    {15, 0, 0, 1},
    {16, 0, 0, 1},
    {17, 0, 0, 1},
    {18, 0, 0, 1},
    {19, 0, 0, 1},
    {20, 0, 0, 1},
    {21, 0, 0, 1},
    {22, 0, 0, 1},
    {kSysTitle, 0, 0, 1},
    {kSysMenuButton, 288, 44, 1},
    {kSysMenuLeft, 0, 0, 1},
    {kSysMenuRight, 0, 0, 1},
    {27, 640, 342, 1},
    {28, 640, 342, 1},
    {29, 640, 342, 1},
    {30, 640, 342, 1},
    {31, 640, 342, 1},
    {32, 640, 342, 1},
    {kSysCrypt, 640, 342, 1},
    {kSysBossHall, 640, 342, 1},
    {kSysQuestList, 0, 0, 1},
    {kSysQuestText, 0, 0, 1},
    {kSysQuestGoals, 0, 0, 1},
    {kSysScrollButton, 250, 23, 2},
    {kSysBadge, 0, 0, 1},
    {kSysSidePanel, 0, 0, 1},
    {kSysSideButtons, 21, 21, 5},
    {kSysSideButtonsOff, 21, 21, 5},
    {kSysRollBoxes, 74, 34, 4},
    {kSysPanelButtons, 39, 39, 14},
    {kSysMedal, 29, 29, 1},
    {kSysRestPlate, 70, 29, 1},
};

// Failure is only printed, so a review picture that cannot be written does not fail the run.
void WritePng(const std::string& file, const Image& picture) {
    const auto png = EncodePng(picture);
    if (png.empty() || !WriteFileAtomically(file, png)) {
        std::fprintf(stderr, "forge system-gfx: cannot write %s\n", file.c_str());
    }
}

// Draws the text twice, first in black one pixel down and right, then in pale gold on top, so it
// stays readable on light and dark grounds. x and y give the start of the baseline, not the top
// left corner.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size = 11) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x + 1, y + 1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, text.c_str());
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 0.9, 0.6);
    cairo_show_text(cr, text.c_str());
}

// The caller owns the returned surface and must destroy it, as DrawImage does.
cairo_surface_t* Surface(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
    PutIntoSurface(s, img);
    return s;
}

// Backdrop that lets transparent parts of a picture show. Squares are 8 wide and may overshoot the
// area: for w = 20 the third one would reach 24, and the clip cuts it at 20. The restore at the
// end also removes that clip.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int yy = 0; yy < h; yy += 8) {
        for (int xx = 0; xx < w; xx += 8) {
            const bool dark = ((xx / 8) + (yy / 8)) % 2 == 0;
            cairo_rectangle(cr, x + xx, y + yy, 8, 8);
            cairo_set_source_rgb(cr, dark ? 0.30 : 0.38, dark ? 0.30 : 0.38, dark ? 0.33 : 0.41);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void DrawImage(cairo_t* cr, const Image& img, double x, double y, double scale) {
    cairo_surface_t* s = Surface(img);
    cairo_save(cr);
    // Translating before scaling keeps x and y in sheet pixels; the other way round, x = 100 at
    // scale 0.5 would land at 50.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Works in two passes, because the canvas needs its height before anything can be drawn: the first
// only places the items, the second draws them at the same indices of places.
Image SystemSheet(const std::vector<OilItem>& items) {
    const double width = 1340;
    // Shelf layout: each item at its size, wide ones halved.
    struct Place {
        double x, y, scale;
    };
    std::vector<Place> places;
    double x = 10, y = 10, shelf = 0;
    for (const OilItem& it : items) {
        const double scale = it.picture.width > 660 ? 0.5 : 1.0;
        // A cell is at least 90 wide to leave room for its label, and 16 higher than the picture,
        // which is drawn 14 below the top of the cell.
        const double w = std::max(90.0, it.picture.width * scale), h = it.picture.height * scale + 16;
        // Starts a new shelf below the tallest cell of the current one. Two 640 wide items fit
        // side by side: the second starts at 660 and ends at 1300, within 1330; a third would
        // start at 1310 and wraps.
        if (x + w > width - 10) {
            x = 10;
            y += shelf + 8;
            shelf = 0;
        }
        places.push_back({x, y, scale});
        x += w + 10;
        shelf = std::max(shelf, h);
    }
    const int height = static_cast<int>(y + shelf + 10);
    Canvas canvas(static_cast<int>(width), height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OilItem& it = items[i];
        const Place& p = places[i];
        const double w = it.picture.width * p.scale, h = it.picture.height * p.scale;
        Checker(cr, p.x, p.y + 14, w, h);
        // An item without a picture still gets its label, so its number can be seen on the sheet.
        if (!it.picture.empty()) DrawImage(cr, it.picture, p.x, p.y + 14, p.scale);
        char label[96];
        std::snprintf(label, sizeof label, "%zu %s %dx%d/%dx%d", i, it.name.c_str(), it.picture.width,
                      it.picture.height, it.tileWidth, it.tileHeight);
        Label(cr, p.x, p.y + 10, label, 9.5);
    }
    return canvas.ToImage();
}

// Gives each sampled class two rows, the ordinary figure and below it the special one, with all
// frames side by side. The figures come from the same Wojownik call that CombatPack uses, so the
// sheet shows the looks and not the contents of the pack files.
Image PacksSheet(const std::vector<FightingClass>& classes, const std::vector<int>& sample,
                 const wyglady::TWyglady& looks) {
    const double scale = 0.5;
    const int rowH = static_cast<int>(kFighterTile * scale) + 4;
    // The 170 covers the label column of 160, where the frames begin, and a margin of 10 on the
    // right.
    const int width = static_cast<int>(kFighterTile * scale * kFighterFrames) + 170;
    Canvas canvas(width, rowH * static_cast<int>(sample.size()) * 2 + 8);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    int row = 0;
    for (const int k : sample) {
        std::string name;
        for (const FightingClass& c : classes) {
            if (c.klasa == k) name = c.name;
        }
        for (int special = 0; special < 2; ++special) {
            const double y = 4 + row * rowH;
            cairo_rectangle(cr, 160, y, kFighterTile * scale * kFighterFrames, kFighterTile * scale);
            cairo_set_source_rgb(cr, row % 2 ? 0.42 : 0.46, row % 2 ? 0.48 : 0.5, row % 2 ? 0.40 : 0.44);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 160, y);
            cairo_scale(cr, scale, scale);
            const FighterLook look = wyglady::Wojownik(wyglady::WygladKlasy(looks, k), k, name, special == 1);
            for (int f = 0; f < kFighterFrames; ++f) {
                cairo_save(cr);
                // The offset is in unscaled units; the scale set above halves it together with the
                // figure, so the frames stay edge to edge.
                cairo_translate(cr, f * kFighterTile, 0);
                DrawFighter(cr, look, f);
                cairo_restore(cr);
            }
            cairo_restore(cr);
            char label[64];
            std::snprintf(label, sizeof label, "%03d %s%s", k, wyglady::WygladKlasy(looks, k).opis.c_str(),
                          special ? " (S)" : "");
            Label(cr, 8, y + 60, label, 12);
            ++row;
        }
    }
    return canvas.ToImage();
}

} // namespace

std::string ValidateSystemPictures(const std::string& gameDir, const std::vector<FightingClass>& classes) {
    TImageListCollection system;
    if (system.LoadFromFile(gameDir + "/Gfx/System.oil") != LoadResult::Ok)
        return "System.oil does not read back";
    for (const Need& n : kNeeds) {
        // Must come before GetItem, so that a list that is too short gives a message and not a
        // read past its end.
        if (n.item >= system.Count()) return "System.oil has no item " + std::to_string(n.item);
        const TImageListItem& it = system.GetItem(n.item);
        // Must precede the divisions below: where the table has 0, the picture's own size becomes
        // the divisor.
        if (it.Picture.empty()) return "System.oil item " + std::to_string(n.item) + " has no picture";
        const int tw = n.tileW > 0 ? n.tileW : it.Picture.width;
        const int th = n.tileH > 0 ? n.tileH : it.Picture.height;
        // Counts whole tiles only. Icons of 49 × 49 in a 343 × 294 picture give 7 * 6 = 42, just
        // enough; one pixel less in width gives 6 * 6 = 36 and fails.
        const int tiles = (it.Picture.width / tw) * (it.Picture.height / th);
        // The stored tile size must equal the table's, but the three bar items are exempt from the
        // width comparison; for them the width of 318 serves only to count tiles.
        if ((n.tileW > 0 && it.TileWidth != n.tileW && n.item != kSysBarTrough && n.item != kSysBarLife &&
             n.item != kSysBarMana) ||
            (n.tileH > 0 && it.TileHeight != n.tileH) || tiles < n.tiles) {
            return "System.oil item " + std::to_string(n.item) + " has the wrong tiles";
        }
    }
    for (const FightingClass& c : classes) {
        TImageListCollection pack;
        const std::string file = gameDir + "/Gfx/" + PackFileName(c.klasa);
        if (pack.LoadFromFile(file) != LoadResult::Ok || pack.Count() < 2)
            return file + " does not read back";
        char digits[16];
        // Capped at 999 like the number CombatPack writes, so class 7 must have a name starting
        // with 007.
        std::snprintf(digits, sizeof digits, "%03d", std::min(c.klasa, 999));
        if (pack.GetItem(0).Name.compare(0, 3, digits) != 0) return file + " does not name its class";
        for (int i = 0; i < 2; ++i) {
            const TImageListItem& it = pack.GetItem(i);
            // The picture may be wider than the frames need, but the tile width must match
            // exactly.
            if (it.Picture.width < kFighterTile * kFighterFrames || it.TileWidth != kFighterTile) {
                return file + " lacks the seven combat frames";
            }
        }
    }
    return {};
}

void WriteSystemReview(const std::string& gameDir, const std::string& reviewDir,
                       const std::vector<OilItem>& systemItems, const std::vector<FightingClass>& classes,
                       const wyglady::TWyglady& looks) {
    (void)gameDir;
    // A directory that cannot be created does not throw here; the WritePng calls that follow
    // report the failure.
    std::error_code ignored;
    std::filesystem::create_directories(reviewDir, ignored);
    WritePng(reviewDir + "/system-sheet.png", SystemSheet(systemItems));
    std::vector<int> sample;
    for (const int k : {1, 2, 3, 4, 5, 6, 9, 13, 14, 16, 17, 19, 20, 21, 23, 27, 28, 29, 30}) {
        // Keeps only numbers that are in the class list, so the sheet has no rows for classes
        // without a pack.
        if (std::any_of(classes.begin(), classes.end(),
                        [k](const FightingClass& c) { return c.klasa == k; })) {
            sample.push_back(k);
        }
    }
    WritePng(reviewDir + "/packs-sheet.png", PacksSheet(classes, sample, looks));
    std::vector<int> people;
    for (const FightingClass& c : classes)
        if (c.klasa > 30) people.push_back(c.klasa);
    // Without classes above 30 no sheet is written, and one from an earlier run stays in place.
    if (!people.empty()) WritePng(reviewDir + "/packs-sheet-people.png", PacksSheet(classes, people, looks));
}

} // namespace gfx
