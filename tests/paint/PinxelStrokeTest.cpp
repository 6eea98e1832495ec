/*
 * Drives whole strokes through simulated input and checks the pixels they leave. Press, MoveTo and
 * Release feed the pointer at screen points that ScreenOf derives from canvas pixels; touches are
 * put into InputSource and need a Frame call to take effect. From there a sample goes through a
 * raycast to a canvas position, is stamped, is joined to the previous sample by a line, and is
 * uploaded. The canvas is 64 x 48 with one world unit per pixel and its centre at the origin,
 * which is why world positions here read as pixel + 0.5 - 32 or - 24.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace {

using painttest::CanvasOptions;
using painttest::CanvasTest;
using painttest::Solid;

const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kRed{255, 0, 0, 255};

// A brush that replaces colour leaves exactly kRed, so the tests can compare pixels for equality
// instead of allowing for a blend.
void RoundBrush(Pinxel::Pinxel& p) {
  p.drawMode = Pinxel::DrawMode::Default;
  p.brushMode = Pinxel::BrushProperties::Default;
  p.brushSize = 3;
  p.useAdditiveColors = false;
  p.paintColor = kRed;
  p.drawEnabled = true;
}

class StrokeTest : public CanvasTest {
 protected:
  // Builds a canvas with the round brush. The callback in more runs after RoundBrush and can
  // override it; a configure already present in options is replaced, so extra set-up belongs in
  // more.
  Pinxel::Pinxel* Canvas(std::function<void(Pinxel::Pinxel&)> more = {}, CanvasOptions options = {}) {
    options.configure = [more](Pinxel::Pinxel& p) {
      RoundBrush(p);
      if (more) more(p);
    };
    return MakeCanvas(options);
  }
};

TEST_F(StrokeTest, DragPaintsUnderThePointerWithOneUploadPerFrame) {
  auto* c = Canvas();
  Press(ScreenOf(10, 10));
  EXPECT_EQ(Pixel(*c, 10, 10), kRed);
  // Size 3 reaches pixels with dx * dx + dy * dy < 9: an offset of 2 is painted, an offset of 3 is
  // not.
  EXPECT_EQ(Pixel(*c, 12, 10), kRed);
  EXPECT_EQ(Pixel(*c, 13, 10), kWhite);
  const int uploads = c->tex->uploadCount();
  MoveTo(ScreenOf(30, 10));
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1) << "stamp and joining line share one upload";
  EXPECT_EQ(Pixel(*c, 30, 10), kRed);
  EXPECT_EQ(Pixel(*c, 20, 10), kRed) << "the gap is filled";
  EXPECT_EQ(c->tex->uploadedRGBA(), c->pixels);
  MoveTo(ScreenOf(30, 10));
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1) << "a replacing brush that did not move paints nothing";
  // Letting go adds no upload of its own, so the count stays where the last painted frame left it.
  Release(ScreenOf(30, 10));
  Frame();
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
}

TEST_F(StrokeTest, StillAdditiveBrushDeepensTheColour) {
  auto* c = Canvas([](Pinxel::Pinxel& p) {
    p.useAdditiveColors = true;
    p.paintColor = {0, 0, 0, 100};
  });
  Press(ScreenOf(10, 10));
  const auto first = Pixel(*c, 10, 10);
  // The same spot again: an additive brush paints even when it has not moved. One blend at alpha
  // 100 takes white to about 155, and the next goes lower.
  MoveTo(ScreenOf(10, 10));
  EXPECT_LT(Pixel(*c, 10, 10).r, first.r);
}

TEST_F(StrokeTest, NewStrokeDoesNotJoinThePreviousOne) {
  auto* c = Canvas();
  Stroke({ScreenOf(5, 5), ScreenOf(6, 5)});
  Press(ScreenOf(50, 40));
  Release(ScreenOf(50, 40));
  EXPECT_EQ(Pixel(*c, 50, 40), kRed);
  // About halfway between (6, 5) and (50, 40), where a line joining the two strokes would pass.
  EXPECT_EQ(Pixel(*c, 28, 22), kWhite);
}

TEST_F(StrokeTest, LeavingTheCanvasRestartsTheSegment) {
  auto* c = Canvas();
  Press(ScreenOf(5, 20));
  MoveTo(ScreenOf(-40, 20));
  EXPECT_TRUE(c->wentOutside);
  MoveTo(ScreenOf(50, 20));
  EXPECT_FALSE(c->wentOutside);
  EXPECT_EQ(c->pixelUVOld, c->pixelUV) << "the first sample back on the canvas starts a new segment";
  EXPECT_EQ(Pixel(*c, 50, 20), kWhite) << "and counts as still, so a replacing brush waits for the next sample";
  MoveTo(ScreenOf(53, 20));
  EXPECT_EQ(Pixel(*c, 53, 20), kRed);
  EXPECT_EQ(Pixel(*c, 28, 20), kWhite) << "no line from the exit to the re-entry";
}

TEST_F(StrokeTest, SamplesFollowTheDrawingPoint) {
  auto* tip = engine::GameObject::Create("Tip");
  // The centre of pixel (30, 20) in world units. The press at (5, 5) starts the stroke, but the
  // position comes from this transform.
  tip->transform()->SetPosition({30.5f - 32, 20.5f - 24, 0});
  auto* c = Canvas([&](Pinxel::Pinxel& p) { p.drawPoint = tip->transform(); });
  Press(ScreenOf(5, 5));
  EXPECT_EQ(Pixel(*c, 30, 20), kRed);
  EXPECT_EQ(Pixel(*c, 5, 5), kWhite);
}

TEST_F(StrokeTest, TurnedCanvasIsPaintedMirrorWiseByThePointerOnly) {
  auto* c = Canvas({}, {.euler = {0, 180, 0}});
  Press(ScreenOf(10, 20));
  Release(ScreenOf(10, 20));
  // The two input paths disagree on a turned canvas: the same column comes out as 10 through the
  // pointer and as 63 - 10 = 53 through touch, which uses the uv of the hit.
  EXPECT_EQ(Pixel(*c, 10, 20), kRed);
  EXPECT_EQ(Pixel(*c, 53, 20), kWhite);

  c->multitouchEnabled = true;
  engine::InputSource::TouchDown(0, ScreenOf(10, 30));
  Frame();
  EXPECT_EQ(Pixel(*c, 53, 30), kRed);
  EXPECT_EQ(Pixel(*c, 10, 30), kWhite);
}

TEST_F(StrokeTest, ColliderInFrontIsAMissForThePointerButPaintsInMultiTouch) {
  auto* c = Canvas();
  auto* front = engine::GameObject::Create("Front");
  front->transform()->SetPosition({-16, 0, -5});  // covers the canvas's left half, uv of its own
  front->AddComponent<engine::MeshCollider>()->sharedMesh = engine::Mesh::Quad(32, 48);
  Press(ScreenOf(8, 24));
  Release(ScreenOf(8, 24));
  EXPECT_EQ(Count(*c, kRed), 0);
  EXPECT_TRUE(c->wentOutside);

  // Multi-touch does not check which collider was hit. The front quad's u of 8.5 / 32 lands on
  // column 17 of the canvas; both quads are 48 high, so the row stays 24.
  c->multitouchEnabled = true;
  engine::InputSource::TouchDown(1, ScreenOf(8, 24));
  Frame();
  // The front quad's u at that point is (8.5 / 32); the canvas takes it as its own.
  EXPECT_EQ(Pixel(*c, static_cast<int>(8.5f / 32 * 64), 24), kRed);
}

TEST_F(StrokeTest, LockAreaAtStrokeStartConfinesTheStroke) {
  auto* c = Canvas([](Pinxel::Pinxel& p) { p.useLockArea = true; });
  // A frame has to pass first, because the wall is written straight into pixels.
  Frame();
  for (int y = 0; y < 48; ++y) {
    std::uint8_t* wall = c->pixels.data() + (y * 64 + 20) * 4;
    wall[0] = wall[1] = wall[2] = 0;  // an opaque black line at x = 20
  }
  Press(ScreenOf(10, 24));
  // The area fill runs once the press arrives and starts at the pressed pixel, so the open area is
  // the part left of the wall; everything beyond it stays locked for the whole stroke.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LockAreaFill"));
  // This is the engine-wide switch, not the canvas's own multitouchEnabled.
  EXPECT_FALSE(engine::Input::multiTouchEnabled);
  MoveTo(ScreenOf(30, 24));
  Release(ScreenOf(30, 24));
  EXPECT_EQ(Pixel(*c, 18, 24), kRed);
  EXPECT_EQ(Pixel(*c, 20, 24), (engine::Color32{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(*c, 30, 24), kWhite);
}

TEST_F(StrokeTest, UnknownDrawModeWarnsAndDoesNotUpload) {
  auto* c = Canvas([](Pinxel::Pinxel& p) { p.drawMode = static_cast<Pinxel::DrawMode>(7); });
  // Gets the set-up upload out of the way before counting.
  Frame();
  const int uploads = c->tex->uploadCount();
  Press(ScreenOf(10, 10));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PNX: Unknown drawing mode:7"));
  EXPECT_EQ(c->tex->uploadCount(), uploads);
}

TEST_F(StrokeTest, FinishedStrokeGoesToTheUndoManager) {
  auto* c = Canvas({}, {.undo = true});
  auto* manager = c->GetComponent<Pinxel::PaintUndoManager>();
  ASSERT_TRUE(c->undoEnabled);
  ASSERT_EQ(c->undoController.get(), manager);
  Stroke({ScreenOf(5, 5), ScreenOf(5, 5), ScreenOf(9, 7)});
  ASSERT_EQ(manager->steps.size(), 1u);
  const Pinxel::UStep& step = *manager->steps[0];
  // Drawing with the round brush is stored as RoundOrPattern, and the coordinates are canvas
  // pixels with the half-pixel centre kept: pixel 5 is recorded as 5.5.
  EXPECT_EQ(step.type, Pinxel::StepKind::RoundOrPattern);
  ASSERT_EQ(step.drawCoordinates.size(), 3u) << "every held frame's sample, the still one too";
  EXPECT_NEAR(step.drawCoordinates[0].x, 5.5f, 1e-3);
  EXPECT_EQ(step.drawCoordinates[1], step.drawCoordinates[0]);
  EXPECT_NEAR(step.drawCoordinates[2].x, 9.5f, 1e-3);
  EXPECT_NEAR(step.drawCoordinates[2].y, 7.5f, 1e-3);
  EXPECT_FALSE(c->drawUndoStep);
}

// Positions are kept per finger in a list of 20, so ids 0 to 19 are usable. Id 25 must be dropped
// rather than index past the end; 19 is the last that paints.
TEST_F(StrokeTest, MultiTouchIgnoresFingerIdsFromTwenty) {
  auto* c = Canvas([](Pinxel::Pinxel& p) { p.multitouchEnabled = true; });
  engine::InputSource::TouchDown(25, ScreenOf(10, 10));
  Frame();
  EXPECT_EQ(Count(*c, kRed), 0);
  engine::InputSource::TouchDown(19, ScreenOf(40, 30));
  Frame();
  EXPECT_EQ(Pixel(*c, 40, 30), kRed);
}

TEST_F(StrokeTest, ImmediateDrawCastsAlongZ) {
  auto* c = Canvas();
  Frame();
  auto* source = engine::GameObject::Create("Source");
  // Starts at z = -20 and casts towards the canvas at z = 0, straight over pixel (40, 30). No
  // pointer or frame is involved, so the call has to upload by itself.
  source->transform()->SetPosition({40.5f - 32, 30.5f - 24, -20});
  const int uploads = c->tex->uploadCount();
  c->ImmediateDraw(source->transform());
  EXPECT_EQ(Pixel(*c, 40, 30), kRed);
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
  source->transform()->SetPosition({500, 0, -20});
  c->ImmediateDraw(source->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "WENT OUTSIDE COLLIDER"));
  auto* front = engine::GameObject::Create("Front");
  // At z = -5 the quad stands between the source and the canvas and takes the hit.
  front->transform()->SetPosition({0, 0, -5});
  front->AddComponent<engine::MeshCollider>()->sharedMesh = engine::Mesh::Quad(10, 10);
  source->transform()->SetPosition({0, 0, -20});
  c->ImmediateDraw(source->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "HIT SOME OTHER COLLIDER"));
}

TEST_F(StrokeTest, RaycastInsideMaskReadsTheLockMask) {
  auto* c = Canvas();
  Frame();
  c->lockMaskPixels.assign(c->pixels.size(), 0);
  // First byte of pixel (12, 20), at (20 * 64 + 12) * 4 = 5168. Its neighbour at x = 13 stays 0
  // and must answer false.
  c->lockMaskPixels[(20 * 64 + 12) * 4] = 1;
  const engine::Vector2 in = ScreenOf(12, 20), out = ScreenOf(13, 20);
  EXPECT_TRUE(c->IsRaycastInsideMask({in.x, in.y, 0}));
  EXPECT_FALSE(c->IsRaycastInsideMask({out.x, out.y, 0}));
  EXPECT_FALSE(c->IsRaycastInsideMask({5, 5, 0}));
  // An empty lock mask answers false instead of being indexed.
  c->lockMaskPixels.clear();
  EXPECT_FALSE(c->IsRaycastInsideMask({in.x, in.y, 0}));
}

TEST_F(StrokeTest, DrawingSwitchedOffStopsTheLoop) {
  auto* c = Canvas([](Pinxel::Pinxel& p) { p.drawEnabled = false; });
  Stroke({ScreenOf(10, 10), ScreenOf(20, 10)});
  EXPECT_EQ(Count(*c, kRed), 0);
}

}  // namespace
