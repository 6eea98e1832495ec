/*
 * Drives the title canvas through its settings popups, the room it makes for a banner, its
 * replacement on going home, and the app info text. The canvas outlives loads of the studio and
 * the dressing room, but ResetIntro() ends in a fresh title with a new canvas, so tests fetch it
 * again after that.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"

namespace frontendtest {
namespace {

class IntroCanvasTest : public FrontEndTest {};

TEST_F(IntroCanvasTest, GearOpensTheSmallPopupOutsideTheDressingRoomAndTheFullOneInIt) {
  struct Case {
    const char* scene;
    bool full;
  };
  Open("IntroScene");
  for (Case k : {Case{"IntroScene", false}, Case{"MainScene", false}, Case{"ClothScene", true}}) {
    SCOPED_TRACE(k.scene);
    // The title is already open in the first round, so it is not loaded a second time. The other
    // two scenes build no canvas of their own, and Canvas() finds the one from the title.
    if (SceneManager::activeSceneName() != k.scene) Open(k.scene);
    IntroCanvas* c = Canvas();
    c->OnClickOpenSetting();
    EXPECT_EQ(Shown(c->m_SettingPop), k.full);
    EXPECT_EQ(Shown(c->m_SmallSettingPop), !k.full);
    EXPECT_FALSE(Shown(c->m_SettingBtn));
    c->OnClickCloseSetting();
    EXPECT_FALSE(Shown(c->m_SettingPop));
    EXPECT_FALSE(Shown(c->m_SmallSettingPop));
    EXPECT_TRUE(Shown(c->m_SettingBtn));
  }
}

TEST_F(IntroCanvasTest, BannerMovesTheTopEdgeDownAndBackWithFillAndStaysWithoutFill) {
  struct Case {
    const char* profile;
    bool fills;
  };
  for (Case k : {Case{"default", true}, Case{"nofill", false}}) {
    SCOPED_TRACE(k.profile);
    ASSERT_TRUE(sdk::Services::Configure(k.profile));
    if (!Canvas()) Open("IntroScene");  // later rounds start on the fresh title of the home before
    IntroCanvas* c = Canvas();
    RectTransform* top = c->bannerChangeTransforms[0];
    // The 12 is a marker: the banner may change the y offset alone, and x must still be 12 at the
    // end.
    top->SetOffsetMax({12, 0});
    AdsManager* ads = AdsManager::Instance;
    ads->RequestBanner();
    Seconds(0.5f);
    // The offset is minus the banner's height measured in the canvas root's rectangle, since
    // negative y moves the top edge down. Without fill nothing moves.
    const float expected = k.fills ? -ads->GetBannerHeight(c->bannerCanvasRoot->rect()) : 0.0f;
    // A height of zero would let the comparison below pass without any movement, so it is ruled
    // out first.
    if (k.fills) {
      EXPECT_LT(expected, 0);
    }
    EXPECT_FLOAT_EQ(top->offsetMax().y, expected);
    EXPECT_FLOAT_EQ(top->offsetMax().x, 12);
    ads->DestroyBanner();
    EXPECT_FLOAT_EQ(top->offsetMax().y, 0);
    EXPECT_FLOAT_EQ(top->offsetMax().x, 12);
    // Goes home so that the next profile starts with a new canvas and untouched offsets.
    c->ResetIntro();
  }
}

TEST_F(IntroCanvasTest, DestroyedCanvasNoLongerListensToTheBanner) {
  Open("IntroScene");
  IntroCanvas* c = Canvas();
  const int before = AdsManager::OnLoadedBanner.listenerCount();
  c->ResetIntro();
  // The fresh canvas subscribed, the old one left: the count is unchanged.
  EXPECT_EQ(AdsManager::OnLoadedBanner.listenerCount(), before);
  // Raises the event once more after the old canvas is gone; a listener left behind would be
  // called on a destroyed object here.
  AdsManager::OnLoadedBanner.Invoke(true);
}

TEST_F(IntroCanvasTest, AppInfoFormatsTheVersionIntoTheTranslatedTextEachTimeItOpens) {
  Open("IntroScene");
  IntroCanvas* c = Canvas();
  {
    BuildScope scope;
    // The title scene has no localisation manager, so the test makes one and supplies the text
    // directly. The placeholder stands twice to show that both places are filled.
    auto* loc = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    loc->language = "English";
    loc->SetTexts({{"English", {{"AppInfo", "Nolu {0} / {0}"}}}});
  }
  c->OnClickAppInfo();
  Seconds(0.1f);  // the label's own start must not wipe the formatted text
  EXPECT_TRUE(Shown(c->m_AppInfo_BG));
  const std::string v = Application::version();
  EXPECT_EQ(c->m_AppInfo_LocalizeText->Text->text, "Nolu " + v + " / " + v);
  c->OnClickAppInfo_Exit();
  EXPECT_FALSE(Shown(c->m_AppInfo_BG));
}

}  // namespace
}  // namespace frontendtest
