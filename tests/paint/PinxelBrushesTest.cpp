/*
 * Tests how brushes are chosen on a canvas and what their stamps, lines and fills leave in its
 * pixels. The setters are checked through the public fields they change or leave alone, while the
 * painting calls are made directly, without pointer input, and judged by pixel bytes and log
 * entries. The log serves as evidence of which fill routine ran, so tests that look at its first
 * entry clear it beforehand. The last test uses several canvases to check that equal pattern bytes
 * are stored once and that switching pattern on one canvas leaves another's intact.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace {

using painttest::CanvasTest;
using painttest::Solid;

// The colour of an unpainted canvas here; a count of 256 means that nothing was painted on the 16
// x 16 pixels.
const engine::Color32 kWhite{255, 255, 255, 255};

class BrushTest : public CanvasTest {
 protected:
  Pinxel::Pinxel* c = nullptr;
  void SetUp() override {
    CanvasTest::SetUp();
    // The frame after creation has to run before a test uses the canvas, since that is when its
    // texture and pixels are set up.
    c = MakeCanvas({.width = 16, .height = 16});
    Frame();
  }
};

TEST_F(BrushTest, VectorBrushWithAndWithoutPattern) {
  c->paintColor = {1, 2, 3, 4};
  // Both flags start as true so that the later check can tell "left alone" from "set to false".
  c->useMaskLayerOnly = true;
  c->useThreshold = true;
  auto pattern = Solid(4, 4, {9, 9, 9, 255});
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 32, engine::Color(0.5f, 0, 1, 1), pattern,
                    {.additive = true, .usesLockMasks = true});
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::Default);
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Pattern);
  EXPECT_EQ(c->paintColor, (engine::Color32{1, 2, 3, 4})) << "a pattern brush keeps the paint colour";
  EXPECT_EQ(c->pattenTexture, pattern);
  EXPECT_EQ(c->brushSize, 32);
  EXPECT_TRUE(c->useLockArea);
  EXPECT_FALSE(c->canDrawOnBlack);
  EXPECT_FALSE(c->useCustomBrushAlpha);
  EXPECT_TRUE(c->useMaskLayerOnly && c->useThreshold) << "only useLockArea is touched";

  // Without a pattern the brush falls back to Default and takes the given colour: 0.5 * 255 =
  // 127.5, which rounds to 128.
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 8, engine::Color(0.5f, 0, 1, 1), nullptr,
                    {.canDrawOnBlack = true, .useBrushAlpha = true});
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->paintColor, (engine::Color32{128, 0, 255, 255}));
}

TEST_F(BrushTest, BitmapBrushSetsAllThreeLockFlags) {
  c->drawMode = Pinxel::DrawMode::Pattern;
  // Unequal sides catch swapped width and height. The picture holds 5 * 3 * 4 = 60 bytes, and half
  // of width 5 is 2 in whole numbers.
  auto brush = Solid(5, 3, {1, 1, 1, 255});
  auto pattern = Solid(2, 2, {7, 7, 7, 255});
  c->SetBitmapBrush(brush, Pinxel::BrushProperties::Simple, engine::Color(0, 0, 1, 1), pattern,
                    {.canDrawOnBlack = true, .usesLockMasks = true});
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::Pattern) << "the caller sets the draw mode";
  EXPECT_TRUE(c->useLockArea && c->useMaskLayerOnly && c->useThreshold);
  EXPECT_EQ(c->customBrushWidth, 5);
  EXPECT_EQ(c->customBrushHeight, 3);
  EXPECT_EQ(c->customBrushWidthHalf, 2);
  EXPECT_EQ(c->customBrushBytes.size(), 60u);
  EXPECT_EQ(c->customPatternWidth, 2);
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Simple);

  c->SetBitmapBrush(nullptr, Pinxel::BrushProperties::Default, engine::Color(0, 0, 1, 1), nullptr, {.canDrawOnBlack = true});
  EXPECT_EQ(c->customBrushWidth, 5) << "a missing brush picture keeps the previous brush bytes";
  EXPECT_EQ(c->pattenTexture, pattern);
}

TEST_F(BrushTest, PatternIsHeldColumnByColumn) {
  auto pattern = std::make_shared<engine::Texture2D>(2, 3);
  // A pixel sits at (x * height + y) * 4. With height 3, (1, 0) starts at byte 12 and (0, 2) at
  // byte 8, whose alpha is byte 11.
  pattern->SetPixel(1, 0, engine::Color32{10, 20, 30, 40});
  pattern->SetPixel(0, 2, engine::Color32{50, 60, 70, 80});
  c->ReadCurrentCustomPattern(pattern);
  ASSERT_EQ(c->patternBrushBytes.size(), 24u);
  EXPECT_EQ(c->patternBrushBytes[(1 * 3 + 0) * 4], 10);
  EXPECT_EQ(c->patternBrushBytes[(0 * 3 + 2) * 4 + 3], 80);
  c->ReadCurrentCustomPattern(nullptr);
  EXPECT_EQ(c->pattenTexture, pattern);
}

TEST_F(BrushTest, PatternStampFollowsTheLastPatternRead) {
  c->brushMode = Pinxel::BrushProperties::Pattern;
  c->useAdditiveColors = false;
  c->brushSize = 4;
  c->ReadCurrentCustomPattern(Solid(4, 4, {10, 10, 10, 255}));
  c->DrawPatternCircle(8, 8);
  EXPECT_EQ(Pixel(*c, 8, 8), (engine::Color32{10, 10, 10, 255}));
  // Same size as the pattern before it but other bytes, so a stamp kept by size alone would still
  // paint 10.
  auto same = Solid(4, 4, {20, 20, 20, 255});
  c->ReadCurrentCustomPattern(same);
  c->DrawPatternCircle(8, 8);
  EXPECT_EQ(Pixel(*c, 8, 8), (engine::Color32{20, 20, 20, 255}));
  // The same picture set again after an upload of new pixels gives the new pixels.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) same->SetPixel(x, y, engine::Color32{30, 30, 30, 255});
  // The pointer and size stay the same from here on, so neither can be used to decide that a
  // prepared stamp is still valid.
  same->Apply();
  c->ReadCurrentCustomPattern(same);
  c->DrawPatternCircle(8, 8);
  EXPECT_EQ(Pixel(*c, 8, 8), (engine::Color32{30, 30, 30, 255}));
}

TEST_F(BrushTest, MissingPatternWarnsOnceAndPaintsNothing) {
  c->brushMode = Pinxel::BrushProperties::Pattern;
  c->brushSize = 4;
  c->DrawPatternCircle(8, 8);
  // The second attempt comes through the line routine, yet the log must still hold a single
  // warning.
  c->DrawLineWithPattern({0, 0}, {15, 15});
  EXPECT_EQ(log.Count("has no pattern picture to paint with"), 1u);
  EXPECT_EQ(Count(*c, kWhite), 256);
}

TEST_F(BrushTest, BitmapStampLogsEveryStamp) {
  c->SetBitmapBrush(Solid(3, 3, {0, 0, 0, 255}), Pinxel::BrushProperties::Default, engine::Color(0, 0, 1, 1), nullptr,
                    {.canDrawOnBlack = true});
  c->brushSize = 2;
  c->DrawLineWithBrush({0, 8}, {8, 8});
  EXPECT_EQ(log.Count("DrawCustomBrush2"), 4u);
  EXPECT_EQ(Pixel(*c, 2, 8), (engine::Color32{0, 0, 255, 255}));
}

TEST_F(BrushTest, DrawPointsOutsideTheCanvasAreRefused) {
  // The one-argument form takes a byte offset. The buffer has 1024 bytes, so a pixel starting at
  // 1021 would end one byte past it. For (16, 0) the flat offset 64 would lie inside the buffer,
  // at the start of row 1, so x needs its own check.
  c->DrawPoint(-4);
  c->DrawPoint(static_cast<int>(c->pixels.size()) - 3);
  c->DrawPoint(16, 0);
  EXPECT_EQ(log.Count("PNX: DrawPoint outside the canvas"), 3u);
  EXPECT_EQ(Count(*c, kWhite), 256);
  c->DrawPoint(4);
  EXPECT_EQ(Pixel(*c, 1, 0), (engine::Color32{255, 0, 0, 255}));
}

TEST_F(BrushTest, FillDispatchFollowsTheFlags) {
  c->SetFloodFIllBrush(engine::Color(0, 1, 0, 1), {.usesLockMasks = true});
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::FloodFill);
  EXPECT_EQ(c->paintColor, (engine::Color32{0, 255, 0, 255}));
  EXPECT_TRUE(c->useLockArea);
  struct Case {
    bool threshold, maskOnly;
    const char* name;
  };
  for (const Case& k : {Case{false, false, "FloodFill"}, Case{true, false, "FloodFillWithThreshold"},
                        Case{false, true, "FloodFillMaskOnly"}, Case{true, true, "FloodFillMaskOnlyWithThreshold"}}) {
    log.Clear();
    c->useThreshold = k.threshold;
    c->useMaskLayerOnly = k.maskOnly;
    // The call reports true even for the mask-only cases, which merely warn here because the
    // canvas has no mask layer.
    EXPECT_TRUE(c->ApplyDrawMode(1, 1));
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries()[0].text, k.name);
    if (k.maskOnly) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "needs a mask layer of the canvas's size"));
    }
  }
  for (const Case& k : {Case{false, false, "LockAreaFill"}, Case{true, false, "LockMaskFillWithTreshold"},
                        Case{false, true, "LockAreaFillMaskOnly"}, Case{true, true, "LockAreaFillWithThresholdMaskOnly"}}) {
    log.Clear();
    c->useThreshold = k.threshold;
    c->useMaskLayerOnly = k.maskOnly;
    // The same two flags choose among the lock mask fills. The logged names are compared letter
    // for letter, so their spelling is part of the test.
    c->CreateAreaLockMask(2, 2);
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries()[0].text, k.name);
  }
  // The limit is inclusive: a difference of 3 passes and 4 does not.
  c->paintThreshold = 3;
  EXPECT_TRUE(c->CompareThreshold(10, 13));
  EXPECT_FALSE(c->CompareThreshold(10, 14));
}

TEST_F(BrushTest, FloodFillPaintsTheCanvasAndMaskOnlyReadsTheMask) {
  c->paintColor = {0, 0, 255, 255};
  c->FloodFill(3, 3);
  EXPECT_EQ(Count(*c, (engine::Color32{0, 0, 255, 255})), 256);
  c->maskPixels.assign(c->pixels.size(), 0);
  // Marks a run of 8 mask pixels in row 5. The canvas is one flat blue by now, so a fill that
  // stops after 8 pixels must have taken its area from the mask.
  for (int x = 0; x < 8; ++x) c->maskPixels[(5 * 16 + x) * 4 + 3] = 255;
  c->paintColor = {0, 255, 0, 255};
  c->FloodFillMaskOnly(0, 5);
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 8);
  // The fill also leaves its area marked in the lock mask, which is what this counts.
  EXPECT_EQ(c->CountUnmaskedPixels(), 8);
}

}  // namespace

// Canvases reading the same pattern bytes (one picture, or two pictures alike) keep one copy of its
// rows and columns; other bytes get their own, and a canvas that moves on leaves the others theirs.
TEST_F(BrushTest, CanvasesReadingTheSamePatternKeepOneCopy) {
  auto* d = MakeCanvas({.width = 16, .height = 16});
  auto* e = MakeCanvas({.width = 16, .height = 16});
  Frame();
  auto pattern = Solid(4, 4, {9, 8, 7, 255});
  // A separate texture with equal bytes: sharing must go by content, not by texture pointer.
  auto alike = Solid(4, 4, {9, 8, 7, 255});
  auto other = Solid(4, 4, {1, 2, 3, 255});
  c->ReadCurrentCustomPattern(pattern);
  d->ReadCurrentCustomPattern(alike);
  e->ReadCurrentCustomPattern(other);
  // Equal data addresses prove that the storage is shared; comparing contents would also pass for
  // two copies.
  EXPECT_EQ(c->patternBrushBytes.data(), d->patternBrushBytes.data());
  EXPECT_NE(c->patternBrushBytes.data(), e->patternBrushBytes.data());
  EXPECT_EQ(e->patternBrushBytes[0], 1);

  // The canvas leaves the copy it shares with d and joins the one e holds, so d's bytes must
  // neither change nor be released.
  c->ReadCurrentCustomPattern(other);
  EXPECT_EQ(c->patternBrushBytes.data(), e->patternBrushBytes.data());
  EXPECT_EQ(d->patternBrushBytes[0], 9) << "the other canvas keeps its pattern";
  // Both still paint with what they read.
  for (Pinxel::Pinxel* canvas : {c, d}) {
    canvas->drawMode = Pinxel::DrawMode::Pattern;
    canvas->brushSize = 2;
    canvas->DrawPatternCircle(8, 8);
  }
  EXPECT_EQ(painttest::At(c->pixels, 16, 8, 8).r, 1);
  EXPECT_EQ(painttest::At(d->pixels, 16, 8, 8).r, 9);
}
