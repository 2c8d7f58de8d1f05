/*
 * Draws the game's built-in glyph sheets and pictures through its own screen, image list and font
 * classes, and returns two test frames stacked in one tall image. RenderFontReview fills a list
 * with the built-in pictures and another with a sample gem, then hands them to the two frame
 * functions, which share one screen and one font. Code here finds the built-in pictures by
 * position: 0 and 1 are the glyph sheets, 2 the wait plate, 3 the brightness overlay.
 */
#include "forge/font_review.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/image_list.h"
#include "engine/screen.h"
#include "forge/builtin_pictures.h"
#include "forge/kit/canvas.h"

namespace {

constexpr int kW = TOmegaScreen::kWidth;
constexpr int kH = TOmegaScreen::kHeight;

// The game's text operation, as the game window does it: the big sheet overlaps its glyphs by a
// pixel and is drawn one pixel lower, the small one is drawn unsmoothed.
void GamePrint(TOmegaBitmapFont& font, TOmegaScreen& screen, int x, int y, std::string_view text) {
    if (font.OmegaImageIndex() == 0) {
        font.Spacing = -1;
        // Cancels the y - 1 below: given y 100 the big sheet prints at 100, the small one at 99.
        y += 1;
    } else {
        screen.SetAntiAliasing(false);
        font.Spacing = 0;
    }
    // Moves centred text right by half a pixel per character, rounded down, to go with the
    // one-pixel overlap: the 39-character sample moves 19 pixels. The count is in bytes, so text
    // must already be in CP1250, where a Polish letter is one byte.
    if (font.Spacing != 0 && font.PositionMode == pmCenter) x += static_cast<int>(text.size() / 2);
    font.PrintFast(x, y - 1, ColorARGB(font.Red, font.Green, font.Blue, 255), text, 0);
    // Smoothing is left on for both sheets, because the pictures and turned text drawn later don't
    // set it themselves.
    screen.SetAntiAliasing(true);
}

void Say(TOmegaBitmapFont& font, TOmegaScreen& screen, int sheet, int x, int y, TOmegaColor colour,
         std::string_view text) {
    // The sheet must be chosen before GamePrint, which reads the index back to pick spacing and
    // smoothing. Only red, green and blue of the colour are kept; GamePrint prints with alpha 255.
    font.SetOmegaImageIndex(sheet);
    font.Red = RedOf(colour);
    font.Green = GreenOf(colour);
    font.Blue = BlueOf(colour);
    GamePrint(font, screen, x, y, text);
}

// A 64×64 sample picture with an unmistakable orientation: a lit gem with a white flag in its
// top-left corner, soft transparent edges and a fully transparent margin.
Image SamplePicture() {
    const kit::Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    // The inner circle sits up and left of the outer one, which puts the highlight there. Alpha
    // falls from 1 to 0 over the last 30% of the gradient, and the disc of radius 28 leaves 4
    // pixels free at the picture's edges.
    cairo_pattern_t* body = cairo_pattern_create_radial(22, 20, 4, 32, 32, 30);
    cairo_pattern_add_color_stop_rgba(body, 0, 1.0, 0.85, 0.40, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.7, 0.85, 0.25, 0.10, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.40, 0.05, 0.05, 0.0);
    cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The three rectangles form an F, which looks different after either mirroring or a turn, so a
    // wrong orientation shows at once.
    cairo_rectangle(cr, 14, 12, 5, 30);
    cairo_rectangle(cr, 19, 12, 16, 5);
    cairo_rectangle(cr, 19, 24, 10, 5);
    cairo_fill(cr);
    return canvas.ToImage();
}

void Band(TOmegaScreen& screen, int top, int bottom, TOmegaColor colour) {
    screen.DrawRectangle(0, top, kW - 1, bottom, true, 1, RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// Frame 1: the glyph sheets as they are, and the sample line over dark, middle and bright grounds.
void DrawFontFrame(TOmegaScreen& screen, TOmegaImageList& list, TOmegaBitmapFont& font) {
    static const std::string sample = "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1234567890?.,!-+/%():"_cp1250.str();
    screen.ClearScreen(0, 0, 0, 255);
    Band(screen, 0, 159, ColorARGB(18, 18, 28));
    Band(screen, 160, 319, ColorARGB(62, 96, 58));
    Band(screen, 320, 479, ColorARGB(232, 214, 164));

    // The sheets, tile by tile, at their own size.
    const TImageListItem& big = list.GetItem(0);
    // Two rows of 28 tiles: tile 55 lands at x 606, y 34 and ends at row 57, above the small
    // sheet's single row at y 64.
    for (int n = 0; n < kBigFontTiles; ++n)
        big.Draw(static_cast<float>(12 + (n % 28) * 22), static_cast<float>(6 + (n / 28) * 28), n, 0);
    const TImageListItem& small = list.GetItem(1);
    for (int n = 0; n < kSmallFontTiles; ++n)
        small.Draw(static_cast<float>(12 + (n % 57) * 11), 64, n, 0);

    font.PositionMode = pmCenter;
    Say(font, screen, 0, 320, 100, ColorARGB(255, 255, 255), sample);
    Say(font, screen, 1, 320, 128, ColorARGB(255, 255, 1), sample);
    Say(font, screen, 1, 320, 146, ColorARGB(255, 192, 192),
        "OPIS: SMALLFONT NA CIEMNYM PASKU, 8 PIKSELI NA ZNAK"_cp1250);

    Say(font, screen, 0, 320, 174, ColorARGB(255, 255, 1), sample);
    Say(font, screen, 0, 320, 200, ColorARGB(255, 96, 96), sample);
    Say(font, screen, 1, 320, 224, ColorARGB(255, 255, 255), sample);
    Say(font, screen, 1, 320, 242, ColorARGB(128, 255, 128), sample);
    // The combat screen's flying numbers: centred, doubled; and a turned line.
    font.SetOmegaImageIndex(0);
    // Print is called directly for scale and rotation, so the overlap GamePrint would set has to
    // be set here; the small-sheet lines above left Spacing at 0.
    font.Spacing = -1;
    font.Print(150, 286, 0, 2, 2, ColorARGB(255, 64, 64), "-1234", 0);
    font.Print(470, 286, -12, 1, 1, ColorARGB(255, 255, 255), "OBRÓT -12"_cp1250, 0);

    Say(font, screen, 0, 320, 340, ColorARGB(255, 255, 255), sample);
    Say(font, screen, 0, 320, 366, ColorARGB(255, 255, 1), sample);
    Say(font, screen, 0, 320, 392, ColorARGB(255, 0, 0), sample);
    Say(font, screen, 0, 320, 418, ColorARGB(0, 0, 0), sample);
    Say(font, screen, 1, 320, 442, ColorARGB(255, 255, 255), sample);
    Say(font, screen, 1, 320, 462, ColorARGB(64, 32, 0), sample);
}

// Frame 2: every draw form of an image list item over striped grounds.
void DrawFormsFrame(TOmegaScreen& screen, TOmegaImageList& builtin, TOmegaImageList& samples,
                    TOmegaBitmapFont& font) {
    screen.ClearScreen(0, 0, 0, 255);
    static constexpr TOmegaColor kStripes[8] = {
        ColorARGB(0, 0, 0),     ColorARGB(255, 255, 255), ColorARGB(200, 40, 40),  ColorARGB(40, 160, 60),
        ColorARGB(40, 70, 200), ColorARGB(128, 128, 128), ColorARGB(240, 210, 60), ColorARGB(60, 30, 70)};
    // Eight stripes of 20 pixels repeat every 160, exactly the width of a cell below, so all the
    // cells show their picture over the same colours. Change one width and the other must follow.
    for (int x = 0; x < kW; x += 20) {
        const TOmegaColor c = kStripes[(x / 20) % 8];
        screen.DrawRectangle(x, 0, x + 19, kH - 1, true, 1, RedOf(c), GreenOf(c), BlueOf(c));
    }
    const TImageListItem& gem = samples.GetItem(0);
    const TImageListItem& plate = builtin.GetItem(2);
    const TImageListItem& gamma = builtin.GetItem(3);

    struct Cell {
        const char* label;
        // 0 to 7 select a draw form of their own in the switch; from 10 up the value is a draw
        // mode plus 10, so 21 draws with mode 11.
        int kind;
    };
    static constexpr Cell kCells[] = {
        {"ZWYKŁY", 0},      {"OBRÓT 30", 1}, {"SKALA 1.5", 2}, {"ALFA 128 ZIELEŃ", 3}, {"LUSTRO POZIOM", 4},
        {"LUSTRO PION", 5}, {"DRAW4COL", 6}, {"DRAWRECT", 7},  {"TRYB 0", 10},         {"TRYB 1", 11},
        {"TRYB 2", 12},     {"TRYB 4", 14},  {"TRYB 7", 17},   {"TRYB 11", 21},
    };
    for (std::size_t i = 0; i < std::size(kCells); ++i) {
        const int cx = static_cast<int>(i % 4) * 160;
        const int cy = static_cast<int>(i / 4) * 112;
        // Centres the 64-pixel gem in its 160-pixel cell, 48 free on either side; the 30 rows
        // above it clear the label strip.
        const float x = static_cast<float>(cx + 48);
        const float y = static_cast<float>(cy + 30);
        screen.DrawRectangle(cx, cy, cx + 159, cy + 17, true, 1, 16, 16, 24);
        font.PositionMode = pmCenter;
        Say(font, screen, 1, cx + 80, cy + 8, ColorARGB(255, 255, 255), Utf8ToCp1250(kCells[i].label));
        // Made anew for each cell, so a rotation, scale or mirror doesn't carry over to the next
        // one.
        DrawParams p;
        switch (kCells[i].kind) {
        case 0:
            gem.Draw(x, y, 0, 0);
            break;
        case 1:
            p.rotation = 30;
            gem.Draw(x, y, p, 0, 0);
            break;
        case 2:
            p.scaleX = p.scaleY = 1.5f;
            gem.Draw(x, y, p, 0, 0);
            break;
        case 3:
            // Alpha is the last argument, after red, green and blue.
            p.color = ColorARGB(64, 255, 96, 128);
            gem.Draw(x, y, p, 0, 0);
            break;
        case 4:
            p.mirror = kMirrorHorizontal;
            gem.Draw(x, y, p, 0, 0);
            break;
        case 5:
            p.mirror = kMirrorVertical;
            gem.Draw(x, y, p, 0, 0);
            break;
        case 6:
            gem.Draw4Col(x, y, p, ColorARGB(255, 0, 0), ColorARGB(0, 255, 0), ColorARGB(0, 0, 255),
                         ColorARGB(255, 255, 255, 64), 0, 0);
            break;
        case 7:
            // Cuts the left 120 pixels out of the 334-pixel plate; x - 28 centres them in the
            // cell, and y + 8 puts their bottom level with the gem's.
            plate.DrawRect({0, 0, 120, 56}, x - 28, y + 8, kOpaqueWhite, 0);
            break;
        default:
            gem.Draw(x, y, 0, kCells[i].kind - 10);
            break;
        }
    }
    // The wait plate whole, as the loading screen shows it, and the brightness overlay at half.
    plate.Draw(300, 112 * 3 + 32, -1, 0);
    // The overlay is opaque black, so alpha 128 of 255 darkens the stripes by about half. The
    // patch uses the bottom row's free right half, as the 14 cells fill only two places there.
    gamma.DrawRect({0, 0, 300, 36}, 320, 112 * 3 + 100, ColorARGB(255, 255, 255, 128), 0);
    Say(font, screen, 1, 470, 112 * 3 + 118, ColorARGB(255, 255, 255), "JASNOŚĆ 50%"_cp1250);
    font.PositionMode = pmCenter;
}

} // namespace

// An exception from BuiltinPictures, such as the one for a missing font, passes through to the
// caller.
Image RenderFontReview(const std::string& fontFolder) {
    TOmegaScreen screen;
    screen.Init();
    screen.SetAntiAliasing(true);

    TOmegaImageList builtin;
    // The order of the items must be kept, since the font and both frames refer to them by index.
    // The pictures are moved out, as the returned vector is dropped after the loop.
    for (OilItem& stored : BuiltinPictures(fontFolder)) {
        TImageListItem item;
        item.Name = stored.name;
        item.Picture = std::move(stored.picture);
        item.TileWidth = stored.tileWidth;
        item.TileHeight = stored.tileHeight;
        item.TransparentColor = stored.transparentColor;
        item.Transparent = stored.transparent;
        builtin.Items.push_back(std::move(item));
    }
    builtin.Init(&screen);
    TOmegaImageList samples;
    TImageListItem gem;
    gem.Name = "Gem";
    gem.Picture = SamplePicture();
    samples.Items.push_back(std::move(gem));
    samples.Init(&screen);

    TOmegaBitmapFont font;
    font.SetOmegaImageList(&builtin);
    font.Init();

    Image sheet(kW, 2 * kH);
    screen.BeginRender();
    DrawFontFrame(screen, builtin, font);
    // Both frames are drawn on the same screen, so the first must be copied out before the second
    // clears it. The second copy starts kW * kH pixels in, at the first row of the lower half.
    std::copy(screen.Frame().pixels.begin(), screen.Frame().pixels.end(), sheet.pixels.begin());
    DrawFormsFrame(screen, builtin, samples, font);
    std::copy(screen.Frame().pixels.begin(), screen.Frame().pixels.end(),
              sheet.pixels.begin() + static_cast<std::ptrdiff_t>(kW) * kH);
    screen.EndRender();
    return sheet;
}
