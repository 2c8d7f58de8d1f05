#pragma once
// Image lists: ordered lists of named pictures, each cut into equal tiles, drawn as textured
// quads on the screen. Lists are read from .oil files (engine/oil_stream.h).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/image.h"
#include "engine/screen.h"

// The full form of a draw: rotation in degrees about a centre given as fractions of the tile,
// scale (0 means 1), a colour that multiplies the texels (its alpha is the opacity) and mirror flags.
struct DrawParams {
    float rotation = 0;
    float centerX = 0.5f;
    float centerY = 0.5f;
    float scaleX = 1;
    float scaleY = 1;
    TOmegaColor color = kOpaqueWhite;
    unsigned mirror = 0; // kMirrorHorizontal | kMirrorVertical
};
constexpr unsigned kMirrorHorizontal = 1;
constexpr unsigned kMirrorVertical = 2;

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
};

// Texture coordinates of one tile, in 0..1 of the texture size.
struct TileCoords {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

constexpr std::int64_t kClFuchsia = 0xFF00FF; // 0x00BBGGRR

class TImageListItem {
  public:
    // Stored properties.
    std::string Name;
    // Empty when the item has no picture. Init applies the colour key to it in place: from then
    // on it is also the texture's top-left corner (see RealWidth).
    Image Picture;
    int TileWidth = 0;
    int TileHeight = 0;
    std::int64_t TransparentColor = kClFuchsia; // 0x00BBGGRR, as stored
    bool Transparent = false;
    std::string Filepath;

    // Made by Init.
    int ImageWidth = 1, ImageHeight = 1;
    int NumOfColumns = 1, NumOfRows = 1;

    // The texture's size: the powers of two (at least 2) the picture fits in. The picture stands
    // in its top-left corner; every other texel is transparent black. Tile coordinates are
    // fractions of this size.
    int RealWidth() const;
    int RealHeight() const;

    // Makes the texture (the folder resolves a relative Filepath); binds the item to a screen.
    void Init(TOmegaScreen* screen, const std::string& gameFolder = {});
    void UnInit();
    bool HasTexture() const { return initialised_ && !Picture.empty(); }

    // Changes the tile width at run time (bars of variable length); below 1 means the picture width.
    void SetTileWidth(int width);

    // Tile k, row by row; beyond the last tile the last one; −1 the whole texture.
    TileCoords Tile(int imgIndex) const;
    int TileCount() const { return NumOfColumns * NumOfRows; }

    void Draw(float x, float y, int imgIndex, int blendMode = -1) const;
    void Draw(float x, float y, const DrawParams& params, int imgIndex, int blendMode = -1) const;
    // One colour per corner: top-left, top-right, bottom-right, bottom-left.
    void Draw4Col(float x, float y, const DrawParams& params, TOmegaColor topLeft, TOmegaColor topRight,
                  TOmegaColor bottomRight, TOmegaColor bottomLeft, int imgIndex, int blendMode = -1) const;
    // A pixel rectangle of the picture, drawn at its own size with its top-left at (x, y).
    void DrawRect(const PixelRect& rect, float x, float y, TOmegaColor color = kOpaqueWhite,
                  int blendMode = -1) const;

  private:
    TOmegaScreen* screen_ = nullptr;
    bool initialised_ = false;
    void recomputeTiles();
};

enum class LoadResult {
    Ok,
    Unreadable, // the file could not be read: the list keeps what it had
    Damaged,    // the stream is damaged: the list holds the items read before the damage
};

class TImageListCollection {
  public:
    std::vector<TImageListItem> Items;

    // Reads the whole file, clears the list, reads the items. Shows the kit's message on failure.
    LoadResult LoadFromFile(const std::string& file);
    LoadResult LoadFromMemory(const std::vector<std::uint8_t>& bytes);
    // As LoadFromMemory, without a message: for lists read ahead of need.
    LoadResult ReadFromMemory(const std::vector<std::uint8_t>& bytes);
    TImageListItem& GetItem(int index) { return Items.at(static_cast<std::size_t>(index)); }
    const TImageListItem& GetItem(int index) const { return Items.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(Items.size()); }
};

// An image list bound to the screen: its items' textures are made by Init.
class TOmegaImageList : public TImageListCollection {
  public:
    void Init(TOmegaScreen* screen, const std::string& gameFolder = {});
    void UnInit(bool deleteItems = false);
};
