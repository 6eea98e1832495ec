/*
 * Changes runs of four-byte pixels toward a target colour, with one compiled version for each mix
 * of factor, gates and target kind. Resolving turns those choices into an index into a table of
 * Run instances; on each call a Run picks the 256-bit loop, the 128-bit loop or, in builds without
 * SSE2, the scalar loop. Constant lerps toward one colour can be prepared beforehand, which
 * searches for an integer formula per channel and stores it in the blend. The two V structs offer
 * the same operations at two widths and have to change together.
 */
#include "paint/RowBlend.h"

#include "paint/ColorBytes.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Pinxel::rows {

namespace {

// The template flags alone decide which gates are read: g.lock and g.brush must be set when kLock
// and kBrush are, and g.refuseBlack is not looked at. Pixels before from are left alone, so work
// can resume after a part already done.
template <Factor F, bool kLock, bool kBrush, bool kBlack>
void BlendPixels(std::uint8_t* dst, std::size_t from, std::size_t count, const SpanBlend& s, const Gates& g) {
  for (std::size_t i = from; i < count; ++i) {
    std::uint8_t* d = dst + i * 4;
    if constexpr (kLock) {
      if (g.lock[i * 4] != 1) continue;
    }
    if constexpr (kBrush) {
      if (g.brush[i * 4 + 3] == 0) continue;
    }
    if constexpr (kBlack) {
      if (IsBlack(d)) continue;
    }
    const std::uint8_t* t = s.target + i * s.targetStep;
    if constexpr (F == Factor::Replace) {
      std::memcpy(d, t, 4);
    } else {
      float f[4];
      if constexpr (F == Factor::Constant) {
        for (int c = 0; c < 4; ++c) f[c] = s.constant[c];
      } else if constexpr (F == Factor::TargetAlpha) {
        f[0] = f[1] = f[2] = f[3] = BlendFactor(s.strength, t[3]);
      } else {
        const float a = static_cast<float>(g.brush[i * 4 + 3]) / 255.0f;
        f[0] = f[1] = f[2] = f[3] = a < 1.0f ? a : 1.0f;
      }
      for (int c = 0; c < 4; ++c) d[c] = LerpByte(d[c], t[c], f[c]);
    }
  }
}

// k and c with (o * k + c) >> 16 == LerpByte(o, target, f) for every o, or false.
bool FindFixedLerp(std::uint8_t target, float f, std::uint16_t& k, std::uint32_t& c) {
  // Written as a negated test so that NaN is turned down along with factors outside 0..1.
  if (!(f >= 0.0f && f <= 1.0f)) return false;
  std::int64_t want[256];
  for (int o = 0; o < 256; ++o) want[o] = LerpByte(static_cast<std::uint8_t>(o), target, f);
  // The slope of the lerp is 1 - f, here in units of 1/65536: f = 0.25 gives 49152. A factor of 0
  // gives 65536, which 16 bits cannot hold, so the search moves on to 65535; when all values are
  // to stay as they are, c = 255 makes up the loss, as 255 * 65535 + 255 is 255 * 65536.
  const auto ideal = static_cast<std::int64_t>((1.0 - static_cast<double>(f)) * 65536.0 + 0.5);
  for (std::int64_t step = 0; step <= 8; ++step) {
    for (const std::int64_t kk : {ideal - step, ideal + step}) {
      if (kk < 0 || kk > 65535) continue;
      std::int64_t lo = 0, hi = std::int64_t(1) << 32;
      for (std::int64_t o = 0; o < 256 && lo <= hi; ++o) {
        // Each old value o allows the c for which o * kk + c lies in [want * 65536, want * 65536 +
        // 65535]. Intersecting the 256 ranges leaves the c that are right for all of them, and lo
        // > hi means this slope has none.
        lo = std::max(lo, want[o] * 65536 - o * kk);
        hi = std::min(hi, (want[o] + 1) * 65536 - 1 - o * kk);
      }
      // The high half plus one must stay a 16-bit value.
      if (lo <= hi && (lo >> 16) < 65535) {
        k = static_cast<std::uint16_t>(kk);
        c = static_cast<std::uint32_t>(lo);
        return true;
      }
      if (step == 0) break;
    }
  }
  return false;
}

}  // namespace

// Target, step and constants must be set before this runs, and it must run again after they
// change, since the result is stored in the blend. Clearing fixed first and setting exact last
// means an early return leaves exact false, even when some channels were already written.
void PrepareFixedLerp(SpanBlend& blend) {
  blend.fixed = {};
  if (blend.targetStep != 0 || !blend.target) return;
  struct Cached {
    bool valid = false, found = false;
    std::uint8_t target = 0;
    float factor = 0;
    std::uint16_t k = 0;
    std::uint32_t c = 0;
  };
  // One cache per thread needs no locking. Each channel has 16 slots, and a colliding pair simply
  // replaces the entry. Failed searches are kept as well, so they are not repeated while the slot
  // holds.
  thread_local Cached cache[4][16];
  for (int ch = 0; ch < 4; ++ch) {
    const std::uint8_t t = blend.target[ch];
    const float f = blend.constant[ch];
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Cached& slot = cache[ch][(bits ^ (bits >> 13) ^ t) & 15];
    // Comparing the factor's bytes lets a NaN match its own entry, which == would not.
    if (!slot.valid || slot.target != t || std::memcmp(&slot.factor, &f, 4) != 0) {
      slot = {true, false, t, f, 0, 0};
      slot.found = FindFixedLerp(t, f, slot.k, slot.c);
    }
    if (!slot.found) return;
    blend.fixed.k[ch] = slot.k;
    blend.fixed.cLow[ch] = static_cast<std::uint16_t>(slot.c & 0xFFFF);
    // The one added here is taken off again in FixedLerp16 when no carry occurs: c = 6553600 is
    // stored as 0 and 101.
    blend.fixed.cHighPlusOne[ch] = static_cast<std::uint16_t>((slot.c >> 16) + 1);
  }
  blend.fixed.exact = true;
}

#if defined(__SSE2__)

namespace sse {

// Four pixels a step; each float vector holds one pixel's four channels.
struct V {
  static constexpr std::size_t kPixels = 4;
  using I = __m128i;
  using F = __m128;
  static I Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const I*>(p)); }
  static void Store(std::uint8_t* p, I v) { _mm_storeu_si128(reinterpret_cast<I*>(p), v); }
  static I Repeat(const std::uint8_t* px) {
    int w;
    std::memcpy(&w, px, 4);
    return _mm_set1_epi32(w);
  }
  static I Zero() { return _mm_setzero_si128(); }
  static I Ones() { return _mm_set1_epi32(-1); }
  static F Set1(float v) { return _mm_set1_ps(v); }
  static F Constant(const float* c) { return _mm_loadu_ps(c); }
  static F Add(F a, F b) { return _mm_add_ps(a, b); }
  static F Sub(F a, F b) { return _mm_sub_ps(a, b); }
  static F Mul(F a, F b) { return _mm_mul_ps(a, b); }
  static F Div(F a, F b) { return _mm_div_ps(a, b); }
  // max(NaN, 0) gives 0, as Clamp01 does.
  static F Clamp01(F a) { return _mm_min_ps(_mm_max_ps(a, _mm_setzero_ps()), _mm_set1_ps(1.0f)); }
  static F Min1(F a) { return _mm_min_ps(a, _mm_set1_ps(1.0f)); }
  // x86 is little-endian, so the fourth byte, alpha, is the top byte of each 32-bit lane; the
  // unsigned shift leaves 0..255.
  static F AlphaFloats(I px) { return _mm_cvtepi32_ps(_mm_srli_epi32(px, 24)); }
  static void Widen(I px, F out[4]) {
    const I z = _mm_setzero_si128();
    const I lo = _mm_unpacklo_epi8(px, z), hi = _mm_unpackhi_epi8(px, z);
    out[0] = _mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, z));
    out[1] = _mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, z));
    out[2] = _mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, z));
    out[3] = _mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, z));
  }
  // Conversion cuts off the fraction, so 99.9 becomes 99. The two packs saturate, which does not
  // alter values in 0..255, and put the pixels back in the order Widen took them apart.
  static I Narrow(const F r[4]) {
    const I a = _mm_packs_epi32(_mm_cvttps_epi32(r[0]), _mm_cvttps_epi32(r[1]));
    const I b = _mm_packs_epi32(_mm_cvttps_epi32(r[2]), _mm_cvttps_epi32(r[3]));
    return _mm_packus_epi16(a, b);
  }
  static void Spread(F a, F t[4]) {
    t[0] = _mm_shuffle_ps(a, a, 0x00);
    t[1] = _mm_shuffle_ps(a, a, 0x55);
    t[2] = _mm_shuffle_ps(a, a, 0xAA);
    t[3] = _mm_shuffle_ps(a, a, 0xFF);
  }
  static I And(I a, I b) { return _mm_and_si128(a, b); }
  static I AndNot(I a, I b) { return _mm_andnot_si128(a, b); }
  static I Select(I m, I a, I b) { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
  static I LockOpen(I lk) { return _mm_cmpeq_epi32(_mm_and_si128(lk, _mm_set1_epi32(0xFF)), _mm_set1_epi32(1)); }
  static I AlphaZero(I px) { return _mm_cmpeq_epi32(_mm_srli_epi32(px, 24), _mm_setzero_si128()); }
  // Fully transparent pixels do not count: 0, 0, 0, 255 gives a set lane, 0, 0, 0, 0 a clear one.
  static I Black(I px) {
    const I noRgb = _mm_cmpeq_epi32(_mm_and_si128(px, _mm_set1_epi32(0x00FFFFFF)), _mm_setzero_si128());
    return _mm_andnot_si128(AlphaZero(px), noRgb);
  }
  // 16-bit lanes for the fixed-point lerp: lane j holds channel j % 4.
  static I Lanes16(const std::uint16_t v[4]) {
    return _mm_setr_epi16(short(v[0]), short(v[1]), short(v[2]), short(v[3]), short(v[0]), short(v[1]), short(v[2]), short(v[3]));
  }
  // (o * k + c) >> 16 for 16-bit o, the carry out of the low half found with a saturating subtraction.
  static I FixedLerp16(I o, I k, I cLow, I cHighPlusOne) {
    const I lo = _mm_mullo_epi16(o, k), hi = _mm_mulhi_epu16(o, k);
    // With lo = 32768 and cLow = 40000 the sum wraps to 7232; lo - sum is above 0, so noCarry is 0
    // and the extra one in cHighPlusOne counts as the carry. With cLow = 0 the sum stays 32768,
    // the difference is 0 and noCarry is -1, which takes the one off.
    const I sum = _mm_add_epi16(lo, cLow);
    const I noCarry = _mm_cmpeq_epi16(_mm_subs_epu16(lo, sum), _mm_setzero_si128());
    return _mm_add_epi16(_mm_add_epi16(hi, cHighPlusOne), noCarry);
  }
  static I FixedLerp(I px, I k, I cLow, I cHighPlusOne) {
    const I z = _mm_setzero_si128();
    return _mm_packus_epi16(FixedLerp16(_mm_unpacklo_epi8(px, z), k, cLow, cHighPlusOne),
                            FixedLerp16(_mm_unpackhi_epi8(px, z), k, cLow, cHighPlusOne));
  }
  // Lanes for Lerp255.
  static I Set16(short v) { return _mm_set1_epi16(v); }
  static I Add16(I a, I b) { return _mm_add_epi16(a, b); }
  static I Sub16(I a, I b) { return _mm_sub_epi16(a, b); }
  static I MulLow16(I a, I b) { return _mm_mullo_epi16(a, b); }
  // Unsigned, as byte products reach 65025 and would be negative in a signed lane.
  static I MulHigh16(I a, I b) { return _mm_mulhi_epu16(a, b); }
  template <int kBits>
  static I ShiftRight16(I a) { return _mm_srli_epi16(a, kBits); }
  template <int kBits>
  static I ShiftLeft16(I a) { return _mm_slli_epi16(a, kBits); }
  static I Equal16(I a, I b) { return _mm_cmpeq_epi16(a, b); }
  static I Greater16(I a, I b) { return _mm_cmpgt_epi16(a, b); }
  static I Or(I a, I b) { return _mm_or_si128(a, b); }
  static bool Any(I m) { return _mm_movemask_epi8(m) != 0; }
  // Whether some pixel's alpha is in 129..165: a - 1 read as a signed byte is then below -91.
  // Each pixel's alpha in both of its 16-bit lanes.
  static I AlphaWords(I px) {
    const I a = _mm_srli_epi32(px, 24);
    return _mm_or_si128(a, _mm_slli_epi32(a, 16));
  }
  // Whether some pixel's alpha is in 129..165: a - 1 read as a signed byte is then below -91.
  static bool AnyAlphaIn129To165(I px) {
    // 129 gives -128 and 165 gives -92, both below -91; 128 gives 127, 166 gives -91 and 0 gives
    // -1, none of them below.
    const I below = _mm_cmpgt_epi8(_mm_set1_epi8(-91), _mm_sub_epi8(px, _mm_set1_epi8(1)));
    // The compare ran on the colour bytes too; the mask keeps bits 3, 7, 11 and 15, the alpha
    // bytes.
    return (_mm_movemask_epi8(below) & 0x8888) != 0;
  }
};

#include "paint/RowBlendLoop.inc"

}  // namespace sse

#if defined(__clang__)  // clang ignores GCC's target pragma
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace avx {

// Eight pixels a step. Unpacking works within 128-bit halves, so float vector k holds pixels k and
// k + 4; packing undoes it in the same way, and Spread pairs the alphas alike.
struct V {
  static constexpr std::size_t kPixels = 8;
  using I = __m256i;
  using F = __m256;
  static I Load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const I*>(p)); }
  static void Store(std::uint8_t* p, I v) { _mm256_storeu_si256(reinterpret_cast<I*>(p), v); }
  static I Repeat(const std::uint8_t* px) {
    int w;
    std::memcpy(&w, px, 4);
    return _mm256_set1_epi32(w);
  }
  static I Zero() { return _mm256_setzero_si256(); }
  static I Ones() { return _mm256_set1_epi32(-1); }
  static F Set1(float v) { return _mm256_set1_ps(v); }
  static F Constant(const float* c) { return _mm256_broadcast_ps(reinterpret_cast<const __m128*>(c)); }
  static F Add(F a, F b) { return _mm256_add_ps(a, b); }
  static F Sub(F a, F b) { return _mm256_sub_ps(a, b); }
  // Multiplication and addition stay separate operations: a fused form rounds once instead of
  // twice and could give other bytes than the 128-bit path.
  static F Mul(F a, F b) { return _mm256_mul_ps(a, b); }
  static F Div(F a, F b) { return _mm256_div_ps(a, b); }
  static F Clamp01(F a) { return _mm256_min_ps(_mm256_max_ps(a, _mm256_setzero_ps()), _mm256_set1_ps(1.0f)); }
  static F Min1(F a) { return _mm256_min_ps(a, _mm256_set1_ps(1.0f)); }
  static F AlphaFloats(I px) { return _mm256_cvtepi32_ps(_mm256_srli_epi32(px, 24)); }
  static void Widen(I px, F out[4]) {
    const I z = _mm256_setzero_si256();
    const I lo = _mm256_unpacklo_epi8(px, z), hi = _mm256_unpackhi_epi8(px, z);
    out[0] = _mm256_cvtepi32_ps(_mm256_unpacklo_epi16(lo, z));
    out[1] = _mm256_cvtepi32_ps(_mm256_unpackhi_epi16(lo, z));
    out[2] = _mm256_cvtepi32_ps(_mm256_unpacklo_epi16(hi, z));
    out[3] = _mm256_cvtepi32_ps(_mm256_unpackhi_epi16(hi, z));
  }
  static I Narrow(const F r[4]) {
    const I a = _mm256_packs_epi32(_mm256_cvttps_epi32(r[0]), _mm256_cvttps_epi32(r[1]));
    const I b = _mm256_packs_epi32(_mm256_cvttps_epi32(r[2]), _mm256_cvttps_epi32(r[3]));
    return _mm256_packus_epi16(a, b);
  }
  static void Spread(F a, F t[4]) {
    t[0] = _mm256_shuffle_ps(a, a, 0x00);
    t[1] = _mm256_shuffle_ps(a, a, 0x55);
    t[2] = _mm256_shuffle_ps(a, a, 0xAA);
    t[3] = _mm256_shuffle_ps(a, a, 0xFF);
  }
  static I And(I a, I b) { return _mm256_and_si256(a, b); }
  static I AndNot(I a, I b) { return _mm256_andnot_si256(a, b); }
  // blendv decides by the top bit of each mask byte and takes the operand for a set bit second. It
  // matches the bitwise SSE form as long as mask lanes are all ones or all zeros.
  static I Select(I m, I a, I b) { return _mm256_blendv_epi8(b, a, m); }
  static I LockOpen(I lk) {
    return _mm256_cmpeq_epi32(_mm256_and_si256(lk, _mm256_set1_epi32(0xFF)), _mm256_set1_epi32(1));
  }
  static I AlphaZero(I px) { return _mm256_cmpeq_epi32(_mm256_srli_epi32(px, 24), _mm256_setzero_si256()); }
  static I Black(I px) {
    const I noRgb = _mm256_cmpeq_epi32(_mm256_and_si256(px, _mm256_set1_epi32(0x00FFFFFF)), _mm256_setzero_si256());
    return _mm256_andnot_si256(AlphaZero(px), noRgb);
  }
  static I Lanes16(const std::uint16_t v[4]) {
    const short a = short(v[0]), b = short(v[1]), c = short(v[2]), d = short(v[3]);
    return _mm256_setr_epi16(a, b, c, d, a, b, c, d, a, b, c, d, a, b, c, d);
  }
  static I FixedLerp16(I o, I k, I cLow, I cHighPlusOne) {
    const I lo = _mm256_mullo_epi16(o, k), hi = _mm256_mulhi_epu16(o, k);
    const I sum = _mm256_add_epi16(lo, cLow);
    const I noCarry = _mm256_cmpeq_epi16(_mm256_subs_epu16(lo, sum), _mm256_setzero_si256());
    return _mm256_add_epi16(_mm256_add_epi16(hi, cHighPlusOne), noCarry);
  }
  // Unpacking and packing both work within 128-bit halves, so the pixel order comes back as it was.
  static I FixedLerp(I px, I k, I cLow, I cHighPlusOne) {
    const I z = _mm256_setzero_si256();
    return _mm256_packus_epi16(FixedLerp16(_mm256_unpacklo_epi8(px, z), k, cLow, cHighPlusOne),
                               FixedLerp16(_mm256_unpackhi_epi8(px, z), k, cLow, cHighPlusOne));
  }
  static I Set16(short v) { return _mm256_set1_epi16(v); }
  static I Add16(I a, I b) { return _mm256_add_epi16(a, b); }
  static I Sub16(I a, I b) { return _mm256_sub_epi16(a, b); }
  static I MulLow16(I a, I b) { return _mm256_mullo_epi16(a, b); }
  static I MulHigh16(I a, I b) { return _mm256_mulhi_epu16(a, b); }
  template <int kBits>
  static I ShiftRight16(I a) { return _mm256_srli_epi16(a, kBits); }
  template <int kBits>
  static I ShiftLeft16(I a) { return _mm256_slli_epi16(a, kBits); }
  static I Equal16(I a, I b) { return _mm256_cmpeq_epi16(a, b); }
  static I Greater16(I a, I b) { return _mm256_cmpgt_epi16(a, b); }
  static I Or(I a, I b) { return _mm256_or_si256(a, b); }
  static bool Any(I m) { return !_mm256_testz_si256(m, m); }
  static I AlphaWords(I px) {
    // The shuffle works per 128-bit half, so one 16-byte pattern serves both. Index 3 brings the
    // first pixel's alpha into the low byte of a 16-bit lane, and -1 writes a zero above it.
    const __m128i lane = _mm_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(px, _mm256_broadcastsi128_si256(lane));
  }
  static bool AnyAlphaIn129To165(I px) {
    const I below = _mm256_cmpgt_epi8(_mm256_set1_epi8(-91), _mm256_sub_epi8(px, _mm256_set1_epi8(1)));
    return (static_cast<unsigned>(_mm256_movemask_epi8(below)) & 0x88888888u) != 0;
  }
};

#include "paint/RowBlendLoop.inc"

}  // namespace avx

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif  // __SSE2__

namespace {

bool CpuHasAvx2() {
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Found once at program start. Before its initialiser has run it reads as false, so an earlier
// call would take the 128-bit loop, with the same result.
const bool kCpuHasAvx2 = CpuHasAvx2();
// Read on each span, not when a function is resolved, so a switch also reaches function pointers
// already handed out.
bool gAllowWide = true;

template <Factor F, bool kLock, bool kBrush, bool kBlack, bool kConstTarget>
void Run(std::uint8_t* dst, std::size_t count, const SpanBlend& s, const Gates& g) {
#if defined(__SSE2__)
  // The avx loop is compiled to AVX2 instructions, which a processor without them cannot execute,
  // so the check has to come before the call.
  if (gAllowWide && kCpuHasAvx2) {
    avx::Loop<F, kLock, kBrush, kBlack, kConstTarget>(dst, count, s, g);
  } else {
    sse::Loop<F, kLock, kBrush, kBlack, kConstTarget>(dst, count, s, g);
  }
#else
  BlendPixels<F, kLock, kBrush, kBlack>(dst, 0, count, s, g);
#endif
}

using RunFn = BlendFn;

template <Factor F>
RunFn Pick(bool lock, bool brush, bool black, bool constTarget) {
  // The bits of the key must match the order of the table: lock with one colour is 8 + 1 = 9, and
  // entry 9 is Run<F, true, false, false, true>. A further flag would double the table.
  const int key = (lock ? 8 : 0) | (brush ? 4 : 0) | (black ? 2 : 0) | (constTarget ? 1 : 0);
  static constexpr RunFn table[16] = {
      Run<F, false, false, false, false>, Run<F, false, false, false, true>, Run<F, false, false, true, false>,
      Run<F, false, false, true, true>,   Run<F, false, true, false, false>, Run<F, false, true, false, true>,
      Run<F, false, true, true, false>,   Run<F, false, true, true, true>,   Run<F, true, false, false, false>,
      Run<F, true, false, false, true>,   Run<F, true, false, true, false>,  Run<F, true, false, true, true>,
      Run<F, true, true, false, false>,   Run<F, true, true, false, true>,   Run<F, true, true, true, false>,
      Run<F, true, true, true, true>,
  };
  return table[key];
}

}  // namespace

BlendFn ResolveBlend(Factor factor, bool lock, bool brush, bool refuseBlack, bool constTarget) {
  switch (factor) {
    case Factor::Replace: return Pick<Factor::Replace>(lock, brush, refuseBlack, constTarget);
    case Factor::Constant: return Pick<Factor::Constant>(lock, brush, refuseBlack, constTarget);
    case Factor::TargetAlpha: return Pick<Factor::TargetAlpha>(lock, brush, refuseBlack, constTarget);
    case Factor::BrushAlpha: return Pick<Factor::BrushAlpha>(lock, brush, refuseBlack, constTarget);
  }
  return Pick<Factor::Replace>(lock, brush, refuseBlack, constTarget);
}

void AllowWideVectors(bool allow) { gAllowWide = allow; }
// Follows the same test as Run; without SSE2 the processor flag is false, so this is too.
bool WideVectorsInUse() { return gAllowWide && kCpuHasAvx2; }

}  // namespace Pinxel::rows
