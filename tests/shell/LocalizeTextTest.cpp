/*
 * Follows a label from its placeholder to the translated text and through later changes of key and
 * language. The fixture starts the application in Korean and builds a manager with two languages;
 * each test then makes labels and runs a frame to let them start. After that a label changes when
 * its key is set, not when the manager's language does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/LocalizeManager.h"
#include "shell/LocalizeText.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class LocalizeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildScope scope;
    manager = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    manager->localizeLanguages = {{"English", "English"}, {"Korean", "Korean"}};
    manager->textAsset = std::make_shared<TextAsset>();
    manager->textAsset->text = "Key,English,Korean\nStart,Start,시작\nExit,Exit,종료\n";
  }

  // The Text comes before the LocalizeText on the same object, and the label finds it without
  // being told: its Text member can be read before the first frame. The key is set inside the
  // scope, ahead of the label's start.
  LocalizeText* Label(const std::string& key, const std::string& shown = "placeholder") {
    BuildScope scope;
    auto* rt = RectTransform::Create("Label");
    rt->gameObject()->AddComponent<Text>()->text = shown;
    auto* label = rt->gameObject()->AddComponent<LocalizeText>();
    label->localizeKey = key;
    return label;
  }

  nolu::test::TempFolder tmp_{"nolu-shell"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(), .language = "ko"}};
  LocalizeManager* manager = nullptr;
};

TEST_F(LocalizeTextTest, LabelShowsItsKeyWhenStarted) {
  LocalizeText* label = Label("Start");
  EXPECT_EQ(label->Text->text, "placeholder");
  app.RunFrames(1);
  EXPECT_EQ(label->Text->text, "시작");
}

TEST_F(LocalizeTextTest, SettingTheKeyChangesTheTextAtOnce) {
  LocalizeText* label = Label("Start");
  app.RunFrames(1);
  label->SetLocalize("Exit");
  EXPECT_EQ(label->Localize(), "Exit");
  EXPECT_EQ(label->Text->text, "종료");
}

TEST_F(LocalizeTextTest, LanguageChangeLeavesShownLabelsAlone) {
  LocalizeText* label = Label("Start");
  app.RunFrames(1);
  manager->SetLanguage("English");
  app.RunFrames(1);
  EXPECT_EQ(label->Text->text, "시작");
  // Setting the same key again is not skipped: the label looks the text up anew and so picks up
  // the current language.
  label->SetLocalize("Start");
  EXPECT_EQ(label->Text->text, "Start");
}

TEST_F(LocalizeTextTest, MissingKeyEmptiesTheLabelAndEmptyKeyKeepsIt) {
  LocalizeText* missing = Label("Nope");
  LocalizeText* empty = Label("");
  app.RunFrames(1);
  // An unknown key has no text, so the label is emptied and the placeholder does not stay on
  // screen. An empty key means there is nothing to look up, and the label keeps what it showed.
  EXPECT_EQ(missing->Text->text, "");
  EXPECT_EQ(empty->Text->text, "placeholder");
}

}  // namespace
