/*
 * Exercises the small sample components: tiles that hide and count in the preferences, a settings
 * popup with a delayed hide, version text, and a notice that fades. Each test builds its objects
 * by hand, wires the controller's fields itself and moves time forward through the headless
 * Application.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/samples/SampleTile.h"
#include "shell/samples/ShellSampleController.h"
#include "shell/samples/UiSampleController.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class SampleBehavioursTest : public ::testing::Test {
 protected:
  // The popup and notice tests check values that change over time, so the tween engine is
  // installed before any component is made.
  void SetUp() override { Tweens::Install(); }
  nolu::test::TempFolder tmp_{"nolu-samples"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
};

TEST_F(SampleBehavioursTest, TilesHideAndCountInThePreferences) {
  // Hide adds to a stored count, so the key is cleared to make the expected 2 come from these two
  // tiles alone.
  PlayerPrefs::DeleteKey(samples::SampleTile::kHiddenKey);
  auto* a = GameObject::Create("Red")->AddComponent<samples::SampleTile>();
  auto* b = GameObject::Create("Blue")->AddComponent<samples::SampleTile>();
  LogCapture log;
  a->Hide();
  b->Hide();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(samples::SampleTile::kHiddenKey), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RenderSample: Blue tile hidden"));
}

TEST_F(SampleBehavioursTest, SettingPopupClosesOnceAndReopeningCancelsTheHide) {
  auto* ctl = GameObject::Create("Ctl")->AddComponent<samples::ShellSampleController>();
  RectTransform* popup = RectTransform::Create("Popup");
  RectTransform* box = RectTransform::Create("Box", popup);
  popup->gameObject()->SetActive(false);
  // The controller gets both parts: the popup is the object switched on and off, and the box
  // inside it is the one whose scale is checked.
  ctl->settingPopup = popup;
  ctl->settingBox = box;

  ctl->CloseSetting();  // closed already: nothing to do
  EXPECT_FALSE(ctl->IsInvoking("HideSetting"));
  ctl->OpenSetting();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  app.RunSeconds(0.5f);
  ctl->CloseSetting();
  ctl->CloseSetting();  // a second tap while closing changes nothing
  app.RunSeconds(0.1f);
  ctl->OpenSetting();  // reopened before the close ended: stays open
  // With the 0.1 s before reopening, this reaches 0.7 s after the close tap. The popup must still
  // be active, at full scale.
  app.RunSeconds(0.6f);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_NEAR(box->localScale().x, 1, 1e-3);
  ctl->CloseSetting();
  // The extra 0.1 s puts the check past the close time, when the delayed hide has run.
  app.RunSeconds(samples::ShellSampleController::kPopupCloseSeconds + 0.1f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SampleBehavioursTest, VersionFillsTheFirstPlaceholderOnly) {
  using C = samples::ShellSampleController;
  EXPECT_EQ(C::FormatVersion("Nolu {0}", "1.0.0"), "Nolu 1.0.0");
  // The second {0} stays as literal text, because replacement stops after the first match.
  EXPECT_EQ(C::FormatVersion("{0} / {0}", "2"), "2 / {0}");
  EXPECT_EQ(C::FormatVersion("no placeholder", "2"), "no placeholder");
}

TEST_F(SampleBehavioursTest, TappedItemNamesItselfEvenWhenItsObjectIsGone) {
  auto* ctl = GameObject::Create("Ctl")->AddComponent<samples::UiSampleController>();
  RectTransform* noticeRt = RectTransform::Create("Notice");
  ctl->notice = noticeRt->gameObject()->AddComponent<Text>();
  // The label is passed separately from the object, so a null object still produces the full
  // notice.
  ctl->Tapped(nullptr, "Item 3");
  EXPECT_EQ(ctl->notice->text, "Tapped Item 3");
  app.RunSeconds(0.3f);
  EXPECT_NEAR(ctl->notice->color.a, 1, 1e-3);
  // The notice is opaque at 0.3 s and must have faded out by 1.8 s.
  app.RunSeconds(1.5f);
  EXPECT_NEAR(ctl->notice->color.a, 0, 1e-3);
}

}  // namespace
