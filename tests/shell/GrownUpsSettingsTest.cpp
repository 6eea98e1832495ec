/*
 * Runs the grown-ups' settings on the title scene together with the gate, the language choice, the
 * sound switches and the review flow. The fixture opens the title, then adds a gate and a settings
 * panel whose doll callbacks work on plain counters. Tests press the same handlers as the buttons
 * and then look at panels, managers and stored preferences.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "GateSupport.h"
#include "shell/GrownUpsSettings.h"
#include "shell/LanguageChoice.h"

namespace frontendtest {
namespace {

class GrownUpsSettingsTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // The title must be open first, because the panels below are hung under its canvas.
    Open("IntroScene");
    gate = gatetest::MakeGate();
    BuildScope scope;
    GameObject* panel = Ui("GrownUpsSettings", Canvas()->transform(), false);
    settings = panel->AddComponent<GrownUpsSettings>();
    settings->canvas = Canvas();
    settings->settingsPannel = panel;
    settings->confirmPannel = Ui("DeleteAllAsk", Canvas()->transform(), false);
    // The two callbacks share the dolls counter, so after a deletion the settings see a count of
    // zero, and the deletions counter shows how often the deletion really ran.
    settings->countDolls = [this] { return dolls; };
    settings->deleteAllDolls = [this] {
      ++deletions;
      dolls = 0;
      return true;
    };
  }
  static LocalizeManager* Loc() { return LocalizeManager::Instance.get(); }

  GrownUpsGate* gate = nullptr;
  GrownUpsSettings* settings = nullptr;
  int dolls = 3;
  int deletions = 0;
};

TEST_F(GrownUpsSettingsTest, TheSettingsOpenOnlyBehindTheGate) {
  // The small popup is opened first so that the test can see it close when the gate comes up.
  Canvas()->OnClickOpenSetting();
  settings->OnClickGrownUps();
  EXPECT_FALSE(Shown(Canvas()->m_SmallSettingPop));
  EXPECT_TRUE(gate->IsAsking());
  EXPECT_FALSE(settings->IsOpen());
  gate->OnClickAway();
  EXPECT_FALSE(settings->IsOpen());  // back in the game, nothing said
  // The gate rests after a question was dismissed, so the test waits just past that time before
  // asking again.
  Seconds(GrownUpsGate::kRestSeconds + 0.1f);
  settings->OnClickGrownUps();
  gatetest::AnswerRightly(*gate);
  EXPECT_TRUE(settings->IsOpen());
}

TEST_F(GrownUpsSettingsTest, AChosenLanguageLettersTheLabelsAndStandsOverTheDeviceInTheNextRun) {
  LocalizeText* shown = Ui("Shown", Canvas()->transform())->AddComponent<LocalizeText>();
  LocalizeText* hidden = Ui("Hidden", Canvas()->transform(), false)->AddComponent<LocalizeText>();
  // The Text is added after the LocalizeText here, so the member is assigned by hand before
  // SetLocalize() writes through it.
  shown->Text = shown->gameObject()->AddComponent<Text>();
  hidden->Text = hidden->gameObject()->AddComponent<Text>();
  shown->SetLocalize("Close");
  hidden->SetLocalize("Close");
  ASSERT_EQ(shown->Text->text, "Close");

  // ChooseLanguage() does more than the manager's SetLanguage(), which leaves labels as they are:
  // it letters the labels again, inactive ones included, and stores the choice.
  EXPECT_TRUE(ChooseLanguage("German"));
  EXPECT_EQ(Loc()->Language(), "German");
  EXPECT_EQ(shown->Text->text, "Schließen");
  EXPECT_EQ(hidden->Text->text, "Schließen");
  EXPECT_EQ(PlayerPrefs::GetString(kLanguagePrefKey), "German");

  // The next run: the device says English, the stored choice wins; a choice the game lacks does not.
  Loc()->Init();
  EXPECT_EQ(Loc()->Language(), "German");
  // The stored name is not in the game's list, so Init() passes over it and takes the device
  // language.
  PlayerPrefs::SetString(kLanguagePrefKey, "Klingon");
  Loc()->Init();
  EXPECT_EQ(Loc()->Language(), "English");
  // A refused choice returns false and leaves the current language in place.
  EXPECT_FALSE(ChooseLanguage("Klingon"));
  EXPECT_EQ(Loc()->Language(), "English");
}

TEST_F(GrownUpsSettingsTest, MusicAndEffectsSwitchApartAndTheSoundSwitchStillSilencesBoth) {
  // Some frames must run before the sound manager has its music source, which the next lines rely
  // on.
  Seconds(0.1f);
  SoundMgr* sound = SoundMgr::GetInst();
  ASSERT_TRUE(sound->_BgmSource);
  struct Case {
    bool music, effects, sound;
  };
  // The last case leaves music and effects off with the main switch on. The second half of the
  // test depends on that state, so keep it last.
  for (Case k : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << k.music << k.effects << k.sound);
    sound->SetMusicOn(k.music);
    sound->SetEffectsOn(k.effects);
    // OnOffSound() is a toggle, so it is called only when the switch differs from the wanted
    // state.
    if (sound->_Switch != k.sound) sound->OnOffSound();
    // Music is silenced by muting its source and effects by disabling theirs. For music on,
    // effects off, sound on, the mute flag is false and the effects source is disabled.
    EXPECT_EQ(sound->_BgmSource->mute, !(k.music && k.sound));
    EXPECT_EQ(sound->_source->enabled(), k.effects && k.sound);
  }
  // The main switch has to be on, so that the silence of the next manager can come only from the
  // two separate settings.
  if (!sound->_Switch) sound->OnOffSound();
  // Both off is stored: the manager of the next run starts silent in both.
  Destroy(sound->_BgmSource->gameObject());
  Destroy(sound->gameObject());
  // Lets the destruction take effect, so that GetInst() is empty before a new manager is made.
  Seconds(0.1f);
  ASSERT_EQ(SoundMgr::GetInst(), nullptr);
  {
    BuildScope scope;
    GameObject* go = GameObject::Create("SoundMgr");
    go->AddComponent<AudioSource>()->playOnAwake = false;
    go->AddComponent<SoundMgr>()->_BgmSourcePref = Prefab::Make("BGM", [](Transform* parent) {
      GameObject* bgm = GameObject::Create("BGM", parent);
      bgm->AddComponent<AudioSource>()->loop = true;
      return bgm;
    });
  }
  Seconds(0.1f);
  SoundMgr* fresh = SoundMgr::GetInst();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->_musicOn);
  EXPECT_FALSE(fresh->_effectsOn);
  EXPECT_TRUE(fresh->_BgmSource->mute);
  EXPECT_FALSE(fresh->_source->enabled());
}

// The confirm step goes from 0 to 1 when the button is pressed, to 2 on the first yes, and back to
// 0 on the second yes or on a no. The deletion runs on the second yes alone.
TEST_F(GrownUpsSettingsTest, DeletingAllDollsAsksTwiceAndNoStopsIt) {
  settings->Open();
  settings->OnClickDeleteAll();
  EXPECT_EQ(settings->confirmStep(), 1);
  settings->OnClickConfirmYes();
  EXPECT_EQ(settings->confirmStep(), 2);
  EXPECT_EQ(deletions, 0);
  settings->OnClickConfirmNo();
  EXPECT_EQ(settings->confirmStep(), 0);
  EXPECT_FALSE(Shown(settings->confirmPannel));
  EXPECT_EQ(deletions, 0);

  settings->OnClickDeleteAll();
  settings->OnClickConfirmYes();
  settings->OnClickConfirmYes();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(settings->confirmStep(), 0);
  // Nothing left: the button asks nothing.
  settings->OnClickDeleteAll();
  EXPECT_EQ(settings->confirmStep(), 0);
}

TEST_F(GrownUpsSettingsTest, TheReviewFlowStartsOnlyWhenTheGateIsPassed) {
  AppReviewManager* review = AppReviewManager::Instance;
  Canvas()->ShowAppReviewAlertView();
  // Agreeing to a review closes the alert and puts the gate's question up; the review is marked as
  // written only after a right answer.
  Canvas()->ShowAppReview();
  EXPECT_FALSE(Shown(Canvas()->appReviewAlertView));
  EXPECT_TRUE(gate->IsAsking());
  gate->OnClickOk();  // nothing typed: a failed gate
  EXPECT_FALSE(review->isWriteReview);
  EXPECT_EQ(PlayerPrefs::GetInt("isWriteReview"), 0);

  // A failed gate rests as well, so the second attempt waits and then starts again from the alert.
  Seconds(GrownUpsGate::kRestSeconds + 0.1f);
  Canvas()->ShowAppReviewAlertView();
  Canvas()->ShowAppReview();
  gatetest::AnswerRightly(*gate);
  EXPECT_TRUE(review->isWriteReview);
  EXPECT_EQ(PlayerPrefs::GetInt("isWriteReview"), 1);
}

}  // namespace
}  // namespace frontendtest
