#pragma once
// A small image list for scratch game folders: the first picture a 4 × 4 blue square named
// `pierwszy`, the others, up to `ile`, clear single pixels (enough pictures for the game to start).
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/oil_stream.h"

inline std::vector<std::uint8_t> ListaObrazow(const std::string& pierwszy, int ile = 1) {
    std::vector<OilItem> obrazy(static_cast<std::size_t>(ile));
    for (OilItem& o : obrazy)
        o.picture = Image(1, 1, 0);
    obrazy[0].name = pierwszy;
    obrazy[0].picture = Image(4, 4, 0xFF336699);
    return WriteOil(obrazy);
}
