// Image lists: loading, textures and tile geometry. Drawing lives in image_draw.cpp.
#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/file_io.h"
#include "engine/image_list.h"
#include "engine/messages.h"
#include "engine/oil_stream.h"
#include "engine/png_codec.h"

namespace {

// Textures are power-of-two sized, at least 2 on a side.
int powerOfTwoAtLeast(int size) {
    int p = 2;
    while (p < size && p < (1 << 30))
        p *= 2;
    return p;
}

// Filepath comes from the file, so it may only name a file inside the game folder: an absolute
// path, a drive letter or a step out of the folder ("..") is not followed. Backslashes of
// Windows-style paths become slashes. Nothing when the path must be ignored.
std::optional<std::string> relativeGamePath(const std::string& stored) {
    if (stored.empty() || stored.front() == '/' || stored.front() == '\\' ||
        stored.find(':') != std::string::npos) {
        return std::nullopt;
    }
    std::string path = stored;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (std::string_view(path).substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return path;
}

std::optional<Image> pictureFromFilepath(const std::string& stored, const std::string& gameFolder) {
    const auto relative = relativeGamePath(stored);
    if (!relative) return std::nullopt;
    const std::string path = gameFolder.empty() ? *relative : gameFolder + "/" + *relative;
    if (!FileExists(path)) return std::nullopt;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return DecodePicture(*bytes);
}

TImageListItem itemFromFile(OilItem&& stored) {
    TImageListItem item;
    item.Name = std::move(stored.name);
    item.Picture = std::move(stored.picture);
    item.TileWidth = stored.tileWidth;
    item.TileHeight = stored.tileHeight;
    item.TransparentColor = stored.transparentColor;
    item.Transparent = stored.transparent;
    item.Filepath = std::move(stored.filepath);
    return item;
}

} // namespace

int TImageListItem::RealWidth() const {
    return powerOfTwoAtLeast(Picture.width);
}

int TImageListItem::RealHeight() const {
    return powerOfTwoAtLeast(Picture.height);
}

void TImageListItem::Init(TOmegaScreen* screen, const std::string& gameFolder) {
    screen_ = screen;
    if (!Filepath.empty()) {
        if (auto picture = pictureFromFilepath(Filepath, gameFolder)) Picture = std::move(*picture);
    }
    if (Picture.empty()) return; // no picture: no texture, the item stays as it is

    ImageWidth = std::max(1, Picture.width);
    ImageHeight = std::max(1, Picture.height);
    if (TileWidth < 1) TileWidth = ImageWidth;
    if (TileHeight < 1) TileHeight = ImageHeight;

    // With the colour key on, every pixel of exactly that colour (whatever its alpha) becomes
    // transparent black, like the padding around the picture.
    if (Transparent) {
        const std::uint32_t key = ColorFromTColor(TransparentColor) & 0x00FFFFFFu;
        for (std::uint32_t& pixel : Picture.pixels)
            if ((pixel & 0x00FFFFFFu) == key) pixel = 0x00000000u;
    }
    initialised_ = true;
    recomputeTiles();
}

void TImageListItem::UnInit() {
    initialised_ = false;
}

void TImageListItem::SetTileWidth(int width) {
    if (!initialised_ && !Picture.empty()) {
        ImageWidth = Picture.width;
        ImageHeight = Picture.height;
    }
    TileWidth = width < 1 ? ImageWidth : width;
    recomputeTiles();
}

// A tile wider or taller than the picture still counts as one column or row, so that tile 0
// (a bar longer than its picture, say) always exists.
void TImageListItem::recomputeTiles() {
    NumOfColumns = TileWidth < 1 ? 1 : std::max(1, ImageWidth / TileWidth);
    NumOfRows = TileHeight < 1 ? 1 : std::max(1, ImageHeight / TileHeight);
}

TileCoords TImageListItem::Tile(int imgIndex) const {
    if (imgIndex < 0) return TileCoords{0, 0, 1, 1}; // the whole texture
    const int columns = std::max(1, NumOfColumns);
    const int rows = std::max(1, NumOfRows);
    const int last = columns * rows - 1;
    const int k = std::min(imgIndex, last);
    const std::int64_t tileWidth = TileWidth < 1 ? ImageWidth : TileWidth;
    const std::int64_t tileHeight = TileHeight < 1 ? ImageHeight : TileHeight;
    const std::int64_t left = (k % columns) * tileWidth;
    const std::int64_t top = (k / columns) * tileHeight;
    const auto realWidth = static_cast<double>(RealWidth());
    const auto realHeight = static_cast<double>(RealHeight());
    return TileCoords{static_cast<float>(static_cast<double>(left) / realWidth),
                      static_cast<float>(static_cast<double>(top) / realHeight),
                      static_cast<float>(static_cast<double>(left + tileWidth) / realWidth),
                      static_cast<float>(static_cast<double>(top + tileHeight) / realHeight)};
}

LoadResult TImageListCollection::LoadFromFile(const std::string& file) {
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        ShowKitMessage("Cannot be loaded - file error or file crypted!", "Error");
        return LoadResult::Unreadable;
    }
    return LoadFromMemory(*bytes);
}

LoadResult TImageListCollection::LoadFromMemory(const std::vector<std::uint8_t>& bytes) {
    const LoadResult result = ReadFromMemory(bytes);
    if (result == LoadResult::Damaged)
        ShowKitMessage("The stream could not be loaded, either it is corrupt or encrypted!", "Error!");
    return result;
}

LoadResult TImageListCollection::ReadFromMemory(const std::vector<std::uint8_t>& bytes) {
    OilReadResult stream = ReadOil(bytes);
    Items.clear();
    Items.reserve(stream.items.size());
    for (auto& stored : stream.items)
        Items.push_back(itemFromFile(std::move(stored)));
    return stream.damaged ? LoadResult::Damaged : LoadResult::Ok;
}

void TOmegaImageList::Init(TOmegaScreen* screen, const std::string& gameFolder) {
    for (auto& item : Items)
        item.Init(screen, gameFolder);
}

void TOmegaImageList::UnInit(bool deleteItems) {
    for (auto& item : Items)
        item.UnInit();
    if (deleteItems) Items.clear();
}
