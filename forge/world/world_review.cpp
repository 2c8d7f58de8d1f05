/*
 * Draws a generated world as one picture, the surface on the left and the crypts on the right,
 * each cell a block of 3 by 3 pixels. WorldReview paints in layers whose order matters: grounds
 * with their objects, then the marks of special cells, then the characters, each layer covering
 * the one before. The colour tables for grounds, objects and buildings hold plain RGB, and Argb
 * makes those colours opaque before they are drawn. Three small drawing helpers inside WorldReview
 * turn map, row and column into pixels. The world itself is only read.
 */
#include "forge/world/world_review.h"

#include <algorithm>

#include "forge/world/obiekty.h"

namespace swiat {

using namespace obiekty;

namespace {

// The helpers punkt and ramka add 1 to reach the middle pixel of a cell, which is right only for a
// size of 3. Change those offsets together with this value.
constexpr int kSkala = 3;   // pixels per cell
constexpr int kOdstep = 12; // between the two maps
// The same shade as ground 0 in KolorGruntu, but with the alpha already in place.
constexpr std::uint32_t kTlo = 0xFF101014;

std::uint32_t Argb(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// Mixes each colour channel on its own, procentB percent of b and the rest of a, rounding down:
// 100 and 200 at 25 percent give 125. The alpha of both inputs is ignored and the result is
// opaque. procentB must lie in 0..100, or a channel could spill into its neighbour.
std::uint32_t Mieszaj(std::uint32_t a, std::uint32_t b, int procentB) {
    const auto kanal = [&](int s) {
        const int x = static_cast<int>((a >> s) & 0xFF), y = static_cast<int>((b >> s) & 0xFF);
        return static_cast<std::uint32_t>((x * (100 - procentB) + y * procentB) / 100) << s;
    };
    return 0xFF000000u | kanal(16) | kanal(8) | kanal(0);
}

std::uint32_t KolorGruntu(std::uint8_t g) {
    switch (g) {
    case 0:
        return 0x101014;
    case kGruntTrawa:
        return 0x4E8C34;
    case kGruntDroga:
        return 0xA08458;
    case kGruntPopiol:
        return 0x6E3A2A;
    case kGruntSkala:
        return 0x85878A;
    case kGruntBruk:
        return 0xB8AEA0;
    case kGruntSawanna:
        return 0xC9AE55;
    case kGruntSciolka:
        return 0x35572A;
    case kGruntCzerwonaZiemia:
        return 0xA45C38;
    case kGruntLaka:
        return 0x74A848;
    case kGruntDzungla:
        return 0x2E5A2A;
    case kGruntPiasek:
        return 0xE6D59C;
    case kGruntMech:
        return 0x4C9A3C;
    case kGruntSnieg:
        return 0xE8EEF2;
    case kGruntBazalt:
        return 0x3A3034;
    case kGruntBloto:
        return 0x6A5A3A;
    case kGruntWoda:
        return 0x1F4E8C;
    case kGruntKrypta:
        return 0x6A6470;
    case kGruntGestwina:
        return 0x24482A;
    case kGruntSchodyWDol:
        return 0x202020;
    case kGruntSchodyWGore:
        return 0xD0D0D0;
    case kGruntPomost:
        return 0x8A6238;
    case kGruntJaskinia:
        return 0x5A5046;
    case kGruntPlyty:
        return 0x4A3A3A;
    case kGruntZwir:
        return 0x9E9A90;
    case kGruntPlycizna:
        return 0x4F8EC0;
    case kGruntBagno:
        return 0x4A6A3A;
    case kGruntSwietlik:
        return 0x6AB86A;
    case kGruntSkorupa:
        return 0x8A3A1C;
    case kGruntLawa:
        return 0xFF6A10;
    case kGruntZar:
        return 0xC04A20;
    case kGruntZrodlo:
        return 0x40C8F0;
    case kGruntRuny:
        return 0x8A70C8;
    case kGruntKrag:
        return 0xD040F0;
    default:
        // Bright magenta makes a ground without a colour of its own stand out in the picture.
        return 0xFF00FF;
    }
}

// What an object looks like from far above; 0 keeps the ground.
std::uint32_t KolorObiektu(std::uint8_t o) {
    switch (o) {
    case kObiektDab:
    case kObiektBrzoza:
    case kObiektKrzak:
        return 0x1E5A1A;
    case kObiektSosna:
    case kObiektSwierk:
        return 0x14401E;
    case kObiektAkacja:
    case kObiektBaobab:
        return 0x6A7A24;
    case kObiektSuchyKrzak:
        return 0x8A7A3A;
    case kObiektPalma:
        return 0x2A8A3A;
    case kObiektDrzewoDzungli:
    case kObiektLiany:
        return 0x0E3A16;
    case kObiektPaproc:
    case kObiektGrzyb:
        return 0x3A7A2A;
    case kObiektKamien:
    case kObiektGlaz:
        return 0x6A6A6A;
    case kObiektTurnia:
        return 0x4A4A52;
    case kObiektKrysztal:
        return 0xA0E0FF;
    case kObiektMartweDrzewo:
    case kObiektKosci:
        return 0x2A1A18;
    case kObiektObsydian:
        return 0x140C18;
    case kObiektKomin:
        return 0xFF8A20;
    case kObiektDachLewy:
    case kObiektDachSrodek:
    case kObiektDachPrawy:
        return 0xA03A2A;
    case kObiektDachPiekla:
        return 0x3A1020;
    case kObiektSciana:
    case kObiektDrzwi:
    case kObiektScianaPiekla:
        return 0x7A5A3A;
    case kObiektPlotPoziomy:
    case kObiektPlotPionowy:
        return 0x5A3A1A;
    case kObiektMur:
    case kObiektMurPiekla:
        return 0x3A3A3A;
    case kObiektScianaKrypty:
        return 0x2A2630;
    case kObiektSkalaKrypty:
        return 0x302820;
    case kObiektLodz:
    case kObiektPal:
        return 0x6A4A2A;
    case kObiektGruz:
    case kObiektPieczec:
    case kObiektKrata:
        return 0xFF2020;
    default:
        // Grey for objects without a colour of their own. Object 0 would land here too, so the
        // caller has to skip empty cells before asking.
        return 0x505050;
    }
}

std::uint32_t KolorPoziomu(int poziom) {
    // Green at 0, yellow at 50, red at 100.
    const int t = std::clamp(poziom, 0, 100);
    // Red climbs over the lower half while green stays full, then green falls while red stays
    // full: level 25 gives red 127 and green 255, level 75 gives red 255 and green 127.
    const int r = t < 50 ? t * 255 / 50 : 255;
    const int g = t < 50 ? 255 : (100 - t) * 255 / 50;
    // Already opaque, so callers use it without Argb, unlike the colours from the tables.
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | 0x20u;
}

std::uint32_t KolorBudynku(int k) {
    // Kinds start at 1, so entry 0 is only a filler. A kind outside 1..6 comes out white, the same
    // as kind 4.
    static constexpr std::uint32_t kKolory[7] = {0,        0xFF8A20, 0x4080FF, 0xFFE040,
                                                 0xFFFFFF, 0x20E0E0, 0xB040FF};
    return k >= 1 && k <= 6 ? kKolory[k] : 0xFFFFFF;
}

} // namespace

Image WorldReview(const TSwiat& swiat) {
    const TMapa& m = *swiat.Mapa;
    const int bok = 256 * kSkala;
    // 1548 by 768 pixels: two maps of 768 with a gap of 12 between them.
    Image obraz(2 * bok + kOdstep, bok, kTlo);
    // Fills a whole cell without a range check, so the map must be 0 or 1 and the row and column
    // 0..255.
    const auto pole = [&](int mapa, int r, int c, std::uint32_t kolor) {
        const int x0 = mapa * (bok + kOdstep) + c * kSkala, y0 = r * kSkala;
        for (int y = 0; y < kSkala; ++y)
            for (int x = 0; x < kSkala; ++x)
                obraz.at(x0 + x, y0 + y) = kolor;
    };
    const auto punkt = [&](int mapa, int r, int c, std::uint32_t kolor) {
        obraz.at(mapa * (bok + kOdstep) + c * kSkala + 1, r * kSkala + 1) = kolor;
    };
    // Draws a square outline d pixels away from the middle pixel of the cell. At d = 1 it would
    // lie on the cell's own edge; at 2 and 3 it runs through the neighbouring cells. It is clipped
    // to the picture but not to its map: a frame of 3 at the last surface column still ends inside
    // the gap, and a much larger one would reach the other map.
    const auto ramka = [&](int mapa, int r, int c, int d, std::uint32_t kolor) {
        const int x0 = mapa * (bok + kOdstep) + c * kSkala + 1, y0 = r * kSkala + 1;
        for (int k = -d; k <= d; ++k)
            for (const auto& [x, y] : {std::pair{x0 + k, y0 - d}, std::pair{x0 + k, y0 + d},
                                       std::pair{x0 - d, y0 + k}, std::pair{x0 + d, y0 + k}})
                if (x >= 0 && y >= 0 && x < obraz.width && y < obraz.height) obraz.at(x, y) = kolor;
    };
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                const auto R = static_cast<std::size_t>(r), C = static_cast<std::size_t>(c),
                           M = static_cast<std::size_t>(mapa);
                std::uint32_t kolor = Argb(KolorGruntu(m.Grunty[M][R][C]));
                // Land shades the water it reaches into, as the transitions do in the game.
                const std::uint8_t n = m.NadGrunty[M][R][C];
                // The low four bits hold the ground that reaches in, the high four bits the
                // corners it covers, so a value above 15 has at least one corner. Each corner adds
                // 12 percent of that ground's colour: 0x35 mixes in 24 percent of ground 5, and
                // four corners give 48.
                if (n > 15 && (n & 15) != 0) {
                    int rogi = 0;
                    for (int b = 4; b < 8; ++b)
                        rogi += (n >> b) & 1;
                    kolor = Mieszaj(kolor, Argb(KolorGruntu(static_cast<std::uint8_t>(n & 15))), rogi * 12);
                }
                // On the crypt map a cell that belongs to no crypt and holds no object is painted
                // as background. Obszar has a separate table for each map, hence the index for map
                // 0 even here.
                if (mapa == 1 && swiat.Obszar[1][IndeksPola(0, r, c)] == 0 && m.Obiekty[M][R][C] == 0)
                    kolor = kTlo; // solid rock
                pole(mapa, r, c, kolor);
                const std::uint8_t o = m.Obiekty[M][R][C];
                if (o != 0) {
                    const std::uint32_t ko = Argb(KolorObiektu(o));
                    // Relies on the numeric order of the object constants: whatever is numbered
                    // from kObiektMur to kObiektDrzwi fills its cell with solid colour.
                    // Renumbering objects changes what counts as a building.
                    const bool budowla = o >= kObiektMur && o <= kObiektDrzwi;
                    const bool sciana = o == kObiektScianaKrypty || o == kObiektSkalaKrypty ||
                                        o == kObiektMurPiekla || o == kObiektDachPiekla ||
                                        o == kObiektScianaPiekla;
                    if (budowla || sciana) {
                        pole(mapa, r, c, ko);
                    } else {
                        // Plants and rocks tint their cell, so that woods read as woods.
                        pole(mapa, r, c, Mieszaj(kolor, ko, 55));
                        // The pure colour in the middle keeps a single tree or rock visible on its
                        // tinted cell.
                        punkt(mapa, r, c, ko);
                    }
                }
            }
    // Triggers over the ground.
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                const std::uint16_t w =
                    m.Wyzwalacze[static_cast<std::size_t>(mapa)][static_cast<std::size_t>(r)]
                                [static_cast<std::size_t>(c)];
                const std::uint8_t k = RodzajWyzwalacza(w);
                // The marks need a pass of their own after all the grounds, because frames reach
                // into neighbouring cells and would be painted over by the cells drawn later. The
                // role decides the mark, not the trigger kind: the start and the other exits share
                // a kind but look different.
                switch (swiat.Rola[static_cast<std::size_t>(mapa)][IndeksPola(0, r, c)]) {
                case TRolaPola::Budynek:
                    pole(mapa, r, c, Argb(KolorBudynku(k)));
                    ramka(mapa, r, c, 2, 0xFF000000);
                    break;
                case TRolaPola::Krypta:
                    ramka(mapa, r, c, 2, 0xFFFFFFFF);
                    pole(mapa, r, c, 0xFF000000);
                    break;
                case TRolaPola::Portal:
                    ramka(mapa, r, c, 3, 0xFFFF40FF);
                    ramka(mapa, r, c, 2, 0xFFFF40FF);
                    break;
                case TRolaPola::Wyjscie:
                    ramka(mapa, r, c, 2, 0xFF40FFFF);
                    break;
                case TRolaPola::Start:
                    ramka(mapa, r, c, 3, 0xFFFFFFFF);
                    ramka(mapa, r, c, 2, 0xFF000000);
                    pole(mapa, r, c, 0xFFFFFFFF);
                    break;
                case TRolaPola::Bariera:
                    pole(mapa, r, c, 0xFFFF0000);
                    break;
                case TRolaPola::Skarb:
                    punkt(mapa, r, c, 0xFFFFE000);
                    break;
                // Cells of monsters and people need no mark here, as they are drawn from the
                // character list below, which also knows their levels.
                default:
                    break;
                }
            }
    for (const TPostacSwiata& p : swiat.Postacie) {
        const std::uint32_t kolor = p.Potwor ? KolorPoziomu(p.Poziom) : 0xFFFFFFFF;
        pole(p.Pole.Mapa, p.Pole.R, p.Pole.C, kolor);
        // The frame tells quest characters from the rest. The red one depends on the exact role
        // text "boss" that TBudowa::Zadania hands on.
        if (p.Zadanie != 0)
            ramka(p.Pole.Mapa, p.Pole.R, p.Pole.C, 2, p.Rola == "boss" ? 0xFFFF0000 : 0xFFFF00FF);
    }
    return obraz;
}

} // namespace swiat
