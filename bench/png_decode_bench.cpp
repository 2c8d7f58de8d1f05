// The PNG decoders side by side on the forged pictures: our libpng path (DecodePng) and libspng
// (its RGBA output turned into our pixel order), each over every picture of the lists of the
// first frame. Both give the same pixels; the bench says so before it times them. Built only
// when libspng is installed (Debian: libspng-dev). The data folder as for bench_pack_load.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/png_codec.h"

namespace {

struct Pictures {
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<std::span<const std::uint8_t>> pngs;
};

// The PNG files inside a list: each from its signature to the end of its IEND chunk.
void FindPngs(const std::vector<std::uint8_t>& b, std::vector<std::span<const std::uint8_t>>& out) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (std::size_t i = 0; i + 8 < b.size(); ++i) {
        if (std::memcmp(&b[i], kSignature, 8) != 0) continue;
        std::size_t p = i + 8;
        bool ended = false;
        while (!ended && p + 12 <= b.size()) {
            const std::size_t length = (std::size_t{b[p]} << 24) | (std::size_t{b[p + 1]} << 16) |
                                       (std::size_t{b[p + 2]} << 8) | b[p + 3];
            ended = std::memcmp(&b[p + 4], "IEND", 4) == 0;
            p += 12 + length;
        }
        if (!ended || p > b.size()) return;
        out.emplace_back(b.data() + i, p - i);
        i = p - 1;
    }
}

const Pictures& ForgedPictures() {
    static const Pictures pictures = [] {
        Pictures p;
        const char* env = std::getenv("MORVANE_DATA_DIR");
        const std::string folder = std::string(env != nullptr && *env != '\0' ? env : MORVANE_DATA_DIR) + "/";
        for (const char* list : {"Gfx/P001.oil", "Gfx/P002.oil", "Gfx/System.oil", "Gfx/Mapa.oil"})
            if (auto bytes = ReadFileBytes(folder + list)) p.files.push_back(std::move(*bytes));
        for (const auto& file : p.files)
            FindPngs(file, p.pngs);
        return p;
    }();
    return pictures;
}

std::optional<Image> DecodeWithSpng(std::span<const std::uint8_t> bytes) {
    spng_ctx* ctx = spng_ctx_new(0);
    if (ctx == nullptr) return std::nullopt;
    std::optional<Image> result;
    spng_ihdr ihdr{};
    std::size_t size = 0;
    if (spng_set_png_buffer(ctx, bytes.data(), bytes.size()) == 0 && spng_get_ihdr(ctx, &ihdr) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0) {
        Image image(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
        if (size == image.pixels.size() * 4 &&
            spng_decode_image(ctx, image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0) {
            for (std::uint32_t& p : image.pixels) // bytes R G B A, read little-endian
                p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
            result = std::move(image);
        }
    }
    spng_ctx_free(ctx);
    return result;
}

template <typename Decode> void DecodeAll(benchmark::State& state, Decode decode) {
    const Pictures& pictures = ForgedPictures();
    if (pictures.pngs.empty()) {
        state.SkipWithError("no forged pictures in the data folder");
        return;
    }
    for (const auto png : pictures.pngs) {
        const auto ours = DecodePng(png), theirs = DecodeWithSpng(png);
        if (!ours || !theirs || ours->pixels != theirs->pixels) {
            state.SkipWithError("the decoders disagree");
            return;
        }
    }
    std::int64_t bytes = 0;
    for (auto _ : state)
        for (const auto png : pictures.pngs) {
            auto picture = decode(png);
            benchmark::DoNotOptimize(picture);
            bytes += static_cast<std::int64_t>(png.size());
        }
    state.SetBytesProcessed(bytes);
    state.SetLabel(std::to_string(pictures.pngs.size()) + " pictures");
}

void BM_DecodeLibpng(benchmark::State& state) {
    DecodeAll(state, [](std::span<const std::uint8_t> png) { return DecodePng(png); });
}
BENCHMARK(BM_DecodeLibpng)->Unit(benchmark::kMillisecond);

void BM_DecodeLibspng(benchmark::State& state) {
    DecodeAll(state, DecodeWithSpng);
}
BENCHMARK(BM_DecodeLibspng)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
