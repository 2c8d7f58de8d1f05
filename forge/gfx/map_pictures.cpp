// Gfx/Mapa.oil: gathers the pictures of every item in list order and writes the file.
#include "forge/gfx/map_pictures.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/file_io.h"
#include "forge/gfx/map_grunty.h"
#include "forge/gfx/map_obiekty.h"
#include "forge/gfx/map_postacie.h"
#include "forge/gfx/map_review.h"
#include "forge/gfx/map_swiat.h"
#include "forge/gfx/map_znaki.h"
#include "forge/gfx/wyglady_klas.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"
#include "forge/world/obiekty.h"
#include "world/mapa.h"

namespace {

using namespace mapgfx;
using namespace kit;

// Builds the ten items of the map image list and writes them as one file. ForgeMapPictures loads
// the world and the class looks, then MapPictures lets Policz settle how many numbered pictures
// are needed, draws them, and packs them through Tiles (a sheet of equal cells) or Whole (one
// picture). Positions in the sheets are the numbers the pictures go by, so drawing order matters.
// The ground and object pictures are kept until the end, because the world-map picture is made
// from them too.
constexpr int kColumns = 10; // 490 pixels: the sheets fit a 512-wide texture

// How many pictures of each numbered kind the world needs.
struct Liczby {
    // These defaults are floors: Policz raises them and never lowers them.
    int grunty = obiekty::kLiczbaGruntow;
    int obiekty = obiekty::kLiczbaObiektow;
    int klasy = kMinKlas;
};

Liczby Policz(const TMapa* world, const TKlasy* classes) {
    Liczby n;
    if (world != nullptr) {
        for (int m = 0; m < 2; ++m) {
            for (int r = 0; r < kBokMapy; ++r) {
                for (int c = 0; c < kBokMapy; ++c) {
                    const int g = world->Grunty[m][r][c];
                    // Grounds count from 0, so number g needs g + 1 pictures; objects count from
                    // 1, so below their highest number is itself the count.
                    n.grunty = std::max(n.grunty, g + 1);
                    if (g >= 45) n.grunty = std::max(n.grunty, g - 3 + 1);
                    n.obiekty = std::max(n.obiekty, static_cast<int>(world->Obiekty[m][r][c]));
                    const std::uint16_t w = world->Wyzwalacze[m][r][c];
                    const int kind = RodzajWyzwalacza(w);
                    // For these kinds the trigger's parameter is taken as a class number; counting
                    // other parameters would add needless sprites.
                    if (kind >= 13 && kind <= 82)
                        n.klasy = std::max(n.klasy, static_cast<int>(ParametrWyzwalacza(w)));
                }
            }
        }
    }
    if (classes != nullptr) {
        // The highest named class sets the count, so unnamed numbers below it are drawn as well.
        // If 57 is the last name, 57 classes are drawn.
        for (int k = 1; k < 256; ++k)
            if (!(*classes)[static_cast<std::size_t>(k)].Nazwa.empty()) n.klasy = std::max(n.klasy, k);
    }
    return n;
}

// The index in `tiles` becomes the place in the sheet, so callers must push pictures in number
// order without gaps.
OilItem Tiles(const char* name, const std::vector<Image>& tiles) {
    OilItem item;
    item.name = name;
    item.tileWidth = kTile;
    item.tileHeight = kTile;
    item.picture = Sheet(kTile, kTile, static_cast<int>(tiles.size()), kColumns);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        PutTile(item.picture, kTile, kTile, static_cast<int>(i), tiles[i]);
    return item;
}

// Leaves the tile size at OilItem's own defaults.
OilItem Whole(const char* name, Image picture) {
    OilItem item;
    item.name = name;
    item.picture = std::move(picture);
    return item;
}

} // namespace

// Each slot is filled through its kItem constant, so the order of the steps here is free, but a
// new constant needs both a larger kLiczbaItemow and a step that fills it.
std::vector<OilItem> MapPictures(const TMapa* world, const TKlasy* classes, const wyglady::TWyglady& looks) {
    const Liczby n = Policz(world, classes);
    std::vector<OilItem> items(kLiczbaItemow);

    const std::vector<Image> grounds = GroundPictures(n.grunty);
    items[kItemGrunty] = Tiles("Grunty", grounds);

    std::vector<Image> objects, shadows;
    // Object o lands at index o - 1, and its shadow at the same index of the other sheet.
    for (int o = 1; o <= n.obiekty; ++o) {
        objects.push_back(ObjectPicture(o));
        shadows.push_back(ObjectShadow(objects.back()));
    }
    items[kItemObiekty] = Tiles("Obiekty", objects);
    items[kItemCienie] = Tiles("Cienie", shadows);

    std::vector<Image> ordinary, special;
    for (int k = 1; k <= n.klasy; ++k) {
        const Wyglad& look = wyglady::WygladKlasy(looks, k).mapa;
        // Class k, frame f lands at index (k - 1) * 3 + f in both sheets: class 5, frame 2 is
        // picture 14.
        for (int f = 0; f < 3; ++f) {
            ordinary.push_back(CharacterFrame(look, f, false));
            special.push_back(CharacterFrame(look, f, true));
        }
    }
    items[kItemPostacie] = Tiles("Postacie", ordinary);
    items[kItemPostacieSpecjalne] = Tiles("PostacieSpecjalne", special);

    std::vector<Image> entrances, pickups, markers;
    for (int i = 0; i < kLiczbaWejsc; ++i)
        entrances.push_back(EntrancePicture(i));
    for (int i = 0; i < kLiczbaSkarbowMapy; ++i)
        pickups.push_back(PickupPicture(i));
    for (int i = 0; i < kLiczbaZnacznikow; ++i)
        markers.push_back(MarkerPicture(i));
    items[kItemWejscia] = Tiles("Wejscia", entrances);
    items[kItemSkarby] = Tiles("Skarby", pickups);
    items[kItemZnaczniki] = Tiles("Znaczniki", markers);

    items[kItemMapaSwiata] = Whole("MapaSwiata", WorldMapPicture(world, grounds, objects));
    items[kItemCiemnosc] = Whole("Ciemnosc", CryptDarkness());
    return items;
}

int ForgeMapPictures(const std::string& contentDir, const std::string& gameDir,
                     const std::string& reviewDir) {
    auto world = std::make_unique<TMapa>();
    auto classes = std::make_unique<TKlasy>();
    bool haveWorld = false;
    const std::string mapFile = gameDir + "/World.map";
    if (auto bytes = ReadFileBytes(mapFile); bytes && !bytes->empty()) {
        const TWynikMapy result = CzytajWorldMap(*bytes, *world, *classes);
        // After a failed read the two objects may be half filled; haveWorld stays false, so they
        // are passed on as null.
        if (result.Kod == 0) {
            haveWorld = true;
        } else {
            std::fprintf(stderr, "forge map-gfx: %s cannot be read (code %d); drawing without it\n",
                         mapFile.c_str(), result.Kod);
        }
    } else {
        std::fprintf(stderr, "forge map-gfx: no %s yet; drawing without it\n", mapFile.c_str());
    }
    // Unlike the map, the looks are required: without them no sprite can be drawn.
    wyglady::TWyglady looks;
    try {
        looks = wyglady::WczytajZTresci(contentDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge map-gfx: %s\n", e.what());
        return 1;
    }
    // Checked against the map's own class table, so it is skipped without a map. All the gaps are
    // printed before giving up.
    if (haveWorld) {
        const std::vector<std::string> missing = wyglady::BrakujaceWyglady(looks, *classes);
        for (const std::string& m : missing)
            std::fprintf(stderr, "forge map-gfx: %s\n", m.c_str());
        if (!missing.empty()) return 1;
    }
    const std::vector<OilItem> items =
        MapPictures(haveWorld ? world.get() : nullptr, haveWorld ? classes.get() : nullptr, looks);

    const std::string file = gameDir + "/Gfx/Mapa.oil";
    const std::vector<std::uint8_t> oil = WriteOil(items);
    // An identical file is left untouched; a missing or unreadable one counts as different.
    if (auto old = ReadFileBytes(file); !(old && *old == oil)) {
        if (!WriteFileAtomically(file, oil)) {
            std::fprintf(stderr, "forge map-gfx: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    // An empty reviewDir turns the review off. A failure here returns 1 although Mapa.oil is
    // already in place.
    if (!reviewDir.empty() && !WriteMapReview(items, reviewDir)) {
        std::fprintf(stderr, "forge map-gfx: cannot write the review pictures into %s\n", reviewDir.c_str());
        return 1;
    }
    return 0;
}
