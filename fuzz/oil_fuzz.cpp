// libFuzzer target: any bytes given to the .oil reader must give a result (items and a damaged
// flag), never a crash, a read outside the input or an allocation beyond what it can justify.
// What the reader accepts must also survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/oil_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OilReadResult first = ReadOil(std::span<const std::uint8_t>(data, size));
    const OilReadResult second = ReadOil(WriteOil(first.items));
    if (second.damaged || second.items.size() != first.items.size()) std::abort();
    for (std::size_t i = 0; i < first.items.size(); ++i) {
        const OilItem& a = first.items[i];
        const OilItem& b = second.items[i];
        if (a.name != b.name || a.tileWidth != b.tileWidth || a.tileHeight != b.tileHeight ||
            a.transparentColor != b.transparentColor || a.transparent != b.transparent ||
            a.filepath != b.filepath || a.picture.pixels != b.picture.pixels)
            std::abort();
    }
    return 0;
}
