// Frame scaling into a window surface: the per-axis tables are made once for a size, a frame is
// then one pass over the destination. Bilinear scaling is separable: each source row that is
// needed is scaled across once, and each destination row blends the two rows around it.
#include "engine/frame_scaler.h"

#include <algorithm>
#include <cstring>

#include "engine/draw_kernels.h"

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define MORVANE_SCALE_X86 1
#define MORVANE_AVX2 __attribute__((target("avx2")))
#else
#define MORVANE_SCALE_X86 0
#endif

namespace {

using draw_kernels::Lerp2;
using draw_kernels::SimdLevel;

// Blends two rows with one weight f (0..256) of `b`, channel by channel as Lerp2 does.
void LerpRowScalar(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int n,
                   std::uint32_t f) {
    for (int i = 0; i < n; ++i)
        out[i] = Lerp2(a[i], b[i], f);
}

#if MORVANE_SCALE_X86
void LerpRowSse2(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int n, std::uint32_t f) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(static_cast<short>(f));
    const __m128i wa = _mm_set1_epi16(static_cast<short>(256 - f));
    const __m128i half = _mm_set1_epi16(128);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // Each 16-bit sum stays below 65536: 255 × 256 + 128 at most.
        const __m128i lo =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                       _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)),
                                         half),
                           8);
        const __m128i hi =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                       _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)),
                                         half),
                           8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    LerpRowScalar(out + i, a + i, b + i, n - i, f);
}

MORVANE_AVX2 void LerpRowAvx2(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int n,
                              std::uint32_t f) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wb = _mm256_set1_epi16(static_cast<short>(f));
    const __m256i wa = _mm256_set1_epi16(static_cast<short>(256 - f));
    const __m256i half = _mm256_set1_epi16(128);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i lo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(va, zero), wa),
                                              _mm256_mullo_epi16(_mm256_unpacklo_epi8(vb, zero), wb)),
                             half),
            8);
        const __m256i hi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(va, zero), wa),
                                              _mm256_mullo_epi16(_mm256_unpackhi_epi8(vb, zero), wb)),
                             half),
            8);
        // The unpack and pack work within each 128-bit half, so the order comes out as it went in.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    LerpRowSse2(out + i, a + i, b + i, n - i, f);
}
#endif

void LerpRow(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int n, std::uint32_t f) {
#if MORVANE_SCALE_X86
    switch (draw_kernels::CurrentSimdLevel()) {
    case SimdLevel::Avx2:
        LerpRowAvx2(out, a, b, n, f);
        return;
    case SimdLevel::Sse2:
        LerpRowSse2(out, a, b, n, f);
        return;
    case SimdLevel::Scalar:
        break;
    }
#endif
    LerpRowScalar(out, a, b, n, f);
}

} // namespace

void FrameScaler::prepare(int sourceWidth, int sourceHeight, int width, int height, ScaleFilter filter) {
    if (ready_ && sw_ == sourceWidth && sh_ == sourceHeight && dw_ == width && dh_ == height &&
        filter_ == filter)
        return;
    sw_ = sourceWidth;
    sh_ = sourceHeight;
    dw_ = width;
    dh_ = height;
    filter_ = filter;
    auto axis = [filter](Axis& a, int source, int size) {
        a.index.resize(static_cast<std::size_t>(size));
        a.weight.assign(static_cast<std::size_t>(size), 0);
        // 16.16 fixed point, the source step of one destination pixel.
        const std::int64_t step = (static_cast<std::int64_t>(source) << 16) / size;
        if (filter == ScaleFilter::Nearest) {
            // The source pixel under each destination pixel's centre, stepped as SDL does.
            std::int64_t pos = step / 2;
            for (int i = 0; i < size; ++i, pos += step)
                a.index[static_cast<std::size_t>(i)] = std::min(static_cast<int>(pos >> 16), source - 1);
            return;
        }
        // The destination pixel's centre in source pixels, less half a pixel: the two source
        // centres around it and how far it lies from the first, in 128ths as SDL's linear
        // stretch takes it. Clamped to the edge pixels.
        std::int64_t pos = (step + 1) / 2 - 0x8000;
        for (int i = 0; i < size; ++i, pos += step) {
            const auto k = static_cast<std::size_t>(i);
            if (pos <= 0) {
                a.index[k] = 0;
            } else if ((pos >> 16) >= source - 1) {
                a.index[k] = source - 1;
            } else {
                a.index[k] = static_cast<int>(pos >> 16);
                a.weight[k] = static_cast<std::uint16_t>(((pos >> 9) & 0x7F) * 2);
            }
        }
    };
    axis(ax_, sw_, dw_);
    axis(ay_, sh_, dh_);
    for (auto& row : rows_)
        row.resize(static_cast<std::size_t>(dw_));
    rowOf_[0] = rowOf_[1] = -1;
    ready_ = true;
}

void FrameScaler::Scale(const Image& frame, const PixelTarget& target, int x, int y, int width, int height,
                        ScaleFilter filter) {
    if (frame.empty() || width <= 0 || height <= 0 || target.pixels == nullptr) return;
    prepare(frame.width, frame.height, width, height, filter);
    // The part of the rectangle inside the target.
    const int x0 = std::max(0, -x), x1 = std::min(width, target.width - x);
    const int y0 = std::max(0, -y), y1 = std::min(height, target.height - y);
    if (x0 >= x1 || y0 >= y1) return;
    const int n = x1 - x0;
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(std::uint32_t);
    auto destination = [&](int row) {
        return target.pixels + static_cast<std::ptrdiff_t>(y + row) * target.pitch + (x + x0);
    };
    auto source = [&](int row) { return frame.pixels.data() + static_cast<std::size_t>(row) * frame.width; };
    const int* ix = ax_.index.data() + x0;

    if (filter == ScaleFilter::Nearest) {
        int lastRow = -1;
        for (int r = y0; r < y1; ++r) {
            std::uint32_t* out = destination(r);
            const int sy = ay_.index[static_cast<std::size_t>(r)];
            if (sy == lastRow) {
                std::memcpy(out, destination(r - 1), bytes);
                continue;
            }
            const std::uint32_t* in = source(sy);
            for (int i = 0; i < n; ++i)
                out[i] = in[ix[i]];
            lastRow = sy;
        }
        return;
    }

    // Bilinear: source row `sy` scaled across, kept in one of the two row buffers.
    const std::uint16_t* wx = ax_.weight.data() + x0;
    // The buffer not holding `keep` is refilled when the row is in neither.
    auto across = [&](int sy, int keep) -> const std::uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (rowOf_[k] == sy) return rows_[k].data();
        const int k = rowOf_[0] == keep ? 1 : 0;
        std::uint32_t* out = rows_[k].data();
        const std::uint32_t* in = source(sy);
        for (int i = 0; i < n; ++i) {
            const int s = ix[i];
            out[i] = wx[i] == 0 ? in[s] : Lerp2(in[s], in[s + 1], wx[i]);
        }
        rowOf_[k] = sy;
        return out;
    };
    rowOf_[0] = rowOf_[1] = -1; // a new frame
    for (int r = y0; r < y1; ++r) {
        std::uint32_t* out = destination(r);
        const auto k = static_cast<std::size_t>(r);
        const int sy = ay_.index[k];
        const std::uint32_t wy = ay_.weight[k];
        const int below = std::min(sy + 1, frame.height - 1);
        const std::uint32_t* a = across(sy, below);
        if (wy == 0) {
            std::memcpy(out, a, bytes);
            continue;
        }
        const std::uint32_t* b = across(below, sy);
        LerpRow(out, a, b, n, wy);
    }
}
