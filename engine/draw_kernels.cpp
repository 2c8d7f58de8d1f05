// The rasteriser's pixel loops at three levels: plain C++ (the reference), SSE2 (every x86-64)
// and AVX2 (chosen at run time when the processor has it). The wide versions use exactly the
// same integer arithmetic as the plain one, so all levels draw the same pixels.
#include "engine/draw_kernels.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
// Guards the wide loops and their dispatch branches; it is defined as 0 elsewhere, so a plain #if
// works in both cases.
#define MORVANE_DRAW_X86 1
// Lets one function use AVX2 instructions while the rest of the file is built for the baseline
// processor. Such a function may run only after the run-time check has found AVX2.
#define MORVANE_AVX2 __attribute__((target("avx2")))
#else
#define MORVANE_DRAW_X86 0
#endif

namespace draw_kernels {
namespace {

// The level that the dispatching functions below read on each call. It starts at the best one and
// SetSimdLevel caps it there, so it never names instructions the processor lacks.
SimdLevel g_level = BestSimdLevel();

// ---------------------------------------------------------------------------------------------
// Plain C++.

template <int Mode> inline std::uint32_t BlendPixel(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t a = src >> 24;
    std::uint32_t out[3];
    // k = 0, 1, 2 gives shifts 16, 8, 0, that is red, green, blue, the order in which Pack takes
    // them below.
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const std::uint32_t s = (src >> shift) & 0xFF;
        const std::uint32_t d = (dst >> shift) & 0xFF;
        std::uint32_t v = 0;
        // Both products are summed before the one division, so rounding happens once. With s =
        // 200, a = 128, d = 100 the sum is 25600 + 12700 = 38300, which gives 150.
        if constexpr (Mode == 0) v = Div255(s * a + d * (255 - a));
        if constexpr (Mode == 1) v = s + d;
        if constexpr (Mode == 2) v = d + Mul255(s, a);
        if constexpr (Mode == 4) v = d + Mul255(s, s);
        // Source colour darkens: a channel of 255 turns the destination to 0 and a channel of 0
        // leaves it as it was. Source alpha plays no part.
        if constexpr (Mode == 7) v = Mul255(d, 255 - s);
        if constexpr (Mode == 11) v = Mul255(s, d) + Mul255(d, d);
        // The additive modes can reach 510, so the cap is needed here; the wide versions get the
        // same cap from saturating adds and packs.
        out[k] = std::min<std::uint32_t>(v, 255);
    }
    // The result is opaque whatever alpha the destination had; the wide versions do the same by
    // OR-ing in the alpha mask.
    return Pack(255, out[0], out[1], out[2]);
}

// Blends one row in place, and also finishes the last few pixels for the wide versions. A skipped
// pixel keeps its old top byte while a blended one gets 255, and the wide loops skip only whole
// groups, so the levels agree in that byte only on a destination that is already opaque.
template <int Mode, bool Tinted>
void BlendRowScalar(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t s = src[i];
        // The tint comes before the alpha tests, because its own alpha can turn an opaque pixel
        // into a translucent or invisible one.
        if constexpr (Tinted) s = Modulate(s, color);
        if constexpr (Mode == 0 || Mode == 2) {
            const std::uint32_t a = s >> 24;
            if (a == 0) continue; // fully transparent: no change
            // Mode 2 adds to the destination even at full alpha, so only mode 0 may copy.
            if (Mode == 0 && a == 255) {
                dst[i] = s; // fully opaque: a copy
                continue;
            }
        }
        dst[i] = BlendPixel<Mode>(s, dst[i]);
    }
}

// Multiplies a row by a colour that changes linearly along it. The accumulators are 16.16 fixed
// point in the order blue, green, red, alpha, the byte order of a pixel in memory, which lets the
// SSE2 version load them directly.
void ModulateRampScalar(std::uint32_t* px, int n, std::array<std::int32_t, 4> acc,
                        std::array<std::int32_t, 4> step) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t ch[4];
        for (std::size_t k = 0; k < 4; ++k) {
            // The shift drops the fraction: 0x00808000 is 128.5 and gives 128. A ramp that runs
            // slightly past its ends, say to -1 or 256, is held at 0 or 255.
            ch[k] = static_cast<std::uint32_t>(std::clamp(acc[k] >> 16, 0, 255));
            // Wrapping, like the wide versions: only nonsense input could ever wrap.
            acc[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(acc[k]) +
                                               static_cast<std::uint32_t>(step[k]));
        }
        px[i] = Modulate(px[i], Pack(ch[3], ch[2], ch[1], ch[0]));
    }
}

// Filters a run in which the pixels share the same two fractions, so source texels advance one per
// pixel. Pixel i needs columns i and i + 1, so both rows must have n + 1 readable texels.
void BilinearRunScalar(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int n,
                       std::uint32_t fx, std::uint32_t fy) {
    for (int i = 0; i < n; ++i)
        out[i] = Lerp2(Lerp2(r0[i], r0[i + 1], fx), Lerp2(r1[i], r1[i + 1], fx), fy);
}

// Bilinear samples whose four neighbours all lie inside the texture.
void BilinearInsideScalar(const Texture& tex, std::uint32_t* out, int n, std::int64_t X, std::int64_t Y,
                          std::int64_t dX, std::int64_t dY, bool /*clearIsNothing*/) {
    // Rows are storedW texels apart, so this is the pitch to step by when going down one line.
    const auto w = static_cast<std::size_t>(tex.storedW);
    for (int i = 0; i < n; ++i, X += dX, Y += dY) {
        // Coordinates are 16.16 fixed point: the upper part picks the top-left texel of the four.
        // It must be at least one column and one row away from the far edges, because a[w + 1] is
        // read too.
        const std::uint32_t* a =
            tex.px + static_cast<std::size_t>(Y >> 16) * w + static_cast<std::size_t>(X >> 16);
        // The top eight bits of the fraction are the weight of the right or lower texel. X =
        // 0x28000 is 2.5, so column 2 with weight 128.
        const auto fx = static_cast<std::uint32_t>((X >> 8) & 0xFF),
                   fy = static_cast<std::uint32_t>((Y >> 8) & 0xFF);
        out[i] = Lerp2(Lerp2(a[0], a[1], fx), Lerp2(a[w], a[w + 1], fx), fy);
    }
}

#if MORVANE_DRAW_X86
// ---------------------------------------------------------------------------------------------
// SSE2: four pixels at a time, widened to 16-bit lanes two pixels per register.

inline __m128i Div255x8(__m128i x) {
    // Rounded division by 255 without a divide. The largest product, 65025, grows to 65153 and
    // then 65407, so the unsigned 16-bit lanes never overflow. For example 32640 + 128 = 32768,
    // plus 128 is 32896, and the shift leaves 128.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha copied into its four lanes.
inline __m128i AlphaLanes(__m128i px16) {
    // After widening, a pixel's lanes are blue, green, red, alpha, so 0xFF picks lane 3 four
    // times, first for the lower pixel and then for the upper one.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// Blends two widened pixels with the formulas of BlendPixel. Sums are left uncapped, up to 510,
// for the pack in BlendFour to clamp. Mode 1 is handled there, and a mode not named here would
// fall into the branch for 11.
template <int Mode> inline __m128i Blend16(__m128i s16, __m128i d16) {
    const __m128i c255 = _mm_set1_epi16(255);
    if constexpr (Mode == 0) {
        const __m128i a = AlphaLanes(s16);
        // The two weights add up to 255, so the sum of the products is at most 65025 and still
        // fits an unsigned 16-bit lane, although each multiply keeps only the low half.
        return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a))));
    } else if constexpr (Mode == 2) {
        return _mm_add_epi16(d16, Div255x8(_mm_mullo_epi16(s16, AlphaLanes(s16))));
    } else if constexpr (Mode == 4) {
        return _mm_add_epi16(d16, Div255x8(_mm_mullo_epi16(s16, s16)));
    } else if constexpr (Mode == 7) {
        return Div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, s16)));
    } else { // 11
        return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s16, d16)), Div255x8(_mm_mullo_epi16(d16, d16)));
    }
}

// Mode 1 needs no multiplication, so it works straight on bytes with a saturating add. The others
// need 16 bits per channel and are done in two halves.
template <int Mode> inline __m128i BlendFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i amask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
    if constexpr (Mode == 1) {
        return _mm_or_si128(_mm_adds_epu8(s, d), amask);
    } else {
        // Interleaving with zero widens bytes to 16-bit lanes: pixels 0 and 1 here, 2 and 3 in the
        // next line. The pack afterwards restores their order and cuts values above 255.
        const __m128i lo = Blend16<Mode>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = Blend16<Mode>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        return _mm_or_si128(_mm_packus_epi16(lo, hi), amask);
    }
}

// Four pixels times one colour widened to 16-bit lanes (the colour repeated twice).
inline __m128i ModulateFour(__m128i p, __m128i color16) {
    const __m128i zero = _mm_setzero_si128();
    // All four channels are multiplied, alpha included, so a half-transparent tint halves the
    // opacity of the pixels.
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), color16));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), color16));
    return _mm_packus_epi16(lo, hi);
}

// Blends groups of four and leaves the last zero to three pixels to the plain version. Loads and
// stores are unaligned, so a row may start at any pixel.
template <int Mode, bool Tinted>
void BlendRowSse2(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color) {
    int i = 0;
    const __m128i amask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
    const __m128i color16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if constexpr (Tinted) s = ModulateFour(s, color16);
        if constexpr (Mode == 0 || Mode == 2) {
            const __m128i alpha = _mm_and_si128(s, amask);
            // A full mask of 0xFFFF means that all four alphas are zero. One visible pixel is
            // enough to send the whole group through the blend, where the transparent ones keep
            // their colour because their weight is 0.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
            // Four opaque pixels replace the destination, which saves reading it at all.
            if (Mode == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, amask)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), BlendFour<Mode>(s, d));
    }
    BlendRowScalar<Mode, Tinted>(dst + i, src + i, n - i, color);
}

// Same ramp as the plain version, with the four accumulators in one register. c holds the colour
// of pixel i, and the colours of the next three are derived from it by adding the step.
void ModulateRampSse2(std::uint32_t* px, int n, std::array<std::int32_t, 4> acc,
                      std::array<std::int32_t, 4> step) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i max255 = _mm_set1_epi16(255);
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc.data()));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(step.data()));
    // Doubling by addition wraps in 32 bits exactly as repeated steps do in the plain version, so
    // both reach the same values.
    const __m128i d2 = _mm_add_epi32(d, d);
    const __m128i d4 = _mm_add_epi32(d2, d2);
    // Turns the accumulators of two pixels into eight 16-bit factors. After the shift by 16 the
    // values fit a signed 16-bit lane, so the pack changes nothing and the clamp to 0..255 does
    // the real limiting.
    auto lanes = [&](__m128i a, __m128i b) {
        const __m128i v = _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
        return _mm_min_epi16(_mm_max_epi16(v, zero), max255);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i c1 = _mm_add_epi32(c, d);
        const __m128i c2 = _mm_add_epi32(c, d2);
        // c1 already holds one step, so two more give the colour of the fourth pixel, c + 3d.
        const __m128i c3 = _mm_add_epi32(c1, d2);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), lanes(c, c1)));
        const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), lanes(c2, c3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_packus_epi16(lo, hi));
        c = _mm_add_epi32(c, d4);
    }
    // acc is this function's own copy. Writing the advanced colour back lets the plain version
    // carry on at pixel i instead of starting the ramp again.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc.data()), c);
    ModulateRampScalar(px + i, n - i, acc, step);
}

// Weighted mean with rounding, for weights that add up to 256. The most it can reach is 255 * 256
// + 128 = 65408, which fits the lane. With a = 100, b = 200 and weights 192 and 64 it is 32128 >>
// 8 = 125.
inline __m128i Lerp16(__m128i a, __m128i b, __m128i w0, __m128i w1) {
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, w0), _mm_mullo_epi16(b, w1)), _mm_set1_epi16(128)), 8);
}

void BilinearRunSse2(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int n,
                     std::uint32_t fx, std::uint32_t fy) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128();
    // The opposite weight is 256 when the fraction is 0, one more than a byte can hold, which is
    // why the weights live in 16-bit lanes.
    const __m128i wx1 = _mm_set1_epi16(static_cast<short>(fx)),
                  wx0 = _mm_set1_epi16(static_cast<short>(256 - fx));
    const __m128i wy1 = _mm_set1_epi16(static_cast<short>(fy)),
                  wy0 = _mm_set1_epi16(static_cast<short>(256 - fy));
    for (; i + 4 <= n; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + i));
        // The right neighbours are the same row read one texel further on. The last group ends at
        // index n, the same extra texel that the plain version reads.
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + i + 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + i + 1));
        // Each row is mixed horizontally first and the two results vertically, with rounding at
        // both steps. Swapping the order could change the last bit and break the match with the
        // plain version.
        const __m128i lo =
            Lerp16(Lerp16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), wx0, wx1),
                   Lerp16(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(d, zero), wx0, wx1), wy0, wy1);
        const __m128i hi =
            Lerp16(Lerp16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), wx0, wx1),
                   Lerp16(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(d, zero), wx0, wx1), wy0, wy1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    BilinearRunScalar(out + i, r0 + i, r1 + i, n - i, fx, fy);
}

// Two pixels at a time: each pixel's neighbours are read as two pairs of texels.
void BilinearInsideSse2(const Texture& tex, std::uint32_t* out, int n, std::int64_t X, std::int64_t Y,
                        std::int64_t dX, std::int64_t dY, bool clearIsNothing) {
    // clearIsNothing allows zeros to be written where all neighbours have alpha 0, even if they
    // carry colour. That suits modes 0 and 2, which ignore such pixels, but not a mode like 1,
    // which adds the colour regardless of alpha.
    const auto w = static_cast<std::size_t>(tex.storedW);
    const __m128i zero = _mm_setzero_si128();
    const __m128i w256 = _mm_set1_epi16(256);
    const __m128i low8 = _mm_set1_epi32(0xFF);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
    // Only bits 8..15 of the coordinates (the weights) live here, so 32 bits wrap harmlessly.
    auto lo32 = [](std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v & 0xFFFFFFFF)); };
    // The arguments run from the highest lane down, so the first pixel fills the lower two lanes
    // and the second the upper two. Two 32-bit lanes per pixel later become its four 16-bit
    // weights.
    __m128i xv = _mm_set_epi32(lo32(X + dX), lo32(X + dX), lo32(X), lo32(X));
    __m128i yv = _mm_set_epi32(lo32(Y + dY), lo32(Y + dY), lo32(Y), lo32(Y));
    const __m128i xStep = _mm_set1_epi32(lo32(2 * dX)), yStep = _mm_set1_epi32(lo32(2 * dY));
    // Weights of two pixels: four 16-bit lanes each.
    auto weights = [&](__m128i v) {
        // Bits 8..15 become the weight, which is then copied into the upper half of the lane:
        // 0x18000 gives 0x80 and then 0x00800080.
        const __m128i f = _mm_and_si128(_mm_srli_epi32(v, 8), low8);
        return _mm_or_si128(f, _mm_slli_epi32(f, 16));
    };
    // Addresses come from the full 64-bit coordinates; the 32-bit lanes serve the weights alone.
    auto at = [&](std::int64_t x, std::int64_t y) {
        return tex.px + static_cast<std::size_t>(y >> 16) * w + static_cast<std::size_t>(x >> 16);
    };
    int i = 0;
    // The scalar coordinates and the lanes advance together in the loop header, so the early
    // continue below keeps them in step.
    for (; i + 2 <= n;
         i += 2, X += 2 * dX, Y += 2 * dY, xv = _mm_add_epi32(xv, xStep), yv = _mm_add_epi32(yv, yStep)) {
        const std::uint32_t* a = at(X, Y);
        const std::uint32_t* b = at(X + dX, Y + dY);
        // Each load takes a texel and its right neighbour. Interleaving the two pairs gives left,
        // left, right, right, so that the low and high unpacks below separate left texels from
        // right ones.
        const __m128i top = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
        const __m128i bottom = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + w)),
                                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + w)));
        if (clearIsNothing && _mm_movemask_epi8(_mm_cmpeq_epi32(
                                  _mm_and_si128(_mm_or_si128(top, bottom), alphaMask), zero)) == 0xFFFF) {
            // All eight neighbours fully transparent, as in the empty corners of a turned sprite.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), zero);
            continue;
        }
        const __m128i fx = weights(xv), fy = weights(yv);
        const __m128i gx = _mm_sub_epi16(w256, fx), gy = _mm_sub_epi16(w256, fy);
        // Lanes: left texels of both pixels, then right texels of both.
        const __m128i upper = Lerp16(_mm_unpacklo_epi8(top, zero), _mm_unpackhi_epi8(top, zero), gx, fx);
        const __m128i lower =
            Lerp16(_mm_unpacklo_epi8(bottom, zero), _mm_unpackhi_epi8(bottom, zero), gx, fx);
        const __m128i result = Lerp16(upper, lower, gy, fy);
        // Packing the result with itself fills both halves with the same two pixels; only the
        // lower 64 bits are stored.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(result, result));
    }
    // At most one pixel is left, and X and Y already point at it.
    BilinearInsideScalar(tex, out + i, n - i, X, Y, dX, dY, clearIsNothing);
}

// ---------------------------------------------------------------------------------------------
// AVX2: eight pixels at a time for the row loops, four for bilinear sampling. The
// compiler does not clear the upper halves of the wide registers after functions compiled for
// AVX2 alone, so each does it itself before it returns: mixing dirty wide state with the
// SSE code everywhere else would slow every SSE instruction down.

MORVANE_AVX2 inline __m256i Div255x16(__m256i x) {
    // The same rounding and the same overflow bound as Div255x8, on sixteen lanes.
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}
MORVANE_AVX2 inline __m256i AlphaLanes16(__m256i px16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// Twin of Blend16 for four widened pixels. A formula changed in one has to change in the other and
// in BlendPixel, or the levels stop drawing the same picture.
template <int Mode> MORVANE_AVX2 inline __m256i Blend16x(__m256i s16, __m256i d16) {
    const __m256i c255 = _mm256_set1_epi16(255);
    if constexpr (Mode == 0) {
        const __m256i a = AlphaLanes16(s16);
        return Div255x16(
            _mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, a))));
    } else if constexpr (Mode == 2) {
        return _mm256_add_epi16(d16, Div255x16(_mm256_mullo_epi16(s16, AlphaLanes16(s16))));
    } else if constexpr (Mode == 4) {
        return _mm256_add_epi16(d16, Div255x16(_mm256_mullo_epi16(s16, s16)));
    } else if constexpr (Mode == 7) {
        return Div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, s16)));
    } else { // 11
        return _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(s16, d16)),
                                Div255x16(_mm256_mullo_epi16(d16, d16)));
    }
}

// Blends eight pixels at a time with the same shortcuts as the SSE2 row. Since the tail goes down
// through the narrower versions, 15 pixels are done as 8 + 4 + 3.
template <int Mode, bool Tinted>
MORVANE_AVX2 void BlendRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i amask = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
    const __m256i color16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if constexpr (Tinted) {
            // Unpacking works inside each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi holds
            // 2, 3, 6, 7. The pack works by halves too and restores the order without a permute.
            const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), color16));
            const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), color16));
            s = _mm256_packus_epi16(lo, hi);
        }
        if constexpr (Mode == 0 || Mode == 2) {
            const __m256i alpha = _mm256_and_si256(s, amask);
            // All 32 mask bits set read as -1 in a signed int: eight alphas of zero, so nothing to
            // draw.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
            if (Mode == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, amask)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
                continue;
            }
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i result;
        if constexpr (Mode == 1) {
            // The saturating byte add caps channels at 255, and the alpha it produces is
            // overwritten by the mask at the store.
            result = _mm256_adds_epu8(s, d);
        } else {
            const __m256i lo = Blend16x<Mode>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
            const __m256i hi = Blend16x<Mode>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
            result = _mm256_packus_epi16(lo, hi);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(result, amask));
    }
    _mm256_zeroupper(); // the rest of the program runs SSE code: leave no wide state behind
    BlendRowSse2<Mode, Tinted>(dst + i, src + i, n - i, color);
}

// The same rounding as Lerp16; the weights must again add up to 256 to stay inside the lanes.
MORVANE_AVX2 inline __m256i Lerp16x(__m256i a, __m256i b, __m256i w0, __m256i w1) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, w0), _mm256_mullo_epi16(b, w1)),
                         _mm256_set1_epi16(128)),
        8);
}

// Handles eight pixels per step and reads one texel past the run, like the narrower versions.
// Unpack and pack both work by halves, so the pixels come out in order.
MORVANE_AVX2 void BilinearRunAvx2(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int n,
                                  std::uint32_t fx, std::uint32_t fy) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wx1 = _mm256_set1_epi16(static_cast<short>(fx));
    const __m256i wx0 = _mm256_set1_epi16(static_cast<short>(256 - fx));
    const __m256i wy1 = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i wy0 = _mm256_set1_epi16(static_cast<short>(256 - fy));
    for (; i + 8 <= n; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + i + 1));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + i + 1));
        const __m256i lo = Lerp16x(
            Lerp16x(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), wx0, wx1),
            Lerp16x(_mm256_unpacklo_epi8(c, zero), _mm256_unpacklo_epi8(d, zero), wx0, wx1), wy0, wy1);
        const __m256i hi = Lerp16x(
            Lerp16x(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), wx0, wx1),
            Lerp16x(_mm256_unpackhi_epi8(c, zero), _mm256_unpackhi_epi8(d, zero), wx0, wx1), wy0, wy1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    // The wide registers have to be clean before the SSE2 version takes over the remaining zero to
    // seven pixels.
    _mm256_zeroupper();
    BilinearRunSse2(out + i, r0 + i, r1 + i, n - i, fx, fy);
}

// Four pixels at a time. The weights come from 32-bit lanes, so the coordinates must fit in
// 31 bits (the caller checks).
MORVANE_AVX2 void BilinearInsideAvx2(const Texture& tex, std::uint32_t* out, int n, std::int64_t X,
                                     std::int64_t Y, std::int64_t dX, std::int64_t dY, bool clearIsNothing) {
    const auto w = static_cast<std::size_t>(tex.storedW);
    int i = 0;
    // A run too short for one group skips the set-up and goes straight to the plain version.
    if (n >= 4) {
        // Coordinates of pixels i..i+3 in 32-bit lanes. Steps may wrap; the coordinates the
        // loop reads are all inside the texture, so the wrapped sums are exact.
        auto lo32 = [](std::int64_t v) {
            return static_cast<int>(static_cast<std::uint32_t>(v & 0xFFFFFFFF));
        };
        // Unlike the SSE2 version, the arguments run from the lowest lane up and each pixel has a
        // single lane; spread makes the copies for its channels later.
        __m128i xv = _mm_setr_epi32(lo32(X), lo32(X + dX), lo32(X + 2 * dX), lo32(X + 3 * dX));
        __m128i yv = _mm_setr_epi32(lo32(Y), lo32(Y + dY), lo32(Y + 2 * dY), lo32(Y + 3 * dY));
        const __m128i xStep = _mm_set1_epi32(lo32(4 * dX)), yStep = _mm_set1_epi32(lo32(4 * dY));
        const __m128i low8 = _mm_set1_epi32(0xFF);
        // Byte 0 of each 32-bit lane, four times: the pixel's weight for its four channels.
        const __m128i spread = _mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
        const __m256i w256 = _mm256_set1_epi16(256);
        const __m256i amask = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
        // A texel and its right neighbour as one 64-bit load (gathers are slower than this on
        // several processors).
        auto pair = [&](std::int64_t x, std::int64_t y) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                tex.px + static_cast<std::size_t>(y >> 16) * w + static_cast<std::size_t>(x >> 16)));
        };
        auto pairBelow = [&](std::int64_t x, std::int64_t y) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                tex.px + (static_cast<std::size_t>(y >> 16) + 1) * w + static_cast<std::size_t>(x >> 16)));
        };
        for (; i + 4 <= n;
             i += 4, X += 4 * dX, Y += 4 * dY, xv = _mm_add_epi32(xv, xStep), yv = _mm_add_epi32(yv, yStep)) {
            const std::int64_t X1 = X + dX, Y1 = Y + dY, X2 = X1 + dX, Y2 = Y1 + dY, X3 = X2 + dX,
                               Y3 = Y2 + dY;
            // Pixels 0 and 1 fill the low half and 2 and 3 the high half, each as a left texel
            // followed by its right neighbour.
            const __m256i top =
                _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(X, Y), pair(X1, Y1))),
                                        _mm_unpacklo_epi64(pair(X2, Y2), pair(X3, Y3)), 1);
            const __m256i bottom = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_unpacklo_epi64(pairBelow(X, Y), pairBelow(X1, Y1))),
                _mm_unpacklo_epi64(pairBelow(X2, Y2), pairBelow(X3, Y3)), 1);
            // The test is true when no alpha bit is set in any of the sixteen texels read for this
            // group.
            if (clearIsNothing &&
                _mm256_testz_si256(_mm256_or_si256(top, bottom), amask) != 0) { // all fully transparent
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_setzero_si128());
                continue;
            }
            // Left texels of the four pixels in the low half, right texels in the high half.
            const __m256i t = _mm256_permute4x64_epi64(_mm256_shuffle_epi32(top, 0xD8), 0xD8);
            const __m256i b = _mm256_permute4x64_epi64(_mm256_shuffle_epi32(bottom, 0xD8), 0xD8);
            // The weight byte of each pixel is copied four times and widened, giving sixteen lanes
            // that line up with the channels of the four pixels.
            const __m256i fx =
                _mm256_cvtepu8_epi16(_mm_shuffle_epi8(_mm_and_si128(_mm_srli_epi32(xv, 8), low8), spread));
            const __m256i fy =
                _mm256_cvtepu8_epi16(_mm_shuffle_epi8(_mm_and_si128(_mm_srli_epi32(yv, 8), low8), spread));
            const __m256i gx = _mm256_sub_epi16(w256, fx), gy = _mm256_sub_epi16(w256, fy);
            const __m256i up = Lerp16x(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(t)),
                                       _mm256_cvtepu8_epi16(_mm256_extracti128_si256(t, 1)), gx, fx);
            const __m256i down = Lerp16x(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)),
                                         _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)), gx, fx);
            const __m256i result = Lerp16x(up, down, gy, fy);
            // The widening kept the pixels in order across the register, so packing its low half
            // with its high half yields pixels 0 to 3 directly.
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(out + i),
                _mm_packus_epi16(_mm256_castsi256_si128(result), _mm256_extracti128_si256(result, 1)));
        }
        _mm256_zeroupper();
    }
    // Takes the last zero to three pixels, or the whole run when it was shorter than four.
    BilinearInsideScalar(tex, out + i, n - i, X, Y, dX, dY, clearIsNothing);
}
#endif // MORVANE_DRAW_X86

// The pixels i of [0, n) for which lo <= (V + i·dV) >> 16 < hi, as [first, last): a row's
// texel coordinates run linearly, so the part that stays inside the texture is one stretch. The
// estimate in floating point is corrected by exact tests; a range found too small only costs
// speed (those pixels are clamped one by one).
void InsideRange(std::int64_t V, std::int64_t dV, double inv, std::int64_t lo, std::int64_t hi, int n,
                 int& first, int& last) {
    // Scaling the limits to 16.16 allows the test without shifting v: v >> 16 is at least lo
    // exactly when v is at least lo * 65536, and below hi exactly when v is below hi * 65536.
    const std::int64_t A = lo * 65536, B = hi * 65536;
    auto inside = [&](int i) {
        const std::int64_t v = V + i * dV;
        return v >= A && v < B;
    };
    first = last = 0;
    if (n <= 0) return;
    // With no step the pixels share one coordinate, so the first decides for the whole row.
    // Returning here also keeps inv out of it, as there is no reciprocal of zero.
    if (dV == 0) {
        if (inside(0)) last = n;
        return;
    }
    // inv is used as 1 / dV, so these are the pixel positions where the coordinate crosses the
    // limits. V = -98304, dV = 65536, lo = 0, hi = 4 gives 1.5 and 5.5, which the exact tests
    // below turn into [2, 6).
    double from = static_cast<double>(A - V) * inv, to = static_cast<double>(B - V) * inv;
    // A falling coordinate enters the range at the upper limit and leaves at the lower one.
    if (dV < 0) std::swap(from, to);
    auto toIndex = [n](double v) {
        // Limiting before the cast matters: converting a double too large for an int is undefined,
        // and a tiny step makes such values.
        return v > 0 ? (v < n ? static_cast<int>(v) : n) : 0; // also for not-a-number
    };
    first = toIndex(from);
    // Moves forward to a pixel that is really inside, then back over inside pixels the estimate
    // had passed.
    while (first < n && !inside(first))
        ++first;
    while (first > 0 && inside(first - 1))
        --first;
    // The end never lies before the start, so an empty range comes out as first == last.
    last = std::max(first, toIndex(to));
    while (last > first && !inside(last - 1))
        --last;
    while (last < n && inside(last))
        ++last;
}

// Turns the run-time mode into a template argument, so that the pixel loops carry no mode test. A
// new mode needs a case in all three switches and a formula in the plain, SSE2 and AVX2 blends; a
// number without a case is drawn as mode 0.
template <bool Tinted>
void BlendRowDispatch(int mode, std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color) {
#if MORVANE_DRAW_X86
    if (g_level == SimdLevel::Avx2) {
        switch (mode) {
        case 1:
            BlendRowAvx2<1, Tinted>(dst, src, n, color);
            return;
        case 2:
            BlendRowAvx2<2, Tinted>(dst, src, n, color);
            return;
        case 4:
            BlendRowAvx2<4, Tinted>(dst, src, n, color);
            return;
        case 7:
            BlendRowAvx2<7, Tinted>(dst, src, n, color);
            return;
        case 11:
            BlendRowAvx2<11, Tinted>(dst, src, n, color);
            return;
        default:
            BlendRowAvx2<0, Tinted>(dst, src, n, color);
            return;
        }
    }
    // Each level has its own switch because the mode must be a constant where the template is
    // named.
    if (g_level == SimdLevel::Sse2) {
        switch (mode) {
        case 1:
            BlendRowSse2<1, Tinted>(dst, src, n, color);
            return;
        case 2:
            BlendRowSse2<2, Tinted>(dst, src, n, color);
            return;
        case 4:
            BlendRowSse2<4, Tinted>(dst, src, n, color);
            return;
        case 7:
            BlendRowSse2<7, Tinted>(dst, src, n, color);
            return;
        case 11:
            BlendRowSse2<11, Tinted>(dst, src, n, color);
            return;
        default:
            BlendRowSse2<0, Tinted>(dst, src, n, color);
            return;
        }
    }
#endif
    // Reached when the level is Scalar, or where the wide versions are not built.
    switch (mode) {
    case 1:
        BlendRowScalar<1, Tinted>(dst, src, n, color);
        return;
    case 2:
        BlendRowScalar<2, Tinted>(dst, src, n, color);
        return;
    case 4:
        BlendRowScalar<4, Tinted>(dst, src, n, color);
        return;
    case 7:
        BlendRowScalar<7, Tinted>(dst, src, n, color);
        return;
    case 11:
        BlendRowScalar<11, Tinted>(dst, src, n, color);
        return;
    default:
        BlendRowScalar<0, Tinted>(dst, src, n, color);
        return;
    }
}

} // namespace

SimdLevel BestSimdLevel() {
#if MORVANE_DRAW_X86
    // The processor is asked once and the answer kept. g_level calls this while globals are still
    // being initialised, so the processor data is set up explicitly before the query.
    static const SimdLevel best = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? SimdLevel::Avx2 : SimdLevel::Sse2;
    }();
    return best;
#else
    return SimdLevel::Scalar;
#endif
}

// Relies on the levels being ordered from Scalar up to Avx2: a request beyond the processor's
// ability falls to the best it has. The variable is plain, so the level must not change while
// another thread draws.
void SetSimdLevel(SimdLevel level) {
    g_level = std::min(level, BestSimdLevel());
}
// Tells which level is really in use, which may be lower than the one last asked for.
SimdLevel CurrentSimdLevel() {
    return g_level;
}

void BlendRow(int mode, std::uint32_t* dst, const std::uint32_t* src, int n) {
    // The colour is not read when Tinted is false; opaque white is the neutral value.
    BlendRowDispatch<false>(mode, dst, src, n, 0xFFFFFFFFu);
}

// The source is multiplied by the colour before blending, and the stored source row stays
// unchanged.
void BlendRowTinted(int mode, std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t color) {
    BlendRowDispatch<true>(mode, dst, src, n, color);
}

// There is no eight-pixel version, so the Avx2 level uses the SSE2 one too. acc and step are
// passed by value, so the caller has to advance its own ramp between calls.
void ModulateRamp(std::uint32_t* px, int n, std::array<std::int32_t, 4> acc,
                  std::array<std::int32_t, 4> step) {
#if MORVANE_DRAW_X86
    if (g_level != SimdLevel::Scalar) {
        ModulateRampSse2(px, n, acc, step);
        return;
    }
#endif
    ModulateRampScalar(px, n, acc, step);
}

// fx and fy are the weights, in 256ths, of the right column and of the lower row r1. Both rows
// need n + 1 readable texels at every level.
void BilinearRun(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int n,
                 std::uint32_t fx, std::uint32_t fy) {
#if MORVANE_DRAW_X86
    if (g_level == SimdLevel::Avx2) {
        BilinearRunAvx2(out, r0, r1, n, fx, fy);
        return;
    }
    if (g_level == SimdLevel::Sse2) {
        BilinearRunSse2(out, r0, r1, n, fx, fy);
        return;
    }
#endif
    BilinearRunScalar(out, r0, r1, n, fx, fy);
}

// Samples a row along any straight line through the texture. The row is cut into a careful start,
// a fast middle and a careful end, which together write each of the n pixels once.
void BilinearSpan(const Texture& tex, std::uint32_t* out, int n, std::int64_t X, std::int64_t Y,
                  const RowStep& step, bool clearIsNothing) {
    // Where all four neighbours lie inside the stored texels they are read directly; near the
    // edges and over the padding they are clamped and checked one by one.
    const std::int64_t dX = step.dX, dY = step.dY;
    int fx0, lx0, fy0, ly0;
    // The upper limit is one less than the stored size because the right and lower neighbours are
    // read as well. With storedW = 64, columns 0 to 62 pass and the neighbour is at most 63.
    InsideRange(X, dX, step.invX, 0, tex.storedW - 1, n, fx0, lx0);
    InsideRange(Y, dY, step.invY, 0, tex.storedH - 1, n, fy0, ly0);
    // A pixel is fast only if both coordinates are inside, so the two stretches are intersected.
    // If they do not meet, last equals first, the middle is empty and the two loops cover the
    // whole row.
    const int first = std::max(fx0, fy0);
    const int last = std::max(first, std::min(lx0, ly0));
    for (int i = 0; i < first; ++i)
        out[i] = SampleBilinear(tex, X + i * dX, Y + i * dY);
    for (int i = last; i < n; ++i)
        out[i] = SampleBilinear(tex, X + i * dX, Y + i * dY);
    // The fast versions start at pixel first, so the coordinates have to be moved along by the
    // same number of steps.
    const std::int64_t X0 = X + first * dX, Y0 = Y + first * dY;
    const int count = last - first;
#if MORVANE_DRAW_X86
    constexpr int kLaneLimit = 32767; // coordinates that fit the 32-bit lanes
    // The largest coordinate allowed, 32767 * 65536 = 2147418112, stays below 2^31. A larger
    // texture drops to the SSE2 version, which takes only the weight bits from its lanes.
    if (g_level == SimdLevel::Avx2 && tex.w <= kLaneLimit && tex.h <= kLaneLimit) {
        BilinearInsideAvx2(tex, out + first, count, X0, Y0, dX, dY, clearIsNothing);
        return;
    }
    if (g_level != SimdLevel::Scalar) {
        BilinearInsideSse2(tex, out + first, count, X0, Y0, dX, dY, clearIsNothing);
        return;
    }
#endif
    BilinearInsideScalar(tex, out + first, count, X0, Y0, dX, dY, clearIsNothing);
}

} // namespace draw_kernels
