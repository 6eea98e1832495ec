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
  const int uploads = c->tex->uploadCount();
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, snapshot);
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
  EXPECT_EQ(c->tex->uploadedRGBA(), snapshot);
  EXPECT_TRUE(undo->steps.empty());
  EXPECT_EQ(undo->redoSteps.size(), 1u);
}

TEST_F(UndoTest, SnapshotFollowsSetDrawingTexture) {
  c->SetDrawingTexture(Solid(64, 48, {1, 2, 3, 255}));
  const auto picture = c->pixels;
  Dot(10, 10);
  undo->UndoLastStep();
  EXPECT_EQ(c->pixels, picture);
}

TEST_F(UndoTest, UndoReplaysTheRestAndRedoDrawsTheStepAgain) {
  Dot(10, 10);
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

TEST_F(UndoTest, ReplayDrawsSamplesButNotTheirJoiningLines) {
  Stroke({ScreenOf(5, 20), ScreenOf(40, 20)});
  ASSERT_EQ(Pixel(*c, 20, 20), kRed) << "the live stroke joined its samples";
  Dot(60, 5);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 5, 20), kRed);
  EXPECT_EQ(Pixel(*c, 40, 20), kRed);
  EXPECT_EQ(Pixel(*c, 20, 20), kWhite);
}

TEST_F(UndoTest, RedoAfterANewStrokePaintsOverIt) {
  Dot(10, 10);
  undo->UndoLastStep();
  c->paintColor = kBlue;
  Dot(11, 10);
  EXPECT_EQ(Pixel(*c, 10, 10), kBlue);
  undo->RedoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), kRed);
}

TEST_F(UndoTest, BitmapStrokesInClearOrSimpleModeAreNotReplayed) {
  c->drawMode = Pinxel::DrawMode::CustomBrush;
  c->SetBitmapBrush(Solid(4, 4, {0, 200, 0, 255}), Pinxel::BrushProperties::Simple, false, true,
                    engine::Color(0, 0, 1, 1), false, false, nullptr);
  Dot(10, 10);
  EXPECT_EQ(Pixel(*c, 10, 10), (engine::Color32{0, 200, 0, 255}));
  c->SetBitmapBrush(Solid(4, 4, {0, 0, 0, 255}), Pinxel::BrushProperties::Default, false, true,
                    engine::Color(0, 0, 1, 1), false, false, nullptr);
  Dot(30, 30);
  Dot(50, 40);
  undo->UndoLastStep();
  EXPECT_EQ(Pixel(*c, 10, 10), kWhite) << "the Simple stroke vanished";
  EXPECT_EQ(Pixel(*c, 30, 30), kBlue) << "the Default bitmap stroke came back";
  EXPECT_EQ(undo->steps[0]->type, 0);
}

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
  EXPECT_EQ(c->patternBrushBytes[0], 20);
}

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

TEST_F(UndoTest, FloodFillStepsReplay) {
  c->SetFloodFIllBrush(engine::Color(0, 1, 0, 1), false);
  Dot(10, 10);
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
  EXPECT_EQ(undo->steps[0]->type, 2);
  c->SetVectorBrush(Pinxel::VectorBrush::Circle, 3, engine::Color(1, 0, 0, 1), nullptr, false, true, false, false);
  Dot(30, 30);
  undo->UndoLastStep();
  EXPECT_EQ(Count(*c, (engine::Color32{0, 255, 0, 255})), 64 * 48);
}

TEST_F(UndoTest, ReplayGivesTheSameBytesTwice) {
  c->useAdditiveColors = true;
  c->paintColor = {30, 60, 90, 140};
  Stroke({ScreenOf(5, 5), ScreenOf(6, 6), ScreenOf(6, 6), ScreenOf(30, 20)});
  Stroke({ScreenOf(50, 40), ScreenOf(10, 30)});
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  const auto once = c->pixels;
  c->CopyUndoPixels(c->pixels);
  undo->UndoRedrawSteps();
  EXPECT_EQ(c->pixels, once);
  EXPECT_NE(once, c->undoPixels);
}

TEST_F(UndoTest, StackDepthAndBadSteps) {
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
  m->UndoLastStep();
  m->RedoLastStep();

  auto* other = engine::GameObject::Create("Other");
  auto* canvas = other->AddComponent<Pinxel::Pinxel>();
  auto* bound = other->AddComponent<Pinxel::PaintUndoManager>();
  EXPECT_TRUE(canvas->undoEnabled);
  auto* scene = engine::GameObject::Create("Scene");
  auto* preset = scene->AddComponent<Pinxel::Pinxel>();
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
