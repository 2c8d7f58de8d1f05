#include "engine/bitmap_font.h"

#include <algorithm>

#include "engine/cp1250.h"
#include "engine/rounding.h"

const std::string TOmegaBitmapFont::kDefaultCharacters =
    "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWXYZŹŻVQ1234567890?.,!-+/%(): "_cp1250.str();

bool TOmegaBitmapFont::HasDefaultGlyph(char c) {
    return kDefaultCharacters.find(c) != std::string::npos;
}

void TOmegaBitmapFont::SetOmegaImageList(TOmegaImageList* list) {
    list_ = list;
    recompute();
}

void TOmegaBitmapFont::SetOmegaImageIndex(int index) {
    imageIndex_ = index;
    recompute();
}

void TOmegaBitmapFont::Init() {
    recompute();
}

void TOmegaBitmapFont::UnInit() {}

const TImageListItem* TOmegaBitmapFont::sheet() const {
    if (list_ == nullptr || imageIndex_ < 0 || imageIndex_ >= list_->Count()) return nullptr;
    return &list_->GetItem(imageIndex_);
}

void TOmegaBitmapFont::recompute() {
    const TImageListItem* item = sheet();
    if (item == nullptr) {
        charWidth_ = charHeight_ = glyphLimit_ = 0;
        return;
    }
    // The picture's size: the texture's record of it once made, else the stored picture.
    const int pictureWidth = std::max(1, item->HasTexture() ? item->ImageWidth : item->Picture.width);
    const int pictureHeight = std::max(1, item->HasTexture() ? item->ImageHeight : item->Picture.height);
    charWidth_ = item->TileWidth >= 1 ? item->TileWidth : pictureWidth;
    charHeight_ = item->TileHeight >= 1 ? item->TileHeight : pictureHeight;
    glyphLimit_ = (pictureWidth / charWidth_) * (pictureHeight / charHeight_);
}

int TOmegaBitmapFont::GlyphOf(char c) const {
    const std::size_t pos = Characters.find(c);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

std::vector<PlacedGlyph> TOmegaBitmapFont::Layout(int X, int Y, std::string_view text) const {
    std::vector<PlacedGlyph> glyphs;
    if (text.empty()) return glyphs;
    glyphs.reserve(text.size());

    // Every character counts for the width of a centred text, glyph or not.
    const auto length = static_cast<std::int64_t>(text.size());
    int x = X;
    int y = Y;
    if (PositionMode == pmCenter) {
        x = X - static_cast<int>(RoundHalfEven(static_cast<double>(length * charWidth_) / 2.0));
        y = Y - static_cast<int>(RoundHalfEven(static_cast<double>(charHeight_) / 4.0));
    }
    for (const char c : text) {
        if (c == '\r') {
            // A new line starts at X itself, also in a centred text.
            y += charHeight_ + LineSpace;
            x = X;
            continue;
        }
        const int glyph = GlyphOf(c);
        if (glyph < 0) continue; // no glyph: nothing drawn, no gap left
        glyphs.push_back({x, y, std::min(glyph, glyphLimit_)});
        x += charWidth_ + Spacing;
    }
    return glyphs;
}

void TOmegaBitmapFont::drawGlyph(const TImageListItem& item, const PlacedGlyph& g, const DrawParams& params,
                                 int blendMode) const {
    // A glyph numbered past the sheet's last tile (the space of a sheet that stops before it)
    // lies in the empty margin of the texture: there is nothing to show.
    if (g.glyph >= glyphLimit_) return;
    item.Draw(static_cast<float>(g.x), static_cast<float>(g.y), params, g.glyph, blendMode);
}

void TOmegaBitmapFont::PrintFast(int X, int Y, TOmegaColor colour, std::string_view text,
                                 int blendMode) const {
    const TImageListItem* item = sheet();
    if (item == nullptr || charWidth_ <= 0) return;
    if (text.size() > kMaxFastText) text = text.substr(0, kMaxFastText);
    DrawParams params;
    params.color = colour;
    for (const PlacedGlyph& g : Layout(X, Y, text))
        drawGlyph(*item, g, params, blendMode);
}

void TOmegaBitmapFont::Print(int X, int Y, float rotation, float scaleX, float scaleY, TOmegaColor colour,
                             std::string_view text, int blendMode) const {
    const TImageListItem* item = sheet();
    if (item == nullptr || charWidth_ <= 0) return;
    DrawParams params;
    params.color = colour;
    params.rotation = rotation;
    params.scaleX = scaleX;
    params.scaleY = scaleY;
    const auto w = static_cast<float>(charWidth_);
    const auto h = static_cast<float>(charHeight_);
    for (const PlacedGlyph& g : Layout(X, Y, text)) {
        // Each glyph turns and scales about the text's own point (X, Y), given to the quad as a
        // centre outside its tile.
        params.centerX = static_cast<float>(X - g.x) / w;
        params.centerY = static_cast<float>(Y - g.y) / h;
        drawGlyph(*item, g, params, blendMode);
    }
}
