/*
 * Drives the headless paint demo as a player would: pointer positions go in through InputSource,
 * frames run, and the canvas bytes are read back. SetUp loads the scene and keeps raw pointers to
 * its canvas and controller, which the tests inspect after taps and drags. Canvas pixels and
 * buttons are reached through two small mappings to screen positions, so a change to the scene's
 * layout has to be matched in them.
 */
#include <gtest/gtest.h>

#include "content/scenes/PaintDemo.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "paint/PaintDemoController.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"
#include "TestSupport.h"

namespace {

// The scene's canvas covers screen x 90..990, y 620..1800 with a 512 x 672 texture; buttons sit in two
// rows of five below it, in the order Vector, Pattern, Bitmap 1, Bitmap 2, Bitmap 3 / Fill, Lock,
// Undo, Redo, Reset.
class PaintDemoScene : public ::testing::Test {
 protected:
  // Declared before app, whose options take its path: members are built in this order and
  // destroyed in reverse, so the folder outlives the application.
  nolu::test::TempFolder tmp_{"nolu-paintdemo"};
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                                     .assetRoot = NOLU_ASSET_ROOT}};
  Pinxel::Pinxel* canvas = nullptr;
  Pinxel::PaintDemoController* demo = nullptr;

  void SetUp() override {
    content::RegisterPaintDemoScene();
    app.LoadScene("PaintDemo");
    app.RunFrames(2);
    canvas = engine::FindObjectOfType<Pinxel::Pinxel>();
    demo = engine::FindObjectOfType<Pinxel::PaintDemoController>();
  }
  static engine::Vector2 ScreenOfPixel(int x, int y) {
    // The added half aims at the middle of the pixel: pixel (100, 440) maps to about (266.7,
    // 1393.5).
    return {90 + (x + 0.5f) / 512 * 900, 620 + (y + 0.5f) / 672 * 1180};
  }
  // Button 7 (Undo) is column 2 of the lower row: x = 144 + 2 * 198 = 540, y = 350.
  static engine::Vector2 Button(int i) { return {144 + 198.0f * static_cast<float>(i % 5), i < 5 ? 500.0f : 350.0f}; }
  void Tap(engine::Vector2 at) {
    // Press and release get a frame each, so the scene sees both states.
    engine::InputSource::SetPointer(at, true);
    app.RunFrames(1);
    engine::InputSource::SetPointer(at, false);
    app.RunFrames(1);
  }
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    // steps must be above zero because it divides. Both ends are included, so 6 steps hold the
    // pointer down for 7 frames; from pixel 100 to 190 that is 15 pixels a frame, meeting 145 at i
    // = 3.
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      engine::InputSource::SetPointer(from + (to - from) * t, true);
      app.RunFrames(1);
    }
    engine::InputSource::SetPointer(to, false);
    app.RunFrames(1);
  }
  engine::Color32 Pixel(int x, int y) const {
    const std::uint8_t* p = canvas->pixels.data() + (static_cast<std::size_t>(y) * canvas->texWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

const engine::Color32 kRed{255, 0, 0, 255};

TEST_F(PaintDemoScene, StartsWithTheSurfaceAndPresetsComeFromTheButtons) {
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(demo);
  EXPECT_EQ(canvas->texWidth, 512);
  EXPECT_EQ(canvas->texHeight, 672);
  ASSERT_TRUE(demo->paintSurface);
  const auto surface = demo->paintSurface->GetRawTextureData();
  EXPECT_EQ(canvas->pixels, std::vector<std::uint8_t>(surface.begin(), surface.end()))
      << "Start resets the canvas to the surface";
  EXPECT_TRUE(canvas->drawEnabled);
  ASSERT_TRUE(demo->patternExample2);

  Tap(Button(2));
  EXPECT_EQ(canvas->drawMode, Pinxel::DrawMode::CustomBrush);
  EXPECT_EQ(canvas->customBrushWidth, 64);
  Tap(Button(5));
  EXPECT_EQ(canvas->drawMode, Pinxel::DrawMode::FloodFill);
  Tap(Button(1));
  EXPECT_EQ(canvas->brushMode, Pinxel::BrushProperties::Pattern);
  Tap(Button(0));
  EXPECT_EQ(canvas->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(canvas->brushSize, 32);
}

TEST_F(PaintDemoScene, StrokeUndoRedoAndLockedColouring) {
  Tap(Button(0));
  const auto surface = canvas->pixels;
  Drag(ScreenOfPixel(100, 440), ScreenOfPixel(190, 440), 6);
  EXPECT_EQ(Pixel(145, 440), kRed);
  EXPECT_EQ(canvas->tex->uploadedRGBA(), canvas->pixels);
  Tap(Button(7));
  EXPECT_EQ(canvas->pixels, surface);
  Tap(Button(8));
  EXPECT_EQ(Pixel(190, 440), kRed);
  Tap(Button(9));
  EXPECT_EQ(canvas->pixels, surface);
  EXPECT_TRUE(canvas->GetComponent<Pinxel::PaintUndoManager>()->steps.empty());

  // Locked: a stroke that starts inside the heart and runs out of it only colours the heart.
  Tap(Button(6));
  EXPECT_TRUE(demo->lockMode);
  // Moves 22.5 pixels a frame and passes y 552.5 on the way, so an unpainted pixel at 550 comes
  // from the lock and not from a stroke that stopped early.
  Drag(ScreenOfPixel(145, 440), ScreenOfPixel(145, 620), 8);
  EXPECT_EQ(Pixel(145, 440), kRed);
  EXPECT_NE(Pixel(145, 550), kRed) << "outside the heart's outline";
  EXPECT_NE(Pixel(145, 620), kRed);
  EXPECT_GT(canvas->CountUnmaskedPixels(), 1000);
}

}  // namespace
