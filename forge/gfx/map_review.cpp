// Review pictures of the map list. The contact sheets show every tile of an item at its own size
// (and at twice its size for the small ones) over a chequered ground.
#include "forge/gfx/map_review.h"

#include <algorithm>

#include "engine/file_io.h"
#include "engine/png_codec.h"
#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx {
using namespace kit;
namespace {

// Composes large sheets from the tiles of the map's picture items and saves them as PNG files to
// be looked at by eye. WriteMapReview picks each item by its kItem index, lets GroundRepeats or
// ContactSheet build the sheet in memory, and passes the result to SavePng; the last two items are
// saved as they stand. The items are only read. A picture that encodes to nothing counts as a
// failed save, just like a failed write.
bool SavePng(const std::string& file, const Image& picture) {
    const std::vector<std::uint8_t> png = EncodePng(picture);
    return !png.empty() && WriteFileAtomically(file, png);
}

// Every tile of an item, `zoom` times its size, over a chequered ground so that transparency
// shows.
Image ContactSheet(const OilItem& item, int zoom, int columns) {
    const int tw = item.tileWidth, th = item.tileHeight;
    const int count = (item.picture.width / tw) * (item.picture.height / th);
    // Rounds up so that a part-filled last row still gets its space: 23 tiles in 10 columns give
    // (23 + 9) / 10 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int gap = 4;
    Image out(columns * (tw * zoom + gap) + gap, rows * (th * zoom + gap) + gap, 0xFF202024u);
    for (int i = 0; i < count; ++i) {
        const int ox = gap + (i % columns) * (tw * zoom + gap), oy = gap + (i / columns) * (th * zoom + gap);
        const Image tile = GetTile(item.picture, tw, th, i);
        for (int y = 0; y < th * zoom; ++y) {
            for (int x = 0; x < tw * zoom; ++x) {
                // The chequer is counted in sheet pixels, so its squares stay 6 pixels wide at any
                // zoom.
                const bool light = ((x / 6) + (y / 6)) % 2 == 0;
                out.at(ox + x, oy + y) = light ? 0xFF9A9A9Au : 0xFF6E6E6Eu;
            }
        }
        // The enlarged tile is built apart and then blended, so the chequer shows through its
        // clear pixels. Dividing by zoom repeats each source pixel without smoothing: at zoom 2,
        // columns 6 and 7 both read source column 3.
        Image big(tw * zoom, th * zoom);
        for (int y = 0; y < th * zoom; ++y)
            for (int x = 0; x < tw * zoom; ++x)
                big.at(x, y) = tile.at(x / zoom, y / zoom);
        Blend(out, big, ox, oy);
    }
    return out;
}

// Each ground repeated 3 × 3 times, to show the seams (or their absence).
Image GroundRepeats(const OilItem& item) {
    const int count = (item.picture.width / kTile) * (item.picture.height / kTile);
    const int columns = 8, block = 3 * kTile, gap = 6;
    const int rows = (count + columns - 1) / columns;
    Image out(columns * (block + gap) + gap, rows * (block + gap) + gap, 0xFF202024u);
    for (int i = 0; i < count; ++i) {
        const Image tile = GetTile(item.picture, kTile, kTile, i);
        const int ox = gap + (i % columns) * (block + gap), oy = gap + (i / columns) * (block + gap);
        for (int y = 0; y < block; ++y)
            for (int x = 0; x < block; ++x)
                out.at(ox + x, oy + y) = 0xFF9A9A9Au;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Blend(out, tile, ox + c * kTile, oy + r * kTile);
    }
    return out;
}

} // namespace

bool WriteMapReview(const std::vector<OilItem>& items, const std::string& dir) {
    bool ok = true;
    // The &= runs each save even after an earlier one has failed, where && would skip the rest.
    // The item indexes are not checked, so the list must hold all the items named here.
    ok &= SavePng(dir + "/mapa-grunty.png", GroundRepeats(items[kItemGrunty]));
    ok &= SavePng(dir + "/mapa-obiekty.png", ContactSheet(items[kItemObiekty], 2, 10));
    ok &= SavePng(dir + "/mapa-cienie.png", ContactSheet(items[kItemCienie], 1, 10));
    ok &= SavePng(dir + "/mapa-postacie.png", ContactSheet(items[kItemPostacie], 2, 12));
    ok &= SavePng(dir + "/mapa-postacie-specjalne.png", ContactSheet(items[kItemPostacieSpecjalne], 2, 12));
    ok &= SavePng(dir + "/mapa-wejscia.png", ContactSheet(items[kItemWejscia], 2, 13));
    ok &= SavePng(dir + "/mapa-skarby.png", ContactSheet(items[kItemSkarby], 2, 10));
    ok &= SavePng(dir + "/mapa-znaczniki.png", ContactSheet(items[kItemZnaczniki], 3, 8));
    ok &= SavePng(dir + "/mapa-swiat.png", items[kItemMapaSwiata].picture);
    ok &= SavePng(dir + "/mapa-ciemnosc.png", items[kItemCiemnosc].picture);
    return ok;
}

} // namespace mapgfx
