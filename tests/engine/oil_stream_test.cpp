/*
 * Checks the reader and writer of .oil files: a resource header around a component stream that
 * opens with TPF0 and holds a list of picture items. Small helpers put such streams together byte
 * by byte, so ReadOil also meets input that WriteOil does not produce, and WriteOil is held
 * against bytes spelled out by hand. The damage tests expect two outcomes: a fault in the header
 * or the root leaves no items, while a fault inside the list leaves the items finished before it.
 */
#include "engine/oil_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/png_codec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- building streams by hand ------------------------------------------------------------------

Bytes str(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00.
Bytes le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One length byte, then the characters: "Kot" is 03 and three letters. The length is cut to a
// byte, so the text may have at most 255 characters.
Bytes sstr(std::string_view s) {
    return cat({{static_cast<std::uint8_t>(s.size())}, str(s)});
}

// A property: its name, then the tagged value as given.
Bytes prop(std::string_view name, const Bytes& value) {
    return cat({sstr(name), value});
}

// After the name come its closing 00, two flag bytes and the size. The default name has 24
// letters, so the header is 3 + 24 + 1 + 2 + 4 = 34 bytes with the size at offset 30, the numbers
// the damage tests below rely on.
Bytes header(std::uint32_t size, std::string_view resourceName = "OMEGAIMAGELISTCOLLECTION") {
    return cat({{0xFF, 0x0A, 0x00}, str(resourceName), {0x00, 0x30, 0x10}, le32(size)});
}

Bytes withHeader(const Bytes& body, std::string_view resourceName = "OMEGAIMAGELISTCOLLECTION") {
    return cat({header(static_cast<std::uint32_t>(body.size()), resourceName), body});
}

// A whole file around the given items (each already 01 ... 00, order numbers included).
Bytes fileOf(const Bytes& items) {
    // 0E opens the list. The three zeros at the end close the list, the root's properties and the
    // root's children, in that order.
    return withHeader(cat({str("TPF0"),
                           sstr("TImageListCollection"),
                           sstr(""),
                           sstr("List"),
                           {0x0E},
                           items,
                           {0x00, 0x00, 0x00}}));
}

Bytes namedItem(std::string_view name) {
    // Tag 06 is a short string and 02 a one-byte integer. The tile width of 5 is there so that a
    // test can see that the whole item came through, not just its name.
    return cat({{0x01}, prop("Name", cat({{0x06}, sstr(name)})), prop("TileWidth", {0x02, 0x05}), {0x00}});
}

Image checker(int width, int height, std::uint32_t a, std::uint32_t b) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = (x + y) % 2 == 0 ? a : b;
    return image;
}

::testing::AssertionResult sameItem(const OilItem& a, const OilItem& b) {
    // Stops at the first field that differs and names it, so EXPECT_TRUE reports the cause and not
    // just false.
    if (a.name != b.name) return ::testing::AssertionFailure() << "name " << a.name << " vs " << b.name;
    if (a.tileWidth != b.tileWidth || a.tileHeight != b.tileHeight)
        return ::testing::AssertionFailure() << "tiles of " << a.name;
    if (a.transparentColor != b.transparentColor || a.transparent != b.transparent)
        return ::testing::AssertionFailure() << "colour key of " << a.name;
    if (a.filepath != b.filepath) return ::testing::AssertionFailure() << "filepath of " << a.name;
    // The sizes are compared too, since a 2×1 and a 1×2 picture can hold the same pixel vector.
    if (a.picture.width != b.picture.width || a.picture.height != b.picture.height ||
        a.picture.pixels != b.picture.pixels)
        return ::testing::AssertionFailure() << "picture of " << a.name;
    return ::testing::AssertionSuccess();
}

// ---- our writer ------------------------------------------------------------------------------

TEST(OilStreamTest, WriterBytesForOneItem) {
    OilItem item;
    item.name = "Kot";
    item.picture = checker(2, 1, 0xFFFF0000u, 0x80123456u);
    // 15 fits in one byte and is written as 02 0F; 300 needs two and becomes 03 2C 01.
    item.tileWidth = 15;
    item.tileHeight = 300;
    item.transparent = true;
    // The expected bytes take the PNG from the encoder, so the test pins the stream around it and
    // not the compression. The 1 + 9 in the length of Picture.Data is the class name TPngImage
    // with its length byte.
    const Bytes png = EncodePng(item.picture);

    // clang-format off
    const Bytes body = cat({
        str("TPF0"), {20}, str("TImageListCollection"), {0}, {4}, str("List"), {0x0E},
        {0x01},
        {4}, str("Name"), {0x06, 3}, str("Kot"),
        {12}, str("Picture.Data"), {0x0A}, le32(static_cast<std::uint32_t>(1 + 9 + png.size())),
              {9}, str("TPngImage"), png,
        {10}, str("TileHeight"), {0x03, 0x2C, 0x01},
        {9}, str("TileWidth"), {0x02, 0x0F},
        {16}, str("TransparentColor"), {0x07, 9}, str("clFuchsia"),
        {11}, str("Transparent"), {0x09},
        {0x00},
        {0x00}, {0x00}, {0x00},
    });
    // clang-format on
    const Bytes expected = cat({{0xFF, 0x0A, 0x00},
                                str("OMEGAIMAGELISTCOLLECTION"),
                                {0x00},
                                {0x30, 0x10},
                                le32(static_cast<std::uint32_t>(body.size())),
                                body});
    EXPECT_EQ(WriteOil({item}), expected);
}

TEST(OilStreamTest, WriterUsesTheSmallestIntegerAndNamesOnlyNamedColours) {
    struct Case {
        std::int64_t color;
        Bytes value; // as written after "TransparentColor"
    };
    // A named colour goes out as an identifier, tag 07, even where a short integer would do. Other
    // values take the smallest signed size: 0x7F = 127 fits one byte, 0x81 = 129 needs two, 0x8001
    // = 32769 needs four, and what does not fit 32 bits takes eight under tag 13. 0x80 would be
    // the first two-byte value, but it has a name, clMaroon, and the name wins.
    const std::vector<Case> cases = {
        {0x0000FF, cat({{0x07, 5}, str("clRed")})},
        {0x808080, cat({{0x07, 6}, str("clGray")})},
        {0xC0C0C0, cat({{0x07, 8}, str("clSilver")})},
        {0x1FFFFFFF, cat({{0x07, 6}, str("clNone")})},
        {0x7F, {0x02, 0x7F}},
        {-128, {0x02, 0x80}},
        {0x81, {0x03, 0x81, 0x00}},
        {0x80, cat({{0x07, 8}, str("clMaroon")})},
        {-129, {0x03, 0x7F, 0xFF}},
        {0x7FFF, {0x03, 0xFF, 0x7F}},
        {0x8001, {0x04, 0x01, 0x80, 0x00, 0x00}},
        {0x123456, {0x04, 0x56, 0x34, 0x12, 0x00}},
        {0x100000000LL, {0x13, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        OilItem item;
        item.transparentColor = c.color;
        const Bytes file = WriteOil({item});
        // The name of the next property is part of the search, so a value written with too many or
        // too few bytes is not found.
        const Bytes wanted = cat({sstr("TransparentColor"), c.value, sstr("Transparent"), {0x08}});
        EXPECT_NE(std::search(file.begin(), file.end(), wanted.begin(), wanted.end()), file.end()) << c.color;
        const auto back = ReadOil(file);
        ASSERT_FALSE(back.damaged);
        ASSERT_EQ(back.items.size(), 1u);
        EXPECT_EQ(back.items[0].transparentColor, c.color);
    }
}

TEST(OilStreamTest, RoundTripKeepsEveryItem) {
    std::vector<OilItem> items(4);
    items[0].name = "007Wojownik";
    items[0].picture = checker(5, 3, 0xFFFF00FFu, 0xFF102030u);
    items[0].tileWidth = 1;
    items[0].tileHeight = 3;
    items[0].transparent = true;
    items[1].name = "Cien";
    items[1].picture = checker(64, 2, 0x00000000u, 0x7F7F7F7Fu);
    // −1 checks that the sign survives; 40000 is past the signed 16-bit limit of 32767 and so
    // needs four bytes.
    items[1].tileWidth = -1;
    items[1].tileHeight = 40000;
    items[1].transparentColor = 0x0000FF;
    items[2].name = std::string(300, 'x'); // too long for a short string
    items[2].transparentColor = -1;
    items[2].filepath = "Gfx/zewnetrzny.png";
    items[3].name = "";
    items[3].picture = checker(1, 1, 0xFFFFFFFFu, 0);
    items[3].transparentColor = 0x123456;

    const auto back = ReadOil(WriteOil(items));
    EXPECT_FALSE(back.damaged);
    ASSERT_EQ(back.items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(sameItem(back.items[i], items[i])) << i;
    // An empty list is a valid file: no items and no damage.
    EXPECT_TRUE(ReadOil(WriteOil({})).items.empty());
    EXPECT_FALSE(ReadOil(WriteOil({})).damaged);
}

// ---- streams of other writers ----------------------------------------------------------------------

TEST(OilStreamTest, ReadsWhatOtherWritersWrite) {
    // A 2×1 24-bit bitmap: blue, then red.
    // clang-format off
    const Bytes bmp = cat({str("BM"), le32(62), le32(0), le32(54), le32(40), le32(2), le32(1), {1, 0, 24, 0},
                           le32(0), le32(8), le32(0), le32(0), le32(0), le32(0), {0xFF, 0, 0, 0, 0, 0xFF, 0, 0}});
    // clang-format on
    const Bytes bitmapData = cat({sstr("TBitmap"), le32(static_cast<std::uint32_t>(bmp.size())), bmp});
    const Image pngPicture = checker(2, 2, 0xFF00FF00u, 0x40FFFFFFu);
    const Bytes png = EncodePng(pngPicture);
    // PNG data follows its class name directly, while a bitmap has its own 32-bit size in between.
    const Bytes pngData = cat({sstr("TPngImage"), png});
    // Four UTF-16 units: Z, ó and the pair D83D DE00, which stands for the single character
    // U+1F600 and must become the four UTF-8 bytes F0 9F 98 80.
    const Bytes wide = {'Z', 0, 0xF3, 0x00, 0x3D, 0xD8, 0x00, 0xDE}; // "Zó" and one emoji, UTF-16LE

    // Skipping a property needs the exact length of its value: one byte wrong and the next name is
    // read from the middle of something. That is why known properties of the first item stand both
    // before and after the unknown ones. Lists nest, as in Extra, and a set ends with an empty
    // name, as in Font.Style.
    const Bytes items = cat({
        // Order number first, lower-case names, a bitmap, the colour as an ident, a UTF-8 name,
        // and properties we do not know of every value kind.
        {0x02, 0x00, 0x01},
        prop("name", cat({{0x14}, le32(6), str("\xC5\xBB\xC3\xB3\xC5\x82")})),
        prop("Picture.Data", cat({{0x0A}, le32(static_cast<std::uint32_t>(bitmapData.size())), bitmapData})),
        prop("Tag", {0x04, 1, 2, 3, 4}),
        prop("Hint", cat({{0x06}, sstr("podpowiedz")})),
        prop("Font.Style", cat({{0x0B}, sstr("fsBold"), sstr("fsItalic"), {0x00}})),
        prop("Points", {0x01, 0x02, 0x01, 0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 0x0D, 0x08, 0x00}),
        prop("Extra", cat({{0x0E},
                           {0x01},
                           prop("X", {0x15, 0, 0, 0, 0, 0, 0, 0, 0}),
                           {0x00},
                           {0x03, 0x01, 0x00, 0x01},
                           {0x00},
                           {0x00}})),
        prop("Blob", cat({{0x0A}, le32(3), {1, 2, 3}})),
        prop("Money", {0x10, 1, 2, 3, 4, 5, 6, 7, 8}),
        prop("When", {0x11, 1, 2, 3, 4, 5, 6, 7, 8}),
        prop("Ratio", {0x0F, 0, 0, 0x80, 0x3F}),
        prop("Big", {0x13, 1, 0, 0, 0, 0, 0, 0, 0}),
        prop("Long", cat({{0x0C}, le32(2), str("ab")})),
        prop("Nothing", {0x0D}),
        prop("Empty", {0x00}),
        prop("TRANSPARENTCOLOR", cat({{0x07}, sstr("CLRED")})),
        prop("transparent", {0x09}),
        prop("TileHeight", {0x13, 0x10, 0, 0, 0, 0, 0, 0, 0}),
        {0x00},
        // Order number of two bytes, a wide-string name, a PNG, an integer colour of four bytes.
        {0x03, 0x01, 0x00, 0x01},
        prop("Name", cat({{0x12}, le32(4), wide})),
        prop("Picture.Data", cat({{0x0A}, le32(static_cast<std::uint32_t>(pngData.size())), pngData})),
        prop("TransparentColor", {0x04, 0x56, 0x34, 0x12, 0x00}),
        prop("Filepath", cat({{0x0C}, le32(7), str("a\\b.png")})),
        {0x00},
        // No properties at all: every default; then a graphic we do not know and an empty class name.
        {0x01, 0x00},
        {0x01},
        prop("Picture.Data", cat({{0x0A}, le32(15), sstr("TJPEGImage"), {1, 2, 3, 4}})),
        {0x00},
        {0x01},
        prop("Picture.Data", cat({{0x0A}, le32(1), {0x00}})),
        {0x00},
    });
    // A prefix byte with a position, a root property we do not know, and a child component
    // with a child of its own after the properties.
    const Bytes child = cat({{0xF0},
                             sstr("TTimer"),
                             sstr("Zegar"),
                             prop("Interval", {0x03, 0xE8, 0x03}),
                             {0x00},
                             sstr("TKid"),
                             sstr(""),
                             {0x00},
                             {0x00},
                             {0x00}});
    // Of the two zeros after the items, the first ends the list and the second the root's
    // properties. The child comes next, and the last zero ends the root's children.
    const Bytes body = cat({str("TPF0"),
                            {0xF2, 0x02, 0x07},
                            sstr("TImageListCollection"),
                            sstr("Grafa"),
                            prop("Tag", {0x02, 0x01}),
                            sstr("List"),
                            {0x0E},
                            items,
                            {0x00},
                            {0x00},
                            child,
                            {0x00}});
    // The resource name may be in mixed case, and AA BB lie past the size given in the header, so
    // they are ignored and are no damage.
    const Bytes file = cat({withHeader(body, "OmegaImageListCollection"), {0xAA, 0xBB}}); // trailing bytes

    const auto result = ReadOil(file);
    EXPECT_FALSE(result.damaged);
    ASSERT_EQ(result.items.size(), 5u);

    const OilItem& first = result.items[0];
    EXPECT_EQ(first.name, "\xC5\xBB\xC3\xB3\xC5\x82");
    ASSERT_EQ(first.picture.width, 2);
    // 24-bit pixels are blue, green, red without alpha, so FF 00 00 reads as opaque blue.
    EXPECT_EQ(first.picture.pixels, (std::vector<std::uint32_t>{0xFF0000FFu, 0xFFFF0000u}));
    EXPECT_EQ(first.transparentColor, 0x0000FF);
    EXPECT_TRUE(first.transparent);
    EXPECT_EQ(first.tileHeight, 16);
    EXPECT_EQ(first.tileWidth, 0);

    const OilItem& second = result.items[1];
    EXPECT_EQ(second.name, "Z\xC3\xB3\xF0\x9F\x98\x80");
    EXPECT_EQ(second.picture.pixels, pngPicture.pixels);
    EXPECT_EQ(second.transparentColor, 0x123456);
    EXPECT_FALSE(second.transparent);
    EXPECT_EQ(second.filepath, "a\\b.png");

    EXPECT_TRUE(sameItem(result.items[2], OilItem{}));
    // A graphic class the reader does not know, or an empty one, gives an item without a picture
    // and no damage. Its length, 15 = 1 + 10 + 4 for TJPEGImage, is enough to step over it.
    EXPECT_TRUE(result.items[3].picture.empty());
    EXPECT_TRUE(result.items[4].picture.empty());
}

// ---- damaged streams ---------------------------------------------------------------------------

TEST(OilStreamTest, DamagedStreamsKeepTheItemsBeforeTheDamage) {
    const Bytes goodPng = EncodePng(checker(4, 4, 0xFF000000u, 0xFFFFFFFFu));
    Bytes brokenPng = goodPng;
    brokenPng.resize(brokenPng.size() / 2);
    auto picture = [](const Bytes& data) {
        return prop("Picture.Data", cat({{0x0A}, le32(static_cast<std::uint32_t>(data.size())), data}));
    };
    // 500 lists opened and 500 closed: the bytes are well formed, so only a limit on depth can
    // turn them down.
    Bytes deep;
    for (int i = 0; i < 500; ++i)
        deep.push_back(0x01);
    deep.insert(deep.end(), 500, 0x00);

    struct Case {
        std::string label;
        Bytes secondItem; // the bytes after item "A"; the stream is closed properly after them
    };
    // A tile width of 0x100000000 would look like a valid 0 if cut to 32 bits, and a length of
    // 0xFFFFFFF0 would wrap round if added to a 32-bit position, so lengths have to be held
    // against the bytes that remain. The content of a known picture class must decode, unlike that
    // of an unknown one, which is stepped over.
    const std::vector<Case> cases = {
        {"unknown value tag", cat({{0x01}, prop("Foo", {0x16, 0x00}), {0x00}})},
        {"boolean of the wrong kind", cat({{0x01}, prop("Transparent", {0x02, 0x01}), {0x00}})},
        {"string where a number belongs", cat({{0x01}, prop("TileWidth", cat({{0x06}, sstr("5")})), {0x00}})},
        {"tile size beyond an Integer",
         cat({{0x01}, prop("TileWidth", {0x13, 0, 0, 0, 0, 1, 0, 0, 0}), {0x00}})},
        {"unknown colour name",
         cat({{0x01}, prop("TransparentColor", cat({{0x07}, sstr("clMauve")})), {0x00}})},
        {"huge string length", cat({{0x01}, prop("Name", cat({{0x0C}, le32(0xFFFFFFF0u)})), {0x00}})},
        {"huge wide string", cat({{0x01}, prop("Name", cat({{0x12}, le32(0xFFFFFFF0u)})), {0x00}})},
        {"binary past the end",
         cat({{0x01}, prop("Picture.Data", cat({{0x0A}, le32(1000), sstr("TPngImage")})), {0x00}})},
        {"huge binary length", cat({{0x01}, prop("Blob", cat({{0x0A}, le32(0xFFFFFFF0u)})), {0x00}})},
        {"picture that is not a binary",
         cat({{0x01}, prop("Picture.Data", cat({{0x06}, sstr("x")})), {0x00}})},
        {"broken PNG", cat({{0x01}, picture(cat({sstr("TPngImage"), brokenPng})), {0x00}})},
        {"PNG class with no PNG", cat({{0x01}, picture(cat({sstr("TPngImage"), str("hello")})), {0x00}})},
        {"bitmap size past its value",
         cat({{0x01}, picture(cat({sstr("TBitmap"), le32(100), str("BM")})), {0x00}})},
        {"broken bitmap", cat({{0x01}, picture(cat({sstr("TBitmap"), le32(4), str("BM\1\2")})), {0x00}})},
        {"nesting too deep", cat({{0x01}, prop("Deep", deep), {0x00}})},
        {"order number without an item", {0x02, 0x01, 0x06}},
        {"item that does not start with 01", {0x05}},
        {"property name past the end", {0x01, 0xF0, 'a'}},
    };
    for (const auto& c : cases) {
        const auto result = ReadOil(fileOf(cat({namedItem("A"), c.secondItem})));
        EXPECT_TRUE(result.damaged) << c.label;
        // The half-read second item must not show up in the list. ASSERT also guards the items[0]
        // below, which would be out of range in an empty list.
        ASSERT_EQ(result.items.size(), 1u) << c.label;
        EXPECT_EQ(result.items[0].name, "A") << c.label;
        EXPECT_EQ(result.items[0].tileWidth, 5) << c.label;
    }
}

TEST(OilStreamTest, DamagedHeadersGiveNoItems) {
    const Bytes good = fileOf(namedItem("A"));
    // The untouched file has to read well, or the changed copies would prove nothing.
    ASSERT_FALSE(ReadOil(good).damaged);
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // 30 letters and no 00, so the search for the end of the name has to stop at the end of the
    // data.
    Bytes noNul = {0xFF, 0x0A, 0x00};
    noNul.insert(noNul.end(), 30, 'A');
    const Bytes listNotCollection =
        withHeader(cat({str("TPF0"), sstr("T"), sstr(""), sstr("List"), {0x02, 0x05}, {0x00, 0x00}}));
    Bytes hugeSize = good;
    const Bytes huge = le32(0xFFFFFFF0u);
    std::copy(huge.begin(), huge.end(), hugeSize.begin() + 30);

    // The body of good is 57 bytes, so raising the low byte at offset 30 gives 58 with no carry,
    // one more than there is. A size that is too large is damage, though extra bytes after a
    // fitting size are not.
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty file", {}},
        {"foreign file", EncodePng(checker(2, 2, 0, 0))},
        {"first byte", changed(0, 0xFE)},
        {"resource type", changed(1, 0x0B)},
        {"resource name without its end", noNul},
        {"size one past the end", changed(30, static_cast<std::uint8_t>(good[30] + 1))},
        {"huge size", hugeSize},
        {"signature", changed(34, 'X')},
        {"List of the wrong kind", listNotCollection},
        {"root property with an unknown tag",
         withHeader(cat({str("TPF0"), sstr("T"), sstr(""), sstr("X"), {0x33}}))},
    };
    for (const auto& [label, bytes] : cases) {
        const auto result = ReadOil(bytes);
        EXPECT_TRUE(result.damaged) << label;
        EXPECT_TRUE(result.items.empty()) << label;
    }
}

// Cutting a valid file anywhere gives a damaged stream that holds a prefix of its items.
TEST(OilStreamTest, CutAtEveryOffsetNeverReadsPastTheEnd) {
    std::vector<OilItem> items(2);
    items[0].name = "pierwszy";
    items[0].picture = checker(3, 2, 0xFFFF00FFu, 0xFF00FF00u);
    items[0].transparent = true;
    items[1].name = "drugi";
    items[1].picture = checker(2, 2, 0x11223344u, 0xFF000000u);
    items[1].tileWidth = 1;
    const Bytes whole = WriteOil(items);
    constexpr std::size_t kHeaderSize = 34; // FF 0A 00, the name and its 00, flags, size
    constexpr std::ptrdiff_t kSizeAt = 30;
    // Proves the two offsets before the loop relies on them. Three size bytes are enough for a
    // file this small.
    ASSERT_EQ(whole.size() - kHeaderSize,
              static_cast<std::size_t>(whole[30] | (whole[31] << 8) | (whole[32] << 16)));

    std::size_t lastCount = 0;
    // Some cut has to yield exactly one item; otherwise a reader that returned nothing for every
    // cut would pass.
    bool sawOne = false;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // (a) As cut: the size in the header no longer fits.
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const auto plain = ReadOil(cut);
        EXPECT_TRUE(plain.damaged) << length;
        // Even a cut past the first whole item gives none, since a size that does not fit rejects
        // the stream as a whole.
        EXPECT_TRUE(plain.items.empty()) << length;

        // (b) With the size mended, so that the cut falls inside the component stream.
        if (length < kHeaderSize) continue;
        const Bytes size = le32(static_cast<std::uint32_t>(length - kHeaderSize));
        std::copy(size.begin(), size.end(), cut.begin() + kSizeAt);
        const auto mended = ReadOil(cut);
        // Even the last byte counts: without the 00 that ends the root's children the stream is
        // damaged, although both items are complete by then.
        EXPECT_TRUE(mended.damaged) << length;
        ASSERT_LE(mended.items.size(), 2u);
        // A longer cut may not give fewer items than a shorter one.
        EXPECT_GE(mended.items.size(), lastCount) << length;
        for (std::size_t i = 0; i < mended.items.size(); ++i)
            EXPECT_TRUE(sameItem(mended.items[i], items[i]));
        lastCount = mended.items.size();
        sawOne = sawOne || lastCount == 1;
    }
    EXPECT_TRUE(sawOne);
    EXPECT_EQ(ReadOil(whole).items.size(), 2u);
}

} // namespace
