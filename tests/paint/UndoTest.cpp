/*
 * Tests undo and redo as replay: a canvas keeps a snapshot of its starting pixels, strokes are
 * recorded as steps, and undoing redraws the remaining steps over that snapshot. Strokes are made
 * through pointer positions so that recording works as it does in play. The short tests each look
 * at one rule, such as which settings come back or what becomes of redo steps. The long one runs
 * two strokes under thousands of setting combinations and compares bytes at every stage. The last
 * two cover the depth limit and managers with no canvas or with one chosen for them.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace {

using painttest::CanvasTest;
using painttest::Solid;

const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kRed{255, 0, 0, 255};
const engine::Color32 kBlue{0, 0, 255, 255};

class UndoTest : public CanvasTest {
 protected:
  Pinxel::Pinxel* c = nullptr;
  Pinxel::PaintUndoManager* undo = nullptr;

  void SetUp() override {
    CanvasTest::SetUp();
    // The brush is small, opaque and not additive, so a dot leaves its exact colour in the middle
    // and dots at distant places do not touch.
    c = MakeCanvas({.undo = true, .configure = [](Pinxel::Pinxel& p) {
                      p.drawMode = Pinxel::DrawMode::Default;
                      p.brushMode = Pinxel::BrushProperties::Default;
                      p.brushSize = 3;
                      p.useAdditiveColors = false;
                      p.drawEnabled = true;
                    }});
    // The manager is fetched from the canvas's own object, and the frame then runs the set-up that
    // takes the first snapshot.
    undo = c->GetComponent<Pinxel::PaintUndoManager>();
    Frame();
  }
  // A press at a single point records one step, which the tests rely on when they count steps.
  void Dot(int x, int y) { Stroke({ScreenOf(x, y)}); }
};

TEST_F(UndoTest, NothingToUndoOrRedoChangesNothing) {
  const auto before = c->pixels;
  undo->UndoLastStep();
  undo->RedoLastStep();
  EXPECT_EQ(c->pixels, before);
}

TEST_F(UndoTest, UndoingTheOnlyStrokeGivesTheSnapshotBack) {
  const auto snapshot = c->pixels;
  Dot(10, 10);
  ASSERT_NE(c->pixels, snapshot);
  // Undo may redraw many steps, but the texture should be uploaded once, with the final bytes.
  const int uploads = c->tex->uploadCount();
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, snapshot);
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
  EXPECT_EQ(c->tex->uploadedRGBA(), snapshot);
  EXPECT_TRUE(undo->steps.empty());
  EXPECT_EQ(undo->redoSteps.size(), 1u);
}

TEST_F(UndoTest, SnapshotFollowsSetDrawingTexture) {
  // The new picture has to become the base for replay as well; with the old snapshot, the undo
  // would bring back the blank canvas.
  c->SetDrawingTexture(Solid(64, 48, {1, 2, 3, 255}));
  const auto picture = c->pixels;
  Dot(10, 10);
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, picture);
}

TEST_F(UndoTest, UndoReplaysTheRestAndRedoDrawsTheStepAgain) {
  Dot(10, 10);
  // Changed between the strokes, so the replay of the first must use the red stored in its step,
  // while the player's blue has to be back afterwards.
  c->paintColor = kBlue;
  Dot(40, 30);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), kRed);
  EXPECT_EQ(Pixel(*c, 40, 30), kWhite);
  EXPECT_EQ(c->paintColor, kBlue) << "the settings from before the undo come back";
  undo->RedoLastStep();
  EXPECT_EQ(Pixel(*c, 40, 30), kBlue);
  EXPECT_EQ(undo->steps.size(), 2u);
  EXPECT_TRUE(undo->redoSteps.empty());
}

TEST_F(UndoTest, RedoAfterANewStrokePaintsOverIt) {
  Dot(10, 10);
  undo->UndoLastStep();
  c->paintColor = kBlue;
  // A new stroke does not throw away the redo list. The dot is one pixel to the right, so it
  // covers (10, 10) too, and redo then puts red on top of it.
  Dot(11, 10);
  EXPECT_EQ(Pixel(*c, 10, 10), kBlue);
  undo->RedoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), kRed);
}

TEST_F(UndoTest, PatternBytesAreThoseOfTheLastReplayedStep) {
  auto first = Solid(4, 4, {10, 10, 10, 255});
  auto second = Solid(4, 4, {20, 20, 20, 255});
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), first, {.canDrawOnBlack = true});
  Dot(10, 10);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), second, {.canDrawOnBlack = true});
  Dot(30, 30);
  // The third stroke has no pattern, but the texture field keeps the second one. Undoing it
  // replays both pattern strokes, so the pattern has to be read anew for each step, ending with
  // the bytes that match the restored field.
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), nullptr, {.canDrawOnBlack = true});
  Dot(50, 40);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), (engine::Color32{10, 10, 10, 255}));
  EXPECT_EQ(Pixel(*c, 30, 30), (engine::Color32{20, 20, 20, 255}));
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->pattenTexture, second) << "restored with the settings";
  EXPECT_EQ(c->patternBrushBytes[0], 20);
}

TEST_F(UndoTest, PatternModeStrokesReplayAsPatternWhateverTheBrushMode) {
  const engine::Color32 patternColor{10, 20, 30, 255};
  c->ReadCurrentCustomPattern(Solid(4, 4, patternColor));
  c->drawMode = Pinxel::DrawMode::Pattern;
  // The two modes disagree on purpose: the draw mode alone makes these pattern strokes, and a
  // replay choosing by brush mode would stamp a round dot.
  c->brushMode = Pinxel::BrushProperties::Default;
  Dot(10, 10);
  ASSERT_EQ(Pixel(*c, 10, 10), patternColor);
  Dot(40, 30);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), patternColor) << "not a round stamp in paintColor";
  EXPECT_EQ(Pixel(*c, 40, 30), kWhite);
  undo->RedoLastStep();
  EXPECT_EQ(Pixel(*c, 40, 30), patternColor);
}

TEST_F(UndoTest, FloodFillStepsReplay) {
  c->SetFloodFIllBrush(engine::Color(0, 1, 0, 1), {});
  Dot(10, 10);
  // The blank canvas is one area, so the fill covers all 64 * 48 = 3072 pixels.
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
  EXPECT_EQ(undo->steps[0]->type, Pinxel::StepKind::FloodFill);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(1, 0, 0, 1), nullptr, {.canDrawOnBlack = true});
  Dot(30, 30);
  undo->UndoLastStep();
  // The dot was painted over the fill, so a full count of green needs the fill itself to be
  // replayed after the snapshot is put back.
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
}

TEST_F(UndoTest, ReplayGivesTheSameBytesTwice) {
  c->useAdditiveColors = true;
  c->paintColor = {30, 60, 90, 140};
  // The repeated point and the partly transparent additive colour make the result depend on the
  // number of stamps, so a replay that drops or doubles one gives other bytes.
  Stroke({ScreenOf(5, 5), ScreenOf(6, 6), ScreenOf(6, 6), ScreenOf(30, 20)});
  Stroke({ScreenOf(50, 40), ScreenOf(10, 30)});
  // CopyUndoPixels fills its argument from the snapshot, not the other way round. The canvas must
  // be reset like this before UndoRedrawSteps, which draws on top of what is there.
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  const auto once = c->pixels;
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  EXPECT_EQ(c->pixels, once);
  // Guards against a replay that paints nothing, which would also give the same bytes twice.
  EXPECT_NE(once, c->undoPixels);
}

// Two strokes under every combination of the settings that change what a stroke paints, each leaving
// the canvas and coming back once, with one thing the kernels read changed between them; a replay,
// undo and redo must give back the canvas bytes of every stage and leave the player's lock mask as
// it was.
TEST_F(UndoTest, UndoAndRedoGiveBackTheExactPixelsOfEveryStroke) {
  using Pinxel::BrushProperties;
  using Pinxel::DrawMode;
  constexpr int W = 64, H = 48;
  // A background with areas for lock and flood fills: a gradient (so that the threshold decides how
  // far a fill reaches) and a second colour, split by a black bar.
  std::vector<engine::Color32> ground(W * H);
  // Left of the bar, red falls by 3 a column, from 250 to 163. That whole span of 87 lies within a
  // threshold of 128 but not within 12, so changing the threshold can change how far a fill
  // reaches.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      ground[static_cast<std::size_t>(y * W + x)] =
          x == 30  ? engine::Color32{0, 0, 0, 255}
          : x < 30 ? engine::Color32{static_cast<std::uint8_t>(250 - x * 3), 240, 230, 255}
                   : engine::Color32{120, 180, 220, 200};
  auto picture = std::make_shared<engine::Texture2D>(W, H);
  picture->SetPixels32(ground);
  auto pattern = std::make_shared<engine::Texture2D>(4, 4);
  std::vector<engine::Color32> tiles(16);
  // The tiles all differ, and their alphas mix 255 with values from 70 to 200, so a pattern that
  // is shifted or blended differently changes the bytes.
  for (int i = 0; i < 16; ++i)
    tiles[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 16), 90, static_cast<std::uint8_t>(255 - i * 9),
                                          static_cast<std::uint8_t>(i % 3 == 0 ? 255 : 60 + i * 10)};
  pattern->SetPixels32(tiles);
  auto brush = std::make_shared<engine::Texture2D>(5, 5);
  std::vector<engine::Color32> tip(25);
  // Every fourth texel is fully clear and the others range from 50 to 250 in alpha, so both
  // skipped and partly blended pixels occur.
  for (int i = 0; i < 25; ++i)
    tip[static_cast<std::size_t>(i)] = {30, static_cast<std::uint8_t>(i * 10), 200, static_cast<std::uint8_t>(i % 4 == 0 ? 0 : 40 * (i % 6) + 50)};
  brush->SetPixels32(tip);
  // Mask layers split into two areas at different columns, and lock masks over different areas.
  auto maskSplitAt = [&](int column) {
    std::vector<engine::Color32> m(W * H);
    for (int i = 0; i < W * H; ++i)
      m[static_cast<std::size_t>(i)] = i % W < column ? engine::Color32{10, 10, 10, 255} : engine::Color32{200, 100, 50, 255};
    auto t = std::make_shared<engine::Texture2D>(W, H);
    t->SetPixels32(m);
    return t;
  };
  const auto maskBefore = maskSplitAt(20), maskBetween = maskSplitAt(44);
  // Builds a lock mask in the form the canvas uses: the first byte of a pixel is 1 where painting
  // is allowed, and the other bytes stay 0.
  auto lockWhere = [&](auto inside) {
    std::vector<std::uint8_t> m(W * H * 4, 0);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) m[static_cast<std::size_t>(y * W + x) * 4] = inside(x, y) ? 1 : 0;
    return m;
  };
  // The two areas overlap without either holding the other, so a step replayed through the wrong
  // mask both gains and loses pixels.
  const auto lockBefore = lockWhere([](int x, int) { return x < 25; });
  const auto lockBetween = lockWhere([](int x, int y) { return x >= 15 && y >= 20; });

  // A curve that leaves the canvas on the left and comes back; step 2 px (slow) or 9 px (fast). A
  // stroke pressed outside the canvas makes no lock fill and paints through the lock mask it finds.
  auto path = [&](float startY, float step, bool pressedOutside) {
    std::vector<engine::Vector2> points;
    // Slow strokes run from x 8 to 26. Fast ones run from 8 to 89 and so also pass the right edge
    // at 64.
    for (int i = 0; i < 10; ++i) points.push_back(ScreenOf(8 + i * step, startY + (i % 3) * step * 0.5f));
    // This insertion must come before the one at the front, so that the excursion stays between
    // the fourth and fifth points of the curve.
    points.insert(points.begin() + 4, ScreenOf(-20, startY));
    if (pressedOutside) points.insert(points.begin(), ScreenOf(-20, startY));
    return points;
  };
  // LockMaskBack puts back the lock mask the first stroke found, and the second stroke paints through
  // it: the same bytes for both, though the first stroke's own lock fill changed them in between.
  enum class Change { PaintColor, Threshold, ClearColor, MaskLayer, LockMask, LockMaskBack };
  const Change changes[] = {Change::PaintColor, Change::Threshold, Change::ClearColor,
                            Change::MaskLayer,  Change::LockMask,  Change::LockMaskBack};
  const DrawMode modes[] = {DrawMode::Default, DrawMode::CustomBrush, DrawMode::FloodFill, DrawMode::Pattern};
  const BrushProperties brushes[] = {BrushProperties::Clear, BrushProperties::Default, BrushProperties::Simple,
                                     BrushProperties::Pattern};
  int changedCases = 0, cases = 0;
  for (Change change : changes)
    for (DrawMode mode : modes)
      for (BrushProperties brushMode : brushes)
        for (int bits = 0; bits < 128; ++bits) {
          // Seven independent switches packed in one number: bits = 37 is 1 + 4 + 32, meaning
          // additive, join and maskOnly.
          const bool additive = bits & 1, lock = bits & 2, join = bits & 4, fast = bits & 8, threshold = bits & 16,
                     maskOnly = bits & 32, outside = bits & 64;
          // Only fills and lock fills read the threshold and mask-only switches.
          if ((threshold || maskOnly) && !lock && mode != DrawMode::FloodFill) continue;
          SCOPED_TRACE(testing::Message() << "change " << int(change) << " drawMode " << int(mode) << " brushMode "
                                          << int(brushMode) << " additive " << additive << " lock " << lock << " join "
                                          << join << " fast " << fast << " threshold " << threshold << " maskOnly "
                                          << maskOnly << " pressedOutside " << outside);
          // The previous case has altered pixels, steps, masks and colours, so all of them are set
          // again. Steps go first, since they belong to the old picture, and SetDrawingTexture
          // then renews the snapshot.
          undo->ClearSteps();
          c->SetDrawingTexture(picture);
          c->SetDrawingMask(maskBefore);
          c->lockMaskPixels = lockBefore;
          c->SetBitmapBrush(brush, brushMode, engine::Color(0.2f, 0.6f, 0.9f, 0.8f), pattern,
                            {.additive = additive, .canDrawOnBlack = true, .useBrushAlpha = true});
          c->drawMode = mode;
          c->brushSize = 4;
          // These flags must be set after SetBitmapBrush, which writes all three of them itself.
          // The draw mode is left to the caller in the same way.
          c->useLockArea = lock;
          c->useThreshold = threshold;
          c->useMaskLayerOnly = maskOnly;
          c->connectBrushStokes = join;
          c->paintThreshold = 128;
          c->clearColor = {255, 255, 255, 255};
          const auto before = c->pixels;
          Stroke(path(10, fast ? 9.0f : 2.0f, outside));
          const auto afterFirst = c->pixels;
          switch (change) {
            case Change::PaintColor: c->paintColor = {200, 40, 90, 255}; break;
            case Change::Threshold: c->paintThreshold = 12; break;
            case Change::ClearColor: c->clearColor = {5, 200, 60, 128}; break;
            case Change::MaskLayer: c->SetDrawingMask(maskBetween); break;
            case Change::LockMask: c->lockMaskPixels = lockBetween; break;
            case Change::LockMaskBack: c->lockMaskPixels = lockBefore; break;
          }
          // For LockMaskBack the press lies outside the canvas, so the stroke makes no lock fill
          // of its own that would replace the mask just put back.
          Stroke(path(26, fast ? 9.0f : 2.0f, outside || change == Change::LockMaskBack));
          const auto afterSecond = c->pixels;
          // Taken after the second stroke, since a stroke's own lock fill may have changed the
          // mask. Replay swaps in the masks of its steps, and this is the state it has to return
          // to.
          const auto playersLock = c->lockMaskPixels;
          ASSERT_EQ(undo->steps.size(), 2u);
          ++cases;
          // Adds 1 when both strokes changed pixels, so the check after the loops can tell whether
          // the comparisons had anything to compare.
          changedCases += afterFirst != before && afterSecond != afterFirst;

          // Puts the canvas back to the snapshot, then draws both steps. The later undo to the
          // first stage shows that the snapshot itself was not altered.
          c->CopyUndoPixels(c->pixels);
          undo->UndoRedrawSteps();
          EXPECT_EQ(c->pixels, afterSecond) << "replay of both strokes";
          undo->UndoLastStep();
          EXPECT_EQ(c->pixels, afterFirst) << "undo of the second stroke";
          EXPECT_EQ(c->tex->uploadedRGBA(), afterFirst);
          EXPECT_EQ(c->lockMaskPixels, playersLock) << "undo gives back the lock mask it replayed with";
          undo->UndoLastStep();
          EXPECT_EQ(c->pixels, before) << "undo of the first stroke";
          undo->RedoLastStep();
          EXPECT_EQ(c->pixels, afterFirst) << "redo of the first stroke";
          undo->RedoLastStep();
          EXPECT_EQ(c->pixels, afterSecond) << "redo of the second stroke";
          EXPECT_EQ(c->tex->uploadedRGBA(), afterSecond);
          EXPECT_EQ(c->lockMaskPixels, playersLock) << "redo gives back the lock mask it drew with";
          // Stops at the first failing combination, whose settings are in the trace, instead of
          // repeating the failure for thousands of others.
          if (HasFailure()) return;
        }
  // Clear and Simple round brushes paint nothing, and neither do strokes outside their lock mask;
  // most combinations paint both strokes.
  EXPECT_GE(changedCases, cases / 2);
}

TEST_F(UndoTest, StackDepthAndBadSteps) {
  // With room for one step, the second dot has to leave the list at one and raise stackFull.
  // ClearSteps must lower the flag again, not just empty the list.
  undo->stackDepth = 1;
  Dot(10, 10);
  Dot(20, 20);
  EXPECT_EQ(undo->steps.size(), 1u);
  EXPECT_TRUE(undo->stackFull);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PNX: StackFull"));
  undo->AddStep(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PNX: ERROR IN ADDING NEW STEP!"));
  undo->ClearSteps();
  EXPECT_FALSE(undo->stackFull);
  EXPECT_TRUE(undo->steps.empty());
}

TEST_F(UndoTest, ManagerWithoutACanvas) {
  auto* go = engine::GameObject::Create("Lonely");
  auto* m = go->AddComponent<Pinxel::PaintUndoManager>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PNX: PaintUndoManger Cant find paint engine!"));
  // Neither call has a canvas to work on; the test passes this point if both return without
  // touching one.
  m->UndoLastStep();
  m->RedoLastStep();

  auto* other = engine::GameObject::Create("Other");
  auto* canvas = other->AddComponent<Pinxel::Pinxel>();
  // Added beside a canvas and given no other, the manager binds to that one: it turns undo on and
  // becomes its controller.
  auto* bound = other->AddComponent<Pinxel::PaintUndoManager>();
  EXPECT_TRUE(canvas->undoEnabled);
  auto* scene = engine::GameObject::Create("Scene");
  auto* preset = scene->AddComponent<Pinxel::Pinxel>();
  auto* presetManager = [&] {
    // The lambda ends the build scope right after paintEngine is filled in, so the manager already
    // has its canvas when the scope closes. It must then keep that choice, ignore the canvas on
    // its own object and not replace bound as the controller.
    engine::BuildScope build;
    auto* pm = scene->AddComponent<Pinxel::PaintUndoManager>();
    pm->paintEngine = canvas;
    return pm;
  }();
  EXPECT_FALSE(preset->undoEnabled) << "a manager given its canvas leaves the canvases alone";
  EXPECT_EQ(canvas->undoController.get(), bound);
  EXPECT_EQ(presetManager->paintEngine.get(), canvas);
}

}  // namespace
