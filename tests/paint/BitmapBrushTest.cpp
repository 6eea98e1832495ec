/*
 * Checks the kernel that stamps a bitmap brush onto an RGBA canvas. The small tests draw one stamp
 * on a picture of a few pixels and compare the result with colours worked out by hand, covering
 * clipping, transparency, blending, the lock mask and missing input. The last test draws random
 * stamps with both DrawBitmapStamp and a reference kernel and requires identical bytes. In these
 * calls the arguments after the brush are the half size subtracted from the position, the pattern,
 * and the position itself.
 */
#include <gtest/gtest.h>

#include "KernelTestSupport.h"
#include "bench/reference/ReferenceKernels.h"
#include "paint/BitmapBrush.h"
#include "paint/PatternBrush.h"
#include "paint/RowBlend.h"

namespace {

using painttest::Picture;
using Pinxel::BitmapStamp;
using Pinxel::BrushProperties;

// Paint is opaque blue and clear is opaque white, two colours that differ from the grey
// backgrounds used below, so a painted pixel can be told from an untouched one.
BitmapStamp Stamp(BrushProperties mode, bool additive, bool brushAlpha) {
  BitmapStamp s;
  s.brushMode = mode;
  s.useAdditiveColors = additive;
  s.useCustomBrushAlpha = brushAlpha;
  s.paintColor = {0, 0, 255, 255};
  s.clearColor = {255, 255, 255, 255};
  return s;
}

TEST(BitmapBrush, ClipsAtTheLeftEdgeWithoutWrapping) {
  Picture canvas(8, 4, {9, 9, 9, 255});
  Picture brush(4, 4, {1, 2, 3, 255});
  Pinxel::DrawBitmapStamp(canvas.view(), Stamp(BrushProperties::Default, false, false), brush.picture(), 2, {}, 0, 1);
  // Columns -2..1 and rows -1..2: only x 0..1, y 0..2 are on the canvas.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      // In a row-by-row buffer, column -2 of a row is the same address as x = 6 of the row before.
      // A missing clip would therefore show up as blue at the right edge, which is why the whole
      // canvas is compared.
      const bool painted = x <= 1 && y <= 2;
      EXPECT_EQ(canvas.get(x, y), painted ? engine::Color32(0, 0, 255, 255) : engine::Color32(9, 9, 9, 255))
          << x << "," << y;
    }
}

TEST(BitmapBrush, TransparentBrushPixelsNeverPaint) {
  Picture brush(2, 1, {50, 60, 70, 255});
  brush.set(1, 0, {50, 60, 70, 0});
  for (auto mode : {BrushProperties::Clear, BrushProperties::Default, BrushProperties::Simple, BrushProperties::Pattern}) {
    // 0 replaces the colour, 1 blends by the paint colour's alpha and strength, and 2 blends by
    // the brush pixel's own alpha.
    for (int blend = 0; blend < 3; ++blend) {
      Picture canvas(2, 1, {9, 9, 9, 9});
      Picture pattern(1, 1, {100, 100, 100, 100});
      Pinxel::DrawBitmapStamp(canvas.view(), Stamp(mode, blend > 0, blend == 2), brush.picture(), 0,
                              pattern.pattern(), 0, 0);
      EXPECT_EQ(canvas.get(1, 0), engine::Color32(9, 9, 9, 9));
      // The opaque brush pixel is the control: it shows that the stamp did paint in this mode, so
      // the untouched neighbour means something.
      EXPECT_NE(canvas.get(0, 0), engine::Color32(9, 9, 9, 9));
    }
  }
}

TEST(BitmapBrush, SimpleModeCopiesBrushColoursIncludingAlpha) {
  Picture brush(2, 2);
  brush.set(0, 0, {10, 20, 30, 40});
  brush.set(1, 0, {50, 60, 70, 80});
  brush.set(0, 1, {90, 100, 110, 120});
  brush.set(1, 1, {130, 140, 150, 160});
  Picture canvas(3, 3, {0, 0, 0, 0});
  // With half size 1, the stamp at (2, 2) puts brush pixel (0, 0) on canvas pixel (1, 1) and ends
  // exactly at the canvas corner.
  Pinxel::DrawBitmapStamp(canvas.view(), Stamp(BrushProperties::Simple, false, false), brush.picture(), 1, {}, 2, 2);
  EXPECT_EQ(canvas.get(1, 1), engine::Color32(10, 20, 30, 40));
  EXPECT_EQ(canvas.get(2, 1), engine::Color32(50, 60, 70, 80));
  EXPECT_EQ(canvas.get(1, 2), engine::Color32(90, 100, 110, 120));
  EXPECT_EQ(canvas.get(2, 2), engine::Color32(130, 140, 150, 160));
}

TEST(BitmapBrush, BlendTable) {
  Picture brush(1, 1, {0, 0, 0, 102});
  BitmapStamp s = Stamp(BrushProperties::Default, true, true);
  s.paintColor = {0, 0, 255, 51};
  s.brushAlphaStrength = 3.0f;  // not used with the brush alpha
  Picture canvas(1, 1, {255, 255, 0, 255});
  Pinxel::DrawBitmapStamp(canvas.view(), s, brush.picture(), 0, {}, 0, 0);
  // t = 102 / 255 = 0.4 on all four channels.
  EXPECT_EQ(canvas.get(0, 0), engine::Color32(153, 153, 102, 173));

  s.useCustomBrushAlpha = false;  // t = clamp(3 * 51 / 255) = 0.6
  Picture second(1, 1, {255, 255, 0, 255});
  Pinxel::DrawBitmapStamp(second.view(), s, brush.picture(), 0, {}, 0, 0);
  // Alpha is 255 - 204 * 0.6 = 132.6 and 132 is expected, so the fraction is cut off and not
  // rounded.
  EXPECT_EQ(second.get(0, 0), engine::Color32(102, 102, 153, 132));
}

TEST(BitmapBrush, BlackPixelsAndLockAreCheckedPerCanvasPixel) {
  Picture canvas(3, 1);
  canvas.set(1, 0, {0, 0, 0, 255});
  Picture brush(3, 1, {1, 1, 1, 255});
  BitmapStamp s = Stamp(BrushProperties::Default, false, false);
  s.canDrawOnBlack = false;
  // The lock mask has four bytes per pixel and only the first is set here, 1 meaning that the
  // pixel may be painted. Pixel 0 is open and white, pixel 1 is open but black, and pixel 2 is
  // closed, so each rule is seen on its own.
  std::vector<std::uint8_t> lock = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  s.lock = {true, lock};
  Pinxel::DrawBitmapStamp(canvas.view(), s, brush.picture(), 0, {}, 0, 0);
  EXPECT_EQ(canvas.get(0, 0), engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(canvas.get(1, 0), engine::Color32(0, 0, 0, 255));
  EXPECT_EQ(canvas.get(2, 0), engine::Color32(255, 255, 255, 255));
}

TEST(BitmapBrush, MissingBrushOrPatternPaintsNothing) {
  Picture canvas(4, 4);
  const Picture before = canvas;
  Picture brush(2, 2, {1, 1, 1, 255});
  Pinxel::DrawBitmapStamp(canvas.view(), Stamp(BrushProperties::Default, false, false), {}, 0, {}, 1, 1);
  Pinxel::DrawBitmapStamp(canvas.view(), Stamp(BrushProperties::Pattern, false, false), brush.picture(), 1, {}, 1, 1);
  // One byte less than 2 x 2 x 4: a brush whose data is too short for its stated size is treated
  // like a missing one.
  std::vector<std::uint8_t> shortBrush(2 * 2 * 4 - 1, 255);
  Pinxel::DrawBitmapStamp(canvas.view(), Stamp(BrushProperties::Default, false, false), {shortBrush, 2, 2}, 1, {}, 1, 1);
  EXPECT_EQ(canvas.bytes, before.bytes);
}

TEST(BitmapBrushOracle, MatchesReferenceOnRandomCases) {
  painttest::Random rnd(4242);
  // The value 9 is cast in beside the four modes used above, so the two kernels must agree on it
  // as well.
  const std::vector<BrushProperties> modes = {BrushProperties::Clear, BrushProperties::Default,
                                              BrushProperties::Simple, BrushProperties::Pattern,
                                              static_cast<BrushProperties>(9)};
  for (int iter = 0; iter < 1500; ++iter) {
    const int w = rnd.Int(1, 48), h = rnd.Int(1, 48);
    Picture base = rnd.Noise(w, h);
    // A size of 0 is possible, which makes an empty brush a regular case.
    const int bw = rnd.Int(0, 80), bh = rnd.Bool(70) ? bw : rnd.Int(0, 80);
    Picture brush = rnd.Noise(bw, bh);
    // Byte 3 of each group of four is alpha. Clearing some of them makes sure that the skipped,
    // transparent pixels turn up often.
    for (std::size_t i = 3; i < brush.bytes.size(); i += 4)
      if (rnd.Bool(30)) brush.bytes[i] = 0;
    const int pw = rnd.Int(1, 16);
    const Picture pattern = rnd.Noise(pw, rnd.Bool(80) ? pw : rnd.Int(1, 16));
    BitmapStamp s;
    s.brushMode = rnd.Pick(modes);
    s.useAdditiveColors = rnd.Bool();
    s.useCustomBrushAlpha = rnd.Bool();
    s.brushAlphaStrength = rnd.Strength();
    s.paintColor = rnd.Color();
    s.clearColor = rnd.Color();
    s.canDrawOnBlack = rnd.Bool(60);
    std::vector<std::uint8_t> lock = rnd.Lock(w, h);
    s.lock.enabled = rnd.Bool(40);
    s.lock.bytes = lock;
    // Mostly the half size that centres the brush, otherwise a value unrelated to the brush size,
    // negative ones included.
    const int half = rnd.Bool(85) ? bw / 2 : rnd.Int(-10, 50);
    // The position may lie further outside the canvas than the brush is long, so stamps that miss
    // the canvas altogether are drawn too.
    const int reach = std::max(bw, bh) + 2;
    const int x = rnd.Int(-reach, w + reach), y = rnd.Int(-reach, h + reach);
    Pinxel::PatternView pv = rnd.Bool(90) ? pattern.pattern() : Pinxel::PatternView{};
    // The pattern can also be handed over rearranged by rows, and the result must not depend on
    // it. The buffer is declared outside the block so that it lives through both draws.
    std::vector<std::uint8_t> rows;
    if (rnd.Bool()) {
      Pinxel::PatternRowsFromColumns(pv, rows);
      pv.rows = rows;
    }
    // This switch is global. It alternates so that both settings are compared with the reference,
    // and it is turned back on after the loop for the tests that follow.
    Pinxel::rows::AllowWideVectors(iter % 2 == 0);

    Picture fast = base, ref = base;
    Pinxel::DrawBitmapStamp(fast.view(), s, brush.picture(), half, pv, x, y);
    PinxelReference::DrawCustomBrush2(ref.view(), s, brush.picture(), half, pv, x, y);
    ASSERT_EQ(fast.bytes, ref.bytes) << "case " << iter << " mode " << static_cast<int>(s.brushMode) << ": "
                                     << painttest::FirstDifference(fast.bytes, ref.bytes, w);
  }
  Pinxel::rows::AllowWideVectors(true);
}

}  // namespace
