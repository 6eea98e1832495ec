/*
 * Tests the round stamp on plain byte pictures, without a scene or a canvas component. The first
 * tests use small pictures whose results can be worked out by hand: disc shape, clipping,
 * blending, the black centre rule, the lock mask and buffers that are too short. The last one
 * stamps the same random picture with DrawRoundStamp and with the slow reference DrawCircle and
 * demands identical bytes, so a change to the blending arithmetic has to be made in both.
 */
#include <gtest/gtest.h>

#include "bench/reference/ReferenceKernels.h"
#include "KernelTestSupport.h"
#include "paint/RoundBrush.h"
#include "paint/RowBlend.h"

namespace {

using painttest::Picture;
using Pinxel::RoundStamp;

int CountColor(const Picture& p, engine::Color32 c) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) n += p.get(x, y) == c;
  return n;
}

// The remaining fields keep their defaults; tests that need a lock or the black rule set those on
// the returned stamp.
RoundStamp Replacing(int size, engine::Color32 color) {
  RoundStamp s;
  s.brushSize = size;
  s.useAdditiveColors = false;
  s.paintColor = color;
  return s;
}

const engine::Color32 kRed{255, 0, 0, 255};
const engine::Color32 kWhite{255, 255, 255, 255};

TEST(RoundBrush, SizeZeroOrNegativePaintsNothingAndSizeOnePaintsTheCentre) {
  for (int size : {0, -1, -7}) {
    Picture p(9, 9);
    Pinxel::DrawRoundStamp(p.view(), Replacing(size, kRed), 4, 4);
    EXPECT_EQ(CountColor(p, kRed), 0) << size;
  }
  Picture p(9, 9);
  // The squared distance has to be below 1 * 1, which leaves the centre alone.
  Pinxel::DrawRoundStamp(p.view(), Replacing(1, kRed), 4, 4);
  EXPECT_EQ(CountColor(p, kRed), 1);
  EXPECT_EQ(p.get(4, 4), kRed);
}

TEST(RoundBrush, PaintsTheStrictDiscAndClipsAtTheBorders) {
  Picture p(9, 9);
  Pinxel::DrawRoundStamp(p.view(), Replacing(2, kRed), 4, 4);
  // dx, dy in [-2, 1] with dx^2 + dy^2 < 4: the 3 x 3 block around the centre.
  EXPECT_EQ(CountColor(p, kRed), 9);
  EXPECT_EQ(p.get(3, 3), kRed);
  EXPECT_EQ(p.get(5, 5), kRed);
  // At dx = -2 the squared distance is 4, which is not below 4, so the edge of the range stays
  // white.
  EXPECT_EQ(p.get(2, 4), kWhite);

  Picture corner(6, 6);
  // The centre sits in a corner, so most of the disc falls outside and is clipped. Offsets of 2
  // give 4 < 9 and are painted; offsets of 3 give 9 and are not.
  Pinxel::DrawRoundStamp(corner.view(), Replacing(3, kRed), 0, 5);
  EXPECT_EQ(corner.get(0, 5), kRed);
  EXPECT_EQ(corner.get(2, 5), kRed);
  EXPECT_EQ(corner.get(3, 5), kWhite);
  EXPECT_EQ(corner.get(0, 3), kRed);
  EXPECT_EQ(corner.get(0, 2), kWhite);
  // The centre may lie far outside the picture; the stamp then paints nothing.
  Pinxel::DrawRoundStamp(corner.view(), Replacing(3, {0, 9, 0, 255}), 40, -40);
  EXPECT_EQ(CountColor(corner, {0, 9, 0, 255}), 0);
}

TEST(RoundBrush, AdditiveBlendUsesPaintAlphaForColourAndLeavesTranslucentAlphaAlone) {
  Picture p(5, 5, {255, 10, 255, 255});
  RoundStamp s;
  s.brushSize = 1;
  s.paintColor = {0, 100, 255, 200};
  Pinxel::DrawRoundStamp(p.view(), s, 2, 2);
  // t = 200/255: red 255 -> 55, green 10 -> 80 (truncated), alpha untouched.
  EXPECT_EQ(p.get(2, 2), (engine::Color32{55, 80, 255, 255}));

  Picture q(5, 5, {255, 10, 255, 100});
  // Opaque paint makes t = 1: the colour is taken over completely and the canvas alpha rises from
  // 100 to 255.
  s.paintColor = {0, 100, 0, 255};
  Pinxel::DrawRoundStamp(q.view(), s, 2, 2);
  EXPECT_EQ(q.get(2, 2), (engine::Color32{0, 100, 0, 255}));

  Picture r(5, 5, {255, 255, 255, 255});
  s.paintColor = {0, 0, 0, 200};
  // The strength scales the paint alpha: 200 * 0.5 = 100, so white drops by 255 * 100 / 255 to
  // 155.
  s.brushAlphaStrength = 0.5f;
  Pinxel::DrawRoundStamp(r.view(), s, 2, 2);
  EXPECT_EQ(r.get(2, 2), (engine::Color32{155, 155, 155, 255}));
  Pinxel::DrawRoundStamp(r.view(), s, 2, 2);
  EXPECT_LT(r.get(2, 2).r, 155) << "a second additive stamp deepens the colour";
}

TEST(RoundBrush, BlackCentreIsRefusedOnlyWhenOpaqueOrTranslucent) {
  Picture p(7, 7);
  p.set(3, 3, {0, 0, 0, 255});
  RoundStamp s = Replacing(3, kRed);
  s.canDrawOnBlack = false;
  Pinxel::DrawRoundStamp(p.view(), s, 3, 3);
  // One opaque black pixel under the centre rejects the whole stamp, including the white pixels
  // around it.
  EXPECT_EQ(CountColor(p, kRed), 0);
  // Black with alpha 0 does not count as black, so the same stamp now goes through.
  p.set(3, 3, {0, 0, 0, 0});
  Pinxel::DrawRoundStamp(p.view(), s, 3, 3);
  EXPECT_EQ(p.get(3, 3), kRed);
  EXPECT_EQ(p.get(1, 3), kRed);
}

TEST(RoundBrush, LockMaskLetsOnlyFirstBytesOfOnePass) {
  Picture p(4, 1);
  // First bytes are 1, 0, 2, 1. Size 4 at x = 1 reaches the whole row, so the lock alone decides:
  // only an exact 1 opens a pixel.
  std::vector<std::uint8_t> lock = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 1};
  RoundStamp s = Replacing(4, kRed);
  s.lock = {true, lock};
  Pinxel::DrawRoundStamp(p.view(), s, 1, 0);
  EXPECT_EQ(p.get(0, 0), kRed);
  EXPECT_EQ(p.get(1, 0), kWhite);
  EXPECT_EQ(p.get(2, 0), kWhite);
  EXPECT_EQ(p.get(3, 0), kRed);

  // Four pixels need 16 lock bytes. These 8 would open pixels 0 and 1, but the length is checked
  // first and nothing is painted.
  std::vector<std::uint8_t> shortLock(8, 1);
  s.lock = {true, shortLock};
  Picture q(4, 1);
  Pinxel::DrawRoundStamp(q.view(), s, 1, 0);
  EXPECT_EQ(CountColor(q, kRed), 0) << "a lock mask smaller than the canvas locks everything";
}

TEST(RoundBrush, ShortCanvasBufferIsLeftAlone) {
  // One byte short of the 64 that 4 x 4 needs; the stamp must not touch even the pixels that would
  // fit.
  std::vector<std::uint8_t> bytes(4 * 4 * 4 - 1, 7);
  Pinxel::DrawRoundStamp({bytes, 4, 4}, Replacing(3, kRed), 1, 1);
  for (std::uint8_t b : bytes) EXPECT_EQ(b, 7);
}

// The vector and scalar paths, every span length and alignment, against the plain scan.
TEST(RoundBrushOracle, MatchesReferenceOnRandomCases) {
  // The fixed seed makes a reported case number reproducible.
  painttest::Random rnd(1234);
  for (int iter = 0; iter < 1500; ++iter) {
    const int w = rnd.Int(1, 48), h = rnd.Int(1, 48);
    Picture base = rnd.Noise(w, h);
    // Alternates between the wide and the narrow path, so both meet the same kinds of input.
    Pinxel::rows::AllowWideVectors(iter % 2 == 0);
    RoundStamp s;
    // Sizes up to 80 exceed the largest picture, 48 pixels, so some spans are cut on both sides.
    s.brushSize = rnd.Bool(5) ? rnd.Int(-3, 0) : rnd.Int(1, 80);
    s.useAdditiveColors = rnd.Bool();
    s.brushAlphaStrength = rnd.Strength();
    s.paintColor = rnd.Color();
    s.canDrawOnBlack = rnd.Bool(60);
    std::vector<std::uint8_t> lock = rnd.Lock(w, h);
    s.lock.enabled = rnd.Bool(40);
    s.lock.bytes = lock;
    // Two pixels past the brush size, so some stamps just touch the picture and others just miss
    // it.
    const int reach = std::max(s.brushSize, 0) + 2;
    const int x = rnd.Bool(20) ? rnd.Pick(std::vector<int>{0, w - 1, -1, w, -reach, w + reach}) : rnd.Int(-reach, w + reach);
    const int y = rnd.Bool(20) ? rnd.Pick(std::vector<int>{0, h - 1, -1, h, -reach, h + reach}) : rnd.Int(-reach, h + reach);
    // Noise rarely holds a pure black pixel, so one is planted under the centre with a random
    // alpha to exercise the black rule.
    if (!s.canDrawOnBlack && rnd.Bool(30) && x >= 0 && y >= 0 && x < w && y < h) base.set(x, y, {0, 0, 0, rnd.Byte()});

    Picture fast = base, ref = base;
    Pinxel::DrawRoundStamp(fast.view(), s, x, y);
    PinxelReference::DrawCircle(ref.view(), s, x, y);
    ASSERT_EQ(fast.bytes, ref.bytes) << "case " << iter << " size " << s.brushSize << " at " << x << "," << y
                                     << " additive " << s.useAdditiveColors << " lock " << s.lock.enabled << ": "
                                     << painttest::FirstDifference(fast.bytes, ref.bytes, w);
  }
  // The switch is global and the last round, 1499, is odd and left it off, so it is turned on
  // again for later tests.
  Pinxel::rows::AllowWideVectors(true);
}

}  // namespace
