/*
 * Drives a paint canvas with pointer strokes and checks that undo and redo give back its pixel
 * bytes. A stroke adds a step to `steps`. Undo moves the last step to `redoSteps`, starts again
 * from the snapshot and replays the steps that remain, while redo draws the moved step on the
 * present pixels. The tests therefore compare `c->pixels` before and after, and in places the
 * uploaded texture too. Step settings, patterns, flood fills, the depth limit and how a manager
 * finds its canvas are covered as well.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"

namespace {

using painttest::CanvasTest;
using painttest::Solid;

const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kRed{255, 0, 0, 255};
const engine::Color32 kBlue{0, 0, 255, 255};

// Fixture with one canvas and the undo manager attached to it. The brush settings are pinned here,
// but `paintColor` is not: tests that expect `kRed` rely on the colour the canvas starts with, and
// those that expect `kWhite` on its starting ground.
class UndoTest : public CanvasTest {
 protected:
  Pinxel::Pinxel* c = nullptr;
  Pinxel::PaintUndoManager* undo = nullptr;

  void SetUp() override {
    CanvasTest::SetUp();
    c = MakeCanvas({.undo = true, .configure = [](Pinxel::Pinxel& p) {
                      p.drawMode = Pinxel::DrawMode::Default;
                      p.brushMode = Pinxel::BrushProperties::Default;
                      p.brushSize = 3;
                      p.useAdditiveColors = false;
                      p.drawEnabled = true;
                    }});
    undo = c->GetComponent<Pinxel::PaintUndoManager>();
    Frame();
  }
  // A stroke of a single point, given in canvas pixels and turned into a screen position. Each
  // call adds one undo step, so tests can count steps by counting dots.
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
  // Without this check a dot that painted nothing would let the comparison after the undo pass for
  // no reason.
  ASSERT_NE(c->pixels, snapshot);
  // Taken after the stroke, so the difference counts only the undo's own uploads. The whole undo
  // must reach the texture in exactly one upload.
  const int uploads = c->tex->uploadCount();
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, snapshot);
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
  EXPECT_EQ(c->tex->uploadedRGBA(), snapshot);
  EXPECT_TRUE(undo->steps.empty());
  EXPECT_EQ(undo->redoSteps.size(), 1u);
}

TEST_F(UndoTest, SnapshotFollowsSetDrawingTexture) {
  // Replacing the picture must also replace the snapshot. If the old one stayed, the undo below
  // would bring back the ground from SetUp instead of this picture.
  c->SetDrawingTexture(Solid(64, 48, {1, 2, 3, 255}));
  const auto picture = c->pixels;
  Dot(10, 10);
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, picture);
}

TEST_F(UndoTest, UndoReplaysTheRestAndRedoDrawsTheStepAgain) {
  Dot(10, 10);
  // The colour changes between the strokes, so the replay of the first dot has to use the colour
  // stored in its step: red, although `paintColor` is blue when the undo runs.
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

// A new stroke does not empty the redo list. The redone step lands on top of the newer one, so
// pixel (10, 10) goes red, back to the ground, blue and then red again.
TEST_F(UndoTest, RedoAfterANewStrokePaintsOverIt) {
  Dot(10, 10);
  undo->UndoLastStep();
  c->paintColor = kBlue;
  // One pixel beside the first dot, so that with brush size 3 the two stamps overlap at (10, 10).
  Dot(11, 10);
  EXPECT_EQ(Pixel(*c, 10, 10), kBlue);
  undo->RedoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), kRed);
}

// The replay loads each step's own pattern, and the bytes it loaded last stay in
// `patternBrushBytes`, while the brush settings go back to what they were before the undo.
TEST_F(UndoTest, PatternBytesAreThoseOfTheLastReplayedStep) {
  auto first = Solid(4, 4, {10, 10, 10, 255});
  auto second = Solid(4, 4, {20, 20, 20, 255});
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), first, false, true, false, false);
  Dot(10, 10);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), second, false, true, false, false);
  Dot(30, 30);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(0, 0, 0, 1), nullptr, false, true, false, false);
  Dot(50, 40);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), (engine::Color32{10, 10, 10, 255}));
  EXPECT_EQ(Pixel(*c, 30, 30), (engine::Color32{20, 20, 20, 255}));
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->pattenTexture, second) << "restored with the settings";
  // The first byte tells the patterns apart: 10 would come from the first step, 20 comes from the
  // second, which is the last one replayed.
  EXPECT_EQ(c->patternBrushBytes[0], 20);
}

// The draw mode decides what a stroke paints here, even with a brush mode that says otherwise. A
// replay that chose by `brushMode` would stamp `paintColor` instead of the pattern.
TEST_F(UndoTest, PatternModeStrokesReplayAsPatternWhateverTheBrushMode) {
  const engine::Color32 patternColor{10, 20, 30, 255};
  c->ReadCurrentCustomPattern(Solid(4, 4, patternColor));
  c->drawMode = Pinxel::DrawMode::Pattern;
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

// On a ground of one colour a fill reaches all 64 * 48 = 3072 pixels. The red dot then takes some
// away, so the full count after the undo shows that the fill was replayed.
TEST_F(UndoTest, FloodFillStepsReplay) {
  c->SetFloodFIllBrush(engine::Color(0, 1, 0, 1), false);
  Dot(10, 10);
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
  EXPECT_EQ(undo->steps[0]->type, Pinxel::StepKind::FloodFill);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(1, 0, 0, 1), nullptr, false, true, false, false);
  Dot(30, 30);
  undo->UndoLastStep();
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
}

// Translucent additive paint depends on what lies beneath it and on how often a spot is stamped. A
// replay with one stamp too many or from another ground would therefore show in the bytes.
TEST_F(UndoTest, ReplayGivesTheSameBytesTwice) {
  c->useAdditiveColors = true;
  c->paintColor = {30, 60, 90, 140};
  // The repeated point and the long jump cover a pointer that rests and one that moves far between
  // two samples.
  Stroke({ScreenOf(5, 5), ScreenOf(6, 6), ScreenOf(6, 6), ScreenOf(30, 20)});
  Stroke({ScreenOf(50, 40), ScreenOf(10, 30)});
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  const auto once = c->pixels;
  // The snapshot goes back into the pixels before each replay. Otherwise the second pass would
  // blend over the first and could not match it.
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  EXPECT_EQ(c->pixels, once);
  EXPECT_NE(once, c->undoPixels);
}

// Two strokes under every combination of the settings that change what a stroke paints, each leaving
// the canvas and coming back once; undo and redo must give back the canvas bytes of every stage.
TEST_F(UndoTest, UndoAndRedoGiveBackTheExactPixelsOfEveryStroke) {
  using Pinxel::BrushProperties;
  using Pinxel::DrawMode;
  // A background with areas for lock and flood fills: two colours split by a black bar.
  std::vector<engine::Color32> ground(64 * 48);
  // The left side is opaque and the right side has alpha 200, so blending over a partly
  // transparent ground is covered too.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      ground[static_cast<std::size_t>(y * 64 + x)] = x == 30 ? engine::Color32{0, 0, 0, 255}
                                                     : x < 30 ? engine::Color32{250, 240, 230, 255}
                                                              : engine::Color32{120, 180, 220, 200};
  auto picture = std::make_shared<engine::Texture2D>(64, 48);
  picture->SetPixels32(ground);
  auto pattern = std::make_shared<engine::Texture2D>(4, 4);
  std::vector<engine::Color32> tiles(16);
  // Red rises by 16 per tile, from 0 to 240, so no two tiles are alike and a shifted pattern
  // changes the bytes. Alpha is 255 at multiples of three and 70 to 200 elsewhere.
  for (int i = 0; i < 16; ++i)
    tiles[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 16), 90, static_cast<std::uint8_t>(255 - i * 9),
                                          static_cast<std::uint8_t>(i % 3 == 0 ? 255 : 60 + i * 10)};
  pattern->SetPixels32(tiles);
  auto brush = std::make_shared<engine::Texture2D>(5, 5);
  std::vector<engine::Color32> tip(25);
  // Every fourth pixel of the tip is fully transparent, the others have alpha 50 to 250. This
  // gives the stamp holes as well as soft parts.
  for (int i = 0; i < 25; ++i)
    tip[static_cast<std::size_t>(i)] = {30, static_cast<std::uint8_t>(i * 10), 200, static_cast<std::uint8_t>(i % 4 == 0 ? 0 : 40 * (i % 6) + 50)};
  brush->SetPixels32(tip);

  // A curve that leaves the canvas on the left and comes back; step 2 px (slow) or 9 px (fast).
  auto path = [&](float startY, float step) {
    // Eleven points: ten along the curve and one at x = -20 put in after the fourth. The slow path
    // runs from x = 8 to 26, the fast one to 89, which crosses the bar and passes the right edge
    // at 64.
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) points.push_back(ScreenOf(8 + i * step, startY + (i % 3) * step * 0.5f));
    points.insert(points.begin() + 4, ScreenOf(-20, startY));
    return points;
  };
  const DrawMode modes[] = {DrawMode::Default, DrawMode::CustomBrush, DrawMode::FloodFill, DrawMode::Pattern};
  const BrushProperties brushes[] = {BrushProperties::Clear, BrushProperties::Default, BrushProperties::Simple,
                                     BrushProperties::Pattern};
  int changedCases = 0, cases = 0;
  for (DrawMode mode : modes)
    for (BrushProperties brushMode : brushes)
      for (int bits = 0; bits < 16; ++bits) {
        // Each of the four bits is one switch, so 0 to 15 gives every combination; 5, for example,
        // is additive and join.
        const bool additive = bits & 1, lock = bits & 2, join = bits & 4, fast = bits & 8;
        SCOPED_TRACE(testing::Message() << "drawMode " << int(mode) << " brushMode " << int(brushMode) << " additive "
                                        << additive << " lock " << lock << " join " << join << " fast " << fast);
        // Steps of the previous combination must go, as they belong to another picture and would
        // break the count of two below.
        undo->ClearSteps();
        c->SetDrawingTexture(picture);
        c->SetBitmapBrush(brush, brushMode, additive, true, engine::Color(0.2f, 0.6f, 0.9f, 0.8f), false, true, pattern);
        // Written after SetBitmapBrush so that these values, and not any the setter chose, are in
        // force for the strokes.
        c->drawMode = mode;
        c->brushSize = 4;
        c->useLockArea = lock;
        c->connectBrushStokes = join;
        const auto before = c->pixels;
        Stroke(path(10, fast ? 9.0f : 2.0f));
        const auto afterFirst = c->pixels;
        // A different colour for the second stroke, so undoing it must replay the first with the
        // stored colour.
        c->paintColor = {200, 40, 90, 255};
        Stroke(path(26, fast ? 9.0f : 2.0f));
        const auto afterSecond = c->pixels;
        ASSERT_EQ(undo->steps.size(), 2u);
        ++cases;
        changedCases += afterFirst != before && afterSecond != afterFirst;

        undo->UndoLastStep();
        EXPECT_EQ(c->pixels, afterFirst) << "undo of the second stroke";
        EXPECT_EQ(c->tex->uploadedRGBA(), afterFirst);
        undo->UndoLastStep();
        EXPECT_EQ(c->pixels, before) << "undo of the first stroke";
        undo->RedoLastStep();
        EXPECT_EQ(c->pixels, afterFirst) << "redo of the first stroke";
        undo->RedoLastStep();
        EXPECT_EQ(c->pixels, afterSecond) << "redo of the second stroke";
        EXPECT_EQ(c->tex->uploadedRGBA(), afterSecond);
        // Stops at the first combination that fails; its trace names the settings.
        if (HasFailure()) return;
      }
  // Clear and Simple round brushes paint nothing, every other combination paints both strokes.
  EXPECT_EQ(cases, 256);
  // Strokes that paint nothing would pass every comparison above, since all three stages would be
  // equal. This bound makes sure that most combinations really changed the canvas twice.
  EXPECT_GE(changedCases, 200);
}

TEST_F(UndoTest, StackDepthAndBadSteps) {
  // With room for one step, the second dot must leave the count at one and raise `stackFull`.
  // Clearing the steps lowers the flag again.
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
  // With no canvas found, both calls must simply return.
  m->UndoLastStep();
  m->RedoLastStep();

  auto* other = engine::GameObject::Create("Other");
  auto* canvas = other->AddComponent<Pinxel::Pinxel>();
  auto* bound = other->AddComponent<Pinxel::PaintUndoManager>();
  EXPECT_TRUE(canvas->undoEnabled);
  auto* scene = engine::GameObject::Create("Scene");
  auto* preset = scene->AddComponent<Pinxel::Pinxel>();
  // The lambda ends the BuildScope as soon as the manager has its canvas. `paintEngine` is thus
  // set while the scope is open, and the manager neither searches for a canvas nor enables undo on
  // the one beside it.
  auto* presetManager = [&] {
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
