#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "TestSupport.h"

namespace {

// Every frame of every scene, drawn with the renderer's shortcuts (the kept start of the frame, the
// transparent parts of pictures left out, surfaces updated in place), must be the very frame the
// plain renderer draws call by call.
class FrameShortcuts : public ::testing::TestWithParam<const char*> {
 protected:
  nolu::test::TempFolder tmp_{"nolu-shortcuts"};
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                                     .assetRoot = NOLU_ASSET_ROOT}};
  engine::LogCapture log;
  void TearDown() override { engine::Renderer::SetShortcuts(true); }
};

TEST_P(FrameShortcuts, EveryFrameEqualsThePlainRenderer) {
  content::RegisterScenes();
  if (!engine::SceneManager::HasScene(GetParam())) GTEST_SKIP() << GetParam() << " is not registered";
  app.LoadScene(GetParam());
  engine::Frame fast, plain;
  int unchanged = 0;
  // Idle frames, then a press, a drag across the screen and a release, then idle frames again.
  for (int f = 0; f < 70; ++f) {
    if (f >= 20 && f < 45) engine::InputSource::SetPointer({300.0f + 20.0f * float(f - 20), 1100.0f - 8.0f * float(f - 20)}, f < 44);
    app.RunFrames(1);
    engine::Renderer::SetShortcuts(true);
    engine::Renderer::RenderFrame(fast);
    unchanged += engine::Renderer::lastFrameUnchanged();
    engine::Renderer::SetShortcuts(false);
    engine::Renderer::RenderFrame(plain);
    ASSERT_EQ(fast.argb.size(), plain.argb.size());
    ASSERT_TRUE(fast.argb == plain.argb) << GetParam() << ", frame " << f;
  }
  RecordProperty("unchangedFrames", unchanged);
}

// A static background and picture under a sprite that moves and then stops: only the sprite's old
// and new place are drawn again, a frame with nothing moving is seen as unchanged, and much of the
// screen changing draws the frame whole.
TEST(FrameDamage, RedrawsWhatMovedAndSeesUnchangedFrames) {
  nolu::test::TempFolder tmp{"nolu-memo"};
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = tmp.str(),
                                                     .screenWidth = 108, .screenHeight = 192}};
  auto* root = engine::RectTransform::Create("Canvas");
  root->gameObject()->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  auto image = [&](const char* name, engine::Color32 color, engine::Vector2 size) {
    auto* rt = engine::RectTransform::Create(name, root);
    rt->SetSizeDelta(size);
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetPixels32(std::vector<engine::Color32>(16, color));
    texture->Apply(false);
    rt->gameObject()->AddComponent<engine::RawImage>()->texture = texture;
    return rt;
  };
  image("Background", {250, 230, 240, 255}, {108, 192});
  auto* doll = image("Doll", {200, 120, 160, 180}, {60, 120});
  auto* sprite = image("Sprite", {90, 200, 250, 255}, {20, 20});
  engine::Frame fast, plain;
  auto both = [&] {
    app.RunFrames(1);
    engine::Renderer::SetShortcuts(true);
    engine::Renderer::RenderFrame(fast);
    const bool unchanged = engine::Renderer::lastFrameUnchanged();
    engine::Renderer::SetShortcuts(false);
    engine::Renderer::RenderFrame(plain);
    engine::Renderer::SetShortcuts(true);
    EXPECT_TRUE(fast.argb == plain.argb);
    return unchanged;
  };
  auto area = [](engine::RectInt r) { return r.width * r.height; };
  for (int f = 0; f < 4; ++f) {
    sprite->SetAnchoredPosition({float(f * 3), 0});
    EXPECT_FALSE(both()) << "the sprite moved";
    if (f > 0) {
      // Its old and new place, drawn again over the last frame, not the whole screen.
      EXPECT_GE(area(engine::Renderer::lastRedrawn()), 23 * 20);
      EXPECT_LE(area(engine::Renderer::lastRedrawn()), 30 * 26);
    }
  }
  both();
  EXPECT_TRUE(both()) << "nothing moved";
  EXPECT_EQ(area(engine::Renderer::lastRedrawn()), 0);
  doll->SetAnchoredPosition({5, 5});
  EXPECT_FALSE(both()) << "a layer under the sprite moved";
  EXPECT_TRUE(both());
  // Much of the screen changing is drawn whole.
  root->gameObject()->SetActive(false);
  both();
  EXPECT_EQ(area(engine::Renderer::lastRedrawn()), 108 * 192);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameShortcuts,
                         ::testing::Values("PaintDemo", "UiSample", "ShellSample", "RenderSample", "AdSample", "IntroScene",
                                           "MainScene", "ClothScene"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
