/*
 * Draws small canvases without a window and checks single pixels of the finished frame. A test
 * builds its hierarchy with MakeCanvas and Box, calls Render to run one application frame and fill
 * the shared frame buffer, then reads colours through At. Positions are given in canvas units and
 * read back in pixels, ten units to a pixel except where a camera viewport shrinks the canvas
 * further. Pixel checks see the state of the last Render, so a change to the scene needs another
 * call first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// A 108 x 192 screen: the canvas keeps the 1080 x 1920 reference layout at a tenth of its size.
class UiDrawTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-ui-draw"};
  Application app{ApplicationOptions{
      .headless = true, .dataDir = tmp_.str(), .screenWidth = 108, .screenHeight = 192}};
  Frame frame;

  RectTransform* MakeCanvas() {
    RectTransform* rt = RectTransform::Create("Canvas");
    rt->gameObject()->AddComponent<Canvas>();
    rt->gameObject()->AddComponent<CanvasScaler>();
    return rt;
  }
  // An image filling the canvas rectangle (x0, y0)-(x1, y1) in reference units from the bottom-left.
  static Image* Box(Transform* parent, float x0, float y0, float x1, float y1, Color c) {
    RectTransform* rt = RectTransform::Create("Box", parent);
    // With both anchors and the pivot at the bottom-left corner, the anchored position is the
    // box's lower left corner and the size delta is its full size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x0, y0});
    rt->SetSizeDelta({x1 - x0, y1 - y0});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = c;
    return img;
  }
  static bool Near(std::uint32_t a, std::uint32_t b) {
    // Compares the blue, green and red bytes and leaves out the top one. A difference of up to 2
    // per channel is allowed for rounding in blended colours.
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
    return true;
  }
  // Pixel at (x, y) with y from the bottom, as 0xRRGGBB (frames here are opaque).
  std::uint32_t At(int x, int y) const {
    // The frame stores its top row first, so y is flipped: in a frame 192 high, y = 0 reads row
    // 191.
    return frame.argb[std::size_t(frame.height - 1 - y) * std::size_t(frame.width) + std::size_t(x)] & 0xFFFFFFu;
  }
  void Render() {
    // The application frame runs before drawing, so changes made by the test are processed before
    // the picture is taken.
    app.RunFrames(1);
    Renderer::RenderFrame(frame);
  }
};

TEST_F(UiDrawTest, ImagesDrawInHierarchyOrderWithGroupAlphaAndMasks) {
  RectTransform* canvas = MakeCanvas();
  Box(canvas, 0, 0, 1080, 1920, Color::red());
  Image* half = Box(canvas, 0, 960, 1080, 1920, Color::blue());
  half->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* window = Box(canvas, 200, 200, 400, 400, Color::white());
  window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  // The child is placed from the window's corner at (200, 200), so it covers canvas units 0 to
  // 800, pixels 0 to 80. The mask leaves only pixels 20 to 40 of it, which is why (50, 30) stays
  // red.
  Box(window->transform(), -200, -200, 600, 600, Color::green());
  Render();
  EXPECT_EQ(At(10, 10), 0xFF0000u);
  EXPECT_TRUE(Near(At(10, 150), 0x800080u)) << "half-transparent blue over red";
  EXPECT_EQ(At(30, 30), 0x00FF00u) << "the child inside its mask";
  EXPECT_EQ(At(50, 30), 0xFF0000u) << "the child is clipped by the mask";
  EXPECT_EQ(At(30, 50), 0xFF0000u);

  // An inactive object draws nothing; a group at alpha 0 hides its subtree.
  half->gameObject()->SetActive(false);
  window->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
  Render();
  EXPECT_EQ(At(10, 150), 0xFF0000u);
  EXPECT_EQ(At(30, 30), 0xFF0000u);
}

TEST_F(UiDrawTest, SpritesAndTexturesShowTheirPixels) {
  RectTransform* canvas = MakeCanvas();
  auto tex = std::make_shared<Texture2D>(2, 1);
  // Point filtering keeps the two texels pure when they are stretched over many pixels; blending
  // between them would spoil the exact colour checks.
  tex->filterMode = FilterMode::Point;
  const Color32 px[] = {Color32{255, 255, 0, 255}, Color32{0, 255, 255, 255}};
  tex->SetPixels32(px);
  tex->Apply();
  Image* img = Box(canvas, 0, 0, 1080, 960, Color::white());
  img->sprite = Sprite::Create(tex, Rect{1, 0, 1, 1});  // the right pixel only
  RectTransform* rawRt = RectTransform::Create("Raw", canvas);
  // Anchored along the whole top edge with the pivot there, a size delta of (0, 960) means full
  // width and the upper half of the canvas.
  rawRt->SetAnchors({0, 1}, {1, 1});
  rawRt->SetPivot({0.5f, 1});
  rawRt->SetSizeDelta({0, 960});
  auto* raw = rawRt->gameObject()->AddComponent<RawImage>();
  raw->texture = tex;
  Render();
  EXPECT_EQ(At(50, 40), 0x00FFFFu);
  EXPECT_EQ(At(20, 150), 0xFFFF00u);
  EXPECT_EQ(At(90, 150), 0x00FFFFu);
  // Preserve aspect: a 1 x 1 sprite in a wide rectangle is a square on the pivot's side (left).
  img->preserveAspect = true;
  Render();
  // The rectangle is 108 x 96 pixels, so the square is 96 wide and ends at x = 96. Pixel 50 is
  // inside it, and 104 shows the empty background.
  EXPECT_EQ(At(50, 48), 0x00FFFFu);
  EXPECT_EQ(At(104, 48), 0x000000u);
}

TEST_F(UiDrawTest, TextDrawsKoreanAndCyrillicGlyphsInsideItsRectangle) {
  RectTransform* canvas = MakeCanvas();
  Box(canvas, 0, 0, 1080, 1920, Color::white());
  RectTransform* rt = RectTransform::Create("Label", canvas);
  // Centred on the canvas, 1000 x 400 units cover pixels 4 to 104 across and 76 to 116 up, the
  // bounds used by inRect below.
  rt->SetSizeDelta({1000, 400});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 160;
  text->color = Color::black();
  text->alignment = TextAnchor::MiddleCenter;
  // Both strings go through the same Text component, so the second pass also shows that a changed
  // string is drawn anew.
  for (const char* s : {"한국어", "Привет"}) {
    text->text = s;
    Render();
    int dark = 0, outside = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 108; ++x) {
        bool isDark = (At(x, y) & 0xFF) < 128;
        bool inRect = x >= 4 && x < 104 && y >= 76 && y < 116;
        dark += isDark && inRect;
        outside += isDark && !inRect;
      }
    EXPECT_GT(dark, 40) << s;
    EXPECT_EQ(outside, 0) << s;
    EXPECT_GT(text->preferredWidth(), 300) << s;
  }
}

TEST_F(UiDrawTest, CameraCanvasFillsItsCamerasViewport) {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->rect = {0, 0.25f, 1, 0.5f};  // letterboxed: the middle half of the screen
  cam->backgroundColor = Color::black();
  RectTransform* canvasRt = MakeCanvas();
  auto* canvas = canvasRt->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  Box(canvasRt, 0, 0, 1080, 1920, Color::green());  // the left half of a 2160-wide canvas
  Render();
  // The viewport is pixels 48 to 144, 96 high, which gives 96 / 1920 = 0.05 pixels per unit. The
  // box's 1080 units are therefore 54 pixels wide: x = 20 is inside and x = 80 is not.
  EXPECT_EQ(At(20, 96), 0x00FF00u);
  EXPECT_EQ(At(80, 96), 0x000000u);
  EXPECT_EQ(At(54, 20), 0x000000u) << "outside the viewport";
  EXPECT_EQ(At(54, 170), 0x000000u);
  // The canvas keeps the reference layout inside the viewport (half the screen's height).
  EXPECT_NEAR(canvas->appliedScaleFactor(), 0.05f, 1e-4f);
  EXPECT_NEAR(canvasRt->rect().height, 1920, 0.01f);
  EXPECT_NEAR(canvasRt->rect().width, 2160, 0.01f);
}

}  // namespace
