// The .oil image-list file.
//
//   FF 0A 00  "OMEGAIMAGELISTCOLLECTION" 00  30 10  u32 size     resource header
//   "TPF0"  sstr class  sstr name                                   root component
//   properties: (sstr name, tagged value)* 00     -- the root has one, List, a collection (0E)
//   collection: ([order number] 01 properties)* 00
//   children: components* 00                       -- none in our files; skipped when present
//
// Every item property is optional. Picture.Data is a binary value (0A): the graphic's class
// name as an sstr, then the graphic: TPngImage → a PNG file to the end of the value,
// TBitmap → u32 size and a BMP file. All numbers are little-endian; an sstr is a length byte
// and that many bytes. Integers are written with the smallest tag that holds them.
#include "engine/oil_stream.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/png_codec.h"

namespace {

// ---- value tags of the component stream ----------------------------------------------------
enum Tag : std::uint8_t {
    kNull = 0x00,
    kList = 0x01,
    kInt8 = 0x02,
    kInt16 = 0x03,
    kInt32 = 0x04,
    kExtended = 0x05,
    kString = 0x06,
    kIdent = 0x07,
    kFalse = 0x08,
    kTrue = 0x09,
    kBinary = 0x0A,
    kSet = 0x0B,
    kLongString = 0x0C,
    kNil = 0x0D,
    kCollection = 0x0E,
    kSingle = 0x0F,
    kCurrency = 0x10,
    kDate = 0x11,
    kWideString = 0x12,
    kInt64 = 0x13,
    kUtf8String = 0x14,
    kDouble = 0x15,
};

constexpr std::string_view kResourceName = "OMEGAIMAGELISTCOLLECTION";
constexpr std::string_view kSignature = "TPF0";
constexpr std::string_view kRootClass = "TImageListCollection";
constexpr std::string_view kPngClass = "TPngImage";
constexpr std::string_view kBitmapClass = "TBitmap";
constexpr std::uint16_t kResourceFlags = 0x1030;

struct NamedColor {
    std::string_view name;
    std::int64_t value;
};
// First name wins when two share a value (clGray before clDkGray, clSilver before clLtGray).
constexpr std::array<NamedColor, 20> kColorNames{{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clDkGray", 0x808080}, {"clSilver", 0xC0C0C0}, {"clLtGray", 0xC0C0C0}, {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF}, {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},  {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
}};

bool sameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// ---- reading -------------------------------------------------------------------------------

// Thrown inside the reader when the stream is damaged; ReadOil catches it.
struct StreamDamaged {};

// Lists and components nest; deeper than this is taken for a damaged (or hostile) stream.
constexpr int kMaxNesting = 64;

class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    std::span<const std::uint8_t> take(std::uint64_t count) {
        if (count > remaining()) throw StreamDamaged{};
        const auto part = bytes_.subspan(pos_, static_cast<std::size_t>(count));
        pos_ += static_cast<std::size_t>(count);
        return part;
    }
    std::span<const std::uint8_t> rest() { return take(remaining()); }
    void skip(std::uint64_t count) { take(count); }

    std::uint8_t peek() const {
        if (atEnd()) throw StreamDamaged{};
        return bytes_[pos_];
    }
    std::uint8_t u8() { return take(1)[0]; }
    std::uint64_t unsignedLE(std::size_t size) {
        const auto b = take(size);
        std::uint64_t v = 0;
        for (std::size_t i = size; i-- > 0;)
            v = (v << 8) | b[i];
        return v;
    }
    std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedLE(4)); }
    std::string text(std::uint64_t count) {
        const auto b = take(count);
        return std::string(b.begin(), b.end());
    }
    std::string sstr() { return text(u8()); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool isIntegerTag(std::uint8_t tag) {
    return tag == kInt8 || tag == kInt16 || tag == kInt32 || tag == kInt64;
}

std::int64_t readIntegerPayload(Cursor& c, std::uint8_t tag) {
    switch (tag) {
    case kInt8:
        return static_cast<std::int8_t>(c.unsignedLE(1));
    case kInt16:
        return static_cast<std::int16_t>(c.unsignedLE(2));
    case kInt32:
        return static_cast<std::int32_t>(c.unsignedLE(4));
    case kInt64:
        return static_cast<std::int64_t>(c.unsignedLE(8));
    default:
        throw StreamDamaged{};
    }
}

int readIntPayload(Cursor& c, std::uint8_t tag) {
    const std::int64_t v = readIntegerPayload(c, tag);
    if (v < INT32_MIN || v > INT32_MAX) throw StreamDamaged{};
    return static_cast<int>(v);
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    auto put = [&](std::uint32_t v) { out.push_back(static_cast<char>(static_cast<std::uint8_t>(v))); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6)), put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12)), put(0x80 | ((cp >> 6) & 0x3F)), put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18)), put(0x80 | ((cp >> 12) & 0x3F)), put(0x80 | ((cp >> 6) & 0x3F)),
            put(0x80 | (cp & 0x3F));
    }
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::span<const std::uint8_t> units) {
    std::string out;
    const std::size_t count = units.size() / 2;
    auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(units[2 * i] | (units[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
    }
    return out;
}

// Strings of every width; wide strings are kept as UTF-8.
std::string readStringPayload(Cursor& c, std::uint8_t tag) {
    switch (tag) {
    case kString:
        return c.sstr();
    case kLongString:
    case kUtf8String:
        return c.text(c.u32());
    case kWideString: {
        const std::uint64_t count = c.u32();
        return utf16ToUtf8(c.take(count * 2));
    }
    default:
        throw StreamDamaged{};
    }
}

void skipValuePayload(Cursor& c, std::uint8_t tag, int depth);

// (name, value) pairs until an empty name.
void skipProperties(Cursor& c, int depth) {
    for (;;) {
        const std::uint8_t nameLength = c.u8();
        if (nameLength == 0) return;
        c.skip(nameLength);
        skipValuePayload(c, c.u8(), depth);
    }
}

// After the collection tag: items, each optionally numbered, until 00.
template <typename ReadItem> void readCollectionItems(Cursor& c, ReadItem&& readItem) {
    for (;;) {
        std::uint8_t next = c.u8();
        if (next == kNull) return;
        if (isIntegerTag(next)) {
            readIntegerPayload(c, next); // the item's order number: the stream order decides
            next = c.u8();
        }
        if (next != kList) throw StreamDamaged{};
        readItem();
    }
}

void skipValuePayload(Cursor& c, std::uint8_t tag, int depth) {
    if (depth > kMaxNesting) throw StreamDamaged{};
    switch (tag) {
    case kNull:
    case kFalse:
    case kTrue:
    case kNil:
        return;
    case kList:
        for (std::uint8_t next = c.u8(); next != kNull; next = c.u8())
            skipValuePayload(c, next, depth + 1);
        return;
    case kInt8:
        c.skip(1);
        return;
    case kInt16:
        c.skip(2);
        return;
    case kInt32:
    case kSingle:
        c.skip(4);
        return;
    case kInt64:
    case kCurrency:
    case kDate:
    case kDouble:
        c.skip(8);
        return;
    case kExtended:
        c.skip(10);
        return;
    case kString:
    case kIdent:
        c.skip(c.u8());
        return;
    case kBinary:
    case kLongString:
    case kUtf8String:
        c.skip(c.u32());
        return;
    case kWideString:
        c.skip(std::uint64_t{c.u32()} * 2);
        return;
    case kSet:
        for (std::uint8_t length = c.u8(); length != 0; length = c.u8())
            c.skip(length);
        return;
    case kCollection:
        readCollectionItems(c, [&] { skipProperties(c, depth + 1); });
        return;
    default:
        throw StreamDamaged{};
    }
}

// The optional prefix byte of a component: high nibble F; bit 1 says a position follows.
void skipPrefix(Cursor& c) {
    const std::uint8_t first = c.peek();
    if ((first & 0xF0) != 0xF0) return;
    c.u8();
    if ((first & 0x02) != 0) readIntegerPayload(c, c.u8());
}

void skipComponent(Cursor& c, int depth) {
    if (depth > kMaxNesting) throw StreamDamaged{};
    skipPrefix(c);
    c.sstr(); // class
    c.sstr(); // name
    skipProperties(c, depth);
    while (c.peek() != kNull)
        skipComponent(c, depth + 1);
    c.u8();
}

std::int64_t readColorPayload(Cursor& c, std::uint8_t tag) {
    if (tag == kIdent) {
        const std::string name = c.sstr();
        for (const auto& named : kColorNames) {
            if (sameName(name, named.name)) return named.value;
        }
        throw StreamDamaged{};
    }
    return readIntegerPayload(c, tag);
}

// A PNG picture found while reading the stream, decoded after it (all of them at once, on
// several threads). The stream is as damaged as it would be had the PNG been decoded where it
// stands: the items before its item are kept.
struct PendingPng {
    std::size_t item = 0; // its item's place in the list
    std::span<const std::uint8_t> bytes;
    bool used = true; // false when a later picture of the same item replaced it
    std::optional<Image> picture;
};

struct PictureQueue {
    std::vector<PendingPng> pngs;
    std::size_t currentItem = 0; // the place of the item being read
};

// The stored form of a picture: the graphic's class name, then the graphic itself.
void readPicture(std::span<const std::uint8_t> data, OilItem& item, PictureQueue& queue) {
    Cursor c(data);
    item.picture = Image{};
    for (PendingPng& earlier : queue.pngs)
        if (earlier.item == queue.currentItem) earlier.used = false;
    const std::string graphicClass = c.sstr();
    if (sameName(graphicClass, kPngClass)) {
        queue.pngs.push_back(PendingPng{queue.currentItem, c.rest(), true, std::nullopt});
    } else if (sameName(graphicClass, kBitmapClass)) {
        const std::uint32_t size = c.u32();
        if (size == 0) return; // an empty bitmap
        Image picture;
        switch (DecodeBmp(c.take(size), picture)) {
        case BmpResult::Ok:
            item.picture = std::move(picture);
            break;
        case BmpResult::Unsupported:
            break; // a kind of bitmap we do not draw: no picture
        case BmpResult::Broken:
            throw StreamDamaged{};
        }
    }
    // An empty class name, or a graphic we do not know: the item has no picture.
}

void readItemProperties(Cursor& c, OilItem& item, PictureQueue& queue, int depth) {
    for (;;) {
        const std::string name = c.sstr();
        if (name.empty()) return;
        const std::uint8_t tag = c.u8();
        if (sameName(name, "Name")) {
            item.name = readStringPayload(c, tag);
        } else if (sameName(name, "Picture.Data")) {
            if (tag != kBinary) throw StreamDamaged{};
            readPicture(c.take(c.u32()), item, queue);
        } else if (sameName(name, "TileHeight")) {
            item.tileHeight = readIntPayload(c, tag);
        } else if (sameName(name, "TileWidth")) {
            item.tileWidth = readIntPayload(c, tag);
        } else if (sameName(name, "TransparentColor")) {
            item.transparentColor = readColorPayload(c, tag);
        } else if (sameName(name, "Transparent")) {
            if (tag != kTrue && tag != kFalse) throw StreamDamaged{};
            item.transparent = tag == kTrue;
        } else if (sameName(name, "Filepath")) {
            item.filepath = readStringPayload(c, tag);
        } else {
            skipValuePayload(c, tag, depth + 1);
        }
    }
}

void readStream(Cursor& file, std::vector<OilItem>& items, PictureQueue& queue) {
    // Resource header.
    if (file.u8() != 0xFF || file.u8() != 0x0A || file.u8() != 0x00) throw StreamDamaged{};
    while (file.u8() != 0) {
    }             // the resource name, in any case
    file.skip(2); // memory flags
    Cursor c(file.take(file.u32()));

    // Root component.
    if (c.text(kSignature.size()) != kSignature) throw StreamDamaged{};
    skipPrefix(c);
    c.sstr(); // class name
    c.sstr(); // component name
    for (;;) {
        const std::string name = c.sstr();
        if (name.empty()) break;
        const std::uint8_t tag = c.u8();
        if (sameName(name, "List")) {
            if (tag != kCollection) throw StreamDamaged{};
            readCollectionItems(c, [&] {
                OilItem item;
                queue.currentItem = items.size();
                readItemProperties(c, item, queue, 1);
                items.push_back(std::move(item));
            });
        } else {
            skipValuePayload(c, tag, 1);
        }
    }
    while (c.peek() != kNull)
        skipComponent(c, 1);
    c.u8();
}

// ---- writing -------------------------------------------------------------------------------

class Writer {
  public:
    std::vector<std::uint8_t> bytes;

    void u8(std::uint8_t v) { bytes.push_back(v); }
    void unsignedLE(std::uint64_t v, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void raw(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    void raw(std::span<const std::uint8_t> b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    void sstr(std::string_view s) { // callers keep these below 256 bytes
        u8(static_cast<std::uint8_t>(s.size()));
        raw(s);
    }
    void integer(std::int64_t v) {
        if (v >= INT8_MIN && v <= INT8_MAX) {
            u8(kInt8), unsignedLE(static_cast<std::uint64_t>(v), 1);
        } else if (v >= INT16_MIN && v <= INT16_MAX) {
            u8(kInt16), unsignedLE(static_cast<std::uint64_t>(v), 2);
        } else if (v >= INT32_MIN && v <= INT32_MAX) {
            u8(kInt32), unsignedLE(static_cast<std::uint64_t>(v), 4);
        } else {
            u8(kInt64), unsignedLE(static_cast<std::uint64_t>(v), 8);
        }
    }
    void string(std::string_view s) {
        if (s.size() <= 255) {
            u8(kString), sstr(s);
        } else {
            u8(kLongString), unsignedLE(s.size(), 4), raw(s);
        }
    }
};

void writeItem(Writer& w, const OilItem& item) {
    w.u8(kList);
    w.sstr("Name");
    w.string(item.name);
    if (!item.picture.empty()) {
        const std::vector<std::uint8_t> png = EncodePng(item.picture);
        if (!png.empty()) {
            w.sstr("Picture.Data");
            w.u8(kBinary);
            w.unsignedLE(1 + kPngClass.size() + png.size(), 4);
            w.sstr(kPngClass);
            w.raw(png);
        }
    }
    w.sstr("TileHeight");
    w.integer(item.tileHeight);
    w.sstr("TileWidth");
    w.integer(item.tileWidth);
    w.sstr("TransparentColor");
    if (const std::string name = OilColorName(item.transparentColor); !name.empty()) {
        w.u8(kIdent);
        w.sstr(name);
    } else {
        w.integer(item.transparentColor);
    }
    w.sstr("Transparent");
    w.u8(item.transparent ? kTrue : kFalse);
    if (!item.filepath.empty()) {
        w.sstr("Filepath");
        w.string(item.filepath);
    }
    w.u8(kNull);
}

} // namespace

std::string OilColorName(std::int64_t color) {
    for (const auto& named : kColorNames) {
        if (named.value == color) return std::string(named.name);
    }
    return {};
}

namespace {

// Decodes every queued PNG. Each result goes to its own entry, so what comes out does not
// depend on which thread decoded what, or when.
void decodeQueued(std::vector<PendingPng>& pngs) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < pngs.size(); i = next++) {
            try {
                pngs[i].picture = DecodePng(pngs[i].bytes);
            } catch (const std::bad_alloc&) { // a picture too big for this machine
                pngs[i].picture.reset();
            }
        }
    };
    // Small lists are not worth a thread.
    std::size_t total = 0;
    for (const PendingPng& png : pngs)
        total += png.bytes.size();
    constexpr std::size_t kBytesPerThread = 64 * 1024;
    const std::size_t wanted = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), pngs.size(), 1 + total / kBytesPerThread});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no more threads: the others share the work
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

OilReadResult ReadOil(std::span<const std::uint8_t> bytes) {
    OilReadResult result;
    Cursor cursor(bytes);
    PictureQueue queue;
    try {
        readStream(cursor, result.items, queue);
    } catch (const StreamDamaged&) {
        result.damaged = true;
    } catch (const std::bad_alloc&) { // a picture too big for this machine
        result.damaged = true;
    }
    // Pictures of the item the damage interrupted are of no use.
    std::erase_if(queue.pngs, [&](const PendingPng& png) { return png.item >= result.items.size(); });
    decodeQueued(queue.pngs);
    for (PendingPng& png : queue.pngs) {
        if (!png.picture) { // the first PNG that does not decode ends the list
            result.items.resize(png.item);
            result.damaged = true;
            break;
        }
        if (png.used) result.items[png.item].picture = std::move(*png.picture);
    }
    return result;
}

std::vector<std::uint8_t> WriteOil(const std::vector<OilItem>& items) {
    Writer body;
    body.raw(kSignature);
    body.sstr(kRootClass);
    body.sstr("");
    body.sstr("List");
    body.u8(kCollection);
    for (const auto& item : items)
        writeItem(body, item);
    body.u8(kNull); // end of the collection
    body.u8(kNull); // end of the root's properties
    body.u8(kNull); // end of the root's children

    Writer file;
    file.u8(0xFF);
    file.unsignedLE(0x000A, 2); // resource type: numeric, 10
    file.raw(kResourceName);
    file.u8(0);
    file.unsignedLE(kResourceFlags, 2);
    file.unsignedLE(body.bytes.size(), 4);
    file.raw(body.bytes);
    return std::move(file.bytes);
}
