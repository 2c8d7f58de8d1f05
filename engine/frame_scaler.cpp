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
// The attribute turns AVX2 on for the marked functions alone, so the rest of the file still builds
// for plain x86-64. The marked functions must therefore be reached only through a check of the
// processor's level, as LerpRow and AcrossRow do.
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
    // Also finishes the last 0 to 3 pixels for LerpRowSse2, so n may be 0 here.
    for (int i = 0; i < n; ++i)
        out[i] = Lerp2(a[i], b[i], f);
}

// Scales one source row across: out[i] blends in[i0[i]] and in[i1[i]] by w[i] (0..256), as Lerp2.
void AcrossRowScalar(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* i0,
                     const std::int32_t* i1, const std::int32_t* w, int n) {
    for (int i = 0; i < n; ++i)
        out[i] = Lerp2(in[i0[i]], in[i1[i]], static_cast<std::uint32_t>(w[i]));
}

#if MORVANE_SCALE_X86
// (a × (256 − w) + b × w + 128) >> 8 on 16-bit lanes, the weights given per lane.
inline __m128i Blend16(__m128i a, __m128i b, __m128i w) {
    // With w in 0..256 both weights stay in that range and add up to 256, so the rounded sum is at
    // most 255 × 256 + 128 = 65408 and fits an unsigned 16-bit lane.
    const __m128i wa = _mm_sub_epi16(_mm_set1_epi16(256), w);
    // The shift has to be the logical one: sums from 32768 up would count as negative in an
    // arithmetic shift. For a = 100, b = 200, w = 64 the sum is 19200 + 12800 + 128 = 32128, which
    // gives 125.
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, wa), _mm_mullo_epi16(b, w)), _mm_set1_epi16(128)), 8);
}

// Does four pixels at a time what AcrossRowScalar does one by one. SSE2 has no gather instruction,
// so the pixels are fetched singly through the index tables and only the blending runs in
// parallel.
void AcrossRowSse2(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* i0,
                   const std::int32_t* i1, const std::int32_t* w, int n) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // _mm_set_epi32 takes the highest lane first, hence the descending offsets: pixel i ends
        // up in the lowest lane, where the store expects it.
        const __m128i a = _mm_set_epi32(static_cast<int>(in[i0[i + 3]]), static_cast<int>(in[i0[i + 2]]),
                                        static_cast<int>(in[i0[i + 1]]), static_cast<int>(in[i0[i]]));
        const __m128i b = _mm_set_epi32(static_cast<int>(in[i1[i + 3]]), static_cast<int>(in[i1[i + 2]]),
                                        static_cast<int>(in[i1[i + 1]]), static_cast<int>(in[i1[i]]));
        // Each pixel's weight in the four 16-bit lanes of its channels.
        __m128i wv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i));
        // A weight fits the low 16 bits of its lane, so the upper half is free for a copy: 64 goes
        // from 0x00000040 to 0x00400040. Unpacking wv with itself then doubles that again, which
        // makes four equal weights for each pixel.
        wv = _mm_or_si128(wv, _mm_slli_epi32(wv, 16));
        const __m128i lo =
            Blend16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi32(wv, wv));
        const __m128i hi =
            Blend16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi32(wv, wv));
        // The blended channels are at most 255, so the saturating pack changes no value. The store
        // is the unaligned kind because the output may start at any pixel.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    // The tables move on by i but `in` does not: the indexes count from the start of the source
    // row.
    AcrossRowScalar(out + i, in, i0 + i, i1 + i, w + i, n - i);
}

MORVANE_AVX2 inline __m256i Blend16Avx2(__m256i a, __m256i b, __m256i w) {
    const __m256i wa = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, wa), _mm256_mullo_epi16(b, w)),
                         _mm256_set1_epi16(128)),
        8);
}

// The eight-pixel form of AcrossRowSse2, with gathers in place of the single fetches. Every index
// in i0 and i1 must lie inside the source row, including those of pixels whose weight is 0, since
// both neighbours are read regardless.
MORVANE_AVX2 void AcrossRowAvx2(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* i0,
                                const std::int32_t* i1, const std::int32_t* w, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const auto* base = reinterpret_cast<const int*>(in);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i0 + i)), 4);
        const __m256i b =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i1 + i)), 4);
        __m256i wv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + i));
        wv = _mm256_or_si256(wv, _mm256_slli_epi32(wv, 16));
        // Unpacking works within each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi holds 2,
        // 3, 6, 7. The weights are unpacked the same way and so stay with their pixels.
        const __m256i lo = Blend16Avx2(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero),
                                       _mm256_unpacklo_epi32(wv, wv));
        const __m256i hi = Blend16Avx2(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero),
                                       _mm256_unpackhi_epi32(wv, wv));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    // Up to 7 pixels are left: for n = 15, eight are done above, four by the SSE2 loop and three
    // by the scalar one.
    AcrossRowSse2(out + i, in, i0 + i, i1 + i, w + i, n - i);
}

// One weight serves the whole row, so both weight vectors are made once before the loop. f must be
// 0..256, or 256 - f wraps.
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

// Picks the row loop for the current SIMD level. The scalar case leaves the switch for the call at
// the end, which is also the whole function where the x86 loops are not built.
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

void AcrossRow(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* i0, const std::int32_t* i1,
               const std::int32_t* w, int n) {
#if MORVANE_SCALE_X86
    switch (draw_kernels::CurrentSimdLevel()) {
    case SimdLevel::Avx2:
        AcrossRowAvx2(out, in, i0, i1, w, n);
        return;
    case SimdLevel::Sse2:
        AcrossRowSse2(out, in, i0, i1, w, n);
        return;
    case SimdLevel::Scalar:
        break;
    }
#endif
    AcrossRowScalar(out, in, i0, i1, w, n);
}

} // namespace

// Builds the index and weight tables for the full width and height, not just the visible part, so
// moving or cutting the rectangle needs no rebuild. All sizes must be above zero because the step
// divides by them; Scale checks this first.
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
        // Set to zero throughout, not merely resized: the loops below write a weight only for
        // pixels between two source centres, and old weights would otherwise survive at the edges.
        a.weight.assign(static_cast<std::size_t>(size), 0);
        a.next.resize(static_cast<std::size_t>(size));
        // 16.16 fixed point, the source step of one destination pixel.
        const std::int64_t step = (static_cast<std::int64_t>(source) << 16) / size;
        if (filter == ScaleFilter::Nearest) {
            // The source pixel under each destination pixel's centre, stepped as SDL does.
            std::int64_t pos = step / 2;
            // For 2 source pixels over 4, step is 32768 and pos runs 16384, 49152, 81920, 114688,
            // which gives the indexes 0, 0, 1, 1.
            for (int i = 0; i < size; ++i, pos += step)
                a.index[static_cast<std::size_t>(i)] = std::min(static_cast<int>(pos >> 16), source - 1);
            return;
        }
        // The destination pixel's centre in source pixels, less half a pixel: the two source
        // centres around it and how far it lies from the first, in 128ths as SDL's linear
        // stretch takes it. Clamped to the edge pixels.
        std::int64_t pos = (step + 1) / 2 - 0x8000;
        // For 2 source pixels over 4, pos runs -16384, 16384, 49152, 81920. The first and last are
        // clamped to pixels 0 and 1; the middle two lie between them with weights 64 and 192.
        for (int i = 0; i < size; ++i, pos += step) {
            const auto k = static_cast<std::size_t>(i);
            if (pos <= 0) {
                a.index[k] = 0;
            } else if ((pos >> 16) >= source - 1) {
                a.index[k] = source - 1;
            } else {
                a.index[k] = static_cast<int>(pos >> 16);
                // The shift keeps the top 7 bits of the fraction and the doubling brings them to
                // the 256 scale of the blend, so the weights are even and at most 254.
                a.weight[k] = static_cast<std::int32_t>(((pos >> 9) & 0x7F) * 2);
            }
            // A nonzero weight occurs only below the last source pixel, so index + 1 stays inside
            // the row. With weight 0 the pixel is paired with itself, which keeps the last one
            // from reading past the end.
            a.next[k] = a.weight[k] == 0 ? a.index[k] : a.index[k] + 1;
        }
    };
    axis(ax_, sw_, dw_);
    axis(ay_, sh_, dh_);
    // Room for a full destination row, so any visible part of it fits.
    for (auto& row : rows_)
        row.resize(static_cast<std::size_t>(dw_));
    rowOf_[0] = rowOf_[1] = -1;
    ready_ = true;
}

void FrameScaler::Scale(const Image& frame, const PixelTarget& target, int x, int y, int width, int height,
                        ScaleFilter filter) {
    // Also guards the division by the destination size in prepare.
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
    const std::int32_t* ix = ax_.index.data() + x0;

    if (filter == ScaleFilter::Nearest) {
        // No source row has this number, so the first visible row is always built from the source
        // and the copy below has a finished row above it.
        int lastRow = -1;
        for (int r = y0; r < y1; ++r) {
            std::uint32_t* out = destination(r);
            const int sy = ay_.index[static_cast<std::size_t>(r)];
            // The row indexes only rise, so destination rows sharing a source row are adjacent.
            // Enlarging 2 rows to 4 uses 0, 0, 1, 1, and the second of each pair is copied.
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
    const std::int32_t* ix1 = ax_.next.data() + x0;
    const std::int32_t* wx = ax_.weight.data() + x0;
    // The buffer not holding `keep` is refilled when the row is in neither.
    auto across = [&](int sy, int keep) -> const std::uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (rowOf_[k] == sy) return rows_[k].data();
        // Stepping from source rows 0 and 1 to 1 and 2, row 1 is found in its buffer and row 2
        // replaces row 0, so each step down scales just one new row.
        const int k = rowOf_[0] == keep ? 1 : 0;
        std::uint32_t* out = rows_[k].data();
        AcrossRow(out, source(sy), ix, ix1, wx, n);
        rowOf_[k] = sy;
        return out;
    };
    // The buffers are known by source row number alone, yet their content also depends on the
    // frame's pixels and on the visible columns, so nothing may be carried over from an earlier
    // call.
    rowOf_[0] = rowOf_[1] = -1; // a new frame
    for (int r = y0; r < y1; ++r) {
        std::uint32_t* out = destination(r);
        const auto k = static_cast<std::size_t>(r);
        const int sy = ay_.index[k];
        const auto wy = static_cast<std::uint32_t>(ay_.weight[k]);
        const int below = std::min(sy + 1, frame.height - 1);
        const std::uint32_t* a = across(sy, below);
        // Naming the row below as the one to keep saves it from being overwritten when it is
        // already scaled.
        if (wy == 0) {
            // With no share of the lower row the upper one is the result, and the lower one is not
            // scaled at all. The clamped top and bottom rows take this path.
            std::memcpy(out, a, bytes);
            continue;
        }
        // Here sy must be kept, because `a` still points into its buffer.
        const std::uint32_t* b = across(below, sy);
        LerpRow(out, a, b, n, wy);
    }
}
