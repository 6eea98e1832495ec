/*
 * Checks two ways of fitting content to a screen: ResolutionFix narrows the camera to a 9:16 area,
 * and SafeArea moves a panel's anchors to the usable part of the screen. Both tests give the
 * headless Application an exact screen size and build their components inside a BuildScope, then
 * compare fractions of the screen.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "shell/ResolutionFix.h"
#include "shell/SafeArea.h"
#include "TestSupport.h"

using namespace engine;

namespace {

TEST(ResolutionFixTest, LetterboxesTheCameraToNineBySixteen) {
  struct Case {
    int w, h;
    Rect expected;
  };
  // At 1080 wide, 9:16 needs 1920 of the 2400 rows: 0.8 of the height, with 0.1 left on each side.
  // At 2048 high it needs 1152 of the 1536 columns: 0.75, with 0.125 on each side.
  const Case cases[] = {
      {1080, 2400, {0, 0.1f, 1, 0.8f}},     // narrower: bars above and below
      {1536, 2048, {0.125f, 0, 0.75f, 1}},  // wider: bars left and right
      {1080, 1920, {0, 0, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
    nolu::test::TempFolder tmp{"fit"};
    Application app{ApplicationOptions{.headless = true, .dataDir = tmp.str(), .screenWidth = k.w,
                                       .screenHeight = k.h}};
    Camera* cam = nullptr;
    {
      BuildScope scope;
      cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
      cam->gameObject()->AddComponent<ResolutionFix>();
    }
    // No frame has run since the scope closed, so the camera must already be fitted by then.
    EXPECT_NEAR(cam->rect.x, k.expected.x, 1e-5);
    EXPECT_NEAR(cam->rect.y, k.expected.y, 1e-5);
    EXPECT_NEAR(cam->rect.width, k.expected.width, 1e-5);
    EXPECT_NEAR(cam->rect.height, k.expected.height, 1e-5);
  }
}

int AppliedLines() {
  int n = 0;
  // Searching with rfind from position 0 matches the prefix only at the start of a line. The whole
  // history is counted, so the test clears it first.
  for (const LogEntry& e : Log::History()) n += e.text.rfind("New safe area applied to", 0) == 0 ? 1 : 0;
  return n;
}

TEST(SafeAreaTest, AppliesAtStartAndAgainOnlyWhenTheAreaChanges) {
  nolu::test::TempFolder tmp{"safe"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp.str(), .screenWidth = 1000,
                                     .screenHeight = 2000}};
  Screen::SetSafeArea(Rect{0, 100, 1000, 1800});
  Log::ClearHistory();
  SafeArea* area = nullptr;
  {
    BuildScope scope;
    auto* rt = RectTransform::Create("SafePanel");
    area = rt->gameObject()->AddComponent<SafeArea>();
    area->useLeft = false;  // the left edge stays at the screen edge
  }
  app.RunFrames(10);
  // Ten frames but one line: an unchanged area is not applied again.
  EXPECT_EQ(AppliedLines(), 1);
  EXPECT_TRUE(Log::Contains("New safe area applied to SafePanel: x=0, y=100, w=1000, h=1800 on full extents w=1000, h=2000"));
  auto* rt = area->Panel.get();
  // 100 / 2000 gives 0.05 for the lower anchor, and (100 + 1800) / 2000 gives 0.95 for the upper.
  EXPECT_FLOAT_EQ(rt->anchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(rt->anchorMax().y, 0.95f);

  Screen::SetSafeArea(Rect{60, 100, 880, 1800});
  app.RunFrames(10);
  EXPECT_EQ(AppliedLines(), 2);
  EXPECT_FLOAT_EQ(rt->anchorMin().x, 0);  // useLeft off
  // (60 + 880) / 1000 gives 0.94. The left anchor would be 0.06 if useLeft were on.
  EXPECT_FLOAT_EQ(rt->anchorMax().x, 0.94f);
  // The full area is remembered, including the left inset that was not applied.
  EXPECT_EQ(area->LastSafeArea.x, 60);
}

}  // namespace
