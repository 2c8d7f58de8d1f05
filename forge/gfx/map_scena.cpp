// Map views for review. The places are written as small character grids (ground, then objects
// and triggers), their transitions worked out the way a map maker would set them, and drawn with
// the game's screen in the order and with the blend modes of the map drawing.
#include "forge/gfx/map_scena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/image_list.h"
#include "engine/screen.h"
#include "forge/gfx/map_pictures.h"
#include "forge/gfx/map_postacie.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"
#include "forge/world/przejscia_gruntow.h"
#include "world/mapa.h"

namespace mapgfx {
using namespace kit;
namespace {

using namespace obiekty;

// Sets up small views of the map, draws them through the game's screen and returns the frames with
// their names. Sceny fills an image list from the items, then works in two rounds: Zbuduj writes
// each hand-made place into a scratch map, and, when a world is given, Najlepsze looks for the
// spots in it that best match a test. Both rounds end in a Widok, which holds the camera, figures
// and treasures, and Rysuj draws it. Positions in a Widok are map pixels; Rysuj subtracts the
// camera from them.
struct Postac {
    int klasa = 1;
    bool specjalna = false;
    float x = 0, y = 0; // map pixels
    int klatka = 0;
    float stopien = 0;
    bool wrogi = true;
};

// The position is the middle of the picture, as Rysuj draws it 24 pixels up and left of this
// point. The number rodzaj is turned into a tile there too.
struct Skarb {
    int rodzaj = 1;
    float x = 0, y = 0;
};

// The map is borrowed, so it must live until Rysuj has run, and it must be set, because Rysuj
// follows the pointer without a check. The marks wskazana and cel are indexes into postacie; -1
// matches no figure.
struct Widok {
    const TMapa* mapa = nullptr;
    int nrMapy = 0;
    // The map pixel shown at the top left of the screen. It must not be negative, since the ground
    // and object loops in Rysuj start from its cell without a lower check.
    int kameraX = 0, kameraY = 0;
    std::vector<Postac> postacie;
    std::vector<Skarb> skarby;
    int klatka = 20;
    int wskazana = -1; // a character shown hovered
    int cel = -1;      // a character shown as the hero's target
};

// --- drawing as the game does -------------------------------------------------------------------
void Rysuj(TOmegaScreen& screen, TOmegaImageList& lista, const Widok& w) {
    const TMapa& m = *w.mapa;
    const int mapa = w.nrMapy;
    // Splits the camera into a first cell and the pixels already scrolled past in it. A camera 20
    // pixels into cell 100 gives sx = 100 and ox = 20, so that cell is drawn at x = -20 and its
    // left part falls off the screen.
    const int sx = w.kameraX / kBokPola, sy = w.kameraY / kBokPola;
    const int ox = w.kameraX % kBokPola, oy = w.kameraY % kBokPola;
    const int t = w.klatka;
    auto cellX = [&](int c) { return static_cast<float>((c - sx) * kBokPola - ox); };
    auto cellY = [&](int r) { return static_cast<float>((r - sy) * kBokPola - oy); };
    screen.ClearScreen(0, 0, 0, 255);

    const TImageListItem& grunty = lista.GetItem(kItemGrunty);
    screen.SetAntiAliasing(false);
    // Ten rows by fifteen columns, counted from the cell under the camera's corner. The second
    // bound of each loop stops at the end of the map.
    for (int r = sy; r <= sy + 9 && r < kBokMapy; ++r) {
        for (int c = sx; c <= sx + 14 && c < kBokMapy; ++c) {
            const int g = m.Grunty[mapa][r][c];
            // Tile 0 serves as the second picture of kGruntWoda. In each 32 frames the ground's
            // own tile shows for frames 0 to 16 and tile 0 for 17 to 31, so frame 20 shows tile 0.
            // This is also why ground 0 must be left undrawn below.
            if (g == kGruntWoda && (t & 31) > 16)
                grunty.Draw(cellX(c), cellY(r), 0, 0);
            else if (g != 0)
                grunty.Draw(cellX(c), cellY(r), g, 0);
            // These nine grounds get a second tile laid over their own, taken three places earlier
            // in the list: ground 45 is covered by tile 42.
            if (g == 45 || g == 46 || g == 47 || g == 51 || g == 52 || g == 53 || g == 57 || g == 58 ||
                g == 59) {
                // A pulse of 60 frames. In the first half the masked negative falls by 8 a frame,
                // from 255 at frame 0 to 23 at frame 29; in the second half the value climbs from
                // 15 at frame 30 to 247 at frame 59. Frame 20 gives -161 & 255 = 95.
                const int v = (t % 60) > 29 ? (t % 30) * 8 + 15 : ((-8 * (t % 60) - 1) & 255);
                DrawParams p;
                p.color = ColorARGB(255, 255, 255, v);
                grunty.Draw(cellX(c), cellY(r), p, g - 3, 0);
            }
            // One byte holds a whole transition: the low four bits are the tile and the high four
            // bits say at which corners it has full strength. The value 0xC5 draws tile 5, strong
            // at the corners of bits 0x80 and 0x40 and fading towards the other two. Without a
            // corner bit or without a tile there is nothing to draw.
            const int n = m.NadGrunty[mapa][r][c];
            if (n > 15 && (n & 15) != 0) {
                auto corner = [&](int bit) { return ColorARGB(255, 255, 255, (n & bit) ? 255 : 0); };
                grunty.Draw4Col(cellX(c), cellY(r), DrawParams{}, corner(0x80), corner(0x40), corner(0x20),
                                corner(0x10), n & 15, 0);
            }
        }
    }
    // Smoothing stays off for the ground tiles and comes back here for the rest, which includes
    // figures turned by any angle.
    screen.SetAntiAliasing(true);
    const TImageListItem& cienie = lista.GetItem(kItemCienie);
    // Shadows are drawn shifted 3 pixels right and 4 up, so those of cells just outside the view
    // can reach into it; hence the extra ring of cells and the bounds check inside. They get a
    // pass of their own before the objects, so that no shadow falls over a neighbouring object.
    for (int r = sy - 1; r <= sy + 10; ++r) {
        for (int c = sx - 1; c <= sx + 15; ++c) {
            if (r < 0 || c < 0 || r >= kBokMapy || c >= kBokMapy) continue;
            const int o = m.Obiekty[mapa][r][c];
            if (o == 0) continue;
            DrawParams p;
            p.color = ColorARGB(255, 255, 255, 96);
            // Object 0 means an empty cell, so object numbers start at 1 and tiles at 0. The
            // shadow list follows the same order as the object list.
            cienie.Draw(cellX(c) + 3, cellY(r) - 4, p, o - 1, 0);
        }
    }
    const TImageListItem& obiekty = lista.GetItem(kItemObiekty);
    const TImageListItem& wejscia = lista.GetItem(kItemWejscia);
    const TImageListItem& znaczniki = lista.GetItem(kItemZnaczniki);
    for (int r = sy; r <= sy + 9 && r < kBokMapy; ++r) {
        for (int c = sx; c <= sx + 14 && c < kBokMapy; ++c) {
            const int o = m.Obiekty[mapa][r][c];
            if (o != 0) obiekty.Draw(cellX(c), cellY(r), o - 1, 0);
            const int kind = RodzajWyzwalacza(m.Wyzwalacze[mapa][r][c]);
            // Cell (0, 0) of map 0 is not read as a trigger, though its object has been drawn
            // above. WidokSwiata and the searches in Sceny leave out the same cell, and the three
            // must agree.
            if (mapa == 0 && r == 0 && c == 0) continue;
            if (kind >= 1 && kind <= 6) wejscia.Draw(cellX(c), cellY(r), kind - 1, 0);
            // Steps through tiles 4 to 7, two frames each: frame 20 gives 20 % 8 = 4, so tile 4 +
            // 2 = 6.
            if (kind >= 84 && kind <= 90)
                znaczniki.Draw(cellX(c), cellY(r) - 1, DrawParams{}, 4 + (t % 8) / 2, 4);
        }
    }
    const TImageListItem& skarby = lista.GetItem(kItemSkarby);
    for (const Skarb& s : w.skarby) {
        DrawParams glow;
        glow.scaleX = glow.scaleY = 0.9f;
        // The glow is drawn at 0.9 of its size, so its corner sits 21 pixels from the middle
        // instead of 24.
        znaczniki.Draw(s.x - static_cast<float>(w.kameraX) - 21, s.y - static_cast<float>(w.kameraY) - 21,
                       glow, 1, 7);
        // Kinds up to 25 share one tile for each map, tile 0 on map 0 and tile 1 on map 1. Higher
        // kinds have their own tiles from 2 on: kind 26 gives tile 2 and kind 39 gives tile 15.
        skarby.Draw(s.x - static_cast<float>(w.kameraX) - 24, s.y - static_cast<float>(w.kameraY) - 24,
                    s.rodzaj <= 25 ? mapa : s.rodzaj - 24, 0);
    }
    for (std::size_t i = 0; i < w.postacie.size(); ++i) {
        const Postac& p = w.postacie[i];
        // Rounding before the camera is taken away keeps figures on whole pixels, as their
        // positions may hold fractions.
        const float px = std::round(p.x) - static_cast<float>(w.kameraX),
                    py = std::round(p.y) - static_cast<float>(w.kameraY);
        znaczniki.Draw(px - 24, py - 25, DrawParams{}, 1, 7);
        const TOmegaColor marker = p.wrogi ? ColorARGB(255, 0, 0) : ColorARGB(0, 255, 0);
        // This mark goes under the body, while the target mark below is drawn after the body and
        // lies over it. Both share the marker colour, red for hostile figures and green for the
        // others.
        if (static_cast<int>(i) == w.wskazana) {
            DrawParams ring;
            ring.color = marker;
            znaczniki.Draw(px - 24, py - 25, ring, 0, 1);
        }
        DrawParams body;
        body.rotation = p.stopien;
        // Each class owns three tiles in a row, so class 5 in frame 1 is tile 1 + 4 * 3 = 13.
        // Classes count from 1, and klatka must stay within 0 to 2 or the picture of a
        // neighbouring class appears.
        lista.GetItem(p.specjalna ? kItemPostacieSpecjalne : kItemPostacie)
            .Draw(px - 24, py - 24, body, p.klatka + (p.klasa - 1) * 3, 0);
        if (static_cast<int>(i) == w.cel) {
            DrawParams target;
            target.color = marker;
            // Tile 3 shows for nine frames of every sixteen and tile 2 for the other seven: frame
            // 20 gives 4 and tile 3, frame 27 gives 11 and tile 2.
            znaczniki.Draw(px - 24, py - 25, target, (t & 15) <= 8 ? 3 : 2, 2);
        }
    }
    // Fixed to the screen rather than the map, and drawn after the figures so that it covers them
    // as well.
    if (mapa == 1) lista.GetItem(kItemCiemnosc).Draw(0, 0, DrawParams{}, 0, 11);
    // Fills everything below the view's height. It has to come last, as the rows of cells drawn
    // above may run past that edge.
    screen.DrawRectangle(0, kWysokoscWidoku, TOmegaScreen::kWidth - 1, TOmegaScreen::kHeight - 1, true, 1, 24,
                         20, 18);
}

// --- hand-built places ---------------------------------------------------------------------------
int GruntZnaku(char ch) {
    // The letters here are separate from those of ObiektZnaku: 'b' is kGruntBloto in a ground grid
    // and kObiektKrzak in an object grid. An unlisted letter falls back to kGruntTrawa, so a
    // typing slip shows as that ground and not as a hole.
    switch (ch) {
    case 'g':
        return kGruntTrawa;
    case 'f':
        return kGruntSciolka;
    case 'm':
        return kGruntLaka;
    case 'r':
        return kGruntDroga;
    case 'c':
        return kGruntBruk;
    case 's':
        return kGruntPiasek;
    case 'w':
        return kGruntWoda;
    case 'h':
        return kGruntPlycizna;
    case 'p':
        return kGruntPomost;
    case 'k':
        return kGruntKrypta;
    case 'v':
        return kGruntJaskinia;
    case 'u':
        return kGruntRuny;
    case 'o':
        return kGruntKrag;
    case 'U':
        return kGruntSchodyWGore;
    case 'b':
        return kGruntBloto;
    case 'a':
        return kGruntPopiol;
    case 'z':
        return kGruntBazalt;
    case 'l':
        return kGruntLawa;
    case 'x':
        return kGruntSkorupa;
    case 'e':
        return kGruntZar;
    case 'j':
        return kGruntPlyty;
    default:
        return kGruntTrawa;
    }
}

int ObiektZnaku(char ch) {
    // Zero stands for no object. The dots, the digits of entrances and the '*' all rely on this
    // default; Zbuduj reads the last two again as triggers.
    switch (ch) {
    case 'O':
        return kObiektDab;
    case 'P':
        return kObiektSosna;
    case 'B':
        return kObiektBrzoza;
    case 'b':
        return kObiektKrzak;
    case 'R':
        return kObiektKamien;
    case 'G':
        return kObiektGlaz;
    case '[':
        return kObiektDachLewy;
    case '=':
        return kObiektDachSrodek;
    case ']':
        return kObiektDachPrawy;
    case '#':
        return kObiektSciana;
    case 'D':
        return kObiektDrzwi;
    case 'W':
        return kObiektMur;
    case '-':
        return kObiektPlotPoziomy;
    case '|':
        return kObiektPlotPionowy;
    case 'S':
        return kObiektStudnia;
    case 'T':
        return kObiektStragan;
    case 'X':
        return kObiektBeczki;
    case 'L':
        return kObiektLatarnia;
    case 'F':
        return kObiektKwiaty;
    case 'M':
        return kObiektPomnik;
    case 'Y':
        return kObiektPalma;
    case 'y':
        return kObiektMuszle;
    case 'i':
        return kObiektTrzcina;
    case 'Q':
        return kObiektLodz;
    case 'q':
        return kObiektPal;
    case 'C':
        return kObiektScianaKrypty;
    case 'I':
        return kObiektKolumna;
    case 'Z':
        return kObiektSarkofag;
    case 'A':
        return kObiektOltarz;
    case 'H':
        return kObiektPochodnia;
    case 'K':
        return kObiektKosci;
    case 'N':
        return kObiektNagrobek;
    case 'V':
        return kObiektSkalaKrypty;
    case 'E':
        return kObiektGrzyb;
    case 'k':
        return kObiektKrata;
    case 'd':
        return kObiektMartweDrzewo;
    case 'n':
        return kObiektObsydian;
    case 'U':
        return kObiektKomin;
    case '%':
        return kObiektMurPiekla;
    default:
        return 0;
    }
}

// Transitions: the same rules as the world's.
void Przejscia(TMapa& m, int mapa, int r0, int c0, int rows, int cols) {
    // UlozPrzejscia is given its last row and column, not a size, hence the - 1: 13 rows from row
    // 99 end at row 111.
    swiat::przejscia::UlozPrzejscia(m, mapa, r0, c0, r0 + rows - 1, c0 + cols - 1);
}

// Zbuduj reads 15 characters from each of the 11 strings without checking their length, so a new
// place must fill both grids completely.
struct Miejsce {
    const char* nazwa;
    int mapa;
    const char* grunt[11];
    const char* obiekty[11];
};

// 15 columns by 11 rows around cell (100, 100); digits 1..6 are entrances, '*' a transporter.
const Miejsce kMiejsca[] = {
    {"miasto",
     0,
     {"gggggccccccgggg", "ggggcccccccccgg", "gggccccccccccgg", "gggccccccccccgg", "rrrrccccccccccr",
      "gggccccccccccgg", "gggccccccccccgg", "gggccccccccccgg", "ggggrrrrrrccggg", "gggggmmmmmggggg",
      "ggggggmmmgggggg"},
     {"O.[==].[=]..B..", "P.#1#D.#2#..b..", "....L......L...", "O...T..S..X....", "...............",
      "b.[=]...M..[==]", "..#3#.F...F#4#D", "B..........T...", "--.........----", "...............",
      "O.P..P..B...O.P"}},
    {"las",
     0,
     {"gggggffffgggggg", "ggggfffffggmmmg", "gggfffffgggmmmg", "gggfffgggggmmgg", "ggggggrrrrrrggg",
      "gggggrrggggrrrr", "ggrrrrgggffgggg", "rrrggggfffffggg", "ggggggffffffggg", "ggmmgggfffggggg",
      "gmmmmgggggggggg"},
     {"O.P...P.B..b...", "..O.....O......", ".P..b........O.", "B.......R......", "...O..........P",
      ".b.............", "..........O....", "....P........b.", ".O.......P...B.", "......G........",
      "P..O......B...O"}},
    {"krypta",
     1,
     {"kkkkkkkkkkkkkkk", "kkkkkkkkkkkkkkk", "kkkkkkkkkkkkkkk", "kkkkkkkkkkkkkkk", "kkkkkkkuukkkkkk",
      "kkkkkkkuokkkkkk", "kkkkkkkkkkkkkkk", "kkkkkkkkkkkkkkk", "kkkkvvvvkkkkkkk", "kkkkvvvvkkkkkUk",
      "kkkkkkkkkkkkkkk"},
     {"CCCCCCCCCCCCCCC", "C...H.....H...C", "C.I...Z.Z...I.C", "C.............C", "CCC.........CCC",
      "C...A.....K..VC", "C.I.........I.C", "C.....N..N....C", "CC...........CC", "C..E.......K..C",
      "CCCCCC...CCCCCC"}},
    {"wybrzeze",
     0,
     {"gggggsssssshwww", "ggggssssssshwww", "gggssssssshhwww", "gggsssssshhwwww", "ggsssssshhwwwww",
      "gsssssshhwwwwww", "sssssshpppppwww", "sssssshhwwwwwww", "ssssssshhwwwwww", "sssssssshhwwwww",
      "ssssssssshwwwww"},
     {"O.Y....y.......", "b...Y..........", "..Y......i.....", "[==]...........", "#5#.....y......",
      "....Y.......Q..", ".........q.q...", "..y......*.....", "...Y...........", "..........Q....",
      ".Y....y........"}},
    {"pieklo",
     0,
     {"aaaaazzzzaaaaaa", "aaaazzzzzzaaaaa", "aaaazzxxzzaaaaa", "aaajjjxlxjjjjjj", "aaajaaxlxaaaaaa",
      "aaajaaxllxaaeea", "zzzjaaaxlxaeeea", "zzzjaaaxllxaaaa", "zzajjjjjxlxaaaa", "aaaaaaaaxllxaaa",
      "aaaaaaaaaxlxaaa"},
     {"d..n.....d...%%", "......n......%.", "..d.........U..", "...............", ".n.........K...",
      "..............d", "d..............", "....U.......n..", "...............", ".d...n.........",
      "......d......n."}},
};

// Expects a cleared map, because triggers are written only where the grid has a digit or a star
// and old ones would stay. The corner must lie at least two cells from the map's start, with room
// for 13 rows and 17 columns after it, since the surroundings are filled too.
void Zbuduj(TMapa& m, const Miejsce& miejsce, int r0, int c0) {
    const int mapa = miejsce.mapa;
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 15; ++c) {
            m.Grunty[mapa][r0 + r][c0 + c] = static_cast<std::uint8_t>(GruntZnaku(miejsce.grunt[r][c]));
            const char o = miejsce.obiekty[r][c];
            m.Obiekty[mapa][r0 + r][c0 + c] = static_cast<std::uint8_t>(ObiektZnaku(o));
            if (o >= '1' && o <= '6')
                m.Wyzwalacze[mapa][r0 + r][c0 + c] = SlowoWyzwalacza(static_cast<std::uint8_t>(o - '0'), 0);
            if (o == '*') m.Wyzwalacze[mapa][r0 + r][c0 + c] = SlowoWyzwalacza(84, 1);
        }
    }
    // the sea goes on beyond the coast
    for (int r = -2; r < 13; ++r)
        for (int c = -2; c < 17; ++c) {
            const int rr = r0 + r, cc = c0 + c;
            if (r >= 0 && r < 11 && c >= 0 && c < 15) continue;
            // A cell outside the place copies the nearest ground on its edge: row r0 - 2 takes row
            // r0, and a corner takes the corner cell. It reads just the cells of the place itself,
            // so the order of the loop does not matter.
            m.Grunty[mapa][rr][cc] = m.Grunty[mapa][std::clamp(rr, r0, r0 + 10)][std::clamp(cc, c0, c0 + 14)];
        }
    // Has to wait until the grounds are final. The area reaches one cell beyond the place and the
    // filled border two, so each cell worked on has proper ground on all sides.
    Przejscia(m, mapa, r0 - 1, c0 - 1, 13, 17);
}

// An empty slowo takes zapasowa as the class without a search, and a null one ends the place's
// list.
struct Figura {
    const char* slowo;
    int zapasowa; // the class number when no name holds the word
    bool specjalna;
    float kolumna, wiersz; // in cells from the place's corner
    int klatka;
    float stopien;
    bool wrogi;
};

// Rows go with kMiejsca by index, as do those of kLupy, so a new place needs a row in each.
// Reading stops at the first null word, so unused entries belong at the end. Order matters as
// well: Sceny marks the second figure as the target and the third as hovered.
const Figura kFigury[5][9] = {
    {{"", 1, false, 6.5f, 4.6f, 1, 0, false},
     {"KOWAL", 31, false, 2.5f, 2.6f, 0, 0, false},
     {"KUPIEC", 33, false, 4.5f, 4.5f, 0, 0, false},
     {"STRAZ", 37, true, 12.6f, 3.5f, 0, 90, false},
     {"KOBIET", 39, false, 9.5f, 7.4f, 2, 315, false},
     {"UZDROWI", 34, false, 3.5f, 7.6f, 0, 0, false},
     {"", 4, false, 8.4f, 5.2f, 0, 200, false},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false}},
    {{"", 1, false, 7.5f, 5.5f, 1, 0, false},
     {"WILK", 5, false, 9.4f, 7.3f, 1, 135, true},
     {"WILK", 5, true, 10.6f, 8.4f, 2, 160, true},
     {"PAJ", 6, false, 3.5f, 2.5f, 0, 30, true},
     {"DZIK", 7, false, 12.4f, 4.5f, 2, 250, true},
     {"BANDYT", 8, false, 5.5f, 9.4f, 1, 300, true},
     {"WAZ", 9, false, 2.6f, 6.6f, 1, 60, true},
     {"GOBLIN", 12, true, 13.5f, 2.4f, 0, 90, true},
     {nullptr, 0, false, 0, 0, 0, 0, false}},
    {{"", 2, false, 7.5f, 6.5f, 2, 0, false},
     {"SZKIELET", 17, false, 5.5f, 3.5f, 1, 30, true},
     {"SZKIELET", 17, true, 9.5f, 3.6f, 0, 330, true},
     {"DUCH", 29, false, 3.5f, 8.5f, 1, 45, true},
     {"PAJ", 6, true, 11.5f, 8.4f, 2, 300, true},
     {"ZOMBI", 24, false, 7.5f, 9.3f, 0, 180, true},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false}},
    {{"", 3, false, 5.5f, 5.5f, 1, 300, false},
     {"KRAB", 14, false, 7.4f, 8.5f, 1, 80, true},
     {"KRAB", 14, true, 3.5f, 9.5f, 2, 200, true},
     {"PIRAT", 15, false, 6.5f, 2.5f, 0, 45, true},
     {"KAPITAN", 35, false, 3.5f, 5.5f, 0, 0, false},
     {"WAZ", 9, false, 1.5f, 7.5f, 2, 120, true},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false}},
    {{"", 4, true, 4.5f, 4.5f, 1, 45, false},
     {"DEMON", 27, false, 5.5f, 2.5f, 0, 20, true},
     {"DEMON", 27, true, 12.5f, 5.6f, 1, 100, true},
     {"OGAR", 25, false, 2.5f, 8.5f, 2, 300, true},
     {"SMOK", 28, false, 11.5f, 8.5f, 1, 150, true},
     {"ZYWIOLAK", 26, false, 8.5f, 1.5f, 0, 0, true},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false},
     {nullptr, 0, false, 0, 0, 0, 0, false}},
};

struct Lup {
    int rodzaj;
    float kolumna, wiersz;
};
// A rodzaj of 0 marks an unused entry, which is skipped and does not end the row.
const Lup kLupy[5][3] = {
    {{5, 9.5f, 4.5f}, {26, 13.5f, 7.5f}, {0, 0, 0}},
    {{3, 4.5f, 5.5f}, {26, 11.5f, 6.5f}, {38, 1.5f, 9.5f}},
    {{12, 10.5f, 6.5f}, {35, 4.5f, 6.5f}, {39, 6.5f, 2.5f}},
    {{8, 9.5f, 3.5f}, {34, 1.5f, 2.5f}, {0, 0, 0}},
    {{25, 13.5f, 3.5f}, {34, 6.5f, 9.5f}, {39, 2.5f, 5.5f}},
};

// The index is the class number. Without classes all names stay empty; the hand-made places then
// use their spare numbers, and WidokSwiata adds no figures.
std::array<std::string, 256> Nazwy(const TKlasy* classes) {
    std::array<std::string, 256> names;
    if (classes != nullptr)
        for (std::size_t k = 0; k < 256; ++k)
            names[k] = (*classes)[k].Nazwa;
    return names;
}

// --- places found in the world -------------------------------------------------------------------
// The cell whose surroundings (a view's worth) hold the most cells that pass the test.
template <typename Test> bool Najlepsze(Test test, int& bestR, int& bestC) {
    int best = 0;
    // Tries every second cell, counting over 9 rows by 13 columns around it. The limits keep that
    // window at least one cell inside the map on each side, so a test may also look at the next
    // cell right or below, as the coast test in Sceny does.
    for (int r = 5; r < kBokMapy - 6; r += 2) {
        for (int c = 7; c < kBokMapy - 8; c += 2) {
            int n = 0;
            for (int dr = -4; dr <= 4; ++dr)
                for (int dc = -6; dc <= 6; ++dc)
                    n += test(r + dr, c + dc) ? 1 : 0;
            // The strict comparison keeps the first of equal spots, so the same world gives the
            // same view each time. When nothing passes, bestR and bestC are left untouched.
            if (n > best) {
                best = n;
                bestR = r;
                bestC = c;
            }
        }
    }
    return best > 0;
}

Widok WidokSwiata(const TMapa& m, int mapa, int r, int c, const std::array<std::string, 256>& names,
                  int klatka) {
    Widok w;
    w.mapa = &m;
    w.nrMapy = mapa;
    w.klatka = klatka;
    // Puts the point 24 pixels into the found cell at x = 320 and y = 215 on the screen. Near the
    // edge of the map the clamp wins, and the cell sits off that point.
    w.kameraX = std::clamp(c * kBokPola + 24 - 320, 0, kMaxKameraX);
    w.kameraY = std::clamp(r * kBokPola + 24 - 215, 0, kMaxKameraY);
    const int sx = w.kameraX / kBokPola, sy = w.kameraY / kBokPola;
    // Seeded from the cell, so a place gets the same figures on each run; row 5, column 7 gives
    // 1287. The calls below share this one sequence, so adding or moving one changes the figures
    // that follow.
    Random los(static_cast<std::uint64_t>(r * 256 + c));
    for (int rr = sy; rr <= sy + 9 && rr < kBokMapy; ++rr) {
        for (int cc = sx; cc <= sx + 14 && cc < kBokMapy; ++cc) {
            if (mapa == 0 && rr == 0 && cc == 0) continue;
            const std::uint16_t word = m.Wyzwalacze[mapa][rr][cc];
            const int kind = RodzajWyzwalacza(word), p = ParametrWyzwalacza(word);
            const float x = static_cast<float>(cc * kBokPola + 25),
                        y = static_cast<float>(rr * kBokPola + 25);
            // For these kinds the trigger's parameter is the class number. Classes without a name
            // are passed over.
            if (kind >= 13 && kind <= 82 && p > 0 && !names[static_cast<std::size_t>(p)].empty()) {
                Postac f;
                f.klasa = p;
                f.x = x;
                f.y = y;
                // Kinds 13 to 64 are hostile and face one of eight directions in steps of 45
                // degrees. Kinds 65 to 82 are not, and stay at 0.
                f.wrogi = kind <= 64;
                f.specjalna = los.Below(5) == 0;
                f.klatka = los.Below(3);
                f.stopien = f.wrogi ? static_cast<float>(los.Below(8) * 45) : 0.0f;
                w.postacie.push_back(f);
            } else if (kind == 91) {
                // Parameters below 13 become kind 1, which Rysuj draws with the map's shared tile.
                // From 13 on the kind is the parameter plus 13: 14 gives 27, which becomes tile 3.
                w.skarby.push_back({p < 13 ? 1 : (p == 13 ? 26 : (p == 20 ? 33 : p + 13)), x - 1, y - 1});
            }
        }
    }
    return w;
}

} // namespace

// Without a world the result holds just the hand-made places. The screen is declared before the
// list that is initialised with its address, so it is destroyed after it.
std::vector<Scena> Sceny(const std::vector<OilItem>& items, const TMapa* world, const TKlasy* classes) {
    TOmegaScreen screen;
    screen.Init();
    TOmegaImageList lista;
    for (const OilItem& stored : items) {
        TImageListItem item;
        item.Name = stored.name;
        item.Picture = stored.picture;
        item.TileWidth = stored.tileWidth;
        item.TileHeight = stored.tileHeight;
        item.TransparentColor = stored.transparentColor;
        item.Transparent = stored.transparent;
        // The order of the items must be kept, because Rysuj fetches them by their kItem numbers.
        lista.Items.push_back(std::move(item));
    }
    lista.Init(&screen);
    const std::array<std::string, 256> names = Nazwy(classes);
    std::vector<Scena> out;

    auto place = std::make_unique<TMapa>();
    const int r0 = 100, c0 = 100;
    for (std::size_t i = 0; i < std::size(kMiejsca); ++i) {
        // One scratch map serves all the places in turn, so it is emptied before each build. Each
        // frame is drawn before the next round clears the map that the Widok points to.
        place->Wyczysc();
        const Miejsce& miejsce = kMiejsca[i];
        Zbuduj(*place, miejsce, r0, c0);
        Widok w;
        w.mapa = place.get();
        w.nrMapy = miejsce.mapa;
        // the view starts a little inside the place, so partial cells show at the edges
        w.kameraX = c0 * kBokPola + 20;
        w.kameraY = r0 * kBokPola + 30;
        // Each place is shown at another moment of the animations, at frames 20, 27, 34, 41 and
        // 48.
        w.klatka = 20 + static_cast<int>(i) * 7;
        for (const Figura& f : kFigury[i]) {
            if (f.slowo == nullptr) break;
            Postac p;
            p.klasa = f.slowo[0] == 0 ? f.zapasowa : KlasaWedlugSlowa(names, f.slowo, f.zapasowa);
            // a world without this kind of creature shows none of its own in its place
            if (classes != nullptr && f.slowo[0] != 0 && KlasaWedlugSlowa(names, f.slowo, -1) < 0) continue;
            p.specjalna = f.specjalna;
            // The table counts in cells with fractions, so column 6.5 is the middle of the place's
            // seventh column.
            p.x = (static_cast<float>(c0) + f.kolumna) * kBokPola;
            p.y = (static_cast<float>(r0) + f.wiersz) * kBokPola;
            p.klatka = f.klatka;
            p.stopien = f.stopien;
            p.wrogi = f.wrogi;
            w.postacie.push_back(p);
        }
        // Chosen after the figures are gathered, because skipped ones move the later figures up.
        // The counts keep both indexes inside the list.
        w.wskazana = static_cast<int>(w.postacie.size()) > 2 ? 2 : -1;
        w.cel = static_cast<int>(w.postacie.size()) > 1 ? 1 : -1;
        for (const Lup& l : kLupy[i]) {
            if (l.rodzaj == 0) continue;
            w.skarby.push_back({l.rodzaj, (static_cast<float>(c0) + l.kolumna) * kBokPola,
                                (static_cast<float>(r0) + l.wiersz) * kBokPola});
        }
        screen.BeginRender();
        Rysuj(screen, lista, w);
        // The frame is taken while the render is still open, before EndRender.
        out.push_back({miejsce.nazwa, screen.Frame()});
        screen.EndRender();
    }

    if (world != nullptr) {
        struct Szukane {
            const char* nazwa;
            int mapa;
            std::function<bool(int, int)> test;
        };
        const TMapa& m = *world;
        auto kind = [&](int mapa, int r, int c) {
            return (mapa == 0 && r == 0 && c == 0)
                       ? 0
                       : static_cast<int>(RodzajWyzwalacza(m.Wyzwalacze[mapa][r][c]));
        };
        const Szukane szukane[] = {
            {"swiat-miasto", 0,
             [&](int r, int c) {
                 // Looks for the densest mix of entrances, kinds 1 to 6, and figures that are not
                 // hostile, kinds 65 to 82.
                 const int k = kind(0, r, c);
                 return (k >= 1 && k <= 6) || (k >= 65 && k <= 82);
             }},
            {"swiat-las", 0,
             [&](int r, int c) {
                 const int k = kind(0, r, c);
                 return k >= 13 && k <= 64 && KrainaGruntu(m.Grunty[0][r][c]) == kKrainaLas;
             }},
            {"swiat-krypta", 1,
             [&](int r, int c) {
                 const int k = kind(1, r, c);
                 return (k >= 13 && k <= 64) || m.Obiekty[1][r][c] != 0;
             }},
            {"swiat-wybrzeze", 0,
             [&](int r, int c) {
                 // Sand counts only with kGruntWoda directly to its right or below, so a shore
                 // facing left or up is found by its kGruntPlycizna cells alone.
                 const int g = m.Grunty[0][r][c];
                 return g == kGruntPlycizna || (g == kGruntPiasek && (m.Grunty[0][r][c + 1] == kGruntWoda ||
                                                                      m.Grunty[0][r + 1][c] == kGruntWoda));
             }},
        };
        for (const Szukane& s : szukane) {
            int r = 0, c = 0;
            // A spot with no match is left out, so the list may hold fewer world views than there
            // are searches.
            if (!Najlepsze(s.test, r, c)) continue;
            const Widok w = WidokSwiata(m, s.mapa, r, c, names, 24);
            screen.BeginRender();
            Rysuj(screen, lista, w);
            out.push_back({s.nazwa, screen.Frame()});
            screen.EndRender();
        }
    }
    return out;
}

} // namespace mapgfx
