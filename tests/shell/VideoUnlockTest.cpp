// The offer dialog as the unlock helper wires it: the buttons found by name, one No listener however
// often a scene connects, the Ok listener of the last offer only, and the reward's mark on a button.
#include "shell/VideoUnlock.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/IntroCanvas.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class VideoUnlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildScope scope;
    RectTransform* front = RectTransform::Create("IntroCanvas");
    intro = front->gameObject()->AddComponent<IntroCanvas>();
    RectTransform* pannel = RectTransform::Create("ADVPannel", front);
    intro->m_ADVPannel = pannel->gameObject();
    intro->m_ADVPop = RectTransform::Create("ADVPop", pannel)->gameObject();
    ok = RectTransform::Create("OkButton", intro->m_ADVPop->transform())->gameObject()->AddComponent<Button>();
    no = RectTransform::Create("NoButton", intro->m_ADVPop->transform())->gameObject()->AddComponent<Button>();
    pannel->gameObject()->SetActive(false);
  }

  Application app{ApplicationOptions{.headless = true, .dataDir = nolu::test::TempPath("nolu-shell-unlock")}};
  IntroCanvas* intro = nullptr;
  Button* ok = nullptr;
  Button* no = nullptr;
};

TEST_F(VideoUnlockTest, DialogButtonsAreWiredOnceAndTheLastOfferOwnsOk) {
  VideoUnlock unlock("no Ok here");
  int refused = 0;
  unlock.Connect(intro, [&] { ++refused; });
  unlock.Connect(intro, [&] { ++refused; });  // a second start-up of the same scene
  EXPECT_EQ(unlock._ADVOK.get(), ok);
  EXPECT_EQ(unlock._ADVNO.get(), no);
  EXPECT_EQ(unlock._ADVbuttons.size(), 2u) << "found in a hidden dialog too";
  intro->OnClickADVPannel(true);
  no->Press();
  EXPECT_EQ(refused, 1);

  std::vector<int> asked;
  unlock.Offer([&] { asked.push_back(1); });
  EXPECT_TRUE(intro->m_ADVPannel->activeSelf());
  unlock.Offer([&] { asked.push_back(2); });
  ok->Press();
  EXPECT_EQ(asked, std::vector<int>{2});
  unlock.Close();
  EXPECT_FALSE(intro->m_ADVPannel->activeSelf());

  // A scene gone takes its No listener with it; the dialog lives on.
  unlock.Disconnect();
  intro->OnClickADVPannel(true);
  no->Press();
  EXPECT_EQ(refused, 1);
}

TEST_F(VideoUnlockTest, RewardHidesTheBadgeAndRewiresTheButton) {
  BuildScope scope;
  GameObject* item = RectTransform::Create("Item")->gameObject();
  auto* button = item->AddComponent<Button>();
  item->AddComponent<Image>();
  GameObject* badge = RectTransform::Create("LockRock", item->transform())->gameObject();
  badge->AddComponent<Image>();
  int locked = 0, worn = 0;
  button->onClick.AddListener([&] { ++locked; });

  VideoUnlock::Unbadge(item);
  VideoUnlock::Rewire(item, [&] { ++worn; });
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(item->activeSelf());
  button->Press();
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(worn, 1);
  VideoUnlock::Unbadge(nullptr);
  VideoUnlock::Rewire(nullptr, [] {});
}

}  // namespace
