// Character sprites, drawn from each class's figure (map_wyglad.h), so that any class table gives
// readable, distinct figures. Figures are seen from above, facing down the screen, lit from the
// top-left; the specialised variant wears a glow of its power colour, gold trim and deeper colours.
#include "forge/gfx/map_postacie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "forge/gfx/map_pictures.h"
#include "forge/gfx/map_postacie_czesci.h"
#include "forge/gfx/map_wyglad.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx {
using namespace kit;
using namespace postacie;

namespace {

// Code page 1250 capitals folded to plain ASCII (Ą → A, Ł → L, ...), for matching words.
std::string Zloz(std::string_view name) {
    std::string out;
    for (char ch : name) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xA5:
        case 0xB9:
            out += 'A';
            break;
        case 0xC6:
        case 0xE6:
            out += 'C';
            break;
        case 0xCA:
        case 0xEA:
            out += 'E';
            break;
        case 0xA3:
        case 0xB3:
            out += 'L';
            break;
        case 0xD1:
        case 0xF1:
            out += 'N';
            break;
        case 0xD3:
        case 0xF3:
            out += 'O';
            break;
        case 0x8C:
        case 0x9C:
            out += 'S';
            break;
        case 0x8F:
        case 0x9F:
        case 0xAF:
        case 0xBF:
            out += 'Z';
            break;
        default:
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    return out;
}

} // namespace

// Returns the lowest class number from 5 to 255 whose name contains the word. Numbers 0 to 4 come
// back only if passed as the fallback, which is returned unchecked. The name goes through Zloz but
// the word does not, so it must already be in the form Zloz produces. An empty word matches at
// once and gives 5.
int KlasaWedlugSlowa(const std::array<std::string, 256>& names, std::string_view word, int fallback) {
    for (int k = 5; k < 256; ++k)
        if (Zloz(names[static_cast<std::size_t>(k)]).find(word) != std::string::npos) return k;
    return fallback;
}

Image CharacterFrame(const Wyglad& look, int frame, bool special) {
    Wyglad w = look;
    // People and beasts are drawn a size larger than their proportions are written in.
    if (w.ksztalt == Ksztalt::Czlowiek || w.ksztalt == Ksztalt::Zwierz)
        w.rozmiar = std::min(w.rozmiar * 1.2, 1.5);
    Canvas c(kTile, kTile);
    switch (w.ksztalt) {
    case Ksztalt::Czlowiek:
        DrawHuman(c, w, frame, special);
        break;
    case Ksztalt::Zwierz:
        DrawBeast(c, w, frame, special);
        break;
    case Ksztalt::Pajak:
        DrawSpider(c, w, frame, special);
        break;
    case Ksztalt::Skorpion:
        DrawScorpion(c, w, frame, special);
        break;
    case Ksztalt::Waz:
        DrawSnake(c, w, frame, special);
        break;
    case Ksztalt::Skrzydlaty:
        DrawWinged(c, w, frame, special, false);
        break;
    case Ksztalt::Smok:
        DrawWinged(c, w, frame, special, true);
        break;
    case Ksztalt::Sluz:
        DrawSlime(c, w, frame, special);
        break;
    case Ksztalt::Krab:
        DrawCrab(c, w, frame, special);
        break;
    case Ksztalt::Zywiolak:
        DrawElemental(c, w, frame, special);
        break;
    case Ksztalt::Duch:
        DrawGhost(c, w, frame, special);
        break;
    }
    Image out = c.ToImage();
    // Keep a clear border: the game draws these turned and smoothed, and the sheet's neighbours
    // must not bleed in.
    for (int i = 0; i < kTile; ++i)
        out.at(i, 0) = out.at(i, kTile - 1) = out.at(0, i) = out.at(kTile - 1, i) = 0;
    return out;
}

} // namespace mapgfx
