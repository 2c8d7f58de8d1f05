#pragma once
// The image-list file (.oil): a resource header followed by a binary component stream whose
// root holds one collection, List, of picture items. WriteOil is what the forge writes;
// ReadOil is what the game reads, and it accepts any valid stream of this kind, including the
// value forms other writers use. The byte layout is described at the top of oil_stream.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"

// The colour key every item starts with: fuchsia, as 0x00BBGGRR.
constexpr std::int64_t kOilDefaultTransparentColor = 0xFF00FF;

// One picture item as the file stores it.
struct OilItem {
    std::string name;
    Image picture;                                               // empty when the item has no picture
    int tileWidth = 0;                                           // below 1: the whole picture width
    int tileHeight = 0;                                          // below 1: the whole picture height
    std::int64_t transparentColor = kOilDefaultTransparentColor; // 0x00BBGGRR
    bool transparent = false;
    std::string filepath;
};

struct OilReadResult {
    std::vector<OilItem> items; // on damage: the items read completely before it
    bool damaged = false;
};

// The whole file. Items whose pictures are empty are written without picture data.
std::vector<std::uint8_t> WriteOil(const std::vector<OilItem>& items);

// Never reads outside the bytes, never allocates from a length that the bytes cannot hold.
OilReadResult ReadOil(std::span<const std::uint8_t> bytes);

// The name a colour is written with (clFuchsia, ...), or an empty string when it has none.
std::string OilColorName(std::int64_t color);
