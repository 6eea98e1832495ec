/*
 * Tests how the localisation manager picks a language, reads its table and answers lookups, and
 * then checks the game's own table for gaps. Most tests start an application with a given device
 * language, build a manager with a small table, and ask for texts. The application must be started
 * first, because the manager takes the device language from it. A lookup gives a text, an empty
 * string for an empty cell, or nullopt when the key or language is unknown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "shell/LocalizeManager.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// The last row has empty cells for Korean and Russian, which makes the key known there but without
// a text.
constexpr const char* kTable =
    "Key,English,Korean,Russian\n"
    "Hello,Hello,안녕,Привет\n"
    "OnlyEnglish,Here,,\n";

std::shared_ptr<TextAsset> Asset(std::string text) {
  auto a = std::make_shared<TextAsset>();
  a->name = "Localization";
  a->text = std::move(text);
  return a;
}

// The table and languages are set after AddComponent but before the scope closes, so the manager
// has both when it is set up. The defaults match the columns of kTable; a test can pass a list in
// another order.
LocalizeManager* CreateManager(std::string table, std::vector<LocalizeLanguage> languages = {
                                                      {"English", "English"}, {"Korean", "Korean"}, {"Russian", "Russian"}}) {
  BuildScope scope;
  auto* m = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
  m->textAsset = Asset(std::move(table));
  m->localizeLanguages = std::move(languages);
  return m;
}

// The application is held by pointer because the device language is fixed at construction and
// differs between tests. It is declared after the folder and therefore destroyed before it.
class LocalizeManagerTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-shell"};
  std::unique_ptr<Application> app;
  void Start(const char* language) {
    app = std::make_unique<Application>(
        ApplicationOptions{.headless = true, .dataDir = tmp_.str(), .language = language});
  }
};

TEST_F(LocalizeManagerTest, DeviceLanguageChoosesItsColumn) {
  // The code carries a region and an encoding; neither prevents the match with Korean.
  Start("ko_KR.UTF-8");
  auto* m = CreateManager(kTable);
  EXPECT_EQ(LocalizeManager::Instance.get(), m);
  EXPECT_EQ(m->Language(), "Korean");
  EXPECT_EQ(m->Localization("Hello"), "안녕");
}

TEST_F(LocalizeManagerTest, UnlistedDeviceLanguageFallsBackToTheFirstEntry) {
  Start("ja");
  // The list puts Russian first although the table's first column is English, which shows that the
  // fallback follows the list and not the table.
  auto* m = CreateManager(kTable, {{"Russian", "Russian"}, {"English", "English"}});
  EXPECT_EQ(m->Language(), "Russian");
  EXPECT_EQ(m->Localization("Hello"), "Привет");
}

TEST_F(LocalizeManagerTest, MissingKeyNeverFallsBackToAnotherLanguage) {
  Start("ko");
  auto* m = CreateManager(kTable);
  // An empty cell comes back as an empty string, not as the English text. The last two lookups
  // give nullopt instead, for an unknown key and an unknown language.
  EXPECT_EQ(m->Localization("OnlyEnglish"), "");
  EXPECT_EQ(m->Localization("English", "OnlyEnglish"), "Here");
  EXPECT_EQ(m->Localization("Missing"), std::nullopt);
  EXPECT_EQ(m->Localization("Japanese", "Hello"), std::nullopt);
}

TEST_F(LocalizeManagerTest, OverrideLayerIsConsultedFirst) {
  Start("en");
  auto* m = CreateManager(kTable);
  m->SetTexts({{"English", {{"Hello", "Hi there"}}}});
  EXPECT_EQ(m->Localization("Hello"), "Hi there");
  // The layer is consulted key by key: it has no entry for this key, so the table answers. The
  // same goes for Korean, which the layer does not hold at all.
  EXPECT_EQ(m->Localization("OnlyEnglish"), "Here");
  EXPECT_EQ(m->Localization("Korean", "Hello"), "안녕");
}

TEST_F(LocalizeManagerTest, SettingLanguageRaisesLocalizeChanged) {
  Start("en");
  auto* m = CreateManager(kTable);
  int raised = 0;
  int id = LocalizeManager::LocalizeChanged.AddListener([&] { ++raised; });
  m->SetLanguage("Russian");
  // LocalizeChanged is static and outlives the test, while the listener refers to a local counter,
  // so it must be removed before the counter goes out of scope.
  LocalizeManager::LocalizeChanged.RemoveListener(id);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(m->Localization("Hello"), "Привет");
}

TEST_F(LocalizeManagerTest, TableIsReadOncePerManager) {
  Start("en");
  auto* m = CreateManager(kTable);
  // Swapping the asset and calling Read() again changes nothing, because the manager has already
  // read its table.
  m->textAsset = Asset("Key,English\nHello,Changed\n");
  m->Read();
  EXPECT_EQ(m->Localization("Hello"), "Hello");
}

TEST_F(LocalizeManagerTest, MalformedTableLogsAnErrorAndKeepsEarlierRows) {
  Start("en");
  LogCapture log;
  // The header asks for three values and the row "broken" has two. Reading stops there: "first" is
  // kept, and "later" is never reached although it is well formed.
  auto* m = CreateManager("Key,English,Korean,Russian\nfirst,1,2,3\nbroken,1,2\nlater,1,2,3\n");
  EXPECT_EQ(m->Localization("first"), "1");
  EXPECT_EQ(m->Localization("later"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "malformed translation table"));
}

TEST_F(LocalizeManagerTest, MissingTableOrLanguagesAreLoggedNotFatal) {
  Start("en");
  // The capture starts before the manager is built, since the errors are logged while the manager
  // is being set up.
  LogCapture log;
  LocalizeManager* m = nullptr;
  {
    BuildScope scope;
    m = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "language list is empty"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no translation table"));
  EXPECT_EQ(m->Localization("Hello"), std::nullopt);
}

TEST_F(LocalizeManagerTest, SecondManagerRemovesItselfAndTheFirstSurvivesReloads) {
  Start("en");
  auto* first = CreateManager(kTable);
  // Each visit to the scene builds another manager with a different text for the same key, so a
  // replaced or overwritten first manager would show up as "Other".
  SceneManager::Register("IntroScene", [] { CreateManager("Key,English\nHello,Other\n"); });
  for (int visit = 0; visit < 2; ++visit) {
    app->LoadScene("IntroScene");
    // One frame lets the surplus manager's removal take effect before the count.
    app->RunFrames(1);
    EXPECT_EQ(LocalizeManager::Instance.get(), first);
    EXPECT_EQ(FindObjectsOfType<LocalizeManager>().size(), 1u);
  }
  EXPECT_EQ(first->Localization("Hello"), "Hello");
}

TEST_F(LocalizeManagerTest, GameTableHoldsEveryKeyInEveryLanguage) {
  Start("en");
  // Points the loader at the source tree's text folder, so the test reads the game's own table and
  // parses it without a manager.
  Resources::SetRoot(std::string(NOLU_SOURCE_ROOT) + "/content/text");
  auto table = Resources::Load<TextAsset>(kLocalizationTablePath);
  ASSERT_NE(table, nullptr);
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable(table->text, texts);
  ASSERT_TRUE(r.ok) << r.error;

  const auto languages = DefaultLocalizeLanguages();
  ASSERT_GE(languages.size(), 6u);
  EXPECT_EQ(languages.front().language, "English");
  const char* keys[] = {"AppInfo", "ExitPop", "MoveMainPop", "RequestReviewGooglePlay", "LoadAd",
                        "Start", "Yes", "No", "OK", "Close", "Later", "Setting", "Sound", "Home", "Exit",
                        "Info", "SelectSkin", "Loading", "Save", "Load", "Delete", "SaveTitle",
                        "WatchVideo", "OpenStoreAlert", "MoreGames", "Next", "Prev", "Complete"};
  for (const auto& lang : languages) {
    // The listed device name must come through the conversion unchanged, or a device set to that
    // language would not match its entry.
    EXPECT_EQ(Application::LanguageNameFromCode(lang.systemLanguage), lang.systemLanguage);
    ASSERT_TRUE(texts.contains(lang.language)) << lang.language;
    const auto& column = texts.at(lang.language);
    EXPECT_EQ(column.size(), texts.at("English").size()) << lang.language;  // no language misses a row
    for (const char* key : keys) {
      auto it = column.find(key);
      ASSERT_NE(it, column.end()) << lang.language << " " << key;
      EXPECT_FALSE(it->second.empty()) << lang.language << " " << key;
      // A quotation mark in a text would be a leftover of the table's cell quoting.
      EXPECT_EQ(it->second.find('"'), std::string::npos) << lang.language << " " << key;
    }
    // The app info label formats the version into this placeholder, so a translation without it
    // would show no version.
    EXPECT_NE(column.at("AppInfo").find("{0}"), std::string::npos) << lang.language;
  }
  EXPECT_EQ(texts.at("Korean").at("Yes"), "네");
}

}  // namespace
