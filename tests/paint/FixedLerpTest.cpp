/*
 * Proves that the prepared fixed-point form of a constant-factor blend gives the same bytes as the
 * float formula. AllOldValues runs the span code and Expected runs LerpByte byte by byte, both
 * from the same starting pixels, so the two results can be compared directly. A second test checks
 * that factors out of range are not marked exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "paint/ColorBytes.h"
#include "paint/RowBlend.h"

namespace rows = Pinxel::rows;

namespace {

// Every old value of every channel, 256 pixels, lerped toward `color` by the span function.
std::vector<std::uint8_t> AllOldValues(const std::uint8_t color[4], const float factors[4], bool prepared) {
  // The shift of 67 per channel gives each pixel four different old values, while every channel
  // still meets all 256: pixel 200 starts with 200, then (200 + 67) & 255 = 11.
  std::vector<std::uint8_t> px(256 * 4);
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 4; ++c) px[std::size_t(i) * 4 + std::size_t(c)] = std::uint8_t((i + 67 * c) & 255);
  rows::SpanBlend blend;
  blend.target = color;
  // A step of 0 keeps all pixels on the same four target bytes.
  blend.targetStep = 0;
  for (int c = 0; c < 4; ++c) blend.constant[c] = factors[c];
  if (prepared) rows::PrepareFixedLerp(blend);
  // Ragged lengths too, so the short-span and overlapped-end paths run.
  for (std::size_t at = 0, n = 37; at < 256; at += n, n = n % 11 + 3)
    rows::Blend(rows::Factor::Constant, px.data() + at * 4, std::min<std::size_t>(n, 256 - at), blend, {});
  return px;
}

// The starting bytes must follow the same rule as in AllOldValues, or the comparison means
// nothing.
std::vector<std::uint8_t> Expected(const std::uint8_t color[4], const float factors[4]) {
  std::vector<std::uint8_t> px(256 * 4);
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 4; ++c)
      px[std::size_t(i) * 4 + std::size_t(c)] = Pinxel::LerpByte(std::uint8_t((i + 67 * c) & 255), color[c], factors[c]);
  return px;
}

TEST(FixedLerp, GivesTheFloatFormulaBytesForEveryBrushFactorAndColour) {
  int cases = 0, exact = 0;
  for (bool wide : {true, false}) {
    rows::AllowWideVectors(wide);
    for (float strength : {0.05f, 0.3f, 0.5f, 0.8f, 1.0f, 1.7f})
      for (int alpha = 0; alpha < 256; alpha += 5)
        for (const std::uint8_t color0 : {std::uint8_t(0), std::uint8_t(30), std::uint8_t(200), std::uint8_t(255)}) {
          const std::uint8_t color[4] = {color0, std::uint8_t(255 - color0), std::uint8_t(alpha), std::uint8_t(alpha)};
          const float t = Pinxel::BlendFactor(strength, std::uint8_t(alpha));
          // Alpha moves only when the paint is fully opaque, by the strength clamped to 1 (1.7
          // counts as 1); otherwise its factor is 0 and the old alpha stays.
          const float factors[4] = {t, t, t, alpha == 255 ? Pinxel::Clamp01(strength) : 0.0f};
          // Prepared a second time only to read the exact flag, since AllOldValues returns nothing
          // but bytes.
          rows::SpanBlend probe;
          probe.target = color;
          probe.targetStep = 0;
          for (int c = 0; c < 4; ++c) probe.constant[c] = factors[c];
          rows::PrepareFixedLerp(probe);
          ++cases;
          exact += probe.fixed.exact ? 1 : 0;
          ASSERT_EQ(AllOldValues(color, factors, true), Expected(color, factors))
              << "strength " << strength << " alpha " << alpha << " colour " << int(color0) << (wide ? " wide" : " narrow");
        }
  }
  // The switch is shared state that outlives this test, so it ends with wide vectors allowed.
  rows::AllowWideVectors(true);
  // The integer form is the one that runs, not a rare exception.
  EXPECT_GE(exact * 100, cases * 95) << exact << " of " << cases;
}

TEST(FixedLerp, FactorsOutsideZeroToOneKeepTheFloatFormula) {
  const std::uint8_t color[4] = {10, 20, 30, 40};
  for (float bad : {-0.5f, 1.5f}) {
    rows::SpanBlend blend;
    blend.target = color;
    blend.targetStep = 0;
    for (float& c : blend.constant) c = bad;
    rows::PrepareFixedLerp(blend);
    EXPECT_FALSE(blend.fixed.exact) << bad;
  }
}

}  // namespace
