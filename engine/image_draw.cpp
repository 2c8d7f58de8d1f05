// Drawing an image-list item: one tile (or the whole texture) as a textured quad, placed,
// scaled, turned and mirrored about a centre given in fractions of the tile.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/image_list.h"

namespace {

// cos and sin of an angle in degrees, exact for whole quarter turns so that a picture turned
// by 90° or 180° lands on exactly the same pixel grid.
void CosSin(double degrees, double& c, double& s) {
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns) && std::fabs(turns) < 1e9) {
        const auto quarter = static_cast<long long>(turns) % 4;
        static constexpr double kCos[4] = {1, 0, -1, 0};
        static constexpr double kSin[4] = {0, 1, 0, -1};
        const auto k = static_cast<std::size_t>((quarter + 4) % 4);
        c = kCos[k];
        s = kSin[k];
        return;
    }
    const double rad = degrees * std::numbers::pi / 180.0;
    c = std::cos(rad);
    s = std::sin(rad);
}

} // namespace

void TImageListItem::Draw(float x, float y, int imgIndex, int blendMode) const {
    Draw(x, y, DrawParams{}, imgIndex, blendMode);
}

void TImageListItem::Draw(float x, float y, const DrawParams& params, int imgIndex, int blendMode) const {
    Draw4Col(x, y, params, params.color, params.color, params.color, params.color, imgIndex, blendMode);
}

void TImageListItem::Draw4Col(float x, float y, const DrawParams& params, TOmegaColor topLeft,
                              TOmegaColor topRight, TOmegaColor bottomRight, TOmegaColor bottomLeft,
                              int imgIndex, int blendMode) const {
    // The corner colours take the place of params.color.
    if (screen_ == nullptr || !HasTexture()) return;
    TileCoords tile = Tile(imgIndex);
    double w, h;
    if (imgIndex < 0) { // the whole texture
        w = RealWidth();
        h = RealHeight();
    } else {
        w = TileWidth > 0 ? TileWidth : ImageWidth;
        h = TileHeight > 0 ? TileHeight : ImageHeight;
    }
    if ((params.mirror & kMirrorHorizontal) != 0) std::swap(tile.u0, tile.u1);
    if ((params.mirror & kMirrorVertical) != 0) std::swap(tile.v0, tile.v1);

    const double sx = params.scaleX == 0 ? 1.0 : params.scaleX;
    const double sy = params.scaleY == 0 ? 1.0 : params.scaleY;
    // The centre stays where it is in the unscaled, unturned picture; the corners scale and turn
    // about it (clockwise on the screen for a positive angle).
    const double cx = params.centerX * w, cy = params.centerY * h;
    const double pivotX = x + cx, pivotY = y + cy;
    double c = 1, s = 0;
    if (params.rotation != 0) CosSin(params.rotation, c, s);
    const double localX[4] = {-cx, w - cx, w - cx, -cx};
    const double localY[4] = {-cy, -cy, h - cy, h - cy};
    const float us[4] = {tile.u0, tile.u1, tile.u1, tile.u0};
    const float vs[4] = {tile.v0, tile.v0, tile.v1, tile.v1};
    const TOmegaColor colors[4] = {topLeft, topRight, bottomRight, bottomLeft};
    QuadVertex q[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const double dx = localX[k] * sx, dy = localY[k] * sy;
        q[k].x = static_cast<float>(pivotX + dx * c - dy * s);
        q[k].y = static_cast<float>(pivotY + dx * s + dy * c);
        q[k].u = us[k];
        q[k].v = vs[k];
        q[k].color = colors[k];
    }
    screen_->SetBlendMode(blendMode);
    screen_->DrawQuad(Picture, RealWidth(), RealHeight(), q, -1);
}

void TImageListItem::DrawRect(const PixelRect& rect, float x, float y, TOmegaColor color,
                              int blendMode) const {
    if (screen_ == nullptr || !HasTexture()) return;
    const int textureWidth = RealWidth(), textureHeight = RealHeight();
    const int left = std::clamp(rect.left, 0, textureWidth);
    const int right = std::clamp(rect.right, 0, textureWidth);
    const int top = std::clamp(rect.top, 0, textureHeight);
    const int bottom = std::clamp(rect.bottom, 0, textureHeight);
    if (left >= right || top >= bottom) return;
    const auto tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    const float u0 = static_cast<float>(left) / tw, u1 = static_cast<float>(right) / tw;
    const float v0 = static_cast<float>(top) / th, v1 = static_cast<float>(bottom) / th;
    const auto w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
    const QuadVertex q[4] = {{x, y, u0, v0, color},
                             {x + w, y, u1, v0, color},
                             {x + w, y + h, u1, v1, color},
                             {x, y + h, u0, v1, color}};
    screen_->SetBlendMode(blendMode);
    screen_->DrawQuad(Picture, RealWidth(), RealHeight(), q, -1);
}
