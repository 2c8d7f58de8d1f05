#pragma once
// Picture codecs of the kit: PNG both ways (libpng), and reading the simple forms of BMP that
// older image lists and loose picture files use.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/image.h"

// Largest picture the kit accepts; anything bigger is treated as a damaged file.
constexpr int kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

// True when a width × height picture is within the limits above (both sides at least 1).
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// Any PNG (every colour type and bit depth, interlaced or not) as straight-alpha ARGB;
// nullopt when the bytes are not a complete, valid PNG within the limits.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);

// The picture as a PNG file. Deterministic: the same picture always gives the same bytes (no
// time or text chunks). Opaque pictures are stored as RGB, others as RGBA, 8 bits a channel.
// An empty picture gives an empty vector.
std::vector<std::uint8_t> EncodePng(const Image& image);

enum class BmpResult {
    Ok,
    Unsupported, // a well-formed BMP of a kind we do not read (compressed, 16-bit, ...)
    Broken,      // not a BMP, or its sizes do not fit the bytes
};

// Uncompressed BMP files of 1, 4 or 8 bits with a palette, 24 bits, and 32 bits (plain or with
// the usual bit-field masks). A 32-bit picture whose alpha bytes are all 0 is taken as opaque.
BmpResult DecodeBmp(std::span<const std::uint8_t> bytes, Image& out);

bool LooksLikePng(std::span<const std::uint8_t> bytes);
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// A picture file read by its content (PNG or BMP); nullopt when neither decodes.
std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes);
