/*
 * Fills by letting RegionWalk grow an area from a seed pixel, with a colour test deciding which
 * pixels may join. RunFill checks the seed, loads the test that suits the kind and hands it to
 * WalkWith, whose TestRow callback turns one picture row at a time into a bit per pixel. The walk
 * keeps the pixels it took as bits too, and PaintRegion and WriteLockMask read those bits only
 * after the walk has ended. Tests compare with the seed colour, not with the neighbour just
 * visited, so a gradient cannot drift beyond the threshold step by step.
 */
#include "paint/FloodFill.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "paint/ColorBytes.h"
#include "paint/RowBlend.h"

namespace Pinxel {

// The text is not always the enumerator's own spelling (see the two Treshold/Threshold pairs), so
// it cannot be generated from the enumerator names.
std::string_view FillLogName(FillKind kind) {
  switch (kind) {
    case FillKind::FloodFill: return "FloodFill";
    case FillKind::FloodFillWithTreshold: return "FloodFillWithThreshold";
    case FillKind::FloodFillMaskOnly: return "FloodFillMaskOnly";
    case FillKind::FloodFillMaskOnlyWithThreshold: return "FloodFillMaskOnlyWithThreshold";
    case FillKind::LockAreaFill: return "LockAreaFill";
    case FillKind::LockAreaFillMaskOnly: return "LockAreaFillMaskOnly";
    case FillKind::LockMaskFillWithThreshold: return "LockMaskFillWithTreshold";
    case FillKind::LockAreaFillWithThresholdMaskOnly: return "LockAreaFillWithThresholdMaskOnly";
  }
  return "";
}

bool FillReadsMask(FillKind kind) {
  return kind == FillKind::FloodFillMaskOnly || kind == FillKind::FloodFillMaskOnlyWithThreshold ||
         kind == FillKind::LockAreaFillMaskOnly || kind == FillKind::LockAreaFillWithThresholdMaskOnly;
}

bool FillPaints(FillKind kind) {
  return kind == FillKind::FloodFill || kind == FillKind::FloodFillWithTreshold || kind == FillKind::FloodFillMaskOnly ||
         kind == FillKind::FloodFillMaskOnlyWithThreshold;
}

// The three other painting kinds mark as well, so running one of them replaces the lock mask.
bool FillMarksLock(FillKind kind) { return kind != FillKind::FloodFill; }

FillKind ChooseFloodFill(bool useThreshold, bool useMaskLayerOnly) {
  if (useThreshold) return useMaskLayerOnly ? FillKind::FloodFillMaskOnlyWithThreshold : FillKind::FloodFillWithTreshold;
  return useMaskLayerOnly ? FillKind::FloodFillMaskOnly : FillKind::FloodFill;
}

FillKind ChooseLockFill(bool useThreshold, bool useMaskLayerOnly) {
  if (useThreshold) return useMaskLayerOnly ? FillKind::LockAreaFillWithThresholdMaskOnly : FillKind::LockMaskFillWithThreshold;
  return useMaskLayerOnly ? FillKind::LockAreaFillMaskOnly : FillKind::LockAreaFill;
}

namespace {

// Neighbour tests. Each has a scalar form for one pixel and, with SSE2, a form for four pixels that
// gives an all-ones lane for every pixel that passes.
struct Equal {
  std::uint8_t s[4];
  bool operator()(const std::uint8_t* p) const { return std::memcmp(p, s, 4) == 0; }
#if defined(__SSE2__)
  __m128i sv;
  // Must run after s is filled in and before Test4, which reads only the broadcast copy.
  void Prepare() { sv = _mm_set1_epi32(Word(s)); }
  __m128i Test4(__m128i px) const { return _mm_cmpeq_epi32(px, sv); }
#else
  void Prepare() {}
#endif
  // Copies the bytes in memory order, so a broadcast lane matches a loaded pixel byte for byte,
  // and the source needs no alignment.
  static int Word(const std::uint8_t* b) {
    int w;
    std::memcpy(&w, b, 4);
    return w;
  }
};

// Every channel within the threshold of S; with `orPaint`, or within it of the paint colour.
template <bool kOrPaint>
struct Similar {
  std::uint8_t s[4], p[4], t;
  bool operator()(const std::uint8_t* n) const {
    for (int c = 0; c < 4; ++c) {
      // Each channel chooses between seed and paint on its own. With threshold 5, seed
      // (10,10,10,255) and paint (200,200,200,255), pixel (12,198,10,255) passes though it is near
      // neither colour as a whole.
      const bool ok = CompareThreshold(n[c], s[c], t) || (kOrPaint && CompareThreshold(n[c], p[c], t));
      if (!ok) return false;
    }
    return true;
  }
#if defined(__SSE2__)
  __m128i sv, pv, tv;
  void Prepare() {
    sv = _mm_set1_epi32(Equal::Word(s));
    pv = _mm_set1_epi32(Equal::Word(p));
    tv = _mm_set1_epi8(static_cast<char>(t));
  }
  // Saturating subtraction leaves one of the two differences at 0, so the OR is the absolute
  // difference. Taking t off gives 0 exactly when the channel is within it: for 10 and 13 the
  // difference is 3, which passes with t = 3 and leaves 1 with t = 2.
  static __m128i Near(__m128i a, __m128i b, __m128i t) {
    const __m128i d = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
    return _mm_cmpeq_epi8(_mm_subs_epu8(d, t), _mm_setzero_si128());
  }
  __m128i Test4(__m128i px) const {
    __m128i ok = Near(px, sv, tv);
    if constexpr (kOrPaint) ok = _mm_or_si128(ok, Near(px, pv, tv));
    // Comparing whole 32-bit lanes with -1 passes a pixel only if all four of its channel bytes
    // passed.
    return _mm_cmpeq_epi32(ok, _mm_set1_epi32(-1));
  }
#else
  void Prepare() {}
#endif
};

// Every channel equal to S's or to the paint colour's.
struct EqualOrPaint {
  std::uint8_t s[4], p[4];
  // As in Similar with kOrPaint, channels are judged separately, so a mix of seed and paint
  // channels passes; the vector form must keep that.
  bool operator()(const std::uint8_t* n) const {
    for (int c = 0; c < 4; ++c) {
      if (n[c] != s[c] && n[c] != p[c]) return false;
    }
    return true;
  }
#if defined(__SSE2__)
  __m128i sv, pv;
  void Prepare() {
    sv = _mm_set1_epi32(Equal::Word(s));
    pv = _mm_set1_epi32(Equal::Word(p));
  }
  __m128i Test4(__m128i px) const {
    const __m128i ok = _mm_or_si128(_mm_cmpeq_epi8(px, sv), _mm_cmpeq_epi8(px, pv));
    return _mm_cmpeq_epi32(ok, _mm_set1_epi32(-1));
  }
#else
  void Prepare() {}
#endif
};

template <class Test>
struct RowSource {
  // Borrowed, as is the whole struct while a walk runs; rows are width * 4 bytes apart without
  // padding.
  const std::uint8_t* bytes;
  int width;
  Test test;
};

// Writes one word per 64 pixels, pixel x at bit x % 64 of word x / 64, with the bits past the
// width left 0. With SSE2 and width 70, word 0 takes sixteen groups of four; word 1 takes one
// group and then two single pixels.
template <class Test>
void TestRow(const void* context, int y, std::uint64_t* bits) {
  const auto& src = *static_cast<const RowSource<Test>*>(context);
  const std::uint8_t* row = src.bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width) * 4;
  const int width = src.width;
  int x = 0;
  for (std::size_t k = 0; x < width; ++k) {
    std::uint64_t word = 0;
    int bit = 0;
#if defined(__SSE2__)
    // 64 is a multiple of 4, so a group never straddles two words. The movemask puts the leftmost
    // pixel in the lowest bit, the same order as the scalar loop below.
    for (; bit < 64 && x + 4 <= width; bit += 4, x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + static_cast<std::size_t>(x) * 4));
      const int m = _mm_movemask_ps(_mm_castsi128_ps(src.test.Test4(px)));
      word |= static_cast<std::uint64_t>(m) << bit;
    }
#endif
    for (; bit < 64 && x < width; ++bit, ++x) {
      if (src.test(row + static_cast<std::size_t>(x) * 4)) word |= std::uint64_t{1} << bit;
    }
    bits[k] = word;
  }
}

template <class Test>
std::size_t WalkWith(RegionWalk& walk, const std::uint8_t* source, int width, int height, int x, int y, Test test) {
  // Has to come before the test is copied into src, or the callback would compare with unset
  // vectors. src lives on this stack frame, which lasts as long as the Walk call.
  test.Prepare();
  const RowSource<Test> src{source, width, test};
  return walk.Walk(width, height, x, y, &TestRow<Test>, &src);
}

// s points into the picture being compared, so for the mask-only kinds these colours are looked up
// in the mask layer and not on the canvas.
bool Refuses(FillKind kind, const std::uint8_t* s, const FillSettings& f) {
  // IsBlack needs a non-zero alpha, so a fully transparent (0,0,0,0) seed does not count as black
  // here.
  const bool black = IsBlack(s) && !f.canDrawOnBlack;
  const bool isPaint = SameColor(s, f.paintColor);
  switch (kind) {
    case FillKind::FloodFill:
    case FillKind::FloodFillWithTreshold: return black || isPaint;
    case FillKind::FloodFillMaskOnly: return s[3] == 0 && !f.canDrawOnBlack;
    case FillKind::FloodFillMaskOnlyWithThreshold: return (s[3] != 0 && !f.canDrawOnBlack) || isPaint;
    default: return black;
  }
}

// Per byte of taken bits (8 pixels): the lock groups those pixels get, and all-ones masks for them.
struct ByteTables {
  std::uint8_t marks[256][32];
  std::uint64_t masks[256][4];
  ByteTables() : marks{}, masks{} {
    for (int b = 0; b < 256; ++b)
      for (int k = 0; k < 8; ++k) {
        if (!((b >> k) & 1)) continue;
        // Only the first byte of the four is set, the one LockView says counts.
        marks[b][k * 4] = 1;
        // Each 64-bit word covers two pixels, the even one in the low half, which is the lower
        // address on a little-endian machine. For b = 5 (pixels 0 and 2), marks has a 1 at bytes 0
        // and 8, and masks words 0 and 1 both hold 0x00000000FFFFFFFF.
        masks[b][k / 2] |= std::uint64_t{0xFFFFFFFF} << (32 * (k % 2));
      }
  }
};
const ByteTables kTables;

// px must be a multiple of 8 so that all eight bits lie in one word: px = 72 reads word 1 shifted
// by 8.
std::uint8_t BitsByte(const std::uint64_t* bits, std::size_t px) {
  return static_cast<std::uint8_t>(bits[px / 64] >> (px % 64));
}

// Writes the whole lock mask in one pass: rows of the area from their taken bits, 8 pixels per table
// entry, every other row zero.
void WriteLockMask(const RegionWalk& walk, int width, int height, std::vector<std::uint8_t>& lockMask) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  lockMask.resize(PictureBytes(width, height));
  std::uint8_t* base = lockMask.data();
  const int first = walk.firstRow(), last = walk.lastRow();
  // The walk took nothing, so the mask ends with no pixel marked.
  if (first > last) {
    std::memset(base, 0, lockMask.size());
    return;
  }
  std::memset(base, 0, static_cast<std::size_t>(first) * rowBytes);
  const auto w = static_cast<std::size_t>(width);
  // Rows in this range are written in full, marked or not, so old mask contents need no clearing
  // first.
  for (int y = first; y <= last; ++y) {
    std::uint8_t* row = base + static_cast<std::size_t>(y) * rowBytes;
    const std::uint64_t* bits = walk.bitsOfRow(y);
    std::size_t px = 0;
    for (; px + 8 <= w; px += 8) std::memcpy(row + px * 4, kTables.marks[BitsByte(bits, px)], 32);
    // The last w % 8 pixels copy only part of an entry: at width 13 that is 5 pixels, 20 bytes,
    // and a full 32 would run into the next row or past the end.
    if (px < w) std::memcpy(row + px * 4, kTables.marks[BitsByte(bits, px)], (w - px) * 4);
  }
  const std::size_t after = static_cast<std::size_t>(last + 1) * rowBytes;
  std::memset(base + after, 0, lockMask.size() - after);
}

// Paints the area 8 pixels at a time: untouched groups are skipped, full ones filled, the rest merged
// through the byte's pixel masks.
void PaintRegion(const RegionWalk& walk, const CanvasView& canvas, engine::Color32 paint) {
  const std::uint8_t color[4] = {paint.r, paint.g, paint.b, paint.a};
  std::uint32_t word;
  std::memcpy(&word, color, 4);
  // Two copies of the paint colour, so one 64-bit merge covers two pixels.
  const std::uint64_t pair = (static_cast<std::uint64_t>(word) << 32) | word;
  const auto w = static_cast<std::size_t>(canvas.width);
  for (int y = walk.firstRow(); y <= walk.lastRow(); ++y) {
    std::uint8_t* row = canvas.at(0, y);
    const std::uint64_t* bits = walk.bitsOfRow(y);
    std::size_t px = 0;
    for (; px + 8 <= w; px += 8) {
      const std::uint8_t b = BitsByte(bits, px);
      if (b == 0) continue;
      std::uint8_t* d = row + px * 4;
      if (b == 0xFF) {
        rows::FillSpan(d, 8, color);
        continue;
      }
      std::uint64_t v[4];
      std::memcpy(v, d, 32);
      // Keeps the old bytes of pixels the walk did not take and replaces only the taken ones; the
      // 32 bytes are written back whole.
      for (int k = 0; k < 4; ++k) v[k] = (v[k] & ~kTables.masks[b][k]) | (pair & kTables.masks[b][k]);
      std::memcpy(d, v, 32);
    }
    // The remaining w % 8 pixels go one by one, since a 32-byte group would reach beyond the row.
    for (; px < w; ++px) {
      if ((bits[px / 64] >> (px % 64)) & 1) std::memcpy(row + px * 4, color, 4);
    }
  }
}

}  // namespace

FillResult RunFill(FillKind kind, const CanvasView& canvas, std::span<const std::uint8_t> mask,
                   std::vector<std::uint8_t>& lockMask, const FillSettings& settings, int x, int y,
                   RegionWalk& walk) {
  // Must precede the seed address below, which is only within the buffer once size and position
  // are known to fit.
  if (!canvas.valid() || !canvas.contains(x, y)) return {FillOutcome::OutsideCanvas, 0};
  const bool readsMask = FillReadsMask(kind);
  // The mask is addressed with the canvas's width and height, so a shorter one would be read past
  // its end.
  if (readsMask && mask.size() < PictureBytes(canvas.width, canvas.height)) return {FillOutcome::MissingMask, 0};
  const std::uint8_t* source = readsMask ? mask.data() : canvas.pixels.data();
  const std::uint8_t* s = source + (static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) + x) * 4;
  if (Refuses(kind, s, settings)) return {FillOutcome::Refused, 0};

  const engine::Color32 p = settings.paintColor;
  const std::uint8_t seed[4] = {s[0], s[1], s[2], s[3]};
  const std::uint8_t paint[4] = {p.r, p.g, p.b, p.a};
  const int w = canvas.width, h = canvas.height;
  std::size_t taken = 0;
  // Each case instantiates its own TestRow, so the choice of test is made once per fill and not
  // per pixel.
  switch (kind) {
    case FillKind::FloodFill:
    case FillKind::FloodFillMaskOnly: {
      Equal t{};
      std::memcpy(t.s, seed, 4);
      taken = WalkWith(walk, source, w, h, x, y, t);
      break;
    }
    case FillKind::FloodFillWithTreshold:
    case FillKind::FloodFillMaskOnlyWithThreshold:
    // This lock fill accepts only colours near the seed, while LockMaskFillWithThreshold also
    // accepts channels near the paint colour.
    case FillKind::LockAreaFillWithThresholdMaskOnly: {
      Similar<false> t{};
      std::memcpy(t.s, seed, 4);
      t.t = settings.paintThreshold;
      taken = WalkWith(walk, source, w, h, x, y, t);
      break;
    }
    case FillKind::LockAreaFill:
    case FillKind::LockAreaFillMaskOnly: {
      EqualOrPaint t{};
      std::memcpy(t.s, seed, 4);
      std::memcpy(t.p, paint, 4);
      taken = WalkWith(walk, source, w, h, x, y, t);
      break;
    }
    case FillKind::LockMaskFillWithThreshold: {
      Similar<true> t{};
      std::memcpy(t.s, seed, 4);
      std::memcpy(t.p, paint, 4);
      t.t = settings.paintThreshold;
      taken = WalkWith(walk, source, w, h, x, y, t);
      break;
    }
  }
  // Painting waits for the finished walk because the tests may read these same canvas pixels.
  if (FillPaints(kind) && taken > 0) PaintRegion(walk, canvas, p);
  // Runs even when nothing was taken, which still sizes and clears the mask.
  if (FillMarksLock(kind)) WriteLockMask(walk, w, h, lockMask);
  return {FillOutcome::Filled, taken};
}

}  // namespace Pinxel
