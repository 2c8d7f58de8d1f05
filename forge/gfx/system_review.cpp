#include "forge/gfx/system_review.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/image_list.h"
#include "engine/png_codec.h"
#include "engine/screen.h"
#include "forge/builtin_pictures.h"
#include "forge/gfx/pack_figures.h"
#include "forge/gfx/system_style.h"

namespace gfx {
namespace {

// The tile size each item is drawn with (0: the whole picture), and the least number of tiles.
struct Need {
    int item, tileW, tileH, tiles;
};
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

TOmegaImageList ToList(const std::vector<OilItem>& items) {
    TOmegaImageList list;
    for (const OilItem& stored : items) {
        TImageListItem item;
        item.Name = stored.name;
        item.Picture = stored.picture;
        item.TileWidth = stored.tileWidth;
        item.TileHeight = stored.tileHeight;
        item.TransparentColor = stored.transparentColor;
        item.Transparent = stored.transparent;
        list.Items.push_back(std::move(item));
    }
    return list;
}

void WritePng(const std::string& file, const Image& picture) {
    const auto png = EncodePng(picture);
    if (png.empty() || !WriteFileAtomically(file, png)) {
        std::fprintf(stderr, "forge system-gfx: cannot write %s\n", file.c_str());
    }
}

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

cairo_surface_t* Surface(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
    PutIntoSurface(s, img);
    return s;
}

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
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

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
        const double w = std::max(90.0, it.picture.width * scale), h = it.picture.height * scale + 16;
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
        if (!it.picture.empty()) DrawImage(cr, it.picture, p.x, p.y + 14, p.scale);
        char label[96];
        std::snprintf(label, sizeof label, "%zu %s %dx%d/%dx%d", i, it.name.c_str(), it.picture.width,
                      it.picture.height, it.tileWidth, it.tileHeight);
        Label(cr, p.x, p.y + 10, label, 9.5);
    }
    return canvas.ToImage();
}

Image PacksSheet(const std::vector<FightingClass>& classes, const std::vector<int>& sample,
                 const wyglady::TWyglady& looks) {
    const double scale = 0.5;
    const int rowH = static_cast<int>(kFighterTile * scale) + 4;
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

// The game's text operation: the big sheet overlaps its glyphs by a pixel and is drawn a pixel
// lower, the small sheet unsmoothed.
void Say(TOmegaScreen& screen, TOmegaBitmapFont& font, int sheet, int x, int y, TOmegaColor colour,
         const std::string& utf8) {
    const std::string text = Utf8ToCp1250(utf8);
    font.SetOmegaImageIndex(sheet);
    font.PositionMode = pmCenter;
    if (sheet == 0) {
        font.Spacing = -1;
        y += 1;
        x += static_cast<int>(text.size() / 2);
    } else {
        screen.SetAntiAliasing(false);
        font.Spacing = 0;
    }
    font.PrintFast(x, y - 1, colour, text, 0);
    screen.SetAntiAliasing(true);
}

struct MockFight {
    int background;
    int heroClass;
    bool heroSpecial;
    int heroFrame;
    int foeClass;
    bool foeSpecial;
    int foeFrame;
    int foeX;
    int heroLife, heroLifeMax, heroMana, heroManaMax;
    int foeLife, foeLifeMax, foeMana, foeManaMax;
    unsigned heroEffects, foeEffects;
    int flash;            // hit flash item over the opponent, 0 none
    TOmegaColor castTint; // casting glow over the hero: 0 none, else its tint
    bool buttons;
    const char* heroName;
    const char* foeName;
    const char* message;
};

void DrawMock(TOmegaScreen& screen, TOmegaImageList& sys, TOmegaBitmapFont& font, const MockFight& m,
              const wyglady::TWyglady& looks) {
    screen.ClearScreen(0, 0, 0, 255);
    screen.SetAntiAliasing(false);
    sys.GetItem(m.background).Draw(0, 0, -1, 0);
    screen.SetAntiAliasing(true);

    auto fighter = [&](int klasa, bool special, int frame, int x, bool mirrored) {
        sys.GetItem(kSysShadow).Draw(static_cast<float>(x + 30), 324, -1, 7);
        TOmegaImageList pack = ToList(CombatPack(klasa, {}, wyglady::WygladKlasy(looks, klasa)));
        pack.Init(&screen);
        DrawParams p;
        p.mirror = mirrored ? kMirrorHorizontal : 0;
        pack.GetItem(special ? 1 : 0).Draw(static_cast<float>(x), 95, p, frame, 0);
    };
    fighter(m.foeClass, m.foeSpecial, m.foeFrame, m.foeX, true);
    fighter(m.heroClass, m.heroSpecial, m.heroFrame, 3, false);
    if (m.flash > 0) {
        DrawParams p;
        p.scaleX = p.scaleY = 0.8f;
        p.color = ColorARGB(255, 255, 255, 208);
        sys.GetItem(m.flash).Draw(static_cast<float>(m.foeX + 65), 155, p, 0, 0);
    }
    if (m.castTint != 0) {
        DrawParams p;
        p.color = m.castTint;
        sys.GetItem(kSysCastGlow).Draw(63, 99, p, 2, 0);
    }

    sys.GetItem(kSysPanels).Draw(0, 342, 1, 0);
    if (m.buttons) {
        const int n = 4;
        for (int t = 0; t <= n; ++t) {
            sys.GetItem(kSysIcons).Draw(static_cast<float>(296 + 56 * t - 28 * n), 355, 20 + t, 0);
        }
    }
    Say(screen, font, 0, 319, 372, ColorARGB(255, 255, 255), m.message);

    sys.GetItem(kSysTopBar).Draw(0, 3, -1, 0);
    Say(screen, font, 0, 159, 10, ColorARGB(255, 255, 255), m.heroName);
    Say(screen, font, 0, 478, 10, ColorARGB(255, 255, 255), m.foeName);
    auto bar = [&](int back, int backTile, int fill, int width, int x, int y) {
        TImageListItem& b = sys.GetItem(back);
        b.SetTileWidth(318);
        b.Draw(static_cast<float>(x), static_cast<float>(y), backTile, 0);
        TImageListItem& f = sys.GetItem(fill);
        f.SetTileWidth(std::clamp(width, 1, 312));
        f.Draw(static_cast<float>(x), static_cast<float>(y), 0, 0);
    };
    bar(kSysBarLife, 1, kSysBarTrough, 312 - m.heroLife * 306 / m.heroLifeMax, 1, 34);
    bar(kSysBarMana, 2, kSysBarTrough, 312 - m.heroMana * 306 / m.heroManaMax, 1, 54);
    bar(kSysBarTrough, 1, kSysBarLife, m.foeLife * 306 / m.foeLifeMax + 6, 321, 34);
    bar(kSysBarTrough, 2, kSysBarMana, m.foeMana * 306 / m.foeManaMax + 6, 321, 54);
    char line[64];
    std::snprintf(line, sizeof line, "ŻYCIE: %d/%d", m.heroLife, m.heroLifeMax);
    Say(screen, font, 1, 159, 39, ColorARGB(255, 255, 255), line);
    std::snprintf(line, sizeof line, "ŻYCIE: %d/%d", m.foeLife, m.foeLifeMax);
    Say(screen, font, 1, 478, 39, ColorARGB(255, 255, 255), line);
    std::snprintf(line, sizeof line, "MANA: %d/%d", m.heroMana, m.heroManaMax);
    Say(screen, font, 1, 159, 59, ColorARGB(255, 255, 255), line);
    std::snprintf(line, sizeof line, "MANA: %d/%d", m.foeMana, m.foeManaMax);
    Say(screen, font, 1, 478, 59, ColorARGB(255, 255, 255), line);
    int k = 0;
    for (int bit = 0; bit < 13; ++bit) {
        if (m.heroEffects & (1u << bit))
            sys.GetItem(kSysEffectIcons).Draw(static_cast<float>(10 + 25 * k++), 77, bit, 0);
    }
    k = 0;
    for (int bit = 0; bit < 13; ++bit) {
        if (m.foeEffects & (1u << bit))
            sys.GetItem(kSysEffectIcons).Draw(static_cast<float>(606 - 25 * k++), 77, bit, 0);
    }
    Say(screen, font, 1, 319, 419, ColorARGB(255, 255, 255), "ATAK");
    Say(screen, font, 1, 319, 447, ColorARGB(255, 255, 255), "ATAKUJESZ SWOJEGO PRZECIWNIKA");
    if (!m.buttons) {
        sys.GetItem(kSysRollBoxes).Draw(0, 333, 0, 0);
        Say(screen, font, 0, 40, 338, ColorARGB(255, 255, 255), "14");
        sys.GetItem(kSysRollBoxes).Draw(566, 333, 3, 0);
        Say(screen, font, 0, 599, 338, ColorARGB(255, 255, 255), "9");
    }
    sys.GetItem(kSysCursor).Draw(250, 375, 0, 0);
}

Image CombatMock(const std::vector<OilItem>& systemItems, const wyglady::TWyglady& looks) {
    TOmegaScreen screen;
    screen.Init();
    screen.SetAntiAliasing(true);
    TOmegaImageList builtin = ToList(BuiltinPictures(kDejaVuFolder));
    builtin.Init(&screen);
    TOmegaBitmapFont font;
    font.SetOmegaImageList(&builtin);
    font.Init();
    TOmegaImageList sys = ToList(systemItems);
    sys.Init(&screen);

    const MockFight fights[3] = {
        {27, 1,  false, 1, 5,   false, 0, 398, 31,   40,       12,     20,
         18, 26, 0,     1, 0x1, 0,     0, 0,   true, "ROLAND", "WILK", ""},
        {32,    2,       true,    5,
         28,    true,    2,       398,
         64,    90,      22,      120,
         110,   180,     40,      60,
         0x6,   0x180,   15,      ColorARGB(0, 0, 255),
         false, "ZAREK", "DEMON", "BŁYSK OGNIA!"},
        {33, 3,  false, 4, 21,   false,  2,  398, 12,    55,    30,         40,
         5,  48, 0,     1, 0x30, 0x1000, 16, 0,   false, "IWA", "SZKIELET", "KRYTYCZNY CIOS!"},
    };
    Image sheet(TOmegaScreen::kWidth, TOmegaScreen::kHeight * 3);
    screen.BeginRender();
    for (int i = 0; i < 3; ++i) {
        DrawMock(screen, sys, font, fights[i], looks);
        std::copy(screen.Frame().pixels.begin(), screen.Frame().pixels.end(),
                  sheet.pixels.begin() +
                      static_cast<std::ptrdiff_t>(i) * TOmegaScreen::kWidth * TOmegaScreen::kHeight);
    }
    screen.EndRender();
    return sheet;
}

// The map panels' common frame: a stand-in for the map under the veil, the bottom bar with its
// six buttons and the close button.
void PanelFrame(TOmegaScreen& screen, TOmegaImageList& sys, TOmegaBitmapFont& font, const char* title,
                int litButton) {
    screen.ClearScreen(0, 0, 0, 255);
    sys.GetItem(27).Draw(0, 0, -1, 0);
    sys.GetItem(29).Draw(0, 342, -1, 0);
    DrawParams veil;
    veil.color = ColorARGB(255, 255, 255, 160);
    sys.GetItem(kSysDimming).Draw(0, 0, veil, -1, 0);
    Say(screen, font, 0, 319, 10, ColorARGB(255, 255, 255), title);
    sys.GetItem(kSysCloseButton).Draw(610, 6, 0, 0);
    sys.GetItem(kSysPanels).Draw(0, 411, 0, 0);
    const int xs[6] = {6, 47, 88, 513, 554, 595};
    const int frames[6] = {2, 4, 10, 6, 8, 12};
    for (int b = 0; b < 6; ++b) {
        sys.GetItem(kSysPanelButtons)
            .Draw(static_cast<float>(xs[b]), 426, frames[b] + (b == litButton ? 1 : 0), 0);
    }
}

Image ScreensMock(const std::vector<OilItem>& systemItems) {
    TOmegaScreen screen;
    screen.Init();
    screen.SetAntiAliasing(true);
    TOmegaImageList builtin = ToList(BuiltinPictures(kDejaVuFolder));
    builtin.Init(&screen);
    TOmegaBitmapFont font;
    font.SetOmegaImageList(&builtin);
    font.Init();
    TOmegaImageList sys = ToList(systemItems);
    sys.Init(&screen);
    const TOmegaColor white = ColorARGB(255, 255, 255);
    Image sheet(TOmegaScreen::kWidth * 2, TOmegaScreen::kHeight * 2);
    screen.BeginRender();
    auto keep = [&](int i) {
        for (int y = 0; y < TOmegaScreen::kHeight; ++y) {
            std::copy_n(screen.Frame().pixels.begin() + static_cast<std::ptrdiff_t>(y) * TOmegaScreen::kWidth,
                        TOmegaScreen::kWidth,
                        sheet.pixels.begin() +
                            static_cast<std::ptrdiff_t>((i / 2) * TOmegaScreen::kHeight + y) * sheet.width +
                            (i % 2) * TOmegaScreen::kWidth);
        }
    };

    // The main menu.
    screen.ClearScreen(0, 0, 0, 255);
    sys.GetItem(kSysTitle).Draw(10, 20, -1, 0);
    Say(screen, font, 0, 151, 110, ColorARGB(255, 192, 192), "WERSJA 1.03");
    Say(screen, font, 0, 480, 32, ColorARGB(255, 192, 192), "AUTOR GRY");
    sys.GetItem(kSysMenuLeft).Draw(14, 185, -1, 0);
    sys.GetItem(kSysMenuRight).Draw(485, 185, -1, 0);
    const char* words[3] = {"ROZPOCZNIJ GRĘ!", "INFORMACJE", "WYJŚCIE"};
    for (int b = 0; b < 3; ++b) {
        sys.GetItem(kSysMenuButton).Draw(320 - 144, static_cast<float>(200 + 75 * b), -1, 0);
        Say(screen, font, 0, 320, 215 + 75 * b, ColorARGB(b == 0 ? 255 : 96, 0, 0), words[b]);
    }
    Say(screen, font, 0, 319, 447, ColorARGB(255, 192, 192), "ROZPOCZĘCIE LUB KONTYNUACJA GRY");
    sys.GetItem(kSysCursor).Draw(300, 220, 0, 0);
    keep(0);

    // The items panel.
    PanelFrame(screen, sys, font, "PRZEDMIOTY", 3);
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 5; ++r) {
            const int x = 10 + 319 * c, y = 55 + 70 * r, code = 10 + 5 * c + r;
            sys.GetItem(kSysSlotFrame)
                .Draw(static_cast<float>(x), static_cast<float>(y), c == 0 && r == 1 ? 1 : 0, 0);
            if (code == 18) {
                Say(screen, font, 1, x + 60 + 80, y + 14, white, "BRAK PRZEDMIOTU!");
                continue;
            }
            sys.GetItem(kSysIcons).Draw(static_cast<float>(x + 3), static_cast<float>(y + 3), code, 0);
            font.PositionMode = pmTopLeft;
            font.SetOmegaImageIndex(1);
            font.Spacing = 0;
            font.PrintFast(x + 60, y - 1, white, Utf8ToCp1250("PRZEDMIOT"), 0);
            font.PrintFast(x + 60, y + 25, white, Utf8ToCp1250("ILOŚĆ: 03"), 0);
        }
    }
    sys.GetItem(kSysCursor).Draw(40, 150, 4, 0);
    keep(1);

    // A town service: the smith.
    PanelFrame(screen, sys, font, "KOWAL", -1);
    for (int n = 0; n < 4; ++n) {
        const int y = 64 + 86 * n;
        sys.GetItem(17).Draw(20, 64, -1, 0);
        sys.GetItem(kSysSlotFrame).Draw(329, static_cast<float>(y), n == 2 ? 1 : 0, 0);
        sys.GetItem(kSysIcons).Draw(332, static_cast<float>(y + 3), 32, 0);
        font.PositionMode = pmTopLeft;
        font.SetOmegaImageIndex(1);
        font.Spacing = 0;
        font.PrintFast(389, y + 8, white, Utf8ToCp1250("NAPRAWA BRONI"), 0);
        font.PrintFast(389, y + 25, white, Utf8ToCp1250("CENA: 12"), 0);
        font.PrintFast(389, y + 42, white, Utf8ToCp1250("STAN: 3/15"), 0);
    }
    font.PrintFast(20, 349, white, Utf8ToCp1250("TWOJE ZŁOTO: 540"), 0);
    keep(2);

    // The quest panel.
    PanelFrame(screen, sys, font, "ZADANIA", 1);
    sys.GetItem(kSysQuestList).Draw(11, 42, -1, 0);
    Say(screen, font, 0, 138, 52, white, "LISTA");
    sys.GetItem(kSysQuestText).Draw(273, 42, -1, 0);
    Say(screen, font, 0, 450, 52, white, "OPIS");
    sys.GetItem(kSysQuestGoals).Draw(273, 291, -1, 0);
    Say(screen, font, 0, 450, 301, white, "CELE");
    sys.GetItem(kSysScrollButton).Draw(13, 76, 1, 0);
    DrawParams down;
    down.mirror = kMirrorVertical;
    sys.GetItem(kSysScrollButton).Draw(13, 377, down, 0, 0);
    for (int i = 0; i < 6; ++i) {
        Say(screen, font, 1, 138, 103 + 16 * i, i == 1 ? ColorARGB(128, 255, 128) : white, "WILCZE STADO");
    }
    screen.DrawRectangle(16, 118, 259, 131, false, 2, 255, 255, 0);
    Say(screen, font, 1, 450, 83, white, "WILCZE STADO");
    Say(screen, font, 1, 450, 115, white, "WILKI NĘKAJĄ OKOLICĘ WIOSKI.");
    Say(screen, font, 1, 450, 332, ColorARGB(128, 255, 128), "ZGŁADZIĆ: WILK (5/5)");
    Say(screen, font, 1, 450, 348, white, "ROZMOWA: SOŁTYS");
    keep(3);
    screen.EndRender();
    return sheet;
}

} // namespace

std::string ValidateSystemPictures(const std::string& gameDir, const std::vector<FightingClass>& classes) {
    TImageListCollection system;
    if (system.LoadFromFile(gameDir + "/Gfx/System.oil") != LoadResult::Ok)
        return "System.oil does not read back";
    for (const Need& n : kNeeds) {
        if (n.item >= system.Count()) return "System.oil has no item " + std::to_string(n.item);
        const TImageListItem& it = system.GetItem(n.item);
        if (it.Picture.empty()) return "System.oil item " + std::to_string(n.item) + " has no picture";
        const int tw = n.tileW > 0 ? n.tileW : it.Picture.width;
        const int th = n.tileH > 0 ? n.tileH : it.Picture.height;
        const int tiles = (it.Picture.width / tw) * (it.Picture.height / th);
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
        std::snprintf(digits, sizeof digits, "%03d", std::min(c.klasa, 999));
        if (pack.GetItem(0).Name.compare(0, 3, digits) != 0) return file + " does not name its class";
        for (int i = 0; i < 2; ++i) {
            const TImageListItem& it = pack.GetItem(i);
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
    std::error_code ignored;
    std::filesystem::create_directories(reviewDir, ignored);
    WritePng(reviewDir + "/system-sheet.png", SystemSheet(systemItems));
    std::vector<int> sample;
    for (const int k : {1, 2, 3, 4, 5, 6, 9, 13, 14, 16, 17, 19, 20, 21, 23, 27, 28, 29, 30}) {
        if (std::any_of(classes.begin(), classes.end(),
                        [k](const FightingClass& c) { return c.klasa == k; })) {
            sample.push_back(k);
        }
    }
    WritePng(reviewDir + "/packs-sheet.png", PacksSheet(classes, sample, looks));
    WritePng(reviewDir + "/combat-mock.png", CombatMock(systemItems, looks));
    WritePng(reviewDir + "/screens-mock.png", ScreensMock(systemItems));
}

} // namespace gfx
