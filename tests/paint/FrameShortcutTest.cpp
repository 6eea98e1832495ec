#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/render/Renderer.h"

namespace {

// Every frame of every scene, drawn with the renderer's shortcuts (the kept start of the frame, the
// transparent parts of pictures left out, surfaces updated in place), must be the very frame the
// plain renderer draws call by call.
class FrameShortcuts : public ::testing::TestWithParam<const char*> {
 protected:
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = ::testing::TempDir() + "nolu-shortcuts",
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

INSTANTIATE_TEST_SUITE_P(Scenes, FrameShortcuts,
                         ::testing::Values("PaintDemo", "UiSample", "ShellSample", "RenderSample", "AdSample", "IntroScene",
                                           "MainScene", "ClothScene"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
