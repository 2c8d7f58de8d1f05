#pragma once
// The map pictures, Gfx/Mapa.oil: ground and transition tiles, objects and their shadows,
// character sprites, entrances, pick-ups, markers, the world-map picture and the crypt darkness.
#include <map>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "engine/oil_stream.h"

class TMapa;
namespace wyglady {
struct TWygladKlasy;
using TWyglady = std::map<int, TWygladKlasy>;
} // namespace wyglady

// The items of Gfx/Mapa.oil, in list order.
namespace mapgfx {
inline constexpr int kTile = 49; // a map cell, and every map tile

inline constexpr int kItemGrunty = 0;
inline constexpr int kItemObiekty = 1;
inline constexpr int kItemPostacie = 2;
inline constexpr int kItemPostacieSpecjalne = 3;
inline constexpr int kItemWejscia = 4;
inline constexpr int kItemSkarby = 5;
inline constexpr int kItemZnaczniki = 6;
inline constexpr int kItemMapaSwiata = 7;
inline constexpr int kItemCiemnosc = 8;
inline constexpr int kItemCienie = 9;
inline constexpr int kLiczbaItemow = 10;

inline constexpr int kMinKlas = 40;           // classes drawn when the world names fewer
inline constexpr int kLiczbaWejsc = 13;       // entrances 0..5, the fight mark 12
inline constexpr int kLiczbaSkarbowMapy = 50; // pick-ups, and picture 49 the not-met figure
inline constexpr int kLiczbaZnacznikow = 8;
inline constexpr int kBokMapySwiata = 1024; // 256 cells at 4 pixels
} // namespace mapgfx

// The whole list. `world` and `classes` may be null (no World.map yet): then every ground and
// object number gets its picture, classes 1..40 are drawn, and the world-map picture is water.
std::vector<OilItem> MapPictures(const TMapa* world, const TKlasy* classes, const wyglady::TWyglady& looks);

// Reads gameDir/World.map (for the world-map picture and the numbers the world uses) and writes
// gameDir/Gfx/Mapa.oil, and review pictures into reviewDir. Returns 0, or 1 with a message.
int ForgeMapPictures(const std::string& contentDir, const std::string& gameDir, const std::string& reviewDir);
