/*
 * Calls the demo controller's button methods directly and checks the settings and pixels they
 * leave on the canvas. The fixture builds a canvas with an undo manager, wires both and a few
 * small textures into the controller, and runs a frame before each test. Brush tests read the
 * canvas fields, while the undo test also paints a real stroke through the pointer.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/assets/Sprite.h"
#include "paint/PaintDemoController.h"

namespace {

using painttest::CanvasTest;
using painttest::Solid;

class DemoTest : public CanvasTest {
 protected:
  Pinxel::Pinxel* c = nullptr;
  Pinxel::PaintUndoManager* undo = nullptr;
  Pinxel::PaintDemoController* demo = nullptr;
  std::shared_ptr<engine::Texture2D> surface = Solid(64, 48, {240, 230, 220, 255});
  std::shared_ptr<engine::Texture2D> mask = Solid(64, 48, {0, 0, 0, 0});

  void SetUp() override {
    CanvasTest::SetUp();
    // The undo option has to be on for the GetComponent call below to find a manager.
    c = MakeCanvas({.undo = true});
    undo = c->GetComponent<Pinxel::PaintUndoManager>();
    auto* go = engine::GameObject::Create("Demo");
    demo = go->AddComponent<Pinxel::PaintDemoController>();
    demo->paintEngine = c;
    demo->undoManager = undo;
    demo->paintSurface = surface;
    demo->maskTexture = mask;
    demo->brushExample1 = Solid(8, 8, {0, 0, 0, 255});
    demo->patternExample1 = Solid(4, 4, {5, 6, 7, 255});
    auto sheet = Solid(16, 16, {9, 9, 9, 255});
    // The two sprites are different cut-outs of one 16 x 16 sheet, 8 x 8 and 4 x 4, so a texture's
    // width tells which one it came from.
    demo->patternSprite = engine::Sprite::Create(sheet, engine::Rect(0, 0, 8, 8));
    demo->patternSprite2 = engine::Sprite::Create(sheet, engine::Rect(8, 8, 4, 4));
    // Comes last because the controller's Start reads the fields assigned above.
    Frame();
  }
};

TEST_F(DemoTest, StartConvertsTheSecondSpriteAndResets) {
  // The fixture leaves patternExample2 unset, so a texture here was made by the controller. Its
  // width of 4 is that of the sprite's rectangle, not of the 16-pixel sheet.
  ASSERT_TRUE(demo->patternExample2);
  EXPECT_EQ(demo->patternExample2->width(), 4);
  EXPECT_EQ(Pixel(*c, 0, 0), (engine::Color32{240, 230, 220, 255}));
  EXPECT_TRUE(c->drawEnabled);
  EXPECT_FALSE(c->useLockArea || c->useMaskLayerOnly || c->useThreshold);
}

// The presets run one after another on the same canvas, so each also has to replace what the last
// one left. The order matters: the red expected after the second preset was set by the first.
TEST_F(DemoTest, BrushPresets) {
  demo->SetUpVectorBrushType();
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::Default);
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->brushSize, 32);
  EXPECT_EQ(c->paintColor, (engine::Color32{255, 0, 0, 255}));
  EXPECT_FALSE(c->useAdditiveColors);
  EXPECT_FALSE(c->canDrawOnBlack);

  demo->SetUpVectorBrushType2();
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::Default) << "SetVectorBrush sets Default after the preset's Pattern";
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Pattern);
  EXPECT_EQ(c->pattenTexture, demo->patternExample1);
  EXPECT_EQ(c->paintColor, (engine::Color32{255, 0, 0, 255})) << "a pattern keeps the paint colour";

  demo->SetUpBitmapBrushType1();
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::CustomBrush);
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->paintColor, (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(c->customBrush, demo->brushExample1);
  EXPECT_TRUE(c->canDrawOnBlack);
  EXPECT_FALSE(c->useCustomBrushAlpha);

  demo->SetUpBitmapBrushType2();
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Pattern);
  // patternExample1 is 4 wide, so 8 shows that this preset does not use it; patternSprite is 8
  // wide.
  EXPECT_EQ(c->customPatternWidth, 8);
  demo->SetUpBitmapBrushType3();
  EXPECT_EQ(c->pattenTexture, demo->patternExample2);

  demo->SetUppFlooodFillBrush();
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::FloodFill);
  EXPECT_EQ(c->paintColor, (engine::Color32{0, 255, 0, 255}));
  EXPECT_FALSE(c->useLockArea);
  EXPECT_TRUE(c->drawEnabled);
}

TEST_F(DemoTest, LockToggleUndoRedoAndReset) {
  // The first call turns the three lock settings on together, the second turns all of them off.
  // The second is also needed so that the stroke below is not held back by the mask.
  demo->ToogleLockMask();
  EXPECT_TRUE(demo->lockMode);
  EXPECT_TRUE(c->useLockArea && c->useMaskLayerOnly && c->useThreshold);
  // The mask has as many bytes as the canvas, four for each pixel.
  EXPECT_EQ(c->maskPixels.size(), c->pixels.size());
  demo->ToogleLockMask();
  EXPECT_FALSE(c->useLockArea || c->useMaskLayerOnly || c->useThreshold);

  demo->SetUpVectorBrushType();
  Stroke({ScreenOf(30, 20)});
  EXPECT_EQ(Pixel(*c, 30, 20), (engine::Color32{255, 0, 0, 255}));
  demo->DoUndo();
  EXPECT_EQ(Pixel(*c, 30, 20), (engine::Color32{240, 230, 220, 255}));
  demo->DoRedo();
  EXPECT_EQ(Pixel(*c, 30, 20), (engine::Color32{255, 0, 0, 255}));
  // The reset brings back the surface and also empties the history, so the stroke just redone
  // can't be undone afterwards.
  demo->DoReset();
  EXPECT_TRUE(undo->steps.empty());
  EXPECT_EQ(Pixel(*c, 30, 20), (engine::Color32{240, 230, 220, 255}));
}

}  // namespace
