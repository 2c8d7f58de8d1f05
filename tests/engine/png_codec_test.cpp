/*
 * Checks the PNG encoder and the PNG and BMP decoders against files built in memory, so no test
 * depends on picture files on disk. PNG input comes either from libpng directly, as a RawPng
 * passed through writeRaw, or from EncodePng itself; BMP input is put together byte by byte by
 * makeBmp from a BmpSpec. Expected pixels are straight 0xAARRGGBB words listed from the top row
 * down, whatever the row order in the file. The rejection tests mix damaged copies of valid files
 * with hand-made headers.
 */
#include "engine/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each channel follows its own formula, so swapped channels, rows or columns show up in a
// comparison. With alpha, pixel (2, 3) gets a = 74 + 33 = 107, r = 14, g = 39, b = 5, that is
// 0x6B0E2705; pixel (0, 0) is fully transparent.
Image gradient(int width, int height, bool withAlpha) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto a = withAlpha ? static_cast<std::uint32_t>((x * 37 + y * 11) % 256) : 0xFFu;
            image.at(x, y) = (a << 24) | (static_cast<std::uint32_t>(x * 7 % 256) << 16) |
                             (static_cast<std::uint32_t>(y * 13 % 256) << 8) |
                             static_cast<std::uint32_t>((x + y) % 256);
        }
    }
    return image;
}

// ---- PNG files of every kind, written with libpng itself --------------------------------------

struct RawPng {
    int width = 0, height = 0;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<Bytes> rows;              // packed as libpng expects (big-endian 16-bit samples)
    std::vector<png_color> palette;       // for PNG_COLOR_TYPE_PALETTE
    // May be shorter than the palette: entries without a value here are opaque.
    Bytes paletteAlpha;                   // tRNS for palettes
    std::optional<png_color_16> colorKey; // tRNS for grey or RGB
};

// libpng hands over the file in pieces, so each call must append. The io pointer is the Bytes that
// writeRaw registered with png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}
// Memory output has nothing to flush, but a null callback would make libpng use its default one,
// which takes the io pointer for a FILE*.
void noFlush(png_structp) {}

// Kept apart from writeRaw because a libpng error jumps back to the setjmp below. The vectors
// belong to the caller, so the jump skips no destructors; do not add locals with destructors here.
bool writeRawRows(png_structp png, png_infop info, RawPng& raw, std::vector<png_bytep>& rowPointers) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(raw.width), static_cast<png_uint_32>(raw.height),
                 raw.bitDepth, raw.colorType, raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and transparency must be set before png_write_info, which writes their chunks
    // ahead of the image data.
    if (!raw.palette.empty())
        png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.paletteAlpha.empty())
        png_set_tRNS(png, info, raw.paletteAlpha.data(), static_cast<int>(raw.paletteAlpha.size()), nullptr);
    if (raw.colorKey) png_set_tRNS(png, info, nullptr, 0, &*raw.colorKey);
    png_write_info(png, info);
    // Runs all the Adam7 passes itself when the header asks for interlacing, so the rows are given
    // whole and in normal order either way.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    return true;
}

// Takes its own copy because libpng wants non-const row pointers. The pointers collected below
// point into raw.rows, which must not change until writing is over.
Bytes writeRaw(RawPng raw) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, noFlush);
    std::vector<png_bytep> rowPointers;
    for (auto& row : raw.rows)
        rowPointers.push_back(row.data());
    const bool ok = writeRawRows(png, info, raw, rowPointers);
    // Reached after success and after a libpng error alike, since writeRawRows turns the error
    // into a false return.
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(ok);
    return out;
}

struct KindCase {
    std::string label;
    RawPng raw;
    std::vector<std::uint32_t> expected; // ARGB, row by row
};

std::vector<KindCase> pngKinds() {
    std::vector<KindCase> cases;
    {
        // Samples are packed from the high bit down: 0x40 starts with bits 01, black then white,
        // and 0x80 with 10, white then black.
        KindCase c{"grey 1-bit", {}, {0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u}};
        c.raw.width = 2, c.raw.height = 2, c.raw.colorType = PNG_COLOR_TYPE_GRAY, c.raw.bitDepth = 1;
        c.raw.rows = {{0x40}, {0x80}};
        cases.push_back(c);
    }
    {
        // The key turns grey 0x20 fully transparent but keeps its colour, hence 0x00202020 and not
        // plain zero.
        KindCase c{"grey 8-bit with a colour key", {}, {0xFF101010u, 0x00202020u}};
        c.raw.width = 2, c.raw.height = 1, c.raw.colorType = PNG_COLOR_TYPE_GRAY;
        c.raw.rows = {{0x10, 0x20}};
        png_color_16 key{};
        key.gray = 0x20;
        c.raw.colorKey = key;
        cases.push_back(c);
    }
    {
        KindCase c{"grey and alpha", {}, {0x80404040u}};
        c.raw.width = 1, c.raw.height = 1, c.raw.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
        c.raw.rows = {{0x40, 0x80}};
        cases.push_back(c);
    }
    {
        // Indices sit high nibble first, so 0x10 0x20 reads 1, 0, 2 and a padding nibble: blue,
        // red, green. The single alpha value belongs to entry 0, so only red becomes transparent.
        KindCase c{"4-bit palette with alpha", {}, {0xFF0000FFu, 0x00FF0000u, 0xFF00FF00u}};
        c.raw.width = 3, c.raw.height = 1, c.raw.colorType = PNG_COLOR_TYPE_PALETTE, c.raw.bitDepth = 4;
        c.raw.palette = {{0xFF, 0, 0}, {0, 0, 0xFF}, {0, 0xFF, 0}};
        c.raw.paletteAlpha = {0x00};
        c.raw.rows = {{0x10, 0x20}};
        cases.push_back(c);
    }
    {
        // The 16-bit samples come down to 8 bits: 0x1234 gives 0x12 whether the low byte is
        // dropped or the value is scaled (4660 / 257 = 18.1).
        KindCase c{"RGB 16-bit", {}, {0xFF12FF00u}};
        c.raw.width = 1, c.raw.height = 1, c.raw.colorType = PNG_COLOR_TYPE_RGB, c.raw.bitDepth = 16;
        c.raw.rows = {{0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00}};
        cases.push_back(c);
    }
    {
        // At 9×9 all seven Adam7 passes hold pixels, and the ninth row and column spill into a
        // second, incomplete 8×8 block.
        KindCase c{"RGBA interlaced", {}, {}};
        c.raw.width = 9, c.raw.height = 9, c.raw.colorType = PNG_COLOR_TYPE_RGB_ALPHA,
        c.raw.interlaced = true;
        for (int y = 0; y < 9; ++y) {
            Bytes row;
            for (int x = 0; x < 9; ++x) {
                const auto r = static_cast<std::uint8_t>(x * 20), g = static_cast<std::uint8_t>(y * 20);
                const std::uint8_t b = 7, a = static_cast<std::uint8_t>(255 - x - y);
                row.insert(row.end(), {r, g, b, a});
                // The file row holds R, G, B, A bytes while the expected word has alpha on top: x
                // = 2, y = 1 gives bytes 40, 20, 7, 252 and the word 0xFC281407.
                c.expected.push_back((std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) |
                                     (std::uint32_t{g} << 8) | b);
            }
            c.raw.rows.push_back(row);
        }
        cases.push_back(c);
    }
    return cases;
}

TEST(PngCodecTest, DecodesEveryColourTypeAndDepthAsStraightArgb) {
    for (const auto& c : pngKinds()) {
        SCOPED_TRACE(c.label);
        const auto image = DecodePng(writeRaw(c.raw));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, c.raw.width);
        EXPECT_EQ(image->height, c.raw.height);
        EXPECT_EQ(image->pixels, c.expected);
    }
}

// The comparison is exact, so the codec may not premultiply: colours under a low alpha would not
// survive that.
TEST(PngCodecTest, EncodeDecodeRoundTripKeepsEveryPixel) {
    for (const bool withAlpha : {false, true}) {
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{17, 5}, std::pair{3, 40}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (withAlpha ? " alpha" : " opaque"));
            const Image original = gradient(w, h, withAlpha);
            const auto decoded = DecodePng(EncodePng(original));
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->width, w);
            EXPECT_EQ(decoded->height, h);
            EXPECT_EQ(decoded->pixels, original.pixels);
        }
    }
}

// Chunk types of a PNG file, in order.
std::vector<std::string> chunkTypes(const Bytes& png) {
    std::vector<std::string> types;
    // Skips the 8-byte signature, then steps over each chunk: 4 bytes of length, 4 of type, the
    // data and 4 of CRC. IHDR at 8 has 13 data bytes, so the next chunk starts at 8 + 12 + 13 =
    // 33. CRCs are not checked.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        types.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        at += 12 + length;
    }
    return types;
}

TEST(PngCodecTest, EncodingIsDeterministicAndCarriesNoTimeOrText) {
    const Image picture = gradient(33, 21, true);
    const Bytes first = EncodePng(picture);
    EXPECT_EQ(first, EncodePng(picture));
    // Several IDAT chunks are fine, but any other ancillary chunk, such as gamma or a palette's
    // tRNS, fails the test too.
    for (const auto& type : chunkTypes(first))
        EXPECT_TRUE(type == "IHDR" || type == "IDAT" || type == "IEND") << type;
    EXPECT_EQ(chunkTypes(first).back(), "IEND");
}

TEST(PngCodecTest, EncodingAnEmptyPictureGivesNoBytes) {
    EXPECT_TRUE(EncodePng(Image{}).empty());
}

// IHDR of a w × h 8-bit RGB picture with a correct CRC, followed by nothing useful.
Bytes headerOnly(std::uint32_t width, std::uint32_t height, const Bytes& rest) {
    // The type is kept with the data because the CRC covers both, but not the length field.
    Bytes ihdr = {'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8)
            ihdr.push_back(static_cast<std::uint8_t>(v >> s));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    const auto crc = static_cast<std::uint32_t>(crc32(0, ihdr.data(), static_cast<unsigned>(ihdr.size())));
    Bytes png;
    // 33 = 8 signature + 4 length + 4 type + 13 data + 4 CRC.
    png.reserve(33 + rest.size());
    for (int b : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13})
        png.push_back(static_cast<std::uint8_t>(b));
    for (std::uint8_t b : ihdr)
        png.push_back(b);
    for (int s = 24; s >= 0; s -= 8)
        png.push_back(static_cast<std::uint8_t>(crc >> s));
    for (std::uint8_t b : rest)
        png.push_back(b);
    return png;
}

TEST(PngCodecTest, RejectsBrokenAndOversizedFiles) {
    const Bytes good = EncodePng(gradient(20, 20, true));
    Bytes badCrc = good;
    // Counting back 20 bytes passes the 12-byte IEND and the 4-byte CRC before it, landing on
    // image data. XOR with a non-zero value is certain to change the byte.
    badCrc[good.size() - 20] ^= 0x55; // inside the last IDAT
    Bytes noEnd = good;
    // All image data is still there, so a decoder that stopped after the last row would wrongly
    // accept this file.
    noEnd.resize(good.size() - 12); // IEND missing
    // 8192 × 8192 is as many pixels as 16384 × 4096, which PictureLimits accepts, so the pixel
    // count does not rule it out; the file itself is only 33 + 200 = 233 bytes.
    Bytes tinyButHuge = headerOnly(8192, 8192, {});
    tinyButHuge.resize(tinyButHuge.size() + 200, 0);

    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"signature only", Bytes(good.begin(), good.begin() + 8)},
        {"cut in the middle",
         Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"damaged image data", badCrc},
        {"no end chunk", noEnd},
        {"wider than the limit", headerOnly(kMaxPictureSide + 1, 1, {})},
        {"zero height", headerOnly(4, 0, {})},
        {"huge picture in a few bytes", tinyButHuge},
    };
    for (const auto& [label, bytes] : cases)
        EXPECT_FALSE(DecodePng(bytes).has_value()) << label;
}

TEST(PngCodecTest, PictureLimits) {
    EXPECT_TRUE(PictureSizeAllowed(1, 1));
    // Exactly 67,108,864 pixels; one more row is refused next. 16385 × 1 is tiny in area, so there
    // it is the side length that counts.
    EXPECT_TRUE(PictureSizeAllowed(16384, 4096));
    EXPECT_FALSE(PictureSizeAllowed(16384, 4097));
    EXPECT_FALSE(PictureSizeAllowed(16385, 1));
    EXPECT_FALSE(PictureSizeAllowed(0, 5));
    EXPECT_FALSE(PictureSizeAllowed(5, -1));
}

// ---- BMP -------------------------------------------------------------------------------------

struct BmpSpec {
    int width = 0, height = 0; // negative height: rows top-down
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    Bytes pixelRows;                    // already padded to 4 bytes, in file order
    // The cases fill this struct by position, so the field order matters; being last with a
    // default lets them leave this one out.
    std::uint32_t infoSize = 40;
};

// BMP numbers are little-endian, so a 0x00RRGGBB palette entry lands in the file as blue, green,
// red, zero.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

Bytes makeBmp(const BmpSpec& s) {
    const auto paletteBytes = static_cast<std::uint32_t>(s.palette.size() * 4);
    // Pixels start after the 14-byte file header, the info header and the palette: with two
    // colours, 14 + 40 + 8 = 62.
    const std::uint32_t offBits = 14 + s.infoSize + paletteBytes;
    Bytes b = {'B', 'M'};
    put32(b, offBits + static_cast<std::uint32_t>(s.pixelRows.size()));
    put32(b, 0);
    put32(b, offBits);
    put32(b, s.infoSize);
    put32(b, static_cast<std::uint32_t>(s.width));
    // A negative height wraps to its two's complement form, which is how the file marks top-down
    // rows.
    put32(b, static_cast<std::uint32_t>(s.height));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(s.bitCount));
    put32(b, s.compression);
    put32(b, static_cast<std::uint32_t>(s.pixelRows.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, static_cast<std::uint32_t>(s.palette.size()));
    put32(b, 0);
    // The fields above always fill 54 bytes. A larger infoSize is padded with zeros, and a smaller
    // one cuts the header: 20 leaves 34 bytes, which matches offBits.
    b.resize(14 + s.infoSize, 0);
    for (auto c : s.palette)
        put32(b, c);
    b.insert(b.end(), s.pixelRows.begin(), s.pixelRows.end());
    return b;
}

struct BmpCase {
    std::string label;
    BmpSpec opis;
    std::vector<std::uint32_t> expected;
};

TEST(BmpDecodeTest, ReadsTheUncompressedKinds) {
    // Pixel bytes run blue, green, red: 10, 11, 12 become 0xFF0C0B0A. A 32-bit picture counts as
    // opaque only if every alpha byte is zero; one 0x80 makes the other pixel's zero count as
    // transparent. Packed indices start at the high bits, so 0xA0 reads 1, 0, 1 and 0x21 reads 2,
    // 1.
    const std::vector<BmpCase> cases = {
        // Bottom-up: the first row in the file is the bottom row; rows padded to 4 bytes.
        {"24-bit bottom-up, padded rows",
         {3, 2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0}},
         {0xFF0C0B0Au, 0xFF0F0E0Du, 0xFF121110u, 0xFF030201u, 0xFF060504u, 0xFF090807u}},
        {"24-bit top-down", {1, -2, 24, 0, {}, {1, 2, 3, 0, 4, 5, 6, 0}}, {0xFF030201u, 0xFF060504u}},
        {"32-bit with alpha all zero is opaque",
         {2, 1, 32, 0, {}, {1, 2, 3, 0, 4, 5, 6, 0}},
         {0xFF030201u, 0xFF060504u}},
        {"32-bit with alpha", {2, 1, 32, 0, {}, {1, 2, 3, 0x80, 4, 5, 6, 0}}, {0x80030201u, 0x00060504u}},
        {"8-bit palette", {2, 1, 8, 0, {0x112233, 0x445566}, {1, 0, 0, 0}}, {0xFF445566u, 0xFF112233u}},
        {"1-bit palette",
         {3, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}},
         {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}},
        {"4-bit palette",
         {2, 1, 4, 0, {0x0000FF, 0x00FF00, 0xFF0000}, {0x21, 0, 0, 0}},
         {0xFFFF0000u, 0xFF00FF00u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Image image;
        ASSERT_EQ(DecodeBmp(makeBmp(c.opis), image), BmpResult::Ok);
        EXPECT_EQ(image.width, c.opis.width);
        // The decoded height is positive even when the file stores its rows top-down.
        EXPECT_EQ(image.height, std::abs(c.opis.height));
        EXPECT_EQ(image.pixels, c.expected);
    }
}

TEST(BmpDecodeTest, TellsUnsupportedFromBroken) {
    // Four 24-bit pixels take 12 bytes, so 4 rows need exactly 48; one byte less must already be
    // refused.
    Bytes cut = makeBmp({4, 4, 24, 0, {}, Bytes(48, 0)});
    cut.resize(cut.size() - 1);
    Bytes hugePalette = makeBmp({1, 1, 8, 0, {}, {0, 0, 0, 0}});
    // Offset 46 is the low byte of the colour count, 32 bytes into the info header. 255 entries
    // would need 1020 bytes, but the whole file has 58.
    hugePalette[46] = 0xFF; // 255 colours said, none stored
    // Unsupported is for compressed kinds that BMP does define, Broken for data that makes no
    // sense. The JPEG case has bit count 0, so judging the bit count before the compression would
    // give the wrong answer. For the absurd size, 100000 × 100000 does not fit in 32 bits.
    const std::vector<std::tuple<std::string, Bytes, BmpResult>> cases = {
        {"RLE8", makeBmp({2, 1, 8, 1, {0}, {0, 0, 0, 0}}), BmpResult::Unsupported},
        {"JPEG inside", makeBmp({2, 1, 0, 4, {}, {0, 0, 0, 0}}), BmpResult::Unsupported},
        {"pixels cut short", cut, BmpResult::Broken},
        {"palette past the end", hugePalette, BmpResult::Broken},
        {"zero width", makeBmp({0, 1, 24, 0, {}, {}}), BmpResult::Broken},
        {"absurd size", makeBmp({100000, 100000, 24, 0, {}, {}}), BmpResult::Broken},
        {"odd bit count", makeBmp({1, 1, 7, 0, {}, {0, 0, 0, 0}}), BmpResult::Broken},
        {"unknown header size", makeBmp({1, 1, 24, 0, {}, {0, 0, 0, 0}, 20}), BmpResult::Broken},
        {"not a BMP", Bytes{'P', 'K', 3, 4}, BmpResult::Broken},
    };
    for (const auto& [label, bytes, expected] : cases) {
        Image image;
        EXPECT_EQ(DecodeBmp(bytes, image), expected) << label;
    }
}

// DecodePicture gets bytes and no file name, so the data alone must tell PNG from BMP, and
// anything else gives no picture.
TEST(BmpDecodeTest, PicturesAreReadByTheirContent) {
    const Image png = gradient(3, 3, true);
    const auto fromPng = DecodePicture(EncodePng(png));
    ASSERT_TRUE(fromPng.has_value());
    EXPECT_EQ(fromPng->pixels, png.pixels);
    const auto fromBmp = DecodePicture(makeBmp({1, 1, 24, 0, {}, {1, 2, 3, 0}}));
    ASSERT_TRUE(fromBmp.has_value());
    EXPECT_EQ(fromBmp->pixels, std::vector<std::uint32_t>{0xFF030201u});
    EXPECT_FALSE(DecodePicture(Bytes{'h', 'e', 'l', 'l', 'o'}).has_value());
}

} // namespace
