// libFuzzer target: an image list (.oil) and the pictures made from it: the textures (a
// Filepath resolved inside the game folder, the colour key), the tile geometry, and drawing
// every item's first and last tile, whole, turned and scaled. The first byte chooses whether the
// list also stands in for one of the game's own lists, as a damaged file would, when it passes
// the check the game makes of that list at start-up: the system pictures (the menu and the map
// drawn), the map pictures (the map drawn) or the pack of class 1 (the map drawn with the hero).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "common/stan_gry.h"
#include "engine/image_list.h"
#include "fuzz/wspolne.h"
#include "shell/bledy.h"

namespace {

void rysujKazdy(TOmegaScreen& ekran, TOmegaImageList& lista) {
    ekran.BeginRender();
    const int ile = std::min(lista.Count(), 32);
    for (int i = 0; i < ile; ++i) {
        TImageListItem& item = lista.GetItem(i);
        const float x = static_cast<float>((i % 8) * 80);
        const float y = static_cast<float>((i / 8) * 120);
        (void)item.Tile(-1);
        (void)item.Tile(item.TileCount());
        item.Draw(x, y, 0);
        DrawParams p;
        p.rotation = 30;
        p.scaleX = 1.5f;
        p.scaleY = 0.5f;
        p.mirror = kMirrorHorizontal | kMirrorVertical;
        item.Draw(x, y, p, item.TileCount() - 1, 1);
        item.DrawRect(PixelRect{0, 0, item.TileWidth, item.TileHeight}, x, y);
        item.SetTileWidth(item.TileWidth / 2);
        item.Draw(x, y, 1, 0);
    }
    ekran.EndRender();
}

// The lists the game checks at start-up: enough pictures, or a pack named after its class.
bool przyjmowana(const TOmegaImageList& lista, int rodzaj) {
    if (rodzaj == 1) return lista.Count() >= kObrazySystemu;
    if (rodzaj == 2) return lista.Count() >= kObrazyMapy;
    return lista.Count() > 0 && std::string_view(lista.GetItem(0).Name).substr(0, 3) == "001";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int rodzaj = data[0] % 4;
    Scenariusz& s = rodzaj == 0 ? fuzz::GraWMenu() : fuzz::GraNaMapie();
    TOmegaImageList lista;
    lista.LoadFromMemory(std::vector<std::uint8_t>(data + 1, data + size));
    lista.Init(&s.gra.OmegaEkran, fuzz::FolderGry());
    rysujKazdy(s.gra.OmegaEkran, lista);
    if (rodzaj == 0 || !przyjmowana(lista, rodzaj)) return 0;

    TOmegaImageList& gry = rodzaj == 1   ? s.gra.OmegaSysGrafa
                           : rodzaj == 2 ? s.gra.OmegaMapGrafa
                                         : s.gra.OmegaP1Grafa;
    std::swap(gry, lista);
    if (rodzaj == 1) {
        Ekran = kEkranMenu;
        s.Klatki(1);
        Ekran = kEkranMapa;
    }
    s.Klatki(2);
    std::swap(gry, lista);
    return 0;
}
