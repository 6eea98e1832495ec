/*
 * Checks the stamp that fills a round brush with a repeating pattern: tiling, blending, missing
 * patterns and equality with the reference kernel on random cases. Patterns are stored column by
 * column while the canvas is stored row by row. PatternRowsFromColumns makes a copy in row order
 * that a view may carry as well, and the result must be the same with or without it.
 */
#include <gtest/gtest.h>

#include "KernelTestSupport.h"
#include "bench/reference/ReferenceKernels.h"
#include "paint/PatternBrush.h"
#include "paint/RowBlend.h"

namespace {

using painttest::Picture;
using Pinxel::RoundStamp;

// A pattern picture held column by column, with pixel (px, py) = (px, py, px + py, 255 - px).
Picture ColumnPattern(int w, int h) {
  // The inner loop runs down a column, so in a 4 x 4 pattern pixel (1, 2) is number 1 * 4 + 2 = 6.
  // Picture::get would find it at (2, 1), so read patterns with PatternPixelAt.
  Picture p(w, h);
  std::size_t i = 0;
  for (int px = 0; px < w; ++px)
    for (int py = 0; py < h; ++py, i += 4) {
      p.bytes[i] = static_cast<std::uint8_t>(px);
      p.bytes[i + 1] = static_cast<std::uint8_t>(py);
      p.bytes[i + 2] = static_cast<std::uint8_t>(px + py);
      p.bytes[i + 3] = static_cast<std::uint8_t>(255 - px);
    }
  return p;
}

TEST(PatternBrush, TilesFromTheCanvasOriginReadingColumns) {
  const Picture pattern = ColumnPattern(4, 4);
  EXPECT_EQ(Pinxel::PatternPixelAt(pattern.pattern(), 1, 2), Pinxel::PatternPixelAt(pattern.pattern(), 5, 6));
  EXPECT_EQ(Pinxel::PatternPixelAt(pattern.pattern(), 1, 2), (engine::Color32{1, 2, 3, 254}));

  Picture canvas(12, 12);
  RoundStamp s;
  s.brushSize = 6;
  s.useAdditiveColors = false;
  Pinxel::DrawPatternStamp(canvas.view(), s, pattern.pattern(), 6, 6);
  EXPECT_EQ(canvas.get(5, 6), (engine::Color32{1, 2, 3, 254}));
  // (9, 3) tiles to (1, 3). It is about 4.2 pixels from the centre, so a brush size of 6 acts as a
  // radius, not a diameter.
  EXPECT_EQ(canvas.get(9, 3), (engine::Color32{1, 3, 4, 254}));
}

TEST(PatternBrush, AdditiveOverTransparentPatternPixelKeepsCanvas) {
  Picture pattern(2, 2, {10, 20, 30, 0});
  Picture canvas(5, 5, {200, 100, 50, 255});
  RoundStamp s;
  s.brushSize = 3;
  Pinxel::DrawPatternStamp(canvas.view(), s, pattern.pattern(), 2, 2);
  EXPECT_EQ(canvas.get(2, 2), (engine::Color32{200, 100, 50, 255}));

  // Opaque pattern pixels blend all four channels by their alpha.
  Picture half(1, 1, {0, 0, 0, 200});
  Pinxel::DrawPatternStamp(canvas.view(), s, half.pattern(), 2, 2);
  // Alpha 200 leaves 55/255 of the canvas: 200 becomes 43.1, 100 becomes 21.6 and 50 becomes 10.8,
  // all cut down to whole numbers. The alpha is 156.9 + 55 = 211.9, stored as 211.
  EXPECT_EQ(canvas.get(2, 2), (engine::Color32{43, 21, 10, 211}));
}

TEST(PatternBrush, MissingPatternPaintsNothing) {
  Picture canvas(5, 5);
  const Picture before = canvas;
  RoundStamp s;
  s.brushSize = 3;
  Pinxel::DrawPatternStamp(canvas.view(), s, {}, 2, 2);
  // One pixel short: 60 bytes where 4 x 4 needs 64.
  std::vector<std::uint8_t> tooShort(4 * 4 * 4 - 4, 9);
  Pinxel::DrawPatternStamp(canvas.view(), s, {tooShort, 4, 4}, 2, 2);
  EXPECT_EQ(canvas.bytes, before.bytes);
}

TEST(PatternBrushOracle, MatchesReferenceOnRandomCases) {
  painttest::Random rnd(777);
  for (int iter = 0; iter < 1200; ++iter) {
    const int w = rnd.Int(1, 48), h = rnd.Int(1, 48);
    Picture base = rnd.Noise(w, h);
    const int pw = rnd.Int(1, 20), ph = rnd.Bool(80) ? pw : rnd.Int(1, 20);
    const Picture pattern = rnd.Noise(pw, ph);
    std::vector<std::uint8_t> rows;
    Pinxel::PatternView view = pattern.pattern();
    // About half the cases carry the row copy; the reference gets the plain columns each time.
    if (rnd.Bool()) {
      Pinxel::PatternRowsFromColumns(view, rows);
      view.rows = rows;
    }
    // Even cases allow wide vectors and odd ones don't, so both settings must match the reference.
    Pinxel::rows::AllowWideVectors(iter % 2 == 0);
    RoundStamp s;
    s.brushSize = rnd.Bool(5) ? rnd.Int(-3, 0) : rnd.Int(1, 80);
    s.useAdditiveColors = rnd.Bool();
    s.brushAlphaStrength = rnd.Strength();
    s.canDrawOnBlack = rnd.Bool(60);
    std::vector<std::uint8_t> lock = rnd.Lock(w, h);
    s.lock.enabled = rnd.Bool(40);
    // The mask is handed over even when the lock is off, so a disabled lock must have no effect.
    s.lock.bytes = lock;
    // For size 10 on a canvas 20 wide, x runs from -12 to 32, which gives stamps cut by the edge
    // or wholly outside. Negative sizes count as 0 here.
    const int reach = std::max(s.brushSize, 0) + 2;
    const int x = rnd.Int(-reach, w + reach), y = rnd.Int(-reach, h + reach);
    // Puts black right under the stamp's centre, the case canDrawOnBlack is about. The range check
    // is needed because set has none.
    if (!s.canDrawOnBlack && rnd.Bool(30) && x >= 0 && y >= 0 && x < w && y < h) base.set(x, y, {0, 0, 0, 255});

    Picture fast = base, ref = base;
    Pinxel::DrawPatternStamp(fast.view(), s, view, x, y);
    PinxelReference::DrawPatternCircle(ref.view(), s, pattern.pattern(), x, y);
    ASSERT_EQ(fast.bytes, ref.bytes) << "case " << iter << ": " << painttest::FirstDifference(fast.bytes, ref.bytes, w);
  }
  // The last case is odd and leaves the switch off, and the setting outlives this test.
  Pinxel::rows::AllowWideVectors(true);
}

TEST(PatternBrush, RowCopyHoldsTheSamePixels) {
  // Unequal sides show up a mix-up of width and height that a square pattern would hide.
  const Picture pattern = ColumnPattern(5, 3);
  std::vector<std::uint8_t> rows;
  Pinxel::PatternRowsFromColumns(pattern.pattern(), rows);
  ASSERT_EQ(rows.size(), pattern.bytes.size());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const std::uint8_t* p = rows.data() + (y * 5 + x) * 4;
      EXPECT_EQ((engine::Color32{p[0], p[1], p[2], p[3]}), Pinxel::PatternPixelAt(pattern.pattern(), x, y));
    }
}

}  // namespace
