// Pictures out of the player: RGB scaling for raster sinks, JPEG files of decoded pictures.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PlayKitInternal.h"
#include "ReplaceFile.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#define PLAYKIT_X86_DISPATCH 1
#include <immintrin.h>
#include <tmmintrin.h>
#endif

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace PlayKit {
namespace {
#if defined(PLAYKIT_X86_DISPATCH)
bool HaveAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// HalvePlane's rows 32 outputs at a time; returns the outputs done.
__attribute__((target("avx2"))) int HalveRowAvx2(const uint8_t* a, const uint8_t* b, int w, uint8_t* o)
{
    const __m256i low = _mm256_set1_epi16(0x00FF);
    int x = 0;
    for (; x + 32 <= w; x += 32)
    {
        const __m256i v0 = _mm256_avg_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 2 * x)),
                                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 2 * x)));
        const __m256i v1 = _mm256_avg_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 2 * x + 32)),
                                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 2 * x + 32)));
        const __m256i h0 = _mm256_avg_epu16(_mm256_and_si256(v0, low), _mm256_srli_epi16(v0, 8));
        const __m256i h1 = _mm256_avg_epu16(_mm256_and_si256(v1, low), _mm256_srli_epi16(v1, 8));
        // The pack works per 128-bit lane: put the four quarters back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(h0, h1), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + x), packed);
    }
    return x;
}

// BlendRows 32 samples at a time (frac 1..127: both weights fit a signed byte); returns the
// samples done.
__attribute__((target("avx2"))) int BlendRowsAvx2(const uint8_t* a, const uint8_t* b, int frac, int n, uint8_t* out)
{
    const __m256i weights = _mm256_set1_epi16(int16_t((frac << 8) | (128 - frac)));
    const __m256i round = _mm256_set1_epi16(64);
    int x = 0;
    for (; x + 32 <= n; x += 32)
    {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(va, vb), weights);
        const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(va, vb), weights);
        const __m256i px = _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(lo, round), 7),
                                               _mm256_srli_epi16(_mm256_add_epi16(hi, round), 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), px);
    }
    return x;
}
#endif

// 2x2 averaging of one plane (srcW and srcH even).
void HalvePlane(const uint8_t* src, int srcStride, int srcW, int srcH, uint8_t* dst, int dstStride)
{
    const int w = srcW / 2;
    const int h = srcH / 2;
    for (int y = 0; y < h; ++y)
    {
        const uint8_t* a = src + size_t(2 * y) * srcStride;
        const uint8_t* b = a + srcStride;
        uint8_t* o = dst + size_t(y) * dstStride;
        int x = 0;
#if defined(__SSE2__)
#if defined(PLAYKIT_X86_DISPATCH)
        if (HaveAvx2())
        {
            x = HalveRowAvx2(a, b, w, o);
        }
#endif
        const __m128i low = _mm_set1_epi16(0x00FF);
        for (; x + 16 <= w; x += 16)
        {
            const __m128i v0 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x)));
            const __m128i v1 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x + 16)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x + 16)));
            const __m128i h0 = _mm_avg_epu16(_mm_and_si128(v0, low), _mm_srli_epi16(v0, 8));
            const __m128i h1 = _mm_avg_epu16(_mm_and_si128(v1, low), _mm_srli_epi16(v1, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(h0, h1));
        }
#endif
        for (; x < w; ++x)
        {
            o[x] = uint8_t((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
        }
    }
}

// Source positions of a bilinear resampling from src to dst samples (centres aligned): each
// output blends samples first and second with weights 128 - frac and frac. For a row, blocks of 8
// outputs whose sources lie within 16 bytes from base are done with one shuffle and one
// multiply-add: mask picks each output's pair, weight holds the pair's weights. The last block
// ends at the row's last output (it may redo outputs of the one before it, with the same
// values) and the last bases stay 16 bytes inside the row, so that whole rows are done so.
struct Taps
{
    struct Block
    {
        int32_t base;
        int32_t out;  // the block's first output
        uint8_t mask[16];
        int8_t weight[16];
    };
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    std::vector<uint8_t> frac;
    // Two blocks side by side, as one 256-bit shuffle and multiply-add takes them.
    struct Pair
    {
        int32_t base[2];
        int32_t out[2];
        uint8_t mask[32];
        int8_t weight[32];
    };
    std::vector<Block> blocks;  // 8 outputs each, from the first output on
    std::vector<Pair> pairs;    // the blocks two by two (an odd last block stays alone)
    int covered = 0;            // the outputs the blocks do, from the first on
};

void MakeTaps(int src, int dst, Taps& taps)
{
    taps.first.resize(size_t(dst));
    taps.second.resize(size_t(dst));
    taps.frac.resize(size_t(dst));
    taps.blocks.clear();
    const double step = double(src) / double(dst);
    for (int d = 0; d < dst; ++d)
    {
        const double pos = std::max(0.0, (d + 0.5) * step - 0.5);
        int i = int(pos);
        int frac = int(std::lround((pos - i) * 128.0));
        if (frac >= 128)
        {
            ++i;
            frac = 0;
        }
        i = std::min(i, src - 1);
        taps.first[size_t(d)] = i;
        taps.second[size_t(d)] = std::min(i + 1, src - 1);
        taps.frac[size_t(d)] = uint8_t(i + 1 < src ? frac : 0);
    }
    taps.covered = 0;
    for (int next = 0; next < dst && dst >= 8; next += 8)
    {
        const int d = std::min(next, dst - 8);
        Taps::Block block;
        block.base = std::min(taps.first[size_t(d)], src - 16);
        block.out = d;
        if (block.base < 0 || taps.second[size_t(d) + 7] - block.base > 15)
        {
            break;  // a row under 16 samples or spread too wide: the rest sample by sample
        }
        for (int j = 0; j < 8; ++j)
        {
            const size_t k = size_t(d + j);
            const int f = taps.frac[k];
            // A weight of 128 does not fit a signed byte: the whole sample is two halves.
            block.mask[2 * j] = uint8_t(taps.first[k] - block.base);
            block.mask[2 * j + 1] = uint8_t((f ? taps.second[k] : taps.first[k]) - block.base);
            block.weight[2 * j] = int8_t(f ? 128 - f : 64);
            block.weight[2 * j + 1] = int8_t(f ? f : 64);
        }
        taps.blocks.push_back(block);
        taps.covered = d + 8;
    }
    taps.pairs.clear();
    for (size_t b = 0; b + 2 <= taps.blocks.size(); b += 2)
    {
        Taps::Pair pair;
        for (size_t half = 0; half < 2; ++half)
        {
            const Taps::Block& block = taps.blocks[b + half];
            pair.base[half] = block.base;
            pair.out[half] = block.out;
            std::memcpy(pair.mask + 16 * half, block.mask, 16);
            std::memcpy(pair.weight + 16 * half, block.weight, 16);
        }
        taps.pairs.push_back(pair);
    }
}

// out = (a * (128 - frac) + b * frac + 64) / 128 over n samples.
void BlendRows(const uint8_t* a, const uint8_t* b, int frac, int n, uint8_t* out)
{
    int x = 0;
#if defined(PLAYKIT_X86_DISPATCH)
    if (frac > 0 && frac < 128 && HaveAvx2())
    {
        x = BlendRowsAvx2(a, b, frac, n, out);
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wa = _mm_set1_epi16(int16_t(128 - frac));
    const __m128i wb = _mm_set1_epi16(int16_t(frac));
    const __m128i round = _mm_set1_epi16(64);
    for (; x + 16 <= n; x += 16)
    {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                                      _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)),
                                                        round),
                                          7);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                                      _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)),
                                                        round),
                                          7);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x)
    {
        out[x] = uint8_t((a[x] * (128 - frac) + b[x] * frac + 64) >> 7);
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define PLAYKIT_ROW_SSSE3 1
// The blocks of one output row; returns the outputs done.
__attribute__((target("ssse3"))) int ResampleRowSsse3(const uint8_t* r, const Taps& xs, uint8_t* o)
{
    const __m128i round = _mm_set1_epi16(64);
    for (const Taps::Block& k : xs.blocks)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k.base));
        const __m128i pairs = _mm_shuffle_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.mask)));
        const __m128i sum = _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.weight)));
        const __m128i px = _mm_srli_epi16(_mm_add_epi16(sum, round), 7);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + k.out), _mm_packus_epi16(px, px));
    }
    return xs.covered;
}
#endif

#if defined(PLAYKIT_X86_DISPATCH)
// The blocks of one output row, two at a time; returns the outputs done.
__attribute__((target("avx2"))) int ResampleRowAvx2(const uint8_t* r, const Taps& xs, uint8_t* o)
{
    const __m256i round = _mm256_set1_epi16(64);
    for (const Taps::Pair& k : xs.pairs)
    {
        const __m256i v = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k.base[0]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k.base[1])), 1);
        const __m256i pairs = _mm256_shuffle_epi8(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.mask)));
        const __m256i sum = _mm256_maddubs_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.weight)));
        const __m256i px = _mm256_srli_epi16(_mm256_add_epi16(sum, round), 7);
        const __m256i packed = _mm256_packus_epi16(px, px);  // per lane: its block's 8 outputs, twice
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + k.out[0]), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + k.out[1]), _mm256_extracti128_si256(packed, 1));
    }
    if (xs.blocks.size() % 2 != 0)
    {
        const Taps::Block& k = xs.blocks.back();
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k.base));
        const __m128i pairs = _mm_shuffle_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.mask)));
        const __m128i sum = _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.weight)));
        const __m128i px = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(64)), 7);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + k.out), _mm_packus_epi16(px, px));
    }
    return xs.covered;
}
#endif

// Output row y of a bilinear resampling of one plane: the two source rows blended first
// (vectorised, into room of at least srcW bytes), then samples along the row.
void ResampleRow(const uint8_t* src, int srcStride, int srcW, const Taps& xs, const Taps& ys, int y, uint8_t* o,
                 uint8_t* room)
{
#if defined(PLAYKIT_ROW_SSSE3)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
#endif
    const int dstW = int(xs.first.size());
    const uint8_t* a = src + size_t(ys.first[size_t(y)]) * srcStride;
    const int fy = ys.frac[size_t(y)];
    const uint8_t* r = a;
    if (fy != 0)
    {
        BlendRows(a, src + size_t(ys.second[size_t(y)]) * srcStride, fy, srcW, room);
        r = room;
    }
    int x = 0;
#if defined(PLAYKIT_X86_DISPATCH)
    if (HaveAvx2())
    {
        x = ResampleRowAvx2(r, xs, o);
    }
#endif
#if defined(PLAYKIT_ROW_SSSE3)
    if (ssse3 && x == 0)
    {
        x = ResampleRowSsse3(r, xs, o);
    }
#endif
    const int32_t* first = xs.first.data();
    const int32_t* second = xs.second.data();
    const uint8_t* frac = xs.frac.data();
    for (; x < dstW; ++x)
    {
        const int f = frac[x];
        o[x] = uint8_t((r[first[x]] * (128 - f) + r[second[x]] * f + 64) >> 7);
    }
}

// YUV 4:2:0 (BT.601, limited range) to B G R X with X = 255, in 16-bit fixed point: levels in
// 1/32 steps from products that keep their high 16 bits, so that the vector and the plain code
// give the same bytes. Any width and height.
constexpr int16_t kCy = 19077;   // 1.164384 * 2^14, on (Y - 16) << 7
constexpr int16_t kCrv = 13075;  // 1.596027 * 2^13, on (V - 128) << 8
constexpr int16_t kCgu = 3209;   // 0.391762 * 2^13
constexpr int16_t kCgv = 6660;   // 0.812968 * 2^13
constexpr int16_t kCbu = 16525;  // 2.017232 * 2^13

inline int MulHigh(int a, int b)
{
    return (a * b) >> 16;
}

inline uint8_t Level(int v)
{
    v = (v + 16) >> 5;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

void ConvertPixels(const uint8_t* y, const uint8_t* u, const uint8_t* v, int from, int to, uint8_t* out)
{
    for (int x = from; x < to; ++x)
    {
        const int yy = MulHigh((y[x] - 16) * 128, kCy);
        const int uu = (u[x / 2] - 128) * 256;
        const int vv = (v[x / 2] - 128) * 256;
        uint8_t* o = out + 4 * x;
        o[0] = Level(yy + MulHigh(uu, kCbu));
        o[1] = Level(yy - MulHigh(uu, kCgu) - MulHigh(vv, kCgv));
        o[2] = Level(yy + MulHigh(vv, kCrv));
        o[3] = 255;
    }
}

#if defined(__SSE2__)
// Eight pixels of 16-bit Y, U and V (each chroma sample already doubled) to their B, G and R.
inline void ConvertEight(__m128i y16, __m128i u16, __m128i v16, __m128i& b, __m128i& g, __m128i& r)
{
    const __m128i round = _mm_set1_epi16(16);
    const __m128i yy = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(y16, _mm_set1_epi16(16)), 7), _mm_set1_epi16(kCy));
    const __m128i uu = _mm_slli_epi16(_mm_sub_epi16(u16, _mm_set1_epi16(128)), 8);
    const __m128i vv = _mm_slli_epi16(_mm_sub_epi16(v16, _mm_set1_epi16(128)), 8);
    b = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(yy, _mm_mulhi_epi16(uu, _mm_set1_epi16(kCbu))), round), 5);
    g = _mm_srai_epi16(_mm_add_epi16(_mm_sub_epi16(_mm_sub_epi16(yy, _mm_mulhi_epi16(uu, _mm_set1_epi16(kCgu))),
                                                   _mm_mulhi_epi16(vv, _mm_set1_epi16(kCgv))),
                                     round),
                       5);
    r = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(yy, _mm_mulhi_epi16(vv, _mm_set1_epi16(kCrv))), round), 5);
}

// One row 16 pixels at a time; returns the pixels done.
int ConvertRowSse2(const uint8_t* y, const uint8_t* u, const uint8_t* v, int n, uint8_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi8(-1);
    int x = 0;
    for (; x + 16 <= n; x += 16)
    {
        const __m128i y8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x));
        const __m128i u8 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + x / 2)), zero);
        const __m128i v8 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + x / 2)), zero);
        __m128i b0, g0, r0, b1, g1, r1;
        ConvertEight(_mm_unpacklo_epi8(y8, zero), _mm_unpacklo_epi16(u8, u8), _mm_unpacklo_epi16(v8, v8), b0, g0, r0);
        ConvertEight(_mm_unpackhi_epi8(y8, zero), _mm_unpackhi_epi16(u8, u8), _mm_unpackhi_epi16(v8, v8), b1, g1, r1);
        const __m128i b = _mm_packus_epi16(b0, b1);
        const __m128i g = _mm_packus_epi16(g0, g1);
        const __m128i r = _mm_packus_epi16(r0, r1);
        const __m128i bgLow = _mm_unpacklo_epi8(b, g);
        const __m128i bgHigh = _mm_unpackhi_epi8(b, g);
        const __m128i raLow = _mm_unpacklo_epi8(r, opaque);
        const __m128i raHigh = _mm_unpackhi_epi8(r, opaque);
        __m128i* o = reinterpret_cast<__m128i*>(out + 4 * x);
        _mm_storeu_si128(o, _mm_unpacklo_epi16(bgLow, raLow));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bgLow, raLow));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
    }
    return x;
}
#endif

#if defined(PLAYKIT_X86_DISPATCH)
// What sixteen pixels' chroma (each sample already doubled) adds to their blue, green and red;
// the same for both rows of a chroma row, so made once for them.
struct ChromaTerms
{
    __m256i blue;
    __m256i green;  // taken off: U's and V's parts together (the same 16-bit sums)
    __m256i red;
};

// The terms hold the rounding of the levels as well (+16 before the shift by 5: taken off green's),
// so that each pixel adds one term per colour.
__attribute__((target("avx2"))) inline ChromaTerms TermsOf(__m256i u16, __m256i v16)
{
    const __m256i round = _mm256_set1_epi16(16);
    const __m256i uu = _mm256_slli_epi16(_mm256_sub_epi16(u16, _mm256_set1_epi16(128)), 8);
    const __m256i vv = _mm256_slli_epi16(_mm256_sub_epi16(v16, _mm256_set1_epi16(128)), 8);
    return ChromaTerms{_mm256_add_epi16(_mm256_mulhi_epi16(uu, _mm256_set1_epi16(kCbu)), round),
                       _mm256_sub_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(uu, _mm256_set1_epi16(kCgu)),
                                                         _mm256_mulhi_epi16(vv, _mm256_set1_epi16(kCgv))),
                                        round),
                       _mm256_add_epi16(_mm256_mulhi_epi16(vv, _mm256_set1_epi16(kCrv)), round)};
}

__attribute__((target("avx2"))) inline void ConvertSixteen(__m256i y16, const ChromaTerms& c, __m256i& b, __m256i& g,
                                                           __m256i& r)
{
    const __m256i yy =
        _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(y16, _mm256_set1_epi16(16)), 7), _mm256_set1_epi16(kCy));
    b = _mm256_srai_epi16(_mm256_add_epi16(yy, c.blue), 5);
    g = _mm256_srai_epi16(_mm256_sub_epi16(yy, c.green), 5);
    r = _mm256_srai_epi16(_mm256_add_epi16(yy, c.red), 5);
}

// 32 pixels of one row from their 16-bit terms into B G R X: first holds the terms of pixels 0-7
// and 16-23 (one per 128-bit lane, as the unpacks below work), second those of 8-15 and 24-31.
__attribute__((target("avx2"))) inline void StoreThirtyTwo(const uint8_t* y, const ChromaTerms& first,
                                                           const ChromaTerms& second, uint8_t* out)
{
    const __m256i opaque = _mm256_set1_epi8(-1);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i y8 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    __m256i b0, g0, r0, b1, g1, r1;
    ConvertSixteen(_mm256_unpacklo_epi8(y8, zero), first, b0, g0, r0);   // pixels 0-7 | 16-23
    ConvertSixteen(_mm256_unpackhi_epi8(y8, zero), second, b1, g1, r1);  // pixels 8-15 | 24-31
    // Packed per lane: pixels 0-15 | 16-31.
    const __m256i b = _mm256_packus_epi16(b0, b1);
    const __m256i g = _mm256_packus_epi16(g0, g1);
    const __m256i r = _mm256_packus_epi16(r0, r1);
    const __m256i bgLow = _mm256_unpacklo_epi8(b, g);   // 0-7 | 16-23
    const __m256i bgHigh = _mm256_unpackhi_epi8(b, g);  // 8-15 | 24-31
    const __m256i raLow = _mm256_unpacklo_epi8(r, opaque);
    const __m256i raHigh = _mm256_unpackhi_epi8(r, opaque);
    const __m256i p0 = _mm256_unpacklo_epi16(bgLow, raLow);    // 0-3 | 16-19
    const __m256i p1 = _mm256_unpackhi_epi16(bgLow, raLow);    // 4-7 | 20-23
    const __m256i p2 = _mm256_unpacklo_epi16(bgHigh, raHigh);  // 8-11 | 24-27
    const __m256i p3 = _mm256_unpackhi_epi16(bgHigh, raHigh);  // 12-15 | 28-31
    __m256i* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(o + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(o + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(o + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
}

// One row, or two rows of one chroma row (y1 and out1 not null), 32 pixels at a time; returns the
// pixels done. The 256-bit unpacks work per 128-bit lane: the doubled chroma samples come out as
// pixels 0-7 | 16-23 and 8-15 | 24-31, the order in which StoreThirtyTwo takes the luma.
__attribute__((target("avx2"))) int ConvertRowsAvx2(const uint8_t* y0, const uint8_t* y1, const uint8_t* u,
                                                    const uint8_t* v, int n, uint8_t* out0, uint8_t* out1)
{
    int x = 0;
    for (; x + 32 <= n; x += 32)
    {
        const __m256i u16 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + x / 2)));
        const __m256i v16 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + x / 2)));
        const ChromaTerms first = TermsOf(_mm256_unpacklo_epi16(u16, u16), _mm256_unpacklo_epi16(v16, v16));
        const ChromaTerms second = TermsOf(_mm256_unpackhi_epi16(u16, u16), _mm256_unpackhi_epi16(v16, v16));
        StoreThirtyTwo(y0 + x, first, second, out0 + 4 * x);
        if (y1 != nullptr)
        {
            StoreThirtyTwo(y1 + x, first, second, out1 + 4 * x);
        }
    }
    return x;
}

// The rows as ConvertRowsAvx2 does them, the rest of a row that is no whole 32 pixels as one more
// block ending at the row's end, over pixels already done (the same bytes again); it starts at an
// even pixel, on a chroma sample. Returns the pixels done.
__attribute__((target("avx2"))) int ConvertWholeRowsAvx2(const uint8_t* y0, const uint8_t* y1, const uint8_t* u,
                                                         const uint8_t* v, int n, uint8_t* out0, uint8_t* out1)
{
    const int x = ConvertRowsAvx2(y0, y1, u, v, n, out0, out1);
    if (x == n || n < 32)
    {
        return x;
    }
    const int back = (n - 32) & ~1;
    return back + ConvertRowsAvx2(y0 + back, y1 ? y1 + back : nullptr, u + back / 2, v + back / 2, 32, out0 + 4 * back,
                                  out1 ? out1 + 4 * back : nullptr);
}
#endif

// The rest of a row from pixel x on.
void ConvertRowRest(const uint8_t* y, const uint8_t* u, const uint8_t* v, int x, int width, uint8_t* out)
{
#if defined(__SSE2__)
    x += ConvertRowSse2(y + x, u + x / 2, v + x / 2, width - x, out + 4 * x);
#endif
    ConvertPixels(y, u, v, x, width, out);
}

// One row, or two rows sharing a chroma row (y1 and out1 not null).
void ConvertRows(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v, int width, uint8_t* out0,
                 uint8_t* out1)
{
    int x = 0;
#if defined(PLAYKIT_X86_DISPATCH)
    if (HaveAvx2())
    {
        x = ConvertWholeRowsAvx2(y0, y1, u, v, width, out0, out1);
    }
#endif
    ConvertRowRest(y0, u, v, x, width, out0);
    if (y1 != nullptr)
    {
        ConvertRowRest(y1, u, v, x, width, out1);
    }
}

// Whether the picture's display region can be converted into width x height rows of stride bytes.
bool Fits(const CPicture& picture, int width, int height, const uint8_t* dst, int stride)
{
    const PLAYKIT_RECT& r = picture.Region();
    return width > 0 && height > 0 && width <= 16384 && height <= 16384 && dst && stride >= width * 4 && r.left >= 0 &&
           r.top >= 0 && r.right > (r.left & ~1) && r.bottom > (r.top & ~1) && r.right <= picture.Width() &&
           r.bottom <= picture.Height();
}

bool EnsureFrame(AVFrame*& frame, int width, int height)
{
    if (frame && frame->width == width && frame->height == height)
    {
        return true;
    }
    av_frame_free(&frame);
    frame = av_frame_alloc();
    if (!frame)
    {
        return false;
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0)
    {
        av_frame_free(&frame);
        return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        std::memset(frame->data[i], 0, size_t(frame->linesize[i]) * size_t(i ? (height + 1) / 2 : height));
    }
    return true;
}
}  // namespace

// While the picture is at least twice the target size it is averaged down by 2x2 (cheap, and a
// better picture than skipping samples); the rest of the way is bilinear resampling of each plane,
// two output rows and their chroma row at a time, each pair converted to RGB straight into the
// caller's rows while it is still in the cache. A conversion goes as far as the source rows known
// to be final allow (Begin, Advance, Finish): each level of averaging and the output take the rows
// whose sources are all there, so that rows handed out by a decoder as it goes are used while
// they are still in the core's cache; the bytes are the same however the rows come.
struct CScaler::Impl
{
    // The source region (level 0) or a picture averaged down from the level before it.
    struct Level
    {
        const uint8_t* planes[3] = {nullptr, nullptr, nullptr};
        uint8_t* made[3] = {nullptr, nullptr, nullptr};  // the same planes of an averaged level
        int strides[3] = {0, 0, 0};
        int w = 0;
        int h = 0;
        int lumaRows = 0;  // rows there: final in the source, made in the levels after it
        int chromaRows = 0;
    };

    ~Impl()
    {
        for (AVFrame*& frame : halves)
        {
            av_frame_free(&frame);
        }
    }

    void UseTaps(int w, int h, int width, int height)
    {
        if (tapsSrcW == w && tapsSrcH == h && tapsDstW == width && tapsDstH == height)
        {
            return;
        }
        MakeTaps(w, width, xs[0]);
        MakeTaps(h, height, ys[0]);
        MakeTaps((w + 1) / 2, (width + 1) / 2, xs[1]);
        MakeTaps((h + 1) / 2, (height + 1) / 2, ys[1]);
        tapsSrcW = w;
        tapsSrcH = h;
        tapsDstW = width;
        tapsDstH = height;
        const size_t cw = size_t(width + 1) / 2;
        const size_t sizes[4] = {size_t(width), size_t(width), cw, cw};
        for (size_t i = 0; i < 4; ++i)
        {
            rows[i].assign(sizes[i], 0);
        }
        blended.assign(size_t(w), 0);  // the widest source rows, luma's
    }

    // The levels from the region of the picture on; false when memory for them is short.
    bool Plan(const CPicture& picture, int left, int srcW, int srcH)
    {
        Level source;
        source.w = srcW;
        source.h = srcH;
        for (int p = 0; p < 3; ++p)
        {
            const int shift = p ? 1 : 0;
            source.planes[p] = picture.Plane(p) + size_t(top >> shift) * picture.Stride(p) + (left >> shift);
            source.strides[p] = picture.Stride(p);
        }
        levels.assign(1, source);
        for (size_t pass = 0; levels.back().w >= 2 * width && levels.back().h >= 2 * height && levels.back().w >= 4 &&
                              levels.back().h >= 4;
             ++pass)
        {
            Level half;
            half.w = (levels.back().w / 2) & ~1;
            half.h = (levels.back().h / 2) & ~1;
            if (halves.size() <= pass)
            {
                halves.push_back(nullptr);
            }
            if (!EnsureFrame(halves[pass], half.w, half.h))
            {
                return false;
            }
            for (int p = 0; p < 3; ++p)
            {
                half.made[p] = halves[pass]->data[p];
                half.planes[p] = half.made[p];
                half.strides[p] = halves[pass]->linesize[p];
            }
            levels.push_back(half);
        }
        const Level& last = levels.back();
        resample = last.w != width || last.h != height;
        if (resample)
        {
            UseTaps(last.w, last.h, width, height);
        }
        return true;
    }

    // Averages down the rows of level i whose sources in level i - 1 are there.
    void Halve(size_t i)
    {
        const Level& from = levels[i - 1];
        Level& to = levels[i];
        const int luma = std::min(from.lumaRows / 2, to.h);
        if (luma > to.lumaRows)
        {
            const int done = to.lumaRows;
            HalvePlane(from.planes[0] + size_t(2 * done) * from.strides[0], from.strides[0], 2 * to.w,
                       2 * (luma - done), to.made[0] + size_t(done) * to.strides[0], to.strides[0]);
            to.lumaRows = luma;
        }
        const int chroma = std::min(from.chromaRows / 2, to.h / 2);
        if (chroma > to.chromaRows)
        {
            const int done = to.chromaRows;
            for (int p = 1; p < 3; ++p)
            {
                HalvePlane(from.planes[p] + size_t(2 * done) * from.strides[p], from.strides[p], to.w,
                           2 * (chroma - done), to.made[p] + size_t(done) * to.strides[p], to.strides[p]);
            }
            to.chromaRows = chroma;
        }
    }

    // Output rows y and y + 1 (while there is one) from the last level; false when their source
    // rows are not all there yet.
    bool OutputPair(int y)
    {
        const Level& l = levels.back();
        const bool pair = y + 1 < height;
        const int lastRow = pair ? y + 1 : y;
        uint8_t* out = dst + size_t(y) * stride;
        if (!resample)
        {
            if (lastRow >= l.lumaRows || y / 2 >= l.chromaRows)
            {
                return false;
            }
            const uint8_t* y0 = l.planes[0] + size_t(y) * l.strides[0];
            ConvertRows(y0, pair ? y0 + l.strides[0] : nullptr, l.planes[1] + size_t(y / 2) * l.strides[1],
                        l.planes[2] + size_t(y / 2) * l.strides[2], width, out, pair ? out + stride : nullptr);
            return true;
        }
        if (ys[0].second[size_t(lastRow)] >= l.lumaRows || ys[1].second[size_t(y / 2)] >= l.chromaRows)
        {
            return false;
        }
        const int cw = (l.w + 1) / 2;
        ResampleRow(l.planes[0], l.strides[0], l.w, xs[0], ys[0], y, rows[0].data(), blended.data());
        if (pair)
        {
            ResampleRow(l.planes[0], l.strides[0], l.w, xs[0], ys[0], y + 1, rows[1].data(), blended.data());
        }
        ResampleRow(l.planes[1], l.strides[1], cw, xs[1], ys[1], y / 2, rows[2].data(), blended.data());
        ResampleRow(l.planes[2], l.strides[2], cw, xs[1], ys[1], y / 2, rows[3].data(), blended.data());
        ConvertRows(rows[0].data(), pair ? rows[1].data() : nullptr, rows[2].data(), rows[3].data(), width, out,
                    pair ? out + stride : nullptr);
        return true;
    }

    // Goes on with the rows of the picture's first finalRows rows.
    void Advance(int finalRows)
    {
        if (!active)
        {
            return;
        }
        const int rowsFinal = std::clamp(finalRows, 0, pictureRows);
        const int chromaFinal = rowsFinal == pictureRows ? (pictureRows + 1) / 2 : rowsFinal / 2;
        Level& source = levels.front();
        source.lumaRows = std::clamp(rowsFinal - top, 0, source.h);
        source.chromaRows = std::clamp(chromaFinal - top / 2, 0, (source.h + 1) / 2);
        for (size_t i = 1; i < levels.size(); ++i)
        {
            Halve(i);
        }
        while (outRows < height && OutputPair(outRows))
        {
            outRows += 2;
        }
    }

    // The conversion under way.
    bool active = false;
    std::vector<Level> levels;  // the source region first, the level resampled or converted last
    int top = 0;                // the region's first row in the picture (even)
    int pictureRows = 0;
    int width = 0;
    int height = 0;
    uint8_t* dst = nullptr;
    int stride = 0;
    int outRows = 0;  // output rows written, from the top
    bool resample = false;

    std::vector<AVFrame*> halves;  // the averaged levels' pictures, one per pass
    // Taps of the luma and chroma planes for the sizes they were made for.
    int tapsSrcW = 0;
    int tapsSrcH = 0;
    int tapsDstW = 0;
    int tapsDstH = 0;
    Taps xs[2];
    Taps ys[2];
    std::vector<uint8_t> rows[4];  // two output rows of luma, one of each chroma plane
    std::vector<uint8_t> blended;  // two source rows blended
};

CScaler::CScaler() : m_impl(std::make_unique<Impl>()) {}

CScaler::~CScaler() = default;

bool CScaler::Begin(const CPicture& picture, int width, int height, uint8_t* dst, int stride)
{
    Impl& m = *m_impl;
    m.active = false;
    if (!Fits(picture, width, height, dst, stride))
    {
        return false;
    }
    const PLAYKIT_RECT& r = picture.Region();
    // The region's origin in chroma samples: even, so that the planes stay aligned.
    const int left = r.left & ~1;
    const int top = r.top & ~1;
    const int srcW = r.right - left;
    const int srcH = r.bottom - top;
    m.top = top;
    m.pictureRows = picture.Height();
    m.width = width;
    m.height = height;
    m.dst = dst;
    m.stride = stride;
    m.outRows = 0;
    if (!m.Plan(picture, left, srcW, srcH))
    {
        return false;
    }
    m.active = true;
    return true;
}

void CScaler::Advance(int finalRows)
{
    m_impl->Advance(finalRows);
}

bool CScaler::Finish()
{
    Impl& m = *m_impl;
    if (!m.active)
    {
        return false;
    }
    m.Advance(m.pictureRows);
    m.active = false;
    return true;
}

bool CScaler::ToRgb32(const CPicture& picture, int width, int height, uint8_t* dst, int stride)
{
    if (!Fits(picture, width, height, dst, stride))
    {
        return false;
    }
    const CRgbImage* rgb = picture.Rgb().get();
    if (rgb && rgb->Width() == width && rgb->Height() == height)
    {
        for (int y = 0; y < height; ++y)
        {
            std::memcpy(dst + size_t(y) * stride, rgb->Data() + size_t(y) * rgb->Stride(), size_t(width) * 4);
        }
        return true;
    }
    return Begin(picture, width, height, dst, stride) && Finish();
}
}  // namespace PlayKit

BOOL PlayKit_ConvertToJpegFile(const char* buffer, int32_t size, int32_t width, int32_t height, int32_t type,
                               const char* path)
{
    if (!buffer || !path || !*path || type != PLAYKIT_T_I420 || width <= 0 || height <= 0 || width > 16384 ||
        height > 16384)
    {
        return FALSE;
    }
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    const int64_t need = int64_t(width) * height + 2 * int64_t(cw) * ch;
    if (size < need)
    {
        return FALSE;
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec)
    {
        return FALSE;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    BOOL ok = FALSE;
    if (ctx && frame && packet)
    {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUVJ420P;
        ctx->time_base = AVRational{1, 25};
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        ctx->global_quality = FF_QP2LAMBDA * 3;
        ctx->thread_count = 1;
        frame->format = ctx->pix_fmt;
        frame->width = width;
        frame->height = height;
        // Decoded pictures are in video range; the JPEG holds full range, as its readers take it.
        const uint8_t* base = reinterpret_cast<const uint8_t*>(buffer);
        const uint8_t* const planes[3] = {base, base + size_t(width) * height,
                                          base + size_t(width) * height + size_t(cw) * ch};
        const int strides[3] = {width, cw, cw};
        // The ranges are set as options: the JPEG pixel format names the same conversion, but the
        // scaler warns about it on every snapshot.
        SwsContext* range = sws_alloc_context();
        const bool configured =
            range != nullptr && av_opt_set_int(range, "srcw", width, 0) >= 0 &&
            av_opt_set_int(range, "srch", height, 0) >= 0 && av_opt_set_int(range, "dstw", width, 0) >= 0 &&
            av_opt_set_int(range, "dsth", height, 0) >= 0 &&
            av_opt_set_int(range, "src_format", AV_PIX_FMT_YUV420P, 0) >= 0 &&
            av_opt_set_int(range, "dst_format", AV_PIX_FMT_YUV420P, 0) >= 0 &&
            av_opt_set_int(range, "src_range", 0, 0) >= 0 && av_opt_set_int(range, "dst_range", 1, 0) >= 0 &&
            av_opt_set_int(range, "sws_flags", SWS_POINT, 0) >= 0 && sws_init_context(range, nullptr, nullptr) >= 0;
        const bool converted = configured && av_frame_get_buffer(frame, 0) == 0 &&
                               sws_scale(range, planes, strides, 0, height, frame->data, frame->linesize) == height;
        sws_freeContext(range);
        if (converted && avcodec_open2(ctx, codec, nullptr) == 0)
        {
            frame->quality = ctx->global_quality;
            frame->pts = 0;
            if (avcodec_send_frame(ctx, frame) == 0 && avcodec_send_frame(ctx, nullptr) == 0 &&
                avcodec_receive_packet(ctx, packet) == 0)
            {
                // A snapshot over an older one replaces it only when whole.
                ok = KxFile::ReplaceContent(path, packet->data, size_t(packet->size)) == 0 ? TRUE : FALSE;
            }
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return ok;
}
