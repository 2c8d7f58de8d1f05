/*
 * Converts PNG and BMP bytes into an Image of 0xAARRGGBB pixels, and an Image back into PNG bytes.
 * DecodePicture chooses the decoder from the leading bytes, and both decoders pass the claimed
 * size through PictureSizeAllowed before they allocate pixels. The PNG half wraps libpng:
 * DecodePng and EncodePng own the handles and buffers, while decodeRows and encodeRows make the
 * calls that may jump back on an error. The BMP half parses the headers by hand, settles masks or
 * palette, checks that the pixel rows lie inside the input and only then converts them.
 */
#include "engine/png_codec.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <limits>

// Takes 64-bit values so that a header's numbers can be passed in unconverted, negatives included.
// Both sides are bounded before they are multiplied, and && stops at the first failure, so the
// product is formed only from sides already in range.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

namespace {

// ---- libpng plumbing -----------------------------------------------------------------------
// libpng reports errors by jumping back to the frame that called setjmp. The functions that
// call setjmp below keep nothing with a destructor in their own frame and touch only state that
// lives in their caller, so the jump skips no destructor and reads no indeterminate local.

[[noreturn]] void onPngError(png_structp png, png_const_charp /*message*/) {
    // Must not return: libpng requires its error handler to leave by a jump. The value 1 makes
    // setjmp appear to return a second time, now nonzero, which sends decodeRows or encodeRows
    // into its return false.
    png_longjmp(png, 1);
}
// Does nothing on purpose: libpng's default handler would print to stderr. Returning lets the
// decode or encode carry on after a warning.
void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct MemoryReader {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // pos never passes size, so the subtraction cannot wrap, while pos + count could overflow.
    // png_error does not return, so the copy below runs only when enough bytes remain.
    if (count > reader->size - reader->pos) png_error(png, "PNG data ends early");
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
}

// Lives in DecodePng's frame so that its vectors are still destroyed normally after a libpng error
// jumps out of decodeRows. Once decodeRows has returned false, the contents may be half filled and
// must not be used.
struct DecodeState {
    std::size_t inputSize = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // The picture's pixels, written by libpng as the bytes blue, green, red, alpha: on a
    // little-endian machine that is 0xAARRGGBB already, elsewhere it is turned afterwards.
    std::vector<std::uint32_t> pixels;
    std::vector<png_bytep> rows;
};

// A deflate stream cannot grow more than about 1032 times; a picture that claims more raw data
// than its compressed bytes could hold is damaged, and is refused before anything is allocated.
constexpr std::uint64_t kMaxInflateRatio = 1032;

// The order matters: the header is read and judged first, then the transforms are set, then
// png_read_update_info applies them, and only after that is the row size known and the buffer
// allocated.
bool decodeRows(png_structp png, png_infop info, DecodeState& state) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    state.width = png_get_image_width(png, info);
    state.height = png_get_image_height(png, info);
    if (!PictureSizeAllowed(state.width, state.height)) return false;
    // Uses the channels and depth stored in the file, before any transform, and rounds up to whole
    // bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2.
    const std::uint64_t rawRowBytes =
        (std::uint64_t{state.width} * png_get_channels(png, info) * png_get_bit_depth(png, info) + 7) / 8;
    // For example, 1000 x 1000 pixels of 8-bit RGBA are 4,000,000 raw bytes, so an input below
    // 3872 bytes is refused. The extra 4096 is slack for very small pictures.
    if (rawRowBytes * state.height > kMaxInflateRatio * state.inputSize + 4096) return false;

    png_set_expand(png); // palette to RGB, low bit depths to 8, tRNS to an alpha channel
#ifdef PNG_READ_SCALE_16_TO_8_SUPPORTED
    png_set_scale_16(png);
#else
    png_set_strip_16(png);
#endif
    png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte only where the picture has no alpha yet; an alpha channel from
    // the file or from tRNS is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // The returned pass count is not needed, because png_read_image goes through the passes
    // itself.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced four bytes per pixel. If the transforms yielded any other
    // row size, libpng would write across row borders or past the buffer.
    if (png_get_rowbytes(png, info) != std::size_t{state.width} * 4) return false;

    state.pixels.resize(std::size_t{state.width} * state.height);
    state.rows.resize(state.height);
    for (png_uint_32 y = 0; y < state.height; ++y)
        state.rows[y] = reinterpret_cast<png_bytep>(state.pixels.data() + std::size_t{y} * state.width);
    png_read_image(png, state.rows.data());
    // Reads the chunks after the pixels, so an error there still rejects a picture whose rows are
    // already filled.
    png_read_end(png, nullptr);
    return true;
}

struct ReadHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadHandles() {
        // Covers each early return in DecodePng, including the one where the read struct exists
        // but the info struct could not be created.
        if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
};

struct EncodeState {
    std::vector<std::uint8_t> out;
    bool outOfMemory = false;
};

// Called by libpng with each piece of output. A C++ exception must not travel through libpng's C
// frames, so a failed allocation is turned into a libpng error.
void writeToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
    try {
        state->out.insert(state->out.end(), data, data + count);
    } catch (const std::bad_alloc&) {
        state->outOfMemory = true;
    }
    // Raised after the catch block has ended, since a jump out of the handler would skip the
    // cleanup of the caught exception.
    if (state->outOfMemory) png_error(png, "out of memory");
}

void flushMemory(png_structp /*png*/) {}

// The rows must hold 8-bit samples in the order red, green, blue and, if withAlpha is set, alpha.
// On false, the output collected so far is incomplete and EncodePng drops it.
bool encodeRows(png_structp png, png_infop info, int width, int height, bool withAlpha,
                std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

struct WriteHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteHandles() {
        if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    }
};

} // namespace

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    if (!LooksLikePng(bytes)) return std::nullopt;
    ReadHandles handles;
    handles.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (handles.png == nullptr) return std::nullopt;
    handles.info = png_create_info_struct(handles.png);
    if (handles.info == nullptr) return std::nullopt;

    // libpng keeps only the pointer to reader, so reader has to outlive the decodeRows call.
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    png_set_read_fn(handles.png, &reader, readFromMemory);
    // Lets libpng itself reject an oversized side while it reads the header; the limit on total
    // pixels is applied later in decodeRows.
    png_set_user_limits(handles.png, kMaxPictureSide, kMaxPictureSide);

    DecodeState state;
    state.inputSize = bytes.size();
    if (!decodeRows(handles.png, handles.info, state)) return std::nullopt;

    Image image;
    image.width = static_cast<int>(state.width);
    image.height = static_cast<int>(state.height);
    image.pixels = std::move(state.pixels);
    if constexpr (std::endian::native != std::endian::little) {
        for (std::uint32_t& p : image.pixels) {
            const auto* b = reinterpret_cast<const std::uint8_t*>(&p);
            // The bytes 30 20 10 FF become 0xFF102030. b points into p itself, but the whole right
            // side is read before p is assigned.
            p = (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
        }
    }
    return image;
}

// Returns an empty vector on any failure it detects, which a caller can tell from success because
// a written PNG is never empty.
std::vector<std::uint8_t> EncodePng(const Image& image) {
    // The row pointers are computed from width and height, while data is sized from the pixel
    // count; a mismatch would let libpng read outside data.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return {};
    // A fully opaque image is stored as RGB, three bytes a pixel. Nothing is lost, because
    // DecodePng fills the missing alpha with 0xFF.
    const bool withAlpha = std::any_of(image.pixels.begin(), image.pixels.end(),
                                       [](std::uint32_t p) { return (p >> 24) != 0xFF; });
    const std::size_t channels = withAlpha ? 4 : 3;
    const auto width = static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> data(image.pixels.size() * channels);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        std::uint8_t* out = data.data() + i * channels;
        // Shifts give the same byte order on every machine: 0xFF102030 is written as 10 20 30.
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        if (withAlpha) out[3] = static_cast<std::uint8_t>(p >> 24);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = data.data() + y * width * channels;

    WriteHandles handles;
    handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (handles.png == nullptr) return {};
    handles.info = png_create_info_struct(handles.png);
    if (handles.info == nullptr) return {};
    EncodeState state;
    png_set_write_fn(handles.png, &state, writeToMemory, flushMemory);
    if (!encodeRows(handles.png, handles.info, image.width, image.height, withAlpha, rows)) return {};
    return std::move(state.out);
}

// ---- BMP -----------------------------------------------------------------------------------

namespace {

// Little-endian, with no bounds check: the caller must have made sure that at + 1 is inside the
// span, or at + 3 for u32At.
std::uint32_t u16At(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// One colour channel taken out of a packed pixel by its mask and widened to 8 bits.
struct MaskChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t maxValue = 0;

    // For the mask 0x7C00, shift is 10 and maxValue is 31. A zero mask returns early because
    // countr_zero would give 32, and shifting a 32-bit value by 32 is undefined.
    explicit MaskChannel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        maxValue = m >> shift;
    }
    std::uint32_t operator()(std::uint32_t pixel, std::uint32_t missing) const {
        if (mask == 0) return missing;
        const std::uint64_t v = (pixel & mask) >> shift;
        // Scales with rounding: the 5-bit value 16 gives (16 * 255 + 15) / 31 = 132, and 31 gives
        // 255. The 64-bit v keeps the product from overflowing with wide masks.
        return static_cast<std::uint32_t>((v * 255 + maxValue / 2) / maxValue);
    }
};

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

} // namespace

// Unsupported means a bit depth or compression that is not decoded here; Broken means a header
// that contradicts itself or the input length. out is assigned only on Ok.
BmpResult DecodeBmp(std::span<const std::uint8_t> bytes, Image& out) {
    constexpr std::size_t kFileHeader = 14;
    // 14 + 12 = 26 bytes are enough for each field read before infoSize is known and for the whole
    // core header.
    if (bytes.size() < kFileHeader + 12 || !LooksLikeBmp(bytes)) return BmpResult::Broken;
    const std::uint32_t offBits = u32At(bytes, 10);
    const std::uint32_t infoSize = u32At(bytes, 14);
    if (infoSize > bytes.size() - kFileHeader) return BmpResult::Broken;

    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = kBiRgb, colorsUsed = 0;
    std::size_t paletteEntrySize = 4;
    std::uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    std::size_t afterHeader = kFileHeader + infoSize;
    if (infoSize == 12) { // the old core header
        width = u16At(bytes, 18);
        height = u16At(bytes, 20);
        bitCount = u16At(bytes, 24);
        paletteEntrySize = 3;
    } else if (infoSize >= 40) {
        // Signed, because a negative height marks rows stored top first. A negative width stays
        // negative and is refused by PictureSizeAllowed.
        width = static_cast<std::int32_t>(u32At(bytes, 18));
        height = static_cast<std::int32_t>(u32At(bytes, 22));
        bitCount = u16At(bytes, 28);
        compression = u32At(bytes, 30);
        colorsUsed = u32At(bytes, 46);
        if (compression == kBiBitfields) {
            // Offset 54 is 14 + 40, directly behind the plain header's fields. A header of 52 to
            // 55 bytes has no room for the alpha mask, which then stays 0 and makes the pixels
            // opaque.
            if (infoSize >= 52) {
                for (std::size_t i = 0; i < (infoSize >= 56 ? 4u : 3u); ++i)
                    masks[i] = u32At(bytes, 54 + i * 4);
            } else { // the three masks follow the plain header
                if (bytes.size() - afterHeader < 12) return BmpResult::Broken;
                for (std::size_t i = 0; i < 3; ++i)
                    masks[i] = u32At(bytes, afterHeader + i * 4);
                afterHeader += 12;
            }
        }
    } else {
        return BmpResult::Broken;
    }
    const bool topDown = height < 0;
    // height is 64 bits wide, so even the smallest 32-bit value can be negated without overflow.
    if (topDown) height = -height;
    if (!PictureSizeAllowed(width, height)) return BmpResult::Broken;

    const bool paletted = bitCount == 1 || bitCount == 4 || bitCount == 8;
    if (paletted || bitCount == 24) {
        if (compression != kBiRgb) return BmpResult::Unsupported;
    } else if (bitCount == 16 || bitCount == 32) {
        if (compression == kBiRgb) {
            if (bitCount == 16) {
                // Five bits per channel. The alpha mask stays 0, so the top bit is ignored and
                // each pixel comes out opaque.
                masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
            } else {
                masks[0] = 0x00FF0000, masks[1] = 0x0000FF00, masks[2] = 0x000000FF, masks[3] = 0xFF000000;
            }
        } else if (compression != kBiBitfields) {
            return BmpResult::Unsupported;
        }
    } else if (bitCount == 0 || bitCount == 2) {
        return BmpResult::Unsupported;
    } else {
        return BmpResult::Broken;
    }

    std::vector<std::uint32_t> palette;
    if (paletted) {
        const std::uint32_t maxColors = 1u << bitCount;
        if (colorsUsed > maxColors) return BmpResult::Broken;
        // A count of 0 in the header stands for the full palette, such as 256 entries at 8 bits.
        const std::size_t count = colorsUsed != 0 ? colorsUsed : maxColors;
        if (afterHeader > bytes.size() || count * paletteEntrySize > bytes.size() - afterHeader)
            return BmpResult::Broken;
        palette.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = afterHeader + i * paletteEntrySize;
            palette[i] = 0xFF000000u | (std::uint32_t{bytes[at + 2]} << 16) |
                         (std::uint32_t{bytes[at + 1]} << 8) | bytes[at];
        }
    }

    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 gives 16 bytes, the last one padding.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    // This one check covers each pixel read in the loops below, which do not test bounds again.
    // offBits is compared first so that the subtraction cannot wrap.
    if (offBits > bytes.size() || stride * static_cast<std::uint64_t>(height) > bytes.size() - offBits)
        return BmpResult::Broken;

    Image image(static_cast<int>(width), static_cast<int>(height));
    const MaskChannel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    bool anyAlpha = false;
    for (int y = 0; y < image.height; ++y) {
        // Unless topDown is set, the file starts with the bottom row: with height 3, y = 0 reads
        // file row 2.
        const std::size_t fileRow =
            topDown ? static_cast<std::size_t>(y) : static_cast<std::size_t>(image.height - 1 - y);
        const std::uint8_t* row = bytes.data() + offBits + fileRow * stride;
        for (int x = 0; x < image.width; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            std::uint32_t argb = 0;
            if (paletted) {
                const std::size_t bit = ux * bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and is shifted by 4, while x = 3 starts at bit 12 and is shifted by 0.
                const unsigned shift = 8 - bitCount - static_cast<unsigned>(bit % 8);
                const std::size_t index = (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
                // A palette may be shorter than the index range, as with 2 colours at 8 bits; an
                // index beyond its end becomes opaque black.
                argb = index < palette.size() ? palette[index] : 0xFF000000u;
            } else if (bitCount == 24) {
                const std::uint8_t* p = row + ux * 3;
                argb = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
            } else {
                const std::uint32_t packed =
                    bitCount == 16 ? u16At({row, stride}, ux * 2) : u32At({row, stride}, ux * 4);
                const std::uint32_t a = alpha(packed, 0xFF);
                // Whether the alpha channel counts can be decided only after all pixels are seen:
                // a single nonzero value keeps it for the whole picture.
                if (masks[3] != 0 && a != 0) anyAlpha = true;
                argb = (a << 24) | (red(packed, 0) << 16) | (green(packed, 0) << 8) | blue(packed, 0);
            }
            image.at(x, y) = argb;
        }
    }
    // Most 32-bit bitmaps leave the fourth byte at 0: that means opaque, not invisible.
    if (masks[3] != 0 && !anyAlpha) {
        for (auto& p : image.pixels)
            p |= 0xFF000000u;
    }
    out = std::move(image);
    return BmpResult::Ok;
}

// A PNG signature is final: if DecodePng then fails, BMP is not tried. Broken and Unsupported
// bitmaps both end up as nullopt here.
std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes) {
    if (LooksLikePng(bytes)) return DecodePng(bytes);
    Image image;
    if (DecodeBmp(bytes, image) == BmpResult::Ok) return image;
    return std::nullopt;
}
