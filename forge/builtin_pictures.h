#pragma once
// The pictures built into the game window: the two glyph sheets of the game font, the wait
// plate and the black brightness overlay, in that order.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/oil_stream.h"
#include "forge/glyph_sheet.h"

// Where the forge finds the DejaVu fonts unless told otherwise.
inline const std::string kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

constexpr int kBigFontTileWidth = 15, kBigFontTileHeight = 24, kBigFontTiles = 56;
constexpr int kSmallFontTileWidth = 8, kSmallFontTileHeight = 17, kSmallFontTiles = 57;
constexpr int kWaitPlateWidth = 334, kWaitPlateHeight = 56;
constexpr int kGammaWidth = 640, kGammaHeight = 480;

GlyphSheetStyle BigFontStyle(const std::string& fontFolder);
GlyphSheetStyle SmallFontStyle(const std::string& fontFolder);

// The "ZACZEKAJ..." plate shown on black while the game loads or waits for the other player.
Image DrawWaitPlate(const std::string& fontFolder);

// The four items of the built-in list. Throws std::runtime_error when a font is missing.
std::vector<OilItem> BuiltinPictures(const std::string& fontFolder = kDejaVuFolder);

// A C++ source file that defines WbudowaneObrazyOil() over these bytes.
std::string EmbedBuiltinList(std::span<const std::uint8_t> oil);
