/*
 * Checks the integer byte blend against the float formula by going through the whole input range
 * instead of samples. The first test compares the two byte by byte and counts the triples that
 * Lerp255Unsure reports. The span tests then push old, target and alpha values through
 * rows::Blend, with wide vectors allowed and then refused, and compare whole buffers. That switch
 * is set outside any fixture, so the span tests put it back to true when they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "paint/ColorBytes.h"
#include "paint/RowBlend.h"

namespace rows = Pinxel::rows;

namespace {

float By255(int a) { return std::min(static_cast<float>(a) / 255.0f, 1.0f); }

TEST(Lerp255, EqualsTheFloatFormulaWhereverItIsNotUnsure) {
  long unsure = 0, differ = 0;
  for (int a = 0; a < 256; ++a)
    for (int o = 0; o < 256; ++o)
      for (int t = 0; t < 256; ++t) {
        const auto old = std::uint8_t(o), target = std::uint8_t(t), alpha = std::uint8_t(a);
        const std::uint8_t want = Pinxel::LerpByte(old, target, By255(a));
        if (rows::Lerp255Unsure(old, target, alpha)) {
          ++unsure;
          // An unsure triple may give either answer, so a difference is counted here and not
          // asserted.
          differ += rows::Lerp255(old, target, alpha) != want ? 1 : 0;
          continue;
        }
        ASSERT_EQ(rows::Lerp255(old, target, alpha), want) << "a " << a << " old " << o << " target " << t;
      }
  // The unsure cases are needed (the float formula does differ in some) and rare.
  EXPECT_GT(differ, 0);
  // There are 16,777,216 triples, so this allows at most 33,554 unsure ones, about 0.2 percent.
  EXPECT_LT(unsure * 500, 256L * 256 * 256) << unsure;
}

// Every alpha, every old value and every target of every channel, blended in ragged pieces so that
// short spans and overlapped ends run, against the float formula.
void ExpectEveryCaseExact(rows::Factor factor) {
  constexpr std::size_t kPixels = 256 * 256;
  std::vector<std::uint8_t> px(kPixels * 4), target(kPixels * 4), brush(kPixels * 4), want(kPixels * 4);
  for (int a = 0; a < 256; ++a) {
    for (std::size_t i = 0; i < kPixels; ++i)
      for (std::size_t c = 0; c < 4; ++c) {
        // The low byte of i gives the old value and the high byte the target, so 65,536 pixels
        // pair them all. The offsets keep the channels apart: pixel 256 holds 0, 67, 134, 201 over
        // targets 1, 32, 63, 94.
        px[i * 4 + c] = std::uint8_t((i + 67 * c) & 255);
        target[i * 4 + c] = std::uint8_t(((i >> 8) + 31 * c) & 255);
        brush[i * 4 + c] = std::uint8_t(c == 3 ? a : 9);
      }
    if (factor == rows::Factor::TargetAlpha)
      for (std::size_t i = 0; i < kPixels; ++i) target[i * 4 + 3] = std::uint8_t(a);
    const float f = factor == rows::Factor::TargetAlpha ? Pinxel::BlendFactor(1.0f, std::uint8_t(a)) : By255(a);
    for (std::size_t i = 0; i < kPixels * 4; ++i) want[i] = Pinxel::LerpByte(px[i], target[i], f);

    rows::SpanBlend blend;
    blend.targetStep = 4;
    blend.strength = 1.0f;
    // Span lengths run 37, 40, ... 61, 3, 6 and so on, staying within 3 to 63. The position must
    // advance by the clipped length before the next length is worked out.
    for (std::size_t at = 0, n = 37; at < kPixels; at += n, n = n % 61 + 3) {
      n = std::min(n, kPixels - at);
      blend.target = target.data() + at * 4;
      rows::Gates gates;
      if (factor == rows::Factor::BrushAlpha) gates.brush = brush.data() + at * 4;
      rows::Blend(factor, px.data() + at * 4, n, blend, gates);
    }
    if (px != want) {
      // FAIL returns from this helper alone, so the calling test still restores the vector switch.
      const auto bad = static_cast<std::size_t>(std::mismatch(px.begin(), px.end(), want.begin()).first - px.begin());
      FAIL() << "alpha " << a << " pixel " << bad / 4 << " channel " << bad % 4 << ": " << int(px[bad]) << " vs "
             << int(want[bad]);
    }
  }
}

TEST(Lerp255, BrushAlphaSpansGiveTheFloatFormulaBytesForEveryCase) {
  for (bool wide : {true, false}) {
    rows::AllowWideVectors(wide);
    ExpectEveryCaseExact(rows::Factor::BrushAlpha);
  }
  rows::AllowWideVectors(true);
}

TEST(Lerp255, FullStrengthTargetAlphaSpansGiveTheFloatFormulaBytesForEveryCase) {
  for (bool wide : {true, false}) {
    rows::AllowWideVectors(wide);
    ExpectEveryCaseExact(rows::Factor::TargetAlpha);
  }
  rows::AllowWideVectors(true);
}

}  // namespace
